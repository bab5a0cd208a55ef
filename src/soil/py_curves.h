// The p-y curves of every model family as records and pure functions p(curve, y):
// the node step of a model builds the record of a node from the soil and pile values
// there, and evaluates the curve (a deflection y >= 0 gives a resistance p >= 0,
// both without the p- and y-multipliers). Nothing here reads the store.
#pragma once

#include <cmath>

#include "engine/elementary.h"
#include "input/limits.h"
#include "model/constants.h"
#include "soil/sand_wedge.h"

namespace tarvex {

// --- Matlock (1970) soft clay, with J = 0.5 or a J of the profile --------------------------------

constexpr double kThird = 0.3333333432674408;               // 1/3 in single precision
constexpr double kSmallY = 9.999999747378752E-06;           // 1e-5 of y50: the straight initial branch
constexpr double kLimitSlopeFactor = 0.01077217236161232;   // 0.5 * (1e-5)^(1/3)
constexpr double kLimitSlopeY = 2.9999999242136255E-05;     // 3e-5

// One soft clay curve at a node.
struct SoftClayCurve {
    double xp = 0, xg = 0;   // depth below the pile head, below the ground surface
    double b = 0, c = 0, gamma = 0, eps50 = 0, J = 0, y50 = 0;
    double x = 0;            // equivalent depth
    double Np_level = 0;     // ultimate resistance factor on level ground
    double Xr = 0, F = 1;    // transition depth, sloping ground factor
    double pu = 0, pc = 0, pd = 0, es_lim = 0;
    double pm = 1, ym = 1;   // p- and y-multipliers
    bool cyclic = false;     // cyclic loading
};

inline double Soft_Clay_P(const SoftClayCurve& s, double y) {
    if (y < kSmallY * s.y50) return s.es_lim * y;
    const double shape = 0.5 * s.pu * Pow(y / s.y50, kThird);
    if (!s.cyclic) return y <= 8 * s.y50 ? shape : s.pu;
    if (y <= 3 * s.y50) return shape;
    if (s.x >= s.Xr) return s.pc;
    if (y <= 15 * s.y50) return s.pc + (s.pd - s.pc) * (y - 3 * s.y50) / (12 * s.y50);
    return s.pd;
}

// --- Stiff clay with free water (Reese et al. 1975) and without (Welch and Reese 1972, and with an initial modulus k) ---

constexpr double kPctFactor = double(2.83f);
constexpr double kStaticDrop = double(0.055f);
constexpr double kStaticResidual = double(0.411f);
constexpr double kYpFactor = double(4.1f);
constexpr double kCyclicPeakAt = double(0.45f);
constexpr double kCyclicFirst = double(0.6f);
constexpr double kCyclicSecond = double(1.8f);
constexpr double kCyclicLevel = double(0.936f);
constexpr double kCyclicSlope = double(0.085f);
constexpr double kCyclicFinal = double(0.102f);
constexpr double kCyclicResidualAs = double(0.4182f);
constexpr double kCycleFactor = double(0.6f);  // growth of y50 with log10 N

// Values of one stiff clay curve.
struct StiffClayCurve {
    double b = 0, c = 0, ca = 0, cg = 0, gamma = 0, eps50 = 0, k = 0;
    double x = 0, F = 1;
    double As = 0, Ac = 0;         // free-water coefficients
    double pct = 0, pcd = 0, pc = 0;  // shallow, deep and governing resistance (pu without free water)
    double y50 = 0, kx = 0, pr = 0;   // pr: final resistance with free water
    bool cyclic = false;              // cyclic loading
    double cycles = 0;                // number of cycles of loading (without free water)
};

inline double With_Water_Curve(const StiffClayCurve& s, double y) {
    const double pc = s.pc, y50 = s.y50, As = s.As;
    double p;
    if (!s.cyclic) {
        if (y <= As * y50) p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * As * y50)
            p = (0.5 * std::sqrt(y / y50) - kStaticDrop * Pow(y / (As * y50) - 1.0, 1.25)) * pc;
        else if (y <= 18.0 * As * y50)
            p = 0.5 * std::sqrt(6.0 * As) * pc - kStaticResidual * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
        else
            p = 0.5 * std::sqrt(6.0 * As) * pc - 0.75 * As * pc - kStaticResidual * pc;
    } else {
        const double yp = kYpFactor * As * y50;
        if (y <= kCyclicFirst * yp)
            p = s.Ac * pc * (1.0 - Pow(std::fabs((y - kCyclicPeakAt * yp) / (kCyclicPeakAt * yp)), 2.5));
        else if (y <= kCyclicSecond * yp)
            p = kCyclicLevel * s.Ac * pc - kCyclicSlope * pc * (y - kCyclicFirst * yp) / y50;
        else
            p = kCyclicLevel * s.Ac * pc - kCyclicFinal * pc * yp / y50;
    }
    return std::fmin(p, s.kx * y);
}

