#include "platform/device/UrlLauncher.h"

#include <mutex>
#include <utility>

namespace Platform {
namespace {

struct UrlState {
    std::mutex mutex;
    std::vector<std::string> opened;
};

UrlState& State() {
    static UrlState state;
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
