// Section types: what each of the 15 section types is made of and how the
// engine gets its bending stiffness. The reader, the echo, the section analysis
// and the solver ask this table instead of listing types or ranges of codes.
#pragma once

#include "model/pile_section.h"

namespace tarvex {

// How a section's bending stiffness is obtained.
enum class SectionFamily : int {
    kNone,                // not a section type (a code outside 0 to 14)
    kReinforcedConcrete,  // concrete with reinforcing bars: moment-curvature analysis
    kSteelPipe,           // steel pipe: moment-curvature analysis of the ring
    kPrestressed,         // concrete with prestressing strands: moment-curvature analysis
    kElastic,             // elastic table from the elastic properties
    kElasticPlastic,      // elastic table capped by the plastic moment
    kUserEI,              // the user's moment-EI curves
    kMicropile            // read and echoed, not analysed
};

// Outline of the cross-section; for prestressed piles also the shape the
// strands follow.
enum class SectionOutline : int { kNone, kRectangle, kCircle, kSquare, kOctagon };

struct SectionTypeTraits {
    SectionFamily family;
    SectionOutline outline;
    bool has_casing;       // steel casing or pipe wall: thickness, yield stress, modulus
    bool has_core;         // steel core or central void inside the concrete
    bool is_hollow;        // central void of a prestressed pile (void diameter)
    bool keeps_depths;     // the reader keeps the section's top and bottom depth
    bool type_text_inline; // the echo writes the type name right after "Section Type = "
};

constexpr SectionTypeTraits kNoSectionType{SectionFamily::kNone, SectionOutline::kNone, false, false, false, false,
                                           false};

// Indexed by the section type code (SectionType).
constexpr SectionTypeTraits kSectionTypes[kNumSectionTypes] = {
    // family                              outline                    casing core   hollow depths inline
    {SectionFamily::kReinforcedConcrete, SectionOutline::kRectangle, false, false, false, true, false},   // 0
    {SectionFamily::kReinforcedConcrete, SectionOutline::kCircle, false, false, false, false, false},     // 1
    {SectionFamily::kReinforcedConcrete, SectionOutline::kCircle, true, false, false, false, true},       // 2
    {SectionFamily::kReinforcedConcrete, SectionOutline::kCircle, true, true, false, false, true},        // 3
    {SectionFamily::kSteelPipe, SectionOutline::kCircle, true, false, false, false, true},                // 4
    {SectionFamily::kPrestressed, SectionOutline::kCircle, false, false, false, false, true},             // 5
    {SectionFamily::kPrestressed, SectionOutline::kCircle, false, true, true, false, true},               // 6
    {SectionFamily::kPrestressed, SectionOutline::kSquare, false, false, false, false, true},             // 7
    {SectionFamily::kPrestressed, SectionOutline::kSquare, false, true, true, false, true},               // 8
    {SectionFamily::kPrestressed, SectionOutline::kOctagon, false, false, false, false, true},            // 9
    {SectionFamily::kPrestressed, SectionOutline::kOctagon, false, true, true, false, true},              // 10
    {SectionFamily::kElastic, SectionOutline::kNone, false, false, false, false, false},                  // 11
    {SectionFamily::kElasticPlastic, SectionOutline::kNone, false, false, false, true, false},            // 12
    {SectionFamily::kUserEI, SectionOutline::kNone,  false, false, false, false, false},                 // 13
    {SectionFamily::kMicropile, SectionOutline::kNone, false, false, false, false, false},                // 14
};

// The traits of a section type; a code outside 0 to 14 has none.
constexpr const SectionTypeTraits& Section_Traits(int type) {
    return type >= 0 && type < kNumSectionTypes ? kSectionTypes[type] : kNoSectionType;
}

constexpr SectionFamily Section_Family(int type) { return Section_Traits(type).family; }

// Reinforcing bars: the reinforced-concrete family.
constexpr bool Has_Bars(int type) { return Section_Family(type) == SectionFamily::kReinforcedConcrete; }

// Prestressing strands.
constexpr bool Is_Prestressed(int type) { return Section_Family(type) == SectionFamily::kPrestressed; }

// Moment-curvature analysis of the section's slices (types 0 to 10).
constexpr bool Is_Nonlinear(int type) {
    const SectionFamily f = Section_Family(type);
    return f == SectionFamily::kReinforcedConcrete || f == SectionFamily::kSteelPipe || f == SectionFamily::kPrestressed;
}

// A shape and elastic properties: elastic and elastic-plastic sections.
constexpr bool Has_Elastic_Properties(int type) {
    const SectionFamily f = Section_Family(type);
    return f == SectionFamily::kElastic || f == SectionFamily::kElasticPlastic;
}

}  // namespace tarvex
