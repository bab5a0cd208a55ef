// Input echo of the loads: the pile-head load cases with their fixity
// conditions, or the LRFD load groups, combinations and factored loads.
#include <cmath>
#include <string>

#include "engine/store.h"
#include "engine/elementary.h"
#include "input/echo_blocks.h"
#include "input/echo_lines.h"
#include "model/constants.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"
#include "solver/lrfd_combinations.h"

namespace tarvex {
namespace {

constexpr double kMinBatterAngle = 1.0E-6;    // radians; a smaller batter transforms nothing

// A pile-head condition: its symbol, the value in exponent form (11 characters,
// 4 decimals), a blank and the unit in 7 characters: 23 characters in all.
std::string Condition(std::string_view symbol, double value, const std::string& unit) {
    // Each symbol passed in is four characters wide, such as "V = ", so a condition is 4 + 11 + 1
    // + 7 = 23 characters. That is the width the blank default in Pile_Head_Row copies so that the
    // thrust column stays aligned.
    return std::string(symbol) + Edit_E(value, 11, 4) + " " + Fixed(unit, 7);
}

// Builds the table row of load case i. The load type picks the pair of conditions: types 1 to 3
// give a shear V first, and types 4 and 5 give a deflection y first. The second condition is a
// moment M, a slope S or a rotational stiffness R. For example, type 2 with c1 = 1000 and c2 = 0
// prints a shear of 1000 in force units and a slope of 0 in length/length units.
std::string Pile_Head_Row(int i) {
    const ProblemData& pd = g.pd;
    const std::string length = Unit_Length(), force = Unit_Force();
    // Shear and deflection reuse the force and length units, and the rotational stiffness is
    // labelled with the moment unit. The slope unit is built as length over length.
    const std::string shear = force, moment = Unit_Moment(), slope = length + "/" + length;
    const std::string stiffness = moment, deflection = length;
    const double c1 = pd.rd_LoadCond1(i), c2 = pd.rd_LoadCond2(i);
    const int type = pd.i_LoadType(i);
    std::string first, second;
    switch (type) {
        case 1: first = Condition("V = ", c1, shear), second = Condition("M = ", c2, moment); break;
        case 2: first = Condition("V = ", c1, shear), second = Condition("S = ", c2, slope); break;
        case 3: first = Condition("V = ", c1, shear), second = Condition("R = ", c2, stiffness); break;
        case 4: first = Condition("y = ", c1, deflection), second = Condition("M = ", c2, moment); break;
        case 5: first = Condition("y = ", c1, deflection), second = Condition("S = ", c2, slope); break;
        // A type outside 1 to 5 prints two 23-blank fields instead of conditions, so the axial
        // thrust and the length-study flag still fall in their columns.
        default: first = second = std::string(23, ' '); break;
    }
    // The thrust takes 12 characters in exponent form, followed by the force unit cut or padded to
    // 3 characters. The last column is "True" or "False" according to b_ComputeYvsL of the case.
    return Edit_I(i, 4) + std::string(5, ' ') + Int_Text(type) + std::string(5, ' ') + first + "   " + second +
           "   " + Edit_E(pd.rd_AxialThrust(i), 12, 4) + " " + Fixed(force, 3) + "   " +
           (on(pd.b_ComputeYvsL(i)) ? "True" : "False");
}

// Indexed by LRFD load type minus one, so the order of the entries must follow the type codes that
// Read_LRFD_Loads accepts (1 to kNumLRFDLoadTypes). LRFD_Groups pads each entry to 16 characters.
constexpr const char* kGroupTypeTexts[kNumLRFDLoadTypes] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (DL)",
    "Snow Load   (DL)", "Temperature (Tm)", "Special     (Sp)",
};
// The type column of LRFD_Type_Totals is printed without padding, so each text here carries its
// own width of 17 characters to keep the numeric columns aligned.
constexpr const char* kTotalTypeTexts[kNumLRFDLoadTypes] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)",
};
// Appended directly after each factor in Formula, in type order; "*W " is padded to three
// characters like most of the other suffixes.
constexpr const char* kFactorSuffixes[kNumLRFDLoadTypes] = {
    "*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice", "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp",
};

bool US() { return g.pd.IUNITS == kUnitsUS; }
// Combination names are trimmed for the table rows, while LRFD_Factored_Loads prints the stored
// view of the name as it is.
std::string Name(int j) { return std::string(g.pd.ComboName(j).trimmed()); }
std::string Dashes(int n) { return std::string(size_t(n), '-'); }

