// Soil properties at a depth: interpolation, the interface rules, the averages
// from the ground surface, the multipliers and the tables, with their errors.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_profile.h"
#include "soil_fixture.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

// The strength at the interface at 10 of two layers [0, 10] and [10, 20].
struct InterfaceCase {
    // Model code of the layer [0, 10]. Together with the lower code it picks the interface rule
    // that fn_c is expected to apply at depth 10.
    int upper;
    double a;  // upper layer's bottom strength
    int lower;
    double b;  // lower layer's top strength
    // Value fn_c(10) must return. Depth 10 lies on the interface, so b_AtNode must also be set
    // afterwards.
    double expected;
};

// Parameterized fixture: each InterfaceCase in the Pairs instantiation runs as a separate test
// with the same body.
class InterfaceStrength : public testing::TestWithParam<InterfaceCase> {};

TEST_P(InterfaceStrength, FollowsTheClassesOfBothLayers) {
    const InterfaceCase& t = GetParam();
    // Pile length 20 keeps depth 10 away from the pile tip, so the tip rule cannot apply. The
    // upper layer runs 1 -> a and the lower runs b -> 99, so only a and b can reach the interface
    // value.
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40,
                {{t.upper, 0.0, 10.0, 1.0, t.a}, {t.lower, 10.0, 20.0, t.b, 99.0}});
    EXPECT_DOUBLE_EQ(fn_c(10.0), t.expected);
    EXPECT_TRUE(on(g.soil.b_AtNode));
}

// Worked values: clay over rock gives (2 x 10 + 100) / 2 = 60, and rock over clay gives the same
// with the roles swapped. Cemented silt with c = 8 over rock gives (2 x 8 + 100) / 2 = 58, the
// cohesive rule.
INSTANTIATE_TEST_SUITE_P(
    Pairs, InterfaceStrength,
    testing::Values(
        InterfaceCase{kSoftClay, 10, kStfClyAW, 20, 15},         // clay / clay: mean
        InterfaceCase{kSoftClay, 10, kWeakRock, 100, 60},        // clay / rock: (2a + b) / 2
        InterfaceCase{kWeakRock, 100, kSoftClay, 10, 60},        // rock / clay: (2b + a) / 2
        InterfaceCase{kWeakRock, 100, kVuggyLS, 200, 150},       // rock / rock: mean
        InterfaceCase{kSoftClay, 10, kSand, 0, 10},              // clay / sand: the clay's value
        InterfaceCase{kSoftClay, 10, kUserPy, 3, 10},            // clay / user curves
        InterfaceCase{kSoftClay, 10, kElastSG, 3, 10},           // clay / elastic subgrade
        InterfaceCase{kMassRock, 100, kAPISand, 5, 100},         // rock / sand: the rock's value
        InterfaceCase{kSand, 0, kSoftClay, 10, 10},              // sand / clay: the clay's value
        InterfaceCase{kUserPy, 2, kWeakRock, 50, 50},            // user curves / rock
        InterfaceCase{kElastSG, 2, kStfClyBW, 30, 30},           // elastic subgrade / clay
        InterfaceCase{kCemSilt, 8, kWeakRock, 100, 58},          // cemented silt with c > 0 is cohesive
        InterfaceCase{kSand, 3, kCemSilt, 6, 6},                 // sand / cohesive silt
        InterfaceCase{kCemSilt, 0, kSoftClay, 10, 10},           // silt with c = 0 is cohesionless
        // Pairs without a rule of their own take the lower layer's top value.
        InterfaceCase{kSand, 1, kSand, 2, 2},
        InterfaceCase{kPiedmont, 5, kWeakRock, 100, 100},
        InterfaceCase{kFrzSoil, 5, kSoftClay, 10, 10},
        InterfaceCase{kSand, 1, kCemSilt, 0, 0},
        InterfaceCase{kElastSG, 1, kCemSilt, 0, 0},
        InterfaceCase{kSoftClay, 10, kPiedmont, 4, 4}));

