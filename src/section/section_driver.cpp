// Section analysis entry: the working description of one pile section, its
// properties report and the producer of its bending stiffness tables.
#include "section/section_driver.h"

#include <cmath>

#include "engine/driver.h"
#include "engine/elementary.h"
#include "engine/store.h"
#include "section/elastic_tables.h"
#include "model/bar_placement.h"
#include "model/constants.h"
#include "model/strand_tables.h"
#include "model/section_types.h"
#include "section/section_analysis.h"
#include "section/section_checks.h"
#include "section/section_report.h"

namespace tarvex {
namespace {

// Record stresses of US customary input are divided by this to work in ksi, and the strand
// strength of Deformed_Bar_Strength is divided by it in every unit system.
constexpr double kPsiPerKsi = 1000.0;
constexpr double kKPaPerKsiExact = 6894.75732421875;  // fpu of the record (psi) to kPa, per 1000

// Unit system and unit texts of the section report.
void Set_Section_Units() {
    SectionWork& w = g.sec;
    const int iu = g.pd.IUNITS;
    // Only a US or SI run changes the section unit system; any other IUNITS keeps the value left
    // by the previous section.
    if (iu == kUnitsUS || iu == kUnitsSI) w.i_SectionUnits = iu;
    const bool us = w.i_SectionUnits == kUnitsUS;
    // When the kept system is still neither US nor SI, the unit texts and stage labels are left as
    // they are.
    if (w.i_SectionUnits != kUnitsUS && w.i_SectionUnits != kUnitsSI) return;
    w.texts = Section_Unit_Texts(us);
    Set_Section_Stage_Labels(us);
}

void Set_Bar(int k, double x, double y, double d, double a) {
    SectionGeometry& geo = g.sec.geo;
    // Bar slots are 1-based. The caller keeps k within kMaxBars.
    geo.BarX(k) = x;
    geo.BarY(k) = y;
    geo.BarDiam(k) = d;
    geo.BarArea(k) = a;
}

// Bars listed one by one, or all of the circular arrangement's size (rule A).
void Load_Listed_Bars(const PileSection& sec) {
    // The count is copied as given, while the loop below stores at most kMaxBars bars.
    g.sec.geo.i_NumBars = sec.i_NumBars;
    for (int k = 1; k <= sec.i_NumBars && k <= kMaxBars; ++k) {
        // Bars on a circle all take the one rebar diameter and area of the record. Listed bars
        // keep their own diameter and area.
        if (on(sec.b_RebarInCircle))
            Set_Bar(k, sec.rd_BarX(k), sec.rd_BarY(k), sec.rd_RebarDiameter, sec.rd_RebarArea);
        else
            Set_Bar(k, sec.rd_BarX(k), sec.rd_BarY(k), sec.rd_BarDiam(k), sec.rd_BarArea(k));
    }
}

// The bar whose gap to bar 2 is the edge-to-edge spacing: bar 1 for single bars,
// else the first bar of the second bundle.
int Spacing_Bar(int bars_per_bundle) { return bars_per_bundle == 1 ? 1 : (bars_per_bundle == 2 ? 3 : 4); }

// Bars of a drilled shaft re-placed on the circle of diameter Dp (rule B); the
// section record keeps the positions the reader gave them.
void Load_Shaft_Bars(const PileSection& sec, double Dp) {
    SectionWork& w = g.sec;
    // Reset first, so a section without a spacing never reports the spacing of an earlier section.
    w.BarSpacing = 0;
    const int n = sec.i_NumBars;
    if (!on(sec.b_RebarInCircle) || n < 1) {
        Load_Listed_Bars(sec);
        return;
    }
    const int nb = sec.i_BarsPerBundle;
    double d = sec.rd_RebarDiameter;
    BarCoords x = sec.rd_BarX, y = sec.rd_BarY;  // kept where the bars cannot be placed
    // n / nb is integer division and gives the number of bundles. For example, 12 bars in bundles
    // of 3 gives 4 bundles.
    Place_Bars_On_Circle(x, y, Dp, sec.rd_Cover, d, n / nb, nb);
    w.geo.i_NumBars = n;
    for (int k = 1; k <= n && k <= kMaxBars; ++k)
        Set_Bar(k, x(k), y(k) + sec.rd_RebarOffset, sec.rd_RebarDiameter, sec.rd_RebarArea);
    if (Has_Bar_Spacing(sec)) {
        const int j = Spacing_Bar(nb);
        // Centre-to-centre distance less one bar diameter. Example: bars at (10, 0) and (0, 10)
        // with a diameter of 1 give 14.142 - 1 = 13.142.
        w.BarSpacing = Hypot(x(j) - x(2), y(j) - y(2)) - sec.rd_RebarDiameter;
    }
}

void Load_Strands(const PileSection& sec) {
    g.sec.geo.i_NumBars = sec.i_NumStrands;
    for (int k = 1; k <= sec.i_NumStrands && k <= kMaxBars; ++k)
        Set_Bar(k, sec.rd_BarX(k), sec.rd_BarY(k), sec.rd_BarDiam(k), sec.rd_BarArea(k));
}

// Working geometry, materials and bars of the section from its record.
void Load_Working_Description(const PileSection& sec) {
    SectionWork& w = g.sec;
    SectionGeometry& geo = w.geo;
    SectionMaterials& m = w.mat;
    const int type = sec.i_SectionType;
    // US records hold stresses in psi, and this scale turns them into ksi. SI stresses are used
    // unchanged.
    const double stress = US_Section_Units() ? 1.0 / kPsiPerKsi : 1.0;
    geo.SectionKind = Section_Kind(sec);
    geo.D = sec.rd_SectionDiameter;
    // A rectangle stores its width in W and its depth in D. Every other type uses the diameter for
    // both.
    geo.W = type == kRectConcrete ? sec.rd_SectionWidth : geo.D;
    if (type == kRectConcrete) geo.D = sec.rd_SectionDepth;
    // Core, fill and material fields are cleared so that values of a previously analysed section
    // cannot carry over.
    geo.i_NumBars = 0;
    geo.CasingThickness = sec.rd_CasingThickness;
    geo.CoreDiameter = geo.CoreThickness = 0;
    geo.b_CoreFilled = geo.b_CoreFillOption = kFalse;
    m = SectionMaterials{};
    m.fc = sec.rd_ConcreteFc * stress;
    m.AggregateSize = sec.rd_AggregateSize;
    m.fy = sec.rd_BarYield * stress;
    m.Es = sec.rd_BarModulus * stress;
    m.CasingFy = sec.rd_CasingYield * stress;
    m.CasingE = sec.rd_CasingModulus * stress;
    // Only the cased shaft with a core gets 2. Every other type gets 1.
    m.i_CoreFill = type == kCasedCoredShaft ? 2 : 1;
    switch (type) {
        case kRectConcrete: Load_Listed_Bars(sec); break;
        case kDrilledShaft: Load_Shaft_Bars(sec, geo.D); break;
        // Bars of a cased shaft are placed on the inside diameter of the casing, D - 2t.
        case kCasedShaft: Load_Shaft_Bars(sec, geo.D - 2 * sec.rd_CasingThickness); break;
        case kCasedCoredShaft:
            Load_Shaft_Bars(sec, geo.D - 2 * sec.rd_CasingThickness);
            m.CoreFy = sec.rd_CoreYield * stress;
            m.CoreE = sec.rd_CoreModulus * stress;
            geo.CoreDiameter = sec.rd_CoreDiameter;
            geo.CoreThickness = sec.rd_CoreThickness;
            geo.b_CoreFillOption = sec.b_FillCoreWithConcrete;
            geo.b_CoreFilled = sec.b_FillCoreWithConcrete;
            // A void core gets no concrete strength, so only a filled core shares the shaft's f'c.
            m.CoreFc = on(sec.b_FillCoreWithConcrete) ? m.fc : 0.0;
            break;
        case kSteelPipe: {
            m.i_ConcreteModel = 1;
            const double Di = geo.D - 2 * geo.CasingThickness;
            // Annulus area. Example: D = 24 and t = 0.5 give Di = 23 and an area of pi/4 * (576 -
            // 529) = 36.91.
            m.PipeArea = kPi / 4 * (geo.D * geo.D - Di * Di);
            break;
        }
        default: break;
    }
    if (Is_Prestressed(type)) {
        const int iu = g.pd.IUNITS;
        // US turns the record's psi into ksi. SI multiplies by kKPaPerKsiExact / 1000, which takes
        // psi to kPa. Any other system keeps the record value.
        m.fpu = iu == kUnitsUS   ? sec.rd_StrandFpu / kPsiPerKsi
                : iu == kUnitsSI ? sec.rd_StrandFpu * kKPaPerKsiExact / kPsiPerKsi
                                 : sec.rd_StrandFpu;
        // For prestressed types the strand modulus replaces the scaled bar modulus set above, and
        // the stress factor is not applied.
        m.Es = sec.rd_BarModulus;
        m.PrestressForce = sec.rd_PrestressForce;
        m.PrestressLoss = sec.rd_PrestressLoss;
        m.StrandCover = sec.rd_StrandCover;
        m.i_StrandType = sec.i_StrandType;
        m.i_StrandSize = sec.i_StrandSize;
        // The steel model numbers 4 to 6 select the PCI 250, PCI 270 and grade 300 equation texts
        // in the strand report.
        m.i_SteelModel = kFirstStrandModel + sec.i_StrandType;
        m.fy = Deformed_Bar_Strength(sec.i_StrandSize) / kPsiPerKsi;  // ksi
        // Strands fill the same bar arrays of the working geometry, so the totals and tables that
        // sum bars also cover strands.
        Load_Strands(sec);
        // The void of a hollow prestressed pile is carried as the core diameter.
        if (Section_Traits(type).is_hollow) geo.CoreDiameter = sec.rd_VoidDiameter;
    }
}

}  // namespace

void Take_Curve_Thrusts() {
    const ProblemData& pd = g.pd;
    MomentCurvatureTable& mc = g.mct;
    // Outside an LRFD combination run, the input's own thrust list and count are used as they
    // stand.
    if (!Solves_LRFD_Combinations(pd)) {
        mc.i_NumThrusts = pd.i_NumThrusts;
        mc.rd_ThrustList = pd.rd_ThrustList;
        return;
    }
    const LRFDLoads& L = g.lrfd;
    // Zeroing first clears thrusts of a longer earlier list beyond the new count.
    mc.rd_ThrustList.fill(0.0);
    mc.i_NumThrusts = L.i_NumLRFDThrusts;
    for (int k = 1; k <= L.i_NumLRFDThrusts; ++k)
        mc.rd_ThrustList(k) = pd.IUNITS == kUnitsUS ? L.rd_LRFDThrust(k) / kPoundsPerKip : L.rd_LRFDThrust(k);
}

namespace {

void Copy_Working_Thrusts() {
    SectionWork& w = g.sec;
    w.i_NumWorkThrusts = g.mct.i_NumThrusts;
    // The working copy holds at most kMaxThrusts thrusts, even when the table count is larger.
    for (int t = 1; t <= w.i_NumWorkThrusts && t <= kMaxThrusts; ++t) w.WorkThrust(t) = g.mct.rd_ThrustList(t);
}

}  // namespace

int Section_Kind(const PileSection& sec) {
    const int type = sec.i_SectionType;
    const SectionTypeTraits& t = Section_Traits(type);
    // Elastic, elastic-plastic and user-defined types have no geometry kind.
    if (!Is_Nonlinear(type)) return kKindNone;
    if (Section_Family(type) == SectionFamily::kSteelPipe) return kKindSteelPipe;
    switch (t.outline) {
        case SectionOutline::kRectangle: return t.has_core ? kKindRectangleWithCore : kKindRectangle;
        case SectionOutline::kCircle:
            if (t.has_casing) return t.has_core ? kKindCasedCircleWithCore : kKindCasedCircle;
            return t.has_core ? kKindCircleWithCore : kKindCircle;
        case SectionOutline::kSquare:
            // A square without a chamfer is handled as a plain rectangle. Any chamfer turns it
            // into a polygon.
            if (sec.rd_ChamferSize == 0) return t.has_core ? kKindRectangleWithCore : kKindRectangle;
            return t.has_core ? kKindPolygonWithCore : kKindPolygon;
        case SectionOutline::kOctagon: return t.has_core ? kKindPolygonWithCore : kKindPolygon;
        default: return kKindNone;
    }
}

bool Has_Bar_Spacing(const PileSection& sec) {
    const int n = sec.i_NumBars;
    // Needs at least two bars and enough bars to reach the spacing bar. Example: bundles of 3 need
    // 4 or more bars.
    return on(sec.b_RebarInCircle) && n >= 2 && n >= Spacing_Bar(sec.i_BarsPerBundle);
}

void Analyze_Pile_Section() {
    SectionWork& w = g.sec;
    const PileSection& sec = g.pd.Section(g.drv.i_CurrentSection);
    const int type = sec.i_SectionType;
    // Elastic, elastic-plastic and user-curve families build their tables and return. They skip
    // the units, checks and properties report below.
    switch (Section_Family(type)) {
        case SectionFamily::kElastic: Build_Elastic_EI_Table(g.drv.i_CurrentSection); return;
        case SectionFamily::kElasticPlastic: Build_Elastic_Plastic_EI_Table(g.drv.i_CurrentSection); return;
        case SectionFamily::kUserEI: Build_User_EI_Table(g.drv.i_CurrentSection); return;
        default:
            // Any family that reaches here and is not nonlinear stops the run.
            if (!Is_Nonlinear(type))
                Stop_Stage_Not_Available("moment-curvature and bending stiffness analysis of pile sections");
    }
    // Units come first because the report blocks read the unit texts set here.
    Set_Section_Units();
    // These results are reset before the report, which fills them again only for types with bars
    // or a pipe.
    w.b_PrestressReported = kFalse;
    w.rd_CrackingLoad = 0;
    w.rd_TotalBarArea = 0;
    // Input is checked before the working description, so bad walls, bundles or strengths stop the
    // run before any geometry is built from them.
    Check_Section_Input(sec);
    Load_Working_Description(sec);
    // The report reads the working geometry and materials, so it must follow
    // Load_Working_Description.
    Write_Section_Properties(sec);
    Copy_Working_Thrusts();
    // Curves are computed last, after the thrusts are copied into the working list.
    Compute_Moment_Curvature();
}

}  // namespace tarvex
