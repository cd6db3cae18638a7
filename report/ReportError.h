#pragma once

#include <QString>
#include <stdexcept>

namespace ley5127::report {

// A report that cannot be prepared or written: a data column the layout needs is missing, a
// program value names no control, an output file cannot be written. The text is for the user.
class ReportError : public std::runtime_error {
  public:
    explicit ReportError(const QString& message);

    QString message() const { return QString::fromUtf8(what()); }
};

// A layout file that cannot be read: names the file and the line at fault.
class LayoutError : public ReportError {
  public:
    LayoutError(const QString& sourceName, int line, const QString& problem);

    const QString& sourceName() const { return sourceName_; }
    int line() const { return line_; }
    const QString& problem() const { return problem_; }

  private:
    QString sourceName_;
    int line_;
    QString problem_;
};

}  // namespace ley5127::report
