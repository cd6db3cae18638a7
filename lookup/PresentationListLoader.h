#pragma once

#include <QObject>
#include <QTimer>
#include <exception>
#include <memory>

#include "PresentationList.h"
#include "PresentationListLoad.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::lookup {

class KeptPresentationList;

// Brings the search list to a dialog: the list at hand at once; else read a piece at a time
// (PresentationListLoad) from the event loop, handing on the rows read so far each time they are
// ordered again, and the whole list kept as KeptPresentationList keeps one. Only values leave
// the reading (immutable lists, the file's states, a caught error), so the reading can move to a
// thread of its own with its own connection; the kept list is touched here alone.
class PresentationListLoader : public QObject {
    Q_OBJECT

  public:
    PresentationListLoader(data::Database& db, KeptPresentationList& kept,
                           PresentationListLoad::Pace pace, QObject* parent = nullptr);
    PresentationListLoader(data::Database& db, KeptPresentationList& kept,
                           QObject* parent = nullptr)
        : PresentationListLoader(db, kept, PresentationListLoad::Pace(), parent) {}
    ~PresentationListLoader() override;

    // Takes the list at hand or reads the first piece: finished, rowsAdded or failed is emitted
    // before it returns, the next pieces follow from the event loop. A read under way starts over.
    void start();
    // Leaves the read; a list left half read is read again from its start at the next start().
    void stop();
    // Whether pieces are still to come.
    bool isLoading() const { return load_ != nullptr; }

  signals:
    // The rows read so far in the list's order, each time they are ordered again (from the
    // first rows again when the file changed under the read).
    void rowsAdded(std::shared_ptr<const PresentationList> soFar);
    // The whole list, already kept.
    void finished(std::shared_ptr<const PresentationList> list);
    // The read stopped on error (a DbError as the query on t591Pres throws); the lists handed on
    // before stay valid.
    void failed(std::exception_ptr error);

  private:
    void readNextPiece();
    // After a piece: the whole list kept and handed on, or the rows so far when they grew.
    void handOn(const std::shared_ptr<const PresentationList>& shown);
    // Called while an error is caught: the read stops and the error is handed on.
    void failWithCaughtError();

    data::Database& db_;
    KeptPresentationList& kept_;
    PresentationListLoad::Pace pace_;
    std::unique_ptr<PresentationListLoad> load_;
    QTimer nextPiece_;
};

}  // namespace ley5127::lookup
