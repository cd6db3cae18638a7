// The program's queries on linked moratorium tables written by python3-dbf.
#include <gtest/gtest.h>

#include "moratorium/MoratoriumQueries.h"
#include "moratorium/MoratoriumRows.h"
#include "support/ErrorNumber.h"
#include "support/TestDatabase.h"

using namespace ley5127::data;
using namespace ley5127::moratorium;
using ley5127::testing::DbfTable;
using ley5127::testing::errorNumberOf;
using ley5127::testing::TestDatabase;

namespace {

// Values are compared as text, so a null and an empty string both come out as ""; tests that must
// tell them apart ask isNull() on the cell instead.
QStringList column(const QueryRows& rows, const QString& name) {
    QStringList values;
    for (int row = 0; row < rows.rowCount(); ++row) {
        values << rows.value(row, name).toString();
    }
    return values;
}

QStringList column(Recordset& rows, const QString& name) {
    return column(QueryRows::copyOf(rows), name);
}

}  // namespace

TEST(SearchQuery, ListsByNameInSpanishOrderAndFiltersWithBoundPatterns) {
    TestDatabase scratch;
    scratch.linkMoratorium({{"t591Pres",
                             {{{"NPRESEN", 1}, {"CAPYNOM", "OCAMPO JUAN"}},
                              {{"NPRESEN", 2}, {"CAPYNOM", "NUÑEZ MARÍA"}},
                              {{"NPRESEN", 3}, {"CAPYNOM", "NUNEZ PEDRO"}},
                              {{"NPRESEN", 4}, {"CAPYNOM", "O'HIGGINS S.A."}},
                              {{"NPRESEN", 5}},
                              {{"NPRESEN", 6}, {"CAPYNOM", "ÁLVAREZ HNOS."}}}}});
    Database& db = scratch.db();
    auto all = db.openRecordset(queries::searchAll(), RecordsetKind::Dynaset);
    // The nameless row first; the apostrophe weighs nothing, so O'HIGGINS follows OCAMPO.
    EXPECT_EQ(column(*all, "nPresen"), QStringList({"5", "6", "3", "2", "1", "4"}));

    struct Case {
        QString pattern;
        QStringList presentations;
    };
    // An asterisk stands for any run of characters, even none, and a question mark for exactly
    // one. Ñ is not N, so *UÑ* finds 2 and not 3, while *NU?EZ* finds both; case is ignored, as
    // *ñ* shows. Presentation 5 has no name, and a null matches no pattern, so even ** leaves it
    // out.
    const Case cases[] = {
        {"*UÑ*", {"2"}},
        {"*ñ*", {"2"}},
        {"*O'H*", {"4"}},
        {"*NU?EZ*", {"3", "2"}},
        {"**", {"6", "3", "2", "1", "4"}},
        {"*A*", {"6", "2", "1", "4"}},
    };
    for (const Case& c : cases) {
        // The pattern travels as a parameter, so the apostrophe in *O'H* is matched as a character
        // and needs no doubling.
        auto rows = db.openRecordset(queries::searchByName(), RecordsetKind::Dynaset, {c.pattern});
        EXPECT_EQ(column(*rows, "NPRESEN"), c.presentations) << c.pattern.toStdString();
    }
}

TEST(PresentationCheckQuery, JoinsTheLocalityAndDerivesAmounts) {
    TestDatabase scratch;
    scratch.linkMoratorium(
        {{"t591Pres",
          {{{"NPRESEN", 10},
            {"CAPYNOM", "CONTADO SRL"},
            {"NCODLOC", 1},
            {"NCODPAGO", 1},
            {"NDEUDTOTAL", 1000.5},
            {"NANTICIPO", 1000.5},
            {"NIMPCTASIN", 0},
            {"NINTERES", 0}},
           {{"NPRESEN", 11},
            {"CAPYNOM", "FINANCIADO SA"},
            {"NCODLOC", 1},
            {"NCODPAGO", 2},
            {"NDEUDTOTAL", 1200},
            {"NANTICIPO", 200},
            {"NIMPCTASIN", 100},
            {"NINTERES", 15.5},
            {"NCODDPCIA", 5}},
           {{"NPRESEN", 12}, {"CAPYNOM", "SIN LOCALIDAD"}, {"NCODLOC", 99}}}},
         {"t591Loca", {{{"NCODLOC", 1}, {"CNOMLOC", "SAN MIGUEL"}, {"CNOMPROV", "TUCUMÁN"}}}}});
    Database& db = scratch.db();
    const std::optional<CheckedPresentation> cash = readPresentationCheck(db, 10);
    ASSERT_TRUE(cash);
    ASSERT_EQ(cash->rows.rowCount(), 1);
    // nSalFin is NDEUDTOTAL less NANTICIPO: 1000.5 - 1000.5 = 0 here and 1200 - 200 = 1000 for
    // presentation 11.
    EXPECT_DOUBLE_EQ(cash->rows.value(0, "nSalFin").toDouble(), 0.0);
    EXPECT_EQ(cash->row.domicilio.cNomProv.toString(), "TUCUMÁN");
    EXPECT_TRUE(cash->row.nCodDpcia.isNull());
    EXPECT_EQ(cash->row.cApyNom.toString(), "CONTADO SRL");

    const std::optional<CheckedPresentation> financed = readPresentationCheck(db, 11);
    ASSERT_TRUE(financed);
    EXPECT_DOUBLE_EQ(financed->rows.value(0, "nSalFin").toDouble(), 1000.0);
    // nImpCtaCon adds NINTERES to NIMPCTASIN: 100 + 15.5 = 115.5.
    EXPECT_DOUBLE_EQ(financed->row.nImpCtaCon.toDouble(), 115.5);
    EXPECT_DOUBLE_EQ(financed->row.nInteres.toDouble(), 15.5);
    EXPECT_EQ(financed->row.nCodDpcia.toInt(), 5);
    EXPECT_EQ(financed->rows.columns().size(), 29);

    // The join keeps only presentations whose locality exists, so 12 gives an empty optional
    // although its t591Pres row is there.
    EXPECT_FALSE(readPresentationCheck(db, 12)) << "its locality is missing";
}

