// Moment-curvature curves of reinforced-concrete sections, of a prestressed pile
// and of a steel pipe against an independent fibre computation, the ACI stress
// block and the plastic moment of the pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/store.h"
#include "input/keyword_reading.h"
#include "model/constants.h"
#include "section/curve_support.h"
#include "section/fibre_model.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

using tarvex::kPi;

FibreSection Shaft36() {
    FibreSection s;
    s.depth = 36.0;
    s.width = [](double y) { return 2 * std::sqrt(std::fmax(0.0, 18.0 * 18.0 - y * y)); };
    const double R = (36.0 - 1.128) / 2 - 3.0;
    for (int i = 0; i < 12; ++i) s.bars.push_back({R * std::sin(i * kPi / 6), 1.0});
    return s;
}

FibreSection Rect24x12() {
    FibreSection s;
    s.depth = 24.0;
    s.fc = 5.0;
    s.width = [](double) { return 12.0; };
    for (int i = 0; i < 3; ++i) {
        s.bars.push_back({9.0, 0.79});
        s.bars.push_back({-9.0, 0.79});
    }
    return s;
}

// PCI design handbook, 270 ksi low-relaxation strand: fps = 28500 eps up to a
// strain of 0.0086, then 270 - 0.04 / (eps - 0.007) ksi; the same in compression.
double Pci_Strand_270(double eps) {
    const double a = std::fabs(eps), f = a <= 0.0086 ? 28500.0 * a : 270.0 - 0.04 / (a - 0.007);
    return eps < 0 ? -f : f;
}

// An 18 in square prestressed pile, f'c 6000 psi, eight 1/2 in strands (0.153 in2)
// in two rows of four at 6.03 in from the centre line (the centres of slices 17
// and 84 of 0.18 in, so that smearing them into slices moves no strand), 231.336
// kips of initial prestress (0.7 fpu) with 20 % losses.
constexpr double kStrandArea = double(0.153f);  // the strand table holds single-precision areas
constexpr double kInitialPrestress = 231.336;   // kips
constexpr double kPrestressLoss = 0.2;
constexpr double kStrandTableModulus = 28000.0;  // ksi, of the strand table

const char* kSquarePrestressed18 =
    "1\n1\n7\n30.0\n18.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nManually-positioned strands\n1\n8\n231336.0\n0.2\n"
    "1 1 3 -6.0 6.03\n2 1 3 -2.0 6.03\n3 1 3 2.0 6.03\n4 1 3 6.0 6.03\n"
    "5 1 3 -6.0 -6.03\n6 1 3 -2.0 -6.03\n7 1 3 2.0 -6.03\n8 1 3 6.0 -6.03\n";

// Strands bonded to the concrete: a strand's strain is the concrete strain at it
// plus its initial stretch Pe / (Es As) after losses (compression positive); the
// concrete of a prestressed member ruptures at 4 sqrt(f'c).
FibreSection Square18Prestressed() {
    FibreSection s;
    s.depth = 18.0;
    s.fc = 6.0;
    s.rupture = 0.004;
    s.width = [](double) { return 18.0; };
    // The section smears each strand as a circle of its own area hung from the top
    // of its nominal diameter: the area's centroid lies (d - de) / 2 above the
    // strand's centre, de = sqrt(4 As / pi).
    const double lift = (0.5 - std::sqrt(4 * kStrandArea / kPi)) / 2;
    for (double y : {6.03, 6.03, 6.03, 6.03, -6.03, -6.03, -6.03, -6.03}) s.bars.push_back({y + lift, kStrandArea});
    s.strand = Pci_Strand_270;
    const double pe = (1 - kPrestressLoss) * kInitialPrestress;
    s.initial_strand_strain = -pe / (kStrandTableModulus * 8 * kStrandArea);
    // The concrete shortening by the effective prestress, Pe / (Ac Ec) on the net area.
    s.crack_test_shift = pe / ((18.0 * 18.0 - 8 * kStrandArea) * 57.0 * std::sqrt(6000.0));
    return s;
}

