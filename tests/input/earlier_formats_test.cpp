// The earlier problem file formats: every record read into the store, the
// error blocks in both files, truncated files, and the twins of the keyword
// examples that must give the same analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store.h"
#include "input/keyword_reading.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {
using namespace tarvex;
namespace fs = std::filesystem;

// Reads an example problem by name from the examples directory of the source tree. The tests
// therefore run on the files shipped as examples, and TARVEX_SOURCE_DIR must be defined when this
// file is compiled.
std::string Example(const std::string& name) { return Read_File(fs::path(TARVEX_SOURCE_DIR) / "examples" / name); }

// Reads the fixture that holds every record of the previous format, then checks one or more stored
// values per record group. State 0 is the only state that lets the field checks mean anything,
// hence ASSERT rather than EXPECT.
TEST(PreviousFormat, EveryRecordLandsInTheStore) {
    ASSERT_EQ(Read_Any_Format(Fixture("previous_format_all_records.dat")).state, 0);
    const ProblemData& pd = g.pd;
    // Only the first title line carries text in the fixture; the second must come back blank
    // rather than holding a copy or leftover characters.
    EXPECT_EQ(pd.Title(1).trimmed(), "Every record of the previous format, SI units, pile response with section data");
    EXPECT_TRUE(pd.Title(2).blank());
    EXPECT_EQ(pd.IUNITS, 2);
    EXPECT_EQ(pd.ICOM, 5);
    EXPECT_EQ(pd.KYL, 1);
    EXPECT_TRUE(on(pd.b_UseSoilMovement));
    EXPECT_FALSE(on(pd.b_ComputeKmatrix));
    // pile line and property points
    EXPECT_EQ(pd.i_NumIncrements, 50);
    EXPECT_EQ(pd.i_NumPilePoints, 3);
    EXPECT_DOUBLE_EQ(pd.XGround, 0.5);
    EXPECT_DOUBLE_EQ(pd.rd_PileLength, 12.0);
    // The slope angle is given in degrees and stored in radians: 10 degrees becomes 10 * pi / 180,
    // about 0.174533.
    EXPECT_DOUBLE_EQ(pd.rd_SlopeAngle, 10.0 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ(pd.rd_PilePointX(3), 12.0);
    EXPECT_DOUBLE_EQ(pd.rd_PilePointDiam(3), 0.5);
    EXPECT_DOUBLE_EQ(pd.rd_PilePointI(3), 0.0030);
    EXPECT_DOUBLE_EQ(pd.rd_PilePointArea(3), 0.20);
    EXPECT_DOUBLE_EQ(pd.rd_PilePointE(3), 2.5E7);
    // layers: a bottom modulus of 0 takes the top modulus
    EXPECT_EQ(pd.i_Number_of_Layers, 3);
    EXPECT_EQ(pd.i_SoilLayer_py_Type(2), kSand);
    EXPECT_DOUBLE_EQ(pd.rd_LayerKBottom(1), 100.0);
    // Layer 1 keeps the bottom modulus it was given, while layer 2's bottom of 30000 is the top
    // modulus it inherited because its bottom was given as 0.
    EXPECT_DOUBLE_EQ(pd.rd_LayerKBottom(2), 30000.0);
    // the depth curves laid onto the layer tops and bottoms
    EXPECT_EQ(pd.i_NumProfilePoints, 6);
    EXPECT_EQ(pd.i_NumGammaPts, 6);
    // Three layers give six profile points, each layer's top then bottom. The repeated depths 4.0
    // and 8.0 are where one layer's bottom meets the next one's top, so every depth curve is
    // sampled twice there.
    const double depth[] = {0.5, 4.0, 4.0, 8.0, 8.0, 14.0};
    const double c[] = {20.0, 40.0, 40.0, 48.0, 48.0, 60.0};
    const double phi[] = {0.0, 30.0, 30.0, 32.4, 32.4, 36.0};
    const double rqd[] = {0.0, 50.0, 50.0, 62.0, 62.0, 80.0};
    for (int j = 1; j <= 6; ++j) {
        SCOPED_TRACE(j);
        EXPECT_DOUBLE_EQ(pd.rd_ProfileDepth(j), depth[j - 1]);
        EXPECT_DOUBLE_EQ(pd.rd_GammaDepth(j), depth[j - 1]);
        EXPECT_NEAR(pd.rd_ProfileStrength(j), c[j - 1], 1e-12);
        EXPECT_NEAR(pd.rd_ProfilePhi(j), phi[j - 1], 1e-12);
        EXPECT_NEAR(pd.rd_ProfileRQD(j), rqd[j - 1], 1e-12);
        // The expected unit weight runs linearly from 8.0 at 0.5 to 10.0 at 14.0. At depth 4.0 it
        // is 8 + 2 * 3.5 / 13.5, about 8.5185.
        EXPECT_NEAR(pd.rd_ProfileGamma(j), 8.0 + 2.0 * (depth[j - 1] - 0.5) / 13.5, 1e-12);
    }
    // Profile point 4 is the bottom of layer 2 at 8.0. The expected eps50 is 0.008, the value 0.4
    // of the way from 0.01 toward 0.005.
    EXPECT_NEAR(pd.rd_ProfileEps50(4), 0.01 - 0.005 * 0.4, 1e-15);
    // p-y multipliers, the user curve of the user layer
    EXPECT_EQ(pd.i_NumPYMult, 2);
    EXPECT_DOUBLE_EQ(pd.rd_PMult(1), 0.8);
    EXPECT_DOUBLE_EQ(pd.rd_PYMultDepth(2), 6.0);
    for (int j : {5, 6}) {
        EXPECT_EQ(pd.i_UserPyNumPts(j), 3);
        EXPECT_DOUBLE_EQ(pd.rd_UserPyY(j, 3), 0.05);
        EXPECT_DOUBLE_EQ(pd.rd_UserPyP(j, 2), 50.0);
    }
    EXPECT_DOUBLE_EQ(pd.rd_UserPyDepth(5), 8.0);
    EXPECT_DOUBLE_EQ(pd.rd_UserPyDepth(6), 14.0);
    // loading, load cases (every case asks for the length study), tip shear, output, solution
    EXPECT_EQ(pd.i_NumDistLoadPts, 2);
    EXPECT_DOUBLE_EQ(pd.rd_DistLoad(1), 1.0);
    EXPECT_TRUE(on(pd.b_CyclicLoading));
    EXPECT_DOUBLE_EQ(pd.rd_NumCycles, 100.0);
    EXPECT_EQ(pd.i_NumLoads, 2);
    EXPECT_EQ(pd.i_LoadType(2), 4);
    EXPECT_DOUBLE_EQ(pd.rd_LoadCond1(2), 0.01);
    EXPECT_DOUBLE_EQ(pd.rd_AxialThrust(2), 800.0);
    // Both load cases must have the length study switched on, not only the first.
    EXPECT_TRUE(on(pd.b_ComputeYvsL(1)) && on(pd.b_ComputeYvsL(2)));
    EXPECT_EQ(pd.i_NumTipShearPts, 2);
    EXPECT_TRUE(on(pd.b_UseTipShear));
    EXPECT_DOUBLE_EQ(pd.rd_TipShearV(2), 10.0);
    EXPECT_EQ(pd.i_PrintIncrement, 10);
    EXPECT_TRUE(on(pd.b_PrintSummaryOnly));
    EXPECT_EQ(pd.i_PrintPYCurves, 1);
    EXPECT_EQ(pd.i_NumPYOutDepths, 2);
    EXPECT_DOUBLE_EQ(pd.rd_PYOutDepth(2), 3.0);
    EXPECT_EQ(pd.i_MaxIterations, 100);
    EXPECT_DOUBLE_EQ(pd.rd_ConvergenceTol, 1.0E-6);
    EXPECT_DOUBLE_EQ(pd.rd_MaxDeflection, 0.5);
    EXPECT_EQ(pd.i_NumSoilMovePts, 2);
    EXPECT_DOUBLE_EQ(pd.rd_SoilMove(1), 0.02);
    // sections: the thrust list ascending (SI: as given), legacy type 2 is a drilled shaft
    EXPECT_EQ(pd.i_NumSections, 1);
    EXPECT_EQ(pd.i_NumThrusts, 2);
    // The thrusts come out ascending; in SI units their values are kept as given, with no unit
    // change.
    EXPECT_DOUBLE_EQ(pd.rd_ThrustList(1), 500.0);
    EXPECT_DOUBLE_EQ(pd.rd_ThrustList(2), 800.0);
    const PileSection& sec = pd.Section(1);
    // The fixture writes the legacy section code 2, and the store must hold the drilled shaft type
    // instead.
    EXPECT_EQ(sec.i_SectionType, kDrilledShaft);
    EXPECT_DOUBLE_EQ(sec.rd_ConcreteFc, 30000.0);
    EXPECT_DOUBLE_EQ(sec.rd_BarYield, 420000.0);
    EXPECT_DOUBLE_EQ(sec.rd_SectionDiameter, 600.0);
    // eight generated bars of 490 mm2 evenly on the circle at a cover of 75 mm
    EXPECT_EQ(sec.i_NumBars, 8);
    // The bar diameter follows from the area: d = sqrt(4 * 490 / pi), about 24.98 mm. The bar
    // centres then sit at R = (600 - 24.98) / 2 - 75, about 212.51 mm: cover plus half a bar
    // inside the outer surface.
    const double d = std::sqrt(4.0 * 490.0 / 3.141592653589793);
    const double R = (600.0 - d) / 2 - 75.0;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_DOUBLE_EQ(sec.rd_BarArea(k), 490.0);
        // Only the radius of each bar is checked, not the angle between neighbours; the bars'
        // areas are checked on the line above.
        EXPECT_NEAR(std::hypot(sec.rd_BarX(k), sec.rd_BarY(k)), R, 1e-9);
    }
}

