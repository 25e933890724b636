/*
 * Turns frame updates, pauses and destruction into the two save events, counting play time for one
 * and frames for the other.
 */
#include "app/storage/StorageServiceEventsHandler.h"

#include "platform/runtime/FrameLoop.h"

namespace Vornis::Storage {

void StorageServiceEventsHandler::Update() {
    auto& loop = Platform::FrameLoop::Instance();
    if (loop.IsPaused()) return;
    _playSinceAutosave += loop.UnscaledDeltaTime();
    if (_playSinceAutosave < AutosaveSeconds) return;
    // Time beyond the limit is not carried over: a single 65 s step raises Autosave once, and the
    // next count starts from zero.
    _playSinceAutosave = 0;
    _autosave.Raise();
}

void StorageServiceEventsHandler::OnApplicationPause(bool paused) {
    if (paused) RaiseSaveAll();
}

void StorageServiceEventsHandler::OnDestroy() { RaiseSaveAll(); }

// A pause and the destruction that follows it within one frame save once.
void StorageServiceEventsHandler::RaiseSaveAll() {
    auto frame = static_cast<std::int32_t>(Platform::FrameLoop::Instance().FrameCount());
    if (frame == _lastSaveFrame) return;
    _lastSaveFrame = frame;
    _saveAll.Raise();
}

}  // namespace Vornis::Storage
