#include "PresentationListStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <bit>
#include <limits>

#include "PresentationList.h"
#include "common/BoundedCacheFolder.h"
#include "data/LinkedFileState.h"
#include "data/SealedBytes.h"

namespace ley5127::lookup {

namespace {

// Changed whenever the layout below or the list's order changes.
constexpr char kMagic[8] = {'P', 'R', 'E', 'S', 'L', 'S', 'T', '\n'};
constexpr std::uint32_t kVersion = 1;

// How a presentation number is kept: the kinds of value the query gives for it.
enum NumberKind : std::uint8_t { kNull = 0, kInteger = 1, kReal = 2 };

bool spansFit(const std::vector<PresentationList::Span>& spans, std::size_t blockSize) {
    return std::all_of(spans.begin(), spans.end(), [blockSize](const PresentationList::Span& s) {
        return s.begin <= s.end && s.end <= blockSize;
    });
}

std::string_view tokenBytes(const data::LinkedFileState& state) {
    return {state.token.constData(), static_cast<std::size_t>(state.token.size())};
}

}  // namespace

QString PresentationListStore::defaultFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("search-lists"));
}

QString PresentationListStore::fileFor(const QString& canonicalPath) const {
    const QByteArray hash =
        QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(folder_).filePath(QString::fromLatin1(hash.left(16)) + QStringLiteral(".list"));
}

std::shared_ptr<const PresentationList> PresentationListStore::load(
    const data::LinkedFileState& state) const {
    if (folder_.isEmpty()) {
        return nullptr;
    }
    QFile file(fileFor(state.path));
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    common::BoundedCacheFolder::markUsed(file);
    std::optional<data::ByteReader> r = data::unsealedBytes(bytes, kMagic, kVersion);
    std::string_view token;
    std::vector<std::uint8_t> kinds;
    std::vector<std::int64_t> values;
    std::string_view names;
    std::string_view folded;
    std::vector<std::uint8_t> wide;
    auto list = std::make_shared<PresentationList>();
    if (!r || !r->getBytes(token) || token != tokenBytes(state) || !r->getVector(kinds) ||
        !r->getVector(values) || !r->getVector(list->nameOf_) || !r->getBytes(names) ||
        !r->getVector(list->nameSpans_) || !r->getBytes(folded) ||
        !r->getVector(list->foldedSpans_) || !r->getVector(wide) || !r->atEnd()) {
        return nullptr;
    }
    // Every count and place checked, so that no bytes can make the list read outside itself.
    const std::size_t nameCount = list->nameSpans_.size();
    if (kinds.size() != values.size() || kinds.size() != list->nameOf_.size() ||
        kinds.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        nameCount == 0 || list->foldedSpans_.size() != nameCount || wide.size() != nameCount ||
        !spansFit(list->nameSpans_, names.size()) || !spansFit(list->foldedSpans_, folded.size()) ||
        !std::all_of(list->nameOf_.begin(), list->nameOf_.end(),
                     [nameCount](std::uint32_t id) { return id < nameCount; })) {
        return nullptr;
    }
    list->numbers_.reserve(kinds.size());
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        switch (kinds[row]) {
            case kNull:
                list->numbers_.emplace_back();
                break;
            case kInteger:
                list->numbers_.emplace_back(static_cast<qlonglong>(values[row]));
                break;
            case kReal:
                list->numbers_.emplace_back(std::bit_cast<double>(values[row]));
                break;
            default:
                return nullptr;
        }
    }
    list->names_.assign(names);
    list->folded_.assign(folded);
    list->wide_.assign(wide.begin(), wide.end());
    return list;
}

void PresentationListStore::save(const data::LinkedFileState& state,
                                 const PresentationList& list) const {
    if (folder_.isEmpty()) {
        return;
    }
    std::vector<std::uint8_t> kinds;
    std::vector<std::int64_t> values;
    kinds.reserve(list.numbers_.size());
    values.reserve(list.numbers_.size());
    for (const QVariant& number : list.numbers_) {
        switch (number.typeId()) {
            case QMetaType::UnknownType:
                kinds.push_back(kNull);
                values.push_back(0);
                break;
            case QMetaType::LongLong:
                kinds.push_back(kInteger);
                values.push_back(number.toLongLong());
                break;
            case QMetaType::Double:
                kinds.push_back(kReal);
                values.push_back(std::bit_cast<std::int64_t>(number.toDouble()));
                break;
            default:
                return;  // a kind the query does not give for a number: not kept
        }
    }
    data::ByteWriter w;
    w.putBytes(tokenBytes(state));
    w.putVector(kinds);
    w.putVector(values);
    w.putVector(list.nameOf_);
    w.putBytes(list.names_);
    w.putVector(list.nameSpans_);
    w.putBytes(list.folded_);
    w.putVector(list.foldedSpans_);
    w.putVector(std::vector<std::uint8_t>(list.wide_.begin(), list.wide_.end()));
    if (!QDir().mkpath(folder_)) {
        return;
    }
    QSaveFile file(fileFor(state.path));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(data::sealedBytes(kMagic, kVersion, w.bytes()));
        if (file.commit()) {
            // "*.list*" takes in the half-written files of a process that stopped.
            common::BoundedCacheFolder(folder_, QStringLiteral("*.list*"), boundBytes_).trim();
        }
    }
}

}  // namespace ley5127::lookup
