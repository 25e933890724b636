// item-icons: the catalogue's item pictures, drawn at build time from each item's own model by the
// renderer that draws the rooms.
//
//   item-icons --content DIR --out DIR
//
// For every object of the furniture library (a model, or a floor or wall material on its sample)
// and every decoration slot of the item library (its items as the slot shows them), the object is
// made from its content document, turned into an icon object (RedecorUtils::PrepareIconObject),
// posed and fitted into a 256 x 256 box (RedecorUtils::ScaleAndRotateIconObject) and drawn by an
// orthographic camera on a transparent background into "<out>/<guid>.png", the name the game asks
// the picture by. An object that cannot be made is reported and left out; the exit code is 1 when
// any was, 2 for wrong arguments.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bootstrap/BootstrapScene.h"
#include "bootstrap/GameWiring.h"
#include "decor/RedecorUtils.h"
#include "economy/Layers.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/assets/Asset.h"
#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/JsonText.h"
#include "platform/data/JsonValue.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneFields.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/FileSystem.h"
#include "platform/ui/Camera.h"

namespace {

using Platform::GameObject;
using Platform::JsonValue;
using Platform::Quaternion;
using Platform::Vector3;

constexpr int IconSize = 256;
// The catalogue's categories whose objects are materials shown on a sample.
constexpr int FloorCategory = 100, WallCategory = 101, PodiumCategory = 120;
// The decoration categories drawn from the side.
constexpr int WallDecorCategory = 2, MagnetsCategory = 7;

struct Entry {
    std::string type, file;
};

JsonValue ReadDocument(const std::filesystem::path& path) {
    const auto bytes = Platform::FileSystem::ReadAllBytes(path.string());
    return Platform::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) { return Platform::FileSystem::ReadAllBytes(path.string()); }

/// The catalogue's assets by key.
std::map<std::string, Entry> Catalogue(const std::filesystem::path& assets) {
    std::map<std::string, Entry> entries;
    const auto source = ReadDocument(assets / "catalog-source.json");
    for (const auto& bundle : source.at("Bundles"))
        for (const auto& asset : bundle.at("Assets"))
            entries[asset.at("Key").get<std::string>()] = {asset.at("Type").get<std::string>(), asset.at("File").get<std::string>()};
    return entries;
}

/// Every material and mesh asset, found by name as documents name them.
void RegisterResources(const std::filesystem::path& assets, const std::map<std::string, Entry>& entries) {
    for (const auto& [key, entry] : entries) {
        if (entry.type == "Material") {
            Platform::MaterialAsset asset(key, ReadBytes(assets / entry.file));
            Platform::SceneResources::Register("Material", asset.Material()->Name(), asset.Material());
            Platform::SceneResources::Register("Material", key, asset.Material());
        } else if (entry.type == "Mesh") {
            Platform::MeshAsset asset(key, ReadBytes(assets / entry.file));
            Platform::SceneResources::Register("Mesh", key, asset.Mesh());
        }
    }
}

Quaternion Euler(float x, float y, float z) { return Quaternion::Euler({x, y, z}); }

/// The presentation turn of a furniture category (the catalogue preview's) and of a decoration one.
Quaternion FurnitureRotation(int category) {
    if (category == FloorCategory) return Euler(-90, 0, 0);
    if (category == WallCategory) return Euler(0, -90, 0);
    if (category == PodiumCategory) return Euler(-50, 0, 0) * Euler(0, -20, 0);
    return Euler(-30, 0, 0) * Euler(0, -45, 0);
}

Quaternion DecorationRotation(int category) {
    if (category == WallDecorCategory || category == MagnetsCategory) return Euler(0, -90, 90);
    return Euler(-35, 0, 0) * Euler(0, -50, 0);
}

/// A material's sample: a floor tile lying flat, or a piece of wall facing along x (as a room's
/// right wall does), so that the category's turn shows its face.
GameObject& MaterialSample(GameObject& holder, int category, std::shared_ptr<Platform::Material> material) {
    auto& sample = holder.CreateChild("Sample");
    auto& face = sample.CreateChild("Face");
    face.AddComponent<Platform::MeshFilter>().SetSharedMesh(Platform::Mesh::BuiltIn(category == FloorCategory ? "Plane" : "Quad"));
    face.AddComponent<Platform::MeshRenderer>().SetSharedMaterial(std::move(material));
    if (category != FloorCategory) face.GetTransform().SetLocalRotation(Euler(0, 90, 0));
    return sample;
}

class IconRenderer {
public:
    IconRenderer(Platform::Scene& scene, std::filesystem::path out) : _out(std::move(out)) {
        _holder = &GameObject::Create("IconHolder");
        Platform::SceneManager::MoveGameObjectToScene(*_holder, scene);
        auto& cameraObject = GameObject::Create("IconCamera");
        Platform::SceneManager::MoveGameObjectToScene(cameraObject, scene);
        cameraObject.GetTransform().SetPosition({0, 0, -1000});
        _camera = &cameraObject.AddComponent<Platform::Camera>();
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(IconSize * 0.5f);
        _camera->SetNearClipPlane(1);
        _camera->SetFarClipPlane(3000);
        _camera->SetBackgroundColor({0, 0, 0, 0});
        _camera->SetCullingMask(1 << Game::Layers::Render3Dto2D());
        _target = std::make_shared<Platform::RenderTexture>(IconSize, IconSize, 16);
        _camera->SetTargetTexture(_target);
    }

