/*
 * Reads wall time and converts between UTC, local time and calendar fields, with 64-bit ticks as
 * the common currency. WallClock::Current picks the installed clock or falls back to a built-in
 * SystemClock, and the local-time methods are built on two virtual calls, UtcNowTicks and
 * UtcOffsetAt, so a clock supplies only those. The calendar functions need no clock: they count
 * days from the Unix epoch and shift to or from the tick origin.
 */
#include "engine/clock/WallClock.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

std::shared_ptr<WallClock>& Installed() {
    static std::shared_ptr<WallClock> clock;
    return clock;
}

// Rounds the quotient down, where plain division truncates toward zero: FloorDiv(-1, 60) is -1,
// not 0. Instants before 1970 therefore fall in the right second and day. `b` must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

// The reference can dangle once Install replaces the clock it came from, so fetch it anew instead
// of keeping it.
WallClock& WallClock::Current() {
    static SystemClock system;
    auto& c = Installed();
    return c ? *c : static_cast<WallClock&>(system);
}

void WallClock::Install(std::shared_ptr<WallClock> clock) { Installed() = std::move(clock); }

std::int64_t WallClock::LocalNowTicks() const { return ToLocal(UtcNowTicks()); }

std::int64_t WallClock::ToUtc(std::int64_t localTicks) const {
    // The offset at the guessed instant, refined once; in a repeated hour take the earlier instant.
    std::int64_t guess = localTicks - UtcOffsetAt(localTicks);
    // Example: the offset drops from +2 h to +1 h at 01:00 UTC, and local 02:30 occurs twice. The
    // guess and `refined` both give 01:30 UTC, the probe an hour before finds +2 h and gives 00:30
    // UTC, which maps back to 02:30 and is returned.
    std::int64_t refined = localTicks - UtcOffsetAt(guess);
    std::int64_t earlier = localTicks - UtcOffsetAt(refined - kTicksPerHour);
    // The round trip rejects a probe that picked up an offset not in force at its own result.
    if (ToLocal(earlier) == localTicks && earlier < refined) return earlier;
    return refined;
}

int WallClock::MinuteOfHour() const {
    const std::int64_t local = LocalNowTicks();
    // Tick 0 lies on a whole hour, so whole minutes modulo 60 are the minute of the hour.
    return static_cast<int>(FloorDiv(local, kTicksPerMinute) % 60);
}

std::int64_t SystemClock::UtcNowTicks() const {
    // Seconds and nanoseconds apart: a count of nanoseconds in 64 bits covers only 1678 to 2262.
    timespec now{};
    // A failed read gives 1970-01-01, not an error.
    if (clock_gettime(CLOCK_REALTIME, &now) != 0) return kUnixEpochTicks;
    return TicksFromUnixTime(now.tv_sec, now.tv_nsec);
}

std::int64_t SystemClock::UtcOffsetAt(std::int64_t utcTicks) const {
    // Half a second before 1970 must ask for second -1; truncation would ask for 0.
    const std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is seconds east of UTC with daylight saving included, so zones ahead of UTC are
    // positive.
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t FixedZoneClock::UtcOffsetAt(std::int64_t utcTicks) const {
    std::int64_t offset = baseOffset_;
    // Relies on `changes_` being sorted: the last change at or before the instant wins, and the
    // first later one ends the search. Before the first change the base offset holds.
    for (const auto& [from, off] : changes_) {
        if (utcTicks >= from) offset = off;
        else break;
    }
    return offset;
}

void FixedZoneClock::AddOffsetChange(std::int64_t fromUtcTicks, std::int64_t offsetTicks) {
    changes_.emplace_back(fromUtcTicks, offsetTicks);
    // Pairs sort by instant, then offset, so of two changes at one instant the larger offset takes
    // effect.
    std::sort(changes_.begin(), changes_.end());
}

std::int64_t TicksFromUnixTime(std::int64_t seconds, std::int64_t nanoseconds) {
    constexpr std::int64_t kFirstSecond = -kUnixEpochTicks / kTicksPerSecond;
    constexpr std::int64_t kLastSecond = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
    // Limits are tested in seconds, before the multiplication, so an extreme input cannot overflow
    // it.
    if (seconds < kFirstSecond) return 0;
    if (seconds > kLastSecond) return kMaxTicks;
    return kUnixEpochTicks + seconds * kTicksPerSecond + nanoseconds / 100;
}

std::int64_t TicksFromDate(int year, int month, int day, int hour, int minute, int second) {
    // Days from civil (H. Hinnant's algorithm), shifted to 0001-01-01.
    const int y = year - (month <= 2 ? 1 : 0);
    // Subtracting 399 turns truncation into rounding down for negative years: -1 gives era -1.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Years here begin in March, which puts the leap day last: March 1 is day 0, January 1 is day
    // 306.
    const unsigned doy = (153u * static_cast<unsigned>(month + (month > 2 ? -3 : 9)) + 2u) / 5u +
                         static_cast<unsigned>(day) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    // 146097 is the days in 400 years, 719468 the days from 0000-03-01 to 1970-01-01. For
    // 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and the sum is 0.
    const std::int64_t daysSinceUnix = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return kUnixEpochTicks + daysSinceUnix * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
           static_cast<std::int64_t>(second) * kTicksPerSecond;
}

CivilTime CivilFromTicks(std::int64_t ticks) {
    // Civil from days (H. Hinnant's algorithm).
    const std::int64_t days = FloorDiv(ticks - kUnixEpochTicks, kTicksPerDay);
    // Never negative, because `days` was rounded down.
    const std::int64_t inDay = ticks - kUnixEpochTicks - days * kTicksPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections remove leap days before dividing, so the last day of a cycle stays in its
    // year: doe 146096 gives 145999 / 365 = 399, not 400.
    const unsigned yoe = (doe - doe / 1460u + doe / 36524u - doe / 146096u) / 365u;
    const unsigned doy = doe - (365u * yoe + yoe / 4u - yoe / 100u);
    const unsigned mp = (5u * doy + 2u) / 153u;
    CivilTime t;
    t.day = static_cast<int>(doy - (153u * mp + 2u) / 5u + 1u);
    t.month = static_cast<int>(mp < 10u ? mp + 3u : mp - 9u);
    // January and February end a March-based year, so they belong to the next calendar year.
    t.year = static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2 ? 1 : 0);
    const std::int64_t seconds = inDay / kTicksPerSecond;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

std::string DateTimeText(std::int64_t ticks) {
    const CivilTime t = CivilFromTicks(ticks);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04lld %02d:%02d:%02d", t.month, t.day, static_cast<long long>(t.year),
                  t.hour, t.minute, t.second);
    return buf;
}

}  // namespace engine