// Moments within 1 % before cracking and 2 % after, up to the capacity; the
// capacity within 1 % of the fibre model and, for reinforced concrete, 10 % of
// the ACI stress block.
void Expect_Curves_Match(const std::vector<PlotCurve>& curves, const FibreSection& s, bool against_aci = true) {
    for (const PlotCurve& c : curves) {
        ASSERT_GT(c.points, 10);
        ASSERT_EQ(int(c.moment.size()), c.points);
        const double cap = Fibre_Capacity(s, c.thrust);
        EXPECT_NEAR(c.capacity, cap, 0.01 * cap) << "thrust " << c.thrust;
        if (against_aci) {
            const double aci = ACI_Block_Capacity(s, c.thrust);
            EXPECT_NEAR(c.capacity, aci, 0.10 * aci) << "thrust " << c.thrust;
        }
        const double m1 = Fibre_Moment(s, c.curvature[0], c.thrust);
        EXPECT_NEAR(c.moment[0], m1, 0.01 * std::fabs(m1));
        for (int p = 1; p < c.points; ++p) {
            if (c.moment[p] > 0.98 * c.capacity && p > c.points / 2) break;
            EXPECT_NEAR(c.ei[p], c.moment[p] / c.curvature[p], 1e-6 * c.ei[p]);
            // Where the moment holds its earlier maximum (after the drop at cracking)
            // the point carries no moment of its own; the point that the curve then
            // holds is the one where the search settled on the force jump of cracking,
            // without balancing the thrust.
            if (c.moment[p] == c.moment[p - 1]) continue;
            if (p + 1 < c.points && c.moment[p + 1] == c.moment[p]) continue;
            // Near cracking both states balance the thrust, and the search may settle
            // at the cracking depth itself; the point may be in any of them.
            double best = 0;
            for (double m : {Fibre_Moment(s, c.curvature[p], c.thrust),
                             Fibre_Moment(s, c.curvature[p], c.thrust, true),
                             Fibre_Crack_Boundary_Moment(s, c.curvature[p])})
                if (best == 0 || std::fabs(c.moment[p] - m) < std::fabs(c.moment[p] - best)) best = m;
            EXPECT_NEAR(c.moment[p], best, 0.02 * std::fabs(best)) << "thrust " << c.thrust << " point " << p + 1;
        }
    }
}

TEST(MomentCurvature, DrilledShaftMatchesAFibreComputation) {
    RunDir d;
    ASSERT_EQ(d.run(EI_Only_Input("USCS", kShaft36, {0.0, 500000.0, 1500000.0})), 0) << d.report();
    const auto curves = Plot_Curves(d.plot());
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_DOUBLE_EQ(curves[0].curvature[0], 6.25E-7);  // 1.25e-6 / NINT(36 / 24)
    Expect_Curves_Match(curves, Shaft36());
}

TEST(MomentCurvature, RectangularPileMatchesAFibreComputation) {
    RunDir d;
    ASSERT_EQ(d.run(EI_Only_Input("USCS", kRect24x12, {0.0, 300000.0})), 0) << d.report();
    const auto curves = Plot_Curves(d.plot());
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_DOUBLE_EQ(curves[0].curvature[0], 1.25E-6);
    Expect_Curves_Match(curves, Rect24x12());
}

// The strands' initial tension holds the concrete in compression: with no thrust
// the first point's neutral axis lies below the section, and the moments follow
// the fibre computation with the strands' initial strain. Past the cracking
// moment they follow it only with the section's own cracking test, in which the
// prestress compression is added once more to the bottom strain (without it the
// curves differ by about 5 % there).
TEST(MomentCurvature, PrestressedPileMatchesAFibreComputationWithInitialStrandStrain) {
    RunDir d;
    ASSERT_EQ(d.run(EI_Only_Input("USCS", kSquarePrestressed18, {0.0, 200000.0})), 0) << d.report();
    const auto curves = Plot_Curves(d.plot());
    ASSERT_EQ(curves.size(), 2u);
    const FibreSection s = Square18Prestressed();
    Expect_Curves_Match(curves, s, false);
    EXPECT_GT(Fibre_Neutral_Axis(s, curves[0].curvature[0], 0.0), s.depth);
}

