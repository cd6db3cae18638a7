#pragma once

#include <QString>
#include <QVariant>

namespace ley5127::application::reports {

// How both reports print the taxpayer type: type 1 by its own text, any other value, or none,
// as type 2.
QString taxpayerTypeText(const QVariant& nTipoCont);

}  // namespace ley5127::application::reports
