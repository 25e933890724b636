#pragma once
// A level with one renovation stage of many objects of the common kinds, for the stage's and the
// room's benchmarks.
#include <string>

#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/boxes/TrashBox.h"
#include "gameplay/unpacking/boxes/UnpackingBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace StageBench {

class BenchLevel : public Game::Level {};

template <class T>
T& Add(Game::RenovationStage& stage, int index) {
    auto& object = Platform::GameObject::Create("object" + std::to_string(index));
    object.GetTransform().SetParent(&stage.GetTransform());
    return object.AddComponent<T>();
}

/// A fresh frame loop and a level "Level" with its stage "Stage" of `objects` objects, one kind
/// after another: a trash box, a stain, a window of six tiles, a wall, a floor, a pin, then (with
/// `hiddenBoxes`) a box of two hidden items, and an unpacking box. Not yet generated or run.
struct MixedStage {
    BenchLevel* level = nullptr;
    Game::RenovationStage* stage = nullptr;

    MixedStage(int objects, bool hiddenBoxes) {
        Platform::FrameLoop::Reset();
        auto& root = Platform::GameObject::Create("Level");
        level = &root.AddComponent<BenchLevel>();
        auto& stageObject = Platform::GameObject::Create("Stage");
        stageObject.GetTransform().SetParent(&root.GetTransform());
        stage = &stageObject.AddComponent<Game::RenovationStage>();
        const int kinds = hiddenBoxes ? 8 : 7;
        for (int i = 0; i < objects; ++i) {
            switch (i % kinds) {
                case 0: Add<Game::TrashBox>(*stage, i).GetGameObject().template AddComponent<Game::PackBox>(); break;
                case 1: Add<Game::RemovableStain>(*stage, i); break;
                case 2: {
                    auto& window = Add<Game::DirtyWindow>(*stage, i);
                    for (int tile = 0; tile < 6; ++tile)
                        window.GetGameObject().CreateChild("tile" + std::to_string(tile)).template AddComponent<Game::DirtyWindowTile>()
                            .GetTransform().SetLocalPosition({0.0f, static_cast<float>(tile), 0.0f});
                    break;
                }
                case 3: Add<Game::RedecorWall>(*stage, i).Tiles = {{false, Game::RedecorWall::TileLook::Paint}}; break;
                case 4: Add<Game::RedecorFloor>(*stage, i); break;
                case 5: Add<Game::RenovationPlaceholder>(*stage, i); break;
                case 6:
                    if (hiddenBoxes) {
                        auto& box = Add<Game::HiddenStuffBox>(*stage, i);
                        auto& hidden = box.GetGameObject().CreateChild("hidden");
                        for (const char* guid : {"a", "b"}) hidden.CreateChild(guid).AddComponent<Game::Stuff>().SetGuid(guid);
                        box.HiddenStuffContainer = &hidden;
                        break;
                    }
                    [[fallthrough]];
                default: Add<Game::UnpackingBox>(*stage, i); break;
            }
        }
    }
};

}  // namespace StageBench
