#pragma once

#include <QString>

namespace ley5127::data {
class Recordset;
}

namespace ley5127::application {

// Why the determination sheet cannot be printed from these rows: the presentation has no debt
// line the sheet lists, or lacks one of the values its header prints (only the file number may be
// empty). Empty when it can be printed.
QString determinationSheetProblem(const data::Recordset& rsPresen,
                                  const data::Recordset& rsPlanilla);

}  // namespace ley5127::application
