#pragma once
// The screens around selling and buying houses: the put-on-sale popup, the waiting popup, the
// offer popup, the renovation reward screen, the purchase popup and the purchase information
// popup. Each is a screen of the layout in a scene of its own, made from its content document
// when its builder is registered (a bare scene holding only its input otherwise), opened at once
// with its input; its opener's callback hears the result once it has closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/IBackButtonHandler.h"
#include "platform/core/Console.h"
#include "platform/core/Event.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "economy/RewardViews.h"
#include "state/RewardSettings.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreenCore.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

class IEntity;
struct HouseOfferData;

/// The common part: one open screen of each kind at a time (a second Open closes the first at
/// once with the default result). As a screen of the layout it is drawn and touched above the
/// screens opened before it, counts as an open screen for the in-game actions and answers the
/// back button (as its close button). Opening makes it interactable, looks up its animated
/// element, prepares it and animates it in; closing makes it non-interactable, animates it out
/// and then unloads it. The touch blocker and the close button close with the default result.
/// Main thread.
template <class TScreen, class TInput, class TResult>
class HouseSaleScreen : public Wendax::UIScreenCore {
public:
    using Input = TInput;
    using Result = TResult;
    using ClosedCallback = std::function<void(const TResult&)>;

    /// The open screen of this kind, or null.
    static TScreen* Current() { return Opened(); }
    /// Opens the screen's scene with the input; `closed` runs with the result once it has closed.
    static TScreen& Open(TInput input, ClosedCallback closed) {
        if (auto* open = Opened()) open->CloseNow(TResult{});
        TScreen* screen = nullptr;
        if (Platform::SceneManager::HasSceneBuilder(TScreen::SceneName)) {
            auto& scene = Platform::SceneManager::LoadScene(TScreen::SceneName, Platform::LoadSceneMode::Additive);
            for (auto* root : scene.GetRootGameObjects())
                if (!screen) screen = root->template GetComponent<TScreen>();
        }
        if (!screen) {
            auto& scene = Platform::SceneManager::CreateScene(TScreen::SceneName);
            auto& object = Platform::GameObject::Create(TScreen::SceneName, scene);
            object.template AddComponent<Platform::CanvasGroup>();
            screen = &object.template AddComponent<TScreen>();
        }
        screen->_input = std::move(input);
        screen->_closed = std::move(closed);
        Opened() = screen;
        HouseSaleScreen& base = *screen;
        if (base._contentMissing) {
            base.CloseNow(TResult{});
            return *screen;
        }
        base.SetInteractable(true);
        base.Wire();
        base.OnOpened();
        if (Opened() != screen) return *screen;
        base.AnimateIn();
        if (Opened() != screen) return *screen;
        // Without the sound or haptic service the screen still opens.
        Platform::Console::Guarded([&base] { base.PlayOpenedFeedback(); });
        Wendax::UIScreenLayout::OnScreenLoaded<TScreen>();
        return *screen;
    }

    const TInput& Parameters() const { return _input; }
    bool IsClosing() const { return _closing; }
    /// Closes through the out-animation; a second call does nothing.
    void Close(const TResult& result = TResult{}) {
        if (Opened() != this || _closing) return;
        SetInteractable(false);
        NotifyClosing();
        Platform::ObjectRef<HouseSaleScreen> self(this);
        AnimateOut([self, result] {
            if (self) self->CloseNow(result);
        });
    }
    /// Unloads the scene, then the opener's callback with the result. A second call does nothing.
    void CloseNow(const TResult& result = TResult{}) {
        if (Opened() != this) return;
        Opened() = nullptr;
        NotifyClosing();
        _clicks.clear();
        auto closed = std::exchange(_closed, {});
        (void)Platform::SceneManager::UnloadSceneAsync(GetGameObject().GetScene());
        if (closed) closed(result);
    }

    /// Always suppressed; closes with the default result while the screen takes touches.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override {
        args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
        if (Opened() == this && this->Interactable() && !_closing) Close(TResult{});
    }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton;
    /// Set by the builder when the document lacks an element: the screen closes as it opens.
    bool _contentMissing = false;

