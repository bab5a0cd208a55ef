// User-input p-y curves: the curves given at the top and at the bottom of the
// layer, each linear between its points, interpolated linearly in depth.
#include <cmath>
#include <string>

#include "output/plot_file.h"
#include "soil/py_curves.h"
#include "soil/py_model_support.h"
#include "soil/py_models.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

constexpr double kFirstReportDeflection = 0.0010000000474974513;
constexpr double kReportFractions[14] = {double(0.00625f), double(0.0125f), double(0.01875f), double(0.025f),
                                         double(0.03125f), double(0.0375f), double(0.04375f), double(0.05f),
                                         double(0.05625f), double(0.0625f), double(0.06875f), double(0.075f),
                                         double(0.2f),     double(0.375f)};

// The input curve of profile point j.
UserCurve Input_Curve(int j) {
    const ProblemData& pd = g.pd;
    UserCurve c;
    c.n = pd.i_UserPyNumPts(j);
    for (int m = 1; m <= c.n && m <= kMaxUserPyPairs; ++m) {
        c.y[m - 1] = pd.rd_UserPyY(j, m);
        c.p[m - 1] = pd.rd_UserPyP(j, m);
    }
    return c;
}

// The curves of layer k at the node of axial distance xa.
UserPyCurve User_PY_Curve(int k, double xa) {
    UserPyCurve s;
    s.top = Input_Curve(2 * k - 1);
    s.bottom = Input_Curve(2 * k);
    s.d1 = g.pd.rd_UserPyDepth(2 * k - 1);
    s.d2 = g.pd.rd_UserPyDepth(2 * k);
    s.xa = xa;
    return s;
}

// Slope of the first segment of a curve.
double Initial_Slope(const UserCurve& c) {
    if (c.n < 2 || c.y[1] == 0.0) return 0.0;
    return c.p[1] / c.y[1];
}

double Last_P(const UserCurve& c) { return c.n >= 1 ? c.p[c.n - 1] : 0.0; }

void User_PY_Report(int k, int i, const UserPyCurve& s, double xp, double b, double pmult, double ymult) {
    const double xa = s.xa;
    PY_Report_Title("p-y Curve Computed by Interpolation Between User-input Curves");
    PY_Report_Int("Soil Layer Number", k);
    PY_Report_Depths(xa, xp - g.pd.XGround);
    PY_Report_Value("Pile diameter", b, 3, Unit_Length());
    PY_Report_Multipliers(pmult, ymult, 3);
    Report_Blank_Lines(1);
    std::string head = "      y, " + Label(g.units.LengthLabel);
    head.resize(24, ' ');
    Report_Line(head + "p, " + Unit_Force_Per_Length());
    Report_Line("----------------    ----------------");
    Plot_PY_Curve_Heading(xp, 17, "Line 7:  p-y curve depth in user-input p-y curve, no. p-y points on curve no. ",
                          i);
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (j == 1) y = 0.0;
        else if (j == 2) y = kFirstReportDeflection;
        else if (j <= 16) y = b * kReportFractions[j - 3];
        else y = 0.5 * b;
        const double yout = ymult * y, pout = pmult * User_PY_P(s, y);
        Report_Line(Edit_F(yout, 15, 4) + std::string(5, ' ') + Edit_F(pout, 15, 4));
        Plot_PY_Curve_Point_Close(yout, pout, j, "user-input p-y curve");
    }
}

// Before the nodes: the increment and the depths of the two input curves
// (carry[0], carry[1], carry[2]).
void User_PY_Layer(const PyLayer& layer, PyLayerState& state) {
    state.carry[0] = g.nodes.rd_PileLength / double(g.pd.i_NumIncrements);
    state.carry[1] = g.pd.rd_UserPyDepth(2 * layer.k - 1);
    state.carry[2] = g.pd.rd_UserPyDepth(2 * layer.k);
}

// Node i: its curve, then its modulus and the layer resistance, or its report block.
void User_PY_Node(const PyLayer& layer, int i, PyLayerState& state) {
    const int k = layer.k;
    const PileNode& nd = g.nodes;
    const double h = state.carry[0], d1 = state.carry[1], d2 = state.carry[2];
    const double xa = nd.xa(i);
    const double xp = PY_Node_Depth(i);
    const double b = PY_Pile_Width(i);
    const double pmult = fn_pMultiplier(xa);
    const double ymult = fn_yMultiplier(xa);
    const UserPyCurve s = User_PY_Curve(k, xa);
    if (state.report) return User_PY_Report(k, i, s, xp, b, pmult, ymult);
    const double yc = PY_Relative_Deflection(i, ymult);
    const double e_init = User_Between_Curves(s, Initial_Slope(s.top), Initial_Slope(s.bottom));
    PY_Store_Modulus(i, yc >= 1.0E-14 ? pmult * User_PY_P(s, yc) / (ymult * yc) : e_init);
    // The last resistance of the two curves, integrated along the layer.
    const double p_top = Last_P(s.top), p_bottom = Last_P(s.bottom);
    const double pult = std::fabs(d2 - d1) <= 1.0E-6 ? p_top : p_top + (xa - d1) * (p_bottom - p_top) / (d2 - d1);
    if (i == layer.top) g.soil.rd_LayerResistance(k) = 0.0;
    g.soil.rd_LayerResistance(k) += h * pult;
}

}  // namespace

const PyModelSteps PY_UserPY = {User_PY_Layer, User_PY_Node};

}  // namespace tarvex
