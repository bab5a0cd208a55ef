// Pile-head stiffness matrix from trial solutions under head shears with the
// head held against rotation and head moments with the head held against
// deflection: the secant stiffness of the pile-soil system at each load level.
#include "solver/stiffness_matrix.h"

#include <cmath>
#include <string>

#include "engine/elementary.h"
#include "engine/errors.h"
#include "engine/store.h"
#include "output/channel.h"
#include "output/fortran_edit.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "solver/case_report.h"
#include "solver/trial_solution.h"

namespace tarvex {

// First level's fraction of the base load. Load_Fraction special-cases level 1 because Log10(1) is
// zero and would give a trial with no load.
constexpr double kFirstLoadFraction = 0.10000000149011612;  // 0.1 in single precision
// A base load of load case 1 whose magnitude is below this is treated as absent and is replaced in
// Base_Load.
constexpr double kNegligibleBaseLoad = 1.0000000116860974E-7;
// A negligible base load of load case 1 is replaced by a small one of each unit system.
constexpr double kReplacementShearUS = 10.0;                  // lbs
constexpr double kReplacementMomentUS = 100.0;                // in-lbs
constexpr double kReplacementShearSI = 0.04448220133781433;   // kN, 10 lbs
constexpr double kReplacementMomentSI = 0.011298480443656445; // kN-m, 100 in-lbs
constexpr double kReplacementGeneric = 1.0;                   // one force or moment unit
// Code of the runtime error that Zero_Head_Movement raises when a trial's head shows no deflection
// or no rotation.
constexpr int kZeroHeadMovementRuntimeError = 50;

namespace {

// Fraction g(j) of the base load applied in level j: 0.1, then log10(2) ... log10(10) = 1.
double Load_Fraction(int j) { return j == 1 ? kFirstLoadFraction : Log10(double(j)); }

// Returns the load case 1 value unchanged unless its magnitude is below kNegligibleBaseLoad.
// Otherwise it returns the replacement for the unit system in force, or one unit for any other
// system. For example, a zero head shear in US units becomes 10 lbs, so the shear levels run from
// about 1 lb up to 10 lbs.
double Base_Load(double value, double us, double si) {
    if (std::fabs(value) >= kNegligibleBaseLoad) return value;
    switch (g.pd.IUNITS) {
        case kUnitsUS: return us;
        case kUnitsSI: return si;
        default: return kReplacementGeneric;
    }
}

// Writes one line: the label, the deflection of node 1 and the largest change in deflection, then
// ends the line.
void Put_Trial_Values(Channel& ch, std::string_view top_label) {
    Put(ch, top_label);
    Put(ch, Edit_E(g.nodes.y(1), 12, 4));
    Put(ch, ", dYmax = ");
    Put(ch, Edit_E(g.sol.rd_dYmax, 12, 4));
    End(ch);
}

// The iteration of a trial in the runtime message file, and in the report for the last five.
void Trial_Iteration_Line(int m) {
    Channel& msg = g_Out.msg;
    // A line left unfinished on the channel is ended first, so each iteration starts its own line.
    if (msg.open) End(msg);
    Put(msg, Fixed("Analysis Case " + Int_Text(g.drv.i_CurrentLoadCase) + ",", 19) +
                 Fixed("Iteration " + Int_Text(m) + ",", 16));
    Put_Trial_Values(msg, "Y(top) = ");
    // Only iterations past i_MaxIterations - 5 also go to the report. With a limit of 100, these
    // are iterations 96 to 100.
    if (m <= g.pd.i_MaxIterations - 5) return;
    Channel& rep = g_Out.report;
    if (rep.open) End(rep);
    Put(rep, Fixed("Iteration " + Int_Text(m) + ",", 15));
    Put_Trial_Values(rep, " Y(top) = ");
}

// Fills the twenty trial head conditions. Trial j (1 to 10) is type 2, with shear Vb·g(j) and zero
// slope. Trial 10 + j is type 4, with zero deflection and moment Mb·g(j). All carry the axial
// thrust Pb of load case 1. With Vb = 1000 lbs, trial 2 has a shear of about 301 lbs and trial 10
// the full 1000 lbs.
void Set_Trial_Loads(double Vb, double Mb, double Pb) {
    StiffnessTerms& k = g.kmat;
    for (int j = 1; j <= kStiffnessLevels; ++j) {
        k.TrialLoad(j) = {2, Vb * Load_Fraction(j), 0.0, Pb};                    // shear, head held against rotation
        k.TrialLoad(kStiffnessLevels + j) = {4, 0.0, Mb * Load_Fraction(j), Pb};  // moment, head held against deflection
    }
}

// Runtime error 50: a trial whose head did not move gives no stiffness.
[[noreturn]] void Zero_Head_Movement(int trial) {
    Write_Error_Block(Runtime_Error_Heading(kZeroHeadMovementRuntimeError),
                      {"Problem:  The pile-head stiffness matrix cannot be computed.",
                       "          The pile head did not move in stiffness trial " + Int_Text(trial) + ".", "",
                       "Solution: Check the pile-head loads of load case 1 and the pile and soil properties.", ""},
                      true);
    // Ends the run, so Compute_Terms never reaches a division by a zero movement.
    Stop_Runtime_Error(kZeroHeadMovementRuntimeError);
}

// For level j, the shear terms come from trial j and the moment terms from trial 10 + j. K22 is
// the applied shear over the head deflection, and K32 is the negated head moment over that
// deflection. K23 is the head shear over the head slope, and K33 is the negated applied moment
// over that slope. For example, 100 lbs giving 0.01 in of deflection yields K22 = 10000 lb/in.
void Compute_Terms() {
    const CaseResults& r = g.rep;
    StiffnessTerms& k = g.kmat;
    for (int j = 1; j <= kStiffnessLevels; ++j) {
        const int m = kStiffnessLevels + j;
        // Each divisor is checked before it is used. A zero one ends the run, naming the trial: 1
        // to 10, or 11 to 20.
        if (r.rd_CaseTopY(j) == 0.0) Zero_Head_Movement(j);
        if (r.rd_CaseTopSlope(m) == 0.0) Zero_Head_Movement(m);
        k.rd_K22(j) = k.TrialLoad(j).rd_LoadCond1 / r.rd_CaseTopY(j);
        k.rd_K32(j) = -r.rd_CaseTopMoment(j) / r.rd_CaseTopY(j);
        k.rd_K23(j) = r.rd_CaseTopShear(m) / r.rd_CaseTopSlope(m);
        k.rd_K33(j) = -k.TrialLoad(m).rd_LoadCond2 / r.rd_CaseTopSlope(m);
    }
}

// Writes one plot record per level: the two applied loads, the four terms, and the magnitudes of
// head deflection and head slope. It therefore needs Compute_Terms to have run.
void Plot_Stiffness_Levels() {
    const CaseResults& r = g.rep;
    const StiffnessTerms& k = g.kmat;
    for (int j = 1; j <= kStiffnessLevels; ++j) {
        const int m = kStiffnessLevels + j;
        Plot_Stiffness_Terms(k.TrialLoad(j).rd_LoadCond1, k.TrialLoad(m).rd_LoadCond2, k.rd_K22(j), k.rd_K23(j), k.rd_K32(j),
                             k.rd_K33(j), std::fabs(r.rd_CaseTopY(j)), std::fabs(r.rd_CaseTopSlope(m)));
    }
}

// Writes one table row. The first value goes in a 14-character field. The magnitudes of trial
// case_j's head shear and moment and of the two terms follow in 16-character fields, matching the
// column widths of kTableRule.
void Write_Term_Row(double first, int case_j, double ka, double kb) {
    const CaseResults& r = g.rep;
    Write_Real_Field(first, 14);
    for (double x : {std::fabs(r.rd_CaseTopShear(case_j)), std::fabs(r.rd_CaseTopMoment(case_j)), std::fabs(ka),
                     std::fabs(kb)})
        Write_Real_Field(x, 16);
    End_Line();
}

constexpr const char* kTableRule = "  ------------  --------------  --------------  --------------  --------------";

void Write_Deflection_Table() {
    const bool us = g.pd.IUNITS == kUnitsUS;
    Report_Line("    Pile-Top       Pile-Top        Pile-Top                                   ");
    Report_Line("   Deflection   Shear Reaction   Moment React.       K22              K32     ");
    Report_Line(us ? "     inches          lbs            in-lbs          lb/in.         in-lb/in.  "
                   : "     meters           kN             kN-m            kN/m            kN-m/m   ");
    Report_Line(kTableRule);
    // Rows of trials 1 to 10. Here the head deflection is written with its sign.
    for (int j = 1; j <= kStiffnessLevels; ++j) Write_Term_Row(g.rep.rd_CaseTopY(j), j, g.kmat.rd_K22(j), g.kmat.rd_K32(j));
    Report_Blank_Lines(1);
}

void Write_Rotation_Table() {
    if (g.pd.IUNITS == kUnitsUS) {
        Report_Line("    Pile-Top       Pile-Top        Pile-Top                                  ");
        Report_Line("    Rotation     Shear React.    Moment React.       K23              K33    ");
        Report_Line("     radians          lbs            in-lbs         lb/rad         in-lb/rad ");
    } else {
        Report_Line("    Pile-Top       Pile-Top        Pile-Top                                   ");
        Report_Line("    Rotation     Shear React.    Moment React.       K23              K33     ");
        Report_Line("     radians          kN             kN-m           kN/rad          kN-m/rad  ");
    }
    Report_Line(kTableRule);
    for (int j = 1; j <= kStiffnessLevels; ++j) {
        const int m = kStiffnessLevels + j;
        // The head results are read at trial index m, while the terms are read at level j.
        Write_Term_Row(std::fabs(g.rep.rd_CaseTopSlope(m)), m, g.kmat.rd_K23(j), g.kmat.rd_K33(j));
    }
}

}  // namespace

void Compute_Stiffness_Matrix() {
    const ProblemData& pd = g.pd;
    // The trials run in order 1 to 20. The first one that does not converge, deflects excessively
    // or buckles ends the loop, so the trials after it are neither run nor reported.
    if (!on(pd.b_ComputeKmatrix)) return;
    g.rep.b_PrintSummaryOnly = kTrue;
    const double Vb = Base_Load(pd.rd_LoadCond1(1), kReplacementShearUS, kReplacementShearSI);
    const double Mb = Base_Load(pd.rd_LoadCond2(1), kReplacementMomentUS, kReplacementMomentSI);
    Set_Trial_Loads(Vb, Mb, pd.rd_AxialThrust(1));

    for (int j = 1; j <= kStiffnessTrials; ++j) {
        // The trial number serves as the analysis case in Trial_Iteration_Line's messages.
        g.drv.i_CurrentLoadCase = j;
        // The trials keep no per-section maxima: those of the load cases are reported already.
        g.sol.i_LoadCase = 0;
        // Each trial starts from undeflected nodes over the full pile length, with no distributed
        // loads.
        Set_Up_Trial_Nodes(pd.rd_PileLength, false);
        Set_Head_Conditions(g.kmat.TrialLoad(j));
        if (Solve_Trial(Trial_Iteration_Line) != TrialOutcome::kConverged) break;
        // Set only after a converged trial, just before its case report.
        g.rep.b_StiffnessTrial = kTrue;
        Write_Case_Report(j, g.sol.i_Iteration);
    }
}

void Write_Stiffness_Matrix() {
    Report_Blank_Lines(2);
    Report_Line(Rule('-'));
    Report_Line(std::string(18, ' ') + "Computed Pile-head Stiffness Matrix Values");
    Report_Line(std::string(20, ' ') + "K22, K23, K32, K33 for Pile  Head");
    Report_Line(Rule('-'));
    Report_Blank_Lines(1);
    // Must come first: the plot records and both tables read the terms it stores from the head
    // results of all twenty trials.
    Compute_Terms();
    Plot_Stiffness_Levels();
    Write_Deflection_Table();
    Write_Rotation_Table();
    Report_Blank_Lines(1);
    Report_Line("  K22 = abs(Shear Reaction/Top y)");
    Report_Line("  K23 = abs(Shear Reaction/Top Rotation)");
    Report_Line("  K32 = abs(Moment Reaction/Top y)");
    Report_Line("  K33 = abs(Moment Reaction/Top Rotation)");
    Report_Blank_Lines(2);
}

}  // namespace tarvex
