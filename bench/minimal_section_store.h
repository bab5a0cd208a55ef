// The section left in the engine's store by a run (its slices and material
// values after the section's set-up), as the minimal computation takes it.
#pragma once

#include "engine/store.h"
#include "minimal_section.h"
#include "section/section_analysis.h"

namespace tarvex_bench {

inline MinimalSection Minimal_Section_Of_Store() {
    using tarvex::g;
    const tarvex::SectionWork& w = g.sec;
    MinimalSection s;
    s.D = w.geo.D;
    for (int i = 1; i <= kMinimalSlices; ++i) {
        s.depth[i - 1] = w.sl.Depth(i);
        s.concrete[i - 1] = w.sl.ConcreteArea(i);
        if (w.sl.BarArea(i) != 0) {
            s.steel.push_back(i - 1);
            s.steel_area.push_back(w.sl.BarArea(i));
        }
    }
    // The extreme bar stresses are those of the top and bottom slices, with bars or without.
    if (s.steel.empty() || s.steel.front() != 0) {
        s.steel.insert(s.steel.begin(), 0);
        s.steel_area.insert(s.steel_area.begin(), 0.0);
    }
    if (s.steel.back() != kMinimalSlices - 1) {
        s.steel.push_back(kMinimalSlices - 1);
        s.steel_area.push_back(0.0);
    }
    if (w.geo.SectionKind == tarvex::kKindCircle)
        for (int j = 1; j <= w.geo.i_NumBars; ++j) s.bar_y.push_back(w.geo.BarY(j));
    s.has_bars = w.geo.i_NumBars >= 1;
    const tarvex::SectionMaterials& m = w.mat;
    s.fc = m.fc, s.eps0 = m.eps0, s.fc15 = m.fc15, s.fr = m.fr, s.epst = m.epst;
    s.Es = m.Es, s.fy = m.fy;
    s.cracking_load = w.rd_CrackingLoad;
    if (!tarvex::US_Section_Units()) s.search_step = 2.54E-9, s.search_tolerance = 2.54E-8;
    return s;
}

// The base curvature increment of a section of diameter (or depth) D24 in section units.
inline double Minimal_Base_Increment(double D24, bool us) {
    const auto nint = [](double x) { return int(std::lround(x)); };
    if (us) return 1.25E-6 / std::max(1, nint(D24 / 24.0));
    return 4.921259901994065E-5 / std::max(1, nint(D24 / 0.02539999969303608 / 24.0));
}

}  // namespace tarvex_bench
