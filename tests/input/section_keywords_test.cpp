// The sections of the keyword file: their keywords, their conditional reads,
// their order, and the error blocks of the soil movement and LRFD sections.
#include <gtest/gtest.h>

#include "engine/store.h"
#include "input/keyword_reading.h"

namespace tarvex_test {
using namespace tarvex;

// The line is padded with spaces to 256 columns, so it must be at most 256 characters long or the
// unsigned subtraction wraps. For example, "BOGUS" gets 251 spaces, and an empty line gets 256.
std::string Unrecognized_Block(std::string_view line) {
    return "\n\n***** INPUT ERROR *****\n\nThe following line is unrecognized or is out-of-order\n\n" +
           std::string(line) + std::string(256 - line.size(), ' ') + "\n\n\n";
}

// The lines after that block where a section keyword was expected: the line
// number, the keywords, and what the line may be left over from.
std::string Keyword_Expected(int line, std::string_view hint) {
    // The hint goes on the last line of the block. The list of keywords is fixed text and does not
    // depend on which sections were already read.
    return "Line " + std::to_string(line) +
           " of the input file: a section keyword or END is expected there:\n"
           "  TITLE, OPTIONS, SECTIONS, AXIAL THRUST LOADS, SOIL LAYERS, TIP SHEAR, PILE BATTER AND SLOPE, GROUPEFF, "
           "GROUP EFFECT FACTORS, LRFD LOADS, LRFD FACTORS AND CASES, LOADING, SOIL MOVEMENTS, "
           "DEPTHS OF PRINTED P-Y CURVES, END.\n" +
           std::string(hint) + "\n";
}
// The hint used when the bad line comes right after LOADING. In the minimal fixture, LOADING is
// the last section before END.
constexpr const char* kAfterLoading = "If the line is data of the LOADING section before it, a count there is too small.";

// The number of the last line of a text that ends in a line end.
int Last_Line(std::string_view text) { return Line_At(text, text.size() - 1); }

// These progress lines go to the message text for the minimal fixture. There is one per section,
// in file order, and section 1 is elastic, so it adds a second line.
constexpr const char* kBaseMsg =
    "Reading title data\n"
    "Reading analysis options\n"
    "Reading section properties for Section 1\n"
    "Reading elastic section properties for Section 1\n"
    "Reading soil layering data\n"
    "Reading pile head loading data\n";

TEST(Sections, MinimalFixtureReadsAndEndsAtEND) {
    // The line after END would be error 99 if it were read. A clean state and an empty report show
    // that reading stops at END.
    ReadResult r = Read_Keyword_Text(Fixture("minimal.dat") + "anything after END is not read\n");
    EXPECT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(r.msg, kBaseMsg);
    EXPECT_EQ(r.report, "");
}

TEST(Sections, AnUnknownKeywordOrALeftoverDataLineIsError99) {
    // Each line comes close to a keyword but is not one: a plural, lower case, a leading space, a
    // trailing word, an empty line. Keyword matching is exact. State 199 is 100 plus error 99. The
    // report ends with the stop lines, while the message text gets the same block without them.
    for (const char* line : {"BOGUS", "LOADINGS", "Loading", " END", "END X", ""}) {
        const std::string text = With(std::string(line) + "\n");
        // With puts the line just before END, so it is the next to last line of the text.
        const std::string after = Keyword_Expected(Last_Line(text) - 1, kAfterLoading);
        ReadResult r = Read_Keyword_Text(text);
        EXPECT_EQ(r.state, 199) << line;
        EXPECT_EQ(r.report, Unrecognized_Block(line) + after + Stop_Lines(99)) << line;
        EXPECT_EQ(r.msg, kBaseMsg + Unrecognized_Block(line) + after) << line;
    }
    // The distributed-load count of LOADING is 0, so an extra point line after it is left over
    // where a keyword is expected.
    const std::string text = Replace(Fixture("minimal.dat"), "\n0\nEND", "\n0\n1 0.0 0.0\nEND");
    ReadResult r = Read_Keyword_Text(text);
    EXPECT_EQ(r.state, 199);
    EXPECT_EQ(r.report,
              Unrecognized_Block("1 0.0 0.0") + Keyword_Expected(Last_Line(text) - 1, kAfterLoading) + Stop_Lines(99));
}

TEST(Sections, AKeywordLongerThan256ColumnsIsComparedOnItsFirst256) {
    // END followed by 253 spaces fills exactly 256 columns. "tail" lies past column 256 and is
    // ignored, so the line still matches END.
    EXPECT_EQ(Read_Keyword_Text(Replace(Fixture("minimal.dat"), "\nEND", "\nEND" + std::string(253, ' ') + "tail")).state, 0);
}

TEST(Sections, SectionsInAnyOrder) {
    std::string text = Fixture("minimal.dat");
    // The TITLE section runs from its keyword up to the OPTIONS keyword. It is cut out and put
    // back just before END.
    const size_t title = text.find("TITLE\n"), options = text.find("OPTIONS\n");
    const std::string title_section = text.substr(title, options - title);
    text.erase(title, options - title);
    text = Replace(text, "\nEND\n", "\n" + title_section + "END\n");
    ReadResult r = Read_Keyword_Text(text);
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.Title(1).trimmed(), "Elastic pile in soft clay, one load case");
    EXPECT_EQ(g.pd.i_LoadType(1), 1);
    // Progress lines follow the order of the file, so "Reading title data" now comes last.
    EXPECT_EQ(r.msg, "Reading analysis options\nReading section properties for Section 1\n"
                     "Reading elastic section properties for Section 1\nReading soil layering data\n"
                     "Reading pile head loading data\nReading title data\n");
}

