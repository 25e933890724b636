/*
 * Shows the energy bundles as cards, plays them in, and closes with a record of whether something
 * was bought. OnLoaded stores the input, builds the cards and then starts the entrance, which
 * needs the finished card list. Input stays off until the close button has grown in, and the back
 * button obeys the same switch. Purchases reported by the cards set a flag in _output, which Close
 * hands to the base class once the root group has faded out. Tweens carry either the screen or its
 * root group as id, so that OnDestroy can stop both sets.
 */
#include "store/EnergyStoreScreen.h"

#include <cctype>

#include "economy/UIEnergyViews.h"
#include "framework/BackButtonPressedEventResult.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

constexpr float FadeTime = 0.2f;

// Accepts "unlimited" in any letter case, or exactly "2". "Unlimited" has the same nine characters
// and passes the loop; "3" differs in length and fails at the first test.
bool IsUnlimitedEnergyId(const std::string& id) {
    static const std::string name = "unlimited";
    if (id.size() != name.size()) return id == "2";
    // The cast to unsigned char matters because std::tolower is undefined for negative char
    // values, which non-ASCII bytes can have.
    for (std::size_t i = 0; i < id.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(id[i])) != name[i]) return false;
    return true;
}

// The tween holds an ObjectRef instead of a reference, so if the target is destroyed midway the
// getter falls back to one and the setter does nothing.
Tw::Tween ScaleTo(Platform::GameObject& target, float scale, float duration) {
    Platform::ObjectRef<Platform::GameObject> object(&target);
    return Tw::Tweens::To<Vector3>([object] { return object ? object->GetTransform().LocalScale() : Vector3::one; },
                                   [object](Vector3 value) {
                                       if (object) object->GetTransform().SetLocalScale(value);
                                   },
                                   Vector3::one * scale, duration)
        .SetUpdate(true);
}

// The root group fades and scales together, with the group as tween id.
Tw::Sequence FadeGroup(Platform::CanvasGroup& group, float alpha, Tw::Ease ease) {
    // Stops a fade still running on this group; otherwise an early close would leave the entrance
    // and the exit both writing the same alpha and scale.
    Tw::Tweens::Kill(&group);
    Platform::ObjectRef<Platform::CanvasGroup> handle(&group);
    auto sequence = Tw::Tweens::CreateSequence();
    sequence.Append(Tw::Tweens::To<float>([handle] { return handle ? handle->Alpha() : 0.0f; },
                                          [handle](float value) {
                                              if (handle) handle->SetAlpha(value);
                                          },
                                          alpha, FadeTime)
                        .SetEase(ease));
    // The target alpha is also the target scale: 1 brings the group to full size, 0 shrinks it
    // away.
    sequence.Join(ScaleTo(group.GetGameObject(), alpha, FadeTime).SetEase(ease));
    sequence.SetUpdate(true).SetId(&group);
    return sequence;
}

}  // namespace

void EnergyStoreScreen::OnLoaded(const Input& parameters) {
    _viewAnimation = GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    _parameters = parameters;
    _output = {};
    UIScreen::OnLoaded(parameters);
    SetPlaneDistance(200.0f);
    SetOrder(Order() + 1);
    // Remembers whether this screen set the tracking data, so that Close resets only what it set
    // itself.
    _ownTrackingData = Wendax::Analytics::AnalyticsHelper::TrySetPurchaseTrackingData(
        _parameters.ActionSource, static_cast<Wendax::Analytics::ActionInitiator>(_parameters.ActionInitiator));
    if (auto* handler = _productPurchaseFeedbackHandler.Get())
        if (auto* target = UIEnergyCounterTarget::Instance()) handler->SetTargetPoint(target->CounterTarget());
    BuildContent();
    PlayEntrance();
}

void EnergyStoreScreen::BuildContent() {
    auto* factory = _offersFactory.Get();
    auto* container = _bundlesContainer.Get();
    // Without settings, factory or container the store still opens, with no cards but with its
    // close button working.
    if (!_parameters.EnergySettings || !factory || !container) return;
    const auto& energy = *_parameters.EnergySettings;
    float flareDelay = 0.0f;
    const auto& labels = energy.SpecialOffersById();
    for (const auto& listed : energy._bundles) {
        // Raised before the lookup, so the first listed bundle gets 0.5 and the third 1.5 even if
        // the second has no settings and is skipped.
        flareDelay += 0.5f;
        const auto* settings = energy.GetBundle(listed._offerId);
        if (!settings) continue;
        auto& card = Platform::Object::Instantiate(factory->GetBundleOffer(settings->_offerType), &container->GetTransform());
        const auto& descriptor = GetBundleOfferViewDescriptor(settings->_offerId);
        std::optional<IAPStoreProductSpecialOffer> special;
        // Stays empty for an offer without a special label, and the card is then initialised
        // without one.
        if (auto found = labels.find(settings->_offerId); found != labels.end()) special = found->second;
        card.Initialize(*settings, descriptor, special, RewardPlacement, _parameters.ActionSource, flareDelay, std::nullopt,
                        _productPurchaseFeedbackHandler.Get());
        Platform::ObjectRef<EnergyStoreScreen> self(this);
        _bundleSubscriptions.push_back(card.BundlePurchaseCompleted().Subscribe([self](const IAPBundleOfferSettings& bundle) {
            if (self) self->BundlePack_BundlePurchaseCompleted(bundle);
        }));
        _bundles.emplace_back(&card);
    }
}

