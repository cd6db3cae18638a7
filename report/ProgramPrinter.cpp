#include "ProgramPrinter.h"

#include <QCoreApplication>
#include <QObject>
#include <QPrinter>
#include <memory>

namespace ley5127::report {

namespace {

// Owns the printer as a child of the application object, so that it is gone before the
// printing system the printer talks to is shut down.
class PrinterHolder : public QObject {
  public:
    explicit PrinterHolder(QObject* application)
        : QObject(application), printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

    std::unique_ptr<QPrinter> printer;
};

PrinterHolder* holder = nullptr;

}  // namespace

QPrinter& programPrinter() {
    if (!holder) {
        holder = new PrinterHolder(QCoreApplication::instance());
        QObject::connect(holder, &QObject::destroyed, [] { holder = nullptr; });
    }
    return *holder->printer;
}

}  // namespace ley5127::report
