// The printf formats of the original run time, built on std::to_chars so that
// neither the locale nor this machine's C library shows through.
//
// std::to_chars with a precision rounds on the exact binary value, but sends
// exact ties to the even digit, whereas the original run time sends them away
// from zero ("%.2f" of 0.125 is "0.13"). An exact tie can only happen when the
// value's exact decimal expansion ends with a 5 right after the last digit
// kept; that is cheap to recognise from the bits of the double, and then one
// more digit, which is exact, is asked for and rounded up by hand.
#include "platform/crt.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace crt {

namespace {

// Past 1074 decimals every digit of a double is 0.
constexpr int maxRealPrecision = 1100;
// Widths and precisions beyond this are taken as this.
constexpr int maxField = 65536;
// Room for a double with maxRealPrecision decimals in fixed notation (309
// whole digits), one carry digit and the exponent.
constexpr int realBufferSize = maxRealPrecision + 340;

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alt = false;
    bool wide = false; // ll or I64: %u and %x take 64 bits, not 32
    int width = 0;
    int precision = -1;
    char conv = 0;
};

long long toWhole(const FormatArg& arg)
{
    if (const auto* i = std::get_if<long long>(&arg))
        return *i;
    if (const auto* d = std::get_if<double>(&arg)) {
        if (std::isnan(*d))
            return 0;
        if (*d >= 9223372036854775808.0)
            return LLONG_MAX;
        if (*d <= -9223372036854775808.0)
            return LLONG_MIN;
        return static_cast<long long>(*d); // toward zero
    }
    const auto text = std::get<std::string_view>(arg);
    long long v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

double toReal(const FormatArg& arg)
{
    if (const auto* d = std::get_if<double>(&arg))
        return *d;
    if (const auto* i = std::get_if<long long>(&arg))
        return static_cast<double>(*i);
    const auto text = std::get<std::string_view>(arg);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// True when a (finite, >= 0) lies exactly halfway between two multiples of
// 10^r, i.e. its exact decimal expansion is ...d5000... with the 5 at 10^(r-1).
bool isTieAt(double a, int r)
{
    if (a == 0)
        return false;
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    // a = m * 2^e with m odd.
    e += std::countr_zero(mantissa);
    if (e < 0) {
        // m * 2^e = m * 5^-e / 10^-e, and m * 5^-e is odd: the expansion
        // ends with a 5 at 10^e.
        return e == r - 1;
    }
    // A whole number has no digits below 10^0.
    if (r <= 0)
        return false;
    if (a < 18446744073709551616.0) {
        if (r >= 20) // 5 * 10^19 is above every 64-bit number
            return false;
        const auto u = static_cast<std::uint64_t>(a);
        std::uint64_t half = 5;
        for (int i = 1; i < r; ++i)
            half *= 10;
        return u % (2 * half) == half;
    }
    // Larger whole numbers: look at their exact digits.
    char digits[320];
    const auto res = std::to_chars(digits, digits + sizeof digits, a, std::chars_format::fixed, 0);
    const auto n = res.ptr - digits;
    if (r > n || digits[n - r] != '5')
        return false;
    return std::all_of(digits + n - r + 1, res.ptr, [](char c) { return c == '0'; });
}

// Adds one unit in the last digit of the len characters at buf (digits and
// perhaps a point). Returns true when the carry runs out of the first digit,
// leaving every digit '0'.
bool incrementLast(char* buf, std::ptrdiff_t len)
{
    for (auto i = len - 1; i >= 0; --i) {
        if (buf[i] == '.')
            continue;
        if (buf[i] != '9') {
            ++buf[i];
            return false;
        }
        buf[i] = '0';
    }
    return true;
}

// Writes a (finite, >= 0) with prec decimals into buf; returns the length.
std::ptrdiff_t roundFixed(double a, int prec, char* buf)
{
    char* const end = buf + realBufferSize - 1; // one left for a carry
    const bool tie = isTieAt(a, -prec);
    // On a tie the extra digit makes the text exact: it is the 5, dropped
    // here (with the point when there are no decimals) and rounded up.
    const auto res = std::to_chars(buf, end, a, std::chars_format::fixed, tie ? prec + 1 : prec);
    auto len = res.ptr - buf;
    if (tie) {
        len -= prec == 0 ? 2 : 1;
        if (incrementLast(buf, len)) {
            std::memmove(buf + 1, buf, static_cast<std::size_t>(len));
            buf[0] = '1';
            ++len;
        }
    }
    return len;
}

struct Scientific {
    std::ptrdiff_t len; // of the mantissa "d.ddd" at the start of the buffer
    int exponent;
};

// Writes the mantissa of a (finite, >= 0) with prec decimals into buf.
Scientific roundScientific(double a, int prec, char* buf)
{
    char* const end = buf + realBufferSize;
    auto res = std::to_chars(buf, end, a, std::chars_format::scientific, prec);
    auto mantissaEnd = [&] { return std::find(buf, res.ptr, 'e'); };
    auto exponentOf = [&](const char* e) {
        int x = 0;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, x);
        return x;
    };
    const char* e = mantissaEnd();
    Scientific s{e - buf, exponentOf(e)};
    // Rounding here cannot change the exponent in a way that hides a tie: a
    // carry to the next power of ten happens with either rule.
    if (isTieAt(a, s.exponent - prec)) {
        res = std::to_chars(buf, end, a, std::chars_format::scientific, prec + 1);
        e = mantissaEnd();
        s.len = prec == 0 ? 1 : e - buf - 1;
        if (incrementLast(buf, s.len)) { // 9.995 -> 10.00 is 1.000 times ten
            buf[0] = '1';
            ++s.exponent;
        }
    }
    return s;
}

void appendExponent(std::string& out, char letter, int x)
{
    out += letter;
    out += x < 0 ? '-' : '+';
    x = std::abs(x);
    char digits[8];
    const auto res = std::to_chars(digits, digits + sizeof digits, x);
    for (auto n = res.ptr - digits; n < 3; ++n)
        out += '0';
    out.append(digits, res.ptr);
}

// Drops the trailing zeros of the decimals in out from position from on,
// and the point when no decimal is left.
void trimDecimals(std::string& out, std::size_t from)
{
    if (out.find('.', from) == std::string::npos)
        return;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.')
        out.pop_back();
}

// C's %g: the exponent x of the value rounded to p significant digits picks
// fixed notation with p - 1 - x decimals when p > x >= -4, else scientific
// with p - 1 decimals; then the trailing zeros go, unless '#'.
void appendGeneral(std::string& out, double a, const Spec& s, char* buf)
{
    int p = s.precision < 0 ? 6 : std::max(s.precision, 1);
    p = std::min(p, maxRealPrecision);
    const auto sci = roundScientific(a, p - 1, buf);
    const int x = sci.exponent;
    const std::size_t start = out.size();
    if (x < p && x >= -4) {
        // Same rounding place as the scientific digits: only the point moves.
        auto count = static_cast<std::size_t>(sci.len);
        if (count > 1) {
            std::memmove(buf + 1, buf + 2, count - 2); // drop the point
            --count;
        }
        if (x >= 0) {
            const auto whole = static_cast<std::size_t>(x) + 1;
            out.append(buf, whole);
            if (count > whole || s.alt) {
                out += '.';
                out.append(buf + whole, count - whole);
            }
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-x - 1), '0');
            out.append(buf, count);
        }
        if (!s.alt)
            trimDecimals(out, start);
    } else {
        out.append(buf, static_cast<std::size_t>(sci.len));
        if (s.alt && p == 1)
            out += '.';
        if (!s.alt)
            trimDecimals(out, start);
        appendExponent(out, s.conv == 'G' ? 'E' : 'e', x);
    }
}

