// Cemented silt (c-phi soil) p-y curves: the ultimate resistance adds the
// frictional wedge and flow-around resistance of Reese, Cox and Koop (1974)
// sand to the cohesive resistance of Matlock (1970) soft clay, and the curve
// keeps the Reese sand shape: a straight line k x y, a parabola to b/60, a
// straight line to 3b/80 and the ultimate resistance beyond.
#include <cmath>
#include <string>

#include "input/input_errors.h"
#include "engine/elementary.h"
#include "model/constants.h"
#include "output/plot_file.h"
#include "soil/py_curves.h"
#include "soil/py_model_support.h"
#include "soil/py_models.h"
#include "soil/py_protocol.h"
#include "soil/reese_sand_tables.h"
#include "soil/sand_wedge.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

constexpr double kSiltK0 = double(0.4f);
constexpr double kZeroSign = 1.0E-20;       // sign threshold of the sloping ground factor
constexpr double kSandSign = 1.0E-14;       // sign threshold of the sloping wedge
constexpr double kSlopingGround = 1.0E-20;
constexpr double kFlatWedge = 1.0E-10;
constexpr double kSmallDeflection = 1.0E-14;
constexpr double kPlateauStep = 0.05000000074505806;  // report points beyond yu
constexpr double kPmcFactor = 1.5;
constexpr int kNoCohesion = 48, kNoFriction = 10, kSlopeTooSteep = 11, kSlopeOverFriction = 23;

// Default epsilon-50 (reported only): the lower limits of the strength bands in kPa of the silt criteria.
constexpr double kSiltEps50BandSI[4] = {23.94013023376465, 47.8802604675293, 95.7605209350586, 191.5210418701172};

// Default subgrade modulus: a base value by strength band and loading, and an
// increment by unit weight and friction angle (pci, kN/m3).
constexpr double kKBandUS[3] = {6.940000057220459, 13.880000114440918, 27.780000686645508};
constexpr double kKBandSI[3] = {47.8927001953125, 95.785400390625, 191.57080078125};
constexpr double kKBaseUS[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};  // static, cyclic
constexpr double kKBaseSI[2][4] = {{67861.796875, 135723.59375, 271447.1875, 542894.375},
                                   {27144.7109375, 54289.3984375, 108578.8984375, 217157.703125}};
constexpr double kHeavyUS = 0.04500000178813934, kHeavySI = 12.225000381469727;
constexpr double kKIncrementUS[2][3] = {{20, 60, 125}, {25, 90, 225}};  // light, heavy; phi <= 30, <= 36, above
constexpr double kKIncrementSI[2][3] = {{5428.93994140625, 16286.830078125, 33930.8984375},
                                        {6786.18017578125, 24430.240234375, 61075.6015625}};

// Counts how many ascending limits c reaches, so the result runs from 0 to count. Example: c = 50
// kPa against the silt limits reaches 23.94 and 47.88 but not 95.76, giving 2.
int Band(double c, const double* limits, int count) {
    int n = 0;
    while (n < count && c >= limits[n]) ++n;
    return n;
}

// Only called when eps50 ≤ 0. Generic units hand the non-positive input back unchanged, since only
// US and SI have bands.
double Default_Eps50(double c, double eps50) {
    if (g.pd.IUNITS == kUnitsUS) return kEps50Default[Band(c, kEps50BandUS, 4)];
    if (g.pd.IUNITS == kUnitsSI) return kEps50Default[Band(c, kSiltEps50BandSI, 4)];
    return eps50;
}

// Returns 0 for generic units; otherwise the base value is chosen by loading and strength band and
// the increment by unit weight and friction angle. Example in US units: static loading and c = 10
// falls in band 1 (10 ≥ 6.94, < 13.88), giving a base of 500. With gamma = 0.05 > 0.045 the weight
// is heavy, and phid = 32 is in the middle friction group, adding 90, so k = 590.
double Default_K(double c, double gamma, double phid) {
    const bool us = g.pd.IUNITS == kUnitsUS;
    if (!us && g.pd.IUNITS != kUnitsSI) return 0.0;
    const int loading = on(g.pd.b_CyclicLoading) ? 1 : 0;
    const int band = Band(c, us ? kKBandUS : kKBandSI, 3);
    const int heavy = gamma > (us ? kHeavyUS : kHeavySI) ? 1 : 0;
    const int friction = phid <= 30.0 ? 0 : (phid <= 36.0 ? 1 : 2);
    return (us ? kKBaseUS : kKBaseSI)[loading][band] + (us ? kKIncrementUS : kKIncrementSI)[heavy][friction];
}

