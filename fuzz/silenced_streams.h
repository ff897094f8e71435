#pragma once
// Batch builds report on standard output and standard error; a fuzzer that runs millions
// of them keeps its own output readable by sending theirs nowhere.
#include <iostream>
#include <streambuf>

namespace fuzzing {

class SilencedStreams {
public:
    SilencedStreams() : out_(std::cout.rdbuf(&nowhere_)), err_(std::cerr.rdbuf(&nowhere_)) {}
    ~SilencedStreams() {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
    }
    SilencedStreams(const SilencedStreams&) = delete;
    SilencedStreams& operator=(const SilencedStreams&) = delete;

private:
    // Takes every character and keeps none.
    struct Nowhere : std::streambuf {
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };
    Nowhere nowhere_;
    std::streambuf* out_;
    std::streambuf* err_;
};

}  // namespace fuzzing
