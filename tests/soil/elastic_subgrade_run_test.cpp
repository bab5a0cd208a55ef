// Whole runs on an elastic subgrade: a long elastic pile against Hetenyi's
// closed form of a semi-infinite beam on a Winkler foundation (also with a
// given, rotated head slope, in US customary and SI units), and user-input p-y
// curves that are the same straight line giving the same results.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "solver/solver_fixture.h"
#include "support/plot_records.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

constexpr double kE = 3600000.0;  // psi
constexpr double kI = 82447.96;   // in^4
constexpr double kB = 36.0;       // in
constexpr double kEs = 50.0;      // lb/in^3, so k = Es b = 1800 lb/in^2
constexpr double kH = 10000.0;    // lb
constexpr double kY0 = 0.1;       // in

// Problem text: a 100 ft elastic shaft, three load cases (shear at a free
// head, shear at a fixed head, a prescribed head deflection), over the given soil.
std::string Problem(const std::string& soil_layers) {
    return "TARVEX6\nTITLE\nElastic shaft on an elastic subgrade\nThree load cases\n\n\n\nOPTIONS\nUnits USCS\nUseLRFD NO\n"
           "ComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\n"
           "Loading STATIC     0\nMaxIterations 100\nMaxDeflection 100.0\nTolerance 1.0E-6\nIncrements 400\n"
           "PrintSummaryOnly YES\nPrintIncrement 10\nPrintPYCurves NO\nComputeInteraction NO\n"
           "SECTIONS\n1\n1\n11\n100.0\n2\n3600000.0\n36.0\n36.0\n1017.876\n1017.876\n82447.96\n82447.96\n"
           "SOIL LAYERS\n1\n" +
           soil_layers +
           "LOADING\n3\n1 1 10000.0 0.0 0.0 1\n2 2 10000.0 0.0 0.0 1\n3 4 0.1 0.0 0.0 1\n0\nEND\n";
}

const std::string kSubgrade = "13 0.0 110.0\n62.4 50.0\n62.4 50.0\n";
// The line p = 1800 y as a user-input curve at the top and at the bottom.
const std::string kStraightLine = "14 0.0 110.0\n62.4 2\n0.0 0.0\n20.0 36000.0\n62.4 2\n0.0 0.0\n20.0 36000.0\n";

// Runtime error 43: an engine built without the stages of the pile response.
constexpr int kStageNotAvailable = 243;

TEST(ElasticSubgradeRun, LongPileMatchesHetenyi) {
    RunDir d;
    const int rc = d.run(Problem(kSubgrade));
    if (rc == kStageNotAvailable) GTEST_SKIP() << "the pile response stages are not in this engine";
    ASSERT_EQ(rc, 0) << d.report();
    const auto rec = Nodal_Records(d.plot());
    ASSERT_EQ(rec.size(), 3u * 401);
    const double k = kEs * kB, EI = kE * kI;
    const double beta = std::pow(k / (4 * EI), 0.25);
    ASSERT_GT(beta * 1200.0, 7.0);  // a long pile
    const auto head = [&](int c) { return rec[size_t(c) * 401]; };
    // Free head with shear: y0 = 2 H beta / k, largest moment 0.3224 H / beta at beta x = pi / 4.
    EXPECT_NEAR(head(0)[1], 2 * kH * beta / k, 0.01 * 2 * kH * beta / k);
    double mmax = 0;
    for (int i = 0; i < 401; ++i) mmax = std::max(mmax, std::fabs(rec[size_t(i)][2]));
    const double mwant = kH / beta * std::exp(-0.7853981633974483) * std::sin(0.7853981633974483);
    EXPECT_NEAR(mmax, mwant, 0.01 * mwant);
    // Fixed head: y0 = H beta / k and a head moment H / (2 beta).
    EXPECT_NEAR(head(1)[1], kH * beta / k, 0.01 * kH * beta / k);
    EXPECT_NEAR(std::fabs(head(1)[2]), kH / (2 * beta), 0.01 * kH / (2 * beta));
    // Prescribed deflection with zero moment: the head shear k y0 / (2 beta).
    EXPECT_NEAR(head(2)[1], kY0, 1e-9);
    EXPECT_NEAR(head(2)[3], k * kY0 / (2 * beta), 0.01 * k * kY0 / (2 * beta));
}

// A long elastic shaft on an elastic subgrade under a head shear and a given head
// slope that is not zero (a head rotated against the deflection).
struct RotatedHeadCase {
    const char* units;
    std::string problem;
    double EI, k;       // bending stiffness, subgrade reaction per unit length k = Es b
    double V0, S0;      // head shear and given head slope
    double length;      // embedded length, in the length unit of the results
};

