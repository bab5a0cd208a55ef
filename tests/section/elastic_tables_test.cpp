// Bending stiffness tables of elastic, elastic-plastic and user-defined
// sections: the table values, their plot records and report lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store.h"
#include "output/plot_file.h"
#include "section/elastic_tables.h"
#include "support/captured.h"
#include "support/plot_records.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

// Padding of n spaces for the expected records. n is cast to size_t, so it must not be negative.
std::string Blanks(int n) { return std::string(size_t(n), ' '); }

// One section of the given type and a thrust list, without nodes.
PileSection& Set_Up_Section(int type, int units, std::initializer_list<double> thrusts) {
    // Clears the global store g, so no table, section or node is carried over from an earlier
    // test.
    Reset_Store();
    ProblemData& pd = g.pd;
    pd.IUNITS = units;
    pd.ICOM = 3;
    pd.i_NumSections = 1;
    // The thrust count follows the list. The list is 1-based, which is why ++t comes before the
    // store.
    g.mct.i_NumThrusts = int(thrusts.size());
    int t = 0;
    for (double T : thrusts) g.mct.rd_ThrustList(++t) = T;
    PileSection& sec = pd.Section(1);
    sec.i_SectionType = type;
    return sec;
}

TEST(ElasticTable, ConstantStiffnessAtCurvaturesOf10To1500InKipsAndInches) {
    PileSection& sec = Set_Up_Section(kElasticPile, kUnitsUS, {50.0});
    sec.rd_ElasModulus = 4.0E6;
    sec.rd_ElasInertiaTop = 1000.0;  // E I = 4.0E9 lb-in^2
    sec.rd_ElasInertiaBottom = 2000.0;
    Captured plot(g_Out.plot), report(g_Out.report);
    Build_Elastic_EI_Table(1);
    const MomentCurvatureTable& mc = g.mct;
    ASSERT_EQ(mc.NumPts(1, 1), 150);
    for (int p = 1; p <= 150; ++p) {
        EXPECT_EQ(mc.EI(1, 1, p), 4.0E6) << p;
        EXPECT_EQ(mc.Curv(1, 1, p), 10.0 * p) << p;
        EXPECT_DOUBLE_EQ(mc.Moment(1, 1, p), 4.0E7 * p) << p;
    }
    EXPECT_DOUBLE_EQ(mc.NominalMoment(1, 1), 6.0E12);  // held in lb-in
    EXPECT_EQ(report.text(), "Moment-curvature properties were derived from elastic section properties\n\n\n");
    const std::string text = plot.text();
    const std::string expected_start =
        "    1" + Blanks(75) + "Line 3 : Total number of axial thrusts for elastic section\n" + "  150" + Blanks(10) +
        "  0.5000000E+02  0.6000000E+10" + Blanks(35) +
        "Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile "
        "at top of section\n" +
        "  0.4000000E+08  0.4000000E+07  0.1000000E+02" + Blanks(35) +
        "Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1\n" +
        "  0.8000000E+08  0.4000000E+07  0.2000000E+02" + Blanks(35) +
        "Line 5 : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2\n";
    // Only the count record, the header and the first two points are compared in full.
    EXPECT_EQ(text.substr(0, expected_start.size()), expected_start);
    EXPECT_EQ(Lines(text).size(), 152u);
}

// In SI no factor is applied: EI = 2.0E7 * 0.01 = 2.0E5, and the moment at curvature 1500 is
// 3.0E8, which is also the nominal capacity. Two thrusts give 1 + 2 * (1 + 150) = 303 records.
TEST(ElasticTable, SIUnitsKeepKilonewtonMetresAndWriteOneCurvePerThrust) {
    PileSection& sec = Set_Up_Section(kElasticPile, kUnitsSI, {-100.0, 300.0});
    sec.rd_ElasModulus = 2.0E7;
    sec.rd_ElasInertiaTop = 0.01;  // E I = 2.0E5 kN-m^2
    Captured plot(g_Out.plot);
    Build_Elastic_EI_Table(1);
    EXPECT_EQ(g.mct.EI(1, 2, 7), 2.0E5);
    EXPECT_EQ(g.mct.Moment(1, 2, 150), 3.0E8);
    EXPECT_EQ(g.mct.NominalMoment(1, 2), 3.0E8);
    const std::vector<std::string> lines = Lines(plot.text());
    ASSERT_EQ(lines.size(), 303u);
    EXPECT_EQ(lines[0], "    2" + Blanks(75) + "Line 3 : Total number of axial thrusts for elastic section");
    EXPECT_EQ(lines[152], "  150" + Blanks(10) + "  0.3000000E+03  0.3000000E+09" + Blanks(35) +
                              "Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) "
                              "for linear EI pile at top of section");
    // The negative thrust -100 is written with its sign in the first real field.
    EXPECT_EQ(lines[1].substr(0, 30), "  150" + Blanks(10) + " -0.1000000E+03");
    EXPECT_EQ(lines[302], "  0.3000000E+09  0.2000000E+06  0.1500000E+04" + Blanks(35) +
                              "Line 5 : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=2, "
                              "CurvPnt#=150");
}

