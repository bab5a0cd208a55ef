// The depth curves of the earlier file formats, laid onto the layer profile.
#include "input/legacy_profile.h"

#include <algorithm>
#include <vector>

#include "engine/store.h"
#include "input/input_errors.h"
#include "input/legacy_errors.h"
#include "input/value_reader.h"

namespace tarvex {
namespace {

// Where a curve meets the depth of a layer boundary.
enum class Side { LayerTop, LayerBottom };

// The value of a depth curve at x: at a depth the curve gives twice, the
// deeper point belongs to a layer top and the shallower to a layer bottom;
// between points the curve is linear, beyond its ends it keeps its end values.
template <int N>
double Curve_At(const Arr<double, N>& z, const Arr<double, N>& v, int n, double x, Side side) {
    if (n < 1) return 0.0;
    if (side == Side::LayerTop) {
        for (int j = n; j >= 1; --j)
            if (z(j) == x) return v(j);
    } else {
        for (int j = 1; j <= n; ++j)
            if (z(j) == x) return v(j);
    }
    if (x <= z(1)) return v(1);
    for (int j = 2; j <= n; ++j)
        if (x < z(j)) return v(j - 1) + (v(j) - v(j - 1)) * (x - z(j - 1)) / (z(j) - z(j - 1));
    return v(n);
}

constexpr bool Strength_Doubled(int code) { return code == kAPISand || code == kVuggyLS; }

// The untagged format gives half the strength of API sand and vuggy limestone layers.
void Double_Layer_Strengths(LegacyProfile& raw) {
    const ProblemData& pd = g.pd;
    for (int k = 1; k <= pd.i_Number_of_Layers; ++k) {
        if (!Strength_Doubled(pd.i_SoilLayer_py_Type(k))) continue;
        for (int j = 1; j < raw.num_strength; ++j)
            if (raw.depth(j) >= pd.XLayerTop(k) && raw.depth(j + 1) <= pd.XLayerBottom(k)) raw.strength(j) *= 2.0;
    }
}

// Resistance of curve u at deflection y, as the user-input p-y model reads a
// curve: linear between its points, straight from the origin below the first
// point (flat when that point is at y = 0 or less), constant beyond the last.
double User_Curve_P(const LegacyProfile& raw, int u, double y) {
    const int n = raw.user_points(u);
    const double y1 = raw.user_y(u, 1), p1 = raw.user_p(u, 1);
    if (y == y1) return p1;
    if (y > raw.user_y(u, n)) return raw.user_p(u, n);
    if (n < 2) return p1;
    if (y < y1) return y1 > 0.0 ? p1 * y / y1 : p1;
    for (int m = 2; m <= n; ++m) {
        const double ya = raw.user_y(u, m - 1), yb = raw.user_y(u, m);
        if (y > yb) continue;
        if (yb == ya) return raw.user_p(u, m);
        return raw.user_p(u, m - 1) + (y - ya) * (raw.user_p(u, m) - raw.user_p(u, m - 1)) / (yb - ya);
    }
    return raw.user_p(u, n);
}

void Copy_User_Curve(const LegacyProfile& raw, int u, int j) {
    ProblemData& pd = g.pd;
    pd.i_UserPyNumPts(j) = raw.user_points(u);
    for (int m = 1; m <= raw.user_points(u); ++m) {
        pd.rd_UserPyY(j, m) = raw.user_y(u, m);
        pd.rd_UserPyP(j, m) = raw.user_p(u, m);
    }
}

// The curve between curves u (at depth du) and w (at dw) at depth x: at every
// deflection of either curve, p interpolated linearly in depth at that deflection.
void Interpolate_User_Curve(const LegacyProfile& raw, int u, int w, double x, int j) {
    ProblemData& pd = g.pd;
    std::vector<double> ys;
    for (int v : {u, w})
        for (int m = 1; m <= raw.user_points(v); ++m) ys.push_back(raw.user_y(v, m));
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    int n = int(ys.size());
    Check_Count(n, kMaxUserPyPairs, "pairs of a user-input p-y curve interpolated between two curves");
    const double f = (x - raw.user_depth(u)) / (raw.user_depth(w) - raw.user_depth(u));
    pd.i_UserPyNumPts(j) = n;
    for (int m = 1; m <= n; ++m) {
        const double y = ys[size_t(m - 1)], pu = User_Curve_P(raw, u, y);
        pd.rd_UserPyY(j, m) = y;
        pd.rd_UserPyP(j, m) = pu + f * (User_Curve_P(raw, w, y) - pu);
    }
}

// The user curve at depth x of a layer boundary, as the other depth curves are
// laid onto it: a curve given at x itself (the deeper of two at a layer top,
// the shallower at a layer bottom), else p interpolated at equal deflection
// between the two curves that bracket x, else the nearest curve beyond the ends.
void User_Curve_At(const LegacyProfile& raw, const std::vector<int>& by_depth, double x, Side side, int j) {
    const auto depth = [&](size_t q) { return raw.user_depth(by_depth[q]); };
    const size_t n = by_depth.size();
    if (side == Side::LayerTop) {
        for (size_t q = n; q-- > 0;)
            if (depth(q) == x) return Copy_User_Curve(raw, by_depth[q], j);
    } else {
        for (size_t q = 0; q < n; ++q)
            if (depth(q) == x) return Copy_User_Curve(raw, by_depth[q], j);
    }
    if (x < depth(0)) return Copy_User_Curve(raw, by_depth[0], j);
    for (size_t q = 1; q < n; ++q)
        if (x < depth(q)) return Interpolate_User_Curve(raw, by_depth[q - 1], by_depth[q], x, j);
    Copy_User_Curve(raw, by_depth[n - 1], j);
}

// A user layer takes the curves at its top and bottom depths from the user
// curves of the file; a layer without any curve has no soil resistance at all.
void Assign_User_Curves(const LegacyProfile& raw, const std::vector<int>& by_depth, int k) {
    ProblemData& pd = g.pd;
    pd.rd_UserPyDepth(2 * k - 1) = pd.XLayerTop(k);
    pd.rd_UserPyDepth(2 * k) = pd.XLayerBottom(k);
    if (by_depth.empty()) Legacy_User_Layer_Without_Curves_Error(k);
    User_Curve_At(raw, by_depth, pd.XLayerTop(k), Side::LayerTop, 2 * k - 1);
    User_Curve_At(raw, by_depth, pd.XLayerBottom(k), Side::LayerBottom, 2 * k);
}

// The user curves with points, in the order of their depths (a stable order
// keeps two curves at one depth in the order of the file).
std::vector<int> User_Curves_By_Depth(const LegacyProfile& raw) {
    std::vector<int> order;
    for (int u = 1; u <= raw.num_user; ++u)
        if (raw.user_points(u) >= 1) order.push_back(u);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return raw.user_depth(a) < raw.user_depth(b); });
    return order;
}

}  // namespace

