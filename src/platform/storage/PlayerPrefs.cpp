#include "platform/storage/PlayerPrefs.h"

#include <bit>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/data/ValueCodec.h"
#include "platform/storage/FileSystem.h"

namespace Platform {
namespace {

// "prefs.json": {"Int": {key: n}, "Float": {key: x}, "String": {key: "text"}}. Floats go through
// the record codec so NaN and the infinities survive as text.
constexpr const char* FileName = "prefs.json";

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value>;

struct PrefsState {
    std::mutex mutex;
    std::optional<Store> store;  // none until first used after start or Reload
    bool changed = false;        // the store differs from what the file holds
    std::string filePath;        // the file the store was read from or last written to
    PlayerPrefs::FileWriter writer;
};

// Floats compare by their bits, so NaN set again is no change and -0 set over 0 is one.
bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

PrefsState& State() {
    static PrefsState state;
    // The writer first: the saves it handed on are over by now (their threads stop first).
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] {
        PlayerPrefs::SetFileWriter({});
        PlayerPrefs::Reload();
    });
    return state;
}

std::string PrefsPath() { return FileSystem::Combine(Application::PersistentDataPath(), FileName); }

template <class V>
void ReadSection(const JsonValue& document, const char* name, Store& store) {
    auto section = document.find(name);
    if (section == document.end()) return;
    ReadContext ctx(DataFormat::Text);
    if (!section->is_object()) ctx.Expected("an object", *section);
    for (const auto& [key, json] : section->items()) {
        auto scope = ctx.Member(key);
        V value{};
        ReadFromDocument(json, value, ctx);
        store.insert_or_assign(key, Value(std::move(value)));
    }
}

Store Parse(const std::vector<std::uint8_t>& bytes) {
    Store store;
    JsonValue document = JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (document.is_null()) return store;
    if (!document.is_object()) ReadContext(DataFormat::Text).Expected("an object", document);
    ReadSection<int>(document, "Int", store);
    ReadSection<float>(document, "Float", store);
    ReadSection<std::string>(document, "String", store);
    return store;
}

// Each unreadable file gets a name of its own ("prefs.unreadable-<n>.json"), as unreadable saves
// do, so a second one never replaces the first.
void KeepAside(const std::string& path) {
    try {
        for (int n = 1;; ++n) {
            std::string aside = FileSystem::WithSuffix(path, ".unreadable-" + std::to_string(n));
            if (FileSystem::EntryExists(aside)) continue;
            FileSystem::Rename(path, aside, false);
            Console::LogWarning("The unreadable preferences file '" + path + "' is kept as '" + aside + "'.");
            return;
        }
    } catch (const std::exception& error) {
        Console::LogError("The unreadable preferences file '" + path + "' cannot be kept aside.\n" + FullText(error));
    }
}

// A file that cannot be read must not stop the game; it is kept aside so the next Save does not
// destroy what may still be recovered from it. A temporary file an earlier run left is removed
// (failing that, the next write replaces it).
Store LoadStore() {
    std::string path = PrefsPath();
    try {
        FileSystem::DeleteFile(FileSystem::PartialPath(path));
    } catch (const std::exception&) {
    }
    try {
        if (!FileSystem::EntryExists(path)) return {};
        return Parse(FileSystem::ReadAllBytes(path));
    } catch (const std::exception& error) {
        Console::LogError("The preferences file '" + path + "' cannot be read; starting with empty preferences.\n" +
                          FullText(error));
    }
    KeepAside(path);
    return {};
}

Store& Loaded(PrefsState& state) {
    if (!state.store) {
        if (state.writer.Wait) state.writer.Wait(PrefsPath());
        state.store = LoadStore();
        // No file, or one kept aside, holds what the empty store holds.
        state.filePath = PrefsPath();
        state.changed = false;
    }
    return *state.store;
}

std::string Serialize(const Store& store) {
    JsonValue ints = JsonValue::object(), floats = JsonValue::object(), strings = JsonValue::object();
    WriteContext ctx(DataFormat::Text);
    for (const auto& [key, value] : store) {
        if (auto* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) floats[key] = WriteToDocument(*f, ctx.Format());
        else strings[key] = std::get<std::string>(value);
    }
    JsonValue document = JsonValue::object();
    document["Int"] = std::move(ints);
    document["Float"] = std::move(floats);
    document["String"] = std::move(strings);
    return JsonText::Write(document, 2);
}

template <class V>
V Get(const std::string& key, V defaultValue) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& store = Loaded(state);
    auto found = store.find(key);
    if (found == store.end()) return defaultValue;
    auto* value = std::get_if<V>(&found->second);
    return value ? *value : defaultValue;
}

template <class V>
void Set(const std::string& key, V value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    auto& store = Loaded(state);
    Value next(std::move(value));
    auto found = store.find(key);
    if (found != store.end() && Same(found->second, next)) return;
    store.insert_or_assign(key, std::move(next));
    state.changed = true;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return Loaded(state).contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (Loaded(state).erase(key) > 0) state.changed = true;
}

void PlayerPrefs::DeleteAll() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!Loaded(state).empty()) state.changed = true;
    state.store = Store{};
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set<std::string>(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Set<int>(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set<float>(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }

void PlayerPrefs::Save(const WriteFailed& failed) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    const Store& store = Loaded(state);
    // Nothing changed: the file holds the store already, and a write would cost three syncs.
    std::string path = PrefsPath();
    if (!state.changed && path == state.filePath) return;
    std::string text = Serialize(store);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (!state.writer.Write) {
        WriteFile(path, bytes);
        state.changed = false;
        state.filePath = path;
        return;
    }
    state.changed = false;
    state.filePath = path;
    auto write = state.writer.Write;
    const bool logged = state.writer.LogsFailures;
    lock.unlock();
    write(path, std::move(bytes), [failed, logged](std::exception_ptr error) {
        {
            auto& s = State();
            std::lock_guard relock(s.mutex);
            s.changed = true;
        }
        if (failed) failed(error);
        else if (!logged) Console::LogException(error);
    });
}

void PlayerPrefs::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    FileSystem::CreateFolders(FileSystem::FolderOf(path));
    FileSystem::WriteAllBytesAtomic(path, bytes);
}

void PlayerPrefs::SetFileWriter(FileWriter writer) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.writer = std::move(writer);
}

void PlayerPrefs::Reload() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // What is still being written is read back by the next load.
    if (state.writer.Wait && state.store) state.writer.Wait(state.filePath);
    state.store.reset();
    state.changed = false;
}

}  // namespace Platform
