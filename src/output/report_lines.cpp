// Line-building operations of the output report.
#include "output/report_lines.h"

#include <array>
#include <cmath>

#include "engine/elementary.h"
#include "output/fortran_edit.h"

namespace tarvex {

// The shared output channels: the report writers here put to g_Out.report, and the plot records to
// g_Out.plot.
OutputFiles g_Out;

namespace {

// Thresholds on |x| that choose Real_Field's layout for one field width.
struct BandLimits {
    double big, mid, small;
};

// 10^k in single precision.
float Power_Of_Ten(int k) { return float(Pow(10.0, double(k))); }

// Band limits are single-precision values compared in double precision.
BandLimits Compute_Band_Limits(int w) {
    // For w = 15 these are about 1e12 - 1, 1e-6 and 1e-8. Each limit is rounded to float first,
    // and the comparisons use those rounded values.
    return {double(Power_Of_Ten(w - 3) - 1.0f), double(Power_Of_Ten(9 - w)), double(Power_Of_Ten(7 - w))};
}

// The limits of the widths callers use, computed once; other widths each time.
constexpr int kCachedWidths = 41;
BandLimits Band_Limits(int w) {
    // Filled once, on the first call, for widths 0 to 40.
    static const auto table = [] {
        std::array<BandLimits, kCachedWidths> t{};
        for (int k = 0; k < kCachedWidths; ++k) t[size_t(k)] = Compute_Band_Limits(k);
        return t;
    }();
    // Widths outside the table, negative ones included, are computed on every call with the same
    // formula.
    return (w >= 0 && w < kCachedWidths) ? table[size_t(w)] : Compute_Band_Limits(w);
}

}  // namespace

std::string Real_Field(double x, int w) {
    double a = std::fabs(x);
    // Magnitudes below 1e-12 become +0, so a value such as -1e-13 prints as zero without a minus
    // sign.
    if (a < 1.0E-12) {
        x = 0.0;
        a = 0.0;
    }
    const BandLimits lim = Band_Limits(w);
    const double l_big = lim.big, l_mid = lim.mid, l_small = lim.small;
    bool exponent = false;
    int d = 0;
    // Order matters. Exponent form is used for huge values, d = 0 for 10000 < a ≤ big, more
    // decimals as |x| shrinks, and exponent form again below small. NaN fails every comparison and
    // reaches the final "  Not-a-Number".
    if (x == 0.0 || a < 1.0E-25)
        d = w - 8;
    else if (a > l_big)
        exponent = true, d = w - 8;
    else if (a > 10000.0)
        d = 0;
    else if (a > l_mid)
        d = w - 7;
    else if (a >= l_small)
        d = w - 5;
    else if (a < l_small)
        exponent = true, d = w - 8;
    else
        return "  Not-a-Number";
    // One blank, then the layout in the other w - 1 characters.
    if (w <= 1) return " ";
    // The result is w characters. E.g. w = 15 and x = 123.456 take d = 8, giving " " plus F14.8, "
    // 123.45600000".
    return exponent ? Blank_Edit_E(x, w - 1, d) : Blank_Edit_F(x, w - 1, d);
}

std::string Int_Field(int n, int w) {
    // Widths outside 1 to 16 fall back to 10.
    if (w < 1 || w > 16) w = 10;
    return Edit_I(n, w);
}

void Write_Real_Field(double x, int w) { Put(g_Out.report, Real_Field(x, w)); }
void Write_Int_Field(int n, int w) { Put(g_Out.report, Int_Field(n, w)); }
void Write_Blanks(int n) {
    if (n > 0) Put(g_Out.report, std::string(size_t(n), ' '));
}
void End_Line() { End(g_Out.report); }
void Write_Text8_Line(std::string_view text8) {
    Put(g_Out.report, Fixed(text8, 8));
    End(g_Out.report);
}
void Write_Text10(std::string_view text10) { Put(g_Out.report, Fixed(text10, 10)); }

void Report_Text(std::string_view text) { Put(g_Out.report, text); }
void Report_Line(std::string_view text) { Put_Line(g_Out.report, text); }
void Report_Blank_Lines(int n) { Blank_Lines(g_Out.report, n); }

std::string Rule(char c) { return std::string(80, c); }

void Write_Block_Heading(int indent, std::string_view title) {
    Report_Line(Rule('-'));
    Report_Line(std::string(size_t(indent > 0 ? indent : 0), ' ') + std::string(title));
    Report_Line(Rule('-'));
}

// The text is cut or blank-padded to exactly n characters, e.g. ("abc", 5) gives "abc  ".
std::string Fixed(std::string_view s, int n) {
    std::string r(s.substr(0, size_t(n)));
    r.resize(size_t(n), ' ');
    return r;
}

// Pads so the next text starts at 1-based `column`. Text already that long comes back unchanged,
// never truncated.
std::string Tab_To(std::string_view text, int column) {
    const int pad = column - 1 - int(text.size());
    return std::string(text) + std::string(size_t(pad > 0 ? pad : 0), ' ');
}

std::string Real_Text(double x) {
    const std::string field = Real_Field(x, 15);
    // Leading blanks are dropped, e.g. 2.5 gives the field "    2.50000000" and then "2.50000000".
    return field.substr(field.find_first_not_of(' '));
}

std::string Int_Text(long long n) { return std::to_string(n); }

}  // namespace tarvex
