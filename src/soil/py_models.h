// The p-y models: each is called with a soil layer's span, its index k and
// its first and last node (the dispatcher calls it only for a layer that holds nodes).
//
// Solution mode: for every node of the layer, the model
// evaluates its curve at yc = |y - ys| / ymult and writes the secant modulus
// Es = pmult * p(yc) / (ymult * yc); with soil movement loading it also writes
// q = ys * Es + W. Report mode (b_ReportMode of the soil state, while the
// curves at requested depths are computed): it writes the report block and the
// plot records of the curve at the requested depth.
#pragma once

#include "soil/py_protocol.h"

namespace tarvex {

void PY_SoftClay(const PyLayer& layer);  // Matlock (1970) soft clay, J = 0.5
void PY_SoftClyJ(const PyLayer& layer);  // soft clay with a user-defined J
void PY_StfClyBW(const PyLayer& layer);  // Reese et al. (1975) stiff clay with free water
void PY_StfClyAW(const PyLayer& layer);  // Welch and Reese (1972) stiff clay without free water
void PY_StfClyAK(const PyLayer& layer);  // stiff clay without free water with an initial modulus k
void PY_Sand(const PyLayer& layer);      // Reese, Cox and Koop (1974) sand
void PY_APISand(const PyLayer& layer);   // API RP 2A sand
void PY_Piedmont(const PyLayer& layer);  // Piedmont residual soil from field-test moduli
void PY_KSLoess(const PyLayer& layer);   // loess from the cone tip resistance
void PY_ElastSG(const PyLayer& layer);   // elastic subgrade, a straight line
void PY_UserPY(const PyLayer& layer);    // user-input curves at the layer top and bottom
void PY_WeakRock(const PyLayer& layer);  // Reese (1997) weak rock
void PY_VuggyLS(const PyLayer& layer);   // vuggy limestone (strong rock)
void PY_MassRock(const PyLayer& layer);  // Liang et al. (2009) massive rock from the Hoek-Brown criterion
void PY_LiqSand(const PyLayer& layer);   // Rollins et al. (2005) liquefied sand
void PY_CemSilt(const PyLayer& layer);   // cemented silt (c-phi soil): Reese sand shape with a cohesive part

}  // namespace tarvex