std::string Rotated_Head_Problem(const std::string& units, const std::string& limits, const std::string& section,
                                 const std::string& soil, const std::string& load) {
    return "TARVEX6\nTITLE\nElastic shaft on an elastic subgrade, head rotated\n\n\n\n\nOPTIONS\nUnits " + units +
           "\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\nComputeEIOnly NO\n"
           "Loading STATIC     0\nMaxIterations 100\n" + limits + "Increments 400\nPrintSummaryOnly NO\nPrintIncrement 10\n"
           "PrintPYCurves NO\nComputeInteraction NO\nSECTIONS\n1\n1\n11\n" +
           section + "SOIL LAYERS\n1\n" + soil + "LOADING\n1\n" + load + "0\nEND\n";
}

TEST(ElasticSubgradeRun, AGivenHeadSlopeIsKeptAndFollowsHetenyiInUSAndSIUnits) {
    const RotatedHeadCase cases[] = {
        {"US customary",
         Rotated_Head_Problem("USCS", "MaxDeflection 100.0\nTolerance 1.0E-6\n",
                              "100.0\n2\n3600000.0\n36.0\n36.0\n1017.876\n1017.876\n82447.96\n82447.96\n",
                              "13 0.0 110.0\n62.4 50.0\n62.4 50.0\n", "1 2 10000.0 -0.001 0.0 1\n"),
         kE * kI, kEs * kB, 10000.0, -0.001, 1200.0},
        {"SI",  // 900 mm shaft, E 25 GPa, Es 10 MN/m3; lengths in metres, forces in kN
         Rotated_Head_Problem("SI", "MaxDeflection 2.54\nTolerance 1.0E-8\n",
                              "40.0\n2\n25000000.0\n900.0\n900.0\n636172.5\n636172.5\n32206233438.0\n32206233438.0\n",
                              "13 0.0 45.0\n9.0 10000.0\n9.0 10000.0\n", "1 2 100.0 -0.002 0.0 1\n"),
         25000000.0 * 0.032206233438, 10000.0 * 0.9, 100.0, -0.002, 40.0},
    };
    for (const RotatedHeadCase& c : cases) {
        SCOPED_TRACE(c.units);
        RunDir d;
        const int rc = d.run(c.problem);
        if (rc == kStageNotAvailable) GTEST_SKIP() << "the pile response stages are not in this engine";
        ASSERT_EQ(rc, 0) << d.report();
        const BeamOnFoundation exact = Hetenyi(2, c.V0, c.S0, c.EI, c.k);
        ASSERT_GT(exact.beta * c.length, 7.0);  // a long pile
        // the slope moves the head as much as the shear does: S0 / beta against V0 / (2 beta^3 EI)
        ASSERT_GT(std::fabs(c.S0 / exact.beta), 0.5 * std::fabs(c.V0 / (2.0 * std::pow(exact.beta, 3) * c.EI)));
        const auto rec = Nodal_Records(d.plot());
        ASSERT_EQ(rec.size(), 401u);
        EXPECT_NEAR(rec[0][1], exact.A, 0.01 * std::fabs(exact.A));
        EXPECT_NEAR(rec[0][2], exact.head_moment(), 0.01 * std::fabs(exact.head_moment()));
        EXPECT_NEAR(rec[0][3], c.V0, 1e-6 * c.V0);
        const std::string label = "Computed slope at pile head      = ";
        const size_t at = d.report().find(label);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::stod(d.report().substr(at + label.size())), c.S0, 1e-7);
    }
}

TEST(ElasticSubgradeRun, UserStraightLineEqualsTheSubgrade) {
    RunDir a, b;
    const int rc = a.run(Problem(kSubgrade));
    if (rc == kStageNotAvailable) GTEST_SKIP() << "the pile response stages are not in this engine";
    ASSERT_EQ(rc, 0) << a.report();
    ASSERT_EQ(b.run(Problem(kStraightLine)), 0) << b.report();
    const auto ra = Nodal_Records(a.plot()), rb = Nodal_Records(b.plot());
    ASSERT_EQ(ra.size(), rb.size());
    ASSERT_FALSE(ra.empty());
    for (size_t i = 0; i < ra.size(); ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(rb[i][size_t(j)], ra[i][size_t(j)], 1e-6 * std::fabs(ra[i][size_t(j)]) + 1e-12)
                << "record " << i << " value " << j;
}

}  // namespace
}  // namespace tarvex_test
