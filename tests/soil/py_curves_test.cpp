// The p-y curve of every model family, built as a record with no store set-up
// and checked against the closed forms of its criteria: the branches, the
// points where they meet, the initial slope and the ultimate resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "soil/py_curves.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

constexpr double kThirdSingle = 0.3333333432674408;  // 1/3 as the criteria widen it from single precision

// Relative agreement of two resistances.
void Expect_Close(double p, double expected, double y, const char* what) {
    EXPECT_NEAR(p, expected, 1e-12 * std::fmax(1.0, std::fabs(expected))) << what << " at y = " << y;
}

// --- Soft clay: 0.5 pu (y/y50)^(1/3) up to 8 y50 then pu (static); to 3 y50, then pc or the
// reduced resistance down to pd at 15 y50 (cyclic); the limiting slope below 1e-5 y50.

SoftClayCurve Soft_Clay(bool cyclic, double x, double Xr) {
    SoftClayCurve s;
    s.pu = 540.0, s.y50 = 0.3, s.x = x, s.Xr = Xr, s.cyclic = cyclic;
    s.pc = 0.7211247682571411 * s.pu;
    s.pd = s.pc * x / Xr;
    s.es_lim = s.pu * 0.01077217236161232 / (s.y50 * 2.9999999242136255E-05);
    return s;
}

double Soft_Shape(const SoftClayCurve& s, double y) { return 0.5 * s.pu * std::pow(y / s.y50, kThirdSingle); }

TEST(PyCurves, SoftClay) {
    const SoftClayCurve st = Soft_Clay(false, 60.0, 120.0);
    for (double r : {1e-3, 0.05, 0.5, 1.0, 3.0, 7.9, 8.0}) Expect_Close(Soft_Clay_P(st, r * st.y50), Soft_Shape(st, r * st.y50), r, "static");
    for (double r : {8.001, 10.0, 100.0}) Expect_Close(Soft_Clay_P(st, r * st.y50), st.pu, r, "static beyond 8 y50");
    EXPECT_NEAR(Soft_Shape(st, 8 * st.y50), st.pu, 1e-6 * st.pu);  // the branches meet at 8 y50
    const double ys = 0.5e-5 * st.y50;
    Expect_Close(Soft_Clay_P(st, ys), st.es_lim * ys, ys, "limiting slope");
    // The limiting slope is the tangent of the cubic-root curve at 1e-5 y50: a third of its secant there.
    EXPECT_NEAR(st.es_lim, Soft_Shape(st, 1e-5 * st.y50) / (3 * 1e-5 * st.y50), 1e-6 * st.es_lim);

    const SoftClayCurve shallow = Soft_Clay(true, 60.0, 120.0);  // x < Xr: down to pd = pc x / Xr at 15 y50
    for (double r : {0.5, 2.0, 3.0}) Expect_Close(Soft_Clay_P(shallow, r * shallow.y50), Soft_Shape(shallow, r * shallow.y50), r, "cyclic");
    EXPECT_NEAR(Soft_Shape(shallow, 3 * shallow.y50), shallow.pc, 1e-6 * shallow.pc);  // shape meets pc at 3 y50
    for (double r : {3.5, 9.0, 15.0})
        Expect_Close(Soft_Clay_P(shallow, r * shallow.y50),
                     shallow.pc + (shallow.pd - shallow.pc) * (r - 3) / 12, r, "cyclic reduction");
    Expect_Close(Soft_Clay_P(shallow, 9 * shallow.y50), 0.75 * shallow.pc, 9, "half-way to pd = pc / 2");
    Expect_Close(Soft_Clay_P(shallow, 40 * shallow.y50), shallow.pd, 40, "cyclic beyond 15 y50");
    const SoftClayCurve deep = Soft_Clay(true, 150.0, 120.0);  // x >= Xr: flat at pc
    for (double r : {3.5, 15.0, 40.0}) Expect_Close(Soft_Clay_P(deep, r * deep.y50), deep.pc, r, "cyclic plateau");
}

