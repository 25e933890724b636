/*
 * Runs unpacking boxes in two phases joined by the saved record. Generate initialises authored
 * boxes and stops there, or makes sure the record has box entries, builds an object for each and
 * puts back the items already stored. GenerateStuff comes later, takes effect at most once, lets
 * the chooser fill the boxes and writes the result into the same entries. Entries are keyed by the
 * hash of the box's name, so a box object must keep the name its entry was made with until its
 * items are stored.
 */
#include "gameplay/renovation/generators/Generator_Unpacking.h"

#include "economy/PrefabTemplates.h"
#include "economy/Utils.h"
#include "framework/Random.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"

namespace Game {

using Platform::Vector3;

namespace {

/// The box's record key: the hash of its name.
std::int32_t BoxKey(const std::string& name) { return HashedString::Compute(name); }

}  // namespace

// An explicit Settings wins, then the game's settings, then the defaults; these are static so that
// the returned reference outlives the call.
const UnpackingSettings& Generator_Unpacking::CurrentSettings() const {
    static const UnpackingSettings defaults;
    if (Settings) return *Settings;
    if (auto* game = GameSettings::NullableInstance()) return game->UnpackingSettings();
    return defaults;
}

std::vector<Box*> Generator_Unpacking::Boxes() const {
    std::vector<Box*> boxes;
    for (const auto& ref : _boxes)
        if (auto* box = ref.As<Box>()) boxes.push_back(box);
    return boxes;
}

// The guid is looked up first even when CreateItem is set, so an unknown guid gives null and the
// factory is not called.
Platform::GameObject* Generator_Unpacking::MakeItem(const std::string& guid, const std::string& name, Platform::Transform* parent) const {
    auto* library = Library ? Library : StuffLibrary::Instance();
    auto* item = library ? library->GetStuffObject(guid, true) : nullptr;
    if (!item) return nullptr;
    if (CreateItem) return CreateItem(*item, name, parent);
    return library->CreateStuffObject(guid, name, parent);
}

void Generator_Unpacking::Generate() {
    auto& stage = Stage();
    // On such a level even authored boxes are left uninitialised.
    if (stage.IsLiveOpsLevel()) return;
    bool authored = false;
    for (auto* box : stage.GetAllComponentsInChildren<UnpackingBox>(false)) {
        box->InitPredefinedBox();
        authored = true;
    }
    // Authored boxes are not added to _boxes, so Boxes stays empty and no chooser or record entry
    // is made for them.
    if (authored) {
        _stuffGenerated = true;
        return;
    }
    if (stage.IsHouseLevel() || !HasTask(RenovationTaskType::Unpacking)) return;

    auto* level = stage.GetLevel();
    auto& root = level ? level->GetGameObject() : stage.GetGameObject();
    _stuffGenerator = std::make_unique<UnpackingStuffGenerator>(root, level ? level->LevelSceneName() : std::string(), Library, Settings);
    if (CreateItem) _stuffGenerator->CreateItem = CreateItem;

    auto& record = GenSave();
    // Boxes are drawn only while the record holds none; otherwise the entries are replayed as they
    // stand, whatever the settings say now.
    if (record.UnpackingBoxes.empty()) CreateFreshBoxes(CurrentSettings().MaxBoxesCount);
    for (const auto& [key, data] : record.UnpackingBoxes) {
        auto* box = CreateBox(data);
        // A box that could not be made is skipped, but its entry stays in the record.
        if (!box) continue;
        _boxes.emplace_back(box);
        auto* content = box->contentContainer.Get();
        for (const auto& stuff : data.Stuff) MakeItem(stuff.Guid(), stuff.Name(), content ? &content->GetTransform() : nullptr);
        // One box with stored items marks the whole set as chosen. That holds because
        // GenerateStuff fills all boxes in one go and erases the entries that got nothing.
        if (!data.Stuff.empty()) {
            _stuffGenerated = true;
            box->InitBox();
        }
    }
}

// Writes record entries only; Generate turns them into objects afterwards, through the same path
// as a replay.
void Generator_Unpacking::CreateFreshBoxes(std::int32_t count) {
    auto& stage = Stage();
    auto* level = stage.GetLevel();
    auto* camera = level ? level->GetRoomCamera() : nullptr;
    const Vector3 cameraAt = camera ? camera->GetTransform().Position() : stage.GetTransform().Position();
    auto* floor = stage.GetLevelObject<RedecorFloor>();
    if (!floor) Platform::Console::LogWarning("Generator_Unpacking: the stage has no floor; the boxes start at the stage");
    const Vector3 tile = floor ? floor->GetClosestFloorTile(cameraAt).Position() : stage.GetTransform().Position();
    const auto parent = Utils::GetObjectPath<Level, Stuff>(stage.GetGameObject());
    for (std::int32_t i = 0; i < count; ++i) {
        const auto name = "ubox_" + std::to_string(i + 1);
        BoxData data;
        data.Index = i;
        data.BoxNode.SetName(name);
        data.BoxNode.SetParentPath(parent);
        // Each box shifts by up to one unit in x and y from the shared tile and keeps the tile's
        // z.
        const float x = Tovik::Random::Range(-1.0f, 1.0f);
        const float y = Tovik::Random::Range(-1.0f, 1.0f);
        const Vector3 position{tile.x + x, tile.y + y, tile.z};
        // Later boxes get smaller: with a count of 4 the base scale runs 1.0, 0.925, 0.85, 0.775.
        // The division is reached only with a positive count.
        const float s = 1.0f - 0.3f * static_cast<float>(i) / static_cast<float>(count);
        // x and y vary separately by up to 0.05 around the base scale, while z is drawn without
        // regard to the index.
        const float sx = s + Tovik::Random::Range(-0.05f, 0.05f);
        const float sy = s + Tovik::Random::Range(-0.05f, 0.05f);
        const float sz = Tovik::Random::Range(0.7f, 1.0f);
        data.BoxNode.Placement().Set(position, Platform::Quaternion::identity, {sx, sy, sz});
        // Keyed by name because GenerateStuff has only the box object's name to find the entry
        // again.
        GenSave().UnpackingBoxes[BoxKey(name)] = std::move(data);
    }
}

Box* Generator_Unpacking::CreateBox(const BoxData& data) {
    auto& stage = Stage();
    auto* templates = PrefabTemplates::Instance();
    auto* object = templates ? templates->InstantiatePrefab(BoxTemplate, &stage.GetTransform()) : nullptr;
    auto* box = object ? object->GetComponent<Box>() : nullptr;
    if (!box) {
        Platform::Console::LogError(std::string("Generator_Unpacking: no template \"") + BoxTemplate + "\" with a box; the box " +
                                    data.BoxNode.Name() + " is not made");
        // The prefab was instantiated but carries no Box, so the instance is removed rather than
        // left on the stage.
        if (object) Platform::Object::Destroy(object);
        return nullptr;
    }
    PlaceRecordedBox(*box, data, stage.GetGameObject());
    if (auto* unpacking = object->GetComponent<UnpackingBox>()) unpacking->BoxIndex = data.Index;
    return box;
}

void Generator_Unpacking::GenerateStuff() {
    if (!NeedToGenerateStuff()) return;
    // Set before the checks below, so a call that finds no chooser or no remaining box is not
    // tried again.
    _stuffGenerated = true;
    const auto boxes = Boxes();
    if (!_stuffGenerator || boxes.empty()) return;
    _stuffGenerator->GenerateStuffAndFillBoxes(boxes);
    auto& record = GenSave().UnpackingBoxes;
    for (auto* box : boxes) {
        const auto& name = box->GetGameObject().Name();
        const auto key = BoxKey(name);
        auto* content = box->contentContainer.Get();
        std::int32_t count = 0;
        // A box without a content container or an entry counts as empty and goes on to the erase
        // below.
        if (content && record.contains(key)) {
            auto& entry = record.at(key);
            for (auto* stuff : content->GetComponentsInChildren<Stuff>(true)) {
                GeneratedStuffData data;
                data.SetGuid(stuff->Guid());
                data.SetPrefixFromObjectName(stuff->GetGameObject().Name());
                const auto& t = stuff->GetTransform();
                data.SetPlacement(t.Position(), t.Rotation(), t.LocalScale());
                entry.Stuff.push_back(std::move(data));
                ++count;
            }
        }
        Platform::Console::LogDebug("Box " + name + " has " + std::to_string(count) + " stuff");
        // Only the entry goes, not the box object: the box stays for now and is missing from the
        // next load.
        if (count == 0) record.erase(key);
    }
}

}  // namespace Game
