// Matlock (1970) soft clay p-y curves, and the same criteria with a J that
// varies with depth: p/pu = 0.5 (y/y50)^(1/3) up to 8 y50 (static), or to
// 3 y50 followed by the cyclic plateau or the reduced resistance above Xr.
//
// The shape of a model file: its curve record and p(y) are in py_curves.h;
// here the model is what it computes at one node of a layer. Its layer step
// (Soft_Clay_Layer) runs once before the nodes: checks and warnings of the
// layer, values every node uses. Its node step (Soft_Clay_Node) builds the
// record of node i from the soil and pile values there (Soft_Clay_Curve), then
// either reports it at a requested depth or keeps the node's secant modulus and
// adds the node to the layer resistance the layering correction reads. The
// dispatcher owns the loop over the layer's nodes: it makes a PyLayerState for
// the run and hands it to both steps, and the values carried from node to node
// (here the previous node's resistances) live in it. The model's steps are a
// PyModelSteps declared in py_models.h; its row in py_model_table.cpp says what
// the reader, the echo and the dispatcher need to know of it.
#include <cmath>
#include <string>

#include "engine/store.h"
#include "engine/elementary.h"
#include "input/input_errors.h"
#include "model/constants.h"
#include "output/fortran_edit.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "soil/py_curves.h"
#include "soil/py_model_support.h"
#include "soil/py_models.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

constexpr double kCyclicPcFactor = 0.7211247682571411;      // 0.5 * 3^(1/3)
constexpr double kHighStrengthUS = 8.68055534362793;        // psi (1,250 psf)
constexpr double kHighStrengthSI = 59.85032272338867;       // kPa

// Lower limits of the strength bands of the default epsilon-50 in kPa.
constexpr double kEps50BandSI[4] = {23.940128326416016, 47.88025665283203, 95.76051330566406, 191.52102661132812};

// Deflections of the reported curve, in multiples of y50.
constexpr int kReportedCurvePoints = 17;
constexpr double kStaticPoints[kReportedCurvePoints] = {0.0, double(0.05f), 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0,
                                                        2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 8.5};
constexpr double kCyclicPoints[kReportedCurvePoints] = {0.0, double(0.05f), double(0.1f), double(0.2f), double(0.3f),
                                                        double(0.4f), 0.5, double(0.6f), double(0.8f), 1.0, 1.5, 2.0,
                                                        2.5, 3.0, 9.0, 15.0, 16.0};

// What tells the two soft clay criteria apart: their numbers and texts.
struct SoftClayModel {
    bool with_j;                     // J from the profile (else 0.5)
    int zero_strength_error;         // input error
    int limit_nan_error, curve_nan_error, no_eps50_error;  // runtime errors
    const char* nan_heading_curve;   // heading of the curve-branch error
    const char* model_text;          // "soft clay" / "API soft clay" in the error blocks
    const char* title;               // report title up to "for"
    const char* j_label;
    const char* y50_label;
    const char* xr_label;
    const char* cycles_unit;
    const char* plot_curve_label;
    const char* plot_point_text;
    const char* warning_end;
};

constexpr SoftClayModel kMatlockCriteria = {
    false, 12, 33, 34, 37, "**** Runtime Error No. 34 ****", "soft clay",
    "p-y Curve Computed Using the Soft Clay Criteria", "J", "Y50", "X_r", "cycles",
    "Line 7:  p-y curve depth in soft clay, no. p-y points on curve no. ", "soft clay",
    ") when computing the p-y curve for soft clay."};
constexpr SoftClayModel kSoftClayJCriteria = {
    true, 71, 35, 36, 38, "**** Runtime Error No 36. ****", "API soft clay",
    "p-y Curve Computed Using the Soft Clay Criteria with J", "J parameter", "y_50", "Xr", "",
    "Line 7:  p-y curve depth in soft clay with J, no. points on p-y curve no. ", "API soft clay",
    ") when computing the p-y curve for soft clay with J."};

double Default_Eps50(const SoftClayModel& m, double c) {
    const double* band;
    if (g.pd.IUNITS == kUnitsUS)
        band = kEps50BandUS;
    else if (g.pd.IUNITS == kUnitsSI)
        band = kEps50BandSI;
    else
        Stop_Runtime_Error(m.no_eps50_error);  // generic units have no default
    int n = 0;
    while (n < 4 && c >= band[n]) ++n;
    return kEps50Default[n];
}

