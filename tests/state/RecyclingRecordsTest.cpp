// The recycling records: an object's state machine, its saved form, the settings' random draws
// and the settings block read from the hub member by member.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSettings.h"
#include "state/RecyclingObject.h"
#include "state/RecyclingSettings.h"

using namespace Game;

namespace {

using State = RecyclingObjectState;

class RecyclingRecordsTest : public StateTests::StateTest {};

// Builds an object directly in the given state. `loaded` needs an entry for each target, since it
// is indexed by the target's position without a check.
RecyclingObject Order(State state, std::vector<RecyclingResourceSlotSettings> targets, std::vector<std::int32_t> loaded,
                      std::vector<RecyclingResourceSlotSettings> tools = {}) {
    RecyclingObject object;
    object.State = state;
    object.TargetResources = targets;
    for (std::size_t i = 0; i < targets.size(); ++i) object.LoadedResources.push_back({targets[i].resource, loaded[i]});
    object.Tools = std::move(tools);
    return object;
}

TEST_F(RecyclingRecordsTest, AnOrderProcessesOnceEverySlotIsFullAndLoadsAgainOnceEveryToolIsClaimed) {
    auto object = Order(State::Loading, {{Currency::Paper, 5}, {Currency::Metal, 3}}, {0, 0});
    object.LoadResources(0, 5);
    object.LoadResources(1, 2);
    // The targets are 5 and 3, so the second slot still lacks one unit. The next load of 1 fills
    // it, and `LoadResources` itself moves the state on without a call to `UpdateState`.
    EXPECT_EQ(object.State, State::Loading) << "[5, 3] loaded [5, 2]";
    object.LoadResources(1, 1);
    EXPECT_EQ(object.State, State::Processing);
    EXPECT_FALSE(object.UpdateState()) << "processing ends only by its end";

    auto empty = Order(State::Loading, {}, {});
    // With no slot to load, no `LoadResources` call would ever move this order, so `UpdateState`
    // has to; it returns true when the state changed.
    EXPECT_TRUE(empty.UpdateState()) << "an order without slots passes";
    EXPECT_EQ(empty.State, State::Processing);

    auto loading = Order(State::Loading, {{Currency::Paper, 2}}, {0});
    // Slot numbers outside the list, past the end or negative, are ignored rather than failing.
    loading.LoadResources(7, 9);
    loading.LoadResources(-1, 9);
    EXPECT_EQ(loading.LoadedResources[0].count, 0) << "a slot the order lacks loads nothing";
    EXPECT_EQ(loading.State, State::Loading);

    auto ready = Order(State::Processing, {{Currency::Paper, 2}}, {2}, {{Currency::Saw, 2}, {Currency::Plane, 0}});
    ready.ProcessingCompleted();
    EXPECT_EQ(ready.State, State::ReadyToClaim);
    // Claiming the Saw is enough, because the Plane's amount is 0 and does not hold the order
    // back.
    ready.ClaimTool(0);
    EXPECT_EQ(ready.State, State::Loading) << "a tool of amount 0 needs no claim";
    // The state is set back by hand while slot 0 stays claimed, so the second claim finds nothing
    // new and does not start the loading again.
    ready.State = State::ReadyToClaim;
    ready.ClaimTool(0);
    EXPECT_EQ(ready.State, State::ReadyToClaim) << "a slot claimed twice changes nothing the second time";
}

TEST_F(RecyclingRecordsTest, AnObjectKeepsItsOrderAndWhatItDoesNotDeclareThroughTheSave) {
    const auto text = R"({"State": 2, "IsPredefined": true, "TargetResources": [{"resource": 10, "count": 4}],
        "LoadedResources": [{"resource": 10, "count": 4}], "Tools": [{"resource": 20, "count": 1}], "ClaimedTools": [0, 0],
        "RecyclingDuration": 300, "RecyclingStartTime": "2026-03-01T10:00:00.0000000Z", "Order": 3})";
    auto object = Platform::RecordSerializer::FromJson<RecyclingObject>(text);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->State, State::Processing);
    EXPECT_TRUE(object->IsPredefined);
    EXPECT_EQ(object->TargetResources, (std::vector<RecyclingResourceSlotSettings>{{Currency::Paper, 4}}));
    // The stored list names slot 0 twice, but the claimed slots hold each number once.
    EXPECT_EQ(object->ClaimedTools.Items(), std::vector<std::int32_t>{0});
    EXPECT_EQ(object->RecyclingDuration, 300);
    EXPECT_EQ(object->RecyclingStartTime, Platform::DateTime(2026, 3, 1, 10, 0, 0, Platform::DateTimeKind::Utc));
    // The text is parsed again so that elements are compared by name, whatever their order or
    // spacing.
    const auto written = Platform::JsonText::Parse(Platform::RecordSerializer::ToJson(*object));
    EXPECT_EQ(written["Order"], 3) << "an element of another version travels along";
    EXPECT_EQ(written["Tools"][0]["resource"], 20);
    auto again = Platform::RecordSerializer::FromDocument<RecyclingObject>(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->RecyclingStartTime, object->RecyclingStartTime);

    // Reset empties the order but takes the given time as the new start: the day changes from 1 to
    // 2 instead of going back to a default date.
    object->Reset(Platform::DateTime(2026, 3, 2, 0, 0, 0, Platform::DateTimeKind::Utc));
    EXPECT_EQ(object->State, State::None);
    EXPECT_FALSE(object->IsPredefined);
    EXPECT_TRUE(object->TargetResources.empty() && object->LoadedResources.empty() && object->Tools.empty() &&
                object->ClaimedTools.empty());
    EXPECT_EQ(object->RecyclingDuration, 0);
    EXPECT_EQ(object->RecyclingStartTime.Day(), 2);
}

