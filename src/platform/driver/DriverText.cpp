/*
 * Parses outside text strictly, turning the exceptions of the standard conversions into a plain
 * false.
 */
#include "platform/driver/DriverText.h"

#include <cmath>

namespace tr::drivertext {

bool ToFloat(const std::string& s, float* out) {
    try {
        size_t n = 0;
        float v = std::stof(s, &n);
        // "12px" stops at n = 2 of 4 and fails; "inf" and "nan" parse, so finiteness is tested
        // apart.
        if (n != s.size() || !std::isfinite(v)) return false;
        *out = v;
        return true;
    } catch (...) {
        return false;
    }
}

bool ToInt(const std::string& s, long long* out) {
    try {
        size_t n = 0;
        long long v = std::stoll(s, &n);
        if (n != s.size()) return false;
        *out = v;
        return true;
    } catch (...) {
        return false;
    }
}

bool ToIntIn(const std::string& s, long long lo, long long hi, long long* out) {
    // A number out of range has already been stored in *out when this returns false.
    return ToInt(s, out) && *out >= lo && *out <= hi;
}

std::string Shortened(const std::string& line) {
    std::string out = line.size() > 120 ? line.substr(0, 120) + "..." : line;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

}  // namespace tr::drivertext
