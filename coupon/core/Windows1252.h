#pragma once

#include <QByteArray>
#include <QString>

namespace ley5127::coupon::core {

// The PDF417 symbol carries Windows-1252 bytes, the code page the payment offices' readers expect.

// The text with every character that Windows-1252 cannot carry replaced by one character it can:
// the unaccented base letter when the character decomposes to one ("ő" gives "o"), else "?".
// One character in gives one character out, so fixed-width fields keep their width.
QString toWindows1252Repertoire(const QString& text);

// The Windows-1252 bytes of the text, after the replacement above: one byte per character.
QByteArray toWindows1252(const QString& text);

// The character a Windows-1252 byte stands for; the five unassigned bytes give U+FFFD.
QChar fromWindows1252(char byte);

}  // namespace ley5127::coupon::core
