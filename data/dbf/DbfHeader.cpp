// The header and field list of a dBASE III/IV file, read and checked from its first bytes.

#include <algorithm>

#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

namespace {

// A field descriptor: 32 bytes each from offset 32, the list ended by 0x0D.
constexpr std::size_t kDescriptorBytes = 32;
constexpr std::size_t kFixedBytes = 32;

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::string hexByte(unsigned b) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    s.push_back(digits[(b >> 4) & 0xF]);
    s.push_back(digits[b & 0xF]);
    return s;
}

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperAscii(a[i]) != upperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

std::string fieldLabel(std::size_t index, const std::string& name) {
    std::string s = "field " + std::to_string(index + 1);
    if (!name.empty()) {
        s +=
            " (" + printable(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()) + ")";
    }
    return s;
}

// The first 32 bytes: the version, the record count, the header and record lengths, the flags.
bool readFixedPart(const std::uint8_t* data, std::size_t available, std::uint64_t fileSize,
                   Header& out, std::string& error) {
    if (available < kFixedBytes) {
        error = "the file is too short for a dBASE header (" + std::to_string(fileSize) +
                " bytes, at least 32 needed)";
        return false;
    }
    const std::uint8_t version = data[0];
    if (version == 0x04 || version == 0x8C) {
        error = "dBASE 7 tables are not supported (version byte " + hexByte(version) + ")";
        return false;
    }
    if ((version & 0x07) != 0x03) {
        error = "not a dBASE III/IV table (version byte " + hexByte(version) + ")";
        return false;
    }
    out.version = version;
    out.memoFlag = (version & 0x88) != 0;
    out.declaredRecords = le32(data + 4);
    out.headerLength = le16(data + 8);
    out.recordLength = le16(data + 10);
    out.indexFlag = data[28];
    out.languageDriver = data[29];
    return true;
}

// The header length holds the fixed part, one field and the terminator, and lies within the
// bytes at hand.
bool checkHeaderLength(std::uint32_t headerLength, std::size_t available, std::uint64_t fileSize,
                       std::string& error) {
    if (headerLength < kFixedBytes + kDescriptorBytes + 1) {
        error = "the header length (" + std::to_string(headerLength) +
                ") is too small for a field list";
        return false;
    }
    if (headerLength > fileSize) {
        error = "the header length (" + std::to_string(headerLength) +
                ") runs past the end of the file (" + std::to_string(fileSize) + " bytes)";
        return false;
    }
    if (headerLength > available) {
        error = "the header could not be read whole";
        return false;
    }
    return true;
}

// One descriptor: the name (up to its first NUL, without trailing blanks; some writers fill all
// 11 bytes and leave no NUL, and that name is read whole, as other readers read it), the type,
// the width and the decimals.
void readDescriptor(const std::uint8_t* d, Field& f) {
    std::size_t nameLength = 0;
    while (nameLength < 11 && d[nameLength] != 0) {
        ++nameLength;
    }
    while (nameLength > 0 && d[nameLength - 1] == ' ') {
        --nameLength;
    }
    f.name.assign(reinterpret_cast<const char*>(d), nameLength);
    f.type = static_cast<char>(d[11]);
    f.width = d[16];
    f.decimals = d[17];
}

// No terminator within the header length: tell a length that cuts the list short from a list
// that has no end mark.
std::string missingTerminatorError(const std::uint8_t* data, std::size_t from,
                                   std::size_t available, std::uint32_t headerLength) {
    for (std::size_t o = from; o < available; o += kDescriptorBytes) {
        if (data[o] == 0x0D) {
            return "the header length (" + std::to_string(headerLength) +
                   ") is smaller than the field list";
        }
    }
    return "the field list has no terminator (0x0D)";
}

// The descriptors up to the terminator, whose offset is set in `terminator`.
bool readFieldList(const std::uint8_t* data, std::size_t available, Header& out,
                   std::size_t& terminator, std::string& error) {
    const std::uint32_t headerLength = out.headerLength;
    std::size_t offset = kFixedBytes;
    bool terminated = false;
    while (offset < headerLength) {
        if (data[offset] == 0x0D) {
            terminated = true;
            break;
        }
        if (offset + kDescriptorBytes > headerLength) {
            break;
        }
        Field f;
        readDescriptor(data + offset, f);
        out.fields.push_back(std::move(f));
        offset += kDescriptorBytes;
    }
    if (!terminated) {
        error = missingTerminatorError(data, offset, available, headerLength);
        return false;
    }
    if (out.fields.empty()) {
        error = "the table has no fields";
        return false;
    }
    terminator = offset;
    return true;
}

