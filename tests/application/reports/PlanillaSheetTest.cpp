// The determination sheet rendered to PDF for fixture presentations and read back by poppler:
// the lines the detail query keeps, in NLINEA order, with their formats; the page header on
// every page; the page numbering and the grand total once at the end.
#include <gtest/gtest.h>

#include "ReportsFixture.h"
#include "application/reports/avrPlanDeterm.h"
#include "report/ReportDocument.h"

namespace ley5127::application::testing {
namespace {

// A4 landscape. The report header takes the top of the first page.
constexpr int kPageHeight = 11906;
// These lengths are in twips, twentieths of a point, and mirror the report's layout: a band whose
// height changes there must change here too, or the boxes looked up below will miss their texts.
constexpr int kMarginLeft = 799;
constexpr int kMarginTop = 567;
constexpr int kReportHeader = 360;
constexpr int kPageHeader = 2535;
// The distance from one detail line to the next, slightly more than the 283 twips of the text
// boxes in it.
constexpr int kDetail = 315;
constexpr int kPageFooter = 450;

// The first page starts its page header at 567 + 360 = 927 twips, the others at 567.
int pageHeaderTop(int pageIndex) {
    return kMarginTop + (pageIndex == 0 ? kReportHeader : 0);
}

// The top of the n-th detail line (from 0) of a page, in points.
double detailTop(int pageIndex, int line) {
    return (pageHeaderTop(pageIndex) + kPageHeader + line * kDetail) / 20.0;
}

// The footer band is measured up from the bottom margin, so it starts at 11906 - 567 - 450 = 10889
// twips on every page, however many lines the page holds. left counts from the left margin.
QRectF pageFooterBox(int left, int width) {
    return pagePoints(kMarginLeft, kPageHeight - kMarginTop - kPageFooter,
                      QRect(left, 189, width, 189));
}

// Rendering a sheet and reading the PDF back is done once per suite for the two presentations that
// several tests look at. The tests share those pages and must not change them; the awkward data is
// rendered in the one test that needs it.
class PlanillaSheetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Comes first because render() reads the presentations through program_.
        program_ = new LinkedProgram;
        edgeCases_ = new QList<PdfPage>(render(kSheetEdgeCases));
        longSheet_ = new QList<PdfPage>(render(kLongSheet));
    }
    static void TearDownTestSuite() {
        delete longSheet_;
        delete edgeCases_;
        delete program_;
    }

    // The sheet of a presentation under the regional settings of the United States.
    static QList<PdfPage> render(int nPresen) {
        // The settings go both to the report, which formats the texts, and to prepare(), which
        // lays out the pages.
        return pdfPages(reports::avrPlanDeterm(determinationSheet(program_->db(), nPresen),
                                               englishUnitedStates())
                            .prepare(englishUnitedStates()));
    }

    static inline LinkedProgram* program_ = nullptr;
    static inline QList<PdfPage>* edgeCases_ = nullptr;
    static inline QList<PdfPage>* longSheet_ = nullptr;
};

TEST_F(PlanillaSheetTest, ListedLinesInLineOrderWithTheirFormats) {
    ASSERT_EQ(edgeCases_->size(), 1);
    const PdfPage& page = edgeCases_->first();
    // Lines 3 (a proceeding of type 1) and 4 (a tax of type 2) are left out; line 6, whose
    // proceeding has no code row, and line 7, with neither proceeding nor known tax, are listed.
    const QStringList expected{
        "2 IIB-ING. BRUTOS-DJO-ORIGINAL 4711 2001/05-1 15/06/2001 123 10,000.00 3.50 350.00 "
        "50.00 25.00 5.00 270.00 30.00 20.00 320.00",
        // Overpaid: retentions and payments exceed the tax, so the balance is 0.00 and the
        // total is update plus interest.
        "5 SEL-SELLOS-- 4711 2001/05-1 15/06/2001 123 10,000.00 3.50 100.00 80.00 50.00 0.00 "
        "0.00 4.50 1.50 6.00",
        "6 IIB-ING. BRUTOS-ZZZ- 4711 2001/05-1 15/06/2001 123 10,000.00 3.50 1.00 0.00 0.00 "
        "0.00 1.00 0.00 0.00 1.00",
        "7 XXX--- 4711 2001/05-1 15/06/2001 123 10,000.00 3.50 10.00 0.00 0.00 0.00 10.00 1.00 "
        "2.00 13.00",
        "",
    };
    // The empty last entry checks that no fifth line follows. The grand total does not disturb it,
    // as its text starts 94 twips, or 4.7 points, below the place where that line would be.
    for (int line = 0; line < expected.size(); ++line) {
        EXPECT_EQ(lineTextAt(page, detailTop(0, line)), expected[line]) << "line " << line;
    }
    // The total's band follows straight after the four listed lines. 320 + 6 + 1 + 13 = 340, so
    // the lines left out do not count in it.
    const QRectF grandTotal = pagePoints(kMarginLeft, pageHeaderTop(0) + kPageHeader + 4 * kDetail,
                                         QRect(13953, 94, 1260, 284));
    EXPECT_TRUE(showsAt(page, QStringLiteral("340.00"), grandTotal, Qt::AlignRight));
    EXPECT_TRUE(showsAt(page, QStringLiteral("TOTAL GENERAL"),
                        pagePoints(kMarginLeft, pageHeaderTop(0) + kPageHeader + 4 * kDetail,
                                   QRect(12287, 94, 1606, 284)),
                        Qt::AlignRight));
}

