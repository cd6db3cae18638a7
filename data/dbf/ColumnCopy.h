#pragma once

// A copy of a few fields of every record of a file (and of each record's deletion flag), for
// scans that read only those fields: the search list reads the presentation number and name of
// every presentation, a small part of each record. Served in place of the file as a ByteSource
// whose records hold the copied fields and blanks elsewhere, so a scan reads it exactly as it
// reads the file. Plain C++.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

class ColumnCopy {
  public:
    // The fields of columns (bit i: column i) of the header's records, read in one pass; null
    // when the file ends before the counted records (a scan of the file then tells why) or
    // `progress` stopped the pass.
    static std::shared_ptr<const ColumnCopy> build(const Header& header, ByteSource& source,
                                                   std::uint64_t columns,
                                                   const PassProgress& progress = {});
    // Null when the bytes do not fit the header and columns.
    static std::shared_ptr<const ColumnCopy> fromBytes(const Header& header, std::uint64_t columns,
                                                       std::vector<std::uint8_t> bytes);

    std::uint64_t columns() const { return columns_; }
    std::uint64_t records() const { return records_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t memoryBytes() const { return bytes_.capacity() + sizeof(*this); }

    // Writes record r as the file holds it, the fields not copied blank.
    void fillRecord(std::uint64_t r, std::uint8_t* record) const;

  private:
    struct Span {
        std::uint32_t offset;  // in the record
        std::uint32_t width;
    };
    ColumnCopy(const Header& header, std::uint64_t columns);

    std::uint64_t columns_;
    std::uint64_t records_ = 0;
    std::uint32_t recordLength_;
    std::uint32_t width_ = 1;  // per record: the flag and the copied fields
    std::vector<Span> spans_;
    std::vector<std::uint8_t> bytes_;
};

// The file's bytes as the copy has them, from the header's length on.
class ColumnCopySource final : public ByteSource {
  public:
    ColumnCopySource(const Header& header, std::shared_ptr<const ColumnCopy> copy)
        : headerLength_(header.headerLength),
          recordLength_(header.recordLength),
          copy_(std::move(copy)),
          record_(recordLength_) {}
    std::size_t readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) override;

  private:
    std::uint64_t headerLength_;
    std::uint64_t recordLength_;
    std::shared_ptr<const ColumnCopy> copy_;
    std::vector<std::uint8_t> record_;
};

// Copying pays when the fields read are at most this share of the record.
inline bool worthCopying(const Header& header, std::uint64_t columns) {
    std::uint64_t width = 1;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        if (i >= 63 || (columns >> i & 1) != 0) {
            width += header.fields[i].width;
        }
    }
    return columns != 0 && (columns >> 63) == 0 && width * 4 <= header.recordLength;
}

}  // namespace ley5127::data::dbf
