#pragma once

#include <QString>

namespace ley5127::data {
class QueryRows;
}

namespace ley5127::application::core {

// Why the determination sheet cannot be printed from its detail rows: the presentation has no
// debt line the sheet lists. Empty when it can be printed; empty header values print as empty
// texts.
QString determinationSheetProblem(const data::QueryRows& rsPlanilla);

}  // namespace ley5127::application::core
