// slpic's command line: what each form asks for, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "picture_tool/command_line.h"

namespace slpic {
namespace {

// Turns string literals into the argument vector that parse_command_line takes.
std::vector<std::string> words(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// Gives the UsageError message, or "taken" when the arguments parse. Exceptions of any other type
// pass through and fail the test.
std::string refusal(const std::vector<std::string>& arguments) {
    try {
        parse_command_line(arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "taken";
}

// Options stand before the command, between its words and after them. -o takes the next word as
// its value, --scale and --mode carry theirs after '=', and the lowercase 'c' still gives CGA.
TEST(PictureToolCommandLine, ExportTakesItsOptionsInAnyOrder) {
    const ToolRequest request =
        parse_command_line(words({"--crop", "export", "--scale=3", "B:CAVE", "--aspect", "-o", "out.png", "--mode=c", "--force"}));
    EXPECT_EQ(request.command, Command::export_png);
    EXPECT_EQ(request.picture_name, "B:CAVE");
    EXPECT_EQ(request.png_path, "out.png");
    EXPECT_EQ(request.mode, pictures::PictureMode::cga);
    EXPECT_TRUE(request.crop);
    EXPECT_TRUE(request.aspect);
    EXPECT_TRUE(request.force);
    EXPECT_EQ(request.scale, 3);
}

// import takes the PNG path first and the set name second, and --dither selects Floyd–Steinberg.
// show without --mode leaves the mode unset, and the scale defaults to 1.
TEST(PictureToolCommandLine, ImportAndShow) {
    const ToolRequest import = parse_command_line(words({"import", "photo.png", "CAVE", "--mode=M", "--dither"}));
    EXPECT_EQ(import.command, Command::import_png);
    EXPECT_EQ(import.png_path, "photo.png");
    EXPECT_EQ(import.picture_name, "CAVE");
    EXPECT_EQ(import.mode, pictures::PictureMode::character);
    EXPECT_EQ(import.dithering, Dithering::floyd_steinberg);
    const ToolRequest show = parse_command_line(words({"show", "CAVE"}));
    EXPECT_EQ(show.command, Command::show);
    EXPECT_FALSE(show.mode);
    EXPECT_EQ(show.scale, 1);
}

// "--scale=2x" is refused just like "--scale=0", so a number followed by other characters is not
// taken. An empty set name is refused even when the command is otherwise complete.
TEST(PictureToolCommandLine, RefusesWhatMakesNoSense) {
    const struct {
        std::vector<std::string> arguments;
        std::string said;
    } cases[] = {
        {{}, "say what to do: export, import or show"},
        {words({"paint", "CAVE"}), "unknown command paint: export, import or show"},
        {words({"export"}), "export takes the picture set's name alone"},
        {words({"export", "A", "B"}), "export takes the picture set's name alone"},
        {words({"import", "photo.png"}), "import takes a PNG file and the picture set's name"},
        {words({"import", "photo.png", "CAVE"}), "import needs the mode of the picture set: --mode=E, --mode=C or --mode=M"},
        {words({"show", "CAVE", "--mode=EGA"}), "--mode takes E (EGA), C (CGA) or M (characters)"},
        {words({"export", "CAVE", "--scale=0"}), "--scale takes a whole number from 1 to 8"},
        {words({"export", "CAVE", "--scale=2x"}), "--scale takes a whole number from 1 to 8"},
        {words({"export", "CAVE", "-o"}), "-o takes the name of a PNG file"},
        {words({"export", "CAVE", "-x"}), "unknown option -x"},
        {words({"import", "p.png", "CAVE", "--mode=E", "--aspect"}), "--aspect does not go with import"},
        {words({"show", "CAVE", "-o", "x.png"}), "-o does not go with show"},
        {words({"show", "CAVE", "--force"}), "--force does not go with show"},
        {words({"export", "CAVE", "--dither"}), "--dither does not go with export"},
        {words({"export", ""}), "the picture set's name is empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(refusal(c.arguments), c.said);
}

TEST(PictureToolCommandLine, OnlyShowNeedsAFace) {
    // Puts "slpic" in front as the program name and passes pointers into the strings, which
    // outlive the call, just as main would receive argc and argv.
    const auto asks = [](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "slpic");
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        return asks_to_show(static_cast<int>(argv.size()), argv.data());
    };
    EXPECT_TRUE(asks({"show", "CAVE"}));
    EXPECT_TRUE(asks({"--interface=window", "--mode=E", "show", "CAVE"}));
    // The result is true only when "show" is the command word. After "export" it is the set name,
    // and after "-o" it is that option's value, so neither asks to show. --interface=window before
    // the command does not hide a show.
    EXPECT_FALSE(asks({"export", "show"}));
    EXPECT_FALSE(asks({"export", "-o", "show", "CAVE"}));
    EXPECT_FALSE(asks({}));
}

}  // namespace
}  // namespace slpic
