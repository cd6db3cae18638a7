// The financing application form rendered to PDF for fixture presentations and read back by
// poppler: every text at its place, and the computed texts of a cash and a financed plan.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "ReportsFixture.h"
#include "application/reports/avrSolFin.h"
#include "report/ImageOutput.h"
#include "report/ReportDocument.h"

namespace ley5127::application::testing {
namespace {

// A4 portrait: the page header starts at the top margin.
constexpr int kMarginLeft = 1258;
constexpr int kMarginTop = 720;

enum class Align { Left, Center, Right };

// A text the form shows in a control's box, in twips inside the page header.
struct Placed {
    const char* text;
    int left;
    int top;
    int width;
    int height;
    Align align;
};

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
        case Align::Left:
            return Qt::AlignLeft;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

void expectPlaced(const PdfPage& page, const std::vector<Placed>& texts) {
    for (const Placed& placed : texts) {
        const QRectF box = pagePoints(kMarginLeft, kMarginTop,
                                      QRect(placed.left, placed.top, placed.width, placed.height));
        EXPECT_TRUE(showsAt(page, QString::fromUtf8(placed.text), box, alignmentOf(placed.align)));
    }
}

class SolicitudFormTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        program_ = new LinkedProgram;
        cashPlan_ = new QList<PdfPage>(render(kCashPlan, &cashPlanImage_));
        financedPlan_ = new QList<PdfPage>(render(kFinancedPlan, nullptr));
    }
    static void TearDownTestSuite() {
        delete financedPlan_;
        delete cashPlan_;
        delete program_;
    }

    // The form of a presentation under the Argentine regional settings; picture, when given,
    // gets the page as an image.
    static QList<PdfPage> render(int nPresen, QImage* picture) {
        const report::ReportDocument document =
            reports::avrSolFin(applicationForm(program_->db(), nPresen), spanishArgentina())
                .prepare(spanishArgentina());
        if (picture) {
            *picture = report::renderPageImage(document, 0, 72);
        }
        return pdfPages(document);
    }

    static const PdfPage& cashPlan() { return cashPlan_->first(); }
    static const PdfPage& financedPlan() { return financedPlan_->first(); }

    static inline LinkedProgram* program_ = nullptr;
    static inline QList<PdfPage>* cashPlan_ = nullptr;
    static inline QList<PdfPage>* financedPlan_ = nullptr;
    static inline QImage cashPlanImage_;
};

TEST_F(SolicitudFormTest, OnePortraitPage) {
    ASSERT_EQ(cashPlan_->size(), 1);
    EXPECT_LT(cashPlan().size.width(), cashPlan().size.height());
}

TEST_F(SolicitudFormTest, FixedLabelsAtTheirPlaces) {
    expectPlaced(
        cashPlan(),
        {
            {"SOLICITUD DE FINANCIACIÓN - LEY Nº 5127/01", 2740, 189, 5858, 378, Align::Center},
            {"Presentación Nº", 3307, 756, 1512, 283, Align::Right},
            {"Fecha", 6236, 756, 662, 283, Align::Right},
            {"Apellido y Nombre o Razón Social", 189, 1795, 3402, 284, Align::Center},
            {"C.U.I.T.", 3591, 1795, 1417, 284, Align::Center},
            {"Dep.", 5008, 1795, 472, 284, Align::Left},
            {"Expediente", 5480, 1795, 1134, 284, Align::Center},
            {"Cta.Cte.", 6614, 1795, 945, 284, Align::Center},
            {"Tipo Contribuyente", 7559, 1795, 1606, 284, Align::Center},
            {"Origen de la deuda", 189, 3024, 1606, 283, Align::Left},
            {"Deuda Total", 189, 3591, 1134, 283, Align::Left},
            {"Anticipo/Cuota 01", 2929, 3591, 1606, 283, Align::Right},
            {"Saldo a Financiar", 5953, 3591, 1417, 283, Align::Right},
            {"Modalidad de Pago", 189, 4157, 1701, 284, Align::Left},
            {"Coeficiente", 3402, 4157, 944, 284, Align::Right},
            {"Cuota sin Interés", 5764, 4157, 1606, 284, Align::Right},
            {"Periodicidad", 189, 4535, 1134, 284, Align::Left},
            {"Cantidad Cuotas", 2929, 4535, 1417, 284, Align::Right},
            {"Intereses de c/cuota", 5480, 4535, 1890, 284, Align::Right},
            {"Cuota con Interés", 5858, 4913, 1512, 284, Align::Right},
            {"Concepto", 189, 5480, 3024, 378, Align::Center},
            {"%", 3307, 5480, 756, 378, Align::Center},
            // Two lines in its box.
            {"Deuda total por", 4063, 5480, 1606, 378, Align::Center},
            {"Anticipo", 5669, 5480, 1607, 284, Align::Center},
            {"Saldo Adeudado", 7370, 5480, 1606, 284, Align::Center},
            {"Lugar y Fecha", 94, 11150, 1323, 283, Align::Right},
            {"Firma y Aclaración", 756, 12189, 1417, 189, Align::Left},
        });
}

