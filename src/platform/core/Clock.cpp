/*
 * Keeps local time as a plain count of seconds and converts it to and from two text formats. Now
 * reads either a fixed time, moved only by Advance, or the system clock, depending on g_fixed.
 * Both parsers check their fields with Valid before DaysFromCivil does the arithmetic, and both
 * formatters go back through CivilFromDays. The state is global and unlocked.
 */
#include "platform/core/Clock.h"

#include <cstdio>
#include <ctime>

namespace tr {

namespace {
bool g_fixed = false;
// Kept as a double so that frame steps of a fraction of a second add up; Now drops the fraction.
double g_seconds = 0;
double g_offset = 0;  // added to the system clock when a start time was given for the window

// Days from civil date (proleptic Gregorian), so no time zone functions are involved.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4, yoe 369 and doy 306, so doe is 135080 and 4 * 146097 + 135080 -
    // 719468 gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int* y, int* m, int* d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 gives the year: doe 135080 becomes 134991,
    // and yoe 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = static_cast<int>(yy + (*m <= 2));
}

bool Valid(int y, int mo, int d, int h, int mi, int s) {
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays. The table allows 29 days in February, and the
    // last clause refuses that day outside leap years: 1900 fails, 2000 passes.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= kDays[mo - 1] && h >= 0 && h < 24 &&
           mi >= 0 && mi < 60 && s >= 0 && s < 60 &&
           !(mo == 2 && d == 29 && !((y % 4 == 0 && y % 100 != 0) || y % 400 == 0));
}

int64_t SystemLocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    // The local fields are counted as if they had no zone, so the result jumps when local time
    // does, as at a daylight saving change.
    return DaysFromCivil(lt.tm_year + 1900, static_cast<unsigned>(lt.tm_mon + 1),
                         static_cast<unsigned>(lt.tm_mday)) *
               86400 +
           lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec;
}
}  // namespace

int64_t Clock::Now() {
    if (g_fixed) return static_cast<int64_t>(g_seconds);
    return SystemLocalNow() + static_cast<int64_t>(g_offset);
}
void Clock::SetFixed(int64_t s) {
    g_fixed = true;
    g_seconds = static_cast<double>(s);
}
void Clock::UseSystemClock() {
    g_fixed = false;
}
void Clock::Advance(double seconds) {
    // Does nothing on the system clock, so Engine::Frame can call it every frame.
    if (g_fixed) g_seconds += seconds;
}
bool Clock::IsFixed() {
    return g_fixed;
}
void Clock::Reset() {
    g_fixed = false;
    g_seconds = 0;
    g_offset = 0;
}

bool Clock::ParseIso(const std::string& text, int64_t* out) {
    int y, mo, d, h, mi, s;
    char tail;
    // The final %c catches trailing text: a clean string fills six fields, while one ending in "Z"
    // fills seven and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    if (!Valid(y, mo, d, h, mi, s)) return false;
    *out = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 +
           mi * 60 + s;
    return true;
}

std::string Clock::FormatIso(int64_t t) {
    // Rounds down for times before 1970 too: -1 gives day -1 and 86399 seconds, which is 23:59:59
    // on 1969-12-31.
    int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    int64_t rem = t - days * 86400;
    int y, m, d;
    CivilFromDays(days, &y, &m, &d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, static_cast<int>(rem / 3600),
                  static_cast<int>(rem / 60 % 60), static_cast<int>(rem % 60));
    return buf;
}

std::string Clock::FormatGeneral(int64_t t) {
    int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    int64_t rem = t - days * 86400;
    int y, m, d;
    CivilFromDays(days, &y, &m, &d);
    int h = static_cast<int>(rem / 3600);
    int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", m, d, y, h12,
                  static_cast<int>(rem / 60 % 60), static_cast<int>(rem % 60), h < 12 ? "AM" : "PM");
    return buf;
}

bool Clock::ParseGeneral(const std::string& text, int64_t* out) {
    int m, d, y, h, mi, s, n = 0;
    char ap[3] = {0};
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &m, &d, &y, &h, &mi, &s, ap, &n) != 7)
        return false;
    // %n holds the number of characters read, so anything after AM or PM is refused.
    if (static_cast<size_t>(n) != text.size()) return false;
    std::string a = ap;
    if ((a != "AM" && a != "PM") || h < 1 || h > 12) return false;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    int h24 = h % 12 + (a == "PM" ? 12 : 0);
    if (!Valid(y, m, d, h24, mi, s)) return false;
    *out = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400 + h24 * 3600 +
           mi * 60 + s;
    return true;
}

}  // namespace tr
