#pragma once
// The game layer as the cloud-save controller reaches it: the HUD's splash, the game
// controller's tear-down and rebuild, the alerts' hints, the version alert and the save
// selection screen.
#include "backend/CloudSaveGameLinks.h"

namespace Game {

/// Main thread.
class CloudSaveGameLayer final : public ICloudSaveGameLayer {
public:
    Platform::Task<void> ShowSplashAsync(float preDelay, float postDelay) override;
    Platform::Task<void> HideSplashAsync(float preDelay, float postDelay) override;
    Platform::Task<void> DeinitGameAsync(Platform::CancellationToken token) override;
    Platform::Task<void> InitGameAsync(Platform::CancellationToken token) override;
    bool IsGameLayerBuilt() const override;
    void ShowHint(const std::string& message, const std::string& localizationKey, float seconds) override;
    void ShowCloudSaveAlert(const std::string& remoteGameVersion) override;
    std::shared_ptr<ISaveSelection> ShowSaveSelection(const CloudSaveSummary& local, const CloudSaveSummary& cloud,
                                                      std::function<void(std::optional<bool>)> chosen) override;

    /// The one layer the composition root installs.
    static CloudSaveGameLayer& Shared();
};

}  // namespace Game
