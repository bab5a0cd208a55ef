// The section type table and the geometry kinds of the moment-curvature
// analysis, pinned against the documented make-up of every section type.
#include <gtest/gtest.h>

#include <iterator>

#include "engine/store.h"
#include "model/section_types.h"
#include "section/section_driver.h"
#include "section/section_state.h"

namespace tarvex_test {
namespace {

using namespace tarvex;
using F = SectionFamily;
using O = SectionOutline;

// Each row holds one section type code with the traits the table must give it and its geometry
// kind without and with a corner chamfer.
struct TypeCase {
    int type;
    F family;
    O outline;
    bool casing, core, hollow;
    int kind;            // geometry kind without a corner chamfer
    int chamfered_kind;  // geometry kind with one
};

// The rows follow the type codes in ascending order. The range checks in the loop below (such as
// type <= kCasedCoredShaft for bars) only line up with these rows if the codes keep this order.
constexpr TypeCase kTypeCases[] = {
    {kRectConcrete, F::kReinforcedConcrete, O::kRectangle, false, false, false, kKindRectangle, kKindRectangle},
    {kDrilledShaft, F::kReinforcedConcrete, O::kCircle, false, false, false, kKindCircle, kKindCircle},
    {kCasedShaft, F::kReinforcedConcrete, O::kCircle, true, false, false, kKindCasedCircle, kKindCasedCircle},
    {kCasedCoredShaft, F::kReinforcedConcrete, O::kCircle, true, true, false, kKindCasedCircleWithCore,
     kKindCasedCircleWithCore},
    {kSteelPipe, F::kSteelPipe, O::kCircle, true, false, false, kKindSteelPipe, kKindSteelPipe},
    {kCircSolidPrestressed, F::kPrestressed, O::kCircle, false, false, false, kKindCircle, kKindCircle},
    {kCircHollowPrestressed, F::kPrestressed, O::kCircle, false, true, true, kKindCircleWithCore, kKindCircleWithCore},
    {kSquareSolidPrestressed, F::kPrestressed, O::kSquare, false, false, false, kKindRectangle, kKindPolygon},
    {kSquareHollowPrestressed, F::kPrestressed, O::kSquare, false, true, true, kKindRectangleWithCore,
     kKindPolygonWithCore},
    {kOctSolidPrestressed, F::kPrestressed, O::kOctagon, false, false, false, kKindPolygon, kKindPolygon},
    {kOctHollowPrestressed, F::kPrestressed, O::kOctagon, false, true, true, kKindPolygonWithCore,
     kKindPolygonWithCore},
    {kElasticPile, F::kElastic, O::kNone, false, false, false, kKindNone, kKindNone},
    {kElasticPlasticPile, F::kElasticPlastic, O::kNone, false, false, false, kKindNone, kKindNone},
    {kUserEIPile, F::kUserEI, O::kNone, false, false, false, kKindNone, kKindNone},
    {kMicropile, F::kMicropile, O::kNone, false, false, false, kKindNone, kKindNone},
};

// Only the type and the chamfer are set on an otherwise default section. Section_Kind therefore
// decides the kind from these two fields and no other part of the section.
int Kind_Of(int type, double chamfer) {
    PileSection sec;
    sec.i_SectionType = type;
    sec.rd_ChamferSize = chamfer;
    return Section_Kind(sec);
}

TEST(SectionTypes, EveryTypeHasItsDocumentedMakeUpAndGeometryKind) {
    // The size check fails compilation when a section type is added without a row here, so no type
    // goes untested.
    static_assert(std::size(kTypeCases) == kNumSectionTypes);
    for (const TypeCase& c : kTypeCases) {
        // SCOPED_TRACE tags every failure in this iteration with the type code, since the row
        // itself is not printed.
        SCOPED_TRACE(c.type);
        const SectionTypeTraits& t = Section_Traits(c.type);
        EXPECT_EQ(t.family, c.family);
        EXPECT_EQ(t.outline, c.outline);
        EXPECT_EQ(t.has_casing, c.casing);
        EXPECT_EQ(t.has_core, c.core);
        EXPECT_EQ(t.is_hollow, c.hollow);
        // These predicates are tested by code ranges, not row flags. Bars belong to the first four
        // reinforced types, prestressing to the six prestressed types, and nonlinear behaviour to
        // every type up to the hollow octagon.
        EXPECT_EQ(Has_Bars(c.type), c.type <= kCasedCoredShaft);
        EXPECT_EQ(Is_Prestressed(c.type), c.type >= kCircSolidPrestressed && c.type <= kOctHollowPrestressed);
        EXPECT_EQ(Is_Nonlinear(c.type), c.type <= kOctHollowPrestressed);
        EXPECT_EQ(Has_Elastic_Properties(c.type), c.type == kElasticPile || c.type == kElasticPlasticPile);
        // Only the rectangular concrete section and the elastic-plastic pile keep depths.
        EXPECT_EQ(t.keeps_depths, c.type == kRectConcrete || c.type == kElasticPlasticPile);
        EXPECT_EQ(Kind_Of(c.type, 0.0), c.kind);
        // A 1.5 chamfer changes the kind only for the two square prestressed types, from rectangle
        // to polygon. Every other type keeps the same kind with or without it.
        EXPECT_EQ(Kind_Of(c.type, 1.5), c.chamfered_kind);
    }
}

// Only nonlinear types are checked because the others map to kKindNone, whose traits are all
// false.
TEST(SectionTypes, TheGeometryKindOfANonlinearTypeHoldsWhatTheTypeHolds) {
    for (const TypeCase& c : kTypeCases) {
        if (!Is_Nonlinear(c.type)) continue;
        SCOPED_TRACE(c.type);
        const GeometryKindTraits& k = Kind_Traits(c.kind);
        EXPECT_EQ(k.casing, c.casing);
        EXPECT_EQ(k.core, c.core);
        // The steel pipe is the one nonlinear family whose kind has no concrete. The steel core
        // flag is set only for a core that is not hollow, which here means only the cased shaft
        // with a core.
        EXPECT_EQ(k.concrete, c.family != F::kSteelPipe);
        EXPECT_EQ(k.steel_core, c.core && !c.hollow);
    }
}

// The geometry kinds: the outline each slices and the steel parts it holds.
TEST(SectionTypes, GeometryKindsSliceTheirDocumentedComponents) {
    // The cases include the unused codes 4 and 8, one past the last kind, and -1. All four must
    // give empty traits rather than read past the kind table.
    struct KindCase {
        int kind;
        KindShape shape;
        bool concrete, casing, core, steel_core;
    };
    constexpr KindCase cases[] = {
        {kKindNone, KindShape::kNone, false, false, false, false},
        {kKindRectangle, KindShape::kRectangle, true, false, false, false},
        {kKindRectangleWithCore, KindShape::kRectangle, true, false, true, false},
        {kKindCircle, KindShape::kCircle, true, false, false, false},
        {4, KindShape::kNone, false, false, false, false},
        {kKindCircleWithCore, KindShape::kCircle, true, false, true, false},
        {kKindCasedCircle, KindShape::kCircle, true, true, false, false},
        {kKindCasedCircleWithCore, KindShape::kCircle, true, true, true, true},
        {8, KindShape::kNone, false, false, false, false},
        {kKindSteelPipe, KindShape::kCircle, false, true, false, false},
        {kKindPolygon, KindShape::kPolygon, true, false, false, false},
        {kKindPolygonWithCore, KindShape::kPolygon, true, false, true, false},
        {kLastKind + 1, KindShape::kNone, false, false, false, false},
        {-1, KindShape::kNone, false, false, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const GeometryKindTraits& k = Kind_Traits(c.kind);
        EXPECT_EQ(k.shape, c.shape);
        EXPECT_EQ(k.concrete, c.concrete);
        EXPECT_EQ(k.casing, c.casing);
        EXPECT_EQ(k.core, c.core);
        EXPECT_EQ(k.steel_core, c.steel_core);
        // Cased concrete means both concrete and casing, which holds for the two cased circle
        // kinds only; the steel pipe has casing but no concrete.
        EXPECT_EQ(Is_Cased_Concrete(c.kind), c.concrete && c.casing);
    }
}

// A section without a moment-curvature analysis, or a code outside the types,
// gets no kind: never the kind the previous section left in the working geometry.
TEST(SectionTypes, ATypeWithoutAKindNeverKeepsThePreviousSectionsKind) {
    // Reset_Store clears the global store g, whose working geometry Section_Kind is checked
    // against here.
    Reset_Store();
    // The codes are the four types without a moment-curvature analysis, two negative codes, the
    // first code past the table and an arbitrary large one.
    for (int type : {int(kElasticPile), int(kElasticPlasticPile), int(kUserEIPile), int(kMicropile), -3, -1,
                     kNumSectionTypes, 99}) {
        SCOPED_TRACE(type);
        // A stale kind is planted before every call, so a Section_Kind that returned early without
        // writing kKindNone would show up as the planted cased-with-core kind.
        g.sec.geo.SectionKind = kKindCasedCircleWithCore;
        EXPECT_EQ(Kind_Of(type, 0.0), kKindNone);
    }
    // Out-of-range codes must map to no family and must be false for every predicate, instead of
    // indexing the traits table.
    EXPECT_EQ(Section_Family(-1), F::kNone);
    EXPECT_EQ(Section_Family(kNumSectionTypes), F::kNone);
    EXPECT_FALSE(Is_Nonlinear(-1));
    EXPECT_FALSE(Has_Bars(kNumSectionTypes));
}

}  // namespace
}  // namespace tarvex_test
