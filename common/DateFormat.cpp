#include "DateFormat.h"

namespace ley5127::common {

namespace {

// The separator the locale's short date uses between its parts ("/" when it uses none, and for
// the C locale, whose dates are spelt out with blanks, of a computer with no regional settings).
QString dateSeparator(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return QStringLiteral("/");
    }
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : shortFormat) {
        if (!c.isLetter() && c != u'\'') {
            return QString(c);
        }
    }
    return QStringLiteral("/");
}

qsizetype runLength(const QString& pattern, qsizetype from) {
    qsizetype end = from;
    while (end < pattern.size() && pattern.at(end).toLower() == pattern.at(from).toLower()) {
        ++end;
    }
    return end - from;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString dayText(const QDate& date, qsizetype run, const QLocale& locale) {
    switch (run) {
        case 1:
            return QString::number(date.day());
        case 2:
            return twoDigits(date.day());
        case 3:
            return locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
        default:
            return locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    }
}

QString monthText(const QDate& date, qsizetype run, const QLocale& locale) {
    switch (run) {
        case 1:
            return QString::number(date.month());
        case 2:
            return twoDigits(date.month());
        case 3:
            return locale.monthName(date.month(), QLocale::ShortFormat);
        default:
            return locale.monthName(date.month(), QLocale::LongFormat);
    }
}

QString yearText(const QDate& date, qsizetype run) {
    if (run == 1) {
        return QString::number(date.dayOfYear());
    }
    if (run == 2) {
        return twoDigits(date.year() % 100);
    }
    return QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace

QString formatDate(const QDate& date, const QString& pattern, const QLocale& locale) {
    if (!date.isValid()) {
        return QString();
    }
    QString text;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            const qsizetype run = runLength(pattern, i);
            text += lower == u'd'   ? dayText(date, run, locale)
                    : lower == u'm' ? monthText(date, run, locale)
                                    : yearText(date, run);
            i += run;
        } else if (c == u'/') {
            text += dateSeparator(locale);
            ++i;
        } else if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            text += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            text += pattern.at(i + 1);
            i += 2;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

namespace {

// Widens each day, month and year element of a short-date format ("d/M/yy" to "dd/MM/yyyy");
// quoted literals and separators stay as they are.
QString widenedShortFormat(const QString& format) {
    QString wide;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            wide += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c) {
            ++run;
        }
        const bool dayOrMonth = (c == u'd' || c == u'M') && run <= 2;
        if (!quoted && dayOrMonth) {
            wide += QString(2, c);
        } else if (!quoted && c == u'y') {
            wide += QStringLiteral("yyyy");
        } else {
            wide += format.mid(i, run);
        }
        i += run;
    }
    return wide;
}

bool followsTheUsersOwnFormat(const QLocale& locale) {
#ifdef Q_OS_WIN
    return locale == QLocale::system();
#else
    Q_UNUSED(locale);
    return false;
#endif
}

}  // namespace

QString formatShortDate(const QDate& date, const QLocale& locale) {
    if (!date.isValid()) {
        return {};
    }
    if (followsTheUsersOwnFormat(locale)) {
        return QLocale::system().toString(date, QLocale::ShortFormat);
    }
    return locale.toString(date, widenedShortFormat(locale.dateFormat(QLocale::ShortFormat)));
}

}  // namespace ley5127::common
