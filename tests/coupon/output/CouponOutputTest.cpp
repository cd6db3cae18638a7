// The coupon laid out from SI404Arx.rpt: every formula in its place, both barcodes read back by
// an independent decoder from the rasterised PDF, and the errors a command reports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "coupon/core/BarcodeFont.h"
#include "coupon/core/Consulta.h"
#include "coupon/core/CouponBarcodeData.h"
#include "coupon/core/CouponFixture.h"
#include "coupon/core/FormulaText.h"
#include "coupon/core/LectorBarras.h"
#include "coupon/core/Windows1252.h"
#include "coupon/output/CouponDocument.h"
#include "coupon/output/CouponLayout.h"
#include "coupon/output/CouponOutput.h"
#include "coupon/output/Talonario.h"
#include "data/Database.h"
#include "data/QueryRows.h"
#include "report/PdfOutput.h"
#include "report/TwipUnits.h"
#include "support/CouponProgram.h"
#include "support/CouponSheet.h"
#include "support/ErrorNumber.h"
#include "support/PdfProbe.h"
#include "support/QtPrinters.h"
#include "support/RecordingDevice.h"
#include "support/ZxingReader.h"

namespace ley5127::coupon::output {
namespace {

using report::testing::PdfPage;
using testing::CouponProgram;
using testing::RecordingDevice;

constexpr double kTwipsPerPdfPoint = 20.0;

// The words of the page whose middle lies in the control's box, in reading order.
QString wordsInControl(const PdfPage& page, const report::ReportDocument& document,
                       const QString& control) {
    const QRectF box = QRectF(testing::controlOnSheet(document.layout(), control));
    QStringList words;
    for (const auto& word : page.words) {
        if (box.contains(word.box.center() * kTwipsPerPdfPoint)) {
            words.append(word.text);
        }
    }
    return words.join(u' ');
}

// Both symbols of one page of a PDF, each decoded alone from its part of the page at 300 dpi.
struct PageSymbols {
    QByteArray code128;
    QByteArray pdf417;
    QString text;

    bool operator==(const PageSymbols&) const = default;
};

QList<PageSymbols> symbolsOf(const report::ReportDocument& document, const QString& pdfPath) {
    report::writePdf(document, pdfPath);
    const QList<PdfPage> pages = report::testing::readPdfText(pdfPath);
    QList<PageSymbols> symbols;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QImage page =
            report::testing::rasterizePdfPage(pdfPath, static_cast<int>(i) + 1, 300);
        symbols.append(
            {testing::zxingRead(testing::cropControl(page, 300, document.layout(), "Barra", 120),
                                QStringLiteral("Code128")),
             testing::zxingRead(testing::cropControl(page, 300, document.layout(), "Mancha", 120),
                                QStringLiteral("PDF417")),
             pages[i].text()});
    }
    return symbols;
}

PdfPage onlyPage(const report::ReportDocument& document, const QString& pdfPath) {
    report::writePdf(document, pdfPath);
    const QList<PdfPage> pages = report::testing::readPdfText(pdfPath);
    EXPECT_EQ(pages.size(), 1);
    return pages.value(0);
}

class CouponOutputTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { program_ = new CouponProgram; }
    static void TearDownTestSuite() {
        delete program_;
        program_ = nullptr;
    }

    data::Database& db() { return program_->db(); }

    // The output sequence of a coupon, as the window runs it once its checks have passed.
    void run(int nPresen, int nCuota, Destino destino, const QString& folder) {
        query_ = core::Consulta(db(), nPresen, nCuota);
        CouponOutput(folder, device_).SalidaCupon(db(), query_, destino, true, nullptr, [this] {
            ++pdfFailures_;
        });
    }
    void run(int nPresen, int nCuota, Destino destino) {
        run(nPresen, nCuota, destino, program_->folder());
    }

    // What the last copy was made from, worked out again from the row it printed.
    core::CouponInputs inputs() const { return query_.inputs(true); }
    const moratorium::CouponRow& row() const { return query_.cuota.row; }
    core::CouponFormulas formulas(const QString& sCopia) const {
        return CargoFormulasCR(row(), inputs(), sCopia);
    }

    static CouponProgram* program_;
    core::CouponQuery query_;
    RecordingDevice device_;
    int pdfFailures_ = 0;
    QTemporaryDir scratch_;
};

CouponProgram* CouponOutputTest::program_ = nullptr;

