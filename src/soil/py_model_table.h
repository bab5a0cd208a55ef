// The p-y model table: every p-y model described once, by its code. The
// reader, the echo, unit conversion, the strength lookup, the layering
// correction and the dispatcher read this table; a new model is a row here,
// its own file in src/soil/ and its Python record.
#pragma once

#include "input/problem_data.h"
#include "soil/py_protocol.h"

namespace tarvex {

// Rock counter after a layer's model has run: A marks the layer when rock lies
// above it; B marks it and counts it as rock; C counts it as rock and marks it.
enum class RockRule { kNone, kA, kB, kC };

// The cycles of loading a model needs: the dispatcher raises g.soil.rd_NumCycles
// before it runs the model, whether or not the layer holds a node.
enum class CyclesRule {
    kAsInput,
    kOneIfNotPositive,  // 0 or less (static loading) counts as one cycle
    kAtLeastOne,        // fewer than one cycle counts as one
    kOneIfZero,         // exactly 0 (static loading) counts as one cycle
};

// How the strength lookup treats a layer at an interface (soil_strength.cpp).
enum class StrengthKind {
    kUnknown,             // no class of its own: the interface takes the lower layer's value
    kCohesive,            // clay
    kCohesionless,        // sand and other soils without a strength of their own
    kCohesiveIfStrength,  // cohesive where the strength is positive, else cohesionless
    kRock,                // the strength column holds the uniaxial compressive strength of rock
    kUser,                // user-input curves
    kElastic,             // elastic subgrade
};

// The equivalent depth of the layering correction (layering.cpp).
enum class LayeringRule { kNone, kSoftClay, kStiffClayDry, kStiffClayWet, kSand, kCementedSilt };

// Profile columns of a layer's top and bottom points.
enum class Column {
    kNone,
    kGamma,      // effective unit weight
    kStrength,   // undrained cohesion, or compressive strength of rock
    kEps50,      // epsilon-50 (k_rm of weak rock)
    kK,          // subgrade modulus k (initial modulus of weak rock)
    kPhi,        // friction angle
    kRQD,        // rock quality designation
    kTestType,   // Piedmont field test type (1 SPT, 2 CPT, 3 DMT, 4 PMT)
    kN60,
    kQc,         // cone tip resistance
    kEdmt,
    kEpmt,
    kEs,         // elastic subgrade modulus
    kJ,          // soft clay J
    kSigCi,      // massive rock strength; also fills the strength column
    kRockType,   // Hoek-Brown rock type
    kGSI,
    kEmass,      // rock mass modulus; also fills the k column
    kUserCurve,  // number of pairs, then the pairs of a user-input p-y curve
};

// Property lines of the layer echo, in the order they are printed.
enum class EchoLine {
    kNone,
    kCohesion,         // "Undrained cohesion" (psf in US customary units)
    kEps50,            // "Epsilon-50"
    kJ,                // "p-y J factor"
    kSubgradeK,        // "Subgrade k"
    kPhi,              // "Friction angle"
    kCompressive,      // "Uniaxial compressive strength"
    kRockModulus,      // "Initial modulus of rock" (the k column)
    kRQD,              // "RQD of rock"
    kKrm,              // "k rm of rock" (the epsilon-50 column)
    kConeTip,          // "Cone tip resistance"
    kPiedmontTest,     // the field test and its value
    kElasticSubgrade,  // "Elastic subgrade"
    kUserCurves,       // the user-input curves at the layer top and bottom
    kRockType,         // the Hoek-Brown rock type
    kLiqSandWarning,   // the depth limit of the liquefied sand criteria
};

// Columns of the summary table of soil properties (Column::kNone: "--").
struct SummaryColumns {
    Column cohesion = Column::kNone, phi = Column::kNone, qu = Column::kNone, rqd_gsi = Column::kNone;
    Column eps50 = Column::kNone, J = Column::kNone, kpy = Column::kNone, emass = Column::kNone;
    Column krm = Column::kNone;
    Column test = Column::kNone;  // kTestType: the Piedmont test; kQc: "CPT" and the cone tip resistance
    Column es = Column::kNone;
};

constexpr int kMaxModelColumns = 6;
constexpr int kMaxEchoLines = 4;

struct PyModelRow {
    PyModel code;
    const char* keyword10;    // keyword of the input file padded to 10 characters (its first 8: the dispatch name)
    const char* long_name;    // name of the summary table (34 characters at most)
    const char* description;  // layer echo after "Layer <k>"; nullptr: the layer is not described
    const PyModelSteps* steps;  // nullptr: the layer gets no moduli
    RockRule rock_rule;
    CyclesRule cycles;
    StrengthKind strength;
    LayeringRule layering;
    Column columns[kMaxModelColumns];  // read at each of the layer's points, in order
    EchoLine echo[kMaxEchoLines];      // property lines of the echo
    const char* eps50_note;            // echoed when epsilon-50 at the top is zero
    const char* k_note;                // echoed when k at the top and bottom is zero
    SummaryColumns summary;
};

// g.soil.rd_NumCycles raised as the model needs.
void Apply_Cycles_Rule(CyclesRule rule);

// The row of a model code; nullptr for a code that names no model.
const PyModelRow* PY_Model(int code);
// The row of the model of soil layer k.
const PyModelRow* PY_Layer_Model(int k);
// The strength column of the model holds a rock's compressive strength, which
// US customary input gives in psi already (no conversion from psf).
bool PY_Strength_Is_Rock(int code);

// The model reads column c at its profile points.
bool Reads_Column(const PyModelRow& model, Column c);

// Keyword of a model code padded to 10 characters ("Undefined " outside the table).
const char* Model_Keyword10(int code);
// Long name of a model code (34 characters at most, not padded; "Undefined" outside).
const char* Model_Long_Name(int code);

}  // namespace tarvex