TEST_F(SolicitudFormTest, BoundFieldsShowThePresentationInTheirFormats) {
    expectPlaced(cashPlan(), {
                                 {"101", 4913, 756, 1229, 283, Align::Left},
                                 {"03/05/2001", 6992, 756, 1417, 283, Align::Left},
                                 {"GARCÍA JUAN", 189, 2079, 3402, 283, Align::Left},
                                 {"20-12345678-9", 3685, 2079, 1323, 283, Align::Left},
                                 {"E-101/01", 5520, 2079, 1054, 283, Align::Left},
                                 {"123456/7", 6644, 2079, 885, 283, Align::Center},
                                 {"DEUDA DE LA PRESENTACIÓN", 1890, 3024, 7086, 283, Align::Left},
                                 {"2.000.000,00", 1417, 3591, 1323, 283, Align::Right},
                                 {"2.000.000,00", 4630, 3591, 1228, 283, Align::Center},
                                 {"0,00", 7465, 3591, 1322, 283, Align::Right},
                                 {"1,000000", 4441, 4157, 1228, 284, Align::Left},
                                 {"0", 4441, 4535, 756, 284, Align::Left},
                             });
    expectPlaced(financedPlan(), {
                                     {"2.700,00", 7465, 3591, 1322, 283, Align::Right},
                                     {"1,234567", 4441, 4157, 1228, 284, Align::Left},
                                     {"12", 4441, 4535, 756, 284, Align::Left},
                                 });
}

TEST_F(SolicitudFormTest, LongValuesPrintWholeAndLowerCaseCodesCount) {
    const QList<PdfPage> pages = render(kAwkwardData, nullptr);
    ASSERT_EQ(pages.size(), 1);
    expectPlaced(pages.first(), {
                                    {kLongName, 189, 2079, 3402, 283, Align::Left},
                                    {kLongFileNumber, 5520, 2079, 1054, 283, Align::Left},
                                    {"00", 5102, 2079, 378, 283, Align::Left},
                                });
    // Line 1 holds both the lower-case and the upper-case line.
    EXPECT_EQ(applicationForm(program_->db(), kAwkwardData).lineas.aDeuda[1][1], 750.0);
}

