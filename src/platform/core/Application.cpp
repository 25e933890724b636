#include "platform/core/Application.h"

#include <mutex>

namespace Platform {
namespace {

struct AppState {
    std::mutex mutex;
    std::string persistentDataPath;
    bool development =
#ifdef NDEBUG
        false;
#else
        true;
#endif
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

const std::string& Application::PersistentDataPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistentDataPath = std::move(path);
}

bool Application::IsDevelopmentBuild() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.development;
}

void Application::SetDevelopmentBuild(bool value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.development = value;
}

}  // namespace Platform
