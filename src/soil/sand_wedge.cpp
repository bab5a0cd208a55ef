// Wedge and flow-around resistance of sand (Reese, Cox and Koop 1974) and the
// default subgrade modulus of both sand criteria.
#include "soil/sand_wedge.h"

#include <cmath>

#include "engine/elementary.h"
#include "engine/errors.h"
#include "engine/store.h"
#include "model/problem_data.h"
#include "model/constants.h"
#include "soil/py_model_support.h"
#include "soil/py_protocol.h"
#include "soil/soil_profile.h"

namespace tarvex {

// Ka starts at the level-ground value and is replaced only on a slope. Example: phi = 30 degrees
// gives beta = 60 degrees, Ka0 = 1/3 and Kp = 3.
SandAngles Sand_Angles(double phi, double theta, double k0) {
    SandAngles s;
    s.phi = phi;
    s.alpha = phi / 2.0;
    s.beta = kPi / 4.0 + phi / 2.0;
    s.K0 = k0;
    s.Ka0 = Pow(Tan(kPi / 4.0 - phi / 2.0), 2);
    s.Kp = Pow(Tan(s.beta), 2);
    s.Ka = s.Ka0;
    if (std::fabs(theta) > 1.0E-10) {
        // Active pressure behind a wall retaining ground sloping at theta.
        const double ct = Cos(theta);
        // r is real only when cos^2(theta) >= cos^2(phi), the sign Slope_Margin tests. Sand_Node
        // stops with input error 9 before the angles are built when that margin is below 1e-10.
        const double r = std::sqrt(ct * ct - Pow(Cos(phi), 2));
        s.Ka = ct * (ct - r) / (ct + r);
    }
    return s;
}

double Slope_Margin(double phi, double theta) {
    // Example: theta = 10 and phi = 30 degrees give 0.970 - 0.750 = 0.220. The margin falls to
    // zero as the slope reaches the friction angle.
    return Pow(Cos(theta), 2) - Pow(Cos(phi), 2);
}

double Sand_Wedge_Level(const SandAngles& s, double gamma, double x, double b) {
    const double tp = Tan(s.phi), ta = Tan(s.alpha), tb = Tan(s.beta);
    const double tbp = Tan(s.beta - s.phi), sb = Sin(s.beta), ca = Cos(s.alpha);
    // The bracket has terms in x and in b, so the result grows with x^2 and with x b and is zero
    // at x = 0.
    return gamma * x *
           (s.K0 * x * tp * sb / (ca * tbp) + tb / tbp * (b + x * tb * ta) +
            s.K0 * x * tb * (tp * sb - ta) - s.Ka * b);
}

double Sand_Wedge_Slope(const SandAngles& s, double gamma, double x, double b, double t0, double D) {
    const double tp = Tan(s.phi), ta = Tan(s.alpha), tb = Tan(s.beta);
    const double tbp = Tan(s.beta - s.phi), sb = Sin(s.beta), ca = Cos(s.alpha);
    // f = 4t^3 - 3t^2 + 1. At t0 = 0, D = 1 gives t = 0 and f = 1, and every term then matches
    // Sand_Wedge_Level.
    const double t = t0 / D;
    const double f = (4.0 * t - 3.0) * t * t + 1.0;
    return gamma * x *
           (tb / tbp * (x * ta * tb / D + b) / D - s.Ka * b +
            s.K0 * x * tp * sb * f / (ca * tbp) + f * s.K0 * x * tb * (tp * sb - ta));
}

double Sand_Flow_Around(const SandAngles& s, double gamma, double d, double b) {
    const double tb = Tan(s.beta);
    // Linear in depth d and width b. The coefficient depends only on K0, phi and Ka0, not on the
    // slope.
    return (s.K0 * Tan(s.phi) * Pow(tb, 4) + (Pow(tb, 8) - 1.0) * s.Ka0) * b * gamma * d;
}

SandNodeInputs Sand_Node_Inputs(int i) {
    SandNodeInputs in;
    in.xp = PY_Node_Depth(i);
    // xg is measured from the ground surface, while xp is the curve's own depth.
    in.xg = in.xp - g.pd.XGround;
    in.b = PY_Pile_Width(i);
    in.gamma = fn_GammaAvg(in.xp);
    in.phid = fn_Phi(in.xp);
    in.phi = fn_Radians(in.phid);
    // The multipliers are looked up at the axial distance xa(i), not at the depth xp.
    in.pmult = fn_pMultiplier(g.nodes.xa(i));
    in.ymult = fn_yMultiplier(g.nodes.xa(i));
    return in;
}

double Sand_Subgrade_K(int k, double xp, const SandNodeInputs& in, bool& default_k) {
    // Written as !(> 0) so that zero, negative and NaN top values all take the default.
    default_k = !(g.pd.rd_LayerKTop(k) > 0.0);
    return default_k ? fn_DefaultK(in.phi, in.gamma, g.pd.IUNITS) : Layer_K_At(k, xp);
}

LayerTopProperties Sand_Top_Properties(const SandAngles& s, double b, double gamma) {
    LayerTopProperties t;
    t.b = b;
    t.gamma = gamma;
    t.phi = s.phi;
    t.alpha = s.alpha;
    t.beta = s.beta;
    t.K0 = s.K0;
    t.Ka = s.Ka;
    t.Kp = s.Kp;
    return t;
}

double fn_DefaultK(double phi, double gamma, int iunits) {
    const double phid = fn_Degrees(phi);
    if (iunits == kUnitsUS) {
        // US units: a fixed value above 40 degrees, otherwise a power of the angle in degrees.
        if (phid > 40.0) return 160.54745483398438;
        return 1.2098290369522147E-07 * Pow(phid, 5.694468021392822);
    }
    if (iunits == kUnitsSI) {
        // SI units split first on the unit weight; each branch has its own fixed value above 40
        // degrees and its own power law below.
        if (gamma <= 12.225000381469727) {
            if (phid > 40.0) return 43580.1484375;
            return 3.284046397311613E-05 * Pow(phid, 5.694468021392822);
        }
        if (phid > 40.0) return 78739.0078125;
        return 4.14174883189844E-06 * Pow(phid, 6.416118144989014);
    }
    // Any other units system writes runtime error 13 and stops, so no value is returned.
    Write_Error_Block(Runtime_Error_Heading(13),
                      {"Problem:  General units have been selected for use in computations in      ",
                       "combination with default values of k for a layer classified as API sand    ",
                       "criteria. This combination of data cannot be used because Tarvex cannot     ",
                       "compute default values of subgrade modulus in general units.               ",
                       "",
                       "Solution:  You must select either US customary for SI units for the        ",
                       "units of computation to use a default value for subgrade subgrade modulus  ",
                       "for the API sand criteria or enter an appropriate proper value by entering ",
                       "a non-zero for k."},
                      true, 2);
    Stop_With_Error(Runtime_Error(13));
}

}  // namespace tarvex
