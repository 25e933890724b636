#pragma once
// The house sale's screens in their least form: the put-on-sale popup, the waiting popup, the
// offer popup and the renovation reward screen. Each is a scene of its own holding the input it
// was opened with until it is closed on request; its opener's callback then hears the result.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "state/RewardSettings.h"

namespace Game {

/// The common part: one open screen of each kind at a time (a second Open closes the first with
/// the default result). Main thread.
template <class TScreen, class TInput, class TResult>
class HouseSaleScreen : public Platform::Component {
public:
    using Input = TInput;
    using Result = TResult;
    using ClosedCallback = std::function<void(const TResult&)>;

    /// The open screen of this kind, or null.
    static TScreen* Current() { return Opened(); }
    /// Opens the screen's scene with the input; `closed` runs with the result once it has closed.
    static TScreen& Open(TInput input, ClosedCallback closed) {
        if (auto* open = Opened()) open->Close(TResult{});
        auto& scene = Platform::SceneManager::CreateScene(TScreen::SceneName);
        auto& screen = Platform::GameObject::Create(TScreen::SceneName, scene).template AddComponent<TScreen>();
        screen._input = std::move(input);
        screen._closed = std::move(closed);
        Opened() = &screen;
        return screen;
    }

    const TInput& Parameters() const { return _input; }
    /// Unloads the scene, then the opener's callback with the result. A second call does nothing.
    void Close(const TResult& result = TResult{}) {
        if (Opened() != this) return;
        Opened() = nullptr;
        auto closed = std::exchange(_closed, {});
        (void)Platform::SceneManager::UnloadSceneAsync(GetGameObject().GetScene());
        if (closed) closed(result);
    }

protected:
    void OnDestroy() override {
        if (Opened() == this) Opened() = nullptr;
    }

private:
    static TScreen*& Opened() {
        static TScreen* opened = nullptr;
        static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map, [] { opened = nullptr; });
        return opened;
    }

    TInput _input;
    ClosedCallback _closed;
};

/// A screen that closes without a result.
struct NoScreenResult {};

struct HouseOnSalePopupInput {
    std::string HouseId;
};
struct HouseOnSalePopupOutput {
    std::string HouseId;
    bool IsHousePutUpOnAuction = false;
};

/// Asks whether to put a renovated house up for auction.
class HouseOnSalePopup final : public HouseSaleScreen<HouseOnSalePopup, HouseOnSalePopupInput, HouseOnSalePopupOutput> {
public:
    static constexpr const char* SceneName = "HouseOnSalePopup";
    /// The put-up button: closes with the house and the put-up mark.
    void PutUpOnAuction() { Close({Parameters().HouseId, true}); }
};

struct HouseOnSaleWaitingOfferPopupInput {
    std::string HouseId;
};

/// Counts down to the first buyer's offer.
class HouseOnSaleWaitingOfferPopup final
    : public HouseSaleScreen<HouseOnSaleWaitingOfferPopup, HouseOnSaleWaitingOfferPopupInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "HouseOnSaleWaitingOfferPopup";
    static constexpr const char* Placement = "skip_house_selling_offer_waiting";
};

struct HouseOnSaleOfferPopupInput {
    std::string HouseId;
    /// Where it was opened from, for the sale's analytics.
    std::string Source;
};

/// Shows the current buyer's offer.
class HouseOnSaleOfferPopup final : public HouseSaleScreen<HouseOnSaleOfferPopup, HouseOnSaleOfferPopupInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "HouseOnSaleOfferPopup";
    static constexpr const char* Placement = "sold_house";
};

struct HouseRenovationRewardScreenInput {
    std::string houseId;
    std::vector<RewardSettings> rewards;
};

/// The rewards of a renovated house when houses are not sold at auction.
class HouseRenovationRewardScreen final
    : public HouseSaleScreen<HouseRenovationRewardScreen, HouseRenovationRewardScreenInput, NoScreenResult> {
public:
    static constexpr const char* SceneName = "HouseRenovationRewardScreen";
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::HouseOnSalePopup, "Game.HouseOnSalePopup")
PLATFORM_TYPE_NAME(Game::HouseOnSaleWaitingOfferPopup, "Game.HouseOnSaleWaitingOfferPopup")
PLATFORM_TYPE_NAME(Game::HouseOnSaleOfferPopup, "Game.HouseOnSaleOfferPopup")
PLATFORM_TYPE_NAME(Game::HouseRenovationRewardScreen, "Game.HouseRenovationRewardScreen")
