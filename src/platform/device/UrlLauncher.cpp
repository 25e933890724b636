/*
 * Records requested links in one mutex-guarded list, in the order they came. OpenedUrls returns a
 * copy taken under the lock, so a caller can walk it while other threads add more; Reset empties
 * the list for the next run.
 */
#include "platform/device/UrlLauncher.h"

#include <mutex>
#include <utility>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

struct UrlState {
    std::mutex mutex;
    std::vector<std::string> opened;
};

UrlState& State() {
    static UrlState state;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { UrlLauncher::Reset(); });
    return state;
}

}  // namespace

void UrlLauncher::OpenURL(std::string url) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.opened.push_back(std::move(url));
}

std::vector<std::string> UrlLauncher::OpenedUrls() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.opened;
}

void UrlLauncher::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.opened.clear();
}

}  // namespace Platform