// Building section 2 must not write the thrust count or touch section 1.
TEST(ElasticTable, OnlyTheFirstSectionWritesTheThrustCount) {
    PileSection& sec = Set_Up_Section(kElasticPile, kUnitsUS, {0.0});
    sec.rd_ElasModulus = 1.0;
    sec.rd_ElasInertiaTop = 1.0;
    g.pd.i_NumSections = 2;
    // Copies section 1's inputs, so section 2 has a usable stiffness.
    g.pd.Section(2) = sec;
    Captured plot(g_Out.plot);
    Build_Elastic_EI_Table(2);
    const std::string text = plot.text();
    EXPECT_EQ(text.find("Line 3"), std::string::npos);
    EXPECT_NE(text.find("for Sect#=2, AxLd#=1, CurvPnt#=150\n"), std::string::npos);
    // Section 1 keeps its zero point count, because only section 2 was built.
    EXPECT_EQ(g.mct.NumPts(1, 1), 0);  // section 1 untouched
}


// --- Elastic-plastic sections ---

PileSection& Set_Up_Elastic_Plastic(int units, double ei0, double mp0) {
    PileSection& sec = Set_Up_Section(kElasticPlasticPile, units, {10.0});
    sec.rd_ElasModulus = ei0;
    // I = 1, so EI equals the modulus given.
    sec.rd_ElasInertiaTop = sec.rd_ElasInertiaBottom = 1.0;
    sec.rd_PlasticMomentTop = sec.rd_PlasticMomentBottom = mp0;
    return sec;
}

// u = 1000 / 2.0E6 / 100 = 5.0E-6. Points 1 to 100 lie on the elastic line at curvature p * u with
// constant EI. Points 101 to 150 step the curvature by 20u with the moment held at Mp, so EI falls
// as the secant Mp / curvature. For example, point 101 is at 120u = 6.0E-4, with EI = 1000 /
// 6.0E-4.
TEST(ElasticPlasticTable, HundredElasticPointsThenThePlasticPlateau) {
    Set_Up_Elastic_Plastic(kUnitsSI, 2.0E6, 1000.0);
    Captured plot(g_Out.plot), report(g_Out.report);
    Build_Elastic_Plastic_EI_Table(1);
    const MomentCurvatureTable& mc = g.mct;
    const double u = 5.0E-6;  // Mp / EI / 100
    ASSERT_EQ(mc.NumPts(1, 1), 150);
    // Curvatures accumulated by repeated addition: 2u per pair of points, then 20u per point.
    double c = 0.0;
    for (int p = 1; p <= 150; ++p) {
        double expected;
        if (p <= 100) {
            // Repeats the builder's rounding, so exact equality holds. An odd point adds u to the
            // running sum without keeping it, and an even point adds 2u and keeps it.
            expected = p % 2 ? c + u : (c += 2.0 * u);
            EXPECT_EQ(mc.EI(1, 1, p), 2.0E6) << p;
            EXPECT_EQ(mc.Moment(1, 1, p), 2.0E6 * expected) << p;
        } else {
            expected = (c += 20.0 * u);
            EXPECT_EQ(mc.Moment(1, 1, p), 1000.0) << p;
            EXPECT_EQ(mc.EI(1, 1, p), 1000.0 / expected) << p;
        }
        EXPECT_EQ(mc.Curv(1, 1, p), expected) << p;
        // Against the closed form, the accumulated curvature stays within 1e-15.
        EXPECT_NEAR(expected, p <= 100 ? p * u : (100 + 20 * (p - 100)) * u, 1e-15) << p;
    }
    EXPECT_NEAR(mc.Curv(1, 1, 100), 5.0E-4, 1e-16);
    EXPECT_NEAR(mc.Moment(1, 1, 100), 1000.0, 1e-9);
    EXPECT_NEAR(mc.Curv(1, 1, 101), 6.0E-4, 1e-16);
    EXPECT_NEAR(mc.EI(1, 1, 101), 1.6666667E6, 1.0);
    EXPECT_NEAR(mc.Curv(1, 1, 150), 5.5E-3, 1e-15);
    EXPECT_NEAR(mc.EI(1, 1, 150), 1.8181818E5, 0.1);
    // The nominal capacity is Mp itself.
    EXPECT_EQ(mc.NominalMoment(1, 1), 1000.0);
    EXPECT_EQ(report.text(), "Moment-curvature properties were derived from elastic-plastic section properties\n\n\n");
    const std::vector<std::string> lines = Lines(plot.text());
    ASSERT_EQ(lines.size(), 152u);
    EXPECT_EQ(lines[0], "    1" + Blanks(75) + "Line 3 : Total number of axial thrusts for elastic-plastic section");
    EXPECT_EQ(lines[1], "  150" + Blanks(10) + "  0.1000000E+02  0.1000000E+04" + Blanks(35) +
                            "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) for "
                            "elastic-plastic EI at top of section");
    EXPECT_EQ(lines[151], "  0.1000000E+04  0.1818182E+06  0.5500000E-02" + Blanks(35) +
                              "Line 5 : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
                              "CurvPnt#=150");
}