[[noreturn]] void Stop_Zero_Strength(const SoftClayModel& m, const PyLayer& layer, int i, const SoftClayCurve& s) {
    const int k = layer.k;
    const std::string where = "Layer no. = " + Int_Text(k) + ", Node no. = " + Int_Text(i) +
                              ", Top node in layer = " + Int_Text(layer.top) + ", Elevation = " + Edit_F(s.xp, 10, 3) +
                              ", c(x) = " + Edit_F(s.c, 10, 3);
    const std::string problem = std::string("Problem:  A negative or zero value of cohesion was input for a ") +
                                (m.with_j ? "soft clay soil with J." : "soft clay soil.");
    auto block = [&](Channel& ch, bool report) {
        Write_Channel_Block(ch, {Input_Error_Heading(m.zero_strength_error), "",
                       "An error was detected that is related to an incompatibility between the input ",
                       "data defining soil layering and soil shear strength values when computing a ",
                       "p-y curve using the Matlock soft clay criteria.", "", problem, "",
                       "Solution:  Please compare the depth values for soil layering and soil shear ",
                       "strength values and revise the input data.", ""});
        if (!report) return Put_Line(ch, where);
        Put_Line(ch, where + ", Pile length = " + Edit_F(g.nodes.rd_PileLength, 10, 3));
        Put_Line(ch, ", ITOP = " + Int_Text(layer.top) + ", IBOT = " + Int_Text(layer.bottom));
    };
    block(g_Out.msg, false);
    block(g_Out.report, true);
    Stop_Input_Error(m.zero_strength_error);
}

[[noreturn]] void Stop_Modulus_Not_A_Number(const SoftClayModel& m, int i, bool limit_branch) {
    const std::string what = limit_branch ? "The default value of soil modulus computed in "
                                          : "The computed value of soil modulus computed in ";
    Write_Channel_Block(g_Out.report,
              {limit_branch ? Runtime_Error_Heading(m.limit_nan_error) : std::string(m.nan_heading_curve), "",
               what + m.model_text + " is not-a-number for node number " + Int_Text(i), "",
               "This problem is usually due to a required soil property being left equal to zero."});
    Stop_Runtime_Error(limit_branch ? m.limit_nan_error : m.curve_nan_error);
}

// Steps common to both modes: the soil values, the equivalent depth and the
// resistances of the curve at node i of layer k.
SoftClayCurve Soft_Clay_Curve(const SoftClayModel& m, const PyLayer& layer, int i) {
    const ProblemData& pd = g.pd;
    const PileNode& nd = g.nodes;
    SoftClayCurve s;
    s.cyclic = on(pd.b_CyclicLoading);
    s.xp = PY_Node_Depth(i);
    s.xg = s.xp - pd.XGround;
    s.b = PY_Pile_Width(i);
    s.c = fn_c(s.xp);
    const bool at_interface = on(g.soil.b_AtNode);
    s.gamma = fn_GammaAvg(s.xp);
    s.J = m.with_j ? fn_J(s.xp) : kMatlockJ;
    s.pm = fn_pMultiplier(nd.xa(i));
    s.ym = fn_yMultiplier(nd.xa(i));
    if (!at_interface) {
        if (pd.IUNITS == kUnitsUS && s.c > kHighStrengthUS) Record_Warning(-3041);
        if (pd.IUNITS == kUnitsSI && s.c > kHighStrengthSI) Record_Warning(-3042);
    }
    s.eps50 = fn_Eps50(s.xp);
    if (s.eps50 <= 0.0) s.eps50 = Default_Eps50(m, s.c);
    s.y50 = 2.5 * s.eps50 * s.b;
    if (i > layer.top && s.c < kNoStrength) Stop_Zero_Strength(m, layer, i, s);

    LayerTopProperties top;
    top.b = s.b;
    top.c = s.c;
    top.gamma = s.gamma;
    top.J = s.J;
    s.x = PY_Equivalent_Depth(layer, i, s.xp, s.xg, top);

    const double beta = pd.rd_EffSlopeAngle;
    s.F = Sloping_Ground_Factor(nd.y(i), beta);
    if (s.c < kNoStrength) {
        // Strength growing from zero at the top of the layer: no resistance at
        // the node, the limit of the criteria as c goes to zero.
        s.Np_level = 0.0;
        s.Xr = 2.5 * s.b;
        return s;
    }
    if (m.with_j)
        s.Np_level = s.gamma * s.x / s.c + 3 + s.J * s.x / s.b;
    else
        s.Np_level = s.x * s.J / s.b + 3 + s.x * s.gamma / s.c;
    s.Xr = 6 * s.b * s.c / (s.b * s.gamma + s.J * s.c);
    if (s.Xr < 2.5 * s.b) s.Xr = 2.5 * s.b;
    const double Np = std::fabs(beta) > 1.0E-20 ? s.Np_level * s.F : s.Np_level;
    s.pu = Np >= 9 ? 9 * s.c * s.b : s.c * s.b * Np;
    s.pc = kCyclicPcFactor * s.pu;
    s.pd = s.pc * s.x / s.Xr;
    s.es_lim = s.pu * kLimitSlopeFactor / (s.y50 * kLimitSlopeY);
    return s;
}