// The untagged twin of a small problem: shorter layer and strength lines,
// the strength doubling of API sand layers, soil movements as one list of
// pairs, the extra section integer and seven-value line.
TEST(UntaggedFormat, ReadsItsOwnLinesAndDoublesApiSandStrengths) {
    // A small untagged problem written inline. It has four-value layer lines and four-value
    // strength lines, and the soil movements are one list of pairs spread over two lines with a
    // comma inside.
    const std::string text =
        "Untagged file, US units\n"
        "1 3 0 0 1\n"
        "40 2 0.0 30.0 0.0\n"
        "0.0 24.0 2549.354 36.91371 29000000.0\n"
        "30.0 24.0 2549.354 36.91371 29000000.0\n"
        "2 1 3 0 0\n"
        "1 0.0 10.0 0.0\n"
        "6 10.0 40.0 90.0\n"
        "0.0 50.0\n"
        "0.0 400.0 0.0 0.02\n"
        "10.0 500.0 30.0 0.01\n"
        "40.0 700.0 34.0 0.0\n"
        "0 1 0\n"
        "1\n"
        "1 1000.0 0.0 0.0\n"
        "0\n"
        "5 1 0\n"
        "10 1.0E-5 100.0\n"
        "3\n"
        "0.0 1.0 10.0\n"
        "0.5, 20.0 0.0\n"
        "1\n"
        "1\n"
        "100000.0\n"
        "5 0\n"
        "0.0 0.0 36000.0 29000000.0\n"
        "0.0 24.0 0.0 0.5 0.0\n"
        "1 2 3 4 5 6 7\n";
    ASSERT_EQ(Read_Any_Format(text).state, 0);
    const ProblemData& pd = g.pd;
    EXPECT_EQ(pd.Title(1).trimmed(), "Untagged file, US units");
    // The untagged layer line gives 90.0 as the bottom modulus of layer 2, and it must be stored
    // as given.
    EXPECT_DOUBLE_EQ(pd.rd_LayerKBottom(2), 90.0);
    EXPECT_EQ(pd.i_MaxIterations, 10);  // the untagged file has no range checks
    // strength point 2 (10 ft) starts a segment within the API sand layer: the
    // point itself is doubled, so both layers that meet there see 1000
    EXPECT_DOUBLE_EQ(pd.rd_ProfileStrength(1), 400.0);
    EXPECT_DOUBLE_EQ(pd.rd_ProfileStrength(2), 1000.0);
    EXPECT_DOUBLE_EQ(pd.rd_ProfileStrength(3), 1000.0);
    // The strength point at 40 ft ends the last segment instead of starting one inside the API
    // sand layer, so it keeps its 700.
    EXPECT_DOUBLE_EQ(pd.rd_ProfileStrength(4), 700.0);
    EXPECT_DOUBLE_EQ(pd.rd_ProfileRQD(3), 0.0);
    // The movement list "0.0 1.0 10.0 / 0.5, 20.0 0.0" is read as three depth and movement pairs:
    // (0, 1), (10, 0.5) and (20, 0). Pairs may span lines, and a comma separates values like a
    // space.
    EXPECT_EQ(pd.i_NumSoilMovePts, 3);
    EXPECT_DOUBLE_EQ(pd.rd_SoilMoveDepth(2), 10.0);
    EXPECT_DOUBLE_EQ(pd.rd_SoilMove(2), 0.5);
    EXPECT_DOUBLE_EQ(pd.rd_SoilMoveDepth(3), 20.0);
    // The thrust line gives 100000.0 pounds, which the reader stores as 100 kips.
    EXPECT_DOUBLE_EQ(pd.rd_ThrustList(1), 100.0);  // pounds to kips
    // The section line "5 0" must give a steel pipe whose casing thickness, 0.5, is the fourth
    // value of the next line. The seven-value line after it is read but not checked.
    EXPECT_EQ(pd.Section(1).i_SectionType, kSteelPipe);
    EXPECT_DOUBLE_EQ(pd.Section(1).rd_CasingThickness, 0.5);
}