// A section given twice would overwrite, or add to, what the first one gave
// (a second SECTIONS part would lengthen the pile): input error 82 names it.
TEST(Sections, ASectionGivenTwiceIsInputError82) {
    // Each section is cut from its keyword line up to the nearest later keyword among OPTIONS,
    // SOIL LAYERS, LOADING and END. A copy is then inserted before END.
    for (const char* keyword : {"TITLE", "LOADING", "SECTIONS", "SOIL LAYERS"}) {
        SCOPED_TRACE(keyword);
        std::string text = Fixture("minimal.dat");
        // Adding 1 steps past the newline, so from points at the first letter of the keyword.
        const size_t from = text.find(std::string("\n") + keyword + "\n") + 1;
        size_t to = from;
        for (const char* next : {"OPTIONS\n", "SOIL LAYERS\n", "LOADING\n", "END\n"}) {
            // The search starts at from + 1 so that it skips the keyword's own line. This matters
            // when the keyword is SOIL LAYERS or LOADING.
            const size_t at = text.find(next, from + 1);
            // to == from means no later keyword has been found yet. Otherwise only a nearer match
            // replaces to.
            if (at != std::string::npos && (to == from || at < to)) to = at;
        }
        const std::string section = text.substr(from, to - from);
        text = Replace(text, "\nEND\n", "\n" + section + "END\n");
        // The error names the line of the second copy, which rfind locates as the last occurrence
        // of the keyword.
        const int line = Line_At(text, text.rfind(std::string("\n") + keyword + "\n") + 1);
        ReadResult r = Read_Keyword_Text(text);
        EXPECT_EQ(r.state, 182);
        const std::string block = "\n\n**** Input Data Error No. 82 ****\n\nProblem:  The " + std::string(keyword) +
                                  " section is given a second time on line " + std::to_string(line) +
                                  " of the input file.\nSolution: Give each section of the input file once.\n";
        EXPECT_EQ(r.report, block + Stop_Lines(82));
        // The message text ends with the block alone. The stop lines go only to the report.
        EXPECT_TRUE(r.msg.ends_with(block)) << r.msg;
    }
}

