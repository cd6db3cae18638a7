// Every copy's symbols are read back from the pictures drawn for the output before anything is
// stored or printed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "CouponFixture.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/DrawnSymbols.h"
#include "coupon/core/HagoCopia.h"
#include "coupon/core/LectorBarras.h"
#include "coupon/core/Windows1252.h"
#include "support/ZxingReader.h"

namespace ley5127::coupon::core {
namespace {

using testing::kTypeOnePlan;

class LectorBarrasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::linkTwoPlans(scratch_);
        query_ = core::Consulta(scratch_.db(), kTypeOnePlan, 2);
        inputs_ = query_.inputs(true);
    }

    core::CouponCopy copy(const core::LectorBarras& lector) {
        return HagoCopia(query_.cuota.row, inputs_, core::kCopiaVistaPrevia, lector,
                         [this] { ++pdfFailures_; });
    }

    ley5127::testing::TestDatabase scratch_;
    core::CouponQuery query_;
    core::CouponInputs inputs_;
    int pdfFailures_ = 0;
};

// A white band across the middle of the picture: too much for any error correction.
void damage(QImage& picture) {
    QPainter painter(&picture);
    painter.fillRect(picture.width() / 3, 0, picture.width() / 3, picture.height(), Qt::white);
}

TEST_F(LectorBarrasTest, DrawnPicturesHoldTheDataForAnIndependentReaderAtEveryResolution) {
    for (const int dotsPerInch : {96, 300, 600, 1200}) {
        SCOPED_TRACE(dotsPerInch);
        const core::CouponCopy made = copy(core::LectorBarras(dotsPerInch));
        ASSERT_EQ(made.formulas.digitosBarra.size(), 46);
        const QByteArray datos = core::toWindows1252(made.formulas.sTextoPDF);
        ASSERT_EQ(datos.size(), 229);
        const QImage code128 = core::drawnCode128(made.formulas.sBarra, dotsPerInch);
        const QImage pdf417 = core::drawnPdf417(made.vMancha, dotsPerInch);
        // Drawn as printed: whole dots per module of at least 0.254 mm.
        EXPECT_GE(code128.width() * 100, 300 * dotsPerInch);
        EXPECT_EQ(code128.dotsPerMeterX(), pdf417.dotsPerMeterX());
        EXPECT_EQ(testing::zxingRead(code128, QStringLiteral("Code128")),
                  made.formulas.digitosBarra.toLatin1());
        EXPECT_EQ(testing::zxingRead(pdf417, QStringLiteral("PDF417")), datos);
    }
    EXPECT_EQ(pdfFailures_, 0);
}

TEST_F(LectorBarrasTest, ASymbolThatDoesNotReadBackIsRefusedNamingIt) {
    for (const core::Simbolo danado : {core::Simbolo::Code128, core::Simbolo::Pdf417}) {
        const core::LectorBarras lector(300, [danado](core::Simbolo simbolo, QImage& dibujo) {
            if (simbolo == danado) {
                damage(dibujo);
            }
        });
        try {
            copy(lector);
            ADD_FAILURE() << "a damaged symbol was accepted";
        } catch (const BarraIlegible& refused) {
            EXPECT_EQ(refused.simbolo(), danado);
            EXPECT_TRUE(refused.mensaje().contains(
                danado == Simbolo::Code128 ? QStringLiteral("Code 128") : QStringLiteral("PDF417")))
                << refused.what();
        }
    }
}

TEST_F(LectorBarrasTest, EachSymbolMustGiveBackExactlyItsOwnData) {
    const core::CouponCopy made = copy(core::LectorBarras(300));
    const core::LectorBarras lector(300);
    const QByteArray datos = core::toWindows1252(made.formulas.sTextoPDF);
    QString otherDigits = made.formulas.digitosBarra;
    otherDigits[10] = otherDigits[10] == u'1' ? u'2' : u'1';
    EXPECT_NO_THROW(lector.VerificoCode128(made.formulas.sBarra, made.formulas.digitosBarra));
    EXPECT_THROW(lector.VerificoCode128(made.formulas.sBarra, otherDigits), core::BarraIlegible);
    EXPECT_NO_THROW(lector.VerificoPdf417(made.vMancha, datos));
    EXPECT_THROW(lector.VerificoPdf417(made.vMancha, datos.left(228)), core::BarraIlegible);
    // Data that are no digits make no Code 128 at all: the coupon cannot leave without it.
    EXPECT_THROW(lector.VerificoCode128(QString(), QStringLiteral("404-1")), core::BarraIlegible);
}

}  // namespace
}  // namespace ley5127::coupon::core
