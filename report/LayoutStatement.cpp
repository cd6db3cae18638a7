#include "LayoutStatement.h"

#include "ReportError.h"

namespace ley5127::report {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r';
}

// Reads a quoted value starting after its opening quote; returns false when it is not closed.
bool readQuoted(const QString& line, qsizetype& at, QString& value) {
    while (at < line.size()) {
        const QChar c = line.at(at++);
        if (c == u'"') {
            return true;
        }
        if (c == u'\\' && at < line.size()) {
            value.append(line.at(at++));
        } else {
            value.append(c);
        }
    }
    return false;
}

}  // namespace

LayoutStatement LayoutStatement::parse(const QString& line, const QString& sourceName,
                                       int lineNumber) {
    LayoutStatement statement(sourceName, lineNumber);
    qsizetype at = 0;
    while (true) {
        while (at < line.size() && isBlank(line.at(at))) {
            ++at;
        }
        if (at >= line.size() || line.at(at) == u'#') {
            break;
        }
        if (line.at(at) == u'"') {
            statement.fail(QStringLiteral("un texto entre comillas debe seguir a un nombre y «=»"));
        }
        QString token;
        while (at < line.size() && !isBlank(line.at(at)) && line.at(at) != u'=' &&
               line.at(at) != u'"') {
            token.append(line.at(at++));
        }
        if (at < line.size() && line.at(at) == u'"') {
            statement.fail(
                QStringLiteral("falta «=» antes de las comillas después de «%1»").arg(token));
        }
        if (at >= line.size() || line.at(at) != u'=') {
            if (statement.keyword_.isEmpty()) {
                statement.keyword_ = token.toLower();
            } else {
                statement.words_.append(token);
            }
            continue;
        }
        if (statement.keyword_.isEmpty() || token.isEmpty()) {
            statement.fail(QStringLiteral("la línea debe empezar con una palabra clave"));
        }
        ++at;  // '='
        QString value;
        if (at < line.size() && line.at(at) == u'"') {
            ++at;
            if (!readQuoted(line, at, value)) {
                statement.fail(QStringLiteral("faltan las comillas de cierre de «%1»").arg(token));
            }
        } else {
            while (at < line.size() && !isBlank(line.at(at))) {
                value.append(line.at(at++));
            }
            if (value.isEmpty()) {
                statement.fail(QStringLiteral("«%1» no tiene valor").arg(token));
            }
        }
        for (const auto& [key, existing] : statement.attributes_) {
            if (key.compare(token, Qt::CaseInsensitive) == 0) {
                statement.fail(QStringLiteral("«%1» está repetido").arg(token));
            }
        }
        statement.attributes_.append({token, value});
    }
    return statement;
}

QString LayoutStatement::takeWord(const QString& what) {
    if (words_.isEmpty()) {
        fail(QStringLiteral("falta %1 después de «%2»").arg(what, keyword_));
    }
    return words_.takeFirst();
}

bool LayoutStatement::takeFlag(const QString& flag) {
    for (qsizetype i = 0; i < words_.size(); ++i) {
        if (words_.at(i).compare(flag, Qt::CaseInsensitive) == 0) {
            words_.removeAt(i);
            return true;
        }
    }
    return false;
}

std::optional<QString> LayoutStatement::take(const QString& key) {
    for (qsizetype i = 0; i < attributes_.size(); ++i) {
        if (attributes_.at(i).first.compare(key, Qt::CaseInsensitive) == 0) {
            return attributes_.takeAt(i).second;
        }
    }
    return std::nullopt;
}

QString LayoutStatement::require(const QString& key) {
    auto value = take(key);
    if (!value) {
        fail(QStringLiteral("falta el atributo «%1»").arg(key));
    }
    return *value;
}

std::optional<int> LayoutStatement::takeInteger(const QString& key, int minimum) {
    const auto text = take(key);
    if (!text) {
        return std::nullopt;
    }
    const int number = integerList(key, *text, 1).first();
    if (number < minimum) {
        fail(QStringLiteral("«%1» debe ser al menos %2").arg(key).arg(minimum));
    }
    return number;
}

int LayoutStatement::requireInteger(const QString& key, int minimum) {
    if (const auto value = takeInteger(key, minimum)) {
        return *value;
    }
    fail(QStringLiteral("falta el atributo «%1»").arg(key));
}

std::optional<double> LayoutStatement::takePositiveNumber(const QString& key) {
    const auto text = take(key);
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = text->toDouble(&ok);
    if (!ok || number <= 0.0) {
        fail(QStringLiteral("«%1» debe ser un número mayor que 0, como 8.25; no «%2»")
                 .arg(key, *text));
    }
    return number;
}

QList<int> LayoutStatement::integerList(const QString& key, const QString& text, qsizetype count) {
    const QStringList parts = text.split(u',');
    QList<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (!ok) {
            break;
        }
        numbers.append(number);
    }
    if (numbers.size() != count || parts.size() != count) {
        fail(count == 1 ? QStringLiteral("«%1» debe ser un número entero, no «%2»").arg(key, text)
                        : QStringLiteral("«%1» debe ser %2 números enteros separados por comas, "
                                         "no «%3»")
                              .arg(key)
                              .arg(count)
                              .arg(text));
    }
    return numbers;
}

QRect LayoutStatement::requireBox(const QString& key) {
    const QList<int> numbers = integerList(key, require(key), 4);
    if (numbers[0] < 0 || numbers[1] < 0 || numbers[2] < 0 || numbers[3] < 0) {
        fail(QStringLiteral("«%1» no admite números negativos").arg(key));
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

QPoint LayoutStatement::requirePoint(const QString& key) {
    const QList<int> numbers = integerList(key, require(key), 2);
    return {numbers[0], numbers[1]};
}

std::optional<QColor> LayoutStatement::takeColor(const QString& key) {
    const auto text = take(key);
    if (!text) {
        return std::nullopt;
    }
    if (text->compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        return QColor(Qt::transparent);
    }
    const QColor color = QColor::fromString(*text);
    if (!color.isValid()) {
        fail(QStringLiteral("«%1» no es un color: «%2»").arg(key, *text));
    }
    return color;
}

void LayoutStatement::finish() const {
    if (!words_.isEmpty()) {
        fail(QStringLiteral("palabra desconocida «%1»").arg(words_.first()));
    }
    if (!attributes_.isEmpty()) {
        fail(QStringLiteral("atributo desconocido «%1»").arg(attributes_.first().first));
    }
}

void LayoutStatement::fail(const QString& problem) const {
    throw LayoutError(sourceName_, line_, problem);
}

}  // namespace ley5127::report
