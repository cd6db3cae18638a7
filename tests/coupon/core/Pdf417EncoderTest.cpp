#include "coupon/core/Pdf417Encoder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "CouponFixture.h"
#include "coupon/core/BarcodePainting.h"
#include "coupon/core/CargoFormulasCR.h"
#include "coupon/core/PrintModules.h"
#include "coupon/core/Windows1252.h"
#include "support/ErrorNumber.h"
#include "support/ZxingReader.h"

namespace ley5127::coupon::core {
namespace {

using ley5127::testing::errorNumberOf;

QImage encoded(const QString& text) {
    core::Pdf417Encoder encoder;
    EXPECT_TRUE(encoder.CodificoPDF(text)) << encoder.falla().toStdString();
    return core::manchaImage(encoder.GeneroMancha());
}

// The symbol as a 300 dpi printer draws it: three dots a module, on a white page.
QByteArray scanned(const QImage& mancha) {
    const int moduleDots = core::dotsPerModule(300);
    QImage printed(mancha.size() * moduleDots, QImage::Format_RGB32);
    QPainter painter(&printed);
    core::paintPdf417(painter, QPointF(0, 0), mancha, moduleDots);
    painter.end();
    return testing::zxingRead(testing::onWhitePage(printed, 30), QStringLiteral("PDF417"));
}

QString couponText() {
    return core::CargoFormulasCR(testing::instalmentRow(), testing::instalmentInputs(),
                                 core::kCopiaVistaPrevia,
                                 QLocale(QLocale::Spanish, QLocale::Argentina))
        .sTextoPDF;
}

TEST(Pdf417Encoder, CouponTextScansByteForByteAccentsIncluded) {
    const QString texto = couponText();
    ASSERT_EQ(texto.size(), 229);
    const QByteArray bytes = scanned(encoded(texto));
    EXPECT_EQ(bytes, core::toWindows1252(texto));
    EXPECT_TRUE(
        bytes.contains("GARC\xCD"
                       "A P\xC9REZ, JOS\xC9"));
}

// Texts of the shapes the coupon makes and others that steer zint's compaction modes (long
// runs of digits, every printable byte of the code page, punctuation), up to the longest.
TEST(Pdf417Encoder, VariedTextsScanBackExactly) {
    QString everyPrintable;
    for (int byte = 0x20; byte < 0x100; ++byte) {
        const QChar c = core::fromWindows1252(static_cast<char>(byte));
        if (byte != 0x7F && c != QChar(0xFFFD)) {
            everyPrintable.append(c);
        }
    }
    const QString texts[] = {
        QStringLiteral("0"),
        QStringLiteral("404") + QString(226, u'9'),
        QStringLiteral("ñandú ÑANDÚ 12 a 3456789012 b, c; d: e! f? g-h/i.j"),
        everyPrintable,
        QString(core::Pdf417Layout::kMaxCharacters, u'Z'),
        QStringLiteral("A1B2C3") + QString(60, u'7') + QStringLiteral("¿Qué? €") +
            QString(40, u' ') + QStringLiteral("x"),
    };
    for (const QString& text : texts) {
        EXPECT_EQ(scanned(encoded(text)), core::toWindows1252(text)) << text.toStdString();
    }
}

TEST(Pdf417Encoder, PictureIsOnePixelPerModuleWithWhiteQuietZones) {
    core::Pdf417Encoder encoder;
    ASSERT_TRUE(encoder.CodificoPDF(couponText()));
    const QByteArray bmp = encoder.GeneroMancha();
    const QImage mancha = core::manchaImage(bmp);
    ASSERT_FALSE(mancha.isNull());
    // Start pattern, left indicator, 8 data columns, right indicator (17 modules each) and the
    // stop pattern (18), with two white modules on either side.
    EXPECT_EQ(mancha.width(), 17 * 11 + 18 + 4);
    EXPECT_EQ((mancha.height() - 4) % core::Pdf417Layout::kRowHeightModules, 0);
    EXPECT_EQ(mancha.dotsPerMeterX(), core::Pdf417Layout::kPixelsPerMetre);
    const auto white = [&](int x, int y) { return qGray(mancha.pixel(x, y)) == 255; };
    for (int x = 0; x < mancha.width(); ++x) {
        for (int y : {0, 1, mancha.height() - 2, mancha.height() - 1}) {
            EXPECT_TRUE(white(x, y)) << x << "," << y;
        }
    }
    for (int y = 0; y < mancha.height(); ++y) {
        for (int x : {0, 1, mancha.width() - 2, mancha.width() - 1}) {
            EXPECT_TRUE(white(x, y)) << x << "," << y;
        }
    }
    // The start pattern begins with eight dark modules in every row of the symbol.
    for (int y = 2; y < mancha.height() - 2; ++y) {
        for (int x = 2; x < 10; ++x) {
            EXPECT_FALSE(white(x, y)) << x << "," << y;
        }
    }
}

TEST(Pdf417Encoder, DataCheckedBeforeZintSeesThem) {
    const QString refused[] = {
        QString(),
        QString(core::Pdf417Layout::kMaxCharacters + 1, u'Z'),
        QStringLiteral("404\t123"),
        QStringLiteral("line\nbreak"),
    };
    for (const QString& text : refused) {
        core::Pdf417Encoder encoder;
        EXPECT_FALSE(encoder.CodificoPDF(text)) << text.size();
        EXPECT_FALSE(encoder.falla().isEmpty());
        EXPECT_EQ(errorNumberOf([&] { encoder.GeneroMancha(); }), 5);
    }
}

TEST(Pdf417Encoder, FailedEncodingForgetsTheSymbolBefore) {
    core::Pdf417Encoder encoder;
    ASSERT_TRUE(encoder.CodificoPDF(QStringLiteral("earlier coupon")));
    EXPECT_FALSE(encoder.CodificoPDF(QString()));
    EXPECT_EQ(errorNumberOf([&] { encoder.GeneroMancha(); }), 5);
}

}  // namespace
}  // namespace ley5127::coupon::core
