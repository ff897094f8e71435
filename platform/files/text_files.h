#pragma once
// Sequential text files: read with CR LF, LF or CR line ends (a final Ctrl-Z ignored),
// always written with CR LF. The reader also reads data items: single numbers or texts
// separated by commas and line ends.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files/descriptor.h"
#include "platform/files/dos_files.h"

namespace platform {

// The most of one data item that is kept: more than any field or name holds. The rest of
// a longer item is read and passed over, so that an item of any length takes bounded memory.
inline constexpr std::size_t kept_item_length = std::size_t{1} << 16;

class TextInput {
public:
    TextInput() = default;
    // Opens an existing file for reading (53 when it does not exist, 75 for a folder).
    TextInput(const DosFiles& files, std::string_view dos_name);
    // The same for a file found outside the drives (the kit's own files), known by `name`.
    TextInput(const std::filesystem::path& path, std::string_view name);

    bool is_open() const { return file_.fd >= 0; }
    void close();
    const std::string& name() const { return name_; }

    // True when nothing but a final Ctrl-Z is left.
    bool at_end();
    // The next line without its line end; 62 past the end of the file.
    std::string read_line();
    // The same into `line`, whose room is used again: no allocation for each line.
    void read_line(std::string& line);
    // The same, keeping no more than the first `keep` bytes of the line in `line`; the
    // rest is read and passed over, and can be read again with read_at() from
    // long_line_start() + keep. Returns the line's whole length, without its line end.
    long long read_line(std::string& line, std::size_t keep);
    // Where in the file the last line longer than what was kept of it began.
    long long long_line_start() const { return long_line_start_; }
    // The next piece of the current line, at most `most` bytes, into `piece`: true when
    // the piece ends the line (its line end passed over), so that a line of any length
    // can be taken in bounded memory. 62 when a new line is to begin past the end of the file.
    bool read_line_piece(std::string& piece, std::size_t most);

    // The byte of the file that reading goes on with.
    long long position() const;
    // The file's length in bytes.
    long long size_bytes() const;
    // Up to `count` bytes of the file from byte `offset` into `into`, without moving where
    // reading goes on; fewer at the end of the file.
    std::size_t read_at(long long offset, char* into, std::size_t count) const;
    // Whether `needle` (which holds no line end) stands anywhere in the file's bytes before
    // byte `end`, that is, in a line before the one beginning there. Reads them again in
    // large blocks, without moving where reading goes on and without counting lines.
    bool holds_before(long long end, std::string_view needle) const;
    // Reading goes on from byte `offset`, where line `line_number` (line ends passed
    // before it) begins: a place that reading reached before.
    void resume_at_line(long long offset, long long line_number);
    // The number of line ends passed so far, by whole lines and data items alike (CR LF
    // counts once): the physical line number of the last line read is this value, plus
    // one when that line was the last of the file and had no line end.
    long long line_number() const { return line_number_; }

    // Passes over whole lines up to and including the first one that contains `needle`
    // (bytes compared exactly); false, at the end of the file, when none does. Searches
    // in large blocks, so that going back over a long file stays cheap.
    bool skip_past_line_containing(std::string_view needle);

    // Data items. Blanks, CRs and LFs before an item are skipped (62 when the file ends
    // there). After the item, blanks are skipped and one comma or one line end consumed.
    // A number item ends at a blank, a comma or the end of the line; its text is stored
    // in `text` when given. Text that does not begin with a number reads as 0.
    float read_number_item(std::string* text = nullptr);
    // A text item: from a double quote to the next one, or else to the next comma or
    // line end, without the blanks around it.
    std::string read_text_item();

private:
    int peek();
    int get();
    int fetch();  // the next byte, a final Ctrl-Z read as the end
    int fetch_end_or_ctrl_z();
    bool refill();  // false at the end of the file
    bool at_line_end(int c) const { return c == '\r' || c == '\n'; }
    void consume_line_end(int first);
    // After the last byte of a line: `end` is its line end (passed over) or EOF.
    void finish_line(int end);
    // read_line() for a line found longer than `keep` bytes: `line` holds its first bytes
    // (one more than kept, at most), the buffer the rest.
    long long finish_long_line(std::string& line, std::size_t keep);
    void skip_to_item();
    void finish_item();
    void resume_at(long long offset);  // reading goes on from this byte of the file

    static constexpr int nothing_peeked = -2;

    // The file is read in large blocks into a buffer of the reader's own, so that a
    // source of millions of lines is never loaded whole and a line is taken in one piece.
    Descriptor file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;        // the next byte to take
    std::size_t end_ = 0;          // the end of what the buffer holds
    long long file_offset_ = 0;    // where in the file the buffer's end stands
    std::string name_;
    long long line_number_ = 0;
    int peeked_ = nothing_peeked;
    bool mid_line_ = false;  // read_line_piece() has taken part of a line
    long long long_line_start_ = 0;
};

class TextOutput {
public:
    TextOutput() = default;
    // Creates the file, or empties an existing one (never through a symbolic link, 75).
    TextOutput(const DosFiles& files, std::string_view dos_name);
    // Writes to a file opened already (open_for_writing), from its current position;
    // `dos_name` names it in errors.
    TextOutput(Descriptor file, std::string_view dos_name);
    ~TextOutput();  // closes without reporting failures; call close() to hear of them
    TextOutput(TextOutput&&) noexcept = default;
    TextOutput& operator=(TextOutput&&) noexcept;

    bool is_open() const { return file_.fd >= 0; }
    void write_line(std::string_view text);  // followed by CR LF; 61 when the disk is full
    void write(std::string_view text);       // a piece of a line, no line end
    void close();                            // reports a failure of the last writes

private:
    void write_out();                        // the buffer to the file
    void write_all(std::string_view bytes);  // gives the file up when that fails

    // Lines are gathered in a buffer of the writer's own and go to the file in large blocks.
    Descriptor file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::string name_;  // for errors
};

}  // namespace platform
