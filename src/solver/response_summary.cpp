// Summary of the pile responses of all load cases: one table row and one plot
// record per case, from the head values and maxima kept by the case reports.
#include "solver/response_summary.h"

#include <string>

#include "engine/store.h"
#include "output/fortran_edit.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "solver/lrfd_combinations.h"

namespace tarvex {
namespace {

// Under the non-LRFD head conditions, the five head condition types are defined in the chosen
// units, and then the column heading is written.
void Write_Load_Type_Definitions(bool us) {
    Report_Line("Definitions of Pile-head Loading Conditions:");
    Report_Blank_Lines(1);
    if (us) {
        Report_Line("Load Type 1: Load 1 = Shear, lbs, and Load 2 = Moment, in-lbs");
        Report_Line("Load Type 2: Load 1 = Shear, lbs, and Load 2 = Slope, radians");
        Report_Line("Load Type 3: Load 1 = Shear, lbs, and Load 2 = Rotational Stiffness, in-lbs/radian");
        Report_Line("Load Type 4: Load 1 = Top Deflection, inches, and Load 2 = Moment, in-lbs");
        Report_Line("Load Type 5: Load 1 = Top Deflection, inches, and Load 2 = Slope, radians");
    } else {
        Report_Line("Load Type 1: Load 1 = Shear, kN, and Load 2 = Moment, kN-m ");
        Report_Line("Load Type 2: Load 1 = Shear, kN, and Load 2 = Slope, radians");
        Report_Line("Load Type 3: Load 1 = Shear, kN, and Load 2 = Rotational Stiffness, kN-m/radian");
        Report_Line("Load Type 4: Load 1 = Top Deflection, m, and Load 2 = Moment, kN-m");
        Report_Line("Load Type 5: Load 1 = Top Deflection, m, and Load 2 = Slope, radians");
    }
    Report_Blank_Lines(2);
    Report_Line("               Pile-head      Pile-head ");
    // The column widths of these heading lines follow the field widths written by
    // Write_Summary_Row.
    Report_Line("Load  Load    Condition 1    Condition 2        Axial        Pile-head       Maximum        Maximum       Pile-head  ");
    if (us) {
        Report_Line("Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       Moment          Shear        Rotation   ");
        Report_Line(" No.   No.    y(inches)     or in-lb/rad.        lbs          inches         in-lbs           lbs          radians   ");
    } else {
        Report_Line("Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       Moment          Shear        Rotation   ");
        Report_Line(" No.   No.    y(meters)      or kN-m/rad.        kN           meters          kN-m            kN           radians   ");
    }
}

// LRFD rows always carry shear and moment, so their heading names those quantities directly and
// gives no definitions of the load types.
void Write_LRFD_Heading(bool us) {
    Report_Line("Load  Load      Pile-head     Pile-head         Axial        Pile-head       Maximum        Maximum       Pile-Head  ");
    if (us) {
        Report_Line("Case  Type        Shear         Moment           Load        Deflection       Moment         Shear        Rotation    ");
        Report_Line(" No.   No.         lbs          in-lbs           lbs          inches          in-lbs          lbs          radians   ");
    } else {
        Report_Line("Case  Type       Shear          Moment           Load        Deflection       Moment         Shear        Rotation   ");
        Report_Line(" No.   No.    kilonewtons        kN-m             kN           meters          kN-m           kN           radians   ");
    }
}

// Texts before condition 1 and condition 2 of a head condition type.
const char* Condition1_Text(int t) {
    static constexpr const char* kText[5] = {"    1   V =", "    2   V =", "    3   V =", "    4   y =", "    5   y ="};
    // Indexed by t - 1, so t must lie in 1 .. 5. Write_Response_Summary skips other types, and
    // LRFD rows pass 1.
    return kText[t - 1];
}
const char* Condition2_Text(int t) {
    // Type 3, the only case left, labels its rotational stiffness R.
    return (t == 1 || t == 4) ? "  M =" : (t == 2 || t == 5) ? "  S =" : "  R =";
}

// One row is written field by field: case number, the two labelled head conditions, axial load,
// then the head deflection, maxima and head slope kept in g.rep for case j.
void Write_Summary_Row(int j, int t, double cond1, double cond2, double axial) {
    const CaseResults& r = g.rep;
    Write_Int_Field(j, 3);
    Write_Blanks(1);
    Report_Text(Condition1_Text(t));
    Write_Real_Field(cond1, 11);
    Report_Text(Condition2_Text(t));
    Write_Real_Field(cond2, 11);
    Write_Real_Field(axial, 15);
    Write_Real_Field(r.rd_CaseTopY(j), 15);
    Write_Real_Field(r.rd_CaseMaxMoment(j), 15);
    Write_Blanks(4);
    Write_Real_Field(r.rd_CaseMaxShear(j), 11);
    // The slope is written in fixed format with eight decimals rather than through
    // Write_Real_Field, since radians are small.
    Report_Text(Edit_F(r.rd_CaseTopSlope(j), 15, 8));
    End_Line();
}

}  // namespace

void Write_Response_Summary() {
    const ProblemData& pd = g.pd;
    const CaseResults& r = g.rep;
    // Stiffness trials produce no summary at all.
    if (on(r.b_StiffnessTrial)) return;
    const bool us = pd.IUNITS == kUnitsUS;
    const bool lrfd = on(pd.b_UseLRFD);
    Report_Blank_Lines(3);
    Write_Block_Heading(27, "Summary of Pile Response(s)");
    Report_Blank_Lines(2);
    if (lrfd)
        Write_LRFD_Heading(us);
    else
        Write_Load_Type_Definitions(us);
    Report_Line("----  ----  --------------  --------------  -------------  -------------  -------------  -------------  -------------");
    const int cases = g.drv.i_NumAnalysisCases;
    for (int j = 1; j <= cases; ++j) {
        if (lrfd) {
            // Each LRFD combination is shown as head type 1 with its factored shear, moment and
            // axial load.
            Write_Summary_Row(j, 1, Factored_Shear(j), Factored_Moment(j), Factored_Axial(j));
            continue;
        }
        const int t = pd.i_LoadType(j);
        // A case whose load type is outside 1 .. 5 gets no table row, but the loop below still
        // writes its plot record.
        if (t < 1 || t > 5) continue;
        Write_Summary_Row(j, t, pd.rd_LoadCond1(j), pd.rd_LoadCond2(j), pd.rd_AxialThrust(j));
    }
    // Plot records follow the whole table, one for every case, including those skipped above.
    for (int j = 1; j <= cases; ++j)
        Plot_Case_Summary(r.rd_CaseTopShear(j), r.rd_CaseTopY(j), r.rd_CaseMaxMoment(j), r.rd_CaseMaxShear(j),
                          r.rd_CaseTopSlope(j), pd.IUNITS);
    // The LRFD performance block comes after the plot records.
    if (lrfd) Write_LRFD_Performance();
}

}  // namespace tarvex
