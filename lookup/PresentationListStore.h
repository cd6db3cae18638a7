#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace ley5127::data {
struct LinkedFileState;
}

namespace ley5127::lookup {

class PresentationList;

// The search list kept on this computer between runs, in the user's cache folder (never beside
// t591Pres, which may be on a share), one file for each t591Pres by its canonical path. A stored
// list serves only the exact state of the file it was read from (path, stamp and fixed header
// bytes); a file that is short, altered, of another layout or written for another state is
// ignored, and the next save writes it again. The folder is kept under a size bound, the lists
// least recently used going first.
class PresentationListStore {
  public:
    // Room for many folders' lists: one of half a million presentations takes some 11 MB.
    static constexpr std::int64_t kDefaultBoundBytes = 256LL * 1024 * 1024;

    // folder empty: nothing is stored.
    explicit PresentationListStore(QString folder, std::int64_t boundBytes = kDefaultBoundBytes)
        : folder_(std::move(folder)), boundBytes_(boundBytes) {}

    // The platform's cache folder of this user, for the search lists.
    static QString defaultFolder();

    // The file that holds the list of the file at canonicalPath.
    QString fileFor(const QString& canonicalPath) const;

    // The list read from the file in state, when one is stored for exactly that state.
    std::shared_ptr<const PresentationList> load(const data::LinkedFileState& state) const;
    // Written whole under another name and renamed, so a reader never sees half a file.
    void save(const data::LinkedFileState& state, const PresentationList& list) const;

  private:
    QString folder_;
    std::int64_t boundBytes_;
};

}  // namespace ley5127::lookup
