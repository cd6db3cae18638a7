#pragma once

#include <QString>
#include <QWidget>

namespace ley5127::testing {

// A control of a window by its object name; a test that names a missing control stops at once.
template <typename Widget>
Widget& windowChild(const QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("the window has no %s", name);
    }
    return *widget;
}

}  // namespace ley5127::testing
