// Stiff clay p-y curves: with free water (Reese, Cox and Koop 1975), without
// free water (Welch and Reese 1972), and without free water with an initial
// modulus k that bounds the curve from above.
#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/elementary.h"
#include "input/input_errors.h"
#include "output/plot_file.h"
#include "soil/py_curves.h"
#include "soil/py_model_support.h"
#include "soil/py_models.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

// The enumerators are 0, 1 and 2, and they index kLimits directly.
enum StiffClay { kWithWater, kWithoutWater, kWithoutWaterK };

// Strength class bounds (1 below the first, 4 from the last) and the warning
// limits of each criterion, in psi and kPa.
struct StiffClayLimits {
    // Strength_Class compares c against these ascending bounds; US runs use the first set and SI
    // runs use the second.
    double us_class[3], si_class[3];
    double si_low, si_high;
    // Example for the free-water row: -3051 is US low, -3052 US high, -3053 SI low and -3054 SI
    // high, as Stiff_Clay_Strength_Warnings counts down from it.
    int warning;  // US low; then US high, SI low, SI high follow it downwards
};
// Indexed by the StiffClay enumerators; the two rows for the models without free water hold the
// same values.
constexpr StiffClayLimits kLimits[3] = {
    {{6.94444465637207, 13.88888931274414, 27.77777862548828},
     {47.8802604675293, 95.7605209350586, 191.5210418701172}, 23.940128326416016, 383.04205322265625, -3051},
    {{6.940000057220459, 13.880000114440918, 27.780000686645508},
     {47.8927001953125, 95.785400390625, 191.57080078125}, 23.940000534057617, 383.0400085449219, -3061},
    {{6.940000057220459, 13.880000114440918, 27.780000686645508},
     {47.8927001953125, 95.785400390625, 191.57080078125}, 23.940000534057617, 383.0400085449219, -3261},
};
constexpr double kUsLowStrength = 3.472222328186035;    // 500 psf
constexpr double kUsHighStrength = 55.55555725097656;   // 8000 psf

// Default epsilon-50 and subgrade moduli by strength class (US lb/in^3, SI kN/m^3).
constexpr double kDefaultEps50[4] = {0.010999999940395355, 0.007000000216066837, 0.004999999888241291,
                                     0.004000000189989805};