// A file without a section its problem needs would reach the solver with
// zero increments, iterations and tolerance: input error 81 names the section.
TEST(Sections, ASectionTheProblemNeedsIsInputError81WhenMissing) {
    const std::string minimal = Fixture("minimal.dat");
    // without erases from the keyword line up to, but not including, the line of next. That
    // section's keyword and data disappear while the rest stays in place.
    auto without = [](std::string text, const std::string& keyword, const std::string& next) {
        const size_t from = text.find("\n" + keyword + "\n") + 1, to = text.find("\n" + next + "\n", from) + 1;
        return text.erase(from, to - from);
    };
    // Turning LRFD on without adding any LRFD section makes LRFD FACTORS AND CASES the missing
    // one.
    const std::string lrfd = Replace(minimal, "UseLRFD NO", "UseLRFD YES");
    const struct {
        std::string text;
        const char* missing;
    } kCases[] = {
        {without(minimal, "OPTIONS", "SECTIONS"), "OPTIONS"},
        {without(minimal, "SECTIONS", "SOIL LAYERS"), "SECTIONS"},
        {without(minimal, "SOIL LAYERS", "LOADING"), "SOIL LAYERS"},
        {without(minimal, "LOADING", "END"), "LOADING"},
        {lrfd, "LRFD FACTORS AND CASES"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.missing);
        ReadResult r = Read_Keyword_Text(c.text);
        EXPECT_EQ(r.state, 181);
        const std::string block = "\n\n**** Input Data Error No. 81 ****\n\nProblem:  The input file has no " +
                                  std::string(c.missing) + " section, which this problem needs.\nSolution: Add the " +
                                  c.missing + " section before the END line.\n";
        EXPECT_EQ(r.report, block + Stop_Lines(81));
        EXPECT_TRUE(r.msg.ends_with(block)) << r.msg;
    }
    // The moment-capacity mode needs neither soil layers nor pile-head loads.
    const std::string ei_only = Replace(minimal, "ComputeEIOnly NO", "ComputeEIOnly YES");
    // With ComputeEIOnly YES, a file with both SOIL LAYERS and LOADING removed still reads with
    // state 0.
    EXPECT_EQ(Read_Keyword_Text(without(without(ei_only, "SOIL LAYERS", "LOADING"), "LOADING", "END")).state, 0);
}

TEST(Sections, AxialThrustLoadsAreSortedAndACountBelowOneLeavesOneThrust) {
    std::string eionly = Replace(Fixture("minimal.dat"), "ComputeEIOnly NO", "ComputeEIOnly YES");
    // The LOADING section is removed, so the axial thrusts come only from AXIAL THRUST LOADS.
    eionly = Replace(eionly, "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n0\n", "");
    ReadResult r = Read_Keyword_Text(With("AXIAL THRUST LOADS\n4\n1 300.0\n2 100.0\n3 -50.0\n4 200.0\n", eionly));
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.i_NumLoads, 4);
    const double sorted[4] = {-50, 100, 200, 300};
    // The thrusts given as 300, 100, -50 and 200 are stored in ascending order.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.pd.rd_AxialThrust(i), sorted[i - 1]);
    EXPECT_NE(r.msg.find("Reading axial thrust force data for EI-only computations\n"), std::string::npos);

    // A count of 0 leaves one thrust of 0.0, and no progress line mentions axial thrust.
    r = Read_Keyword_Text(With("AXIAL THRUST LOADS\n0\n", eionly));
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.i_NumLoads, 1);
    EXPECT_EQ(g.pd.rd_AxialThrust(1), 0.0);
    EXPECT_EQ(r.msg.find("axial thrust"), std::string::npos);
}

TEST(Sections, TipShearBatterAndSlopeMultipliersAndDepths) {
    // PrintPYCurves YES is turned on because the DEPTHS OF PRINTED P-Y CURVES section is only read
    // with that option on.
    std::string text = Replace(Fixture("minimal.dat"), "PrintPYCurves NO", "PrintPYCurves YES");
    text = With(
        "TIP SHEAR\n2\n1 0.0 0.0\n2 1.0 50.0\n"
        "PILE BATTER AND SLOPE\n30.0\n10.0\n"
        "GROUPEFF\n1\n1 0.0 0.5 2.0\n"
        "DEPTHS OF PRINTED P-Y CURVES\n3\n1 1.0\n2 2.0\n3 3.0\n",
        text);
    ReadResult r = Read_Keyword_Text(text);
    ASSERT_EQ(r.state, 0) << r.report;
    const ProblemData& pd = g.pd;
    EXPECT_EQ(pd.i_NumTipShearPts, 2);
    EXPECT_EQ(pd.rd_TipShearV(2), 50.0);
    // The angles are given in degrees and stored in radians. For example, 30 degrees becomes 30 *
    // pi / 180, about 0.5236. The effective slope is the slope angle minus the batter angle.
    EXPECT_EQ(pd.rd_SlopeAngle, 30.0 * 3.141592653589793 / 180);
    EXPECT_EQ(pd.rd_BatterAngle, 10.0 * 3.141592653589793 / 180);
    EXPECT_EQ(pd.rd_EffSlopeAngle, pd.rd_SlopeAngle - pd.rd_BatterAngle);
    EXPECT_EQ(pd.i_NumPYMult, 1);
    EXPECT_EQ(pd.rd_YMult(1), 2.0);
    EXPECT_EQ(pd.i_NumPYOutDepths, 3);
    EXPECT_EQ(pd.rd_PYOutDepth(3), 3.0);
    EXPECT_EQ(r.msg, std::string(kBaseMsg) +
                         "Reading tip shear data\n"
                         "Reading pile batter and ground slope angles\n"
                         "Reading p-y multiplier data\n"
                         "Reading p-y output depths data\n");
}