// Prints the group table first, then a point table for every group that has distributed loads.
// Both loops stop at kMaxLRFDLoads even if the stored count is larger, so they never index past
// the arrays.
void LRFD_Groups() {
    const ProblemData& pd = g.pd;
    Report_Blank_Lines(3);
    Report_Line(Dashes(79));
    Report_Line("                  Unfactored Loading Groups for LRFD Analysis");
    Report_Line(Dashes(79));
    Report_Blank_Lines(1);
    Report_Line("Number of Loading Groups = " + Int_Text(pd.i_NumLRFDLoads));
    Report_Blank_Lines(1);
    Report_Line("      Load                    Load                Horiz. Force               Moment                "
                "Axial Force           Number of ");
    Report_Line(US() ? "      Group                   Type                     lbs                  inch-lbs           "
                       "        lbs             Distrib. Lds. "
                     : "      Group                   Type                     kN                     kN-m           "
                       "          kN              Distrib. Lds. ");
    Report_Line("-----------------      ------------------      ------------------      ------------------      "
                "------------------      -------------");
    for (int i = 1; i <= pd.i_NumLRFDLoads && i <= kMaxLRFDLoads; ++i) {
        const int t = pd.i_LRFDLoadType(i);
        // A type outside 1 to kNumLRFDLoadTypes prints a 16-blank type field rather than reading
        // outside kGroupTypeTexts.
        Report_Line(Edit_I(i, 9) + std::string(15, ' ') +
                    Fixed(t >= 1 && t <= kNumLRFDLoadTypes ? kGroupTypeTexts[t - 1] : "", 16) +
                    Edit_F(pd.rd_LRFDShear(i), 24, 2) + Edit_F(pd.rd_LRFDMoment(i), 24, 2) +
                    Edit_F(pd.rd_LRFDAxial(i), 24, 2) + Edit_I(pd.i_LRFDNumDist(i), 14));
    }
    for (int i = 1; i <= pd.i_NumLRFDLoads && i <= kMaxLRFDLoads; ++i) {
        const int nd = pd.i_LRFDNumDist(i);
        // Groups without distributed loads (nd of zero or less) get no point table at all.
        if (nd <= 0) continue;
        Report_Blank_Lines(2);
        Report_Line("Number of Distributed Loading Points Input for Load Group " + Int_Text(i) + " = " + Int_Text(nd));
        Report_Blank_Lines(1);
        Report_Line("Point           Depth          Distributed Load");
        Report_Line(US() ? "                  in               lb/inch   " : "                  m                kN/m      ");
        Report_Line("-----     ----------------     ----------------");
        // The depth and load arrays are indexed by point first and group second, and the point
        // loop is also bounded by kMaxLRFDDistPts.
        for (int k = 1; k <= nd && k <= kMaxLRFDDistPts; ++k)
            Report_Line(Edit_I(k, 4) + Edit_F(pd.rd_LRFDDistDepth(k, i), 21, 2) + Edit_F(pd.rd_LRFDDist(k, i), 21, 2));
    }
}

// Prints one row for each load type, including types that no group uses. The sums and group counts
// come from the LRFD_Type_* functions of the combinations module, not from this file.
void LRFD_Type_Totals() {
    Report_Blank_Lines(2);
    Report_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Report_Line(Dashes(58));
    Report_Blank_Lines(1);
    Report_Line("Number of Defined Unfactored Load Cases = " + Int_Text(g.pd.i_NumLRFDLoads));
    Report_Blank_Lines(1);
    Report_Line("The following table presents the sum of unfactored pile-head loads for each load type.");
    Report_Blank_Lines(1);
    Report_Line("      Load                Horiz. Force               Moment                Axial Force           "
                "Number of ");
    Report_Line(US() ? "      Type                     lbs                  inch-lbs                   lbs           "
                       "      Loads   "
                     : "      Type                     Kn                     Kn-M                     kN            "
                       "      Loads   ");
    Report_Line("-----------------      ------------------      ------------------      ------------------      "
                "------------");
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
        Report_Line(std::string(kTotalTypeTexts[t - 1]) + Edit_F(LRFD_Type_Total_Shear(t), 24, 2) +
                    Edit_F(LRFD_Type_Total_Moment(t), 24, 2) + Edit_F(LRFD_Type_Total_Axial(t), 24, 2) +
                    Edit_I(LRFD_Type_Group_Count(t), 12));
    Report_Blank_Lines(3);
}

// A resistance factor of zero or less is shown as kDefaultResistanceFactor, the same replacement
// that Read_LRFD_Combinations makes when it reads the factors.
double Shown_Factor(double phi) { return phi <= 0 ? kDefaultResistanceFactor : phi; }

