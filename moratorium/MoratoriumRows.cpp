#include "MoratoriumRows.h"

#include "MoratoriumQueries.h"
#include "data/Database.h"

namespace ley5127::moratorium {

namespace {

std::function<void(const data::RowView&)> presentationNameRow(
    const PresentationName& presentation) {
    return [&presentation](const data::RowView& row) { presentation(row.value(0), row.text(1)); };
}

data::QueryRows copiedRows(data::Database& db, const QString& sql, const QVariantList& params) {
    return data::QueryRows::copyOf(*db.openRecordset(sql, data::RecordsetKind::Snapshot, params));
}

}  // namespace

void readPresentationNames(data::Database& db, const std::function<void()>& restart,
                           const PresentationName& presentation) {
    db.readRows(queries::presentationNames(), {}, restart, presentationNameRow(presentation));
}

PresentationNamePieces::PresentationNamePieces(data::Database& db, int firstRows,
                                               const std::function<void()>& restart,
                                               PresentationName presentation)
    : presentation_(std::move(presentation)),
      stream_(db.readRowsInPieces(queries::presentationNames(), {}, firstRows, restart,
                                  presentationNameRow(presentation_))) {}

PresentationNamePieces::~PresentationNamePieces() = default;

bool PresentationNamePieces::readMore(int maxRows) {
    return stream_->readMore(maxRows, presentationNameRow(presentation_));
}

bool PresentationNamePieces::finished() const {
    return stream_->finished();
}

std::optional<CheckedPresentation> readPresentationCheck(data::Database& db, int nPresen) {
    data::QueryRows rows = copiedRows(db, queries::presentationCheck(), {nPresen});
    if (rows.isEmpty()) {
        return std::nullopt;
    }
    PresentationRow row = PresentationRow::fromQueryRows(rows, 0);
    return CheckedPresentation{std::move(row), std::move(rows)};
}

data::QueryRows readDeterminationDetail(data::Database& db, int nPresen) {
    return copiedRows(db, queries::determinationDetail(), {nPresen});
}

CouponData openCoupon(data::Database& db, int nPresen, int nCuota) {
    const auto rsCuota = nCuota > 0
                             ? db.openRecordset(queries::couponInstalment(),
                                                data::RecordsetKind::Snapshot, {nPresen, nCuota})
                             : db.openRecordset(queries::couponDownPayment(),
                                                data::RecordsetKind::Snapshot, {nPresen});
    // The row first: with no row, reading it throws before anything else is made of it.
    CouponData cuota;
    cuota.row = CouponRow::fromRecordset(*rsCuota);
    cuota.pageRows = data::QueryRows::copyOf(*rsCuota);
    return cuota;
}

std::vector<int> planInstalmentsFrom(data::Database& db, int nPresen, int desde) {
    std::vector<int> cuotas;
    const auto rows = db.openRecordset(queries::planInstalmentsFrom(),
                                       data::RecordsetKind::Snapshot, {nPresen, desde});
    for (; !rows->eof(); rows->moveNext()) {
        cuotas.push_back(rows->field(QStringLiteral("nCuota")).toInt());
    }
    return cuotas;
}

std::optional<int> firstPresentation(data::Database& db) {
    const auto rows = db.openRecordset(queries::firstPresentation(), data::RecordsetKind::Snapshot);
    if (rows->eof()) {
        return std::nullopt;
    }
    return rows->field(QStringLiteral("nPresen")).toInt();
}

}  // namespace ley5127::moratorium
