// The floor for a compiler's throughput: read every line of a text file and write it back
// with CR LF, nothing else.
//
//   plain_copy TARGET SOURCE...     (the sources one after the other)
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: plain_copy TARGET SOURCE...\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    std::string line;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) return 1;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out << line << "\r\n";
        }
    }
    return out ? 0 : 1;
}