void LRFD_Factors() {
    const ProblemData& pd = g.pd;
    Report_Line(Dashes(77));
    Report_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Report_Line(Dashes(77));
    Report_Blank_Lines(1);
    Report_Line("Number of Factored Load Combinations = " + Int_Text(pd.i_NumLRFDCombos));
    Report_Blank_Lines(1);
    Report_Line("Summary of Load and Resistance Factors:");
    Report_Line(Dashes(39));
    Report_Blank_Lines(1);
    Report_Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   "
                "M RF   V RF   Name");
    Report_Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
                "----   ----   ---------------------");
    for (int j = 1; j <= pd.i_NumLRFDCombos && j <= kMaxLRFDCombos; ++j) {
        std::string row = Edit_I(j, 3) + " ";
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double f = pd.rd_LoadFactor(t, j);
            // A factor of zero or less prints as "    -- ", which is seven characters like
            // Edit_F(f, 7, 2), so the type columns stay aligned.
            row += f <= 0 ? "    -- " : Edit_F(f, 7, 2);
        }
        Report_Line(row + Edit_F(pd.rd_PhiFlexure(j), 7, 2) + Edit_F(pd.rd_PhiShear(j), 7, 2) + "   " + Name(j));
    }
}

// Only factors greater than zero enter the formula; the negated test also skips NaN. Type 1 gets
// no leading " +". For example, DL = 1.25, LL = 1.75 and all other factors zero give "Factored
// Load =  1.25*DL + 1.75*LL ".
std::string Formula(int j) {
    std::string line = "Factored Load = ";
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
        const double f = g.pd.rd_LoadFactor(t, j);
        if (!(f > 0)) continue;
        line += (t == 1 ? "" : " +") + Edit_F(f, 5, 2) + kFactorSuffixes[t - 1];
    }
    return line + " ";
}

// Prints one block per combination with its name, its two resistance factors, the factor formula
// and the three factored resultants. The resultants are taken from Factored_Horizontal,
// Factored_Vertical and Factored_Moment.
void LRFD_Factored_Loads() {
    const ProblemData& pd = g.pd;
    Report_Blank_Lines(3);
    Report_Line(Dashes(78));
    Report_Line(std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses");
    Report_Line(Dashes(78));
    Report_Blank_Lines(1);
    for (int j = 1; j <= pd.i_NumLRFDCombos && j <= kMaxLRFDCombos; ++j) {
        Report_Line("Factored Load Combination No. " + Int_Text(j));
        Report_Line(Dashes(33));
        Report_Blank_Lines(1);
        Report_Line("Load Combination Name = " + std::string(pd.ComboName(j).view()));
        Report_Blank_Lines(1);
        Report_Line("Structural Resistance Factor for Flexure =" + Edit_F(Shown_Factor(pd.rd_PhiFlexure(j)), 6, 3));
        Report_Line("Structural Resistance Factor for Shear   =" + Edit_F(Shown_Factor(pd.rd_PhiShear(j)), 6, 3));
        Report_Blank_Lines(1);
        Report_Line(Formula(j));
        Report_Blank_Lines(1);
        Report_Line("Factored Horizontal Force = " + Edit_F(Factored_Horizontal(j), 24, 2) + (US() ? " lbs" : " kN"));
        Report_Line("Factored Vertical Force   = " + Edit_F(Factored_Vertical(j), 24, 2) + (US() ? " lbs" : " kN"));
        Report_Line("Factored Moment           = " + Edit_F(Factored_Moment(j), 24, 2) + (US() ? " in-lbs" : " kN-m"));
        Report_Blank_Lines(1);
    }
}

// Columns run horizontal force, moment, vertical force, which is a different order from the
// factored-load blocks above, where vertical comes before moment.
void LRFD_Combination_Totals() {
    const ProblemData& pd = g.pd;
    Report_Blank_Lines(1);
    Report_Line("Totals of Factored Loads by Load Combination:");
    Report_Line(Dashes(45));
    Report_Blank_Lines(2);
    Report_Line("      Load             Factored           Factored           Factored      ");
    Report_Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
    Report_Line(US() ? "     Number               lbs              in-lbs               lbs        "
                     : "     Number               kN                kN-m                kN         ");
    Report_Line("  -----------       ------------       ------------       ------------     ----------------------");
    for (int j = 1; j <= pd.i_NumLRFDCombos && j <= kMaxLRFDCombos; ++j)
        Report_Line(Edit_I(j, 9) + std::string(7, ' ') + Edit_F(Factored_Horizontal(j), 19, 2) +
                    Edit_F(Factored_Moment(j), 19, 2) + Edit_F(Factored_Vertical(j), 19, 2) + "   " + Name(j));
}

// Printed only for a battered pile. The matrix entries are cosines and sines of the batter in
// radians, and the angle is shown in degrees. For b = 0.1745 rad (about 10 degrees), T(1,1) =
// 0.9848 and T(1,2) = 0.1736, so shear = 0.9848 * H + 0.1736 * V.
void LRFD_Batter_Transformation() {
    const ProblemData& pd = g.pd;
    const double b = pd.rd_BatterAngle;
    // A batter whose magnitude is 1.0E-6 rad or less skips the whole section, and so does a NaN
    // batter, because the test is negated.
    if (!(std::fabs(b) > kMinBatterAngle)) return;
    Report_Blank_Lines(2);
    Report_Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Report_Line(Dashes(63));
    Report_Blank_Lines(1);
    Report_Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Report_Line("using the following:");
    Report_Blank_Lines(1);
    Report_Line("Pile PileBatter = " + Edit_F(fn_Degrees(b), 7, 3) + " degrees");
    Report_Blank_Lines(1);
    Report_Line("Transformation Matrix and Equations:");
    Report_Blank_Lines(1);
    Report_Line("   T(1,1) =  Cos(PileBatter) = " + Edit_F(Cos(b), 8, 4) + "   T(1,2) = Sin(PileBatter) = " +
                Edit_F(Sin(b), 8, 4));
    Report_Line("   T(2,1) = -Sin(PileBatter) = " + Edit_F(-Sin(b), 8, 4) + "   T(2,2) = Cos(PileBatter) = " +
                Edit_F(Cos(b), 8, 4));
    Report_Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Report_Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Report_Blank_Lines(2);
    Report_Line("      Load             Factored           Factored          Factored");
    Report_Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    // Shear and axial values come from Factored_Shear and Factored_Axial, the transformed
    // counterparts of the horizontal and vertical totals.
    for (int j = 1; j <= pd.i_NumLRFDCombos && j <= kMaxLRFDCombos; ++j)
        Report_Line(Edit_I(j, 9) + std::string(7, ' ') + Edit_F(Factored_Shear(j), 19, 2) +
                    Edit_F(Factored_Moment(j), 19, 2) + Edit_F(Factored_Axial(j), 19, 2) + "   " + Name(j));
}

void LRFD_Thrusts() {
    Report_Blank_Lines(2);
    Report_Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Report_Line(Dashes(66));
    Report_Blank_Lines(1);
    // The count and the values come from the combinations module; this echo only lists them,
    // numbered from 1.
    const int n = Num_LRFD_Thrusts();
    Report_Line("Number of Unique Axial Thrust Values = " + Int_Text(n));
    Report_Blank_Lines(1);
    Report_Line("Number   Factored Axial Thrust");
    Report_Line("------   ---------------------");
    for (int k = 1; k <= n; ++k) Report_Line(Edit_I(k, 4) + Edit_F(LRFD_Thrust(k), 16, 3));
}

}  // namespace