TEST(DeterminationDetailQuery, KeepsAndDropsLinesByTheirCodeTypes) {
    TestDatabase scratch;
    // Lines built here share the same credits, 10 + 5 + 0 = 15, and the same additions, 2.5 + 1.25
    // = 3.75; only the number, the codes and the declared amount vary.
    auto line = [](int number, const char* tax, QVariant activity, double declared) {
        return QVariantMap{{"NPRESEN", 7},           {"NLINEA", number},     {"CCODIMPUES", tax},
                           {"CCODACTUAC", activity}, {"NPERFISDEC", 200105}, {"NQUINCEDEC", 1},
                           {"NIMPUESDEC", declared}, {"NRETENDEC", 10.0},    {"NPAGCTADEC", 5.0},
                           {"NPERCEPDEC", 0.0},      {"NACTUALPAR", 2.5},    {"NINTRESPAR", 1.25}};
    };
    // The lines are written out of order, and presentation 8 has one of its own, so the result
    // also shows the sort by NLINEA and the filter by NPRESEN.
    scratch.linkMoratorium(
        {{"t591Det",
          {line(7, "IIB", "A01", 100.0),      // tax '1' with activity '2': listed
           line(2, "ACT", QVariant(), 50.0),  // no activity: listed whatever the tax
           line(5, "IIB", "ZZZ", 12.0),       // activity without a row: listed, overpaid
           line(3, "IIB", "IIB", 100.0),      // activity of type '1': dropped
           line(4, "A01", "A01", 100.0),      // tax of type '2' with activity '2': dropped
           QVariantMap{{"NPRESEN", 8}, {"NLINEA", 1}, {"CCODIMPUES", "IIB"}}}},
         {"t591Trib",
          {{{"CCODTRIBU", "IIB"}, {"CNOMTRIBU", "INGRESOS BRUTOS"}, {"CTIPTRIBU", "1"}},
           {{"CCODTRIBU", "A01"}, {"CNOMTRIBU", "COMERCIO"}, {"CTIPTRIBU", "2"}}}}});
    const QueryRows rows = readDeterminationDetail(scratch.db(), 7);
    EXPECT_EQ(column(rows, "NLINEA"), QStringList({"2", "5", "7"}));
    // Four parts joined by dashes: tax code, its name, activity code, its name. A part that is
    // missing is left empty but keeps its dash, which gives ACT--- for a tax without a t591Trib
    // row and without an activity.
    EXPECT_EQ(column(rows, "Impuesto"), QStringList({"ACT---", "IIB-INGRESOS BRUTOS-ZZZ-",
                                                     "IIB-INGRESOS BRUTOS-A01-COMERCIO"}));
    EXPECT_EQ(column(rows, "Periodo"), QStringList({"2001/05-1", "2001/05-1", "2001/05-1"}));
    // The declared amount less the 15 of credits, with a negative result raised to zero: 50 - 15 =
    // 35, 12 - 15 = -3 becomes 0, 100 - 15 = 85.
    EXPECT_EQ(column(rows, "Saldo"), QStringList({"35", "0", "85"}));
    // Total is Saldo plus 3.75, so the overpaid line still owes the additions: 0 + 3.75 = 3.75.
    EXPECT_EQ(column(rows, "Total"), QStringList({"38.75", "3.75", "88.75"}));
    // The table is joined twice; this is the activity's side, empty for a line without an activity
    // and for ZZZ, whose code has no row.
    EXPECT_EQ(column(rows, "t591Trib_1.CTIPTRIBU"), QStringList({"", "", "2"}));
}

