// The time from main() to the main window shown, each start in a fresh process: the program's
// start-up (its reads ahead starting on their thread) against a bare Qt main window, and
// against a main window that shows text as the program's does (its font and its menu), which
// brings in Qt's font machinery that a bare window never loads.
//
//     startup_bench prepare STATE_FOLDER DATA_FOLDER   the state folder, linked to the data
//     startup_bench bare                               a bare window
//     startup_bench text                               a window with the program's font and menu
//     startup_bench program STATE_FOLDER               the program's start-up
//
// Prints the milliseconds to the window; the program also prints when its reads ahead ended.
// run_startup_bench.sh runs them in turn and compares.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>
#include <chrono>
#include <cstdio>

#include "ProgramFolder.h"
#include "reads/ReadsEnded.h"
#include "startup/Programa.h"
#include "widgets/MessageRecorder.h"
#include "widgets/ProgramFont.h"

using namespace ley5127;
using Clock = std::chrono::steady_clock;

namespace {

double millisecondsSince(Clock::time_point started) {
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

int showBare(Clock::time_point started, bool withText) {
    QMainWindow window;
    if (withText) {
        QApplication::setFont(widgets::programFont());
        window.menuBar()->addMenu(QStringLiteral("&Impresiones"));
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    std::printf("window %.1f ms\n", millisecondsSince(started));
    return 0;
}

int startProgram(Clock::time_point started, const QString& stateFolder) {
    widgets::MessageRecorder messages;
    startup::Programa programa(messages);
    if (!startup::Main(programa, stateFolder) ||
        !QTest::qWaitForWindowExposed(programa.inicio.get())) {
        return 1;
    }
    std::printf("window %.1f ms\n", millisecondsSince(started));
    reads::runUntilReadsEnd(*programa.reads, std::chrono::minutes(10));
    std::printf("reads ahead ended %.1f ms\n", millisecondsSince(started));
    if (!messages.messages().isEmpty()) {
        std::fprintf(stderr, "the start-up showed: %s\n",
                     qPrintable(messages.messages().first().text));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    const QStringList words = QApplication::arguments().mid(1);
    const QString mode = words.value(0);
    if ((mode == QLatin1String("bare") || mode == QLatin1String("text")) && words.size() == 1) {
        return showBare(started, mode == QLatin1String("text"));
    }
    if (mode == QLatin1String("program") && words.size() == 2) {
        return startProgram(started, QDir(words[1]).absolutePath());
    }
    if (mode == QLatin1String("prepare") && words.size() == 3) {
        bench::makeProgramFolder(QDir(words[1]).absolutePath(), QDir(words[2]).absolutePath());
        return 0;
    }
    std::fprintf(stderr,
                 "usage: startup_bench prepare STATE_FOLDER DATA_FOLDER | bare | text | program "
                 "STATE_FOLDER\n");
    return 2;
}