// User p-y curves are laid onto the layer tops and bottoms like the other depth
// curves: p interpolated in depth at every deflection of the two curves that
// bracket a depth, a curve at the depth itself taken as it is, and the nearest
// curve beyond the ends.
TEST(PreviousFormat, UserCurvesAreInterpolatedOntoTheLayerTopsAndBottoms) {
    // three user layers, the curve at 1000 ft listed before the one at 0 ft
    const std::string layers = "3 0 0 2 0\n14 0.0 500.0 0.0 0.0\n14 500.0 1000.0 0.0 0.0\n14 1000.0 1100.0 0.0 0.0\n";
    // Each curve is its depth and point count, then y and p pairs. The 1000 ft curve comes first,
    // so the reader must order the curves by depth before interpolating.
    const std::string curves = "1000.0 3\n0.0 0.0\n2.0 6000.0\n100.0 300000.0\n0.0 3\n0.0 0.0\n1.0 1000.0\n100.0 100000.0\n";
    // Expected curves as parallel lists of deflection and p, in point order.
    struct Curve { std::vector<double> y, p; };
    ASSERT_EQ(Read_Any_Format("TARVEX5\nUser curves between layers\n1 4 0 0 0\n100 2 0.0 60.0 0.0\n"
                              "0.0 24.0 2549.354 36.91371 29000000.0\n60.0 24.0 2549.354 36.91371 29000000.0\n" +
                              layers + curves + "0 1 0\n1\n1 15000.0 0.0 50000.0\n0\n5 1 0\n100 1.0E-5 100.0\n")
                  .state,
              0);
    const ProblemData& pd = g.pd;
    const Curve shallow{{0.0, 1.0, 100.0}, {0.0, 1000.0, 100000.0}};
    const Curve deep{{0.0, 2.0, 100.0}, {0.0, 6000.0, 300000.0}};
    // at 500 ft, halfway: at y = 1 the deep curve gives 3000, at y = 2 the shallow one 2000
    const Curve halfway{{0.0, 1.0, 2.0, 100.0}, {0.0, 2000.0, 4000.0, 200000.0}};
    // Expected per profile point: layers span 0-500, 500-1000 and 1000-1100 ft. Point 1 (0 ft)
    // takes the shallow curve, and points 2 and 3 (500 ft) take the halfway curve. Points 4 and 5
    // (1000 ft) take the deep curve, and point 6 (1100 ft) lies beyond the deepest curve, so it
    // takes the nearest one, the deep curve.
    const Curve expected[6] = {shallow, halfway, halfway, deep, deep, deep};
    for (int j = 1; j <= 6; ++j) {
        SCOPED_TRACE(j);
        const Curve& c = expected[j - 1];
        // Odd j are layer tops and even j layer bottoms: j = 1 is the top of layer 1, j = 2 its
        // bottom, j = 3 the top of layer 2.
        EXPECT_DOUBLE_EQ(pd.rd_UserPyDepth(j), j % 2 == 1 ? pd.XLayerTop((j + 1) / 2) : pd.XLayerBottom(j / 2));
        ASSERT_EQ(pd.i_UserPyNumPts(j), int(c.y.size()));
        for (int m = 1; m <= pd.i_UserPyNumPts(j); ++m) {
            EXPECT_DOUBLE_EQ(pd.rd_UserPyY(j, m), c.y[size_t(m - 1)]) << m;
            // The tolerance scales with the curve's largest p, so it stays relative for curves
            // that reach 300000.
            EXPECT_NEAR(pd.rd_UserPyP(j, m), c.p[size_t(m - 1)], 1e-9 * c.p.back()) << m;
        }
    }
}

