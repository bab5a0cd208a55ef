// Number editing: the fast digits equal the digits of the full decimal
// expansion for every double, width and number of decimals, ties included.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "output/fortran_edit.h"
#include "output/report_lines.h"

namespace tarvex {
namespace {

struct EditCase {
    double x;
    int w, d;
    const char* text;
};

// Exact ties round away from zero; nearest-even rounding would give the other digit.
const EditCase kFixedTies[] = {
    {2.5, 6, 0, "    3."},     {-2.5, 6, 0, "   -3."},   {0.5, 6, 0, "    1."},
    {1.5, 6, 0, "    2."},     {0.125, 6, 2, "  0.13"},  {-0.125, 6, 2, " -0.13"},
    {0.375, 8, 2, "    0.38"}, {0.25, 8, 1, "     0.3"}, {9.5, 6, 0, "   10."},
    {99.5, 8, 0, "    100."},  {10000.5, 9, 0, "   10001."}, {2.5e20, 9, 0, "*********"},
};
const EditCase kExponentTies[] = {
    {2.5, 8, 1, " 0.3E+01"},    {-2.5, 8, 1, "-0.3E+01"},     {0.125, 9, 2, " 0.13E+00"},
    {-0.125, 8, 2, "-.13E+00"}, {0.375, 9, 2, " 0.38E+00"},   {9.5, 8, 1, " 0.1E+02"},
    {99.5, 9, 2, " 0.10E+03"},  {2.5e20, 8, 1, " 0.3E+21"},   {-10000.0, 8, 1, "-0.1E+05"},
};

TEST(NumberEditing, ExactTiesRoundHalfAwayFromZero) {
    for (const auto& c : kFixedTies) EXPECT_EQ(Edit_F(c.x, c.w, c.d), c.text) << c.x;
    for (const auto& c : kExponentTies) EXPECT_EQ(Edit_E(c.x, c.w, c.d), c.text) << c.x;
    // 1/512 = 0.001953125 lies half-way between two values of 8 decimals
    EXPECT_EQ(Real_Field(1.0 / 512.0, 15), "     0.00195313");
    EXPECT_EQ(Real_Field(-1.0 / 512.0, 15), "    -0.00195313");
}

// Compares Fw.d and Ew.d of x with the exact path; returns the number of differences.
int Compare_Layout(double x, int w, int d) {
    int differences = 0;
    if (Edit_F(x, w, d) != Edit_F_Exact(x, w, d)) {
        ADD_FAILURE() << "F" << w << "." << d << " of " << x;
        ++differences;
    }
    if (Edit_E(x, w, d) != Edit_E_Exact(x, w, d)) {
        ADD_FAILURE() << "E" << w << "." << d << " of " << x;
        ++differences;
    }
    return differences;
}

// The same at every width and number of decimals in 1..max_w.
int Compare_All_Layouts(double x, int max_w) {
    int differences = 0;
    for (int w = 1; w <= max_w; ++w)
        for (int d = 0; d < w; ++d) differences += Compare_Layout(x, w, d);
    return differences;
}

// Values on the edges: ties at many positions, band limits of the report
// fields and their neighbours, the extremes of the double range; each also
// negated.
std::vector<double> Edge_Values() {
    std::vector<double> values = {2.5,   0.125, -10000.0, 10000.0, 0.5,     1.5,    9.5,  99.5,  999.5, 0.25,
                                  0.625, 1e-6,  1e-8,     1e-5,    1e-3,    1e12,   1e9,  1e7,   5e-13, 1e-12,
                                  1e-25, 4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308};
    for (float limit : {1e-6f, 1e-8f, 1e-5f, 1e-3f, 999999995904.0f, 1e9f - 1.0f, 1e7f - 1.0f})
        values.push_back(double(limit));
    // k + 1/2 at decimal position s, for a few digits k and positions s
    for (int s = -6; s <= 12; ++s)
        for (int k : {0, 1, 2, 4, 9, 12, 99, 1234, 99999})
            if (double t = (k + 0.5) / std::pow(10.0, s); std::isfinite(t)) values.push_back(t);
    std::vector<double> all;
    for (double v : values)
        for (double x : {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)}) {
            all.push_back(x);
            all.push_back(-x);
        }
    return all;
}

// The n-th random double: of every magnitude, of the magnitudes of report
// values, as input values, and near ties; either sign; NaN and infinities
// skipped by the callers.
double Random_Value(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double x;
    switch (n % 4) {
        case 0: x = std::bit_cast<double>(rng()); break;                  // any bit pattern
        case 1: x = std::ldexp(unit(rng), int(rng() % 120) - 70); break;  // 1e-21 .. 1e15
        case 2: x = double(rng() % 100000) / std::pow(10.0, double(rng() % 9)); break;  // as input
        default: {  // on or next to a tie at a random position
            const int s = int(rng() % 16) - 4;
            x = (double(rng() % 1000000) + 0.5) / std::pow(10.0, s);
            x = rng() % 2 ? std::nextafter(x, 0.0) : std::nextafter(x, INFINITY);
            if (rng() % 3 == 0) x = (double(rng() % 1000000) + 0.5) / std::pow(10.0, s);
        }
    }
    return rng() % 2 ? -x : x;
}

TEST(NumberEditing, TiesAndBandLimitsMatchTheExactPath) {
    int differences = 0;
    for (double x : Edge_Values()) differences += Compare_All_Layouts(x, 24);
    EXPECT_EQ(differences, 0);
}

// Random doubles, each in a random layout: two million comparisons.
TEST(NumberEditing, RandomDoublesMatchTheExactPath) {
    std::mt19937_64 rng(20261211);
    std::uniform_int_distribution<int> width(1, 30);
    constexpr int kDraws = 1000000;
    int differences = 0;
    for (int n = 0; n < kDraws && differences < 20; ++n) {
        const double x = Random_Value(rng, n);
        if (!std::isfinite(x)) continue;
        const int w = width(rng);
        const int d = int(rng() % unsigned(w));
        differences += Compare_Layout(x, w, d);
    }
    EXPECT_EQ(differences, 0);
}

// The digits of a standard library without floating-point to_chars (exact
// scaled integers, else the C library) give the text of the fast path: on the
// edge values in every layout, on a million random values in random layouts
// and on a million in the layouts of the report and the plot file.
TEST(NumberEditing, PortableDigitsGiveTheSameText) {
    int differences = 0;
    auto compare = [&](double x, int w, int d) {
        if (Edit_F_Portable(x, w, d) != Edit_F(x, w, d)) {
            ADD_FAILURE() << "F" << w << "." << d << " of " << x << ": " << Edit_F_Portable(x, w, d);
            ++differences;
        }
        if (Edit_E_Portable(x, w, d) != Edit_E(x, w, d)) {
            ADD_FAILURE() << "E" << w << "." << d << " of " << x << ": " << Edit_E_Portable(x, w, d);
            ++differences;
        }
    };
    for (double x : Edge_Values())
        for (int w = 1; w <= 24; ++w)
            for (int d = 0; d < w; ++d) compare(x, w, d);
    struct Layout {
        int w, d;
    };
    static constexpr Layout kReportLayouts[] = {{14, 7}, {14, 8}, {14, 10}, {14, 0}, {11, 5},
                                                {11, 7}, {15, 7}, {12, 4},  {10, 4}, {8, 4}};
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<int> width(1, 30);
    constexpr int kDraws = 1000000;
    for (int n = 0; n < 2 * kDraws && differences < 20; ++n) {
        const double x = Random_Value(rng, n);
        if (!std::isfinite(x)) continue;
        if (n < kDraws) {
            const int w = width(rng);
            compare(x, w, int(rng() % unsigned(w)));
        } else {
            const Layout& l = kReportLayouts[rng() % std::size(kReportLayouts)];
            compare(x, l.w, l.d);
        }
    }
    EXPECT_EQ(differences, 0);
}

// Values aimed at the integer digits of the report's fields: exact ties of
// binary fractions (an odd multiple of 2^-j is a tie at j - 1 decimals) and of
// integers (a 5 after the kept digits), values one unit in the last place
// beside them, neighbours of the powers of ten and of 2^52, 2^53 and 2^63, and
// values with random digits of every magnitude a report shows.
double Adversarial_Value(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> digits(1.0, 10.0);
    double x;
    switch (n % 6) {
        case 0: x = std::ldexp(double((rng() % (uint64_t(1) << 40)) | 1), -int(1 + rng() % 40)); break;
        case 1: {  // m 10^k + 5 10^(k-1): a tie k digits from the end
            const int k = 1 + int(rng() % 12);
            x = (double(rng() % 100000000) * 10.0 + 5.0) * std::pow(10.0, k - 1);
            break;
        }
        case 2: x = std::pow(10.0, int(rng() % 40) - 20) * (rng() % 2 ? 1.0 - 5e-8 : 1.0); break;
        case 3: x = std::ldexp(1.0, std::array<int, 3>{52, 53, 63}[rng() % 3]) * (1.0 + double(rng() % 5) * 0x1p-52); break;
        default: x = digits(rng) * std::pow(10.0, int(rng() % 36) - 18);
    }
    switch (rng() % 3) {
        case 0: x = std::nextafter(x, 0.0); break;
        case 1: x = std::nextafter(x, INFINITY); break;
        default: break;
    }
    return rng() % 2 ? -x : x;
}

// The layouts of the report's fixed and adaptive fields and of the plot file
// against the full decimal expansion, on four million values, random and
// adversarial, each in every one of the layouts in turn.
TEST(NumberEditing, ReportAndPlotLayoutsMatchTheExactPathOnMillionsOfValues) {
    struct Layout {
        bool exponent;
        int w, d;
    };
    static constexpr Layout kLayouts[] = {
        {true, 15, 7},  {true, 14, 7},  {true, 13, 6},  {false, 13, 7}, {false, 13, 9}, {false, 13, 0},
        {false, 14, 8}, {false, 14, 10}, {false, 14, 0}, {false, 22, 3}, {false, 12, 3}, {false, 21, 8},
        {false, 22, 1}, {false, 10, 3}, {false, 15, 3}, {true, 12, 5}};
    std::mt19937_64 rng(20261213);
    constexpr int kDraws = 4000000;
    int differences = 0;
    for (int n = 0; n < kDraws && differences < 20; ++n) {
        const double x = n % 2 ? Adversarial_Value(rng, n / 2) : Random_Value(rng, n / 2);
        if (!std::isfinite(x)) continue;
        const Layout& l = kLayouts[size_t(n) % std::size(kLayouts)];
        const std::string fast = l.exponent ? Edit_E(x, l.w, l.d) : Edit_F(x, l.w, l.d);
        const std::string exact = l.exponent ? Edit_E_Exact(x, l.w, l.d) : Edit_F_Exact(x, l.w, l.d);
        char into[64];
        (l.exponent ? Edit_E_Into : Edit_F_Into)(into, x, l.w, l.d);
        if (fast != exact || std::string(into, size_t(l.w)) != exact) {
            ADD_FAILURE() << (l.exponent ? "E" : "F") << l.w << "." << l.d << " of " << x << ": " << fast;
            ++differences;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(NumberEditing, IntegersRightJustifiedOrAsterisks) {
    EXPECT_EQ(Edit_I(42, 5), "   42");
    EXPECT_EQ(Edit_I(-42, 3), "-42");
    EXPECT_EQ(Edit_I(-420, 3), "***");
    EXPECT_EQ(Edit_I(INT64_MIN, 20), "-9223372036854775808");
    EXPECT_EQ(Edit_I(7, 0), "");
}

}  // namespace
}  // namespace tarvex
