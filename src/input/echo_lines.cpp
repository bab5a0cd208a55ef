// Report lines of the input echo.
#include "input/echo_lines.h"

#include "engine/store.h"
#include "output/report_lines.h"

namespace tarvex {

// Pads or cuts the label to kEchoLabelWidth through Fixed and leaves the line open, so every
// labelled value that follows starts at column 58, after "= ".
void Echo_Label(std::string_view label) { Report_Text(Fixed(label, kEchoLabelWidth) + "= "); }

// Report_Line closes the line the label left open, so the unit always ends the labelled value.
void Echo_Real(std::string_view label, double x, int w, std::string_view unit) {
    Echo_Label(label);
    Write_Real_Field(x, w);
    Report_Line(" " + std::string(unit));
}

// Nothing follows the integer field, so End_Line closes the line.
void Echo_Int(std::string_view label, int n, int w) {
    Echo_Label(label);
    Write_Int_Field(n, w);
    End_Line();
}

void Echo_Heading(int blank_before, int indent, std::string_view title) {
    Report_Blank_Lines(blank_before);
    Write_Block_Heading(indent, title);
}

}  // namespace tarvex
