// The scripted player back on the map from the event's house: the inbox opened by its map button
// and the event's message touched (its pass screen opens), then the store opened by its map button,
// where the free products above the keys are taken and keys are bought with gems: the keys' free
// take and their rewarded price first when the gems pay for no keys price yet, as a player goes
// down the keys' prices. The keys section shows no videos: its rewarded price takes a ticket, which
// the tickets' free take gave.
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "bootstrap/AutoPlayer.h"
#include "bootstrap/ScreenshotRecorder.h"
#include "map/RenovationMapScreen.h"
#include "map/ui/MapButtons.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "state/Currency.h"
#include "state/GameSaveData.h"
#include "store/StoreProductStates.h"
#include "store/StoreScreen.h"
#include "store/StoreScreenProductsContainer.h"
#include "store/inbox/InboxMessages.h"
#include "store/inbox/InboxPopup.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

/// Frames a step waits for what it touched before it goes on without it.
constexpr int MostShopFrames = 600;
/// Frames a keys product is let settle after a take, the takes of the keys before the player
/// leaves them be, its drags of the store towards them and the frames it waits for a price to
/// take touches.
constexpr int KeysRestFrames = 60;
constexpr int MostKeysTaps = 4;
constexpr int MostKeysDrags = 6;
constexpr int KeysWaitFrames = 300;

bool Touchable(const Platform::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable() &&
           Platform::CanvasGroup::InteractableInHierarchy(button->GetGameObject());
}

/// The pixel of the button's centre when it lies on the screen.
std::optional<Platform::Vector2> OnScreen(const Platform::Button& button) {
    const auto* rect = button.GetComponent<Platform::RectTransform>();
    const auto at = rect ? Platform::RectTransformUtility::PixelCenter(*rect) : std::nullopt;
    if (!at || at->x < 0 || at->y < 0 || at->x > Platform::Screen::Width() || at->y > Platform::Screen::Height()) return std::nullopt;
    return at;
}

}  // namespace

