#pragma once
// Start-up states of the publisher SDK.
#include <cstdint>

namespace ZentrikSdk {

/// The native SDK reports these as numbers one above the values (Platform is native 2...).
enum class EInitState : std::int32_t {
    None = 0,
    Platform = 1,
    RemoteConfig = 2,
    Consent = 3,
    IDFA = 4,
    Gdpr = 5,
    Done = 6
};

}  // namespace ZentrikSdk
