#include "platform/files/record_write_buffer.h"

#include <algorithm>

#include "platform/files/fixed_width.h"

namespace platform {

void RecordWriteBuffer::add(long long offset, std::string_view bytes) {
    if (bytes_.capacity() < expected_bytes_) bytes_.reserve(expected_bytes_ + length_);
    const std::size_t at = bytes_.size();
    append_fixed_width(bytes_, bytes, length_);
    if (!records_.empty() && offset <= records_.back().offset) in_file_order_ = false;
    records_.push_back({offset, at});
    end_ = std::max(end_, offset + static_cast<long long>(length_));
}

const char* RecordWriteBuffer::find(long long offset) const {
    // The latest write of a record wins, so the search runs backwards.
    for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
        if (record->offset == offset) return bytes_.data() + record->at;
    }
    return nullptr;
}

void RecordWriteBuffer::clear() {
    bytes_.clear();
    records_.clear();
    gathered_.clear();
    end_ = 0;
    in_file_order_ = true;
}

void RecordWriteBuffer::drain(const std::function<void(long long offset, std::string_view bytes)>& write) {
    if (!in_file_order_) {
        // Records of one file share their length, so two writes either hit the same record
        // or different ones: after a stable sort the last of equal offsets is the latest.
        std::ranges::stable_sort(records_, {}, &Record::offset);
        const auto latest = std::unique(records_.rbegin(), records_.rend(),
                                        [](const Record& a, const Record& b) { return a.offset == b.offset; });
        records_.erase(records_.begin(), latest.base());
    }
    const auto length = static_cast<long long>(length_);
    try {
        std::size_t first = 0;
        while (first < records_.size()) {
            // A run of records that follow each other in the file.
            std::size_t last = first;
            bool adjacent_bytes = true;
            while (last + 1 < records_.size() && records_[last + 1].offset == records_[last].offset + length) {
                adjacent_bytes = adjacent_bytes && records_[last + 1].at == records_[last].at + length_;
                ++last;
            }
            const std::size_t run_bytes = (last - first + 1) * length_;
            if (adjacent_bytes) {
                write(records_[first].offset, std::string_view(bytes_).substr(records_[first].at, run_bytes));
            } else {
                gathered_.clear();
                for (std::size_t i = first; i <= last; ++i) gathered_.append(bytes_, records_[i].at, length_);
                write(records_[first].offset, gathered_);
            }
            first = last + 1;
        }
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

}  // namespace platform