TEST_F(SolicitudFormTest, ComputedFieldsOfACashPlan) {
    expectPlaced(
        cashPlan(),
        {
            {"05", 5102, 2079, 378, 283, Align::Left},
            {"1-Comun,FSP,Inmob,Otros", 7619, 2079, 1641, 283, Align::Left},
            {"SAN MARTIN 1234 - 2 B CENTRO - Localidad : 10 - CAPITAL - Provincia :ORVANTO "
             "C.P. 4000",
             189, 2551, 8976, 284, Align::Left},
            {"Contado", 1890, 4157, 1417, 284, Align::Left},
            {"Mensual", 1323, 4535, 1417, 284, Align::Left},
            // Paid in one sum: no instalment, whatever the row holds.
            {"0", 7465, 4157, 1322, 284, Align::Right},
            {"0", 7465, 4535, 1322, 284, Align::Right},
            {"0", 7465, 4913, 1322, 284, Align::Right},
        });
}

TEST_F(SolicitudFormTest, ComputedFieldsOfAFinancedPlan) {
    expectPlaced(financedPlan(),
                 {
                     {"00", 5102, 2079, 378, 283, Align::Left},
                     {"2-Ag.Reten.,Percep,Sellos", 7619, 2079, 1641, 283, Align::Left},
                     {"Financiado", 1890, 4157, 1417, 284, Align::Left},
                     {"Trimestral", 1323, 4535, 1417, 284, Align::Left},
                     {"225,5", 7465, 4157, 1322, 284, Align::Right},
                     {"24,75", 7465, 4535, 1322, 284, Align::Right},
                     {"250,25", 7465, 4913, 1322, 284, Align::Right},
                 });
}

TEST_F(SolicitudFormTest, AddressWithoutFloorFlatOrNeighbourhoodKeepsEverySeparator) {
    const QRectF box = pagePoints(kMarginLeft, kMarginTop, QRect(189, 2551, 8976, 284));
    ASSERT_TRUE(showsAt(financedPlan(),
                        QStringLiteral("RIVADAVIA 850 - - Localidad : 10 - CAPITAL - Provincia "
                                       ":ORVANTO C.P. 4000"),
                        box, Qt::AlignLeft));
    // Between the hyphen after the door number and the one before "Localidad" lie the two
    // single blanks around the missing flat and the blanks on either side of the hyphens.
    QList<QRectF> hyphens;
    for (const auto& word : financedPlan().words) {
        if (word.text == QLatin1String("-") && qAbs(word.box.top() - box.top()) <= 1.0) {
            hyphens << word.box;
        }
    }
    ASSERT_GE(hyphens.size(), 2);
    const double blank = 8 * 0.2778;  // Arial's blank is 0.278 em
    EXPECT_NEAR(hyphens[1].left() - hyphens[0].right(), 4 * blank, 1.0);
}

// The concept table row by row, in the printed order (line 9 comes before lines 7 and 8): the
// concept and its "%", debt, down payment and balance.
struct ConceptRow {
    int labelTop;
    int fieldsTop;
    const char* cashPlan;
    const char* financedPlan;
};

