// Error-free transformations of doubles: a sum or a product as an unevaluated
// sum hi + lo of two doubles, exactly, from the correctly rounded operations
// alone (no fused multiply-add), so the same on every platform.
#pragma once

namespace tarvex {

// An unevaluated sum hi + lo with |lo| at most half an ulp of hi.
struct DD {
    double hi;
    double lo;
};

// a + b exactly.
inline DD Two_Sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (or a = 0).
inline DD Fast_Two_Sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly, for |a|, |b| below 2^996 (Dekker's product of 26-bit halves).
inline DD Two_Prod(double a, double b) {
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ta = kSplitter * a, tb = kSplitter * b;
    const double ah = ta - (ta - a), al = a - ah;
    const double bh = tb - (tb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace tarvex
