// The minimal banded solver of the peer tube (the yardstick of the whole-run
// benchmark) solves the same problem as the engine: its own equilibrium, and
// the engine's converged deflections at every node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bench/minimal_banded_solver.h"
#include "engine/store.h"
#include "support/run_dir.h"

namespace tarvex_test {
namespace {

using tarvex_bench::MinimalBandedSolver;
using tarvex_bench::MinimalPeerTube;

// Soil reactions p = -Es y of the converged solution balance the head shear
// (no tip shear) and the head moment about the head (no moment applied).
TEST(MinimalBandedSolver, SoilReactionsBalanceTheHeadLoads) {
    const MinimalPeerTube p;
    MinimalBandedSolver s(p);
    const int iterations = s.Run();
    ASSERT_GT(iterations, 5);
    const auto& y = s.deflections();
    const int n = p.increments + 1;
    const double h = p.length / p.increments;
    double force = 0.0, moment = 0.0;
    for (int i = 0; i < n; ++i) {
        // Resistance of the secant modulus recomputed from the curve at y(i).
        const double x = i * h;
        const double c = p.su_top + (p.su_bottom - p.su_top) / p.length * x;
        const double np = x * 0.5 / p.width + 3 + x * p.gamma / c;
        const double pu = std::min(9.0, np) * c * p.width;
        const double y50 = 2.5 * p.eps50 * p.width;
        const double a = std::fabs(y[i]);
        const double r = a <= 8 * y50 ? 0.5 * pu * std::cbrt(a / y50) : pu;
        const double w = (i == 0 || i == n - 1) ? h / 2 : h;
        force += std::copysign(r, y[i]) * w;
        moment += std::copysign(r, y[i]) * w * x;
    }
    // Trapezoidal sums over the nodes (1.3E-4 of the shear and of shear times
    // length here): within a thousandth.
    EXPECT_NEAR(force, p.head_shear, 0.001 * p.head_shear);
    EXPECT_NEAR(moment, 0.0, 0.001 * p.head_shear * p.length);
}

// The engine's run of bench/peer_tube_si.dat converges in as many iterations to
// the same deflections. The two differ in the order of their operations only
// (a recursion from the tip and a 5 x 5 head system against a banded
// elimination from the head; the engine's interpolation and averaging of the
// soil profile), and each stops once no deflection changes by more than the
// tolerance (2.54E-7 m), so their last iterates may differ by a fraction of
// it: 1.2E-8 m here, against a head deflection of 0.163 m. The bound, 1E-7 of
// the head deflection (16 nm), lies below the tolerance and far below the step
// of the printed deflections (1E-5 m at the head).
TEST(MinimalBandedSolver, DeflectionsOfTheEngineOnThePeerTube) {
    RunDir dir;
    ASSERT_EQ(dir.run(Read_File(std::filesystem::path(TARVEX_SOURCE_DIR) / "bench" / "peer_tube_si.dat")), 0);
    const MinimalPeerTube p;
    MinimalBandedSolver s(p);
    EXPECT_EQ(s.Run(), tarvex::g.sol.i_Iteration);
    const auto& y = s.deflections();
    ASSERT_EQ(tarvex::g.nodes.i_NumNodes, int(y.size()));
    const double scale = std::fabs(y[0]);
    double worst = 0.0;
    for (int i = 1; i <= tarvex::g.nodes.i_NumNodes; ++i)
        worst = std::max(worst, std::fabs(tarvex::g.nodes.y(i) - y[size_t(i - 1)]));
    EXPECT_LT(worst, 1.0E-7 * scale) << "largest difference " << worst << " m, head deflection " << y[0] << " m";
}

}  // namespace
}  // namespace tarvex_test
