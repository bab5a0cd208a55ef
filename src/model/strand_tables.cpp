// Standard prestressing strands and bars: ultimate strength and modulus of each
// strand type, diameter and area of each size code (single-precision values).
#include "model/strand_tables.h"

namespace tarvex {
namespace {

constexpr double kSIInch = double(0.0254f);  // metres per inch as held in single precision

// One size code of a strand type. Only the rows of the last type give fpu, since there the size
// sets the strength; elsewhere it is 0 and the type's fpu applies.
struct StrandSize {
    float diameter;  // in
    float area;      // in2
    double fpu;      // psi; 0: the type's strength
};

// Only the first `sizes` entries of size are read; the later ones stay zero.
struct StrandType {
    double fpu;        // psi
    double modulusUS;  // ksi
    double modulusSI;  // kPa
    int sizes;
    StrandSize size[8];
};

// The six smooth-bar sizes, copied whole into both bar types 3 and 4.
constexpr StrandSize kSmoothBars[6] = {{0.75f, 0.442f, 0}, {0.875f, 0.601f, 0}, {1.0f, 0.785f, 0},
                                       {1.125f, 0.994f, 0}, {1.25f, 1.227f, 0}, {1.375f, 1.485f, 0}};

constexpr StrandType kStrandTypes[kNumStrandTypes] = {
    {250000, 28000, 193053200, 7,
     {{0.34f, 0.058f, 0}, {0.25f, 0.036f, 0}, {0.3125f, 0.058f, 0}, {0.375f, 0.08f, 0}, {0.4375f, 0.108f, 0},
      {0.5f, 0.144f, 0}, {0.6f, 0.216f, 0}}},
    {270000, 28000, 193053200, 8,
     {{0.34f, 0.058f, 0}, {0.375f, 0.085f, 0}, {0.4375f, 0.115f, 0}, {0.5f, 0.153f, 0}, {0.5f, 0.167f, 0},
      {0.5625f, 0.192f, 0}, {0.6f, 0.217f, 0}, {0.7f, 0.294f, 0}}},
    {300000, 28000, 193053200, 5,
     {{0.375f, 0.085f, 0}, {0.438f, 0.115f, 0}, {0.5f, 0.153f, 0}, {0.5f, 0.167f, 0}, {0.6f, 0.217f, 0}}},
    {145000, 29000, 199947760, 6,
     {kSmoothBars[0], kSmoothBars[1], kSmoothBars[2], kSmoothBars[3], kSmoothBars[4], kSmoothBars[5]}},
    {160000, 29000, 199947760, 6,
     {kSmoothBars[0], kSmoothBars[1], kSmoothBars[2], kSmoothBars[3], kSmoothBars[4], kSmoothBars[5]}},
    {0, 29000, 199947760, 6,
     {{0.625f, 0.28f, 157000}, {1.0f, 0.85f, 150000}, {1.0f, 0.85f, 160000}, {1.25f, 1.25f, 150000},
      {1.25f, 1.25f, 160000}, {1.375f, 1.58f, 150000}}},
};

}  // namespace

// Type values are filled before the size is checked. A valid type with a bad size code therefore
// returns modulus and type_fpu with sized false, and callers can tell the two failures apart.
StrandProperties Strand_Properties(int type, int size, bool si) {
    StrandProperties p;
    if (type < 0 || type >= kNumStrandTypes) return p;
    const StrandType& t = kStrandTypes[type];
    p.modulus = si ? t.modulusSI : t.modulusUS;
    p.type_fpu = t.fpu;
    if (size < 0 || size >= t.sizes) return p;
    const StrandSize& z = t.size[size];
    p.sized = true;
    p.size_fpu = z.fpu;
    // The float is widened before scaling, so SI values carry the single-precision inch. For
    // example, 0.5 in becomes 0.5 x double(0.0254f) m, and the area is scaled by that factor
    // squared.
    p.diameter = si ? double(z.diameter) * kSIInch : double(z.diameter);
    p.area = si ? double(z.area) * kSIInch * kSIInch : double(z.area);
    return p;
}

// Always reads the last strand type's rows. A code outside them takes size 1's strength.
double Deformed_Bar_Strength(int size) {
    const StrandType& t = kStrandTypes[kNumStrandTypes - 1];
    return size >= 0 && size < t.sizes ? t.size[size].fpu : t.size[1].fpu;
}

}  // namespace tarvex
