// Fortran-style editing of numbers.
//
// The fields of the report and the plot file (up to 40 characters, 16 digits)
// take their digits from exact integer arithmetic on the double: the product
// of the value and a power of ten, exact as a double-double, rounded half
// away from zero, ties included; they need neither the C library nor
// floating-point std::to_chars. Other layouts and magnitudes take the general
// path below.
//
// There the digits come from std::to_chars, which rounds the exact value of the
// double to the nearest decimal. That is half away from zero everywhere but at
// an exact tie; a tie is recognised exactly from the binary significand and
// exponent, and only then are the digits taken from the full decimal expansion.
// Where the standard library has no floating-point std::to_chars, the nearest
// digits come from the exact product of the value and a power of ten, rounded
// to an integer, and beyond the range where that product is exact from the C
// library's %f and %e (they differ from to_chars only at ties).
#include "output/fortran_edit.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/double_double.h"

namespace tarvex {
namespace {

// Significant digits kept of a double's decimal expansion on the exact path:
// an exact tie ends at the digit after its rounding position, well within them.
constexpr int kExactDigits = 60;

// Widest rounding positions the fast path takes; beyond them the exact path
// (no report field comes near).
constexpr int kMaxFastDecimals = 40;
constexpr int kMaxFastDigits = 40;
// Room for the fixed layout of the largest double with kMaxFastDecimals decimals.
constexpr int kFixedBufferSize = 309 + 1 + kMaxFastDecimals + 8;

// 5^k for k = 0..22, the powers of five below 2^53.
constexpr int kMaxPow5 = 22;
constexpr uint64_t Pow5(int k) { return k == 0 ? 1 : 5 * Pow5(k - 1); }

uint64_t Bits_Of(double a) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<uint64_t>(a);
#else
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    return bits;
#endif
}

// Where the digits of the fast path come from.
enum class DigitSource {
    kToChars,   // std::to_chars
    kPortable,  // exact scaled integers, else snprintf's %f and %e
};

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr DigitSource kFastDigits = DigitSource::kToChars;
#else
constexpr DigitSource kFastDigits = DigitSource::kPortable;
#endif

// 10^k for k = 0..22, the powers of ten that are exact doubles.
constexpr int kMaxExactPow10 = 22;
constexpr double kPow10[kMaxExactPow10 + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
double Pow10(int k) { return kPow10[k]; }
constexpr double kLog10Of2 = 0.30102999566398120;

// What the integer nearest a scaled value is at an exact tie.
enum class AtTie {
    kDecline,  // none: the caller takes the digits elsewhere
    kUp,       // the larger of the two, away from zero
};

// The integer nearest a 10^s for a >= 0, from the exact product: false where
// that product is not exact (s outside 0..22, a 10^s of 2^52 or more, a not
// finite) and, with AtTie::kDecline, at an exact tie.
bool Scaled_Rounded(double a, int s, AtTie tie, uint64_t& n) {
    if (s < 0 || s > kMaxExactPow10 || !(a * Pow10(s) < 0x1p52)) return false;
    const DD p = Two_Prod(a, Pow10(s));
    constexpr double kShift = 0x1p52;
    const double t = (p.hi + kShift) - kShift;  // the integer nearest p.hi
    const double d = p.hi - t;                  // exact, within [-1/2, 1/2]
    double r = t;
    if (d == 0.5 || d == -0.5) {
        if (p.lo == 0.0) {
            if (tie == AtTie::kDecline) return false;
            if (d > 0.0) r += 1.0;
        } else if ((d > 0.0) == (p.lo > 0.0)) {
            r += d > 0.0 ? 1.0 : -1.0;
        }
    }
    n = uint64_t(r);
    return true;
}

bool Scaled_Nearest(double a, int s, uint64_t& n) { return Scaled_Rounded(a, s, AtTie::kDecline, n); }

// a >= 10^k, exactly, for k in -22..22.
bool At_Least_Pow10(double a, int k) {
    if (k >= 0) return a >= Pow10(k);
    const DD p = Two_Prod(a, Pow10(-k));
    return p.hi > 1.0 || (p.hi == 1.0 && p.lo >= 0.0);
}

// The digits of n, at least `width` of them (leading zeros); returns the end.
char* Integer_Digits(char* at, uint64_t n, int width) {
    char digits[24];
    const int count = int(std::to_chars(digits, digits + sizeof digits, n).ptr - digits);
    for (int i = count; i < width; ++i) *at++ = '0';
    std::memcpy(at, digits, size_t(count));
    return at + count;
}

// a > 0 with d decimals, as %.*f writes it; nullptr beyond the exact products.
char* Fixed_From_Integer(char* buf, double a, int d) {
    uint64_t n = 0;
    if (!Scaled_Nearest(a, d, n)) return nullptr;
    char* end = Integer_Digits(buf, n, d + 1);
    if (d > 0) {  // the point before the last d digits
        std::memmove(end - d + 1, end - d, size_t(d));
        end[-d] = '.';
        ++end;
    }
    return end;
}

// a > 0 with d digits after the first, as %.*e writes it; nullptr beyond the
// exact products.
char* Scientific_From_Integer(char* buf, double a, int d) {
    if (!(a >= 0x1p-1022)) return nullptr;
    int binary = 0;
    std::frexp(a, &binary);
    int e10 = int(std::floor((binary - 1) * kLog10Of2));  // the exponent or one less
    if (e10 + 1 < -kMaxExactPow10 || e10 + 1 > kMaxExactPow10) return nullptr;
    if (At_Least_Pow10(a, e10 + 1)) ++e10;
    uint64_t n = 0;
    if (!Scaled_Nearest(a, d - e10, n)) return nullptr;
    if (double(n) == Pow10(d + 1)) {  // rounded up to the next power of ten (n < 2^52: d < 16)
        n /= 10;
        ++e10;
    }
    char digits[24];
    Integer_Digits(digits, n, d + 1);
    char* at = buf;
    *at++ = digits[0];
    if (d > 0) {
        *at++ = '.';
        std::memcpy(at, digits + 1, size_t(d));
        at += d;
    }
    *at++ = 'e';
    *at++ = e10 < 0 ? '-' : '+';
    return Integer_Digits(at, uint64_t(e10 < 0 ? -e10 : e10), 2);
}

// The nearest decimal of a in fixed (d decimals) or scientific (d digits after
// the first) notation; returns the end of the text. The callers' buffers hold
// the widest text of the decimals they ask for.
char* Nearest_Digits(DigitSource from, char* buf, size_t size, double a, bool scientific, int d) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    if (from == DigitSource::kToChars)
        return std::to_chars(buf, buf + size, a, scientific ? std::chars_format::scientific : std::chars_format::fixed, d)
            .ptr;
#endif
    if (char* end = scientific ? Scientific_From_Integer(buf, a, d) : Fixed_From_Integer(buf, a, d)) return end;
    return buf + std::snprintf(buf, size, scientific ? "%.*e" : "%.*f", d, a);
}

// |x| = 0.d1 d2 d3 ... x 10^exp10 with d1 != 0 (digits are characters '0'..'9').
struct Decimal {
    char digits[kExactDigits + 2];
    int count;
    int exp10;
};

Decimal Decompose(double a) {
    Decimal r{};
    char buf[kExactDigits + 16];
    std::snprintf(buf, sizeof buf, "%.*e", kExactDigits - 1, a);  // d.ddd...e+XX
    r.count = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') r.digits[r.count++] = *p;
    r.exp10 = (*p == 'e') ? std::atoi(p + 1) + 1 : 1;
    return r;
}

// Rounds to `keep` leading digits, half away from zero. Returns the kept digits
// (possibly one more leading digit after a carry, signalled by bumping exp10).
std::string Round_Digits(Decimal& dec, int keep) {
    if (keep < 0) keep = 0;
    std::string kept(dec.digits, dec.digits + (keep < dec.count ? keep : dec.count));
    while (int(kept.size()) < keep) kept.push_back('0');
    bool up = keep < dec.count && dec.digits[keep] >= '5';
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            ++dec.exp10;
        }
    }
    return kept;
}

