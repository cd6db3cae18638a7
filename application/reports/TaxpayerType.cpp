#include "TaxpayerType.h"

namespace ley5127::application::reports {

QString taxpayerTypeText(const QVariant& nTipoCont) {
    bool isNumber = false;
    const double type = nTipoCont.toDouble(&isNumber);
    if (!nTipoCont.isNull() && isNumber && type == 1) {
        return QStringLiteral("1-Comun,FSP,Inmob,Otros");
    }
    return QStringLiteral("2-Ag.Reten.,Percep,Sellos");
}

}  // namespace ley5127::application::reports
