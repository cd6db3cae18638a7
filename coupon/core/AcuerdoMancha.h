#pragma once

#include <QString>

namespace ley5127::data {
class Database;
}

namespace ley5127::coupon::core {

// "mancha.bmp" is derived from the Manchas row, which holds the same picture: a power loss
// between the row's commit and the picture's rename leaves the row new and the file old. When
// the row holds a picture and the file is not a regular file holding exactly it (old, missing,
// a link, anything else), the file is written again from the row. Run at start-up, it also
// removes the staged pictures of killed processes. Returns whether it wrote the file; failures
// throw common::RuntimeError 75 naming the file.
bool AcuerdoMancha(data::Database& db, const QString& stateFolder);

}  // namespace ley5127::coupon::core
