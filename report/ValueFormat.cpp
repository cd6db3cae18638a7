#include "ValueFormat_p.h"

#include <QDate>
#include <QDateTime>
#include <optional>

#include "common/DateFormat.h"
#include "common/NumberFormat.h"

namespace ley5127::report {

namespace {

// A format is a date format when it has a day, month or year placeholder outside quoted text.
bool isDateFormat(const QString& format) {
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i).toLower();
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\') {
            ++i;
        } else if (!quoted && (c == u'd' || c == u'm' || c == u'y')) {
            return true;
        }
    }
    return false;
}

std::optional<QDate> asDate(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
            return value.toDate();
        case QMetaType::QDateTime:
            return value.toDateTime().date();
        case QMetaType::QString: {
            const QDate date = QDate::fromString(value.toString().left(10), Qt::ISODate);
            return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<double> asNumber(const QVariant& value, const QLocale& locale) {
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return value.toDouble();
        case QMetaType::QString: {
            // The database hands numbers over in the C form; a person types the regional one.
            const QString text = value.toString().trimmed();
            bool ok = false;
            double number = text.toDouble(&ok);
            if (!ok) {
                number = locale.toDouble(text, &ok);
            }
            return ok ? std::optional<double>(number) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

QString plainNumber(double number, const QLocale& locale) {
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    return ungrouped.toString(number, 'f', QLocale::FloatingPointShortest);
}

QString plainText(const QVariant& value, const QLocale& locale) {
    switch (value.typeId()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return common::formatShortDate(*asDate(value), locale);
        case QMetaType::QByteArray:
            return {};
        default:
            if (const auto number = asNumber(value, locale)) {
                return plainNumber(*number, locale);
            }
            return value.toString();
    }
}

}  // namespace

QString formatValue(const QVariant& value, const QString& format, const QLocale& locale) {
    if (value.isNull()) {
        return {};
    }
    if (!format.isEmpty()) {
        if (isDateFormat(format)) {
            if (const auto date = asDate(value)) {
                return common::formatDate(*date, format, locale);
            }
        } else if (const auto number = asNumber(value, locale)) {
            return common::formatNumber(*number, format, locale);
        }
    }
    return plainText(value, locale);
}

}  // namespace ley5127::report
