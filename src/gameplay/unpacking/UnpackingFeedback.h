#pragma once
// A feedback of the library (sound and haptics) for boxes and doors.
#include "app/AppHost.h"
#include "economy/FeedbacksLibrary.h"

namespace Game {

/// Plays the feedback of the library's slot; nothing without a running host (the library is one
/// of its resources) or with an empty slot.
inline void PlayUnpackingFeedback(FeedbacksLibrary::Feedback* (FeedbacksLibrary::*slot)()) {
    if (!Vornis::AppHost::Instance()) return;
    if (auto* library = FeedbacksLibrary::Instance())
        if (auto* feedback = (library->*slot)()) feedback->Play(nullptr, true);
}

}  // namespace Game
