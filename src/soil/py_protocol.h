// Shared steps of the p-y models: the node depth and width, the
// equivalent depth, the sloping ground factor, the secant modulus a node
// keeps, and the report lines and plot records of a curve at a requested depth.
//
// A model is what it computes at one node of a layer (PyModelSteps): the
// dispatcher runs its layer step once, then its node step at each node top ..
// bottom of layer k, with a state record it makes for the layer. In solution
// mode a node step writes Es(i) (and q(i) with soil movement loading); in
// report mode, node i is the requested depth number i held in xa(i).
#pragma once

#include <string>
#include <string_view>

#include "engine/unit_labels.h"
#include "model/constants.h"
#include "soil/layering.h"

namespace tarvex {

// The nodes of soil layer k that its p-y model works on.
struct PyLayer {
    int k = 0;       // soil layer
    int top = 0;     // first node of the layer
    int bottom = 0;  // last node of the layer
};

// What a model carries through one run over a layer's nodes: the dispatcher
// makes it fresh for the run, the layer step and every node step get it.
struct PyLayerState {
    bool report = false;  // the curves at requested depths are reported (PY_Report_Mode() as the layer begins)
    // Values carried from one node to the next, or worked out once by the layer
    // step, under the model's own names (the previous node's resistances of the
    // running layer sum, a running strength, a slope factor, the cycles).
    double carry[4] = {};
};

struct PyModelSteps;
// Runs a model over the nodes of a layer that holds nodes: its layer step,
// then its node step at nodes top .. bottom in turn (solver/py_dispatch.cpp).
void Run_PY_Nodes(const PyModelSteps& model, const PyLayer& layer);

// A p-y model as the dispatcher runs it.
struct PyModelSteps {
    // Once before the nodes (checks and warnings of the layer, values for every node); nullptr: none.
    void (*layer_step)(const PyLayer& layer, PyLayerState& state);
    // At node i: the curve record of the node, then its secant modulus and the
    // running layer sum, or its report block.
    void (*node_step)(const PyLayer& layer, int i, PyLayerState& state);
    // Runs the model over a layer's nodes as the dispatcher does.
    void operator()(const PyLayer& layer) const { Run_PY_Nodes(*this, layer); }
};

constexpr double kHalfSqrt2Single = 0.7071067690849304;  // sqrt(2)/2 in single precision
constexpr double kHalfSqrt2 = 0.7071067811865476;

// The p-y models run in report mode (curves at requested depths).
bool PY_Report_Mode();
// xp: the vertical depth xv(i) in solution mode, the requested depth xa(i) in report mode.
double PY_Node_Depth(int i);
// Pile width b at the axial distance xa(i).
double PY_Pile_Width(int i);
// Depth x the criteria use at node i of layer k (xp its depth, xg = xp - XGround):
// xg in layer 1 and below rock, else measured from the layer's equivalent top depth.
// At the top node in solution mode it first runs the layering correction with
// the properties of the layer at that node (top) and the node's xg.
double PY_Equivalent_Depth(const PyLayer& layer, int i, double xp, double xg, const LayerTopProperties& top);
// Sloping ground factor F for deflection y and effective slope beta (radians):
// 1 / (1 + tan|beta|) for the same sign, cos|beta| half_sqrt2 / cos(|beta| + pi/4)
// for opposite signs, 1 when either is zero (|v| <= 1e-20).
double Sloping_Ground_Factor(double y, double beta, double half_sqrt2 = kHalfSqrt2Single);
// The clay criteria divide by cos(|beta| + pi/4) on sloping ground: an effective
// slope of 45 degrees or more stops the run with input error 86.
void Check_Clay_Slope();
// Deflection of node i relative to the soil, divided by the y-multiplier: |y - ys| / ym.
double PY_Relative_Deflection(int i, double ym);
// Keeps the secant modulus of node i; with soil movement points, q(i) = ys(i) Es(i) + W(i).
void PY_Store_Modulus(int i, double es);

// Report block of a curve.
void PY_Report_Title(std::string_view title);  // two empty lines, the title, one empty line
// label padded to column 55, "= ", value in F12.<decimals>, a blank and the unit (none when empty).
void PY_Report_Value(std::string_view label, double value, int decimals, std::string_view unit = {});
// label padded to column 55, "= ", value in I12, a blank and the unit (none when empty).
void PY_Report_Int(std::string_view label, int value, std::string_view unit = {});
// An empty line, "y, <length>" from column 6 and "p, <p_unit>" from column 25, and the rule line.
void PY_Report_Table_Head(std::string_view p_unit);
// 3 blanks, y in a real field of 12, 5 blanks, p in a real field of 12.
void PY_Report_Table_Row(double y, double p);

}  // namespace tarvex
