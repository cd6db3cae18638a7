#pragma once

// The pure dBASE III/IV reader: the header and field list (DbfHeader.cpp), the records
// (DbfRecords.cpp) and the decoding of field values (DbfValues.cpp), from bytes. Plain C++ (no Qt,
// no SQLite) so that tests and the fuzz target drive it directly. The handling of every malformed
// input is listed in docs/dbase-reader.md.
//
// Numbers are parsed here, digit by digit (std::from_chars only for the rare long ones): never
// with atof/strtod or anything that reads the computer's regional settings.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ley5127::data::dbf {

// How a field's values reach SQL.
enum class FieldKind : std::uint8_t {
    Text,     // C: text, trailing blanks trimmed, converted to UTF-8
    Integer,  // N/F without decimals: 64-bit integer
    Real,     // N/F with decimals: double
    Date,     // D: ISO text YYYY-MM-DD
    Logical,  // L: 1 / 0
    Memo,     // M (and B, G, P): the memo file is not read; always NULL
};

struct Field {
    std::string name;  // as stored (bytes up to the first NUL, trailing blanks trimmed)
    char type = 0;
    std::uint8_t width = 0;
    std::uint8_t decimals = 0;
    std::uint32_t offset = 0;  // from the start of the record (the deletion flag is byte 0)
    FieldKind kind = FieldKind::Text;
};

struct Header {
    std::uint8_t version = 0;
    bool memoFlag = false;            // version bit 0x80 or 0x08 (dBASE IV 0x8B)
    std::uint8_t indexFlag = 0;       // byte 28: a production .mdx exists (ignored)
    std::uint8_t languageDriver = 0;  // byte 29
    std::uint32_t declaredRecords = 0;
    std::uint16_t headerLength = 0;
    std::uint16_t recordLength = 0;
    std::vector<Field> fields;
    std::uint64_t recordsInFile = 0;  // whole records between the header and the end of file
    std::uint64_t recordCount = 0;    // the smaller of the two: the most records one can read
};

// Every header field fits in its first 65535 bytes: callers may pass just that much.
inline constexpr std::size_t kMaxHeaderBytes = 65535;

// Parses the header of a file of fileSize bytes whose first `available` bytes are at data.
// On failure returns false with a message (without the file name).
bool parseHeader(const std::uint8_t* data, std::size_t available, std::uint64_t fileSize,
                 Header& out, std::string& error);

// Two headers describe the same columns (names, types, widths, decimals).
bool sameFields(const Header& a, const Header& b);

// ---- Records -------------------------------------------------------------------------------

enum class RecordState : std::uint8_t { Active, Deleted, End, Invalid };

// ' ' active, '*' deleted, 0x1A end of data (an end marker in mid-file ends the table there),
// anything else invalid (an error).
inline RecordState recordState(std::uint8_t flag) {
    switch (flag) {
        case ' ':
            return RecordState::Active;
        case '*':
            return RecordState::Deleted;
        case 0x1A:
            return RecordState::End;
        default:
            return RecordState::Invalid;
    }
}

// Where record bytes come from: a file (the SQLite module) or memory (tests, fuzzing).
// Told how far a long pass over a file's records has got (bytes of records read so far, and in
// all), every few thousand records; false stops the pass, which then keeps nothing.
using PassProgress = std::function<bool(std::uint64_t bytesRead, std::uint64_t bytesTotal)>;

// How often a pass tells its progress, in records.
inline constexpr std::uint64_t kPassProgressRecords = 4096;

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Copies up to size bytes at offset; returns how many were copied (fewer at end of file or
    // on a read error).
    virtual std::size_t readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) = 0;
};

class MemoryByteSource final : public ByteSource {
  public:
    MemoryByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) override;

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

// Reads records in blocks: a scan costs one read per block, a lookup one read per cluster of
// nearby records. One per cursor; not thread-safe.
class RecordReader {
  public:
    static constexpr std::size_t kDefaultBlockBytes = 256 * 1024;

    RecordReader(const Header& header, ByteSource& source,
                 std::size_t blockBytes = kDefaultBlockBytes);

    // The bytes of record r (< recordCount), reading a block from r up to lastWanted (inclusive)
    // when r is not buffered; nullptr when the source could not deliver the record (file cut).
    const std::uint8_t* fetch(std::uint64_t r, std::uint64_t lastWanted) {
        if (r - first_ < count_) {
            return buffer_.get() + (r - first_) * recordLength_;
        }
        return load(r, lastWanted);
    }
    const std::uint8_t* fetch(std::uint64_t r) { return fetch(r, recordCount_ - 1); }
    bool isBuffered(std::uint64_t r) const { return r - first_ < count_; }
    std::uint64_t blockRecords() const { return blockRecords_; }

  private:
    const std::uint8_t* load(std::uint64_t r, std::uint64_t lastWanted);

    ByteSource& source_;
    std::uint64_t headerLength_;
    std::uint64_t recordLength_;
    std::uint64_t recordCount_;
    std::uint64_t blockRecords_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::uint64_t first_ = 0;
    std::uint64_t count_ = 0;
};

// ---- Values --------------------------------------------------------------------------------

struct NumberValue {
    enum Kind : std::uint8_t { Null, Integer, Real, Error };
    Kind kind = Null;
    std::int64_t integer = 0;
    double real = 0.0;
    const char* problem = nullptr;  // for Error: a static text
};

// An N or F field. All blanks (spaces or NULs) is NULL. Leading/trailing blanks and a sign are
// allowed; a decimal comma only where the field's decimals say the point belongs; an exponent
// only after digits. Without decimals and without a fractional part: Integer (Real when it does
// not fit in 64 bits); otherwise Real, correctly rounded. NUL mixed with digits, '*' (overflow)
// and anything else: Error.
NumberValue decodeNumber(const std::uint8_t* p, std::size_t width, unsigned decimals);

enum class DateStatus : std::uint8_t { Null, Valid, Invalid };
// A D field: all blanks or "00000000" is NULL; a valid calendar date YYYYMMDD (year 1..9999) is
// written to iso as "YYYY-MM-DD" (10 chars, no terminator); anything else is Invalid.
DateStatus decodeDate(const std::uint8_t* p, std::size_t width, char iso[10]);

// An L field: 1 (T t Y y), 0 (F f N n), -1 NULL ('?', blank, NUL), -2 invalid.
int decodeLogical(std::uint8_t b);

// A C field's text length: up to the first NUL, trailing blanks trimmed (0 means NULL).
inline std::size_t textLength(const std::uint8_t* p, std::size_t width) {
    std::size_t n = 0;
    while (n < width && p[n] != 0) {
        ++n;
    }
    while (n > 0 && p[n - 1] == ' ') {
        --n;
    }
    return n;
}

// The problems of a file caught while it is written (or damaged): it ends inside a record the
// header counts, or an end mark (0x1A) stands where the header counts a record.
std::string cutRecordError(std::uint64_t record);
std::string earlyEndError(std::uint64_t record, std::uint64_t declared);

// A printable form of raw field bytes for error messages (ASCII kept, others as \xNN).
std::string printable(const std::uint8_t* p, std::size_t size);

// "record N, field NAME: problem 'value'" for a value that cannot be decoded.
std::string valueError(std::uint64_t record, const Field& field, const std::uint8_t* fieldBytes,
                       const char* problem);

// Samples up to maxRecords records spread over the table and returns the code page the text
// fields suggest (850 or 1252, see CodePageDetector).
int detectCodePage(const Header& header, ByteSource& source, std::uint64_t maxRecords = 4096);

}  // namespace ley5127::data::dbf
