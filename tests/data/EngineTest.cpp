// The engine adapter on the local database: opening, result sets, action statements, errors.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "data/QueryRows.h"
#include "support/TestDatabase.h"

using ley5127::data::Database;
using ley5127::data::DbError;
using ley5127::data::RecordsetKind;
using ley5127::testing::TestDatabase;

namespace {

int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DbError& error) {
        EXPECT_FALSE(error.description().isEmpty());
        return error.number();
    }
    return 0;
}

}  // namespace

TEST(OpenDatabase, FailuresCarryTheEngineNumberAndNeverCreateTheFile) {
    TestDatabase scratch;
    const QString missing = scratch.path("absent.mdb");
    EXPECT_EQ(errorNumberOf([&] { Database::open(missing); }), 3024);
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString text = scratch.path("notes.mdb");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(errorNumberOf([&] { Database::open(text); }), 3343);

    EXPECT_GT(errorNumberOf([&] { Database::open(scratch.folder()); }), 0);

    // A database whose schema page is damaged: the engine's number for a corrupt file, not
    // 3011 (an object not found).
    QFile damaged(scratch.mdbPath());
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(damaged.seek(100));
    damaged.write(QByteArray(400, '\x7f'));
    damaged.close();
    EXPECT_EQ(errorNumberOf([&] { Database::open(scratch.mdbPath()); }), 3049);

    // An emptied database is damaged too, not a database without the table Camino (3078).
    QFile emptied(scratch.mdbPath());
    ASSERT_TRUE(emptied.open(QIODevice::WriteOnly | QIODevice::Truncate));
    emptied.close();
    EXPECT_EQ(errorNumberOf([&] { Database::open(scratch.mdbPath()); }), 3049);
}

// The state folder is shared by a group: the database is never opened through a link, and a
// link planted as its journal fails the write instead of overwriting the file it points to.
TEST(OpenDatabase, LinksInTheStateFolderAreNeverFollowed) {
    TestDatabase scratch;
    const QString linked = scratch.path("linked.mdb");
    ASSERT_TRUE(QFile::link(scratch.mdbPath(), linked));
#ifdef _WIN32
    // Without an administrator a link is a shortcut: an ordinary file, and no database.
    EXPECT_EQ(errorNumberOf([&] { Database::open(linked); }), 3343);
#else
    EXPECT_EQ(errorNumberOf([&] { Database::open(linked); }), 3051);
#endif

    const QString notes = scratch.path("notes.txt");
    QFile victim(notes);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("another clerk's notes");
    victim.close();
    ASSERT_TRUE(QFile::link(notes, scratch.mdbPath() + "-journal"));
#ifndef _WIN32  // a shortcut named as the journal is a stale file the engine may write over
    EXPECT_GT(errorNumberOf([&] {
                  scratch.db().execute("INSERT INTO Camino (Ley, cCamino) VALUES (1, 'x')");
              }),
              0);
#endif
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    EXPECT_EQ(victim.readAll(), QByteArray("another clerk's notes"));
}

TEST(Recordset, DynasetAddsRowsThatSurviveReopening) {
    TestDatabase scratch;
    {
        auto camino = scratch.db().openRecordset("SELECT * FROM Camino WHERE Ley = 5127",
                                                 RecordsetKind::Dynaset);
        EXPECT_TRUE(camino->eof());
        EXPECT_EQ(camino->recordCount(), 0);
        camino->addNew();
        camino->setField("ley", 5127);
        camino->setField("CCAMINO", "C:\\Ley5127");
        camino->update();
        EXPECT_EQ(camino->recordCount(), 1);
    }
    scratch.reopen();
    auto camino = scratch.db().openRecordset("SELECT * FROM Camino WHERE Ley = ?",
                                             RecordsetKind::Snapshot, {5127});
    ASSERT_FALSE(camino->eof());
    EXPECT_EQ(camino->field("cCamino").toString(), "C:\\Ley5127");
    EXPECT_EQ(camino->field("LEY").toInt(), 5127);
    camino->moveNext();
    EXPECT_TRUE(camino->eof());
    EXPECT_EQ(errorNumberOf([&] { camino->field("cCamino"); }), 3021);
    EXPECT_EQ(errorNumberOf([&] { camino->moveNext(); }), 3021);
    camino->moveFirst();
    EXPECT_EQ(errorNumberOf([&] { camino->field("nope"); }), 3265);
    EXPECT_EQ(errorNumberOf([&] { camino->addNew(); }), 3027);
}

TEST(Recordset, NullsAndValueTypes) {
    TestDatabase scratch;
    scratch.db().execute("INSERT INTO Manchas (nPresen, barra, mancha) VALUES (?, ?, ?)",
                         {7, QVariant(), QByteArray("BM\x00\x01", 4)});
    auto row = scratch.db().openRecordset("SELECT nPresen, barra, mancha, 1.5 AS r FROM Manchas",
                                          RecordsetKind::Snapshot);
    EXPECT_EQ(row->field("npresen").typeId(), QMetaType::LongLong);
    EXPECT_TRUE(row->field("barra").isNull());
    EXPECT_EQ(row->field("mancha").toByteArray(), QByteArray("BM\x00\x01", 4));
    EXPECT_DOUBLE_EQ(row->field("R").toDouble(), 1.5);
}