// The original run time's texts for infinities and NaNs, "1.#INF00" for %f,
// with the letters counted as decimals.
void appendNotFinite(std::string& out, double v, const Spec& s)
{
    const char* text = std::isinf(v) ? "1.#INF"
        : std::bit_cast<std::uint64_t>(v) == 0xFFF8000000000000u ? "1.#IND"
                                                                 : "1.#QNAN";
    out += text;
    const char conv = static_cast<char>(s.conv | 0x20);
    if (conv == 'g')
        return;
    const int prec = std::min(s.precision < 0 ? 6 : s.precision, maxRealPrecision);
    for (auto n = static_cast<int>(std::strlen(text)) - 2; n < prec; ++n)
        out += '0';
    if (conv == 'e')
        appendExponent(out, s.conv == 'E' ? 'E' : 'e', 0);
}

// Pads what was appended to out from start on (sign first) to the width.
void pad(std::string& out, std::size_t start, std::size_t signLength, std::size_t visible,
         const Spec& s, bool zeros)
{
    if (static_cast<std::size_t>(s.width) <= visible)
        return;
    const auto n = static_cast<std::size_t>(s.width) - visible;
    if (s.left)
        out.append(n, ' ');
    else if (zeros)
        out.insert(start + signLength, n, '0');
    else
        out.insert(start, n, ' ');
}

