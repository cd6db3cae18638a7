#pragma once

#include <QRectF>
#include <QString>
#include <ostream>

// Readable GoogleTest failure messages for Qt values.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline std::ostream& operator<<(std::ostream& out, const QRectF& box) {
    return out << "(" << box.left() << ", " << box.top() << ", " << box.width() << " x "
               << box.height() << ")";
}
