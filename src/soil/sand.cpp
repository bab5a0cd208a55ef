// Reese, Cox and Koop (1974) sand p-y curves: an initial straight line of
// slope k x, a parabola from the line to (ym, pm), a straight line to (yu, pu)
// and the ultimate resistance beyond, with the empirical factors A and B.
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
#include "soil/reese_sand_tables.h"
#include "soil/sand_wedge.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

// At-rest coefficient that Sand_Node_Fields passes to Sand_Angles as k0 for the Reese criteria.
constexpr double kReeseK0 = 0.4;

// Slope factor D of the sloping wedge: 1 + t0 when the deflection and the slope
// have the same sign (a zero deflection counts as negative), 1 - t0 otherwise.
bool Reese_Same_Side(double y, double theta) { return (y > 1.0E-14) == (theta > 1.0E-14); }

// psd is the flow-around value at the depth below ground xg, and pst is the wedge value at the
// equivalent depth x. ps is the smaller of the two. On a slope, any D at or below 1e-10 leaves pst
// equal to psd, whether or not the sloping wedge was computed.
void Reese_Sand_Resistance(ReeseSand& s, double theta, bool same_side) {
    s.psd = Sand_Flow_Around(s.w, s.gamma, s.xg, s.b);
    if (std::fabs(theta) > 1.0E-15) {
        const double t0 = Tan(std::fabs(theta)) * Tan(s.w.beta);
        const double D = same_side ? 1.0 + t0 : 1.0 - t0;
        if (D > 1.0E-20) s.pst = Sand_Wedge_Slope(s.w, s.gamma, s.x, s.b, t0, D);
        if (D <= 1.0E-10) s.pst = s.psd;
    } else {
        s.pst = Sand_Wedge_Level(s.w, s.gamma, s.x, s.b);
    }
    s.ps = std::fmin(s.pst, s.psd);
}

// Factors A and B at x / b, the characteristic points and the shape of the curve.
void Reese_Sand_Shape(ReeseSand& s, const double (&a)[10], const double (&bt)[10], const double (&r)[10]) {
    // Both factors come from the 10-point tables kept in s, looked up with x and b, so pu and pm
    // scale the same ps.
    s.A = fn_Table10(s.x, s.b, a, r);
    s.B = fn_Table10(s.x, s.b, bt, r);
    s.pu = s.A * s.ps;
    s.pm = s.B * s.ps;
    // For b = 24, ym = 0.4 and yu = 0.9, so ym < yu always holds for a positive width.
    s.ym = s.b / 60.0;
    s.yu = 3.0 * s.b / 80.0;
    s.kx = s.k * s.x;
    if (s.x >= 0.0) {
        // m is the slope of the straight line from (ym, pm) to (yu, pu).
        s.m = (s.pu - s.pm) / (s.yu - s.ym);
        // At x = 0, kx is zero and yk would divide by it, so the parabola terms are set to zero.
        if (s.x == 0.0) {
            s.n = s.C = s.yk = s.pk = 0.0;
        } else {
            // The parabola p = C y^(1/n) passes through (ym, pm) with slope m there. yk is where
            // it meets the initial line kx y, since C yk^(1/n) = kx yk.
            s.n = s.pm / (s.m * s.ym);
            s.C = s.pm / Pow(s.ym, 1.0 / s.n);
            s.yk = Pow(s.C / s.kx, s.n / (s.n - 1.0));
            s.pk = s.C * Pow(s.yk, 1.0 / s.n);
        }
    } else {
        // A negative depth puts yk at 2b, beyond both ym and yu, which selects shape 3.
        s.yk = 2.0 * s.b;
    }
    // Ties between yk, ym and yu fall to shape 0. The report then gives no shape note and all
    // deflections stay zero.
    if (s.yk < s.ym && s.ym < s.yu) s.shape = 1;
    else if (s.ym < s.yk && s.yk < s.yu) s.shape = 2;
    else if (s.ym < s.yu && s.yu < s.yk) s.shape = 3;
    else s.shape = 0;
}

