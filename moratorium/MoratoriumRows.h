#pragma once

#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "CouponData.h"
#include "moratorium/CheckedPresentation.h"

namespace ley5127::data {
class Database;
class Recordset;
class RowStream;
}  // namespace ley5127::data

// The statements the windows run on the linked moratorium tables, each over its query text.
namespace ley5127::moratorium {

// Every presentation's number (nPresen) and name (cApyNom, UTF-8; none when it has none), in
// the order of the file, handed one by one. When t591Pres changed while they were read,
// `restart` is called and they are handed again from the first.
using PresentationName =
    std::function<void(const QVariant& nPresen, std::optional<std::string_view> cApyNom)>;
void readPresentationNames(data::Database& db, const std::function<void()>& restart,
                           const PresentationName& presentation);

// The same, handed a piece at a time: the first firstRows at once (and again after restart),
// the others by readMore, so that the list is shown before it is all read.
class PresentationNamePieces {
  public:
    PresentationNamePieces(data::Database& db, int firstRows, const std::function<void()>& restart,
                           PresentationName presentation);
    ~PresentationNamePieces();
    PresentationNamePieces(const PresentationNamePieces&) = delete;
    PresentationNamePieces& operator=(const PresentationNamePieces&) = delete;

    // Hands up to maxRows more; false once all have been handed. Throws DbError
    // FileBeingWritten when t591Pres changed since the first piece (read them again).
    bool readMore(int maxRows);
    bool finished() const;

  private:
    PresentationName presentation_;
    std::unique_ptr<data::RowStream> stream_;
};

// The presentation check query's row for nPresen, with the locality, or none.
std::optional<CheckedPresentation> readPresentationCheck(data::Database& db, int nPresen);

// The determination sheet's debt lines of presentation nPresen, in NLINEA order, with the
// columns its layout binds.
data::QueryRows readDeterminationDetail(data::Database& db, int nPresen);

// The coupon of presentation nPresen, instalment nCuota: the instalment form of the coupon query
// for an instalment above 0 (due date from t591Cuo), else the down-payment form (instalment 0,
// due on the presentation date). With no row, reading it throws data::DbError 3021 (no current
// record); other engine errors throw data::DbError too.
CouponData openCoupon(data::Database& db, int nPresen, int nCuota);

// The instalments of presentation nPresen in t591Cuo numbered desde and up, in order.
std::vector<int> planInstalmentsFrom(data::Database& db, int nPresen, int desde);

// The number of the first presentation of t591Pres, reading only its first record; none when the
// table is empty.
std::optional<int> firstPresentation(data::Database& db);

}  // namespace ley5127::moratorium
