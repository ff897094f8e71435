#pragma once
// Fixed-length record files addressed by record number, as a random-access file of the
// PC: record n occupies bytes (n-1)*L to n*L-1, writing extends the file as needed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
#include "platform/files/record_write_buffer.h"

namespace platform {

// Write-through: each record reaches the disk as it is written, and a full disk is
// reported by the write that did not fit. Buffered: records are kept (a few MiB at most)
// and written in large pieces by flush(), close() and when the buffer is full; a failure
// is reported there, by the first of them to meet it. Reads see buffered records either way.
enum class RecordWrites { through, buffered };

// Far beyond any record number a program uses, yet small enough that no offset
// overflows: a larger number is as bad as 0.
inline constexpr long long highest_record_number = 16'777'216;

class RecordFile {
public:
    RecordFile() = default;
    // Opens the file for reading and writing, creating it when missing; never through a
    // symbolic link (75). Failures of the file itself name it (RunTimeError::file).
    RecordFile(const DosFiles& files, std::string_view dos_name, int record_length,
               RecordWrites writes = RecordWrites::through);
    // Buffered records are written first; a failure then goes unreported (call close()
    // or flush() to hear of it).
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    bool is_open() const { return fd_ >= 0; }
    // Writes the buffered records (none when writing through); failures as for write().
    // The records it could not write are given up.
    void flush();
    // Flushes; the file is closed even when that fails, and the failure passed on.
    void close();
    int record_length() const { return length_; }
    std::uintmax_t size_bytes() const;

    // `record_number` is rounded halves-to-even; 63 when it is 0 or below, or above
    // 16,777,216. `bytes` is cut or blank-filled to the record length. A full disk
    // gives 61; using a file that is not open gives 52 (bad file number).
    void write(float record_number, std::string_view bytes);
    // The record's bytes; those past the end of the file read as NULs.
    std::string read(float record_number) const;

private:
    long long offset_of(float record_number) const;
    void write_at(long long offset, std::string_view bytes);
    void flush_quietly() noexcept;

    int fd_ = -1;
    int length_ = 0;
    std::unique_ptr<RecordWriteBuffer> buffer_;  // null when writing through
    std::string name_;                           // for errors
};

}  // namespace platform
