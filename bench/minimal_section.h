// A minimal moment-curvature computation of a reinforced-concrete section with
// ordinary bars (rectangular piles and drilled shafts without casing or core),
// written apart from the engine and doing only the numerical work a curve
// needs: 100 slices with the bars smeared as slice areas, a Newton search of
// the neutral axis with three evaluations of the axial force per iteration,
// the same curvature steps and end conditions. It is the yardstick of the
// section stage benchmark, and the tests check that the engine's curves equal
// it. Units are the section units (kips, inches, ksi or kN, m, kPa).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvex_bench {

constexpr int kMinimalSlices = 100;
constexpr int kMinimalPoints = 150;

// A section cut into slices, with its material values.
struct MinimalSection {
    double D = 0;                         // depth in the bending direction
    double depth[kMinimalSlices] = {};    // slice centres below the top face
    double concrete[kMinimalSlices] = {}; // net concrete area of each slice
    std::vector<int> steel;               // slices (0-based) whose bar area is listed, ascending
    std::vector<double> steel_area;       // bar area of those slices
    std::vector<double> bar_y;            // bars on a circle: their y (the tension-controlled test)
    bool has_bars = true;
    double fc = 0, eps0 = 0, fc15 = 0, fr = 0, epst = 0;  // concrete
    double Es = 0, fy = 0;                                // bars
    double cracking_load = 0;             // tension that cracks the section (negative)
    double search_step = 1.0E-7, search_tolerance = 1.0E-6;
};

struct MinimalPoint {
    double curv, moment, ei, c, max_comp, max_tens, max_concrete, max_steel;
    char msg[3];
};

struct MinimalCurve {
    std::vector<MinimalPoint> points;
    double capacity = 0, capacity_strain = 0;
};

namespace minimal_detail {

struct Evaluation {
    double force = 0, moment = 0, max_concrete = 0, max_steel = 0;
    bool cracked = false, yielded = false;
};

// The axial force of the section at curvature phi and neutral-axis depth c;
// with `full`, also the moment about mid-depth and the extreme stresses.
inline Evaluation Evaluate(const MinimalSection& s, bool pre_cracked, double phi, double c, bool full) {
    Evaluation r;
    bool cracked = (c - s.D) * phi < s.epst;
    const double half = s.D / 2;
    double fc_sum = 0, mc_sum = 0, top = 0;
    int i = 0;
    for (; i < kMinimalSlices; ++i) {
        const double e = (c - s.depth[i]) * phi;
        double sig;
        if (e <= 0) {
            if (cracked) break;  // every slice below is in tension too
            const double u = std::fabs(e / s.eps0);
            sig = -(s.fc * (2 * u - u * u));
            if (sig < s.fr || pre_cracked) {
                cracked = true;
                break;
            }
        } else if (e <= 0.0038) {
            const double u = e / s.eps0;
            sig = u < 1 ? s.fc * (2 * u - u * u) : s.fc - s.fc15 * (e - s.eps0) / (0.0038 - s.eps0);
        } else {
            sig = 0.001;
        }
        const double f = sig * s.concrete[i];
        fc_sum += f;
        if (full) {
            mc_sum += f * (half - s.depth[i]);
            top = i == 0 ? sig : std::fmax(top, sig);
        }
    }
    if (full && i < kMinimalSlices) top = i == 0 ? 0.0 : std::fmax(top, 0.0);
    double fb_sum = 0, mb_sum = 0, steel = 0;
    for (size_t k = 0; k < s.steel.size(); ++k) {
        double sig = s.Es * ((c - s.depth[s.steel[k]]) * phi);
        if (sig > s.fy || sig < -s.fy) {
            sig = sig > 0 ? s.fy : -s.fy;
            r.yielded = r.yielded || s.has_bars;
        }
        const double f = sig * s.steel_area[k];
        fb_sum += f;
        if (full) {
            mb_sum += f * (half - s.depth[s.steel[k]]);
            if (k == 0 || std::fabs(sig) > std::fabs(steel)) steel = sig;
        }
    }
    r.force = fc_sum + fb_sum;
    r.moment = mc_sum + mb_sum;
    r.max_concrete = top;
    r.max_steel = steel;
    r.cracked = cracked;
    return r;
}

}  // namespace minimal_detail