protected:
    const Platform::Type& ScreenType() const override { return Platform::Type::Of<TScreen>(); }
    /// Fills the screen from its input (the animation comes after).
    virtual void OnOpened() {}
    /// Once, when closing starts: stops what the screen runs.
    virtual void OnClosing() {}
    /// The in-animation; the screen is interactable when it ends.
    virtual void AnimateIn() {
        _viewAnimation = GetGameObject().template GetComponent<Wendax::UI::UIBaseAnimatedElement>();
        auto* animation = _viewAnimation.Get();
        if (!animation) return;
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
    /// The out-animation, then `done`; at once without one.
    virtual void AnimateOut(std::function<void()> done) {
        auto* animation = _viewAnimation.Get();
        if (!animation) {
            done();
            return;
        }
        animation->AnimateOut(0, std::move(done));
    }
    /// A click that runs `action` while the screen is open and interactable.
    void OnClick(const Platform::ObjectRef<Wendax::UI::WenButton>& button, std::function<void(TScreen&)> action) {
        auto* b = button.Get();
        if (!b) return;
        Platform::ObjectRef<TScreen> self(static_cast<TScreen*>(this));
        _clicks.push_back(b->OnClick().Subscribe([self, action = std::move(action)] {
            if (auto* screen = self.Get(); screen && Opened() == screen && screen->Interactable()) action(*screen);
        }));
    }
    void OnDestroy() override {
        if (Opened() == this) Opened() = nullptr;
        _clicks.clear();
        Platform::Tweening::Tweens::Kill(this);
    }

    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    std::vector<Platform::Subscription> _clicks;

private:
    void NotifyClosing() {
        if (std::exchange(_closing, true)) return;
        OnClosing();
        Wendax::UIScreenLayout::OnScreenClosing<TScreen>();
    }
    void Wire() {
        const auto close = [](TScreen& screen) { screen.Close(TResult{}); };
        OnClick(_touchBlocker, close);
        OnClick(_closeButton, close);
    }
    static TScreen*& Opened() {
        static TScreen* opened = nullptr;
        static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { opened = nullptr; });
        return opened;
    }

    TInput _input;
    ClosedCallback _closed;
    bool _closing = false;
};

/// A screen that closes without a result.
struct NoScreenResult {};
/// A screen opened without input.
struct NoScreenInput {};

/// The countdown of the waiting and offer popups: the offer time's text, refreshed at the
/// interval the remaining time asks for (game time), reading the record anew at each step.
class HouseOfferCountdownText {
public:
    /// Shows the text now and starts the steps unless they run; `stopAtEnd` stops them once the
    /// text reads the end. Null text or record: nothing.
    void Start(Platform::Component& owner, Platform::ObjectRef<Platform::Text> text, std::function<const HouseOfferData*()> record,
               bool stopAtEnd);
    void Stop();
    bool IsRunning() const { return _running; }

private:
    void Step();

    Platform::ObjectRef<Platform::Component> _owner;
    Platform::ObjectRef<Platform::Text> _text;
    std::function<const HouseOfferData*()> _record;
    bool _stopAtEnd = false;
    bool _running = false;
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
};

struct HouseOnSalePopupInput {
    std::string HouseId;
};
struct HouseOnSalePopupOutput {
    std::string HouseId;
    bool IsHousePutUpOnAuction = false;
};

/// Asks whether to put a renovated house up for auction, showing its price.
class HouseOnSalePopup final : public HouseSaleScreen<HouseOnSalePopup, HouseOnSalePopupInput, HouseOnSalePopupOutput> {
public:
    static constexpr const char* SceneName = "HouseOnSalePopup";
    /// The put-up button: closes with the house and the put-up mark.
    void PutUpOnAuction() { Close({Parameters().HouseId, true}); }

    Platform::ObjectRef<Wendax::UI::WenButton> _putUpOnAuctionButton;
    Platform::ObjectRef<Platform::Text> _currencyAmount;

protected:
    void OnOpened() override;
};

struct HouseOnSaleWaitingOfferPopupInput {
    std::string HouseId;
};

/// Counts down to the first buyer's offer; the wait is skipped for gems or a video. Closes when
/// an offer arrives (of any house).
class HouseOnSaleWaitingOfferPopup final
    : public HouseSaleScreen<HouseOnSaleWaitingOfferPopup, HouseOnSaleWaitingOfferPopupInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "HouseOnSaleWaitingOfferPopup";
    static constexpr const char* Placement = "skip_house_selling_offer_waiting";
    static constexpr const char* AdPlacement = "ad_rewarded_skip_house_selling_offer_waiting";

    /// Pays the skip price in gems and makes the offer now; short, the store opens instead.
    void SkipWithGems();
    const HouseOfferCountdownText& Countdown() const { return _countdown; }

    Platform::ObjectRef<Wendax::UI::WenButton> _skipWithGemsButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _skipWithADButton;
    Platform::ObjectRef<Platform::Text> _remainingTime, _skipWaitingPrice;

protected:
    void OnOpened() override;
    void OnClosing() override;

private:
    HouseOfferCountdownText _countdown;
    Platform::Subscription _offerReady, _adUsed;
};

