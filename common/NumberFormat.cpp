#include "NumberFormat.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "DecimalDigits.h"

namespace ley5127::common {

namespace {

// One piece of a pattern section: a digit placeholder ('0' or '#') or a literal text.
struct Token {
    bool isDigit = false;
    QChar placeholder;
    QString literal;
};

// A pattern section split at its decimal point, with the effects of ',' and '%' gathered.
struct Section {
    std::vector<Token> integerPart;
    std::vector<Token> fractionPart;
    bool hasDecimalPoint = false;
    bool grouping = false;     // a ',' followed by an integer digit placeholder
    int thousandsScaling = 0;  // ',' after the last integer placeholder divides by 1000 each
    int percentCount = 0;
    int decimals = 0;
};

void appendLiteral(std::vector<Token>& tokens, const QString& text) {
    if (!tokens.empty() && !tokens.back().isDigit) {
        tokens.back().literal += text;
    } else {
        tokens.push_back(Token{false, QChar(), text});
    }
}

bool hasDigitPlaceholder(const std::vector<Token>& tokens) {
    for (const Token& token : tokens) {
        if (token.isDigit) {
            return true;
        }
    }
    return false;
}

Section parseSection(const QString& pattern) {
    Section section;
    int pendingCommas = 0;  // commas seen since the last integer placeholder
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        auto& tokens = section.hasDecimalPoint ? section.fractionPart : section.integerPart;
        if (c == u'0' || c == u'#') {
            tokens.push_back(Token{true, c, QString()});
            if (section.hasDecimalPoint) {
                ++section.decimals;
            } else if (pendingCommas > 0) {
                section.grouping = true;
                pendingCommas = 0;
            }
        } else if (c == u'.' && !section.hasDecimalPoint) {
            section.hasDecimalPoint = true;
            section.thousandsScaling +=
                hasDigitPlaceholder(section.integerPart) ? pendingCommas : 0;
            pendingCommas = 0;
        } else if (c == u',' && !section.hasDecimalPoint) {
            ++pendingCommas;
        } else if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            appendLiteral(tokens, pattern.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            appendLiteral(tokens, QString(pattern.at(++i)));
        } else {
            if (c == u'%') {
                ++section.percentCount;
            }
            if (c != u',') {
                appendLiteral(tokens, QString(c));
            }
        }
    }
    if (!section.hasDecimalPoint && hasDigitPlaceholder(section.integerPart)) {
        section.thousandsScaling += pendingCommas;
    }
    return section;
}

// Lays the integer digits over the integer placeholders from the right. Digits beyond the
// placeholders go before the leftmost one; a '#' with no digit left shows nothing; literals
// stand where they are.
QString layOutInteger(const Section& section, const std::string& digits, const QLocale& locale) {
    int placeholders = 0;
    for (const Token& token : section.integerPart) {
        placeholders += token.isDigit ? 1 : 0;
    }
    QString shown;  // built from the right, reversed at the end
    int digitsShown = 0;
    const auto groupSeparator = locale.groupSeparator();
    auto pushDigit = [&](QChar digit) {
        if (section.grouping && digitsShown > 0 && digitsShown % 3 == 0) {
            for (auto it = groupSeparator.crbegin(); it != groupSeparator.crend(); ++it) {
                shown.append(*it);
            }
        }
        shown.append(digit);
        ++digitsShown;
    };
    const int digitCount = static_cast<int>(digits.size());
    int position = 0;  // placeholder position counted from the right
    if (placeholders == 0) {
        // No integer placeholders (".00"): the integer digits still show, before the point.
        for (int index = digitCount - 1; index >= 0; --index) {
            pushDigit(QChar(digits[static_cast<std::size_t>(index)]));
        }
    }
    for (auto it = section.integerPart.crbegin(); it != section.integerPart.crend(); ++it) {
        if (!it->isDigit) {
            for (auto ch = it->literal.crbegin(); ch != it->literal.crend(); ++ch) {
                shown.append(*ch);
            }
            continue;
        }
        if (position < digitCount) {
            pushDigit(QChar(digits[static_cast<std::size_t>(digitCount - 1 - position)]));
        } else if (it->placeholder == u'0') {
            pushDigit(u'0');
        }
        ++position;
        if (position == placeholders) {
            for (int extra = digitCount - 1 - position; extra >= 0; --extra) {
                pushDigit(QChar(digits[static_cast<std::size_t>(extra)]));
            }
        }
    }
    std::reverse(shown.begin(), shown.end());
    return shown;
}

// Decimal digits fill the fraction placeholders from the left; a '#' among the trailing zeros
// shows nothing.
QString layOutFraction(const Section& section, const std::string& digits) {
    std::size_t significantEnd = digits.find_last_not_of('0');
    significantEnd = significantEnd == std::string::npos ? 0 : significantEnd + 1;
    QString shown;
    std::size_t index = 0;
    for (const Token& token : section.fractionPart) {
        if (!token.isDigit) {
            shown += token.literal;
            continue;
        }
        if (index < significantEnd || token.placeholder == u'0') {
            shown.append(QChar(digits[index]));
        }
        ++index;
    }
    return shown;
}

QString formatSection(double value, const Section& section, bool showMinus, const QLocale& locale) {
    for (int i = 0; i < section.percentCount; ++i) {
        value *= 100.0;
    }
    for (int i = 0; i < section.thousandsScaling; ++i) {
        value /= 1000.0;
    }
    const FixedDigits fixed = toFixedDigits(value, section.decimals);
    QString text = layOutInteger(section, fixed.integer, locale);
    if (section.hasDecimalPoint) {
        text += locale.decimalPoint();
        text += layOutFraction(section, fixed.fraction);
    }
    return showMinus && fixed.negative ? QStringLiteral("-") + text : text;
}

QStringList splitSections(const QString& pattern) {
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u';' && !quoted) {
            sections.append(current);
            current.clear();
            continue;
        }
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            current.append(c);
            current.append(pattern.at(++i));
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

// An empty pattern shows the number in the program's general form: up to 15 significant
// digits and no grouping.
QString formatGeneral(double value, const QLocale& locale) {
    return QString::number(value, 'g', 15).replace(u'.', locale.decimalPoint());
}

}  // namespace

QString formatNumber(double value, const QString& pattern, const QLocale& locale) {
    if (pattern.isEmpty()) {
        return formatGeneral(value, locale);
    }
    // Up to three sections: positive, negative (without a minus of its own) and zero.
    const QStringList sections = splitSections(pattern);
    if (value < 0 && sections.size() > 1 && !sections.at(1).isEmpty()) {
        return formatSection(-value, parseSection(sections.at(1)), false, locale);
    }
    if (value == 0 && sections.size() > 2 && !sections.at(2).isEmpty()) {
        return formatSection(value, parseSection(sections.at(2)), false, locale);
    }
    return formatSection(value, parseSection(sections.at(0)), true, locale);
}

}  // namespace ley5127::common
