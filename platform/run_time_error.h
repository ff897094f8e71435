#pragma once
// A run-time failure that a program shows on its error screen by number.
#include <string>
#include <string_view>

namespace platform {

// The error numbers of the run-time, as the error screens show them.
namespace error_numbers {
inline constexpr int illegal_function_call = 5;
inline constexpr int subscript_out_of_range = 9;
inline constexpr int device_fault = 25;
inline constexpr int bad_file_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int bad_file_mode = 54;
inline constexpr int file_already_open = 55;
inline constexpr int file_already_exists = 58;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int bad_record_number = 63;
inline constexpr int bad_file_name = 64;
inline constexpr int too_many_files = 67;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int rename_across_disks = 74;
inline constexpr int path_file_access_error = 75;
inline constexpr int path_not_found = 76;
}  // namespace error_numbers

// What an error number means, in a few words ("disk full"); "run-time error" for a number
// of no known meaning.
std::string_view error_text(int number);

// Thrown where the failure happens; caught once, at the program's error-screen boundary,
// which knows the program step it was in.
struct RunTimeError {
    int number;
    // The DOS name of the file that failed, where a file did and the failure is not one of
    // reading the source (which a compiler places by its line): for messages outside the
    // error screen, which shows the number alone.
    std::string file = {};
};

}  // namespace platform
