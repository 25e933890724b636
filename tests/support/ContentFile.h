#pragma once
// The text of a shipped content file, below GAME_CONTENT_DIR (or ./content).
#include <string>

namespace TestSupport {

/// Empty when the file cannot be read.
std::string ContentFile(const std::string& relative);

}  // namespace TestSupport