TEST(Sections, CountsOfZeroReadNoLinesAndWriteNoProgressLine) {
    // GROUPEFF and GROUP EFFECT FACTORS both set i_NumPYMult, and the later count of -1 is the one
    // kept. A count of zero or below reads no data lines and writes no progress line.
    ReadResult r = Read_Keyword_Text(With("TIP SHEAR\n0\nGROUPEFF\n0\nGROUP EFFECT FACTORS\n-1\n"));
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.i_NumTipShearPts, 0);
    EXPECT_EQ(g.pd.i_NumPYMult, -1);
    EXPECT_EQ(r.msg, kBaseMsg);
}

TEST(Sections, SoilMovementsAndPrintedDepthsAreReadOnlyWhenTheirOptionIsOn) {
    // option off: the keyword is accepted and its data lines are then unrecognized
    const std::string off = With("SOIL MOVEMENTS\n2\n");
    ReadResult r = Read_Keyword_Text(off);
    EXPECT_EQ(r.state, 199);
    EXPECT_EQ(r.report, Unrecognized_Block("2") +
                            Keyword_Expected(Last_Line(off) - 1,
                                             "SOIL MOVEMENTS is read only with UseSoilMovement YES in OPTIONS.") +
                            Stop_Lines(99));
    // An empty SOIL MOVEMENTS section followed by another keyword reads with state 0 and leaves no
    // movement points.
    EXPECT_EQ(Read_Keyword_Text(With("SOIL MOVEMENTS\nDEPTHS OF PRINTED P-Y CURVES\n")).state, 0);
    EXPECT_EQ(g.pd.i_NumSoilMovePts, 0);

    std::string on = Replace(Fixture("minimal.dat"), "UseSoilMovement NO", "UseSoilMovement YES");
    r = Read_Keyword_Text(With("SOIL MOVEMENTS\n2\n1 0.0 2.0\n2 10.0 0.0\n", on));
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.i_NumSoilMovePts, 2);
    EXPECT_EQ(g.pd.rd_SoilMove(1), 2.0);
    EXPECT_EQ(g.pd.rd_SoilMoveDepth(2), 10.0);
    EXPECT_EQ(r.msg, std::string(kBaseMsg) + "Reading soil movement data\n");

    // Under SI units, the movement read as 2.0 is stored as 0.002, millimetres converted to
    // metres.
    r = Read_Keyword_Text(With("SOIL MOVEMENTS\n2\n1 0.0 2.0\n2 10.0 0.0\n", Replace(on, "Units USCS", "Units SI")));
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.rd_SoilMove(1), 2.0 / 1000);  // millimetres to metres
}

TEST(Sections, SoilMovementCountOutside2To100IsError53) {
    std::string on = Replace(Fixture("minimal.dat"), "UseSoilMovement NO", "UseSoilMovement YES");
    // Counts of 1, 101 and -3 all give error 53. This block has no leading blank lines, unlike the
    // numbered blocks elsewhere. The message text shows the progress line first, then the block.
    for (int n : {1, 101, -3}) {
        ReadResult r = Read_Keyword_Text(With("SOIL MOVEMENTS\n" + std::to_string(n) + "\n", on));
        const std::string block = "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement data = " +
                                  std::to_string(n) +
                                  "\nThe number of lines of soil movement data cannot be less than 2 or exceed 100.\n";
        EXPECT_EQ(r.state, 153);
        EXPECT_EQ(r.report, block + Stop_Lines(53));
        EXPECT_EQ(r.msg, std::string(kBaseMsg) + "Reading soil movement data\n" + block);
    }
    std::string hundred = "SOIL MOVEMENTS\n100\n";
    // One hundred points, the upper end of the range, are accepted. The depth of point i is i.0,
    // so point 100 is at 100.0.
    for (int i = 1; i <= 100; ++i) hundred += std::to_string(i) + " " + std::to_string(i) + ".0 0.5\n";
    EXPECT_EQ(Read_Keyword_Text(With(hundred, on)).state, 0);
    EXPECT_EQ(g.pd.rd_SoilMoveDepth(100), 100.0);
}

