/*
 * Holds the two folder paths and the development flag of the process in one state, created on
 * first use and guarded by a mutex. The content folder is looked up on its first read and then
 * cached, until a setter replaces it or the registered reset clears it.
 */
#include "platform/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unistd.h>

#include "platform/core/ProcessState.h"

namespace Platform {
namespace {

#ifdef NDEBUG
constexpr bool DefaultDevelopmentBuild = false;
#else
constexpr bool DefaultDevelopmentBuild = true;
#endif

struct AppState {
    std::mutex mutex;
    std::string persistentDataPath;
    std::string contentPath;
    bool development = DefaultDevelopmentBuild;
};

AppState& State() {
    // Constructed before the registration below, so it is also destroyed after it.
    static AppState state;
    // The content folder is found again on the next read.
    static const ProcessStateRegistration reset(ProcessLayer::PlatformCore, [] {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.persistentDataPath.clear();
        s.contentPath.clear();
        s.development = DefaultDevelopmentBuild;
    });
    return state;
}

}  // namespace

std::string Application::PersistentDataPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.persistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistentDataPath = std::move(path);
}

static std::string FindContentPath() {
    namespace fs = std::filesystem;
    // A variable set to an empty text counts as unset. Any other value is returned without
    // checking that the folder exists.
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/game/bin/app this tries /opt/game/content, then /opt/game/bin/content. The
        // error code keeps a failed lookup from throwing, so the search simply moves on.
        for (auto candidate : {exe.parent_path().parent_path() / "content", exe.parent_path() / "content"})
            if (fs::is_directory(candidate, ec)) return candidate.string();
    }
#ifdef GAME_SOURCE_CONTENT_DIR
    return GAME_SOURCE_CONTENT_DIR;
#else
    return "content";
#endif
}

std::string Application::ContentPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Empty means "not looked up yet", so SetContentPath with an empty text brings the search
    // back.
    if (s.contentPath.empty()) s.contentPath = FindContentPath();
    return s.contentPath;
}

void Application::SetContentPath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.contentPath = std::move(path);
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
