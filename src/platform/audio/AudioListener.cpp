/*
 * Keeps the pause in one atomic flag that audio sources consult when they update.
 */
#include "platform/audio/AudioListener.h"

#include <atomic>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

std::atomic<bool> g_paused{false};

}  // namespace

bool AudioListener::IsPaused() { return g_paused.load(); }

void AudioListener::SetPaused(bool paused) {
    // Registered by the first call, because until then the flag still has its initial value.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { g_paused.store(false); });
    g_paused.store(paused);
}

}  // namespace Platform
