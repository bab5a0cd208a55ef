// The p-y model table, one row per model code.
#include "soil/py_model_table.h"

#include <cmath>

#include "engine/store.h"
#include "soil/py_models.h"

namespace tarvex {
namespace {

using C = Column;
using E = EchoLine;

// The two epsilon-50 notes differ only by a trailing blank, and the three subgrade k notes differ
// in their spacing after "NOTE:". Each row points at one of them, so the echo of a model
// reproduces that exact text.
constexpr const char* kEps50NoteClay = "   NOTE: Internal default values for Epsilon-50 will be computed for";
constexpr const char* kEps50NoteStiff = "   NOTE: Internal default values for Epsilon-50 will be computed for ";
constexpr const char* kKNoteStiff = "   NOTE: Internal default values for subgrade k will be computed for ";
constexpr const char* kKNoteSand = "   NOTE: Internal default values for subgrade k will be computed for";
constexpr const char* kKNoteSilt = "   NOTE:  Internal default values for subgrade k will be computed for";

// Each row gives, in order: the code, the keyword padded to 10 characters (for example "Sand
// ", four letters and six blanks), the long name, the echo description, the steps, the rock,
// cycles, strength and layering rules, the profile columns, the echo lines, the two notes and the
// summary columns. Column and echo arrays given fewer entries are filled with their first
// enumerator, kNone. The Frozen Soil row has a null description and null steps, so such a layer is
// not described and gets no moduli. Weak rock puts its mass modulus in the k column and its k_rm
// in the epsilon-50 column.
constexpr PyModelRow kPyModels[kNumPyModels] = {
    {kSoftClay, "SoftClay  ", "Soft Clay", " is soft clay, p-y criteria by Matlock, 1970", &PY_SoftClay,
     RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesive, LayeringRule::kSoftClay,
     {C::kGamma, C::kStrength, C::kEps50},
     {E::kCohesion, E::kEps50}, kEps50NoteClay, nullptr,
     {.cohesion = C::kStrength, .eps50 = C::kEps50}},
    {kStfClyBW, "StfClyBW  ", "Stiff Clay with Free Water", " is stiff clay with water-induced erosion",
     &PY_StfClyBW, RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesive, LayeringRule::kStiffClayWet,
     {C::kGamma, C::kStrength, C::kEps50, C::kK},
     {E::kCohesion, E::kEps50, E::kSubgradeK}, kEps50NoteStiff, kKNoteStiff,
     {.cohesion = C::kStrength, .eps50 = C::kEps50, .kpy = C::kK}},
    {kStfClyAW, "StfClyAW  ", "Stiff Clay w/o Free Water", " is stiff clay without free water",
     &PY_StfClyAW, RockRule::kA, CyclesRule::kAtLeastOne, StrengthKind::kCohesive, LayeringRule::kStiffClayDry,
     {C::kGamma, C::kStrength, C::kEps50},
     {E::kCohesion, E::kEps50}, kEps50NoteStiff, nullptr,
     {.cohesion = C::kStrength, .eps50 = C::kEps50}},
    {kStfClyAK, "StfClyAK  ", "Stiff Clay w/o Free Water, using k", " is stiff clay with water-induced erosion",
     &PY_StfClyAK, RockRule::kA, CyclesRule::kOneIfZero, StrengthKind::kCohesive, LayeringRule::kStiffClayDry,
     {C::kGamma, C::kStrength, C::kEps50, C::kK},
     {E::kCohesion, E::kEps50, E::kSubgradeK}, kEps50NoteStiff, kKNoteStiff,
     {.cohesion = C::kStrength, .eps50 = C::kEps50, .kpy = C::kK}},
    {kSand, "Sand      ", "Sand (Reese, et al.)", " is sand, p-y criteria by Reese et al., 1974", &PY_Sand,
     RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesionless, LayeringRule::kSand,
     {C::kGamma, C::kPhi, C::kK},
     {E::kPhi, E::kSubgradeK}, nullptr, kKNoteSand,
     {.phi = C::kPhi, .kpy = C::kK}},
    {kAPISand, "API Sand  ", "API Sand", " is sand, p-y criteria by API RP-2A, 1987", &PY_APISand,
     RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesionless, LayeringRule::kSand,
     {C::kGamma, C::kPhi, C::kK},
     {E::kPhi, E::kSubgradeK}, nullptr, kKNoteSand,
     {.phi = C::kPhi, .kpy = C::kK}},
    {kLiqSand, "Liq Sand  ", "Liquefied Sand", " is liquefiable sand, by Rollins et al., 2004",
     &PY_LiqSand, RockRule::kA, CyclesRule::kOneIfNotPositive, StrengthKind::kCohesionless, LayeringRule::kNone,
     {C::kGamma},
     {E::kLiqSandWarning}, nullptr, nullptr,
     {}},
    {kWeakRock, "WeakRock  ", "Weak Rock", " is weak rock, p-y criteria by Reese, 1997", &PY_WeakRock,
     RockRule::kC, CyclesRule::kOneIfNotPositive, StrengthKind::kRock, LayeringRule::kNone,
     {C::kGamma, C::kStrength, C::kK, C::kRQD, C::kEps50},
     {E::kCompressive, E::kRockModulus, E::kRQD, E::kKrm}, nullptr, nullptr,
     {.qu = C::kStrength, .rqd_gsi = C::kRQD, .emass = C::kK, .krm = C::kEps50}},
    {kVuggyLS, "Vuggy LS  ", "Vuggy Limestone", " is strong rock (vuggy limestone)", &PY_VuggyLS,
     RockRule::kB, CyclesRule::kAsInput, StrengthKind::kRock, LayeringRule::kNone,
     {C::kGamma, C::kStrength},
     {E::kCompressive}, nullptr, nullptr,
     {.qu = C::kStrength}},
    {kPiedmont, "Piedmont  ", "Piedmont Residual", " is Piedmont residual soil", &PY_Piedmont,
     RockRule::kB, CyclesRule::kAsInput, StrengthKind::kUnknown, LayeringRule::kNone,
     {C::kGamma, C::kTestType, C::kN60, C::kQc, C::kEdmt, C::kEpmt},
     {E::kPiedmontTest}, nullptr, nullptr,
     {.test = C::kTestType}},
    {kCemSilt, "Cem Silt  ", "Cemented Silt", " is cemented silt with cohesion and friction",
     &PY_CemSilt, RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesiveIfStrength, LayeringRule::kCementedSilt,
     {C::kGamma, C::kStrength, C::kPhi, C::kEps50, C::kK},
     {E::kCohesion, E::kPhi, E::kEps50, E::kSubgradeK}, nullptr, kKNoteSilt,
     {.cohesion = C::kStrength, .phi = C::kPhi, .eps50 = C::kEps50, .kpy = C::kK}},
    {kKSLoess, "KS Loess  ", "Loess", " is loess silt", &PY_KSLoess,
     RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesionless, LayeringRule::kNone,
     {C::kGamma, C::kQc},
     {E::kConeTip}, nullptr, nullptr,
     {.test = C::kQc}},
    {kElastSG, "Elast SG  ", "Elastic Subgrade", " is modelled using an elastic subgrade modulus",
     &PY_ElastSG, RockRule::kB, CyclesRule::kAsInput, StrengthKind::kElastic, LayeringRule::kNone,
     {C::kGamma, C::kEs},
     {E::kElasticSubgrade}, nullptr, nullptr,
     {.es = C::kEs}},
    {kUserPy, "User p-y  ", "User Input p-y Curves", " is modelled using user-specified p-y curves",
     &PY_UserPY, RockRule::kNone, CyclesRule::kAsInput, StrengthKind::kUser, LayeringRule::kNone,
     {C::kGamma, C::kUserCurve},
     {E::kUserCurves}, nullptr, nullptr,
     {}},
    {kSoftClyJ, "SoftClyJ  ", "Soft Clay with User-defined J",
     " is soft clay with user-defined J, p-y criteria by Matlock, 1970", &PY_SoftClyJ,
     RockRule::kA, CyclesRule::kAsInput, StrengthKind::kCohesive, LayeringRule::kSoftClay,
     {C::kGamma, C::kStrength, C::kEps50, C::kJ},
     {E::kCohesion, E::kEps50, E::kJ}, kEps50NoteClay, nullptr,
     {.cohesion = C::kStrength, .J = C::kJ}},
    {kMassRock, "MassRock  ", "Massive Rock", " is massive rock, p-y criteria by Liang et al., 2009",
     &PY_MassRock, RockRule::kB, CyclesRule::kAsInput, StrengthKind::kRock, LayeringRule::kNone,
     {C::kGamma, C::kSigCi, C::kRockType, C::kGSI, C::kEmass},
     {E::kRockType}, nullptr, nullptr,
     {.qu = C::kSigCi, .rqd_gsi = C::kGSI}},
    {kFrzSoil, "Frz Soil  ", "Frozen Soil", nullptr, nullptr,
     RockRule::kNone, CyclesRule::kAsInput, StrengthKind::kUnknown, LayeringRule::kNone,
     {},
     {}, nullptr, nullptr,
     {}},
};

// Evaluated at compile time by the static_assert below, this checks that row i carries code i + 1.
// PY_Model can then index by code - 1 without a search, and a row inserted out of order fails the
// build.
constexpr bool Rows_In_Code_Order() {
    for (int i = 0; i < kNumPyModels; ++i)
        if (kPyModels[i].code != i + 1) return false;
    return true;
}
static_assert(Rows_In_Code_Order(), "row n of the p-y model table is model code n");

}  // namespace

// Only codes 1 to kNumPyModels name a row; 0, negative or larger codes give nullptr. Example: code
// 5 returns &kPyModels[4], the Sand row, given the order asserted above.
const PyModelRow* PY_Model(int code) {
    return (code >= 1 && code <= kNumPyModels) ? &kPyModels[code - 1] : nullptr;
}

// The layer's type code comes from the problem data, so an out-of-range code there gives nullptr,
// which each caller must test.
const PyModelRow* PY_Layer_Model(int k) { return PY_Model(g.pd.i_SoilLayer_py_Type(k)); }

void Apply_Cycles_Rule(CyclesRule rule) {
    double& n = g.soil.rd_NumCycles;
    switch (rule) {
        case CyclesRule::kOneIfNotPositive: if (n <= 0.0) n = 1.0; break;
        case CyclesRule::kAtLeastOne: n = std::fmax(n, 1.0); break;
        case CyclesRule::kOneIfZero: if (n == 0.0) n = 1.0; break;
        case CyclesRule::kAsInput: break;
    }
}

// A code with no row is not rock, so its strength is treated like any non-rock strength.
bool PY_Strength_Is_Rock(int code) {
    const PyModelRow* row = PY_Model(code);
    return row && row->strength == StrengthKind::kRock;
}

// This scans all kMaxModelColumns entries, including unset ones. Asking for Column::kNone is
// therefore true for any row with fewer than six columns.
bool Reads_Column(const PyModelRow& model, Column c) {
    for (Column m : model.columns)
        if (m == c) return true;
    return false;
}

// The fallback is padded to 10 characters, like the table keywords, so fixed-width output keeps
// its alignment.
const char* Model_Keyword10(int code) {
    const PyModelRow* row = PY_Model(code);
    return row ? row->keyword10 : "Undefined ";
}

// The Frozen Soil row still has names here, although it has no steps.
const char* Model_Long_Name(int code) {
    const PyModelRow* row = PY_Model(code);
    return row ? row->long_name : "Undefined";
}

}  // namespace tarvex
