#include "ControlKinds.h"

#include "FieldControl_p.h"
#include "LabelControl_p.h"
#include "LineControl_p.h"
#include "PageNumberControl_p.h"
#include "PictureControl_p.h"
#include "RectangleControl_p.h"
#include "TotalControl_p.h"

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
