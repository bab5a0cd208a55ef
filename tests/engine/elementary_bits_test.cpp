// Elementary functions: the same bits as recorded for a fixed set of
// arguments, so a platform whose arithmetic differs (a fused multiply-add, a
// different reduction) fails here before it prints another last digit. Each
// value is the correctly rounded result but one (cos 0.739...), which is
// within 1 ulp as the accuracy test allows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/elementary.h"

namespace tarvex {
namespace {

struct RecordedValue {
    const char* function;
    double x, y;    // y for Pow and Hypot
    uint64_t bits;  // of the result
};

double Evaluate(const RecordedValue& v) {
    const std::string f = v.function;
    if (f == "Sin") return Sin(v.x);
    if (f == "Cos") return Cos(v.x);
    if (f == "Tan") return Tan(v.x);
    if (f == "Atan") return Atan(v.x);
    if (f == "Asin") return Asin(v.x);
    if (f == "Exp") return Exp(v.x);
    if (f == "Log") return Log(v.x);
    if (f == "Log10") return Log10(v.x);
    if (f == "Tanh") return Tanh(v.x);
    if (f == "Pow") return Pow(v.x, v.y);
    return Hypot(v.x, v.y);
}

TEST(ElementaryBits, EqualTheRecordedValues) {
    static const RecordedValue kRecorded[] = {
        {"Sin", 0.78539816339744828, 0, 0x3fe6a09e667f3bccULL},
        {"Sin", 45, 0, 0x3feb3a9a073d9b03ULL},
        {"Sin", -2.2957676157878737, 0, 0xbfe7f3dcfcc69df9ULL},
        {"Cos", 0.52359877559829882, 0, 0x3febb67ae8584cabULL},
        {"Cos", 0.73918971542712986, 0, 0x3fe7a6021df37559ULL},
        {"Cos", 3, 0, 0xbfefae04be85e5d2ULL},
        {"Tan", 0.6108652381980153, 0, 0x3fe66819a3a0bf7aULL},
        {"Tan", 1.5, 0, 0x402c33ed50b88777ULL},
        {"Tan", -0.26179938779914941, 0, 0xbfd126145e9ecd56ULL},
        {"Atan", 0.29999999999999999, 0, 0x3fd2a73a661eaf06ULL},
        {"Atan", 7.5, 0, 0x3ff7030cf9403197ULL},
        {"Asin", 0.40000000000000002, 0, 0x3fda564ac0e73a34ULL},
        {"Asin", -0.94999999999999996, 0, 0xbff40d41159f3409ULL},
        {"Exp", -4.5, 0, 0x3f86c0504695c417ULL},
        {"Exp", 0.10000000000000001, 0, 0x3ff1aec7b35a00d4ULL},
        {"Exp", 300.25, 0, 0x5b01fda3eaeb3d0eULL},
        {"Log", 0.75, 0, 0xbfd269621134db92ULL},
        {"Log", 12345.678, 0, 0x4022d79559791e31ULL},
        {"Log10", 2, 0, 0x3fd34413509f79ffULL},
        {"Log10", 1000, 0, 0x4008000000000000ULL},
        {"Tanh", 0.34999999999999998, 0, 0x3fd5872d4a8651d6ULL},
        {"Tanh", -3, 0, 0xbfefd77d111a0b00ULL},
        {"Pow", 0.0123, 0.33333333333333331, 0x3fcd8c00875f6e36ULL},
        {"Pow", 2.75, 0.25, 0x3ff49aa4c3da9c3cULL},
        {"Pow", 36, 5.6944680213928223, 0x41c5b48bb780fabcULL},
        {"Pow", 10, 3, 0x408f400000000000ULL},
        {"Hypot", 3, 4, 0x4014000000000000ULL},
        {"Hypot", 1.1000000000000001, -2.2999999999999998, 0x400465655f122ff6ULL},
    };
    for (const RecordedValue& v : kRecorded) {
        const double got = Evaluate(v);
        uint64_t bits = 0;
        std::memcpy(&bits, &got, sizeof bits);
        EXPECT_EQ(bits, v.bits) << v.function << "(" << v.x << ", " << v.y << ") = " << got;
    }
}

// Pow's exact products by the processor's fused multiply-add (where it has
// one) and by halves give the same bits, over arguments of every magnitude and
// the exponents the engine uses.
TEST(ElementaryBits, PowGivesTheSameBitsWithOrWithoutFusedMultiplyAdd) {
    std::mt19937_64 rng(24);
    int differ = 0;
    for (int i = 0; i < 1000000; ++i) {
        const uint64_t bx = rng(), by = rng();
        // x: any positive normal double
        const uint64_t x_bits = (bx & 0x000FFFFFFFFFFFFFULL) | (uint64_t(1 + (bx >> 53) % 2045) << 52);
        double x = 0;
        std::memcpy(&x, &x_bits, sizeof x);
        const double y = i % 3 == 0 ? 1.0 / 3
                         : i % 3 == 1 ? double(int64_t(by % 2000001) - 1000000) * 1e-4
                                      : std::ldexp(double(by >> 11) * 0x1p-53 - 0.5, int(by % 24) - 12);
        const double fused = Pow(x, y), split = Pow_By_Split_Products(x, y);
        if (std::memcmp(&fused, &split, sizeof fused) != 0 && ++differ <= 5)
            ADD_FAILURE() << "Pow(" << x << ", " << y << ") = " << fused << " against " << split;
    }
    EXPECT_EQ(differ, 0);
}

// The special values are those of the C library.
TEST(ElementaryBits, SpecialValuesFollowTheCLibrary) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Pow(0.0, 2.5), 0.0);
    EXPECT_EQ(Pow(0.0, -1.0), inf);
    EXPECT_EQ(Pow(-2.0, 3.0), -8.0);
    EXPECT_TRUE(std::isnan(Pow(-8.0, 1.0 / 3)));
    EXPECT_EQ(Pow(nan, 0.0), 1.0);
    EXPECT_EQ(Pow(1.0, nan), 1.0);
    EXPECT_EQ(Pow(10.0, 400.0), inf);
    EXPECT_EQ(Pow(10.0, -400.0), 0.0);
    EXPECT_EQ(Log(0.0), -inf);
    EXPECT_TRUE(std::isnan(Log(-1.0)));
    EXPECT_EQ(Log10(1.0), 0.0);
    EXPECT_EQ(Exp(1000.0), inf);
    EXPECT_EQ(Exp(-1000.0), 0.0);
    EXPECT_TRUE(std::isnan(Asin(1.5)));
    EXPECT_EQ(Asin(-1.0), -std::asin(1.0));
    EXPECT_EQ(Tanh(50.0), 1.0);
    EXPECT_EQ(Atan(-inf), -std::atan(inf));
    EXPECT_TRUE(std::isnan(Sin(inf)));
    EXPECT_TRUE(std::isnan(Cos(nan)));
    EXPECT_EQ(Hypot(-inf, nan), inf);
    EXPECT_TRUE(std::signbit(Sin(-0.0)));
    // beyond the accurate range still a sine: within [-1, 1]
    EXPECT_LE(std::fabs(Sin(1e300)), 1.0);
    EXPECT_LE(std::fabs(Cos(-3e20)), 1.0);
}

}  // namespace
}  // namespace tarvex
