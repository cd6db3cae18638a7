// The dbase4 module through SQLite on real .dbf files written by python3-dbf (and a few made by
// hand where python3-dbf does not write that header).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "DbfTestUtil.h"
#include "data/dbf/DbaseModule.h"
#include "support/DbfFixture.h"

namespace ley5127::data::dbf::testing {
namespace {

using ley5127::testing::DbfTable;
using ley5127::testing::writeDbfTables;

class DbaseModuleTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
};

TEST_F(DbaseModuleTest, MapsTypesAndBlanksToNull) {
    DbfTable table = dbfTable(QStringLiteral("tipos"), {});
    table.fields = QStringLiteral(
        "CNOMBRE C(20); NENTERO N(6,0); NIMPORTE N(14,2); NCOEF N(10,6); DFECHA D; LACTIVO L; "
        "MNOTA M");
    table.rows = {
        {{"CNOMBRE", "Ana  "},
         {"NENTERO", 42},
         {"NIMPORTE", 1234.5},
         {"NCOEF", 0.123456},
         {"DFECHA", "2001-05-03"},
         {"LACTIVO", true},
         {"MNOTA", "una nota"}},
        {{"CNOMBRE", QVariant()},
         {"NENTERO", -7},
         {"NIMPORTE", -0.01},
         {"NCOEF", QVariant()},
         {"DFECHA", QVariant()},
         {"LACTIVO", false}},
        {{"CNOMBRE", "   "},
         {"NENTERO", 0},
         {"NIMPORTE", 0},
         {"DFECHA", "2000-02-29"},
         {"LACTIVO", QVariant()}},
    };
    writeDbfTables(folder(), {table});
    // python3-dbf writes a memo table as version 0x83 with the language-driver byte.
    const QByteArray bytes = readFile(file("tipos.dbf"));
    ASSERT_EQ(static_cast<unsigned char>(bytes[0]), 0x83);
    ASSERT_EQ(bytes[29], 0x02);

    Db db;
    ASSERT_EQ(db.attach("tipos", folder(), "tipos"), "");
    // The memo field is declared but not read
    // (ReadsDbase4HeaderWithMemoAndIndexFlagsAndFloatFields).
    const auto rows = db.query(
        "SELECT CNOMBRE, NENTERO, NIMPORTE, NCOEF, DFECHA, LACTIVO FROM tipos ORDER BY rowid");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{t("Ana"), i(42), r(1234.5), r(0.123456), t("2001-05-03"), i(1)}));
    EXPECT_EQ(rows[1], (Row{kNull, i(-7), r(-0.01), kNull, kNull, i(0)}));
    EXPECT_EQ(rows[2], (Row{kNull, i(0), r(0.0), kNull, t("2000-02-29"), kNull}));

    // Column names as stored, matched without regard to case; declared types as the values.
    EXPECT_EQ(db.query("SELECT nentero, NImporte FROM tipos WHERE rowid = 1"),
              (std::vector<Row>{{i(42), r(1234.5)}}));
    EXPECT_EQ(db.query("SELECT name, type FROM pragma_table_info('tipos') ORDER BY cid"),
              (std::vector<Row>{{t("CNOMBRE"), t("TEXT")},
                                {t("NENTERO"), t("INTEGER")},
                                {t("NIMPORTE"), t("REAL")},
                                {t("NCOEF"), t("REAL")},
                                {t("DFECHA"), t("TEXT")},
                                {t("LACTIVO"), t("INTEGER")},
                                {t("MNOTA"), t("TEXT")}}));
}