TEST(PreviousFormat, ThrustsInPoundsBecomeASortedListInKips) {
    // Two thrusts given in pounds, the larger first: 100000 and 50000.
    const std::string text = "TARVEX5\nEI only\n1 2 0 0 0\n1\n2\n100000\n50000\n5\n0 0 36000 29000000\n0 24 0 0.5 0\n";
    ASSERT_EQ(Read_Any_Format(text).state, 0);
    EXPECT_EQ(g.pd.i_NumThrusts, 2);
    // Dividing by 1000 gives 100 and 50 kips, which must then be sorted ascending.
    EXPECT_DOUBLE_EQ(g.pd.rd_ThrustList(1), 50.0);
    EXPECT_DOUBLE_EQ(g.pd.rd_ThrustList(2), 100.0);
}

// One line of the soft clay twin replaced, and the block its check writes
// (the same in both files unless `report` differs).
struct LegacyErrorCase {
    // Used as the trace label, and by Error_Input to pick out the two cases that need extra edits.
    const char* name;
    // When true, the untagged example is converted to the tagged previous format before the case's
    // own edit.
    bool tagged;
    // Text that must occur in the converted input; Replace swaps it for the following field.
    const char* from;
    const char* to;
    // The input error number; the reader's state is expected to be 100 plus it, so 55 gives 155.
    int error;
    const char* block;
    // Null means the report file gets the same block as the message; no case in the table sets it.
    const char* report = nullptr;
};

// The header line that, put before the untagged example, makes it a file of the previous format.
const std::string kHead5 = "TARVEX5\n";

// Shared by the tagged and untagged cases of a user layer with no curves, since both must write
// the same block.
constexpr const char* kNoUserCurveBlock =
    "**** Input Data Error No. 89 ****\n\n"
    "Problem:  Soil layer 1 (depths 0.000 to 70.000 below the pile head) is modelled by\n"
    "          user-input p-y curves, but the input file gives no user-input p-y curve,\n"
    "          so the layer would give the pile no soil resistance.\n\n"
    "Solution: Give the user-input p-y curves of the layer, or model the layer by\n"
    "          another p-y criterion.\n";

