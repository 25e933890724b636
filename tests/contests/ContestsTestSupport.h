#pragma once
// The contests' tests' room: content libraries of their own (walls, floors, furniture, windows,
// items with one instantiable mug), a level root with the stage "Room" at (2, 0, -3) and helpers
// that add its walls, floors, slots and items.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contests/rooms/RoomsLibrary.h"
#include "decor/RedecorLibrary.h"
#include "game/level/Level.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "platform/assets/AssetSystemTestSupport.h"
#include "platform/scene/GameObject.h"
#include "server/LocalServer.h"
#include "state/GameSaveData.h"
#include "support/TempDataFolder.h"

namespace ContestsTests {

/// The build's content through the asset system, for fixtures of another base: the built-in
/// bundles from the build tree, the remote ones served by an in-process local server into a
/// temporary cache, the contests' library kinds registered first.
class BuiltAssets {
public:
    /// Adds a test failure when the content is missing or the asset system does not start.
    void Start();
    void Stop();

private:
    std::string _cache;
    Server::LocalServer _server;
    bool _started = false;
};

class RoomLevel final : public Game::Level {};

class RoomTest : public AssetTests::AssetSystemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// An object named by its path below `parent` (made as needed), carrying a T.
    template <class T>
    T& Add(const std::string& path, Platform::GameObject* parent = nullptr) {
        return Object(path, parent).AddComponent<T>();
    }
    Platform::GameObject& Object(const std::string& path, Platform::GameObject* parent = nullptr);
    Game::RedecorWall& Wall(const std::string& path, const std::vector<std::string>& tiles);
    Game::RedecorFloor& Floor(const std::string& path, const std::vector<std::string>& tiles);
    Game::RenovationPlaceholder& Slot(const std::string& path, Game::RedecorCategoryType category, const std::string& applied);
    Game::Stuff& Item(const std::string& name, const std::string& guid, Platform::Vector3 position, Platform::Vector3 angles);
    /// The player save, made on the first call (after the test's settings).
    static Game::GameSaveData& Save();
    static Game::RedecorLibraryObject* Furniture(const std::string& guid);
    static std::int32_t Hash(const std::string& text);
    /// The guid of each tile's entry ("" for none).
    static std::vector<std::string> Tiles(const Game::RedecorSurfaceTiles::Entries& entries);

    TestSupport::TempDataFolder _folder{TestSupport::TestContent::None};
    Platform::GameObject* _level = nullptr;
    Game::RenovationStage* _stage = nullptr;
    Game::RoomsLibrary _rooms;
};

/// A design of the rooms library's document, with a design of nothing by default.
inline constexpr const char* EmptyDesign = "AwAAAAAAAAAAAAAAAAAAAAAAAAA=";
std::string Design(const std::string& room, int number, const std::string& data = EmptyDesign);
/// A rooms library of those designs and that voting queue.
std::shared_ptr<Game::RoomsLibrary> Library(const std::vector<std::string>& designs, const std::vector<std::string>& queue = {});

/// Bytes from their hex text ("03000000 0100..."; blanks ignored).
std::vector<std::uint8_t> Hex(const std::string& text);
std::string HexText(const std::vector<std::uint8_t>& bytes);

}  // namespace ContestsTests