TEST_F(CouponOutputTest, EveryFormulaPrintsItsValueInItsOwnPlace) {
    struct Case {
        int nPresen;
        int nCuota;
        Destino destino;
        QStringList copies;
    };
    for (const Case& coupon :
         {Case{testing::kTypeOnePlan,
               2,
               Destino::Impresora,
               {core::kCopiaOficina, core::kCopiaContribuyente}},
          Case{testing::kTypeTwoPlan, 0, Destino::VistaPrevia, {core::kCopiaVistaPrevia}}}) {
        SCOPED_TRACE(coupon.nPresen);
        device_.copies.clear();
        run(coupon.nPresen, coupon.nCuota, coupon.destino);
        ASSERT_EQ(device_.copies.size(), coupon.copies.size());
        for (qsizetype i = 0; i < coupon.copies.size(); ++i) {
            const report::ReportDocument& document = device_.copies[i].document;
            EXPECT_EQ(device_.copies[i].destino, coupon.destino);
            const PdfPage page = onlyPage(document, scratch_.filePath("copy.pdf"));
            const core::CouponFormulas filled = formulas(coupon.copies[i]);
            ASSERT_EQ(filled.formulas.size(), 25u);
            for (const core::Formula& formula : filled.formulas) {
                const core::FormulaValue value = core::parseFormula(formula.text);
                EXPECT_EQ(wordsInControl(page, document, value.name), value.value.simplified())
                    << formula.text.toStdString();
            }
            EXPECT_EQ(wordsInControl(page, document, "nCtaCte"), QString("123456/7"));
        }
    }
    EXPECT_EQ(pdfFailures_, 0);
}

TEST_F(CouponOutputTest, BothBarcodesReadBackFromThePageRasterisedAt300Dpi) {
    run(testing::kTypeOnePlan, 3, Destino::Impresora);
    ASSERT_EQ(device_.copies.size(), 2);
    const core::CouponFormulas filled = formulas(core::kCopiaContribuyente);
    const QByteArray digits =
        (core::code128Data(row(), core::workOutFigures(row(), inputs(), QLocale()), QLocale()) +
         "0")
            .toLatin1();
    const QByteArray textoPdf = core::toWindows1252(filled.sTextoPDF);
    ASSERT_EQ(digits.size(), 46);
    ASSERT_EQ(textoPdf.size(), core::kTextoPdfLength);
    ASSERT_TRUE(
        textoPdf.contains("GARC\xCD"
                          "A P\xC9REZ, JOS\xC9"));

    const report::ReportDocument& document = device_.copies[1].document;
    const QString pdf = scratch_.filePath("coupon.pdf");
    report::writePdf(document, pdf);
    const QImage page = report::testing::rasterizePdfPage(pdf, 1, 300);
    // Each symbol alone: the decoder aborts on a page holding both.
    EXPECT_EQ(testing::zxingRead(testing::cropControl(page, 300, document.layout(), "Barra", 120),
                                 QStringLiteral("Code128")),
              digits);
    EXPECT_EQ(testing::zxingRead(testing::cropControl(page, 300, document.layout(), "Mancha", 120),
                                 QStringLiteral("PDF417")),
              textoPdf);
}

// A program folder whose layout file the case spoils.
struct LayoutFault {
    const char* name;
    std::function<void(const QString& layoutPath)> spoil;
    int number;
    QString mentions;
    bool beforeTheBarcodes;  // a file that cannot be read stops the coupon before it is made
};