// The records start right after the terminator. Writers may leave NUL bytes between the two
// (one after the terminator, or a FoxPro-style 263-byte backlink); any other byte there is a
// header length that does not match the field list, and would shift every record.
bool checkPadding(const std::uint8_t* data, std::size_t terminator, std::uint32_t headerLength,
                  std::string& error) {
    for (std::size_t o = terminator + 1; o < headerLength; ++o) {
        if (data[o] != 0x00) {
            error = "the header length (" + std::to_string(headerLength) +
                    ") does not end at the field list's terminator (offset " +
                    std::to_string(terminator) + "): byte " + std::to_string(o) + " is " +
                    hexByte(data[o]) + ", not padding";
            return false;
        }
    }
    return true;
}

// Field i has a name of printable bytes that no field before it has, in any letter case.
bool checkFieldName(const std::vector<Field>& fields, std::size_t i, std::string& error) {
    const Field& f = fields[i];
    if (f.name.empty()) {
        error = fieldLabel(i, f.name) + " has no name";
        return false;
    }
    for (char c : f.name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            error = fieldLabel(i, f.name) + " has an invalid name";
            return false;
        }
    }
    for (std::size_t j = 0; j < i; ++j) {
        if (sameNameIgnoringCase(fields[j].name, f.name)) {
            error = fieldLabel(i, f.name) + " repeats the name of " + fieldLabel(j, fields[j].name);
            return false;
        }
    }
    return true;
}

// How field i's values reach SQL, from its type; a date or logical of the wrong width, or an
// unknown type, is an error.
bool classifyField(Field& f, std::size_t i, std::string& error) {
    if (f.width == 0) {
        error = fieldLabel(i, f.name) + " has width 0";
        return false;
    }
    switch (f.type) {
        case 'C':
            f.kind = FieldKind::Text;
            return true;
        case 'N':
        case 'F':
            f.kind = f.decimals == 0 ? FieldKind::Integer : FieldKind::Real;
            return true;
        case 'D':
            f.kind = FieldKind::Date;
            if (f.width != 8) {
                error = fieldLabel(i, f.name) + " is a date of width " + std::to_string(f.width) +
                        " (8 expected)";
                return false;
            }
            return true;
        case 'L':
            f.kind = FieldKind::Logical;
            if (f.width != 1) {
                error = fieldLabel(i, f.name) + " is a logical of width " +
                        std::to_string(f.width) + " (1 expected)";
                return false;
            }
            return true;
        case 'M':
        case 'B':
        case 'G':
        case 'P':
            f.kind = FieldKind::Memo;
            return true;
        default: {
            const auto b = static_cast<std::uint8_t>(f.type);
            error = fieldLabel(i, f.name) + " has an unknown type '" + printable(&b, 1) + "'";
            return false;
        }
    }
}

// Checks every field and places it in the record, whose length must be the widths' sum plus the
// deletion flag.
bool placeFields(Header& out, std::string& error) {
    std::uint32_t position = 1;  // byte 0 of a record is the deletion flag
    for (std::size_t i = 0; i < out.fields.size(); ++i) {
        Field& f = out.fields[i];
        if (!checkFieldName(out.fields, i, error) || !classifyField(f, i, error)) {
            return false;
        }
        f.offset = position;
        position += f.width;
    }
    if (out.recordLength != position) {
        error = "the record length (" + std::to_string(out.recordLength) +
                ") differs from the field widths plus the deletion flag (" +
                std::to_string(position) + ")";
        return false;
    }
    return true;
}

}  // namespace

bool parseHeader(const std::uint8_t* data, std::size_t available, std::uint64_t fileSize,
                 Header& out, std::string& error) {
    out = Header{};
    available = static_cast<std::size_t>(std::min<std::uint64_t>(available, fileSize));
    std::size_t terminator = 0;
    if (!readFixedPart(data, available, fileSize, out, error) ||
        !checkHeaderLength(out.headerLength, available, fileSize, error) ||
        !readFieldList(data, available, out, terminator, error) ||
        !checkPadding(data, terminator, out.headerLength, error) || !placeFields(out, error)) {
        return false;
    }
    out.recordsInFile = (fileSize - out.headerLength) / out.recordLength;
    out.recordCount = std::min<std::uint64_t>(out.declaredRecords, out.recordsInFile);
    return true;
}

bool sameFields(const Header& a, const Header& b) {
    if (a.fields.size() != b.fields.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        const Field& x = a.fields[i];
        const Field& y = b.fields[i];
        if (x.name != y.name || x.type != y.type || x.width != y.width ||
            x.decimals != y.decimals) {
            return false;
        }
    }
    return true;
}

}  // namespace ley5127::data::dbf
