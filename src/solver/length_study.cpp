// Pile-head deflection versus pile length: each shorter pile is solved with the
// full nonlinear iteration until one becomes too short, deflects excessively or
// does not converge.
#include "solver/length_study.h"

#include <cmath>
#include <string>

#include "engine/store.h"
#include "model/constants.h"
#include "output/fortran_edit.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "solver/solver.h"
#include "solver/trial_solution.h"

namespace tarvex {

// The trials cover factors from 1.00 down to a nominal 0.05 of the input length, in steps of 0.05.
constexpr int kStudyTrials = 20;
constexpr float kLengthStep = 0.05f;                  // each trial is 5 % of the input length shorter
// This is the single-precision 0.05 widened to double, so the cutoff uses the same rounded value
// that the trial factors are built from.
constexpr double kShortestEmbedment = 0.05000000074505806;  // 0.05 in single precision

namespace {

// Trial length k: (1 - (k - 1) 0.05) L0, the factor in single precision.
double Trial_Length(int k, double L0) {
    // The factor is formed in float, so trial lengths carry single-precision rounding. For
    // example, k = 3 gives a step of 0.1f and a factor of 0.9f, so an input length of 600 yields
    // about 540, while k = 1 gives exactly L0.
    const float step = float(k - 1) * kLengthStep;
    const float factor = 1.0f - step;
    return double(factor) * L0;
}

void Keep_Point(int j) {
    LengthStudy& st = g.study;
    PileNode& nd = g.nodes;
    // The count of case j is raised first, and its new value indexes the point arrays. Those
    // arrays have no load-case index, so each study starts again at point 1 and overwrites the
    // previous study.
    const int p = ++st.i_NumYvsLPoints(j);
    // The maxima are rebuilt over every node of the converged trial. As_Reported puts the given
    // head values at node 1, and because i_LoadCase is 0, Keep_Maxima records no per-section
    // maxima.
    Clear_Running_Maxima();
    for (int i = 1; i <= nd.i_NumNodes; ++i) Keep_Maxima(i, As_Reported(i, Nodal_Response(i)));
    // The length is the axial coordinate of the last node, the tip.
    st.rd_YvsLLength(p) = nd.xa(nd.i_NumNodes);
    st.rd_YvsLTopY(p) = nd.y(1);
    st.rd_YvsLMaxMoment(p) = g.sol.rd_MaxMoment;
    st.rd_YvsLMaxShear(p) = g.sol.rd_MaxShear;
}

void Load_Line(std::string_view label, std::string value, std::string_view unit) {
    // A unit is appended after one blank only when it is not empty, so the slope line shows a bare
    // value.
    Report_Line(std::string(label) + value + (unit.empty() ? "" : " " + std::string(unit)));
}

// The load of case j: its boundary condition type and values.
void Write_Study_Load(int j) {
    const ProblemData& pd = g.pd;
    const double c1 = pd.rd_LoadCond1(j), c2 = pd.rd_LoadCond2(j);
    const int type = pd.i_LoadType(j);
    static constexpr const char* kTitles[5] = {
        "Boundary Condition Type 1, Shear and Moment", "Boundary Condition Type 2, Shear and Slope",
        "Boundary Condition Type 3, Shear and Rotational Restraint", "Boundary Condition Type 4, Deflection and Moment",
        "Boundary Condition Type 5, Deflection and Slope"};
    // An unknown type writes no load block, but the report still goes on to the table.
    if (type < 1 || type > 5) return;
    Report_Line(kTitles[type - 1]);
    Report_Blank_Lines(1);
    // Types 1 to 3 give a shear as the first condition and types 4 and 5 a deflection. The second
    // condition is a moment for types 1 and 4, a rotational restraint for type 3, and a slope for
    // types 2 and 5.
    if (type <= 3)
        Load_Line("Shear      = ", Edit_F(c1, 15, 0), Unit_Force());
    else
        Load_Line("Deflection = ", Edit_F(c1, 15, 5), Unit_Length());
    if (type == 1 || type == 4)
        Load_Line("Moment     = ", Edit_F(c2, 15, 0), Unit_Moment());
    else if (type == 3)
        Load_Line("Rot. Rest. = ", Edit_E(c2, 15, 7), Unit_Moment() + "/Radian");
    else
        Load_Line("Slope      = ", Edit_F(c2, 15, 5), "");
    Load_Line("Axial Load = ", Edit_F(pd.rd_AxialThrust(j), 15, 0), Unit_Force());
}

void Write_Study_Table(int j) {
    const LengthStudy& st = g.study;
    const bool us = g.pd.IUNITS == kUnitsUS;
    const int points = st.i_NumYvsLPoints(j);
    Report_Blank_Lines(2);
    Report_Line("   Pile       Pile Head       Maximum      Maximum");
    Report_Line("  Length      Deflection      Moment        Shear ");
    Report_Line(us ? "   feet         inches        ln-lbs         lbs " : "  meters        meters         kN-m          kN  ");
    Report_Line("-----------  ------------  ------------  ------------");
    for (int p = 1; p <= points; ++p) {
        // In US runs lengths are held in inches and shown in feet; SI lengths are shown unchanged.
        Write_Real_Field(us ? st.rd_YvsLLength(p) / kInchesPerFoot : st.rd_YvsLLength(p), 10);
        for (double x : {st.rd_YvsLTopY(p), st.rd_YvsLMaxMoment(p), st.rd_YvsLMaxShear(p)}) Write_Real_Field(x, 14);
        End_Line();
    }
    // The plot gets the point count first, then each point with the unit system.
    Plot_Length_Study_Points(points, j);
    for (int p = 1; p <= points; ++p)
        Plot_Length_Study_Point(st.rd_YvsLLength(p), st.rd_YvsLTopY(p), st.rd_YvsLMaxMoment(p), st.rd_YvsLMaxShear(p),
                                g.pd.IUNITS);
}

void Write_Study_Report(int j) {
    Report_Blank_Lines(2);
    Report_Line(Rule('-'));
    Report_Line(std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + Int_Text(j));
    Report_Line(Rule('-'));
    Report_Blank_Lines(1);
    Write_Study_Load(j);
    // With no kept point, a message and an empty plot header replace the table.
    if (g.study.i_NumYvsLPoints(j) == 0) {
        Report_Blank_Lines(2);
        Report_Line("No computations for top deflection vs. pile length were successful for this load case.");
        Report_Blank_Lines(1);
        Plot_Length_Study_Points(0, j);
        return;
    }
    Write_Study_Table(j);
}

}  // namespace

void Compute_Deflection_Vs_Length(int j) {
    const ProblemData& pd = g.pd;
    const double L0 = pd.rd_PileLength;
    g.rep.b_PrintSummaryOnly = kFalse;
    // Resetting the count makes the kept points of this case start at index 1.
    g.study.i_NumYvsLPoints(j) = 0;
    // The trials keep no per-section maxima: those of load case j are its own.
    g.sol.i_LoadCase = 0;
    for (int k = 1; k <= kStudyTrials; ++k) {
        const double L = Trial_Length(k, L0);
        // A trial shorter than 0.05 L0 plus XGround is skipped. For example, with L0 = 600 and
        // XGround = 0 the cutoff is about 30. Lengths fall with k, so once one trial is skipped
        // every later one is too.
        if (L < kShortestEmbedment * L0 + pd.XGround) continue;
        Set_Up_Trial_Nodes(L, true);
        Set_Case_Head_Conditions(j);
        // The first trial that does not converge ends the study, and points kept before it remain.
        if (Solve_Trial(nullptr) != TrialOutcome::kConverged) break;
        // A converged trial whose head deflection exceeds the limit, or whose last change is not
        // below the tolerance, is left out without ending the study.
        if (std::fabs(g.nodes.y(1)) <= pd.rd_MaxDeflection && std::fabs(g.sol.rd_dYmax) < pd.rd_ConvergenceTol)
            Keep_Point(j);
    }
    // The report block is written even when no point was kept.
    Write_Study_Report(j);
}

}  // namespace tarvex
