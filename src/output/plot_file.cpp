// Plot output file: every record of the file, written whole.
#include "output/plot_file.h"

#include <cstring>

#include "input/problem_data.h"
#include "output/channel.h"
#include "output/fortran_edit.h"
#include "output/report_lines.h"

namespace tarvex {
namespace {

// Numbers are padded by Tab_To to kLabelColumn - 1 = 80 characters, so the label starts at column
// 81. Tab_To only pads, so numbers longer than 80 characters would push the label right instead of
// being cut.
constexpr int kLabelColumn = 81;         // most records
constexpr int kNodalLabelColumn = 92;    // "Line 10"
// One 5-character integer plus 75 blanks is 80 characters, which puts the label at column 81 like
// the padded records.
constexpr int kCountBlanks = 75;         // after the one integer of "Line 2", "Line 3", "Line 6" and "Line 11"
// One real and one integer (15 + 5 = 20) plus 60 blanks also reach column 81.
constexpr int kPYHeadingBlanks = 60;     // "Line 7"
// Two reals (30) plus 50 blanks put the label at column 81.
constexpr int kPYPointBlanks = 50;       // "Line 8"
// Two reals (30) plus only 20 blanks, so these labels start at column 51 rather than 81.
constexpr int kPYPointCloseBlanks = 20;  // "Line 8" of liquefied sand and user-input curves
// Four reals (60) plus 20 blanks put the label at column 81.
constexpr int kLengthStudyBlanks = 20;   // "Line 12"

std::string Blanks(int n) { return std::string(size_t(n), ' '); }

}  // namespace

// Right-justified in 5 characters, e.g. 12 gives "   12". A value needing more than 5 characters
// becomes "*****", so the following fields do not shift.
std::string Plot_Int(int n) { return Edit_I(n, kPlotIntWidth); }
// E15.7 with a 0.ddddddd mantissa, e.g. 1234.5 gives "  0.1234500E+04". That is 13 characters,
// right-justified in 15.
std::string Plot_Real(double x) { return Edit_E(x, kPlotRealWidth, 7); }

// Four integers (20 characters) plus 60 blanks reach column 81. kmatrix is written as 1 or 0.
void Plot_Run_Options(int icom, int iunits, int kyl, bool kmatrix) {
    Put_Line(g_Out.plot, Plot_Int(icom) + Plot_Int(iunits) + Plot_Int(kyl) + Plot_Int(kmatrix ? 1 : 0) +
                             Blanks(60) + "Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F");
}

void Plot_Section_Count(int num_sections) {
    Put_Line(g_Out.plot, Plot_Int(num_sections) + Blanks(kCountBlanks) + "Line 2 : Total number of sections");
}

void Plot_Thrust_Count(int num_thrusts, std::string_view label) {
    Put_Line(g_Out.plot, Plot_Int(num_thrusts) + Blanks(kCountBlanks) + std::string(label));
}

// 5 + 10 + 15 + 15 = 45 characters of numbers, then Tab_To pads to 80 so the label starts at
// column 81.
void Plot_Curve_Heading(int num_points, double thrust, double capacity, std::string_view label) {
    const std::string numbers = Plot_Int(num_points) + Blanks(10) + Plot_Real(thrust) + Plot_Real(capacity);
    Put_Line(g_Out.plot, Tab_To(numbers, kLabelColumn) + std::string(label));
}

// A point of a curve, the commonest record: built in one line buffer.
void Plot_Curve_Point(double moment, double ei, double curvature, std::string_view label, int s, int t, int p) {
    // The three 15-character fields (45) must fit inside the 80-character buffer that ends at the
    // label column.
    static_assert(3 * kPlotRealWidth < kLabelColumn);
    // The buffer has no terminator: it is passed on as a string_view of exactly 80 characters.
    char line[kLabelColumn - 1];
    // Pre-filling with blanks leaves characters 46 to 80 blank after the three fields, the same
    // layout Tab_To gives in the other records.
    std::memset(line, ' ', sizeof line);
    // Each Edit_E_Into fills exactly 15 characters at its offset: moment at 0, EI at 15, curvature
    // at 30.
    Edit_E_Into(line, moment, kPlotRealWidth, 7);
    Edit_E_Into(line + kPlotRealWidth, ei, kPlotRealWidth, 7);
    Edit_E_Into(line + 2 * kPlotRealWidth, curvature, kPlotRealWidth, 7);
    // The record goes out in pieces, and only the final Put_Line ends the line, so these calls
    // must stay in this order.
    Put(g_Out.plot, std::string_view(line, sizeof line));
    Put(g_Out.plot, label);
    // Int_Text writes the numbers unpadded, e.g. s = 3, t = 2, p = 7 gives "...Sect#=3, AxLd#=2,
    // CurvPnt#=7".
    Put(g_Out.plot, Int_Text(s));
    Put(g_Out.plot, ", AxLd#=");
    Put(g_Out.plot, Int_Text(t));
    Put(g_Out.plot, ", CurvPnt#=");
    Put_Line(g_Out.plot, Int_Text(p));
}

// Only kUnitsSI gets the SI label; every other iunits value gets the US customary one.
void Plot_Curve_Header(int num_points, double thrust, double capacity, int iunits) {
    Plot_Curve_Heading(num_points, thrust, capacity,
                       iunits == kUnitsSI
                           ? "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m)"
                           : "Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)");
}

// Only kUnitsSI selects the SI label; any other value gets the US customary text.
void Plot_Curve_Point(double moment, double ei, double curvature, int s, int t, int p, int iunits) {
    Plot_Curve_Point(moment, ei, curvature,
                     iunits == kUnitsSI ? "Line 5 : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
                                        : "Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                     s, t, p);
}

void Plot_PY_Curve_Count(int num_curves) {
    Put_Line(g_Out.plot, Plot_Int(num_curves) + Blanks(kCountBlanks) + "Line 6 : number of output p-y curves");
}

// 15 + 5 + 60 = 80, so the label starts at column 81. The curve number follows the label unpadded.
void Plot_PY_Curve_Heading(double depth, int num_points, std::string_view label, int curve) {
    Put_Line(g_Out.plot, Plot_Real(depth) + Plot_Int(num_points) + Blanks(kPYHeadingBlanks) + std::string(label) +
                             Int_Text(curve));
}

// Same layout as Plot_PY_Curve_Heading, with a point count of 0.
void Plot_PY_Curve_Above_Ground(double depth) {
    Put_Line(g_Out.plot, Plot_Real(depth) + Plot_Int(0) + Blanks(kPYHeadingBlanks) +
                             "Line 7:  p-y curve depth, no. p-y points");
}

void Plot_PY_Curve_Point(double y, double p, int j, std::string_view model_text) {
    Put_Line(g_Out.plot, Plot_Real(y) + Plot_Real(p) + Blanks(kPYPointBlanks) + "Line 8(" + Int_Text(j) +
                             "): y, p, for " + std::string(model_text));
}

void Plot_PY_Curve_Point_Close(double y, double p, int j, std::string_view model_text) {
    Put_Line(g_Out.plot, Plot_Real(y) + Plot_Real(p) + Blanks(kPYPointCloseBlanks) + "Line 8(" + Edit_I(j, 2) +
                             "): y, p, for " + std::string(model_text));
}

// The test here is against kUnitsUS, so any value other than kUnitsUS gets the SI label.
void Plot_Massive_Rock_Point(double y, double p, int j, int iunits) {
    Put_Line(g_Out.plot, Plot_Real(y) + Plot_Real(p) + Blanks(kPYPointBlanks) + "Line 8(" + Int_Text(j) +
                             (iunits == kUnitsUS ? "): y (in), p (lb/in), for Massive Rock"
                                                 : "): y (m), p (kN/m), for Massive Rock"));
}

// Three integers (15) plus 65 blanks reach column 81.
void Plot_Response_Counts(int num_loads, int num_nodes, int iunits) {
    Put_Line(g_Out.plot, Plot_Int(num_loads) + Plot_Int(num_nodes) + Plot_Int(iunits) + Blanks(65) +
                             "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
}

void Plot_Nodal_Response(int i, double xa, double y, double m, double v, double p, double ei) {
    std::string numbers = Plot_Real(xa) + Plot_Real(y) + Plot_Real(m) + Plot_Real(v) + Plot_Real(p) + Plot_Real(ei);
    Put_Line(g_Out.plot, Tab_To(numbers, kNodalLabelColumn) + "Line 10(" + Edit_I(i, 3) +
                             "): nodal depth, y, M, V, p, EI");
}

void Plot_Length_Study_Count(int num_points, int j, bool lrfd) {
    Put_Line(g_Out.plot, Plot_Int(num_points) + Blanks(kCountBlanks) +
                             (lrfd ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                   : "Line 11: Num. points on Ytop vs. Length curve for load case ") +
                             Int_Text(j));
}

void Plot_Length_Study_Points(int num_points, int j) {
    Put_Line(g_Out.plot, Plot_Int(num_points) + Blanks(kCountBlanks) +
                             "Line 11: Num. points on Ytop vs. pile length curve for load case " + Int_Text(j));
}

// Only kUnitsUS gets the US customary label; any other value gets the SI text.
void Plot_Length_Study_Point(double length, double top_y, double max_m, double max_v, int iunits) {
    Put_Line(g_Out.plot, Plot_Real(length) + Plot_Real(top_y) + Plot_Real(max_m) + Plot_Real(max_v) +
                             Blanks(kLengthStudyBlanks) +
                             (iunits == kUnitsUS ? "Line 12: pile length (in), Ytop (in), Mmax (in-lb), Vmax (lbs)"
                                                 : "Line 12: pile length (m), Ytop (m), Mmax (kN-m), Vmax (kN)"));
}

// Five reals make 75 characters, which Tab_To pads to 80 so the label starts at column 81.
void Plot_Case_Summary(double top_v, double top_y, double max_m, double max_v, double top_slope, int iunits) {
    std::string numbers = Plot_Real(top_v) + Plot_Real(top_y) + Plot_Real(max_m) + Plot_Real(max_v) + Plot_Real(top_slope);
    Put_Line(g_Out.plot, Tab_To(numbers, kLabelColumn) +
                             (iunits == kUnitsUS
                                  ? "Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)"
                                  : "Line 13: TopV(kN) TopY(m), Mmax(kN-m), Vmax(kN), Rotation(rad)"));
}

void Plot_Stiffness_Terms(double v, double m, double k22, double k23, double k32, double k33, double top_y,
                          double top_slope) {
    std::string numbers;
    // Eight reals make 120 characters, past the usual label column, so the label follows two
    // literal blanks and starts at column 123.
    for (double x : {v, m, k22, k23, k32, k33, top_y, top_slope}) numbers += Plot_Real(x);
    Put_Line(g_Out.plot, numbers + "  Line 14: V, M, K22, K23, K32, K33, ytop, theta");
}

}  // namespace tarvex