void Read_Legacy_Profile(LegacyProfile& raw, int num_gamma, int num_strength, bool untagged) {
    raw.num_gamma = num_gamma < 0 ? 0 : num_gamma;
    for (int j = 1; j <= raw.num_gamma; ++j) Read_Values({raw.gamma_depth(j), raw.gamma(j)});
    raw.num_strength = num_strength < 0 ? 0 : num_strength;
    for (int j = 1; j <= raw.num_strength; ++j) {
        if (untagged)
            Read_Values({raw.depth(j), raw.strength(j), raw.phi(j), raw.eps50(j)});
        else
            Read_Values({raw.depth(j), raw.strength(j), raw.phi(j), raw.eps50(j), raw.rqd(j)});
    }
    if (untagged) Double_Layer_Strengths(raw);
}

void Read_Legacy_User_Curves(LegacyProfile& raw, int num_curves) {
    raw.num_user = num_curves < 0 ? 0 : num_curves;
    for (int u = 1; u <= raw.num_user; ++u) {
        int n = 0;
        Read_Values({raw.user_depth(u), n});
        Check_Count(n, kMaxUserPyPairs, "pairs of a user-input p-y curve");
        raw.user_points(u) = n < 0 ? 0 : n;
        for (int m = 1; m <= raw.user_points(u); ++m) Read_Values({raw.user_y(u, m), raw.user_p(u, m)});
    }
}

void Build_Layer_Profile(const LegacyProfile& raw) {
    ProblemData& pd = g.pd;
    const int layers = pd.i_Number_of_Layers;
    const std::vector<int> by_depth = User_Curves_By_Depth(raw);
    for (int k = 1; k <= layers; ++k) {
        for (int j : {2 * k - 1, 2 * k}) {
            const Side side = j % 2 == 1 ? Side::LayerTop : Side::LayerBottom;
            const double x = side == Side::LayerTop ? pd.XLayerTop(k) : pd.XLayerBottom(k);
            const int ns = raw.num_strength;
            pd.rd_ProfileDepth(j) = pd.rd_GammaDepth(j) = x;
            pd.rd_ProfileGamma(j) = Curve_At(raw.gamma_depth, raw.gamma, raw.num_gamma, x, side);
            pd.rd_ProfileStrength(j) = Curve_At(raw.depth, raw.strength, ns, x, side);
            pd.rd_ProfilePhi(j) = Curve_At(raw.depth, raw.phi, ns, x, side);
            pd.rd_ProfileEps50(j) = Curve_At(raw.depth, raw.eps50, ns, x, side);
            pd.rd_ProfileRQD(j) = Curve_At(raw.depth, raw.rqd, ns, x, side);
        }
        if (pd.i_SoilLayer_py_Type(k) == kUserPy) Assign_User_Curves(raw, by_depth, k);
    }
    pd.i_NumProfilePoints = 2 * layers;
    pd.i_NumGammaPts = raw.num_gamma > 0 ? 2 * layers : 0;
    // A unit weight curve that starts below the ground surface and the first
    // layer top would be extrapolated upwards without a word: the check of its
    // first point against the ground surface sees the curve's own first depth.
    if (raw.num_gamma > 0 && layers >= 1) {
        const double first = raw.gamma_depth(1);
        if (first > pd.XGround && first > pd.XLayerTop(1)) pd.rd_GammaDepth(1) = first;
    }
}

}  // namespace tarvex
