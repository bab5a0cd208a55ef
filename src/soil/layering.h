// Layering correction: the equivalent depth of the top of a layer below the
// first, at which a deposit of the layer's own soil would give the ultimate
// resistance that the overlying layers actually provide.
#pragma once

namespace tarvex {

// Properties of a layer at its top node, which its model gives the layering correction.
struct LayerTopProperties {
    double b = 0;      // pile width
    double c = 0;      // undrained shear strength
    double ca = 0;     // average undrained shear strength (stiff clay models)
    double gamma = 0;  // average effective unit weight
    double J = 0;      // soft clay J
    double phi = 0;    // friction angle, radians (sand, cemented silt)
    double alpha = 0;  // phi / 2
    double beta = 0;   // pi / 4 + phi / 2
    double K0 = 0;     // at-rest earth pressure coefficient
    double Ka = 0;     // active earth pressure coefficient
    double Kp = 0;     // passive earth pressure coefficient
};

// Sets g.soil.rd_XeqTop(k) from the layer resistances of layers 1 .. k-1, the
// properties of layer k at its top node and (for sand and cemented silt) that
// node's depth below the ground surface xg.
void Layering_Correction(int k, const LayerTopProperties& top, double xg);

}  // namespace tarvex
