#include "PresentationListFetch.h"

#include "data/DbError.h"

namespace ley5127::lookup {

PresentationListFetched fetchPresentationList(
    data::Database& db, const KeptPresentationList::Snapshot& kept, PresentationListLoad::Pace pace,
    const std::function<bool(std::shared_ptr<const PresentationList>)>& handOn) {
    PresentationListFetched fetched;
    fetched.atHand = kept.find(presentationFileState(db));
    if (fetched.atHand.list) {
        return fetched;
    }
    PresentationListLoad load(db, pace);
    std::shared_ptr<const PresentationList> shown;
    while (!load.finished()) {
        if (load.list() != shown) {
            shown = load.list();
            if (!handOn(shown)) {
                throw data::DbError(data::ErrorNumber::Interrupted,
                                    QStringLiteral("lectura interrumpida"));
            }
        }
        load.readPiece();
    }
    fetched.read = load.read();
    return fetched;
}

}  // namespace ley5127::lookup
