// Elementary functions from the correctly rounded operations only.
//
// Each function reduces its argument exactly or nearly so, carries the leading
// terms as a double-double (an unevaluated sum hi + lo of two doubles, about
// 106 bits) and the small tail of its series in double, and rounds once at the
// end: the error before that rounding is a small fraction of an ulp, so the
// result is within 1 ulp and nearly always the correctly rounded one. Nothing
// here depends on the C library but sqrt, floor, trunc, fmod, frexp and ldexp,
// which are exact.
#include "engine/elementary.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/double_double.h"

namespace tarvex {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

inline DD Add(DD a, DD b) {
    const DD s = Two_Sum(a.hi, b.hi);
    return Fast_Two_Sum(s.hi, s.lo + a.lo + b.lo);
}

inline DD Mul(DD a, DD b) {
    const DD p = Two_Prod(a.hi, b.hi);
    return Fast_Two_Sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DD Mul(DD a, double b) {
    const DD p = Two_Prod(a.hi, b);
    return Fast_Two_Sum(p.hi, p.lo + a.lo * b);
}

DD Div(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    const DD r = Add(a, Mul(b, -q1));
    const double q2 = r.hi / b.hi;
    const DD r2 = Add(r, Mul(b, -q2));
    return Add(Fast_Two_Sum(q1, q2), {r2.hi / b.hi, 0.0});
}

inline DD Neg(DD a) { return {-a.hi, -a.lo}; }

// r^2 / 2.
inline DD Half_Square(DD r) {
    const DD p = Two_Prod(r.hi, r.hi);
    return Fast_Two_Sum(0.5 * p.hi, 0.5 * p.lo + r.hi * r.lo);
}

// Horner's rule over c[0] + z c[1] + ... + z^(n-1) c[n-1].
template <int N>
double Poly(double z, const double (&c)[N]) {
    double p = c[N - 1];
    for (int i = N - 2; i >= 0; --i) p = c[i] + z * p;
    return p;
}

constexpr double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }

// The integer nearest x (ties to even), for |x| < 2^51.
inline double Nearest_Integer(double x) {
    constexpr double kShift = 0x1.8p52;
    return (x + kShift) - kShift;
}

// 2^k for k in [-1022, 1023].
inline double Power_Of_Two(int k) {
    const uint64_t bits = uint64_t(k + 1023) << 52;
    double r;
    std::memcpy(&r, &bits, sizeof r);
    return r;
}

// m in [1, 2) with x = m 2^e, for a finite x > 0.
inline double Binary_Parts(double x, int& e) {
    int bias = 1023;
    if (x < 0x1p-1022) {  // subnormal: normalised first
        x *= 0x1p54;
        bias += 54;
    }
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    e = int(bits >> 52) - bias;
    bits = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1023) << 52);
    double m;
    std::memcpy(&m, &bits, sizeof m);
    return m;
}

constexpr DD kPiHalf = {1.5707963267948966, 6.123233995736766e-17};
// ln 2 in a leading part with 21 trailing zero bits (k ln2_hi is exact for
// |k| < 2^21) and the rest.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.4426950408889634;
constexpr DD kInvLn10 = {0.43429448190325182, 1.0983196502167651e-17};
// pi/2 in four parts of 33 bits and a rest, for the reduction k pi/2 exact in
// its leading parts while |k| < 2^20.
constexpr double kPiHalf1 = 1.57079632673412561417e+00;
constexpr double kPiHalf2 = 6.07710050630396597660e-11;
constexpr double kPiHalf3 = 2.02226624871116645580e-21;
constexpr double kPiHalf3t = 8.47842766036889956997e-32;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kReductionLimit = 0x1p20 * 1.5707963267948966;

// Largest and smallest arguments of exp with a finite, non-zero result.
constexpr double kExpOverflow = 709.782712893384;
constexpr double kExpUnderflow = -745.1332191019412;
// Below 2^(k) with this k, 2^k (1 + m) is subnormal for some m.
constexpr int kMinNormalExponent = -1021;

