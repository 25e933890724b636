#pragma once
// The frame every content generator of the renovation stage shares: the stage and the record it
// was last given, and the nine generators in the fixed order the stage runs them.
#include <memory>
#include <vector>

#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/scene/GameObject.h"
#include "state/LevelGenerationData.h"
#include "state/RecycleSettings.h"

namespace Game {

class Box;

/// A plain object the stage makes at awake and runs once, during the level's load; main thread.
/// A fresh record (FreshStart) draws and stores; a saved one replays.
class RenovationGenerator : public IRenovationGenerator {
public:
    void GenerateObjects(RenovationStage& stage, LevelGenerationData& genSave) override {
        _stage = &stage;
        _genSave = &genSave;
        Generate();
    }

protected:
    virtual void Generate() = 0;
    RenovationStage& Stage() const { return *_stage; }
    LevelGenerationData& GenSave() const { return *_genSave; }
    bool HasTask(RenovationTaskType type) const { return _stage->HasTask(type); }
    /// The hub's recycling block; its defaults without a hub.
    static const RecycleSettings& Recycling();
    /// The hash of the object's save id (its path below the level) that keys its record entries.
    static std::int32_t IdHash(const Platform::Component& object);
    /// A box made from a template takes its record's name and placement and a fresh content
    /// node "<name>_content" under `contentParent`, and keeps that scale as its default.
    static void PlaceRecordedBox(Box& box, const BoxData& data, Platform::GameObject& contentParent);
    /// Switches the scene objects of a content kind off.
    template <class T>
    static void Deactivate(const std::vector<T*>& objects) {
        for (auto* object : objects) object->GetGameObject().SetActive(false);
    }

private:
    RenovationStage* _stage = nullptr;
    LevelGenerationData* _genSave = nullptr;
};

namespace RenovationGenerators {

/// Generator_Walls, Generator_Floor, Generator_TrashFurniture, Generator_Stains,
/// Generator_Furniture, Generator_TrashStuff, Generator_Unpacking, Generator_HouseUnpacking,
/// Generator_HiddenStuff: walls and floor take their skins before the old furniture, which decides
/// the dirty windows the furniture generator then reads; trash items come before the boxes.
std::vector<std::unique_ptr<IRenovationGenerator>> CreateAll();

}  // namespace RenovationGenerators

}  // namespace Game
