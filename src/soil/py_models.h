// The p-y models, each the steps the dispatcher runs over a soil layer's span
// (its index k and its first and last node; only a layer that holds nodes):
// a layer step before the nodes and a node step at each node.
//
// Solution mode: at every node of the layer, the model
// evaluates its curve at yc = |y - ys| / ymult and writes the secant modulus
// Es = pmult * p(yc) / (ymult * yc); with soil movement loading it also writes
// q = ys * Es + W. Report mode (b_ReportMode of the soil state, while the
// curves at requested depths are computed): it writes the report block and the
// plot records of the curve at the requested depth.
#pragma once

#include "soil/py_protocol.h"

namespace tarvex {

extern const PyModelSteps PY_SoftClay;  // Matlock (1970) soft clay, J = 0.5
extern const PyModelSteps PY_SoftClyJ;  // soft clay with a user-defined J
extern const PyModelSteps PY_StfClyBW;  // Reese et al. (1975) stiff clay with free water
extern const PyModelSteps PY_StfClyAW;  // Welch and Reese (1972) stiff clay without free water
extern const PyModelSteps PY_StfClyAK;  // stiff clay without free water with an initial modulus k
extern const PyModelSteps PY_Sand;      // Reese, Cox and Koop (1974) sand
extern const PyModelSteps PY_APISand;   // API RP 2A sand
extern const PyModelSteps PY_Piedmont;  // Piedmont residual soil from field-test moduli
extern const PyModelSteps PY_KSLoess;   // loess from the cone tip resistance
extern const PyModelSteps PY_ElastSG;   // elastic subgrade, a straight line
extern const PyModelSteps PY_UserPY;    // user-input curves at the layer top and bottom
extern const PyModelSteps PY_WeakRock;  // Reese (1997) weak rock
extern const PyModelSteps PY_VuggyLS;   // vuggy limestone (strong rock)
extern const PyModelSteps PY_MassRock;  // Liang et al. (2009) massive rock from the Hoek-Brown criterion
extern const PyModelSteps PY_LiqSand;   // Rollins et al. (2005) liquefied sand
extern const PyModelSteps PY_CemSilt;   // cemented silt (c-phi soil): Reese sand shape with a cohesive part

}  // namespace tarvex