struct HouseOnSaleOfferPopupInput {
    std::string HouseId;
    /// Where it was opened from, for the sale's analytics.
    std::string Source;
};

/// Shows the current buyer's offer with the time left before the next buyer; accepting sells
/// the house, a video skips to a new offer, and a new offer of its house arrives animated.
class HouseOnSaleOfferPopup final : public HouseSaleScreen<HouseOnSaleOfferPopup, HouseOnSaleOfferPopupInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "HouseOnSaleOfferPopup";
    static constexpr const char* Placement = "sold_house";
    /// Seconds between the sale and the close.
    static constexpr float CloseDelay = 1.5f;

    /// Sells the house for the offer: the bucks fly from the offer icon, the screen ignores
    /// touches and closes after CloseDelay.
    void Accept();
    std::int32_t OfferAmount() const;
    const HouseOfferCountdownText& Countdown() const { return _countdown; }

    Platform::ObjectRef<Wendax::UI::WenButton> _acceptButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _skipWithADButton;
    Platform::ObjectRef<Platform::Text> _remainingTime, _offerAmount;
    Platform::ObjectRef<Platform::RectTransform> _offerReward, _offerIcon;

protected:
    void OnOpened() override;
    void OnClosing() override;
    void OnDestroy() override;

private:
    void ShowAmount();
    void OnNewOffer();

    std::int32_t _bucksSpent = 0;
    HouseOfferCountdownText _countdown;
    Platform::Subscription _offerReady, _adUsed;
};

struct HouseRenovationRewardScreenInput {
    std::string houseId;
    std::vector<RewardSettings> rewards;
};

/// The rewards of a renovated house when houses are not sold at auction: shown one by one,
/// given only by the claim.
class HouseRenovationRewardScreen final
    : public HouseSaleScreen<HouseRenovationRewardScreen, HouseRenovationRewardScreenInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "HouseRenovationRewardScreen";
    static constexpr const char* Placement = "house_renovation_reward_screen";

    /// Tracks the house as sold for the rewards, gives them and closes; once.
    void Claim();
    /// Suppressed while the in-animation runs; a claim after it.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    const std::vector<Platform::ObjectRef<RewardItem>>& RewardItems() const { return _rewardItems; }

    Platform::ObjectRef<Platform::Graphic> _shade;
    Platform::ObjectRef<Platform::RectTransform> _caption, _description, _rewardItemsRoot;
    Platform::ObjectRef<RewardItem> _rewardItemTemplate;
    Platform::ObjectRef<Wendax::UI::WenButton> _claimButton;

protected:
    void OnOpened() override;
    void AnimateIn() override;
    void AnimateOut(std::function<void()> done) override;
    void OnClosing() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Transform*> Parts() const;

    Platform::Color _shadeColor;
    std::vector<std::shared_ptr<IEntity>> _rewards;
    std::vector<Platform::ObjectRef<RewardItem>> _rewardItems;
    bool _claimed = false;
};

struct PurchaseHousePopupInput {
    /// The map object id of the house.
    std::string HouseId;
    bool IsTutorialPurchase = false;
};

/// Buys an unlocked house for its price; short, the store opens at the first entry's currency.
class PurchaseHousePopup final : public HouseSaleScreen<PurchaseHousePopup, PurchaseHousePopupInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "PurchaseHousePopup";
    static constexpr const char* StoreSource = "purchase_house";
    /// Seconds a tutorial purchase waits before its shade and hand.
    static constexpr float TutorialDelay = 0.7f;

    void Purchase();

    Platform::ObjectRef<Wendax::UI::WenButton> _purchaseButton;
    Platform::ObjectRef<Platform::Text> _currencyAmount;

protected:
    void OnOpened() override;
    void AnimateIn() override;
    void OnDestroy() override;
};

/// A plain information popup about buying a house.
class PurchaseHouseInfoPopup final : public HouseSaleScreen<PurchaseHouseInfoPopup, NoScreenInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "PurchaseHouseInfoPopup";
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::HouseOnSalePopup, "Game.HouseOnSalePopup")
PLATFORM_TYPE_NAME(Game::HouseOnSaleWaitingOfferPopup, "Game.HouseOnSaleWaitingOfferPopup")
PLATFORM_TYPE_NAME(Game::HouseOnSaleOfferPopup, "Game.HouseOnSaleOfferPopup")
PLATFORM_TYPE_NAME(Game::HouseRenovationRewardScreen, "Game.HouseRenovationRewardScreen")
PLATFORM_TYPE_NAME(Game::PurchaseHousePopup, "Game.PurchaseHousePopup")
PLATFORM_TYPE_NAME(Game::PurchaseHouseInfoPopup, "Game.PurchaseHouseInfoPopup")