TEST(ElasticPlasticTable, USTablesHoldKipsAndTheCapacityPounds) {
    Set_Up_Elastic_Plastic(kUnitsUS, 4.0E10, 8.0E6);  // lb-in^2 and lb-in
    Captured plot(g_Out.plot);
    Build_Elastic_Plastic_EI_Table(1);
    const MomentCurvatureTable& mc = g.mct;
    EXPECT_EQ(mc.EI(1, 1, 1), 4.0E7);
    EXPECT_EQ(mc.Moment(1, 1, 150), 8.0E3);
    EXPECT_EQ(mc.NominalMoment(1, 1), 8.0E6);
    const std::vector<std::string> lines = Lines(plot.text());
    EXPECT_EQ(lines[1], "  150" + Blanks(10) + "  0.1000000E+02  0.8000000E+04" + Blanks(35) +
                            "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) for "
                            "elastic-plastic EI at top of section");
    EXPECT_EQ(lines[151].substr(45), Blanks(35) + "Line 5 : Elas-Plas Moment (in-lb), EI (lb-in^2), Curvature (rad/in) "
                                                  "for Sect#=1, AxLd#=1, CurvPnt#=150");
    EXPECT_EQ(lines[151].substr(0, 15), "  0.8000000E+04");
}

// Two elastic-plastic sections of 100 in each on 21 nodes 10 in apart.
void Set_Up_Two_Plastic_Sections(int increments) {
    Reset_Store();
    ProblemData& pd = g.pd;
    pd.i_NumSections = 2;
    const double mp[2][2] = {{1000.0, 2000.0}, {5000.0, 5000.0}};
    for (int s = 1; s <= 2; ++s) {
        PileSection& sec = pd.Section(s);
        sec.i_SectionType = kElasticPlasticPile;
        sec.rd_SectionTopX = 100.0 * (s - 1);
        sec.rd_SectionBottomX = 100.0 * s;
        sec.rd_SectionLength = 100.0;
        sec.rd_PlasticMomentTop = mp[s - 1][0];
        sec.rd_PlasticMomentBottom = mp[s - 1][1];
    }
    PileNode& nd = g.nodes;
    nd.i_NumNodes = increments + 1;
    // Node positions come from integer steps, so node 11 lands exactly on x = 100.
    for (int i = 1; i <= nd.i_NumNodes; ++i) nd.xa(i) = 200.0 * (i - 1) / increments;
}

TEST(ElasticPlasticTable, NodalPlasticMomentsVaryAlongEachSectionAndFollowTheNodes) {
    Set_Up_Two_Plastic_Sections(20);
    Set_Nodal_Plastic_Moments();
    const MomentCurvatureTable& mc = g.mct;
    EXPECT_EQ(mc.rd_NodeMp(1), 1000.0);   // the head takes the top of section 1
    // At x = 10: 1000 + (2000 - 1000) * 10 / 100 = 1100.
    EXPECT_EQ(mc.rd_NodeMp(2), 1100.0);   // 10 in below the head
    EXPECT_EQ(mc.rd_NodeMp(11), 2000.0);  // the bottom of section 1 belongs to it
    // x = 110 lies in section 2, with its constant 5000.
    EXPECT_EQ(mc.rd_NodeMp(12), 5000.0);
    EXPECT_EQ(mc.rd_NodeMp(21), 5000.0);
    // Nodes placed again, 5 in apart: the capacities follow the new positions.
    Set_Up_Two_Plastic_Sections(40);
    // Zeroed first, so the 5000 checked below must come from the second call.
    g.mct.rd_NodeMp(41) = 0.0;
    Set_Nodal_Plastic_Moments();
    // At x = 5: 1000 + 1000 * 5 / 100 = 1050. Node 21 is now at x = 100.
    EXPECT_EQ(mc.rd_NodeMp(2), 1050.0);
    EXPECT_EQ(mc.rd_NodeMp(21), 2000.0);
    EXPECT_EQ(mc.rd_NodeMp(41), 5000.0);
    // The builder of section 2 sets the head node from section 1 too.
    Set_Up_Two_Plastic_Sections(20);
    // Gives section 2 a positive stiffness. A zero EI would stop the build with error 140.
    g.pd.Section(2).rd_ElasModulus = 1.0E6;
    g.pd.Section(2).rd_ElasInertiaTop = g.pd.Section(2).rd_ElasInertiaBottom = 1.0;
    Captured plot(g_Out.plot), report(g_Out.report);
    Build_Elastic_Plastic_EI_Table(2);
    EXPECT_EQ(mc.rd_NodeMp(1), 1000.0);
    // Node 2, at x = 10 in section 1, stays 0, so the section-2 build sets only the head and the
    // nodes of its own section.
    EXPECT_EQ(mc.rd_NodeMp(2), 0.0);
    // Node 15 is at x = 140.
    EXPECT_EQ(mc.rd_NodeMp(15), 5000.0);
}

