// Working geometry of a pile section and its 100 horizontal slices: the area
// of concrete, bars or strands, casing, core steel and core concrete that each
// slice holds, for bending about the x axis with the compression face on top.
#include <cmath>

#include "engine/store.h"
#include "engine/elementary.h"
#include "model/section_types.h"
#include "output/report_lines.h"
#include "section/section_analysis.h"

namespace tarvex {
namespace {

// Used in Set_Outline_And_Boundaries as the half flat 0.2071 D of the octagon kind, with the half
// width a = D / 2.
constexpr double kOctagonFlatHalf = 0.2071;    // half flat of a regular octagon over its width across flats
// In fn_SegmentArea any b beyond +-1 also exceeds 0.99 in magnitude, so it is always set to
// exactly +-1: a depth above the top gives 0 and a depth past the bottom gives the whole circle.
constexpr double kSegmentClamp = 0.99;         // a chord parameter beyond +-1 is pulled back only past this
constexpr double kRightAngleTolerance = 1.0E-12;
constexpr double kCoincidentSquared = 1.0E-8;  // clipped polygon points closer than 1e-4 are merged

using SliceShares = Arr<double, kNumSlices>;

void Set_Outline_Point(SectionGeometry& geo, int k, double x, double y) {
    geo.OutlineX(k) = x;
    geo.OutlineY(k) = y;
}

// The eight points of a chamfered square or a regular octagon, b the half flat.
void Set_Octagonal_Outline(SectionGeometry& geo, double a, double b) {
    // The points run counter-clockwise from the bottom flat. Area_Below relies on this order to
    // get a positive shoelace area. Example: a = 12 with a chamfer of 3 gives b = 9, so the first
    // point is (9, -12) and the second is (12, -9).
    geo.i_NumOutline = 8;
    Set_Outline_Point(geo, 1, b, -a);
    Set_Outline_Point(geo, 2, a, -b);
    Set_Outline_Point(geo, 3, a, b);
    Set_Outline_Point(geo, 4, b, a);
    Set_Outline_Point(geo, 5, -b, a);
    Set_Outline_Point(geo, 6, -a, b);
    Set_Outline_Point(geo, 7, -a, -b);
    Set_Outline_Point(geo, 8, -b, -a);
}

void Set_Rectangular_Outline(SectionGeometry& geo) {
    // The rectangle is centred on the origin, with W along x and D along y, and its points run
    // counter-clockwise.
    const double w = geo.W / 2, d = geo.D / 2;
    geo.i_NumOutline = 4;
    Set_Outline_Point(geo, 1, -w, -d);
    Set_Outline_Point(geo, 2, w, -d);
    Set_Outline_Point(geo, 3, w, d);
    Set_Outline_Point(geo, 4, -w, d);
}

// Outline of the polygon kinds, from the pile record; the boundaries follow its extent.
void Set_Outline_And_Boundaries() {
    SectionGeometry& geo = g.sec.geo;
    SectionSlices& sl = g.sec.sl;
    const KindShape shape = Kind_Traits(geo.SectionKind).shape;
    // Circle kinds and the steel pipe keep their top face at D / 2, with slices of D / 100.
    double ytop = geo.D / 2;
    if (shape == KindShape::kRectangle || shape == KindShape::kPolygon) {
        if (shape == KindShape::kRectangle) {
            Set_Rectangular_Outline(geo);
        } else {
            // The section record supplies the section type and the chamfer size; the working
            // geometry holds neither.
            const PileSection& sec = g.pd.Section(g.drv.i_CurrentSection);
            const double a = geo.D / 2;
            const bool octagon = Section_Traits(sec.i_SectionType).outline == SectionOutline::kOctagon;
            Set_Octagonal_Outline(geo, a, octagon ? kOctagonFlatHalf * geo.D : a - sec.rd_ChamferSize);
        }
        double ymin = geo.OutlineY(1), ymax = geo.OutlineY(1);
        for (int k = 2; k <= geo.i_NumOutline; ++k) {
            ymin = std::fmin(ymin, geo.OutlineY(k));
            ymax = std::fmax(ymax, geo.OutlineY(k));
        }
        // D is reset to the vertical extent of the outline, so slice depths and thicknesses follow
        // the outline's actual height.
        geo.D = ymax - ymin;
        sl.h = std::fabs(ymax - ymin) / kNumSlicesReal;
        ytop = ymax;
    } else {
        sl.h = geo.D / kNumSlicesReal;
    }
    // The boundaries run from B(0) = ytop down to B(100) = ytop - 100 h. Example: D = 36 gives h =
    // 0.36, B(0) = 18 and B(100) = -18.
    for (int k = 0; k <= kNumSlices; ++k) sl.B(k) = ytop - k * sl.h;
}

// Shares of a circle of the given diameter, whose top lies at ytop and whose
// extent ends at ybottom, in the slices it crosses; they add up to `area`
// exactly. A top above the top face counts from slice 1.
void Distribute_Circle(double diameter, double ytop, double ybottom, double area, SliceShares& share, int& it,
                       int& ib) {
    const SectionSlices& sl = g.sec.sl;
    // fn_FindSliceY returns slice 100 for a point above B(0), so a top above the face must be
    // forced to slice 1 here.
    it = ytop > sl.B(0) ? 1 : fn_FindSliceY(ytop);
    ib = fn_FindSliceY(ybottom);
    if (ib < it) ib = it;
    // Each value is the cumulative cap area from the circle top down to the slice's bottom
    // boundary B(s).
    for (int s = it; s < ib; ++s) share(s) = fn_SegmentArea(diameter, ytop - sl.B(s));
    // The last cumulative value is set to the full area, so the shares add up exactly whatever
    // rounding the segment formula gives.
    share(ib) = area;
    // Differencing runs from the bottom up, so each subtraction still reads an untouched
    // cumulative value. Example: cumulative values 1, 4, 6 become shares 1, 3, 2. Entries outside
    // it..ib are left stale, so callers read only that range.
    for (int s = ib; s > it; --s) share(s) -= share(s - 1);
}

void Calculate_Concrete_Slice_Areas() {
    const SectionGeometry& geo = g.sec.geo;
    SectionSlices& sl = g.sec.sl;
    sl.ConcreteArea.fill(0.0);
    if (!Kind_Traits(geo.SectionKind).concrete) return;
    switch (Kind_Traits(geo.SectionKind).shape) {
        case KindShape::kRectangle:
            // A rectangle spreads its area evenly: each slice holds D W / 100.
            for (int i = 1; i <= kNumSlices; ++i) sl.ConcreteArea(i) = geo.D * geo.W / kNumSlicesReal;
            break;
        case KindShape::kCircle:
            // Cumulative cap areas are taken to depth i h (h = D / 100), then differenced on the
            // next line into per-slice areas.
            for (int i = 1; i <= kNumSlices; ++i) sl.ConcreteArea(i) = fn_SegmentArea(geo.D, i * sl.h);
            for (int i = kNumSlices; i >= 2; --i) sl.ConcreteArea(i) -= sl.ConcreteArea(i - 1);
            break;
        case KindShape::kPolygon:
            for (int i = 1; i <= kNumSlices; ++i)
                sl.ConcreteArea(i) =
                    fn_PolygonBandArea(geo.OutlineX, geo.OutlineY, geo.i_NumOutline, sl.B(i), sl.B(i - 1));
            break;
        default: break;
    }
}

void Calculate_Rebar_Slice_Areas() {
    const SectionGeometry& geo = g.sec.geo;
    SectionSlices& sl = g.sec.sl;
    sl.BarArea.fill(0.0);
    int n = geo.i_NumBars;
    // Bars beyond kMaxBars are reported and ignored; only the first kMaxBars are sliced.
    if (n > kMaxBars) {
        Report_Line("  Error in Calculate_Rebar_Slice_Areas - NumBars out of valid range = " + Int_Text(n) +
                    " (more than " + Int_Text(kMaxBars) + " bars)");
        n = kMaxBars;
    }
    SliceShares share;
    for (int j = 1; j <= n; ++j) {
        const double A = geo.BarArea(j);
        const double yt = geo.BarY(j) + geo.BarDiam(j) / 2;
        int it, ib;
        // The bar is spread as a circle of equal area, diameter sqrt(4 A / pi), while its extent
        // follows the nominal diameter. The exact total in Distribute_Circle keeps the bar's full
        // area A either way.
        Distribute_Circle(std::sqrt(4.0 * A / kPi), yt, yt - geo.BarDiam(j), A, share, it, ib);
        for (int s = it; s <= ib; ++s) sl.BarArea(s) += share(s);
    }
    // Concrete areas become net by removing the bar steel that displaces them.
    for (int i = 1; i <= kNumSlices; ++i) sl.ConcreteArea(i) -= sl.BarArea(i);
}

void Calculate_Casing_Slice_Areas() {
    const SectionGeometry& geo = g.sec.geo;
    SectionSlices& sl = g.sec.sl;
    const double D = geo.D, t = geo.CasingThickness;
    sl.CasingArea.fill(0.0);
    // These are cumulative caps of the outer circle measured from its top at D / 2. Slice 100 is
    // then set to the full circle so the ring total is exact.
    for (int i = 1; i < kNumSlices; ++i) sl.CasingArea(i) = fn_SegmentArea(D, D / 2 - sl.B(i));
    sl.CasingArea(kNumSlices) = kPi * D * D / 4;
    for (int i = kNumSlices; i >= 2; --i) sl.CasingArea(i) -= sl.CasingArea(i - 1);
    if (t > 0) {
        const double Di = D - 2 * t;
        SliceShares inner;
        int it, ib;
        Distribute_Circle(Di, D / 2 - t, -D / 2 + t, kPi * Di * Di / 4, inner, it, ib);
        // Removing the inner circle of diameter D - 2 t leaves the steel ring; with t = 0 the full
        // disc stays as steel.
        for (int s = it; s <= ib; ++s) sl.CasingArea(s) -= inner(s);
    }
    // On concrete kinds the ring is taken out of the concrete. The steel pipe has no concrete, so
    // nothing is subtracted for it.
    if (Kind_Traits(geo.SectionKind).concrete)
        for (int i = 1; i <= kNumSlices; ++i) sl.ConcreteArea(i) -= sl.CasingArea(i);
}

void Calculate_Core_Slice_Areas() {
    const SectionGeometry& geo = g.sec.geo;
    SectionSlices& sl = g.sec.sl;
    const double Dc = geo.CoreDiameter, tc = geo.CoreThickness;
    sl.CoreSteelArea.fill(0.0);
    sl.CoreConcreteArea.fill(0.0);
    sl.TotalCoreConcreteArea = 0;
    sl.i_CoreTopSlice = 1;
    sl.i_CoreBottomSlice = 0;
    // With no core, the range top 1 > bottom 0 stays empty, so loops over the core slices do
    // nothing.
    if (Dc <= 0) return;
    SliceShares outer, inner;
    int it, ib;
    Distribute_Circle(Dc, Dc / 2, -Dc / 2, kPi * Dc * Dc / 4, outer, it, ib);
    // The whole core disc, centred on mid-depth, is cut out of the concrete, whether it is a void,
    // a steel pipe or a filled pipe.
    for (int s = it; s <= ib; ++s) sl.ConcreteArea(s) -= outer(s);
    sl.i_CoreTopSlice = it;
    sl.i_CoreBottomSlice = ib;
    // A void (no wall, no fill option) stops here: its concrete is removed and it holds no steel.
    if (!(tc > 0 || on(geo.b_CoreFillOption))) return;
    const double Di = Dc - 2 * tc;
    // The inner range defaults to empty. When Di <= 0 the core is solid steel and takes the whole
    // outer share.
    int jt = it, jb = it - 1;
    if (Di > 0) Distribute_Circle(Di, Dc / 2 - tc, -Dc / 2 + tc, kPi * Di * Di / 4, inner, jt, jb);
    for (int s = it; s <= ib; ++s) {
        // Inner shares outside jt..jb are stale, so they are read only within that range.
        const double in = (s >= jt && s <= jb) ? inner(s) : 0.0;
        sl.CoreSteelArea(s) = outer(s) - in;
        if (on(geo.b_CoreFilled)) {
            sl.CoreConcreteArea(s) = in;
            sl.TotalCoreConcreteArea += in;
        }
    }
}

// The slices whose bar laws matter: those holding steel, and the top and bottom
// slices, which carry the extreme steel strains (the strain is linear in depth)
// and so the yield flags and extreme stresses of the whole section.
void List_Steel_Slices() {
    SectionSlices& sl = g.sec.sl;
    sl.i_NumSteelSlices = 0;
    for (int i = 1; i <= kNumSlices; ++i)
        if (i == 1 || i == kNumSlices || sl.BarArea(i) != 0.0) sl.SteelSlice(++sl.i_NumSteelSlices) = i;
}

void Calculate_Slice_Depths() {
    SectionSlices& sl = g.sec.sl;
    const double D = g.sec.geo.D;
    // Depths are slice centres below the top face. Example: D = 36 gives Depth(1) = 0.18 and
    // Depth(100) = 35.82.
    sl.Depth(1) = D / (2 * kNumSlicesReal);
    for (int i = 1; i < kNumSlices; ++i) sl.Depth(i + 1) = sl.Depth(i) + D / kNumSlicesReal;
}

}  // namespace

bool Section_Is_Prestressed() { return g.sec.mat.i_SteelModel >= kPrestressedModel; }
bool US_Section_Units() { return g.sec.i_SectionUnits == kUnitsUS; }

// Slice i covers the interval (B(i), B(i - 1)], so a point exactly on a boundary belongs to the
// slice above. Points above B(0), or at or below B(100), fall through to slice 100.
int fn_FindSliceY(double y) {
    const SectionSlices& sl = g.sec.sl;
    for (int i = 1; i <= kNumSlices; ++i)
        if (sl.B(i - 1) >= y && y > sl.B(i)) return i;
    return kNumSlices;
}

// Returns the area of the cap of a circle cut at `depth` below its top, d^2 / 8 (2 theta - sin 2
// theta), where b = cos theta. Example: a depth of d / 2 gives b = 0, theta = pi / 2 and an area
// of pi d^2 / 8.
double fn_SegmentArea(double diameter, double depth) {
    double b = 1.0 - depth / (diameter / 2);
    if (std::fabs(b) > 1.0) {
        if (b > kSegmentClamp) b = 1.0;
        if (b < -kSegmentClamp) b = -1.0;
    }
    double theta;
    if (std::fabs(b) < kRightAngleTolerance) {
        theta = kPi / 2;
    } else {
        theta = Atan(std::sqrt(std::fabs(1.0 - b * b)) / b);
        // Past the centre b is negative and atan gives a negative angle; adding pi moves theta
        // into the range (pi / 2, pi).
        if (b < 0) theta += kPi;
    }
    return diameter * diameter / 8 * (2 * theta - Sin(2 * theta));
}

namespace {

// Area of the part of the polygon with y <= Y (clipped against the half-plane).
double Area_Below(const Arr<double, kMaxOutlinePoints>& px, const Arr<double, kMaxOutlinePoints>& py, int n, double Y) {
    constexpr int kMaxClipped = 2 * kMaxOutlinePoints;
    double cx[kMaxClipped], cy[kMaxClipped];
    int m = 0;
    // A point within 1e-4 of any point already kept is dropped, so a vertex lying on Y is not
    // entered twice.
    auto add = [&](double x, double y) {
        for (int k = 0; k < m; ++k) {
            const double dx = cx[k] - x, dy = cy[k] - y;
            if (dx * dx + dy * dy < kCoincidentSquared) return;
        }
        if (m < kMaxClipped) cx[m] = x, cy[m] = y, ++m;
    };
    for (int k = 1; k <= n; ++k) {
        const int next = k == n ? 1 : k + 1;
        const double x1 = px(k), y1 = py(k), x2 = px(next), y2 = py(next);
        const bool in1 = y1 <= Y, in2 = y2 <= Y;
        if (in1) add(x1, y1);
        if (in1 != in2) {
            // The edge crosses Y here, so y1 and y2 differ and the linear interpolation is
            // defined.
            const double x = (x1 == x2) ? x1 : x1 + (x2 - x1) * (Y - y1) / (y2 - y1);
            add(x, Y);
        }
    }
    if (m < 3 || m > kNumSlices) return 0.0;
    double a = 0;
    // The shoelace sum over the clipped points is positive for the counter-clockwise outline.
    // Example: the square of half side 12 with Y = 0 clips to (-12,-12), (12,-12), (12,0),
    // (-12,0), which gives 288.
    for (int k = 0; k < m; ++k) {
        const int next = (k + 1) % m;
        a += cx[k] * cy[next] - cx[next] * cy[k];
    }
    return a / 2;
}

}  // namespace

double fn_PolygonBandArea(const Arr<double, kMaxOutlinePoints>& px, const Arr<double, kMaxOutlinePoints>& py,
                          int n, double y_low, double y_high) {
    return Area_Below(px, py, n, y_high) - Area_Below(px, py, n, y_low);
}

void Initialize_EI_Vars() {
    SectionGeometry& geo = g.sec.geo;
    SectionSlices& sl = g.sec.sl;
    const GeometryKindTraits& kind = Kind_Traits(geo.SectionKind);
    // Boundaries and h must come first: every area routine reads them, and the polygon kinds reset
    // D here.
    Set_Outline_And_Boundaries();
    sl.BarArea.fill(0.0);
    sl.CasingArea.fill(0.0);
    sl.CoreSteelArea.fill(0.0);
    sl.CoreConcreteArea.fill(0.0);
    sl.TotalCoreConcreteArea = 0;
    // Concrete is computed first because casing, bars and core each subtract from ConcreteArea.
    Calculate_Concrete_Slice_Areas();
    if (kind.casing) Calculate_Casing_Slice_Areas();
    if (kind.concrete) Calculate_Rebar_Slice_Areas();
    if (kind.core) Calculate_Core_Slice_Areas();
    Calculate_Slice_Depths();
    List_Steel_Slices();
    sl.TotalConcreteArea = 0;
    sl.TotalBarArea = 0;
    // Totals are summed only for concrete kinds, so the steel pipe keeps both totals at 0.
    if (kind.concrete)
        for (int i = 1; i <= kNumSlices; ++i) {
            sl.TotalConcreteArea += sl.ConcreteArea(i);
            sl.TotalBarArea += sl.BarArea(i);
        }
    // Materials are set after the geometry and slice areas are complete.
    Set_Section_Materials();
}

void Set_Section_Materials() {
    Set_Concrete_Properties();
    if (Section_Is_Prestressed()) Calculate_Strains_Due_To_Prestressing();
}

}  // namespace tarvex