TEST_F(CouponOutputTest, LayoutFileFaultsAreNumberedErrorsAndNothingPrints) {
    const auto rewrite = [](const QString& path, const std::function<QString(QString)>& change) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(change(text).toUtf8());
    };
    const std::vector<LayoutFault> faults = {
        {"missing", [](const QString& path) { QFile::remove(path); }, 53, "SI404Arx.rpt", true},
        {"not a file",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkpath(path);
         },
         75, "SI404Arx.rpt", true},
        {"unknown attribute",
         [&](const QString& path) {
             rewrite(path, [](QString text) {
                 return text.replace("field fMsg box", "field fMsg colour=red box");
             });
         },
         5, "colour", true},
        {"a formula without its field",
         [&](const QString& path) {
             rewrite(path, [](QString text) {
                 return text.replace("field fMsg box", "field fMensaje box");
             });
         },
         5, "fMsg", false},
        {"a column the row lacks",
         [&](const QString& path) {
             rewrite(path, [](QString text) {
                 return text + "field Expediente box=0,0,100,100 column=cExpte\n";
             });
         },
         5, "cExpte", false},
    };
    for (const LayoutFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        QTemporaryDir folder;
        ASSERT_TRUE(QFile::copy(program_->layoutPath(),
                                QDir(folder.path()).filePath(kCouponLayoutFileName)));
        fault.spoil(QDir(folder.path()).filePath(kCouponLayoutFileName));
        db().execute("DELETE FROM Manchas");
        device_.copies.clear();
        try {
            run(testing::kTypeOnePlan, 2, Destino::VistaPrevia, folder.path());
            ADD_FAILURE() << "no error";
        } catch (const common::RuntimeError& error) {
            EXPECT_EQ(error.number(), fault.number);
            EXPECT_TRUE(error.description().contains(fault.mentions))
                << error.description().toStdString();
        }
        EXPECT_TRUE(device_.copies.isEmpty());
        EXPECT_EQ(QFile::exists(QDir(folder.path()).filePath("mancha.bmp")),
                  !fault.beforeTheBarcodes);
        EXPECT_EQ(program_->manchasRows(), fault.beforeTheBarcodes ? 0 : 1);
    }
}

TEST_F(CouponOutputTest, ValuesTheLayoutCannotShowAreErrorsNeverPrintedRaw) {
    const auto layout = loadCouponLayout(program_->folder());
    const auto rowWith = [](const QString& c1, const QByteArray& mancha) {
        return data::QueryRows({"c1", "mancha", "nCtaCte"},
                               {{c1, mancha.isNull() ? QVariant() : QVariant(mancha), 1234567}});
    };
    EXPECT_EQ(prepareCouponDocument(layout, {{25, "Ley= '5127/01'"}}, rowWith({}, {})).pageCount(),
              1);

    const struct {
        const char* name;
        std::vector<core::Formula> formulas;
        QString c1;
        QByteArray mancha;
    } faults[] = {
        {"formula without quotes", {{22, "fNom=GARCIA"}}, {}, {}},
        {"formula with text after its constant", {{22, "fNom='GARCIA' + 1"}}, {}, {}},
        {"formula the layout lacks", {{26, "fOtra='x'"}}, {}, {}},
        {"barcode text without its stop", {}, QStringLiteral("}-Cs"), {}},
        {"barcode text with a wrong check", {}, QStringLiteral("}-Ct~"), {}},
        {"picture bytes that are no bitmap", {}, {}, QByteArray("not a bitmap")},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        try {
            prepareCouponDocument(layout, fault.formulas, rowWith(fault.c1, fault.mancha));
            ADD_FAILURE() << "no error";
        } catch (const common::RuntimeError& error) {
            EXPECT_EQ(error.number(), 5);
        }
    }
}

TEST_F(CouponOutputTest, BookletPagesAreTheSingleCouponsOfEachInstalmentInOrder) {
    // The single print of each instalment of the type-2 plan: down payment, 1 and 2.
    QList<PageSymbols> singles;
    for (const int nCuota : {0, 1, 2}) {
        device_.copies.clear();
        run(testing::kTypeTwoPlan, nCuota, Destino::Impresora);
        ASSERT_EQ(device_.copies.size(), 2);
        for (const auto& copy : device_.copies) {
            singles += symbolsOf(copy.document, scratch_.filePath("single.pdf"));
        }
    }
    ASSERT_EQ(singles.size(), 6);
    for (const PageSymbols& page : singles) {
        EXPECT_EQ(page.code128.size(), 46);
        EXPECT_EQ(page.pdf417.size(), core::kTextoPdfLength);
    }

    for (const CopiasTalonario copias : {CopiasTalonario::Ambas, CopiasTalonario::Contribuyente}) {
        SCOPED_TRACE(copias == CopiasTalonario::Ambas ? "both copies" : "taxpayer's copy");
        db().execute("DELETE FROM Manchas");
        device_.copies.clear();
        QList<int> progress;
        ASSERT_TRUE(CouponOutput(program_->folder(), device_)
                        .SalidaTalonario(
                            db(), testing::kTypeTwoPlan, 0, copias, true, nullptr,
                            [this] { ++pdfFailures_; },
                            [&progress](int done, int total) {
                                EXPECT_EQ(total, 3);
                                progress.append(done);
                                return true;
                            }));
        EXPECT_EQ(progress, (QList<int>{0, 1, 2, 3}));
        ASSERT_EQ(device_.copies.size(), 1);
        EXPECT_EQ(device_.copies[0].destino, Destino::VistaPrevia);
        const QList<PageSymbols> booklet =
            symbolsOf(device_.copies[0].document, scratch_.filePath("booklet.pdf"));
        QList<PageSymbols> expected;
        for (qsizetype i = copias == CopiasTalonario::Ambas ? 0 : 1; i < singles.size();
             i += copias == CopiasTalonario::Ambas ? 1 : 2) {
            expected.append(singles[i]);
        }
        EXPECT_EQ(booklet, expected);
        // The program keeps the last page's barcodes.
        const auto kept =
            db().openRecordset("SELECT barra, mancha FROM Manchas", data::RecordsetKind::Snapshot);
        ASSERT_EQ(kept->recordCount(), 1);
        EXPECT_EQ(core::symbolValues(kept->field("barra").toString()).size(), 26u);
        QFile mancha(QDir(program_->folder()).filePath("mancha.bmp"));
        ASSERT_TRUE(mancha.open(QIODevice::ReadOnly));
        EXPECT_EQ(mancha.readAll(), kept->field("mancha").toByteArray());
        EXPECT_EQ(testing::zxingRead(testing::onWhitePage(
                                         QImage::fromData(kept->field("mancha").toByteArray()), 20),
                                     QStringLiteral("PDF417")),
                  expected.last().pdf417);
    }
    EXPECT_EQ(pdfFailures_, 0);
}

