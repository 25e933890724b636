#pragma once
// Shared by the sound tests: a clean world, a mixer built in code, a scripted music loader and a
// sound manager built like the game's.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Task.h"
#include "services/audio/IMusicLoader.h"
#include "services/audio/SoundTovikger.h"
#include "support/FrameLoopFixture.h"

namespace SoundTestSupport {

using ClipPtr = std::shared_ptr<Platform::AudioClip>;

inline ClipPtr Clip(const std::string& name, float length) { return std::make_shared<Platform::AudioClip>(name, length); }

/// The sound manager's mixer contract; `withLowpass` false leaves the lowpass snapshots out.
Platform::AudioMixerData ManagerMixer(bool withLowpass = true);

/// A loader whose answers the test decides. Known paths answer at once; others wait until the
/// test completes them (or, with `honourCancellation`, end with none when the token is cancelled).
class ScriptedLoader : public Tovik::Audio::IMusicLoader {
public:
    struct Call {
        std::string path;
        Platform::CancellationToken token;
        Platform::TaskCompletionSource<ClipPtr> answer;
        Platform::CancellationTokenRegistration registration;
    };

    bool shouldRetry = false;
    bool honourCancellation = true;
    /// Paths answered at once (a null clip answers "not found").
    std::map<std::string, ClipPtr> immediate;
    std::vector<std::shared_ptr<Call>> calls;

    bool ShouldRetry() const override { return shouldRetry; }
    Platform::Task<ClipPtr> GetMusicAsync(Platform::ObjectRef<Platform::Component> owner, std::string path,
                                          Platform::CancellationToken token) override;

    std::size_t CallsFor(const std::string& path) const;
    /// Answers the oldest unanswered call of `path`; false when there is none.
    bool Answer(const std::string& path, ClipPtr clip);
    /// Ends the oldest unanswered call of `path` with an error, as a broken loader would.
    bool Fail(const std::string& path, const std::string& message);
};

/// Fresh loop, scenes and host; no clips or assets registered; listener not paused; seeded random.
class SoundTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override;

    /// The game's manager object over ManagerMixer, with `loader` installed (if given).
    Tovik::Audio::SoundTovikger& CreateManager(std::shared_ptr<ScriptedLoader> loader = nullptr,
                                               Tovik::Audio::SoundTovikgerSetup setup = {});
    /// Builds and runs a host made by `arrange`, to the end.
    std::shared_ptr<Vornis::IAppHost> RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange);
    /// Runs frames of 1/60 s until `predicate` holds, at most `limit`; true when it held.
    bool RunUntil(const std::function<bool()>& predicate, int limit = 2000);

    Platform::AudioSource& Music1() const;
    Platform::AudioSource& Music2() const;
    Platform::AudioSource& Sfx() const;
    Platform::AudioSource& DuckBgm() const;
    Platform::AudioSource& DuckAll() const;
    /// Name of the clip the current music source plays, or "" when no music plays.
    std::string PlayingMusic() const;

    Tovik::Audio::SoundTovikger* _manager = nullptr;
};

}  // namespace SoundTestSupport
