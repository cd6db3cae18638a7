// Prints the three documents of one presentation on the system's default printer, as the
// program prints them: both copies of an instalment's coupon, the financing application form and
// the determination sheet. The Windows run prints them through Wine's printing and holds what the
// queue wrote against what the Linux build prints (scripts/windows/print.sh).
//
//     print_documents SCRATCH_FOLDER SYSTEM_FOLDER PRESENTATION INSTALMENT
//
// SCRATCH_FOLDER receives a new local database linked to SYSTEM_FOLDER and the coupon layout.
// Exits 1, saying why, when a document cannot be printed.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <cstdio>
#include <stdexcept>

#include "application/core/SolicitudWorkflow.h"
#include "application/reports/RenderedSolicitudReports.h"
#include "coupon/core/Consulta.h"
#include "coupon/output/CouponOutput.h"
#include "coupon/output/PrinterCouponDevice.h"
#include "data/Database.h"
#include "data/LocalDatabaseFile.h"
#include "moratorium/LocationService.h"
#include "moratorium/SystemLocation.h"
#include "report/ReportDocument.h"
#include "report/preview/PrinterOutput.h"
#include "report/preview/ProgramPrinter.h"
#include "widgets/MessageRecorder.h"

using namespace ley5127;

namespace {

std::unique_ptr<data::Database> linkedDatabase(const QString& scratch, const QString& system) {
    const QString mdb = QDir(scratch).filePath(QStringLiteral("RizUduvez.mdb"));
    // An earlier run's file is removed so that the schema goes into a new database; when there is
    // none, remove just returns false.
    QFile::remove(mdb);
    data::createLocalDatabaseFile(mdb, QStringLiteral(LEY5127_SCHEMA_FILE));
    auto db = data::Database::open(mdb);
    // A failed link comes back as a value; throwing it lets main report it like the other errors.
    if (const auto failure =
            moratorium::LocationService(*db).vinculoTablas(moratorium::RutaDatos(system), true)) {
        throw *failure;
    }
    return db;
}

void printCoupon(data::Database& db, const QString& scratch,
                 report::preview::ProgramPrinter& printer, const widgets::MessageBoxes& messages,
                 int presentation, int instalment) {
    const QString layout = QDir(scratch).filePath(QStringLiteral("SI404Arx.rpt"));
    // QFile::copy does not overwrite, so a layout from an earlier run would make the copy fail.
    QFile::remove(layout);
    if (!QFile::copy(QStringLiteral(LEY5127_COUPON_LAYOUT), layout)) {
        throw std::runtime_error("cannot copy the coupon layout");
    }
    coupon::output::PrinterCouponDevice device(report::preview::systemPreviewHooks(), messages,
                                               printer);
    const coupon::output::CouponOutput output(scratch, device);
    // The last argument is called when the PDF417 symbol cannot be encoded; throwing there turns
    // it into a failed run that main reports.
    output.SalidaCupon(db, coupon::core::Consulta(db, presentation, instalment),
                       coupon::output::Destino::Impresora, false, nullptr,
                       [] { throw std::runtime_error("the PDF417 symbol cannot be encoded"); });
}

void printApplication(data::Database& db, report::preview::ProgramPrinter& printer,
                      int presentation) {
    QString title;
    // The callback takes the place of a preview window: a report the workflow shows goes straight
    // to the printer. It reads title by reference when a document is shown, so title has to be set
    // before each show call and outlive reports.
    application::reports::RenderedSolicitudReports reports(
        [&printer, &title](const report::ReportDocument& document, QWidget*) {
            printer.printer().setDocName(title);
            report::preview::printDocument(document, printer.printer());
        });
    application::core::SolicitudWorkflow workflow(reports);
    // This check comes first because the later calls dereference workflow.presentation(), the
    // presentation the workflow holds after it; a problem is returned as text and ends the run.
    if (const auto problem = workflow.checkPresentation(
            application::core::SolicitudWorkflow::readPresentation(db, presentation))) {
        throw std::runtime_error(problem->toStdString());
    }
    title = QStringLiteral("Solicitud Ley 5127");
    workflow.showApplicationForm(
        application::core::SolicitudWorkflow::readApplicationForm(db, *workflow.presentation()),
        nullptr);
    title = QStringLiteral("Planilla Determinativa Ley 5127");
    // By now the form has already been printed, so a problem with the sheet fails the run but does
    // not take the form back.
    if (const auto problem = workflow.showDeterminationSheet(
            application::core::SolicitudWorkflow::readDeterminationSheet(
                db, workflow.presentation()->row),
            nullptr)) {
        throw std::runtime_error(problem->toStdString());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList words = QApplication::arguments().mid(1);
    bool numbers = words.size() == 4;
    const int presentation = words.value(2).toInt(&numbers);
    bool instalmentNumber = false;
    // value() gives an empty string past the end of the list, which does not convert, so a missing
    // number leads to the usage text.
    const int instalment = words.value(3).toInt(&instalmentNumber);
    if (!numbers || !instalmentNumber) {
        std::fprintf(stderr,
                     "usage: print_documents SCRATCH_FOLDER SYSTEM_FOLDER PRESENTATION "
                     "INSTALMENT\n");
        return 2;
    }
    try {
        // The recorder takes the place of message boxes, so no dialog waits for a click; what it
        // holds is checked once the printing steps are done.
        widgets::MessageRecorder messages;
        report::preview::ProgramPrinter printer;
        const auto db = linkedDatabase(words[0], words[1]);
        printCoupon(*db, words[0], printer, messages, presentation, instalment);
        printApplication(*db, printer, presentation);
        // The first message recorded becomes the error: a box the program would have shown counts
        // as a failed run, even though documents may already be in the queue.
        for (const auto& message : messages.messages()) {
            throw std::runtime_error(message.text.toStdString());
        }
        std::printf("printed on %s\n", qPrintable(printer.printer().printerName()));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "print_documents: %s\n", error.what());
        return 1;
    }
}