TEST_F(CouponOutputTest, BookletStopsAtAFailingInstalmentOrWhenCancelledAndKeepsNothing) {
    db().execute("DELETE FROM Manchas");
    QFile::remove(QDir(program_->folder()).filePath("mancha.bmp"));
    device_.copies.clear();
    const CouponOutput output(program_->folder(), device_);
    try {
        output.SalidaTalonario(db(), testing::kUndatedInstalment, 1, CopiasTalonario::Ambas, true,
                               nullptr, [] {}, {});
        ADD_FAILURE() << "no error";
    } catch (const CuotaFallida& failed) {
        EXPECT_EQ(failed.nCuota(), 2);
        EXPECT_EQ(ley5127::testing::errorNumberOf([&] { std::rethrow_exception(failed.causa()); }),
                  94);
    }
    int asked = 0;
    EXPECT_FALSE(output.SalidaTalonario(
        db(), testing::kTypeOnePlan, 1, CopiasTalonario::Ambas, true, nullptr, [] {},
        [&asked](int done, int) {
            ++asked;
            return done < 2;
        }));
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(device_.copies.isEmpty());
    EXPECT_EQ(program_->manchasRows(), 0);
    EXPECT_FALSE(QFile::exists(QDir(program_->folder()).filePath("mancha.bmp")));
}

TEST_F(CouponOutputTest, BookletHoldsTheInstalmentsTheSingleCommandAccepts) {
    const struct {
        int nPresen;
        int desde;
        std::vector<int> cuotas;
    } cases[] = {
        {testing::kTypeTwoPlan, 0, {0, 1, 2}}, {testing::kTypeTwoPlan, 2, {2}},
        {testing::kTypeOnePlan, 1, {1, 2, 3}}, {testing::kTypeOnePlan, 3, {3}},
        {testing::kCashPlan, 0, {0}},
    };
    for (const auto& plan : cases) {
        SCOPED_TRACE(plan.nPresen);
        EXPECT_EQ(CuotasDelTalonario(db(), plan.nPresen, plan.desde), plan.cuotas);
    }
}

