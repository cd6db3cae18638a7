#include "PresentationListLoader.h"

#include "KeptPresentationList.h"

namespace ley5127::lookup {

PresentationListLoader::PresentationListLoader(data::Database& db, KeptPresentationList& kept,
                                               PresentationListLoad::Pace pace, QObject* parent)
    : QObject(parent), db_(db), kept_(kept), pace_(pace) {
    // Each piece from the event loop, so the dialog repaints and takes keys between pieces.
    nextPiece_.setSingleShot(true);
    nextPiece_.setInterval(0);
    connect(&nextPiece_, &QTimer::timeout, this, &PresentationListLoader::readNextPiece);
}

PresentationListLoader::~PresentationListLoader() = default;

void PresentationListLoader::start() {
    stop();
    std::shared_ptr<const PresentationList> atHand;
    try {
        atHand = kept_.atHand(db_);
        if (!atHand) {
            load_ = std::make_unique<PresentationListLoad>(db_, pace_);
        }
    } catch (const std::exception&) {
        failWithCaughtError();
        return;
    }
    if (atHand) {
        emit finished(atHand);
    } else {
        handOn(nullptr);
    }
}

void PresentationListLoader::stop() {
    nextPiece_.stop();
    load_.reset();
}

void PresentationListLoader::readNextPiece() {
    if (!load_) {
        return;
    }
    const std::shared_ptr<const PresentationList> shown = load_->list();
    try {
        load_->readPiece();
    } catch (const std::exception&) {
        failWithCaughtError();
        return;
    }
    handOn(shown);
}

void PresentationListLoader::handOn(const std::shared_ptr<const PresentationList>& shown) {
    if (!load_->finished()) {
        nextPiece_.start();
        if (load_->list() != shown) {
            emit rowsAdded(load_->list());
        }
        return;
    }
    const PresentationListRead read = load_->read();
    stop();
    try {
        kept_.readFrom(read);
    } catch (const std::exception&) {
        failWithCaughtError();
        return;
    }
    emit finished(read.list);
}

void PresentationListLoader::failWithCaughtError() {
    stop();
    emit failed(std::current_exception());
}

}  // namespace ley5127::lookup
