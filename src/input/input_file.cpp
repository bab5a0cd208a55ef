// The problem input file held as lines.
#include "input/input_file.h"

#include <cstdio>

namespace tarvex {

InputFile g_Input;

// Finds the next newline from pos; the cursor moves past it, while the line stops before it and
// before one CR just ahead of it, so "a\r\nb" gives "a" and then "b". A text that ends in a
// newline gives no empty last line, because pos then equals the size.
bool Next_Line(LineCursor& c, std::string_view& line) {
    if (c.pos >= c.text.size()) return false;
    size_t end = c.text.find('\n', c.pos);
    size_t next = (end == std::string_view::npos) ? c.text.size() : end + 1;
    if (end == std::string_view::npos) end = c.text.size();
    size_t stop = end;
    if (stop > c.pos && c.text[stop - 1] == '\r') --stop;
    line = c.text.substr(c.pos, stop - c.pos);
    c.pos = next;
    return true;
}

void Drop_Byte_Order_Mark(std::string& text) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (text.starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
}

bool Load_Input_File(InputFile& f, const char* path) {
    // Reset first, so an open that fails leaves empty text at position 0 with no line read.
    f = InputFile{};
    std::FILE* in = std::fopen(path, "rb");
    if (!in) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) f.text.append(buf, n);
    bool ok = !std::ferror(in);
    std::fclose(in);
    Drop_Byte_Order_Mark(f.text);
    return ok;
}

bool Next_Line(InputFile& f, std::string_view& line) {
    LineCursor c{f.text, f.pos};
    if (!Next_Line(c, line)) return false;
    // Position and line count move only when a line was found; at the end of the text both stay.
    f.pos = c.pos;
    ++f.line_number;
    return true;
}

void Rewind_Input(InputFile& f) {
    f.pos = 0;
    f.line_number = 0;
}

}  // namespace tarvex
