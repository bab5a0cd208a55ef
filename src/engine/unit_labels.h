// Short unit texts that report lines append to numbers: the labels of the
// unit system and the unit texts composed of them.
#pragma once

#include <string>

#include "engine/checked_array.h"

namespace tarvex {

struct UnitLabels {
    Text<3> LengthLabel;
    Text<3> ForceLabel;
    Text<1> Slash, Dash;          // "/", "-"
    Text<2> Power;                // "**"
    Text<1> Two, Three, Four;     // "2", "3", "4"
    Text<8> MomentLabel;
    Text<5> ForcePerLengthLabel;
    Text<5> UnitWeightInputLabel;
    Text<4> StressLabel;
    Text<2> DepthLabel;
    Text<2> DimensionLabel;
    Text<2> NodeLengthLabel;
    Text<5> UnitWeightLabel;
};

void Set_Unit_Labels(int iunits);

// Unit texts of the section report, each after a blank: kips, ksi and inches
// (US customary) or kN, kPa and metres (SI).
struct SectionUnitTexts {
    Text<8> Length, Stress, Force, Curvature, Area, Inertia, Stiffness;
};
SectionUnitTexts Section_Unit_Texts(bool us);
// The section stage's moment and stress labels of g.units: " in-kip" and
// " psi", or " kN-m" and " kPa".
void Set_Section_Stage_Labels(bool us);

// A unit label without its trailing blanks.
template <int N>
inline std::string Label(const Text<N>& t) {
    return std::string(t.trimmed());
}

// Unit texts composed of the labels of g.units, without trailing blanks.
std::string Unit_Length();                     // LengthLabel
std::string Unit_Depth();                      // "ft" in US customary units, else LengthLabel
std::string Unit_Force();                      // ForceLabel
std::string Unit_Moment();                     // length "-" force: "in-lbs"
std::string Unit_Stress();                     // force/length**2
std::string Unit_Unit_Weight();                // force/length**3
std::string Unit_Force_Per_Length();           // force/length
std::string Unit_Force_Per_Length_Per_Length();// a subgrade modulus: force/length/length
std::string Unit_Power(int p);                 // length "^" p: "in^2"
std::string Unit_Force_Per_Power(int p);       // force "/" length ["^" p]: "lbs/in^2"

}  // namespace tarvex
