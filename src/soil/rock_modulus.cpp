// Rock mass modulus of a rock layer at a depth.
#include "soil/rock_modulus.h"

#include <string>

#include "engine/errors.h"
#include "engine/store.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"

namespace tarvex {

namespace {

// Writes the runtime error 20 block and then stops the run. A kMassRock layer gets the massive
// rock wording, with layer k's top elevation; any other type gets the weak rock wording.
[[noreturn]] void Stop_Layer_Without_Thickness(int k) {
    const ProblemData& pd = g.pd;
    if (pd.i_SoilLayer_py_Type(k) == kMassRock) {
        Write_Error_Block(Runtime_Error_Heading(20),
                          {"Problem:  The top and bottom elevations for massive rock layer are equal.",
                           "          The top and bottom elevations for layer " + Int_Text(k) + " = " +
                               Edit_E(pd.XLayerTop(k), 12, 4),
                           "", "Solution: Correct the input data for elevations defining the massive rock layer.", ""},
                          false, 0);
    } else {
        Write_Error_Block(Runtime_Error_Heading(20),
                          {"Problem:  The top and bottom elevations for weak rock layer are equal.",
                           "Solution: Correct the input data for elevations defining weak rock layer.", ""},
                          false, 0);
    }
    Stop_Runtime_Error(20);
}

}  // namespace

double fn_LayerModulus(int k, double x) {
    const ProblemData& pd = g.pd;
    const double top = pd.XLayerTop(k), bottom = pd.XLayerBottom(k);
    // Equal elevations would divide by zero in the interpolation below, so the run stops before
    // it.
    if (bottom == top) Stop_Layer_Without_Thickness(k);
    // Linear in depth between the layer's top and bottom values: top 0, bottom 10, values 100 and
    // 200, x = 4 gives 100 + 4 * 100 / 10 = 140.
    return pd.rd_LayerKTop(k) + (x - top) * (pd.rd_LayerKBottom(k) - pd.rd_LayerKTop(k)) / (bottom - top);
}

}  // namespace tarvex
