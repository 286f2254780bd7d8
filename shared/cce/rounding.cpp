#include "cce/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cce {

namespace {

// The 15 significant digits and the decimal exponent of a finite, non-zero
// value: value = 0.d0 d1 … d14 × 10^(exp + 1), i.e. d0 stands at 10^exp.
struct Digits {
    bool negative = false;
    char digits[15];
    int exp = 0;
};

Digits digitsOf(double value)
{
    char buf[64];
    // Scientific form with 14 digits after the point: d.dddddddddddddde±XX.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string s(buf, res.ptr);
    Digits d;
    std::size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    int n = 0;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] >= '0' && s[i] <= '9' && n < 15) d.digits[n++] = s[i];
    for (; n < 15; ++n) d.digits[n] = '0';
    d.exp = std::atoi(s.c_str() + s.find('e') + 1);
    return d;
}

double fromDecimal(bool negative, long long mantissa, int exp10)
{
    // Let the standard conversion find the double nearest to mantissa × 10^exp10.
    std::string t = std::to_string(mantissa) + "e" + std::to_string(exp10);
    double out = 0;
    std::from_chars(t.data(), t.data() + t.size(), out);
    if (out == 0) return 0.0;   // never a negative zero
    return negative ? -out : out;
}

} // namespace

double fifteenDigits(double value)
{
    if (!std::isfinite(value) || value == 0) return value == 0 ? 0.0 : value;
    Digits d = digitsOf(value);
    long long m = std::stoll(std::string(d.digits, 15));
    return fromDecimal(d.negative, m, d.exp - 14);
}

double roundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    if (value == 0) return 0.0;
    if (decimals < 0) decimals = 0;
    Digits d = digitsOf(value);
    // Number of the 15 digits that lie at or above the 10^-decimals place.
    const int keep = d.exp + decimals + 1;
    if (keep >= 15) return fifteenDigits(value);
    if (keep < 0) return 0.0;   // below half a unit of the last place

    long long kept = 0;
    for (int i = 0; i < keep; ++i) kept = kept * 10 + (d.digits[i] - '0');
    const char first = d.digits[keep];
    bool restNonZero = false;
    for (int i = keep + 1; i < 15; ++i)
        if (d.digits[i] != '0') restNonZero = true;
    bool up = false;
    if (first > '5')
        up = true;
    else if (first == '5')
        up = restNonZero || (kept % 2 != 0);   // an exact half goes to the even neighbour
    if (up) ++kept;
    if (kept == 0) return 0.0;
    return fromDecimal(d.negative, kept, -decimals);
}

QString decimalText(double value)
{
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, fifteenDigits(value), std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, int(res.ptr - buf));
    return s;
}

} // namespace cce
