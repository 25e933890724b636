/*
 * Makes the random choices behind generated recycling orders and binds the element names of the
 * whole settings block. Weighted choices go through DrawByWeight; where entries must be filtered
 * first, the draw runs over a list of indices that is then mapped back to the entries. GetTools
 * builds on this in four steps: units to a tool total, a slot count, a tool kind per slot, and the
 * split of the total. The draws leave the settings unchanged but advance the shared generator, so
 * adding or reordering draws changes the results that follow.
 */
#include "state/RecyclingSettings.h"

#include <cmath>
#include <limits>
#include <optional>

#include "framework/Random.h"
#include "platform/core/Console.h"
#include "platform/data/Members.h"

namespace Game {

namespace {

/// The weighted draw of the recycling settings over `count` entries: an index, none without
/// entries. Weights that add up to nothing choose the last entry.
template <class Weight>
std::optional<std::size_t> DrawByWeight(std::size_t count, Weight weight, const char* what) {
    // Must come first: count - 1 at the end would wrap round to a huge index for 0.
    if (count == 0) {
        Platform::Console::LogError(std::string("Recycling settings: ") + what + " has no entry to draw from.");
        return std::nullopt;
    }
    float total = 0;
    for (std::size_t i = 0; i < count; ++i) total += weight(i);
    // Written as a negation so that a NaN total is reported too.
    if (!(total > 0))
        Platform::Console::LogWarning(std::string("Recycling settings: the weights of ") + what +
                                      " add up to nothing; its last entry is taken.");
    const float r = Tovik::Random::Range(0.0f, total);
    float sum = 0;
    // Weights need not add up to 1. With 1, 3 and 6 the total is 10; r = 3.5 passes the first sum,
    // 1, and is below the second, 4, so index 1 is chosen.
    for (std::size_t i = 0; i < count; ++i) {
        sum += weight(i);
        // The strict comparison keeps a leading entry of weight 0 from being chosen when r is 0.
        if (r < sum) return i;
    }
    // Also reached when r equals the total, which the float range includes; the last entry is then
    // taken even if its own weight is 0.
    return count - 1;
}

// Bounds the loops of GetTools, which draw and place one tool kind per slot.
constexpr std::int32_t MaxToolSlots = 100;

/// Uniform in [from, to]; `from` when the range is empty.
std::int32_t RangeInclusive(std::int32_t from, std::int32_t to) {
    if (to <= from) return from;
    // Here to + 1 would overflow, so the largest int is left out of the draw instead.
    if (to == std::numeric_limits<std::int32_t>::max()) return Tovik::Random::Range(from, to);
    // The integer range excludes its upper end, so 1 to 4 is drawn as 1 up to but not including 5.
    return Tovik::Random::Range(from, to + 1);
}

}  // namespace

void RecyclingLevelSettings::Describe(Platform::Members<RecyclingLevelSettings>& m) {
    // The strings repeat the content's own names, which start with an underscore in some structs
    // and not in others.
    m.Field("_missionsCount", &RecyclingLevelSettings::_missionsCount)
        .Field("_objectsCount", &RecyclingLevelSettings::_objectsCount);
}

void RecyclingObjectSettings::Describe(Platform::Members<RecyclingObjectSettings>& m) {
    m.Field("_id", &RecyclingObjectSettings::_id);
}

void RecyclingResourcePredefinedSettings::Describe(Platform::Members<RecyclingResourcePredefinedSettings>& m) {
    m.Field("slots", &RecyclingResourcePredefinedSettings::slots);
}

void RecyclingStageSettings::Describe(Platform::Members<RecyclingStageSettings>& m) {
    // Resources and tools of a fixed order share one shape, a plain list of slots.
    m.Field("resourcesSettings", &RecyclingStageSettings::resourcesSettings)
        .Field("toolsSettings", &RecyclingStageSettings::toolsSettings)
        .Field("duration", &RecyclingStageSettings::duration);
}

void RecyclingSlotsCountSettings::Describe(Platform::Members<RecyclingSlotsCountSettings>& m) {
    // Serves two draws: the resource slot counts and the tool slot counts.
    m.Field("count", &RecyclingSlotsCountSettings::count).Field("weight", &RecyclingSlotsCountSettings::weight);
}

void RecyclingResourceSettings::Describe(Platform::Members<RecyclingResourceSettings>& m) {
    m.Field("resourceType", &RecyclingResourceSettings::resourceType)
        .Field("resourcesCount", &RecyclingResourceSettings::resourcesCount);
}

void RecyclingResourceWeightSettings::Describe(Platform::Members<RecyclingResourceWeightSettings>& m) {
    m.Field("resourceType", &RecyclingResourceWeightSettings::resourceType)
        .Field("weight", &RecyclingResourceWeightSettings::weight);
}

std::int32_t RecyclingResourceRandomSettings::GetSlotsCount() const {
    const auto chosen = DrawByWeight(
        slotsCountSettings.size(), [&](std::size_t i) { return slotsCountSettings[i].weight; },
        "the resource slot counts");
    // The count is not limited to the size of slotResources, so a caller that wants a different
    // type in each slot must limit it.
    return chosen ? slotsCountSettings[*chosen].count : 0;
}

void RecyclingResourceRandomSettings::Describe(Platform::Members<RecyclingResourceRandomSettings>& m) {
    m.Field("slotsCountSettings", &RecyclingResourceRandomSettings::slotsCountSettings)
        .Field("slotResources", &RecyclingResourceRandomSettings::slotResources);
}

std::vector<RecyclingResourceSlotSettings> RecyclingToolsRandomSettings::GetTools(std::int32_t resourcesCount) const {
    // Guards the division below: a value of 0 would give infinity or NaN, and converting either to
    // an int is undefined.
    if (toolExchangeValue <= 0) {
        Platform::Console::LogError("Recycling settings: toolExchangeValue " + std::to_string(toolExchangeValue) +
                                    " is not positive; the order gives no tools.");
        return {};
    }
    // Units short of a whole tool are dropped: 17 units at 5 per tool give 3 tools. A float holds
    // whole numbers exactly only up to 16,777,216, so larger counts may be rounded first.
    const auto total = static_cast<std::int32_t>(
        std::floor(static_cast<float>(resourcesCount) / static_cast<float>(toolExchangeValue)));
    // Only counts that leave at least one tool per slot may be drawn. With a total of 3 and counts
    // 2, 4 and 3, the list holds indices 0 and 2; drawing position 1 then means entry 2, three
    // slots.
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < slotsCountSettings.size(); ++i)
        if (slotsCountSettings[i].count <= total) fitting.push_back(i);
    // Stays in force when no entry fits: a total of 2 with counts 3 and 4 gives two slots of one
    // tool each.
    std::int32_t slotsCount = total;
    if (!fitting.empty()) {
        const auto chosen = DrawByWeight(
            fitting.size(), [&](std::size_t i) { return slotsCountSettings[fitting[i]].weight; },
            "the tool slot counts");
        slotsCount = slotsCountSettings[fitting[*chosen]].count;
    }
    // Reached with 0 when the units do not pay for one tool, such as 4 units at 5 per tool, or
    // when an entry of count 0 was drawn.
    if (slotsCount <= 0) return {};
    if (slotsCount > MaxToolSlots) {
        // Only a block without slot counts gets here, with a huge order.
        Platform::Console::LogError("Recycling settings: " + std::to_string(slotsCount) + " tool slots are more than " +
                                    std::to_string(MaxToolSlots) + "; the tools share " + std::to_string(MaxToolSlots) +
                                    " slots.");
        // Only the number of slots shrinks. The total is larger than this cap, so each slot still
        // gets at least one tool.
        slotsCount = MaxToolSlots;
    }
    std::vector<Currency> drawn;
    for (std::int32_t i = 0; i < slotsCount; ++i) {
        const auto chosen = DrawByWeight(
            tools.size(), [&](std::size_t t) { return tools[t].weight; }, "the tools");
        // The draw returns nothing only for an empty tools list, so this leaves on the first pass.
        if (!chosen) return {};
        drawn.push_back(tools[*chosen].resourceType);
    }
    std::vector<RecyclingResourceSlotSettings> slots;
    std::int32_t remaining = total;
    // Example with 7 tools in 3 slots: the first amount is drawn from 1 to 5, as two slots still
    // need one each. If it is 3, 4 remain and the second is drawn from 1 to 3. If that is 1, the
    // last slot takes the remaining 3, which makes the sum exact.
    for (std::int32_t i = 0; i < slotsCount; ++i) {
        // The list starts with one kind per slot and loses one each pass, so it is not empty here.
        // The kind is copied out before the erase, which would invalidate a reference.
        const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(drawn.size())));
        const auto tool = drawn[at];
        drawn.erase(drawn.begin() + static_cast<std::ptrdiff_t>(at));
        // Each later slot keeps at least one.
        const auto amount = i + 1 < slotsCount ? RangeInclusive(1, remaining - (slotsCount - 1 - i)) : remaining;
        remaining -= amount;
        slots.push_back({tool, amount});
    }
    return slots;
}

