#pragma once
// A record file opened only to be read: records of a fixed length addressed by record
// number, record n at bytes (n-1)*L to n*L-1. Nothing is ever created or written, so a
// program that only reads a set leaves the disk as it was.
#include <string>
#include <string_view>

#include "platform/files/descriptor.h"
#include "platform/files/dos_files.h"

namespace platform {

class RecordInput {
public:
    RecordInput() = default;
    // Opens an existing plain file (53 when there is none, 75 for a folder or a device);
    // failures name the file (RunTimeError::file).
    RecordInput(const DosFiles& files, std::string_view dos_name, int record_length);

    bool is_open() const { return file_.fd >= 0; }
    const std::string& name() const { return name_; }
    int record_length() const { return length_; }
    // Whole records the file holds (a record cut short by the file's end not counted).
    long long record_count() const;

    // The bytes of `count` records from record `first` on (numbers from 1): fewer, or
    // none, where the file ends before them. A record number below 1 reads nothing.
    std::string read(long long first, long long count = 1) const;

private:
    Descriptor file_;
    int length_ = 0;
    long long size_bytes_ = 0;  // taken when opened: a set is not rewritten while it is read
    std::string name_;
};

}  // namespace platform
