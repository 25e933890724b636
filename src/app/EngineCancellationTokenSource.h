#pragma once
// The play-mode cancellation source that asynchronous work observes when given no token.
#include "platform/runtime/Cancellation.h"

namespace Vornis::Threading {

class EngineCancellationTokenSource : public Platform::CancellationTokenSource {
public:
    /// The process-wide source's token, created on the first read; nothing cancels it in the game.
    static Platform::CancellationToken GlobalToken();
};

}  // namespace Vornis::Threading
