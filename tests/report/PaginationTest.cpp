#include <gtest/gtest.h>

#include "report/LayoutParser_p.h"
#include "report/Pagination_p.h"

namespace ley5127::report {
namespace {

// A 10000-twip square sheet without margins: page header and footer 1000 each leave 8000 for
// the bands, that is 8 detail rows; the report header takes one of them on the first page.
std::shared_ptr<const ReportLayout> bandLayout(int reportFooterHeight) {
    return parseLayout(QStringLiteral("report paper=10000x10000\n"
                                      "margins left=0 top=0 right=0 bottom=0\n"
                                      "section ReportHeader height=1000\n"
                                      "section PageHeader height=1000\n"
                                      "section Detail height=1000\n"
                                      "section PageFooter height=1000\n"
                                      "section ReportFooter height=%1\n")
                           .arg(reportFooterHeight),
                       QStringLiteral("bands.rpt"), QDir());
}

// The page's bands as letters: R report header, H page header, digits detail rows (from 1),
// F page footer, T report footer.
std::string describe(const PagePlan& page) {
    std::string text;
    for (const PlacedBand& band : page.bands) {
        switch (band.section) {
            case SectionKind::ReportHeader:
                text += "R ";
                break;
            case SectionKind::PageHeader:
                text += "H ";
                break;
            case SectionKind::Detail:
                text += std::to_string(band.row + 1) + " ";
                break;
            case SectionKind::PageFooter:
                text += "F";
                break;
            case SectionKind::ReportFooter:
                text += "T ";
                break;
        }
    }
    return text;
}

struct PaginationCase {
    int rows;
    int reportFooterHeight;
    std::vector<std::string> pages;
};

// Each case by its rows and footer, so that its test's name is the same in every run.
void PrintTo(const PaginationCase& c, std::ostream* out) {
    *out << c.rows << " rows, footer " << c.reportFooterHeight;
}

class PaginationTest : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(PaginationTest, PlacesBandsOnPages) {
    const PaginationCase& c = GetParam();
    const auto pages = paginate(*bandLayout(c.reportFooterHeight), c.rows);
    std::vector<std::string> described;
    for (const PagePlan& page : pages) {
        described.push_back(describe(page));
    }
    EXPECT_EQ(described, c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaginationTest,
    ::testing::Values(
        PaginationCase{0, 1000, {"R H T F"}}, PaginationCase{6, 1000, {"R H 1 2 3 4 5 6 T F"}},
        // The report footer does not fit under the seventh row: a page of its own.
        PaginationCase{7, 1000, {"R H 1 2 3 4 5 6 7 F", "H T F"}},
        // A report footer of height 0 takes no room and needs no page.
        PaginationCase{7, 0, {"R H 1 2 3 4 5 6 7 F"}},
        PaginationCase{15, 1000, {"R H 1 2 3 4 5 6 7 F", "H 8 9 10 11 12 13 14 15 F", "H T F"}},
        PaginationCase{
            17, 1000, {"R H 1 2 3 4 5 6 7 F", "H 8 9 10 11 12 13 14 15 F", "H 16 17 T F"}}));

TEST(PaginationBandsTest, BandsKnowTheirRowTopAndRowsDone) {
    const auto pages = paginate(*bandLayout(1000), 9);
    ASSERT_EQ(pages.size(), 2u);
    const PlacedBand& firstFooter = pages[0].bands.back();
    EXPECT_EQ(firstFooter.top, 9000);
    EXPECT_EQ(firstFooter.row, 6);  // the page's last row
    EXPECT_EQ(firstFooter.rowsDone, 7);
    const PlacedBand& secondHeader = pages[1].bands.front();
    EXPECT_EQ(secondHeader.top, 0);
    EXPECT_EQ(secondHeader.row, 7);  // the page's first row
    EXPECT_EQ(secondHeader.rowsDone, 7);
    const PlacedBand& eighthRow = pages[1].bands[1];
    EXPECT_EQ(eighthRow.top, 1000);
    EXPECT_EQ(eighthRow.rowsDone, 8);
    const PlacedBand& reportFooter = pages[1].bands[3];
    ASSERT_EQ(reportFooter.section, SectionKind::ReportFooter);
    EXPECT_EQ(reportFooter.top, 3000);
    EXPECT_EQ(reportFooter.row, 8);
    EXPECT_EQ(reportFooter.rowsDone, 9);
}

TEST(PaginationBandsTest, GrownRowsPushTheNextRowsAndThePageBreakDown) {
    // Rows 2 and 5 need three times their band's height: row 5 no longer fits on the first page.
    const BandHeight grown = [](SectionKind section, int row, int) {
        return section == SectionKind::Detail && (row == 1 || row == 4) ? 3000 : 1000;
    };
    const auto pages = paginate(*bandLayout(1000), 6, grown);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(describe(pages[0]), "R H 1 2 3 4 F");
    EXPECT_EQ(describe(pages[1]), "H 5 6 T F");
    EXPECT_EQ(pages[0].bands[4].top, 6000);  // row 3, below the grown row 2
    EXPECT_EQ(pages[1].bands[2].top, 4000);  // row 6, below the grown row 5
    EXPECT_EQ(pages[0].bands.back().top, 9000) << "the page footer keeps its place";
}

}  // namespace
}  // namespace ley5127::report