void RecyclingToolsRandomSettings::Describe(Platform::Members<RecyclingToolsRandomSettings>& m) {
    m.Field("slotsCountSettings", &RecyclingToolsRandomSettings::slotsCountSettings)
        .Field("tools", &RecyclingToolsRandomSettings::tools)
        .Field("toolExchangeValue", &RecyclingToolsRandomSettings::toolExchangeValue);
}

void RecyclingStageRandomSettings::Describe(Platform::Members<RecyclingStageRandomSettings>& m) {
    m.Field("resourcesSettings", &RecyclingStageRandomSettings::resourcesSettings)
        .Field("toolsSettings", &RecyclingStageRandomSettings::toolsSettings)
        .Field("minDuration", &RecyclingStageRandomSettings::minDuration)
        .Field("maxDuration", &RecyclingStageRandomSettings::maxDuration)
        .Field("offsetSteps", &RecyclingStageRandomSettings::offsetSteps);
}

Currency RecyclingResourceRandomSlotSettings::GetResourceType(const std::set<Currency>& excludedResources) const {
    std::vector<std::size_t> allowed;
    for (std::size_t i = 0; i < resources.size(); ++i)
        if (!excludedResources.contains(resources[i].resourceType)) allowed.push_back(i);
    // No draw is made in this case, and Paper comes back even if it is itself excluded or not
    // among the resources.
    if (allowed.empty()) return Currency::Paper;
    const auto chosen = DrawByWeight(
        allowed.size(), [&](std::size_t i) { return resources[allowed[i]].weight; }, "the slot resources");
    // The list is not empty here, so the draw has a result. It is a position among the allowed
    // entries: with entry 1 of three excluded, position 1 means entry 2.
    return resources[allowed[*chosen]].resourceType;
}

void RecyclingResourceRandomSlotSettings::Describe(Platform::Members<RecyclingResourceRandomSlotSettings>& m) {
    m.Field("resources", &RecyclingResourceRandomSlotSettings::resources)
        .Field("count", &RecyclingResourceRandomSlotSettings::count);
}

void RecyclingResourcesSettings::Describe(Platform::Members<RecyclingResourcesSettings>& m) {
    m.Field("predefinedResourcesSettings", &RecyclingResourcesSettings::predefinedResourcesSettings)
        .Field("randomResourcesSettings", &RecyclingResourcesSettings::randomResourcesSettings);
}

void RecyclingSettings::Describe(Platform::Members<RecyclingSettings>& m) {
    using S = RecyclingSettings;
    // A new nested struct needs a Describe and a codec line of its own, as the structs above have.
    m.Field("_recyclingObjectsSettings", &S::_recyclingObjectsSettings)
        .Field("_recyclingLevelsSettings", &S::_recyclingLevelsSettings)
        .Field("_recyclableResources", &S::_recyclableResources)
        .Field("_usePredefinedRecyclingSettings", &S::_usePredefinedRecyclingSettings)
        .Field("_predefinedRecyclingSettings", &S::_predefinedRecyclingSettings)
        .Field("_randomRecyclingSettings", &S::_randomRecyclingSettings)
        .Field("_recyclingResourcePrice", &S::_recyclingResourcePrice)
        .Field("_skipRecyclingProcessPrice", &S::_skipRecyclingProcessPrice);
}

}  // namespace Game

// These match the PLATFORM_EXTERN_RECORD_CODEC lines of the header one for one; keep both lists in
// step when adding or removing a struct.
PLATFORM_RECORD_CODEC(Game::RecyclingLevelSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingObjectSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingResourcePredefinedSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingStageSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingSlotsCountSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingResourceSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingResourceWeightSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingResourceRandomSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingToolsRandomSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingStageRandomSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingResourceRandomSlotSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingResourcesSettings);
PLATFORM_RECORD_CODEC(Game::RecyclingSettings);