// Three tools of equal weight, so only the slot counts and the exchange value decide how many
// slots come and what they add up to.
RecyclingToolsRandomSettings Tools(std::vector<RecyclingSlotsCountSettings> counts, std::int32_t exchange) {
    RecyclingToolsRandomSettings tools;
    tools.slotsCountSettings = std::move(counts);
    tools.tools = {{Currency::Saw, 1}, {Currency::Plane, 1}, {Currency::Brush, 1}};
    tools.toolExchangeValue = exchange;
    return tools;
}

std::int32_t Sum(const std::vector<RecyclingResourceSlotSettings>& slots) {
    return std::accumulate(slots.begin(), slots.end(), 0,
                           [](std::int32_t sum, const auto& slot) { return sum + slot.count; });
}

// The total is units divided by the exchange value, rounded down: 9 / 4 gives 2, 3 / 4 gives 0. It
// is spread over the drawn number of slots with at least 1 in each. A count of 3 does not fit a
// total of 2, which leaves 2 slots of 1; a count of 5 does not fit a total of 3, so the count 1 is
// taken despite its far lower weight.
TEST_F(RecyclingRecordsTest, ToolsShareTheUnitsOverTheExchangeValueOverAtLeastOneUnitPerSlot) {
    struct Case {
        const char* name;
        std::vector<RecyclingSlotsCountSettings> counts;
        std::int32_t exchange, units;
        std::set<std::size_t> slots;
        std::int32_t total;
    } cases[] = {
        {"9 units, exchange 4", {{1, 1}, {2, 1}}, 4, 9, {1, 2}, 2},
        {"3 units are less than one tool", {{1, 1}, {2, 1}}, 4, 3, {0}, 0},
        {"no count fits: the total is the count", {{3, 1}}, 4, 8, {2}, 2},
        {"a count above the total never comes", {{1, 1}, {5, 100}}, 1, 3, {1}, 3},
        {"exchange 0", {{1, 1}}, 0, 9, {0}, 0},
        {"a negative exchange", {{1, 1}}, -4, 9, {0}, 0},
    };
    // Opened before the loop, so that it gathers the messages of all draws of all cases.
    Platform::ConsoleCapture console;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The slot count is random, so one draw proves little; each of 40 must land in the allowed
        // set. The set bounds the outcomes and does not demand that each one occurs.
        for (int draw = 0; draw < 40; ++draw) {
            const auto tools = Tools(c.counts, c.exchange).GetTools(c.units);
            ASSERT_TRUE(c.slots.contains(tools.size())) << tools.size() << " slots";
            EXPECT_EQ(Sum(tools), c.total);
            for (const auto& slot : tools) EXPECT_GE(slot.count, 1);
        }
    }
    // One message for each of the 40 draws with exchange 0. The negative exchange is not counted
    // here, as the searched text names the value 0.
    EXPECT_EQ(console.Count("toolExchangeValue 0 is not positive"), 40u);

    // 5 units at exchange 1 would give a total of 5, so the empty result can only come from the
    // missing tools.
    auto none = Tools({{2, 1}}, 1);
    none.tools.clear();
    EXPECT_TRUE(none.GetTools(5).empty()) << "no tool to draw";
    EXPECT_EQ(console.Count("the tools has no entry to draw from"), 1u);
}

