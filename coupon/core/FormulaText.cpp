#include "FormulaText.h"

namespace ley5127::coupon::core {

namespace {

constexpr QChar kQuote = u'\'';
constexpr qsizetype kShownLength = 40;

bool isNameStart(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}

bool isNamePart(QChar c) {
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

qsizetype skipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && text.at(at) == u' ') {
        ++at;
    }
    return at;
}

// The text as the error names it: cut short, so a long value does not fill the message box.
QString shown(const QString& text) {
    return text.size() <= kShownLength ? text : text.left(kShownLength) + QStringLiteral("...");
}

}  // namespace

QString quotedConstant(const QString& value) {
    QString quoted = value;
    return quoted.replace(kQuote, QStringLiteral("''"));
}

FormulaTextError::FormulaTextError(const QString& problem)
    : common::RuntimeError(5, QStringLiteral("Fórmula del cupón no válida: ") + problem) {}

FormulaValue parseFormula(const QString& text) {
    FormulaValue formula;
    qsizetype at = skipBlanks(text, 0);
    const qsizetype nameStart = at;
    if (at < text.size() && isNameStart(text.at(at))) {
        while (at < text.size() && isNamePart(text.at(at))) {
            ++at;
        }
    }
    formula.name = text.mid(nameStart, at - nameStart);
    if (formula.name.isEmpty()) {
        throw FormulaTextError(QStringLiteral("falta el nombre en \"%1\"").arg(shown(text)));
    }
    at = skipBlanks(text, at);
    if (at >= text.size() || text.at(at) != u'=') {
        throw FormulaTextError(QStringLiteral("falta \"=\" en \"%1\"").arg(shown(text)));
    }
    at = skipBlanks(text, at + 1);
    if (at >= text.size() || text.at(at) != kQuote) {
        throw FormulaTextError(QStringLiteral("%1 no es una constante de texto").arg(formula.name));
    }
    ++at;
    bool closed = false;
    while (at < text.size() && !closed) {
        const QChar c = text.at(at++);
        if (c != kQuote) {
            formula.value.append(c);
        } else if (at < text.size() && text.at(at) == kQuote) {
            formula.value.append(kQuote);
            ++at;
        } else {
            closed = true;
        }
    }
    if (!closed) {
        throw FormulaTextError(QStringLiteral("%1 no cierra su comilla").arg(formula.name));
    }
    if (skipBlanks(text, at) != text.size()) {
        throw FormulaTextError(
            QStringLiteral("%1 tiene texto después de su constante").arg(formula.name));
    }
    return formula;
}

}  // namespace ley5127::coupon::core
