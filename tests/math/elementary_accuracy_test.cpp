// Elementary functions against MPFR: on many arguments per function, over the
// ranges the engine uses and beyond, every result lies within 1 ulp of the
// exact value.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/elementary.h"

namespace tarvex {
namespace {

// Draws per range, not per function, so a function with two ranges is checked on 80000 arguments.
constexpr int kArgumentsPerRange = 40000;
// The MPFR precision of the arguments, exact values and differences is far above a double's 53
// bits, so the reference's own rounding does not move the measured error.
constexpr mpfr_prec_t kExactBits = 256;

using Ours = std::function<double(double, double)>;
using Exact = std::function<void(mpfr_t, const mpfr_t, const mpfr_t)>;
using Draw = std::function<std::pair<double, double>(std::mt19937_64&)>;

// Draws of one argument (the second is unused) or of two.
double Uniform(std::mt19937_64& rng, double lo, double hi) {
    // Maps a draw in [0, 1) onto [lo, hi); with lo = -1 and hi = 1, a draw of 0.75 gives 0.5.
    return lo + (hi - lo) * std::uniform_real_distribution<double>(0.0, 1.0)(rng);
}
double Log_Uniform(std::mt19937_64& rng, double lo, double hi, bool signed_too) {
    // The draw is uniform in the logarithm, so each decade gets an equal share: for 1e-8 to 1e5,
    // about one draw in 13 falls in each decade.
    const double v = std::exp(Uniform(rng, std::log(lo), std::log(hi)));
    // Because && short-circuits, the sign costs an extra draw only when signed_too holds, and that
    // shapes the fixed sequence of later draws.
    return signed_too && (rng() & 1) ? -v : v;
}
Draw One(std::function<double(std::mt19937_64&)> f) {
    return [f](std::mt19937_64& rng) { return std::pair{f(rng), 0.0}; };
}

struct Range {
    const char* what;
    Draw draw;
};

struct FunctionCase {
    const char* name;
    Ours ours;
    Exact exact;
    std::vector<Range> ranges;
};

// The error of `got` in ulps of the correctly rounded exact value.
double Ulps(double got, const mpfr_t exact) {
    const double nearest = mpfr_get_d(exact, MPFR_RNDN);
    // An exact value that overflows to infinity counts only an equal infinite result as correct,
    // and any other result scores infinity and fails the bound; equal results score 0 without
    // computing a difference.
    if (std::isinf(nearest) || got == nearest) return got == nearest ? 0.0 : INFINITY;
    const double a = std::fabs(nearest);
    // This is the spacing above the nearest double's magnitude: at 1.0 it is 2^-52, and at 0,
    // after underflow, it is the smallest subnormal.
    const double ulp = std::nextafter(a, INFINITY) - a;
    mpfr_t diff;
    mpfr_init2(diff, kExactBits);
    mpfr_set_d(diff, got, MPFR_RNDN);
    // The difference is taken against the 256-bit exact value, not the nearest double, so a
    // correctly rounded result scores at most 0.5.
    mpfr_sub(diff, diff, exact, MPFR_RNDN);
    const double e = std::fabs(mpfr_get_d(diff, MPFR_RNDN)) / ulp;
    mpfr_clear(diff);
    return e;
}

Exact Unary(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
    return [f](mpfr_t r, const mpfr_t x, const mpfr_t) { f(r, x, MPFR_RNDN); };
}
Exact Binary(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)) {
    return [f](mpfr_t r, const mpfr_t x, const mpfr_t y) { f(r, x, y, MPFR_RNDN); };
}
Ours Of(double (*f)(double)) {
    return [f](double x, double) { return f(x); };
}

const double kTwoPi = 6.283185307179586;

std::vector<FunctionCase> Cases() {
    auto angles = std::vector<Range>{
        {"one turn either way", One([](auto& r) { return Uniform(r, -kTwoPi, kTwoPi); })},
        {"1e-8 to 1e5 rad", One([](auto& r) { return Log_Uniform(r, 1e-8, 1e5, true); })}};
    // The exponents of the p-y criteria and the thrust-free powers of the sections.
    auto engine_powers = [](std::mt19937_64& r) {
        // Bases are drawn log-uniform over 1e-8 to 1e8, and each is paired with one of these 13
        // exponents, picked by r() modulo the table size.
        static const double kExponents[] = {0.25, 1.0 / 3, 0.75, 1.25, 2.5, 4.0, 3.0, 5.694468021392822,
                                            6.416118144989014, 0.5, -0.5, 1.0 / 2.5, 2.5 / 1.5};
        // A braced pair evaluates its members left to right, so the base is drawn before the
        // exponent index and the sequence stays reproducible.
        return std::pair{Log_Uniform(r, 1e-8, 1e8, false), kExponents[r() % std::size(kExponents)]};
    };
    // The Exp range ends close to where a double's exp overflows above and falls below the
    // smallest subnormal below; Pow and Hypot need no adapter because they already take two
    // doubles.
    return {
        {"Sin", Of(Sin), Unary(mpfr_sin), angles},
        {"Cos", Of(Cos), Unary(mpfr_cos), angles},
        {"Tan", Of(Tan), Unary(mpfr_tan), angles},
        {"Atan", Of(Atan), Unary(mpfr_atan),
         {{"1e-10 to 1e10", One([](auto& r) { return Log_Uniform(r, 1e-10, 1e10, true); })},
          {"-2 to 2", One([](auto& r) { return Uniform(r, -2.0, 2.0); })}}},
        {"Asin", Of(Asin), Unary(mpfr_asin),
         {{"-1 to 1", One([](auto& r) { return Uniform(r, -1.0, 1.0); })},
          {"near 0", One([](auto& r) { return Log_Uniform(r, 1e-9, 1e-2, true); })}}},
        {"Exp", Of(Exp), Unary(mpfr_exp),
         {{"-745 to 709", One([](auto& r) { return Uniform(r, -745.0, 709.0); })},
          {"-1 to 1", One([](auto& r) { return Uniform(r, -1.0, 1.0); })}}},
        {"Log", Of(Log), Unary(mpfr_log),
         {{"1e-300 to 1e300", One([](auto& r) { return Log_Uniform(r, 1e-300, 1e300, false); })},
          {"0.5 to 2", One([](auto& r) { return Uniform(r, 0.5, 2.0); })}}},
        {"Log10", Of(Log10), Unary(mpfr_log10),
         {{"1e-300 to 1e300", One([](auto& r) { return Log_Uniform(r, 1e-300, 1e300, false); })},
          {"0.5 to 2", One([](auto& r) { return Uniform(r, 0.5, 2.0); })}}},
        {"Tanh", Of(Tanh), Unary(mpfr_tanh),
         {{"-25 to 25", One([](auto& r) { return Uniform(r, -25.0, 25.0); })},
          {"1e-10 to 1", One([](auto& r) { return Log_Uniform(r, 1e-10, 1.0, true); })}}},
        {"Pow", Pow, Binary(mpfr_pow),
         {{"the engine's exponents", engine_powers},
          {"1e-6 to 1e6 to -8 to 8",
           [](auto& r) { return std::pair{Log_Uniform(r, 1e-6, 1e6, false), Uniform(r, -8.0, 8.0)}; }},
          {"0.5 to 2 to -500 to 500",
           [](auto& r) { return std::pair{Uniform(r, 0.5, 2.0), Uniform(r, -500.0, 500.0)}; }}}},
        {"Hypot", Hypot, Binary(mpfr_hypot),
         {{"1e-10 to 1e10",
           [](auto& r) { return std::pair{Log_Uniform(r, 1e-10, 1e10, true), Log_Uniform(r, 1e-10, 1e10, true)}; }},
          {"-10 to 10", [](auto& r) { return std::pair{Uniform(r, -10.0, 10.0), Uniform(r, -10.0, 10.0)}; }}}},
    };
}

class ElementaryAccuracy : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(ElementaryAccuracy, WithinOneUlpOfTheExactValue) {
    const FunctionCase& c = GetParam();
    mpfr_t x, y, r;
    mpfr_inits2(kExactBits, x, y, r, (mpfr_ptr) nullptr);
    // A fixed seed makes any reported worst case repeatable. The one generator runs through all
    // ranges in order, so each range's draws depend on the draws before it.
    std::mt19937_64 rng(20240624);
    for (const Range& range : c.ranges) {
        double worst = 0.0, worst_x = 0.0, worst_y = 0.0;
        int rounded_otherwise = 0;
        for (int i = 0; i < kArgumentsPerRange; ++i) {
            const auto [a, b] = range.draw(rng);
            mpfr_set_d(x, a, MPFR_RNDN);
            mpfr_set_d(y, b, MPFR_RNDN);
            c.exact(r, x, y);
            const double e = Ulps(c.ours(a, b), r);
            // Results off by more than half an ulp are not the nearest double; they are counted
            // and printed, but only the 1-ulp bound fails the test.
            rounded_otherwise += e > 0.5;
            if (e > worst) worst = e, worst_x = a, worst_y = b;
        }
        EXPECT_LT(worst, 1.0) << c.name << " over " << range.what << ": worst at x = " << worst_x
                              << ", y = " << worst_y;
        std::printf("%-6s %-28s worst %.3f ulp, %d of %d not the nearest double\n", c.name, range.what, worst,
                    rounded_otherwise, kArgumentsPerRange);
    }
    mpfr_clears(x, y, r, (mpfr_ptr) nullptr);
}

// Each case's name becomes its test name, so names must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Functions, ElementaryAccuracy, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex
