/*
 * Swaps between a reward button and a plain one, and pays the reward when the bridge reports the
 * catalogue. The saved preference decides the variant, the source string sent with the events and
 * whether RewardUser pays. OnEnable puts the button on a shared list and arms the bridge callback;
 * the callback empties the list and calls RewardUser on its buttons, which saves the preference,
 * passes the number on and refreshes the variant.
 */
#include "sdk/ui/QorCatalogueRewardButton.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/ZTBridgeManager.h"
#include "sdk/ZTManager.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikBridgeCallbacks.h"

namespace ZentrikSdk {
namespace {

// The SDK's catalogue callback is one function, called once and then cleared: the buttons that
// are enabled share it, and its one call reaches each of them.
std::vector<Platform::ObjectRef<QorCatalogueRewardButton>>& Subscribers() {
    static std::vector<Platform::ObjectRef<QorCatalogueRewardButton>> buttons;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Sdk, [] { buttons.clear(); });
    return buttons;
}

void Subscribe(QorCatalogueRewardButton& button) {
    auto& buttons = Subscribers();
    // A button that is enabled again must not be listed twice.
    if (std::find(buttons.begin(), buttons.end(), Platform::ObjectRef<QorCatalogueRewardButton>(&button)) == buttons.end())
        buttons.emplace_back(&button);
    // Set again on every Subscribe, since the bridge clears it after its one call.
    ZentrikBridgeCallbacks::CatalogueRewardUser = [](const std::string& placement) {
        // The list is taken out first: RewardUser switches objects on and off, which may enable or
        // disable buttons and so change Subscribers during the loop.
        for (auto& subscriber : std::exchange(Subscribers(), {}))
            if (auto* target = subscriber.Get()) target->RewardUser(placement);
    };
}

void Unsubscribe(QorCatalogueRewardButton& button) {
    std::erase(Subscribers(), Platform::ObjectRef<QorCatalogueRewardButton>(&button));
}

// Gives an empty subscription for an unset button, so a layout may leave one out.
template <class F>
Platform::Subscription OnClick(const Platform::ObjectRef<Platform::Button>& button, QorCatalogueRewardButton& owner, F handler) {
    auto* target = button.Get();
    if (!target) return {};
    return target->OnClick().Subscribe([self = Platform::ObjectRef<QorCatalogueRewardButton>(&owner), handler] {
        if (auto* catalogue = self.Get()) (catalogue->*handler)();
    });
}

}  // namespace

int QorCatalogueRewardButton::GetQorCatalogueReward() { return Platform::PlayerPrefs::GetInt(QORCATALOGUE_REWARD, 0); }

std::string QorCatalogueRewardButton::Source() {
    return GetQorCatalogueReward() == 1 ? SOURCE_TYPE_BUTTON : SOURCE_TYPE_BUTTON_REWARD;
}

void QorCatalogueRewardButton::UpdateButtonState() {
    const auto source = Source();
    ZTBridgeManager::Instance().TrackQorCatalogueOffer(source);
    Zentrik::trackEvent(EVENT_OFFER, source);
    const bool rewarded = GetQorCatalogueReward() == 1;
    if (auto* plain = defaultQorCatalogue.Get()) plain->SetActive(rewarded);
    if (auto* reward = rewardQorCatalogue.Get()) reward->SetActive(!rewarded);
}

void QorCatalogueRewardButton::OnEnable() {
    UpdateButtonState();
    Subscribe(*this);
}

void QorCatalogueRewardButton::OnDisable() { Unsubscribe(*this); }

void QorCatalogueRewardButton::Start() {
    _defaultClick = OnClick(qorCatalogueButtonDefault, *this, &QorCatalogueRewardButton::OpenQorCatalogue);
    _rewardClick = OnClick(qorCatalogueButtonReward, *this, &QorCatalogueRewardButton::OpenQorCatalogue);
    if (auto* image = rewardImage.Get(); image && rewardSprite) image->SetSprite(rewardSprite);
    if (auto* label = rewardLabel.Get()) label->SetText("+" + rewardText);
}

void QorCatalogueRewardButton::OpenQorCatalogue() {
    // Read once, so the catalogue and the click event carry the same source even if the preference
    // changes in between.
    const auto source = Source();
    ZTBridgeManager::Instance().ShowQorCatalogue(source, "");
    Zentrik::trackEvent(EVENT_CLICK, source);
}

void QorCatalogueRewardButton::RewardUser(const std::string& placement) {
    // With several buttons listed, the first one to pay sets the preference, and the others stop
    // here.
    if (placement != SOURCE_TYPE_BUTTON_REWARD || GetQorCatalogueReward() != 0) return;
    // Stored before the handler runs, so a later report does not pay again.
    Platform::PlayerPrefs::SetInt(QORCATALOGUE_REWARD, 1);
    Platform::PlayerPrefs::Save();
    Zentrik::trackEvent(EVENT_REWARD);
    if (const auto& rewarded = ZTManager::Instance().Config.qorCatalogueRewarded) {
        int amount = 0;
        const auto* end = rewardText.data() + rewardText.size();
        // The whole text must be the number: "50" gives 50, while "50 coins" stops early and "+50"
        // does not parse, so both are logged.
        if (auto [at, error] = std::from_chars(rewardText.data(), end, amount); error == std::errc() && at == end)
            rewarded(amount);
        else
            Platform::Console::LogError("[QorCatalogueRewardButton] The reward '" + rewardText + "' is not a whole number.");
    }
    UpdateButtonState();
}

}  // namespace ZentrikSdk
