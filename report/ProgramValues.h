#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <optional>

namespace ley5127::report {

// What a control can take from the program before a report runs.
enum class ProgramValueKind { Text, Format, Picture };

// The values the program set by name: a field's or label's text, a field's output format, a
// picture. Names match without regard to case.
class ProgramValues {
  public:
    void setText(const QString& name, const QString& text);
    void setFormat(const QString& name, const QString& format);
    void setPicture(const QString& name, const QImage& picture);

    const QString* text(const QString& name) const;
    const QString* format(const QString& name) const;
    const QImage* picture(const QString& name) const;

  private:
    struct Entry {
        std::optional<QString> text;
        std::optional<QString> format;
        std::optional<QImage> picture;
    };
    const Entry* find(const QString& name) const;

    QHash<QString, Entry> entries_;
};

}  // namespace ley5127::report