// Layer 1 runs 2 -> 6 over [0, 10] and layer 2 runs 8 -> 12 over [10, 20]. At 2.5: 2 + 4 x 0.25 =
// 3. At 15: 8 + 4 x 0.5 = 10. Near 10 the clay/clay mean (6 + 8) / 2 = 7 replaces interpolation.
TEST(Strength, InterpolatesInsideALayerAndFlagsOnlyInterfaces) {
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40, {{kSoftClay, 0.0, 10.0, 2.0, 6.0}, {kSoftClay, 10.0, 20.0, 8.0, 12.0}});
    EXPECT_DOUBLE_EQ(fn_c(2.5), 3.0);
    EXPECT_FALSE(on(g.soil.b_AtNode));
    EXPECT_DOUBLE_EQ(fn_c(15.0), 10.0);
    // The expected 7 is the interface mean, not the value just inside layer 2, which would be a
    // shade above 8.
    EXPECT_DOUBLE_EQ(fn_c(10.0 + 5.0E-7), 7.0);  // within 1e-6 of the interface
    EXPECT_TRUE(on(g.soil.b_AtNode));
    // The top profile value is returned unchanged at the ground surface.
    EXPECT_DOUBLE_EQ(fn_c(0.0), 2.0);
    EXPECT_FALSE(on(g.soil.b_AtNode));  // the ground surface is no interface
}

// The tip sits on the interface at 10. The clay/rock rule would give (2 x 6 + 100) / 2 = 56, but
// the tip takes layer 1's bottom value 6.
TEST(Strength, PileTipOnAnInterfaceTakesTheUpperLayer) {
    Set_Up_Soil(kUnitsUS, 10.0, 12.0, 40, {{kSoftClay, 0.0, 10.0, 2.0, 6.0}, {kWeakRock, 10.0, 20.0, 100.0, 100.0}});
    EXPECT_DOUBLE_EQ(fn_c(10.0), 6.0);
}

// 20 + 9e-7 is past the last profile point but inside the tolerance, so the bottom value 6 is
// returned. 25 is well past it and stops the run.
TEST(Strength, DeepestPointWithinToleranceElseInputError5) {
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40, {{kSoftClay, 0.0, 20.0, 2.0, 6.0}});
    EXPECT_DOUBLE_EQ(fn_c(20.0 + 9.0E-7), 6.0);
    CapturedRun out;
    // Input errors leave 100 plus their number as the error state: error 5 gives 105. Later tests
    // follow the same pattern (160, 104, 149, 131, 115, 103).
    EXPECT_EQ(Stop_State([] { fn_c(25.0); }), 105);
    const std::string block = Text_Of({
        "**** Input Data Error No. 5 ****", "",
        "An error was detected that is related to an incompatibility",
        "between the input data defining pile embedment depth and soil ",
        "shear strength values versus depth.", "",
        "Problem:  The value for a pile station depth is   0.2500E+02",
        "This depth is below the deepest extent of the input curve for",
        "soil shear strength versus depth at     20.000", "",
        "Solution:  Please revise the input data by either extending ",
        "the maximum depth for soil shear strength or shorten the ",
        "pile to be wholly within the defined soil layers.", ""});
    // The message file gets only the error block. The report gets that block, then two blank lines
    // and the premature-end line naming INP00005.
    EXPECT_EQ(out.msg.text(), block);
    EXPECT_EQ(out.report.text(),
              block + Text_Of({"", "", "Tarvex ended prematurely due to input error number INP00005"}));
}

