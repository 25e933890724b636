#pragma once
// Shared set-up of the map model's tests: the economy's fixture (manual clock, network clock,
// player save) with a progress controller, the map controller reached through the economy's link
// (so rewards act on it), a missions stand-in and the map's analytics reports.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "platform/data/RecordSerializer.h"
#include "economy/ProgressController.h"
#include "game/GameFlowLinks.h"
#include "game/MissionsFlowTestSupport.h"
#include "map/MapObjectsController.h"
#include "state/MapSettings.h"
#include "state/ProductsSettings.h"

namespace MapTests {

/// The badge kinds the map hub puts on its buttons and pins: the map's and the catalogue's own,
/// and stand-ins (badges that show nothing) for those of the folders above the map (store, inbox,
/// profile, vote, office), which register their own in the game.
void RegisterHubDocumentKinds();

/// Answers which map objects have all their missions.
class Missions final : public GameTests::MissionsFlowStandIn {
public:
    bool IsMapObjectCompleted(const std::string& id) const override { return completed.count(id) > 0; }
    std::int32_t CompletedMissionsCount() const override { return completedMissions; }
    const Game::Mission* GetMapObjectActiveMission(const std::string& id) const override {
        const auto found = active.find(id);
        return found == active.end() ? nullptr : &found->second;
    }
    void SyncUnlockedMissions() override { ++syncs; }

    std::set<std::string> completed;
    std::int32_t completedMissions = 0;
    /// The current mission by map object.
    std::map<std::string, Game::Mission> active;
    std::int32_t syncs = 0;
};

/// One map analytics event: its name, its first number and the object id of its payload.
struct Report {
    std::string Name;
    std::int32_t Number = 0;
    std::string Payload;
    friend bool operator==(const Report&, const Report&) = default;
};

/// A settings block from JSON text (a failed read fails the test and gives the defaults).
template <class T>
T ReadBlock(const std::string& json) {
    auto block = Platform::RecordSerializer::FromJson<T>(json);
    EXPECT_TRUE(block) << json;
    return block ? std::move(*block) : T{};
}

class MapTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The block from JSON text (a failed read fails the test and gives the defaults).
    static Game::MapSettings MapBlock(const std::string& json);
    static Game::ProductsSettings ProductsBlock(const std::string& json);

    /// A controller over the save's "MapData" with `_map` and `_products`, installed as the
    /// economy's map (the previous one is disposed first).
    Game::MapObjectsController& Build();
    Game::RenovationMapData& Data() { return Save().MapData; }
    /// The "object_…" events sent since the last call, in order (runs the posted native calls
    /// without moving the clock).
    std::vector<Report> TakeReports();
    std::int32_t Xp() const { return _progress->Xp(); }

    Game::MapSettings _map;
    Game::ProductsSettings _products;
    std::shared_ptr<Missions> _missions = std::make_shared<Missions>();
    std::unique_ptr<Game::ProgressController> _progress;
    std::unique_ptr<Game::MapObjectsController> _controller;

private:
    Game::ProgressSettings _progressSettings;
    std::size_t _reportsSeen = 0;
};

}  // namespace MapTests
