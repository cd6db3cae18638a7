#include "PresentationListRead.h"

namespace ley5127::lookup {

std::optional<data::LinkedFileState> presentationFileState(data::Database& db) {
    return data::linkedFileState(db, QStringLiteral("t591Pres"));
}

PresentationListRead readPresentationList(data::Database& db,
                                          std::optional<data::LinkedFileState> before) {
    PresentationListRead read{PresentationList::ordered(PresentationList::read(db)),
                              std::move(before), std::nullopt};
    read.after = presentationFileState(db);
    return read;
}

}  // namespace ley5127::lookup