// --- User-defined moment-EI curves ---

// Curve t of section 1: m points with moments first, first + step, ... and stiffnesses falling from 1000 by 10.
void Set_User_Curve(int t, int m, double first, double step) {
    PileSection& sec = g.pd.Section(1);
    sec.i_NumUserEIPts(t) = m;
    for (int j = 1; j <= m; ++j) {
        // The moments rise by step, and the stiffnesses fall by 10 per point. The test cases
        // choose first and step to pass or break the builder's checks.
        sec.rd_UserEIMoment(t, j) = first + step * (j - 1);
        sec.rd_UserEIStiffness(t, j) = 1000.0 - 10.0 * (j - 1);
    }
}

PileSection& Set_Up_User_Section(int units, int curves) {
    // One curve per thrust: one curve gets thrust {0}, two curves get {0, 50}. This keeps the
    // curve count equal to the thrust count.
    std::initializer_list<double> thrusts[] = {{0.0}, {0.0, 50.0}};
    PileSection& sec = Set_Up_Section(kUserEIPile, units, thrusts[curves - 1]);
    sec.i_NumUserEIThrusts = curves;
    return sec;
}

// In each case the stored count is q * k + 1. Here q is the number of intervals between the work
// points and k the steps per interval, as the case comments give them. A first moment above zero
// adds the point (0, K1) in front, so m = 10 gives q = 10 with it and q = 9 without it: 10 * 14 +
// 1 = 141 and 9 * 15 + 1 = 136.
TEST(UserTable, CurvesAreRefinedToAtMost150PointsBetweenTheGivenOnes) {
    const struct {
        int m;
        double first;
        int points;
    } kCases[] = {
        {10, 5.0, 141},  // (0, K1) added: q = 10, k = 14
        {10, 0.0, 136},  // q = 9, k = 15
        {75, 5.0, 76},   // q = 75, k = 1: no intermediate points
        {76, 5.0, 76},   // k = 0: stored as given, without the added point
        {2, 0.0, 149},   // q = 1, k = 148
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.m);
        Set_Up_User_Section(kUnitsSI, 1);
        Set_User_Curve(1, c.m, c.first, 10.0);
        Captured plot(g_Out.plot), report(g_Out.report);
        Build_User_EI_Table(1);
        const MomentCurvatureTable& mc = g.mct;
        ASSERT_EQ(mc.NumPts(1, 1), c.points);
        const PileSection& sec = g.pd.Section(1);
        const int m = c.m, np = c.points;
        // Whatever the refinement, the last point equals the last given point, and so does the
        // nominal moment.
        EXPECT_EQ(mc.Moment(1, 1, np), sec.rd_UserEIMoment(1, m));
        EXPECT_EQ(mc.EI(1, 1, np), sec.rd_UserEIStiffness(1, m));
        EXPECT_EQ(mc.NominalMoment(1, 1), sec.rd_UserEIMoment(1, m));
        // Point 1 is the added zero moment, or a given zero. Only the m = 76 case, stored as
        // given, starts at the first input moment, 5.
        EXPECT_EQ(mc.Moment(1, 1, 1), m >= 76 ? c.first : 0.0);
        EXPECT_EQ(mc.EI(1, 1, 1), 1000.0);
        for (int p = 1; p <= np; ++p) {
            // The curvature of every stored point is exactly its M / EI.
            EXPECT_EQ(mc.Curv(1, 1, p), mc.Moment(1, 1, p) / mc.EI(1, 1, p)) << p;
            if (p > 1) EXPECT_GT(mc.Moment(1, 1, p), mc.Moment(1, 1, p - 1)) << p;
        }
        EXPECT_EQ(report.text(), "Moment-Curvature properties for Section 1 derived from input values for nonlinear "
                                 "M-EI properties\n\n\n");
        EXPECT_EQ(Lines(plot.text()).size(), size_t(2 + np));
    }
}

// With the added point the work moments are 0, 5, 15, ..., 95, and each interval has 14 steps.
// Point 1 + 14 = 15 ends interval 1 and point 29 ends interval 2.
TEST(UserTable, IntermediatePointsStepEvenlyBetweenTheGivenPoints) {
    Set_Up_User_Section(kUnitsSI, 1);
    Set_User_Curve(1, 10, 5.0, 10.0);  // work points 0, 5, 15, ..., 95; stiffness 1000, 1000, 990, ...
    Captured plot(g_Out.plot), report(g_Out.report);
    Build_User_EI_Table(1);
    const MomentCurvatureTable& mc = g.mct;
    // Interval 1 (0 to 5, 14 steps) ends at point 15; interval 2 runs from point 15 to 29.
    EXPECT_NEAR(mc.Moment(1, 1, 8), 7.0 * 5.0 / 14.0, 1e-12);
    // Both ends of interval 1 have EI 1000, since the added point takes K1.
    EXPECT_EQ(mc.EI(1, 1, 8), 1000.0);
    EXPECT_EQ(mc.Moment(1, 1, 15), 5.0);
    EXPECT_NEAR(mc.Moment(1, 1, 22), 5.0 + 7.0 * 10.0 / 14.0, 1e-12);
    // EI also steps linearly, from 1000 toward 990.
    EXPECT_NEAR(mc.EI(1, 1, 22), 1000.0 - 7.0 * 10.0 / 14.0, 1e-12);
    EXPECT_EQ(mc.Moment(1, 1, 29), 15.0);
}

