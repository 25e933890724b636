/*
 * Finds the picture and stretch borders for a sprite name and remembers the outcome, good or bad,
 * in one process-wide state. A first request goes from Find to Load, which checks the name,
 * decodes the PNG and then asks for its borders; later requests are answered from the map. The
 * borders file is read once, when the first picture has decoded. Setting the folder empties the
 * whole state, so it belongs before the first lookup.
 */
#include "platform/frame/SpritePictures.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>

#include "platform/assets/AssetSystem.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileSystem.h"

namespace Platform {

namespace {

struct State {
    std::string folder;
    std::optional<JsonValue> borders;
    /// Every name asked for; a name without a picture keeps an empty one, so it is tried (and
    /// logged) once.
    std::unordered_map<std::string, SpritePictures::Picture> pictures;
    std::vector<std::string> missing;
};

State& Shared() {
    static State state;
    // Hands over a lambda that puts the state back to empty; being static, it is registered once,
    // at the first call.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { state = State(); });
    return state;
}

/// A sprite name is a path below the folder: no empty, "." or ".." part, no absolute path.
bool PlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound includes the end so that a trailing slash is caught: for "a/" the second pass
    // starts at 2, equal to the size, and finds an empty part.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

const JsonValue& Borders(State& state) {
    if (!state.borders) {
        // Set before the file is read, so a missing or damaged file leaves an empty object and is
        // neither read nor logged again.
        state.borders = JsonValue::object();
        const std::string path = SpritePictures::Folder() + "/sprites.json";
        try {
            if (FileSystem::FileExists(path)) {
                const auto bytes = FileSystem::ReadAllBytes(path);
                auto document = JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                if (document.is_object() && document.contains("Borders") && document["Borders"].is_object())
                    state.borders = std::move(document["Borders"]);
            }
        } catch (const std::exception& error) {
            Console::LogError("Sprites: the borders in '" + path + "' cannot be read (" + error.what() + "); every picture stretches whole.");
        }
    }
    return *state.borders;
}

Vector4 BorderOf(State& state, const std::string& name) {
    const auto& borders = Borders(state);
    const auto found = borders.find(name);
    // Only an array of exactly four entries counts; in it a negative or non-numeric side becomes
    // 0, so [4, -2, "x", 6] gives 4, 0, 0, 6.
    if (found == borders.end() || !found->is_array() || found->size() != 4) return {};
    float sides[4] = {};
    for (std::size_t i = 0; i < 4; ++i) sides[i] = (*found)[i].is_number() ? std::max((*found)[i].get<float>(), 0.0f) : 0.0f;
    return {sides[0], sides[1], sides[2], sides[3]};
}

SpritePictures::Picture Load(State& state, const std::string& name) {
    const std::string path = SpritePictures::Folder() + "/" + name + ".png";
    std::string why;
    if (!PlainName(name)) {
        why = "the name is no path below the pictures' folder";
    } else {
        try {
            if (!FileSystem::FileExists(path)) {
                why = "there is no file '" + path + "'";
            } else {
                auto texture = std::make_shared<Texture2D>(1, 1);
                if (texture->LoadImage(FileSystem::ReadAllBytes(path))) return {std::move(texture), BorderOf(state, name)};
                why = "'" + path + "' is no PNG picture";
            }
        } catch (const std::exception& error) {
            why = error.what();
        }
    }
    Console::LogError("Sprites: the sprite '" + name + "' has no picture (" + why + "); its rectangle is drawn instead.");
    // Reached once a name, since Find stores the empty picture returned below; that keeps the list
    // free of duplicates.
    state.missing.push_back(name);
    return {};
}

}  // namespace

void SpritePictures::SetFolder(std::string folder) {
    auto& state = Shared();
    // Frees the pictures too, so pointers obtained from Find before this call must not be used
    // afterwards.
    state = State();
    state.folder = std::move(folder);
}

std::string SpritePictures::Folder() {
    auto& state = Shared();
    // An empty folder stands for the default, which is worked out at first need and then kept.
    if (state.folder.empty()) state.folder = Assets::AssetSystem::DefaultBuiltInFolder() + "/sprites";
    return state.folder;
}

const SpritePictures::Picture* SpritePictures::Find(const std::string& name) {
    auto& state = Shared();
    auto found = state.pictures.find(name);
    if (found == state.pictures.end()) found = state.pictures.emplace(name, Load(state, name)).first;
    // Map elements stay where they are when others are added, so the pointer outlives later
    // lookups.
    return found->second.Texture ? &found->second : nullptr;
}

std::vector<std::string> SpritePictures::Missing() { return Shared().missing; }

}  // namespace Platform
