// Malformed files, each made from a valid python3-dbf table with a few bytes changed: every one
// is either an error naming the file or the handling documented in docs/dbase-reader.md, never
// a crash and never wrong rows.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "DbfTestUtil.h"
#include "support/DbfFixture.h"

namespace ley5127::data::dbf::testing {
namespace {

using ley5127::testing::DbfTable;

// The test loop reads the three outcomes in this order: a non-empty createError ends the case at
// the CREATE statement, then a non-empty selectError is looked for, and rows count when both
// strings are empty. An entry with both strings empty and no rows therefore expects a table that
// opens and serves nothing, as with a record count of zero.
struct Case {
    const char* name;
    // Gets its own copy of the base file's bytes, so one case's edits do not reach the next. It
    // may change the length as well as the content.
    std::function<void(QByteArray&)> change;
    std::string createError;  // a part of the CREATE VIRTUAL TABLE error, or
    std::string selectError;  // a part of the SELECT error, or
    std::vector<Row> rows;    // the rows served
};

// The base table: three records of 36 bytes (flag, NPRESEN 6, CNOMBRE 10, NIMPORTE 10,
// DFECHA 8, LACTIVO 1) after a header of 193 bytes.
constexpr int kHeader = 193;
// One flag byte and the five widths: 1 + 6 + 10 + 10 + 8 + 1 = 36. The offsets below are counted
// from the flag byte at 0, so each is the previous offset plus the previous width, for example 7 +
// 10 = 17 for NIMPORTE.
constexpr int kRecord = 36;
constexpr int kNpresen = 1;
constexpr int kCnombre = 7;
constexpr int kNimporte = 17;
constexpr int kDfecha = 27;
constexpr int kLactivo = 35;

// Records count from 0 here but from 1 in the reader's messages: at(1, 0) is 193 + 36 = 229, and a
// bad byte there is reported as record 2. at(3, 0) = 301 is the place of the end mark, just behind
// the last record.
int at(int record, int field) {
    return kHeader + record * kRecord + field;
}

// Overwrites as many bytes as it is given, so the file keeps its length and later offsets stay
// valid. The value must fill the field exactly. One holding NUL bytes needs the QByteArray
// constructor with a length, because a plain literal ends at its first NUL.
void set(QByteArray& b, int offset, const QByteArray& bytes) {
    b.replace(offset, bytes.size(), bytes);
}

// Cells are strings with a type prefix, so an integer 1 and a real 1 do not compare equal. The
// order is that of the SELECT list in the test. The amounts and logicals change type on the way:
// true is served as the integer 1 and 30 as a real.
const Row kR1{i(1), t("UNO"), r(10.5), t("2001-01-01"), i(1)};
const Row kR2{i(2), t("DOS"), r(20.25), t("2002-02-02"), i(0)};
const Row kR3{i(3), t("TRES"), r(30), t("2003-03-03"), kNull};

// The edits rely on this layout: the record count is the 32-bit number at offset 4, the header
// length the 16-bit one at 8 and the record length the one at 10. Field k, counted from 0, has its
// 32-byte entry at 32 + 32 * k, with the name first, the type at +11 and the width at +16. So 32 +
// 2 * 32 + 11 = 107 is the type byte of NIMPORTE.
std::vector<Case> cases() {
    using B = QByteArray;
    // Errors in the header or field list are expected at CREATE, those in the records at SELECT. A
    // truncation to at(2, 10) = 275 bytes keeps the whole header, so the table is created and the
    // SELECT finds two whole records. The memo type also waits for the SELECT, because the table
    // can be described although the field's values cannot be read.
    return {
        {"the base table", [](B&) {}, "", "", {kR1, kR2, kR3}},
        {"an empty file", [](B& b) { b.clear(); }, "too short for a dBASE header", "", {}},
        {"cut inside the header",
         [](B& b) { b.truncate(20); },
         "too short for a dBASE header",
         "",
         {}},
        {"cut inside the field list",
         [](B& b) { b.truncate(100); },
         "runs past the end of the file",
         "",
         {}},
        {"cut right after the header",
         [](B& b) { b.truncate(kHeader); },
         "",
         "the header counts 3 records and the file holds 0 whole records",
         {}},
        {"cut inside the last record",
         [](B& b) { b.truncate(at(2, 10)); },
         "",
         "the header counts 3 records and the file holds 2 whole records",
         {}},
        {"no end mark", [](B& b) { b.truncate(at(3, 0)); }, "", "", {kR1, kR2, kR3}},
        {"a record count higher than the file holds",
         [](B& b) { put32(b, 4, 10); },
         "",
         "the header counts 10 records and the file holds 3 whole records",
         {}},
        {"a record count lower than the file holds",
         [](B& b) { put32(b, 4, 2); },
         "",
         "",
         {kR1, kR2}},
        {"a record count of zero", [](B& b) { put32(b, 4, 0); }, "", "", {}},
        {"a huge record count",
         [](B& b) { put32(b, 4, 0xFFFFFFFFu); },
         "",
         "the header counts 4294967295 records and the file holds 3 whole records",
         {}},
        {"a header length past the end",
         [](B& b) { put16(b, 8, 60000); },
         "header length (60000) runs past the end of the file",
         "",
         {}},
        {"the largest header length",
         [](B& b) { put16(b, 8, 0xFFFF); },
         "runs past the end of the file",
         "",
         {}},
        {"a header length too small",
         [](B& b) { put16(b, 8, 40); },
         "header length (40) is too small",
         "",
         {}},
        {"a header length that cuts the field list",
         [](B& b) { put16(b, 8, 32 + 2 * 32 + 1); },
         "smaller than the field list",
         "",
         {}},
        // The header length, the terminator and the record length must agree: a header one
        // byte too long would shift every record by one byte and still fit the file.
        {"a header length one byte too large",
         [](B& b) { put16(b, 8, kHeader + 1); },
         "header length (194) does not end at the field list's terminator (offset 192)",
         "",
         {}},
        {"a header length one record too large",
         [](B& b) { put16(b, 8, kHeader + kRecord); },
         "does not end at the field list's terminator",
         "",
         {}},
        {"a NUL byte after the terminator",
         [](B& b) {
             // Inserting moves all records up by one byte, and the header length is raised by the
             // same amount to 194, so the first record is still found. The case of a header length
             // one byte too large writes the same 194 without the insertion and must be refused.
             b.insert(kHeader, '\0');
             put16(b, 8, kHeader + 1);
         },
         "",
         "",
         {kR1, kR2, kR3}},
        {"a backlink area after the terminator",
         [](B& b) {
             // As above with a larger gap: the records now start at 193 + 263 = 456, while the
             // terminator stays at offset 192. The length must be raised together with the
             // insertion, or the zeros would be taken for records.
             b.insert(kHeader, B(263, '\0'));
             put16(b, 8, kHeader + 263);
         },
         "",
         "",
         {kR1, kR2, kR3}},
        {"a name padded with blanks to 11 bytes",
         [](B& b) { set(b, 32, "NPRESEN    "); },
         "",
         "",
         {kR1, kR2, kR3}},
        {"a number field whose type became memo",
         [](B& b) { b[32 + 2 * 32 + 11] = 'M'; },
         "",
         "field NIMPORTE is of type 'M', whose values this program cannot read",
         {}},
        {"a missing field terminator",
         [](B& b) { b[kHeader - 1] = ' '; },
         "the field list has no terminator (0x0D)",
         "",
         {}},
        {"a record length larger than the fields",
         [](B& b) { put16(b, 10, kRecord + 1); },
         "record length (37) differs",
         "",
         {}},
        {"a record length smaller than the fields",
         [](B& b) { put16(b, 10, kRecord - 1); },
         "record length (35) differs",
         "",
         {}},
        {"a record length of zero",
         [](B& b) { put16(b, 10, 0); },
         "record length (0) differs",
         "",
         {}},
        {"a field of width 0",
         [](B& b) { b[32 + 32 + 16] = 0; },
         "field 2 (CNOMBRE) has width 0",
         "",
         {}},
        {"a field of unknown type",
         [](B& b) { b[32 + 32 + 11] = 'Q'; },
         "field 2 (CNOMBRE) has an unknown type 'Q'",
         "",
         {}},
        {"a field without a name",
         [](B& b) { set(b, 32 + 32, B(11, '\0')); },
         "field 2 has no name",
         "",
         {}},
        {"two fields of one name",
         [](B& b) { set(b, 32 + 32, B("NPRESEN\0\0\0\0", 11)); },
         "repeats the name of field 1",
         "",
         {}},
        {"a date of width 6",
         [](B& b) { b[32 + 3 * 32 + 16] = 6; },
         "is a date of width 6",
         "",
         {}},
        {"a FoxPro version byte",
         [](B& b) { b[0] = 0x30; },
         "not a dBASE III/IV table (version byte 0x30)",
         "",
         {}},
        {"a dBASE 7 version byte",
         [](B& b) { b[0] = 0x04; },
         "dBASE 7 tables are not supported",
         "",
         {}},
        {"a deletion flag other than blank and '*'",
         [](B& b) { b[at(1, 0)] = '#'; },
         "",
         "record 2 has an invalid deletion flag '#'",
         {}},
        {"an end mark in mid-file",
         [](B& b) { b[at(1, 0)] = 0x1A; },
         "",
         "an end mark stands at record 2 of the 3 the header counts",
         {}},
        {"a number holding a NUL byte",
         [](B& b) { set(b, at(0, kNpresen), B("  \0  1", 6)); },
         "",
         "record 1, field NPRESEN: a NUL byte inside a number '  \\x00  1'",
         {}},
        {"a number of NUL bytes only",
         [](B& b) { set(b, at(0, kNpresen), B(6, '\0')); },
         "",
         "",
         {{kNull, t("UNO"), r(10.5), t("2001-01-01"), i(1)}, kR2, kR3}},
        {"a number overflow",
         [](B& b) { set(b, at(1, kNimporte), B(10, '*')); },
         "",
         "record 2, field NIMPORTE: number overflow (asterisks)",
         {}},
        {"a decimal comma at the decimal position",
         [](B& b) { set(b, at(0, kNimporte), "     10,50"); },
         "",
         "",
         {kR1, kR2, kR3}},
        {"a decimal comma in a field without decimals",
         [](B& b) { set(b, at(0, kNpresen), "   1,0"); },
         "",
         "record 1, field NPRESEN: a decimal comma where the field has no decimal position",
         {}},
        {"a decimal comma with thousands",
         [](B& b) { set(b, at(0, kNimporte), "  1.010,50"); },
         "",
         "record 1, field NIMPORTE: not a number",
         {}},
        {"junk in a number",
         [](B& b) { set(b, at(2, kNpresen), "    3x"); },
         "",
         "record 3, field NPRESEN: not a number '    3x'",
         {}},
        {"an impossible date",
         [](B& b) { set(b, at(0, kDfecha), "20011332"); },
         "",
         "record 1, field DFECHA: invalid date '20011332'",
         {}},
        {"the 29th of February of a common year",
         [](B& b) { set(b, at(1, kDfecha), "20010229"); },
         "",
         "record 2, field DFECHA: invalid date",
         {}},
        {"a date of zeros",
         [](B& b) { set(b, at(1, kDfecha), "00000000"); },
         "",
         "",
         {kR1, {i(2), t("DOS"), r(20.25), kNull, i(0)}, kR3}},
        {"an invalid logical",
         [](B& b) { b[at(0, kLactivo)] = 'X'; },
         "",
         "record 1, field LACTIVO: invalid logical value 'X'",
         {}},
        {"text padded with NULs",
         [](B& b) { set(b, at(0, kCnombre), B("UNO\0\0\0\0\0\0\0", 10)); },
         "",
         "",
         {kR1, kR2, kR3}},
    };
}

// Holds one base table for all tests of the suite. The tests read its bytes and write changed
// copies into folders of their own, so their order does not matter.
class DbfMalformedTest : public ::testing::Test {
  protected:
    // Runs once before the first test.
    static void SetUpTestSuite() {
        base_ = new QTemporaryDir();
        DbfTable table = dbfTable(QStringLiteral("base"), {});
        // The order and widths must match the offset constants at the top. A field added, moved or
        // resized here changes what each edit hits.
        table.fields =
            QStringLiteral("NPRESEN N(6,0); CNOMBRE C(10); NIMPORTE N(10,2); DFECHA D; LACTIVO L");
        // The values must agree with kR1 to kR3. The empty QVariant leaves the logical of the
        // third record without a value, which is served as NULL.
        table.rows = {
            {{"NPRESEN", 1},
             {"CNOMBRE", "UNO"},
             {"NIMPORTE", 10.5},
             {"DFECHA", "2001-01-01"},
             {"LACTIVO", true}},
            {{"NPRESEN", 2},
             {"CNOMBRE", "DOS"},
             {"NIMPORTE", 20.25},
             {"DFECHA", "2002-02-02"},
             {"LACTIVO", false}},
            {{"NPRESEN", 3},
             {"CNOMBRE", "TRES"},
             {"NIMPORTE", 30},
             {"DFECHA", "2003-03-03"},
             {"LACTIVO", QVariant()}},
        };
        // The table's name gives the file name, base.dbf, which the tests open in this folder.
        ley5127::testing::writeDbfTables(base_->path(), {table});
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the folder and the base file in it.
        delete base_;
        base_ = nullptr;
    }
    static QTemporaryDir* base_;
};

QTemporaryDir* DbfMalformedTest::base_ = nullptr;

TEST_F(DbfMalformedTest, EachIsAnErrorNamingTheFileOrItsDocumentedHandling) {
    const QByteArray base = readFile(base_->filePath("base.dbf"));
    // These three checks guard the constants: if the written file had another layout, the edits
    // would hit the wrong bytes and the cases would test something else. The size is 193 + 3 * 36
    // + 1 = 302, the last byte being the end mark.
    ASSERT_EQ(get16(base, 8), kHeader);
    ASSERT_EQ(get16(base, 10), kRecord);
    ASSERT_EQ(base.size(), kHeader + 3 * kRecord + 1);

    QTemporaryDir dir;
    // One connection and one folder serve all cases, so the tables created earlier stay in place
    // while later ones are added.
    Db db;
    int n = 0;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A name of its own per case (m1, m2 and so on) avoids a clash in the shared connection,
        // and gives each case a separate file path.
        const QString table = QStringLiteral("m%1").arg(++n);
        const QString path = dir.filePath(table + QStringLiteral(".dbf"));
        // The expected start of the reader's message: the path with the platform's separators and
        // a colon. Looking for it shows that the error names this very file.
        const std::string label = QDir::toNativeSeparators(path).toStdString() + ": ";
        // QByteArray shares its data until the first write, so the change detaches this copy and
        // base keeps its content.
        QByteArray bytes = base;
        c.change(bytes);
        writeFile(path, bytes);

        const std::string createError = db.attach(table, dir.path(), table);
        if (!c.createError.empty()) {
            EXPECT_NE(createError.find(label), std::string::npos) << createError;
            EXPECT_NE(createError.find(c.createError), std::string::npos) << createError;
            // No table exists after a failed CREATE, so there is nothing to select from.
            continue;
        }
        // A failure here ends the whole test, not just this case, since the queries below need the
        // table.
        ASSERT_EQ(createError, "");
        const std::string select = "SELECT NPRESEN, CNOMBRE, NIMPORTE, DFECHA, LACTIVO FROM \"" +
                                   table.toStdString() + "\"";
        // queryError returns the message, while query throws it, so the error is looked at first
        // and the rows are fetched by a second run.
        const std::string error = db.queryError(select);
        if (!c.selectError.empty()) {
            EXPECT_NE(error.find(label), std::string::npos) << error;
            EXPECT_NE(error.find(c.selectError), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(db.query(select), c.rows);
        }
        // The same through the NPRESEN index, one key at a time: the same rows, or an error
        // naming the file.
        for (int key = 1; key <= 3; ++key) {
            const std::string lookup = select + " WHERE NPRESEN = ?";
            if (c.selectError.empty()) {
                std::vector<Row> expected;
                for (const Row& row : c.rows) {
                    // The first cell is NPRESEN as text, so key 2 matches "i:2". A NULL matches no
                    // key: in the case of a number of NUL bytes only, the lookup of key 1 must
                    // return no row.
                    if (row[0] == i(key)) {
                        expected.push_back(row);
                    }
                }
                EXPECT_EQ(db.query(lookup, {QVariant(key)}), expected) << key;
            } else {
                // A lookup may succeed here, for a key whose record is not the damaged one for
                // instance. An error must name the file, but its wording is not compared with
                // selectError.
                const std::string lookupError = db.queryError(lookup, {QVariant(key)});
                if (!lookupError.empty()) {
                    EXPECT_NE(lookupError.find(label), std::string::npos) << lookupError;
                }
            }
        }
    }
}

// Some writers fill all 11 bytes of a name and leave no NUL after it; other readers read such a
// name whole, and so does this one: the name stops at the type byte.
TEST_F(DbfMalformedTest, NamesOfElevenBytesWithoutEndByteAreReadWhole) {
    // The two edits touch names alone, so types, widths and records stay as they were. The second
    // name fills offsets 160 to 170, with its type byte at 171.
    QByteArray bytes = readFile(base_->filePath("base.dbf"));
    set(bytes, 32 + 32, "CNOMBREDEUD");      // the second field's name
    set(bytes, 32 + 4 * 32, "LACTIVOPLAN");  // the last one's, just before the terminator
    QTemporaryDir dir;
    writeFile(dir.filePath("long.dbf"), bytes);
    Db db;
    ASSERT_EQ(db.attach("long", dir.path(), "long"), "");
    // Selecting by the full names is the check itself: a name cut to ten bytes, or one that took
    // in the type byte as in CNOMBREDEUDC, would make the SELECT fail for want of the column.
    EXPECT_EQ(db.query("SELECT NPRESEN, CNOMBREDEUD, LACTIVOPLAN FROM long"),
              (std::vector<Row>{
                  {i(1), t("UNO"), i(1)}, {i(2), t("DOS"), i(0)}, {i(3), t("TRES"), kNull}}));
}

}  // namespace
}  // namespace ley5127::data::dbf::testing