TEST_F(DbaseModuleTest, SkipsDeletedRecords) {
    DbfTable table = dbfTable(QStringLiteral("borr"), {});
    table.fields = QStringLiteral("NPRESEN N(6,0); CNOMBRE C(10)");
    for (int k = 1; k <= 5; ++k) {
        table.rows.append({{"NPRESEN", k}, {"CNOMBRE", QStringLiteral("N%1").arg(k)}});
    }
    table.deleted = {1, 3};
    writeDbfTables(folder(), {table});
    Db db;
    ASSERT_EQ(db.attach("borr", folder(), "borr"), "");
    EXPECT_EQ(
        db.query("SELECT rowid, NPRESEN, CNOMBRE FROM borr"),
        (std::vector<Row>{{i(1), i(1), t("N1")}, {i(3), i(3), t("N3")}, {i(5), i(5), t("N5")}}));
    EXPECT_EQ(db.query("SELECT count(*) FROM borr WHERE NPRESEN = 2"), (std::vector<Row>{{i(0)}}));
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM borr WHERE NPRESEN = 5"),
              (std::vector<Row>{{t("N5")}}));
}

const QStringList kSpanish = {QStringLiteral("Ñandú Güemes"), QStringLiteral("PEÑA"),
                              QStringLiteral("José Pérez"), QStringLiteral("ü"),
                              QStringLiteral("Muñoz y Cía.")};

std::vector<Row> spanishRows() {
    std::vector<Row> rows;
    for (const QString& s : kSpanish) {
        rows.push_back({t(s.toStdString())});
    }
    return rows;
}

DbfTable spanishTable(const QString& name, const QString& codepage) {
    DbfTable table = dbfTable(name, {});
    table.codepage = codepage;
    table.fields = QStringLiteral("CNOMBRE C(20)");
    for (const QString& s : kSpanish) {
        table.rows.append({{"CNOMBRE", s}});
    }
    return table;
}

TEST_F(DbaseModuleTest, ConvertsCodePages850And1252) {
    writeDbfTables(folder(), {spanishTable("oem", "cp850"), spanishTable("ansi", "cp1252")});
    EXPECT_EQ(readFile(file("oem.dbf"))[29], 0x02);
    EXPECT_EQ(readFile(file("ansi.dbf"))[29], 0x03);
    Db db;
    ASSERT_EQ(db.attach("oem", folder(), "oem"), "");
    ASSERT_EQ(db.attach("ansi", folder(), "ansi"), "");
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM oem"), spanishRows());
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM ansi"), spanishRows());
    // Equality on accented text, through the index.
    EXPECT_EQ(db.query("SELECT rowid FROM oem WHERE CNOMBRE = 'PEÑA'"), (std::vector<Row>{{i(2)}}));
    EXPECT_EQ(db.query("SELECT rowid FROM ansi WHERE CNOMBRE = ?", {QStringLiteral("José Pérez")}),
              (std::vector<Row>{{i(3)}}));
    EXPECT_EQ(db.query("SELECT rowid FROM ansi WHERE CNOMBRE = 'Ω'"), (std::vector<Row>{}));
}

TEST_F(DbaseModuleTest, DetectsCodePageWhenTheDriverByteIsZero) {
    writeDbfTables(folder(), {spanishTable("oem", "cp850"), spanishTable("ansi", "cp1252")});
    for (const char* name : {"oem.dbf", "ansi.dbf"}) {
        QByteArray bytes = readFile(file(name));
        bytes[29] = 0;
        writeFile(file(name), bytes);
    }
    DbfTable plain = dbfTable(QStringLiteral("plano"), {{{"CNOMBRE", "PLAIN ASCII"}}});
    plain.fields = QStringLiteral("CNOMBRE C(20)");
    writeDbfTables(folder(), {plain});
    QByteArray bytes = readFile(file("plano.dbf"));
    bytes[29] = 0;
    writeFile(file("plano.dbf"), bytes);

    Db db;
    ASSERT_EQ(db.attach("oem", folder(), "oem"), "");
    ASSERT_EQ(db.attach("ansi", folder(), "ansi"), "");
    ASSERT_EQ(db.attach("plano", folder(), "plano"), "");
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM oem"), spanishRows());
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM ansi"), spanishRows());
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM plano"), (std::vector<Row>{{t("PLAIN ASCII")}}));
}