// e^r - 1 for a reduced r, |r| <= ln2 / 2 (a little more with a carried part):
// r + r^2/2! + ... + r^16/16!, the terms to r^2/2 as double-doubles.
DD Exp_Minus_One_Reduced(DD r) {
    static constexpr double kTail[] = {1 / Factorial(3),  1 / Factorial(4),  1 / Factorial(5),  1 / Factorial(6),
                                       1 / Factorial(7),  1 / Factorial(8),  1 / Factorial(9),  1 / Factorial(10),
                                       1 / Factorial(11), 1 / Factorial(12), 1 / Factorial(13), 1 / Factorial(14),
                                       1 / Factorial(15), 1 / Factorial(16)};
    const DD half_r2 = Half_Square(r);
    const double tail = r.hi * half_r2.hi * 2.0 * Poly(r.hi, kTail);
    return Add(Add(r, half_r2), {tail, 0.0});
}

// e^a = 2^k (1 + m) for a finite a within the range of exp, by the series:
// returns m, sets k.
DD Exp_Series_Parts(DD a, int& k) {
    const double kd = Nearest_Integer(a.hi * kInvLn2);
    k = int(kd);
    const DD r = Add(Two_Sum(a.hi - kd * kLn2Hi, -kd * kLn2Lo), {a.lo, 0.0});
    return Exp_Minus_One_Reduced(r);
}

// ln x for a finite x > 0, as a double-double, by the series: x = 2^e m with
// m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh(s) = 2s + 2s^3/3 + 2s^5/5 + ...,
// s = (m-1)/(m+1) <= 0.172; the terms to 2s^3/3 as double-doubles, so that
// y ln x keeps its accuracy in a^y = e^(y ln a) for large y.
DD Log_Series(double x) {
    static constexpr double kTail[] = {2.0 / 5,  2.0 / 7,  2.0 / 9,  2.0 / 11, 2.0 / 13,
                                       2.0 / 15, 2.0 / 17, 2.0 / 19, 2.0 / 21, 2.0 / 23};
    constexpr DD kTwoThirds = {0.66666666666666663, 3.700743415417188e-17};
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752) {
        m *= 2.0;
        --e;
    }
    const double f = m - 1.0;  // exact
    const DD den = Two_Sum(2.0, f);
    const double s = f / den.hi;
    const DD sd = Two_Prod(s, den.hi);
    const double s_lo = (((f - sd.hi) - sd.lo) - s * den.lo) / den.hi;
    const DD s2 = Two_Prod(s, s);
    const double z = s2.hi;
    // 2s^3/3 with the carried part of s: d(2s^3/3)/ds = 2s^2
    const DD cube = Mul(Mul(s2, s), kTwoThirds);
    const double rest = 2.0 * s_lo + 2.0 * z * s_lo + s * z * z * Poly(z, kTail);
    const DD ln_m = Add(Fast_Two_Sum(2.0 * s, cube.hi), {cube.lo + rest, 0.0});
    const double ed = e;
    const DD ln_2e = Fast_Two_Sum(ed * kLn2Hi, ed * kLn2Lo);
    return Add(ln_2e, ln_m);
}

// The tables of the fast exp and ln, computed once from the series above:
// e^a = 2^q 2^(j/N) e^r with |r| <= ln2 / 2N, and ln x = e ln2 - ln(1/c_i) +
// ln(1 + r) with r = m (1/c_i) - 1, |r| <= 1/2N, for m in the i-th of N
// intervals of [1, 2) and c_i its middle.
constexpr int kTableSize = 128;  // N
constexpr DD kLn2 = {0.69314718055994529, 2.3190468138462996e-17};

struct Tables {
    DD exp2_frac[kTableSize];  // 2^(j/N)
    double inv_c[kTableSize];  // 1 / c_i, rounded
    DD ln_c[kTableSize];       // -ln inv_c[i]
};

