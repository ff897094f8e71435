// The answer key and the field input: every question of the editor goes through them.
#include <gtest/gtest.h>

#include "editor/answer_key.h"
#include "editor/field_input.h"
#include "editor_test_support.h"

using namespace editor_tests;
using sldraw::answer_key;
using sldraw::field_input;

namespace {

// Every field is typed at row 19, column 60, so cells() reads the field back from there.
constexpr int field_row = 19;
constexpr int field_column = 60;

// In shape, the cases show '9' taking digits, minus, point and slash, 'X' taking letters, digits
// and most punctuation, and any other character standing as a literal.
struct FieldCase {
    const char* name;
    std::string_view shape;
    std::string script;
    std::string answer;
    std::string shown;  // the field's cells afterwards
    // How many refused keys beeped.
    int beeps;
};

}  // namespace

// Each case builds a new editor, so beeps start at 0; a field ends when its last position is
// filled or on ENTER, F2 or F6, and only F1 leaves the fill marks of empty positions on screen.
TEST(EditorFieldInput, AnswersAndWhatTheFieldShowsAfterwards) {
    const std::string f2 = std::string(1, fill_mark);
    const FieldCase cases[] = {
        {"a full field needs no ENTER", "99", "15", "15", "15", 0},
        {"ENTER ends a field early", "99", "7{ENTER}", "7", "7 ", 0},
        {"ENTER alone leaves the field blank", "99", "{ENTER}", "", "  ", 0},
        {"letters and blanks do not fit a digit position", "99", "a 3{ENTER}", "3", "3 ", 2},
        {"minus and point fit a digit position", "99", "-.", "-.", "-.", 0},
        {"slash fits, comma does not", "999", ",/1{ENTER}", "/1", "/1 ", 1},
        {"small letters become capitals", "XXXXXXXX", "cave{ENTER}", "CAVE", "CAVE    ", 0},
        {"underline, bracket and brace do not fit a letter position", "XXXXXXXX", "a_[{{b{ENTER}", "AB",
         "AB      ", 3},
        {"digits and punctuation fit a letter position", "XXXXXXXX", "1.2 !Z{ENTER}", "1.2 !Z", "1.2 !Z  ", 0},
        {"the eighth character ends a name", "XXXXXXXX", "abcdefgh", "ABCDEFGH", "ABCDEFGH", 0},
        {"codes above z and control characters beep", "XXXXXXXX", "~{TAB}{ESC}q{ENTER}", "Q", "Q       ", 3},
        {"keys without a character beep", "99", "{UP}{F7}{INS}4{ENTER}", "4", "4 ", 3},
        {"BACKSPACE on the first position beeps", "999", "{BS}{BS}5{ENTER}", "5", "5  ", 2},
        {"BACKSPACE takes back the last character", "999", "12{BS}3{ENTER}", "13", "13 ", 0},
        {"code 29 deletes like BACKSPACE", "999", "12\x1d" "3{ENTER}", "13", "13 ", 0},
        {"F1 keeps the fill marks of the empty positions", "999", "1{F1}", "1", "1" + f2 + f2, 0},
        {"F2 ends like ENTER", "999", "1{F2}", "1", "1  ", 0},
        {"F6 ends like ENTER", "999", "{F6}", "", "   ", 0},
        {"literals are shown and put into the answer", "9-9", "12", "1-2", "1-2", 0},
        {"BACKSPACE steps back over a literal", "9-9", "1{BS}{BS}4{BS}56", "5-6", "5-6", 1},
        {"BACKSPACE behind a first literal beeps", "-99", "{BS}7{ENTER}", "-7", "-7 ", 1},
    };
    for (const FieldCase& c : cases) {
        ScriptedEditor editor(c.script);
        editor.console().locate(field_row, field_column);
        EXPECT_EQ(field_input(editor.console(), c.shape), c.answer) << c.name;
        EXPECT_EQ(cells(editor.console(), field_row, field_column, static_cast<int>(c.shape.size())), c.shown) << c.name;
        EXPECT_EQ(editor.console().beep_count(), c.beeps) << c.name;
    }
}