TEST(Strength, ZeroThicknessSegmentIsInputError60) {
    // The first layer has no thickness; a depth above it falls on that segment.
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40, {{kSoftClay, 5.0, 5.0, 2.0, 2.0}, {kSoftClay, 5.0, 20.0, 2.0, 6.0}});
    CapturedRun out;
    // Both profile points of layer 1 are at depth 5, so interpolating over that segment would
    // divide by a zero depth increment. The run stops with state 160 instead.
    EXPECT_EQ(Stop_State([] { fn_c(1.0); }), 160);
    EXPECT_EQ(out.msg.text(), Text_Of({
        "**** Input Data Error No. 60 ****", "",
        "An error was found in the strength of soil input data when interpolating ",
        "to obtain values of cohesion or uniaxial compressive strength.", "",
        "Problem:  The depth increment between the upper and lower soil depths in a ",
        "layer is zero.  The depth of computation is   0.1000E+01", "",
        "Solution:  Examine the program output file to find the depth in question",
        "and correct the soil layer depth values. ", ""}));
}

TEST(Strength, LayerWithoutAModelIsRuntimeError30) {
    // Code 18 is used for a layer without a strength rule. The report dump prints its soil type as
    // 0, while the raw i_SoilLayer_py_Type entry shows 18.
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40, {{kSoftClay, 0.0, 10.0, 2.0, 6.0}, {18, 10.0, 20.0, 8.0, 12.0}});
    CapturedRun out;
    // Runtime errors leave 200 plus their number (30 gives 230). Only the report receives the
    // dump; the message file stays empty.
    EXPECT_EQ(Stop_State([] { fn_c(10.0); }), 230);
    const std::string report = out.report.text();
    EXPECT_NE(report.find("\n\n ***** Runtime Error No. 30 *****\n\nError in fn_c, please report by email to "),
              std::string::npos);
    EXPECT_NE(report.find("\n Soil type above        = 1\n Soil type below        = 0\n"), std::string::npos);
    EXPECT_NE(report.find("\n JBOT index             = 2  = index number of strength value below depth in question\n"
                          " At tip condition       = F , T = true, F = false\n"
                          " i_SoilLayer_py_Type(JBOT/2)          = 1\n"
                          " i_SoilLayer_py_Type(JBOT/2+1)        = 18\n"),
              std::string::npos);
    EXPECT_EQ(out.msg.text(), "");
}

TEST(Strength, InterfaceDepthThatNoLayerPairMeetsIsInternalError999) {
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40, {{kSoftClay, 0.0, 10.0, 2.0, 6.0}, {kSoftClay, 10.0, 20.0, 8.0, 12.0}});
    // Layer bounds move to 11 while the profile points stay at 10. Depth 10 is then a profile
    // interface that matches neither layer boundary: each is 1 away, as the two DABS lines report.
    g.pd.XLayerBottom(1) = 11.0;
    g.pd.XLayerTop(2) = 11.0;
    CapturedRun out;
    // An internal failure leaves 999 rather than a numbered input or runtime state.
    EXPECT_EQ(Stop_State([] { fn_c(10.0); }), 999);
    EXPECT_EQ(out.report.text(), Text_Of({"", "",
                                          "Internal error in function C (undrained shear strength)",
                                          "The layer interface cannot be located",
                                          "Please contact Varnel for support", "",
                                          "Elevation             = 10",
                                          "b_AtInterface         = T",
                                          "b_InMiddle            = F",
                                          "b_AtTip               = F",
                                          "b_AtNode              = T",
                                          "Layer index above     = 1",
                                          "Layer index below     = 2",
                                          "DABS(X-XLayerBottom(KTOP))    = 1",
                                          "DABS(X-XLayerTop(KBOT))    = 1"}));
}

