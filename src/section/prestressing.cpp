// Initial strains of a prestressed pile after losses, its axial capacities and
// the PCI design-handbook estimate of its nominal moment capacity.
#include <cmath>
#include <string>

#include "engine/store.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"
#include "section/section_analysis.h"

namespace tarvex {
namespace {

// Pi is in lb (N), while areas and moduli are in in2 and ksi (m2 and kPa). Each strain therefore
// divides by this factor, and the report divides Pi and Pe by it to show kips (kN).
constexpr double kForcePerKiloForce = 1000.0;  // Pi in lb (N); areas, moduli in in2, ksi (m2, kPa)
constexpr double kPnConcreteShare = 0.85;      // PCI: Pn = (0.85 f'c - 0.60 fpc) Ag
constexpr double kPnPrestressShare = 0.60;
constexpr double kNConcreteShare = 0.33;       // PCI: N = (0.33 f'c - 0.27 fpc) Ag
constexpr double kNPrestressShare = 0.27;

// A PCI moment coefficient, with the formula text written beside its result in the report.
struct PciMoment {
    double C;
    const char* label;
};

// PCI coefficients of Mn = C D As fpu by pile shape.
PciMoment Pci_Coefficient(int type) {
    // Each prestressed shape has its own coefficient; any other type takes 0.34.
    switch (type) {
        case kCircSolidPrestressed: return {0.32, "Mn = 0.32 D As fpu "};
        case kCircHollowPrestressed: return {0.34, "Mn = 0.34 D As fpu"};
        case kSquareSolidPrestressed: return {0.37, "Mn = 0.37 D As fpu"};
        case kOctSolidPrestressed: return {0.32, "Mn = 0.32 D As fpu"};
        case kSquareHollowPrestressed: return {0.38, "Mn = 0.38 D As fpu"};
        default: return {0.34, "Mn = 0.34 D As fpu"};
    }
}

// Stops the run with error n when a total area from the slicing is zero or negative, printing the
// value with 5 decimals.
[[noreturn]] void Area_Error(int n, std::string_view what, double value) {
    Stop_Runtime_Error(n, {"An error occurred in prestressing computations",
                           "The computed area of " + std::string(what) + " in the section is less than 0.0 = " +
                               Edit_F(value, 15, 5)});
}

std::string Unit(const Text<8>& t, int w) { return Fixed(t.trimmed(), w); }

// Writes the loss-of-prestress block and the PCI capacity block. Pi and Pe arrive in lb (N) and
// are shown divided by the factor above.
void Write_Prestress_Report(double Pi, double Pe, double Ac, double As, double Mn, const char* label) {
    const SectionWork& w = g.sec;
    const SectionMaterials& m = w.mat;
    const std::string force = Unit(w.texts.Force, 5), stress = Unit(w.texts.Stress, 5);
    const std::string area = " Sq." + std::string(w.texts.Length.trimmed());
    // SI areas are in m2, small numbers that need 6 decimals to show.
    const int area_decimals = US_Section_Units() ? 3 : 6;
    Report_Blank_Lines(1);
    Report_Line("Computation of Loss of Prestress:");
    Report_Line("---------------------------------");
    Report_Blank_Lines(1);
    Write_Value_Line("Initial Prestressing Force", Pi / kForcePerKiloForce, force);
    Write_Value_Line("Fraction of Loss of Prestress", m.PrestressLoss, "");
    Write_Value_Line("Effective Prestressing Force", Pe / kForcePerKiloForce, force);
    Report_Line(Fixed("Area of Concrete, Ac      ", 55) + "= " + Edit_F(Ac, 15, area_decimals) + area);
    Report_Line(Fixed("Area of Steel, As         ", 55) + "= " + Edit_F(As, 15, area_decimals) + area);
    // The stresses are read back from the strains, so eps times E gives fpc and the strand stress
    // after losses.
    Write_Value_Line("Stress in Concrete After Losses, f_pc", m.eps_pc * m.Ec, stress);
    Write_Value_Line("Stress in Steel After Losses", m.eps_ps * m.Es, stress);
    Write_Value_Line("Compressive Strain in Concrete", m.eps_pc, "");
    Write_Value_Line("Tensile Strain in Steel  ", m.eps_ps, "");
    Report_Blank_Lines(1);
    Report_Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Report_Line("-------------------------------------------------------------");
    Report_Blank_Lines(1);
    Write_Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", w.rd_SectionPn, force);
    // N is only reported; unlike Pn and Nt it is not kept in the section state. Ag is taken as Ac
    // + As.
    Write_Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
                         (Ac + As) * (kNConcreteShare * m.fc - kNPrestressShare * m.eps_pc * m.Ec), force);
    Write_Value_Line("Axial Capacity in Tension, Nt = As fpu", w.rd_SectionNt, force);
    Write_Value_Line("Nom. Moment Capacity, " + std::string(Text<35>(label).trimmed()), Mn,
                         Fixed(g.units.MomentLabel.trimmed(), 7));
    Report_Blank_Lines(1);
    for (const char* line : {"Note:  The above value of nominal moment capacity is based on equations that",
                             "assume a concrete compressive strength of 6,000 psi (41.4 MPa), a prestressing",
                             "level after losses of 700 psi (4.83 MPa), and an axial thrust loading of zero. ",
                             "When different values for these factors are input, the estimated value of Mn ",
                             "may differ greatly from the capacity computed by Tarvex and should be considered ",
                             "only as an approximate check."})
        Report_Line(line);
    Report_Blank_Lines(1);
}

}  // namespace