// The curves a section stores for its thrusts, point by point, as left in the
// moment-curvature table by the last run.
std::vector<std::vector<double>> Stored_Curves(int thrusts) {
    using tarvex::g;
    std::vector<std::vector<double>> curves;
    for (int t = 1; t <= thrusts; ++t) {
        std::vector<double> c{g.mct.NominalMoment(1, t)};
        for (int p = 1; p <= g.mct.NumPts(1, t); ++p)
            c.insert(c.end(), {g.mct.Moment(1, t, p), g.mct.EI(1, t, p), g.mct.Curv(1, t, p)});
        curves.push_back(c);
    }
    return curves;
}

// A section is sliced once and only its material state is set again for each
// new thrust: every curve of a run of several thrusts is, bit for bit, the
// curve that a run of that thrust alone computes. The thrusts include a
// tension that cracks the reinforced sections before any bending.
TEST(MomentCurvature, EachThrustGivesTheCurveOfARunOfItsOwn) {
    const std::string bundled = Replace(kShaft36, "\n12\n1\n1.128", "\n12\n3\n1.128");
    const struct {
        const char* name;
        std::string section;
        std::vector<double> thrusts;
    } kCases[] = {
        {"shaft", kShaft36, {-600000.0, 0.0, 1500000.0}},
        {"shaft in bundles of three", bundled, {-600000.0, 500000.0}},
        {"rectangular pile", kRect24x12, {-200000.0, 300000.0}},
        {"prestressed pile", kSquarePrestressed18, {-100000.0, 0.0, 200000.0}},
        {"steel pipe", "1\n1\n4\n40.0\n24.0\n0.5\n36000.0\n29000000.0\n", {-500000.0, 0.0, 400000.0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const int n = int(c.thrusts.size());
        RunDir all;
        ASSERT_LE(all.run(EI_Only_Input("USCS", c.section, c.thrusts)), 0) << all.report();
        ASSERT_EQ(tarvex::g.pd.i_NumThrusts, n);
        const auto together = Stored_Curves(n);
        for (int t = 0; t < n; ++t) {
            RunDir alone;
            ASSERT_LE(alone.run(EI_Only_Input("USCS", c.section, {c.thrusts[t]})), 0) << alone.report();
            EXPECT_EQ(Stored_Curves(1)[0], together[t]) << "thrust " << c.thrusts[t];
        }
    }
}

// A steel pipe: the elastic branch is E I and the last moment the plastic moment Z Fy.
TEST(MomentCurvature, SteelPipeReachesItsPlasticMoment) {
    const char* pipe = "1\n1\n4\n40.0\n24.0\n0.5\n36000.0\n29000000.0\n";
    RunDir d;
    ASSERT_EQ(d.run(EI_Only_Input("USCS", pipe, {0.0})), 0) << d.report();
    const auto curves = Plot_Curves(d.plot());
    ASSERT_EQ(curves.size(), 1u);
    const double D = 24.0, Di = 23.0;
    const double I = kPi / 64 * (std::pow(D, 4) - std::pow(Di, 4));
    const double Z = (std::pow(D, 3) - std::pow(Di, 3)) / 6;
    EXPECT_NEAR(curves[0].ei[0], 29000.0 * I, 0.005 * 29000.0 * I);
    EXPECT_NEAR(curves[0].capacity, 36.0 * Z, 0.01 * 36.0 * Z);
    EXPECT_NEAR(curves[0].curvature[0], 1.7 * 36.0 / 29000.0 / 12.0 / 80.0, 1e-12);
}

}  // namespace
}  // namespace tarvex_test