// --- Stiff clay with free water: static branches in As y50, cyclic branches in yp = 4.1 As y50,
// all cut by the initial line kx y.
TEST(PyCurves, StiffClayWithFreeWater) {
    StiffClayCurve s;
    s.pc = 800.0, s.y50 = 0.12, s.As = 0.4, s.Ac = 0.25, s.kx = 1.0e9;
    const double pc = s.pc, y50 = s.y50, As = s.As, Ac = s.Ac;
    struct Case {
        double y, p;
    };
    const double r6 = 0.5 * std::sqrt(6 * As) * pc;
    const std::vector<Case> stat = {
        {0.5 * As * y50, 0.5 * pc * std::sqrt(0.5 * As)},
        {As * y50, 0.5 * pc * std::sqrt(As)},
        {3 * As * y50, (0.5 * std::sqrt(3 * As) - double(0.055f) * std::pow(2.0, 1.25)) * pc},
        {10 * As * y50, r6 - double(0.411f) * pc - 0.0625 * pc * 4 * As},
        {30 * As * y50, r6 - 0.75 * As * pc - double(0.411f) * pc},
    };
    for (const Case& c : stat) Expect_Close(With_Water_Curve(s, c.y), c.p, c.y, "static");
    // The last two static branches meet at 18 As y50.
    EXPECT_NEAR(r6 - double(0.411f) * pc - 0.0625 * pc * 12 * As, r6 - 0.75 * As * pc - double(0.411f) * pc, 1e-9);

    s.cyclic = true;
    const double yp = double(4.1f) * As * y50;
    const std::vector<Case> cyc = {
        {double(0.45f) * yp, Ac * pc},  // the peak
        {0.3 * yp, Ac * pc * (1 - std::pow(std::fabs((0.3 - double(0.45f)) / double(0.45f)), 2.5))},
        {1.2 * yp, double(0.936f) * Ac * pc - double(0.085f) * pc * (1.2 - double(0.6f)) * yp / y50},
        {3.0 * yp, double(0.936f) * Ac * pc - double(0.102f) * pc * yp / y50},
    };
    for (const Case& c : cyc) EXPECT_NEAR(With_Water_Curve(s, c.y), c.p, 1e-9 * pc) << "cyclic at " << c.y;
    s.kx = 10.0;  // a soft initial line governs
    Expect_Close(With_Water_Curve(s, 0.3 * yp), 10.0 * 0.3 * yp, 0.3 * yp, "initial line");
}

// --- Stiff clay without free water: 0.5 pu (y/y50)^0.25 to 16 y50, then pu; cyclic with y50
// grown by 1 + 0.6 log10 N; with k, cut by kx y.
TEST(PyCurves, StiffClayWithoutFreeWater) {
    StiffClayCurve s;
    s.pc = 600.0, s.y50 = 0.2, s.kx = 5000.0;
    const auto shape = [&](double y, double y50) { return 0.5 * s.pc * std::pow(y / y50, 0.25); };
    for (double r : {0.01, 1.0, 5.0, 16.0}) Expect_Close(Without_Water_Curve(s, r * s.y50, false), shape(r * s.y50, s.y50), r, "static");
    Expect_Close(Without_Water_Curve(s, 17 * s.y50, false), s.pc, 17, "static beyond 16 y50");
    Expect_Close(shape(16 * s.y50, s.y50), s.pc, 16, "the branches meet at 16 y50");
    Expect_Close(Without_Water_Curve(s, 0.001, true), s.kx * 0.001, 0.001, "with k: the initial line");
    Expect_Close(Without_Water_Curve(s, 2.0, true), shape(2.0, s.y50), 2.0, "with k: the curve");

    s.cyclic = true;
    s.cycles = 1.0;  // one cycle: the static shape, rising to pu beyond 16 y50
    Expect_Close(Without_Water_Curve(s, 4 * s.y50, false), shape(4 * s.y50, s.y50), 4, "cyclic, N = 1");
    Expect_Close(Without_Water_Curve(s, 20 * s.y50, false), s.pc, 20, "cyclic, N = 1, beyond");
    s.cycles = 100.0;
    const double y50n = (1 + double(0.6f) * 2) * s.y50;
    Expect_Close(Without_Water_Curve(s, 4 * s.y50, false), shape(4 * s.y50, y50n), 4, "cyclic, N = 100");
}

// The points of the sand shape through (ym, pm) and (yu, pu) with the initial slope kx:
// the middle line's slope m, the parabola C y^(1/n) tangent to it at ym, and the
// deflection yk where the parabola crosses the initial line.
struct SandShape {
    double ym, yu, m, n, C, yk;
};
SandShape Sand_Shape(double b, double pm, double pu, double kx) {
    SandShape r;
    r.ym = b / 60, r.yu = 3 * b / 80;
    r.m = (pu - pm) / (r.yu - r.ym);
    r.n = pm / (r.m * r.ym);
    r.C = pm / std::pow(r.ym, 1 / r.n);
    r.yk = std::pow(r.C / kx, r.n / (r.n - 1));
    return r;
}

