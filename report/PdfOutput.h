#pragma once

#include <QString>

namespace ley5127::report {

class ReportDocument;

// Writes every page to a PDF file, fonts embedded. Throws ReportError when the file cannot be
// written.
void writePdf(const ReportDocument& document, const QString& path);

}  // namespace ley5127::report
