#pragma once
// Opening links outside the game (store pages, privacy policy, support mail).
#include <string>
#include <vector>

namespace Platform {

/// Headless stand-in for handing a URL to the device's browser or store app: nothing is launched,
/// the request is only recorded so tests can see which links the game asked for. The URL is
/// never passed to a shell or a process. Safe from any thread.
class UrlLauncher {
public:
    static void OpenURL(std::string url);
    /// Every URL asked for since the last Reset, oldest first.
    static std::vector<std::string> OpenedUrls();
    static void Reset();
};

}  // namespace Platform
