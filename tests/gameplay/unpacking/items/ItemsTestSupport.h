#pragma once
// What the item tests share beside the shelves' items (ShelvesTest::MakeSizedItem): a bare level
// whose record lives in the test.
#include <functional>
#include <string>
#include <vector>

#include "game/level/Level.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "gameplay/unpacking/shelves/ShelvesTestSupport.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/LevelData.h"

namespace ItemsTest {

/// A level that keeps its record in the test and never starts on its own (no game layer).
class RecordLevel : public Game::Level {
public:
    Game::LevelData data;
    Game::LevelData* GetSaveData(const Game::ISaveable&) const override { return const_cast<Game::LevelData*>(&data); }
};

}  // namespace ItemsTest
