#include "PresentationListLoader.h"

#include "KeptPresentationList.h"
#include "PresentationListFetch.h"
#include "reads/BackgroundReads.h"

namespace ley5127::lookup {

using ListPtr = std::shared_ptr<const PresentationList>;

PresentationListLoader::PresentationListLoader(reads::BackgroundReads& reads,
                                               KeptPresentationList& kept,
                                               PresentationListLoad::Pace pace, QObject* parent)
    : QObject(parent), reads_(reads), kept_(kept), pace_(pace) {}

PresentationListLoader::~PresentationListLoader() {
    stop();
}

void PresentationListLoader::start() {
    stop();
    loading_ = true;
    ticket_ = reads_.requestInParts<PresentationListFetched, ListPtr>(
        this,
        [kept = kept_.snapshot(), pace = pace_](
            data::Database& db, const reads::BackgroundReads::HandOn<ListPtr>& handOn) {
            return fetchPresentationList(db, kept, pace, handOn);
        },
        [this](ListPtr soFar) { emit rowsAdded(std::move(soFar)); },
        [this](PresentationListFetched fetched) {
            loading_ = false;
            try {
                keep(fetched);
            } catch (const std::exception&) {
                emit failed(std::current_exception());
                return;
            }
            emit finished(fetched.list());
        },
        [this](std::exception_ptr error) {
            loading_ = false;
            emit failed(std::move(error));
        });
}

void PresentationListLoader::stop() {
    ticket_.cancel();
    loading_ = false;
}

void PresentationListLoader::keep(const PresentationListFetched& fetched) {
    if (fetched.atHand.list) {
        kept_.took(fetched.atHand);
    } else {
        kept_.readFrom(fetched.read);  // stores it when it may be kept
    }
}

}  // namespace ley5127::lookup
