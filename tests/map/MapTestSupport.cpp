/*
 * Prepares the economy fixture for map tests: it adds a progress controller, links the map
 * controller into the economy and turns tracked calls into reports. A test fills _map and
 * _products first and then calls Build, which makes the controller the links look up. TearDown
 * takes these down in reverse, before the base fixture goes.
 */
#include "map/MapTestSupport.h"

#include <gtest/gtest.h>

#include "catalogue/CatalogueSceneTypes.h"
#include "map/MapObjectsLink.h"
#include "map/scene/MapSceneTypes.h"
#include "platform/data/RecordSerializer.h"
#include "platform/nativesdk/NativeSdk.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/kit/NotificationBadge.h"
#include "ui/kit/NotificationBadgeKinds.h"

namespace MapTests {

namespace {

template <class T>
T Block(const std::string& json) {
    return ReadBlock<T>(json);
}

}  // namespace

namespace {

/// A badge kind of a folder above the map, by its index among them: shows nothing.
template <int Index>
class StandInBadge final : public Wendax::UI::NotificationBadge {
public:
    Wendax::UI::NotificationType GetActiveNotificationType() const override { return Wendax::UI::NotificationType::None; }

protected:
    // The copy keeps its Index, and so its concrete type; each registered name has a class of its
    // own.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StandInBadge>(*this); }
};

}  // namespace

void RegisterHubDocumentKinds() {
    Game::MapSceneTypes::Register();
    Game::CatalogueSceneTypes::Register();
    Wendax::UI::RegisterNotificationBadge<StandInBadge<0>>("StoreNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<StandInBadge<1>>("InboxNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<StandInBadge<2>>("ProfileNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<StandInBadge<3>>("VoteNotificationBadge");
    Wendax::UI::RegisterNotificationBadge<StandInBadge<4>>("OfficeNotificationBadge");
}

void MapTest::SetUp() {
    EconomyTest::SetUp();
    // A level takes 100000 points while the sources give 25 and 40, so a few rewards never cause a
    // level-up in a test.
    _progressSettings = Block<Game::ProgressSettings>(R"({
        "_predefinedLevels": [{"_xp": 100000}], "_infiniteLevels": [{"_xp": 100000, "_fromLevel": 1}],
        "_progressSourceSettings": [{"_sourceType": 9, "_progressValue": 25}, {"_sourceType": 10, "_progressValue": 40}]})");
    _progress = std::make_unique<Game::ProgressController>(Save().ProgressData, _progressSettings);
    _flow.progress = _progress.get();
    // Starts from the links the base fixture installed and replaces one, so the others stay in
    // place.
    auto links = Game::EconomyLinks::Current();
    // The lambda reads _controller at each call, so the link follows every Build and yields null
    // before the first.
    links.MapObjects = std::make_shared<Game::MapObjectsLink>([this] { return _controller.get(); });
    Game::EconomyLinks::Install(links);
    Game::GameFlowLinks::Install({.Missions = _missions});
    _reportsSeen = Platform::NativeSdk::NativeSdk::Instance().Journal().size();
}

void MapTest::TearDown() {
    // The controller goes first, and the flow's pointer is cleared before the progress it points
    // to is freed.
    _controller.reset();
    _flow.progress = nullptr;
    _progress.reset();
    EconomyTest::TearDown();
}

Game::MapSettings MapTest::MapBlock(const std::string& json) { return Block<Game::MapSettings>(json); }

Game::ProductsSettings MapTest::ProductsBlock(const std::string& json) { return Block<Game::ProductsSettings>(json); }

Game::MapObjectsController& MapTest::Build() {
    // Destroys the old controller before the new one is constructed; assignment alone would let
    // both exist for a moment. References from an earlier Build are invalid afterwards.
    _controller.reset();
    _controller = std::make_unique<Game::MapObjectsController>(Data(), _map, _products);
    return *_controller;
}

std::vector<Report> MapTest::TakeReports() {
    std::vector<Report> reports;
    for (const auto& call : EconomyTests::TakeTrackedEvents(_reportsSeen, "object_"))
        reports.push_back({call.Text(0), call.Int(1), call.Text(5)});
    return reports;
}

}  // namespace MapTests
