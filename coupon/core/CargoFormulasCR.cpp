#include "CargoFormulasCR.h"

#include "BarcodeFont.h"
#include "ColumnValues.h"
#include "CouponBarcodeData.h"
#include "FormulaText.h"
#include "common/ColumnText.h"
#include "common/DateFormat.h"
#include "common/ImporteEnLetras.h"
#include "common/NumberFormat.h"
#include "common/Patterns.h"
#include "common/VariantDate.h"
#include "moratorium/OfficeCode.h"

namespace ley5127::coupon::core {

namespace {

const QString kAmountPattern = QStringLiteral("########0.00");

// Line amounts 1..10 go to f1..f10 in slots 1..10; line 11 to fRes in slot 13.
constexpr std::size_t kResarcitoryLine = 11;
constexpr int kResarcitorySlot = 13;

enum class Trailing { None, Blank };

class FormulaList {
  public:
    void set(int slot, const QString& name, const QString& value, Trailing trailing) {
        QString text = name + QStringLiteral("='") + quotedConstant(value) + QStringLiteral("'");
        if (trailing == Trailing::Blank) {
            text += u' ';
        }
        formulas_.push_back({slot, text});
    }
    void setText(int slot, const QString& text) { formulas_.push_back({slot, text}); }
    std::vector<Formula> take() { return std::move(formulas_); }

  private:
    std::vector<Formula> formulas_;
};

QString amount(double value, const QLocale& locale) {
    return common::formatNumber(value, kAmountPattern, locale);
}

QString message(double reducedAmount, const QLocale& locale) {
    return QStringLiteral(
               "* Si Ud. está al día con sus obligaciones tributarias, la cuota a pagar se le "
               "reduce a $") +
           amount(reducedAmount, locale) +
           QStringLiteral(
               ". Concurra a la Casa Central de la A.R.X.-  Av. Libertad 215 -, o Receptoría más "
               "cercana a su domicilio para acceder al beneficio.");
}

}  // namespace

CouponFormulas CargoFormulasCR(const moratorium::CouponRow& row, const CouponInputs& inputs,
                               const QString& sCopia, const QLocale& locale) {
    const CouponFigures figures = workOutFigures(row, inputs, locale);
    FormulaList list;

    list.setText(25, QStringLiteral("Ley= '5127/01'"));
    list.set(0, QStringLiteral("fCuit"),
             figures.taxpayerText + QStringLiteral(" / ") +
                 moratorium::officeCodeText(
                     row.nCodDpcia, QString::fromLatin1(common::patterns::kTwoDigits), locale),
             Trailing::None);
    for (std::size_t line = 1; line < kResarcitoryLine; ++line) {
        list.set(static_cast<int>(line), QStringLiteral("f%1").arg(line),
                 amount(inputs.aImpLinea[line].toDouble(), locale), Trailing::Blank);
    }
    list.set(kResarcitorySlot, QStringLiteral("fRes"),
             amount(inputs.aImpLinea[kResarcitoryLine].toDouble(), locale), Trailing::Blank);
    list.set(11, QStringLiteral("fPago"), QString(), Trailing::None);
    list.set(12, QStringLiteral("fVencim"),
             common::formatDate(common::requireDate(row.fVencim),
                                QString::fromLatin1(common::patterns::kDate), locale),
             Trailing::Blank);
    list.set(18, QStringLiteral("fInt"), amount(figures.appliedInterest, locale), Trailing::Blank);
    list.set(19, QStringLiteral("fAst"),
             figures.conInteres ? QStringLiteral("*") : QStringLiteral(" "), Trailing::None);
    list.set(14, QStringLiteral("fTotPagar"), amount(figures.total.toDouble(), locale),
             Trailing::Blank);
    list.set(15, QStringLiteral("fImpLet"), common::ImporteEnLetras(figures.total),
             Trailing::Blank);
    list.set(16, QStringLiteral("fDomicilio"), moratorium::ArmoDomicilio(row.domicilio, locale),
             Trailing::Blank);
    list.set(20, QStringLiteral("fMsg"),
             figures.conInteres ? message(figures.total.toDouble() - inputs.dInteres, locale)
                                : QStringLiteral(" "),
             Trailing::None);

    CouponFormulas result;
    result.digitosBarra = code128Data(row, figures, locale);
    if (result.digitosBarra.size() % 2 != 0) {
        result.digitosBarra += u'0';  // set C carries digits in pairs
    }
    result.sBarra = ArmoCodigoBarra(result.digitosBarra);
    result.sTextoPDF = textoPdf(row, inputs.aImpLinea, figures, locale);

    list.set(21, QStringLiteral("fCopia"), sCopia, Trailing::None);
    list.set(22, QStringLiteral("fNom"), common::textOf(row.cApyNom), Trailing::None);
    list.set(23, QStringLiteral("fPres"), plainNumber(row.nPresen, locale), Trailing::None);
    list.set(24, QStringLiteral("fCuota"), plainNumber(row.nCuota, locale), Trailing::None);
    result.formulas = list.take();
    return result;
}

}  // namespace ley5127::coupon::core
