#include "VariantDate.h"

#include "RuntimeError.h"

namespace ley5127::common {

QDate requireDate(const QVariant& value) {
    if (value.isNull()) {
        throw RuntimeError::invalidUseOfNull();
    }
    const QDate date = value.typeId() == QMetaType::QDate
                           ? value.toDate()
                           : QDate::fromString(value.toString(), Qt::ISODate);
    if (!date.isValid()) {
        throw RuntimeError::typeMismatch();
    }
    return date;
}

}  // namespace ley5127::common