// The 17 deflections of the report, y[1..17], spread over the branches of the shape.
void Reese_Sand_Report_Deflections(const ReeseSand& s, double (&y)[18]) {
    // tail(16) = 1.025 and tail(17) = 1.05, computed in single precision.
    auto tail = [](int j) { return double(1.0f + float(j - 15) * 0.025f); };
    y[1] = 0.0;
    switch (s.shape) {
        case 1:
            y[2] = s.yk;
            // Ten points evenly spaced strictly between yk and ym, at 1/11 .. 10/11 of the gap.
            for (int j = 3; j <= 12; ++j) y[j] = s.yk + (j - 2) * (s.ym - s.yk) / 11.0;
            y[13] = s.ym;
            // 13b/480 lies between ym = 8b/480 and yu = 18b/480.
            y[14] = 13.0 * s.b / 480.0;
            y[15] = s.yu;
            y[16] = tail(16) * s.yu;
            y[17] = tail(17) * s.yu;
            break;
        case 2: {
            // ystar is where the initial line p = kx y meets the straight line through (yk, pk)
            // and (yu, pu): kx y = pu + slope (y - yu).
            const double slope = (s.pu - s.pk) / (s.yu - s.yk);
            const double ystar = (s.pu - s.yu * slope) / (s.kx - slope);
            y[2] = ystar;
            // Twelve points at 1/13 .. 12/13 of the way from ystar to yu.
            for (int j = 3; j <= 14; ++j) y[j] = ystar + (j - 2) * (s.yu - ystar) / 13.0;
            y[15] = s.yu;
            y[16] = tail(16) * s.yu;
            y[17] = tail(17) * s.yu;
            break;
        }
        case 3:
            // pu / kx is where the initial line reaches pu. j = 2 .. 15 spaces 14 points up to it.
            for (int j = 2; j <= 15; ++j) y[j] = (j - 1) * (s.pu / s.kx) / 14.0;
            y[16] = tail(16) * s.pu / s.kx;
            y[17] = tail(17) * s.pu / s.kx;
            break;
        default:
            // Shape 0: every deflection stays 0.
            for (int j = 2; j <= 17; ++j) y[j] = y[j - 1];
            break;
    }
}

// A row of the curve table, "   *" after a point on the initial straight line.
void Sand_Table_Row(double y, double p, bool marked) {
    // Same layout as PY_Report_Table_Row, with an optional marker after p.
    Write_Blanks(3);
    Write_Real_Field(y, 12);
    Write_Blanks(5);
    Write_Real_Field(p, 12);
    if (marked) Report_Text("   *");
    End_Line();
}

// Deflection of the last solution at vertical depth d, linear between nodes.
double Deflection_At_Depth(double d) {
    // Takes the first node at or below d. If that is the first node, or its depth equals the node
    // above, that node's y is returned. Example: xv 10 and 20, y 1.0 and 0.5, d = 14 gives 1.0 -
    // 0.5 * 4 / 10 = 0.8. Past the last node the last y is used, and with no nodes the result is
    // 0.
    const PileNode& n = g.nodes;
    for (int j = 1; j <= n.i_NumNodes; ++j) {
        if (n.xv(j) < d) continue;
        if (j == 1 || n.xv(j) == n.xv(j - 1)) return n.y(j);
        return n.y(j - 1) + (n.y(j) - n.y(j - 1)) * (d - n.xv(j - 1)) / (n.xv(j) - n.xv(j - 1));
    }
    return n.i_NumNodes >= 1 ? n.y(n.i_NumNodes) : 0.0;
}

// Input error 8 stops the run. The caller tests the friction angle in radians against 1e-10.
void Sand_Input_Error_8() {
    Write_Msg_Block({Input_Error_Heading(8), "",
                     "An error was detected in the input data for friction angle.",
                     "Problem:  Zero was input for the friction angle for a sand when computing ",
                     "          a p-y curve using the Reese et al. criteria.", "",
                     "Solution: Check values of soil strength values and revise the input data.", ""});
    Stop_With_Error(Input_Error(8));
}

// Records warning -302 only; the run goes on with the input angle.
void Sand_Warning_302() {
    Write_Msg_Block({"", "**** Warning ****", "",
                     "An unreasonable value for friction angle was input for a Reese sand layer. ",
                     "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                     "The input data should be checked for correctness.", "",
                     "The input value for friction angle was used in computations.", ""});
    Record_Warning(-302);
}

// Reports input error 9 through Input_Check_Error, naming layer k in the second line.
void Sand_Input_Error_9(int k) {
    const std::string layer = "the Reese sand criteria for layer " + Int_Text(k) + ".";
    Input_Check_Error(9,
                          {"An error was found in the input data when computing a p-y curve using ", layer, "",
                           "Problem:  The angle of the ground slope can not be greater than the ",
                           "internal friction angle of the sand.", "",
                           "Solution:  Set the value for slope angle to be less than the angle of friction."});
}

// Runtime error 31 (curve branch) or 32 (small-deflection branch): Es is not a number.
void Sand_Modulus_Not_A_Number(int i, bool small_deflection) {
    // The branch chooses both the error number and the first words; the run then stops with that
    // runtime error.
    const int n = small_deflection ? 32 : 31;
    const std::string what = small_deflection ? "The default value" : "The computed value";
    Write_Error_Block(Runtime_Error_Heading(n),
                      {what + " of soil modulus computed in Reese Sand is not-a-number for node number " +
                           Int_Text(i),
                       "", "This problem is usually due to a required soil property being left equal to zero."},
                      false, 0);
    Stop_Runtime_Error(n);
}

