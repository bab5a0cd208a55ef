// Elastic subgrade: a straight p-y line p = Es b y of a subgrade modulus that
// varies linearly over the layer (the Winkler foundation of Hetenyi 1946).
#include "output/plot_file.h"
#include "soil/py_curves.h"
#include "soil/py_model_support.h"
#include "soil/py_models.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

// Node i: its straight line, then its modulus, or its report block.
void Elastic_Subgrade_Node(const PyLayer& layer, int i, PyLayerState& state) {
    const int k = layer.k;
    const PileNode& nd = g.nodes;
    const double xp = PY_Node_Depth(i);
    const double b = PY_Pile_Width(i);
    const ElasticSubgradeCurve s{Layer_Profile_Value(g.pd.rd_ProfileEs, k, xp), b};
    const double pmult = fn_pMultiplier(nd.xa(i));
    const double ymult = fn_yMultiplier(nd.xa(i));
    if (!state.report) return PY_Store_Modulus(i, pmult * s.es * s.b / ymult);  // the secant of the straight line
    PY_Report_Title("p-y Curve for Elastic Subgrade");
    PY_Report_Text("Soil Layer Number", Edit_I(k, 10));
    PY_Report_Depths(xp, xp - g.pd.XGround);
    PY_Report_Value("Shaft Diameter", b, 3, Unit_Length());
    PY_Report_Value("Elastic Subgrade Modulus", s.es, 3, Unit_Unit_Weight());
    PY_Report_Multipliers(pmult, ymult);
    Report_Blank_Lines(1);
    PY_Report_Short_Table_Head();
    Plot_PY_Curve_Heading(xp, 17, "Line 7:  p-y curve depth in elastic subgrade soil, no. p-y points on curve no. ", i);
    for (int j = 1; j <= 17; ++j) {
        const double y = (j - 1) * (2.0 * b * 0.0625);
        const double yout = ymult * y, pout = pmult * Elastic_Subgrade_P(s, y);
        PY_Report_Table_Row(yout, pout);
        Plot_PY_Curve_Point(yout, pout, j, "elastic subgrade");
    }
}

}  // namespace

const PyModelSteps PY_ElastSG = {nullptr, Elastic_Subgrade_Node};

}  // namespace tarvex
