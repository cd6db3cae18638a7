#pragma once

#include <QString>

namespace ley5127::report {

class LayoutStatement;
struct RenderContext;

// Where a field's text comes from. Bound to a column, it shows the current row's value in its
// output format (which the program may replace); otherwise it shows the text the program set
// under its name, or its design text. A bound value wins over a text the program set, and
// formats apply only to values from the data. Reusable by any control that draws a value.
class BoundValue {
  public:
    // Reads column=, format=, formula= (the name the program sets it by; the control's name
    // when absent) and text= (the design text).
    static BoundValue read(LayoutStatement& statement, const QString& controlName);

    QString text(const RenderContext& context) const;

    bool isBound() const { return !column_.isEmpty(); }
    const QString& column() const { return column_; }
    const QString& programName() const { return programName_; }

  private:
    QString column_;
    QString format_;
    QString programName_;
    QString designText_;
};

}  // namespace ley5127::report
