// How long the GUI thread stands still while the program works on the office-scale moratorium
// folder behind a slow share (throttled_mount.py) with no index cache: the program started as a
// clerk starts it (StartedProgram), a 10 ms timer on the GUI thread (EventLoopProbe), and each
// step's longest stall, its duration and what it read from the share printed.
//
//     share_stall_bench DATA_FOLDER phases LONG_PLAN_PRESEN
//     share_stall_bench DATA_FOLDER coupon-after SECONDS
//
// phases: the start-up with its reads ahead, linking the folder again ("Vincular" with the
// folder typed), the first coupon, the application window's form and sheet, the booklet of
// LONG_PLAN_PRESEN's plan and the search dialog's first opening; each step's longest stall must
// stay within 100 ms. coupon-after: the coupon window opened SECONDS after the start and
// "&Imprimir" pressed at once; its page must come within 1 s, or, opened at once (0), within the
// pass over t591Det.dbf plus 1 s; either way t591Det.dbf must be read from the share once.
//
// DATA_FOLDER must be a "Datos" folder, as the location strip finds the data folder in the system
// folder typed. The scratch state folder is made in the current folder. Exits 1 when a bound is
// missed. A stall over the bound is shown split into the GUI thread's running, its wait for a
// core (a machine busy with other work) and the rest (blocked on a file or a lock). With
// STALL_BENCH_GAPS set, every gap over 50 ms is listed with its time on the steady clock, to be
// matched with stack samples taken meanwhile (perf record -k CLOCK_MONOTONIC).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "BenchClock.h"
#include "BenchMain.h"
#include "EventLoopProbe.h"
#include "PassTimes.h"
#include "ShareCounts.h"
#include "StartedProgram.h"
#include "application/frmSolicitud.h"
#include "coupon/FrmInd5127.h"
#include "lookup/frmBuscaPresen.h"
#include "report/preview/ReportPreview.h"

using namespace ley5127;
using bench::Clock;

namespace {

constexpr double kStallBound = 0.1;
constexpr double kLateCouponBound = 1.0;
// The coupon asked for at once waits for the passes the coupon needs, which the reads ahead
// began (each file's one pass), and then no longer than a coupon asked for later.
constexpr double kAfterThePassBound = 1.0;
// Bytes of t591Det.dbf read over a run, against the file's size: its one pass and the lookups.
constexpr double kReadOnceBound = 1.1;
// With STALL_BENCH_GAPS set, each gap over this is listed with its time on the steady clock,
// to be matched with stack samples (perf record -k CLOCK_MONOTONIC).
constexpr double kGapShown = 0.05;
constexpr int kPresentation = 50'000;
constexpr int kInstalment = 2;
constexpr auto kStepLimit = std::chrono::minutes(10);
const QString kDetailFile = QStringLiteral("t591Det.dbf");

template <class Widget>
Widget& child(const QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return *widget;
}

// A message box or a preview that opens modally all the same is closed at once, so that the run
// never waits for a clerk; the step it opened in fails.
class ModalCloser {
  public:
    ModalCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (qobject_cast<QMessageBox*>(modal) != nullptr ||
                qobject_cast<report::preview::ReportPreview*>(modal) != nullptr) {
                closed_ = modal->windowTitle();
                modal->reject();
            }
        });
        poll_.start(100);
    }
    const QString& closed() const { return closed_; }

  private:
    QTimer poll_;
    QString closed_;
};

// How the GUI thread spent a stall: running, waiting for a core (the machine too busy), or
// neither: blocked (on a file, a lock, the disk) or idle in the event loop.
QString spentIn(const bench::EventLoopProbe::Stall& stall) {
    const double blocked = std::max(0.0, stall.seconds - stall.running - stall.waitingForCore);
    return QStringLiteral(" %1 ms running, %2 ms waiting for a core, %3 ms blocked or idle")
        .arg(stall.running * 1e3, 0, 'f', 0)
        .arg(stall.waitingForCore * 1e3, 0, 'f', 0)
        .arg(blocked * 1e3, 0, 'f', 0);
}

