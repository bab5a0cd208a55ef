// Lines out of place in the keyword file, as an engineer writes them by hand:
// the blocks name the line, what was expected there and where the line came
// from, and a count that runs into the next section's keyword says so.
#include <gtest/gtest.h>

#include "input/keyword_reading.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

constexpr const char* kKeywordsExpected =
    "  TITLE, OPTIONS, SECTIONS, AXIAL THRUST LOADS, SOIL LAYERS, TIP SHEAR, PILE BATTER AND SLOPE, GROUPEFF, "
    "GROUP EFFECT FACTORS, LRFD LOADS, LRFD FACTORS AND CASES, LOADING, SOIL MOVEMENTS, DEPTHS OF PRINTED P-Y "
    "CURVES, END.\n";

std::string Unrecognized(std::string_view line, int number, std::string_view hint) {
    return "\n\n***** INPUT ERROR *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
           std::string(line) + std::string(256 - line.size(), ' ') + "\n\n\nLine " + std::to_string(number) +
           " of the input file: a section keyword or END is expected there:\n" + kKeywordsExpected +
           std::string(hint) + "\n";
}

// A title of 3 lines takes OPTIONS and the units line as its lines 4 and 5.
TEST(MisplacedLines, ATitleOfThreeLinesNamesTheKeywordReadAsATitleLine) {
    const std::string text =
        Replace(Fixture("minimal.dat"), "title line 2\ntitle line 3\ntitle line 4\ntitle line 5\n", "line 2\nline 3\n");
    ReadResult r = Read_Keyword_Text(text);
    EXPECT_EQ(r.state, 199);
    EXPECT_EQ(r.report, Unrecognized("UseLRFD NO", Line_At(text, text.find("UseLRFD NO")),
                                     "TITLE takes exactly 5 lines: its line 4, \"OPTIONS\", was read as a title line.") +
                            Stop_Lines(99));
}

TEST(MisplacedLines, ASixthTitleLineIsNamedAsATitleLineTooMany) {
    ReadResult r = Read_Keyword_Text(Replace(Fixture("minimal.dat"), "title line 5\n", "title line 5\ntitle line 6\n"));
    EXPECT_EQ(r.state, 199);
    EXPECT_EQ(r.report, Unrecognized("title line 6", 8, "TITLE takes exactly 5 lines: the line may be a title line too many.") +
                            Stop_Lines(99));
}

TEST(MisplacedLines, PrintedDepthsWithTheirOptionOffNameTheOption) {
    const std::string text = With("DEPTHS OF PRINTED P-Y CURVES\n1\n1 5.0\n");
    const int line = Line_At(text, text.find("DEPTHS")) + 1;
    ReadResult r = Read_Keyword_Text(text);
    EXPECT_EQ(r.state, 199);
    EXPECT_EQ(r.report,
              Unrecognized("1", line, "DEPTHS OF PRINTED P-Y CURVES is read only with PrintPYCurves YES in OPTIONS, before it.") +
                  Stop_Lines(99));
}

// The block of input error 74 for a read that ran into the keyword on `line`.
std::string Ends_Early_Block(std::string_view problem, int line, std::string_view keyword) {
    return "\n\n**** Input Data Error No. 74 ****\n\nProblem:  " + std::string(problem) + ": line " +
           std::to_string(line) + " of the input file, \"" + std::string(keyword) +
           "\", starts the next section.\nSolution: Correct the count, or complete the data of the section.\n";
}

// A count larger than the data runs into the next section's keyword line; a
// section without a count that runs short names the section.
TEST(MisplacedLines, AReadThatRunsIntoTheNextSectionSaysWhatItFound) {
    struct Case {
        const char* from;
        const char* to;
        const char* keyword;  // the line the reading ran into
        const char* problem;
    };
    const Case cases[] = {
        {"SOIL LAYERS\n1\n", "SOIL LAYERS\n3\n", "LOADING", "SOIL LAYERS declares 3 layers, found 1"},
        {"LOADING\n1\n1 1 10000.0 0.0 0.0 1\n0\n", "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n", "END",
         "LOADING declares 2 load cases, found 1"},
        {"LOADING\n1\n1 1 10000.0 0.0 0.0 1\n0\n", "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n3\n1 0.0 1.0\n2 10.0 1.0\n",
         "END", "LOADING declares 3 distributed-load points, found 2"},
        {"55.0 1200.0 0.01\n", "", "LOADING", "SOIL LAYERS declares 1 layers, found 0"},
        {"SECTIONS\n1\n", "SECTIONS\n2\n", "SOIL LAYERS", "SECTIONS declares 2 sections, found 1"},
        {"82447.96\n82447.96\n", "", "SOIL LAYERS", "SECTIONS declares 1 sections, found 0"},
        {"\nEND\n", "\nPILE BATTER AND SLOPE\n5.0\nEND\n", "END",
         "The PILE BATTER AND SLOPE section ends before all its values were read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const std::string text = Replace(Fixture("minimal.dat"), c.from, c.to);
        const int line = Line_At(text, text.find(std::string("\n") + c.keyword + "\n") + 1);
        ReadResult r = Read_Keyword_Text(text);
        EXPECT_EQ(r.state, 174);
        EXPECT_EQ(r.report, Ends_Early_Block(c.problem, line, c.keyword) + Stop_Lines(74));
        EXPECT_TRUE(r.msg.ends_with(Ends_Early_Block(c.problem, line, c.keyword)));
    }
}

// The format of a file comes from its first line, in any case and after a
// byte-order mark; a file in none of the three formats is told so.
TEST(InputFormat, ATagInAnotherCaseOrAfterAByteOrderMarkIsTheKeywordFile) {
    const std::string text = Fixture("minimal.dat");
    for (const char* first : {"tarvex6", "Tarvex6 by hand", "\xEF\xBB\xBFTARVEX6"}) {
        SCOPED_TRACE(first);
        RunDir d;
        EXPECT_EQ(d.run(Replace(text, "TARVEX6", first)), 0) << d.msg();
        EXPECT_EQ(d.plot(), [&] {
            RunDir plain;
            plain.run(text);
            return plain.plot();
        }());
    }
}

TEST(InputFormat, AFileInNoneOfTheThreeFormatsIsInputError87) {
    const std::string text = Replace(Fixture("minimal.dat"), "TARVEX6", "TARVX6");
    RunDir d;
    EXPECT_EQ(d.run(text), 187);
    const std::string block =
        "\n\n**** Input Data Error No. 87 ****\n\n"
        "Problem:  The input file is in none of the three formats: its first line does not start\n"
        "          with TARVEX6 or TARVEX5, and its line 2, \"TITLE\", is not the\n"
        "          control line of an untagged file (integers).\n"
        "Solution: Start a keyword input file with the line TARVEX6.\n";
    EXPECT_NE(d.report().find(block), std::string::npos) << d.report();
    EXPECT_NE(d.msg().find(block), std::string::npos) << d.msg();
}

}  // namespace
}  // namespace tarvex_test
