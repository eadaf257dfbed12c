#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Wall time as 100 ns ticks since 0001-01-01 00:00.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;
    // The offset from UTC in force at a UTC instant.
    virtual std::int64_t UtcOffsetAt(std::int64_t utcTicks) const = 0;

    std::int64_t LocalNowTicks() const;
    std::int64_t ToLocal(std::int64_t utcTicks) const { return utcTicks + UtcOffsetAt(utcTicks); }
    // Local time back to UTC (in a repeated hour, the earlier instant).
    std::int64_t ToUtc(std::int64_t localTicks) const;
    int MinuteOfHour() const;  // 0..59 of local now

    // The clock the game reads; the system clock unless a test installs another.
    static WallClock& Current();
    static void Install(std::shared_ptr<WallClock> clock);  // nullptr restores the system clock
};

// The device's clock and time zone.
class SystemClock final : public WallClock {
public:
    std::int64_t UtcNowTicks() const override;
    std::int64_t UtcOffsetAt(std::int64_t utcTicks) const override;
};

// A settable clock in a fixed zone, with optional offset changes (tests).
class FixedZoneClock final : public WallClock {
public:
    explicit FixedZoneClock(std::int64_t utcNowTicks, std::int64_t offsetTicks = 0)
        : now_(utcNowTicks), baseOffset_(offsetTicks) {}
    std::int64_t UtcNowTicks() const override { return now_; }
    std::int64_t UtcOffsetAt(std::int64_t utcTicks) const override;

    void SetUtcNow(std::int64_t ticks) { now_ = ticks; }
    void Advance(std::int64_t ticks) { now_ += ticks; }
    // From the UTC instant on, the offset is the given one (e.g. a daylight-saving change).
    void AddOffsetChange(std::int64_t fromUtcTicks, std::int64_t offsetTicks);

private:
    std::int64_t now_;
    std::int64_t baseOffset_;
    std::vector<std::pair<std::int64_t, std::int64_t>> changes_;  // sorted by instant
};

// Ticks of a POSIX time (seconds since 1970-01-01 and the nanoseconds into that second), held within
// 0001-01-01 to 9999-12-31.
std::int64_t TicksFromUnixTime(std::int64_t seconds, std::int64_t nanoseconds);
// Ticks of a calendar date and time (proleptic Gregorian).
std::int64_t TicksFromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// A date and time on the calendar (proleptic Gregorian).
struct CivilTime {
    std::int64_t year = 1;
    int month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
// The calendar date and time of a tick count (the inverse of TicksFromDate, to the second).
CivilTime CivilFromTicks(std::int64_t ticks);
// The default text form of a date and time: "MM/dd/yyyy HH:mm:ss" ("01/31/2024 13:05:09").
std::string DateTimeText(std::int64_t ticks);

}  // namespace engine