// Two 76-point curves are stored as given. In the table, curve 2's first point becomes 2.0E5 lb-in
// / 1000 = 200 kip-in and 2.0E9 / 1000 = 2.0E6 kip-in^2. The curvature 2.0E5 / 2.0E9 = 1.0E-4 is
// the same in both units.
TEST(UserTable, USPlotRecordsCarryPoundsAndTheTableKips) {
    PileSection& sec = Set_Up_User_Section(kUnitsUS, 2);
    Set_User_Curve(1, 76, 1.0E5, 1.0E5);
    Set_User_Curve(2, 76, 2.0E5, 1.0E5);
    for (int j = 1; j <= 76; ++j) sec.rd_UserEIStiffness(2, j) = 2.0E9;
    Captured plot(g_Out.plot), report(g_Out.report);
    Build_User_EI_Table(1);
    const MomentCurvatureTable& mc = g.mct;
    EXPECT_EQ(mc.Moment(1, 2, 1), 200.0);
    EXPECT_EQ(mc.EI(1, 2, 1), 2.0E6);
    EXPECT_EQ(mc.Curv(1, 2, 1), 1.0E-4);
    // The last moment of curve 2: 2.0E5 + 75 * 1.0E5 = 7.7E6.
    EXPECT_EQ(mc.NominalMoment(1, 2), 7.7E6);  // lb-in, not converted
    const std::vector<std::string> lines = Lines(plot.text());
    // 1 count record + 2 * (1 header + 76 points).
    ASSERT_EQ(lines.size(), 1u + 2u * 77u);
    EXPECT_EQ(lines[0], "    2" + Blanks(75) + "Line 3 : Total number of axial thrusts for input M-EI section");
    // Index 78 is curve 2's header: 1 + 77 records of curve 1 come before it.
    EXPECT_EQ(lines[78], "   76" + Blanks(10) + "  0.5000000E+02  0.7700000E+07" + Blanks(35) +
                             "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for "
                             "input M-EI pile");
    EXPECT_EQ(lines[79], "  0.2000000E+06  0.2000000E+10  0.1000000E-03" + Blanks(35) +
                             "Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=2, CurvPnt#=1");
    // The report line is written once per curve.
    EXPECT_EQ(report.text(),
              "Moment-Curvature properties for Section 1 derived from input values for nonlinear M-EI properties\n\n\n"
              "Moment-Curvature properties for Section 1 derived from input values for nonlinear M-EI properties\n\n\n");
}

// --- Input errors of these sections ---

struct ErrorCase {
    const char* name;
    void (*set_up)();
    void (*build)(int);
    // The error state. The message shows it less 100, so 140 becomes "No. 40".
    int state;
    // The lines expected after the error heading, each ending in a newline.
    std::vector<std::string> body;
};

// Runs the set-up, then expects the build of section 1 to throw EngineStop. The message stream
// must hold exactly the error block, the report must begin with it, and the plot must stay empty.
// Capturing starts after the set-up, so only the build's output is checked.
void Expect_Input_Error(const ErrorCase& c) {
    SCOPED_TRACE(c.name);
    c.set_up();
    Captured report(g_Out.report), msg(g_Out.msg), plot(g_Out.plot);
    EXPECT_THROW(c.build(1), EngineStop);
    EXPECT_EQ(g.err.i_ErrorState, c.state);
    std::string block = "\n\n**** Input Data Error No. " + std::to_string(c.state - 100) + " ****\n\n";
    for (const std::string& line : c.body) block += line + "\n";
    EXPECT_EQ(msg.text(), block);
    EXPECT_EQ(report.text().substr(0, block.size()), block);
    EXPECT_EQ(plot.text(), "");  // nothing of the table was written
}

