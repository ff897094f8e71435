// The cost of the record writes alone, which no faster compile path can take away: the
// compiler writes each record with one positioned write when it has read it, so that a
// full disk is reported at the record that did not fit. This does the same number of
// writes, in turns to a location, a message and an object file, with their record sizes.
//
//   pwrite_cost FOLDER [WRITES]     (default 108,613: the writes of a 1,000,000-line
//                                    source from generate_adventure)
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: pwrite_cost FOLDER [WRITES]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const long writes = argc == 3 ? std::atol(argv[2]) : 108'613;
    constexpr std::array<long, 3> record_bytes = {1465, 400, 24};
    constexpr long distinct_records = 5000;  // the generator's record numbers repeat
    std::vector<char> record(record_bytes[0], 'x');
    std::array<int, 3> files{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = folder + "/PWRITE" + std::to_string(i) + ".DAT";
        unlink(path.c_str());
        files[i] = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (files[i] < 0) {
            std::perror(path.c_str());
            return 1;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0; n < writes; ++n) {
        const std::size_t file = static_cast<std::size_t>(n % 3);
        const long number = (n / 3) % distinct_records;
        if (pwrite(files[file], record.data(), record_bytes[file], number * record_bytes[file]) != record_bytes[file]) {
            std::perror("pwrite");
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (std::size_t i = 0; i < files.size(); ++i) {
        close(files[i]);
        unlink((folder + "/PWRITE" + std::to_string(i) + ".DAT").c_str());
    }
    std::printf("%ld positioned writes: %.3f s (%.0f ns each)\n", writes, seconds, seconds * 1e9 / writes);
    return 0;
}
