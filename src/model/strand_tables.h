// Standard prestressing strands and bars: ultimate strength and modulus of each
// strand type, diameter and area of each size code.
#pragma once

namespace tarvex {

constexpr int kNumStrandTypes = 6;  // types 0 to 5

struct StrandProperties {
    double modulus = 0;             // ksi (US customary) or kPa (SI)
    double type_fpu = 0;            // psi; 0 where the size sets it
    bool sized = false;             // the size code is one of the type's
    double size_fpu = 0;            // psi; 0 where the type sets it
    double diameter = 0, area = 0;  // in and in2, or m and m2
};

// The table values of strand type `type` (0 to 5) and size code `size`; an
// empty record for a type outside the table, no size values for a size outside
// the type's row.
StrandProperties Strand_Properties(int type, int size, bool si);

// Ultimate strength (psi) of the deformed high-strength bar of size code `size`
// (strand type 5); 150 ksi for a code outside the table.
double Deformed_Bar_Strength(int size);

}  // namespace tarvex
