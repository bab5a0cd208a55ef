// Section readers of the keyword input file, called by Read_Keyword_Input_File
// after the section's keyword line; each reads its lines from g_Input into g.pd.
#pragma once

#include <initializer_list>
#include <string_view>

#include "input/input_file.h"

namespace tarvex {

constexpr int kUnrecognizedLineError = 99;  // a line that is neither a keyword nor in its place
constexpr int kOptionError = 95;            // an option, section or LRFD point count not understood

void Read_Options();
void Read_Sections();           // the pile section records
void Read_Soil_Layers();
void Read_LRFD_Loads();
void Read_LRFD_Combinations();
void Read_Pile_Head_Loading();
void Build_Thrust_List();       // the distinct axial thrusts of the section analysis

// A section keyword of the file, "END" included.
bool Is_Section_Keyword(std::string_view line);

// The count of `items` ("layers") a section declared is being read: begins it
// and returns the enclosing count, which End_Count gives back. Count_Item(i)
// marks item i begun. A value read that meets the next section's keyword
// names the count (input error 74).
ReadingPlace Begin_Count(std::string_view items, int declared);
inline void Count_Item(int i) { g_Input.place.found = i - 1; }
void End_Count(const ReadingPlace& enclosing);
// Input error 74 for a value read that met the keyword line `line` of the next section.
[[noreturn]] void Section_Ends_Early_Error(std::string_view line);

// The unrecognized or out-of-order line block (report and runtime messages),
// then the lines `expected` that name what was expected there; input error 99.
[[noreturn]] void Unrecognized_Line_Error(std::string_view line, std::initializer_list<std::string_view> expected);
// A blank line and the text to the report; input error 95.
[[noreturn]] void Unrecognized_Command_Error(std::string_view text);

}  // namespace tarvex
