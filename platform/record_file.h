#pragma once
// Fixed-length record files addressed by record number, as a random-access file of the
// PC: record n occupies bytes (n-1)*L to n*L-1, writing extends the file as needed.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_files.h"

namespace platform {

class RecordFile {
public:
    RecordFile() = default;
    // Opens the file for reading and writing, creating it when missing.
    RecordFile(const DosFiles& files, std::string_view dos_name, int record_length);
    ~RecordFile();
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;

    bool is_open() const { return fd_ >= 0; }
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
    int fd_ = -1;
    int length_ = 0;
};

}  // namespace platform
