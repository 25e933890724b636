#pragma once
// Headless stand-in for the device's application store: its review prompt and its links.
#include <string>
#include <vector>

namespace Platform::Mobile {

/// Records what the game asked of the store. A link whose scheme no installed application
/// handles fails as the device's open-address call does, so callers can fall back; links are
/// never handed to a shell or a process. Main thread only.
class AppStore {
public:
    /// Asks for the store's in-game review prompt; false when the store cannot show one now.
    static bool RequestReview();
    /// Opens a link (store deep link or web page). InvalidOperationException when nothing can
    /// open its scheme.
    static void OpenUrl(const std::string& url);

    // Test controls. By default the prompt is available and every scheme opens.
    static void SetReviewAvailable(bool available);
    static void SetSchemeAvailable(const std::string& scheme, bool available);

    static int ReviewRequestCount();
    /// Links that opened, oldest first.
    static std::vector<std::string> OpenedUrls();
    static void Reset();
};

}  // namespace Platform::Mobile
