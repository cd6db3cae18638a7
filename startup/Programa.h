#pragma once

#include <QString>
#include <memory>

#include "FrmInicio.h"
#include "application/reports/RenderedSolicitudReports.h"
#include "coupon/output/CouponOutput.h"
#include "coupon/output/PrinterCouponDevice.h"
#include "data/Database.h"
#include "lookup/KeptPresentationList.h"
#include "reads/BackgroundReads.h"
#include "report/preview/PreviewHooks.h"
#include "report/preview/ProgramPrinter.h"
#include "widgets/MessageBoxes.h"

namespace ley5127::startup {

// What a run keeps until it ends: the parts built once at start-up and handed to the windows,
// the one open local database and the main window. Members are destroyed in reverse order: the
// main window first, so that all it was handed outlives it.
class Programa {
    // The modal message boxes, in use unless others are handed in.
    widgets::MessageBoxes modalMessages_;

  public:
    // The program's parts, with the modal message boxes.
    Programa();
    // The program's parts with other message boxes (a test's recorder), which outlive them.
    explicit Programa(const widgets::MessageBoxes& mensajes);
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    const widgets::MessageBoxes& messages;
    const report::preview::PreviewHooks previewHooks;
    // The one printer every preview and print of the run shares.
    report::preview::ProgramPrinter printer;
    application::reports::RenderedSolicitudReports solicitudReports;
    coupon::output::PrinterCouponDevice couponDevice;
    // SI404Arx.rpt from the program folder, mancha.bmp in the state folder.
    const coupon::output::CouponOutput couponOutput;
    // The search list, kept between openings and, in the user's cache folder, between runs.
    lookup::KeptPresentationList presentations;
    // The indexes of the dBASE tables, shared by every connection of the run and kept, in the
    // user's cache folder, between runs.
    const std::shared_ptr<data::dbf::IndexCache> indexes;
    std::unique_ptr<data::Database> BaseDatos;
    // The reads of the moratorium tables, on a thread and connection of their own, over the same
    // local database and indexes.
    std::unique_ptr<reads::BackgroundReads> reads;
    std::unique_ptr<FrmInicio> inicio;
};

// Start-up: opens the local database of the state folder, the folder the program writes in (the
// program folder of a development build), with the program's indexes, makes mancha.bmp agree
// with the Manchas row, starts the reads' thread and shows the main window, handing it the
// program's parts; then reads ahead (startup/AheadReads.h) in the background. Returns false
// when the database cannot be opened or this user could not write it; the message has then been
// shown and no window.
bool Main(Programa& programa, const QString& stateFolder);

}  // namespace ley5127::startup
