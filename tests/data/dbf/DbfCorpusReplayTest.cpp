// Replays the fuzz corpus (fuzz/corpus/dbf) through the fuzz target's entry function, so that a
// build with any compiler (CI's gcc included) runs every seed and every past finding.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/DbfFuzzEntry.h"

#ifndef LEY5127_DBF_CORPUS_DIR
#error "LEY5127_DBF_CORPUS_DIR must name fuzz/corpus/dbf"
#endif

TEST(DbfCorpusReplay, EveryCorpusFileRunsThroughTheFuzzEntry) {
    const QDir corpus(QStringLiteral(LEY5127_DBF_CORPUS_DIR));
    ASSERT_TRUE(corpus.exists()) << LEY5127_DBF_CORPUS_DIR;
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 10) << "the seed corpus is missing";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // An inconsistency aborts the process, which fails this test.
        ley5127::data::dbf::runDbfFuzzInput(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size()));
    }
}
