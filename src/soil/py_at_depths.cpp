// p-y curves at requested depths: the requested depths become temporary nodes,
// the p-y model of each layer reports its curve at the depths it holds, and the
// pile nodes are restored.
#include "soil/py_at_depths.h"

#include <string>

#include "engine/errors.h"
#include "engine/store.h"
#include "output/channel.h"
#include "output/fortran_edit.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "solver/pile_nodes.h"
#include "solver/solver.h"

namespace tarvex {

constexpr int kDepthAboveGroundError = 23;  // non-fatal: no curve is computed

namespace {

// The requested depths in ascending order, each depth once.
void Sort_And_Deduplicate_Depths() {
    const ProblemData& pd = g.pd;
    SoilState& s = g.soil;
    auto& d = s.rd_CurveDepth;
    const int n = pd.i_NumPYOutDepths;
    s.i_NumCurveDepths = n;
    for (int i = 1; i <= n; ++i) d(i) = pd.rd_PYOutDepth(i);
    if (n < 2) return;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (d(j) < d(i)) std::swap(d(i), d(j));
    int kept = 1;
    for (int i = 2; i <= n; ++i)
        if (d(i) != d(kept)) d(++kept) = d(i);
    s.i_NumCurveDepths = kept;
}

// The block and the "Line 7" record of input error 23 (non-fatal): depth number 1
// lies above the ground surface.
void Depth_Above_Ground() {
    const ProblemData& pd = g.pd;
    const std::string label(g.units.LengthLabel.trimmed());
    const double depth = g.soil.rd_CurveDepth(1);
    Write_Error_Block("**** Input Data Error No. 23 (NON-FATAL) ****",
                      {"p-y curves cannot be generated at depth number 1",
                       "This location is " + Edit_F(depth, 9, 3) + " " + label + " below the pile head and ",
                       "is above the ground surface for this problem.", "",
                       "The ground surface is " + Edit_F(pd.XGround, 9, 3) + " " + label + " below the top of the pile.",
                       ""},
                      true, 0);
    Plot_PY_Curve_Above_Ground(depth);
}

// Each layer's model reports its curves at the requested depths it holds.
void Report_Layer_Curves() {
    const ProblemData& pd = g.pd;
    PileNode& nd = g.nodes;
    const int n = g.soil.i_NumCurveDepths;
    for (int i = 1; i <= n; ++i) nd.xa(i) = g.soil.rd_CurveDepth(i);
    if (n >= 1) {
        Assign_Depths_To_Layers(n);
    } else {
        nd.i_TopNodeInLayer.fill(0);
        nd.i_BottomNodeInLayer.fill(0);
    }
    for (int k = 1; k <= pd.i_Number_of_Layers; ++k) {
        g.soil.i_RockLayersAbove = on(g.soil.b_BelowRock(k)) ? 1 : 0;
        if (nd.i_TopNodeInLayer(k) != 0) Run_Layer_PY_Model(k);
        Report_Blank_Lines(3);
    }
}

// The pile nodes again after the requested depths borrowed them.
void Restore_Pile_Nodes() {
    const ProblemData& pd = g.pd;
    PileNode& nd = g.nodes;
    const double h = nd.rd_PileLength / double(pd.i_NumIncrements);
    const int count = pd.i_NumIncrements + 1;
    for (int i = 1; i <= count; ++i) nd.xa(i) = double(i - 1) * h;
    nd.xa(count) = nd.rd_PileLength;
    Assign_Nodes_To_Layers(count);
    Assign_Node_Sections(count);
}

}  // namespace

void PY_At_Depths() {
    const ProblemData& pd = g.pd;
    g.soil.b_ReportMode = kTrue;
    Sort_And_Deduplicate_Depths();
    const SoilState& s = g.soil;
    Plot_PY_Curve_Count(s.i_NumCurveDepths);
    Put_Line(g_Out.msg, "Computing p-y curves for output at user-specified depths.");
    Write_Block_Heading(20, "p-y Curves Reported for Specified Depths");
    const bool above_ground = s.i_NumCurveDepths >= 1 && s.rd_CurveDepth(1) < pd.XGround;
    if (above_ground)
        Depth_Above_Ground();
    else
        Report_Layer_Curves();
    Restore_Pile_Nodes();
    g.soil.b_ReportMode = kFalse;
    // Input error 23 ends the run once the nodes are back, without the stop lines of a fatal input error.
    if (above_ground) Stop_With_Error({ErrorKind::kNonFatalInput, kDepthAboveGroundError});
}

}  // namespace tarvex
