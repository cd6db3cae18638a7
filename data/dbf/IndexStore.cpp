#include "data/dbf/IndexStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>
#include <vector>

#include "common/BoundedCacheFolder.h"
#include "data/dbf/ByteRecords.h"

namespace ley5127::data::dbf {

namespace {

// Changed whenever the layout below or the meaning of a key changes.
constexpr char kMagic[8] = {'D', 'B', 'F', 'I', 'D', 'X', '\r', '\n'};
constexpr std::uint32_t kVersion = 1;

using Writer = ByteWriter;
using Reader = ByteReader;

std::vector<char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

void putStamp(Writer& w, const FileStamp& s) {
    w.put(s.size);
    w.put(s.modifiedNs);
    w.put(s.changedNs);
    w.put(s.device);
    w.put(s.inode);
}

bool getStamp(Reader& r, FileStamp& s) {
    return r.get(s.size) && r.get(s.modifiedNs) && r.get(s.changedNs) && r.get(s.device) &&
           r.get(s.inode);
}

// The file: magic, version, payload length and checksum, then the payload: the file and what of
// it is stored (foreign files are told by these), its state, then what is stored.
QByteArray wrap(const std::string& path, const std::string& what, const IndexedState& state,
                Writer& stored) {
    Writer payload;
    payload.putVector(bytesOf(path));
    payload.putVector(bytesOf(what));
    putStamp(payload, state.stamp);
    payload.put(state.head);
    payload.putVector(state.fieldList);
    payload.put<std::uint64_t>(state.records);
    payload.putVector(state.lastRecord);
    payload.bytes().append(stored.bytes());
    return sealedBytes(kMagic, kVersion, payload.bytes());
}

// The reader of what is stored, after the state; nothing when the file is not one of ours for
// this file and what.
std::optional<Reader> unwrap(const QByteArray& bytes, const std::string& path,
                             const std::string& what, IndexedState& st) {
    std::optional<Reader> sealed = unsealedBytes(bytes, kMagic, kVersion);
    if (!sealed) {
        return std::nullopt;
    }
    Reader& r = *sealed;
    std::vector<char> storedPath;
    std::vector<char> storedWhat;
    if (!r.getVector(storedPath) || storedPath != bytesOf(path) || !r.getVector(storedWhat) ||
        storedWhat != bytesOf(what) || !getStamp(r, st.stamp) || !r.get(st.head) ||
        !r.getVector(st.fieldList) || !r.get(st.records) || !r.getVector(st.lastRecord)) {
        return std::nullopt;
    }
    return r;
}

std::string indexWhat(std::size_t column) {
    return "index " + std::to_string(column);
}

std::string copyWhat(std::uint64_t columns) {
    return "copy " + std::to_string(columns);
}

}  // namespace

QString IndexStore::defaultFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("dbf-indexes"));
}

QString IndexStore::fileFor(const std::string& path, const std::string& what) const {
    const std::string name = path + '\n' + what;
    return QDir(folder_).filePath(QString::number(bytesKey(name), 16).rightJustified(16, u'0') +
                                  QStringLiteral(".idx"));
}

QString IndexStore::fileFor(const std::string& path, std::size_t column) const {
    return fileFor(path, indexWhat(column));
}

QByteArray IndexStore::read(const std::string& path, const std::string& what) const {
    if (folder_.isEmpty()) {
        return {};
    }
    QFile file(fileFor(path, what));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.readAll();
    common::BoundedCacheFolder::markUsed(file);
    return bytes;
}

void IndexStore::write(const std::string& path, const std::string& what,
                       const QByteArray& bytes) const {
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        return;
    }
    QSaveFile file(fileFor(path, what));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(bytes);
    if (file.commit()) {
        trim();
    }
}

bool IndexStore::parseIndex(const QByteArray& bytes, const std::string& path, std::size_t column,
                            StoredIndex& out) {
    std::optional<Reader> r = unwrap(bytes, path, indexWhat(column), out.state);
    IndexParts parts;
    if (!r || !r->getVector(parts.keys) || !r->getVector(parts.starts) ||
        !r->getVector(parts.rows) || !r->atEnd()) {
        return false;
    }
    out.index = EqualityIndex::fromParts(std::move(parts), out.state.records);
    return out.index != nullptr;
}

QByteArray IndexStore::indexBytes(const std::string& path, std::size_t column,
                                  const StoredIndex& stored) {
    const IndexParts parts = stored.index->parts();
    Writer w;
    w.putVector(parts.keys);
    w.putVector(parts.starts);
    w.putVector(parts.rows);
    return wrap(path, indexWhat(column), stored.state, w);
}

QByteArray IndexStore::indexBytesWithRest(const std::string& path, std::size_t column,
                                          const QByteArray& rest) {
    Writer payload;
    payload.putVector(bytesOf(path));
    payload.putVector(bytesOf(indexWhat(column)));
    payload.bytes().append(rest);
    return sealedBytes(kMagic, kVersion, payload.bytes());
}

bool IndexStore::load(const std::string& path, std::size_t column, StoredIndex& out) const {
    return parseIndex(read(path, indexWhat(column)), path, column, out);
}

void IndexStore::save(const std::string& path, std::size_t column,
                      const StoredIndex& stored) const {
    if (folder_.isEmpty() || !stored.index) {
        return;  // nothing is stored: the bytes are not even made
    }
    write(path, indexWhat(column), indexBytes(path, column, stored));
}

bool IndexStore::loadCopy(const std::string& path, const Header& header, std::uint64_t columns,
                          StoredCopy& out) const {
    const std::string what = copyWhat(columns);
    const QByteArray bytes = read(path, what);
    std::optional<Reader> r = unwrap(bytes, path, what, out.state);
    std::vector<std::uint8_t> copied;
    if (!r || !r->getVector(copied) || !r->atEnd()) {
        return false;
    }
    out.copy = ColumnCopy::fromBytes(header, columns, std::move(copied));
    return out.copy != nullptr && out.copy->records() == out.state.records;
}

void IndexStore::saveCopy(const std::string& path, const StoredCopy& stored) const {
    if (folder_.isEmpty() || !stored.copy) {
        return;
    }
    Writer w;
    w.putVector(stored.copy->bytes());
    const std::string what = copyWhat(stored.copy->columns());
    write(path, what, wrap(path, what, stored.state, w));
}

void IndexStore::trim() const {
    // "*.idx*" takes in the half-written files of a process that stopped.
    common::BoundedCacheFolder(folder_, QStringLiteral("*.idx*"), boundBytes_).trim();
}

}  // namespace ley5127::data::dbf