void EnergyStoreScreen::PlayEntrance() {
    SetInteractable(false);
    auto* group = RootCanvasGroup();
    if (group) {
        group->SetAlpha(0.0f);
        FadeGroup(*group, 1.0f, Tw::Ease::OutBack);
    }
    for (std::size_t k = 0; k < _bundles.size(); ++k) {
        auto* card = _bundles[k].Get();
        if (!card) continue;
        card->GetTransform().SetLocalScale(Vector3::zero);
        Platform::ObjectRef<StoreScreenBundleOffer> handle(card);
        // Cards start one after another: the first at 0.2, the second at 0.3, the third at 0.4. A
        // card's effects start only when it has reached full size.
        ScaleTo(card->GetGameObject(), 1.0f, 0.2f)
            .SetEase(Tw::Ease::OutBack)
            .SetDelay(0.2f + 0.1f * static_cast<float>(k))
            .SetId(this)
            .OnComplete([handle] {
                if (handle) handle->StartPlayFx();
            });
    }
    auto* close = _closeButton.Get();
    // With no close button there is no tween to end the wait, so input is switched on here;
    // otherwise the back button would stay blocked.
    if (!close) {
        SetInteractable(true);
        return;
    }
    close->GetTransform().SetLocalScale(Vector3::zero);
    Platform::ObjectRef<EnergyStoreScreen> self(this);
    _closeClick = close->OnClick().Subscribe([self] {
        if (self) self->InternalClose();
    });
    // The close button starts at 1.0 whatever the number of cards, and input comes on when it is
    // done, at 1.2.
    ScaleTo(close->GetGameObject(), 1.0f, 0.2f).SetEase(Tw::Ease::OutBack).SetDelay(1.0f).SetId(this).OnComplete([self] {
        if (self) self->SetInteractable(true);
    });
}

void EnergyStoreScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Until the close button is in, the press is swallowed here.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (Interactable()) Close(Output{});
}

void EnergyStoreScreen::Close(const Output&) {
    // A second call during the fade, from the back button or ForceClose, ends here, so the base
    // close is not started twice.
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    if (_ownTrackingData) Wendax::Analytics::AnalyticsHelper::ResetPurchaseTrackingData();
    _ownTrackingData = false;
    if (auto* close = _closeButton.Get()) close->OnClick().RemoveAllListeners();
    _closeClick.Reset();
    _bundleSubscriptions.clear();
    auto* group = RootCanvasGroup();
    if (!group) {
        UIScreen::Close(_output);
        return;
    }
    Platform::ObjectRef<EnergyStoreScreen> self(this);
    // The base close waits for the end of the fade and passes _output, not the argument, so
    // callers may give an empty Output without losing a purchase.
    FadeGroup(*group, 0.0f, Tw::Ease::InBack).OnComplete([self] {
        if (self) self->UIScreen::Close(self->_output);
    });
}

const BundleOfferViewDescriptor& EnergyStoreScreen::GetBundleOfferViewDescriptor(const std::string& offerId) const {
    return BundleOfferViewsLibrary::Instance().GetBundleOfferViewDescriptor(offerId);
}

void EnergyStoreScreen::BundlePack_BundlePurchaseCompleted(const IAPBundleOfferSettings& bundle) {
    _output.IsAnyBundleWasBought = true;
    // One bundle can hold several rewards; each one that is energy with an unlimited id is
    // reported with its own value.
    for (const auto& reward : bundle._rewards)
        if (reward.RewardType() == EntityType::Energy && IsUnlimitedEnergyId(reward.Id()))
            Wendax::Analytics::AnalyticsHelper::TrackEnergyUnlimitedBuy(reward.Value());
}

void EnergyStoreScreen::OnDestroy() {
    // Two calls because there are two ids: the cards and the close button are tweened under the
    // screen, the fade under its root group.
    Tw::Tweens::Kill(this);
    if (auto* group = RootCanvasGroup()) Tw::Tweens::Kill(group);
    UIScreen::OnDestroy();
}

}  // namespace Game