    /// Draws the object made under the holder and writes it; the object goes afterwards.
    void Draw(const std::string& name, GameObject& object, Quaternion presentation, bool catalogue) {
        Game::RedecorUtils::PrepareIconObject(object, 1);
        if (!catalogue) StripItems(object);
        Game::Layers::SetLayer(object, Game::Layers::Render3Dto2D());
        Game::RedecorUtils::ScaleAndRotateIconObject(object, nullptr, {IconSize, IconSize}, {}, presentation, false, false);
        _camera->Render();
        auto picture = std::make_shared<Platform::Texture2D>(IconSize, IconSize);
        for (int y = 0; y < IconSize; ++y)
            for (int x = 0; x < IconSize; ++x) picture->SetPixel(x, y, _target->GetPixel(x, y));
        Platform::FileSystem::WriteAllBytesAtomic((_out / (name + ".png")).string(), picture->EncodeToPNG());
        Platform::Object::DestroyImmediate(&object);
        ++_written;
    }

    GameObject& Holder() { return *_holder; }
    int Written() const { return _written; }

private:
    /// A decoration slot's items draw as what they show, without their item pose.
    static void StripItems(GameObject& object) {
        for (auto* item : object.GetComponentsInChildren<Game::Stuff>(true)) Platform::Object::DestroyImmediate(item);
    }

    std::filesystem::path _out;
    GameObject* _holder = nullptr;
    Platform::Camera* _camera = nullptr;
    std::shared_ptr<Platform::RenderTexture> _target;
    int _written = 0;
};

struct Options {
    std::filesystem::path content, out;
};

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--content") options.content = argv[i + 1];
        else if (flag == "--out") options.out = argv[i + 1];
        else return std::nullopt;
    }
    if (argc % 2 == 0 || options.content.empty() || options.out.empty()) return std::nullopt;
    return options;
}

