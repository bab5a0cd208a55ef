// The engine's moment-curvature curves of reinforced-concrete sections against
// the minimal computation kept with the benchmarks (the same slices, laws and
// search, written apart): every stored value equal, bit for bit, and every
// results row of the report equal to the row the minimal curve prints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/minimal_section_store.h"
#include "bench/section_stage_input.h"
#include "engine/store.h"
#include "output/report_lines.h"
#include "section/curve_support.h"
#include "section/report_forms.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

using tarvex::g;
using tarvex_bench::Minimal_Curve;
using tarvex_bench::MinimalCurve;

// The results rows of a curve as the report writes them.
std::string Rows(const MinimalCurve& c) {
    std::string rows;
    for (const tarvex_bench::MinimalPoint& p : c.points) {
        for (double x : {p.curv, p.moment, p.ei, p.c, p.max_comp, p.max_tens, p.max_concrete, p.max_steel})
            rows += tarvex::Real_Field(x, 14);
        rows += "  " + std::string(p.msg, 3) + "\n";
    }
    return rows;
}

struct Case {
    const char* name;
    std::string section;  // the SECTIONS block: count and records
    std::vector<double> thrusts;  // lb
};

TEST(MinimalCurves, EngineCurvesEqualTheMinimalComputation) {
    const std::vector<Case> cases = {
        // Tension below the cracking load (cracked from the first point), none, moderate and high compression.
        {"36 in shaft, 12 bars", kShaft36, {-150000.0, -20000.0, 0.0, 300000.0, 1500000.0}},
        {"24 x 12 in rectangle, 6 bars", kRect24x12, {-60000.0, 0.0, 250000.0, 900000.0}},
        // 300 bars in bundles of three: yield and the tension-controlled message; curves to 150 points.
        {"72 in shaft, 300 bars", "1\n" + tarvex_bench::Shaft(1, 72.0, 100, 3), {-90000.0, 0.0, 900000.0}},
        {"22 in x 18 in rectangle, 8 bars", "1\n" + tarvex_bench::Rectangle(1, 22.0, 18.0), {-50000.0, 100000.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunDir d;
        ASSERT_LE(d.run(EI_Only_Input("USCS", c.section, c.thrusts)), 0) << d.msg();
        const std::string report = d.report();
        const tarvex_bench::MinimalSection s = tarvex_bench::Minimal_Section_Of_Store();
        const double delta = tarvex_bench::Minimal_Base_Increment(g.pd.Section(1).rd_SectionDiameter, true);
        ASSERT_EQ(g.sec.i_NumWorkThrusts, int(c.thrusts.size()));
        for (int t = 1; t <= g.sec.i_NumWorkThrusts; ++t) {
            SCOPED_TRACE("thrust " + std::to_string(g.sec.WorkThrust(t)));
            const MinimalCurve m = Minimal_Curve(s, g.sec.WorkThrust(t), delta);
            ASSERT_EQ(g.mct.NumPts(1, t), int(m.points.size()));
            for (int p = 1; p <= g.mct.NumPts(1, t); ++p) {
                EXPECT_EQ(g.mct.Curv(1, t, p), m.points[size_t(p - 1)].curv) << p;
                EXPECT_EQ(g.mct.Moment(1, t, p), m.points[size_t(p - 1)].moment) << p;
                EXPECT_EQ(g.mct.EI(1, t, p), m.points[size_t(p - 1)].ei) << p;
            }
            EXPECT_EQ(g.sec.cv.Capacity(t), m.capacity);
            EXPECT_EQ(g.sec.cv.CapacityStrain(t), m.capacity_strain);
            EXPECT_TRUE(Contains(report, Rows(m)));
        }
    }
}

}  // namespace
}  // namespace tarvex_test