// Covers a presentation with no tax number, office or date, and with a name and file number long
// enough to strain their boxes. An empty office still prints as /00.
TEST_F(PlanillaSheetTest, EmptyHeaderValuesPrintEmptyAndLowerCaseCodesFindTheirTax) {
    const QList<PdfPage> pages = render(kAwkwardData);
    ASSERT_EQ(pages.size(), 1);
    const PdfPage& page = pages.first();
    // Boxes are given relative to the page header, whose top on this single page lies below the
    // report header.
    const auto headerBox = [](const QRect& twips) {
        return pagePoints(kMarginLeft, pageHeaderTop(0), twips);
    };
    EXPECT_TRUE(showsAt(page, "/00", headerBox({7843, 1039, 377, 284}), Qt::AlignHCenter));
    EXPECT_TRUE(showsAt(page, kLongName, headerBox({2929, 1039, 3402, 284}), Qt::AlignLeft));
    EXPECT_TRUE(
        showsAt(page, kLongFileNumber, headerBox({8260, 1039, 1054, 284}), Qt::AlignHCenter));
    // No tax number before the office, and nothing after "Fecha".
    EXPECT_EQ(lineTextAt(page, headerBox({0, 1039, 0, 0}).top()),
              QString::fromUtf8(kLongName) + " /00 " + kLongFileNumber +
                  " 123456/7 1-Comun,FSP,Inmob,Otros");
    // Only the top of the box matters when a whole line is read, so its width and height can be 0.
    EXPECT_EQ(lineTextAt(page, headerBox({0, 1228, 0, 0}).top()), "Fecha");

    // The code prints as it is stored, in lower case, yet it finds the same tax name as the upper
    // case code of the next line.
    EXPECT_EQ(lineTextAt(page, detailTop(0, 0)),
              "1 iib-ING. BRUTOS-- 4711 2001/05-1 15/06/2001 123 10,000.00 3.50 500.00 0.00 0.00 "
              "0.00 500.00 0.00 0.00 500.00");
    EXPECT_EQ(lineTextAt(page, detailTop(0, 1)),
              "2 IIB-ING. BRUTOS-- 4711 2001/05-1 15/06/2001 123 10,000.00 3.50 250.00 0.00 0.00 "
              "0.00 250.00 0.00 0.00 250.00");
}

// Looks at the first listed line only. Each column starts 50 twips after the previous one ends,
// for instance 360 + 2143 + 50 = 2553, so widening one means moving all those to its right. Left
// edges and widths equal those of the column headings, which are all centred while the amounts are
// aligned right.
TEST_F(PlanillaSheetTest, DetailColumnsUnderTheirHeadings) {
    const PdfPage& page = edgeCases_->first();
    const int top = pageHeaderTop(0) + kPageHeader;
    struct Column {
        const char* text;
        int left;
        int width;
        Qt::Alignment align;
    };
    // The due date keeps day before month, 15/06/2001, even under the United States settings,
    // which do govern the amounts here and the date in the page header.
    for (const Column& column : std::vector<Column>{
             {"2", 0, 310, Qt::AlignHCenter},
             {"IIB-ING. BRUTOS-DJO-ORIGINAL", 360, 2143, Qt::AlignLeft},
             {"4711", 2553, 610, Qt::AlignRight},
             {"2001/05-1", 3213, 620, Qt::AlignHCenter},
             {"15/06/2001", 3883, 750, Qt::AlignHCenter},
             {"123", 4683, 460, Qt::AlignRight},
             {"10,000.00", 5193, 1010, Qt::AlignRight},
             {"3.50", 6253, 420, Qt::AlignRight},
             {"350.00", 6723, 1010, Qt::AlignRight},
             {"50.00", 7783, 1010, Qt::AlignRight},
             {"25.00", 8843, 1010, Qt::AlignRight},
             {"5.00", 9903, 1010, Qt::AlignRight},
             {"270.00", 10963, 1010, Qt::AlignRight},
             {"30.00", 12023, 1010, Qt::AlignRight},
             {"20.00", 13083, 1010, Qt::AlignRight},
             {"320.00", 14143, 1070, Qt::AlignRight},
         }) {
        EXPECT_TRUE(showsAt(page, QString::fromUtf8(column.text),
                            pagePoints(kMarginLeft, top, QRect(column.left, 0, column.width, 283)),
                            column.align));
    }
}

