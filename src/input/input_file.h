// The problem input file held as lines: a CR before a line end is not part of
// the line, and a last line without a line end is still a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvex {

// Where the keyword reader stands: the section being read and the innermost
// count of items it declared, which a value read that meets the next
// section's keyword line names.
struct ReadingPlace {
    std::string_view section;  // keyword of the section being read; empty outside the keyword reader
    std::string_view items;    // what the innermost count counts ("layers"); empty when none
    int declared = 0;          // that count
    int found = 0;             // items read before the current one
};

struct InputFile {
    std::string text;     // the whole file
    size_t pos = 0;       // start of the next line
    int line_number = 0;  // number of the last line read (1-based)
    ReadingPlace place;   // of the keyword reader
};
extern InputFile g_Input;

// Reads the file whole, without the UTF-8 byte-order mark an editor may put
// before its first line. False: it cannot be opened.
bool Load_Input_File(InputFile& f, const char* path);
void Drop_Byte_Order_Mark(std::string& text);
bool Next_Line(InputFile& f, std::string_view& line);  // false at the end of the file
void Rewind_Input(InputFile& f);

// Splits any text into lines by the same rules.
struct LineCursor {
    std::string_view text;
    size_t pos = 0;
};
bool Next_Line(LineCursor& c, std::string_view& line);

}  // namespace tarvex
