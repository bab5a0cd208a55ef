/*
 * Reads the engine's message and report texts line by line: Split_Lines cuts a text into views,
 * and each public function filters or scans those views. Error_Block finds the last stopping error
 * heading and the lines after it, and Error_Problem turns such a block into one line.
 * Warning_Titles scans the report's warning summary. The views point into the caller's text, so
 * results are copied into strings before returning.
 */
#include "run_messages.h"

#include <cctype>

namespace tarvex_host {

namespace {

constexpr size_t kMaxProblemLength = 200;  // characters of a one-line problem; longer ones end in "..."

// A final newline gives no empty last line, because the loop stops on empty text: "a\n" gives
// {"a"}, and an empty text gives no lines.
std::vector<std::string_view> Split_Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool Starts_With(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// A label of an error block, "Problem:" or "PROBLEM:", "Solution" or "SOLUTION".
bool Starts_With_Label(std::string_view s, std::string_view label) {
    // Only the text is upper-cased, so the label must be given in upper case.
    if (s.size() < label.size()) return false;
    for (size_t i = 0; i < label.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != label[i]) return false;
    return true;
}

// Only spaces are trimmed; tabs stay.
std::string_view Trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The heading of an error block that stops a run: "**** Input Data Error No. 12 ****",
// "***** Input Data Error No. 95 *****", "**** Runtime Error No. 9 ****", "***** INPUT ERROR *****".
bool Is_Error_Heading(std::string_view line) {
    // Headings marked NON-FATAL are left out, so they never start an error block.
    return Starts_With(line, "****") && (Contains(line, "Error No.") || Contains(line, "INPUT ERROR")) &&
           !Contains(line, "NON-FATAL");
}

// The lines that follow an error block: the stop line of an input error and the status line.
bool Ends_Error_Block(std::string_view line) {
    return Starts_With(line, "Tarvex ended prematurely") || Starts_With(line, "The analysis ended");
}

}  // namespace

bool Is_Iteration_Line(std::string_view line) {
    return Starts_With(line, "Analysis Case ") || line == "The convergence criteria have been met";
}

std::string Without_Iterations(std::string_view messages) {
    std::string kept;
    for (std::string_view line : Split_Lines(messages)) {
        if (Is_Iteration_Line(line)) continue;
        kept.append(line);
        kept.push_back('\n');
    }
    return kept;
}

std::vector<std::string> Error_Block(std::string_view text) {
    const std::vector<std::string_view> lines = Split_Lines(text);
    // Staying at lines.size() means no heading was found; the copy loop then adds nothing and the
    // block is empty.
    size_t heading = lines.size();
    // The loop goes on past a match, so the last heading in the text wins.
    for (size_t i = 0; i < lines.size(); ++i)
        if (Is_Error_Heading(lines[i])) heading = i;
    std::vector<std::string> block;
    // The heading line itself is never tested against the stop lines.
    for (size_t i = heading; i < lines.size() && (i == heading || !Ends_Error_Block(lines[i])); ++i)
        block.emplace_back(lines[i]);
    while (!block.empty() && Trimmed(block.back()).empty()) block.pop_back();
    return block;
}

std::string Error_Problem(const std::vector<std::string>& block) {
    // Starting at 1 skips the heading, so without a "Problem:" label the first paragraph after it
    // is taken.
    size_t start = 1;
    for (size_t i = 1; i < block.size(); ++i)
        if (Starts_With_Label(Trimmed(block[i]), "PROBLEM:")) {
            start = i;
            break;
        }
    while (start < block.size() && Trimmed(block[start]).empty()) ++start;
    std::string problem;
    for (size_t i = start; i < block.size(); ++i) {
        std::string_view line = Trimmed(block[i]);
        // A blank line ends the paragraph; a SOLUTION label ends it only after its first line.
        if (line.empty() || (i > start && Starts_With_Label(line, "SOLUTION"))) break;
        // 8 is the length of "PROBLEM:".
        if (Starts_With_Label(line, "PROBLEM:")) line = Trimmed(line.substr(8));
        if (!problem.empty() && !line.empty()) problem.push_back(' ');
        problem.append(line);
    }
    // 197 characters plus "..." make exactly 200.
    if (problem.size() > kMaxProblemLength) problem = problem.substr(0, kMaxProblemLength - 3) + "...";
    return problem;
}

std::vector<std::string> Warning_Titles(std::string_view report) {
    const std::vector<std::string_view> lines = Split_Lines(report);
    std::vector<std::string> titles;
    constexpr std::string_view kCount = "The following warning was reported ";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!Starts_With(lines[i], kCount)) continue;
        // The rest of the summary line, for example "3 times".
        const std::string_view count = Trimmed(lines[i].substr(kCount.size()));
        // A heading that says more than "Warning" is the title; else the first line of the text.
        std::string title = "Warning";
        // The search stops at the next summary line, so one warning's text never gives another its
        // title.
        for (size_t k = i + 1; k < lines.size() && !Starts_With(lines[k], kCount); ++k) {
            const std::string_view text = Trimmed(lines[k]);
            if (text.empty()) continue;
            if (Starts_With(text, "****")) {
                const size_t b = text.find_first_not_of('*');
                // A line made only of asterisks is a rule, not a heading.
                if (b == std::string_view::npos) continue;
                // "**** Pile Head Warning ****" gives "Pile Head Warning".
                const std::string_view heading = Trimmed(text.substr(b, text.find_last_not_of('*') + 1 - b));
                if (heading == "Warning") continue;
                title = heading;
            } else {
                title += ": " + std::string(text);
            }
            break;
        }
        // "1 times" reads as "once": "Warning: text (reported once)"; any other count stays as
        // given, as in "(reported 3 times)".
        titles.push_back(title + " (reported " + (count == "1 times" ? "once" : std::string(count)) + ")");
    }
    return titles;
}

}  // namespace tarvex_host
