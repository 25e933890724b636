/*
 * Runs the start-up splash from its first frame to the start of its fade-out. Showing records the
 * time, picks a view and yields three frames; hiding waits out the rest of the minimum time, then
 * gives the view its closing call and drops the handle. Both work on the same start time and
 * handle, so showing has to come first. The stock templates must be registered before that,
 * because the last lookup loads them by path.
 */
#include "framework/host/WenAppSplashController.h"

#include <cstdint>

#include "framework/Resources.h"
#include "framework/host/DefaultAppSplash.h"
#include "framework/host/TemporaryAppSplash.h"
#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/SceneManager.h"

namespace Wendax {

namespace {

/// Frames the splash needs until it is certainly on screen.
constexpr int FramesUntilDrawn = 3;

WenAppSplash* InstantiateResource(const std::string& path) {
    auto asset = Tovik::Resources::Load<WenAppSplashTemplate>(path);
    return asset ? asset->Instantiate() : nullptr;
}

void RegisterWhenMissing(const std::string& path, std::shared_ptr<WenAppSplashTemplate> (*create)()) {
    if (!Tovik::Resources::Load<WenAppSplashTemplate>(path)) Tovik::Resources::Register(path, create());
}

}  // namespace

WenAppSplashController::WenAppSplashController(std::shared_ptr<WenAppSplashConfig> config)
    : _config(config ? std::move(config) : std::make_shared<WenAppSplashConfig>()) {}

Platform::Task<void> WenAppSplashController::ShowAsync(Platform::CancellationToken cancellationToken) {
    // Held in the coroutine's frame, so the controller outlives its suspended waits; the lock
    // gives null when no shared_ptr owns the controller.
    auto keepAlive = weak_from_this().lock();
    _showTime = Platform::Clock::RealtimeSinceStartup();
    _splash = FindOrCreateSplash();
    if (auto* splash = _splash.Get()) splash->Show(*_config);
    for (int frame = 0; frame < FramesUntilDrawn; ++frame) {
        co_await Platform::NextFrame();
        cancellationToken.ThrowIfCancellationRequested();
    }
}

Platform::Task<void> WenAppSplashController::HideAsync(Platform::CancellationToken cancellationToken) {
    auto keepAlive = weak_from_this().lock();
    // With a minimum of 1.2 s and 0.5 s elapsed, about 0.7 s remain and the wait is 700 ms; at 1.5
    // s elapsed the remainder is negative and the wait is skipped.
    const double elapsed = Platform::Clock::RealtimeSinceStartup() - _showTime;
    const double remaining = static_cast<double>(_config->MinDuration) - elapsed;
    if (remaining > 0.0) {
        const auto milliseconds = static_cast<std::int64_t>(remaining * 1000.0);
        co_await Platform::DelayRealtime(Platform::TimeSpan::FromMilliseconds(static_cast<double>(milliseconds)),
                                         cancellationToken);
    }
    if (_splash) _splash->HideAndDestroy(*_config);
    _splash.Reset();
}

WenAppSplash* WenAppSplashController::FindOrCreateSplash() const {
    if (auto* splash = _config->ReferenceToSplash.Acquire()) return splash;
    // A path that yields no view is not an error here: the search goes on to the loaded scenes and
    // then the stock templates.
    if (!_config->PathToSplashResource.empty())
        if (auto* splash = InstantiateResource(_config->PathToSplashResource)) return splash;
    if (auto* splash = Platform::SceneManager::FindFirstObjectByType<WenAppSplash>()) return splash;
    if (auto* splash = InstantiateResource(_config->CanUseDefaultSplash() ? DefaultSplashResource : FallbackSplashResource))
        return splash;
    Platform::Console::LogError(CreateFailedMessage);
    return nullptr;
}

void WenAppSplashController::RegisterStockSplashes() {
    RegisterWhenMissing(DefaultSplashResource, &DefaultAppSplash::CreateTemplate);
    RegisterWhenMissing(FallbackSplashResource, &TemporaryAppSplash::CreateTemplate);
}

}  // namespace Wendax