// The report block of one requested depth, in this order: the echoed soil values, the resistances
// and curve parameters, the note on the curve's shape, then the 17-row table. Each row is also
// sent to the plot records.
void Sand_Report(int k, int i, double xp, double xg, const ReeseSand& s, double pmult, double ymult,
                 bool default_k) {
    const bool cyclic = on(g.pd.b_CyclicLoading);
    const bool us = g.pd.IUNITS == kUnitsUS;
    PY_Report_Title(cyclic ? "p-y Curve in Sand Computed Using Reese Criteria for Cyclic Loading Conditions"
                           : "p-y Curve in Sand Computed Using Reese Criteria for Static Loading Conditions");
    PY_Report_Int("Soil Layer Number", k);
    PY_Report_Depths(xp, xg);
    PY_Report_Angles("Pile Batter");
    PY_Report_Value("Equivalent Depth (see note)", s.x, 3, Unit_Length());
    PY_Report_Value("Pile Diameter, b", s.b, 3, Unit_Length());
    PY_Report_Value("Angle of Friction", fn_Degrees(s.w.phi), 3, "degrees");
    if (us)
        PY_Report_Value("Avg. Eff. Unit Weight", s.gamma * kCubicInchesPerCubicFoot, 5, Label(g.units.ForceLabel) + "/ft**3");
    else
        PY_Report_Value("Avg. Eff. Unit Weight", s.gamma, 5, Unit_Unit_Weight());
    PY_Report_Value("kpy", s.k, 3, Label(g.units.UnitWeightLabel));
    PY_Report_Value("K active", s.w.Ka0, 3);
    PY_Report_Value("K passive", s.w.Kp, 3);
    PY_Report_Value("K0", s.w.K0, 3);
    const std::string fpl = Unit_Force_Per_Length();
    PY_Report_Value("Pst", s.pst, 3, fpl);
    PY_Report_Value("Psd", s.psd, 3, fpl);
    PY_Report_Value(s.psd <= s.pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)", s.ps, 3, fpl);
    PY_Report_Value(cyclic ? "A (cyclic)" : "A (static)", s.A, 4);
    PY_Report_Value(cyclic ? "B (cyclic)" : "B (static)", s.B, 4);
    PY_Report_Value("C = Pm/(Ym^(1/n))", s.C, 4);
    PY_Report_Value("n = Pm/(m Ym)", s.n, 4);
    PY_Report_Value("m = (Pu-Pm)/(Yu-Ym)", s.m, 4);
    PY_Report_Value("Yk = [c/(kx)]^(n/(n-1))", s.yk, 4, Unit_Length());
    PY_Report_Value("Pk", s.pk, 3, fpl);
    PY_Report_Value("Ym = b/60", s.ym, 4, Unit_Length());
    PY_Report_Value("Pm = B ps", s.pm, 3, fpl);
    PY_Report_Value("Yu = 3b/80", s.yu, 4, Unit_Length());
    PY_Report_Value("Pu = A Ps", s.pu, 3, fpl);
    PY_Report_Value("Es,lim", s.kx, 3, Unit_Force_Per_Length_Per_Length());
    PY_Report_Multipliers(pmult, ymult);
    Report_Blank_Lines(1);
    PY_Report_Depth_Note();
    switch (s.shape) {
        case 1: Report_Line("This curve has the normal shape for a Reese sand p-y curve where Yk < Ym < Yu."); break;
        case 2: Report_Line("This curve has a tri-linear shape for a Reese sand p-y curve because Ym < Yk < Yu."); break;
        case 3: Report_Line("This curve has a bi-linear shape for a Reese sand p-y curve because Ym < Yu < Yk."); break;
        default: break;
    }
    if (s.shape != 0) Report_Blank_Lines(1);
    // The y label starts in column 10, and padding to 25 characters starts the p label in column
    // 26.
    std::string head = std::string(9, ' ') + "y, " + Label(g.units.LengthLabel);
    head.resize(25, ' ');
    Report_Line(head + "p, " + fpl);
    Report_Line("----------------    -----------------");
    // The plot heading is written before the rows and announces 17 points.
    Plot_PY_Curve_Heading(xp, 17, "Line 7:  p-y curve depth in sand, no. p-y points on curve no. ", i);

    double y[18];
    Reese_Sand_Report_Deflections(s, y);
    bool any_marked = false;
    for (int j = 1; j <= 17; ++j) {
        double yj = y[j];
        double p = Reese_Sand_Curve(s, yj);
        // The mark flags a point that lies below both yk and ym, which is on the initial straight
        // line.
        bool marked = j > 1 && yj <= s.yk && yj < s.ym;
        if (s.kx * yj < Reese_Sand_Curve_Unlimited(s, yj)) {
            // The initial straight line cuts the curve: the last two points show the plateau.
            if (j == 16) {
                yj = s.pu / s.kx;
                p = s.pu;
            } else if (j == 17) {
                // The last point sits past the start of the plateau, at pu / kx + 1.025 yu, with p
                // = pu.
                yj = double(0.025f) * s.yu + s.yu + s.pu / s.kx;
                p = s.pu;
            } else {
                p = s.kx * yj;
                marked = true;
            }
            any_marked = true;
        }
        // One marked point is enough to print the footnote after the table.
        any_marked = any_marked || marked;
        // The curve is worked out without the multipliers; they scale only the printed and plotted
        // values.
        Sand_Table_Row(ymult * yj, pmult * p, marked);
        Plot_PY_Curve_Point(ymult * yj, pmult * p, j, "sand");
    }
    if (any_marked) {
        Report_Blank_Lines(1);
        Report_Line("* p value(s) computed using p = k * Eff x * y ");
    }
    if (default_k) {
        Report_Blank_Lines(1);
        Report_Line("The above p-y curve was computed using internal default values of k.");
    }
    Report_Blank_Lines(1);
}