// True when a > 0 lies exactly half-way between two multiples of 10^-s, the
// only case where nearest rounding and rounding half away from zero differ.
// With a = m 2^e, m odd: a 10^s = m 5^s 2^(e+s) is an odd number of halves
// only if e + s = -1, and for s < 0 only if besides 5^-s divides m.
bool Tie_At(double a, int s) {
    const uint64_t bits = Bits_Of(a);
    const int biased = int(bits >> 52) & 0x7ff;
    uint64_t m = bits & ((uint64_t(1) << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= uint64_t(1) << 52;
        e = biased - 1075;
    }
    const int tz = std::countr_zero(m);
    m >>= tz;
    e += tz;
    if (e + s != -1) return false;
    if (s >= 0) return true;
    return -s <= kMaxPow5 && m % Pow5(-s) == 0;
}

std::string Fit(std::string_view body, int w) {
    if (w <= 0) return {};
    if (int(body.size()) > w) return std::string(size_t(w), '*');
    std::string r(size_t(w), ' ');
    std::memcpy(r.data() + (size_t(w) - body.size()), body.data(), body.size());
    return r;
}

std::string Non_Finite(double x, int w) {
    if (std::isnan(x)) return Fit("NaN", w);
    return Fit(x < 0 ? "-Infinity" : (w >= 9 ? "+Infinity" : "Infinity"), w);
}

// Fw.d from the value in units of the last decimal, as a digit string.
std::string Layout_F(std::string_view units, bool neg, int d, int w) {
    size_t nz = units.find_first_not_of('0');
    units = (nz == std::string_view::npos) ? std::string_view("0") : units.substr(nz);
    if (units == "0") neg = false;  // no negative zero
    const int n = int(units.size());
    // "0" or no more digits than decimals: nothing before the point.
    const bool no_int = n <= d || units == "0";
    std::string body;
    body.reserve(size_t(n + d + 3));
    if (neg) body.push_back('-');
    // The leading zero of a value below 1 is kept where the field has room.
    if (!no_int)
        body.append(units.substr(0, size_t(n - d)));
    else if (d + 2 + (neg ? 1 : 0) <= w || d == 0)
        body.push_back('0');
    body.push_back('.');
    if (n < d) body.append(size_t(d - n), '0');
    body.append(units.substr(n > d ? size_t(n - d) : size_t(0)));
    return Fit(body, w);
}

// Ew.d from the d mantissa digits and the decimal exponent.
std::string Layout_E(std::string_view mant, int e, bool neg, int w) {
    // "E+xx" up to 99, "+xxx" up to 999
    const int ae = std::abs(e);
    if (ae > 999) return std::string(size_t(w > 0 ? w : 0), '*');
    char ex[4];
    if (ae <= 99) {
        ex[0] = 'E';
        ex[1] = e < 0 ? '-' : '+';
    } else {
        ex[0] = e < 0 ? '-' : '+';
        ex[1] = char('0' + ae / 100);
    }
    ex[2] = char('0' + ae / 10 % 10);
    ex[3] = char('0' + ae % 10);
    std::string body;
    body.reserve(mant.size() + 8);
    if (neg) body.push_back('-');
    if (int(mant.size()) + 4 + 1 + (neg ? 1 : 0) + 1 <= w) body.push_back('0');
    body.push_back('.');
    body.append(mant);
    body.append(ex, 4);
    return Fit(body, w);
}

// |x| rounded to d decimals, in units of the last decimal, from the full expansion.
std::string Exact_Units(double a, int d) {
    Decimal dec = Decompose(a);
    int keep = dec.exp10 + d;
    if (keep > 0) return Round_Digits(dec, keep);
    return (keep == 0 && dec.digits[0] >= '5') ? "1" : "0";
}

// The d mantissa digits and exponent of |x| = 0.ddd x 10^e, from the full expansion.
std::string Exact_Mantissa(double a, int d, int& e) {
    Decimal dec = Decompose(a);
    std::string mant = Round_Digits(dec, d);
    if (int(mant.size()) > d) mant.resize(size_t(d));  // carry: 1000.. with exp10 bumped
    e = dec.exp10;
    return mant;
}

// The fast path: the digits from exact integer arithmetic on the double, for
// the layouts and magnitudes of the report and plot fields, written straight
// into the field. It rounds half away from zero itself, ties included, so it
// never needs the full decimal expansion; outside its range it declines and
// the general path above edits the value.

// 10^k for k = 0..19, the powers of ten of 64 bits.
constexpr int kMaxPow10Int = 19;
constexpr uint64_t Pow10_Int(int k) { return k == 0 ? 1 : 10 * Pow10_Int(k - 1); }
constexpr auto kPow10Int = [] {
    struct Table {
        uint64_t v[kMaxPow10Int + 1];
    } t{};
    for (int k = 0; k <= kMaxPow10Int; ++k) t.v[k] = Pow10_Int(k);
    return t;
}();

// Widest field and most digits of the fast path.
constexpr int kMaxFastWidth = 40;
constexpr int kMaxFastMantissa = 15;

// The integer nearest a 10^s, an exact tie rounded up (away from zero).
bool Scaled_Half_Away(double a, int s, uint64_t& n) { return Scaled_Rounded(a, s, AtTie::kUp, n); }

// The integer nearest a / 10^k for 10^k <= a < 2^63 and k in 1..19, an exact
// tie rounded up, from the integer and fractional parts of a.
bool Divided_Half_Away(double a, int k, uint64_t& n) {
    if (k < 1 || k > kMaxPow10Int || !(a < 0x1p63)) return false;
    const uint64_t P = kPow10Int.v[k];
    const uint64_t I = uint64_t(a);
    const uint64_t q = I / P, r = I % P;
    bool up;
    if (a < 0x1p52) {
        // r + (a - I) is exact: a multiple of the last place of a, below a.
        const double rest = double(r) + (a - double(I));
        up = rest >= 0.5 * double(P);
    } else {
        up = r >= P - r;  // a is an integer
    }
    n = q + (up ? 1 : 0);
    return true;
}

// e with 10^(e-1) <= a < 10^e, for a from 10^-23 to 10^22; false beyond.
bool Decimal_Exponent(double a, int& e) {
    const int biased = int(Bits_Of(a) >> 52) & 0x7ff;
    if (biased == 0 || biased == 0x7ff) return false;
    int e10 = ((biased - 1023) * 78913) >> 18;  // floor(binary exponent x log10(2)): the exponent or one less
    if (e10 + 1 < -kMaxExactPow10 || e10 + 1 > kMaxExactPow10) return false;
    if (At_Least_Pow10(a, e10 + 1)) ++e10;
    e = e10 + 1;
    return true;
}

// "00" to "99", the digits of the numbers below 100.
constexpr auto kDigitPairs = [] {
    struct Table {
        char c[200];
    } t{};
    for (int k = 0; k < 100; ++k) t.c[2 * k] = char('0' + k / 10), t.c[2 * k + 1] = char('0' + k % 10);
    return t;
}();

// The eight decimal digits of v < 10^8, with leading zeros.
void Eight_Digits(char* out, uint32_t v) {
    const uint32_t high = v / 10000, low = v % 10000;
    std::memcpy(out, kDigitPairs.c + 2 * (high / 100), 2);
    std::memcpy(out + 2, kDigitPairs.c + 2 * (high % 100), 2);
    std::memcpy(out + 4, kDigitPairs.c + 2 * (low / 100), 2);
    std::memcpy(out + 6, kDigitPairs.c + 2 * (low % 100), 2);
}

// The sixteen decimal digits of n < 10^16, with leading zeros: a fixed amount
// of work, whatever the value.
constexpr int kFastDigitCount = 16;
void Sixteen_Digits(char* out, uint64_t n) {
    constexpr uint64_t kEight = 100000000;
    Eight_Digits(out, uint32_t(n / kEight));
    Eight_Digits(out + 8, uint32_t(n % kEight));
}

// The number of decimal digits of n, at least 1.
int Decimal_Digits(uint64_t n) {
    const int t = ((64 - std::countl_zero(n | 1)) * 1233) >> 12;  // the count or one more
    return t + 1 - (n < kPow10Int.v[t] ? 1 : 0);
}

// The fields of the fast path are laid out at the end of a scratch space
// filled with blanks: every piece is copied in a fixed number of bytes (the
// digits sixteen at a time, running past the end of the piece into room that
// a later piece or the margin takes), so no step depends on the length of the
// value. The field is the w characters before the end; the character before
// it is a blank.
constexpr int kFieldEnd = 48;                 // the end of the field in the scratch space
constexpr int kScratchSize = kFieldEnd + 16;  // room for copies past the end
static_assert(kMaxFastWidth + 1 <= kFieldEnd);
struct Scratch {
    char c[kScratchSize];
    Scratch() { std::memset(c, ' ', sizeof c); }
    char* end() { return c + kFieldEnd; }
};

// The sixteen digits of n, then sixteen bytes of room: a copy of 16 bytes
// from any of the digits stays inside.
struct Digits {
    char c[2 * kFastDigitCount];
    explicit Digits(uint64_t n) {
        Sixteen_Digits(c, n);
        std::memset(c + kFastDigitCount, '0', kFastDigitCount);
    }
    // The last k digits of n start at last(k) (k <= 16).
    const char* last(int k) const { return c + kFastDigitCount - k; }
};

void Copy16(char* to, const char* from) { std::memcpy(to, from, 16); }

// w asterisks where the body of `len` characters does not fit; the field starts at end - w.
const char* Field_Or_Asterisks(char* end, int len, int w) {
    if (len <= w) return nullptr;
    std::memset(end - w, '*', size_t(w));
    return end - w;
}

// Fw.d from n < 2^52, the value in units of the last decimal (as Layout_F); d <= 16.
const char* Layout_F_Fast(Scratch& s, uint64_t n, bool neg, int d, int w) {
    char* const end = s.end();
    const int whole_digits = std::max(Decimal_Digits(n) - d, 0);  // before the point
    if (n == 0) neg = false;  // no negative zero
    // The leading zero of a value below 1 is kept where the field has room.
    const bool zero = whole_digits == 0 && (d + 2 + (neg ? 1 : 0) <= w || d == 0);
    const int len = (neg ? 1 : 0) + (whole_digits > 0 ? whole_digits : zero ? 1 : 0) + 1 + d;
    if (const char* stars = Field_Or_Asterisks(end, len, w)) return stars;
    const Digits digits(n);
    char* p = end - d - 1 - whole_digits;
    Copy16(p, digits.last(d + whole_digits));  // the whole part (and what the next pieces cover)
    end[-d - 1] = '.';
    Copy16(end - d, digits.last(d));           // the decimals (and margin)
    if (zero) *--p = '0';
    if (neg) *--p = '-';
    return end - w;
}

// Ew.d from n, the d mantissa digits (d <= 15), and the decimal exponent (as Layout_E).
const char* Layout_E_Fast(Scratch& s, uint64_t n, int d, int e, bool neg, int w) {
    char* const end = s.end();
    const int ae = std::abs(e);
    const bool zero = d + 4 + 1 + (neg ? 1 : 0) + 1 <= w;
    const int len = ae > 999 ? w + 1 : (neg ? 1 : 0) + (zero ? 1 : 0) + 1 + d + 4;
    if (const char* stars = Field_Or_Asterisks(end, len, w)) return stars;
    const Digits digits(n);
    char* p = end - 4 - d;
    Copy16(p, digits.last(d));  // the mantissa (and margin the exponent takes)
    if (ae <= 99) {             // "E+xx" up to 99, "+xxx" up to 999
        end[-4] = 'E';
        end[-3] = e < 0 ? '-' : '+';
    } else {
        end[-4] = e < 0 ? '-' : '+';
        end[-3] = char('0' + ae / 100);
    }
    end[-2] = char('0' + ae / 10 % 10);
    end[-1] = char('0' + ae % 10);
    *--p = '.';
    if (zero) *--p = '0';
    if (neg) *--p = '-';
    return end - w;
}

// Fw.d of x in the scratch space; nullptr where the fast path does not apply.
const char* Fast_F(Scratch& s, double x, int w, int d) {
    if (w < 1 || w > kMaxFastWidth) return nullptr;
    if (d < 0) d = 0;
    uint64_t n = 0;
    if (d > kFastDigitCount || !Scaled_Half_Away(std::fabs(x), d, n)) return nullptr;
    return Layout_F_Fast(s, n, std::signbit(x), d, w);
}

// Ew.d of x in the scratch space; nullptr where the fast path does not apply.
const char* Fast_E(Scratch& s, double x, int w, int d) {
    if (w < 1 || w > kMaxFastWidth || d < 1 || d > kMaxFastMantissa) return nullptr;
    const double a = std::fabs(x);
    if (a == 0.0) return Layout_E_Fast(s, 0, d, 0, false, w);
    int e = 0;
    if (!Decimal_Exponent(a, e)) return nullptr;
    uint64_t n = 0;
    if (!(d - e >= 0 ? Scaled_Half_Away(a, d - e, n) : Divided_Half_Away(a, e - d, n))) return nullptr;
    if (n == kPow10Int.v[d]) {  // rounded up to the next power of ten
        n = kPow10Int.v[d - 1];
        ++e;
    }
    return Layout_E_Fast(s, n, d, e, std::signbit(x), w);
}

std::string Edit_F_From(DigitSource from, double x, int w, int d) {
    if (!std::isfinite(x)) return Non_Finite(x, w);
    if (d < 0) d = 0;
    const bool neg = std::signbit(x) && x != 0.0;
    const double a = std::fabs(x);
    if (a == 0.0) return Layout_F("0", false, d, w);
    if (d > kMaxFastDecimals || Tie_At(a, d)) return Edit_F_Exact(x, w, d);
    char buf[kFixedBufferSize];
    char* end = Nearest_Digits(from, buf, sizeof buf, a, false, d);
    if (d > 0) {  // drop the point: the value in units of the last decimal
        std::memmove(end - d - 1, end - d, size_t(d));
        --end;
    }
    return Layout_F(std::string_view(buf, size_t(end - buf)), neg, d, w);
}

std::string Edit_E_From(DigitSource from, double x, int w, int d) {
    if (!std::isfinite(x)) return Non_Finite(x, w);
    if (d < 0) d = 0;
    const bool neg = std::signbit(x) && x != 0.0;
    const double a = std::fabs(x);
    if (a == 0.0) return Layout_E(std::string(size_t(d), '0'), 0, neg, w);
    if (d < 1 || d > kMaxFastDigits) return Edit_E_Exact(x, w, d);
    char buf[kMaxFastDigits + 16];
    char* end = Nearest_Digits(from, buf, sizeof buf, a, true, d - 1);
    // d.ddde+XX: the digits without the point, then the exponent of d.ddd
    char mant[kMaxFastDigits];
    mant[0] = buf[0];
    const char* p = buf + 1;
    if (d > 1) {
        std::memcpy(mant + 1, buf + 2, size_t(d - 1));
        p = buf + 1 + d;
    }
    int x10 = 0;
    for (const char* q = p + 2; q < end; ++q) x10 = 10 * x10 + (*q - '0');
    if (p[1] == '-') x10 = -x10;
    const int e = x10 + 1;
    // A tie is looked for at the rounding position of the exponent found and,
    // after a carry to 1000.., of the exponent one lower.
    if (Tie_At(a, d - e) || Tie_At(a, d - e + 1)) return Edit_E_Exact(x, w, d);
    return Layout_E(std::string_view(mant, size_t(d)), e, neg, w);
}

using FastEdit = const char* (*)(Scratch&, double, int, int);
using GeneralEdit = std::string (*)(DigitSource, double, int, int);

// The field of the fast path, else of the general path with digits from `from`;
// with `blank`, one blank before it.
std::string Edit_Field(FastEdit fast, GeneralEdit general, DigitSource from, bool blank, double x, int w, int d) {
    Scratch s;
    if (const char* field = fast(s, x, w, d)) return blank ? std::string(field - 1, size_t(w + 1)) : std::string(field, size_t(w));
    return blank ? " " + general(from, x, w, d) : general(from, x, w, d);
}

void Edit_Field_Into(FastEdit fast, GeneralEdit general, char* out, double x, int w, int d) {
    if (w < 1) return;
    Scratch s;
    if (const char* field = fast(s, x, w, d))
        std::memcpy(out, field, size_t(w));
    else
        std::memcpy(out, general(kFastDigits, x, w, d).data(), size_t(w));
}

}  // namespace