// Each case breaks one check. Untagged cases use their own values where needed, such as 501
// increments or a negative length, and error 7 has its own untagged wording.
const LegacyErrorCase kErrorCases[] = {
    {"increments39", true, "100 2 0.0 60.0 0.0", "39 2 0.0 60.0 0.0", 55,
     "**** Input Data Error No. 55 ****\n\nProblem:  The number of pile increments is less than 40.\n\n"
     "Solution: Increase the number of pile increments to more than 40,\n          preferably 100 or more increments.\n"},
    {"increments301", true, "100 2 0.0 60.0 0.0", "301 2 0.0 60.0 0.0", 56,
     "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 300.\n\n"
     "Solution: Limit the number of pile increments to 300 or less.\n"},
    {"untagged501", false, "100 2 0.0 60.0 0.0", "501 2 0.0 60.0 0.0", 56,
     "**** Input Data Error No. 56 ****\n\nProblem:  The number of pile increments is more than 300.\n\n"
     "Solution: Limit the number of pile increments to 300 or less.\n"},
    {"length0", true, "100 2 0.0 60.0 0.0", "100 2 0.0 0.0 0.0", 57,
     "**** Input Data Error No. 57 ****\n\nProblem:  The input value for pile length is zero.\n\n"
     "Solution: Review and correct the data for pile length.\n"},
    {"untaggedLength0", false, "100 2 0.0 60.0 0.0", "100 2 0.0 -1.0 0.0", 57,
     "**** Input Data Error No. 57 ****\n\nProblem:  The input value for pile length is zero.\n\n"
     "Solution: Review and correct the data for pile length.\n"},
    {"points41", true, "100 2 0.0 60.0 0.0", "100 41 0.0 60.0 0.0", 59,
     "**** Input Data Error No. 59 ****\n\nProblem:  The number of pile diameter values is more than 40.\n\n"
     "Solution: Limit the number of input values to 40 or less.\n"},
    {"noGammaNoUser", true, "1 2 2 0 0", "1 0 2 0 0", 7,
     "**** Input Data Error No. 7 ****\n\nProblem:  Number of points defining effective unit weight vs. depth is\n"
     "          zero and number of input p-y curves is also zero.\n\n"
     "Solution: Please input data for soil layering vs. depth, effective unit\n"
     "          weight vs. depth, and shear strength vs. depth to use internally\n          generated p-y curves.\n"},
    {"untaggedNoGammaNoUser", false, "1 2 2 0 0", "1 0 2 0 0", 7,
     "**** Input Data Error No. 7 ****\n\nNumber of points defining effective unit weight vs. depth is zero \n"
     "and number of input p-y curves is also zero.\n\nSolution:\n"
     "Please input data for soil layering vs. depth, effective unit\n"
     "weight vs. depth, and shear strength vs. depth to use internally\ngenerated p-y curves.\n"},
    {"untaggedMultipliersNoGamma", false, "1 2 2 0 0", "1 0 2 1 1", 6,
     "**** Input Data Error No. 6 ****\n\np-y multipliers cannot be specified for use with user-specified p-y curves\n\n"
     "Solution:\nConsult the technical manual for how to compute p-y multipliers\n"
     "and adjust the user-specified p-y as needed.\n"},
    {"layerDepths", true, "1 0.0 70.0 0.0 0.0", "1 70.0 70.0 0.0 0.0", 47,
     "\n\n**** Input Data Error No. 47 ****\n\nProblem:  Depth of top of soil layer is greater than or equal to depth of \n"
     "          bottom of soil layer.\n\nSolution: Correct the data for top and bottom depths of soil layer 1\n\n"},
    {"topLayerBottom", true, "1 0.0 70.0 0.0 0.0", "1 -5.0 0.0 0.0 0.0", 61,
     "**** Input Data Error No. 61 ****\n\nProblem:  The depth of the bottom of the top soil layer is less than \n"
     "          or equal to zero. This will cause the layering correction to \n"
     "          p-y curves to generate incorrect p-y curves below the top layer.\n\n"
     "Solution: The top soil layer must extend from the ground surface to below \n          the pile head.\n"
     "          The upper soil layer must be defined so that the vertical effective stress\n"
     "          at the pile head correctly generated with the correct vertical thickness.\n"
     "          One way to correct the input\n"
     "          data is to combine the upper soil layers into a single layer with one effective\n"
     "          unit weight that results in the correct effective stress at the pile head and \n"
     "          to extend the soil layer to just below the top of the pile.\n"},
    {"pileDiameterCode10", true, "1 0.0 70.0 0.0 0.0", "10 0.0 70.0 0.0 0.0", 71,
     "**** Input Data Error No. 71 ****\n\nProblem:  A pile diameter of less than 0.3 meters (11.8 inches) was defined\n"
     "          for a soil layer defined using the liquefied sand criteria. The liquefied\n"
     "          sand criteria is valid only for pile diameters ranging from 0.3 to 2.44\n"
     "          meters (12 to 96 inches) in diameter.\n\n"
     "Solution: Increase the value of pile diameter over the depth range of the\n          liquefied sand layer.\n\n"},
    {"iterations39", true, "100 1.0E-5 100.0", "39 1.0E-5 100.0", 64,
     "**** Input Data Error No. 64 ****\n\nInput value for iteration limit is outside the range of 40 to 1000.\n"
     "The number of iterations must be between 40 and 1000.\n\n"},
    {"tolerance", true, "100 1.0E-5 100.0", "100 1.0E-11 100.0", 65,
     "**** Input Data Error No. 65 ****\n\nInput value of convergence tolerance is too small (less than 1E-10 inches).\n"
     "The recommended value for convergence tolerance is 0.00001 inches.\n\n"},
    {"toleranceLarge", true, "100 1.0E-5 100.0", "100 0.002 100.0", 66,
     "**** Input Data Error No. 66 ****\n\nInput value of convergence tolerance is too large (more than 0.001 inches). \n"
     "The recommended value for convergence tolerance is 0.00001 inches.\n\n"},
    {"deflectionLimit", true, "100 1.0E-5 100.0", "100 1.0E-5 2.3", 69,
     "**** Input Data Error No. 69 ****\n\n"
     "Input value of excessive deflection limit is less than 10 percent of the pile diameter.\n"
     "The recommended value for convergence tolerance is 10 times the pile diameter.\n\n"},
    {"userLayerWithoutCurves", true, "1 0.0 70.0 0.0 0.0", "14 0.0 70.0 0.0 0.0", 89, kNoUserCurveBlock},
    {"untaggedUserLayerWithoutCurves", false, "1 0.0 70.0 0.0\n", "14 0.0 70.0 0.0\n", 89, kNoUserCurveBlock},
    {"soilMovementCount", true, "1 4 0 0 0", "1 4 0 0 1", 53,
     "**** Input Data Error No. 53 ****\n\nNumber of lines of soil movement data = 51\n"
     "The number of lines of soil movement data cannot exceed 50\n\n"},
};

