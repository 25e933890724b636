#pragma once
// How the game's cloud-save controller reaches the game layer above it: the composition root
// installs the answers. Without them a cloud save cannot be applied nor a choice asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

/// One save as the save selection screen shows it.
struct CloudSaveSummary {
    std::int32_t Level = 0;
    std::int32_t PlayerLevel = 0;
    std::int32_t Money = 0;
    std::int32_t Gems = 0;
    /// UTC.
    Platform::DateTime Time;
    bool IsCloud = false;
};

/// An open save selection screen; closing it ends the choice without one.
class ISaveSelection {
public:
    virtual ~ISaveSelection() = default;
    /// Closes the screen when it is still open; its callback is not called after this.
    virtual void Cancel() = 0;
};

/// The game layer as the cloud-save controller asks it. Main thread.
class ICloudSaveGameLayer {
public:
    virtual ~ICloudSaveGameLayer() = default;
    /// The HUD's loading splash (style Auto), shown and hidden with the given delays.
    virtual Platform::Task<void> ShowSplashAsync(float preDelay, float postDelay) = 0;
    virtual Platform::Task<void> HideSplashAsync(float preDelay, float postDelay) = 0;
    /// Tears the game layer down, and builds it again as a cloud save's applying.
    virtual Platform::Task<void> DeinitGameAsync(Platform::CancellationToken token) = 0;
    virtual Platform::Task<void> InitGameAsync(Platform::CancellationToken token) = 0;
    virtual bool IsGameLayerBuilt() const = 0;
    /// The alerts' hint of a text with its localization key.
    virtual void ShowHint(const std::string& message, const std::string& localizationKey, float seconds) = 0;
    /// The alert that the cloud save comes from a newer game version (without its "v").
    virtual void ShowCloudSaveAlert(const std::string& remoteGameVersion) = 0;
    /// The save selection screen; `chosen(true)` when the player takes the cloud save, and
    /// `chosen(none)` when the screen could not be shown.
    virtual std::shared_ptr<ISaveSelection> ShowSaveSelection(const CloudSaveSummary& local, const CloudSaveSummary& cloud,
                                                              std::function<void(std::optional<bool>)> chosen) = 0;
};

class CloudSaveGameLinks {
public:
    /// Not owned; null removes it.
    static void SetGameLayer(ICloudSaveGameLayer* gameLayer);
    static ICloudSaveGameLayer* GameLayer();
};

}  // namespace Game
