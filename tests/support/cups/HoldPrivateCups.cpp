// Holds a private CUPS scheduler (PrivateCupsServer) for a script: prints the variable that
// points programs at it and the folder its cups-pdf queue writes to, then keeps it until its
// standard input ends, and stops exactly the scheduler it started.
//
//     hold_private_cups < FIFO      prints "CUPS_SERVER=<socket>" and "OUT=<folder>"

#include <QCoreApplication>
#include <cstdio>
#include <stdexcept>

#include "CupsPdfOutput.h"
#include "PrivateCupsServer.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    try {
        const ley5127::testing::PrivateCupsServer server;
        std::printf("CUPS_SERVER=%s\nOUT=%s\n", qPrintable(server.socketPath()),
                    qPrintable(ley5127::testing::cupsPdfOutputFolder(server.queueName())));
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "hold_private_cups: %s\n", error.what());
        return 1;
    }
}