inline double Without_Water_Curve(const StiffClayCurve& s, double y, bool with_k) {
    const double pu = s.pc;
    if (!s.cyclic) {
        if (y > 16.0 * s.y50) return pu;
        const double p = 0.5 * pu * Pow(y / s.y50, 0.25);
        return with_k ? std::fmin(p, s.kx * y) : p;
    }
    const double n = s.cycles;
    double p = std::fmin(0.5 * pu * Pow(y / ((1.0 + kCycleFactor * Log10(n)) * s.y50), 0.25), pu);
    return with_k ? std::fmin(p, s.kx * y) : p;
}

// --- Reese, Cox and Koop (1974) sand -------------------------------------------------------------

// One Reese sand curve: its depths, resistances and the points of its branches.
struct ReeseSand {
    SandAngles w;                 // friction angle and earth pressure coefficients
    double b = 0;                 // pile width
    double gamma = 0;             // average effective unit weight
    double x = 0, xg = 0;         // equivalent depth, depth below ground
    double k = 0, kx = 0;         // subgrade modulus and initial slope k x
    double pst = 0, psd = 0, ps = 0;  // wedge, flow-around and governing resistance
    double A = 0, B = 0;          // empirical factors
    double pu = 0, pm = 0, ym = 0, yu = 0;
    double m = 0, n = 0, C = 0, yk = 0, pk = 0;
    int shape = 0;                // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of them
};

// The curve before the cut by the initial straight line.
inline double Reese_Sand_Curve_Unlimited(const ReeseSand& s, double y) {
    if (y <= s.yk && y < s.ym) return s.kx * y;
    if (y <= s.ym) return s.n == 0.0 ? 0.0 : s.C * Pow(y, 1.0 / s.n);
    if (y <= s.yu) return s.pm + s.m * (y - s.ym);
    return s.pu;
}

inline double Reese_Sand_Curve(const ReeseSand& s, double y) {
    return std::fmin(Reese_Sand_Curve_Unlimited(s, y), s.kx * y);
}

// --- API RP 2A sand ------------------------------------------------------------------------------

// One API sand curve.
struct ApiSand {
    SandAngles w;
    double b = 0, gamma = 0, x = 0, xg = 0, k = 0;
    double C1 = 0, C2 = 0, C3 = 0;
    double pus = 0, pud = 0, ps = 0;  // shallow, deep and governing ultimate resistance
    double A = 0;
};

inline double Api_Sand_Curve(const ApiSand& s, double y) {
    const double apu = s.A * s.ps;
    if (s.x < 1.0E-10 || apu == 0.0) return 0.0;  // no resistance at the surface (nor without weight)
    return apu * Tanh(s.k * s.x * y / apu);
}

// --- Rollins et al. (2005) liquefied sand --------------------------------------------------------

