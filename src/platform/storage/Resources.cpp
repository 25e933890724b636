/*
 * Looks assets up by name, first in a mutex-guarded map of registered bytes and then among the
 * files of the content folder. The text, byte and document loaders all go through Find, each
 * adding one step: bytes become text, text becomes JSON. A name is normalised both when it is
 * registered and when it is looked up, so the two meet on one key. Failures on the way to a file
 * or document end as an empty optional, with a log line when something was found but could not be
 * read or parsed.
 */
#include "platform/storage/Resources.h"

#include <map>
#include <mutex>

#include "platform/core/Application.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/FileSystem.h"

namespace Platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Registry {
    std::mutex mutex;
    std::map<std::string, Bytes> assets;
};

Registry& State() {
    static Registry registry;
    // Set up once, on the first use of the registry. The lambda itself comes back through State,
    // so it may run only after this initialisation has ended.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { Resources::UnregisterAll(); });
    return registry;
}

std::string Normalized(const std::string& name) {
    std::string path = name;
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// Assets live inside the content folder; a rooted name or a ".." step would read elsewhere.
bool StaysInside(const std::string& path) {
    if (path.empty() || FileSystem::IsRooted(path)) return false;
    std::size_t start = 0;
    // The bound is inclusive so that an empty last step still ends the loop cleanly. Whole steps
    // are compared: "a/../b" fails at its second step, while "a..b" is one ordinary step and
    // passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> FindFile(const std::string& path) {
    std::string base = FileSystem::Combine(Application::ContentPath(), path);
    // The bare name goes first, so a name that already carries its extension is found as it
    // stands; after that the first match wins.
    for (const char* extension : {"", ".json", ".txt", ".bytes", ".png"}) {
        std::string candidate = base + extension;
        if (FileSystem::FileExists(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<Bytes> Find(const std::string& name) {
    std::string path = Normalized(name);
    {
        auto& registry = State();
        std::lock_guard lock(registry.mutex);
        // The bytes are copied out while the lock is held. Registered names are matched before the
        // folder check, which therefore limits files only.
        if (auto found = registry.assets.find(path); found != registry.assets.end()) return found->second;
    }
    if (!StaysInside(path)) return std::nullopt;
    auto file = FindFile(path);
    if (!file) return std::nullopt;
    try {
        return FileSystem::ReadAllBytes(*file);
    } catch (const std::exception& error) {
        Console::LogError("Cannot read the asset '" + name + "'.\n" + FullText(error));
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& name) {
    auto bytes = Find(name);
    if (!bytes) return std::nullopt;
    // A view into the bytes, so it must not outlive them; the return copies what is left.
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // Editors like to start text files with a byte-order mark; it is not part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::string(text);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& name) { return Find(name); }

std::optional<JsonValue> Resources::LoadDocument(const std::string& name) {
    auto text = LoadText(name);
    if (!text) return std::nullopt;
    try {
        return JsonText::Parse(*text);
    } catch (const std::exception& error) {
        LogUnreadable(name, error);
        return std::nullopt;
    }
}

void Resources::RegisterText(const std::string& name, std::string text) {
    RegisterBytes(name, Bytes(text.begin(), text.end()));
}

void Resources::RegisterBytes(const std::string& name, std::vector<std::uint8_t> bytes) {
    auto& registry = State();
    std::lock_guard lock(registry.mutex);
    registry.assets.insert_or_assign(Normalized(name), std::move(bytes));
}

bool Resources::Unregister(const std::string& name) {
    auto& registry = State();
    std::lock_guard lock(registry.mutex);
    return registry.assets.erase(Normalized(name)) > 0;
}

void Resources::UnregisterAll() {
    auto& registry = State();
    std::lock_guard lock(registry.mutex);
    registry.assets.clear();
}

void Resources::LogUnreadable(const std::string& name, const std::exception& error) {
    Console::LogError("The asset '" + name + "' is not a valid settings document.\n" + FullText(error));
}

}  // namespace Platform
