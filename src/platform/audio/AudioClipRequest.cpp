/*
 * Compares frame counts only: a request made in frame 7 is done from frame 8 on.
 */
#include "platform/audio/AudioClipRequest.h"

#include "platform/runtime/FrameLoop.h"

namespace Platform {

bool AudioClipRequest::IsDone() const { return FrameLoop::Instance().FrameCount() > _frame; }

}  // namespace Platform
