// The search list made once and filtered in memory gives exactly the rows, and the order, of the
// two queries it stands for ("ORDER BY cApyNom COLLATE SPANISH", "WHERE cApyNom LIKE ?").
#include <gtest/gtest.h>

#include "data/Database.h"
#include "lookup/PresentationList.h"
#include "lookup/SearchPattern.h"
#include "moratorium/MoratoriumQueries.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

using ley5127::data::Recordset;
using ley5127::data::RecordsetKind;
using ley5127::lookup::PresentationList;
using ley5127::testing::TestDatabase;
namespace queries = ley5127::moratorium::queries;

namespace {

// Names that meet every rule of the order and of the matching: accents, ñ, letter case,
// apostrophes and hyphens, long common beginnings, characters whose upper case is beyond
// U+00FF (µ, ÿ), digits and no name at all.
const char* const kNames[] = {"OCAMPO JUAN",
                              "NUÑEZ MARÍA",
                              "nuñez pedro",
                              "O'HIGGINS S.A.",
                              nullptr,
                              "ÁLVAREZ HNOS.",
                              "MARÍA JUANA SRL",
                              "NUNEZ PEDRO",
                              "GONZALEZ RODRIGUEZ MARIA",
                              "GONZÁLEZ RODRIGUEZ MARIA",
                              "gonzalez rodriguez maria",
                              "GONZALEZ RODRIGUEZ MARÍA JOSÉ",
                              "GONZALEZ RODRIGUEZ ANA",
                              "µ SERVICIOS",
                              "µA",
                              "ÿ LTDA",
                              "ÿA",
                              "A-B",
                              "AB",
                              "A'C",
                              "12 DE OCTUBRE SA",
                              "ØRSTED",
                              "[CORCHETE] SA",
                              "ZAPATA*",
                              "ÑANDÚ SRL",
                              nullptr,
                              "NANDU"};

// Every row as "number name", in order.
QStringList rowsOf(Recordset& rows) {
    QStringList shown;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        shown << rows.field("nPresen").toString() + ' ' + rows.field("cApyNom").toString();
    }
    return shown;
}

QStringList rowsOf(const PresentationList& list, const std::vector<int>& rows) {
    QStringList shown;
    for (const int row : rows) {
        shown << list.number(row).toString() + ' ' + list.name(row).toString();
    }
    return shown;
}

class PresentationListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QList<QVariantMap> presentations;
        int number = 100;
        for (const char* name : kNames) {
            QVariantMap row{{"NPRESEN", ++number}};
            if (name != nullptr) {
                row.insert("CAPYNOM", QString::fromUtf8(name));
            }
            presentations.append(row);
        }
        scratch_.linkMoratorium({{"t591Pres", presentations}});
        list_ = PresentationList::ordered(PresentationList::read(scratch_.db()));
    }

    TestDatabase scratch_;
    std::shared_ptr<const PresentationList> list_;
};

}  // namespace

TEST_F(PresentationListTest, EveryRowInTheOrderOfTheQuery) {
    const auto all = scratch_.db().openRecordset(queries::searchAll(), RecordsetKind::Snapshot);
    EXPECT_EQ(rowsOf(*list_, list_->all()), rowsOf(*all));
    EXPECT_EQ(list_->size(), static_cast<int>(std::size(kNames)));
}

TEST_F(PresentationListTest, EachTypedTextKeepsTheRowsTheQueryKeeps) {
    const char* const typed[] = {"a",
                                 "uñ",
                                 "o'h",
                                 "o*s",
                                 "j?an",
                                 "#",
                                 "[a-c]",
                                 "[!a]",
                                 "",
                                 "ÿ",
                                 "µ",
                                 "zz",
                                 "gonzalez rodriguez m",
                                 "[",
                                 "*",
                                 "á",
                                 "ñ",
                                 "n"};
    for (const char* text : typed) {
        const QString pattern = ley5127::lookup::searchPattern(QString::fromUtf8(text));
        const auto expected = scratch_.db().openRecordset(queries::searchByName(),
                                                          RecordsetKind::Snapshot, {pattern});
        EXPECT_EQ(rowsOf(*list_, list_->matching(pattern)), rowsOf(*expected)) << text;
    }
}

// The search text becomes a pattern anywhere in the name, in upper case (the letters beyond ASCII
// too), the clerk's wildcards kept as typed.
TEST(SearchPattern, IsTheTextUpperCasedAnywhereInTheName) {
    const struct {
        const char* typed;
        const char* pattern;
    } cases[] = {
        {"", "**"},       {"gar", "*GAR*"},   {"uñez marí", "*UÑEZ MARÍ*"}, {"o'h", "*O'H*"},
        {"o*s", "*O*S*"}, {"j?an", "*J?AN*"}, {"[a-c]#", "*[A-C]#*"},
    };
    for (const auto& step : cases) {
        EXPECT_EQ(ley5127::lookup::searchPattern(QString::fromUtf8(step.typed)),
                  QString::fromUtf8(step.pattern))
            << step.typed;
    }
}
