#pragma once

// A scratch program folder for the coupon window: RizUduvez.mdb with the six tables linked from
// the data folder and the system folder remembered (bench/ProgramFolder.h), and the built coupon
// layout. Needs LEY5127_COUPON_LAYOUT, the layout's path, defined by the target.

#include <QDir>
#include <QFile>
#include <memory>

#include "ProgramFolder.h"
#include "coupon/output/CouponLayout.h"
#include "data/Database.h"

namespace ley5127::bench {

inline std::unique_ptr<data::Database> makeCouponProgramFolder(
    const QString& folder, const QString& dataFolder,
    std::shared_ptr<data::dbf::IndexCache> indexes = nullptr) {
    auto db = makeProgramFolder(folder, dataFolder, std::move(indexes));
    QFile::copy(QStringLiteral(LEY5127_COUPON_LAYOUT),
                QDir(folder).filePath(coupon::output::kCouponLayoutFileName));
    return db;
}

}  // namespace ley5127::bench