// The boxes are relative to the page header's top, so the same positions hold on every page once
// pageHeaderTop has allowed for the report header. The headings end at 2079 + 283 = 2362 twips,
// inside the band's 2535.
TEST_F(PlanillaSheetTest, PageHeaderIdentifiesTheTaxpayer) {
    const PdfPage& page = edgeCases_->first();
    struct Placed {
        const char* text;
        QRect box;
        Qt::Alignment align;
    };
    const std::vector<Placed> placed{
        {"PLAN DE REGULARIZACIÓN DE OBLIGACIONES IMPOSITIVAS PROVINCIALES - LEY Nº 5127/01",
         {3024, 94, 9732, 284},
         Qt::AlignHCenter},
        {"PLANILLA DETERMINATIVA", {4441, 378, 6709, 378}, Qt::AlignHCenter},
        {"Apellido y Nombre o Razón Social", {2929, 756, 3402, 283}, Qt::AlignHCenter},
        {"C.U.I.T.", {6331, 756, 1417, 283}, Qt::AlignHCenter},
        {"Dep.", {7748, 756, 472, 283}, Qt::AlignLeft},
        {"Expediente", {8220, 756, 1134, 283}, Qt::AlignHCenter},
        {"Cta.Cte.", {9354, 756, 945, 283}, Qt::AlignHCenter},
        {"Tipo Contribuyente", {10299, 756, 1607, 283}, Qt::AlignHCenter},
        {"Presentación Nº", {12283, 756, 1452, 283}, Qt::AlignRight},
        {"Fecha", {13074, 1228, 661, 284}, Qt::AlignRight},
        {"LÓPEZ HNOS. S.R.L.", {2929, 1039, 3402, 284}, Qt::AlignLeft},
        {"20-12345678-9", {6425, 1039, 1323, 284}, Qt::AlignLeft},
        {"/05", {7843, 1039, 377, 284}, Qt::AlignHCenter},
        {"E-401/01", {8260, 1039, 1054, 284}, Qt::AlignHCenter},
        {"123456/7", {9384, 1039, 885, 284}, Qt::AlignHCenter},
        {"2-Ag.Reten.,Percep,Sellos", {10359, 1039, 1641, 284}, Qt::AlignLeft},
        {"SAN MARTIN 1234 - 2 B CENTRO - Localidad : 10 - CAPITAL - Provincia :ORVANTO C.P. "
         "4000",
         {2929, 1512, 8977, 283},
         Qt::AlignLeft},
        {"401", {13795, 756, 1229, 283}, Qt::AlignLeft},
        {"05/03/2001", {13795, 1228, 1229, 284}, Qt::AlignLeft},
        // The column headings.
        {"Nº", {0, 2079, 310, 283}, Qt::AlignHCenter},
        {"Impuesto / Actuación", {360, 2079, 2143, 283}, Qt::AlignHCenter},
        {"Nº Act.", {2553, 2079, 610, 283}, Qt::AlignHCenter},
        {"Per.Fis. Q", {3213, 2079, 620, 283}, Qt::AlignHCenter},
        {"Vencimiento", {3883, 2079, 750, 283}, Qt::AlignHCenter},
        {"Rubro", {4683, 2079, 460, 283}, Qt::AlignHCenter},
        {"Monto Imp.", {5193, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Alic.", {6253, 2079, 420, 283}, Qt::AlignHCenter},
        {"Impuesto", {6723, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Retenc.", {7783, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Pago Cta.", {8843, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Percep.", {9903, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Saldo", {10963, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Actual.", {12023, 2079, 1010, 283}, Qt::AlignHCenter},
        {"Interés", {13083, 2079, 1010, 283}, Qt::AlignHCenter},
        {"TOTAL", {14143, 2079, 1070, 283}, Qt::AlignHCenter},
    };
    for (const Placed& p : placed) {
        EXPECT_TRUE(showsAt(page, QString::fromUtf8(p.text),
                            pagePoints(kMarginLeft, pageHeaderTop(0), p.box), p.align));
    }
}

// Between the margins, less the footer and the page header, 11906 - 2 * 567 - 450 - 2535 = 7787
// twips are left for details, room for 24 lines of 315. The first page loses 360 more, and 7427
// twips hold 23. The 60 lines therefore split into 23, 24 and 13, and a change to any band height
// can move the breaks that this test expects.
TEST_F(PlanillaSheetTest, LongSheetRepeatsItsHeaderAndNumbersItsPages) {
    ASSERT_EQ(longSheet_->size(), 3);
    // 23 lines fit under the report header of the first page, 24 on the others.
    const int firstLine[] = {1, 24, 48};
    // index counts pages from 0, as pageHeaderTop expects, while the printed page number is index
    // + 1.
    for (int index = 0; index < 3; ++index) {
        const PdfPage& page = (*longSheet_)[index];
        const QString where = QStringLiteral("page %1").arg(index + 1);
        EXPECT_GT(page.size.width(), page.size.height()) << "landscape, " << where.toStdString();
        EXPECT_TRUE(
            showsAt(page, QStringLiteral("PLANILLA DETERMINATIVA"),
                    pagePoints(kMarginLeft, pageHeaderTop(index), QRect(4441, 378, 6709, 378)),
                    Qt::AlignHCenter))
            << where.toStdString();
        EXPECT_TRUE(
            showsAt(page, QStringLiteral("DISTRIBUIDORA SOSA S.A."),
                    pagePoints(kMarginLeft, pageHeaderTop(index), QRect(2929, 1039, 3402, 284)),
                    Qt::AlignLeft))
            << where.toStdString();
        EXPECT_TRUE(
            showsAt(page, QStringLiteral("Per.Fis. Q"),
                    pagePoints(kMarginLeft, pageHeaderTop(index), QRect(3213, 2079, 620, 283)),
                    Qt::AlignHCenter))
            << where.toStdString();
        // The line number leads the text, so this finds both a line lost at a page break and one
        // printed twice.
        EXPECT_TRUE(lineTextAt(page, detailTop(index, 0))
                        .startsWith(QStringLiteral("%1 IIB-").arg(firstLine[index])))
            << where.toStdString();
        // "Pág." n "de" m, each word in its own box.
        EXPECT_TRUE(
            showsAt(page, QStringLiteral("Pág."), pageFooterBox(12850, 945), Qt::AlignRight));
        EXPECT_TRUE(
            showsAt(page, QString::number(index + 1), pageFooterBox(13890, 472), Qt::AlignRight));
        EXPECT_TRUE(showsAt(page, QStringLiteral("de"), pageFooterBox(14362, 284), Qt::AlignRight));
        EXPECT_TRUE(showsAt(page, QStringLiteral("3"), pageFooterBox(14740, 378), Qt::AlignRight));
    }
    EXPECT_TRUE((*longSheet_)[1].contains(QStringLiteral("Pág. 2 de 3")));
    // Position 23 is the page's 24th line: it starts at 24, so it ends at 24 + 23 = 47.
    EXPECT_TRUE(lineTextAt((*longSheet_)[1], detailTop(1, 23)).startsWith(QStringLiteral("47 ")));
    EXPECT_EQ(lineTextAt((*longSheet_)[1], detailTop(1, 24)), QString()) << "page 2 is full";

    // The grand total once, after the last line: 10.00 + 20.00 + ... + 600.00.
    EXPECT_FALSE((*longSheet_)[0].contains(QStringLiteral("TOTAL GENERAL")));
    EXPECT_FALSE((*longSheet_)[1].contains(QStringLiteral("TOTAL GENERAL")));
    const PdfPage& last = (*longSheet_)[2];
    EXPECT_TRUE(lineTextAt(last, detailTop(2, 12)).startsWith(QStringLiteral("60 ")));
    // The total follows the 13 lines of this page directly and does not sink to the bottom of the
    // page.
    const int footerTop = pageHeaderTop(2) + kPageHeader + 13 * kDetail;
    EXPECT_TRUE(showsAt(last, QStringLiteral("TOTAL GENERAL"),
                        pagePoints(kMarginLeft, footerTop, QRect(12287, 94, 1606, 284)),
                        Qt::AlignRight));
    // The amounts rise by 10 from line to line, so the sum is 10 * (60 * 61 / 2) = 18300: the
    // total spans all three pages and not just the last.
    EXPECT_TRUE(showsAt(last, QStringLiteral("18,300.00"),
                        pagePoints(kMarginLeft, footerTop, QRect(13953, 94, 1260, 284)),
                        Qt::AlignRight));
}

}  // namespace
}  // namespace ley5127::application::testing
