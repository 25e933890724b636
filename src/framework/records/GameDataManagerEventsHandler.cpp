/*
 * Turns a pause and the component's own destruction into the manager's save events, comparing
 * frame numbers so that destruction in the frame of a pause raises nothing more.
 */
#include "framework/records/GameDataManagerEventsHandler.h"

#include "platform/runtime/FrameLoop.h"

namespace Wendax {

namespace {
std::int32_t CurrentFrame() { return static_cast<std::int32_t>(Platform::FrameLoop::Instance().FrameCount()); }
}  // namespace

void GameDataManagerEventsHandler::OnApplicationPause(bool paused) {
    if (!paused) return;
    _lastSaveFrame = CurrentFrame();
    _applicationPaused.Raise();
}

void GameDataManagerEventsHandler::OnDestroy() {
    if (_lastSaveFrame == CurrentFrame()) return;
    _applicationClosing.Raise();
}

}  // namespace Wendax