// The layer's k at depth xp; a layer with a top value but no bottom value keeps the top value.
double Silt_K(int k, double xp, double c, double gamma, double phid) {
    const ProblemData& pd = g.pd;
    const double kt = pd.rd_LayerKTop(k);
    // The negated test also sends a NaN top value to the default.
    if (!(kt > 0.0)) return Default_K(c, gamma, phid);
    const double kb = pd.rd_LayerKBottom(k) == 0.0 ? kt : pd.rd_LayerKBottom(k);
    if (kt == kb) return kt;
    // Linear interpolation of k between the layer's top and bottom depths.
    return kt + (kb - kt) * (xp - pd.XLayerTop(k)) / (pd.XLayerBottom(k) - pd.XLayerTop(k));
}

void Check_Node(int k, const SiltCurve& s) {
    // Only nodes strictly below the layer top are checked, so a top node with no cohesion passes.
    if (s.c < kNoStrength && s.xp > g.pd.XLayerTop(k))
        Input_Check_Error(kNoCohesion,
                              {"Problem: A negative or zero value of cohesion was input for ",
                               "a soil defined as a silt.",
                               "Layer = " + Int_Text(k) + ", Depth = " + Edit_F(s.xp, 13, 8) +
                                   ", c = " + Edit_E(s.c, 10, 3),
                               "Solution:  Please revise and correct the input data.  ",
                               "Both cohesion and friction angle should be non-zero for silt soils."});
}