// States 140 to 143 cover the checks: a zero or negative EI or Mp, fewer than 2 points, a point
// that breaks the rules on moments, EI or curvature, and a curve count that differs from the
// thrust count.
TEST(SectionInputErrors, UnusableElasticPlasticAndUserSectionsStopWithTheirBlocks) {
    const std::string user_solution1 = "Solution: Enter moments that start at zero or more and increase, with";
    const std::string user_solution2 = "          positive stiffnesses EI whose curvatures M / EI increase.";
    const ErrorCase kCases[] = {
        {"plastic moment 0",
         [] { Set_Up_Elastic_Plastic(kUnitsSI, 2.0E6, 1000.0).rd_PlasticMomentBottom = 0.0; },
         Build_Elastic_Plastic_EI_Table, 140,
         {"Problem:  The elastic-plastic pile section 1 has a bending stiffness or a plastic",
          "          moment capacity of zero or less:",
          "          E x I at top    =       2000000.,  at bottom =       2000000.",
          "          Mp at top       =  1000.00000000,  at bottom =      0.0000000",
          "Solution: Enter a positive elastic modulus, moments of inertia and plastic moment capacities."}},
        {"stiffness 0",
         [] { Set_Up_Elastic_Plastic(kUnitsSI, 0.0, 1000.0); },
         Build_Elastic_Plastic_EI_Table, 140,
         {"Problem:  The elastic-plastic pile section 1 has a bending stiffness or a plastic",
          "          moment capacity of zero or less:",
          "          E x I at top    =      0.0000000,  at bottom =      0.0000000",
          "          Mp at top       =  1000.00000000,  at bottom =  1000.00000000",
          "Solution: Enter a positive elastic modulus, moments of inertia and plastic moment capacities."}},
        {"one point",
         [] {
             Set_Up_User_Section(kUnitsSI, 1);
             Set_User_Curve(1, 1, 0.0, 1.0);
         },
         Build_User_EI_Table, 141,
         {"Problem:  The moment-EI curve 1 of pile section 1 has 1 points.",
          "Solution: Enter at least 2 points (and at most 150) for every curve."}},
        {"stiffness 0 at point 3",
         [] {
             Set_Up_User_Section(kUnitsSI, 2);
             Set_User_Curve(1, 5, 0.0, 1.0);
             Set_User_Curve(2, 5, 0.0, 1.0);
             g.pd.Section(1).rd_UserEIStiffness(2, 3) = 0.0;
         },
         Build_User_EI_Table, 142,
         {"Problem:  Point 3 of the moment-EI curve 2 of pile section 1 cannot be used:",
          "          its bending stiffness EI is zero or less.", user_solution1, user_solution2}},
        {"moments falling",
         [] {
             Set_Up_User_Section(kUnitsSI, 1);
             Set_User_Curve(1, 5, 50.0, -1.0);
         },
         Build_User_EI_Table, 142,
         {"Problem:  Point 2 of the moment-EI curve 1 of pile section 1 cannot be used:",
          "          its moment is not larger than the moment of the point before.", user_solution1, user_solution2}},
        {"negative first moment",
         [] {
             Set_Up_User_Section(kUnitsSI, 1);
             Set_User_Curve(1, 5, -5.0, 10.0);
         },
         Build_User_EI_Table, 142,
         {"Problem:  Point 1 of the moment-EI curve 1 of pile section 1 cannot be used:",
          "          its moment is negative.", user_solution1, user_solution2}},
        {"curvature falling",
         [] {
             Set_Up_User_Section(kUnitsSI, 1);
             Set_User_Curve(1, 3, 10.0, 10.0);
             g.pd.Section(1).rd_UserEIStiffness(1, 3) = 5000.0;  // M / EI: 0.01, 0.0202, 0.006
         },
         Build_User_EI_Table, 142,
         {"Problem:  Point 3 of the moment-EI curve 1 of pile section 1 cannot be used:",
          "          its curvature M / EI is not larger than the curvature of the point before.", user_solution1,
          user_solution2}},
        {"one curve for two thrusts",
         [] {
             Set_Up_User_Section(kUnitsSI, 2);
             g.pd.Section(1).i_NumUserEIThrusts = 1;
             Set_User_Curve(1, 5, 0.0, 1.0);
         },
         Build_User_EI_Table, 143,
         {"Problem:  The user-defined pile section 1 has 1 moment-EI curves, but the analysis uses 2 axial thrust "
          "values.",
          "Solution: Enter one moment-EI curve for every distinct axial thrust of the pile-head loads",
          "          (or of the LRFD load combinations), in the ascending order of the thrusts."}},
        {"no curve, moment capacity only",
         [] {
             Set_Up_User_Section(kUnitsSI, 1);
             g.pd.ICOM = 2;
             g.pd.Section(1).i_NumUserEIThrusts = 0;
         },
         Build_User_EI_Table, 143,
         {"Problem:  The user-defined pile section 1 has 0 moment-EI curves, but the analysis uses 1 axial thrust "
          "values.",
          "Solution: Enter one moment-EI curve for every distinct axial thrust of the pile-head loads",
          "          (or of the LRFD load combinations), in the ascending order of the thrusts."}},
    };
    for (const ErrorCase& c : kCases) Expect_Input_Error(c);
}

