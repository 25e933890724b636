#pragma once
// How an endpoint misbehaves on purpose, so clients' failure paths can be tested.
#include <chrono>
#include <mutex>

namespace Server {

enum class FaultMode {
    None,     // answer normally
    Delay,    // answer normally after FaultSettings::Delay
    Error,    // HTTP: status 500; UDP: no reply at all
    Garbage,  // a malformed body / datagram
};

struct FaultSettings {
    FaultMode Mode = FaultMode::None;
    std::chrono::milliseconds Delay{0};
};

/// The current settings of one endpoint, read by its handler threads.
class FaultSwitch {
public:
    void Set(FaultSettings settings) {
        std::lock_guard lock(_mutex);
        _settings = settings;
    }
    FaultSettings Get() const {
        std::lock_guard lock(_mutex);
        return _settings;
    }

private:
    mutable std::mutex _mutex;
    FaultSettings _settings;
};

}  // namespace Server
