#pragma once
// What the asset system loads: the base of every asset, the built-in kinds and the registry of
// kinds by the type names the catalogue gives.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"

namespace Platform {
class GameObject;
class Scene;
}  // namespace Platform

namespace Platform::Assets {

/// The base object type of loaded assets. Loads of one key share one instance while it lives.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& Key() const { return _key; }
    const std::string& TypeName() const { return _typeName; }

protected:
    Asset(std::string key, std::string typeName) : _key(std::move(key)), _typeName(std::move(typeName)) {}

private:
    std::string _key;
    std::string _typeName;
};

/// Type "Text": the bytes as they are (settings documents, tables).
class TextAsset : public Asset {
public:
    TextAsset(std::string key, std::vector<std::uint8_t> bytes)
        : Asset(std::move(key), "Text"), _text(bytes.begin(), bytes.end()) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// A tree of named objects: {"Name": "Sofa", "Active": true, "Children": [ ... ]}.
struct ObjectTree {
    /// Deepest tree a document may hold (the root is level 1): trees come from downloaded bundles,
    /// and making, copying and freeing one recurse once per level.
    static constexpr std::size_t MaxDepth = 256;

    std::string Name;
    bool Active = true;
    std::vector<ObjectTree> Children;

    /// AssetFormatException naming the asset for a document of another shape or one deeper than
    /// MaxDepth.
    static ObjectTree FromDocument(const JsonValue& document, const std::string& key);
    /// Creates the object with its children: a child of `parent`, else a root of `scene`, else of
    /// the active scene.
    GameObject& Create(Scene* scene, GameObject* parent) const;
};

/// Type "Scene": {"Roots": [<object tree>...]}. Built by the scene's registered SceneBuilder
/// when there is one (the game's code gives scenes their components), else from these roots.
class SceneAsset : public Asset {
public:
    SceneAsset(std::string key, std::vector<std::uint8_t> bytes);
    const std::vector<ObjectTree>& Roots() const { return _roots; }

private:
    std::vector<ObjectTree> _roots;
};

/// Type "Prefab": one object tree, instantiated by AssetSystem::InstantiateAsync.
class PrefabAsset : public Asset {
public:
    PrefabAsset(std::string key, std::vector<std::uint8_t> bytes);
    const ObjectTree& Root() const { return _root; }

private:
    ObjectTree _root;
};

/// Makers of assets by catalogue type name. "Text", "Scene" and "Prefab" are built in; upper
/// layers register their own kinds. Main thread.
class AssetTypes {
public:
    using Factory = std::function<std::shared_ptr<Asset>(const std::string& key, std::vector<std::uint8_t> bytes)>;
    /// Adds or replaces the maker of a type.
    static void Register(const std::string& typeName, Factory factory);
    /// AssetFormatException for an unknown type; the maker's own errors propagate.
    static std::shared_ptr<Asset> Create(const std::string& typeName, const std::string& key,
                                         std::vector<std::uint8_t> bytes);
};

}  // namespace Platform::Assets
