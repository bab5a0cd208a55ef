// Pile properties at any point of the pile axis from the pile property points
// of the problem: point 2s - 1 is the top and point 2s the bottom of section s.
#pragma once

#include "input/problem_data.h"

namespace tarvex {

// Properties of the pile at a point of its axis.
struct PileProperties {
    double width = 0;       // b, width or diameter used by the p-y curves
    double pole_width = 0;  // width of an embedded circular pole
    double inertia = 0;     // I, moment of inertia
    double area = 0;        // cross-section area
    double EI = 0;          // bending stiffness (between two points the product interpolated, not E times I)
};

// The properties at axial distance x, and whether they lie between two points.
struct PointProperties {
    PileProperties at;
    bool interpolated = false;  // only then is at.pole_width set
};

// At or below the last point, the last point's values; at a section boundary,
// those of the top of the lower section; else interpolated linearly between
// the points above and below x.
PointProperties Pile_Point_Properties(const ProblemData& pd, double x);

}  // namespace tarvex