// With ICOM = 2, two curves for one thrust pass. Curve 2 is still refined in full.
TEST(SectionInputErrors, AMomentCapacityRunAcceptsMoreCurvesThanThrusts) {
    Set_Up_User_Section(kUnitsSI, 2);
    g.pd.ICOM = 2;
    g.mct.i_NumThrusts = 1;
    // Curve 1 starts at zero, so no point is added in front.
    Set_User_Curve(1, 5, 0.0, 1.0);
    Set_User_Curve(2, 5, 0.0, 2.0);
    Captured plot(g_Out.plot), report(g_Out.report);
    Build_User_EI_Table(1);
    EXPECT_EQ(g.mct.NumPts(1, 2), 145);  // q = 4, k = 36
}

// --- Whole runs of the example pipe pile with the other two section types ---

std::string Example_With_Section(const std::string& section_lines) {
    // Puts section_lines in place of the text between "SECTIONS\n" (9 characters) and "SOIL
    // LAYERS\n". Both markers must be in the example.
    std::string text = Read_File(std::filesystem::path(TARVEX_SOURCE_DIR) / "examples" / "soft_clay_free_head_us.dat");
    const size_t a = text.find("SECTIONS\n") + 9, b = text.find("SOIL LAYERS\n");
    return text.replace(a, b - a, section_lines);
}

double Summary_Value(const std::string& report, const std::string& label) {
    const size_t at = report.find(label);
    // Returns -1 when the label is missing. std::stod throws if no number follows the label.
    return at == std::string::npos ? -1.0 : std::stod(report.substr(at + label.size()));
}

// The pipe of the example (E I = 7.3931266E10 lb-in^2) with a plastic moment capacity Mp in lb-in.
std::string Plastic_Pipe(double mp) {
    // std::to_string writes Mp in fixed notation with six decimals. It fills both the top and the
    // bottom capacity.
    const std::string m = std::to_string(mp);
    return "1\n1\n12\n60.0\n3\n29000000.0\n" + m + "\n" + m +
           "\n24.0\n24.0\n0.5\n0.5\n36.91371\n36.91371\n2549.354\n2549.354\n";
}

TEST(ElasticTableRuns, APlasticHingeLimitsTheMomentAndAUserCurveOfConstantEIActsElastic) {
    RunDir elastic, strong, weak, user;
    ASSERT_EQ(elastic.run(Read_File(std::filesystem::path(TARVEX_SOURCE_DIR) / "examples" / "soft_clay_free_head_us.dat")),
              0);
    const double m_elastic = Summary_Value(elastic.report(), "Maximum bending moment           = ");
    const double y_elastic = Summary_Value(elastic.report(), "Pile-head deflection             = ");
    // Makes sure the baseline has a real moment, so 10x and 0.8x of it are meaningful capacities.
    ASSERT_GT(m_elastic, 1.0E6);

    // A capacity above the largest moment changes nothing.
    ASSERT_EQ(strong.run(Example_With_Section(Plastic_Pipe(10.0 * m_elastic))), 0);
    // A capacity ten times the largest moment never yields, so the result matches the elastic run
    // to 1e-6.
    EXPECT_NEAR(Summary_Value(strong.report(), "Maximum bending moment           = "), m_elastic, 1e-6 * m_elastic);
    EXPECT_NE(strong.report().find("Pile Section No. 1:\n\nMoment-curvature properties were derived from "
                                   "elastic-plastic section properties\n\n\n"),
              std::string::npos);

    // A capacity of 80 % of it yields: the moment stays at Mp and the head deflects more. The secant
    // stiffness of the hinge converges slowly.
    const double mp = 0.8 * m_elastic;
    std::string input = Example_With_Section(Plastic_Pipe(mp));
    // The replace lengths, 17 and 16, are the lengths of the searched strings, so only the values
    // change.
    input.replace(input.find("MaxIterations 100"), 17, "MaxIterations 500");
    input.replace(input.find("Tolerance 1.0E-5"), 16, "Tolerance 1.0E-4");
    ASSERT_EQ(weak.run(input), 0);
    const double m_weak = Summary_Value(weak.report(), "Maximum bending moment           = ");
    // The moment may not fall below Mp and may exceed it by less than 1 %.
    EXPECT_GE(m_weak, mp);
    EXPECT_LT(m_weak, 1.01 * mp);
    EXPECT_GT(Summary_Value(weak.report(), "Pile-head deflection             = "), 2.0 * y_elastic);

    // A user curve of the pipe's constant E I, from 0 to far beyond the largest moment.
    const std::string user_section = "1\n1\n13\n60.0\n24.0\n1\n50.0\n2\n0.0\n73931266000.0\n1.0E12\n73931266000.0\n";
    ASSERT_EQ(user.run(Example_With_Section(user_section)), 0);
    // A straight curve of the pipe's EI must reproduce the elastic moment and deflection to 1e-6.
    EXPECT_NEAR(Summary_Value(user.report(), "Maximum bending moment           = "), m_elastic, 1e-6 * m_elastic);
    EXPECT_NEAR(Summary_Value(user.report(), "Pile-head deflection             = "), y_elastic, 1e-6 * y_elastic);
    EXPECT_NE(user.report().find("Moment-Curvature properties for Section 1 derived from input values for nonlinear "
                                 "M-EI properties\n\n\n"),
              std::string::npos);
    // Two given points from 0 to 1.0E12 give q = 1 and k = 148, so the table ends at point 149.
    EXPECT_NE(user.plot().find("Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149\n"), std::string::npos);
}

