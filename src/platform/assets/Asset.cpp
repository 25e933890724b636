/*
 * Turns the bytes of loaded content into asset objects through a table of factories keyed by type
 * name. Create looks the type up and hands key and bytes to its factory; for scenes and prefabs
 * the constructor parses the JSON and reads it into object trees, so a malformed document fails
 * there and no asset comes into being. Game objects are made later, from the stored trees. The
 * table is one per process and has no lock.
 */
#include "platform/assets/Asset.h"

#include <map>

#include "platform/assets/AssetErrors.h"
#include "platform/data/DataErrors.h"
#include "platform/data/JsonText.h"

namespace Platform::Assets {
namespace {

/// The document within the nesting limit: copying, writing and reading documents recurse, and a
/// downloaded bundle may nest without end.
JsonValue ParseDocument(const std::vector<std::uint8_t>& bytes, const std::string& key) {
    try {
        return JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const SerializationException& error) {
        std::string_view reason = error.what();
        // Drops the text up to the first ": ", so "Parser: bad token" becomes "bad token"; a
        // message without that mark is kept whole.
        if (const auto at = reason.find(": "); at != std::string_view::npos) reason.remove_prefix(at + 2);
        throw AssetFormatException("The asset '" + key + "' is not valid JSON: " + std::string(reason));
    }
}

std::map<std::string, AssetTypes::Factory> BuiltInFactories() {
    return {
        {"Text", [](const std::string& key, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
             return std::make_shared<TextAsset>(key, std::move(bytes));
         }},
        {"Scene", [](const std::string& key, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
             return std::make_shared<SceneAsset>(key, std::move(bytes));
         }},
        {"Prefab", [](const std::string& key, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
             return std::make_shared<PrefabAsset>(key, std::move(bytes));
         }},
    };
}

// Built on first use, so a registration made during static initialisation still finds the built-in
// kinds in place.
std::map<std::string, AssetTypes::Factory>& Factories() {
    static std::map<std::string, AssetTypes::Factory> factories = BuiltInFactories();
    return factories;
}

}  // namespace

// The base is constructed first and takes the key, so the body reads it through Key(), the
// parameter being moved from. A document without "Roots" gives a scene with no roots.
SceneAsset::SceneAsset(std::string key, std::vector<std::uint8_t> bytes) : Asset(std::move(key), "Scene") {
    auto document = ParseDocument(bytes, Key());
    if (!document.is_object()) throw AssetFormatException("The scene '" + Key() + "' is not an object.");
    if (document.contains("Roots")) {
        if (!document["Roots"].is_array()) throw AssetFormatException("The scene '" + Key() + "' has \"Roots\" that are not a list.");
        for (auto& root : document["Roots"]) _roots.push_back(ObjectTree::FromDocument(std::move(root), Key()));
    }
}

std::vector<GameObject*> SceneAsset::CreateRoots(Scene& scene) const { return ObjectTree::CreateAll(_roots, &scene, nullptr, Key()); }

PrefabAsset::PrefabAsset(std::string key, std::vector<std::uint8_t> bytes)
    : Asset(std::move(key), "Prefab"), _root(ObjectTree::FromDocument(ParseDocument(bytes, Key()), Key())) {}

// A type already in the table is overwritten, built-in ones included; assets made earlier are not
// touched.
void AssetTypes::Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }

std::shared_ptr<Asset> AssetTypes::Create(const std::string& typeName, const std::string& key,
                                         std::vector<std::uint8_t> bytes) {
    auto found = Factories().find(typeName);
    if (found == Factories().end())
        throw AssetFormatException("The asset '" + key + "' has the unknown type '" + typeName + "'.");
    return found->second(key, std::move(bytes));
}

}  // namespace Platform::Assets
