// Records read in blocks, the messages of a file cut short, and the code page its text suggests.

#include <algorithm>
#include <cstring>

#include "data/dbf/CodePage.h"
#include "data/dbf/DbfReader.h"

namespace ley5127::data::dbf {

// Records are counted from 0 in the code and from 1 in messages, so record 0 reads as "record 1".
std::string cutRecordError(std::uint64_t record) {
    return "the file ends inside record " + std::to_string(record + 1) +
           " (it was cut or changed while being read)";
}

std::string earlyEndError(std::uint64_t record, std::uint64_t declared) {
    return "an end mark stands at record " + std::to_string(record + 1) + " of the " +
           std::to_string(declared) + " the header counts";
}

std::size_t MemoryByteSource::readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) {
    if (offset >= size_) {
        return 0;
    }
    // The check above keeps size_ - offset from wrapping. With 100 bytes held, a read of 50 at
    // offset 80 copies 20.
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, size_ - offset));
    std::memcpy(buffer, data_ + offset, n);
    return n;
}

// The length is raised to at least 1 because blockRecords_ and load() divide by it. A block holds
// at least one record and no more than the table: 262144 bytes at 100 per record make 2621
// records, while a blockBytes of 1 gives 0, raised to 1.
RecordReader::RecordReader(const Header& header, ByteSource& source, std::size_t blockBytes)
    : source_(source),
      headerLength_(header.headerLength),
      recordLength_(std::max<std::uint64_t>(header.recordLength, 1)),
      recordCount_(header.recordCount),
      blockRecords_(std::clamp<std::uint64_t>(blockBytes / recordLength_, 1,
                                              std::max<std::uint64_t>(recordCount_, 1))) {
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(
        static_cast<std::size_t>(blockRecords_ * recordLength_));
}

const std::uint8_t* RecordReader::load(std::uint64_t r, std::uint64_t lastWanted) {
    // Emptied first, so that a failed load leaves nothing fetch() would take for buffered.
    count_ = 0;
    if (r >= recordCount_) {
        return nullptr;
    }
    // A lastWanted before r still reads r, and one past the table stops at its last record.
    const std::uint64_t last = std::clamp(lastWanted, r, recordCount_ - 1);
    const std::uint64_t n = std::min(last - r + 1, blockRecords_);
    const std::size_t bytes = static_cast<std::size_t>(n * recordLength_);
    const std::size_t got = source_.readAt(headerLength_ + r * recordLength_, buffer_.get(), bytes);
    first_ = r;
    // Only whole records count: 250 bytes at 100 per record give 2, and fewer than 100 give
    // nullptr.
    count_ = got / recordLength_;
    return count_ == 0 ? nullptr : buffer_.get();
}

int detectCodePage(const Header& header, ByteSource& source, std::uint64_t maxRecords) {
    CodePageDetector detector;
    const std::uint64_t n = header.recordCount;
    if (n == 0 || maxRecords == 0) {
        return detector.result();
    }
    // With a limit of 4096, a table of 40960 records is sampled at every tenth; one below the
    // limit gives 0, raised to 1, so no record is skipped.
    const std::uint64_t step = std::max<std::uint64_t>(n / maxRecords, 1);
    // When records are skipped, a block of one record spares each sample from reading neighbours
    // it will not use.
    RecordReader reader(header, source, step == 1 ? RecordReader::kDefaultBlockBytes : 1);
    for (std::uint64_t r = 0; r < n; r += step) {
        const std::uint8_t* record = reader.fetch(r, step == 1 ? n - 1 : r);
        if (record == nullptr) {
            break;
        }
        const RecordState state = recordState(record[0]);
        if (state == RecordState::End || state == RecordState::Invalid) {
            break;
        }
        for (const Field& f : header.fields) {
            if (f.kind == FieldKind::Text) {
                const std::uint8_t* text = record + f.offset;
                detector.add(text, textLength(text, f.width));
            }
        }
        const long lead = detector.score850() - detector.score1252();
        if (lead > 256 || lead < -256) {
            break;  // clear enough
        }
    }
    return detector.result();
}

}  // namespace ley5127::data::dbf
