#include "data/dbf/ColumnCopy.h"

#include <algorithm>
#include <cstring>

namespace ley5127::data::dbf {

ColumnCopy::ColumnCopy(const Header& header, std::uint64_t columns)
    : columns_(columns), recordLength_(header.recordLength) {
    for (std::size_t i = 0; i < header.fields.size() && i < 63; ++i) {
        if ((columns >> i & 1) != 0) {
            spans_.push_back(Span{header.fields[i].offset, header.fields[i].width});
            width_ += header.fields[i].width;
        }
    }
}

std::shared_ptr<const ColumnCopy> ColumnCopy::build(const Header& header, ByteSource& source,
                                                    std::uint64_t columns,
                                                    const PassProgress& progress) {
    std::shared_ptr<ColumnCopy> copy(new ColumnCopy(header, columns));
    copy->records_ = header.recordCount;
    copy->bytes_.resize(static_cast<std::size_t>(copy->records_ * copy->width_));
    RecordReader reader(header, source, 1024 * 1024);
    std::uint8_t* out = copy->bytes_.data();
    const std::uint64_t total = copy->records_ * header.recordLength;
    for (std::uint64_t r = 0; r < copy->records_; ++r) {
        if (progress && r % kPassProgressRecords == 0 &&
            !progress(r * header.recordLength, total)) {
            return nullptr;
        }
        const std::uint8_t* record = reader.fetch(r);
        if (record == nullptr) {
            return nullptr;
        }
        *out++ = record[0];
        for (const Span& span : copy->spans_) {
            out = std::copy_n(record + span.offset, span.width, out);
        }
    }
    if (progress) {
        progress(total, total);
    }
    return copy;
}

std::shared_ptr<const ColumnCopy> ColumnCopy::fromBytes(const Header& header, std::uint64_t columns,
                                                        std::vector<std::uint8_t> bytes) {
    std::shared_ptr<ColumnCopy> copy(new ColumnCopy(header, columns));
    if (bytes.size() % copy->width_ != 0) {
        return nullptr;
    }
    copy->records_ = bytes.size() / copy->width_;
    copy->bytes_ = std::move(bytes);
    return copy;
}

void ColumnCopy::fillRecord(std::uint64_t r, std::uint8_t* record) const {
    std::memset(record, ' ', recordLength_);
    const std::uint8_t* in = bytes_.data() + r * width_;
    record[0] = *in++;
    for (const Span& span : spans_) {
        std::memcpy(record + span.offset, in, span.width);
        in += span.width;
    }
}

std::size_t ColumnCopySource::readAt(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const std::uint64_t at = offset + done;
        if (at < headerLength_) {
            return done;  // the header is read from the file, never from here
        }
        const std::uint64_t r = (at - headerLength_) / recordLength_;
        if (r >= copy_->records()) {
            return done;
        }
        const std::uint64_t within = (at - headerLength_) % recordLength_;
        copy_->fillRecord(r, record_.data());
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(recordLength_ - within, size - done));
        std::memcpy(buffer + done, record_.data() + within, n);
        done += n;
    }
    return done;
}

}  // namespace ley5127::data::dbf
