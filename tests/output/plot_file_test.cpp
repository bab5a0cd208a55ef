// Plot output records: numbers right-justified in their fields, labels at their columns.
#include <gtest/gtest.h>

#include <string>

#include "model/problem_data.h"
#include "output/plot_file.h"
#include "output/report_lines.h"
#include "support/captured.h"

namespace tarvex_test {
namespace {

using namespace tarvex;

std::string Blanks(int n) { return std::string(size_t(n), ' '); }

TEST(PlotFile, RecordsOfTheDriverAndTheReportHaveTheirLayouts) {
    Captured plot(g_Out.plot);
    // The false flag comes out as 0 in the fourth five-column field.
    Plot_Run_Options(3, 1, 0, false);
    Plot_Section_Count(2);
    Plot_PY_Curve_Count(0);
    Plot_Response_Counts(2, 101, 2);
    Plot_Nodal_Response(7, 12.0, -0.0123456789, 0.0, 1.0E-30, 987654.321, 2.5E13);
    // The boolean only picks the label: false gives "load case 12" and true gives "LRFD load case
    // 3". The count is written first either way.
    Plot_Length_Study_Count(0, 12, false);
    Plot_Length_Study_Count(0, 3, true);
    // Three-digit exponents drop the E so the field stays fifteen wide: 1.0E-101 becomes
    // 0.1000000-100. The last argument picks the label, with 1 for US units and 2 for SI.
    Plot_Case_Summary(15000.0, 0.5, -1.0E6, 1.0E-101, 1.0E101, 1);
    Plot_Case_Summary(1.0, 2.0, 3.0, 4.0, 5.0, 2);
    const std::string expected =
        "    3    1    0    0" + Blanks(60) + "Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F\n" +
        "    2" + Blanks(75) + "Line 2 : Total number of sections\n" +
        "    0" + Blanks(75) + "Line 6 : number of output p-y curves\n" +
        "    2  101    2" + Blanks(65) + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI\n" +
        "  0.1200000E+02 -0.1234568E-01  0.0000000E+00  0.1000000E-29  0.9876543E+06  0.2500000E+14" + " " +
        "Line 10(  7): nodal depth, y, M, V, p, EI\n" +
        "    0" + Blanks(75) + "Line 11: Num. points on Ytop vs. Length curve for load case 12\n" +
        "    0" + Blanks(75) + "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3\n" +
        "  0.1500000E+05  0.5000000E+00 -0.1000000E+07  0.1000000-100  0.1000000+102" + Blanks(5) +
        "Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)\n" +
        "  0.1000000E+01  0.2000000E+01  0.3000000E+01  0.4000000E+01  0.5000000E+01" + Blanks(5) +
        "Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)\n";
    // Compares the full text, so any extra blank, a missing newline or a change in order fails.
    EXPECT_EQ(plot.text(), expected);
}

// Each record of the section tables, the p-y curves, the pile-length study and the
// stiffness matrix, written by its own writer, against the layout of the plot output file.
struct RecordCase {
    // Shown with a failing comparison, so the case can be found.
    const char* name;
    // A lambda without captures, so it converts to this plain function pointer.
    void (*write)();
    // The record without its newline; the loop appends "\n".
    std::string expected;
};

TEST(PlotFile, EveryRecordOfTheSectionsCurvesStudyAndStiffnessMatrixHasItsLayout) {
    // Fields that many records share: 0.25 and -150.0 as fifteen-column reals.
    const std::string y = "  0.2500000E+00", p = " -0.1500000E+03";
    const RecordCase cases[] = {
        {"Line 3", [] { Plot_Thrust_Count(4, "Line 3 : Total number of axial thrusts"); },
         "    4" + Blanks(75) + "Line 3 : Total number of axial thrusts"},
        {"Line 4, US", [] { Plot_Curve_Header(100, 50.0, 1234.5, kUnitsUS); },
         "  100" + Blanks(10) + "  0.5000000E+02  0.1234500E+04" + Blanks(35) +
             "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)"},
        {"Line 4, SI", [] { Plot_Curve_Header(100, 50.0, 1234.5, kUnitsSI); },
         "  100" + Blanks(10) + "  0.5000000E+02  0.1234500E+04" + Blanks(35) +
             "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m)"},
        {"Line 5, US", [] { Plot_Curve_Point(0.25, -150.0, 2.0, 3, 12, 150, kUnitsUS); },
         y + p + "  0.2000000E+01" + Blanks(35) +
             "Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=3, AxLd#=12, CurvPnt#=150"},
        {"Line 5, SI", [] { Plot_Curve_Point(0.25, -150.0, 2.0, 1, 1, 1, kUnitsSI); },
         y + p + "  0.2000000E+01" + Blanks(35) +
             "Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1"},
        {"Line 7 of a model", [] { Plot_PY_Curve_Heading(120.0, 17, "Line 7:  p-y curve depth in sand, no. p-y points on curve no. ", 3); },
         "  0.1200000E+03   17" + Blanks(60) + "Line 7:  p-y curve depth in sand, no. p-y points on curve no. 3"},
        {"Line 7 above the ground", [] { Plot_PY_Curve_Above_Ground(-6.0); },
         " -0.6000000E+01    0" + Blanks(60) + "Line 7:  p-y curve depth, no. p-y points"},
        {"Line 8", [] { Plot_PY_Curve_Point(0.25, -150.0, 12, "soft clay"); },
         y + p + Blanks(50) + "Line 8(12): y, p, for soft clay"},
        {"Line 8 of liquefied sand", [] { Plot_PY_Curve_Point_Close(0.25, -150.0, 7, "liquefied sand"); },
         y + p + Blanks(20) + "Line 8( 7): y, p, for liquefied sand"},
        {"Line 8 of user-input curves", [] { Plot_PY_Curve_Point_Close(0.25, -150.0, 17, "user-input p-y curve"); },
         y + p + Blanks(20) + "Line 8(17): y, p, for user-input p-y curve"},
        {"Line 8 of massive rock, US", [] { Plot_Massive_Rock_Point(0.25, -150.0, 5, kUnitsUS); },
         y + p + Blanks(50) + "Line 8(5): y (in), p (lb/in), for Massive Rock"},
        {"Line 8 of massive rock, SI", [] { Plot_Massive_Rock_Point(0.25, -150.0, 16, kUnitsSI); },
         y + p + Blanks(50) + "Line 8(16): y (m), p (kN/m), for Massive Rock"},
        {"Line 11 of the study", [] { Plot_Length_Study_Points(20, 4); },
         "   20" + Blanks(75) + "Line 11: Num. points on Ytop vs. pile length curve for load case 4"},
        {"Line 12, US", [] { Plot_Length_Study_Point(600.0, 0.25, -150.0, 1.0E-3, kUnitsUS); },
         "  0.6000000E+03" + y + p + "  0.1000000E-02" + Blanks(20) +
             "Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)"},
        {"Line 12, SI", [] { Plot_Length_Study_Point(15.0, 0.25, -150.0, 1.0E-3, kUnitsSI); },
         "  0.1500000E+02" + y + p + "  0.1000000E-02" + Blanks(20) +
             "Line 12: pile length (m), Ytop (m), Mmax (kN-m), Vmax (kN)"},
        {"Line 14", [] { Plot_Stiffness_Terms(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 0.25, -150.0); },
         "  0.1000000E+01  0.2000000E+01  0.3000000E+01  0.4000000E+01  0.5000000E+01  0.6000000E+01" + y + p +
             "  Line 14: V, M, K22, K23, K32, K33, ytop, theta"},
    };
    // Each case gets a fresh capture, so only that writer's record is compared.
    for (const RecordCase& c : cases) {
        Captured plot(g_Out.plot);
        c.write();
        EXPECT_EQ(plot.text(), c.expected + "\n") << c.name;
    }
}

// Checks label positions by index, not by full text. find returns a zero-based index, so 91 is
// column 92 and 80 is column 81.
TEST(PlotFile, LabelsStandAtColumns81And92) {
    Captured plot(g_Out.plot);
    Plot_Nodal_Response(501, 1, 2, 3, 4, 5, 6);
    Plot_Case_Summary(1, 2, 3, 4, 5, 1);
    std::string text = plot.text();
    size_t second = text.find('\n') + 1;
    EXPECT_EQ(text.find("Line 10(501)"), 91u);
    EXPECT_EQ(text.find("Line 13:", second) - second, 80u);
}

// 123456 needs six columns. The five-column field is filled with asterisks and the fields beside
// it keep their places.
TEST(PlotFile, AnIntegerTooWideForItsFieldBecomesAsterisks) {
    Captured plot(g_Out.plot);
    Plot_Response_Counts(100, 123456, 1);
    EXPECT_EQ(plot.text(), "  100*****    1" + Blanks(65) + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI\n");
}

}  // namespace
}  // namespace tarvex_test
