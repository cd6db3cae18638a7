// The location helpers: exact table names, linking once, files that count as present, and the
// stored system folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "moratorium/modUtiles.h"
#include "support/TestDatabase.h"

using namespace ley5127::data;
using namespace ley5127::moratorium;
using ley5127::testing::TestDatabase;

TEST(ExisteTabla, MatchesLetterCaseExactly) {
    TestDatabase scratch;
    // An empty list still leaves t591Pres defined, so the name checks below need no rows.
    scratch.linkMoratorium({});
    EXPECT_TRUE(ExisteTabla(scratch.db(), "t591Pres"));
    EXPECT_TRUE(ExisteTabla(scratch.db(), "Camino"));
    EXPECT_FALSE(ExisteTabla(scratch.db(), "T591PRES"));
    EXPECT_FALSE(ExisteTabla(scratch.db(), "t591"));
}

TEST(VinculoTabla, KeepsAnExistingDefinitionEvenIfItPointsElsewhere) {
    TestDatabase scratch;
    const QString first = scratch.linkMoratorium({{"t591Pres", {{{"NPRESEN", 1}}}}});
    const QString second = scratch.path("otro/");
    // The row counts tell the folders apart: one row comes from the first, two from the second.
    ley5127::testing::writeDbfTables(second, {{"t591Pres", {{{"NPRESEN", 2}}, {{"NPRESEN", 3}}}}});
    VinculoTabla(scratch.db(), "t591Pres", second);
    auto rows = scratch.db().openRecordset("SELECT NPRESEN FROM t591Pres", RecordsetKind::Snapshot);
    EXPECT_EQ(rows->recordCount(), 1);

    // With the definition gone the name is free again, so the next VinculoTabla links to the
    // second folder and the count goes from 1 to 2.
    BorroTabla(scratch.db(), "t591Pres");
    BorroTabla(scratch.db(), "t591Pres");  // a second removal is a no-op
    VinculoTabla(scratch.db(), "t591Pres", second);
    rows = scratch.db().openRecordset("SELECT NPRESEN FROM t591Pres", RecordsetKind::Snapshot);
    EXPECT_EQ(rows->recordCount(), 2);
    Q_UNUSED(first);
}

TEST(ExisteArchivo, OnlyVisibleOrdinaryFilesCount) {
    TestDatabase scratch;
    const QString folder = scratch.folder() + "/";
    // ASSERT_TRUE returns from the lambda alone, so a file that cannot be created is reported here
    // and the test still goes on.
    auto touch = [&](const QString& name) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch("t591Pres.dbf");
    touch(".oculto.dbf");
    QDir(folder).mkdir("carpeta.dbf");
    EXPECT_TRUE(ExisteArchivo("t591Pres.dbf", folder));
    // The file name is matched without regard to letter case, unlike the table names of
    // ExisteTabla.
    EXPECT_TRUE(ExisteArchivo("T591PRES.DBF", folder));
    EXPECT_TRUE(ExisteArchivo("t591Pres.dbf", scratch.folder() + "//"));
    EXPECT_FALSE(ExisteArchivo(".oculto.dbf", folder));
    EXPECT_FALSE(ExisteArchivo("carpeta.dbf", folder));
    EXPECT_FALSE(ExisteArchivo("t591Pres.dbf", folder + "nada/"));
}

TEST(GraboCamino, StoresTheTextUnchanged) {
    TestDatabase scratch;
    scratch.db().execute("INSERT INTO Camino (Ley, cCamino) VALUES (5127, 'C:\\Ley5127')");
    scratch.db().execute("INSERT INTO Camino (Ley, cCamino) VALUES (4000, 'otra')");
    // Both kinds of quote and a whole statement inside the text: spliced into the SQL they would
    // end the literal, so reading them back intact shows they were taken as data.
    const QString folder = "/srv/D'Angelo's \"datos\"; DROP TABLE Camino";
    GraboCamino(scratch.db(), 5127, folder);
    auto rows = scratch.db().openRecordset("SELECT Ley, cCamino FROM Camino ORDER BY Ley",
                                           RecordsetKind::Snapshot);
    ASSERT_EQ(rows->recordCount(), 2);
    // Ley 4000 sorts before 5127, so the first row shows that the update left the other Ley alone.
    EXPECT_EQ(rows->field("cCamino").toString(), "otra");
    rows->moveNext();
    EXPECT_EQ(rows->field("cCamino").toString(), folder);
}
