#pragma once
// Shared set-up of the decoration model's tests: the economy's fixture (clock, player save,
// settings of the test's own, recording neighbours), a recording game layer, and content
// libraries made from documents of the test's own and installed as the libraries' instances.
#include <memory>
#include <string>
#include <vector>

#include "decor/DecorLinks.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/EconomyTestSupport.h"

namespace DecorTests {

/// Records what the decoration model asks of the game layer; answers from its fields.
class RecordingGameLayer final : public Game::IDecorGameLayer {
public:
    bool IsHouseLevelRunning() const override { return houseLevel; }
    bool CanStoreBeShown() const override { return storeShown; }
    void OpenStore(const std::string& source, Game::ActionInitiator initiator, std::optional<std::int32_t> sortingOrder,
                   std::optional<float> planeDistance) override;
    void ShowNotEnoughCashInHousePopup() override { calls.push_back("house popup"); }
    void ShowHint(const std::string& key, float seconds) override { calls.push_back("hint " + key + " " + std::to_string(seconds)); }
    bool IsEventActive(const std::string& id) const override { return id == activeEvent; }
    bool IsRoomsLibraryDebugEnabled() const override { return debugRooms; }
    bool IsTutorialLiveOpsLevelRunning() const override { return liveOpsTutorialLevel; }

    bool houseLevel = false, storeShown = false, debugRooms = false, liveOpsTutorialLevel = false;
    std::string activeEvent;
    std::vector<std::string> calls;
};

/// An object of the furniture document: {"_guidString": guid, "_bundleID": bundle, ...}.
std::string FurnitureObject(const std::string& guid, int categoryType, int bundle = 1, int price = 100, const std::string& extra = "");
/// A library made from the document, installed as RedecorLibrary's instance.
Game::RedecorLibrary& UseFurniture(const std::string& json);
Game::StuffLibrary& UseItems(const std::string& json);

class DecorTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingGameLayer _layer;
};

}  // namespace DecorTests
