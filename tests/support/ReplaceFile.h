#pragma once

#include <QString>
#include <filesystem>
#include <system_error>

namespace ley5127::testing {

// Renames from over to in one step, as a writer replaces a file. Unlike removing the old file
// first, this works on Windows too while a reader holds it open (sharing delete): the name then
// stays taken until the reader closes it.
inline bool replaceFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdWString()),
                            std::filesystem::path(to.toStdWString()), error);
    return !error;
}

}  // namespace ley5127::testing