// The curve of axial thrust T with base curvature increment delta; an empty
// curve where the neutral-axis search fails.
inline MinimalCurve Minimal_Curve(const MinimalSection& s, double T, double delta) {
    using minimal_detail::Evaluate;
    using minimal_detail::Evaluation;
    MinimalCurve curve;
    curve.points.reserve(kMinimalPoints);
    const bool pre_cracked = T < 0 && T < s.cracking_load;
    const double dx = s.search_step, tol = s.search_tolerance;
    bool yielded = false;
    double phi = 0, prev_c = s.D / 2, prev_moment = 0;
    for (int p = 1; p <= kMinimalPoints; ++p) {
        const double increment = delta * (p >= 120 ? 48.0 : p >= 80 ? 8.0 : p >= 40 ? 2.0 : 1.0);
        phi = p == 1 ? delta : phi + increment;
        double x = std::fabs(prev_c) > s.D ? s.D / 2 : prev_c;
        double x_best = x, g_best = 0, x_new = x;
        Evaluation last;
        for (int k = 1;; ++k) {
            const Evaluation at = Evaluate(s, pre_cracked, phi, x, false);
            const Evaluation below = Evaluate(s, pre_cracked, phi, x - dx, false);
            last = Evaluate(s, pre_cracked, phi, x + dx, true);
            yielded = yielded || at.yielded || below.yielded || last.yielded;
            const double gx = at.force - T;
            if (k == 1 || std::fabs(gx) < std::fabs(g_best)) x_best = x, g_best = gx;
            const double slope = ((last.force - T) - (below.force - T)) / (2 * dx);
            if (!std::isfinite(gx) || !std::isfinite(slope) || k >= 1000) return {};
            const double step = slope != 0 ? -gx / slope : 1.0E-8;
            x_new = x + step;
            if (std::fabs(step) > tol)
                x = x_new;
            else if (std::fabs(gx) > std::fabs(g_best))
                x = x_best;
            else
                break;
        }
        prev_c = x_new;
        MinimalPoint pt{};
        pt.curv = phi;
        pt.c = x_new;
        pt.moment = p >= 2 ? std::fmax(prev_moment, last.moment) : last.moment;
        prev_moment = pt.moment;
        pt.ei = pt.moment / phi;
        pt.max_comp = phi * x_new;
        pt.max_tens = phi * (x_new - s.D);
        pt.max_concrete = last.max_concrete;
        pt.max_steel = last.max_steel;
        double min_bar = 0;
        for (size_t j = 0; j < s.bar_y.size(); ++j) {
            const double e = phi * (x_new - (s.D / 2 - s.bar_y[j]));
            if (j == 0 || e < min_bar) min_bar = e;
        }
        pt.msg[0] = last.cracked ? 'C' : ' ';
        pt.msg[1] = yielded ? 'Y' : ' ';
        pt.msg[2] = min_bar < -0.005 && pt.max_comp >= 0.003 ? 'T' : ' ';
        curve.points.push_back(pt);
        if (pt.max_comp >= 0.0038 || pt.moment <= 0) break;
    }
    // Nominal capacity: interpolated at a compressive strain of 0.003.
    const std::vector<MinimalPoint>& q = curve.points;
    const int n = int(q.size());
    int k = 1;
    if (n >= 2) {
        k = n - 1;
        for (int p = 2; p <= n - 1; ++p)
            if (q[p - 1].max_comp >= 0.003) {
                k = p - 1;
                break;
            }
        k = std::min(k, kMinimalPoints - 1);
    }
    if (k + 1 <= n && q[k].max_comp > 0.003 && q[k].moment > 0) {
        const MinimalPoint &a = q[k - 1], &b = q[k];
        curve.capacity = a.moment + (b.moment - a.moment) * (0.003 - a.max_comp) / (b.max_comp - a.max_comp);
        curve.capacity_strain = 0.003;
    } else {
        curve.capacity = q[k - 1].moment;
        curve.capacity_strain = q[k - 1].max_comp;
    }
    return curve;
}

}  // namespace tarvex_bench
