#include "OfficeCode.h"

#include "common/NumberFormat.h"
#include "common/VariantNumber.h"

namespace ley5127::moratorium {

QString officeCodeText(const QVariant& nCodDpcia, const QString& pattern, const QLocale& locale) {
    const double code = nCodDpcia.isNull() ? 0.0 : common::requireNumber(nCodDpcia);
    return common::formatNumber(code, pattern, locale);
}

}  // namespace ley5127::moratorium
