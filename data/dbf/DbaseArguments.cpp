// The argument list of a dbase4 table: the folder and table as hexadecimal UTF-8, and index=0|1.

#include "data/dbf/DbaseArguments.h"

#include <QByteArray>
#include <string_view>

#include "data/dbf/DbfSnapshot.h"

namespace ley5127::data::dbf {

namespace {

QString hexOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

bool unhex(std::string_view text, QByteArray& out) {
    if (text.size() % 2 != 0) {
        return false;
    }
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!ok) {
            return false;
        }
    }
    out = QByteArray::fromHex(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    return true;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

QString dbaseModuleArguments(const QString& folder, const QString& sourceTable, bool useIndex) {
    return QStringLiteral("folder='%1', table='%2', index=%3")
        .arg(hexOf(folder.toUtf8()), hexOf(sourceTable.toUtf8()),
             useIndex ? QStringLiteral("1") : QStringLiteral("0"));
}

bool parseDbaseArguments(int argc, const char* const* argv, DbaseArguments& args,
                         std::string& error) {
    bool haveFolder = false;
    bool haveTable = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = trimmed(argv[i]);
        const std::size_t eq = arg.find('=');
        if (eq == std::string_view::npos) {
            error = "argument '" + std::string(arg) + "' is not name=value";
            return false;
        }
        const std::string_view name = trimmed(arg.substr(0, eq));
        std::string_view value = trimmed(arg.substr(eq + 1));
        if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        QByteArray bytes;
        if (name == "folder" || name == "table") {
            if (!unhex(value, bytes)) {
                error = "argument " + std::string(name) + " is not hexadecimal UTF-8";
                return false;
            }
            if (name == "folder") {
                args.folder = QString::fromUtf8(bytes);
                haveFolder = true;
            } else {
                args.table = QString::fromUtf8(bytes);
                haveTable = true;
            }
        } else if (name == "index") {
            if (value != "0" && value != "1") {
                error = "argument index must be 0 or 1";
                return false;
            }
            args.useIndex = value == "1";
        } else {
            error = "unknown argument '" + std::string(name) + "'";
            return false;
        }
    }
    if (!haveFolder || !haveTable || args.table.isEmpty()) {
        error = "the arguments must name the folder and the table";
        return false;
    }
    return true;
}

QString findDbfFile(const QString& folder, const QString& sourceTable) {
    if (sourceTable.isEmpty() || sourceTable.contains(QLatin1Char('/')) ||
        sourceTable.contains(QLatin1Char('\\'))) {
        return {};
    }
    return findIgnoringCase(folder, sourceTable + QStringLiteral(".dbf"));
}

}  // namespace ley5127::data::dbf