std::string Edit_F(double x, int w, int d) { return Edit_Field(Fast_F, Edit_F_From, kFastDigits, false, x, w, d); }
std::string Edit_E(double x, int w, int d) { return Edit_Field(Fast_E, Edit_E_From, kFastDigits, false, x, w, d); }
std::string Blank_Edit_F(double x, int w, int d) { return Edit_Field(Fast_F, Edit_F_From, kFastDigits, true, x, w, d); }
std::string Blank_Edit_E(double x, int w, int d) { return Edit_Field(Fast_E, Edit_E_From, kFastDigits, true, x, w, d); }
void Edit_F_Into(char* out, double x, int w, int d) { Edit_Field_Into(Fast_F, Edit_F_From, out, x, w, d); }
void Edit_E_Into(char* out, double x, int w, int d) { Edit_Field_Into(Fast_E, Edit_E_From, out, x, w, d); }
std::string Edit_F_Portable(double x, int w, int d) {
    return Edit_Field(Fast_F, Edit_F_From, DigitSource::kPortable, false, x, w, d);
}
std::string Edit_E_Portable(double x, int w, int d) {
    return Edit_Field(Fast_E, Edit_E_From, DigitSource::kPortable, false, x, w, d);
}

std::string Edit_F_General(double x, int w, int d) { return Edit_F_From(kFastDigits, x, w, d); }
std::string Edit_E_General(double x, int w, int d) { return Edit_E_From(kFastDigits, x, w, d); }

std::string Edit_F_Exact(double x, int w, int d) {
    if (!std::isfinite(x)) return Non_Finite(x, w);
    if (d < 0) d = 0;
    const bool neg = std::signbit(x) && x != 0.0;
    if (x == 0.0) return Layout_F("0", false, d, w);
    return Layout_F(Exact_Units(std::fabs(x), d), neg, d, w);
}

std::string Edit_E_Exact(double x, int w, int d) {
    if (!std::isfinite(x)) return Non_Finite(x, w);
    if (d < 0) d = 0;
    const bool neg = std::signbit(x) && x != 0.0;
    if (x == 0.0) return Layout_E(std::string(size_t(d), '0'), 0, neg, w);
    int e = 0;
    std::string mant = Exact_Mantissa(std::fabs(x), d, e);
    return Layout_E(mant, e, neg, w);
}

std::string Edit_I(int64_t n, int w) {
    char buf[24];
    char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return Fit(std::string_view(buf, size_t(end - buf)), w);
}

}  // namespace tarvex