// Node i: its checks and curve, then its modulus and the running layer sum, or its report block.
void Sand_Node(const PyLayer& layer, int i, PyLayerState& state) {
    const int k = layer.k;
    PileNode& nd = g.nodes;
    const bool report = state.report;
    const double theta = g.pd.rd_EffSlopeAngle;
    // Holds the previous node's pu in the layer state, so Sum_Layer_Resistance can add the
    // trapezoid between this node and the one before it.
    double& r_previous = state.carry[0];
    const SandNodeInputs in = Sand_Node_Inputs(i);
    const double xp = in.xp, xg = in.xg, pmult = in.pmult, ymult = in.ymult;
    // in.phi is in radians and in.phid in degrees, so the zero check and the 20 .. 48 degree range
    // use different units.
    if (in.phi < 1.0E-10) Sand_Input_Error_8();
    if (in.phid < 20.0 || in.phid > 48.0) Sand_Warning_302();
    // The slope must be flatter than the friction angle in every sand layer,
    // or the active coefficient of the sloping wedge has no real value.
    if (Slope_Margin(in.phi, theta) < 1.0E-10) Sand_Input_Error_9(k);
    ReeseSand s;
    bool default_k = false;
    Sand_Node_Fields(s, layer, i, in, theta, kReeseK0, default_k);
    // In report mode node i is a requested depth rather than a pile node. The deflection is
    // therefore interpolated from the last solution at xp, and its sign picks the side of the
    // slope.
    const double y_slope = report ? Deflection_At_Depth(xp) : nd.y(i);
    Reese_Sand_Resistance(s, theta, Reese_Same_Side(y_slope, theta));
    const bool cyclic = on(g.pd.b_CyclicLoading);
    Reese_Sand_Shape(s, cyclic ? kReeseACyclic : kReeseAStatic, cyclic ? kReeseBCyclic : kReeseBStatic,
                     kReeseSandAbscissa);
    // Report mode ends here: no modulus is stored and no layer sum is updated.
    if (report) return Sand_Report(k, i, xp, xg, s, pmult, ymult, default_k);
    const double yc = PY_Relative_Deflection(i, ymult);
    double es;
    // Below 1e-14 the secant is undefined, so the initial slope kx is used as the modulus.
    if (yc < 1.0E-14) {
        es = s.kx;
        if (std::isnan(es)) Sand_Modulus_Not_A_Number(i, true);
    } else {
        // yc is already divided by ymult, so the secant divides p by the true deflection yc *
        // ymult. Example: pmult 1, ymult 1, p(0.5) = 100 gives Es = 200.
        es = pmult * Reese_Sand_Curve(s, yc) / (std::fabs(yc) * ymult);
        if (std::isnan(es)) Sand_Modulus_Not_A_Number(i, false);
    }
    PY_Store_Modulus(i, es);
    Sum_Layer_Resistance(layer, i, s.pu, r_previous);
    // For layer 1, when XGround is below kGroundAboveHead, this replaces the running sum with pu
    // times half the layer's thickness.
    if (g.pd.XGround < kGroundAboveHead && k == 1)
        g.soil.rd_LayerResistance(1) = s.pu * 0.5 * (g.pd.XLayerBottom(1) - g.pd.XLayerTop(1));
}

}  // namespace

// There is no layer step, so the dispatcher runs only Sand_Node at each node.
const PyModelSteps PY_Sand = {nullptr, Sand_Node};

}  // namespace tarvex
