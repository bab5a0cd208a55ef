// Analysis driver: the stages of a run after the input file has been read, in
// their order, with the stage lines of the runtime message file.
#include "engine/driver.h"

#include <string>

#include "engine/entry.h"
#include "engine/store.h"
#include "input/input_checks.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "section/section_driver.h"
#include "soil/py_at_depths.h"
#include "solver/case_report.h"
#include "solver/length_study.h"
#include "solver/lrfd_combinations.h"
#include "solver/pile_nodes.h"
#include "solver/response_summary.h"
#include "solver/solver.h"
#include "solver/stiffness_matrix.h"
#include "solver/trial_solution.h"

namespace tarvex {
namespace {

void Message(std::string_view text) { Put_Line(g_Out.msg, text); }

void Write_Section_Stage_Heading() {
    const ProblemData& pd = g.pd;
    Report_Blank_Lines(2);
    Write_Block_Heading(4, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    Report_Blank_Lines(1);
    if (on(pd.b_ComputeInteraction))
        Report_Line("Axial thrust force values were determined from input values");
    else if (on(pd.b_UseLRFD))
        Report_Line("Axial thrust force values were determined from LRFD load combinations");
    else
        Report_Line("Axial thrust force values were determined from pile-head loading conditions");
    Report_Blank_Lines(1);
    Report_Line("Number of Pile Sections Analyzed = " + Int_Text(pd.i_NumSections));
    Report_Blank_Lines(1);
}

// The bending stiffness tables of every section. The pile-response mode
// announces the stage once; the moment-capacity mode announces every section.
void Run_Section_Stage(bool announce_every_section) {
    for (int s = 1; s <= g.pd.i_NumSections; ++s) {
        g.drv.i_CurrentSection = s;
        if (announce_every_section || s == 1) Message("Computing nonlinear bending stiffness of section " + Int_Text(s));
        if (s == 1) Write_Section_Stage_Heading();
        Report_Line("Pile Section No. " + Int_Text(s) + ":");
        Report_Blank_Lines(1);
        Analyze_Pile_Section();
        Message("Completed computing nonlinear bending stiffness of section " + Int_Text(s));
        Message("");
    }
}

// Head conditions of pile-head load case j, or of LRFD combination j: shear
// and moment of its factored loads.
void Set_Head_Conditions(int j) {
    SolutionState& s = g.sol;
    if (on(g.pd.b_UseLRFD)) {
        s.i_HeadConditionType = 1;
        s.rd_HeadShear = Factored_Shear(j);
        s.rd_HeadMoment = Factored_Moment(j);
        s.rd_AxialLoad = Factored_Axial(j);
        return;
    }
    Set_Case_Head_Conditions(j);
}

void Clear_Case_Start() {
    PileNode& nd = g.nodes;
    for (double& y : nd.y.v) y = 0.0;
    g.sol.rd_TipShear = 0.0;
}

void Solve_Analysis_Case(int j) {
    const ProblemData& pd = g.pd;
    const bool lrfd = on(pd.b_UseLRFD);
    g.drv.i_CurrentLoadCase = j;
    g.sol.i_LoadCase = j;

    Place_Nodes(pd.rd_PileLength, lrfd);
    Message("Computing lateral response of pile for load number " + Int_Text(j));
    // The warning tallies are not cleared here: the end-of-run summary lists
    // every warning of the run, those of the input and section stages included.
    Clear_Case_Start();
    if (lrfd) Apply_Factored_Loads(j);
    Set_Starting_Soil_Moduli();
    Set_Head_Conditions(j);

    Solve_Load_Case(j);

    if (j == 1) {
        if (pd.i_PrintPYCurves == 0) {
            Plot_PY_Curve_Count(0);
        } else {
            PY_At_Depths();
        }
    }

    g.rep.b_StiffnessTrial = kFalse;
    Write_Case_Report(j, g.sol.i_Iteration);
    // A failure that the solver deferred until its case was reported ends the run here.
    Raise_Deferred_Error();

    if (!lrfd && on(pd.b_ComputeYvsL(j))) {
        Message("Computing top deflection vs. pile embedment length for load case " + Int_Text(j) + ".");
        Compute_Deflection_Vs_Length(j);
    } else {
        Plot_Length_Study_Count(0, j, lrfd);
    }
    Message("Completed Analysis " + Int_Text(j));
    Message("");
    Flush_Channel(g_Out.msg);  // a host watching the runtime messages sees each case end
    Stop_On_Output_Failure();
}

// The stiffness trials are scaled from load case 1 of the input pile.
void Run_Stiffness_Matrix() {
    Message("Computing pile-head stiffness matrix components.");
    Message("");
    Compute_Stiffness_Matrix();
}

void Run_Pile_Response() {
    const ProblemData& pd = g.pd;
    Plot_Section_Count(pd.i_NumSections);
    // Positions only: the factored distributed loads are set up with each combination.
    Place_Nodes(pd.rd_PileLength, false);
    if (Uses_Section_Tables(pd.ICOM)) Run_Section_Stage(false);

    g.rep.b_PrintSummaryOnly = pd.b_PrintSummaryOnly;
    g.soil.rd_NumCycles = pd.rd_NumCycles;
    g.drv.i_NumAnalysisCases = on(pd.b_UseLRFD) ? pd.i_NumLRFDCombos : pd.i_NumLoads;
    for (int j = 1; j <= g.drv.i_NumAnalysisCases; ++j) Solve_Analysis_Case(j);

    Write_Response_Summary();
    if (on(pd.b_ComputeKmatrix)) Run_Stiffness_Matrix();
}

}  // namespace

void Run_Analysis() {
    const ProblemData& pd = g.pd;
    Set_Unit_Labels(pd.IUNITS);

    Rewind_Channel(g_Out.report);
    Write_Banner();
    Write_Files_Block();
    Write_Date_And_Time();
    Plot_Run_Options(pd.ICOM, pd.IUNITS, pd.KYL, on(pd.b_ComputeKmatrix));

    // The rest of the input stage; after it the problem record is read-only.
    Make_Layer_Tops_Contiguous();
    // The echo shows the factored loads of the LRFD combinations.
    if (Solves_LRFD_Combinations(pd)) Compute_Factored_Loads();
    Echo_And_Check_Input();
    Convert_Input_Units();
    Take_Curve_Thrusts();

    if (pd.ICOM == kMomentCapacityOnly) {
        Plot_Section_Count(pd.i_NumSections);
        Run_Section_Stage(true);
        return;
    }
    Run_Pile_Response();
}

}  // namespace tarvex