std::size_t appendSign(std::string& out, bool negative, const Spec& s)
{
    if (negative)
        out += '-';
    else if (s.plus)
        out += '+';
    else if (s.space)
        out += ' ';
    else
        return 0;
    return 1;
}

void appendReal(std::string& out, double v, const Spec& s)
{
    const std::size_t start = out.size();
    const std::size_t sign = appendSign(out, std::signbit(v), s);
    if (!std::isfinite(v)) {
        appendNotFinite(out, v, s);
        pad(out, start, sign, out.size() - start, s, false);
        return;
    }
    const double a = std::fabs(v);
    char buf[realBufferSize];
    const int prec = std::min(s.precision < 0 ? 6 : s.precision, maxRealPrecision);
    switch (s.conv) {
    case 'f':
    case 'F':
        out.append(buf, static_cast<std::size_t>(roundFixed(a, prec, buf)));
        if (s.alt && prec == 0)
            out += '.';
        break;
    case 'e':
    case 'E': {
        const auto sci = roundScientific(a, prec, buf);
        out.append(buf, static_cast<std::size_t>(sci.len));
        if (s.alt && prec == 0)
            out += '.';
        appendExponent(out, s.conv, sci.exponent);
        break;
    }
    default:
        appendGeneral(out, a, s, buf);
        break;
    }
    pad(out, start, sign, out.size() - start, s, s.zero && !s.left);
}

void appendWhole(std::string& out, const FormatArg& arg, const Spec& s)
{
    const long long v = toWhole(arg);
    bool negative = false;
    unsigned long long magnitude = 0;
    int base = 10;
    switch (s.conv) {
    case 'd':
    case 'i':
        negative = v < 0;
        magnitude = negative ? 0ull - static_cast<unsigned long long>(v)
                             : static_cast<unsigned long long>(v);
        break;
    default: // u x X: the bits of an unsigned int, or of 64 bits with ll
        magnitude = s.wide ? static_cast<unsigned long long>(v)
                           : static_cast<unsigned int>(v);
        base = s.conv == 'u' ? 10 : 16;
        break;
    }
    const std::size_t start = out.size();
    const std::size_t sign = s.conv == 'd' || s.conv == 'i' ? appendSign(out, negative, s) : 0;
    char digits[32];
    auto res = std::to_chars(digits, digits + sizeof digits, magnitude, base);
    if (s.conv == 'X')
        std::transform(digits, res.ptr, digits, [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    if (s.precision == 0 && magnitude == 0)
        res.ptr = digits; // C prints no digit for 0 with precision 0
    const auto count = static_cast<int>(res.ptr - digits);
    if (s.precision > count)
        out.append(static_cast<std::size_t>(s.precision - count), '0');
    out.append(digits, res.ptr);
    pad(out, start, sign, out.size() - start, s, s.zero && !s.left && s.precision < 0);
}

bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters, not bytes, count for the width and the precision of texts, as
// each was one byte in the original code page.
void appendText(std::string& out, std::string_view text, const Spec& s)
{
    std::size_t end = 0;
    std::size_t chars = 0;
    while (end < text.size() && (s.precision < 0 || chars < static_cast<std::size_t>(s.precision))) {
        ++end;
        while (end < text.size() && isContinuation(text[end]))
            ++end;
        ++chars;
    }
    const std::size_t start = out.size();
    out.append(text, 0, end);
    pad(out, start, 0, chars, s, false);
}

void appendCharacter(std::string& out, const FormatArg& arg, const Spec& s)
{
    std::string_view text;
    char utf8[2];
    if (const auto* t = std::get_if<std::string_view>(&arg)) {
        text = *t;
    } else {
        // A code of the original code page; below 256 it is the same in
        // Unicode for every letter the programs use.
        const auto code = static_cast<unsigned char>(toWhole(arg));
        if (code < 0x80) {
            utf8[0] = static_cast<char>(code);
            text = std::string_view(utf8, 1);
        } else {
            utf8[0] = static_cast<char>(0xC0 | (code >> 6));
            utf8[1] = static_cast<char>(0x80 | (code & 0x3F));
            text = std::string_view(utf8, 2);
        }
    }
    Spec one = s;
    one.precision = 1;
    appendText(out, text, one);
}

void appendArgument(std::string& out, const FormatArg& arg, const Spec& s)
{
    switch (s.conv) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        appendWhole(out, arg, s);
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        appendReal(out, toReal(arg), s);
        break;
    case 'c':
        appendCharacter(out, arg, s);
        break;
    default: { // 's'
        if (const auto* t = std::get_if<std::string_view>(&arg)) {
            appendText(out, *t, s);
            break;
        }
        // A number given for a text is shown as %i or %g would show it.
        Spec number;
        number.conv = std::holds_alternative<long long>(arg) ? 'i' : 'g';
        std::string shown;
        appendArgument(shown, arg, number);
        appendText(out, shown, s);
        break;
    }
    }
}

int clampField(long long v)
{
    return static_cast<int>(std::min<long long>(v, maxField));
}

} // namespace

