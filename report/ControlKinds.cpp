#include "ControlKinds.h"

#include "FieldControl.h"
#include "LabelControl.h"
#include "LineControl.h"
#include "PageNumberControl.h"
#include "PictureControl.h"
#include "RectangleControl.h"
#include "TotalControl.h"

namespace ley5127::report {

const ControlKinds& ControlKinds::builtIn() {
    static const ControlKinds kinds = [] {
        ControlKinds built;
        built.add(QStringLiteral("label"), &LabelControl::fromLayout);
        built.add(QStringLiteral("field"), &FieldControl::fromLayout);
        built.add(QStringLiteral("line"), &LineControl::fromLayout);
        built.add(QStringLiteral("rectangle"), &RectangleControl::fromLayout);
        built.add(QStringLiteral("picture"), &PictureControl::fromLayout);
        built.add(QStringLiteral("pagenumber"), &PageNumberControl::pageNumberFromLayout);
        built.add(QStringLiteral("pagecount"), &PageNumberControl::pageCountFromLayout);
        built.add(QStringLiteral("total"), &TotalControl::fromLayout);
        return built;
    }();
    return kinds;
}

void ControlKinds::add(const QString& keyword, ControlFactory factory) {
    factories_.insert(keyword.toLower(), std::move(factory));
}

const ControlFactory* ControlKinds::find(const QString& keyword) const {
    const auto it = factories_.constFind(keyword.toLower());
    return it == factories_.cend() ? nullptr : &*it;
}

}  // namespace ley5127::report
