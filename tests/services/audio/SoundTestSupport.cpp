/*
 * Provides the mixer data, scripted music loader and frame helpers shared by the audio tests.
 * CreateManager builds a sound manager and remembers it, and the source accessors and PlayingMusic
 * read from that pointer, so it has to be called before them. ScriptedLoader records each request
 * and leaves it open until a test answers or fails it, which puts load timing under the test's
 * control. RunUntil advances frames until such work has had its effect.
 */
#include "SoundTestSupport.h"

#include <gtest/gtest.h>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "framework/Random.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "services/audio/SoundTovikgerPrefab.h"

namespace SoundTestSupport {

Platform::AudioMixerData ManagerMixer(bool withLowpass) {
    Platform::AudioMixerData data;
    data.name = "AudioMixer";
    data.groups = {"Master",          "Master/BGM",         "Master/BGM/Music1",  "Master/BGM/Music2",
                   "Master/BGM/MusicAdd", "Master/SFX",      "Master/SFX/Effects", "Master/SFX/FadeBgm",
                   "Master/SFX/FadeAll"};
    // The starting volumes equal those of the Music1 snapshot: the first music channel at 0 and
    // the second at -80.
    data.parameters = {{"MasterVolume", 0}, {"BgmVolume", 0}, {"SfxVolume", 0}, {"Music1Volume", 0},
                       {"Music2Volume", -80}};
    data.exposed = {"MasterVolume", "BgmVolume", "SfxVolume"};
    // The two snapshots mirror each other, so moving from one to the other swaps the audible
    // channel. The lowpass pair keeps that shape but sets the audible channel to -10.
    data.snapshots = {{"Music1", {{"Music1Volume", 0}, {"Music2Volume", -80}}},
                      {"Music2", {{"Music1Volume", -80}, {"Music2Volume", 0}}}};
    if (withLowpass) {
        data.snapshots.push_back({"Music1Lowpass", {{"Music1Volume", -10}, {"Music2Volume", -80}}});
        data.snapshots.push_back({"Music2Lowpass", {{"Music1Volume", -80}, {"Music2Volume", -10}}});
    }
    data.startSnapshot = "Music1";
    return data;
}

Platform::Task<ClipPtr> ScriptedLoader::GetMusicAsync(Platform::ObjectRef<Platform::Component>, std::string path,
                                                      Platform::CancellationToken token) {
    auto call = std::make_shared<Call>();
    call->path = path;
    call->token = token;
    calls.push_back(call);
    // Paths listed in immediate are answered before the task is returned, so the caller sees a
    // finished load.
    if (auto known = immediate.find(path); known != immediate.end()) call->answer.TrySetResult(known->second);
    if (honourCancellation) {
        // The call stores the registration, so a callback holding the call strongly would form a
        // cycle and neither would be freed.
        std::weak_ptr<Call> weak = call;
        call->registration = token.Register([weak] {
            // If the call was already answered, the Try form leaves that answer in place.
            if (auto c = weak.lock()) c->answer.TrySetResult(nullptr);
        });
    }
    return call->answer.GetTask();
}

std::size_t ScriptedLoader::CallsFor(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& call : calls) count += call->path == path ? 1 : 0;
    return count;
}

// Answers the oldest open request for the path, so two requests for one path need two calls.
// Returns false if none is open.
bool ScriptedLoader::Answer(const std::string& path, ClipPtr clip) {
    for (const auto& call : calls)
        if (call->path == path && !call->answer.GetTask().IsCompleted()) return call->answer.TrySetResult(std::move(clip));
    return false;
}

bool ScriptedLoader::Fail(const std::string& path, const std::string& message) {
    for (const auto& call : calls)
        if (call->path == path && !call->answer.GetTask().IsCompleted())
            return call->answer.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException(message)));
    return false;
}

// A fixed seed makes random choices repeat from run to run.
void SoundTest::SetUp() { Tovik::Random::InitState(20260101); }

Tovik::Audio::SoundTovikger& SoundTest::CreateManager(std::shared_ptr<ScriptedLoader> loader,
                                                      Tovik::Audio::SoundTovikgerSetup setup) {
    // A mixer supplied by the test is kept; the standard one fills in only when there is none.
    if (!setup.Mixer) setup.Mixer = std::make_shared<Platform::AudioMixer>(ManagerMixer());
    auto& manager = Tovik::Audio::SoundTovikgerPrefab::Instantiate(std::move(setup));
    if (loader) manager.SetMusicLoader(loader);
    _manager = &manager;
    return manager;
}

std::shared_ptr<Vornis::IAppHost> SoundTest::RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange) {
    auto builder = Vornis::AppHost::CreateDefault();
    arrange(*builder);
    auto host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    RunUntil([&] { return run.IsCompleted(); });
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    return host;
}

// The condition is checked before each frame and once more after the last, so a change made by the
// final frame still counts. With a limit of 0 it is checked once and no frame runs.
bool SoundTest::RunUntil(const std::function<bool()>& predicate, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (predicate()) return true;
        RunFrames(1);
    }
    return predicate();
}

namespace {
// Neither the child nor its audio source is checked for null, so the manager must have been
// created with a child of this name.
Platform::AudioSource& SourceOn(const Tovik::Audio::SoundTovikger* manager, const char* child) {
    return *manager->GetGameObject().Find(child)->GetComponent<Platform::AudioSource>();
}
}  // namespace

Platform::AudioSource& SoundTest::Music1() const { return SourceOn(_manager, "Music1"); }
Platform::AudioSource& SoundTest::Music2() const { return SourceOn(_manager, "Music2"); }
Platform::AudioSource& SoundTest::Sfx() const { return SourceOn(_manager, "Sfx"); }
Platform::AudioSource& SoundTest::DuckBgm() const { return SourceOn(_manager, "DuckBgm"); }
Platform::AudioSource& SoundTest::DuckAll() const { return SourceOn(_manager, "DuckAll"); }

std::string SoundTest::PlayingMusic() const {
    auto* current = _manager->CurrentMusicSource();
    // An empty text stands for no current source, a stopped source or a source without a clip.
    if (!current || !current->IsPlaying() || !current->Clip()) return "";
    return current->Clip()->Name();
}

}  // namespace SoundTestSupport
