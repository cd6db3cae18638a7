#pragma once

#include <memory>

class QPrinter;

namespace ley5127::report::preview {

// The program's printer: one QPrinter for the system's default printer, shared by every preview
// and print of the run, so that what the user chooses in the printer dialog lasts and a
// landscape report hands it back in its former orientation. The program builds one at start-up
// and hands it to whoever prints. The printer is made on first use, as asking the printing
// system for its default printer may take a while; it needs the application object, so its
// owner goes before that object does.
class ProgramPrinter {
  public:
    ProgramPrinter();
    ~ProgramPrinter();
    ProgramPrinter(const ProgramPrinter&) = delete;
    ProgramPrinter& operator=(const ProgramPrinter&) = delete;

    QPrinter& printer();

  private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace ley5127::report::preview