// Strains of strands and concrete after the losses of prestress: the strands
// stretched by Pe / (Es As), the concrete shortened by Pe / (Ac Ec).
void Calculate_Strains_Due_To_Prestressing() {
    // Ac and As come from the slices, so the slicing must have run before this. A zero or negative
    // area stops the run before any division by it.
    SectionWork& w = g.sec;
    SectionMaterials& m = w.mat;
    const double Ac = w.sl.TotalConcreteArea, As = w.sl.TotalBarArea;
    if (Ac <= 0) Area_Error(14, "concrete", Ac);
    if (As <= 0) Area_Error(15, "steel", As);
    const double Pi = m.PrestressForce;
    const double Pe = (1.0 - m.PrestressLoss) * Pi;
    // The strand strain is tension and so negative. For example, Pe = 400,000 lb, Es = 28,500 ksi
    // and As = 2 in2 give eps_ps = 400000 / -(28500 * 1000 * 2) ≈ -0.00702.
    m.eps_ps = Pe / (-m.Es * kForcePerKiloForce * As);
    // With the same Pe, Ac = 200 in2 and Ec = 4,000 ksi give eps_pc = 0.0005 and fpc = eps_pc Ec =
    // 2 ksi.
    m.eps_pc = Pe / (kForcePerKiloForce * Ac * m.Ec);
    // With f'c = 6 ksi and fpc = 2 ksi, Pn = (5.1 - 1.2) * 202 = 787.8 kips.
    w.rd_SectionPn = (kPnConcreteShare * m.fc - kPnPrestressShare * m.eps_pc * m.Ec) * (Ac + As);
    // Nt is negative since tension carries a negative sign here, as in the strand strain.
    w.rd_SectionNt = -As * m.fpu;
    const int type = g.pd.Section(g.drv.i_CurrentSection).i_SectionType;
    const PciMoment pci = Pci_Coefficient(type);
    const double Mn = pci.C * w.geo.D * As * m.fpu;
    // The strains are recomputed on every call, but the report is written only while the flag is
    // off, so later calls write nothing until the flag is cleared.
    if (!on(w.b_PrestressReported)) {
        Write_Prestress_Report(Pi, Pe, Ac, As, Mn, pci.label);
        w.b_PrestressReported = kTrue;
    }
}

}  // namespace tarvex
