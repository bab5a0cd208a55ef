// Finite-difference solution of the beam-column on soil springs and the
// nonlinear iteration of one load case.
#pragma once

namespace tarvex {

// A deflection, moment or modulus of the solution that is not a number.
constexpr int kNotANumberRuntimeError = 28;

// The outcome of a solution whose pile buckles under its axial load: the node
// whose pivot lost its sign (1 for the pile-head system) and that pivot. A load
// case ends the run with it (Stop_Buckled); a trial pile of the length study
// ends the series of trials.
struct PileBuckled {
    int node;
    double pivot;
};

// Runtime error 44: its block, then the stop.
[[noreturn]] void Stop_Buckled(const PileBuckled& b);

// One linear solution with the current EI, Es and q: new y(-1 .. n+1), Vt,
// rd_dYmax and rd_DeltaDYmax. Raises runtime error 11 (small head pivot) and
// throws PileBuckled; the nodal deflections are then unchanged.
void Solve_FD_System(int iteration);

// Solves the first m rows and columns of F X = G in place (m = 5, or 4 for head
// type 4) by elimination without row exchanges; raises runtime error 11 on a
// pivot below 1.0E-20 in magnitude, the last one included.
void Solve_Head_System(int m);

// Response of the pile at a node.
struct NodalResponse {
    double moment = 0;         // M
    double shear = 0;          // V
    double slope = 0;          // S
    double soil_reaction = 0;  // p
    double stress = 0;         // combined axial and bending stress
};

// Moment, shear, slope, soil reaction and stress at node i from the current
// deflections (at the head under head type 5 from one-sided differences).
NodalResponse Nodal_Response(int i);
// The response of node i as the report shows it: at the head, the specified
// values of the head conditions in place of the computed ones (V0 under head
// types 1 to 3, M0 under types 1 and 4, S0 under type 5).
NodalResponse As_Reported(int i, const NodalResponse& r);
// Keeps the reported response r of node i in the running maxima and in the
// per-section maxima of load case i_LoadCase (none when it is 0).
void Keep_Maxima(int i, const NodalResponse& r);

// Iterates load case j to convergence: on return y, EI and Es of the last
// solution are in the nodal model and i_Iteration holds the iteration count.
// Raises runtime errors 9, 10, 28 and 44 and those of the p-y models; under head
// type 4, runtime error 10 is deferred until the case is reported (Defer_Error).
void Solve_Load_Case(int j);

// Calls the p-y model of every layer that holds nodes and applies the rock-counter rules.
void Dispatch_PY_Layers();

// Calls the p-y model of layer k over the layer's nodes, without the rock
// counter; nothing for a model code that has no p-y model. A model that this
// engine lacks stops the run with runtime error 43.
void Run_Layer_PY_Model(int k);

// Evaluates the vuggy limestone layers once per node before the first solution.
void Vuggy_Limestone_Prepass();

// Recomputes EI of the nodes whose section has a moment-curvature table, at
// thrust index t and axial thrust P (kips or kN).
void Update_Nodal_EI(int t, double P);

// Bending stiffness of node i from the curve (s, t) at the node's curvature,
// M the node's moment in the units of the tables (kip-in for US customary units).
double EI_From_Table(int i, int s, int t, double M);

// Index of the thrust-list interval that holds the axial thrust P.
int Find_Thrust_Index(double P);

// How the nonlinear iteration of the head conditions in force ended.
enum class IterationEnd {
    kConverged,         // met the convergence test (iteration 6 or later)
    kExcessDeflection,  // still changing from iteration 11 on with the head beyond the deflection limit
    kNotANumber,        // the head deflection or the largest change in deflection is not a number
    kNotConverged,      // reached the iteration limit
};
// The nonlinear iteration: linear solutions with secant soil moduli (and
// bending stiffnesses) from the current set-up; after every solution that is a
// number, iteration_line (when given) reports iteration it. g.sol.i_Iteration
// holds the last iteration. A pile that buckles throws PileBuckled.
IterationEnd Iterate_Solutions(void (*iteration_line)(int it));

// Clears the running maxima of a pass over the nodes.
void Clear_Running_Maxima();

}  // namespace tarvex
