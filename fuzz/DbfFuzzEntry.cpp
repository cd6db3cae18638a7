#include "fuzz/DbfFuzzEntry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/dbf/CodePage.h"
#include "data/dbf/DbfIndex.h"
#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

namespace {

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// An independent reading of a number the reader accepted: the trimmed text, without a '+' and
// with a decimal comma as a point, through std::from_chars. The reader must agree exactly.
void checkNumberAgainstFromChars(const std::uint8_t* p, std::size_t width, const NumberValue& v) {
    std::string text;
    for (std::size_t i = 0; i < width; ++i) {
        const char c = static_cast<char>(p[i]);
        if (c == ' ' || c == '+') {
            continue;
        }
        text.push_back(c == ',' ? '.' : c);
    }
    double expected = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), expected,
                                   std::chars_format::general);
    check(r.ec == std::errc() && r.ptr == text.data() + text.size());
    if (v.kind == NumberValue::Real) {
        check(v.real == expected);
    } else if (v.integer > -(std::int64_t{1} << 53) && v.integer < (std::int64_t{1} << 53)) {
        check(static_cast<double>(v.integer) == expected);
    }
}

}  // namespace

void runDbfFuzzInput(const std::uint8_t* data, std::size_t size) {
    // Side entries: the .cpg parser and the detector on raw bytes.
    (void)parseCpgText(
        std::string_view(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 40)));
    CodePageDetector detector;
    detector.add(data, size);
    check(detector.result() == 850 || detector.result() == 1252);

    Header header;
    std::string error;
    if (!parseHeader(data, size, size, header, error)) {
        check(!error.empty());
        return;
    }
    check(header.recordCount <= header.recordsInFile);
    check(header.headerLength + header.recordCount * header.recordLength <= size);

    MemoryByteSource source(data, size);
    int number = codePageOfLanguageDriver(header.languageDriver);
    if (number == 0) {
        number = detectCodePage(header, source);
    }
    const CodePage* page = CodePage::byNumber(number);
    if (page == nullptr) {
        page = CodePage::byNumber(850);
    }

    const std::size_t columns = header.fields.size();
    std::vector<std::vector<std::pair<std::uint32_t, std::uint64_t>>> keyed(columns);
    std::vector<bool> columnError(columns, false);
    bool walkFailed = false;  // an invalid flag or an end mark: the index build fails too

    const std::size_t blockBytes = 1 + static_cast<std::size_t>(data[size - 1]) * 37;
    RecordReader reader(header, source, blockBytes);
    std::string utf8;
    std::string back;
    for (std::uint64_t r = 0; r < header.recordCount; ++r) {
        const std::uint8_t* record = reader.fetch(r);
        check(record != nullptr);  // the count never exceeds what the bytes hold
        const RecordState state = recordState(record[0]);
        if (state == RecordState::End || state == RecordState::Invalid) {
            walkFailed = true;
            break;
        }
        if (state == RecordState::Deleted) {
            // Indexed too, for a lookup checks the flag; a scan never decodes its values.
            for (std::size_t c = 0; c < columns; ++c) {
                const Field& f = header.fields[c];
                std::uint64_t key = 0;
                const char* problem = nullptr;
                if (fieldKey(f, record + f.offset, key, problem) == KeyStatus::Key) {
                    keyed[c].emplace_back(static_cast<std::uint32_t>(r), key);
                }
            }
            continue;
        }
        for (std::size_t c = 0; c < columns; ++c) {
            const Field& f = header.fields[c];
            const std::uint8_t* bytes = record + f.offset;
            std::uint64_t key = 0;
            const char* problem = nullptr;
            const KeyStatus status = fieldKey(f, bytes, key, problem);
            switch (f.kind) {
                case FieldKind::Text: {
                    const std::size_t n = textLength(bytes, f.width);
                    utf8.clear();
                    page->appendUtf8(bytes, n, utf8);
                    check(page->fromUtf8(utf8, back));
                    check(back == std::string_view(reinterpret_cast<const char*>(bytes), n));
                    check((n == 0) == (status == KeyStatus::Null));
                    if (n > 0) {
                        check(key == textKey(back));
                    }
                    break;
                }
                case FieldKind::Integer:
                case FieldKind::Real: {
                    const NumberValue v = decodeNumber(bytes, f.width, f.decimals);
                    switch (v.kind) {
                        case NumberValue::Null:
                            check(status == KeyStatus::Null);
                            break;
                        case NumberValue::Integer:
                            check(f.decimals == 0);
                            checkNumberAgainstFromChars(bytes, f.width, v);
                            check(status == KeyStatus::Key &&
                                  key == numberKey(static_cast<double>(v.integer)));
                            break;
                        case NumberValue::Real:
                            check(std::isfinite(v.real));
                            checkNumberAgainstFromChars(bytes, f.width, v);
                            check(status == KeyStatus::Key && key == numberKey(v.real));
                            break;
                        case NumberValue::Error:
                            check(v.problem != nullptr && status == KeyStatus::Error);
                            break;
                    }
                    break;
                }
                case FieldKind::Date: {
                    char iso[10];
                    const DateStatus d = decodeDate(bytes, f.width, iso);
                    if (d == DateStatus::Valid) {
                        std::uint64_t isoKey = 0;
                        check(dateKeyFromIso(std::string_view(iso, 10), isoKey));
                        check(status == KeyStatus::Key && key == isoKey);
                    } else {
                        check(status ==
                              (d == DateStatus::Null ? KeyStatus::Null : KeyStatus::Error));
                    }
                    break;
                }
                case FieldKind::Logical: {
                    const int b = decodeLogical(bytes[0]);
                    check(b >= -2 && b <= 1);
                    check((b == -1) == (status == KeyStatus::Null));
                    check((b == -2) == (status == KeyStatus::Error));
                    break;
                }
                case FieldKind::Memo:
                    check(status == KeyStatus::Null);
                    break;
            }
            if (status == KeyStatus::Error) {
                columnError[c] = true;
                (void)valueError(r, f, bytes, problem);
            } else if (status == KeyStatus::Key) {
                keyed[c].emplace_back(static_cast<std::uint32_t>(r), key);
            }
        }
    }

    for (std::size_t c = 0; c < columns; ++c) {
        if (!isIndexable(header.fields[c])) {
            continue;
        }
        const IndexBuildResult built = buildEqualityIndex(header, source, c);
        if (walkFailed || columnError[c]) {
            check(built.index == nullptr && !built.error.empty());
            continue;
        }
        check(built.index != nullptr);
        const EqualityIndex& index = *built.index;
        check(index.rowCount() == keyed[c].size());
        for (const auto& [row, key] : keyed[c]) {
            const std::span<const std::uint32_t> rows = index.find(key);
            check(std::is_sorted(rows.begin(), rows.end()));
            check(std::binary_search(rows.begin(), rows.end(), row));
        }
    }
}

}  // namespace ley5127::data::dbf
