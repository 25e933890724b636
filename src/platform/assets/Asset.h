#pragma once
// What the asset system loads: the base of every asset, the built-in kinds and the registry of
// kinds by the type names the catalogue gives.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/JsonValue.h"
#include "platform/data/NestingLimit.h"
#include "platform/math/Vector3.h"

namespace Platform {
class ComponentKind;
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

/// A tree of objects as content documents hold them (scenes, prefabs, resources):
///   {"Name": "Sofa", "Active": true, "Position": [0, 0, 2], "Rotation": [0, 90, 0], "Scale": [1, 1, 1],
///    "Layer": "Furniture", "Tag": "BodyPart",
///    "Components": [{"Type": "BoxCollider", "Enabled": true, "Size": [2, 1, 1]}, ...],
///    "Children": [ ... ]}
/// Everything but "Name" may be left out: active, at the parent's origin, unturned, scale one, on
/// layer 0 ("Default"), no components. Position, rotation (Euler angles in degrees) and scale are
/// local; the layer is named (platform/scene/LayerMask.h); a component names its registered type
/// (platform/scene/ComponentTypes.h) and sets its fields, which may name objects of the same
/// document and resources (platform/scene/SceneFields.h); "Enabled" is every component's switch.
///
/// Bad input is an AssetFormatException naming the asset, the object's path in the document and
/// the field: "The asset 'Level_1' is not valid at 'Level/ROOM/floor', field 'GridShelf.MaxHeight':
/// expected a number but found a string." Shape, names, types, fields and layers are checked when
/// the document is read; values, references and resources when its objects are made.
struct ObjectTree {
    /// Deepest tree a document may hold (the root is level 1): trees come from downloaded bundles,
    /// and making, copying and freeing one recurse once per level. Each level nests two deep in
    /// the text (the object and its "Children"), below a scene's "Roots": the deepest tree a
    /// document within the nesting limit can hold.
    static constexpr std::size_t MaxDepth = (MaxNestingDepth - 2) / 2;

    /// One component as the document gives it: its kind and its own document (fields by name).
    struct ComponentEntry {
        std::shared_ptr<const ComponentKind> Kind;
        std::optional<bool> Enabled;
        JsonValue Document;
    };

    std::string Name;
    bool Active = true;
    std::optional<Vector3> Position;
    std::optional<Vector3> Rotation;
    std::optional<Vector3> Scale;
    /// The layer's index; none: the new object's layer 0.
    std::optional<int> Layer;
    /// None: "Untagged".
    std::optional<std::string> Tag;
    std::vector<ComponentEntry> Components;
    std::vector<ObjectTree> Children;

    /// AssetFormatException naming the asset for a document of another shape, one deeper than
    /// MaxDepth, or with unknown members, component types, fields or layers.
    static ObjectTree FromDocument(JsonValue document, const std::string& key);
    /// Creates the object with its children: a child of `parent`, else a root of `scene`, else of
    /// the active scene (see CreateAll).
    GameObject& Create(Scene* scene, GameObject* parent, const std::string& key = {}) const;
    /// Creates the roots of one document together (their fields may name objects of any of them):
    /// every object with its transform, layer and active flag, then every component, then their
    /// fields; only then the roots take their active flags, so that no component wakes before
    /// the whole document is in place, and they wake parents first (Scene.h). A failure destroys
    /// what was made and raises the AssetFormatException naming `key`.
    static std::vector<GameObject*> CreateAll(std::span<const ObjectTree> roots, Scene* scene, GameObject* parent,
                                              const std::string& key);
};

/// Type "Scene": {"Roots": [<object tree>...]}. Built by the scene's registered SceneBuilder
/// when there is one (scenes made in code, for tests), else from these roots (ObjectTree::CreateAll).
class SceneAsset : public Asset {
public:
    SceneAsset(std::string key, std::vector<std::uint8_t> bytes);
    const std::vector<ObjectTree>& Roots() const { return _roots; }
    /// The roots made in the scene (ObjectTree::CreateAll, errors naming this asset).
    std::vector<GameObject*> CreateRoots(Scene& scene) const;

private:
    std::vector<ObjectTree> _roots;
};

/// Type "Prefab": one object tree, instantiated by AssetSystem::InstantiateAsync.
class PrefabAsset : public Asset {
public:
    PrefabAsset(std::string key, std::vector<std::uint8_t> bytes);
    const ObjectTree& Root() const { return _root; }
    /// The tree made under `parent`, else as a root of `scene`, else of the active scene.
    GameObject& Create(Scene* scene, GameObject* parent) const { return _root.Create(scene, parent, Key()); }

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
    /// Registers A, made from its key and bytes, under the type name once per process; later
    /// calls do nothing.
    template <class A>
    static void RegisterOnce(const std::string& typeName) {
        static const bool registered = (Register(typeName,
                                                 [](const std::string& key, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Asset> {
                                                     return std::make_shared<A>(key, std::move(bytes));
                                                 }),
                                        true);
        (void)registered;
    }
    /// AssetFormatException for an unknown type; the maker's own errors propagate.
    static std::shared_ptr<Asset> Create(const std::string& typeName, const std::string& key,
                                         std::vector<std::uint8_t> bytes);
};

}  // namespace Platform::Assets
