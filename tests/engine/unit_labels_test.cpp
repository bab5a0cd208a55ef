// Unit texts composed of the unit labels of each unit system: the labels
// trimmed, joined by "/", "-", "**" and "^".
#include <gtest/gtest.h>

#include <string>

#include "engine/store.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

// Each unit system is run on a store that was just reset, with IUNITS set and Set_Unit_Labels
// called, so every text comes from that system's labels alone; the expected texts are built by
// joining the expected length and force labels.
TEST(UnitTexts, ComposedOfTheTrimmedLabelsOfEachUnitSystem) {
    const struct {
        int units;
        const char *length, *force, *depth;
    } kSystems[] = {
        {kUnitsUS, "in", "lbs", "ft"},
        {kUnitsSI, "m", "kN", "m"},
        {kUnitsGeneric, "L", "F", "L"},
    };
    for (const auto& u : kSystems) {
        // Tags any failure in this pass with the unit code.
        SCOPED_TRACE(u.units);
        Reset_Store();
        g.pd.IUNITS = u.units;
        Set_Unit_Labels(u.units);
        const std::string L = u.length, F = u.force;
        EXPECT_EQ(Unit_Length(), L);
        EXPECT_EQ(Unit_Force(), F);
        EXPECT_EQ(Unit_Depth(), u.depth);
        EXPECT_EQ(Unit_Moment(), L + "-" + F);
        EXPECT_EQ(Unit_Stress(), F + "/" + L + "**2");
        EXPECT_EQ(Unit_Unit_Weight(), F + "/" + L + "**3");
        EXPECT_EQ(Unit_Force_Per_Length(), F + "/" + L);
        EXPECT_EQ(Unit_Force_Per_Length_Per_Length(), F + "/" + L + "/" + L);
        // For SI, Unit_Power(4) gives "m^4"; Unit_Force_Per_Power(1) gives "kN/m" with no
        // exponent, and power 2 gives "kN/m^2".
        EXPECT_EQ(Unit_Power(4), L + "^4");
        EXPECT_EQ(Unit_Force_Per_Power(1), F + "/" + L);
        EXPECT_EQ(Unit_Force_Per_Power(2), F + "/" + L + "^2");
    }
}

}  // namespace
}  // namespace tarvex_test
