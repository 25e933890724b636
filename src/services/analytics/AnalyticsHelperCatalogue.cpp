// The catalogue half of AnalyticsHelper: one event per notable moment of a game feature.
#include <cstdint>

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "sdk/Zentrik.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsJson.h"

namespace Wendax::Analytics {

using Platform::JsonValue;
using ZentrikSdk::Zentrik;

namespace {

std::string ObjectIdPayload(const std::string& objectId, const std::optional<AnalyticsHelper::NumberMap>& price) {
    JsonValue payload{{"object_id", objectId}};
    // The price travels as a JSON text of its own inside the payload.
    if (price) payload["price"] = AnalyticsJson::Compact(AnalyticsJson::Object(*price));
    return AnalyticsJson::Compact(payload);
}

std::string IndentedOrEmpty(const std::optional<JsonValue>& data) {
    return data ? AnalyticsJson::Indented(*data) : std::string();
}

}  // namespace

void AnalyticsHelper::TrackIndentedData(Text eventName, const JsonValue& data, Text placement) {
    Zentrik::trackEvent(eventName, AnalyticsJson::Indented(data), placement);
}

// Items, packs and catalogue.

void AnalyticsHelper::TrackItem(Text id) { Zentrik::trackItem(id); }

void AnalyticsHelper::TrackCollectedItem(Text category, Text itemId, std::int32_t count,
                                         ZentrikSdk::ZentrikItemSource sourceType) {
    Zentrik::trackItem(category.empty() ? itemId : category + "_" + itemId, count, sourceType, std::nullopt);
}

void AnalyticsHelper::TrackItemsPackPurchased(const JsonValue& data, Text placement) {
    TrackIndentedData("box_buy", data, placement);
}
void AnalyticsHelper::TrackItemsPackUsed(const JsonValue& data, Text placement) {
    TrackIndentedData("box_used", data, placement);
}
void AnalyticsHelper::TrackItemsPackOpened(const JsonValue& data, Text placement) {
    TrackIndentedData("box_open", data, placement);
}
void AnalyticsHelper::TrackBundleOfferPurchased(const JsonValue& data, Text placement) {
    TrackIndentedData("bundle_offer_purchased", data, placement);
}

void AnalyticsHelper::TrackItemsPackNotEnoughCurrency() { Zentrik::trackEvent("not_enough_money_click"); }

void AnalyticsHelper::TrackItemUnlock(Text, Text) {}

void AnalyticsHelper::TrackItemBuy(std::int32_t count, Text itemName, Text placement) {
    Zentrik::trackEvent("item_buy", count, itemName, placement);
}

void AnalyticsHelper::TrackItemChanged(std::int32_t changedItemsCount, Text itemName, Text placement) {
    Zentrik::trackEvent("item_changed", changedItemsCount, itemName, placement);
}

void AnalyticsHelper::TrackItemUsed(Text itemName, Text placement, std::int32_t catalogSize,
                                    const std::optional<NumberMap>& packs) {
    JsonValue payload{{"item", itemName}, {"placement", placement}};
    if (catalogSize >= 0) payload["catalog_size"] = catalogSize;
    if (packs) payload["packs"] = AnalyticsJson::Object(*packs);
    Zentrik::trackEvent("item_used", AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackDecorStuffUnpacked(Text itemName, Text placement) {
    Zentrik::trackEvent("decor_stuff_unpacked",
                        AnalyticsJson::Compact(JsonValue{{"item", itemName}, {"placement", placement}}));
}

void AnalyticsHelper::TrackVariantChoose(std::int32_t idx, Text placement,
                                         const std::vector<std::optional<std::string>>& variants, Text levelTag) {
    auto items = JsonValue::object();
    for (std::size_t i = 0; i < variants.size(); ++i)
        items["v" + std::to_string(i + 1)] = variants[i].value_or("null");
    JsonValue payload{{"placement", placement}, {"items", items}, {"level", levelTag}};
    Zentrik::trackEvent("item_choose", idx, AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackAddStuffToBox(Text itemName, std::int32_t indexInBox, Text location, std::int32_t stage) {
    JsonValue payload{
        {"guid", itemName}, {"n", indexInBox}, {"stage", GetHouseRoomStageName(stage)}, {"location", location}};
    Zentrik::trackEvent("decor_packing", AnalyticsJson::Compact(payload));
}

void AnalyticsHelper::TrackDecorExtraPressed(Text houseId, Text roomId, Text roomStage, std::int32_t boxNumber,
                                             std::int32_t extraBoxItems, std::int32_t selectedDecorItems, Text placement) {
    JsonValue payload{{"house_id", houseId},         {"room_id", roomId},
                      {"room_stage", roomStage},     {"box_number", boxNumber},
                      {"extra_items", extraBoxItems}, {"selected_items", selectedDecorItems},
                      {"placement", placement}};
    Zentrik::trackEvent("decor_extra_pressed", AnalyticsJson::Compact(payload));
}

std::string AnalyticsHelper::GetHouseRoomStageName(std::int32_t state) {
    switch (state) {
        case 0: return "";
        case 1: case 2: return "trash";
        case 3: case 4: return "floor_walls";
        case 5: case 6: return "furniture";
        case 9: case 10: return "unpacking_1";
        case 11: case 12: return "unpacking_2";
        case 13: case 14: return "unpacking_3";
        case 15: case 16: return "stains";
        case 100: return "done";
        default: return "unknown";
    }
}

// Map objects and house sale.

void AnalyticsHelper::TrackMapObjectUnlock(std::int32_t level, Text objectId, const std::optional<NumberMap>& price) {
    Zentrik::trackEvent("object_unlock_level_reach", level, ObjectIdPayload(objectId, price));
}

void AnalyticsHelper::TrackMapObjectPayment(Text objectId, const std::optional<NumberMap>& price) {
    Zentrik::trackEvent("object_payment", ObjectIdPayload(objectId, price));
}

void AnalyticsHelper::TrackMapObjectRenovation(Text objectId, const std::optional<NumberMap>& price) {
    TrackMapObjectPayment(objectId, price);
}

void AnalyticsHelper::TrackMapObjectRenovationSkip(Text objectId, std::int32_t skipTime, std::int32_t skipAmount) {
    Zentrik::trackEvent("object_timer_skip", skipTime, skipAmount, ObjectIdPayload(objectId, std::nullopt));
}

void AnalyticsHelper::TrackMapObjectCompleted(Text objectId) {
    Zentrik::trackEvent("object_complete", ObjectIdPayload(objectId, std::nullopt));
}

void AnalyticsHelper::TrackMapObjectSaleStarted(Text, const JsonValue& data) {
    Zentrik::trackEvent("object_sale_started", AnalyticsJson::Indented(data));
}
void AnalyticsHelper::TrackMapObjectSaleOfferAvailable(Text, const JsonValue& data) {
    Zentrik::trackEvent("object_sale_offer_available", AnalyticsJson::Indented(data));
}
void AnalyticsHelper::TrackMapObjectSaleOfferAccepted(Text, const JsonValue& data) {
    Zentrik::trackEvent("object_sale_offer_completed", AnalyticsJson::Indented(data));
}

void AnalyticsHelper::TrackMapObjectSaleOfferScreenOpened(Text objectId, const NumberMap& price,
                                                          const NumberMap& actualPrice, std::int32_t offerNumber,
                                                          Text source) {
    JsonValue payload{{"price", AnalyticsJson::Compact(AnalyticsJson::Object(price))},
                      {"actual_price", AnalyticsJson::Compact(AnalyticsJson::Object(actualPrice))},
                      {"offer_number", offerNumber},
                      {"house_id", objectId},
                      {"source", source}};
    Zentrik::trackEvent("object_sale_offer_open", AnalyticsJson::Compact(payload));
}

// Recycling.

void AnalyticsHelper::TrackRecyclingTask(Text eventName, Text objectId, const NumberMap& map,
                                         std::int32_t orderNumber) {
    Zentrik::trackEvent(eventName, orderNumber, AnalyticsJson::Compact(AnalyticsJson::Object(map)), objectId);
}

void AnalyticsHelper::TrackRecyclingTaskAvailable(Text objectId, const NumberMap& map, std::int32_t orderNumber) {
    TrackRecyclingTask("recycling_task_available", objectId, map, orderNumber);
}
void AnalyticsHelper::TrackRecyclingTaskCompleted(Text objectId, const NumberMap& map, std::int32_t orderNumber) {
    TrackRecyclingTask("recycling_task_completed", objectId, map, orderNumber);
}
void AnalyticsHelper::TrackRecyclingTaskTimerSkip(Text objectId, const NumberMap& map, std::int32_t orderNumber) {
    TrackRecyclingTask("recycling_task_timer_skip", objectId, map, orderNumber);
}
void AnalyticsHelper::TrackRecyclingTaskRewardClaimed(Text objectId, const NumberMap& map, std::int32_t orderNumber) {
    TrackRecyclingTask("recycling_task_reward_claimed", objectId, map, orderNumber);
}

// Voting, profile and the ads information popup.

void AnalyticsHelper::TrackVoteOpen(bool isVoteAvailable, bool isNewCycle) {
    Zentrik::trackEvent("vote_open",
                        AnalyticsJson::Indented(JsonValue{{"available", isVoteAvailable}, {"new_cycle", isNewCycle}}));
}

void AnalyticsHelper::TrackVoteStart(std::int32_t voteIndex, Text roomId, Text openType) {
    Zentrik::trackEvent("vote_start", voteIndex,
                        AnalyticsJson::Indented(JsonValue{{"room_id", roomId}, {"open_type", openType}}));
}

void AnalyticsHelper::TrackVoteStepCompleted(std::int32_t voteIndex, std::int32_t stepIndex, Text roomId,
                                             const std::vector<std::int32_t>& variants,
                                             std::int32_t selectedVariant) {
    JsonValue payload{{"room_id", roomId}, {"variants", variants}, {"selected_variant", selectedVariant}};
    Zentrik::trackEvent("vote_step_completed", voteIndex, stepIndex, AnalyticsJson::Indented(payload));
}

void AnalyticsHelper::TrackProfileChangeLogo(Text oldAvatar, Text newAvatar) {
    Zentrik::trackEvent("change_logo",
                        AnalyticsJson::Indented(JsonValue{{"avatar_old", oldAvatar}, {"avatar_new", newAvatar}}));
}

void AnalyticsHelper::TrackProfileChangeName(OptionalText oldName, Text newName) {
    Zentrik::trackEvent(
        "change_name", AnalyticsJson::Indented(JsonValue{{"name_old", oldName.value_or("")}, {"name_new", newName}}));
}

void AnalyticsHelper::TrackProfileOpen(const JsonValue& record) { Zentrik::trackEvent("profile_open", AnalyticsJson::Indented(record)); }

void AnalyticsHelper::TrackAdsInformationPopupShown(std::int32_t level) {
    Zentrik::trackEvent("ads_information_show", AnalyticsJson::Indented(JsonValue{{"level", level}}));
}

void AnalyticsHelper::TrackAdsInformationPopupSelected(std::int32_t level, Text button) {
    Zentrik::trackEvent("ads_information_choice",
                        AnalyticsJson::Indented(JsonValue{{"level", level}, {"button", button}}));
}

// Game events.

void AnalyticsHelper::TrackGameEventStarted(Text eventId) { Zentrik::trackEvent("event_start", eventId); }
void AnalyticsHelper::TrackStartGameEventScreenClosed(Text eventId) {
    Zentrik::trackEvent("event_start_screen_close", eventId);
}
void AnalyticsHelper::TrackGameEventEnded(Text eventId, std::int32_t progressLevel) {
    Zentrik::trackEvent("event_end", progressLevel, eventId);
}
void AnalyticsHelper::TrackGameEventScreenOpened(Text eventId, std::int32_t progressLevel, std::int32_t initiator) {
    Zentrik::trackEvent("event_pass_open", progressLevel, initiator, eventId);
}
void AnalyticsHelper::TrackGameEventShopScreenOpened(Text eventId) { Zentrik::trackEvent("event_shop_open", eventId); }
void AnalyticsHelper::TrackGameEventPremiumRewardClaimed(Text eventId) {
    Zentrik::trackEvent("event_chest_taken", eventId);
}
void AnalyticsHelper::TrackGameEventRewardClaimed(Text eventId, std::int32_t rewardIdx, std::int32_t rewardType,
                                                  Text rewardName) {
    Zentrik::trackEvent("event_pass_get_rewards", rewardIdx, rewardType, eventId, rewardName);
}
void AnalyticsHelper::TrackSpecialEventStart(Text eventName, std::int32_t level) {
    Zentrik::trackEvent(eventName, level);
}
void AnalyticsHelper::TrackSpecialEventFinish(Text eventName, std::int32_t level,
                                              std::int32_t eventCompletedLevelsCount) {
    Zentrik::trackEvent(eventName, level, eventCompletedLevelsCount);
}
void AnalyticsHelper::TrackSpecialEventRewardReceived(Text eventName) { Zentrik::trackEvent(eventName); }

// Store summary, version lock and cloud save.

void AnalyticsHelper::TrackGameVersionLookScreenOpen(Text actualGameVersion) {
    Zentrik::trackEvent("game_version_look_screen_open", PlayerLevelNumber(), actualGameVersion);
}

void AnalyticsHelper::TrackShopResult(std::int32_t duration, Text source, std::int32_t entranceNumber,
                                      bool fullScrolled, const std::vector<std::string>& triedToBuyItems,
                                      const std::vector<std::string>& purchasedItems,
                                      std::int32_t rewardedVideosCount, std::int32_t hardCurrencyAmount,
                                      std::int32_t softCurrencyAmount) {
    // Written by the JSON writer so that quotes or backslashes in item names cannot break the text.
    JsonValue summary{{"entrance_source", source},     {"entrance_number", entranceNumber},
                      {"full_scrolled", fullScrolled ? 1 : 0}, {"tried_to_buy", triedToBuyItems},
                      {"purchased", purchasedItems},   {"rw_count", rewardedVideosCount},
                      {"hard_currency", hardCurrencyAmount}, {"soft_currency", softCurrencyAmount}};
    Zentrik::trackEvent("shop_result", duration, AnalyticsJson::Compact(summary), std::string());
}

void AnalyticsHelper::TrackCloudSaveSelectionShown(const std::optional<JsonValue>& data) {
    Zentrik::trackEvent("cloud_save_selection_shown", IndentedOrEmpty(data));
}

void AnalyticsHelper::TrackCloudSaveSelectionClosed(const std::optional<JsonValue>& data) {
    Zentrik::trackEvent("cloud_save_selection_closed", IndentedOrEmpty(data));
}

void AnalyticsHelper::TrackCloudSaveUploadResult(bool success, const std::exception_ptr& exception) {
    Zentrik::trackEvent("cloud_save_upload_result", success ? 1 : 0, Platform::ErrorMessage(exception));
}

void AnalyticsHelper::TrackCloudSaveApplyingResult(bool success, const std::exception_ptr& exception) {
    auto message = Platform::ErrorMessage(exception);
    if (!success) Platform::Console::LogError("Failed to apply cloud save due to exception: " + message);
    Zentrik::trackEvent("cloud_save_applying_result", success ? 1 : 0, message);
}

void AnalyticsHelper::TrackCloudSaveServiceState(OptionalText stage, OptionalText message) {
    const auto* state = GameState();
    const int enabled = state && state->IsCloudSaveServiceEnabled() ? 1 : 0;
    const int activated = state && state->IsCloudSaveActivated() ? 1 : 0;
    const int changedManually = state && state->IsCloudSaveChangedManually() ? 1 : 0;
    const auto* name = stage && *stage == "init" ? "cloud_save_state" : "cloud_save_state_changed";
    Zentrik::trackTagEvent(name, std::string(), enabled, activated, changedManually, stage.value_or(""),
                           message.value_or(""));
}

}  // namespace Wendax::Analytics
