#pragma once
// The system clipboard.
#include <string>

namespace Platform {

/// Headless stand-in: the text is kept in memory for the process (there is no desktop to share
/// it with). Safe from any thread.
class Clipboard {
public:
    static void SetText(std::string text);
    /// The last text set since the last Reset; empty before.
    static std::string GetText();
    static void Reset();
};

}  // namespace Platform