int Run(const Options& options) {
    Platform::Application::SetContentPath(options.content.string());
    Platform::Console::SetPrintThreshold(Platform::LogType::Warning);
    Platform::FrameLoop::Reset(true);
    Game::BootstrapScene::RegisterSceneTypes();
    Game::GameWiring::InstallIconPreparer();
    // Copies for icons skip what an item does when it arrives in a level.
    Game::Stuff::DoNotIntialise = true;
    const auto assets = options.content / "assets";
    const auto entries = Catalogue(assets);
    RegisterResources(assets, entries);
    std::filesystem::create_directories(options.out);
    auto& scene = Platform::SceneManager::CreateScene("ItemIcons");
    Platform::SceneManager::SetActiveScene(scene);
    IconRenderer renderer(scene, options.out);
    int failed = 0;
    const auto make = [&](const std::string& key) -> GameObject& {
        const auto found = entries.find(key);
        if (found == entries.end() || found->second.type != "Prefab") throw Platform::ArgumentException("there is no model '" + key + "'");
        const Platform::Assets::PrefabAsset prefab(key, ReadBytes(assets / found->second.file));
        return prefab.Create(nullptr, &renderer.Holder());
    };
    const auto attempt = [&](const std::string& name, auto&& draw) {
        try {
            draw();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "item-icons: no picture of '%s': %s\n", name.c_str(), error.what());
            ++failed;
        }
    };

    const auto furniture = ReadDocument(assets / "Local" / "RedecorLibrary.json");
    for (const auto& category : furniture.at("_categories")) {
        for (const auto& object : category.at("_objects")) {
            const std::string guid = object.at("_guidString"), key = object.at("_assetRef");
            const int type = object.value("_categoryType", category.value("_caterogyType", 0));
            attempt(guid, [&] {
                const auto found = entries.find(key);
                if (found != entries.end() && found->second.type == "Material") {
                    auto material = std::static_pointer_cast<Platform::Material>(Platform::SceneResources::Find("Material", key));
                    renderer.Draw(guid, MaterialSample(renderer.Holder(), type, std::move(material)), FurnitureRotation(type), true);
                } else {
                    renderer.Draw(guid, make(key), FurnitureRotation(type), true);
                }
            });
        }
    }

    const auto items = ReadDocument(assets / "Local" / "StuffLibrary.json");
    std::map<std::string, std::string> itemModels;
    for (const auto& category : items.at("_categories"))
        for (const auto& object : category.at("_objects")) itemModels[object.at("_guidString")] = object.at("_assetRef");
    std::vector<const JsonValue*> slots;
    for (const auto& category : items.at("_decorationCategories"))
        for (const auto& slot : category.at("_slots")) slots.push_back(&slot);
    for (const auto& pack : items.at("_decorationPacks"))
        for (const auto& slot : pack.at("_slots"))
            if (slot.is_object()) slots.push_back(&slot);
    std::map<std::string, bool> drawn;
    for (const auto* slot : slots) {
        const auto& infos = slot->at("_stuffInfos");
        if (infos.empty()) continue;
        // The slot's picture is named after its first item, as the game asks for it.
        const std::string name = infos.front().at("_stuffGuid");
        if (drawn[name]) continue;
        drawn[name] = true;
        attempt(name, [&] {
            auto& root = renderer.Holder().CreateChild("Slot");
            for (const auto& info : infos) {
                const std::string guid = info.at("_stuffGuid");
                const auto model = itemModels.find(guid);
                auto& item = make(model != itemModels.end() ? model->second : guid);
                item.GetTransform().SetParent(&root.GetTransform(), false);
                const auto vector = [&](const char* field, Vector3 fallback) {
                    if (!info.contains(field)) return fallback;
                    const auto& v = info.at(field);
                    return Vector3{v.value("x", fallback.x), v.value("y", fallback.y), v.value("z", fallback.z)};
                };
                item.GetTransform().SetLocalPosition(vector("_iconPos", {}));
                item.GetTransform().SetLocalRotation(Quaternion::Euler(vector("_iconRotation", {})));
                item.GetTransform().SetLocalScale(vector("_iconScale", {1, 1, 1}));
            }
            renderer.Draw(name, root, DecorationRotation(slot->value("CategoryType", 0)), false);
        });
    }
    std::printf("item-icons: %d pictures in %s\n", renderer.Written(), options.out.string().c_str());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: item-icons --content DIR --out DIR\n");
        return 2;
    }
    try {
        return Run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "item-icons: %s\n", error.what());
        return 1;
    }
}
