// Working values of the soil resistance models that persist during a run.
#pragma once

#include "engine/checked_array.h"
#include "model/limits.h"

namespace tarvex {

constexpr double kXeqNotComputed = -10000.0;  // rd_XeqTop of a layer not yet corrected

struct SoilState {
    Arr<double, kMaxLayers> rd_XeqTop;               // equivalent depth of the layer top
    Arr<double, kMaxLayers> rd_LayerResistance;      // integrated ultimate resistance of the layer
    Arr<double, kMaxLayers> rd_LayerResistanceSaved; // copy kept by the liquefied sand model
    Flag b_AtNode = kFalse;                          // the last fn_c depth lies at a layer interface
    Flag b_ReportMode = kFalse;                      // the p-y models report the curves at requested depths
    int i_NumCurveDepths = 0;                        // requested p-y curve depths, ascending, each once
    Arr<double, kMaxPYOutDepths> rd_CurveDepth;
    double rd_NumCycles = 0;                         // cycles of loading the p-y models use: the input's,
                                                     // raised to 1 by the models that need at least one
    int i_RockLayersAbove = 0;                       // rock counter of one dispatcher pass
    Arr<Flag, kMaxLayers> b_BelowRock;               // layer lies below a layer counted as rock
    SoilState() {
        for (double& x : rd_XeqTop.v) x = kXeqNotComputed;
    }
};

}  // namespace tarvex