// Each of these tables is indexed by the class 0..3 that Strength_Class returns.
constexpr double kDefaultKStaticUS[4] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kDefaultKCyclicUS[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kDefaultKStaticSI[4] = {67861.796875, 135723.59375, 271447.1875, 542894.375};
constexpr double kDefaultKCyclicSI[4] = {27144.7109375, 54289.3984375, 108578.8984375, 217157.703125};

// Single-precision constants of the free-water criteria.

int Strength_Class(double c, const double (&bounds)[3]) {
    for (int n = 0; n < 3; ++n)
        if (c < bounds[n]) return n;
    return 3;
}

void Stiff_Clay_Zero_Strength(StiffClay model) {
    if (model == kWithWater) {
        Input_Check_Error(14,
                              {"An error was detected in the input data used to compute p-y curves in ",
                               "stiff clay with free water.", "",
                               "Problem:  Zero was input for the cohesion of a stiff clay. ", "",
                               "Solution:  Check and compare the values of shear strength and revise the ",
                               "input so that the strength values are correct for the soil types specified.", ""});
    }
    // Both branches print the same message; only the line wrapping differs.
    if (model == kWithoutWater)
        Write_Error_Block(Input_Error_Heading(13),
                          {"An error was detected in the input data.",
                           "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                           "Solution:  Please check the values of soil shear strength and revise the input data.",
                           ""},
                          true, 0);
    else
        Write_Error_Block(Input_Error_Heading(13),
                          {"An error was detected in the input data.",
                           "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                           "Solution:  Please check the values of soil shear strength and revise",
                           "the input data.", ""},
                          true, 0);
    // Ends the run in every case, so callers never continue with a zero strength.
    Stop_With_Error(Input_Error(13));
}

void Stiff_Clay_Strength_Warnings(StiffClay model, double c) {
    const StiffClayLimits& lim = kLimits[model];
    // Generic units get no warnings at all. US runs check the shared US limits, while SI runs
    // check the limits of the given model.
    if (g.pd.IUNITS == kUnitsUS) {
        if (c < kUsLowStrength) Record_Warning(lim.warning);
        else if (c > kUsHighStrength) Record_Warning(lim.warning - 1);
    } else if (g.pd.IUNITS == kUnitsSI) {
        if (c < lim.si_low) Record_Warning(lim.warning - 2);
        else if (c > lim.si_high) Record_Warning(lim.warning - 3);
    }
}

// The node values common to the three criteria, the average strength and the
// equivalent depth (which, at the top node, runs the layering correction).
StiffClayCurve Stiff_Clay_Node(StiffClay model, const PyLayer& layer, int i, double xp, double xg, double& s_sum,
                               double& c_previous) {
    const int k = layer.k;
    const PileNode& nd = g.nodes;
    const ProblemData& pd = g.pd;
    StiffClayCurve s;
    s.cyclic = on(pd.b_CyclicLoading);
    s.cycles = g.soil.rd_NumCycles;
    s.b = PY_Pile_Width(i);
    s.c = fn_c(xp);
    // Read right after fn_c, because a later fn_cAvg may call fn_c again and overwrite the flag.
    const bool at_interface = on(g.soil.b_AtNode);
    s.gamma = fn_GammaAvg(xp);
    s.eps50 = fn_Eps50(xp);
    // A strength below kNoStrength stops the run only below the layer's top node; the top node is
    // exempt.
    if (i > layer.top && s.c < kNoStrength) Stiff_Clay_Zero_Strength(model);
    // Interface nodes skip the warnings, since fn_c returned an interface-rule value there rather
    // than an interpolated one.
    if (!at_interface) Stiff_Clay_Strength_Warnings(model, s.c);

    // Average strength over the layer's nodes down to this one.
    const double xtop = PY_Node_Depth(layer.top);
    if (i == layer.top) {
        s_sum = 0.0;
        s.ca = s.c;
    } else {
        // Trapezoid rule: a top node at depth 0 with c = 10 and a next node at depth 2 with c = 20
        // give s_sum = 30 and ca = 15.
        s_sum += (xp - PY_Node_Depth(i - 1)) * 0.5 * (c_previous + s.c);
        s.ca = s_sum / (xp - xtop);
    }
    c_previous = s.c;
    if (model == kWithWater) {
        // With free water, only the first layer replaces the node average with the average from
        // the ground surface, taken at nd.xa(i).
        if (k == 1) s.ca = fn_cAvg(nd.xa(i));
    } else {
        s.cg = fn_cAvg(xp);
    }

    // Defaults from the strength class (none in generic units).
    const bool us = pd.IUNITS == kUnitsUS, si = pd.IUNITS == kUnitsSI;
    const StiffClayLimits& lim = kLimits[model];
    // The class comes from the strength at this node, not from the average; it is computed in
    // generic units too but used only in US or SI.
    const int cls = Strength_Class(s.c, us ? lim.us_class : lim.si_class);
    if (s.eps50 <= 0.0 && (us || si)) s.eps50 = kDefaultEps50[cls];
    if (model != kWithoutWater) {
        const double ktop = pd.rd_LayerKTop(k);
        // With free water, any non-positive ktop takes the default. The k model takes the default
        // only for exactly zero, so a negative ktop goes to Layer_K_At.
        const bool want_default = model == kWithWater ? ktop <= 0.0 : ktop == 0.0;
        if (want_default && (us || si)) {
            const bool cyclic = on(pd.b_CyclicLoading);
            // The table is picked by units, then by loading; for example, US static loading with
            // class 2 gives 1000.
            s.k = us ? (cyclic ? kDefaultKCyclicUS : kDefaultKStaticUS)[cls]
                     : (cyclic ? kDefaultKCyclicSI : kDefaultKStaticSI)[cls];
        } else {
            // A bottom value left at zero takes the top value.
            const double kbottom = pd.rd_LayerKBottom(k) <= 0.0 ? ktop : pd.rd_LayerKBottom(k);
            s.k = Layer_K_At(k, xp, ktop, kbottom);
        }
    }

    LayerTopProperties top;
    top.b = s.b;
    top.c = s.c;
    top.ca = s.ca;
    top.gamma = s.gamma;
    // PY_Equivalent_Depth receives the top properties, and at the top node these drive the
    // layering correction.
    s.x = PY_Equivalent_Depth(layer, i, xp, xg, top);
    s.F = Sloping_Ground_Factor(nd.y(i), pd.rd_EffSlopeAngle,
                                model == kWithWater ? kHalfSqrt2 : kHalfSqrt2Single);
    return s;
}

// --- Stiff clay with free water ---------------------------------------------

void With_Water_Resistance(StiffClayCurve& s) {
    s.As = fn_As(s.x / s.b);
    s.Ac = fn_Ac(s.x / s.b);
    // pct grows with depth while pcd = 11 c b is fixed; for example, c = 2 and b = 24 give pcd =
    // 528, and pc takes whichever is smaller.
    s.pct = ((s.gamma * s.b + kPctFactor * s.ca) * s.x + 2.0 * s.ca * s.b) * s.F;
    s.pcd = 11.0 * s.c * s.b;
    s.pc = std::fmin(s.pct, s.pcd);
    s.y50 = s.eps50 * s.b;
    // kx is the initial modulus that the node step uses when the deflection is nearly zero.
    s.kx = s.k * s.x;
    const double f = on(g.pd.b_CyclicLoading) ? kCyclicLevel * s.Ac - kCyclicResidualAs * s.As
                                              : 0.5 * std::sqrt(6.0 * s.As) - kStaticResidual - 0.75 * s.As;
    // The factor on pc depends on the loading: cyclic loading uses Ac and As, static loading uses
    // As alone.
    s.pr = f * s.pc;
}

void With_Water_Report(int k, int i, double xp, double xg, const StiffClayCurve& s, double pmult,
                       double ymult) {
    const bool cyclic = on(g.pd.b_CyclicLoading);
    PY_Report_Title(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                           : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    PY_Report_Int("Soil Layer Number", k);
    PY_Report_Depths(xp, xg);
    PY_Report_Value("Equivalent Depth", s.x, 3, Unit_Length());
    PY_Report_Value("Diameter", s.b, 3, Unit_Length());
    PY_Report_Value("c (at curve depth)", s.c, 3, Unit_Stress());
    PY_Report_Value("Avergage c", s.ca, 3, Unit_Stress());
    PY_Report_Value("Average Eff. Unit Weight", s.gamma, 5, Unit_Unit_Weight());
    PY_Report_Value("k", s.k, 3, Label(g.units.UnitWeightLabel));
    PY_Report_Value("Epsilon50", s.eps50, 5);
    PY_Report_Value("y50", s.y50, 3, Unit_Length());
    PY_Report_Value("As", s.As, 3);
    PY_Report_Value(cyclic ? "Ac" : "Ac (not used)", s.Ac, 3);
    const std::string fpl = Unit_Force_Per_Length();
    PY_Report_Value("pct", s.pct, 3, fpl);
    PY_Report_Value("pcd", s.pcd, 3, fpl);
    PY_Report_Value("pc", s.pc, 3, fpl);
    PY_Report_Value("pu", s.pr, 3, fpl);
    PY_Report_Multipliers(pmult, ymult);
    if (cyclic) PY_Report_Value("Number of Cycles of Loading", g.soil.rd_NumCycles, 0);
    Report_Blank_Lines(1);
    Report_Line("        y, " + std::string(g.units.LengthLabel.view()) + "             p," + fpl);
    Report_Line("----------------    -----------------");
    Plot_PY_Curve_Heading(
        xp, 17, "Line 7:  p-y curve depth in stiff clay with free water, no. p-y points on curve no. ", i);
    // Cyclic points scale yp, which depends on As times y50; static points scale As times y50
    // directly.
    const double yp = kYpFactor * s.As * s.y50;
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (!cyclic) {
            // Static multipliers are 0, 0.5, ..., 6 for points 1 to 13, then 10, 14, 18 and 19 for
            // the last four.
            const double f = j <= 13 ? 0.5 * (j - 1) : (j == 17 ? 19.0 : 10.0 + 4.0 * (j - 14));
            y = f * s.As * s.y50;
        } else {
            // Cyclic multipliers are 0 to 0.6 in steps of 0.05 for points 1 to 13, then 1.0, 1.4,
            // 1.8 and 1.9, each rounded through float.
            const double f = j <= 13 ? double(0.05f) * (j - 1)
                                     : (j == 17 ? double(1.9f) : 1.0 + double(0.4f) * (j - 14));
            y = f * yp;
        }
        const double yout = ymult * y, pout = pmult * With_Water_Curve(s, y);
        // Cyclic rows are edited here with field widths 15 and 17; static rows go through the
        // shared table-row writer.
        if (cyclic) Report_Line(Edit_F(yout, 15, 4) + Edit_F(pout, 17, 3));
        else PY_Report_Table_Row(yout, pout);
        Plot_PY_Curve_Point(yout, pout, j,
                            cyclic ? "cyclic stiff clay with free water" : "static stiff clay with free water");
    }
}

// --- Stiff clay without free water ------------------------------------------

void Without_Water_Resistance(StiffClayCurve& s, bool with_k) {
    // pcd = 9 b c caps pct, the resistance that grows with depth.
    s.pct = ((s.gamma * s.b + 0.5 * s.c) * s.x + 3.0 * s.b * s.c) * s.F;
    s.pcd = 9.0 * s.b * s.c;
    s.pc = std::fmin(s.pct, s.pcd);
    // Example: eps50 = 0.005 and b = 24 give y50 = 0.3.
    s.y50 = 2.5 * s.eps50 * s.b;
    if (with_k) s.kx = s.k * s.x;
}

void Without_Water_Report(int k, int i, double xp, double xg, const StiffClayCurve& s, double pmult,
                          double ymult, bool with_k) {
    const bool cyclic = on(g.pd.b_CyclicLoading);
    const std::string title = cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                     : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
    if (with_k) {
        Report_Blank_Lines(2);
        Report_Line(title);
        Report_Line("with Option of Defining Initial k");
        Report_Blank_Lines(1);
    } else {
        PY_Report_Title(title);
    }
    PY_Report_Int("Soil Layer Number", k);
    PY_Report_Depths(xp, xg);
    if (!with_k) PY_Report_Angles("Pile Batter Angle");
    PY_Report_Value("Equivalent Depth", s.x, 3, Unit_Length());
    PY_Report_Value("Diameter", s.b, 3, Unit_Length());
    PY_Report_Value("Undrained cohesion, c", s.c, 5, Unit_Stress());
    PY_Report_Value("Average Eff. Unit Weight", s.gamma, 3, Unit_Unit_Weight());
    if (with_k) PY_Report_Value("k", s.k, 0, Label(g.units.UnitWeightLabel));
    PY_Report_Value("Epsilon-50", s.eps50, 3);
    const std::string fpl = Unit_Force_Per_Length();
    PY_Report_Value("Pct", s.pct, 3, fpl);
    PY_Report_Value("Pcd", s.pcd, 3, fpl);
    PY_Report_Value("Pu", s.pc, 3, fpl);
    PY_Report_Value("y50", s.y50, 3, Unit_Length());
    PY_Report_Multipliers(pmult, ymult);
    if (cyclic)
        PY_Report_Value(with_k ? "Number of Cycles of Loading" : "Number of cycles of loading ",
                        g.soil.rd_NumCycles, 0);
    Report_Blank_Lines(1);
    // Only the first two characters of the length label are printed here.
    Report_Line("        y, " + std::string(g.units.LengthLabel.view().substr(0, 2)) + "            p, " + fpl);
    Report_Line("----------------    -----------------");
    Plot_PY_Curve_Heading(
        xp, 17,
        with_k ? "Line 7:  p-y curve depth in stiff clay w/o free water with k, no. p-y points on curve no. "
               : "Line 7:  p-y curve depth in stiff clay w/o free water, no. p-y points on curve no. ",
        i);
    static constexpr double kFractions[15] = {0.0,   1.0E-5, 5.0E-5, 1.0E-4, 5.0E-4, 0.001, 0.005, 0.01,
                                              0.025, 0.05,   0.075,  0.1,    0.25,   0.5,   1.0};
    // With y50 = 0.3, y16 is 4.8, static ye is about 5.04 and point 16 is about 4.92.
    const double y16 = 16.0 * s.y50;
    // For cyclic loading, N = 100 gives ye = 1.25 × (19.2 + 16) × y50 = 44 y50, and N = 1 gives 20
    // y50.
    const double ye = cyclic
                          ? 1.25 * (double(9.6f) * Log10(g.soil.rd_NumCycles) + 16.0) * s.y50
                          : double(16.8f) * s.y50;
    for (int j = 1; j <= 17; ++j) {
        // Points 1 to 15 are the fractions of y16; point 16 is midway between y16 and ye; point 17
        // is ye.
        const double y = j <= 15 ? y16 * kFractions[j - 1] : (j == 16 ? (y16 + ye) / 2.0 : ye);
        const double yout = ymult * y, pout = pmult * Without_Water_Curve(s, y, with_k);
        PY_Report_Table_Row(yout, pout);
        Plot_PY_Curve_Point(yout, pout, j, with_k ? "stiff clay with k" : "stiff clay w/o water");
    }
}

// Before the nodes: the slope the clay criteria allow (the sloping-ground
// factor has no wedge at 45 degrees and beyond).
void Stiff_Clay_Layer(const PyLayer&, PyLayerState&) { Check_Clay_Slope(); }

// Node i: its curve, then its modulus and the running layer sum, or its report
// block. The layer state carries the running strength sum (carry[0]), the
// previous node's strength (carry[1]) and resistance (carry[2]).
void Stiff_Clay_At_Node(StiffClay model, const PyLayer& layer, int i, PyLayerState& state) {
    const int k = layer.k;
    PileNode& nd = g.nodes;
    // References into state.carry, so these updates persist to the next node of the same layer.
    double &s_sum = state.carry[0], &c_previous = state.carry[1], &r_previous = state.carry[2];
    const double xp = PY_Node_Depth(i);
    const double xg = xp - g.pd.XGround;
    StiffClayCurve s = Stiff_Clay_Node(model, layer, i, xp, xg, s_sum, c_previous);
    const double pmult = fn_pMultiplier(nd.xa(i));
    const double ymult = fn_yMultiplier(nd.xa(i));
    const bool with_k = model == kWithoutWaterK;
    if (model == kWithWater) With_Water_Resistance(s);
    else Without_Water_Resistance(s, with_k);
    if (state.report) {
        if (model == kWithWater) With_Water_Report(k, i, xp, xg, s, pmult, ymult);
        else Without_Water_Report(k, i, xp, xg, s, pmult, ymult, with_k);
        return;
    }
    const double yc = PY_Relative_Deflection(i, ymult);
    double es;
    if (model == kWithWater) {
        // The secant p/y, scaled by pmult/ymult, is used unless the deflection is nearly zero; in
        // that case kx stands in.
        es = yc >= 1.0E-14 ? pmult * With_Water_Curve(s, yc) / std::fabs(yc) / ymult : s.kx;
    } else if (with_k) {
        es = yc >= 1.0E-14 ? pmult * Without_Water_Curve(s, yc, true) / std::fabs(yc) / ymult : s.kx;
    } else {
        // Below 2e-5 b the secant of the static curve at that deflection.
        const double ylim = 2.0E-5 * s.b;
        es = yc >= ylim ? pmult * Without_Water_Curve(s, yc, false) / std::fabs(yc) / ymult
                        : (pmult / ymult) * 0.5 * s.pc * Pow(s.y50 / ylim, 0.75) / s.y50;
    }
    PY_Store_Modulus(i, es);
    // The free-water model sums pr, the factored resistance; the other two models sum pc.
    const double r = model == kWithWater ? s.pr : s.pc;
    Sum_Layer_Resistance(layer, i, r, r_previous);
    // Layer 1's total is overwritten at each of its nodes, so the value from the last node
    // processed remains.
    if (g.pd.XGround < kGroundAboveHead && k == 1) {
        const double t = g.pd.XLayerBottom(1) - g.pd.XLayerTop(1);
        g.soil.rd_LayerResistance(1) = model == kWithWater ? t * 0.5 * (2.0 * s.ca * s.b + s.pc)
                                                           : t * 0.5 * (3.0 * s.cg * s.b + s.pc);
    }
}

}  // namespace

// The three tables share the layer step; each node step fixes its model through the lambda.
const PyModelSteps PY_StfClyBW = {
    Stiff_Clay_Layer,
    [](const PyLayer& layer, int i, PyLayerState& state) { Stiff_Clay_At_Node(kWithWater, layer, i, state); }};
const PyModelSteps PY_StfClyAW = {
    Stiff_Clay_Layer,
    [](const PyLayer& layer, int i, PyLayerState& state) { Stiff_Clay_At_Node(kWithoutWater, layer, i, state); }};
const PyModelSteps PY_StfClyAK = {
    Stiff_Clay_Layer,
    [](const PyLayer& layer, int i, PyLayerState& state) { Stiff_Clay_At_Node(kWithoutWaterK, layer, i, state); }};

}  // namespace tarvex