// Every case starts from the untagged soft clay example.
std::string Error_Input(const LegacyErrorCase& c) {
    std::string text = Example("soft_clay_free_head_us_untagged.dat");
    // The tagged format needs a fifth value on the layer line and on both strength lines, so a
    // trailing 0.0 is added to each.
    if (c.tagged) text = kHead5 + Replace(text, "1 0.0 70.0 0.0\n", "1 0.0 70.0 0.0 0.0\n");
    if (c.tagged) text = Replace(text, "0.0 400.0 0.0 0.02\n", "0.0 400.0 0.0 0.02 0.0\n");
    if (c.tagged) text = Replace(text, "70.0 1200.0 0.0 0.01\n", "70.0 1200.0 0.0 0.01 0.0\n");
    // The case switches soil movement on through its edit of line "1 4 0 0 0", and this appended
    // count of 51 exceeds the limit of 50.
    if (std::string(c.name) == "soilMovementCount") text += "51\n";
    // Setting the second property point's diameter to 11.8 inches gives 11.8 * 0.0254 = 0.2997 m,
    // just under the 0.3 m floor of the liquefied sand check.
    if (std::string(c.name) == "pileDiameterCode10") text = Replace(text, "60.0 24.0 2549", "60.0 11.8 2549");
    // The case's own edit comes last, so `from` must match the text after the tagged edits. For
    // example, "1 0.0 70.0 0.0 0.0" exists only in the converted file.
    return Replace(text, c.from, c.to);
}

TEST(EarlierFormatErrors, EachCheckWritesItsBlockToBothFilesAndStops) {
    for (const LegacyErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        ReadResult r = Read_Any_Format(Error_Input(c));
        // Each check must stop the read with its own state, write exactly its block as the
        // message, and end the report with the stop lines for that number.
        EXPECT_EQ(r.state, 100 + c.error);
        EXPECT_EQ(r.msg, c.block);
        EXPECT_EQ(r.report, std::string(c.report ? c.report : c.block) + Stop_Lines(c.error));
    }
}

