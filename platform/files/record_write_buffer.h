#pragma once
// Records written to a record file but not yet handed to the disk: a program that writes
// a hundred thousand records pays for a few large writes instead of one system call each.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RecordWriteBuffer {
public:
    // `expected_bytes`: about how many bytes it will hold at most, room taken at once on
    // the first record so that growing never holds two copies.
    RecordWriteBuffer(std::size_t record_length, std::size_t expected_bytes)
        : length_(record_length), expected_bytes_(expected_bytes) {}

    // The bytes held, records written again counted each time.
    std::size_t size_bytes() const { return bytes_.size(); }
    bool empty() const { return records_.empty(); }

    // Keeps `bytes`, cut or blank-filled to the record length, for the record at `offset`.
    void add(long long offset, std::string_view bytes);
    // The record last added at `offset` (record length bytes), or nullptr when none was.
    const char* find(long long offset) const;
    // Where the file ends once the records held are written: past the furthest of them.
    long long end() const { return end_; }

    // Hands the records held to `write` in file order, adjacent ones as one piece, each
    // record as it was written last. The buffer is empty afterwards, also when `write`
    // throws: what could not be written is given up, so that a failure is reported once.
    void drain(const std::function<void(long long offset, std::string_view bytes)>& write);

private:
    struct Record {
        long long offset;
        std::size_t at;  // where its bytes begin in bytes_
    };
    void clear();

    std::size_t length_;
    std::size_t expected_bytes_;
    std::string bytes_;
    std::vector<Record> records_;
    long long end_ = 0;
    bool in_file_order_ = true;  // every record after the one before it in the file
    std::string gathered_;       // a run of records whose bytes are not adjacent in bytes_
};

}  // namespace platform