inline const Tables& Table() {
    static const Tables table = [] {
        Tables t{};
        for (int j = 0; j < kTableSize; ++j) {
            int k = 0;
            const DD e = Add({1.0, 0.0}, Exp_Series_Parts(Mul(kLn2, double(j) / kTableSize), k));
            t.exp2_frac[j] = {std::ldexp(e.hi, k), std::ldexp(e.lo, k)};
            t.inv_c[j] = 1.0 / (1.0 + (j + 0.5) / kTableSize);
            t.ln_c[j] = Neg(Log_Series(t.inv_c[j]));
        }
        return t;
    }();
    return table;
}

// e^a for a double-double a, rounded once.
double Exp_DD(DD a) {
    static constexpr double kTail[] = {1 / Factorial(2), 1 / Factorial(3), 1 / Factorial(4), 1 / Factorial(5),
                                       1 / Factorial(6)};
    constexpr double kTableInvLn2 = kTableSize * kInvLn2;
    if (std::isnan(a.hi)) return a.hi;
    if (a.hi > kExpOverflow) return kInf;
    if (a.hi < kExpUnderflow) return 0.0;
    const double kd = Nearest_Integer(a.hi * kTableInvLn2);
    const int k = int(kd);
    const int j = k & (kTableSize - 1);
    const int q = (k - j) / kTableSize;
    // r = a - k ln2 / N, exact in its leading part (ln2_hi / N has 32 bits, |k| < 2^18)
    DD r = Two_Sum(a.hi - kd * (kLn2Hi / kTableSize), -kd * (kLn2Lo / kTableSize));
    r = Two_Sum(r.hi, r.lo + a.lo);
    // 2^(j/N) (1 + u), u = e^r - 1 <= 0.0028: u needs no more than double precision
    const double u = r.hi + (r.lo + r.hi * r.hi * Poly(r.hi, kTail));
    const DD t = Table().exp2_frac[j];
    const DD e = Fast_Two_Sum(t.hi, t.lo + t.hi * u);
    if (q > 1023) return e.hi * 2.0 * Power_Of_Two(q - 1);
    if (q >= kMinNormalExponent) return e.hi * Power_Of_Two(q);
    // A subnormal result, rounded once at its last place 2^-1074.
    const double h = std::ldexp(e.hi, q + 1074), l = std::ldexp(e.lo, q + 1074);
    double n = std::floor(h);
    const double frac = (h - n) + l;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(n, 2.0) != 0.0)) n += 1.0;
    return std::ldexp(n, -1074);
}

// a * b exactly: by a fused multiply-add where the processor has one (the
// product's rest is exact either way, so the pair is the same bits).
template <bool Fused>
inline DD Exact_Product(double a, double b) {
    if constexpr (Fused) {
        const double p = a * b;
        return {p, __builtin_fma(a, b, -p)};
    } else {
        return Two_Prod(a, b);
    }
}

// ln x for a finite x > 0, as a double-double; near 1, where the table's
// terms would cancel, by the series.
template <bool Fused = false>
DD Log_DD(double x) {
    static constexpr double kTail[] = {1.0 / 3, -1.0 / 4, 1.0 / 5, -1.0 / 6, 1.0 / 7, -1.0 / 8};
    constexpr double kNearOne = 1.0 / 64;
    if (std::fabs(x - 1.0) < kNearOne) return Log_Series(x);
    int e = 0;
    const double m = Binary_Parts(x, e);
    const double ed = e;
    const int i = int((m - 1.0) * kTableSize);
    const Tables& t = Table();
    const DD p = Exact_Product<Fused>(m, t.inv_c[i]);
    const DD r = Two_Sum(p.hi - 1.0, p.lo);  // p.hi - 1 exact
    // r^2/2 <= 2^-17 needs no more than double precision
    const double h = 0.5 * r.hi * r.hi;
    const DD d = Fast_Two_Sum(r.hi, -h);
    const DD ln_1p = Fast_Two_Sum(d.hi, d.lo + r.lo + r.hi * r.hi * r.hi * Poly(r.hi, kTail));
    return Add(Add(Fast_Two_Sum(ed * kLn2Hi, ed * kLn2Lo), t.ln_c[i]), ln_1p);
}

