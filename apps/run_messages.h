// What the engine's files of a run say, for the engineer at the terminal: the
// runtime messages without the iteration lines, the error block of an error
// stop, its one-line problem and the titles of the warnings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvex_host {

// A line of the runtime messages that shows one iteration of a solution, or its convergence.
bool Is_Iteration_Line(std::string_view line);

// The runtime messages without their iteration lines.
std::string Without_Iterations(std::string_view messages);

// The last error block of a report, runtime message file or console text: its
// heading ("**** Runtime Error No. 9 ****" and the like) and the lines after it,
// up to the stop lines; empty when the text has none.
std::vector<std::string> Error_Block(std::string_view text);

// The problem an error block states, on one line: its "Problem:" paragraph, or
// else its first paragraph, without the heading; empty for an empty block.
std::string Error_Problem(const std::vector<std::string>& block);

// One line per warning of the report's summary of warning messages: how often
// it was reported and the first line of its text.
std::vector<std::string> Warning_Titles(std::string_view report);

}  // namespace tarvex_host
