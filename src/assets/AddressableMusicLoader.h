#pragma once
// The sound manager's music loader over the asset service: clips by path, each kept loaded by a
// music link on the object that plays it.
#include <memory>
#include <string>
#include <vector>

#include "assets/IOperationPolicy.h"
#include "framework/LoggerUtils.h"
#include "services/audio/AudioClipHandle.h"
#include "services/audio/IMusicLoader.h"

namespace Wendax::Assets {

/// Each clip loaded for an owner is held by one AddressablesMusicLink on the owner's object, which
/// hands the handle back when it is rebound or destroyed. A load nobody takes (cancelled, failed,
/// owner gone) goes back at once. Main thread.
class AddressableMusicLoader : public Tovik::Audio::IMusicLoader {
public:
    static constexpr const char* LoadFailedMessage = "Failed to load music.";

    /// Without a policy every load uses RepeatPolicy::CreateDefaultPolicy(); without loggers
    /// failures are not logged.
    AddressableMusicLoader(bool shouldRetry, std::shared_ptr<IOperationPolicy> loadingPolicy,
                           const Loggers::LoggerList& loggers);

    bool ShouldRetry() const override { return _shouldRetry; }
    /// None for an empty path. The owner's object keeps the clip (the sound manager's when there
    /// is no owner). A failure other than a cancellation is logged at Error as "Failed to load
    /// music.\n<error>", once while the same path keeps failing; it never throws.
    Platform::Task<std::shared_ptr<Platform::AudioClip>> GetMusicAsync(Platform::ObjectRef<Platform::Component> owner,
                                                                      std::string path,
                                                                      Platform::CancellationToken token) override;
    /// Releases a valid handle through the asset service, ignoring an earlier failure of it; an
    /// empty or released handle does nothing.
    static void OnShouldReleaseHandler(const Tovik::Audio::AudioClipHandle& handle);

    const std::shared_ptr<IOperationPolicy>& LoadingPolicy() const { return _loadingPolicy; }

private:
    /// Outlives the loader while its loads run: the sound manager may replace it meanwhile.
    struct FailureLog {
        std::shared_ptr<Loggers::ILogger> _logger;
        std::string _lastErrorPath;
        void Failed(const std::string& path, const std::exception_ptr& error);
    };

    bool _shouldRetry;
    std::shared_ptr<IOperationPolicy> _loadingPolicy;
    std::shared_ptr<FailureLog> _failures;
};

}  // namespace Wendax::Assets