// --- Reese sand: straight line k x y, parabola C y^(1/n), line from (ym, pm) to (yu, pu), then pu.
TEST(PyCurves, ReeseSand) {
    ReeseSand s;
    s.b = 24.0, s.pu = 2000.0, s.pm = 1500.0, s.kx = 20000.0;
    const SandShape r = Sand_Shape(s.b, s.pm, s.pu, s.kx);
    s.ym = r.ym, s.yu = r.yu, s.m = r.m, s.n = r.n, s.C = r.C, s.yk = r.yk;
    ASSERT_LT(s.yk, s.ym);
    // The parabola meets the straight line at yk and the middle line at ym; the middle line reaches pu at yu.
    Expect_Close(Reese_Sand_Curve(s, s.yk), s.kx * s.yk, s.yk, "yk");
    Expect_Close(Reese_Sand_Curve(s, s.ym), s.pm, s.ym, "ym");
    Expect_Close(Reese_Sand_Curve(s, s.yu), s.pu, s.yu, "yu");
    Expect_Close(Reese_Sand_Curve(s, 0.5 * s.yk), s.kx * 0.5 * s.yk, 0.5 * s.yk, "initial line");
    const double y = 0.5 * (s.yk + s.ym);
    Expect_Close(Reese_Sand_Curve(s, y), s.C * std::pow(y, 1 / s.n), y, "parabola");
    const double y2 = 0.5 * (s.ym + s.yu);
    Expect_Close(Reese_Sand_Curve(s, y2), 0.5 * (s.pm + s.pu), y2, "middle line");
    Expect_Close(Reese_Sand_Curve(s, 10 * s.yu), s.pu, 10 * s.yu, "ultimate");
    // The parabola's slope at ym equals the middle line's: n = pm / (m ym).
    const double d = 1e-7 * s.ym;
    EXPECT_NEAR((Reese_Sand_Curve(s, s.ym) - Reese_Sand_Curve(s, s.ym - d)) / d, s.m, 1e-4 * s.m);
}

// --- API sand: A ps tanh(k x y / (A ps)): initial slope k x, ultimate A ps; none at the surface.
TEST(PyCurves, ApiSand) {
    ApiSand s;
    s.A = 0.9, s.ps = 3000.0, s.k = 90.0, s.x = 60.0;
    const double apu = s.A * s.ps;
    for (double y : {1e-4, 0.05, 0.5, 2.0}) Expect_Close(Api_Sand_Curve(s, y), apu * std::tanh(s.k * s.x * y / apu), y, "tanh");
    EXPECT_NEAR(Api_Sand_Curve(s, 1e-8) / 1e-8, s.k * s.x, 1e-6 * s.k * s.x);
    Expect_Close(Api_Sand_Curve(s, 100.0), apu, 100.0, "ultimate");
    s.x = 0.0;
    EXPECT_EQ(Api_Sand_Curve(s, 1.0), 0.0);
}

// --- Liquefied sand: Pd A (B y)^C in kN/m with y in mm, limited by pu.
TEST(PyCurves, LiquefiedSand) {
    LiqSandCurve s;
    s.Pd = 1.2, s.A = 3.0e-7, s.B = 2.8, s.C = 3.2, s.pu = 15.0;
    const double y = 0.05;  // m
    Expect_Close(Liq_Sand_P(s, y), s.Pd * s.A * std::pow(1000 * s.B * y, s.C), y, "SI");
    Expect_Close(Liq_Sand_P(s, 1.0), s.pu, 1.0, "SI limit");
    s.us = true;
    s.pu = 15.0 * 5.710147380828857;
    const double yin = 2.0;  // in
    Expect_Close(Liq_Sand_P(s, yin), 5.710147380828857 * s.Pd * s.A * std::pow(double(25.4f) * s.B * yin, s.C), yin, "US");
    Expect_Close(Liq_Sand_P(s, 40.0), s.pu, 40.0, "US limit");
}

