// API sand: the published criterion (pu from C1, C2, C3, the factor A and
// p = A pu tanh(k x y / (A pu))), its report block and its input checks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/errors.h"
#include "model/constants.h"
#include "soil/py_model_fixture.h"
#include "soil/py_models.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

constexpr double kGamma = 0.0625;  // lb/in^3

// API RP 2A sand on level ground, written out here from the criterion.
struct RefApi {
    // The intermediate values are kept so the report test can compare C1 to C3, Pus, Pud and Pu
    // one by one.
    double C1, C2, C3, pus, pud, pu, A;
};

// b is the diameter and x the depth, both in inches, and phid is in degrees. The float literals
// (0.4f, 0.9f, 0.8f) make the reference use the single-precision values of K0 and of A's floor and
// slope.
RefApi Ref_Api(double b, double x, double gamma, double phid, bool cyclic) {
    const double phi = phid * kPi / 180, a = phi / 2, be = kPi / 4 + phi / 2, K0 = 0.4f;
    const double Ka = std::pow(std::tan(kPi / 4 - phi / 2), 2), Kp = std::pow(std::tan(be), 2);
    RefApi r{};
    r.C1 = std::tan(be) * (Kp * std::tan(a) + K0 * (std::tan(phi) * std::sin(be) * (1 / std::cos(a) + 1) - std::tan(a)));
    r.C2 = Kp - Ka;
    r.C3 = Kp * Kp * (Kp + K0 * std::tan(phi)) - Ka;
    // pus is the shallow resistance and pud the deep one. pu takes the smaller of the two, so it
    // switches from pus to pud below the depth where they cross.
    r.pus = (r.C1 * x + r.C2 * b) * gamma * x;
    r.pud = r.C3 * b * gamma * x;
    r.pu = std::min(r.pus, r.pud);
    // Cyclic loading fixes A at 0.9. For static loading A = 3 - 0.8 x/b, floored at 0.9, which for
    // b = 24 in is reached at x/b = 2.625, x = 63 in.
    r.A = cyclic ? double(0.9f) : std::max(3.0 - double(0.8f) * x / b, double(0.9f));
    return r;
}

double Ref_Api_P(const RefApi& r, double k, double x, double y) {
    // The initial slope of this curve is k x, and p tends to A pu as y grows.
    return r.A * r.pu * std::tanh(k * x * y / (r.A * r.pu));
}

// This builds one API sand layer from 0 to 480 in with uniform unit weight, friction angle and k,
// and returns its layer index. A negative k asks for the internal default, as a later test shows.
int Api_Layer(double phid, double k, int units = kUnitsUS) {
    SoilPile p;
    p.units = units;
    Set_Up_Soil_Pile(p);
    const int layer = Add_Layer(kAPISand, 0.0, 480.0);
    Set_Column(g.pd.rd_ProfileGamma, layer, kGamma, kGamma);
    Set_Column(g.pd.rd_ProfilePhi, layer, phid, phid);
    g.pd.rd_LayerKTop(layer) = g.pd.rd_LayerKBottom(layer) = k;
    return layer;
}

TEST(APISand, SecantModuliFollowThePublishedCriterion) {
    struct Case {
        bool cyclic;
        double depth, y;
    };
    // The cases cover both loadings, depths on both sides of the 63 in floor of A, and deflections
    // from well below to well past the knee of the curve.
    const Case cases[] = {{false, 20, 0.05}, {false, 20, 0.5}, {false, 60, 0.2}, {false, 120, 1.5},
                          {false, 400, 0.8}, {true, 20, 0.05}, {true, 60, 0.5},  {true, 400, 2.0}};
    for (const Case& c : cases) {
        // The layer is rebuilt for every case so the cyclic flag and the deflections start from a
        // fresh store each time.
        const int k = Api_Layer(33.0, 90.0);
        g.pd.b_CyclicLoading = c.cyclic ? kTrue : kFalse;
        Set_Deflections(c.y);
        Run_Layer(PY_APISand, k);
        const RefApi r = Ref_Api(24.0, c.depth, kGamma, 33.0, c.cyclic);
        // The engine stores a secant modulus, so the reference p at y is divided by y before
        // comparing.
        const double want = Ref_Api_P(r, 90.0, c.depth, c.y) / c.y;
        EXPECT_NEAR(g.nodes.Es(Node_At(c.depth)), want, 1e-10 * want)
            << "cyclic " << c.cyclic << " depth " << c.depth << " y " << c.y;
    }
}

