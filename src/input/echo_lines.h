// Report lines of the input echo: labelled values with "= " at column 56,
// framed block headings; the unit texts come from engine/unit_labels.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/unit_labels.h"

namespace tarvex {

constexpr int kEchoLabelWidth = 55;  // "= " of a labelled value starts at column 56

// The label blank-padded to 55 characters followed by "= "; the line stays open.
void Echo_Label(std::string_view label);
// Label, "= ", the real value (Write_Real_Field of width w), a blank and the unit.
void Echo_Real(std::string_view label, double x, int w, std::string_view unit);
// Label, "= " and the integer right-justified in w characters.
void Echo_Int(std::string_view label, int n, int w);
// `blank_before` empty lines, then the framed heading indented `indent` blanks.
void Echo_Heading(int blank_before, int indent, std::string_view title);

}  // namespace tarvex
