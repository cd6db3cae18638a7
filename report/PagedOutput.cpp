#include "PagedOutput.h"

#include <QPagedPaintDevice>

#include "ReportDocument.h"

namespace ley5127::report {

void paintPages(const ReportDocument& document, QPainter& painter, QPagedPaintDevice& device,
                int first, int last) {
    for (int page = first; page <= last; ++page) {
        if (page > first) {
            device.newPage();
        }
        document.paintPage(painter, page - 1);
    }
}

}  // namespace ley5127::report