constexpr double kMillimetresPerInch = double(25.4f);
constexpr double kLbPerInPerKnPerM = 5.710147380828857;

struct LiqSandCurve {
    double xp = 0, xg = 0, b = 0, gamma = 0;
    double bm = 0, Pd = 0, z = 0;  // width in metres, diameter factor, normalised depth in metres
    double A = 0, B = 0, C = 0, pu = 0, yl = 0;
    bool limited = false;          // the curve reaches 15 kN/m before 150 mm
    double pm = 1, ym = 1;
    bool us = false;               // US customary units (lb/in, in), else SI (kN/m, m)
};

// The smaller of p and the limit; a p that is not a number stays so, to be caught.
inline double Liq_Sand_Limited(double p, double limit) { return p > limit ? limit : p; }

inline double Liq_Sand_P(const LiqSandCurve& s, double y) {
    if (s.us)
        return Liq_Sand_Limited(kLbPerInPerKnPerM * s.Pd * s.A * Pow(kMillimetresPerInch * s.B * y, s.C), s.pu);
    return Liq_Sand_Limited(s.Pd * s.A * Pow(kMillimetresPerMetre * s.B * y, s.C), s.pu);
}

// --- Cemented silt: the Reese sand shape with a cohesive part ------------------------------------

struct SiltCurve {
    double xp = 0, xg = 0, b = 0, c = 0, gamma = 0, eps50 = 0, phid = 0;
    SandAngles w;
    double k = 0, x = 0, kx = 0;
    double pst = 0, psd = 0, ps = 0, puc = 0;
    double A = 0, B = 0, pu = 0, pmc = 0, ym = 0, yu = 0;
    double m = 0, n = 0, C = 0, yk = 0;
    double pmult = 1, ymult = 1;
};

inline double Silt_P(const SiltCurve& s, double y) {
    double p;
    if (y <= s.yk) p = s.kx * y;
    else if (y <= s.ym) p = s.n == 0.0 ? s.pmc : s.C * Pow(y, 1.0 / s.n);
    else if (y <= s.yu) p = s.pmc + s.m * (y - s.ym);
    else p = s.pu;
    return p > s.kx * y ? s.kx * y : p;  // a p that is not a number stays so, to be caught
}

// --- Loess (Johnson et al. 2006) -----------------------------------------------------------------

constexpr double kShapeFactor = 0.10000000149011612;

struct LoessCurve {
    double b = 0, qc = 0, pu0 = 0, pu = 0, Ei = 0, yr = 0;
    bool adjusted = false;  // qc reduced near the pile head
};

inline double Loess_Curve(const LoessCurve& s, double y) {
    return s.Ei * y / (1.0 + (y / s.yr) * (1.0 + kShapeFactor * Exp(-y / s.yr)));
}

// --- Piedmont residual soil ----------------------------------------------------------------------

constexpr double kSofteningFactor = 0.21624703162973105;

struct PiedmontCurve {
    int test = 0;      // field test type
    double T = 0;      // test value at the depth
    double b = 0, Ei = 0, yl = 0, yu = 0, pu = 0;
};

inline double Piedmont_Curve(const PiedmontCurve& s, double y) {
    if (y < s.yl) return s.Ei * s.b * y;
    if (y < s.yu) return s.Ei * y * (1.0 - kSofteningFactor * Log(1000.0 * y / s.b)) * s.b;
    return s.pu;
}

// --- Reese (1997) weak rock ----------------------------------------------------------------------

// One weak rock curve at a node.
struct WeakRockCurve {
    double xp = 0, xg = 0, b = 0, qu = 0, gamma = 0, rqd = 0, Eir = 0, krm = 0;
    double alpha = 0, xr = 0, pur = 0, Kir = 0, yrm = 0, yA = 0;
    double pm = 1, ym = 1;
};

inline double Weak_Rock_P(const WeakRockCurve& s, double y) {
    if (y < s.yA) return s.Kir * y;
    return std::fmin(0.5 * s.pur * Pow(y / s.yrm, 0.25), s.pur);
}

