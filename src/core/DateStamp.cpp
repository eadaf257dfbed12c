/*
 * Packs UTC ticks into a 64-bit value written as decimal text, and unpacks it again. FromUtcTicks
 * sets the local mark in bit 63, so its stamps read as negative numbers. Both readers go through
 * Parse, and ReadUtc runs ReadLocal first so that the same texts fail in both.
 */
#include "core/DateStamp.h"

#include <charconv>

#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"

namespace {

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::int64_t kTwoPow62 = std::int64_t{1} << 62;
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62) - 1;

[[noreturn]] void Fail(std::string_view text, const char* why) {
    const std::string message = "date stamp \"" + std::string(text) + "\" cannot be read: " + why;
    engine::Log::Error(message);
    throw DateStampError(message);
}

struct Stored {
    std::int64_t ticks;  // the instant (local mark) or the local time (no mark)
    bool localMark;
};

Stored Parse(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) Fail(text, "not a signed 64-bit integer");
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTickBits);
    const bool localMark = (bits & kLocalMark) != 0;
    // Undoes the wrap of FromUtcTicks: an instant before year 1 is stored as 2^62 plus its
    // negative ticks, so one hour before, -36000000000, comes back from 2^62 - 36000000000. Values
    // less than a day below 2^62 are read this way.
    if (localMark && ticks > kTwoPow62 - engine::kTicksPerDay) ticks -= kTwoPow62;
    return {ticks, localMark};
}

}  // namespace

std::string DateStamp::Now() { return FromUtcTicks(engine::WallClock::Current().UtcNowTicks()); }

std::string DateStamp::FromUtcTicks(std::int64_t utcTicks) {
    std::int64_t ticks = utcTicks;
    if (ticks < 0) ticks += kTwoPow62;
    const std::uint64_t bits = (static_cast<std::uint64_t>(ticks) & kTickBits) | kLocalMark;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> DateStamp::ReadLocal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const Stored stored = Parse(text);
    std::int64_t ticks = stored.ticks;
    if (stored.localMark) {
        ticks += engine::WallClock::Current().UtcOffsetAt(ticks);
        // With an offset of -5 hours, tick 0 gives -180000000000; adding a day makes it
        // 684000000000, 19:00 on the first day, instead of failing the range check.
        if (ticks < 0) ticks += engine::kTicksPerDay;
    }
    if (ticks < 0 || ticks > engine::kMaxTicks) Fail(text, "outside 0001-01-01 to 9999-12-31");
    return ticks;
}

std::optional<std::int64_t> DateStamp::ReadUtc(std::string_view text) {
    // The same checks as the local reading; the instant itself needs no zone when the stamp holds one.
    const std::optional<std::int64_t> local = ReadLocal(text);
    if (!local) return std::nullopt;
    const Stored stored = Parse(text);
    return stored.localMark ? stored.ticks : engine::WallClock::Current().ToUtc(*local);
}
