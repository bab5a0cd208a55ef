// Trial solutions of the pile-length study and the pile-head stiffness matrix:
// the same load applied to a pile set up afresh, iterated like a load case, but
// a trial that deflects excessively or does not converge only ends the series.
#pragma once

namespace tarvex {

enum class TrialOutcome {
    kConverged,         // met the convergence test
    kExcessDeflection,  // still changing after 10 iterations with the head beyond the deflection limit
    kNotConverged,      // reached the iteration limit
    kBuckled,           // the trial pile is unstable under the axial load
};

// Pile-head conditions of one solution: a load case of the input, or a stiffness trial's.
struct HeadLoad {
    int i_LoadType = 0;         // boundary-condition type 1 to 5
    double rd_LoadCond1 = 0;    // shear (types 1 to 3) or deflection (types 4, 5)
    double rd_LoadCond2 = 0;    // moment (1, 4), slope (2, 5) or rotational restraint (3)
    double rd_AxialThrust = 0;
};

// Pile-head load case j of the input.
HeadLoad Case_Head_Load(int j);
// The head conditions (type, conditions and axial load) into the solution state.
void Set_Head_Conditions(const HeadLoad& load);
// The head conditions of pile-head load case j of the input.
void Set_Case_Head_Conditions(int j);

// Node set-up of a trial for a pile of length L: nodes, properties, sections,
// layers, soil movement and starting soil moduli, undeflected. The distributed
// lateral loads of the input are applied when distributed_loads, else none.
void Set_Up_Trial_Nodes(double L, bool distributed_loads);

// Iterates the trial under the head conditions in force, as a load case does;
// after every solution of iteration m, iteration_line (when given) reports it.
// A deflection that is not a number stops the run with runtime error 28.
TrialOutcome Solve_Trial(void (*iteration_line)(int m));

}  // namespace tarvex