// The secant modulus of node i at its deflection relative to the soil.
void Soft_Clay_Modulus(const SoftClayModel& m, int i, const SoftClayCurve& s) {
    const double yc = PY_Relative_Deflection(i, s.ym);
    const bool limit_branch = yc < kSmallY * s.y50;
    const double es = limit_branch ? s.es_lim : s.pm * Soft_Clay_P(s, yc) / (s.ym * yc);
    if (std::isnan(es)) Stop_Modulus_Not_A_Number(m, i, limit_branch);
    PY_Store_Modulus(i, es);
}

// Running sum of the ultimate resistance of layer k over its nodes: the
// previous node's values, carried in the layer state.
struct LayerSum {
    double& pu;
    double& pc;
    double& pd;
    explicit LayerSum(PyLayerState& state) : pu(state.carry[0]), pc(state.carry[1]), pd(state.carry[2]) {}
};

void Sum_Soft_Clay_Resistance(const SoftClayModel& m, const PyLayer& layer, int i, const SoftClayCurve& s,
                              LayerSum prev) {
    const ProblemData& pd = g.pd;
    const int k = layer.k;
    double& r = g.soil.rd_LayerResistance(k);
    const double h = g.nodes.rd_PileLength / double(pd.i_NumIncrements);
    // The reduced cyclic resistance of the sum; soft clay keeps pc below Xr.
    const double pdr = m.with_j || s.x < s.Xr ? s.pd : s.pc;
    if (i == layer.top) {
        r = 0.0;
    } else if (!on(pd.b_CyclicLoading)) {
        r += (prev.pu + s.pu) * h / 2;
    } else {
        r += (prev.pc + s.pc) * h / 2;
        if (s.x < s.Xr) r += (prev.pd + pdr) * h / 2;
    }
    if (i == layer.bottom) r += s.pu * h;
    if (pd.XGround < kGroundAboveHead && k == 1)
        r = (3 * s.c * s.b + s.pu) * 0.5 * (pd.XLayerBottom(1) - pd.XLayerTop(1));
    prev.pu = s.pu;
    prev.pc = s.pc;
    prev.pd = pdr;
}