namespace {

// Presentation 20: instalments 1 and 2, and the barcodes of its last coupon in Manchas.
void linkCouponPlan(TestDatabase& scratch) {
    scratch.linkMoratorium({{"t591Pres",
                             {{{"NPRESEN", 20},
                               {"CAPYNOM", "CUOTAS SA"},
                               {"NCODLOC", 1},
                               {"DFECPRESEN", "2001-08-01"},
                               {"NIMPCTASIN", 50.0}}}},
                            {"t591Cuo",
                             {{{"NPRESEN", 20}, {"NCUOTA", 1}, {"FVENCIM", "2001-09-10"}},
                              {{"NPRESEN", 20}, {"NCUOTA", 2}, {"FVENCIM", "2001-10-10"}}}},
                            {"t591Loca", {{{"NCODLOC", 1}, {"CNOMLOC", "CONCEPCIÓN"}}}}});
    // The picture bytes x'424D' are the letters BM, which the tests compare against as text.
    scratch.db().execute("INSERT INTO Manchas (nPresen, barra, mancha) VALUES (20, 'ÍÂ', x'424D')");
}

}  // namespace

TEST(CouponQuery, InstalmentAndDownPaymentFormsWithTheBarcodeRow) {
    TestDatabase scratch;
    linkCouponPlan(scratch);
    Database& db = scratch.db();

    const CouponData second = openCoupon(db, 20, 2);
    EXPECT_EQ(second.row.nCuota.toInt(), 2);
    EXPECT_EQ(second.row.fVencim.toString(), "2001-10-10");
    EXPECT_EQ(second.row.cApyNom.toString(), "CUOTAS SA");
    EXPECT_EQ(second.row.domicilio.cNomLoc.toString(), "CONCEPCIÓN");
    EXPECT_EQ(second.row.nImpCtaSin.toDouble(), 50.0);
    ASSERT_EQ(second.pageRows.rowCount(), 1);
    EXPECT_EQ(second.pageRows.value(0, "c1").toString(), "ÍÂ");
    EXPECT_EQ(second.pageRows.value(0, "mancha").toByteArray(), QByteArray("BM"));
    EXPECT_EQ(second.pageRows.value(0, "c5").toString(), "");
    EXPECT_EQ(second.pageRows.columns().size(), 30);
    // An instalment the plan lacks has no row, which fails as soon as it is read.
    EXPECT_EQ(errorNumberOf([&] { openCoupon(db, 20, 3); }), 3021);

    db.execute("DELETE FROM Manchas");
    // Instalment 0 is the down payment: it has no t591Cuo row, and its due date is DFECPRESEN.
    // With Manchas emptied the page still has its one row, with a null c1, so a coupon can be read
    // before its barcodes exist.
    const CouponData down = openCoupon(db, 20, 0);
    EXPECT_EQ(down.row.nCuota.toInt(), 0);
    EXPECT_EQ(down.row.fVencim.toString(), "2001-08-01");
    ASSERT_EQ(down.pageRows.rowCount(), 1);
    EXPECT_TRUE(down.pageRows.value(0, "c1").isNull());
}

TEST(CouponQuery, ThePageCarriesTheCopysOwnBarcodes) {
    TestDatabase scratch;
    linkCouponPlan(scratch);
    const CouponData read = openCoupon(scratch.db(), 20, 1);

    // pageRowsWithBarcodes returns a new set of rows with c1 and mancha replaced; the loop below
    // checks that each other column is carried over unchanged.
    const QueryRows page = read.pageRowsWithBarcodes("}-Cs~", QByteArray("BM new"));
    // Checked first because the loop below compares by column position.
    ASSERT_EQ(page.columns(), read.pageRows.columns());
    ASSERT_EQ(page.rowCount(), 1);
    for (int column = 0; column < page.columns().size(); ++column) {
        const QString& name = page.columns()[column];
        if (name != "c1" && name != "mancha") {
            EXPECT_EQ(page.value(0, column), read.pageRows.value(0, column)) << name.toStdString();
        }
    }
    EXPECT_EQ(page.value(0, "c1").toString(), "}-Cs~");
    EXPECT_EQ(page.value(0, "mancha").toByteArray(), QByteArray("BM new"));
    // A copy without a picture shows none, whatever Manchas held.
    EXPECT_TRUE(read.pageRowsWithBarcodes("}-Cs~", {}).value(0, "mancha").isNull());
    // What was read stays as it was.
    EXPECT_EQ(read.pageRows.value(0, "c1").toString(), "ÍÂ");
}