TEST(QueryRows, CopiesEveryRowAndOutlivesTheResultSet) {
    TestDatabase scratch;
    scratch.db().execute("INSERT INTO Manchas (nPresen, barra) VALUES (3, 'x'), (4, NULL)");
    ley5127::data::QueryRows rows;
    {
        auto recordset = scratch.db().openRecordset(
            "SELECT nPresen, barra FROM Manchas ORDER BY nPresen", RecordsetKind::Snapshot);
        recordset->moveNext();  // the copy takes every row, not the current one on
        rows = ley5127::data::QueryRows::copyOf(*recordset);
    }
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, "NPRESEN").toInt(), 3);
    EXPECT_TRUE(rows.value(1, "barra").isNull());
    EXPECT_EQ(errorNumberOf([&] { rows.value(0, "mancha"); }), 3265);

    rows.setColumn("Barra", "y");
    rows.setColumn("mancha", QByteArray("BM"));
    EXPECT_EQ(rows.columns(), QStringList({"nPresen", "barra", "mancha"}));
    for (int row = 0; row < rows.rowCount(); ++row) {
        EXPECT_EQ(rows.value(row, "barra").toString(), "y");
        EXPECT_EQ(rows.value(row, 2).toByteArray(), QByteArray("BM"));
    }
}

TEST(Recordset, OnDemandReadsRowsAsTheyAreAskedFor) {
    TestDatabase scratch;
    Database& db = scratch.db();
    db.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Manchas (nPresen) SELECT i FROM n");
    auto rows = db.openRecordsetOnDemand("SELECT nPresen FROM Manchas ORDER BY nPresen DESC",
                                         RecordsetKind::Dynaset);
    EXPECT_GT(rows->recordCount(), 0);
    EXPECT_LT(rows->recordCount(), 1000);
    EXPECT_TRUE(rows->canFetchMore());
    int walked = 0;
    int last = 0;
    for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
        last = rows->field("nPresen").toInt();
        ++walked;
    }
    EXPECT_EQ(walked, 1000);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(rows->recordCount(), 1000);
    EXPECT_FALSE(rows->canFetchMore());

    auto empty = db.openRecordsetOnDemand("SELECT nPresen FROM Manchas WHERE nPresen < 0",
                                          RecordsetKind::Dynaset);
    EXPECT_TRUE(empty->eof());
    EXPECT_EQ(empty->recordCount(), 0);
}

TEST(Execute, BoundTextIsStoredUnchangedAndChangesAreCounted) {
    TestDatabase scratch;
    Database& db = scratch.db();
    db.execute("INSERT INTO Camino (Ley, cCamino) VALUES (5127, 'x')");
    const QString hostile = "C:\\O'Brien'); DELETE FROM Camino; --";
    EXPECT_EQ(db.execute("UPDATE Camino SET cCamino = ? WHERE Ley = ?", {hostile, 5127}), 1);
    auto row = db.openRecordset("SELECT cCamino FROM Camino", RecordsetKind::Snapshot);
    EXPECT_EQ(row->field("cCamino").toString(), hostile);
    EXPECT_EQ(db.execute("DELETE FROM Camino WHERE Ley = ?", {1}), 0);
}

TEST(Errors, MissingTableIs3078WhateverTheStatement) {
    TestDatabase scratch;
    Database& db = scratch.db();
    for (const char* sql :
         {"SELECT * FROM t591Pres", "UPDATE t591Det SET NLINEA = 1", "DELETE FROM t591Cuo",
          "SELECT * FROM Manchas m LEFT JOIN t591Loca l ON m.nPresen = l.NCODLOC"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(errorNumberOf([&] { db.execute(sql); }), 3078);
    }
    EXPECT_EQ(errorNumberOf([&] { db.openRecordset("SELEC 1", RecordsetKind::Snapshot); }), 3001);
    EXPECT_NE(errorNumberOf([&] { db.execute("SELECT ?", {}); }), 0);
}

TEST(Transaction, RollsBackUnlessCommitted) {
    TestDatabase scratch;
    Database& db = scratch.db();
    {
        ley5127::data::Transaction transaction(db);
        db.execute("INSERT INTO Manchas (nPresen) VALUES (1)");
    }
    {
        ley5127::data::Transaction transaction(db);
        db.execute("INSERT INTO Manchas (nPresen) VALUES (2)");
        transaction.commit();
    }
    auto rows = db.openRecordset("SELECT nPresen FROM Manchas", RecordsetKind::Snapshot);
    ASSERT_EQ(rows->recordCount(), 1);
    EXPECT_EQ(rows->field("nPresen").toInt(), 2);
}