// The unit-weight curve of the earlier formats is checked as given: one that
// starts below the ground surface is input error 19 in both files, as in a
// keyword file; one that starts above it covers the ground and runs; a first
// layer whose top is not at the ground surface stays input error 20.
TEST(EarlierFormatErrors, AUnitWeightCurveStartingBelowTheGroundIsInputError19) {
    const std::string error19 =
        "**** Input Data Error No. 19 ****\n\nThe depth of the first point of the data for effective unit\n"
        "is located at       5.0000 below the top of the pile.\n"
        "The ground surface is located at       0.0000.\n"
        "The first point for the effective unit weight should be located\n"
        "at the same elevation as the ground surface.\n";
    const std::string error20 =
        "**** Input Data Error No. 20 ****\n\n"
        "Problem:  The first depth of the soil profile is located at       0.0000\n"
        "          below the top of the pile.\n"
        "          The ground surface is elevation is       5.0000.\n";
    // Each case edits the first unit-weight point and the pile line, then gives the expected run
    // state and the block that must appear.
    const struct {
        const char* name;
        const char* pile_line;
        const char* first_point;
        int state;
        std::string block;
    } cases[] = {
        {"curve from 5 ft", "100 2 0.0 60.0 0.0\n", "5.0 50.0\n", 119, error19},
        {"curve from 5 ft above the ground", "100 2 0.0 60.0 0.0\n", "-5.0 50.0\n", 0, ""},
        {"ground at 5 ft, layer from 0 ft", "100 2 5.0 60.0 0.0\n", "5.0 50.0\n", 120, error20},
    };
    for (const char* file : {"soft_clay_free_head_us_v5.dat", "soft_clay_free_head_us_untagged.dat"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(file) + ": " + c.name);
            std::string input =
                Replace(Example(file), "0.0 50.0\n70.0 50.0\n", std::string(c.first_point) + "70.0 50.0\n");
            input = Replace(input, "100 2 0.0 60.0 0.0\n", c.pile_line);
            RunDir d;
            EXPECT_EQ(d.run(input), c.state) << d.report();
            // A successful run has no error block to look for.
            if (c.state == 0) continue;
            EXPECT_NE(d.report().find(c.block), std::string::npos) << d.report();
            EXPECT_NE(d.msg().find(c.block), std::string::npos) << d.msg();
            // The error must stop the run before the lateral response is computed.
            EXPECT_EQ(d.msg().find("Computing lateral response"), std::string::npos);
        }
    }
}

TEST(EarlierFormatErrors, TheTwoFilesWordTheBarCountDifferently) {
    // A bar line asking for 101 bars, one over the limit of 100.
    const std::string text = "TARVEX5\nEI only\n1 2 0 0 0\n1\n1\n0\n2\n0 60000 0 0\n0 24 0 0 0\n0.79 0 101 2.0\n";
    ReadResult r = Read_Any_Format(text);
    EXPECT_EQ(r.state, 126);
    const std::string tail =
        "\nSolution: The number of rebar bars cannot exceed 100 bars.\n"
        "Reconfigure the bar layout using a smaller number of larger bars with \n"
        "an equal area of steel and clear cover. The bending stiffness \n"
        "is insensitive to the number of bars if more than 12 bars for an equal amount of steel.\n";
    // The message writes ", = 101)" while the report writes " (= 101)". The two wordings are kept
    // apart by comparing each file exactly.
    EXPECT_EQ(r.msg, "**** Input Data Error No. 26 ****\n\nProblem:  Number of rebar bars input is more than 100, = 101)\n" + tail);
    EXPECT_EQ(r.report, "**** Input Data Error No. 26 ****\n\nProblem:  Number of rebar bars input is more than 100 (= 101)\n" +
                            tail + Stop_Lines(26));
}

TEST(EarlierFormatErrors, ACoreOfNoDiameterIsRefused) {
    // Section type 4 with an inner core diameter of 0 on its dimension line.
    const std::string text = "TARVEX5\nEI only\n1 2 0 0 0\n1\n1\n0\n4\n4000 60000 36000 29000000\n0 36 0 0.5 0.5\n";
    ReadResult r = Read_Any_Format(text);
    EXPECT_EQ(r.state, 170);
    EXPECT_EQ(r.msg, "**** Input Data Error No. 70 ****\n\n"
                     "Problem:  Diameter of inner core =   0.0000 for Section 1\n"
                     "Solution: The diameter of the inner core cannot be less than or equal to zero.\n"
                     "          Either change the section type or enter a value for the inner core diameter.\n");
}

