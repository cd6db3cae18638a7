#pragma once

#include <QObject>
#include <exception>
#include <memory>

#include "PresentationList.h"
#include "PresentationListLoad.h"
#include "reads/ReadTicket.h"

namespace ley5127::reads {
class BackgroundReads;
}

namespace ley5127::lookup {

class KeptPresentationList;
struct PresentationListFetched;

// Brings the search list to a dialog from the reads' thread (fetchPresentationList): the list at
// hand, or else read a piece at a time there, the rows read so far handed on each time they are
// ordered again, and the whole list kept as KeptPresentationList keeps one. Only values cross
// from the reads' thread (immutable lists, the file's states, a caught error); the kept list is
// touched here alone, on the thread of the loader.
class PresentationListLoader : public QObject {
    Q_OBJECT

  public:
    PresentationListLoader(reads::BackgroundReads& reads, KeptPresentationList& kept,
                           PresentationListLoad::Pace pace, QObject* parent = nullptr);
    PresentationListLoader(reads::BackgroundReads& reads, KeptPresentationList& kept,
                           QObject* parent = nullptr)
        : PresentationListLoader(reads, kept, PresentationListLoad::Pace(), parent) {}
    ~PresentationListLoader() override;

    // Asks for the list as t591Pres is now; rowsAdded, then finished or failed, follow from the
    // event loop. A fetch under way is cancelled and starts over.
    void start();
    // Cancels the fetch under way: nothing more of it is handed on, nor kept.
    void stop();
    // Whether a fetch is under way.
    bool isLoading() const { return loading_; }

  signals:
    // The rows read so far in the list's order, each time they are ordered again (from the
    // first rows again when the file changed under the read).
    void rowsAdded(std::shared_ptr<const PresentationList> soFar);
    // The whole list, already kept.
    void finished(std::shared_ptr<const PresentationList> list);
    // The fetch stopped on error (a DbError as the query on t591Pres throws); the lists handed
    // on before stay valid.
    void failed(std::exception_ptr error);

  private:
    void keep(const PresentationListFetched& fetched);

    reads::BackgroundReads& reads_;
    KeptPresentationList& kept_;
    PresentationListLoad::Pace pace_;
    reads::ReadTicket ticket_;
    bool loading_ = false;
};

}  // namespace ley5127::lookup
