#include "engine/clock/WallClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::shared_ptr<WallClock>& Installed() {
    static std::shared_ptr<WallClock> clock;
    return clock;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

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
    std::int64_t refined = localTicks - UtcOffsetAt(guess);
    std::int64_t earlier = localTicks - UtcOffsetAt(refined - kTicksPerHour);
    if (ToLocal(earlier) == localTicks && earlier < refined) return earlier;
    return refined;
}

int WallClock::MinuteOfHour() const {
    const std::int64_t local = LocalNowTicks();
    return static_cast<int>(FloorDiv(local, kTicksPerMinute) % 60);
}

std::int64_t SystemClock::UtcNowTicks() const {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochTicks + since / 100;
}

std::int64_t SystemClock::UtcOffsetAt(std::int64_t utcTicks) const {
    const std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

std::int64_t FixedZoneClock::UtcOffsetAt(std::int64_t utcTicks) const {
    std::int64_t offset = baseOffset_;
    for (const auto& [from, off] : changes_) {
        if (utcTicks >= from) offset = off;
        else break;
    }
    return offset;
}

void FixedZoneClock::AddOffsetChange(std::int64_t fromUtcTicks, std::int64_t offsetTicks) {
    changes_.emplace_back(fromUtcTicks, offsetTicks);
    std::sort(changes_.begin(), changes_.end());
}

std::int64_t TicksFromDate(int year, int month, int day, int hour, int minute, int second) {
    // Days from civil (H. Hinnant's algorithm), shifted to 0001-01-01.
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153u * static_cast<unsigned>(month + (month > 2 ? -3 : 9)) + 2u) / 5u +
                         static_cast<unsigned>(day) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    const std::int64_t daysSinceUnix = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return kUnixEpochTicks + daysSinceUnix * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
           static_cast<std::int64_t>(second) * kTicksPerSecond;
}

}  // namespace engine