// Codes and counts that would index outside a table are refused where they are read.
TEST(EarlierFormatErrors, CodesAndCountsOutsideTheirRangeAreInputErrors) {
    const std::string base = Example("soft_clay_free_head_us_untagged.dat");
    const struct {
        const char* from;
        const char* to;
        int state;
    } cases[] = {
        {"1 4 0 0 0", "4 4 0 0 0", 177},                     // unit system
        {"1 4 0 0 0", "1 6 0 0 0", 177},                     // analysis mode
        {"1 0.0 70.0 0.0", "18 0.0 70.0 0.0", 177},          // p-y model code
        {"1 15000.0 0.0 50000.0", "6 15000.0 0.0 50000.0", 177},  // pile-head load type
        {"1 2 2 0 0", "41 2 2 0 0", 176},                    // soil layers
        {"1 2 2 0 0", "1 81 2 0 0", 176},                    // unit weight points
        {"0 1 0\n1\n", "51 1 0\n1\n", 176},                  // distributed-load points
        {"1\n1 15000.0", "101\n1 15000.0", 176},             // load cases
        {"100 2 0.0 60.0 0.0", "0 2 0.0 60.0 0.0", 155},     // no increment at all
        {"100 1.0E-5", "1.5 1.0E-5", 174},                   // a real where an integer belongs
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        EXPECT_EQ(Read_Any_Format(Replace(base, c.from, c.to)).state, c.state);
    }
    const std::string sections = "TARVEX5\nEI only\n1 2 0 0 0\n21\n";
    // A section count of 21 is refused as soon as it is read, before any section line.
    EXPECT_EQ(Read_Any_Format(sections).state, 176);
    EXPECT_EQ(Read_Any_Format("TARVEX5\nEI only\n1 2 0 0 0\n1\n0\n16\n").state, 177);  // legacy section type
}

// Every prefix of a valid file ends with an input error: the readers never
// run past the end of what they were given.
TEST(EarlierFormats, EveryTruncatedFileEndsWithAnInputError) {
    for (const char* name : {"soft_clay_free_head_us_v5.dat", "fixed_head_two_loads_us_untagged.dat"}) {
        const std::string text = Example(name);
        size_t cut = 0;
        int lines = 0;
        // Each cut is the text up to and including one newline.
        while ((cut = text.find('\n', cut)) != std::string::npos) {
            ++cut;
            // The whole file is a valid input, so the last cut is skipped.
            if (cut == text.size()) break;
            ++lines;
            SCOPED_TRACE(std::string(name) + " cut after line " + std::to_string(lines));
            const int state = Read_Any_Format(text.substr(0, cut)).state;
            // Any state from 101 to 199 is accepted: the test only asks that a truncated file ends
            // in some input error, not which one.
            EXPECT_GE(state, 101);
            EXPECT_LE(state, 199);
        }
    }
    const std::string fixture = Fixture("previous_format_all_records.dat");
    // Cuts start after the first line, so the shortest prefix is the first line alone.
    for (size_t cut = fixture.find('\n') + 1; cut < fixture.size(); cut = fixture.find('\n', cut) + 1) {
        const int state = Read_Any_Format(fixture.substr(0, cut)).state;
        EXPECT_GE(state, 101) << cut;
        EXPECT_LE(state, 199) << cut;
    }
}

// Plot records from "Line 6" on: the results of the load cases. The keyword
// twins carry their elastic sections' tables before them, mode 4 has none.
std::string Result_Records(const std::string& plot) {
    const size_t at = plot.find("Line 6 :");
    return plot.substr(plot.rfind('\n', at) + 1);
}

TEST(EarlierFormats, EachExampleGivesTheSameResultsInAllThreeFormats) {
    for (const char* stem : {"soft_clay_free_head_us", "fixed_head_two_loads_us"}) {
        SCOPED_TRACE(stem);
        // Each format runs in its own run directory, so the three plot and report files do not
        // overwrite one another.
        RunDir keyword, previous, untagged;
        ASSERT_EQ(keyword.run(Example(std::string(stem) + ".dat")), 0);
        ASSERT_EQ(previous.run(Example(std::string(stem) + "_v5.dat")), 0);
        ASSERT_EQ(untagged.run(Example(std::string(stem) + "_untagged.dat")), 0);
        EXPECT_EQ(Result_Records(previous.plot()), Result_Records(keyword.plot()));
        EXPECT_EQ(Result_Records(untagged.plot()), Result_Records(keyword.plot()));
        // mode 4: the bending stiffness of the property points, no section stage
        EXPECT_EQ(Lines(previous.plot())[0].substr(0, 20), "    4    1    0    0");
        EXPECT_EQ(Lines(untagged.plot())[1].substr(0, 5), "    0");
        // the case reports match from the pile-head conditions on
        const std::string marker = "Computed Values of Pile Loading and Deflection";
        const std::string k = keyword.report(), p = previous.report();
        ASSERT_NE(k.find(marker), std::string::npos);
        std::string ks = k.substr(k.find(marker)), ps = p.substr(p.find(marker));
        const std::string footnote = "\n* The above values of total stress are combined axial and bending stress. \n\n";
        // Every copy of the total-stress footnote is removed from the keyword report before
        // comparing, since the previous format's report must match without it.
        for (size_t at; (at = ks.find(footnote)) != std::string::npos;) ks.erase(at, footnote.size());
        // The reports are compared from the pile-head loading table up to the response summary,
        // not beyond it.
        EXPECT_EQ(ps.substr(0, ps.find("Summary of Pile Response")), ks.substr(0, ks.find("Summary of Pile Response")));
    }
}

}  // namespace
}  // namespace tarvex_test