// --- Vuggy limestone -----------------------------------------------------------------------------

constexpr double kSecondSlope = 100.0;           // slope of the second line / cu

struct VuggyCurve {
    double xp = 0, xg = 0, b = 0, qu = 0, cu = 0, gamma = 0;
    double y1 = 0, p1 = 0, k1 = 0, y2 = 0;
    double pm = 1, ym = 1;
};

inline double Vuggy_P(const VuggyCurve& s, double y) {
    if (y < s.y1) return s.k1 * y;
    if (y <= s.y2) return kSecondSlope * s.cu * (y - s.y1) + s.p1;
    return 0.5 * s.gamma * s.b * s.xg;  // the strength is lost
}

// --- Liang et al. (2009) massive rock ------------------------------------------------------------

struct MassRockCurve {
    double xp = 0, xg = 0, H = 0, b = 0, EI = 0, qu = 0, gamma = 0;
    double sigma1 = 0, phi = 0, cp = 0;  // major principal stress, equivalent friction angle and cohesion
    double puW = 0, puD = 0, pu = 0, Eir = 0, Em = 0, Ki = 0;
    double pm = 1, ym = 1;
};

inline double Mass_Rock_P(const MassRockCurve& s, double y) { return y / (1.0 / s.Ki + y / s.pu); }

// --- User-input curves: linear between their points, interpolated in depth ----------------------

// One input curve: n points of ascending y, y[0] and p[0] the first.
struct UserCurve {
    int n = 0;
    double y[kMaxUserPyPairs] = {};
    double p[kMaxUserPyPairs] = {};
};

// The curves at the layer's top (depth d1) and bottom (d2), and the node's axial distance xa.
struct UserPyCurve {
    UserCurve top, bottom;
    double d1 = 0, d2 = 0, xa = 0;
};

// Resistance of one curve at deflection y. Below the first point the curve runs
// straight from the origin; a curve of one point is flat; beyond the last, its p.
inline double User_Curve_P(const UserCurve& c, double y) {
    const int n = c.n;
    if (n < 1) return 0.0;
    const double y1 = c.y[0], p1 = c.p[0];
    if (y == y1) return p1;
    if (y > c.y[n - 1]) return c.p[n - 1];
    if (n < 2) return p1;
    if (y < y1) return y1 > 0.0 ? p1 * y / y1 : p1;
    int m = n;
    for (int q = 2; q <= n - 1; ++q)
        if (c.y[q - 2] < y && y <= c.y[q - 1]) {
            m = q;
            break;
        }
    const double ya = c.y[m - 2], yb = c.y[m - 1];
    const double pa = c.p[m - 2], pb = c.p[m - 1];
    if (yb == ya) return pb;
    return pa + (y - ya) * (pb - pa) / (yb - ya);
}

// Value v_top at depth d1 and v_bottom at d2, linear in the node's axial distance; 0 outside.
inline double User_Between_Curves(const UserPyCurve& s, double v_top, double v_bottom) {
    if (s.xa < s.d1 || s.xa > s.d2) return 0.0;
    if (s.d2 == s.d1) return v_top;
    return v_top + (v_bottom - v_top) * (s.xa - s.d1) / (s.d2 - s.d1);
}

inline double User_PY_P(const UserPyCurve& s, double y) {
    return User_Between_Curves(s, User_Curve_P(s.top, y), User_Curve_P(s.bottom, y));
}

// --- Elastic subgrade: a straight line of the subgrade modulus -------------------------------------

struct ElasticSubgradeCurve {
    double es = 0;  // elastic subgrade modulus (force / length^3)
    double b = 0;   // pile width
};

inline double Elastic_Subgrade_P(const ElasticSubgradeCurve& s, double y) { return s.es * s.b * y; }

}  // namespace tarvex
