#pragma once

#include <QByteArray>
#include <QString>

namespace ley5127::coupon {

inline const QString kManchaFileName = QStringLiteral("mancha.bmp");

// Replaces the file "mancha.bmp" of the program folder with the picture's bytes. The bytes go
// to a temporary file that is then renamed over the old one, so a reader finds either the old
// picture or the new one, never half a file. A failure throws common::RuntimeError 75 naming
// the file; the old file is then left as it was.
void GraboArchivoMancha(const QString& programFolder, const QByteArray& vMancha);

}  // namespace ley5127::coupon