TEST_F(CouponOutputTest, ASymbolThatDoesNotReadBackStopsTheCouponBeforeAnythingIsKept) {
    run(testing::kTypeOnePlan, 2, Destino::VistaPrevia);
    const auto before =
        db().openRecordset("SELECT barra, mancha FROM Manchas", data::RecordsetKind::Snapshot);
    QFile file(QDir(program_->folder()).filePath("mancha.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray picture = file.readAll();
    file.close();

    device_.copies.clear();
    CouponOutput output(program_->folder(), device_);
    output.setAlteracionImagen([](core::Simbolo simbolo, QImage& dibujo) {
        if (simbolo == core::Simbolo::Pdf417) {
            dibujo.fill(Qt::white);
        }
    });
    query_ = core::Consulta(db(), testing::kTypeTwoPlan, 1);
    EXPECT_THROW(output.SalidaCupon(db(), query_, Destino::Impresora, true, nullptr, [] {}),
                 core::BarraIlegible);
    EXPECT_TRUE(device_.copies.isEmpty());
    const auto after = db().openRecordset("SELECT nPresen, barra, mancha FROM Manchas",
                                          data::RecordsetKind::Snapshot);
    ASSERT_EQ(after->recordCount(), 1);
    EXPECT_EQ(after->field("nPresen").toInt(), testing::kTypeOnePlan);
    EXPECT_EQ(after->field("barra"), before->field("barra"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), picture);
}

// Installed, the program folder holds the layout and is not the clerk's to write: both commands
// keep the barcodes in the state folder and leave the program folder as it was.
TEST_F(CouponOutputTest, BothCommandsKeepTheBarcodesInTheStateFolder) {
    const QString programMancha = QDir(program_->folder()).filePath("mancha.bmp");
    QFile::remove(programMancha);
    const std::vector<std::pair<const char*, std::function<void(const CouponOutput&)>>> commands{
        {"single coupon",
         [this](const CouponOutput& output) {
             query_ = core::Consulta(db(), testing::kTypeTwoPlan, 1);
             output.SalidaCupon(db(), query_, Destino::VistaPrevia, true, nullptr, [] {});
         }},
        {"booklet",
         [this](const CouponOutput& output) {
             ASSERT_TRUE(output.SalidaTalonario(db(), testing::kTypeTwoPlan, 0,
                                                CopiasTalonario::Contribuyente, true, nullptr,
                                                [] {}, {}));
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        QTemporaryDir state;
        ASSERT_TRUE(state.isValid());
        command(CouponOutput(program_->folder(), device_, state.path()));
        QFile mancha(QDir(state.path()).filePath("mancha.bmp"));
        ASSERT_TRUE(mancha.open(QIODevice::ReadOnly));
        const auto kept =
            db().openRecordset("SELECT mancha FROM Manchas", data::RecordsetKind::Snapshot);
        EXPECT_EQ(mancha.readAll(), kept->field("mancha").toByteArray());
        EXPECT_FALSE(QFile::exists(programMancha));
    }
}

// Another program rewrites the presentation's account number while the copy's barcodes are read
// back: the page shows the row its barcodes were made from and verified against, not the file
// as it is by the time the page is drawn.
TEST(CouponSinglePathTest, ThePageShowsTheRowItsVerifiedBarcodesWereMadeFrom) {
    CouponProgram program;
    const QString presentations = program.path(QStringLiteral("sistema/Datos/t591Pres.dbf"));
    RecordingDevice device;
    CouponOutput output(program.folder(), device);
    bool rewritten = false;
    output.setAlteracionImagen([&](core::Simbolo, QImage&) {
        if (rewritten) {
            return;
        }
        QFile file(presentations);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray changed = file.readAll().replace("1234567", "7654321");
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(changed), changed.size());
        rewritten = true;
    });
    const core::CouponQuery query = core::Consulta(program.db(), testing::kTypeTwoPlan, 1);
    const moratorium::CouponRow& read = query.cuota.row;
    const core::CouponInputs inputs = query.inputs(true);
    output.SalidaCupon(program.db(), query, Destino::VistaPrevia, true, nullptr, [] {});
    ASSERT_TRUE(rewritten);
    ASSERT_EQ(device.copies.size(), 1);

    const report::ReportDocument& document = device.copies.first().document;
    QTemporaryDir scratch;
    const QList<PageSymbols> symbols =
        symbolsOf(document, scratch.filePath(QStringLiteral("coupon.pdf")));
    ASSERT_EQ(symbols.size(), 1);
    EXPECT_EQ(
        symbols[0].code128,
        (core::code128Data(read, core::workOutFigures(read, inputs, QLocale()), QLocale()) + "0")
            .toLatin1());
    EXPECT_EQ(
        symbols[0].pdf417,
        core::toWindows1252(CargoFormulasCR(read, inputs, core::kCopiaVistaPrevia).sTextoPDF));
    EXPECT_EQ(wordsInControl(onlyPage(document, scratch.filePath(QStringLiteral("page.pdf"))),
                             document, QStringLiteral("nCtaCte")),
              QStringLiteral("123456/7"));
}

}  // namespace
}  // namespace ley5127::coupon::output
