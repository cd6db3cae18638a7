#include "ReportError.h"

namespace ley5127::report {

ReportError::ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}

namespace {

QString locatedProblem(const QString& sourceName, int line, const QString& problem) {
    if (line <= 0) {
        return QStringLiteral("%1: %2").arg(sourceName, problem);
    }
    return QStringLiteral("%1, línea %2: %3").arg(sourceName).arg(line).arg(problem);
}

}  // namespace

LayoutError::LayoutError(const QString& sourceName, int line, const QString& problem)
    : ReportError(locatedProblem(sourceName, line, problem)),
      sourceName_(sourceName),
      line_(line),
      problem_(problem) {}

}  // namespace ley5127::report