void Check_Friction(double phi) {
    if (phi < kNoStrength)
        Input_Check_Error(kNoFriction,
                              {"Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                               "Solution:  Please revise and correct the input data.  ",
                               "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
}

void Check_Slope(int k, double phi, double c, double theta) {
    // theta and phi are compared in the same angle units; phi arrives here in radians.
    if (std::fabs(theta) > phi)
        Stop_Runtime_Error(kSlopeOverFriction,
                                {"A runtime error occurred due to the ground slope angle being",
                                 "greater than the friction angle for silt for layer " + Int_Text(k) + ".", "",
                                 "Problem:  The angle of the ground slope can not be greater ",
                                 "than the internal friction angle of silt.", "",
                                 "Solution:  Set the value for slope angle to be less than ",
                                 "the angle of friction or convert the layer into an equivalent",
                                 "strength clay layer."}, 0);
    // The margin test is only an input error for soil without cohesion. Cohesion still gives
    // resistance at small margins.
    if (Slope_Margin(phi, theta) < 1.0E-10 && c <= 0.0)
        Input_Check_Error(kSlopeTooSteep,
                              {"An error was detected in the input data when computing a p-y.",
                               "curve using the criteria for silt for layer " + Int_Text(k) + ".", "",
                               "Problem:  The angle of the ground slope can not be greater ",
                               "than the internal friction angle of cohesionless silt.", "",
                               "Solution:  Set the value for slope angle to be less than ", "the angle of friction."});
}

// Frictional part: the sand wedge (on a slope the wedge of the side the pile moves to) and flow around.
void Silt_Friction(SiltCurve& s, double theta, double y) {
    // Flow-around uses the depth below ground xg, while the wedge uses the equivalent depth x.
    s.psd = Sand_Flow_Around(s.w, s.gamma, s.xg, s.b);
    s.pst = Sand_Wedge_Level(s.w, s.gamma, s.x, s.b);
    if (std::fabs(theta) > kSlopingGround) {
        const double t0 = Tan(std::fabs(theta)) * Tan(s.w.beta);
        // When deflection and slope share a sign the divisor is 1 + t0; otherwise it is 1 − t0,
        // which can approach zero on steep slopes.
        const double D = (y > kSandSign) == (theta > kSandSign) ? 1.0 + t0 : 1.0 - t0;
        // The sloping wedge is used only for a positive divisor; otherwise the level wedge from
        // above stays.
        if (D > kSlopingGround) s.pst = Sand_Wedge_Slope(s.w, s.gamma, s.x, s.b, t0, D);
        // A divisor at or near zero makes the wedge meaningless, so flow-around stands in for it.
        if (D <= kFlatWedge && std::fabs(theta) > kFlatWedge) s.pst = s.psd;
    }
    // The smaller of the wedge and flow-around resistances governs.
    s.ps = std::fmin(s.pst, s.psd);
}

// Cohesive part, as Matlock soft clay with J = 0.5; no cohesion gives none.
void Silt_Cohesion(SiltCurve& s, double theta, double y) {
    if (s.c < kNoStrength) {
        s.puc = 0.0;
        return;
    }
    // Np = 3 + gamma x / c + J x / b. Example: x = 2, b = 1, c = 10, gamma = 10, J = 0.5 gives 3 +
    // 2 + 1 = 6, so puc = 6 · 1 · 10 = 60.
    double Np = s.x * kMatlockJ / s.b + 3.0 + s.x * s.gamma / s.c;
    if (std::fabs(theta) > kZeroSign) {
        const double a = std::fabs(theta);
        const bool same = (y > kZeroSign) == (theta > kZeroSign);
        // Deflection along the slope divides Np by 1 + tan a. Deflection against it scales Np by
        // the cosine ratio instead.
        Np *= same ? 1.0 / (1.0 + Tan(a)) : Cos(a) * kHalfSqrt2Single / Cos(a + kQuarterPi);
    }
    // Np is capped at 9, the deep flow-around value.
    s.puc = Np >= 9.0 ? 9.0 * s.b * s.c : s.b * s.c * Np;
}

void Silt_Shape(SiltCurve& s) {
    const bool cyclic = on(g.pd.b_CyclicLoading);
    s.A = fn_Table10(s.x, s.b, cyclic ? kReeseACyclic : kReeseAStatic, kReeseSandAbscissa);
    s.B = fn_Table10(s.x, s.b, cyclic ? kReeseBCyclic : kReeseBStatic, kReeseSandAbscissa);
    // Only the frictional part is scaled by the depth factor A; cohesion is added unscaled.
    s.pu = s.A * s.ps + s.puc;
    // pmc is the resistance at ym, where the parabola ends.
    s.pmc = kPmcFactor * (s.ps + s.puc);
    s.ym = s.b / 60.0;
    s.yu = 3.0 * s.b / 80.0;
    if (s.x >= 0.0) {
        // m is the slope of the straight line from (ym, pmc) to (yu, pu). Example: b = 60 gives ym
        // = 1 and yu = 2.25, so m = (pu − pmc) / 1.25.
        s.m = (s.pu - s.pmc) / (s.yu - s.ym);
        s.n = s.pmc == 0.0 ? 0.0 : s.pmc / (s.ym * s.m);  // no resistance at all: no parabola
        // C makes the parabola C y^(1/n) pass through (ym, pmc).
        s.C = s.n == 0.0 ? 0.0 : s.pmc / Pow(s.ym, 1.0 / s.n);
        // yk is where the initial line kx y meets the parabola. With kx = 0 (generic units and no
        // input k) it is 0.
        s.yk = s.kx == 0.0 ? 0.0 : Pow(s.C / s.kx, s.n / (s.n - 1.0));
    } else {
        s.m = s.n = 0.0;
        s.yk = 2.0 * s.b;
    }
}

SiltCurve Silt_Curve(const PyLayer& layer, int i) {
    const int k = layer.k;
    const ProblemData& pd = g.pd;
    const PileNode& nd = g.nodes;
    const double theta = pd.rd_EffSlopeAngle;
    SiltCurve s;
    s.xp = PY_Node_Depth(i);
    s.xg = s.xp - pd.XGround;
    s.b = PY_Pile_Width(i);
    s.pmult = fn_pMultiplier(nd.xa(i));
    s.ymult = fn_yMultiplier(nd.xa(i));
    s.c = fn_c(s.xp);
    Check_Node(k, s);
    s.gamma = fn_GammaAvg(s.xp);
    s.eps50 = fn_Eps50(s.xp);
    // A defaulted eps50 is only reported; the curve does not use it.
    if (s.eps50 <= 0.0) s.eps50 = Default_Eps50(s.c, s.eps50);
    s.phid = fn_Phi(s.xp);
    const double phi = fn_Radians(s.phid);
    Check_Friction(phi);
    s.k = Silt_K(k, s.xp, s.c, s.gamma, s.phid);
    // The slope must be checked before Sand_Angles builds the wedge angles from phi and theta.
    Check_Slope(k, phi, s.c, theta);
    s.w = Sand_Angles(phi, theta, kSiltK0);
    LayerTopProperties top = Sand_Top_Properties(s.w, s.b, s.gamma);
    // The top properties carry cohesion so that the layering correction can add the cohesive part
    // for silt.
    top.c = s.c;
    s.x = PY_Equivalent_Depth(layer, i, s.xp, s.xg, top);
    s.kx = s.k * s.x;
    // In report mode the signs follow the last deflection of the node numbered as the curve.
    const double y = nd.y(i);
    // Friction and cohesion fill ps and puc, which Silt_Shape needs, so these three calls must
    // stay in this order.
    Silt_Friction(s, theta, y);
    Silt_Cohesion(s, theta, y);
    Silt_Shape(s);
    return s;
}

void Silt_Report(int k, int i, const SiltCurve& s) {
    const std::string fpl = Unit_Force_Per_Length(), len = Unit_Length();
    PY_Report_Title(on(g.pd.b_CyclicLoading) ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                             : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    PY_Report_Int("Soil Layer Number", k);
    PY_Report_Depths(s.xp, s.xg);
    PY_Report_Value("Equivalent Depth, x", s.x, 3, len);
    PY_Report_Value("Pile Diameter, B", s.b, 3, len);
    PY_Report_Value("Cohesion, c", s.c, 3, Unit_Stress());
    PY_Report_Value("Angle of Friction, phi", s.phid, 3, "deg.");
    PY_Report_Value("Avg. Eff. Unit Weight", s.gamma, 5, Unit_Unit_Weight());
    PY_Report_Value("k (interp. from input)", s.k, 3, Label(g.units.UnitWeightLabel));
    PY_Report_Value("Epsilon50 (interp.)", s.eps50, 5);
    PY_Report_Value("x/B ratio", s.x / s.b, 3);
    PY_Report_Value("A parameter = fn(x/B)", s.A, 5);
    PY_Report_Value("B parameter = fn(x/B)", s.B, 5);
    PY_Report_Value("m", s.m, 5);
    PY_Report_Value("n", s.n, 5);
    PY_Report_Value("Cbar", s.C, 5);
    PY_Report_Value("yk", s.yk, 5, len);
    PY_Report_Value("Pu", s.puc, 3, fpl);
    PY_Report_Value("Pc", s.ps, 3, fpl);
    PY_Report_Value("ym = b/60", s.ym, 5, len);
    PY_Report_Value("pm", s.pmc, 3, fpl);
    PY_Report_Value("yu = 3b/80", s.yu, 5, len);
    PY_Report_Value("Pu,c", s.puc, 3, fpl);
    PY_Report_Value("Pu,phi", s.ps, 3, fpl);
    PY_Report_Multipliers(s.pmult, s.ymult);
    Report_Blank_Lines(2);  // the multipliers' blank line and the table's
    Report_Line("        y, " + std::string(g.units.LengthLabel.view()) + "             p, " + fpl);
    Report_Line("----------------    -----------------");
    Plot_PY_Curve_Heading(s.xp, 17,
                          g.pd.IUNITS == kUnitsUS
                              ? "Line 7:  p-y curve depth in cemented silt (in), no. p-y points on curve no. "
                              : "Line 7:  p-y curve depth in cemented silt (m), no. p-y points on curve no. ",
                          i);
    // Rows 1–13 space y by ym/12 from 0 to ym; row 14 is yu; rows 15–17 add 5% of yu each. Example
    // with b = 60: 0 … 1 in twelfths, then 2.25, 2.3625, 2.475 and 2.5875.
    double y = 0.0;
    for (int j = 1; j <= 17; ++j) {
        if (j <= 13) y = (j - 1) * (s.ym / 12.0);
        else if (j == 14) y = s.yu;
        else y += kPlateauStep * s.yu;
        // p is computed at the unscaled y; the multipliers scale only the printed and plotted
        // values.
        const double yout = s.ymult * y, pout = s.pmult * Silt_P(s, y);
        PY_Report_Table_Row(yout, pout);
        Plot_PY_Curve_Point(yout, pout, j, "cemented c-phi");
    }
}

// Node i: its curve, then its modulus and the running layer sum, or its report block.
void Silt_Node(const PyLayer& layer, int i, PyLayerState& state) {
    const int k = layer.k;
    // carry[0] persists across the layer's nodes and holds the running resistance sum for
    // Sum_Layer_Resistance.
    double& r_previous = state.carry[0];
    const SiltCurve s = Silt_Curve(layer, i);
    // A report pass prints the curve and returns before any modulus or layer sum is stored.
    if (state.report) return Silt_Report(k, i, s);
    const double yc = PY_Relative_Deflection(i, s.ymult);
    // The secant modulus is p over |y|, scaled by pmult and unscaled by ymult. Near-zero
    // deflection uses kx, the slope of the initial straight line.
    const double es = yc >= kSmallDeflection ? s.pmult * Silt_P(s, yc) / std::fabs(yc) / s.ymult : s.kx;
    Check_Soil_Modulus(i, es, "cemented silt");
    PY_Store_Modulus(i, es);
    Sum_Layer_Resistance(layer, i, s.pu, r_previous);
    // With the ground above the head, layer 1's resistance is overwritten as a trapezoid. Its ends
    // are 3cb and this node's pu, averaged and multiplied by the layer thickness.
    if (g.pd.XGround < kGroundAboveHead && k == 1)
        g.soil.rd_LayerResistance(1) = (3.0 * s.c * s.b + s.pu) * 0.5 * (g.pd.XLayerBottom(1) - g.pd.XLayerTop(1));
}

}  // namespace

// The model has no per-layer step, only the per-node step.
const PyModelSteps PY_CemSilt = {nullptr, Silt_Node};

}  // namespace tarvex
