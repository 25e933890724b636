#include "platform/audio/AudioListener.h"

#include <atomic>

namespace Platform {
namespace {

std::atomic<bool> g_paused{false};

}  // namespace

bool AudioListener::IsPaused() { return g_paused.load(); }

void AudioListener::SetPaused(bool paused) { g_paused.store(paused); }

}  // namespace Platform
