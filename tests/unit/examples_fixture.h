#pragma once
// The example adventures compiled whole, from drive C (the examples folder) to a temporary
// drive A, for tests that read what they compile to.
#include <filesystem>
#include <string>
#include <vector>

#include "compiler/compile.h"
#include "sections_fixture.h"

namespace sloom::test {

inline const std::filesystem::path project_folder =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
inline const std::filesystem::path examples_folder = project_folder / "examples";

class Examples : public SectionsTest {
protected:
    // Compiles an example from drive C (the examples folder) to drive A. A key script
    // without keys ends the run at the first wait, so a warning or an error cannot hide.
    void compile_example(const std::string& source_name) {
        backend = std::make_unique<platform::HeadlessBackend>(platform::parse_key_script(""));
        pc = std::make_unique<platform::Pc>(*backend);
        pc->files.map_drive('A', folder());
        pc->files.map_drive('C', examples_folder);
        state = std::make_unique<CompileState>(*pc, *reporter);
        start_compilation(*state, source_name);
        state->compilation.drive_prefix = "A:";
        compile(*state);
        finish();
    }

    std::vector<std::string> header_lines() const {
        std::vector<std::string> lines;
        const std::string bytes = file(base_ + ".SL6");
        for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }

    std::string base_;
};

}  // namespace sloom::test