TEST(APISand, ZeroDeflectionGivesKxAndTheSurfaceNothing) {
    const int k = Api_Layer(33.0, 90.0);
    Set_Deflections(0.0);
    Run_Layer(PY_APISand, k);
    // With y = 0 the modulus is the initial slope k x = 90 x 60 = 5400 lb/in^2.
    EXPECT_DOUBLE_EQ(g.nodes.Es(Node_At(60.0)), 90.0 * 60.0);
    Set_Deflections(0.4);
    Run_Layer(PY_APISand, k);
    // Node 1 sits at the ground surface, where x = 0 makes pu zero, so its modulus is zero for any
    // deflection.
    EXPECT_DOUBLE_EQ(g.nodes.Es(1), 0.0);
}

TEST(APISand, FactorAReachesItsFloorAt2point625Diameters) {
    const int k = Api_Layer(33.0, 90.0);
    for (double d : {63.0, 100.0}) {
        // At 63 in A is exactly 3 - 0.8 x 63/24 = 0.9, and at 100 in it would fall below 0.9, so
        // both report the floor.
        const CurveText t = Report_Curve(PY_APISand, k, d);
        EXPECT_TRUE(Has_Line(t.report, Param("A", "     0.90000"))) << d;
    }
    const CurveText t = Report_Curve(PY_APISand, k, 24.0);
    // At 24 in, one diameter, A = 3 - 0.8 = 2.2, computed with the float value of 0.8 and printed
    // as F12.5.
    EXPECT_TRUE(Has_Line(t.report, Param("A", Edit_F(3.0 - double(0.8f), 12, 5))));
}

TEST(APISand, ReportBlock) {
    const int k = Api_Layer(33.0, 90.0);
    const RefApi r = Ref_Api(24.0, 60.0, kGamma, 33.0, false);
    const CurveText t = Report_Curve(PY_APISand, k, 60.0);
    const auto lines = Lines(t.report);
    ASSERT_GE(lines.size(), 4u);
    // The report block opens with two blank lines, so the title is the third line.
    EXPECT_EQ(lines[2], "p-y Curve Computed Using API Sand Criteria for Static Loading");
    for (const std::string& want : std::vector<std::string>{
             Param("Soil Layer Number", "           1"), Param("Equivalent Depth (see note)", "      60.000", "in"),
             Param("Diameter", "      24.000", "in"), Param("Friction Angle phi", "      33.000", "deg."),
             Param("Avg. Eff. Unit Wt.", "     0.06250", "lbs/in**3"), Param("k", "      90.000", "pci"),
             Param("C1", Edit_F(r.C1, 12, 5)), Param("C2", Edit_F(r.C2, 12, 5)), Param("C3", Edit_F(r.C3, 12, 5)),
             Param("Pus", Edit_F(r.pus, 12, 3), "lbs/in"), Param("Pud", Edit_F(r.pud, 12, 3), "lbs/in"),
             Param("Pu", Edit_F(r.pu, 12, 3), "lbs/in"),
             std::string("This p-y curve is computed using the equivalent depth."),
             "        y, in " + std::string(13, ' ') + "p,lbs/in", std::string("----------------    -----------------")})
        EXPECT_TRUE(Has_Line(t.report, want)) << want;
    // 17 points up to pi A pu / (k x), in F15.4 and F17.3.
    const double step = 0.19634954084936207 * r.A * r.pu / (60.0 * 90.0);
    // Sixteen steps of pi/16 x A pu/(k x) reach y17 = pi A pu/(k x). There the tanh argument is
    // pi, so p ≈ 0.996 A pu.
    const double y17 = 16 * step;
    EXPECT_TRUE(Has_Line(t.report, Edit_F(y17, 15, 4) + Edit_F(Ref_Api_P(r, 90.0, 60.0, y17), 17, 3)));
    const auto plot = Lines(t.plot);
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], Edit_E(60.0, 15, 7) + "   17" + std::string(60, ' ') +
                           "Line 7:  p-y curve depth in API sand, no. p-y points on curve no. 1");
    // Each point record has 80 columns of fields before its label, so the label starts at offset
    // 80.
    EXPECT_EQ(plot[17].substr(80), "Line 8(17): y, p, for API sand");
}

TEST(APISand, DefaultSubgradeModulusIsNotedAndLeavesTheLayerValues) {
    // phi = 45 degrees with k = -1 takes the internal default, which is reported as 160.547 pci.
    const int k = Api_Layer(45.0, -1.0);
    const CurveText t = Report_Curve(PY_APISand, k, 60.0);
    EXPECT_TRUE(Has_Line(t.report, Param("k", "     160.547", "pci")));
    const auto lines = Lines(t.report);
    ASSERT_GE(lines.size(), 3u);
    // The default-k note is wrapped in blank lines and closes the block, so the last three lines
    // are blank, note, blank.
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "The above p-y curve was computed using the internal default value of k.");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(g.pd.rd_LayerKTop(k), -1.0);  // the input stays as it was read
}

