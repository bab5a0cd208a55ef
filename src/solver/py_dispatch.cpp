// The layer dispatcher: every soil layer that holds nodes turns the nodal
// deflections into secant moduli through its p-y model, and layers below rock
// are marked so that their criteria measure depth from the ground surface.
#include <algorithm>

#include "engine/errors.h"
#include "engine/store.h"
#include "soil/py_model_table.h"
#include "soil/py_protocol.h"
#include "solver/pile_nodes.h"
#include "solver/solver.h"

namespace tarvex {

namespace {

// The model of layer k when it gives the layer moduli; nullptr otherwise.
const PyModelRow* Layer_Model(int k) {
    const PyModelRow* model = PY_Layer_Model(k);
    return model && model->steps ? model : nullptr;
}

void Apply_Rock_Rule(int k, RockRule rule) {
    SoilState& soil = g.soil;
    const auto mark = [&] {
        if (soil.i_RockLayersAbove > 0) soil.b_BelowRock(k) = kTrue;
    };
    switch (rule) {
        case RockRule::kA: mark(); break;
        case RockRule::kB: mark(); ++soil.i_RockLayersAbove; break;
        case RockRule::kC: ++soil.i_RockLayersAbove; mark(); break;
        case RockRule::kNone: break;
    }
}

// Runs the model of layer k over its nodes; errors of the model unwind from it.
void Run_Layer_Model(int k, const PyModelRow& model) {
    Apply_Cycles_Rule(model.cycles);
    const PyLayer layer{k, g.nodes.i_TopNodeInLayer(k), g.nodes.i_BottomNodeInLayer(k)};
    if (layer.bottom >= layer.top) Run_PY_Nodes(*model.steps, layer);
}

}  // namespace

// The node loop of every model: its layer step, then its node step at each
// node in turn, one state record for the whole run.
void Run_PY_Nodes(const PyModelSteps& model, const PyLayer& layer) {
    PyLayerState state;
    state.report = PY_Report_Mode();
    if (model.layer_step) model.layer_step(layer, state);
    for (int i = layer.top; i <= layer.bottom; ++i) model.node_step(layer, i, state);
}

void Run_Layer_PY_Model(int k) {
    if (const PyModelRow* model = Layer_Model(k)) Run_Layer_Model(k, *model);
}

void Dispatch_PY_Layers() {
    g.soil.i_RockLayersAbove = 0;
    const bool first_iteration = g.sol.i_Iteration == 1;
    for (int k = 1; k <= g.pd.i_Number_of_Layers; ++k) {
        if (g.nodes.i_TopNodeInLayer(k) != 0)
            if (const PyModelRow* model = Layer_Model(k)) {
                Run_Layer_Model(k, *model);
                Apply_Rock_Rule(k, model->rock_rule);
            }
        if (first_iteration && k >= 2) Check_Thin_Layers(k);
    }
}

// Vuggy limestone layers get their moduli before the first solution. The
// straightforward sweep runs every vuggy layer's model once per node of the
// pile with the same deflections, so each run writes the same moduli; one run
// per layer gives them, and the tallies and rock counter then receive what the
// other n - 1 sweeps would have added.
void Vuggy_Limestone_Prepass() {
    const PyModelRow& vuggy = *PY_Model(kVuggyLS);
    const int n = g.nodes.i_NumNodes;
    ErrorRecord& err = g.err;
    const Arr<int, kMaxWarningNumber> before = err.i_WarningTally;
    int vuggy_layers = 0;
    for (int k = 1; k <= g.pd.i_Number_of_Layers; ++k) {
        if (g.nodes.i_TopNodeInLayer(k) == 0 || Layer_Model(k) != &vuggy) continue;
        Run_Layer_Model(k, vuggy);
        Apply_Rock_Rule(k, vuggy.rock_rule);
        ++vuggy_layers;
    }
    if (vuggy_layers == 0 || n < 2) return;
    for (int w = 1; w <= kMaxWarningNumber; ++w) {
        const long long added = err.i_WarningTally(w) - before(w);
        if (added > 0)
            err.i_WarningTally(w) = int(std::min<long long>(err.i_WarningTally(w) + added * (n - 1), kMaxWarningTally));
    }
    // In the later sweeps the counter is positive, so every vuggy layer lies below rock.
    for (int k = 1; k <= g.pd.i_Number_of_Layers; ++k)
        if (g.nodes.i_TopNodeInLayer(k) != 0 && Layer_Model(k) == &vuggy) g.soil.b_BelowRock(k) = kTrue;
    g.soil.i_RockLayersAbove += vuggy_layers * (n - 1);
}

}  // namespace tarvex
