#include <gtest/gtest.h>

#include <QFontInfo>

#include "ReportFixtures.h"
#include "report/FontSubstitutions_p.h"
#include "report/LabelControl_p.h"
#include "report/LayoutFile.h"
#include "report/LayoutParser_p.h"
#include "report/ReportError.h"
#include "support/QtPrinters.h"

namespace ley5127::report {
namespace {

using testing::layoutPath;

TEST(LayoutFileTest, ReadsPageSectionsAndControls) {
    const auto layout = loadLayout(layoutPath(QStringLiteral("sheet.rpt")));
    EXPECT_EQ(layout->caption, QStringLiteral("Listado de prueba"));
    EXPECT_EQ(layout->page.orientation, QPageLayout::Landscape);
    EXPECT_EQ(layout->page.pageSizeTwips(), QSize(16838, 11906));
    EXPECT_EQ(layout->page.marginsTwips, QMargins(799, 720, 799, 720));
    EXPECT_EQ(layout->page.printableWidth, 15240);
    EXPECT_EQ(layout->height(SectionKind::ReportHeader), 400);
    EXPECT_EQ(layout->height(SectionKind::Detail), 300);
    EXPECT_EQ(layout->section(SectionKind::PageHeader).controls.size(), 5u);

    const auto* title = dynamic_cast<const LabelControl*>(
        layout->section(SectionKind::ReportHeader).controls.at(0).get());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->box(), QRect(0, 0, 15240, 400));
    EXPECT_EQ(title->style().font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(title->style().font.pixelSize(), 240);  // 12 pt in twips
    EXPECT_TRUE(title->style().font.bold());
    EXPECT_EQ(title->style().alignment, Qt::AlignHCenter);

    const auto& footer = layout->section(SectionKind::PageFooter).controls;
    const auto* pageWord = dynamic_cast<const LabelControl*>(footer.at(1).get());
    ASSERT_NE(pageWord, nullptr);
    EXPECT_EQ(pageWord->style().font.pixelSize(), 135);  // 6.75 pt
    EXPECT_FALSE(pageWord->style().font.bold());
}

TEST(LayoutFileTest, LoadsFromTheProgramsResources) {
    const auto fromResource = loadLayout(QStringLiteral(":/test-layouts/boxes.rpt"));
    EXPECT_EQ(fromResource->caption, QStringLiteral("Recuadros"));
    EXPECT_EQ(fromResource->section(SectionKind::PageHeader).controls.size(), 10u);
}

TEST(LayoutFileTest, MissingFileNamesThePath) {
    const QString path = layoutPath(QStringLiteral("no-such-layout.rpt"));
    try {
        loadLayout(path);
        FAIL() << "a missing file must not load";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.sourceName(), path);
        EXPECT_TRUE(error.message().startsWith(path)) << error.what();
    }
}

struct BadLayout {
    const char* fault;
    const char* text;
    int line;
    const char* problem;  // part of the message
};

// Each case by its fault, so that its test's name is the same in every run of the suite.
void PrintTo(const BadLayout& layout, std::ostream* out) {
    *out << layout.fault;
}

class LayoutErrorTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(LayoutErrorTest, NamesFileLineAndProblem) {
    const BadLayout& bad = GetParam();
    try {
        parseLayout(QString::fromUtf8(bad.text), QStringLiteral("prueba.rpt"), QDir());
        FAIL() << bad.fault << " must not parse";
    } catch (const LayoutError& error) {
        EXPECT_EQ(error.line(), bad.line) << error.what();
        EXPECT_TRUE(error.problem().contains(QString::fromUtf8(bad.problem))) << error.what();
        const QString where = bad.line > 0 ? QStringLiteral("prueba.rpt, línea %1: ").arg(bad.line)
                                           : QStringLiteral("prueba.rpt: ");
        EXPECT_TRUE(error.message().startsWith(where)) << error.what();
    }
}

#define REPORT_LINE "report width=9000\n"
#define DETAIL_LINE "section Detail height=300\n"

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutErrorTest,
    ::testing::Values(
        BadLayout{"empty file", "# nothing\n\n", 0, "vacío"},
        BadLayout{"no report line first", DETAIL_LINE, 1, "«report»"},
        BadLayout{"report twice", REPORT_LINE REPORT_LINE, 2, "repetida"},
        BadLayout{"unknown keyword", REPORT_LINE DETAIL_LINE "labell A box=0,0,10,10\n", 3,
                  "labell"},
        BadLayout{"unknown attribute", REPORT_LINE DETAIL_LINE "label A box=0,0,10,10 colour=red\n",
                  3, "colour"},
        BadLayout{"unknown flag", REPORT_LINE DETAIL_LINE "label A box=0,0,10,10 bolt\n", 3,
                  "bolt"},
        BadLayout{"repeated attribute",
                  REPORT_LINE DETAIL_LINE "label A box=0,0,10,10 text=a text=b\n", 3, "repetido"},
        BadLayout{"box of three numbers", REPORT_LINE DETAIL_LINE "field A box=0,0,10\n", 3,
                  "4 números"},
        BadLayout{"negative box", REPORT_LINE DETAIL_LINE "field A box=0,-5,10,10\n", 3,
                  "negativos"},
        BadLayout{"missing box", REPORT_LINE DETAIL_LINE "label A text=x\n", 3, "«box»"},
        BadLayout{"missing name", REPORT_LINE DETAIL_LINE "label box=0,0,10,10\n", 3,
                  "nombre del control"},
        BadLayout{"unclosed quote", REPORT_LINE DETAIL_LINE "label A box=0,0,10,10 text=\"abc\n", 3,
                  "comillas"},
        BadLayout{"control before any section", REPORT_LINE "label A box=0,0,10,10\n", 2,
                  "dentro de una sección"},
        BadLayout{"repeated control name",
                  REPORT_LINE DETAIL_LINE "label A box=0,0,10,10\nfield a box=0,0,10,10\n", 4,
                  "«a»"},
        BadLayout{"unknown section", REPORT_LINE "section Body height=10\n", 2, "Body"},
        BadLayout{"repeated section", REPORT_LINE DETAIL_LINE DETAIL_LINE, 3, "repetida"},
        BadLayout{"negative height", REPORT_LINE "section Detail height=-1\n", 2, "al menos 0"},
        BadLayout{"bad alignment", REPORT_LINE DETAIL_LINE "label A box=0,0,9,9 align=middle\n", 3,
                  "middle"},
        BadLayout{"font size zero", REPORT_LINE DETAIL_LINE "label A box=0,0,9,9 size=0\n", 3,
                  "mayor que 0"},
        BadLayout{"bad colour", REPORT_LINE DETAIL_LINE "rectangle A box=0,0,9,9 fill=blu\n", 3,
                  "blu"},
        BadLayout{"unknown paper", "report paper=A44\n", 1, "A44"},
        BadLayout{"margins after a section", REPORT_LINE DETAIL_LINE "margins left=10\n", 3,
                  "antes de las secciones"},
        BadLayout{"total without column", REPORT_LINE DETAIL_LINE "total T box=0,0,9,9\n", 3,
                  "«column»"},
        BadLayout{"missing picture file",
                  REPORT_LINE DETAIL_LINE "picture P box=0,0,9,9 source=\"no-such.png\"\n", 3,
                  "no-such.png"},
        BadLayout{"width wider than the paper", "report paper=A4 width=12000\n", 1,
                  "ancho imprimible"},
        BadLayout{"detail taller than the page",
                  "report paper=1440x1440\n"
                  "margins left=0 top=0 right=0 bottom=0\nsection Detail height=2000\n",
                  1, "Detail"}));

TEST(FontSubstitutionTest, OfficeFontsResolveToLiberationSans) {
    installFontSubstitutions();
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")}) {
        EXPECT_EQ(QFontInfo(reportFont(family, 8)).family(), QStringLiteral("Liberation Sans"))
            << family.toStdString();
    }
}

}  // namespace
}  // namespace ley5127::report
