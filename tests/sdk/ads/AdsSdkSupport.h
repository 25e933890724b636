#pragma once
// Helpers of the SDK ads tests, over the SDK tests' fixture.
#include <string>

namespace SdkTests {

/// Puts the placement into the group (both replacing records of the same name) in the current
/// remote configuration.
void PlaceInGroup(const std::string& place, const std::string& group, int showPopup,
                  const std::string& status = "on");

}  // namespace SdkTests