// --- Cemented silt: the sand shape through (ym, pmc) and (yu, pu), cut by kx y.
TEST(PyCurves, CementedSilt) {
    SiltCurve s;
    s.b = 24.0, s.pu = 2500.0, s.pmc = 1800.0, s.kx = 30000.0;
    const SandShape r = Sand_Shape(s.b, s.pmc, s.pu, s.kx);
    s.ym = r.ym, s.yu = r.yu, s.m = r.m, s.n = r.n, s.C = r.C, s.yk = r.yk;
    Expect_Close(Silt_P(s, 0.5 * s.yk), s.kx * 0.5 * s.yk, 0.5 * s.yk, "initial line");
    Expect_Close(Silt_P(s, s.ym), s.pmc, s.ym, "ym");
    Expect_Close(Silt_P(s, 0.5 * (s.ym + s.yu)), 0.5 * (s.pmc + s.pu), s.ym, "middle line");
    Expect_Close(Silt_P(s, 5 * s.yu), s.pu, 5 * s.yu, "ultimate");
    s.kx = 0.0;  // at the ground surface
    EXPECT_EQ(Silt_P(s, s.ym), 0.0);
}

// --- Loess: the hyperbola Ei y / (1 + (y/yr)(1 + 0.1 exp(-y/yr))), initial slope Ei, towards Ei yr.
TEST(PyCurves, Loess) {
    LoessCurve s;
    s.yr = 0.117, s.pu = 350.0, s.Ei = s.pu / s.yr;
    for (double r : {0.1, 1.0, 10.0})
        Expect_Close(Loess_Curve(s, r * s.yr), s.Ei * r * s.yr / (1 + r * (1 + 0.10000000149011612 * std::exp(-r))), r, "hyperbola");
    EXPECT_NEAR(Loess_Curve(s, 1e-9) / 1e-9, s.Ei, 1e-6 * s.Ei);
    EXPECT_NEAR(Loess_Curve(s, 1e6 * s.yr), s.pu, 1e-5 * s.pu);
}

// --- Piedmont: Ei b y to 0.001 b, the logarithmic softening to 0.0375 b, then pu.
TEST(PyCurves, Piedmont) {
    PiedmontCurve s;
    s.b = 36.0, s.Ei = 2000.0;
    s.yl = 0.0010000000474974513 * s.b, s.yu = 0.03750000149011612 * s.b;
    s.pu = s.Ei * 0.21632074170043247 * s.b * s.yu;
    Expect_Close(Piedmont_Curve(s, 0.5 * s.yl), s.Ei * s.b * 0.5 * s.yl, 0.5 * s.yl, "initial line");
    const double y = 0.01 * s.b;
    Expect_Close(Piedmont_Curve(s, y), s.Ei * y * (1 - 0.21624703162973105 * std::log(1000 * y / s.b)) * s.b, y, "softening");
    EXPECT_NEAR(Piedmont_Curve(s, s.yl), s.Ei * s.b * s.yl, 1e-6 * s.Ei * s.b * s.yl);  // continuous at yl
    EXPECT_NEAR(Piedmont_Curve(s, s.yu * (1 - 1e-9)), s.pu, 1e-3 * s.pu);              // near pu at yu
    Expect_Close(Piedmont_Curve(s, 2 * s.yu), s.pu, 2 * s.yu, "ultimate");
}

// --- Weak rock: Kir y to yA, then 0.5 pur (y/yrm)^0.25, at most pur (reached at 16 yrm).
TEST(PyCurves, WeakRock) {
    WeakRockCurve s;
    const double b = 24.0, qu = 500.0, alpha = 1.0 - 2.0 / 3.0 * 50.0 / 100.0, Eir = 1.0e5, xr = 30.0;
    s.pur = qu * alpha * b * (1 + double(1.4f) * xr / b);
    s.Kir = Eir * (100 + 400 * xr / (3 * b));
    s.yrm = 0.0005 * b;
    s.yA = std::pow(s.pur / (2 * std::pow(s.yrm, 0.25) * s.Kir), 1.3329999446868896);
    Expect_Close(Weak_Rock_P(s, 0.5 * s.yA), s.Kir * 0.5 * s.yA, 0.5 * s.yA, "initial slope Kir");
    const double y = 4 * s.yrm;
    Expect_Close(Weak_Rock_P(s, y), 0.5 * s.pur * std::pow(4.0, 0.25), y, "quarter power");
    Expect_Close(Weak_Rock_P(s, 16 * s.yrm), s.pur, 16 * s.yrm, "pur at 16 yrm");
    Expect_Close(Weak_Rock_P(s, 100 * s.yrm), s.pur, 100 * s.yrm, "ultimate");
}

