/*
 * Maps run-time error numbers to short texts through a constant table of number-and-text pairs;
 * error_text scans the table in order and falls back to a generic text for any number it does not
 * hold.
 */
#include "platform/run_time_error.h"

namespace platform {

namespace {

struct ErrorName {
    int number;
    std::string_view text;
};

namespace en = error_numbers;
constexpr ErrorName error_names[] = {
    {en::illegal_function_call, "illegal function call"},
    {en::subscript_out_of_range, "subscript out of range"},
    {en::device_fault, "device fault"},
    {en::bad_file_number, "bad file number"},
    {en::file_not_found, "file not found"},
    {en::bad_file_mode, "bad file mode"},
    {en::file_already_open, "file already open"},
    {en::file_already_exists, "file already exists"},
    {en::disk_full, "disk full"},
    {en::input_past_end, "input past end of file"},
    {en::bad_record_number, "bad record number"},
    {en::bad_file_name, "bad file name"},
    {en::too_many_files, "too many files"},
    {en::permission_denied, "permission denied"},
    {en::disk_not_ready, "disk not ready"},
    {en::rename_across_disks, "rename across disks"},
    {en::path_file_access_error, "path/file access error"},
    {en::path_not_found, "path not found"},
};

}  // namespace

std::string_view error_text(int number) {
    // A plain linear scan over eighteen entries; if two entries ever shared a number, the first
    // one listed would be the one returned.
    for (const ErrorName& name : error_names) {
        if (name.number == number) return name.text;
    }
    return "run-time error";
}

}  // namespace platform
