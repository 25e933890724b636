#pragma once
// The framework's start-up splash: finds or creates a view, keeps it up for a minimum time and
// lets it fade out at the end.
#include <memory>

#include "app/IAppHost.h"
#include "framework/host/WenAppSplashConfig.h"
#include "platform/scene/ObjectRef.h"

namespace Wendax {

/// The host awaits ShowAsync before its first step and HideAsync after its last; after that the
/// controller holds no view. Main thread only; keep it in a shared_ptr (the builder does), which
/// its pending waits hold on to.
class WenAppSplashController : public Vornis::IAppSplash, public std::enable_shared_from_this<WenAppSplashController> {
public:
    static constexpr const char* DefaultSplashResource = "AppSplash/DefaultWenAppSplash";
    static constexpr const char* FallbackSplashResource = "AppSplash/TemporaryWenAppSplash";
    static constexpr const char* CreateFailedMessage = "Failed to create application splash";

    /// A null config is replaced by one with the defaults.
    explicit WenAppSplashController(std::shared_ptr<WenAppSplashConfig> config);

    /// Shows the view (if one can be found or made) and completes three frames later, once it
    /// has been drawn. Cancellation is checked after each frame (OperationCanceledException).
    Platform::Task<void> ShowAsync(Platform::CancellationToken cancellationToken) override;
    /// Waits, in real time, until MinDuration has passed since ShowAsync began, then hands the
    /// view its HideAndDestroy and forgets it; the fade-out runs on by itself. A cancellation
    /// during the wait fails the task and leaves the view on screen.
    Platform::Task<void> HideAsync(Platform::CancellationToken cancellationToken) override;

    const WenAppSplashConfig& Config() const { return *_config; }
    /// The view in use, null when there is none (or no longer).
    WenAppSplash* Splash() const { return _splash.Get(); }

    /// Puts the stock views' templates into the resources under their paths, where nothing is
    /// there yet.
    static void RegisterStockSplashes();

private:
    /// First match: the reference, the resource path, a splash in the loaded scenes, the stock
    /// template for the configuration. Logs an error and returns null when all fail.
    WenAppSplash* FindOrCreateSplash() const;

    std::shared_ptr<WenAppSplashConfig> _config;
    Platform::ObjectRef<WenAppSplash> _splash;
    /// Real time since start-up when the splash was shown, in seconds.
    double _showTime = 0.0;
};

}  // namespace Wendax