void Report_Soft_Clay_Curve(const SoftClayModel& m, int k, int i, const SoftClayCurve& s) {
    const ProblemData& pd = g.pd;
    const bool us = pd.IUNITS == kUnitsUS;
    const bool cycles = g.soil.rd_NumCycles >= 2;
    const std::string len = Unit_Length();
    const std::string force(g.units.ForceLabel.trimmed());
    PY_Report_Title(std::string(m.title) + (cycles ? " for Cyclic Loading Conditions" : " for Static Loading Conditions"));
    PY_Report_Int("Soil Layer Number", k);
    PY_Report_Depths(s.xp, s.xg);
    PY_Report_Angles("Pile Batter");
    if (m.with_j && us) {
        PY_Report_Value("Equivalent Depth", s.x / kInchesPerFoot, 3, "ft");
        PY_Report_Value("Pile Diameter", s.b, 3, len);
        PY_Report_Value("Cohesion, c", s.c * kSquareInchesPerSquareFoot, 3, force + "/ft**2");
        PY_Report_Value("Avg Eff Unit Weight", s.gamma * kCubicInchesPerCubicFoot, 5, force + "/ft**3");
    } else {
        PY_Report_Value("Equivalent Depth", s.x, 3, len);
        PY_Report_Value("Pile Diameter", s.b, 3, len);
        PY_Report_Value("Cohesion, c", s.c, 3, Unit_Stress());
        PY_Report_Value("Avg Eff Unit Weight", s.gamma, 5, Unit_Unit_Weight());
    }
    PY_Report_Value("Epsilon50 parameter", s.eps50, 5);
    PY_Report_Value(m.j_label, s.J, 3);
    PY_Report_Value("Transition Depth Xr", s.Xr, 3, len);
    PY_Report_Value("pu_s", s.c * s.b * s.Np_level, 3, Unit_Force_Per_Length());
    PY_Report_Value("pu_d", 9 * s.c * s.b, 3, Unit_Force_Per_Length());
    PY_Report_Value(m.y50_label, s.y50, 5, len);
    PY_Report_Multipliers(s.pm, s.ym);
    if (cycles) {
        PY_Report_Value("Number of cycles of loading", g.soil.rd_NumCycles, 0, m.cycles_unit);
        PY_Report_Value(m.xr_label, s.Xr, 3, len);
    }
    Plot_PY_Curve_Heading(s.xp, kReportedCurvePoints, m.plot_curve_label, i);
    PY_Report_Value("Sloping Ground Factor", s.F, 3);
    PY_Report_Value("pu_static", s.pu, 3, Unit_Force_Per_Length());
    if (cycles) PY_Report_Value("pu_cyclic", s.pc, 3, Unit_Force_Per_Length());

    // Soft clay heads its p column with the whole force-per-length label
    // (blank-padded), soft clay with J with force "/" length composed.
    PY_Report_Table_Head(m.with_j ? Unit_Force_Per_Length() : std::string(g.units.ForcePerLengthLabel.view()));
    const double* mult = on(pd.b_CyclicLoading) ? kCyclicPoints : kStaticPoints;
    for (int j = 1; j <= kReportedCurvePoints; ++j) {
        const double y = mult[j - 1] * s.y50;
        const double y_out = s.ym * y, p_out = s.pm * Soft_Clay_P(s, y);
        PY_Report_Table_Row(y_out, p_out);
        Plot_PY_Curve_Point(y_out, p_out, j, m.plot_point_text);
        if (j >= 2 && y < kSmallY * s.y50) {
            Report_Blank_Lines(1);
            Report_Line("**** Warning ****");
            Report_Blank_Lines(1);
            Report_Line("The pile deflection is less than 0.00001*Y50.");
            Report_Line("Tarvex used the limiting value of soil modulus (= " + Edit_E(s.es_lim, 12, 4) + Unit_Stress());
            Report_Line(m.warning_end);
        }
    }
}

// Before the nodes: the slope the clay criteria allow.
void Soft_Clay_Layer(const PyLayer&, PyLayerState&) { Check_Clay_Slope(); }

// Node i: its curve, then its modulus and the running layer sum, or its report block.
void Soft_Clay_Node(const SoftClayModel& m, const PyLayer& layer, int i, PyLayerState& state) {
    const SoftClayCurve s = Soft_Clay_Curve(m, layer, i);
    if (state.report) return Report_Soft_Clay_Curve(m, layer.k, i, s);
    Soft_Clay_Modulus(m, i, s);
    Sum_Soft_Clay_Resistance(m, layer, i, s, LayerSum(state));
}

}  // namespace

const PyModelSteps PY_SoftClay = {
    Soft_Clay_Layer,
    [](const PyLayer& layer, int i, PyLayerState& state) { Soft_Clay_Node(kMatlockCriteria, layer, i, state); }};
const PyModelSteps PY_SoftClyJ = {
    Soft_Clay_Layer,
    [](const PyLayer& layer, int i, PyLayerState& state) { Soft_Clay_Node(kSoftClayJCriteria, layer, i, state); }};

}  // namespace tarvex