// Sand layers with phi 30 -> 32 over [0, 10] and 36 -> 40 over [10, 20]. At 5: 31. At the
// interface 10: the mean (32 + 36) / 2 = 34. At the deepest point 20: 40.
TEST(FrictionAngle, InterfaceMeanTipAndError4) {
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40,
                {{kSand, 0.0, 10.0, 0, 0, 0, 0, 0, 0, 0, 0, 30.0, 32.0}, {kSand, 10.0, 20.0, 0, 0, 0, 0, 0, 0, 0, 0, 36.0, 40.0}});
    EXPECT_DOUBLE_EQ(fn_Phi(5.0), 31.0);
    EXPECT_DOUBLE_EQ(fn_Phi(10.0), 34.0);
    EXPECT_DOUBLE_EQ(fn_Phi(20.0), 40.0);
    // The first segment rises 0.2 per unit, so -2 gives 30 - 0.4.
    EXPECT_DOUBLE_EQ(fn_Phi(-2.0), 29.6);  // above the profile: the first segment extended
    // Only the node copy of the pile length changes here, and the tip rule is expected to follow
    // it.
    g.nodes.rd_PileLength = 10.0;  // the pile tip
    EXPECT_DOUBLE_EQ(fn_Phi(10.0), 32.0);  // pile tip on the interface: the upper layer
    CapturedRun out;
    // 20.5 lies beyond the tolerance past the last point, so input error 4 stops the run with
    // state 104.
    EXPECT_EQ(Stop_State([] { fn_Phi(20.5); }), 104);
    EXPECT_EQ(out.msg.text(), Text_Of({
        "**** Input Data Error No. 4 ****", "",
        "An error was detected that is related to an incompatibility",
        "between the input data defining the embedment of the pile and",
        "the maximum depth of the soil shear strength data.", "",
        "Problem:  The value for a pile station depth is   0.2050E+02",
        "This depth is below the deepest extent of the input data for",
        "soil friction angle versus depth.", "",
        "Solution:  Please revise the input data by either extending ",
        "the maximum depth for soil friction angle or shorten the ",
        "pile to correct this problem.", ""}));
}

// Eps50 falls 0.01 -> 0 in layer 1 and is 0.02 in layer 2. J is 0.5 then 0.25. At 10, eps50 takes
// the non-zero side, 0.02. J has two non-zero sides, so it gives the mean (0.5 + 0.25) / 2 =
// 0.375.
TEST(Eps50AndJ, InterfaceTakesTheNonZeroSideAndZeroBelowTheProfile) {
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40,
                {{kSoftClay, 0.0, 10.0, 1, 1, 0, 0, 0.01, 0.0, 0.5, 0.5}, {kSoftClay, 10.0, 20.0, 1, 1, 0, 0, 0.02, 0.02, 0.25, 0.25}});
    EXPECT_DOUBLE_EQ(fn_Eps50(10.0), 0.02);  // upper bottom is zero: the lower value
    EXPECT_DOUBLE_EQ(fn_J(10.0), 0.375);
    EXPECT_DOUBLE_EQ(fn_Eps50(5.0), 0.005);
    // Below the profile, eps50 and J return 0 and set no error state, unlike strength and friction
    // angle.
    EXPECT_EQ(fn_Eps50(21.0), 0.0);
    EXPECT_EQ(fn_J(21.0), 0.0);
    EXPECT_EQ(g.err.i_ErrorState, 0);
}

// RQD is 40 -> 60 over layer 1 and 80 -> 120 over layer 2. The tip is at 10, yet the interface
// value is the mean (60 + 80) / 2 = 70. At 2.5: 40 + 20 x 0.25 = 45.
TEST(RQD, AveragesEvenAtTheTipAndChecksItsRange) {
    Set_Up_Soil(kUnitsUS, 10.0, 12.0, 40,
                {{kWeakRock, 0.0, 10.0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 40.0, 60.0},
                 {kWeakRock, 10.0, 20.0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 80.0, 120.0}});
    EXPECT_DOUBLE_EQ(fn_RQD(10.0), 70.0);
    EXPECT_DOUBLE_EQ(fn_RQD(2.5), 45.0);
    {
        // The inner scope ends this capture, so the second CapturedRun starts with empty text.
        CapturedRun out;
        // At 17.5: 80 + 40 x 0.75 = 110, above 100, so input error 49 stops the run.
        EXPECT_EQ(Stop_State([] { fn_RQD(17.5); }), 149);  // 110 percent
        EXPECT_EQ(out.msg.text(), Text_Of({
            "**** Input Data Error No. 49 ****", "",
            "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
            "was found to be invalid because it was either less than zero or more than ",
            "100 percent.", "",
            "Solution:  Check your input data and revise in the data for RQD.", "",
            "The interpolated value of RQD =   0.1100E+03 %", ""}));
    }
    // Cleared so the next expected state comes from the depth-21 call and not from the 149 left by
    // the stop above.
    g.err.i_ErrorState = 0;
    CapturedRun out;
    EXPECT_EQ(Stop_State([] { fn_RQD(21.0); }), 131);
    EXPECT_EQ(out.msg.text(), Text_Of({
        "**** Input Data Error No. 31 ****", "",
        "An error was detected that is related to an incompatibility",
        "between the input data defining the embedment of the pile and",
        "the maximum depth of the soil shear strength data.", "",
        "Problem:  The value for a pile station depth is   0.2100E+02",
        "This depth is below the deepest extent of the input data for",
        "RQD versus depth.", "",
        "Solution:  Revise the input data by either extending the ",
        "maximum depth for RQD or shorten the pile to correct this ",
        "problem.", ""}));
}

