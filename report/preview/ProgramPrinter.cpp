#include "ProgramPrinter.h"

#include <QPrinter>

namespace ley5127::report::preview {

ProgramPrinter::ProgramPrinter() = default;

ProgramPrinter::~ProgramPrinter() = default;

QPrinter& ProgramPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

}  // namespace ley5127::report::preview
