#pragma once

#include <QFont>

namespace ley5127::widgets {

// The font of every window: 8.25 point Arial, or its metric twin Liberation Sans, so that the
// texts fit the control sizes the layouts give.
QFont programFont();

}  // namespace ley5127::widgets
