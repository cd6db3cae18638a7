#include "PresentationCheck.h"

#include "common/VariantNumber.h"
#include "data/Database.h"
#include "moratorium/MoratoriumRows.h"

namespace ley5127::application::core {

namespace {

constexpr int kFinanciado = 2;

bool isAsciiDigit(QChar character) {
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

}  // namespace

int presentationNumber(const QString& shownText) {
    qsizetype digits = 0;
    while (digits < shownText.size() && isAsciiDigit(shownText.at(digits))) {
        ++digits;
    }
    // The field takes six digits at most, well inside int.
    return digits == 0 ? 0 : shownText.first(digits).toInt();
}

std::optional<QString> presentationRejection(const data::Recordset& rsPresen) {
    if (rsPresen.eof()) {
        return kPresentacionInexistente;
    }
    // A plan without a payment code is not rejected.
    if (common::holdsNumber(rsPresen.field(QStringLiteral("NCODPAGO")), kFinanciado)) {
        const QVariant nImpCtaSin = rsPresen.field(QStringLiteral("NIMPCTASIN"));
        if (nImpCtaSin.isNull() || common::requireNumber(nImpCtaSin) <= 0) {
            return kSinDiskette;
        }
    }
    return std::nullopt;
}

}  // namespace ley5127::application::core