void printPrinterResolution(bench::StartedProgram& program) {
    std::printf("The coupon's barcodes are read back at the printer's %d dpi.\n",
                program.programa().printer.printer().resolution());
}

// Drives the started program from the GUI thread's event loop and times each step.
class Steps {
  public:
    Steps(bench::StartedProgram& program, QString dataFolder)
        : program_(program), dataFolder_(std::move(dataFolder)) {}

    // Runs the event loop until done(); throws when a message was shown or a modal closed
    // meanwhile, or the step took too long.
    void runUntil(const std::function<bool()>& done) const {
        const Clock::time_point start = Clock::now();
        while (!done()) {
            if (!program_.messages().messages().isEmpty()) {
                throw std::runtime_error("the program showed: " +
                                         program_.messages().messages().first().text.toStdString());
            }
            if (!modals_.closed().isEmpty()) {
                throw std::runtime_error("a modal window opened: " +
                                         modals_.closed().toStdString());
            }
            if (Clock::now() - start > kStepLimit) {
                throw std::runtime_error("a step did not end within 10 minutes");
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void runUntilReadsEnd() const {
        runUntil([this] { return !program_.reads().busy(); });
    }

    // Runs work, prints its longest stall (bounded: it must stay within kStallBound), its
    // duration and what it read from the share; returns its duration in seconds.
    double run(const char* name, const std::function<void()>& work, bool bounded = true) {
        // The share's counts are read, and the loop turns, first, so that neither the reading
        // nor a stall before the step is counted in it.
        const QJsonObject before = bench::shareCounts(dataFolder_);
        const std::size_t ticked = probe_.ticks();
        runUntil([&] { return probe_.ticks() > ticked; });
        const Clock::time_point from = Clock::now();
        work();
        const Clock::time_point to = Clock::now();
        const bench::EventLoopProbe::Stall longest = probe_.longestStall(from, to);
        const double stall = longest.seconds;
        const double seconds = bench::secondsBetween(from, to);
        if (qEnvironmentVariableIsSet("STALL_BENCH_GAPS")) {
            for (const auto& gap : probe_.stallsOver(kGapShown, from, to)) {
                std::printf("  gap of %.0f ms from %.3f s (steady clock)%s\n", gap.seconds * 1e3,
                            std::chrono::duration<double>(gap.began.time_since_epoch()).count(),
                            qPrintable(spentIn(gap)));
            }
        }
        const bool within = !bounded || stall <= kStallBound;
        allWithin_ = allWithin_ && within;
        std::printf("%-58s stall %4.0f ms%s  took %7.0f ms%s\n", name, stall * 1e3,
                    bounded ? (within ? "  ok      " : "  TOO LONG") : "          ", seconds * 1e3,
                    qPrintable(bench::shareReads(before, bench::shareCounts(dataFolder_))));
        if (stall > kStallBound) {
            std::printf("%58s  the longest:%s\n", "", qPrintable(spentIn(longest)));
        }
        std::fflush(stdout);
        return seconds;
    }
    bool allWithin() const { return allWithin_; }

    // Types a presentation and an instalment into the coupon window and presses button; returns
    // when the page got to the printer or preview, the time from the press.
    double couponPage(coupon::FrmInd5127& window, int nPresen, int nCuota,
                      const char* button) const {
        child<QLineEdit>(window, "MskPresen").setText(QString::number(nPresen));
        child<QLineEdit>(window, "MskCuota").setText(QString::number(nCuota));
        return untilPage([&] { child<QPushButton>(window, button).click(); });
    }
    // Runs press and the event loop until a new page got to the printer or preview; the time it
    // took.
    double untilPage(const std::function<void()>& press) const {
        const int before = program_.pages().count();
        const Clock::time_point pressed = Clock::now();
        press();
        runUntil([&] { return program_.pages().count() > before; });
        return bench::secondsBetween(pressed, *program_.pages().last());
    }

  private:
    bench::StartedProgram& program_;
    const QString dataFolder_;
    const ModalCloser modals_;
    const bench::EventLoopProbe probe_;
    bool allWithin_ = true;
};

// The system folder a clerk types: the one above the data folder.
QString systemFolderOf(const QString& dataFolder) {
    QDir folder(dataFolder);
    folder.cdUp();
    return QDir::toNativeSeparators(folder.path());
}

// The file's size, and how much of it the share served: the bytes over the size.
double timesRead(const QString& dataFolder, const QJsonObject& before) {
    const double size =
        static_cast<double>(QFileInfo(QDir(dataFolder).filePath(kDetailFile)).size());
    const double read =
        bench::grewBy(before, bench::shareCounts(dataFolder), QStringLiteral("bytes"), kDetailFile);
    std::printf("%s: %.0f bytes, %.0f read from the share over the run: %.2f times\n",
                qPrintable(kDetailFile), size, read, read / size);
    return read / size;
}

int runPhases(const QString& dataFolder, int longPlan) {
    const QJsonObject before = bench::shareCounts(dataFolder);
    bench::StartedProgram program(dataFolder);
    printPrinterResolution(program);
    Steps steps(program, dataFolder);
    steps.run("1. start-up: the main window shown (startup::Main)", [&] { program.start(); });
    steps.run("1. the reads ahead, until they end", [&] { steps.runUntilReadsEnd(); });

    std::unique_ptr<coupon::FrmInd5127> coupon;
    steps.run("2. coupon window opened (its location start-up)", [&] {
        coupon = program.showCouponWindow();
        steps.runUntilReadsEnd();
    });
    steps.run("2. \"Vincular\", folder typed, until the reads ahead end", [&] {
        auto& box = child<QLineEdit>(*coupon, "TxtCamino");
        box.clear();
        box.insert(systemFolderOf(dataFolder));
        child<QPushButton>(*coupon, "CmdVincular").click();
        steps.runUntilReadsEnd();
    });

    steps.run("3. first coupon: \"&Imprimir\" to the page",
              [&] { steps.couponPage(*coupon, kPresentation, kInstalment, "CmdImprime"); });

    std::unique_ptr<application::frmSolicitud> application;
    steps.run("4. application window opened", [&] {
        application = program.showApplicationWindow();
        application->activateWindow();
        steps.runUntil([&] { return application->isActiveWindow(); });
        steps.runUntilReadsEnd();
    });
    steps.run("4. presentation checked as the field is left", [&] {
        auto& field = child<QLineEdit>(*application, "MskPresen");
        field.setFocus(Qt::TabFocusReason);
        field.setText(QString::number(kPresentation));
        child<QPushButton>(*application, "cmdPlanDeterm").setFocus(Qt::TabFocusReason);
        steps.runUntil([&] { return application->rsPresen() != nullptr; });
    });
    steps.run("4. \"&Imprimir\": the form to the page", [&] {
        steps.untilPage([&] { child<QPushButton>(*application, "cmdImprimir").click(); });
    });
    steps.run("4. \"Planilla Determinativa\": the sheet to the page", [&] {
        steps.untilPage([&] { child<QPushButton>(*application, "cmdPlanDeterm").click(); });
    });
    application->close();

    steps.run("5. booklet of a 60-instalment plan, both copies, to the page", [&] {
        child<QPushButton>(*coupon, "CmdNew").click();
        child<QLineEdit>(*coupon, "MskPresen").setText(QString::number(longPlan));
        child<QLineEdit>(*coupon, "MskCuota").setText(QStringLiteral("1"));
        steps.untilPage([&] { child<QAction>(*coupon, "TalonarioAmbas").trigger(); });
    });
    coupon->close();

    lookup::clsBuscaPresenta chosen;
    std::unique_ptr<lookup::frmBuscaPresen> search;
    steps.run("6. search dialog's first opening, until its list is complete", [&] {
        search = program.showSearchDialog(chosen);
        steps.runUntil([&] { return !search->isLoading(); });
    });
    timesRead(dataFolder, before);
    std::printf("Every step's longest stall within %.0f ms: %s\n", kStallBound * 1e3,
                steps.allWithin() ? "yes" : "NO");
    return steps.allWithin() ? 0 : 1;
}

int runCouponAfter(const QString& dataFolder, int seconds) {
    const QJsonObject before = bench::shareCounts(dataFolder);
    bench::StartedProgram program(dataFolder);
    printPrinterResolution(program);
    Steps steps(program, dataFolder);
    const Clock::time_point started = Clock::now();
    // Followed as soon as there are reads: the first pass begins only once the reads' thread
    // has opened its connection and the files.
    std::unique_ptr<bench::PassTimes> passes;
    steps.run(
        "start-up: the main window",
        [&] {
            program.start();
            passes = std::make_unique<bench::PassTimes>(program.reads());
        },
        false);
    steps.run(
        "waited",
        [&] {
            steps.runUntil([&] { return Clock::now() - started >= std::chrono::seconds(seconds); });
        },
        false);
    std::unique_ptr<coupon::FrmInd5127> coupon;
    steps.run(
        "coupon window opened", [&] { coupon = program.showCouponWindow(); }, false);
    double toPage = 0;
    Clock::time_point pageAt;
    steps.run(
        "\"&Imprimir\" to the coupon's page",
        [&] {
            toPage = steps.couponPage(*coupon, kPresentation, kInstalment, "CmdImprime");
            pageAt = Clock::now();
        },
        false);
    steps.run(
        "the reads ahead ended", [&] { steps.runUntilReadsEnd(); }, false);

    // The passes that ran before the page, each file's once: what the coupon had to wait for.
    double pass = 0;
    QStringList passedOver;
    bool passedTwice = false;
    for (const bench::PassTimes::Pass& each : passes->all()) {
        const double span = bench::secondsBetween(each.began, each.ended);
        std::printf("pass over %-12s from %6.1f s after the start, %6.1f s%s\n",
                    qPrintable(each.file), bench::secondsBetween(started, each.began), span,
                    each.done ? "" : " (not ended)");
        if (each.began < pageAt) {
            pass += span;
            passedTwice = passedTwice || passedOver.contains(each.file);
            passedOver << each.file;
        }
    }
    const bool openedAtOnce = seconds == 0;
    const double bound = openedAtOnce ? pass + kAfterThePassBound : kLateCouponBound;
    if (passedTwice) {
        std::printf("A file was passed over twice before the page: TOO SLOW\n");
    }
    const bool inTime = toPage <= bound;
    std::printf(
        "Coupon window opened %d s after the start: \"&Imprimir\" to the page %.0f ms, "
        "bound %.0f ms%s: %s\n",
        seconds, toPage * 1e3, bound * 1e3, openedAtOnce ? " (the passes before it + 1 s)" : "",
        inTime ? "ok" : "TOO SLOW");
    const bool readOnce = timesRead(dataFolder, before) <= kReadOnceBound;
    std::printf("%s read once: %s\n", qPrintable(kDetailFile), readOnce ? "yes" : "NO");
    return inTime && readOnce && !passedTwice ? 0 : 1;
}

int runStalls(const bench::BenchArguments& arguments) {
    const QString dataFolder = arguments.folder(0);
    const QString mode = arguments.text(1);
    if (mode == QLatin1String("phases") && arguments.text(2).toInt() > 0) {
        return runPhases(dataFolder, arguments.text(2).toInt());
    }
    if (mode == QLatin1String("coupon-after") && arguments.number(2, -1) >= 0) {
        return runCouponAfter(dataFolder, arguments.number(2, -1));
    }
    return arguments.wrongCall();
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runBench(argc, argv, bench::BenchApplication::Windows,
                           {"DATA_FOLDER phases LONG_PLAN_PRESEN | coupon-after SECONDS", 3, 3},
                           runStalls);
}
