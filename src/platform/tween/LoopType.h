#pragma once
// How a looping tween starts its next loop.
#include <cstdint>

namespace Platform::Tweening {

enum class LoopType : std::int32_t {
    /// Each loop plays again from the start.
    Restart,
    /// Loops alternate forwards and backwards.
    Yoyo,
    /// Each loop continues from where the last one ended, moving by the same change again.
    Incremental,
};

}  // namespace Platform::Tweening
