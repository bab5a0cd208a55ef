// Names of the section types, LRFD load types, strand types and elastic
// section shapes, as the report shows them.
#include "model/problem_data.h"
#include "input/section_records.h"

namespace tarvex {
namespace {

// N is the array's declared size, so any index below 0 or at N and above yields the empty string
// instead of reading outside the table.
template <int N>
const char* Name_Of(const char* const (&names)[N], int index) {
    return index >= 0 && index < N ? names[index] : "";
}

// Indexed by the section type itself, starting at 0, since Section_Type_Name passes the type
// unchanged.
constexpr const char* kSectionTypeNames[kNumSectionTypes] = {
    "Rectangular Concrete Pile",
    "Drilled Shaft (Bored Pile)",
    "Drilled Shaft with Permanent Casing",
    "Drilled Shaft with Casing and Core",
    "Steel Pipe Pile",
    "Circular Solid Prestressed Pile",
    "Circular Hollow Prestressed Pile",
    "Square Solid Prestressed Pile",
    "Square Hollow Prestressed Pile",
    "Octagonal Solid Prestressed Pile",
    "Octagonal Hollow Prestressed Pile",
    "Elastic Pile",
    "Elastic with Specified Moment Capacity",
    "Pile with User-defined Nonlinear EI",
    "Micropile",
};

// LRFD load types are numbered from 1, and the lookups subtract 1, so type 1 is "Dead Load".
constexpr const char* kLRFDLoadNames[kNumLRFDLoadTypes] = {
    "Dead Load", "Live Load", "Earthquake", "Impact Load", "Wind Load", "Water Load", "Ice Load",
    "Horizontal Soil", "Live Roof", "Rain Load", "Snow Load", "Temperature", "Special",
};

// Kept in the same order as kLRFDLoadNames, so an abbreviation matches the name at the same type:
// type 3 is "EQ" and "Earthquake".
constexpr const char* kLRFDLoadAbbrevs[kNumLRFDLoadTypes] = {
    "DL", "LL", "EQ", "IM", "W", "HW", "Ice", "Hs", "Lr", "Rn", "Sn", "Tm", "Sp",
};

// Indexed from 0 like the section types, so type 0 is "PCI 250".
constexpr const char* kStrandTypeNames[kNumStrandTypes] = {
    "PCI 250", "PCI 270", "PCI 300", "Smooth 145 ksi bars", "Smooth 160 ksi bars", "Deformed bars (150-160 ksi)",
};

// Sized by kShapeEmbeddedPole, and shapes are numbered from 1, so shapes 1 through
// kShapeEmbeddedPole are the range that resolves.
constexpr const char* kElasticShapeNames[kShapeEmbeddedPole] = {
    "Rectangular", "Circular", "Circular Pipe", "Strong H-Pile", "Weak H-Pile", "Embedded Circular Pole",
};

}  // namespace

const char* Section_Type_Name(int type) { return Name_Of(kSectionTypeNames, type); }
// A type of 0, or one above the number of load types, gives "".
const char* LRFD_Load_Type_Name(int type) { return Name_Of(kLRFDLoadNames, type - 1); }
const char* LRFD_Load_Type_Abbrev(int type) { return Name_Of(kLRFDLoadAbbrevs, type - 1); }
const char* Strand_Type_Name(int type) { return Name_Of(kStrandTypeNames, type); }
const char* Elastic_Shape_Name(int shape) { return Name_Of(kElasticShapeNames, shape - 1); }

}  // namespace tarvex
