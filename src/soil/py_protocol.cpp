// Shared steps of the p-y model routines.
#include "soil/py_protocol.h"

#include <cmath>

#include "engine/elementary.h"
#include "engine/store.h"
#include "input/input_errors.h"
#include "model/constants.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"
#include "soil/layering.h"
#include "soil/py_model_support.h"
#include "solver/pile_nodes.h"

namespace tarvex {

namespace {

// This threshold applies to the deflection argument of Sloping_Ground_Factor as well as to the
// slope angle.
constexpr double kZeroAngle = 1.0E-20;          // slope or deflection taken as zero
constexpr double kLayerAboveHead = -1.0E-8;     // layer bottom above the pile head
constexpr int kReportLabelWidth = 55;           // "= " of a parameter line in column 56

// The label is padded to 55 characters and followed by "= ", so the value that follows starts in
// column 58.
void Report_Label(std::string_view label) {
    Report_Text(Fixed(label, kReportLabelWidth));
    Report_Text("= ");
}

void Report_Unit(std::string_view unit) {
    if (!unit.empty()) Report_Text(" " + std::string(unit));
    End_Line();
}

}  // namespace

bool PY_Report_Mode() { return on(g.soil.b_ReportMode); }

// Report mode reads the xa depths, and the solution reads the xv depths of the node.
double PY_Node_Depth(int i) { return PY_Report_Mode() ? g.nodes.xa(i) : g.nodes.xv(i); }

// The width comes from the pile section at depth xa of node i, in both modes.
double PY_Pile_Width(int i) {
    return Pile_Properties_At(g.nodes.xa(i)).width;
}

// Layer 1 uses xg, the depth below ground. Below it, with no rock layer above, the layering
// correction runs once per layer at its top node in the solution and fills rd_XeqTop(k). Report
// mode only reuses that value, so a solution pass must come first. Example: xp = 120, layer top
// 100, XeqTop 80 give x = 100. With rock above, x stays xg.
double PY_Equivalent_Depth(const PyLayer& layer, int i, double xp, double xg, const LayerTopProperties& top) {
    const ProblemData& pd = g.pd;
    const int k = layer.k;
    double x = xg;
    if (k == 1) return x;
    if (g.soil.i_RockLayersAbove == 0) {
        if (i == layer.top && !PY_Report_Mode()) Layering_Correction(k, top, xg);
        x = xp - pd.XLayerTop(k) + g.soil.rd_XeqTop(k);
    }
    // When layer 1 or layer 2 ends above the pile head, this overrides both cases above: the depth
    // is measured from the top of layer 1.
    if (pd.XLayerBottom(1) < kLayerAboveHead || pd.XLayerBottom(2) < kLayerAboveHead) x = xp - pd.XLayerTop(1);
    return x;
}

// The factor is 1 when y or beta is effectively zero. When y and beta share a sign it is
// 1/(1+tan|beta|); beta = 0.1 rad gives 0.909. Otherwise, with half_sqrt2 = sqrt(2)/2 and a = 0.1,
// it gives 0.995*0.7071/cos(0.885) = 1.11, growing without bound as |beta| nears pi/4.
double Sloping_Ground_Factor(double y, double beta, double half_sqrt2) {
    if (std::fabs(y) < kZeroAngle || std::fabs(beta) < kZeroAngle) return 1.0;
    const double a = std::fabs(beta);
    if ((y > 0.0) == (beta > 0.0)) return 1.0 / (1.0 + Tan(a));
    return Cos(a) * half_sqrt2 / Cos(a + kQuarterPi);
}

// The slope passes only if |beta| < pi/4, so exactly 45 degrees is rejected. Otherwise input error
// 86 is raised, quoting the slope in degrees as F10.3.
void Check_Clay_Slope() {
    constexpr int kSteepSlopeError = 86;
    const double beta = g.pd.rd_EffSlopeAngle;
    if (std::fabs(beta) < kQuarterPi) return;
    Input_Check_Error(kSteepSlopeError,
                          {"Problem:  The effective slope of the ground surface (ground slope minus pile batter) is " +
                               Edit_F(fn_Degrees(beta), 10, 3) + " degrees.",
                           "The p-y criteria for clay can only be used for effective slopes flatter than 45 degrees.",
                           "", "Solution:  Reduce the ground slope angle or the pile batter angle so that the ",
                           "effective slope is less than 45 degrees.", ""});
}

// The result is 0 when y equals ys. ym is the y-multiplier and must be nonzero.
double PY_Relative_Deflection(int i, double ym) { return std::fabs(g.nodes.y(i) - g.nodes.ys(i)) / ym; }

void PY_Store_Modulus(int i, double es) {
    PileNode& nd = g.nodes;
    nd.Es(i) = es;
    // q is written only with soil movement loading; otherwise q(i) keeps its earlier value.
    // Example: ys = 0.5, Es = 200, W = 10 give q = 110.
    if (g.pd.i_NumSoilMovePts >= 1) nd.q(i) = nd.ys(i) * es + nd.W(i);
}

void PY_Report_Title(std::string_view title) {
    // Any partly written line is ended first, so the title always starts on its own line after two
    // blank lines.
    if (g_Out.report.open) End_Line();
    Report_Blank_Lines(2);
    Report_Line(title);
    Report_Blank_Lines(1);
}

// The value is written in F12.<decimals>; a non-empty unit follows after one blank, and the line
// is then ended.
void PY_Report_Value(std::string_view label, double value, int decimals, std::string_view unit) {
    Report_Label(label);
    Report_Text(Edit_F(value, 12, decimals));
    Report_Unit(unit);
}

void PY_Report_Int(std::string_view label, int value, std::string_view unit) {
    Report_Label(label);
    Report_Text(Edit_I(value, 12));
    Report_Unit(unit);
}

// A blank line comes first. The head is 5 blanks, then "y, <length label>" padded to 19
// characters, then "p, " and the unit.
void PY_Report_Table_Head(std::string_view p_unit) {
    Report_Blank_Lines(1);
    Report_Line(std::string(5, ' ') + Fixed("y, " + std::string(g.units.LengthLabel.view()), 19) + "p, " +
                std::string(p_unit));
    Report_Line("----------------    -----------------");
}

// The row is 3 blanks, y in a 12-character field, 5 blanks and p in a 12-character field, which
// lines up under the head above.
void PY_Report_Table_Row(double y, double p) {
    Write_Blanks(3);
    Write_Real_Field(y, 12);
    Write_Blanks(5);
    Write_Real_Field(p, 12);
    End_Line();
}

}  // namespace tarvex