TEST_F(DbaseModuleTest, CpgFileBesideTheTableWins) {
    writeDbfTables(folder(), {spanishTable("ansi", "cp1252"), spanishTable("oem", "cp850")});
    // The driver byte says 850 but the .cpg (any letter case) says 1252.
    QByteArray bytes = readFile(file("ansi.dbf"));
    bytes[29] = 0x02;
    writeFile(file("ansi.dbf"), bytes);
    Db db;
    for (const char* text : {"1252", "ANSI 1252", "CP1252", "windows-1252\r\n"}) {
        writeFile(file("ANSI.CPG"), text);
        ASSERT_EQ(db.attach("a", folder(), "ansi"), "") << text;
        EXPECT_EQ(db.query("SELECT CNOMBRE FROM a"), spanishRows()) << text;
        db.query("DROP TABLE a");
    }
    writeFile(file("oem.cpg"), "OEM 850");
    ASSERT_EQ(db.attach("o", folder(), "oem"), "");
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM o"), spanishRows());

    writeFile(file("oem.cpg"), "KLINGON");
    const std::string error = db.attach("k", folder(), "oem");
    EXPECT_NE(error.find(QDir::toNativeSeparators(file("oem.dbf")).toStdString()),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("names no known code page"), std::string::npos) << error;

    writeFile(file("oem.cpg"), "936");
    EXPECT_NE(db.attach("k", folder(), "oem").find("code page 936"), std::string::npos);
}

TEST_F(DbaseModuleTest, Utf8CpgPassesTextThrough) {
    HandTable hand;
    hand.languageDriver = 0;
    hand.fields = {{"CNOMBRE", 'C', 20}};
    hand.add({"Ñandú"});
    writeFile(file("u.dbf"), hand.bytes());
    writeFile(file("u.cpg"), "UTF-8");
    Db db;
    ASSERT_EQ(db.attach("u", folder(), "u"), "");
    EXPECT_EQ(db.query("SELECT CNOMBRE FROM u WHERE CNOMBRE = 'Ñandú'"),
              (std::vector<Row>{{t("Ñandú")}}));
}

TEST_F(DbaseModuleTest, MultiByteDriverIsAClearError) {
    HandTable hand;
    hand.languageDriver = 0x13;  // Shift-JIS
    hand.fields = {{"CNOMBRE", 'C', 5}};
    hand.add({"A"});
    writeFile(file("sjis.dbf"), hand.bytes());
    Db db;
    const std::string error = db.attach("s", folder(), "sjis");
    EXPECT_NE(error.find("sjis.dbf: code page 932 (language driver 0x13) is not supported"),
              std::string::npos)
        << error;
}

TEST_F(DbaseModuleTest, ReadsDbase4HeaderWithMemoAndIndexFlagsAndFloatFields) {
    HandTable hand;
    hand.version = 0x8B;         // dBASE IV with memo
    hand.indexFlag = 0x01;       // production .mdx
    hand.languageDriver = 0x59;  // Spanish ANSI (1252)
    hand.fields = {{"NPRESEN", 'N', 6},  {"NCOEF", 'F', 12, 4}, {"NCANT", 'F', 8, 0},
                   {"CNOMBRE", 'C', 10}, {"MNOTA", 'M', 10},    {"LPAGO", 'L', 1},
                   {"DFECHA", 'D', 8}};
    hand.add({"1", "1.2346", "15",
              "Pe\xF1"
              "a",
              "         1", "T", "20010503"});
    hand.add({"2", "-0.5000", "-3", "", "", "n", "        "});
    hand.add({"3", "1.234E+02", "", "x", "", "?", "19991231"}, '*');
    hand.add({"4", "1.234E+02", "7.0", "  y", "", "y", "20000229"});
    writeFile(file("IV.dbf"), hand.bytes());

    Db db;
    ASSERT_EQ(db.attach("iv", folder(), "iv"), "");
    EXPECT_EQ(db.query("SELECT NPRESEN, NCOEF, NCANT, CNOMBRE, LPAGO, DFECHA FROM iv"),
              (std::vector<Row>{{i(1), r(1.2346), i(15), t("Peña"), i(1), t("2001-05-03")},
                                {i(2), r(-0.5), i(-3), kNull, i(0), kNull},
                                {i(4), r(123.4), i(7), t("  y"), i(1), t("2000-02-29")}}));
    EXPECT_EQ(db.query("SELECT NPRESEN FROM iv WHERE NCOEF = 123.4"), (std::vector<Row>{{i(4)}}));
    // The memo file is not read: a statement that reads a memo field fails naming the file and
    // the field instead of reading NULL, whether it selects, filters or sums it.
    for (const char* sql : {"SELECT * FROM iv", "SELECT NPRESEN FROM iv WHERE MNOTA IS NULL",
                            "SELECT sum(MNOTA) FROM iv"}) {
        const std::string error = db.queryError(sql);
        EXPECT_NE(error.find("IV.dbf: field MNOTA is of type 'M'"), std::string::npos)
            << sql << ": " << error;
    }
}

