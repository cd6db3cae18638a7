/*
 * Turns a path into a Snapshot that later reads share. openSnapshot takes the file's stamp, opens
 * the source, parses the header from one prefix read and then settles the code page, each step
 * using what the earlier ones stored in the snapshot. A failing step ends the work with null, and
 * `cut` separates a file caught in mid-write or replaced from one that fails otherwise. readHead
 * fetches the fixed header bytes again, for comparison with those kept here.
 */
#include "data/dbf/DbfSnapshot.h"

#include "data/dbf/StampSettling.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace ley5127::data::dbf {

std::string label(const QString& path) {
    return QDir::toNativeSeparators(path).toUtf8().toStdString();
}

QString findIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
#ifndef _WIN32
    // Where letter case tells files apart, the name as written is the usual hit. (Windows would
    // find it in any case and give the case asked for, not the file's: the index cache and the
    // messages name a file as it is stored.)
    const QFileInfo exact(dir.filePath(name));
    if (exact.isFile()) {
        return exact.absoluteFilePath();
    }
#endif
    if (!dir.exists()) {
        return {};
    }
    // The listing is sorted by name, so when several names differ only in letter case, the first
    // in that order is taken.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.absoluteFilePath(candidate);
        }
    }
    return {};
}

namespace {

// A .cpg file beside the table wins over the header's language driver byte, and that byte over
// sampling the text. A .cpg that is present but unreadable or unknown is an error; it does not
// fall back to the other two.
bool resolveCodePage(Snapshot& s, std::string& error) {
    const QFileInfo info(s.path);
    QString base = info.fileName();
    base.chop(4);  // ".dbf" in any case
    const QString cpg = findIgnoringCase(info.absolutePath(), base + QStringLiteral(".cpg"));
    if (!cpg.isEmpty()) {
        QFile file(cpg);
        if (!file.open(QIODevice::ReadOnly)) {
            error = "cannot read its code page file " + label(cpg);
            return false;
        }
        const QByteArray text = file.read(256);
        const std::optional<int> number =
            parseCpgText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        if (!number) {
            error = "its code page file " + label(cpg) + " names no known code page ('" +
                    printable(reinterpret_cast<const std::uint8_t*>(text.constData()),
                              static_cast<std::size_t>(text.size())) +
                    "')";
            return false;
        }
        s.page = CodePage::byNumber(*number);
        if (s.page == nullptr) {
            error = "code page " + std::to_string(*number) + " (named by " + label(cpg) +
                    ") is not supported";
            return false;
        }
        return true;
    }
    int number = codePageOfLanguageDriver(s.header.languageDriver);
    // 0 means the driver byte settles nothing. Sampling reads records, so the header must be
    // parsed and the source open by now.
    if (number == 0) {
        number = detectCodePage(s.header, s.source);
    }
    s.page = CodePage::byNumber(number);
    if (s.page == nullptr) {
        static const char digits[] = "0123456789ABCDEF";
        const std::string driver = {'0', 'x', digits[s.header.languageDriver >> 4],
                                    digits[s.header.languageDriver & 0xF]};
        error = "code page " + std::to_string(number) + " (language driver " + driver +
                ") is not supported";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Snapshot> openSnapshot(const QString& path, const SettleTimes& settle,
                                       std::string& error, bool& cut) {
    cut = false;
    auto s = std::make_shared<Snapshot>();
    s->path = path;
    s->label = label(path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    s->cacheKey = (canonical.isEmpty() ? path : canonical).toUtf8().toStdString();
    // Stamped before the file is opened and read, so that a change during those steps can show as
    // a different stamp in ReadRun::check().
    if (!readFileStamp(path, s->stamp)) {
        error = "cannot read the file";
        return nullptr;
    }
    s->settled = timeToSettle(s->stamp, nowNs(), settle).count() == 0;
    switch (s->source.open(error)) {
        case FileSource::Opened::Yes:
            break;
        case FileSource::Opened::Replaced:
            cut = true;
            return nullptr;
        case FileSource::Opened::Failed:
            return nullptr;
    }
    const std::uint64_t fileSize = s->source.size();
    std::vector<std::uint8_t> prefix(
        static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kMaxHeaderBytes)));
    const std::size_t got = s->source.readAt(0, prefix.data(), prefix.size());
    if (!parseHeader(prefix.data(), got, fileSize, s->header, error)) {
        // Fewer than 32 bytes read means the fixed part is incomplete; testing that first also
        // keeps the indexing of bytes 8 and 9 within the prefix. Those two hold the header length,
        // low byte first: 0x61 0x01 is 353, so a file of 200 bytes counts as cut. Other header
        // errors leave `cut` false.
        cut = got < s->head.size() ||
              static_cast<std::uint64_t>(prefix[8] | (prefix[9] << 8)) > fileSize;
        return nullptr;
    }
    // Both copies rely on parseHeader having accepted a header length of at least 32 that lies
    // within the prefix.
    std::copy_n(prefix.begin(), s->head.size(), s->head.begin());
    s->fieldList.assign(prefix.begin() + static_cast<std::ptrdiff_t>(s->head.size()),
                        prefix.begin() + s->header.headerLength);
    if (!resolveCodePage(*s, error)) {
        return nullptr;
    }
    return s;
}

// A short read gives false, which ReadRun::check() reports as a changed file.
bool readHead(Snapshot& s, HeadBytes& head) {
    return s.source.readAt(0, head.data(), head.size()) == head.size();
}

}  // namespace ley5127::data::dbf
