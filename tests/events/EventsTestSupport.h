#pragma once
// The game events' tests: the manual clock synchronised at 10:00 UTC, the controller built from a
// settings document of the test's own over the save's record, a recording action queue, and
// settings documents in a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "events/GameEventsController.h"
#include "game/GameFlowLinks.h"
#include "platform/data/RecordSerializer.h"
#include "platform/runtime/FrameLoop.h"

namespace EventsTests {

inline const Platform::DateTime Ten(2026, 1, 10, 10, 0, 0, Platform::DateTimeKind::Utc);

constexpr int StartScreen = 1, PassScreen = 2, CompleteScreen = 4, HudButton = 8, HudLocationButton = 16, HudStoreButton = 32;

/// Records the actions the controller queues as "<name> <target>".
class RecordingActions final : public Game::IActionsScheduler {
public:
    void AddAction(Game::IngameActionRequest action) override {
        queued.push_back(action.Name + " " + action.TargetId);
        requests.push_back(std::move(action));
    }
    void SetLocation(Game::IngameLocationType) override {}
    Game::IngameLocationType CurrentLocation() const override { return Game::IngameLocationType::None; }
    bool IsNarrativeActionActive() const override { return false; }
    Platform::Subscription SubscribeActiveActionChanged(std::function<void()>) override { return {}; }
    void Deinit() override {}

    std::vector<std::string> queued;
    std::vector<Game::IngameActionRequest> requests;
};

/// An event entry of `_events`: a Specific start at `start` for `duration` seconds.
inline std::string EventJson(const std::string& id, Platform::DateTime start, double duration, int elements = 0,
                             const std::string& extra = "") {
    return R"({"_id": ")" + id + R"(", "_startDateTime": {"dateTimeType": 0, "specificTime": {"year": )" +
           std::to_string(start.Year()) + R"(, "month": )" + std::to_string(start.Month()) + R"(, "day": )" +
           std::to_string(start.Day()) + R"(, "hour": )" + std::to_string(start.Hour()) + R"(, "minute": )" +
           std::to_string(start.Minute()) + R"(, "second": )" + std::to_string(start.Second()) + R"(}}, "_duration": )" +
           std::to_string(duration) + R"(, "_supportedElements": )" + std::to_string(elements) + extra + "}";
}

inline std::string Events(const std::vector<std::string>& entries, const std::string& sideLists = "") {
    std::string json = R"({"_events": [)";
    for (std::size_t i = 0; i < entries.size(); ++i) json += (i ? ", " : "") + entries[i];
    return json + "]" + sideLists + "}";
}

class EventsTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Game::GameFlowLinks::Install({.Actions = _actions});
        SetNow(Ten);
        _seen = Platform::NativeSdk::NativeSdk::Instance().Journal().size();
    }
    void TearDown() override {
        _controller.reset();
        Game::GameFlowLinks::Install({});
        EconomyTest::TearDown();
    }

    /// The network clock reads `now` (the manual clock stays where it is).
    void SetNow(Platform::DateTime now) { _clock->offset = Platform::TimeSpan(now.Ticks() - Platform::DateTime::UtcNow().Ticks()); }
    Game::GameEventsController& Build(const std::string& json) {
        _controller.reset();
        auto settings = Platform::RecordSerializer::FromJson<Game::GameEventsSettings>(json);
        EXPECT_TRUE(settings) << json;
        _settings = settings ? std::move(*settings) : Game::GameEventsSettings{};
        _controller = std::make_unique<Game::GameEventsController>(Data(), _settings);
        return *_controller;
    }
    Game::GameEventsData& Data() { return Save().GameEventsData; }
    Game::GameEvent* Record(const std::string& id) { return _controller->FindEvent(id); }
    /// Whole seconds from now to each pending delay of real time.
    std::vector<double> Delays() {
        Loop().RunFrame(Platform::TimeSpan::Zero());
        std::vector<double> delays;
        const auto now = Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime);
        for (const auto& wait : Platform::FrameLoop::Instance().PendingDeadlines())
            if (wait.Kind == Platform::FrameLoop::TimeKind::Realtime) delays.push_back(std::round(wait.Due - now));
        std::sort(delays.begin(), delays.end());
        return delays;
    }
    void AdvanceSeconds(double seconds) { Advance(seconds * 1000 + 1); }
    /// The names (and first text) of the analytics events about game events since the last call.
    std::vector<std::string> Tracked(const std::string& prefix = "event_") {
        std::vector<std::string> names;
        for (const auto& call : EconomyTests::TakeTrackedEvents(_seen, prefix)) names.push_back(call.Text(0));
        return names;
    }

    std::shared_ptr<RecordingActions> _actions = std::make_shared<RecordingActions>();
    Game::GameEventsSettings _settings;
    std::unique_ptr<Game::GameEventsController> _controller;
    std::size_t _seen = 0;
};

}  // namespace EventsTests