TEST_F(SolicitudFormTest, ConceptTableRowsInPrintedOrderWithTheTotalsOfThePresentation) {
    const std::vector<ConceptRow> rows{
        {6000, 6000, "Impuesto s/los Ingresos Brutos 50,00% 1.000.000,00 1.000.000,00 0,00",
         "Impuesto s/los Ingresos Brutos 50,00% 1.500,00 150,00 1.350,00"},
        {6310, 6315, "Adicional 10% -Ley 2846 5,00% 100.000,00 100.000,00 0,00",
         "Adicional 10% -Ley 2846 0,00% 0,00 0,00 0,00"},
        {6614, 6614, "Fondos p/Salud Pública 0,00% 0,00 0,00 0,00",
         "Fondos p/Salud Pública 0,00% 0,00 0,00 0,00"},
        {6910, 6915, "Aporte Solidario Privado 0,00% 0,00 0,00 0,00",
         "Aporte Solidario Privado 0,00% 0,00 0,00 0,00"},
        {7210, 7210, "Sellos 0,00% 0,00 0,00 0,00", "Sellos 25,00% 750,00 75,00 675,00"},
        {7510, 7515, "Inmobiliario Rural 0,00% 0,00 0,00 0,00",
         "Inmobiliario Rural 0,00% 0,00 0,00 0,00"},
        {7810, 7843, "Contribución de Mejoras 25,00% 500.000,00 500.000,00 0,00",
         "Contribución de Mejoras 0,00% 0,00 0,00 0,00"},
        {8110, 8126, "Derecho Anual de Inspección 0,00% 0,00 0,00 0,00",
         "Derecho Anual de Inspección 0,00% 0,00 0,00 0,00"},
        {8409, 8409, "Tasa retributiva de Servicios 0,00% 0,00 0,00 0,00",
         "Tasa retributiva de Servicios 0,00% 0,00 0,00 0,00"},
        {8710, 8715, "Actualización 20,00% 400.000,00 400.000,00 0,00",
         "Actualización 0,00% 0,00 0,00 0,00"},
        {9020, 9015, "Intereses Resarcitorios 0,00% 0,00 0,00 0,00",
         "Intereses Resarcitorios 25,00% 750,00 75,00 675,00"},
        {9449, 9450, "Totales 100,00% 2.000.000,00 2.000.000,00 0,00",
         "Totales 100,00% 3.000,00 300,00 2.700,00"},
    };
    for (const ConceptRow& row : rows) {
        const double top = (kMarginTop + std::min(row.labelTop, row.fieldsTop)) / 20.0;
        const double lastTop = (kMarginTop + std::max(row.labelTop, row.fieldsTop)) / 20.0;
        EXPECT_EQ(lineTextAt(cashPlan(), top, lastTop), QString::fromUtf8(row.cashPlan));
        EXPECT_EQ(lineTextAt(financedPlan(), top, lastTop), QString::fromUtf8(row.financedPlan));
    }
    // Each column at its place, on the financed plan's first row.
    expectPlaced(financedPlan(),
                 {
                     {"Impuesto s/los Ingresos Brutos", 195, 6000, 3030, 284, Align::Left},
                     {"50,00%", 3307, 6000, 750, 284, Align::Right},
                     {"1.500,00", 4157, 6000, 1418, 284, Align::Right},
                     {"150,00", 5764, 6000, 1410, 284, Align::Right},
                     {"1.350,00", 7560, 6000, 1410, 284, Align::Right},
                     {"Totales", 189, 9449, 3024, 284, Align::Left},
                 });
}

TEST_F(SolicitudFormTest, LegalClauseUnderTheTable) {
    expectPlaced(
        cashPlan(),
        {
            {"A los fines del presente Plan de Facilidades de pago, declaro conocer y acepto la "
             "totalidad de las prescripciones legales",
             94, 9921, 9166, 284, Align::Left},
            {"establecida en la Ley Nº5127 y resoluciones generales dictadas al efecto a las "
             "cuales me someto incondicionalmente en",
             94, 10205, 9166, 284, Align::Left},
            {"las instancias judiciales y a la competencia de los Tribunales Ordinarios de la "
             "ciudad de Calvira (Prov. Orvanto),",
             94, 10488, 9166, 284, Align::Left},
            {"renunciando al fuero Federal y todo otro fuero de excepción que pudiera "
             "corresponder.",
             94, 10772, 9166, 284, Align::Left},
        });
}

TEST_F(SolicitudFormTest, LetterheadFillsItsBox) {
    // At 72 dots per inch a pixel is 20 twips. The letterhead's ink is dark blue; nothing else
    // is drawn in its box.
    const int left = (kMarginLeft + 94) / 20;
    const int top = kMarginTop / 20;
    int blue = 0;
    for (int y = top; y < top + 1701 / 20; ++y) {
        for (int x = left; x < left + 2646 / 20; ++x) {
            const QRgb pixel = cashPlanImage_.pixel(x, y);
            blue += qBlue(pixel) > qRed(pixel) + 30 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 200);
}

}  // namespace
}  // namespace ley5127::application::testing
