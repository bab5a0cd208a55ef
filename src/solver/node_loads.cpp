// Lateral loads on the pile nodes: distributed loads averaged over each
// node's tributary length, the LRFD load-type sums and the soil movements.
#include <cmath>
#include <string>

#include "engine/store.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"
#include "solver/pile_nodes.h"

namespace tarvex {

namespace {

// Integral of a piecewise-linear load table (depth(j), load(j)), j = 1..m, zero
// outside its ends, over the tributary interval of the node at x. A step (two
// points at one depth) contributes nothing of its own.
template <class Depth, class Load>
double Tributary_Integral(double x, int m, const Depth& depth, const Load& load) {
    // The tributary interval is [x - h/2, x + h/2] clipped to the pile [0, L]. With h = 2, node x
    // = 0 gets [0, 1], a half-length interval, so callers divide the ends by h/2 and interior
    // nodes by h.
    if (m < 1) return 0.0;  // a count below 1 gives no distributed load
    const double h = g.nodes.rd_IncrementLength;
    const double u = std::fmax(0.0, x - h / 2);
    const double o = std::fmin(g.nodes.rd_PileLength, x + h / 2);
    // This relies on ascending depths: a table that starts at or below the interval's lower end,
    // or ends above its upper end, cannot overlap it.
    if (depth(1) >= o || u > depth(m)) return 0.0;
    double sum = 0.0;
    for (int j = 2; j <= m; ++j) {
        const double z0 = depth(j - 1), z1 = depth(j);
        const double lo = std::fmax(u, z0), hi = std::fmin(o, z1);
        // A step has z1 == z0, so hi <= lo and the segment is skipped before the lambda below
        // could divide by zero.
        if (hi <= lo) continue;
        auto at = [&](double s) { return load(j - 1) + (load(j) - load(j - 1)) * (s - z0) / (z1 - z0); };
        // The trapezoid rule is exact on a linear segment. With loads 10 to 20 over depths 0 to 10
        // and the interval [2, 4], it gives (12 + 14) * 0.5 * 2 = 26.
        sum += (at(lo) + at(hi)) * 0.5 * (hi - lo);
    }
    return sum;
}

// Indexed by load type t - 1, so the order must match the LRFD load type numbers 1 ..
// kNumLRFDLoadTypes.
constexpr const char* kLoadTypeName[kNumLRFDLoadTypes] = {
    "Dead Loads", "Live Loads", "Earthquake Loads", "Impact Loads", "Wind Loads",
    "Water Loads", "Ice Loads", "Horizontal Soil Pressures", "Live Roof Loads", "Rain Loads",
    "Snow Loads", "Temperature Loads", "Special Loads"};

void Report_LRFD_Load_Type(int t) {
    const PileNode& nd = g.nodes;
    const UnitLabels& u = g.units;
    Report_Blank_Lines(2);
    Report_Line("Distributed Lateral Loads for LRFD:");
    Report_Line(std::string(35, '-'));
    Report_Blank_Lines(2);
    Report_Line("Sums of Distributed Lateral Load Per Unit Length due to " + Fixed(kLoadTypeName[t - 1], 30));
    Report_Blank_Lines(1);
    Report_Line("   Depth     Distributed Load");
    Report_Line("    " + std::string(u.LengthLabel.view()) + std::string(11, ' ') +
                std::string(u.ForceLabel.trimmed()) + "/" + std::string(u.LengthLabel.trimmed()));
    Report_Line("----------   ----------------");
    // Nodes with exactly zero load of this type are left out of the table.
    for (int i = 1; i <= nd.i_NumNodes; ++i)
        if (nd.rd_LoadTypeNodeLoad(i, t) != 0.0)
            Report_Line(Edit_F(nd.xa(i), 10, 2) + "   " + Edit_F(nd.rd_LoadTypeNodeLoad(i, t), 10, 2));
    Report_Blank_Lines(2);
}

}  // namespace

double Nodal_Distributed_Load(double x) {
    const ProblemData& pd = g.pd;
    const double sum = Tributary_Integral(x, pd.i_NumDistLoadPts, pd.rd_DistLoadDepth, pd.rd_DistLoad);
    const double h = g.nodes.rd_IncrementLength;
    // Place_Nodes passes L itself for the tip node, so the exact comparisons match both ends. For
    // a uniform load of 5 with h = 2, the head integrates over [0, 1] to 5 and 5 / 1 = 5, while an
    // interior node gives 10 / 2 = 5.
    return x == 0.0 || x == g.nodes.rd_PileLength ? sum / (h / 2) : sum / h;
}

void Build_LRFD_Nodal_Loads() {
    const ProblemData& pd = g.pd;
    PileNode& nd = g.nodes;
    const int n = nd.i_NumNodes;
    const double h = nd.rd_IncrementLength;
    // Every type is cleared first because the groups below accumulate with +=.
    for (auto& row : nd.rd_LoadTypeNodeLoad.v)
        for (double& v : row) v = 0.0;
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        for (int grp = 1; grp <= pd.i_NumLRFDLoads; ++grp) {
            const int m = pd.i_LRFDNumDist(grp);
            // Groups of another load type, and groups with no points, add nothing.
            if (pd.i_LRFDLoadType(grp) != t || m < 1) continue;
            auto depth = [&](int j) { return pd.rd_LRFDDistDepth(j, grp); };
            auto load = [&](int j) { return pd.rd_LRFDDist(j, grp); };
            for (int i = 1; i <= n; ++i) nd.rd_LoadTypeNodeLoad(i, t) += Tributary_Integral(nd.xa(i), m, depth, load);
        }
        // Several groups of one type are summed first and then divided once. The ends, found here
        // by node index, divide by their half-length interval.
        for (int i = 1; i <= n; ++i) nd.rd_LoadTypeNodeLoad(i, t) /= (i == 1 || i == n) ? h / 2 : h;
    }
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
        for (int i = 1; i <= n; ++i)
            if (nd.rd_LoadTypeNodeLoad(i, t) != 0.0) {
                Report_LRFD_Load_Type(t);
                break;
            }
}

