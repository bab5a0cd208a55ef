// Unit texts of report lines, by unit system.
#include "engine/unit_labels.h"

#include "engine/store.h"
#include "model/problem_data.h"
#include "output/report_lines.h"

namespace tarvex {

SectionUnitTexts Section_Unit_Texts(bool us) {
    SectionUnitTexts t;
    t.Length = Text<8>(us ? " in" : " m");
    t.Stress = Text<8>(us ? " ksi" : " kPa");
    t.Force = Text<8>(us ? " kips" : " kN");
    t.Curvature = Text<8>(us ? " rad/in" : " rad/m");
    t.Area = Text<8>(us ? " sq. in." : " sq. m");
    t.Inertia = Text<8>(us ? " in^4" : " m^4");
    t.Stiffness = Text<8>(us ? " lb-in^2" : " kN-m^2");
    return t;
}

// Writes into g.units and overwrites the MomentLabel and StressLabel that Set_Unit_Labels set, so
// whichever of the two runs last decides these labels. Both texts fit their fields: " in-kip" is 7
// of 8 characters and " psi" is 4 of 4.
void Set_Section_Stage_Labels(bool us) {
    g.units.MomentLabel = Text<8>(us ? " in-kip" : " kN-m");
    g.units.StressLabel = Text<4>(us ? " psi" : " kPa");
}

// The separators are set on every call, even when iunits is out of range.
void Set_Unit_Labels(int iunits) {
    UnitLabels& u = g.units;
    u.Slash.set("/");
    u.Dash.set("-");
    u.Power.set("**");
    u.Two.set("2");
    u.Three.set("3");
    u.Four.set("4");
    // Each text is padded with blanks to the width of its field; Label trims them off again, so
    // "in " reads as "in".
    struct Row {
        const char *length, *force, *moment, *fpl, *uwin, *stress, *depth, *dim, *node, *uw;
    };
    static constexpr Row kRows[3] = {
        {"in ", "lbs", "in-lb   ", "lb/in", "pcf  ", "psi ", "ft", "in", "in", "pci  "},
        {"m  ", "kN ", "kN-m    ", "kN/m ", "kN/m3", "kPa ", "m ", "mm", "m ", "kN/m3"},
        {"L  ", "F  ", "F-L     ", "F/L  ", "F/L3 ", "F/L2", "L ", "L ", "L ", "F/L3 "},
    };
    // An out-of-range unit code leaves every unit label as it was. A valid code picks row iunits -
    // 1, so code 2 takes the metre and kN row.
    if (iunits < kUnitsUS || iunits > kUnitsGeneric) return;
    const Row& r = kRows[iunits - 1];
    u.LengthLabel.set(r.length);
    u.ForceLabel.set(r.force);
    u.MomentLabel.set(r.moment);
    u.ForcePerLengthLabel.set(r.fpl);
    u.UnitWeightInputLabel.set(r.uwin);
    u.StressLabel.set(r.stress);
    u.DepthLabel.set(r.depth);
    u.DimensionLabel.set(r.dim);
    u.NodeLengthLabel.set(r.node);
    u.UnitWeightLabel.set(r.uw);
}

std::string Unit_Length() { return Label(g.units.LengthLabel); }
// Depths are in feet under US units even though lengths are in inches; every other system uses its
// length label.
std::string Unit_Depth() { return g.pd.IUNITS == kUnitsUS ? std::string("ft") : Unit_Length(); }
std::string Unit_Force() { return Label(g.units.ForceLabel); }
// Under US units this gives "in" + "-" + "lbs", that is "in-lbs".
std::string Unit_Moment() { return Unit_Length() + "-" + Unit_Force(); }
// Under SI units this gives "kN/m**2".
std::string Unit_Stress() { return Unit_Force() + "/" + Unit_Length() + "**2"; }
std::string Unit_Unit_Weight() { return Unit_Force() + "/" + Unit_Length() + "**3"; }
std::string Unit_Force_Per_Length() { return Unit_Force() + "/" + Unit_Length(); }
std::string Unit_Force_Per_Length_Per_Length() { return Unit_Force_Per_Length() + "/" + Unit_Length(); }
std::string Unit_Power(int p) { return Unit_Length() + "^" + Int_Text(p); }
// A power of 1 drops the exponent, giving "lbs/in" rather than "lbs/in^1"; a power of 2 gives
// "lbs/in^2".
std::string Unit_Force_Per_Power(int p) { return p == 1 ? Unit_Force_Per_Length() : Unit_Force() + "/" + Unit_Power(p); }

}  // namespace tarvex
