#pragma once

class QPagedPaintDevice;
class QPainter;

namespace ley5127::report {

class ReportDocument;

// Paints pages first..last (counted from 1) on an active painter of a paged device (printer,
// PDF writer, preview), starting a new sheet before each page after the first.
void paintPages(const ReportDocument& document, QPainter& painter, QPagedPaintDevice& device,
                int first, int last);

}  // namespace ley5127::report