// The eps columns hold the values fn_krm reads: 1e-4 -> 2e-4, then 3e-4 -> 5e-4. At 10 the lower
// top 3e-4 wins. At 15: 4e-4. Past 20 the result is 0 with no stop.
TEST(Krm, LowerLayerAtAnInterfaceExceptAtTheTip) {
    Set_Up_Soil(kUnitsUS, 20.0, 12.0, 40,
                {{kWeakRock, 0.0, 10.0, 1, 1, 0, 0, 1.0E-4, 2.0E-4}, {kWeakRock, 10.0, 20.0, 1, 1, 0, 0, 3.0E-4, 5.0E-4}});
    EXPECT_DOUBLE_EQ(fn_krm(10.0), 3.0E-4);
    EXPECT_DOUBLE_EQ(fn_krm(15.0), 4.0E-4);
    EXPECT_DOUBLE_EQ(fn_krm(20.0), 5.0E-4);
    EXPECT_EQ(fn_krm(20.5), 0.0);
    g.nodes.rd_PileLength = 10.0;  // the pile tip
    // With the tip at 10, the upper layer's bottom value 2e-4 is used instead.
    EXPECT_DOUBLE_EQ(fn_krm(10.0), 2.0E-4);
}

TEST(UnitWeight, AverageFromTheGroundSurface) {
    // Ground at 2: layer 1 from 2 to 12 with 0.04 -> 0.06, layer 2 from 12 to 30 with 0.02 constant.
    Set_Up_Soil(kUnitsUS, 30.0, 12.0, 40,
                {{kSoftClay, 2.0, 12.0, 1, 1, -1.0, 0.06}, {kSoftClay, 12.0, 30.0, 1, 1, 0.02, 0.02}});
    // The profile starts at 2, which XGround takes from layer 1's top.
    EXPECT_EQ(fn_GammaAvg(1.0), 0.0);          // above the ground surface
    EXPECT_DOUBLE_EQ(fn_GammaAvg(2.0), 0.06);  // at the surface: the first positive value
    // The negative top value existed only to test the positive pick at the surface. With 0.04,
    // layer 1 becomes linear 0.04 -> 0.06.
    g.pd.rd_ProfileGamma(1) = 0.04;
    // One inch below the 10-inch layer: (0.05 x 10 + 0.02 x 1) / 11.
    EXPECT_NEAR(fn_GammaAvg(13.0), (0.05 * 10 + 0.02 * 1) / 11, 1e-15);
    // At 7 the weight has risen to 0.05, so the mean over 2 to 7 is (0.04 + 0.05) / 2 = 0.045.
    EXPECT_NEAR(fn_GammaAvg(7.0), 0.045, 1e-15);
    CapturedRun out;
    // 31 lies below the last profile point 30, so input error 15 stops the run.
    EXPECT_EQ(Stop_State([] { fn_GammaAvg(31.0); }), 115);
    EXPECT_EQ(out.msg.text(), Text_Of({
        "**** Input Data Error No. 15 ****", "",
        "An error was detected related to an incompatibility between ",
        "the data defining pile embedment depth and effective unit ",
        "weights versus depth.", "",
        "The value for a pile station depth is   0.3100E+02",
        "This depth is below the deepest extent of the input curve for",
        "effective unit weight versus depth.", "",
        "Solution:",
        "Please revise the input data by either extending the maximum",
        "depth for effective unit weight or shorten the length of pile",
        "to be within the range of defined soil properties.", ""}));
}

