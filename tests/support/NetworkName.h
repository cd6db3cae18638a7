#pragma once

// A scratch folder reached the way an office reaches the moratorium folder on its file server.

#include <QString>

namespace ley5127::testing {

// folder by a network name: on Windows (under Wine) through the share \\servidor\recurso, made
// to stand for the folder's parent; elsewhere the folder's path with a leading "//", the form a
// network path takes there. Empty when no share can be made.
QString networkNameOf(const QString& folder);

// folder by a drive letter standing for its parent, as a mapped network drive is reached (Windows
// under Wine only; empty elsewhere or when no letter is free).
QString mappedLetterOf(const QString& folder);

}  // namespace ley5127::testing