TEST(Sections, LoadingFlagsAndDistributedLoad) {
    ReadResult r = Read_Keyword_Text(
        With("LOADING\n3\n1 1 1.0 2.0 3.0 1\n2 5 4.0 5.0 6.0 0\n3 3 7.0 8.0 9.0 7\n3\n1 0 1\n2 5 2\n3 10 3\n"));
    ASSERT_EQ(r.state, 0) << r.report;
    const ProblemData& pd = g.pd;
    EXPECT_EQ(pd.i_NumLoads, 3);
    EXPECT_EQ(pd.i_LoadType(2), 5);
    EXPECT_EQ(pd.rd_LoadCond2(3), 8.0);
    EXPECT_EQ(pd.rd_AxialThrust(3), 9.0);
    EXPECT_EQ(pd.b_ComputeYvsL(1), kFalse);
    EXPECT_EQ(pd.b_ComputeYvsL(2), kTrue);
    EXPECT_EQ(pd.b_ComputeYvsL(3), kTrue);
    EXPECT_EQ(pd.i_NumDistLoadPts, 3);
    EXPECT_EQ(pd.rd_DistLoadDepth(3), 10.0);
    EXPECT_EQ(pd.rd_DistLoad(3), 3.0);
    // a count below 1 sets the first two points to zero
    r = Read_Keyword_Text(With("LOADING\n1\n1 1 1.0 2.0 3.0 1\n0\n",
                               With("LOADING\n1\n1 1 1.0 2.0 3.0 1\n2\n1 4 5\n2 6 7\n")));
    ASSERT_EQ(r.state, 0) << r.report;
    EXPECT_EQ(g.pd.i_NumDistLoadPts, 0);
    EXPECT_EQ(g.pd.rd_DistLoadDepth(2), 0.0);
    EXPECT_EQ(g.pd.rd_DistLoad(1), 0.0);
}

// The minimal fixture with the LRFD option on and `section` inserted.
std::string LRFD(std::string_view section) {
    return With(section, Replace(Fixture("minimal.dat"), "UseLRFD NO", "UseLRFD YES"));
}

std::string Report_Block(int n, std::string_view body) {
    // LRFD error blocks use five asterisks on each side of the title and two line ends after the
    // body. The blocks of errors 81 and 82 use four.
    return "\n\n***** Input Data Error No. " + std::to_string(n) + " *****\n\n" + std::string(body) + "\n\n" +
           Stop_Lines(n);
}

TEST(LRFDErrors, ExactBlocksOfErrors98To94And72) {
    struct Case {
        const char* section;
        int n;
        const char* body;
    };
    // Each body is the exact text expected for its error. The counts 0 and 101 fall outside the 1
    // to 100 range of groups and combinations.
    const Case cases[] = {
        {"LRFD LOADS\n0\n", 98, "Number of LRFD loads specified is 0\nThis is outside of the valid range to 1 to 100\n"},
        {"LRFD LOADS\n101\n", 98,
         "Number of LRFD loads specified is 101\nThis is outside of the valid range to 1 to 100\n"},
        {"LRFD LOADS\n2\n1 1 1.0 2.0 3.0 0\n3 1 1.0 2.0 3.0 0\n", 97,
         "Input appears to be out-of-order for LRFD loading\nInput load number is 3 and the expected load number is 2\n"},
        {"LRFD LOADS\n1\n1 1 1.0 2.0 3.0 3\n1 0.0 1.0\n3 1.0 1.0\n", 96,
         "Input appears to be out-of-order for LRFD distributed load 1\n\n"
         "Input distributed load point is 3 and the expected point number is \n2\n"},
        {"LRFD LOADS\n1\n1 1 1.0 2.0 3.0 1\n", 95,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.\n\n"
         "The input number of distributed load points is 1\n"},
        {"LRFD LOADS\n1\n1 1 1.0 2.0 3.0 101\n", 95,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.\n\n"
         "The input number of distributed load points is 101\n"},
        {"LRFD LOADS\n1\n1 1 1.0 2.0 3.0 -2\n", 95,
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.\n\n"
         "The input number of distributed load points is -2\n"},
        {"LRFD FACTORS AND CASES\n0\n", 94,
         "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
         "Number of LRFD load combinations input is 0\n"},
        {"LRFD FACTORS AND CASES\n101\n", 94,
         "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
         "Number of LRFD load combinations input is 101\n"},
        {"LRFD FACTORS AND CASES\n1\n7 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nall zero\n", 72,
         "All input load factors for LRFD analysis are zero.\n\nThe number of the LRFD load combination in error is 7\n"},
        {"LRFD FACTORS AND CASES\n1\n1 1.0 -1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nsum zero\n", 72,
         "All input load factors for LRFD analysis are zero.\n\nThe number of the LRFD load combination in error is 1\n"},
    };
    for (const Case& c : cases) {
        ReadResult r = Read_Keyword_Text(LRFD(c.section));
        EXPECT_EQ(r.state, 100 + c.n) << c.section;
        EXPECT_EQ(r.report, Report_Block(c.n, c.body)) << c.section;
        // These LRFD errors go to the report only, so the message text contains no "Error".
        EXPECT_EQ(r.msg.find("Error"), std::string::npos) << c.section;  // the report only
    }
}