// c is 4 -> 8 over [0, 10] and a constant 10 below. At 0 the surface value 4 is returned. At 20:
// (6 x 10 + 10 x 10) / 20 = 8. At 40, past 30, error 3 stops the run.
TEST(AverageStrength, SurfaceValueAverageAndError3) {
    Set_Up_Soil(kUnitsUS, 30.0, 12.0, 40, {{kStfClyAW, 0.0, 10.0, 4.0, 8.0}, {kStfClyAW, 10.0, 30.0, 10.0, 10.0}});
    EXPECT_DOUBLE_EQ(fn_cAvg(0.0), 4.0);
    EXPECT_NEAR(fn_cAvg(20.0), (6.0 * 10 + 10.0 * 10) / 20, 1e-14);
    CapturedRun out;
    EXPECT_EQ(Stop_State([] { fn_cAvg(40.0); }), 103);
    EXPECT_EQ(out.msg.text(), Text_Of({
        "**** Input Data Error No. 3 ****", "",
        "An error was detected that is related to an incompatibility",
        "between the input data defining the embedment of the pile and",
        "the maximum depth of the soil shear strength data.", "",
        "The value for a pile station depth is   0.4000E+02",
        "This depth is below the deepest extent of the input data for",
        "soil shear strength versus depth.", "",
        "Solution:",
        "Please revise the input data by either extending the maximum",
        "depth for soil shear strength or shorten the pile to correct",
        "this problem.", ""}));
}

TEST(Multipliers, TableRulesAndOneOutside) {
    Set_Up_Soil(kUnitsUS, 30.0, 12.0, 40, {{kSoftClay, 0.0, 30.0, 1, 1}});
    EXPECT_EQ(fn_pMultiplier(5.0), 1.0);  // empty table
    ProblemData& pd = g.pd;
    // Table depths are 2, 10, 10, 20. The repeated 10 makes a step in both multipliers.
    pd.i_NumPYMult = 4;
    const double z[4] = {2, 10, 10, 20}, p[4] = {0.8, 0.6, 0.4, 0.2}, y[4] = {1.5, 2.0, 3.0, 4.0};
    for (int i = 1; i <= 4; ++i) pd.rd_PYMultDepth(i) = z[i - 1], pd.rd_PMult(i) = p[i - 1], pd.rd_YMult(i) = y[i - 1];
    // Above the first table depth 2, the multiplier is 1 rather than an extension of the first
    // segment.
    EXPECT_EQ(fn_pMultiplier(1.0), 1.0);
    // Halfway between 2 and 10: p goes 0.8 -> 0.6, giving 0.7, and y goes 1.5 -> 2.0, giving 1.75.
    EXPECT_DOUBLE_EQ(fn_pMultiplier(6.0), 0.7);
    EXPECT_DOUBLE_EQ(fn_yMultiplier(6.0), 1.75);
    EXPECT_DOUBLE_EQ(fn_pMultiplier(10.0), 0.4);  // repeated depth: the deeper point
    EXPECT_DOUBLE_EQ(fn_yMultiplier(10.0), 3.0);
    // Halfway between 10 and 20, from the deeper duplicate: 0.4 -> 0.2 gives 0.3.
    EXPECT_DOUBLE_EQ(fn_pMultiplier(15.0), 0.3);
    EXPECT_DOUBLE_EQ(fn_pMultiplier(20.0), 0.2);
    // Past the last depth 20, both multipliers fall back to 1.
    EXPECT_EQ(fn_pMultiplier(20.5), 1.0);
    EXPECT_EQ(fn_yMultiplier(25.0), 1.0);
}

