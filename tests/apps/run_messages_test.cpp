// What the host reads from the engine's files for the terminal: the error
// block of a stop, its one-line problem and the warning titles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_messages.h"

namespace tarvex_host {
namespace {

TEST(RunMessages, OneLineProblemOfAnErrorStop) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        // Runtime error 9 as the runtime message file has it: a lead line, then the problem.
        {"Computing lateral response of pile for load number 1\n\n\n**** Runtime Error No. 9 ****\n\n"
         "An error in the analysis was detected by the program.  \n\n"
         "Problem:  The computed deflection is larger than the specified excess deflection limit.\n\n"
         "The computed deflection of the pile head is   0.4038E+00 in \n\nSolution:\n"
         "Please check input values.\n\nThe analysis ended due to runtime error No. 9.\n\n",
         "The computed deflection is larger than the specified excess deflection limit."},
        // Input error 25: no "Problem:" line; the stop lines of the report end the block.
        {"\n\n**** Input Data Error No. 25 ****\n\nSize of input data file is 0 bytes.  No analysis performed.\n\n\n"
         "Tarvex ended prematurely due to input error number INP00025\n\n**** Input Data Error No. 25 ****\n\n"
         "Length of input file is 0 bytes.  No analysis can be performed.\n\n"
         "The analysis ended due to input error No. 25.\n\n",
         "Length of input file is 0 bytes.  No analysis can be performed."},
        // A problem over two lines, then its solution without an empty line between.
        {"**** Runtime Error No. 13 ****\n\n"
         "Problem:  General units have been selected for use in computations in      \n"
         "          combination with default values of k.\nSolution:  You must select US customary or SI units.\n",
         "General units have been selected for use in computations in combination with default values of k."},
        // The unrecognized-line block; a warning block and a non-fatal error after it are not stops.
        {"\n\n***** INPUT ERROR *****\n\nThe following line is unrecognized or is out-of-order\n\nSOIL LAYERZ\n"
         "**** Warning - POSSIBLE SOLUTION ERROR 550 ****\n\n**** Input Data Error No. 23 (NON-FATAL) ****\n",
         "The following line is unrecognized or is out-of-order"},
        // Runtime error 25 writes its labels in capitals.
        {"\n\n**** Runtime Error No. 25 ****\n\nPROBLEM:  The axial thrust load for load case no. 1 exceeds the "
         "axial structural capacity in tension.\n          Axial thrust load              =      -90000.000 kips\n"
         "\nSOLUTION: Change the properties of the section.\n",
         "The axial thrust load for load case no. 1 exceeds the axial structural capacity in tension. "
         "Axial thrust load              =      -90000.000 kips"},
        {"Reading title data\n\nThe analysis ended normally. \n\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Error_Problem(Error_Block(c.text)), c.problem) << c.text;
}

TEST(RunMessages, ErrorBlockFromItsHeadingToTheStopLines) {
    const std::vector<std::string> block =
        Error_Block("\n\n**** Runtime Error No. 51 ****\n\nProblem:  The plot output file p.plt cannot be written: "
                    "No space left on device.\n\nSolution:  Make room.\n\n"
                    "The analysis ended due to runtime error No. 51.\n");
    const std::vector<std::string> expected = {"**** Runtime Error No. 51 ****", "",
                                               "Problem:  The plot output file p.plt cannot be written: No space left "
                                               "on device.",
                                               "", "Solution:  Make room."};
    EXPECT_EQ(block, expected);
}

// The report's summary of warning messages: a heading that says more than
// "Warning" is the title, else the first line of the text.
TEST(RunMessages, WarningTitlesOfTheSummary) {
    const std::string summary =
        "--------\n                          Summary of Warning Messages\n--------\n\n"
        "The following warning was reported 3 times\n\n\n**** Warning ****\n\n"
        "An unreasonable input value for shear strength has been specified for a soil\n"
        "defined using the soft clay criteria.  The input value is greater than 8.68\n\n"
        "The following warning was reported 1 times\n\n\n"
        "**** Warning - Failure for One or More LRFD Load Cases ****\n\n"
        "This warning message is provided to alert the user that one or more of \n";
    const std::vector<std::string> expected = {
        "Warning: An unreasonable input value for shear strength has been specified for a soil (reported 3 times)",
        "Warning - Failure for One or More LRFD Load Cases (reported once)"};
    EXPECT_EQ(Warning_Titles(summary), expected);
}

}  // namespace
}  // namespace tarvex_host
