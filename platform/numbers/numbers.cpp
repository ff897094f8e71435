#include "platform/numbers/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace platform {

namespace {
// A single-precision print shows at most this many significant digits.
constexpr int significant_digits = 7;
constexpr float whole_digits_limit = 1e7f;
}  // namespace

float round_half_even(float value) {
    // The default floating-point rounding mode rounds to nearest, ties to even.
    return std::nearbyint(value);
}

long long whole_in_range(float value, long long low, long long high, long long fallback) {
    float whole = round_half_even(value);
    if (!std::isfinite(whole) || whole < static_cast<float>(low) || whole > static_cast<float>(high))
        return fallback;
    return static_cast<long long>(whole);
}

std::string shortest_digits(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return "1.701412E+38";  // the largest single a PC prints; never exact
    if (value == 0.0f) return "0";
    // Whole numbers of up to seven digits, the record numbers and codes that fill the
    // game files, print as their plain digits.
    const float magnitude = std::fabs(value);
    if (magnitude < whole_digits_limit && magnitude == std::trunc(magnitude))
        return std::to_string(static_cast<long>(magnitude));

    // Seven significant digits, then trailing zeros dropped: the digits d1..dn and the
    // decimal exponent of d1.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, std::fabs(static_cast<double>(value)));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());

    // The plain form is used when it needs no more than seven digits.
    const int plain_digits = exponent >= 0 ? std::max(n, exponent + 1) : n - exponent - 1;
    std::string out;
    if (plain_digits <= significant_digits) {
        if (exponent >= 0) {
            out = digits.substr(0, std::min(n, exponent + 1));
            if (n < exponent + 1) out.append(exponent + 1 - n, '0');
            if (n > exponent + 1) out.append(".").append(digits, static_cast<std::size_t>(exponent + 1));
        } else {
            out.append(".").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
        }
    } else {
        out = digits.substr(0, 1);
        if (n > 1) out.append(".").append(digits, 1);
        char exp_text[16];
        std::snprintf(exp_text, sizeof exp_text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp_text;
    }
    return out;
}

namespace {
// The number form of a whole number of up to seven digits, the record numbers and codes
// that fill the game files, built in one string; nothing for any other value.
bool whole_number_form(float value, bool trailing_blank, std::string& out) {
    const float magnitude = std::fabs(value);
    if (!(magnitude < whole_digits_limit) || magnitude != std::trunc(magnitude) || magnitude == 0.0f) return false;
    char text[significant_digits + 2];
    text[0] = std::signbit(value) ? '-' : ' ';
    char* end = std::to_chars(text + 1, std::end(text), static_cast<long>(magnitude)).ptr;
    if (trailing_blank) *end++ = ' ';
    out.assign(text, end);
    return true;
}
}  // namespace

std::string number_form_bare(float value) {
    std::string form;
    if (whole_number_form(value, false, form)) return form;
    form.assign(1, std::signbit(value) && value != 0.0f ? '-' : ' ');
    return form.append(shortest_digits(value));
}

std::string number_form(float value) {
    std::string form;
    if (whole_number_form(value, true, form)) return form;
    return number_form_bare(value) + " ";
}

std::string right_aligned(long long value, int width) {
    char digits[std::numeric_limits<long long>::digits10 + 2];  // a sign and 19 digits at most
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    std::string text(width > static_cast<int>(length) ? static_cast<std::size_t>(width) - length : 0, ' ');
    text.append(digits, length);
    return text;
}

std::size_t decimal_length(std::string_view text) {
    std::size_t i = 0;
    auto digit_at = [&](std::size_t k) {
        return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k]));
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa_digits = 0;
    while (digit_at(i)) ++i, ++mantissa_digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit_at(i)) ++i, ++mantissa_digits;
    }
    if (mantissa_digits == 0) return 0;
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        if (digit_at(k)) {
            while (digit_at(k)) ++k;
            i = k;
        }
    }
    return i;
}

float read_decimal(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    text.remove_prefix(start);
    std::size_t length = decimal_length(text);
    if (length == 0) return 0.0f;
    // Whole numbers of up to seven digits, most numbers of a source, are exact in single
    // precision: no need to go through the general reading.
    const bool negative = text.front() == '-';
    const std::size_t sign = text.front() == '-' || text.front() == '+' ? 1 : 0;
    if (length - sign <= static_cast<std::size_t>(significant_digits)) {
        long whole = 0;
        const auto [end, error] = std::from_chars(text.data() + sign, text.data() + length, whole);
        if (error == std::errc{} && end == text.data() + length) {
            const float magnitude = static_cast<float>(whole);
            return negative ? -magnitude : magnitude;
        }
    }
    std::string number(text.substr(0, length));
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    float value = std::strtof(number.c_str(), nullptr);
    // An overflow saturates at the largest single value instead of becoming infinite.
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    return value;
}

}  // namespace platform
