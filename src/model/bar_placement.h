// Automatic placement of reinforcing bars on a circle and of prestressing
// strands on the perimeter of a square: the reader places the bars a section
// record describes by count, the section stage re-places a drilled shaft's bars
// on the circle inside its casing.
#pragma once

#include "engine/checked_array.h"
#include "model/limits.h"

namespace tarvex {

using BarCoords = Arr<double, kMaxBars>;

// n positions of nb bars each around a circle of outside dimension D with cover
// c for bars of diameter d (set to 0 when above 100); false if they cannot be placed.
bool Place_Bars_On_Circle(BarCoords& x, BarCoords& y, double D, double c, double& d, int n, int nb);
// n strands on the perimeter of a square of outside dimension D, pattern 1 or 2.
void Place_Strands_On_Square(BarCoords& x, BarCoords& y, double D, double c, double d, int n, int pattern);

}  // namespace tarvex
