#pragma once
// Holds the SDK's current configuration document: the embedded messages at start-up, then each
// document the native SDK writes. Main thread.
#include <functional>
#include <string>

#include "platform/runtime/Task.h"
#include "sdk/RemoteConfig.h"

namespace ZentrikSdk {

class RemoteConfigManager {
public:
    static RemoteConfigManager& Instance();

    /// False until the first document from the native SDK was taken.
    bool Initialized = false;
    RemoteConfig Config;

    /// Start-up: the messages of the embedded document "zentrik_<appKey>_<version>".
    void InitializeLocalGameMessages(const std::string& appKey);
    /// A document text from the native SDK. Text that is empty, does not start with "{" or does
    /// not parse leaves the current document (the failure is logged and reported). Every document
    /// after the first raises the game's remoteConfigUpdated; each starts the debug service
    /// (which takes the gyroscope on a debug device).
    void ConfigInitialized(const std::string& data);

    // Dormant direct download path.
    /// Downloads the document from the configuration endpoint (a setting) and caches it.
    Platform::Task<void> RequestRemoteConfigUpdate();
    void InitializeLocalConfig(const std::string& appKey, const std::string& version);
    static std::string GetUrl(const std::string& endpoint, const std::string& appKey, const std::string& version);
    static std::string GetCachePath(const std::string& appKey, const std::string& version);

    /// Tests: a new empty document, not initialised.
    void ResetForTests();

private:
    RemoteConfigManager() = default;
    void TakeDocument(RemoteConfig config);

    bool _shouldInitLocal = false;
};

}  // namespace ZentrikSdk
