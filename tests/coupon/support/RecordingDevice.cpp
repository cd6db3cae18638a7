/*
 * Stands in for the printer and the preview by storing what each call hands over, and turns
 * documents into page texts that tests can search.
 */
#include "RecordingDevice.h"

#include <QTemporaryDir>
#include <QWidget>

#include "common/RuntimeError.h"
#include "report/PdfOutput.h"
#include "support/PdfProbe.h"

namespace ley5127::coupon::testing {

void RecordingDevice::print(const report::ReportDocument& copy, const QString& jobTitle) {
    record(Copy{output::Destino::Impresora, copy, Qt::ArrowCursor, jobTitle});
}

void RecordingDevice::preview(const report::ReportDocument& copy, QWidget* owner) {
    record(Copy{
        output::Destino::VistaPrevia, copy, owner ? owner->cursor().shape() : Qt::ArrowCursor, {}});
}

void RecordingDevice::record(Copy copy) {
    // The copy about to be stored has number size + 1, so failingCopy = 2 lets one copy in and
    // throws on the next. An unset value matches no copy.
    if (failingCopy == copies.size() + 1) {
        throw common::RuntimeError(482, QStringLiteral("Error de impresora"));
    }
    copies.append(std::move(copy));
}

QStringList pageTexts(const report::ReportDocument& document) {
    // The folder is deleted on return, after the texts have been read from the PDF.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("coupon.pdf"));
    report::writePdf(document, pdf);
    QStringList texts;
    for (const report::testing::PdfPage& page : report::testing::readPdfText(pdf)) {
        texts.append(page.text());
    }
    return texts;
}

}  // namespace ley5127::coupon::testing