// sin r and cos r for |r| <= pi/4 (a little more), as double-doubles: the
// terms to r^3/3! and to r^4/4! as double-doubles, the rest in double.
DD Sin_Reduced(DD r) {
    static constexpr double kTail[] = {1 / Factorial(5),   -1 / Factorial(7),  1 / Factorial(9),
                                       -1 / Factorial(11), 1 / Factorial(13),  -1 / Factorial(15),
                                       1 / Factorial(17),  -1 / Factorial(19), 1 / Factorial(21)};
    constexpr DD kMinusSixth = {-0.16666666666666666, -9.2518585385429707e-18};
    const DD half_r2 = Half_Square(r);
    const DD cube = Mul(Mul(half_r2, r), {2.0 * kMinusSixth.hi, 2.0 * kMinusSixth.lo});
    const double z = r.hi * r.hi;
    return Add(Add(r, cube), {r.hi * z * z * Poly(z, kTail), 0.0});
}

DD Cos_Reduced(DD r) {
    static constexpr double kTail[] = {-1 / Factorial(6),  1 / Factorial(8),   -1 / Factorial(10),
                                       1 / Factorial(12),  -1 / Factorial(14), 1 / Factorial(16),
                                       -1 / Factorial(18), 1 / Factorial(20)};
    constexpr DD kSixth = {0.16666666666666666, 9.2518585385429707e-18};
    const DD half_r2 = Half_Square(r);
    const DD quartic = Mul(Mul(half_r2, half_r2), kSixth);  // r^4/4!
    const double z = r.hi * r.hi;
    const DD c = Add(Add({1.0, 0.0}, Neg(half_r2)), quartic);
    return Add(c, {z * z * z * Poly(z, kTail), 0.0});
}

// x = q pi/2 + r with |r| <= pi/4: returns r, sets q (0 to 3). Accurate for
// |x| < 2^20 pi/2; a larger x is first reduced exactly by the double nearest
// 2 pi, which keeps the result a sine or cosine, the same everywhere.
DD Reduce_Quarter_Turns(double x, int& q) {
    if (std::fabs(x) <= 0.78539816339744828) {
        q = 0;
        return {x, 0.0};
    }
    if (std::fabs(x) >= kReductionLimit) x = std::fmod(x, 4.0 * kPiHalf.hi);
    const double k = Nearest_Integer(x * kTwoOverPi);
    q = int(k) & 3;
    const DD r = Two_Sum(x - k * kPiHalf1, -k * kPiHalf2);
    return Fast_Two_Sum(r.hi, r.lo - (k * kPiHalf3 + k * kPiHalf3t));
}

// atan t for 0 <= t <= 1 as a double-double: atan c + atan((t - c)/(1 + t c))
// with c the nearest eighth, |(t - c)/(1 + t c)| <= 1/16.
DD Atan_Unit(DD t) {
    static constexpr DD kAtanEighths[] = {{0.0, 0.0},
                                          {0.12435499454676144, -3.1253241424539383e-18},
                                          {0.24497866312686414, 1.0698755618734451e-17},
                                          {0.35877067027057225, -2.4623815582638635e-17},
                                          {0.46364760900080609, 2.2698777452961687e-17},
                                          {0.55859931534356244, -5.4556305485916264e-18},
                                          {0.64350110879328437, 1.5834785051444286e-17},
                                          {0.71882999962162453, -2.1478388444456983e-17},
                                          {0.78539816339744828, 3.061616997868383e-17}};
    static constexpr double kTail[] = {-1.0 / 3, 1.0 / 5,  -1.0 / 7,  1.0 / 9,  -1.0 / 11,
                                       1.0 / 13, -1.0 / 15, 1.0 / 17, -1.0 / 19};
    const int j = int(Nearest_Integer(t.hi * 8.0));
    const double c = j / 8.0;  // exact
    const DD num = Add(t, {-c, 0.0});
    const DD den = Add({1.0, 0.0}, Mul(t, c));
    const DD u = Div(num, den);
    const double z = u.hi * u.hi;
    const DD atan_u = Fast_Two_Sum(u.hi, u.lo * (1.0 - z) + u.hi * z * Poly(z, kTail));
    return Add(kAtanEighths[j], atan_u);
}

