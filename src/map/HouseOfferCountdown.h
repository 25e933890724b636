#pragma once
// The countdown to a house's next buyer, as the offer buttons, the map pins and the sale popups
// show it.
#include <string>

#include "platform/core/TimeSpan.h"
#include "platform/data/DateTime.h"

namespace Game {

class HouseOfferCountdown {
public:
    /// The offer time minus the network clock's now, plus one second (so the last second shows
    /// as "00m 01s", not as the end).
    static Platform::TimeSpan RemainingTime(const Platform::DateTime& offerTime);
    /// Above an hour "{hours}h {minutes:D2}m", up to an hour "{minutes:D2}m {seconds:D2}s", at
    /// or below zero "00m 00s"; hours and minutes are totals (25 h 10 min reads "25h 10m", one
    /// hour "60m 00s").
    static std::string Text(Platform::TimeSpan remaining);
    /// Seconds until the text should be refreshed: 60 above an hour, 1 above a minute, else 0.1.
    static double UpdateInterval(Platform::TimeSpan remaining);
};

}  // namespace Game