// The C library would read "1234.50" as 1234 under a locale whose decimal mark is a comma.
TEST_F(DbaseModuleTest, NumbersDoNotDependOnTheLocale) {
    DbfTable table = dbfTable(QStringLiteral("num"), {});
    table.fields = QStringLiteral("NIMPORTE N(14,2); NCOEF N(10,6); NENTERO N(8,0)");
    table.rows = {{{"NIMPORTE", 1234.5}, {"NCOEF", 1.25}, {"NENTERO", 1234567}},
                  {{"NIMPORTE", -98765.43}, {"NCOEF", 0.000001}, {"NENTERO", -5}}};
    writeDbfTables(folder(), {table});

    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* active = nullptr;
    for (const char* name : {"es_AR.UTF-8", "es_AR.utf8", "de_DE.UTF-8", "es_ES.UTF-8"}) {
        if ((active = std::setlocale(LC_ALL, name)) != nullptr) {
            break;
        }
    }
    QTemporaryDir localeDir;
    if (active == nullptr) {
        // Not generated on this machine: compile one into a scratch folder (needs `locales`).
        const QString target = localeDir.filePath(QStringLiteral("es_AR.UTF-8"));
        const QString command =
            QStringLiteral("localedef -i es_AR -f UTF-8 '%1' >/dev/null 2>&1").arg(target);
        if (std::system(command.toLocal8Bit().constData()) == 0) {
            qputenv("LOCPATH", localeDir.path().toLocal8Bit());
            active = std::setlocale(LC_ALL, "es_AR.UTF-8");
        }
    }
    if (active != nullptr) {
        // The locale is really in force: the C library now stops at the '.'.
        EXPECT_EQ(std::strtod("1234.50", nullptr), 1234.0);
    } else {
        std::cerr << "[ note ] no locale with a decimal comma could be had; checking the reader "
                     "under the C locale only\n";
    }
    Db db;
    std::string error = db.attach("num", folder(), "num");
    std::vector<Row> rows;
    if (error.empty()) {
        rows = db.query("SELECT NIMPORTE, NCOEF, NENTERO FROM num");
    }
    std::setlocale(LC_ALL, previous.c_str());
    qunsetenv("LOCPATH");
    ASSERT_EQ(error, "");
    EXPECT_EQ(rows, (std::vector<Row>{{r(1234.5), r(1.25), i(1234567)},
                                      {r(-98765.43), r(0.000001), i(-5)}}));
}

TEST_F(DbaseModuleTest, FindsTheFileWithoutRegardToLetterCase) {
    DbfTable table = dbfTable(QStringLiteral("t591Pres"), {{{"NPRESEN", 7}}});
    table.fields = QStringLiteral("NPRESEN N(6,0)");
    table.file = QStringLiteral("T591PRES.DBF");  // stored in capitals, asked for in any case
    writeDbfTables(folder(), {table});
    EXPECT_EQ(findDbfFile(folder(), "t591Pres"), QDir(folder()).absoluteFilePath("T591PRES.DBF"));
    EXPECT_EQ(findDbfFile(folder(), "T591pres"), QDir(folder()).absoluteFilePath("T591PRES.DBF"));
    EXPECT_EQ(findDbfFile(folder(), "t591Det"), QString());
    EXPECT_EQ(findDbfFile(folder() + "/missing", "t591Pres"), QString());
    EXPECT_EQ(findDbfFile(folder(), "../t591Pres"), QString());
    Db db;
    ASSERT_EQ(db.attach("T591pres", folder(), "t591pres"), "");
    EXPECT_EQ(db.query("SELECT npresen FROM t591PRES"), (std::vector<Row>{{i(7)}}));
}