TEST(Multipliers, ZeroPointWithoutATableLeavesTheDeflectionUnscaled) {
    // The option without a table leaves one point (depth 0, multipliers 0).
    Set_Up_Soil(kUnitsUS, 30.0, 12.0, 40, {{kSoftClay, 0.0, 30.0, 1, 1}});
    g.pd.i_NumPYMult = 1;
    // The lone point's p multiplier 0 is returned as it stands, while a y multiplier of 0 is read
    // as 1.
    EXPECT_EQ(fn_pMultiplier(0.0), 0.0);
    EXPECT_EQ(fn_yMultiplier(0.0), 1.0);
    EXPECT_EQ(fn_yMultiplier(1.0), 1.0);
    g.pd.i_NumPYMult = 2;
    g.pd.rd_PYMultDepth(2) = 10.0, g.pd.rd_YMult(2) = 2.0;
    // With a second point, y interpolates from 0 at depth 0 to 2 at depth 10. That gives 1.0 at 5
    // and 1.5 at 7.5, so the zero enters the interpolation here.
    EXPECT_DOUBLE_EQ(fn_yMultiplier(5.0), 1.0);
    EXPECT_DOUBLE_EQ(fn_yMultiplier(7.5), 1.5);
}

TEST(Tables, Table10ExtrapolatesBelowAndHoldsAbove) {
    // R is the abscissa column and V the values. Results are expected at x / scale, e.g. 5 / 2 =
    // 2.5.
    const double R[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const double V[10] = {10, 20, 40, 40, 50, 60, 70, 80, 90, 95};
    // 0 lies below R(1) = 1, so the first segment is extended: 10 - 1 x 10 = 0.
    EXPECT_DOUBLE_EQ(fn_Table10(0.0, 1.0, V, R), 0.0);   // first segment extended
    EXPECT_DOUBLE_EQ(fn_Table10(5.0, 2.0, V, R), 30.0);  // r = 2.5
    EXPECT_DOUBLE_EQ(fn_Table10(3.0, 1.0, V, R), 40.0);
    // Halfway between 90 and 95; past R(10) = 10 the last value 95 is held.
    EXPECT_DOUBLE_EQ(fn_Table10(9.5, 1.0, V, R), 92.5);
    EXPECT_DOUBLE_EQ(fn_Table10(12.0, 1.0, V, R), 95.0);
}

TEST(Tables, StiffClayCoefficientsAtTheirEnds) {
    // The expected values are single-precision constants widened to double. Exact equality checks
    // that fn_As and fn_Ac use float coefficients and switch to 0.6 and 0.3 above depth ratios 3.3
    // and 1.5.
    EXPECT_EQ(fn_As(0.0), double(0.2345f));
    EXPECT_EQ(fn_As(3.4), 0.6000000238418579);
    EXPECT_EQ(fn_As(5.0), 0.6000000238418579);
    EXPECT_EQ(fn_Ac(0.0), double(0.2f));
    EXPECT_EQ(fn_Ac(1.6), 0.30000001192092896);
    const double z = 1.0;
    // The cubic is evaluated in double with float coefficients, in the same grouping as
    // Ref_With_Water, so the result can be compared exactly.
    const double as = (z * z * double(0.0068981f) + double(0.2958796f)) * z + (double(0.2345f) - z * z * double(0.0786111f));
    EXPECT_EQ(fn_As(z), as);
    // At 3.3 the switch is not yet taken and the cubic gives about 0.603. Only the cap at 0.6
    // keeps the result from exceeding it.
    EXPECT_LT(fn_As(3.3), 0.6000000238418579 + 1e-12);
}

}  // namespace
}  // namespace tarvex_test