// atan t for t >= 0 as a double-double.
DD Atan_Positive(DD t) {
    if (t.hi <= 1.0) return Atan_Unit(t);
    return Add(kPiHalf, Neg(Atan_Unit(Div({1.0, 0.0}, t))));
}

// a^y for a finite a > 0 and a finite y: e^(y ln a), y ln a as a double-double.
template <bool Fused = false>
double Pow_Positive(double a, double y) {
    const DD l = Log_DD<Fused>(a);
    const double p = y * l.hi;
    if (p > 2.0 * kExpOverflow) return kInf;
    if (p < 2.0 * kExpUnderflow) return 0.0;
    const DD yl = Exact_Product<Fused>(y, l.hi);
    return Exp_DD(Fast_Two_Sum(yl.hi, yl.lo + y * l.lo));
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// The same with the processor's fused multiply-add for the exact products,
// everything inlined into one function compiled for it.
__attribute__((target("fma"), flatten)) double Pow_Positive_Fused(double a, double y) {
    return Pow_Positive<true>(a, y);
}
const bool kHasFusedMultiplyAdd = __builtin_cpu_supports("fma");
inline double Pow_Of_Positive(double a, double y) {
    return kHasFusedMultiplyAdd ? Pow_Positive_Fused(a, y) : Pow_Positive(a, y);
}
#else
inline double Pow_Of_Positive(double a, double y) { return Pow_Positive(a, y); }
#endif

}  // namespace

double Sin(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::fabs(x) < 0x1p-26) return x;
    int q = 0;
    const DD r = Reduce_Quarter_Turns(x, q);
    switch (q) {
        case 0: return Sin_Reduced(r).hi;
        case 1: return Cos_Reduced(r).hi;
        case 2: return -Sin_Reduced(r).hi;
        default: return -Cos_Reduced(r).hi;
    }
}

double Cos(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::fabs(x) < 0x1p-27) return 1.0;
    int q = 0;
    const DD r = Reduce_Quarter_Turns(x, q);
    switch (q) {
        case 0: return Cos_Reduced(r).hi;
        case 1: return -Sin_Reduced(r).hi;
        case 2: return -Cos_Reduced(r).hi;
        default: return Sin_Reduced(r).hi;
    }
}

double Tan(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::fabs(x) < 0x1p-27) return x;
    int q = 0;
    const DD r = Reduce_Quarter_Turns(x, q);
    const DD s = Sin_Reduced(r), c = Cos_Reduced(r);
    return q % 2 == 0 ? Div(s, c).hi : -Div(c, s).hi;
}

double Atan(double x) {
    if (std::isnan(x)) return x;
    if (std::fabs(x) < 0x1p-27) return x;
    const double a = std::fabs(x);
    const double r = a > 0x1p60 ? kPiHalf.hi : Atan_Positive({a, 0.0}).hi;
    return x < 0 ? -r : r;
}