TEST_F(DbaseModuleTest, FolderNamesWithQuotesCommasAndParenthesesAreSafe) {
#ifdef _WIN32
    const QString odd = dir.filePath(QStringLiteral("it's (a), 'test' ñ"));  // no '"' in its names
#else
    const QString odd = dir.filePath(QStringLiteral("it's (a), \"test\" ñ"));
#endif
    ASSERT_TRUE(QDir().mkpath(odd));
    DbfTable table = dbfTable(QStringLiteral("t"), {{{"NPRESEN", 1}}});
    table.fields = QStringLiteral("NPRESEN N(6,0)");
    writeDbfTables(odd, {table});
    Db db;
    ASSERT_EQ(db.attach("t", odd, "t"), "");
    EXPECT_EQ(db.query("SELECT NPRESEN FROM t"), (std::vector<Row>{{i(1)}}));
    const QString args = dbaseModuleArguments(odd, "t", false);
    EXPECT_FALSE(args.contains(QLatin1Char('(')) || args.contains(QLatin1Char('"')));
    EXPECT_TRUE(args.endsWith(QStringLiteral("index=0")));
}

TEST_F(DbaseModuleTest, MissingFileAndBadArgumentsAreErrors) {
    Db db;
    const std::string error = db.attach("x", folder(), "nothere");
    EXPECT_NE(error.find(QDir::toNativeSeparators(file("nothere.dbf")).toStdString() +
                         ": file not found"),
              std::string::npos)
        << error;
    char* message = nullptr;
    sqlite3_exec(db.handle(), "CREATE VIRTUAL TABLE temp.y USING dbase4(folder='zz', table='74')",
                 nullptr, nullptr, &message);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(std::string(message).find("not hexadecimal"), std::string::npos) << message;
    sqlite3_free(message);
    message = nullptr;
    sqlite3_exec(db.handle(), "CREATE VIRTUAL TABLE temp.y USING dbase4(what=1)", nullptr, nullptr,
                 &message);
    ASSERT_NE(message, nullptr);
    sqlite3_free(message);
}

TEST_F(DbaseModuleTest, TheSixMoratoriumTablesAttach) {
    writeDbfTables(folder(), ley5127::testing::moratoriumTables({dbfTable(
                                 QStringLiteral("t591Pres"), {{{"NPRESEN", 10},
                                                               {"CAPYNOM", "MUÑOZ, José"},
                                                               {"NDEUDTOTAL", 1500.25},
                                                               {"NCOEFICIEN", 1.123456},
                                                               {"DFECPRESEN", "2001-11-30"}}})}));
    Db db;
    for (const char* name :
         {"t591Pres", "t591Cuo", "t591Ruvi", "t591Loca", "t591Det", "t591Trib"}) {
        ASSERT_EQ(db.attach(name, folder(), name), "") << name;
    }
    EXPECT_EQ(db.query("SELECT NPRESEN, CAPYNOM, NDEUDTOTAL, NCOEFICIEN, DFECPRESEN, nCodDpcia "
                       "FROM t591Pres WHERE nPresen = 10"),
              (std::vector<Row>{
                  {i(10), t("MUÑOZ, José"), r(1500.25), r(1.123456), t("2001-11-30"), kNull}}));
    EXPECT_EQ(db.query("SELECT count(*) FROM t591Det"), (std::vector<Row>{{i(0)}}));
}

}  // namespace
}  // namespace ley5127::data::dbf::testing
