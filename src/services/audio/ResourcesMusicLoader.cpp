/*
 * Turns a resource request into a clip that can be awaited: a routine on the owner polls the
 * request and leaves the result in a shared report, while the coroutine checks that report frame
 * by frame until it is done, cancelled or its owner stops.
 */
#include "services/audio/ResourcesMusicLoader.h"

#include "platform/audio/AudioResources.h"
#include "platform/runtime/Awaitables.h"
#include "services/audio/SoundTovikger.h"

namespace Tovik::Audio {
namespace {

struct Report {
    bool done = false;
    std::shared_ptr<Platform::AudioClip> clip;
};

}  // namespace

Platform::Task<std::shared_ptr<Platform::AudioClip>> ResourcesMusicLoader::GetMusicAsync(
    Platform::ObjectRef<Platform::Component> owner, std::string path, Platform::CancellationToken token) {
    if (path.empty()) co_return nullptr;
    if (!owner) owner = SoundTovikger::Instance();
    if (!owner || !owner->IsActiveAndEnabled()) co_return nullptr;

    // Held by both the routine and the coroutine, so whichever ends last still has a valid report.
    auto report = std::make_shared<Report>();
    auto request = Platform::AudioResources::LoadClipAsync(path);
    const auto routine = owner->StartRoutine([request, report, token] {
        if (!request->IsDone()) return true;
        // A cancelled request still counts as done, with a null clip, so the waiting loop ends
        // either way.
        if (!token.IsCancellationRequested()) report->clip = request->Asset();
        report->done = true;
        return false;
    });
    while (!report->done) {
        if (token.IsCancellationRequested()) {
            if (auto* component = owner.Get()) component->StopRoutine(routine);
            co_return nullptr;
        }
        // Routines stop with their component: without this the wait would never end.
        if (!owner || !owner->IsActiveAndEnabled()) co_return nullptr;
        co_await Platform::NextFrame();
    }
    co_return report->clip;
}

}  // namespace Tovik::Audio