double Asin(double x) {
    if (std::isnan(x)) return x;
    const double a = std::fabs(x);
    if (a > 1.0) return kNaN;
    if (a < 0x1p-26) return x;
    double r = kPiHalf.hi;
    if (a < 1.0) {
        // asin a = atan(a / sqrt(1 - a^2)), 1 - a^2 and its root as double-doubles
        const DD a2 = Two_Prod(a, a);
        const DD d = Add(Two_Sum(1.0, -a2.hi), {-a2.lo, 0.0});
        const double s = std::sqrt(d.hi);
        const DD s2 = Two_Prod(s, s);
        const DD root = Fast_Two_Sum(s, ((d.hi - s2.hi) - s2.lo + d.lo) / (2.0 * s));
        r = Atan_Positive(Div({a, 0.0}, root)).hi;
    }
    return x < 0 ? -r : r;
}

double Exp(double x) { return Exp_DD({x, 0.0}); }

double Log(double x) {
    if (std::isnan(x)) return x;
    if (x < 0.0) return kNaN;
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    const DD l = Log_DD(x);
    return l.hi + l.lo;
}

double Log10(double x) {
    if (std::isnan(x) || x <= 0.0 || std::isinf(x)) return Log(x);
    const DD l = Mul(Log_DD(x), kInvLn10);
    return l.hi + l.lo;
}

double Pow(double x, double y) {
    if (y == 0.0 || x == 1.0) return 1.0;
    if (y == 1.0) return x;
    if (y == 2.0) return x * x;
    if (x > 0.0 && x < kInf && std::fabs(y) < kInf) return Pow_Of_Positive(x, y);
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool y_integer = std::isfinite(y) && std::trunc(y) == y;
    const bool y_odd = y_integer && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) != 0.0;
    if (x < 0.0 && std::isfinite(x) && !y_integer && std::isfinite(y)) return kNaN;
    const double sign = (std::signbit(x) && y_odd) ? -1.0 : 1.0;
    const double a = std::fabs(x);
    if (std::isinf(y)) {
        if (a == 1.0) return 1.0;
        return (a < 1.0) == (y < 0.0) ? kInf : 0.0;
    }
    if (a == 0.0) return y < 0.0 ? sign * kInf : sign * 0.0;
    if (std::isinf(a)) return y < 0.0 ? sign * 0.0 : sign * kInf;
    return sign * Pow_Of_Positive(a, y);
}

double Pow_By_Split_Products(double x, double y) {
    if (x > 0.0 && x < kInf && std::fabs(y) < kInf) return Pow_Positive(x, y);
    return Pow(x, y);
}

double Tanh(double x) {
    if (std::isnan(x)) return x;
    const double a = std::fabs(x);
    if (a < 0x1p-27) return x;
    double r = 1.0;
    if (a < 20.0) {
        // tanh a = m / (m + 2) with m = e^(2a) - 1
        int k = 0;
        DD m = Exp_Series_Parts({2.0 * a, 0.0}, k);
        if (k != 0) {
            const DD e = Add({1.0, 0.0}, m);
            m = Add({std::ldexp(e.hi, k), std::ldexp(e.lo, k)}, {-1.0, 0.0});
        }
        r = Div(m, Add(m, {2.0, 0.0})).hi;
    }
    return x < 0 ? -r : r;
}

double Hypot(double x, double y) {
    if (std::isinf(x) || std::isinf(y)) return kInf;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    double a = std::fabs(x), b = std::fabs(y);
    if (a < b) std::swap(a, b);
    if (b == 0.0) return a;
    // scaled by a power of two so that the squares neither overflow nor underflow
    int e = 0;
    std::frexp(a, &e);
    a = std::ldexp(a, -e);
    b = std::ldexp(b, -e);
    const DD a2 = Two_Prod(a, a), b2 = Two_Prod(b, b);
    const DD s = Add(a2, b2);
    const double r = std::sqrt(s.hi);
    const DD r2 = Two_Prod(r, r);
    const DD root = Fast_Two_Sum(r, ((s.hi - r2.hi) - r2.lo + s.lo) / (2.0 * r));
    return std::ldexp(root.hi, e);
}

}  // namespace tarvex
