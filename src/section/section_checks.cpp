// Input checks of the sections whose moment-curvature curves are computed:
// each fault that would give no curve, or a curve of no meaning, is an input
// error naming the section.
#include "section/section_checks.h"

#include <string>

#include "engine/store.h"
#include "engine/errors.h"
#include "model/bar_placement.h"
#include "model/section_types.h"
#include "output/report_lines.h"

namespace tarvex {
namespace {

constexpr int kMaxBarsPerBundle = 3;
// Below 56.25 psi the modulus of rupture of ACI 318, 7.5 sqrt(f'c) psi, exceeds
// f'c itself and the concrete law has no tensile strain at fracture.
constexpr double kLeastConcreteStrengthPsi = 56.25;
// Divides an SI strength in kPa so that it can be compared with the psi limit.
constexpr double kKPaPerPsi = 6.89475732421875;

// Writes the problem and solution lines under the heading of error n, naming the current section,
// then stops the run. No check after a failing one is made.
[[noreturn]] void Section_Error(int n, const std::string& problem, std::string_view solution) {
    Write_Error_Block(Input_Error_Heading(n),
                      {"Problem:  Section " + Int_Text(g.drv.i_CurrentSection) + ": " + problem,
                       "Solution: " + std::string(solution)},
                      true);
    Stop_Input_Error(n);
}

// Written as !(v > 0) so that a NaN fails as well as zero or a negative value.
void Require_Positive(double v, const char* what) {
    if (!(v > 0))
        Section_Error(kSectionMaterialError, std::string("the ") + what + " is not positive.",
                      "Enter a positive strength and modulus for every material of the section.");
}

void Require_Dimension(double v, const char* what) {
    if (!(v > 0))
        Section_Error(kSectionDimensionError, std::string("the ") + what + " is not positive.",
                      "Enter the dimensions of the section.");
}

// The wall thickness t must be under half of d, so the inside diameter d - 2t stays positive.
void Require_Thin_Wall(double t, double d, const char* what) {
    if (!(t < d / 2))
        Section_Error(kSectionWallError, std::string("the ") + what + " is half its outside diameter or more.",
                      "Enter a wall thickness less than half the outside diameter.");
}

bool Bars_Given(const PileSection& sec) { return sec.i_NumBars > 0; }

// Nothing is checked unless the bars are placed on a circle and at least one is given.
void Check_Circular_Bars(const PileSection& sec) {
    if (!on(sec.b_RebarInCircle) || !Bars_Given(sec)) return;
    // The bundle size is checked for every such section, cased or not.
    if (sec.i_BarsPerBundle > kMaxBarsPerBundle)
        Section_Error(kBundleSizeError, "more than 3 bars per bundle (" + Int_Text(sec.i_BarsPerBundle) + ").",
                      "Enter 1, 2 or 3 bars per bundle.");
    // Only a cased section is tried for fit, against the inside diameter of the casing, D - 2 t.
    if (!Section_Traits(sec.i_SectionType).has_casing) return;
    BarCoords x, y;
    double d = sec.rd_RebarDiameter;
    // A bundle size of 0 or less is read as single bars, so the division into bundles below never
    // divides by zero. For example, 12 bars in bundles of 3 are placed as 4 bundles.
    const int nb = sec.i_BarsPerBundle < 1 ? 1 : sec.i_BarsPerBundle;
    if (!Place_Bars_On_Circle(x, y, sec.rd_SectionDiameter - 2 * sec.rd_CasingThickness, sec.rd_Cover, d,
                              sec.i_NumBars / nb, nb))
        Section_Error(kBarsInCasingError, "the bars on a circle do not fit inside the casing with the cover given.",
                      "Reduce the cover or the bar diameter, or enlarge the casing.");
}

}  // namespace

void Check_Section_Input(const PileSection& sec) {
    const int type = sec.i_SectionType;
    // Checked first: any other unit system stops the run before a dimension is read.
    if (g.pd.IUNITS != kUnitsUS && g.pd.IUNITS != kUnitsSI)
        Section_Error(kGenericUnitsSectionError,
                      "the moment-curvature analysis of a nonlinear section needs US customary or SI units.",
                      "Choose US customary or SI units, or describe the section as elastic.");
    // A rectangular section is sized by its depth and width, every other type by its diameter or
    // width.
    if (type == kRectConcrete) {
        Require_Dimension(sec.rd_SectionDepth, "depth of the section");
        Require_Dimension(sec.rd_SectionWidth, "width of the section");
    } else {
        Require_Dimension(sec.rd_SectionDiameter, "diameter or width of the section");
    }
    const bool pipe = Section_Family(type) == SectionFamily::kSteelPipe;
    if (Section_Traits(type).has_casing) {
        Require_Dimension(sec.rd_CasingThickness, pipe ? "pipe wall thickness" : "casing wall thickness");
        Require_Thin_Wall(sec.rd_CasingThickness, sec.rd_SectionDiameter,
                          pipe ? "pipe wall thickness" : "casing wall thickness");
        Require_Positive(sec.rd_CasingYield, pipe ? "yield stress of the pipe" : "yield stress of the casing");
        Require_Positive(sec.rd_CasingModulus, pipe ? "elastic modulus of the pipe" : "elastic modulus of the casing");
    }
    // A steel pipe has no concrete, bars or core, so its checks end with the wall and its steel.
    if (pipe) return;
    Require_Positive(sec.rd_ConcreteFc, "compressive strength of concrete");
    // For example, 300 kPa is about 43.5 psi and fails, while 400 kPa is about 58 psi and passes.
    const double fc_psi = g.pd.IUNITS == kUnitsUS ? sec.rd_ConcreteFc : sec.rd_ConcreteFc / kKPaPerPsi;
    if (fc_psi < kLeastConcreteStrengthPsi)
        Section_Error(kSectionMaterialError,
                      "the compressive strength of concrete is below 56.25 psi (388 kPa), less than its modulus of rupture.",
                      "Enter the compressive strength of concrete in psi (kPa in SI units).");
    // Bar properties are needed only when the type holds bars and a number of them is given.
    if (Has_Bars(type) && Bars_Given(sec)) {
        Require_Positive(sec.rd_BarYield, "yield stress of the reinforcing bars");
        Require_Positive(sec.rd_BarModulus, "elastic modulus of the reinforcing bars");
    }
    if (type == kCasedCoredShaft) {
        Require_Dimension(sec.rd_CoreDiameter, "outside diameter of the core");
        // The core must fit within the inside diameter of the casing, D - 2 t.
        if (!(sec.rd_CoreDiameter < sec.rd_SectionDiameter - 2 * sec.rd_CasingThickness))
            Section_Error(kSectionDimensionError,
                          "the outside diameter of the core is not less than the inside diameter of the casing.",
                          "Enter a core that fits inside the casing.");
        // This check runs even for a zero core thickness, which passes because 0 is below half of
        // a positive core diameter.
        Require_Thin_Wall(sec.rd_CoreThickness, sec.rd_CoreDiameter, "core wall thickness");
        // A core of zero thickness has no steel, so its yield and modulus are checked only when it
        // has a wall.
        if (sec.rd_CoreThickness > 0) {
            Require_Positive(sec.rd_CoreYield, "yield stress of the core");
            Require_Positive(sec.rd_CoreModulus, "elastic modulus of the core");
        }
    }
    // The strands take their modulus from the bar modulus field, which a prestressed type must
    // give even when no bar count is given.
    if (Is_Prestressed(type)) Require_Positive(sec.rd_BarModulus, "elastic modulus of the strands");
    // Only circular sections with bars go through the bundle and fit checks.
    if (Has_Bars(type) && Section_Traits(type).outline == SectionOutline::kCircle) Check_Circular_Bars(sec);
}

}  // namespace tarvex
