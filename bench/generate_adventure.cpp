// Writes a large, valid adventure source for the benchmarks: every kind of section,
// include files, and as many lines as asked for. Word groups stay within the word
// table's 301 groups; everything else repeats with fresh record numbers.
//
//   generate_adventure LINES FOLDER     writes FOLDER/BIG.ADV and FOLDER/BIGn.INC
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int word_groups = 250;
constexpr int include_files = 8;

class Writer {
public:
    explicit Writer(const std::string& path) : out_(path, std::ios::binary) {}
    void line(const std::string& text) {
        out_ << text << "\r\n";
        ++lines_;
    }
    long lines() const { return lines_; }

private:
    std::ofstream out_;
    long lines_ = 0;
};

std::string word(int group, int slot) { return "W" + std::to_string(group) + "S" + std::to_string(slot); }

void location(Writer& w, long number) {
    w.line(">LOCAT");
    w.line(std::to_string(number));
    if (number % 3 == 0) w.line(std::to_string(number % 90 + 1));
    w.line("PLACE " + std::to_string(number));
    w.line("A stretch of tunnel, damp and cold, that winds on into the dark.");
    w.line("Water drips somewhere ahead; the walls are slick with moss.");
    w.line("<");
}

void message(Writer& w, long number) {
    w.line(">MESSG");
    w.line(std::to_string(number));
    w.line("Nothing happens, but you feel that something is watching you.");
    w.line("<");
}

void object(Writer& w, long number) {
    w.line(">OBJEC");
    w.line(std::to_string(number) + "," + std::to_string(number % 50 + 1) + ",BRASS LAMP " + std::to_string(number % 1000));
}

void command(Writer& w, long n) {
    w.line(">COMND");
    w.line(word(static_cast<int>(n % word_groups) + 1, 1) + " " + word(static_cast<int>((n / 7) % word_groups) + 1, 2));
    w.line("IF");
    w.line("AT");
    w.line(std::to_string(n % 50 + 1));
    w.line("PRESENT");
    w.line("3");
    w.line("DO");
    w.line("PRINT");
    w.line(std::to_string(n % 200 + 1));
    w.line("FLAGADD");
    w.line("4");
    w.line("SHOWF");
    w.line("<");
    if (n % 10 == 0) {
        w.line("LINK");
        w.line("NEXTPART");
    }
}

void remark(Writer& w) {
    w.line(">REMAR");
    w.line("Remarks are read and dropped, but every line is counted.");
    w.line("<");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: generate_adventure LINES FOLDER\n");
        return 2;
    }
    const long target = std::atol(argv[1]);
    const std::string folder = argv[2];
    Writer main_file(folder + "/BIG.ADV");
    main_file.line(">SERNM");
    main_file.line("BENCH001");
    main_file.line(">VIDEO");
    main_file.line("E");
    for (int g = 1; g <= word_groups; ++g) {
        main_file.line(">WORDS");
        for (int s = 1; s <= 4; ++s) main_file.line(word(g, s));
        main_file.line("<");
    }
    // The main file and the include files take turns: a part of the main file, then an
    // include file that hands back with >ENDIN, and so on, so reading switches files
    // several times. The main file holds include_files + 1 parts, the include files one each.
    const long per_part = target / (2 * include_files + 1);
    long number = 1;
    auto fill = [&](Writer& w, long until) {
        while (w.lines() < until) {
            location(w, number % 5000 + 1);
            message(w, number % 5000 + 1);
            object(w, number % 5000 + 1);
            command(w, number);
            if (number % 25 == 0) remark(w);
            w.line("");
            ++number;
        }
    };
    long main_target = per_part;
    for (int i = 1; i <= include_files; ++i) {
        fill(main_file, main_target);
        std::string name = "BIG" + std::to_string(i) + ".INC";
        main_file.line(">INCLU");
        main_file.line(name);
        Writer include(folder + "/" + name);
        fill(include, per_part);
        include.line(">ENDIN");
        main_target = main_file.lines() + per_part;
    }
    fill(main_file, main_target);
    main_file.line(">DONE!");
    return 0;
}
