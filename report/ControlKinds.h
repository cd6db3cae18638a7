#pragma once

#include <QDir>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "Control.h"

namespace ley5127::report {

class LayoutStatement;
struct TextStyle;

// What a control's factory gets: its layout line (after the keyword and name), the report's
// default text style, and the layout file's folder, against which relative file names resolve.
struct ControlDefinition {
    LayoutStatement& statement;
    QString name;
    const TextStyle& defaultText;
    QDir baseDir;
};

using ControlFactory = std::function<std::unique_ptr<Control>(ControlDefinition&)>;

// The control kinds a layout may use, by keyword. Another kind (a barcode, say) is added by
// copying builtIn(), adding its factory and passing the result to the layout loader.
class ControlKinds {
  public:
    static const ControlKinds& builtIn();

    // Replaces any factory already registered for the keyword (keywords ignore case).
    void add(const QString& keyword, ControlFactory factory);
    const ControlFactory* find(const QString& keyword) const;

  private:
    QHash<QString, ControlFactory> factories_;
};

}  // namespace ley5127::report
