#pragma once
// A calendar offset that testers add to the clock: years to seconds, each signed.
#include <cstdint>

namespace Wendax::Timing {

struct DateTimeDiscreteOffset {
    DateTimeDiscreteOffset(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                           std::int32_t minutes, std::int32_t seconds)
        : Years(years), Months(months), Days(days), Hours(hours), Minutes(minutes), Seconds(seconds) {}

    std::int32_t Years;
    std::int32_t Months;
    std::int32_t Days;
    std::int32_t Hours;
    std::int32_t Minutes;
    std::int32_t Seconds;

    friend bool operator==(const DateTimeDiscreteOffset&, const DateTimeDiscreteOffset&) = default;
};

}  // namespace Wendax::Timing