// Rows: the case in 4 characters, 5 blanks, the type, 5 blanks, the two
// conditions in 23 characters each and the thrust, separated by 3 blanks.
void Write_Pile_Head_Loads() {
    const ProblemData& pd = g.pd;
    Echo_Heading(2, 15, "Pile-head Loading and Pile-head Fixity Conditions");
    Report_Blank_Lines(1);
    Report_Line("Number of loads specified = " + Int_Text(pd.i_NumLoads));
    Report_Blank_Lines(1);
    Report_Line("Load    Load         Condition               Condition            Axial Thrust            Compute");
    // The heading is padded with blanks to 83 characters (or cut to that length) so that "Top y
    // vs. Pile Length" starts in the same column whatever the length of the force label.
    std::string units = " No.    Type             1                       2                 Force, " +
                        std::string(g.units.ForceLabel.view());
    units.resize(83, ' ');
    Report_Line(units + "Top y vs. Pile Length");
    Report_Line("-----   ----   --------------------   -----------------------   ----------------   ---------------------");
    // Rows stop at kMaxLoads even if the stored count is larger.
    for (int i = 1; i <= pd.i_NumLoads && i <= kMaxLoads; ++i) Report_Line(Pile_Head_Row(i));
    Report_Blank_Lines(1);
    Report_Line("V = perpendicular shear force applied to pile head");
    Report_Line("M = bending moment applied to pile head");
    Report_Line("y = lateral deflection relative to pile axis");
    Report_Line("S = pile slope relative to original pile batter angle");
    Report_Line("R = rotational stiffness applie to pile head");
    Report_Line("Axial thrust is assumed to be acting axially for all pile batter angles.");
}

// The groups come from the input; everything after them from the factored
// loads of the combinations, which the driver has computed before the echo.
void Write_LRFD_Input() {
    // The sections print in this fixed sequence. The batter block appears only when
    // LRFD_Batter_Transformation finds a nonzero batter.
    LRFD_Groups();
    LRFD_Type_Totals();
    LRFD_Factors();
    LRFD_Factored_Loads();
    LRFD_Combination_Totals();
    LRFD_Batter_Transformation();
    LRFD_Thrusts();
}

}  // namespace tarvex
