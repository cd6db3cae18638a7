#pragma once

#include <QByteArray>
#include <QString>

#include "common/StagedFile.h"

namespace ley5127::coupon::core {

inline const QString kManchaFileName = QStringLiteral("mancha.bmp");

// A new "mancha.bmp" for the state folder, written beside the old one under a fresh name and
// put in its place only by replace(): a reader finds the old picture or the new one, never half
// a file, and a link planted under either name is never followed (common/StagedFile.h). Until
// then (or when this goes out of scope unreplaced) the old file stays as it was. Failures throw
// common::RuntimeError 75 naming the file.
class ArchivoMancha {
  public:
    ArchivoMancha(const QString& stateFolder, const QByteArray& vMancha);
    void replace();

  private:
    [[noreturn]] void fail() const;

    QString path_;
    common::StagedFile file_;
};

}  // namespace ley5127::coupon::core
