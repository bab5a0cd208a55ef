// Trial solutions of the pile-length study and the pile-head stiffness matrix.
#include "solver/trial_solution.h"

#include "engine/store.h"
#include "output/report_lines.h"
#include "solver/pile_nodes.h"
#include "solver/solver.h"

namespace tarvex {

namespace {

// Runtime error 28 of a trial: the solution produced a deflection that is not a number.
[[noreturn]] void Trial_Not_A_Number(int m) {
    // The block carries iteration m; Stop_Runtime_Error then ends the run.
    Write_Error_Block(Runtime_Error_Heading(kNotANumberRuntimeError),
                      {"Either top deflection or maximum change in deflection is not a number after iteration " +
                       Int_Text(m)},
                      false, 0);
    Stop_Runtime_Error(kNotANumberRuntimeError);
}

// The nonlinear iteration of a load case; only a deflection that is not a number ends the run.
TrialOutcome Iterate_Trial(void (*iteration_line)(int m)) {
    // The kNotANumber case never returns, because Trial_Not_A_Number stops the run. kNotConverged,
    // like any value outside the cases, falls through to kNotConverged.
    switch (Iterate_Solutions(iteration_line)) {
        case IterationEnd::kNotANumber: Trial_Not_A_Number(g.sol.i_Iteration);
        case IterationEnd::kConverged: return TrialOutcome::kConverged;
        case IterationEnd::kExcessDeflection: return TrialOutcome::kExcessDeflection;
        case IterationEnd::kNotConverged: break;
    }
    return TrialOutcome::kNotConverged;
}

}  // namespace

HeadLoad Case_Head_Load(int j) {
    const ProblemData& pd = g.pd;
    // Copies the fields of input load case j in HeadLoad's order: type, the two conditions and the
    // axial thrust.
    return {pd.i_LoadType(j), pd.rd_LoadCond1(j), pd.rd_LoadCond2(j), pd.rd_AxialThrust(j)};
}

void Set_Case_Head_Conditions(int j) { Set_Head_Conditions(Case_Head_Load(j)); }

// Type and axial load are always set. The two conditions go into the fields their type names, and
// the other head fields keep their earlier values. A type outside 1 to 5 sets neither condition.
// The stiffness trials use type 2 (shear, zero slope) and type 4 (zero deflection, moment).
void Set_Head_Conditions(const HeadLoad& load) {
    SolutionState& s = g.sol;
    s.i_HeadConditionType = load.i_LoadType;
    s.rd_AxialLoad = load.rd_AxialThrust;
    const double c1 = load.rd_LoadCond1, c2 = load.rd_LoadCond2;
    switch (s.i_HeadConditionType) {
        case 1: s.rd_HeadShear = c1; s.rd_HeadMoment = c2; break;
        case 2: s.rd_HeadShear = c1; s.rd_HeadSlope = c2; break;
        case 3: s.rd_HeadShear = c1; s.rd_HeadRotStiffness = c2; break;
        case 4: s.rd_HeadDeflection = c1; s.rd_HeadMoment = c2; break;
        case 5: s.rd_HeadDeflection = c1; s.rd_HeadSlope = c2; break;
        default: break;
    }
}

void Set_Up_Trial_Nodes(double L, bool distributed_loads) {
    PileNode& nd = g.nodes;
    // Nodes are placed first, so the zeroed loads, soil moduli and deflections that follow belong
    // to the nodes of this length.
    Place_Nodes(L, false);
    if (!distributed_loads)
        for (int i = 1; i <= nd.i_NumNodes; ++i) nd.q(i) = nd.W(i) = 0.0;
    Set_Starting_Soil_Moduli();
    // Deflections, tip shear and running maxima all start from zero, so nothing carries over from
    // an earlier solution.
    for (double& y : nd.y.v) y = 0.0;
    g.sol.rd_TipShear = 0.0;
    Clear_Running_Maxima();
}

TrialOutcome Solve_Trial(void (*iteration_line)(int m)) {
    try {
        return Iterate_Trial(iteration_line);
    } catch (const PileBuckled&) {
        return TrialOutcome::kBuckled;
    }
}

}  // namespace tarvex
