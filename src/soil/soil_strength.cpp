// Undrained shear strength (uniaxial compressive strength for rock) at a depth,
// with the rules that decide the value exactly at a layer interface.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/store.h"
#include "engine/errors.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"
#include "soil/py_model_support.h"
#include "soil/py_model_table.h"
#include "soil/soil_profile.h"

namespace tarvex {

namespace {

// Depths within this distance of a point count as on it, whether testing interior points, the
// deepest point or layer boundaries.
constexpr double kDepthTol = 1.0E-6;  // a depth this close to a profile point lies on it
constexpr int kStrengthClassError = 30;
constexpr const char* kSupportAddress = "support@tarvex.example";

// Formats x with up to 15 significant digits in %G style: 12.5 prints as 12.5, while very small or
// very large values switch to exponent form with a capital E.
std::string List_Real(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15G", x);
    return buf;
}
const char* List_Flag(bool b) { return b ? "T" : "F"; }

// Runtime error 30: a layer of no p-y model at an interface.
[[noreturn]] void Stop_Strength_Class(double x, int upper, int lower, int j, bool at_tip) {
    const ProblemData& pd = g.pd;
    Report_Blank_Lines(2);
    Report_Line(" ***** Runtime Error No. 30 *****");
    Report_Blank_Lines(1);
    Report_Line(std::string("Error in fn_c, please report by email to ") + kSupportAddress);
    Report_Blank_Lines(1);
    Report_Line(" X value for f(c) = " + List_Real(x));
    Report_Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
    Report_Line(" Soil type above        = " + Int_Text(upper));
    Report_Line(" Soil type below        = " + Int_Text(lower));
    Report_Line(" cohesionless           = " + Int_Text(kCohesionless));
    Report_Line(" cohesive               = " + Int_Text(kCohesive));
    Report_Line(" JBOT index             = " + Int_Text(j) + "  = index number of strength value below depth in question");
    Report_Line(std::string(" At tip condition       = ") + List_Flag(at_tip) + " , T = true, F = false");
    // These two lines index layers by j/2 and j/2+1 with integer division, so j = 5 reports the
    // p-y types of layers 2 and 3.
    Report_Line(" i_SoilLayer_py_Type(JBOT/2)          = " + Int_Text(pd.i_SoilLayer_py_Type(j / 2)));
    Report_Line(" i_SoilLayer_py_Type(JBOT/2+1)        = " + Int_Text(pd.i_SoilLayer_py_Type(j / 2 + 1)));
    // The function is declared [[noreturn]], so this call must not return; fn_c relies on never
    // reaching Interface_Strength after it.
    Stop_Runtime_Error(kStrengthClassError);
}

// Internal error: a depth at an interior profile point that no pair of layers meets at.
[[noreturn]] void Stop_Interface_Not_Found(double x, bool at_tip, int ktop, int kbot) {
    const ProblemData& pd = g.pd;
    // Every flag line except the tip one comes from b_AtNode, which fn_c set on this same call
    // before it got here.
    const bool at_node = on(g.soil.b_AtNode);
    Report_Blank_Lines(2);
    Report_Line("Internal error in function C (undrained shear strength)");
    Report_Line("The layer interface cannot be located");
    Report_Line("Please contact Varnel for support");
    Report_Blank_Lines(1);
    Report_Line("Elevation             = " + List_Real(x));
    Report_Line(std::string("b_AtInterface         = ") + List_Flag(at_node));
    Report_Line(std::string("b_InMiddle            = ") + List_Flag(!at_node));
    Report_Line(std::string("b_AtTip               = ") + List_Flag(at_tip));
    Report_Line(std::string("b_AtNode              = ") + List_Flag(at_node));
    Report_Line("Layer index above     = " + Int_Text(ktop));
    Report_Line("Layer index below     = " + Int_Text(kbot));
    // These distances show how far x lies from the last pair of layers the search tried.
    Report_Line("DABS(X-XLayerBottom(KTOP))    = " + List_Real(std::fabs(x - pd.XLayerBottom(ktop))));
    Report_Line("DABS(X-XLayerTop(KBOT))    = " + List_Real(std::fabs(x - pd.XLayerTop(kbot))));
    Stop_With_Error(kStrengthLookupError);
}

// Strength at an interface from the upper layer's bottom value a and the lower
// layer's top value b. Clay and rock share their strengths; a layer without a
// strength of its own (sand, user curves, elastic subgrade) takes its
// neighbour's; any other pair takes the lower layer's value, the layer the
// node at the interface belongs to.
double Interface_Strength(int upper, int lower, double a, double b) {
    // Sand, user curves and elastic subgrade have no strength to blend, so a pair with one of them
    // below never averages.
    const bool lower_other = lower == kCohesionless || lower == kUserSoil || lower == kElasticSoil;
    // Example: clay over clay with a = 40 and b = 60 gives 50. Clay over sand returns a = 40. Sand
    // over clay falls through to the last line and returns b = 60.
    if (upper == kCohesive && lower == kCohesive) return (a + b) * 0.5;
    if (upper == kCohesive && lower == kRock) return (2 * a + b) * 0.5;
    if (upper == kRock && lower == kCohesive) return (2 * b + a) * 0.5;
    if (upper == kRock && lower == kRock) return (a + b) * 0.5;
    if ((upper == kCohesive || upper == kRock) && lower_other) return a;
    return b;
}

}  // namespace

// Maps layer k's p-y model to a soil class through the model's strength kind. A layer with no
// model, or with an unknown kind, gives kUnknownSoil.
int Soil_Class(int k, double strength) {
    const PyModelRow* model = PY_Layer_Model(k);
    switch (model ? model->strength : StrengthKind::kUnknown) {
        case StrengthKind::kCohesive: return kCohesive;
        case StrengthKind::kCohesionless: return kCohesionless;
        // A kind that depends on strength counts as cohesive only for a positive value, so
        // strength 0 makes the layer cohesionless. fn_c passes in the interface value from that
        // layer's side.
        case StrengthKind::kCohesiveIfStrength: return strength > 0.0 ? kCohesive : kCohesionless;
        case StrengthKind::kRock: return kRock;
        case StrengthKind::kUser: return kUserSoil;
        case StrengthKind::kElastic: return kElasticSoil;
        case StrengthKind::kUnknown: break;
    }
    return kUnknownSoil;
}

// Sets b_AtNode as a side effect that callers read right after the call. It then returns one of
// three values: the deepest point's value, a straight-line interpolation between two profile
// points, or, at an interface, the value from the interface rules.
double fn_c(double x) {
    const ProblemData& pd = g.pd;
    const auto& z = pd.rd_ProfileDepth;
    const auto& c = pd.rd_ProfileStrength;
    const int np = pd.i_NumProfilePoints;

    // Reset on every call. Only interior points 2..np-1 count, so a depth at the first or the
    // deepest point is never treated as an interface.
    g.soil.b_AtNode = kFalse;
    for (int i = 2; i <= np - 1; ++i)
        if (std::fabs(x - z(i)) <= kDepthTol) g.soil.b_AtNode = kTrue;
    // The tip case is decided by exact equality with the pile length, with no tolerance.
    const bool at_tip = x == g.nodes.rd_PileLength;

    // j is the first point at or below x within the tolerance. j stays 0 past the deepest point,
    // which raises input error 5.
    int j = 0;
    for (int i = 2; i <= np && j == 0; ++i)
        if (x <= z(i) + kDepthTol) j = i;
    if (j == 0)
        Input_Check_Error(5, {"An error was detected that is related to an incompatibility",
                                  "between the input data defining pile embedment depth and soil ",
                                  "shear strength values versus depth.", "",
                                  "Problem:  The value for a pile station depth is " + Edit_E(x, 12, 4),
                                  "This depth is below the deepest extent of the input curve for",
                                  "soil shear strength versus depth at " + Edit_F(z(np), 10, 3), "",
                                  "Solution:  Please revise the input data by either extending ",
                                  "the maximum depth for soil shear strength or shorten the ",
                                  "pile to be wholly within the defined soil layers.", ""});
    // Near the deepest point the value is taken straight from that point, before any interface
    // test.
    if (std::fabs(x - z(np)) <= kDepthTol) return c(np);

    if (!on(g.soil.b_AtNode)) {
        const double dz = z(j) - z(j - 1);
        // Guards the division below against an interval of zero or negative thickness.
        if (dz <= 0.0)
            Input_Check_Error(60, {"An error was found in the strength of soil input data when interpolating ",
                                       "to obtain values of cohesion or uniaxial compressive strength.", "",
                                       "Problem:  The depth increment between the upper and lower soil depths in a ",
                                       "layer is zero.  The depth of computation is " + Edit_E(x, 12, 4), "",
                                       "Solution:  Examine the program output file to find the depth in question",
                                       "and correct the soil layer depth values. ", ""});
        // Example: z(j-1) = 10 and z(j) = 20, with strengths 100 and 200, give 150 at x = 15.
        return c(j - 1) + (x - z(j - 1)) * (c(j) - c(j - 1)) / dz;
    }

    int ktop = 0, kbot = 0;
    bool found = false;
    // Searches consecutive layer pairs for one where both the upper layer's bottom and the lower
    // layer's top lie within tolerance of x.
    for (kbot = 2; kbot <= pd.i_Number_of_Layers; ++kbot) {
        ktop = kbot - 1;
        if (std::fabs(x - pd.XLayerBottom(ktop)) < kDepthTol && std::fabs(x - pd.XLayerTop(kbot)) < kDepthTol) {
            found = true;
            break;
        }
    }
    // After a failed search kbot has run one past the layer count, so the last layer's index is
    // reported instead.
    if (!found) Stop_Interface_Not_Found(x, at_tip, ktop, kbot > pd.i_Number_of_Layers ? kbot - 1 : kbot);

    // At an interface the profile repeats the depth, so point j holds the upper layer's bottom
    // value and point j+1 holds the lower layer's top value.
    const double a = c(j), b = c(j + 1);
    const int upper = Soil_Class(ktop, a);
    const int lower = Soil_Class(kbot, b);
    // The pile tip takes the upper layer's bottom value, whatever the soil pair.
    if (at_tip) return a;
    // A layer that has no p-y model at all leaves nothing sound to take.
    if (!PY_Layer_Model(ktop) || !PY_Layer_Model(kbot))
        Stop_Strength_Class(x, upper, lower, j, at_tip);
    return Interface_Strength(upper, lower, a, b);
}

}  // namespace tarvex
