/*
 * Test helpers that run the keyword reader on a text and build problem texts from the minimal
 * fixture. Run_Reader resets the global store and input file, then runs a reader function while
 * capturing the report and message outputs, and returns what those captured along with the error
 * state. With and With_Sections edit the fixture text so that a test differs from it in one
 * section.
 */
#include "input/keyword_reading.h"

#include <cstdio>

#include "engine/entry.h"
#include "engine/store.h"
#include "input/input_file.h"
#include "input/keyword_sections.h"
#include "input/readers.h"
#include "support/captured.h"
#include "support/run_dir.h"

namespace tarvex_test {
using namespace tarvex;

namespace {

// Resets the store, loads `text` as the input file and runs `read` on it,
// keeping what it wrote to the report and the runtime message file.
ReadResult Run_Reader(std::string_view text, bool skip_tag_line, void (*read)()) {
    Reset_Store();
    g_Input = InputFile{};
    g_Input.text = std::string(text);
    // The keyword reader starts past the tag line, so that line is consumed first; the format
    // dispatcher gets the whole text, tag included.
    if (skip_tag_line) {
        std::string_view tag;
        Next_Line(g_Input, tag);
    }
    ReadResult r{};
    {
        Captured report(g_Out.report), msg(g_Out.msg);
        // An input error ends the reader by throwing EngineStop, so catching it here still lets
        // the captured text be collected.
        try {
            read();
        } catch (const EngineStop&) {
        }
        r.report = report.text();
        r.msg = msg.text();
    }
    r.state = g.err.i_ErrorState;
    return r;
}

}  // namespace

ReadResult Read_Keyword_Text(std::string_view text) { return Run_Reader(text, true, Read_Keyword_Input_File); }

ReadResult Read_Any_Format(std::string_view text) { return Run_Reader(text, false, Dispatch_Input_Reader); }

std::string Fixture(const std::string& name) {
    return Read_File(std::string(TARVEX_SOURCE_DIR) + "/tests/input/fixtures/" + name);
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string With(std::string_view section) { return With(section, Fixture("minimal.dat")); }

namespace {

// The start of the next keyword line of `text` after byte `from`.
size_t Next_Keyword(const std::string& text, size_t from) {
    // Each newline is checked to see whether the line after it is a section keyword; with no such
    // line, the end of the text is returned.
    for (size_t at = text.find('\n', from); at != std::string::npos; at = text.find('\n', at + 1)) {
        const size_t end = text.find('\n', at + 1);
        if (Is_Section_Keyword(std::string_view(text).substr(at + 1, end - at - 1))) return at + 1;
    }
    return text.size();
}

}  // namespace

std::string With(std::string_view section, std::string text) {
    const std::string keyword(section.substr(0, section.find('\n')));
    const size_t at = text.find("\n" + keyword + "\n");
    // The keyword must stand alone on its line, so "SECTIONS" cannot match "DEPTHS OF PRINTED P-Y
    // CURVES"; everything up to the next keyword is replaced.
    if (at != std::string::npos) {  // a section of the file is replaced, as each is given once
        const size_t end = Next_Keyword(text, at + 1);
        return text.replace(at + 1, end - at - 1, section);
    }
    // When the fixture lacks the section, it is added just before the END line.
    return Replace(std::move(text), "\nEND\n", "\n" + std::string(section) + "END\n");
}

std::string With_Sections(std::string_view records, std::string_view units) {
    std::string text = Replace(Fixture("minimal.dat"), "Units USCS", units);
    // The offset 9 is the length of "SECTIONS\n", so the section records are what gets replaced
    // and the keyword stays.
    size_t from = text.find("SECTIONS\n") + 9, to = text.find("SOIL LAYERS\n");
    return text.replace(from, to - from, records);
}

int Line_At(std::string_view text, size_t pos) {
    int line = 1;
    // The line number is one plus the count of newlines before pos, so a pos inside the third line
    // gives 3.
    for (size_t i = 0; i < pos && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

std::string Stop_Lines(int n) {
    char code[16];
    // The error number is padded with zeros to five digits, so 95 becomes INP00095.
    std::snprintf(code, sizeof code, "INP%05d", n);
    return "\n\nTarvex ended prematurely due to input error number " + std::string(code) + "\n";
}

}  // namespace tarvex_test
