// Section analysis of one pile section: its bending stiffness tables.
#pragma once

#include "model/pile_section.h"

namespace tarvex {

// The working geometry kind (SectionKindCode) of a section of types 0 to 10:
// its outline, casing and core, a square pile with a chamfer being a polygon.
// Every other type has no kind (kKindNone).
int Section_Kind(const PileSection& sec);

// Whether the bars of the section have an edge-to-edge spacing: bars on a
// circle, with both bars of the first gap present.
bool Has_Bar_Spacing(const PileSection& sec);

// Fills the moment-curvature tables of the section i_CurrentSection of the
// driver, with their plot records and report lines: a section of types 0 to 10
// gets its properties report and one moment-curvature curve per axial thrust;
// elastic, elastic-plastic and user-defined sections get their tables from
// their elastic properties or the user's curves.
void Analyze_Pile_Section();

// The axial thrusts of the curves before the first section: the input's list,
// or in an LRFD pile-response run the factored axial loads of the combinations
// (kips for US customary units).
void Take_Curve_Thrusts();

}  // namespace tarvex
