/*
 * Gives one time that is either the machine's clock plus an offset or a frozen value moved by
 * hand; both are read and changed under one mutex, while the formatter touches neither.
 */
#include "server/ServerClock.h"

#include <cstdio>

namespace Server {

ServerClock::TimePoint ServerClock::Now() const {
    std::lock_guard lock(_mutex);
    if (_fixed) return *_fixed;
    return std::chrono::system_clock::now() + _offset;
}

void ServerClock::Set(TimePoint time) {
    std::lock_guard lock(_mutex);
    _fixed = time;
}

void ServerClock::Advance(std::chrono::milliseconds delta) {
    std::lock_guard lock(_mutex);
    // Only the value in use moves: an offset gathered earlier is kept while the clock is frozen,
    // but has no effect on it.
    if (_fixed)
        *_fixed += delta;
    else
        _offset += delta;
}

void ServerClock::UseSystemTime() {
    std::lock_guard lock(_mutex);
    _fixed.reset();
    _offset = {};
}

std::string ServerClock::ToIso8601(TimePoint time) {
    using namespace std::chrono;
    // Rounding down instead of toward zero keeps the time of day positive before 1970: 1 ms before
    // the epoch gives the day before it and 23:59:59.999.
    auto ms = floor<milliseconds>(time);
    auto day = floor<days>(ms);
    year_month_day date{day};
    hh_mm_ss clock{ms - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

}  // namespace Server