double Factored_Nodal_Load(int i, int combo) {
    double q = 0.0;
    // For example, a dead load of 2.0 with factor 1.25 and a live load of 1.0 with factor 1.75
    // give 2.5 + 1.75 = 4.25.
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) q += g.pd.rd_LoadFactor(t, combo) * g.nodes.rd_LoadTypeNodeLoad(i, t);
    return q;
}

void Nodal_Soil_Movement(int n) {
    constexpr double kSameDepth = 1.0E-5;
    const ProblemData& pd = g.pd;
    PileNode& nd = g.nodes;
    const int r = pd.i_NumSoilMovePts;
    const auto& d = pd.rd_SoilMoveDepth;
    const auto& m = pd.rd_SoilMove;
    // j is kept across nodes and only moves forward, so this assumes ascending node positions and
    // table depths. Place_Nodes calls it only with at least two points.
    int j = 2;
    for (int i = 1; i <= n; ++i) {
        const double x = nd.xa(i);
        // Nodes above the first or below the last table depth get no soil movement.
        if (x < d(1) || x > d(r)) {
            nd.ys(i) = 0.0;
            continue;
        }
        while (j < r && d(j) < x) ++j;
        // A node at a step of the table (two points at its depth) takes the mean of both movements.
        if (j < r && std::fabs(d(j + 1) - d(j)) < kSameDepth && std::fabs(x - d(j)) < kSameDepth) ++j;
        // When points j - 1 and j share a depth, the two movements are averaged. Otherwise they
        // are interpolated linearly: with depths (0, 10), movements (1, 3) and x = 5, this gives 1
        // + 5 * 2 / 10 = 2.
        if (std::fabs(d(j) - d(j - 1)) < kSameDepth)
            nd.ys(i) = (m(j) + m(j - 1)) * 0.5;
        else
            nd.ys(i) = m(j - 1) + (x - d(j - 1)) * (m(j) - m(j - 1)) / (d(j) - d(j - 1));
    }
}

}  // namespace tarvex
