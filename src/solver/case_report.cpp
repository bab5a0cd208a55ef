// Pile response report of a load case: walks the nodes from the head to the tip
// once more, writes the table of computed values, the nodal plot records and
// the output summary, checks the equilibrium of the solution segment by
// segment, and keeps the head values and maxima of the case.
#include "solver/case_report.h"

#include <cmath>
#include <string>

#include "engine/store.h"
#include "output/channel.h"
#include "output/fortran_edit.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "solver/solver.h"
#include "solver/stiffness_matrix.h"

namespace tarvex {
namespace {

constexpr double kPrintZero = 1.0E-20;           // smaller magnitudes print as 0
constexpr double kImbalanceLimitUS = 1.0;        // in-lbs
constexpr double kImbalanceLimitSI = 0.00011298; // kN-m, the same moment
constexpr double kFixedHeadSlope = 1.0E-10;      // a smaller specified slope means a fixed head
constexpr int kHeadLabelWidth = 55;              // "= " stands in columns 56 and 57
constexpr int kHeadValueWidth = 15;

double Printed(double x) { return std::fabs(x) < kPrintZero ? 0.0 : x; }
bool US() { return g.pd.IUNITS == kUnitsUS; }
bool SI() { return g.pd.IUNITS == kUnitsSI; }

// The pile-head conditions block of each load type: its title, whether an
// empty line follows the title, and its three value lines.
enum class Form { F3, F6, E3 };
// One value line of a head block: its label, padded to kHeadLabelWidth when printed, its number
// format, and the unit text for US and for SI.
struct HeadValue {
    const char* label;
    Form form;
    const char *us, *si;
};
struct HeadBlock {
    const char* title;
    bool blank_after_title;
    HeadValue line[3];
};
// Indexed by load type minus one; the three lines of each block take LoadCond1, LoadCond2 and
// AxialThrust of the case in that order. Only types 1 and 2 put an empty line after the title.
constexpr HeadBlock kHeadBlocks[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)", true,
     {{"Shear force at pile head", Form::F3, "lbs", "kN"},
      {"Applied moment at pile head        ", Form::F3, "in-lbs", "kN-m"},
      {"Axial thrust load on pile head     ", Form::F3, "lbs", "kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", true,
     {{"Shear force at pile head", Form::F3, "lbs", "kN"},
      {"Rotation of pile head   ", Form::E3, "radians", "radians"},
      {"Axial load at pile head ", Form::F3, "lbs", "kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)", false,
     {{"Shear force at pile head", Form::F3, "lb", "kN"},
      {"Rotational stiffness    ", Form::F3, "in-lb/rad", "kN-m/rad"},
      {"Axial load at pile head ", Form::F3, "lbs", "kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)", false,
     {{"Displacement of pile head", Form::F6, "inches", "meters"},
      {"Moment at pile head      ", Form::F3, "in-lbs", "kN-m"},
      {"Axial load at pile head  ", Form::F3, "lbs", "kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)", false,
     {{"Displacement of pile head", Form::F6, "inches", "meters"},
      {"Rotation of pile head    ", Form::E3, "radians", "radians"},
      {"Axial load on pile head  ", Form::F3, "lbs", "kN"}}},
};

// F3 and F6 print fixed with 3 or 6 decimals and E3 in exponent form, all 15 wide; any system
// other than US takes the SI text, though the caller returns early for systems other than these
// two.
void Head_Value_Line(const HeadValue& v, double x) {
    std::string value = v.form == Form::F3   ? Edit_F(x, kHeadValueWidth, 3)
                        : v.form == Form::F6 ? Edit_F(x, kHeadValueWidth, 6)
                                             : Edit_E(x, kHeadValueWidth, 3);
    Report_Line(Fixed(v.label, kHeadLabelWidth) + "= " + value + " " + (US() ? v.us : v.si));
}

void Write_Head_Conditions(int j) {
    const ProblemData& pd = g.pd;
    const int type = pd.i_LoadType(j);
    // Nothing is written for a unit system other than US or SI, or for a load type outside 1 to 5,
    // which keeps the index within the five entries of kHeadBlocks.
    if ((!US() && !SI()) || type < 1 || type > 5) return;
    const HeadBlock& block = kHeadBlocks[type - 1];
    Report_Line(block.title);
    if (block.blank_after_title) Report_Blank_Lines(1);
    const double values[3] = {pd.rd_LoadCond1(j), pd.rd_LoadCond2(j), pd.rd_AxialThrust(j)};
    for (int k = 0; k < 3; ++k) Head_Value_Line(block.line[k], values[k]);
    Report_Blank_Lines(1);
    // For type 2 the second value is the head rotation; a magnitude below 1e-10, such as 5e-11,
    // prints the fixed-head note.
    if (type == 2) {
        Report_Line(std::fabs(values[1]) < kFixedHeadSlope
                        ? "(Zero slope for this load indicates fixed-head conditions)"
                        : "(Non-zero slope for this load does indicates rotated pile-head condition)");
        Report_Blank_Lines(1);
    }
}

void Write_Case_Heading(int j) {
    Report_Blank_Lines(2);
    Report_Line(Rule('-'));
    Report_Line(std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
    // With LRFD the title names an LRFD case, and the combination name follows after the closing
    // rule.
    if (on(g.pd.b_UseLRFD))
        Report_Line(std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + Int_Text(j));
    else
        Report_Line(std::string(19, ' ') + "for Lateral Loading for Load Case Number " + Int_Text(j));
    Report_Line(Rule('-'));
    Report_Blank_Lines(1);
    if (on(g.pd.b_UseLRFD)) {
        Report_Blank_Lines(1);
        Report_Line("Load Case No. " + Int_Text(j) + ":  " + std::string(g.pd.ComboName(j).view()));
        Report_Blank_Lines(2);
    }
}

void Write_Table_Heading() {
    if (!US() && !SI()) return;
    Report_Line("   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  Soil Spr.   Distrib. ");
    Report_Line("     X         y        Moment     Force         S       Stress   Stiffness      p         Es*h    Lat. Load ");
    Report_Line(US() ? "   inches    inches     in-lbs      lbs       radians     psi*      lb-in^2    lb/in      lb/inch    lb/inch "
                     : "   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     kN/m        kN/m      kN/m    ");
    std::string rule;
    // Ten dash fields 10 wide separated by single spaces, 109 characters in all.
    for (int k = 0; k < 10; ++k) rule += (k ? " " : "") + std::string(10, '-');
    Report_Line(rule);
}

void Write_Table_Row(int i, double y, double m, double v, double s, double stress, double p) {
    const PileNode& nd = g.nodes;
    const int n = nd.i_NumNodes;
    // The soil spring column is Es times the increment length, halved at the head and tip nodes;
    // Es 100 and increment 12 give 1200, or 600 at node 1 and node n.
    double spring = nd.Es(i) * nd.rd_IncrementLength;
    if (i == 1 || i == n) spring *= 0.5;
    Write_Real_Field(nd.xa(i), 10);
    // Depth takes 10 columns and the nine other values 11 each, in the order of the heading
    // columns.
    for (double x : {y, m, v, s, stress, nd.EI(i), p, spring, nd.q(i)}) Write_Real_Field(x, 11);
    End_Line();
}

void Write_Stress_Footnote() {
    const ProblemData& pd = g.pd;
    // Starts true, so a problem with no sections gets the short elastic note; a single section of
    // any other type switches to the nonlinear note.
    bool all_elastic = true;
    for (int s = 1; s <= pd.i_NumSections; ++s)
        if (pd.Section(s).i_SectionType != kElasticPile) all_elastic = false;
    Report_Blank_Lines(1);
    if (all_elastic) {
        Report_Line("* The above values of total stress are combined axial and bending stress. ");
    } else {
        Report_Line("* This analysis makes computations of pile response using nonlinear moment-curvature relationships. ");
        Report_Line("  The above values of total stress are computed for combined axial and bending stress in elastic ");
        Report_Line("  sections and do not equal actual stresses in concrete and steel in the range of nonlinear bending. ");
    }
    Report_Blank_Lines(1);
}

// Sign changes of the deflection from node to node, the value below the tip included.
int Count_Zero_Deflection_Points() {
    const PileNode& nd = g.nodes;
    int count = 0;
    // Compares each node with the next, node n with n+1, and counts strict sign changes only:
    // deflections 0.2, 0.0, -0.1 count none, since the exact zero breaks both pairs.
    for (int i = 1; i <= nd.i_NumNodes; ++i) {
        const double a = nd.y(i), b = nd.y(i + 1);
        if ((a > 0 && b < 0) || (a < 0 && b > 0)) ++count;
    }
    return count;
}

void Summary_Real_Line(std::string_view label, double x, std::string_view us, std::string_view si) {
    Report_Text(label);
    Write_Real_Field(x, 14);
    Report_Text(US() ? us : si);
    End_Line();
}

void Summary_Int_Line(std::string_view label, int k) {
    Report_Text(label);
    Write_Int_Field(k, 14);
    End_Line();
}

void Write_Output_Summary(int j, int iterations, int zero_points) {
    if (!US() && !SI()) return;
    const SolutionState& s = g.sol;
    Report_Blank_Lines(1);
    Report_Line("Output Summary for Load Case No. " + Int_Text(j) + ":");
    Report_Blank_Lines(1);
    Summary_Real_Line("Pile-head deflection             = ", g.nodes.y(1), " inches", " meters");
    Summary_Real_Line("Computed slope at pile head      = ", g.rep.rd_CaseTopSlope(j), " radians", " radians");
    Summary_Real_Line("Maximum bending moment           = ", s.rd_MaxMoment, " inch-lbs", " kN-m");
    Summary_Real_Line("Maximum shear force              = ", s.rd_MaxShear, " lbs", " kN");
    Summary_Real_Line("Depth of maximum bending moment  = ", s.rd_MaxMomentX, " inches below pile head",
                      " meters below pile head");
    Summary_Real_Line("Depth of maximum shear force     = ", s.rd_MaxShearX, " inches below pile head",
                      " meters below pile head");
    Summary_Int_Line("Number of iterations             = ", iterations);
    Summary_Int_Line("Number of zero deflection points = ", zero_points);
    Report_Blank_Lines(1);
}

void Write_Imbalance_Warning() {
    const CaseResults& r = g.rep;
    const bool us = US();
    const std::string force_unit = Unit_Force();
    // Writes the shared warning text to a channel, ending it first if it is open; the report and
    // the message channel differ only in the heading number and the imbalance lines written after
    // it.
    auto body = [&](Channel& ch, std::string_view heading) {
        if (ch.open) End(ch);
        Blank_Lines(ch, 2);
        Put_Line(ch, heading);
        Blank_Lines(ch, 1);
        Put_Line(ch, "Force and moment imbalances may be too large for a good solution.");
        Blank_Lines(ch, 1);
        Put_Line(ch, "The cause of the imbalance may be due to extreme changes in magnitude");
        Put_Line(ch, "of nonlinear bending stiffness within three nodal points of the top of the pile");
        Put_Line(ch, "which may affect the finite difference computation of shear force.");
        Blank_Lines(ch, 1);
        Put_Line(ch, "Please examine curves and printed output for deflection, moment, shear force,");
        Put_Line(ch, "and number of iterations to determine if computed values are reasonable.");
        Put_Line(ch, "If the shear force shows large changes, increase the number of nodal points");
        Put_Line(ch, "(pile increments) and repeat the analysis.");
        Blank_Lines(ch, 1);
    };
    body(g_Out.report, us ? "**** Warning - POSSIBLE SOLUTION ERROR 5501 ****" : "**** Warning - Possible Solution Error 5501 ****");
    Report_Line("Maximum internal moment imbalance for pile        = " + Real_Field(r.rd_MaxMomentImbalance, 12) + " " +
                Unit_Moment());
    Report_Line("Maximum internal lateral force imbalance for pile = " + Real_Field(r.rd_MaxForceImbalance, 12) + " " +
                force_unit);
    body(g_Out.msg, us ? "**** Warning - POSSIBLE SOLUTION ERROR 550 ****" : "**** Warning - Possible Solution Error 550 ****");
    // The message channel also names the node of each largest imbalance.
    Put_Line(g_Out.msg, "Maximum internal moment imbalance for pile solution         = " +
                            Edit_E(r.rd_MaxMomentImbalance, 12, 5) + " " + Unit_Moment() + " at node " +
                            Int_Text(r.i_MaxMomentImbalanceNode));
    Put_Line(g_Out.msg, "Maximum internal lateral force imbalance for pile  solution = " +
                            Edit_E(r.rd_MaxForceImbalance, 12, 5) + " " + force_unit + " at node " +
                            Int_Text(r.i_MaxForceImbalanceNode));
}

// Net lateral load per unit length at node m: distributed load less soil reaction.
double Net_Load(int m) { return g.nodes.q(m) - g.nodes.Es(m) * g.nodes.y(m); }

}  // namespace

// Checks the increment from node i-2 to node i-1. The carried values in g.rep hold shear Vb, slope
// Sb and moment Mb at node i-2 and moment Ma at node i-1, so calls must run i = 3 to n in order
// and then n+1 once, after the moments of nodes 1 and 2 have been seeded.
void Check_Equilibrium(int i, double Mi) {
    const PileNode& nd = g.nodes;
    const SolutionState& sol = g.sol;
    CaseResults& r = g.rep;
    const int n = nd.i_NumNodes;
    const double h = nd.rd_IncrementLength;
    const double P = sol.rd_AxialLoad;
    // On the first check the slope and shear at node 1 come from central differences that reach
    // nodes 0 and -1 above the head.
    if (i == 3) {
        r.rd_CarriedSb = (nd.y(2) - nd.y(0)) / (2 * h);
        r.rd_CarriedVb = nd.EI(1) * (nd.y(3) - 2 * nd.y(2) + 2 * nd.y(0) - nd.y(-1)) / (2 * h * h * h);
    }
    double S, V, M;
    // Inside the pile S and V are central differences at node i-1, with V = (M(i) - M(i-2)) / 2h
    // and M the moment at i-1. The closing call takes the backward slope at the tip, sets V = -P S
    // so that V + P S is zero, and M = 0.
    if (i <= n) {
        S = (nd.y(i) - nd.y(i - 2)) / (2 * h);
        V = (Mi - r.rd_CarriedMb) / (2 * h);
        M = r.rd_CarriedMa;
    } else {
        S = (nd.y(n) - nd.y(n - 1)) / h;
        V = -P * S;
        M = 0.0;
    }
    const double Vb = r.rd_CarriedVb, Sb = r.rd_CarriedSb, Mb = r.rd_CarriedMb;
    // Force balance: the change of V + P S over the increment against the trapezoid integral of
    // the net load at its two ends; the closing call also subtracts the tip shear.
    double F = (Vb + P * Sb) - (V + P * S) + h / 2 * (Net_Load(i - 2) + Net_Load(i - 1));
    if (i == n + 1) F -= sol.rd_TipShear;
    // Moment balance of the increment: the moment change Mb - M against h times the shear term and
    // half-increment net load at node i-2, plus P times the change of deflection.
    const double G = (Vb + P * Sb + h / 2 * Net_Load(i - 2)) * h + P * (nd.y(i - 2) - nd.y(i - 1)) + (Mb - M);
    // Keeps the signed value of largest magnitude and its node; a tie keeps the earlier node.
    if (std::fabs(G) > std::fabs(r.rd_MaxMomentImbalance)) {
        r.rd_MaxMomentImbalance = G;
        r.i_MaxMomentImbalanceNode = i;
    }
    if (std::fabs(F) > std::fabs(r.rd_MaxForceImbalance)) {
        r.rd_MaxForceImbalance = F;
        r.i_MaxForceImbalanceNode = i;
    }
    // Shifts the carried values one node on; Ma is left as it is on the closing call.
    r.rd_CarriedMb = M;
    if (i <= n) r.rd_CarriedMa = Mi;
    r.rd_CarriedVb = V;
    r.rd_CarriedSb = S;

    // The verdict is written once, on the closing call, and only for US or SI units; only the
    // moment imbalance is compared with the limit. The pass note is left out in summary-only or
    // stiffness-matrix runs, the warning never.
    if (i != n + 1 || !(US() || SI())) return;
    const double limit = US() ? kImbalanceLimitUS : kImbalanceLimitSI;
    if (std::fabs(r.rd_MaxMomentImbalance) <= limit) {
        if (!on(g.rep.b_PrintSummaryOnly) && !on(g.pd.b_ComputeKmatrix)) {
            Report_Blank_Lines(1);
            Report_Line("Output Verification: Computed forces and moments are within specified convergence limits.");
            Report_Blank_Lines(1);
        }
    } else {
        Write_Imbalance_Warning();
    }
}

// Order of work for case j: headings, plot counts once on case 1, head conditions, reset of maxima
// and imbalances, the node loop, the closing equilibrium check, stored maxima, the summary, and
// after the last stiffness trial the matrix. A stiffness trial writes no heading, head conditions
// or nodal plot records.
void Write_Case_Report(int j, int iterations) {
    const ProblemData& pd = g.pd;
    PileNode& nd = g.nodes;
    SolutionState& sol = g.sol;
    CaseResults& r = g.rep;
    const bool trial = on(r.b_StiffnessTrial);
    const bool summary_only = on(r.b_PrintSummaryOnly);
    // Table rows need ICOM 3 or more, while the stress footnote needs ICOM exactly 3.
    const bool table = !summary_only && pd.ICOM >= 3;
    const int n = nd.i_NumNodes;

    if (!trial) {
        if (!summary_only) Write_Case_Heading(j);
        if (j == 1) Plot_Response_Counts(g.drv.i_NumAnalysisCases, n, pd.IUNITS);
        if (!summary_only) Write_Head_Conditions(j);
    }
    // Reset for each case so that Keep_Maxima and the equilibrium checks see only the nodes of
    // this case.
    sol.rd_MaxMoment = sol.rd_MaxMomentX = 0.0;
    sol.rd_MaxShear = sol.rd_MaxShearX = 0.0;
    sol.rd_MaxStress = 0.0;
    r.rd_MaxMomentImbalance = r.rd_MaxForceImbalance = 0.0;
    r.i_MaxMomentImbalanceNode = r.i_MaxForceImbalanceNode = 0;
    if (table) Write_Table_Heading();

    long long next_printed = 1;  // wide: a printing increment may be as large as any integer
    // Rows print at nodes 1, 1 + inc, 1 + 2 inc and so on; inc 5 gives 1, 6, 11. An increment of
    // zero or less prints only node 1.
    for (int i = 1; i <= n; ++i) {
        const NodalResponse computed = Nodal_Response(i);
        // The head shows the head values of the solution: the specified ones kept.
        const NodalResponse shown = As_Reported(i, computed);
        Keep_Maxima(i, shown);
        // After node 1, Ma holds the head moment; after node 2, Mb holds that of node 1 and Ma
        // that of node 2, as the first check at node 3 needs.
        if (i <= 2) {
            // From node 2 on the check carries the head moment: specified, or
            // computed where the head leaves it free.
            r.rd_CarriedMb = r.rd_CarriedMa;
            r.rd_CarriedMa = shown.moment;
        } else {
            Check_Equilibrium(i, shown.moment);
        }
        const double y = Printed(nd.y(i)), m = Printed(shown.moment), v = Printed(shown.shear),
                     p = Printed(shown.soil_reaction);
        // The stored head results use the shown shear and moment but the computed slope, so the
        // output summary prints the computed head slope.
        if (i == 1) {
            r.rd_CaseTopShear(j) = shown.shear;
            r.rd_CaseTopMoment(j) = shown.moment;
            r.rd_CaseTopY(j) = nd.y(1);
            r.rd_CaseTopSlope(j) = computed.slope;
        }
        // Plot records take the printed values, with magnitudes below 1e-20 set to zero.
        if (!trial) Plot_Nodal_Response(i, nd.xa(i), y, m, v, p, nd.EI(i));
        if (i == next_printed) {
            if (table) Write_Table_Row(i, y, m, v, shown.slope, shown.stress, p);
            next_printed += pd.i_PrintIncrement;
        }
    }
    if (!summary_only && pd.ICOM == 3) Write_Stress_Footnote();
    // Closes the last increment, n-1 to n, with the tip conditions and writes the equilibrium
    // verdict.
    Check_Equilibrium(n + 1, 0.0);
    r.rd_CaseMaxMoment(j) = sol.rd_MaxMoment;
    r.rd_CaseMaxShear(j) = sol.rd_MaxShear;
    const int zero_points = Count_Zero_Deflection_Points();
    if (!summary_only) Write_Output_Summary(j, iterations, zero_points);
    // Written once, after the last stiffness trial case.
    if (trial && j == kStiffnessTrials) Write_Stiffness_Matrix();
}

}  // namespace tarvex
