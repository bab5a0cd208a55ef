// Analysis driver: stages, modes, the section stage lines, the unit conversion
// and the stages this engine does not have.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/driver.h"
#include "engine/store.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

namespace fs = std::filesystem;
using namespace tarvex;

// Reads an example input from the source tree.
std::string Example(const std::string& name) {
    return Read_File(fs::path(TARVEX_SOURCE_DIR) / "examples" / name);
}

// Replaces the whole first line that starts with key, keeping its line end. The leading "\n" in
// the search means key must start a line after the first.
std::string With_Line(std::string text, const std::string& key, const std::string& line) {
    size_t at = text.find("\n" + key) + 1;
    size_t end = text.find('\n', at);
    return text.replace(at, end - at, line);
}

// Replaces the text between two marker lines (both kept).
std::string With_Block(std::string text, const std::string& from, const std::string& to, const std::string& block) {
    // a points just past the `from` line and its line end, and b points at the start of the `to`
    // line. For "X\nSECTIONS\n1\n2\nSOIL LAYERS\n", "\nSECTIONS\n" is at 1, so a = 1 + 8 + 2 = 11,
    // the "1". b = 14 + 1 = 15, the "S". So "1\n2\n" is replaced, and the block should end with a
    // line end.
    size_t a = text.find("\n" + from + "\n") + from.size() + 2;
    size_t b = text.find("\n" + to + "\n", a) + 1;
    return text.replace(a, b - a, block);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping hits are all counted.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Three elastic sections of 20 ft each, the pipe of the examples.
const char* kThreeSections =
    "3\n"
    "1\n11\n20.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371\n36.91371\n2549.354\n2549.354\n"
    "2\n11\n20.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371\n36.91371\n2549.354\n2549.354\n"
    "3\n11\n20.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91371\n36.91371\n2549.354\n2549.354\n";

// The report paragraph expected for each elastic section.
std::string kElastic(const std::string& s) {
    return "Pile Section No. " + s + ":\n\nMoment-curvature properties were derived from elastic section properties\n\n\n";
}

TEST(Driver, PileResponseModeAnnouncesTheSectionStageOnceAndCompletesEverySection) {
    RunDir d;
    ASSERT_EQ(d.run(With_Block(Example("soft_clay_free_head_us.dat"), "SECTIONS", "SOIL LAYERS", kThreeSections)), 0);
    const std::string msg = d.msg();
    // The bare prefix occurs once, for section 1, so sections 2 and 3 are never announced. Each of
    // them is still completed, as checked below.
    EXPECT_EQ(Count(msg, "Computing nonlinear bending stiffness of section "), 1);
    EXPECT_EQ(Count(msg, "Computing nonlinear bending stiffness of section 1\n"), 1);
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(Count(msg, "Completed computing nonlinear bending stiffness of section " + std::to_string(s) + "\n\n"), 1);
    const std::string dashes(80, '-');
    // The stage heading and all three section paragraphs must appear once, in order, as one run of
    // text.
    EXPECT_EQ(Count(d.report(), "\n\n\n" + dashes + "\n    Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness\n" +
                                    dashes + "\n\nAxial thrust force values were determined from pile-head loading conditions\n\n"
                                    "Number of Pile Sections Analyzed = 3\n\n" + kElastic("1") + kElastic("2") +
                                    kElastic("3")),
              1);
    // The count 3 is right-aligned in five characters and padded with 75 blanks before its label.
    EXPECT_EQ(Count(d.plot(), "    3" + std::string(75, ' ') + "Line 2 : Total number of sections\n"), 1);
    // One thrust count, for section 1; one curve of 150 points per section.
    EXPECT_EQ(Count(d.plot(), "Line 3 : Total number of axial thrusts for elastic section\n"), 1);
    EXPECT_EQ(Count(d.plot(), "Line 4 : "), 3);
    EXPECT_EQ(Count(d.plot(), "Line 5 : "), 450);
    EXPECT_EQ(Count(d.plot(), "for Sect#=3, AxLd#=1, CurvPnt#=150\n"), 1);
}

// Under a given head deflection and moment a case that does not converge is
// still reported; the run then ends on runtime error 10 before the next case.
TEST(Driver, ANonConvergedCaseUnderHeadType4IsReportedBeforeTheRunEnds) {
    // With at most 30 iterations and a tolerance of 1.0E-20, the solution cannot converge.
    std::string input = With_Line(Example("soft_clay_free_head_us.dat"), "MaxIterations", "MaxIterations 30");
    input = With_Line(input, "Tolerance", "Tolerance 1.0E-20");
    // Two load cases of type 4, each given a head deflection and a moment.
    input = With_Block(input, "LOADING", "END", "2\n1 4 0.5 0.0 0.0 1\n2 4 1.0 0.0 0.0 1\n0\n");
    RunDir d;
    // Runtime error 10 returns 200 + 10 = 210.
    EXPECT_EQ(d.run(input), 210);
    const std::string report = d.report();
    const size_t error = report.find("  ****  Runtime Error No. 10  ****  ");
    const size_t summary = report.find("Output Summary for Load Case No. 1:");
    const size_t end = report.find("The analysis ended due to runtime error No. 10.");
    ASSERT_NE(error, std::string::npos);
    // The error banner comes before case 1's summary, and the summary before the end line, so the
    // failed case is still reported.
    EXPECT_LT(error, summary);
    EXPECT_LT(summary, end);
    EXPECT_NE(end, std::string::npos);
    // The run ends before case 2 is started.
    EXPECT_EQ(Count(d.msg(), "Computing lateral response of pile for load number 2"), 0);
    EXPECT_EQ(Count(d.plot(), "Line 10("), 101);
    EXPECT_EQ(Count(d.plot(), "Line 11"), 0);
}

TEST(Driver, MomentCapacityModeWritesNoLoadCaseLines) {
    RunDir d;
    // ComputeEIOnly YES computes the section's stiffness without any load cases.
    EXPECT_EQ(d.run(With_Line(Example("soft_clay_free_head_us.dat"), "ComputeEIOnly", "ComputeEIOnly YES")), 0);
    EXPECT_EQ(Count(d.msg(), "Computing lateral response"), 0);
    EXPECT_EQ(Count(d.msg(), "Completed computing nonlinear bending stiffness of section 1\n"), 1);
    EXPECT_EQ(Count(d.report(), "Summary of Pile Response(s)"), 0);
    EXPECT_EQ(Count(d.report(), "Moment-curvature properties were derived from elastic section properties\n"), 1);
    EXPECT_EQ(Count(d.plot(), "Line 2 : Total number of sections"), 1);
    EXPECT_EQ(Count(d.plot(), "Line 5 : "), 150);
    EXPECT_EQ(Count(d.plot(), "Line 6"), 0);
    EXPECT_EQ(Count(d.plot(), "Line 9"), 0);
}

}  // namespace
}  // namespace tarvex_test
