// Stress-strain laws of the section materials and the axial force of the
// section at a curvature and neutral-axis depth. Compression is positive.
#include <algorithm>
#include <cmath>

#include "engine/store.h"
#include "section/section_analysis.h"

namespace tarvex {
namespace {

constexpr double kKPaPerKsi = 6894.757;           // SI stresses are converted to ksi for the laws
constexpr double kEcPerRootFc = 57.0;             // ACI 318: Ec = 57000 sqrt(f'c) psi, here in ksi
constexpr double kRuptureBars = 0.0075;           // ACI 318: fr = 7.5 sqrt(f'c) psi
constexpr double kRupturePrestressed = 0.004;     // fr = 4 sqrt(f'c) psi for prestressed concrete
constexpr double kCrushedStress = 0.001;          // stress of crushed concrete (not zero)
constexpr double kDescendingDrop = 0.15;          // f'c falls to 0.85 f'c at the crushing strain
constexpr double kSteelThresholdShare = 0.6;      // b_SteelAbove60
constexpr double kStrandModulus = 28500.0;        // ksi, PCI strand laws
constexpr double kBarModulus = 29000.0;           // ksi, high-strength bars

bool US() { return US_Section_Units(); }

// Hognestad parabola of the ascending branch.
double Parabola(double fc, double u) { return fc * (2 * u - u * u); }

// Concrete of the section in compression (e > 0): Hognestad parabola, linear
// descending branch to the crushing strain, a small stress once crushed.
double Concrete_Compression(const SectionMaterials& m, double e) {
    if (!(e <= kCrushingStrain)) return kCrushedStress;
    const double u = e / m.eps0;
    return u < 1 ? Parabola(m.fc, u) : m.fc - m.fc15 * (e - m.eps0) / (kCrushingStrain - m.eps0);
}

// Concrete filling the steel core, in compression: the parabola without a
// descending branch, held at zero where it would turn into tension.
double Core_Concrete_Compression(const SectionMaterials& m, double e) {
    if (!(e <= kCrushingStrain)) return kCrushedStress;
    return std::fmax(0.0, Parabola(m.fc, e / m.eps0));
}

// Tension branch of the concrete (e <= 0): the parabola up to the modulus of
// rupture. Once the section has cracked, at its bottom face or at a slice
// above, no slice below carries tension.
double Tension_Stress(const SectionMaterials& m, double e, bool pre_cracked, bool& cracked) {
    if (cracked) return 0;
    const double s = -Parabola(m.fc, std::fabs(e / m.eps0));
    if (s < m.fr || pre_cracked) {
        cracked = true;
        return 0;
    }
    return s;
}

// Bar stress: elastic-perfectly plastic; beyond 0.6 fy and at yield it sets the flags.
double Bar_Stress(const SectionMaterials& m, double e, bool has_bars, bool& above60, bool& yielded) {
    double s = m.Es * e;
    if (std::fabs(s) > m.fy60) above60 = true;
    if (s > m.fy || s < -m.fy) {
        s = s > 0 ? m.fy : -m.fy;
        if (has_bars) yielded = true;
    }
    return s;
}

// Elastic-perfectly plastic steel of the casing and the core.
double Elastic_Plastic(double E, double fy, double e, bool& yielded) {
    double s = E * e;
    if (s > fy) s = fy, yielded = true;
    if (s < -fy) s = -fy, yielded = true;
    return s;
}

// The value of largest magnitude seen so far, the first one kept on a tie.
void Keep_Largest(double& v, double s, bool first) {
    if (first || std::fabs(s) > std::fabs(v)) v = s;
}

// The axial force of the section at N trial depths c of the neutral axis, in
// one pass over the slices: each material's stress law and force sum together,
// each depth's sums in slice order (the order of the single evaluation, so the
// forces are the same to the last bit). The crack state of the point, the
// moment about mid-depth and the extreme stresses are those of the last depth;
// a yield at any depth marks the point. Record keeps the slice stresses of a
// single evaluation (N = 1) in the store.
//
// Strains fall from the top face down when the curvature is positive: once a
// depth's concrete has cracked, every slice below it is in tension and carries
// nothing, and the concrete sum ends there.
template <int N, bool Record>
void Section_Forces(double phi, const double (&c)[N], double (&total)[N]) {
    static_assert(!Record || N == 1);
    constexpr int L = N - 1;  // the depth whose moment, extremes and crack state are kept
    const SectionGeometry& geo = g.sec.geo;
    const SectionSlices& sl = g.sec.sl;
    const SectionMaterials& m = g.sec.mat;
    SliceState& st = g.sec.st;
    const GeometryKindTraits& kind = Kind_Traits(geo.SectionKind);
    const double* depth = sl.Depth.v;
    const double half = geo.D / 2;
    bool yielded = false, above60 = false;
    double f_concrete[N] = {}, f_casing[N] = {}, f_bars[N] = {}, f_core[N] = {}, f_core_concrete[N] = {};
    double moment = 0, max_concrete = 0, max_steel = 0, max_casing = 0, max_core = 0;
    bool cracked[N];

    // Elastic-perfectly plastic steel on slices first..last-1 (the casing or
    // the core pipe); the largest stress from the first slice's (or from 0).
    auto steel_ring = [&](double E, double fy, const double* area, int first, int last, double (&force)[N],
                          double& largest, bool from_first, Arr<double, kNumSlices>& record) {
        double mm = 0;
        for (int i = first; i < last; ++i)
            for (int j = 0; j < N; ++j) {
                const double s = Elastic_Plastic(E, fy, (c[j] - depth[i]) * phi, yielded);
                const double f = s * area[i];
                force[j] += f;
                if (j == L) {
                    mm += f * (half - depth[i]);
                    Keep_Largest(largest, s, from_first && i == first);
                }
                if constexpr (Record) record.v[i] = s;
            }
        moment += mm;
    };
    auto casing = [&] {
        steel_ring(m.CasingE, m.CasingFy, sl.CasingArea.v, 0, kNumSlices, f_casing, max_casing, true, st.CasingStress);
    };

    if (!kind.concrete) {
        casing();
        for (int j = 0; j < N; ++j) total[j] = f_casing[j];
        if constexpr (Record) st.ForceConcrete = st.ForceBars = st.ForceCore = st.ForceCoreConcrete = 0, st.ForceCasing = f_casing[0];
    } else {
        // Concrete, the depths side by side, each down to its cracked tension zone.
        const bool pre_cracked = on(st.b_PreCracked);
        const bool falling = phi > 0 && geo.D >= 0;
        const double* area = sl.ConcreteArea.v;
        int end[N];
        for (int j = 0; j < N; ++j) {
            cracked[j] = (c[j] - geo.D) * phi + m.eps_pc < m.epst;
            end[j] = kNumSlices;
        }
        double mm = 0;
        bool open[N];
        int live = N;
        for (int j = 0; j < N; ++j) open[j] = true;
        for (int i = 0; i < kNumSlices && live > 0; ++i)
            for (int j = 0; j < N; ++j) {
                if (!open[j]) continue;
                const double e = (c[j] - depth[i]) * phi;
                double s;
                if (e <= 0) {
                    s = Tension_Stress(m, e, pre_cracked, cracked[j]);
                    if (cracked[j] && falling) {  // this slice and every one below carry nothing
                        end[j] = i;
                        open[j] = false;
                        --live;
                        continue;
                    }
                } else {
                    s = Concrete_Compression(m, e);
                }
                const double f = s * area[i];
                f_concrete[j] += f;
                if (j == L) {
                    mm += f * (half - depth[i]);
                    max_concrete = i == 0 ? s : std::fmax(max_concrete, s);
                }
                if constexpr (Record) st.ConcreteStress.v[i] = s;
            }
        if (end[L] < kNumSlices) max_concrete = end[L] == 0 ? 0.0 : std::fmax(max_concrete, 0.0);
        if constexpr (Record)
            for (int i = end[0]; i < kNumSlices; ++i) st.ConcreteStress.v[i] = 0;
        moment += mm;

        if (kind.casing) casing();

        // Bars or strands, on the slices that hold them (with slices 1 and 100).
        const bool strands = Section_Is_Prestressed();
        const bool has_bars = geo.i_NumBars >= 1;
        const double scale = US() ? 1.0 : kKPaPerKsi;
        const int* steel = sl.SteelSlice.v;
        const double* bar_area = sl.BarArea.v;
        mm = 0;
        for (int k = 0; k < sl.i_NumSteelSlices; ++k) {
            const int i = steel[k] - 1;
            for (int j = 0; j < N; ++j) {
                const double e = (c[j] - depth[i]) * phi;
                const double s = strands ? Strand_Stress(m.i_SteelModel, e + m.eps_ps, m.fy) * scale
                                         : Bar_Stress(m, e, has_bars, above60, yielded);
                const double f = s * bar_area[i];
                f_bars[j] += f;
                if (j == L) {
                    mm += f * (half - depth[i]);
                    Keep_Largest(max_steel, s, k == 0);
                }
                if constexpr (Record) st.BarStress.v[i] = s;
            }
        }
        moment += mm;

        // The steel core, on the slices it spans.
        if (kind.core) {
            if constexpr (Record) st.CoreStress.fill(0.0);
            if (geo.CoreThickness > 0)
                steel_ring(m.CoreE, m.CoreFy, sl.CoreSteelArea.v, std::max(sl.i_CoreTopSlice, 1) - 1,
                           std::min(sl.i_CoreBottomSlice, kNumSlices), f_core, max_core, false, st.CoreStress);
        }

        // Concrete filling the core: the crack state of the concrete goes on.
        if (m.i_CoreFill == 2 && on(geo.b_CoreFilled)) {
            const double* core_area = sl.CoreConcreteArea.v;
            mm = 0;
            for (int j = 0; j < N; ++j)
                for (int i = 0; i < kNumSlices; ++i) {
                    const double e = (c[j] - depth[i]) * phi;
                    const double s = e <= 0 ? Tension_Stress(m, e, false, cracked[j]) : Core_Concrete_Compression(m, e);
                    const double f = s * core_area[i];
                    f_core_concrete[j] += f;
                    if (j == L) mm += f * (half - depth[i]);
                    if constexpr (Record) st.CoreConcreteStress.v[i] = s;
                }
            moment += mm;
        } else if constexpr (Record) {
            st.CoreConcreteStress.fill(0.0);
        }
        for (int j = 0; j < N; ++j)
            total[j] = f_concrete[j] + f_casing[j] + f_bars[j] + f_core[j] + f_core_concrete[j];
        st.b_Cracked = cracked[L] ? kTrue : kFalse;
        if constexpr (Record) {
            st.ForceConcrete = f_concrete[0], st.ForceCasing = f_casing[0], st.ForceBars = f_bars[0];
            st.ForceCore = f_core[0], st.ForceCoreConcrete = f_core_concrete[0];
        }
    }
    if (yielded) st.b_Yielded = kTrue;
    if (above60) st.b_SteelAbove60 = kTrue;
    st.Moment = moment;
    st.MaxConcrete = max_concrete;
    st.MaxSteel = max_steel;
    st.MaxCasing = max_casing;
    st.MaxCore = max_core;
}

}  // namespace

// PCI design-handbook stress-strain laws of prestressing strand (250, 270 and
// 300 ksi low-relaxation) and of high-strength bars, in ksi; eps is the total
// strand strain, compression positive.
double Strand_Stress(int model, double eps, double fy) {
    const double a = std::fabs(eps);
    const double sign = eps < 0 ? -1.0 : 1.0;
    switch (model) {
        case 4:
            if (-0.0076 < eps && eps <= 0.0076) return kStrandModulus * eps;
            return sign * std::fmin(250.0, 250.0 - 0.04 / (a - 0.0064));
        case 5:
            if (-0.0086 <= eps && eps <= 0.0086) return kStrandModulus * eps;
            return sign * std::fmin(270.0, 270.0 - 0.04 / (a - 0.007));
        case 6:
            if (-0.0088846 < eps && eps <= 0.0088846) return kStrandModulus * eps;
            return sign * std::fmin(300.0, 300.0 - 0.0835 / (a - 0.0071));
        case 7:
            if (-0.005 < eps && eps <= 0.005) return kBarModulus * eps;
            return sign * 145.0;
        case 8:
            if (-0.005517241379310344 < eps && eps <= 0.005517241379310344) return kBarModulus * eps;
            return sign * 160.0;
        case 9:
            if (-fy / kBarModulus < eps && eps <= fy / kBarModulus) return kBarModulus * eps;
            return sign * fy;
        default: return 0.0;
    }
}

void Set_Concrete_Properties() {
    SectionMaterials& m = g.sec.mat;
    m.fy60 = kSteelThresholdShare * m.fy;
    if (m.i_ConcreteModel != 2) {
        m.Ec = 0;
        return;
    }
    const double to_ksi = US() ? 1.0 : 1.0 / kKPaPerKsi;
    const double fc = m.fc * to_ksi;
    const double s = std::sqrt(1000.0 * fc);
    const double Ec = kEcPerRootFc * s;
    const double fr = -(Section_Is_Prestressed() ? kRupturePrestressed : kRuptureBars) * s;
    m.eps0 = kPeakStrainFactor * fc / Ec;
    m.epst = -(1.0 - std::sqrt(fr / fc + 1.0)) * m.eps0;
    const double back = US() ? 1.0 : kKPaPerKsi;
    m.Ec = Ec * back;
    m.fr = fr * back;
    m.fc = fc * back;
    m.fc15 = kDescendingDrop * fc * back;
}

double Compute_Axial_Thrust_Force(double phi, double c) {
    const double depth[1] = {c};
    double force[1];
    Section_Forces<1, true>(phi, depth, force);
    return force[0];
}

void Compute_Axial_Thrust_Forces(double phi, const double (&c)[3], double (&force)[3]) {
    Section_Forces<3, false>(phi, c, force);
}

}  // namespace tarvex