TEST(APISand, UnreasonableFrictionAngleRecordsWarning303) {
    // An 18 degree friction angle runs without stopping. Warning 303 is tallied once per node,
    // while the message stream gets no text.
    const int k = Api_Layer(18.0, 90.0);
    Captured msg(g_Out.msg);
    Set_Deflections(0.1);
    Run_Layer(PY_APISand, k);
    EXPECT_EQ(g.err.i_WarningTally(303), g.nodes.i_NumNodes);
    EXPECT_EQ(msg.text(), "");
}

// The error states read as 100 plus the input error number, so input error 1 gives 101 and error 2
// gives 102.
TEST(APISand, ZeroFrictionAngleBelowTheTopNodeIsInputError1) {
    const int k = Api_Layer(0.0, 90.0);
    // A zero at the top row alone leaves the error state at 0. Only once the second row is also
    // zero does the run stop.
    g.pd.rd_ProfilePhi(2) = 30.0;  // zero at the layer top only
    Set_Deflections(0.1);
    Run_Layer(PY_APISand, k);
    EXPECT_EQ(g.err.i_ErrorState, 0);
    g.pd.rd_ProfilePhi(2) = 0.0;
    // The captures hold the report and message streams only while these objects are in scope.
    Captured rep(g_Out.report), msg(g_Out.msg);
    EXPECT_EQ(Stop_State([&] { Run_Layer(PY_APISand, k); }), 101);
    const std::string block =
        "**** Input Data Error No. 1 ****\n\n"
        "An error was detected in the input data when computing a p-y.\n"
        "curve using the API sand criteria for layer 1.\n\n"
        "Problem:  A zero was input for the friction angle for sand.\n\n"
        "Solution:  Check the friction angle values and revise the \n"
        "data to correct this problem.\n\n";
    EXPECT_EQ(msg.text(), block);
    // The report receives the same block as the message stream, followed by the end-of-run line
    // that names the error as INP00001.
    EXPECT_EQ(rep.text(), block + "\n\nTarvex ended prematurely due to input error number INP00001\n");
}

// Every API sand layer, not only the first, rejects a slope steeper than phi:
// below it the curve would be not-a-number and reach the solver.
TEST(APISand, SlopeSteeperThanPhiInALowerLayerIsInputError2) {
    // Layer 1 (phi 40 degrees) is cut back to end at 120 in, and layer 2 (phi 25 degrees) fills
    // 120 to 480 in. The 30 degree slope therefore exceeds layer 2's friction angle but not layer
    // 1's.
    const int k1 = Api_Layer(40.0, 90.0);
    g.pd.XLayerBottom(k1) = g.pd.rd_ProfileDepth(2) = 120.0;
    const int k2 = Add_Layer(kAPISand, 120.0, 480.0);
    Set_Column(g.pd.rd_ProfileGamma, k2, kGamma, kGamma);
    Set_Column(g.pd.rd_ProfilePhi, k2, 25.0, 25.0);
    g.pd.rd_LayerKTop(k2) = g.pd.rd_LayerKBottom(k2) = 90.0;
    // The slope is stored in radians and with a negative sign, in both the slope field and the
    // effective slope field.
    g.pd.rd_SlopeAngle = g.pd.rd_EffSlopeAngle = -30.0 * kPi / 180;
    Set_Deflections(0.1);
    Run_Layer(PY_APISand, k1);
    EXPECT_EQ(g.err.i_ErrorState, 0);
    // Every node above layer 2's top node must have a finite modulus after layer 1 runs, showing
    // that layer 1 passed the slope check and computed real values.
    for (int i = 1; i <= g.nodes.i_TopNodeInLayer(2) - 1; ++i) EXPECT_FALSE(std::isnan(g.nodes.Es(i))) << i;
    Captured rep(g_Out.report), msg(g_Out.msg);
    EXPECT_EQ(Stop_State([&] { Run_Layer(PY_APISand, k2); }), 102);
    const std::string block =
        "**** Input Data Error No. 2 ****\n\n"
        "An error was detected in the input data when computing a p-y.\n"
        "curve using the API criteria for sand for layer 2.\n\n"
        "Problem:  The angle of the ground slope can not be greater \n"
        "than the internal friction angle of the sand.\n\n"
        "Solution:  Set the value for slope angle to be less than \n"
        "the angle of friction.\n";
    EXPECT_EQ(msg.text(), block);
    EXPECT_EQ(rep.text(), block + "\n\nTarvex ended prematurely due to input error number INP00002\n");
}

}  // namespace
}  // namespace tarvex_test