// --- Vuggy limestone: k1 = 2000 cu to y1 = 0.0004 b, slope 100 cu to y2 = 0.0024 b (p = b cu),
// then only 0.5 gamma b xg.
TEST(PyCurves, VuggyLimestone) {
    VuggyCurve s;
    s.b = 30.0, s.cu = 400.0, s.gamma = 0.04, s.xg = 120.0;
    s.y1 = double(0.0004f) * s.b, s.p1 = double(0.8f) * s.b * s.cu, s.k1 = 2000 * s.cu;
    s.y2 = (s.b * s.cu - s.p1) / (100 * s.cu) + s.y1;
    EXPECT_NEAR(s.y2, 0.0024 * s.b, 1e-6 * s.y2);
    Expect_Close(Vuggy_P(s, 0.5 * s.y1), s.k1 * 0.5 * s.y1, 0.5 * s.y1, "first line");
    EXPECT_NEAR(s.k1 * s.y1, s.p1, 1e-4 * s.p1);  // the lines meet at y1
    Expect_Close(Vuggy_P(s, s.y2), s.b * s.cu, s.y2, "b cu at y2");
    Expect_Close(Vuggy_P(s, 2 * s.y2), 0.5 * s.gamma * s.b * s.xg, 2 * s.y2, "residual");
}

// --- Massive rock: the hyperbola y / (1/Ki + y/pu), initial slope Ki, asymptote pu.
TEST(PyCurves, MassiveRock) {
    MassRockCurve s;
    s.Ki = 4.0e6, s.pu = 9.0e4;
    for (double y : {1e-4, 0.02, 1.0}) Expect_Close(Mass_Rock_P(s, y), y / (1 / s.Ki + y / s.pu), y, "hyperbola");
    EXPECT_NEAR(Mass_Rock_P(s, 1e-10) / 1e-10, s.Ki, 1e-5 * s.Ki);
    EXPECT_NEAR(Mass_Rock_P(s, 1e6), s.pu, 1e-3 * s.pu);
    Expect_Close(Mass_Rock_P(s, s.pu / s.Ki), 0.5 * s.pu, s.pu / s.Ki, "half of pu at pu / Ki");
}

// --- User-input curves: each linear between its points (straight from the origin below the first,
// flat beyond the last), the two interpolated in the node's distance between their depths.
UserCurve Curve(std::vector<std::pair<double, double>> points) {
    UserCurve c;
    for (auto [y, p] : points) c.y[c.n] = y, c.p[c.n] = p, ++c.n;
    return c;
}

TEST(PyCurves, UserInput) {
    UserPyCurve s;
    s.top = Curve({{0.1, 10.0}, {0.5, 30.0}, {2.0, 40.0}});
    s.bottom = Curve({{0.2, 20.0}, {1.0, 80.0}});
    s.d1 = 0.0, s.d2 = 100.0, s.xa = 25.0;
    struct Case {
        double y, top, bottom;
    };
    for (const Case& c : {Case{0.05, 5.0, 5.0}, Case{0.1, 10.0, 10.0}, Case{0.3, 20.0, 27.5}, Case{1.0, 30.0 + 10.0 / 3, 80.0},
                          Case{5.0, 40.0, 80.0}}) {
        Expect_Close(User_Curve_P(s.top, c.y), c.top, c.y, "top curve");
        Expect_Close(User_Curve_P(s.bottom, c.y), c.bottom, c.y, "bottom curve");
        Expect_Close(User_PY_P(s, c.y), c.top + 0.25 * (c.bottom - c.top), c.y, "a quarter of the way down");
    }
    s.xa = 150.0;  // below the layer: no resistance
    EXPECT_EQ(User_PY_P(s, 0.3), 0.0);
    const UserCurve flat = Curve({{0.4, 12.0}});
    Expect_Close(User_Curve_P(flat, 0.1), 12.0, 0.1, "one point: flat");
}

// --- Elastic subgrade: p = Es b y.
TEST(PyCurves, ElasticSubgrade) {
    const ElasticSubgradeCurve s{250.0, 18.0};
    for (double y : {0.0, 0.1, 3.0}) Expect_Close(Elastic_Subgrade_P(s, y), 250.0 * 18.0 * y, y, "line");
}

}  // namespace
}  // namespace tarvex_test
