// Pile properties along the axis from the pile property points.
#include "input/pile_points.h"

namespace tarvex {
namespace {

// Values exactly at point j, with EI as E times I; pole_width is left 0, since interpolated stays
// false.
PointProperties Point_Values(const ProblemData& pd, int j) {
    PointProperties p;
    p.at.width = pd.rd_PilePointDiam(j);
    p.at.inertia = pd.rd_PilePointI(j);
    p.at.area = pd.rd_PilePointArea(j);
    p.at.EI = pd.rd_PilePointE(j) * pd.rd_PilePointI(j);
    return p;
}

}  // namespace

PointProperties Pile_Point_Properties(const ProblemData& pd, double x) {
    const int P = pd.i_NumPilePoints;
    int k = 0;
    // k is the first point from 2 on whose X is at or below x; it stays 0 when x lies past every
    // point.
    for (int j = 2; j <= P; ++j)
        if (pd.rd_PilePointX(j) >= x) {
            k = j;
            break;
        }
    // Handling x equal to the last X here means that, whenever the boundary test below runs, k is
    // below P and point k+1 exists.
    if (k == 0 || x == pd.rd_PilePointX(P)) return Point_Values(pd, P);
    // At a section boundary the top of the lower section applies.
    if (x == pd.rd_PilePointX(k)) return Point_Values(pd, pd.rd_PilePointX(k + 1) == pd.rd_PilePointX(k) ? k + 1 : k);
    // With the same points, x = 5 gives k = 2 and t = (5 - 0) / (10 - 0) = 0.5.
    const double t = (x - pd.rd_PilePointX(k - 1)) / (pd.rd_PilePointX(k) - pd.rd_PilePointX(k - 1));
    auto lerp = [&](const auto& v) { return v(k - 1) + t * (v(k) - v(k - 1)); };
    PointProperties p;
    p.interpolated = true;
    p.at.width = lerp(pd.rd_PilePointDiam);
    p.at.pole_width = lerp(pd.rd_PilePointPoleWidth);
    p.at.inertia = lerp(pd.rd_PilePointI);
    p.at.area = lerp(pd.rd_PilePointArea);
    // EI is interpolated between the two end products E times I, not formed from the interpolated
    // I.
    const double ei0 = pd.rd_PilePointE(k - 1) * pd.rd_PilePointI(k - 1);
    const double ei1 = pd.rd_PilePointE(k) * pd.rd_PilePointI(k);
    p.at.EI = ei0 + t * (ei1 - ei0);
    return p;
}

}  // namespace tarvex