TEST(LRFDLoads, DistributedLoadCountsZeroTwoAndHundred) {
    std::string hundred;
    for (int k = 1; k <= 100; ++k) hundred += std::to_string(k) + " " + std::to_string(k) + ".0 1.5\n";
    // Group 1 has type 13 and no points, group 2 has two points, and group 3 has the 100 generated
    // points. Depth k is k.0, so point 100 of group 3 is at 100.0.
    ReadResult r = Read_Keyword_Text(
        LRFD("LRFD LOADS\n3\n1 13 1.0 2.0 3.0 0\n2 1 4.0 5.0 6.0 2\n1 0.0 1.0\n2 10.0 2.0\n3 2 0 0 0 100\n" + hundred +
             "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 -1\nDead only\n"));
    ASSERT_EQ(r.state, 0) << r.report;
    const ProblemData& pd = g.pd;
    EXPECT_EQ(pd.i_LRFDLoadType(1), 13);
    EXPECT_EQ(pd.i_LRFDNumDist(2), 2);
    EXPECT_EQ(pd.rd_LRFDDist(2, 2), 2.0);
    EXPECT_EQ(pd.i_LRFDNumDist(3), 100);
    EXPECT_EQ(pd.rd_LRFDDistDepth(100, 3), 100.0);
    EXPECT_EQ(pd.rd_PhiFlexure(1), 0.75);
    EXPECT_EQ(pd.rd_PhiShear(1), 0.75);
    EXPECT_EQ(pd.ComboName(1).trimmed(), "Dead only");
    // The second progress line ends with a space before its line end, and the comparison needs it.
    EXPECT_EQ(r.msg, std::string(kBaseMsg) + "Reading LRFD unfactored load data\n"
                                             "Reading LRFD load and resistance factor data \n");
}

}  // namespace tarvex_test

namespace tarvex_test {

TEST(LRFDLoads, OneAndOneHundredGroupsAndCombinationsAreAccepted) {
    // Both ends of the 1 to 100 range are checked. The type of group i cycles through 1 to 13 as
    // (i - 1) % 13 + 1, so group 100 has type 9.
    for (int n : {1, 100}) {
        std::string groups = "LRFD LOADS\n" + std::to_string(n) + "\n";
        std::string combos = "LRFD FACTORS AND CASES\n" + std::to_string(n) + "\n";
        for (int i = 1; i <= n; ++i) {
            groups += std::to_string(i) + " " + std::to_string((i - 1) % 13 + 1) + " 1.0 2.0 " + std::to_string(i) + ".0 0\n";
            combos += std::to_string(i) + " 1.0 1.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nCombination " + std::to_string(i) + "\n";
        }
        ReadResult r = Read_Keyword_Text(LRFD(groups + combos));
        ASSERT_EQ(r.state, 0) << n << r.report;
        EXPECT_EQ(g.pd.i_NumLRFDLoads, n);
        EXPECT_EQ(g.pd.i_NumLRFDCombos, n);
        EXPECT_EQ(g.pd.i_LRFDLoadType(n), (n - 1) % 13 + 1);
        EXPECT_EQ(g.pd.ComboName(n).trimmed(), "Combination " + std::to_string(n));
        EXPECT_EQ(g.pd.i_NumThrusts, n);
        // The fifth value of group i is i.0 and turns up as thrust i / 1000. For example, 100.0
        // for group 100 reads back as 0.1, and there is one thrust per group.
        EXPECT_EQ(g.pd.rd_ThrustList(n), n / 1000.0);
    }
}

}  // namespace tarvex_test