// Each script runs out while field_input still waits, so the cells show the field mid-entry, with
// fill marks on the free positions.
TEST(EditorFieldInput, ShowsFillMarksAndTheFieldCursorWhileWaiting) {
    const std::string f1 = std::string(1, fill_mark);
    const std::pair<const char*, std::string> cases[] = {
        {"", f1 + f1 + f1},
        {"1", "1" + f1 + f1},
        // After a deletion the field cursor marks where the next character goes.
        {"12{BS}", "1" + std::string(1, field_cursor) + f1},
        {"1{BS}", std::string(1, field_cursor) + f1 + f1},
    };
    for (const auto& [script, shown] : cases) {
        ScriptedEditor editor(script);
        editor.console().locate(field_row, field_column);
        EXPECT_TRUE(runs_out_of_keys([&] { field_input(editor.console(), "999"); })) << script;
        EXPECT_EQ(cells(editor.console(), field_row, field_column, 3), shown) << script;
    }
}

// With "9-9" the literal appears as soon as the digit before it is typed; BACKSPACE steps back
// over it, and its place shows a fill mark again.
TEST(EditorFieldInput, StepsBackOverALiteralLeavingAFillMarkWhereItStood) {
    const std::string f1 = std::string(1, fill_mark);
    const std::pair<const char*, std::string> cases[] = {
        {"1", "1-" + f1},
        {"1{BS}", std::string(1, field_cursor) + f1 + f1},
    };
    for (const auto& [script, shown] : cases) {
        ScriptedEditor editor(script);
        editor.console().locate(field_row, field_column);
        EXPECT_TRUE(runs_out_of_keys([&] { field_input(editor.console(), "9-9"); })) << script;
        EXPECT_EQ(cells(editor.console(), field_row, field_column, 3), shown) << script;
    }
}

// After one digit, the text cursor waits one column right of the field's start.
TEST(EditorFieldInput, WaitsWithTheTextCursorOnTheNextPosition) {
    ScriptedEditor editor("1");
    editor.console().locate(field_row, field_column);
    EXPECT_TRUE(runs_out_of_keys([&] { field_input(editor.console(), "999"); }));
    EXPECT_EQ(editor.console().screen().cursor_row(), field_row);
    EXPECT_EQ(editor.console().screen().cursor_column(), field_column + 1);
}

TEST(EditorFieldInput, ReadsAnAnswerAsANumber) {
    // As the cases show, "1/2" reads as 1 and ".5" as 0.5, while the empty answer, "-.", "--" and
    // "/" all read as 0.
    const std::pair<const char*, float> cases[] = {
        {"", 0.0f}, {"15", 15.0f}, {"-5", -5.0f}, {"1/2", 1.0f}, {"-.", 0.0f}, {".5", 0.5f}, {"--", 0.0f}, {"/", 0.0f},
    };
    for (const auto& [answer, number] : cases) EXPECT_EQ(sldraw::number_of(answer), number) << answer;
}

TEST(EditorAnswerKey, ReturnsCapitalsAndEnterAndBeepsAtEverythingElse) {
    // An answer of 0 marks a script that runs out before any accepted key; small letters come back
    // as capitals, while ENTER, blank, digits and '`' come back unchanged.
    const struct {
        const char* script;
        std::uint8_t answer;
        int beeps;
    } cases[] = {
        {"y", 'Y', 0},      {"Y", 'Y', 0},         {"{ENTER}", 13, 0},        {" ", ' ', 0},  {"z", 'Z', 0},
        {"{ESC}n", 'N', 1}, {"{{", 0, 1},          {"{UP}{F1}e", 'E', 2},     {"{BS}{TAB}1", '1', 2},
        {"~`", '`', 1},
    };
    for (const auto& c : cases) {
        ScriptedEditor editor(c.script);
        // The screen's generation must not move, which shows answer_key writes nothing.
        const auto generation_before = editor.console().screen().generation();
        std::uint8_t answer = 0;
        const bool used_up = runs_out_of_keys([&] { answer = answer_key(editor.console()); });
        EXPECT_EQ(used_up, c.answer == 0) << c.script;
        EXPECT_EQ(answer, c.answer) << c.script;
        EXPECT_EQ(editor.console().beep_count(), c.beeps) << c.script;
        // Nothing is shown.
        EXPECT_EQ(editor.console().screen().generation(), generation_before) << c.script;
    }
}
