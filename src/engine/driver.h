// Analysis driver: sequences every stage after the input file has been read.
#pragma once

#include <string_view>

#include "engine/checked_array.h"

namespace tarvex {

struct DriverState {
    int i_CurrentSection = 0;             // section being analysed, read by the section analysis
    int i_CurrentLoadCase = 0;            // load case or LRFD combination being solved
    int i_NumAnalysisCases = 0;           // cases to solve
};

void Run_Analysis();

// Runtime error 43: the problem needs an analysis stage this engine does not
// have. Writes its block naming the stage and ends the run.
[[noreturn]] void Stop_Stage_Not_Available(std::string_view stage);

}  // namespace tarvex