TEST_F(RecyclingRecordsTest, DrawsFollowTheWeightsAndAnEmptyOrWeightlessDrawNeverFails) {
    RecyclingResourceRandomSettings resources;
    // Each entry is a slot count and its weight. Only 3 has a weight above 0, so 30 draws must all
    // give 3.
    resources.slotsCountSettings = {{2, 0}, {3, 1}, {4, 0}};
    for (int draw = 0; draw < 30; ++draw) EXPECT_EQ(resources.GetSlotsCount(), 3) << "only the weighted entry comes";
    // With a weight sum of 0 there is nothing to draw by; the last entry is used and the problem
    // is logged. An empty list gives 0 slots, also logged.
    resources.slotsCountSettings = {{2, 0}, {3, 0}};
    Platform::ConsoleCapture console;
    EXPECT_EQ(resources.GetSlotsCount(), 3) << "weights of nothing: the last entry";
    EXPECT_EQ(console.Count("add up to nothing"), 1u);
    resources.slotsCountSettings.clear();
    EXPECT_EQ(resources.GetSlotsCount(), 0);
    EXPECT_EQ(console.Count("the resource slot counts has no entry"), 1u);

    RecyclingResourceRandomSlotSettings slot;
    slot.resources = {{Currency::Metal, 1}, {Currency::Wood, 1}};
    // The argument lists resources already taken: without Metal only Wood is left. With both
    // excluded the answer is Paper, which is not among the entries at all, so callers cannot
    // assume that the result comes from the list.
    EXPECT_EQ(slot.GetResourceType({Currency::Metal}), Currency::Wood);
    EXPECT_EQ(slot.GetResourceType({Currency::Metal, Currency::Wood}), Currency::Paper) << "every entry excluded";
}

TEST_F(RecyclingRecordsTest, ARecyclingMemberThatDoesNotFitIsLoggedWithItsPathAndTheRestOfTheBlockStays) {
    Platform::ConsoleCapture console;
    // The text in `minDuration` makes the whole `_randomRecyclingSettings` list drop out, its
    // valid `maxDuration` included. The members before and after it are still read.
    RegisterSettings(R"({"_recyclingSettings": {
        "_recyclingObjectsSettings": [{"_id": "recycling_object_0"}],
        "_randomRecyclingSettings": [{"minDuration": "ten minutes", "maxDuration": 3600}],
        "_recyclableResources": [10, 11],
        "_skipRecyclingProcessPrice": 60}})");
    auto* hub = GameSettings::Instance();
    ASSERT_NE(hub, nullptr);
    const auto& block = hub->RecyclingSettings();
    ASSERT_EQ(block.RecyclingObjectsSettings().size(), 1u);
    EXPECT_EQ(block.RecyclingObjectsSettings()[0].Id(), "recycling_object_0");
    EXPECT_EQ(block.RecyclableResources(), (std::vector<Currency>{Currency::Paper, Currency::Metal}));
    EXPECT_EQ(block.SkipRecyclingProcessPrice(), 60);
    EXPECT_TRUE(block.RandomRecyclingSettings().empty()) << "the member that does not fit is left out";
    EXPECT_EQ(console.Count("_recyclingSettings._randomRecyclingSettings[0].minDuration"), 1u) << "its path";
    // One failure gives two messages: the exact path down to the value, and the member of the
    // block that is dropped because of it.
    EXPECT_EQ(console.Count("_recyclingSettings._randomRecyclingSettings does not fit its type"), 1u);
}

}  // namespace
