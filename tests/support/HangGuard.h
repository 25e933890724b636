#pragma once
// The one real-time limit tests wait with.
#include <chrono>

namespace TestSupport {

/// A guard against a hang, never a deadline for the behaviour under test: a test waits for the
/// event itself (an answer, a signal, a journal entry), which a busy machine may only delay.
inline constexpr std::chrono::seconds HangGuard{60};

}  // namespace TestSupport