bool AutoPlayer::PlayInboxAndStore(RenovationMapScreen& map) {
    if (_shopStep == ShopStep::NotTried || _shopStep == ShopStep::Done) return false;
    if (_touches && !_touches->Finished()) return true;
    // The story's dialogs and tutorials come first; the open store is this step's.
    const bool storeStep = _shopStep == ShopStep::Free || _shopStep == ShopStep::Keys || _shopStep == ShopStep::Leaving;
    if (!storeStep && StoryHoldsTheMap()) return false;
    // A popup the map queued over it (the advertising information) is played first.
    if (const auto& screens = Wendax::UIScreenLayout::Screens();
        !storeStep && !screens.empty() && !dynamic_cast<RenovationMapScreen*>(screens.back()) &&
        !dynamic_cast<StoreScreen*>(screens.back()))
        return false;
    const auto giveUp = [this](const std::string& why) {
        Platform::Console::LogWarning("AutoPlayer: " + why + "; going on without it");
        _shopStep = ShopStep::Done;
        return false;
    };
    const auto tap = [this](const Platform::Button& button, const std::string& what) {
        Say(what);
        Tap(*button.GetComponent<Platform::RectTransform>());
        _shopFrames = 0;
        return true;
    };
    auto* inbox = map.GetGameObject().GetComponentInChildren<InboxPopup>(true);
    switch (_shopStep) {
        case ShopStep::Inbox: {
            if (inbox && inbox->IsShown()) {
                _shopStep = ShopStep::Message;
                _shopFrames = 0;
                return true;
            }
            auto* button = map.GetGameObject().GetComponentInChildren<RenovationMapInboxButton>();
            if (button && Touchable(button->_button.Get()) && _shopFrames % 120 == 0) {
                ++_shopFrames;
                Say("touching the map's inbox button");
                Tap(*button->_button->GetComponent<Platform::RectTransform>());
                return true;
            }
            if (++_shopFrames > MostShopFrames) return giveUp("the inbox did not open");
            return true;
        }
        case ShopStep::Message: {
            if (!inbox || !inbox->IsShown()) {
                // The event's message hides the inbox and opens the pass screen, played as it comes.
                _shopStep = ShopStep::Store;
                _shopFrames = 0;
                return true;
            }
            if (Platform::Tweening::Tweens::IsTweening(inbox)) return true;
            for (const auto& view : inbox->MessageViews()) {
                auto* message = dynamic_cast<InboxGameEventMessage*>(view.Get());
                if (!message || !message->IsActive() || Platform::Tweening::Tweens::IsTweening(message)) continue;
                if (!Touchable(message->_button.Get())) continue;
                // The open inbox at rest, as the player reads it before the touch.
                if (auto* recorder = Platform::SceneManager::FindFirstObjectByType<ScreenshotRecorder>()) recorder->TakeNow("inbox");
                return tap(*message->_button, "the inbox is open: touching the event " + message->EventId() + "'s message");
            }
            if (++_shopFrames < 180) return true;
            // No event's message: the inbox is closed by a touch beside it.
            if (auto* blocker = inbox->_touchBlocker.Get(); Touchable(blocker)) {
                _shopStep = ShopStep::Store;
                return tap(*blocker, "the inbox shows no event's message: touching beside it");
            }
            return giveUp("the inbox shows no event's message and cannot be closed");
        }
        case ShopStep::Store: {
            if (auto* store = StoreScreen::Current(); store && store->Interactable()) {
                _shopStep = ShopStep::Free;
                _shopFrames = 0;
                return true;
            }
            auto* button = map.GetGameObject().GetComponentInChildren<RenovationMapStoreButton>();
            if (button && button->Interactable() && Touchable(button->_button.Get()) && _shopFrames % 120 == 0) {
                ++_shopFrames;
                Say("touching the map's store button");
                Tap(*button->_button->GetComponent<Platform::RectTransform>());
                return true;
            }
            if (++_shopFrames > MostShopFrames) return giveUp("the store did not open from the map");
            return true;
        }
        case ShopStep::Free:
        case ShopStep::Keys:
        case ShopStep::Leaving: {
            auto* store = StoreScreen::Current();
            if (!store) {
                if (_shopStep == ShopStep::Leaving) Say("the store closed; back on the map");
                _shopStep = ShopStep::Done;
                return _shopStep != ShopStep::Done;
            }
            if (!store->Interactable() || Platform::Tweening::Tweens::IsTweening(store)) return true;
            if (_shopStep == ShopStep::Free) {
                // Each free take changes its product's price: the store is let settle first.
                if (_shopRest > 0) {
                    --_shopRest;
                    return true;
                }
                for (const auto section : {Currency::Bucks, Currency::Tickets, Currency::Gems}) {
                    auto* container = store->Container(section);
                    if (!container) continue;
                    for (auto* free : container->GetGameObject().GetComponentsInChildren<StoreScreenIAPProductFreeState>())
                        if (Touchable(free->_button.Get()) && OnScreen(*free->_button)) {
                            ++_freeTakes;
                            _shopRest = KeysRestFrames;
                            std::string name = CurrencyInfo::Name(section);
                            for (auto& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
                            return tap(*free->_button, "the store is open: touching the free " + name);
                        }
                }
                if (_freeTakes == 0 && ++_shopFrames < 120) return true;
                if (_freeTakes == 0) Platform::Console::LogWarning("AutoPlayer: the store shows no free product to take");
                _shopStep = ShopStep::Keys;
                _shopFrames = 0;
                return true;
            }
            if (_shopStep == ShopStep::Keys) {
                // Each keys product changes its price after a take: it is let settle first.
                if (_shopRest > 0) {
                    --_shopRest;
                    return true;
                }
                // The cheapest keys the player's gems pay for; else what the keys offer on the way
                // to a gems price: their free take, then their video.
                auto* keys = store->Container(Currency::Keys);
                StoreScreenIAPProductIngameCurrencyState* cheapest = nullptr;
                int cheapestPrice = 0;
                const int gems = GameSaveData::Instance() ? GameSaveData::Instance()->GetCurrency(Currency::Gems) : 0;
                const Platform::Button* target = nullptr;
                std::string what;
                if (keys) {
                    for (auto* product : keys->GetGameObject().GetComponentsInChildren<StoreScreenIAPProductIngameCurrencyState>()) {
                        const auto* amount = product->_priceAmount.Get();
                        const int price = amount ? std::atoi(amount->GetText().c_str()) : 0;
                        if (product->PriceCurrency() != Currency::Gems || price <= 0 || price > gems || !Touchable(product->_button.Get())) continue;
                        if (!cheapest || price < cheapestPrice) {
                            cheapest = product;
                            cheapestPrice = price;
                        }
                    }
                    if (cheapest) {
                        target = cheapest->_button.Get();
                        what = "the keys for " + std::to_string(cheapestPrice) + " gems";
                    }
                    for (auto* free : keys->GetGameObject().GetComponentsInChildren<StoreScreenIAPProductFreeState>())
                        if (!target && Touchable(free->_button.Get())) {
                            target = free->_button.Get();
                            what = "the free keys";
                        }
                    // The rewarded price's way of paying on show: a ticket, or a video once one is ready.
                    for (auto* rewarded : keys->GetGameObject().GetComponentsInChildren<StoreScreenIAPProductRewardedState>()) {
                        auto* small = rewarded->_smallButton.Get();
                        auto* way = small ? small->ActiveButton() : nullptr;
                        if (target || !way) continue;
                        for (auto* button : way->GetGameObject().GetComponentsInChildren<Wendax::UI::WenButton>())
                            if (!target && Touchable(button)) {
                                target = button;
                                what = dynamic_cast<Wendax::UI::TicketsButtonContainer*>(way) ? "the keys for a ticket" : "the keys for a video";
                            }
                    }
                }
                // A price's button may take touches a moment after its state shows (a video's once
                // one is ready).
                if (!target && _keysTaps < MostKeysTaps && _shopFrames++ < KeysWaitFrames) return true;
                if (!target || _keysTaps >= MostKeysTaps) {
                    Platform::Console::LogWarning("AutoPlayer: the store's keys cost more gems than the player's " + std::to_string(gems));
                    _shopStep = ShopStep::Leaving;
                    return true;
                }
                if (!OnScreen(*target)) {
                    // Out of sight below: a finger drags the store's sections up (screen points
                    // count upwards from the bottom edge).
                    if (_keysDrags >= MostKeysDrags) {
                        Platform::Console::LogWarning("AutoPlayer: the store's keys stay out of sight");
                        _shopStep = ShopStep::Leaving;
                        return true;
                    }
                    ++_keysDrags;
                    Say("the store's keys are out of sight: dragging the store up");
                    const float x = Platform::Screen::Width() * 0.5f;
                    const Platform::Vector2 from{x, Platform::Screen::Height() * 0.3f}, to{x, Platform::Screen::Height() * 0.7f};
                    StartTouches();
                    _touches->Touch({{0, from, Platform::TouchPhase::Began}}).Next();
                    for (int step = 1; step <= 10; ++step)
                        _touches->Touch({{0, from + (to - from) * (static_cast<float>(step) / 10.0f), Platform::TouchPhase::Moved}}).Next();
                    _touches->Touch({{0, to, Platform::TouchPhase::Ended}}).Next().Touch({});
                    _touches->Play();
                    _shopRest = KeysRestFrames;
                    return true;
                }
                ++_keysTaps;
                _shopRest = KeysRestFrames;
                if (cheapest) _shopStep = ShopStep::Leaving;
                return tap(*target, "the store is open: touching " + what);
            }
            if (auto* back = store->_backButton.Get(); Touchable(back)) return tap(*back, "the store is done: touching its back button");
            return true;
        }
        case ShopStep::NotTried:
        case ShopStep::Done: break;
    }
    return false;
}

}  // namespace Game
