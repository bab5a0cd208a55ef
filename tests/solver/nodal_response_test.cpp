// The response at the pile head: the solution meets the head conditions, and
// the report shows the specified values in place of the computed ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/store.h"
#include "solver/solver.h"
#include "solver/solver_fixture.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

// A head condition: which values it gives, which of them the report shows
// in place of the computed ones, and how closely the computed slope meets a
// given one (central differences meet it; the one-sided differences of head
// type 5 only within their truncation error).
struct HeadCase {
    int type;
    double v1, v2;
    bool shear_given, moment_given, slope_given;
    bool slope_shown_as_given;
    double slope_tolerance;  // relative
};

void Expect_Met(double computed, double given, double tolerance, const char* what) {
    EXPECT_NEAR(computed, given, tolerance * std::fabs(given)) << what;
}

TEST(NodalResponse, TheHeadMeetsItsConditionsAndTheReportShowsThemAsGiven) {
    const HeadCase cases[] = {
        {1, 1.0E4, 1.0E6, true, true, false, false, 0},
        {2, 1.0E4, -0.002, true, false, true, false, 1e-9},
        {3, 1.0E4, 1.0E9, true, false, false, false, 0},
        {4, 0.2, 1.0E6, false, true, false, false, 0},
        {5, 0.2, -0.001, false, false, true, true, 0.02},
    };
    constexpr double kTight = 1e-9;
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.type);
        Set_Up_Pile(PileSetup{});
        Set_Head(c.type, c.v1, c.v2);
        Solve_FD_System(1);
        const NodalResponse computed = Nodal_Response(1);
        const NodalResponse shown = As_Reported(1, computed);
        const SolutionState& s = g.sol;
        if (c.shear_given) {
            Expect_Met(computed.shear, s.rd_HeadShear, kTight, "shear");
            EXPECT_EQ(shown.shear, s.rd_HeadShear);
        } else {
            EXPECT_EQ(shown.shear, computed.shear);
        }
        if (c.moment_given) {
            Expect_Met(computed.moment, s.rd_HeadMoment, kTight, "moment");
            EXPECT_EQ(shown.moment, s.rd_HeadMoment);
        } else {
            EXPECT_EQ(shown.moment, computed.moment);
        }
        if (c.slope_given) Expect_Met(computed.slope, s.rd_HeadSlope, c.slope_tolerance, "slope");
        EXPECT_EQ(shown.slope, c.slope_shown_as_given ? s.rd_HeadSlope : computed.slope);
        // The rotational restraint: M0 = Kr S0.
        if (c.type == 3) Expect_Met(computed.moment, c.v2 * computed.slope, kTight, "restraint moment");
        EXPECT_EQ(shown.soil_reaction, computed.soil_reaction);
        EXPECT_EQ(shown.stress, computed.stress);
    }
}

// A node below the head is shown as computed, and evaluating the response
// keeps nothing: the maxima are the caller's.
TEST(NodalResponse, BelowTheHeadTheResponseIsShownAsComputedAndKeepsNoMaxima) {
    Set_Up_Pile(PileSetup{});
    Set_Head(1, 1.0E4, 1.0E6);
    Solve_FD_System(1);
    Clear_Running_Maxima();
    for (int i = 1; i <= g.nodes.i_NumNodes; ++i) {
        const NodalResponse r = Nodal_Response(i);
        if (i > 1) {
            EXPECT_EQ(As_Reported(i, r).moment, r.moment) << i;
        }
    }
    EXPECT_EQ(g.sol.rd_MaxMoment, 0.0);
    EXPECT_EQ(g.sol.rd_MaxShear, 0.0);
    EXPECT_EQ(g.sol.rd_SectionMaxMoment(1, 1), 0.0);
}

}  // namespace
}  // namespace tarvex_test
