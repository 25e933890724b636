#pragma once
// Outcome the game-services client reports for a sign-in attempt.
#include <cstdint>
#include <string>

namespace Platform::Mobile {

enum class SignInStatus : std::int32_t { Success = 0, InternalError = 1, Canceled = 2 };

/// The member's name; a value outside the enumeration prints as its number.
std::string ToString(SignInStatus status);

}  // namespace Platform::Mobile