TEST(ElasticTableRuns, AUserSectionWithTooFewCurvesStopsBeforeTheLoadCase) {
    RunDir d;
    // Two load cases, while the user section below has one curve.
    const std::string two_loads = "LOADING\n2\n1 1 15000.0 0.0 50000.0 0\n2 1 15000.0 0.0 80000.0 0\n0\nEND\n";
    std::string input = Example_With_Section("1\n1\n13\n60.0\n24.0\n1\n50.0\n2\n0.0\n7.0E10\n1.0E12\n7.0E10\n");
    // Replaces everything from "LOADING\n" to the end of the input.
    input.replace(input.find("LOADING\n"), std::string::npos, two_loads);
    // The run's exit code is the error state, 143, and the report shows it as No. 43.
    EXPECT_EQ(d.run(input), 143);
    EXPECT_NE(d.report().find("**** Input Data Error No. 43 ****"), std::string::npos);
    // The stop comes before any lateral response is computed.
    EXPECT_EQ(d.msg().find("Computing lateral response"), std::string::npos);
}

// The example's pipe as a user section with one straight curve of bending stiffness ei (lb-in^2) per thrust.
std::string User_Pipe(const std::vector<double>& ei) {
    std::string text = "1\n1\n13\n60.0\n24.0\n" + std::to_string(ei.size()) + "\n";
    // Curve t has thrust 375 + 75t, so 375 and 450, and two points, (0, ei) and (1.0E12, ei): a
    // constant EI far past any moment.
    for (size_t t = 0; t < ei.size(); ++t)
        text += std::to_string(375.0 + 75.0 * double(t)) + "\n2\n0.0\n" + std::to_string(ei[t]) + "\n1.0E12\n" +
                std::to_string(ei[t]) + "\n";
    return text;
}

std::string With_Loads(std::string input, const std::string& load_lines, int count) {
    // Drops the rest of the input and writes the count, the load lines, a closing 0 and END.
    return input.replace(input.find("LOADING\n"), std::string::npos,
                         "LOADING\n" + std::to_string(count) + "\n" + load_lines + "0\nEND\n");
}

// Three runs. The first holds both load cases and two curves, at 375 and 450 kips. The second is
// the elastic example at 375,000 lb, and the third has one stiff curve at 450,000 lb. Each head
// deflection of the first run must match the run whose curve it should pick.
TEST(ElasticTableRuns, AnAxialLoadInPoundsPicksTheUserCurveOfItsThrustInKips) {
    const double pipe_ei = 73931266000.0, stiff_ei = 2.0 * 73931266000.0;
    const std::string load_375 = "1 1 15000.0 0.0 375000.0 1\n", load_450 = "1 1 15000.0 0.0 450000.0 1\n";
    const std::string both = "1 1 15000.0 0.0 375000.0 1\n2 1 15000.0 0.0 450000.0 1\n";
    RunDir two, elastic, stiff;
    ASSERT_EQ(two.run(With_Loads(Example_With_Section(User_Pipe({pipe_ei, stiff_ei})), both, 2)), 0) << two.report();
    ASSERT_EQ(elastic.run(With_Loads(Read_File(std::filesystem::path(TARVEX_SOURCE_DIR) / "examples" /
                                               "soft_clay_free_head_us.dat"),
                                     load_375, 1)),
              0);
    ASSERT_EQ(stiff.run(With_Loads(Example_With_Section(User_Pipe({stiff_ei})), load_450, 1)), 0);
    const auto heads = [](const std::string& plot) {
        std::vector<double> y;
        const auto rec = Nodal_Records(plot);
        for (size_t i = 0; i < rec.size(); ++i)
            if (rec[i][0] == 0.0) y.push_back(rec[i][1]);
        return y;
    };
    const std::vector<double> y = heads(two.plot()), y375 = heads(elastic.plot()), y450 = heads(stiff.plot());
    ASSERT_EQ(y.size(), 2u);
    ASSERT_EQ(y375.size(), 1u);
    ASSERT_EQ(y450.size(), 1u);
    EXPECT_NEAR(y[0], y375[0], 1e-6 * std::fabs(y375[0]));  // 375,000 lb: the 375-kip curve, the pipe's E I
    EXPECT_NEAR(y[1], y450[0], 1e-6 * std::fabs(y450[0]));  // 450,000 lb: the 450-kip curve, twice as stiff
    // The two curves must differ enough that picking the wrong one would fail the checks above.
    EXPECT_LT(y450[0], 0.8 * y375[0]);
}

}  // namespace
}  // namespace tarvex_test
