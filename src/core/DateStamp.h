#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The text form of dates in the save record: the decimal text of a signed 64-bit value whose bit 63 marks
// a local date and whose bits 0-61 hold the UTC instant in 100 ns ticks since 0001-01-01. The empty text
// means no date. Zones come from engine::WallClock::Current().
class DateStamp {
public:
    // The stamp of the present moment.
    static std::string Now();
    // The stamp of a UTC instant.
    static std::string FromUtcTicks(std::int64_t utcTicks);

    // A stamp read back as local ticks in the zone in force at that instant; nullopt for the empty text.
    // A text that is no valid stamp writes an error line and throws DateStampError.
    static std::optional<std::int64_t> ReadLocal(std::string_view text);
    // A stamp read back as the UTC instant it holds (a stamp without the local mark is taken as local time
    // of the zone in force); nullopt for the empty text. Fails as ReadLocal does.
    static std::optional<std::int64_t> ReadUtc(std::string_view text);
};

class DateStampError : public std::runtime_error {
public:
    explicit DateStampError(const std::string& what) : std::runtime_error(what) {}
};
