// Loess p-y curves (Johnson et al. 2006): a hyperbola whose ultimate
// resistance comes from the cone tip resistance and falls with the logarithm
// of the number of load cycles.
#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/elementary.h"
#include "output/plot_file.h"
#include "soil/py_curves.h"
#include "soil/py_model_support.h"
#include "soil/py_models.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

constexpr double kRefDeflectionUS = 0.11699999868869781;    // yr, inches
constexpr double kRefDeflectionSI = 0.0029718000441789627;  // yr, metres
constexpr double kMaxCycles = 10.100000381469727;
constexpr double kUltimateFactor = 0.4090000092983246;      // pu0 / qc
constexpr double kCycleReduction = 0.23999999463558197;     // per ln N
constexpr double kReportRatios[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

void Loess_Input_Error_70(int k, double n) {
    Write_Error_Block(Input_Error_Heading(70),
                      {"PROBLEM: Soil layer " + Int_Text(k) +
                           " is a loess and the input value for the number of cycles of loading = " +
                           Edit_F(n, 12, 1),
                       "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles "
                       "of loading. ",
                       "SOLUTION: Revise the input data so that the number of cycles of loading is in the range "
                       "of 1 to 10.",
                       ""},
                      false, 2);
    Stop_With_Error(Input_Error(70));
}

void Loess_Report(int k, int i, double xp, const LoessCurve& s, double pmult, double ymult) {
    PY_Report_Title("p-y Curve for Loess");
    PY_Report_Text("Soil Layer Number", Edit_I(k, 10));
    PY_Report_Depths(xp, xp - g.pd.XGround);
    PY_Report_Value("Shaft Diameter", s.b, 3, Unit_Length());
    PY_Report_Value(s.adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", s.qc, 3, Unit_Stress());
    PY_Report_Value("Initial Modulus, Ei", s.Ei, 3, Unit_Stress());
    PY_Report_Value("p_u0", s.pu0, 3, Unit_Stress());
    PY_Report_Value("p_u", s.pu, 3, Unit_Force_Per_Length());
    PY_Report_Value("Number of Cycles of Loading", g.soil.rd_NumCycles, 0, "cycles");
    PY_Report_Multipliers(pmult, ymult);
    Report_Blank_Lines(1);
    PY_Report_Short_Table_Head();
    Plot_PY_Curve_Heading(xp, 17, "Line 7:  p-y curve depth in loess, no. p-y points on curve no. ", i);
    for (int j = 1; j <= 17; ++j) {
        const double y = kReportRatios[j - 1] * s.yr;
        const double yout = ymult * y, pout = pmult * Loess_Curve(s, y);
        PY_Report_Table_Row(yout, pout);
        Plot_PY_Curve_Point(yout, pout, j, "Loess");
    }
}

// Before the nodes: the cycles of loading the layer's curves use (carry[0]).
void Loess_Layer(const PyLayer& layer, PyLayerState& state) {
    const double n_input = std::fabs(g.soil.rd_NumCycles);
    if (n_input > kMaxCycles) Loess_Input_Error_70(layer.k, n_input);
    // Static loading (N = 0) and fractions of a cycle count as one cycle: below
    // that the cycle reduction would vanish or turn the resistance negative.
    state.carry[0] = std::fmax(n_input, 1.0);
}

// Node i: its curve, then its modulus, or its report block.
void Loess_Node(const PyLayer& layer, int i, PyLayerState& state) {
    const int k = layer.k;
    const PileNode& nd = g.nodes;
    const double n = state.carry[0];
    const double xp = PY_Node_Depth(i);
    const double xa = nd.xa(i);
    LoessCurve s;
    s.b = PY_Pile_Width(i);
    s.yr = g.pd.IUNITS == kUnitsUS ? kRefDeflectionUS : kRefDeflectionSI;
    s.qc = Layer_Profile_Value(g.pd.rd_ProfileQc, k, xp);
    if (xa < 2.0 * s.b) {
        s.qc *= xa / (2.0 * s.b) + 0.5;
        s.adjusted = true;
    }
    s.pu0 = kUltimateFactor * s.qc;
    s.pu = s.b * s.pu0 / (1.0 + kCycleReduction * Log(n));
    s.Ei = s.pu / s.yr;
    const double pmult = fn_pMultiplier(xa);
    const double ymult = fn_yMultiplier(xa);
    if (state.report) return Loess_Report(k, i, xp, s, pmult, ymult);
    const double yc = PY_Relative_Deflection(i, ymult);
    // At zero deflection the secant is the initial slope Ei of the hyperbola.
    PY_Store_Modulus(i, (pmult / ymult) * (yc < 1.0E-14 ? s.Ei : Loess_Curve(s, yc) / yc));
}

}  // namespace

const PyModelSteps PY_KSLoess = {Loess_Layer, Loess_Node};

}  // namespace tarvex