std::string formatv(std::string_view fmt, std::initializer_list<FormatArg> args)
{
    std::string out;
    out.reserve(fmt.size() + 16);
    const FormatArg* next = args.begin();
    const std::size_t n = fmt.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t percent = fmt.find('%', i);
        if (percent == std::string_view::npos) {
            out.append(fmt, i);
            break;
        }
        out.append(fmt, i, percent - i);
        i = percent + 1;
        if (i >= n)
            break;
        if (fmt[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec s;
        for (; i < n; ++i) {
            const char c = fmt[i];
            if (c == '-')
                s.left = true;
            else if (c == '+')
                s.plus = true;
            else if (c == ' ')
                s.space = true;
            else if (c == '0')
                s.zero = true;
            else if (c == '#')
                s.alt = true;
            else
                break;
        }
        auto number = [&] {
            long long v = 0;
            while (i < n && fmt[i] >= '0' && fmt[i] <= '9')
                v = std::min<long long>(v * 10 + (fmt[i++] - '0'), maxField);
            return static_cast<int>(v);
        };
        if (i < n && fmt[i] == '*') {
            ++i;
            long long w = next != args.end() ? toWhole(*next++) : 0;
            if (w < 0) {
                s.left = true;
                w = w == LLONG_MIN ? LLONG_MAX : -w;
            }
            s.width = clampField(w);
        } else {
            s.width = number();
        }
        if (i < n && fmt[i] == '.') {
            ++i;
            if (i < n && fmt[i] == '*') {
                ++i;
                const long long p = next != args.end() ? toWhole(*next++) : 0;
                s.precision = p < 0 ? -1 : clampField(p);
            } else {
                s.precision = number();
            }
        }
        // Sizes: h hh l ll L j z t w and Microsoft's I I32 I64.
        while (i < n) {
            const char c = fmt[i];
            if (c == 'l' && i + 1 < n && fmt[i + 1] == 'l') {
                s.wide = true;
                i += 2;
            } else if (c == 'I' && fmt.substr(i + 1, 2) == "64") {
                s.wide = true;
                i += 3;
            } else if (c == 'I' && fmt.substr(i + 1, 2) == "32") {
                i += 3;
            } else if (c == 'j') {
                s.wide = true;
                ++i;
            } else if (std::string_view("hlLztwI").find(c) != std::string_view::npos) {
                ++i;
            } else {
                break;
            }
        }
        if (i >= n)
            break;
        s.conv = fmt[i++];
        if (std::string_view("diuxXfFeEgGsc").find(s.conv) == std::string_view::npos) {
            // The original run time printed an unknown conversion's letter.
            out += s.conv;
            continue;
        }
        if (next == args.end())
            continue; // a missing argument prints nothing
        appendArgument(out, *next++, s);
    }
    return out;
}

} // namespace crt
