/*
 * Runs the gift box rewards: a container leads a list of objects through three states, ready to
 * open, opening and opened, one object at a time. The states move the shared elements and report
 * back through callbacks, and the container grants objects, saves, advances the index and picks
 * the next state. The opening state waits for an animation clip event, while the other two wait
 * for tweens. Buying the remaining objects plays the same cycle unattended through ShowStep, which
 * SkipUnlockAllItems can cut short. The stage wraps the container for the result screen, and the
 * level-up reward is a simpler, separate box display that grants nothing.
 */
#include "screens/ResultScreenStuffReward.h"

#include <set>
#include <string>
#include <utility>

#include "economy/Descriptors.h"
#include "economy/EconomyLinks.h"
#include "economy/EntityViews.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/Utils.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

// The id is chosen by the caller and decides who can cancel the tween. States pass themselves and
// the container passes itself, so killing the container's tweens leaves those of its states
// running.
Tw::Tween ScaleTween(Platform::Component& element, Vector3 scale, float duration, float delay, Tw::Ease ease, const void* id) {
    return ScaleElementTween(element.GetTransform(), scale, duration, delay, ease, id);
}

void SetScale(Platform::Component* element, float scale) {
    if (element) element->GetTransform().SetLocalScale(Vector3::one * scale);
}

// Active flag and scale change together, because ScaleIn and ScaleOut animate the scale and an
// element activated at scale 0 would remain invisible.
void Shown(Platform::Component* element, bool shown) {
    if (!element) return;
    element->GetGameObject().SetActive(shown);
    SetScale(element, shown ? 1.0f : 0.0f);
}

void SetAnimatorFlags(Platform::Animator* animator, bool opening, bool opened) {
    if (!animator) return;
    animator->SetBool(ResultScreenStuffRewardContainer::OpenAnimation, opening);
    animator->SetBool(ResultScreenStuffRewardContainer::OpenedAnimation, opened);
}

void SetRotator(Wendax::UI::UIElementRotator* rotator, bool on) {
    if (rotator) rotator->SetEnabled(on);
}

// The enum counts from one below the key's number: a tier whose value is 0 gives
// "stuff_tier_1_key".
std::string TierKey(RedecorObjectTier tier) { return "stuff_tier_" + std::to_string(static_cast<int>(tier) + 1) + "_key"; }

RewardContainerTier ShineTier(RedecorObjectTier tier) {
    switch (tier) {
        case RedecorObjectTier::Tier1: return RewardContainerTier::Tier1;
        case RedecorObjectTier::Tier2: return RewardContainerTier::Tier2;
        case RedecorObjectTier::Tier3: return RewardContainerTier::Tier3;
        case RedecorObjectTier::Tier4: break;
    }
    // Tier4 has no shine of its own and ends here together with any value outside the enum.
    return RewardContainerTier::None;
}

void ShowObject(const StuffRewardObject& object, StuffTierHeader* header, RewardContainerTierShine* shine, Platform::Text* name) {
    // A null object leaves the header, the shine and the name as they were. Each of the three
    // targets is optional, and the small views of the skip path pass no header.
    if (!object) return;
    if (header) header->UpdateContent(object->Tier());
    if (shine) shine->UpdateContent(ShineTier(object->Tier()));
    if (name) name->SetText(object->AnalyticsName());
}

}  // namespace

// ---- States ----

void ResultScreenStuffRewardContainerState::ScaleIn(Platform::Component* element, float delay, std::function<void()> done) {
    // A missing element still runs `done`, at once and inside this call. Callers chain their next
    // step on it, so a layout without the element must not stop the chain.
    if (!element) {
        if (done) done();
        return;
    }
    element->GetGameObject().SetActive(true);
    element->GetTransform().SetLocalScale(Vector3::zero);
    // The state is the id here, which is why SkipUnlockAllItems has to kill the tweens of each
    // state separately.
    auto tween = ScaleTween(*element, Vector3::one, Duration, delay, Tw::Ease::OutBack, this);
    if (done) tween.OnComplete(std::move(done));
}

void ResultScreenStuffRewardContainerState::ScaleOut(Platform::Component* element, std::function<void()> done) {
    if (!element) {
        if (done) done();
        return;
    }
    // The element can be destroyed while it scales out, so its object is looked up again at the
    // end. It is deactivated before `done` runs, which lets `done` activate the same element again
    // for the next object.
    Platform::ObjectRef<Platform::GameObject> object(&element->GetGameObject());
    ScaleTween(*element, Vector3::zero, Duration, 0, Tw::Ease::InBack, this).OnComplete([object, done = std::move(done)] {
        if (object) object->SetActive(false);
        if (done) done();
    });
}

void ResultScreenStuffRewardContainerState::OnDestroy() { Tw::Tweens::Kill(this); }

void ResultScreenStuffRewardContainerReadyToOpen::Reset() {
    if (auto* holder = _holder.Get()) {
        auto angles = holder->GetTransform().LocalEulerAngles();
        // Only the turn around y is undone; x and z keep the tilt given by the layout. The rotator
        // is switched off as well, so that it does not turn the holder away from this position.
        angles.y = 0;
        holder->GetTransform().SetLocalEulerAngles(angles);
    }
    SetRotator(_rotator.Get(), false);
    // Both flags are cleared so that the box no longer counts as opening or opened from the
    // previous object.
    if (auto* container = rewardContainer) SetAnimatorFlags(container->_rewardBoxAnimator.Get(), false, false);
}

namespace {

/// What the ready state shows and hides at once.
std::vector<Platform::Component*> ReadyElements(const ResultScreenStuffRewardContainer& container) {
    // Entries can be null when the layout lacks an element, and Shown skips those.
    return {container._openButton.Get(), container._captionDescription.Get(), container._iconContainer.Get(), container._tierShine.Get()};
}

}  // namespace

void ResultScreenStuffRewardContainerReadyToOpen::SetActiveImmediate() {
    IsActive = true;
    auto* container = rewardContainer;
    if (!container) return;
    for (Platform::Component* element : ReadyElements(*container)) Shown(element, true);
    // Reset comes after the elements are activated and puts the box back to its closed, unturned
    // position.
    Reset();
    if (auto* open = container->_openButton.Get()) open->SetInteractable(true);
}

void ResultScreenStuffRewardContainerReadyToOpen::SetInactiveImmediate() {
    IsActive = false;
    auto* container = rewardContainer;
    if (!container) return;
    for (Platform::Component* element : ReadyElements(*container)) Shown(element, false);
}

void ResultScreenStuffRewardContainerReadyToOpen::SetActive(std::function<void()> callback) {
    IsActive = true;
    auto* container = rewardContainer;
    if (!container) return;
    Reset();
    // While the unattended show runs nobody has to press open, so the button is neither brought in
    // here nor scaled out in SetInactive.
    if (!container->AllObjectsShowRuns())
        if (auto* open = container->_openButton.Get()) {
            // The button takes no clicks until it has scaled in. The reference guards against the
            // button being destroyed in the meantime.
            open->SetInteractable(false);
            Platform::ObjectRef<Wendax::UI::WenButton> button(open);
            ScaleIn(open, 0, [button] {
                if (button) button->SetInteractable(true);
            });
        }
    ScaleIn(container->_iconContainer.Get(), 0, nullptr);
    ScaleIn(container->_tierShine.Get(), 0, nullptr);
    // The callback hangs on the caption. The three ScaleIn calls have the same length and no
    // delay, so it runs when the icon and the shine are in as well. Without a caption it runs
    // immediately.
    ScaleIn(container->_captionDescription.Get(), 0, std::move(callback));
}

void ResultScreenStuffRewardContainerReadyToOpen::SetInactive(std::function<void()> callback) {
    IsActive = false;
    auto* container = rewardContainer;
    if (!container) return;
    if (!container->AllObjectsShowRuns())
        if (auto* open = container->_openButton.Get()) {
            open->SetInteractable(false);
            ScaleOut(open, nullptr);
        }
    // The icon container is deliberately absent from this list of scale-outs: the box has to stay
    // visible while it opens. SetInactiveImmediate, in contrast, hides it too.
    ScaleOut(container->_tierShine.Get(), nullptr);
    ScaleOut(container->_captionDescription.Get(), std::move(callback));
}

void ResultScreenStuffRewardContainerOpenInProgress::Initialize(ResultScreenStuffRewardContainer& container) {
    ResultScreenStuffRewardContainerState::Initialize(container);
    if (auto* observer = container._animationsObserver.Get()) {
        Platform::ObjectRef<ResultScreenStuffRewardContainerOpenInProgress> self(this);
        // GiftOpened is raised by the animation and not by this state, so it can arrive when the
        // state is inactive. OnGiftOpened checks for that.
        _giftOpened = observer->GiftOpened().Subscribe([self] {
            if (self) self->OnGiftOpened();
        });
    }
}

void ResultScreenStuffRewardContainerOpenInProgress::SetActiveImmediate() {
    IsActive = true;
    // A callback left from an earlier SetActive is dropped, so a later clip event cannot continue
    // a chain that has been abandoned.
    _callback = nullptr;
    if (auto* container = rewardContainer)
        if (auto* animator = container->_rewardBoxAnimator.Get()) animator->SetBool(ResultScreenStuffRewardContainer::OpenAnimation, true);
}

void ResultScreenStuffRewardContainerOpenInProgress::SetInactiveImmediate() {
    IsActive = false;
    _callback = nullptr;
    if (auto* container = rewardContainer)
        if (auto* animator = container->_rewardBoxAnimator.Get()) animator->SetBool(ResultScreenStuffRewardContainer::OpenAnimation, false);
}

void ResultScreenStuffRewardContainerOpenInProgress::SetActive(std::function<void()> callback) {
    IsActive = true;
    // The callback is stored and not tied to a tween. It waits for the clip event, so the length
    // of the opening is set by the animation.
    _callback = std::move(callback);
    if (auto* feedbacks = FeedbacksLibrary::Instance()) {
        if (auto* feedback = feedbacks->BoxOpen()) feedback->Play(nullptr, true);
        if (auto* feedback = feedbacks->GiftProgressComplete()) feedback->Play(nullptr, true);
    }
    if (auto* container = rewardContainer)
        if (auto* animator = container->_rewardBoxAnimator.Get()) {
            animator->SetBool(ResultScreenStuffRewardContainer::OpenAnimation, true);
            animator->Play(ResultScreenStuffRewardContainer::OpeningState);
        }
}

// The callback is ignored: leaving this state takes no time, and a caller must not wait for a
// signal from it.
void ResultScreenStuffRewardContainerOpenInProgress::SetInactive(std::function<void()> /*callback*/) { SetInactiveImmediate(); }

void ResultScreenStuffRewardContainerOpenInProgress::OnGiftOpened() {
    // One activation accepts one event. The flag is cleared first, so a repeated clip event
    // changes nothing.
    if (!IsActive) return;
    IsActive = false;
    if (auto* container = rewardContainer) SetAnimatorFlags(container->_rewardBoxAnimator.Get(), false, true);
    // The callback is moved out and the field emptied before the call, because the callback may
    // activate this state again and store a new one, which must not be wiped afterwards.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

bool ResultScreenStuffRewardContainerOpened::UnlockAllAvailable() {
    const auto* settings = GameSettings::NullableInstance();
    // The comparison is inclusive: with a limit of 5, five completed missions are enough and four
    // are not. Without settings the offer stays hidden.
    return settings && EconomyLinks::CompletedMissionsCount() >= settings->LevelRewardsSettings().AllStuffUnlockAvailableAfterLevel();
}

void ResultScreenStuffRewardContainerOpened::SetActiveImmediate() {
    IsActive = true;
    auto* container = rewardContainer;
    if (!container) return;
    const bool next = container->HasNextObject();
    Shown(container->_unlockNextItemButton.Get(), next);
    // Buying everything needs both a further object and the mission limit, while the single unlock
    // needs only a further object.
    Shown(container->_unlockAllItemsButton.Get(), next && UnlockAllAvailable());
    // The casts give the members one common type, which the braced list needs for its element type
    // to be deduced.
    for (Platform::Component* element : {static_cast<Platform::Component*>(container->_nextButton.Get()),
                                         static_cast<Platform::Component*>(container->_objectTierContainer.Get()),
                                         static_cast<Platform::Component*>(container->_iconContainer.Get()),
                                         static_cast<Platform::Component*>(_iconShine.Get())})
        Shown(element, true);
    SetRotator(_rotator.Get(), true);
    if (auto* animator = container->_rewardBoxAnimator.Get()) animator->SetBool(ResultScreenStuffRewardContainer::OpenedAnimation, true);
}

void ResultScreenStuffRewardContainerOpened::SetInactiveImmediate() {
    IsActive = false;
    auto* container = rewardContainer;
    if (!container) return;
    for (Platform::Component* element : {static_cast<Platform::Component*>(container->_unlockNextItemButton.Get()),
                                         static_cast<Platform::Component*>(container->_unlockAllItemsButton.Get()),
                                         static_cast<Platform::Component*>(container->_nextButton.Get()),
                                         static_cast<Platform::Component*>(container->_objectTierContainer.Get()),
                                         static_cast<Platform::Component*>(container->_iconContainer.Get()),
                                         static_cast<Platform::Component*>(_iconShine.Get())})
        Shown(element, false);
    SetRotator(_rotator.Get(), false);
}

void ResultScreenStuffRewardContainerOpened::SetActive(std::function<void()> callback) {
    IsActive = true;
    auto* container = rewardContainer;
    if (!container) return;
    SetRotator(_rotator.Get(), true);
    ScaleIn(container->_objectTierContainer.Get(), 0, nullptr);
    // In the unattended show no buttons come in and the callback follows the shine. Otherwise it
    // follows the next button, which comes last.
    if (container->AllObjectsShowRuns()) {
        ScaleIn(_iconShine.Get(), 0, std::move(callback));
        return;
    }
    ScaleIn(_iconShine.Get(), 0, nullptr);
    float nextDelay = 0.5f;
    if (container->HasNextObject()) {
        const bool all = UnlockAllAvailable() && !container->AllObjectsUnlocked();
        if (all) ScaleIn(container->_unlockAllItemsButton.Get(), 0.5f, nullptr);
        // With both offers the delays are 0.5 for unlock all, 0.7 for unlock next and 0.9 for the
        // next button. Without unlock all they are 0.5 and 0.7, and for the last object the next
        // button comes alone at 0.5.
        const float videoDelay = all ? 0.7f : 0.5f;
        ScaleIn(container->_unlockNextItemButton.Get(), videoDelay, nullptr);
        nextDelay = videoDelay + 0.2f;
    }
    ScaleIn(container->_nextButton.Get(), nextDelay, std::move(callback));
}

void ResultScreenStuffRewardContainerOpened::SetInactive(std::function<void()> callback) {
    IsActive = false;
    auto* container = rewardContainer;
    if (!container) return;
    SetRotator(_rotator.Get(), false);
    // The box goes out here together with its contents, so the following ready state can scale it
    // in again for another object.
    ScaleOut(container->_iconContainer.Get(), nullptr);
    ScaleOut(container->_objectTierContainer.Get(), nullptr);
    if (!container->AllObjectsShowRuns()) {
        if (container->HasNextObject()) {
            ScaleOut(container->_unlockNextItemButton.Get(), nullptr);
            ScaleOut(container->_unlockAllItemsButton.Get(), nullptr);
        }
        ScaleOut(container->_nextButton.Get(), nullptr);
    }
    // The callback waits for the shine. The scale-outs above start at the same moment with the
    // same length, so they are due to finish along with it.
    ScaleOut(_iconShine.Get(), std::move(callback));
}

// ---- Small components ----

void StuffRewardAnimationsObserver::Observe(Platform::Animator& animator) {
    Platform::ObjectRef<StuffRewardAnimationsObserver> self(this);
    // The animator reports clip events by name, and the comparison lets only the gift's opening
    // through to the listeners.
    _clipEvents = animator.ClipEventRaised().Subscribe([self](const std::string& name) {
        if (self && name == GiftOpenedEvent) self->OnGiftOpened();
    });
}

void StuffTierHeader::UpdateContent(RedecorObjectTier tier) {
    static const std::map<RedecorObjectTier, Platform::Color> colours = {{RedecorObjectTier::Tier1, {0.55f, 0.75f, 0.95f, 1}},
                                                                          {RedecorObjectTier::Tier2, {0.7f, 0.5f, 0.95f, 1}},
                                                                          {RedecorObjectTier::Tier3, {1, 0.75f, 0.25f, 1}},
                                                                          {RedecorObjectTier::Tier4, {1, 0.4f, 0.4f, 1}}};
    // A new tier needs a colour in this table, because at() throws std::out_of_range for a key it
    // does not hold.
    if (auto* back = _back.Get()) back->SetColor(colours.at(tier));
    if (auto* name = _name.Get()) name->SetText(TierKey(tier));
}

// ---- Container ----

ResultScreenStuffRewardContainer::ResultScreenStuffRewardContainer() = default;
ResultScreenStuffRewardContainer::~ResultScreenStuffRewardContainer() = default;

void ResultScreenStuffRewardContainer::Awake() {
    Platform::ObjectRef<ResultScreenStuffRewardContainer> self(this);
    // The helper binds a button to a member function through a reference to the container, so a
    // click after the container is gone does nothing. Missing buttons are skipped.
    auto on = [this, self](Wendax::UI::WenButton* button, void (ResultScreenStuffRewardContainer::*action)()) {
        if (button)
            _subscriptions.push_back(button->OnClick().Subscribe([self, action] {
                if (self) (self.Get()->*action)();
            }));
    };
    if (auto* video = _unlockNextItemButton.Get()) {
        _subscriptions.push_back(
            video->UseCompleted().Subscribe([self](Wendax::UI::ComplexButton&, Wendax::UI::ButtonContainerBase&, bool succeed) {
                // The item is unlocked only when the button reports success, so an attempt that
                // ends without it changes nothing here.
                if (self && succeed) self->TryUnlockNextItem();
            }));
        video->Initialize({AdsPlacement, AdsPlacement}, true);
    }
    on(_unlockAllItemsButton.Get(), &ResultScreenStuffRewardContainer::TryUnlockAllItems);
    on(_openButton.Get(), &ResultScreenStuffRewardContainer::OpenReward);
    on(_skipButton.Get(), &ResultScreenStuffRewardContainer::SkipUnlockAllItems);
    if (auto* next = _nextButton.Get())
        _subscriptions.push_back(next->OnClick().Subscribe([self] {
            if (self) self->_nextButtonClicked.Raise();
        }));
    if (auto* observer = _animationsObserver.Get())
        if (auto* animator = _rewardBoxAnimator.Get()) observer->Observe(*animator);
    for (auto* state : GetGameObject().GetComponents<ResultScreenStuffRewardContainerState>()) {
        // The order matters: a state reaches the shared elements through its container, so it has
        // to be initialised before it can hide them.
        state->Initialize(*this);
        state->SetInactiveImmediate();
        // States are found by their type, and if two share a type the later one replaces the
        // earlier in the map.
        _states[state->StateType()] = state;
    }
    if (auto* gift = _giftBox.Get()) _defaultGiftScale = gift->GetTransform().LocalScale();
}

void ResultScreenStuffRewardContainer::OnDestroy() {
    _subscriptions.clear();
    // Clearing the flag makes callbacks of the unattended show return early should one still
    // arrive during destruction.
    _showRuns = false;
    Tw::Tweens::Kill(this);
}

ResultScreenStuffRewardContainerState* ResultScreenStuffRewardContainer::State(ResultScreenStuffRewardContainerStateType type) const {
    const auto found = _states.find(type);
    // Null means that no state of this type was registered or that its component is gone. Callers
    // check for it or have checked before.
    return found == _states.end() ? nullptr : found->second.Get();
}

void ResultScreenStuffRewardContainer::InitializeObject(const StuffRewardObject& object) {
    ShowObject(object, _tierHeader.Get(), _tierShine.Get(), _objectName.Get());
}

void ResultScreenStuffRewardContainer::UpdateUnlockAll() {
    // The size is made signed before the subtraction. With 4 objects at index 1 the remainder is 4
    // - 1 - 1 = 2, and at a price of 50 each the total is 100. Callers make sure there is a
    // further object, so the remainder is at least 1.
    const auto remaining = static_cast<std::int32_t>(_rewardObjects.size()) - 1 - _objectIndex;
    const auto* settings = GameSettings::NullableInstance();
    const std::int32_t each = settings ? settings->LevelRewardsSettings().NextStuffPrice().value : 0;
    _unlockAllObjectsPriceAmount = remaining * each;
    for (auto* title : {_unlockNextItemADsTitle.Get(), _unlockNextItemTicketsTitle.Get()})
        if (title) title->SetText("1");
    if (auto* title = _unlockAllItemsTitle.Get()) title->SetText(std::to_string(remaining));
    // The payment is in gems, so the icon is the gems' one whatever currency the price names.
    if (auto* icon = _unlockAllItemsPriceIcon.Get())
        if (const auto* library = ResourcesLibrary::Instance())
            if (const auto* gems = library->GetResourceDescriptor(Currency::Gems, _unlockAllObjectsPriceAmount))
                icon->SetSprite(NamedSprite(gems->smallIcon.empty() ? gems->bigIcon : gems->smallIcon));
    if (auto* price = _unlockAllItemsPrice.Get()) price->SetText(std::to_string(_unlockAllObjectsPriceAmount));
}

void ResultScreenStuffRewardContainer::Initialize(std::vector<StuffRewardObject> objects) {
    _rewardObjects = std::move(objects);
    _objectIndex = 0;
    _allUnlocked = false;
    // An empty list resets the index and flag but displays nothing, and OpenReward refuses to work
    // on it as well.
    if (_rewardObjects.empty()) return;
    InitializeObject(CurrentObject());
    if (HasNextObject()) UpdateUnlockAll();
    // This brings the ready elements to full scale, so PrepareElements has to come after
    // Initialize to hide them for the entrance.
    if (auto* ready = State(ResultScreenStuffRewardContainerStateType::ReadyToOpen)) ready->SetActiveImmediate();
}

void ResultScreenStuffRewardContainer::PrepareElements() {
    // Input stays closed from here until Show has brought in the open button.
    if (auto* group = _canvasGroup.Get()) group->SetInteractable(false);
    for (Platform::Component* element :
         {static_cast<Platform::Component*>(_captionDescription.Get()), static_cast<Platform::Component*>(_objectTierContainer.Get()),
          static_cast<Platform::Component*>(_iconContainer.Get()), static_cast<Platform::Component*>(_description.Get()),
          static_cast<Platform::Component*>(_openButton.Get())})
        SetScale(element, 0);
}

void ResultScreenStuffRewardContainer::Show(float delay) {
    auto in = [this](Platform::Component* element, float at) {
        if (!element) return;
        element->GetTransform().SetLocalScale(Vector3::zero);
        ScaleTween(*element, Vector3::one, Duration, at, Tw::Ease::OutBack, this);
    };
    if (auto* caption = _captionDescription.Get()) {
        caption->GetTransform().SetLocalScale(Vector3::zero);
        // The entrances are staggered: with a delay of 0.1 the caption starts at 0.2, the icon at
        // 0.3, the description at 0.4 and the open button at 0.5. The appearance feedback waits
        // until the caption is fully in.
        ScaleTween(*caption, Vector3::one, Duration, delay + 0.1f, Tw::Ease::OutBack, this).OnComplete([] {
            if (auto* feedbacks = FeedbacksLibrary::Instance())
                if (auto* feedback = feedbacks->RewardBoxAppearance()) feedback->Play(nullptr, true);
        });
    }
    in(_iconContainer.Get(), delay + 0.2f);
    in(_description.Get(), delay + 0.3f);
    Platform::ObjectRef<Platform::CanvasGroup> group(_canvasGroup.Get());
    if (auto* open = _openButton.Get()) {
        open->GetTransform().SetLocalScale(Vector3::zero);
        ScaleTween(*open, Vector3::one, Duration, delay + 0.4f, Tw::Ease::OutBack, this).OnComplete([group] {
            if (group) group->SetInteractable(true);
        });
    } else if (group) {
        // Without an open button there is no tween to wait for, so the group is opened at once;
        // otherwise it would stay closed.
        group->SetInteractable(true);
    }
}

void ResultScreenStuffRewardContainer::Hide() {
    // Pending entrances are cancelled first, since they would pull the same elements back to full
    // scale. The container reports no end of its hiding; the stage completes on its own caption.
    Tw::Tweens::Kill(this);
    for (Platform::Component* element :
         {static_cast<Platform::Component*>(_nextButton.Get()), static_cast<Platform::Component*>(_unlockNextItemButton.Get()),
          static_cast<Platform::Component*>(_unlockAllItemsButton.Get()), static_cast<Platform::Component*>(_iconContainer.Get()),
          static_cast<Platform::Component*>(_description.Get()), static_cast<Platform::Component*>(_captionDescription.Get()),
          static_cast<Platform::Component*>(_objectTierContainer.Get())})
        if (element) ScaleTween(*element, Vector3::zero, Duration, 0, Tw::Ease::InBack, this);
}

void ResultScreenStuffRewardContainer::GrantObject(const StuffRewardObject& object) {
    if (!object) return;
    // The object is recorded in two places, the inventory by its hash and the decor controller by
    // its id string. Each is skipped on its own when its service is absent.
    if (auto* inventory = EconomyLinks::Inventory()) inventory->AddFurniture(object->GuidHash(), true);
    if (auto* game = GameManager::Instance()) game->DecorObjectsController().UnlockObjectIfNeeded(object->GuidString(), true, UnlockPlacement);
}

void ResultScreenStuffRewardContainer::OpenReward() {
    if (_rewardObjects.empty()) return;
    auto* ready = State(ResultScreenStuffRewardContainerStateType::ReadyToOpen);
    // SetInactive clears IsActive right away, so a second click during the animation stops here
    // and the object is granted once per opening.
    if (!ready || !ready->IsActive) return;
    GrantObject(CurrentObject());
    // Granting and saving come before the animation, so leaving in the middle of it does not cost
    // the player the object.
    GameSaveData::SaveMoment();
    Platform::ObjectRef<ResultScreenStuffRewardContainer> self(this);
    // Two things start together: the ready elements scale out and the box begins to open. The
    // opened state follows the end of the scale-out and not the clip event, which here only
    // switches the animator flags.
    ready->SetInactive([self] {
        if (!self) return;
        if (auto* opened = self->State(ResultScreenStuffRewardContainerStateType::Opened)) opened->SetActive(nullptr);
    });
    if (auto* opening = State(ResultScreenStuffRewardContainerStateType::OpeningInProgress)) opening->SetActive(nullptr);
}

void ResultScreenStuffRewardContainer::TryUnlockNextItem() {
    // Manual unlocking is refused during the unattended show, since both advance the same index.
    if (!HasNextObject() || _showRuns) return;
    auto* opened = State(ResultScreenStuffRewardContainerStateType::Opened);
    if (!opened) return;
    Platform::ObjectRef<ResultScreenStuffRewardContainer> self(this);
    opened->SetInactive([self] {
        if (!self) return;
        // The opening flag has to be cleared before the box returns, and the index must move
        // before the object and the remaining price are displayed. The new object is not granted
        // here: that happens in OpenReward when the player opens the box.
        if (auto* opening = self->State(ResultScreenStuffRewardContainerStateType::OpeningInProgress)) opening->SetInactiveImmediate();
        self->_objectIndex += 1;
        self->InitializeObject(self->CurrentObject());
        if (self->HasNextObject()) self->UpdateUnlockAll();
        if (auto* feedbacks = FeedbacksLibrary::Instance())
            if (auto* feedback = feedbacks->RewardBoxAppearance()) feedback->Play(nullptr, true);
        if (auto* ready = self->State(ResultScreenStuffRewardContainerStateType::ReadyToOpen)) ready->SetActive(nullptr);
    });
}

void ResultScreenStuffRewardContainer::TryUnlockAllItems() {
    if (!HasNextObject() || _allUnlocked || _showRuns) return;
    Platform::ObjectRef<ResultScreenStuffRewardContainer> self(this);
    IngamePurchasesHelper::TryPurchase(Currency::Gems, _unlockAllObjectsPriceAmount, UnlockAllPlacement, UnlockAllPlacement, [self] {
        // The purchase answers through a callback, so the container and the flag are tested again
        // at that time. The flag ensures that the remaining objects are handed out once even if
        // the callback comes twice.
        if (!self || self->_allUnlocked) return;
        self->_allUnlocked = true;
        // The objects up to the current one are granted already (opened); each remaining one once.
        std::set<std::int32_t> granted;
        for (std::int32_t i = 0; i <= self->_objectIndex; ++i)
            if (const auto& object = self->_rewardObjects[static_cast<std::size_t>(i)]) granted.insert(object->GuidHash());
        for (std::size_t i = static_cast<std::size_t>(self->_objectIndex) + 1; i < self->_rewardObjects.size(); ++i) {
            const auto& object = self->_rewardObjects[i];
            // insert().second is true only for a hash not seen before. With objects A, B, B, C and
            // index 0 the set starts with A, then B and C are granted once and the second B is
            // passed over.
            if (object && granted.insert(object->GuidHash()).second) self->GrantObject(object);
        }
        // The objects are saved before the show starts, so skipping or interrupting it affects
        // only what is displayed.
        GameSaveData::SaveMoment();
        // Nothing is left to buy: the offers go rather than stay through the show.
        for (Platform::Component* offer : {static_cast<Platform::Component*>(self->_unlockNextItemButton.Get()),
                                           static_cast<Platform::Component*>(self->_unlockAllItemsButton.Get())})
            if (offer) {
                Platform::ObjectRef<Platform::GameObject> object(&offer->GetGameObject());
                ScaleTween(*offer, Vector3::zero, 0.2f, 0, Tw::Ease::InBack, self.Get()).OnComplete([object] {
                    if (object) object->SetActive(false);
                });
            }
        // The flag must be set before the call, because ShowStep returns at once without it.
        self->_showRuns = true;
        self->ShowStep();
    });
}

void ResultScreenStuffRewardContainer::ShowStep() {
    // One round scales out the opened object, moves the index, brings in the closed box, opens it
    // and calls ShowStep again. It ends when no object is left, or when the flag has been cleared
    // in the meantime.
    if (!_showRuns) return;
    if (!HasNextObject()) {
        EndShow();
        return;
    }
    Platform::ObjectRef<ResultScreenStuffRewardContainer> self(this);
    auto* opened = State(ResultScreenStuffRewardContainerStateType::Opened);
    auto* ready = State(ResultScreenStuffRewardContainerStateType::ReadyToOpen);
    auto* opening = State(ResultScreenStuffRewardContainerStateType::OpeningInProgress);
    // The round needs all three states. With one missing the show ends here, and the objects have
    // been granted already.
    if (!opened || !ready || !opening) {
        EndShow();
        return;
    }
    opened->SetInactive([self] {
        if (!self || !self->_showRuns) return;
        // The skip button is brought in during the first round. In later rounds it is already
        // active and is left alone.
        if (auto* skip = self->_skipButton.Get(); skip && !skip->GetGameObject().ActiveSelf()) {
            skip->GetGameObject().SetActive(true);
            skip->GetTransform().SetLocalScale(Vector3::zero);
            ScaleTween(*skip, Vector3::one, 0.2f, 0, Tw::Ease::OutBack, self.Get());
        }
        self->_objectIndex += 1;
        self->InitializeObject(self->CurrentObject());
        auto* readyState = self->State(ResultScreenStuffRewardContainerStateType::ReadyToOpen);
        readyState->SetActive([self] {
            if (!self || !self->_showRuns) return;
            // The value is fixed now for the callbacks below. On the last object there is nothing
            // left to skip, so the button goes out.
            const bool last = !self->HasNextObject();
            if (last)
                if (auto* skip = self->_skipButton.Get()) {
                    Platform::ObjectRef<Platform::GameObject> skipObject(&skip->GetGameObject());
                    ScaleTween(*skip, Vector3::zero, 0.2f, 0, Tw::Ease::InBack, self.Get()).OnComplete([skipObject] {
                        if (skipObject) skipObject->SetActive(false);
                    });
                }
            self->State(ResultScreenStuffRewardContainerStateType::ReadyToOpen)->SetInactive([self, last] {
                if (!self) return;
                // The flag is cleared before the opened state starts, so that this state treats
                // the last object as a normal one and brings in the next button.
                if (last) self->_showRuns = false;
                if (auto* openedState = self->State(ResultScreenStuffRewardContainerStateType::Opened)) openedState->SetActive(nullptr);
            });
            self->State(ResultScreenStuffRewardContainerStateType::OpeningInProgress)->SetActive([self] {
                if (!self) return;
                // The short pause starts after the clip event. It carries the container as id, so
                // skipping or destroying the container cancels it. After the last object ShowStep
                // finds the flag cleared and returns.
                Utils::DelayedCall(0.2f, true, [self] {
                    if (self) self->ShowStep();
                }).SetId(self.Get());
            });
        });
    });
}

void ResultScreenStuffRewardContainer::EndShow() { _showRuns = false; }

void ResultScreenStuffRewardContainer::SkipUnlockAllItems() {
    // The container and its states use different ids, so each must be killed here. A tween left
    // over could finish later and continue the show behind the summary.
    Tw::Tweens::Kill(this);
    for (auto* state : {State(ResultScreenStuffRewardContainerStateType::ReadyToOpen),
                        State(ResultScreenStuffRewardContainerStateType::OpeningInProgress),
                        State(ResultScreenStuffRewardContainerStateType::Opened)})
        if (state) Tw::Tweens::Kill(state);
    _showRuns = false;
    // These elements vanish without a tween, making room for the summary of small views at once.
    for (Platform::Component* element :
         {static_cast<Platform::Component*>(_skipButton.Get()), static_cast<Platform::Component*>(_captionDescription.Get()),
          static_cast<Platform::Component*>(_tierHeader.Get()), static_cast<Platform::Component*>(_iconContainer.Get()),
          static_cast<Platform::Component*>(_objectName.Get())})
        if (element) element->GetGameObject().SetActive(false);
    if (auto* next = _nextButton.Get()) {
        next->GetGameObject().SetActive(true);
        next->GetTransform().SetLocalScale(Vector3::zero);
        ScaleTween(*next, Vector3::one, 0.2f, 0.2f, Tw::Ease::OutBack, this);
    }
    auto* root = _smallObjectsRoot.Get();
    auto* original = _smallObjectViewTemplate.Get();
    if (root && original)
        for (const auto& object : _rewardObjects) {
            auto& view = Platform::Object::Instantiate(original->GetGameObject(), &root->GetTransform());
            view.SetActive(true);
            ShowObject(object, nullptr, view.GetComponent<RewardContainerTierShine>(), view.GetComponentInChildren<Platform::Text>());
        }
    if (auto* flare = _flare.Get()) {
        flare->GetGameObject().SetActive(true);
        Platform::ObjectRef<Platform::Image> image(flare);
        auto colour = flare->GetColor();
        // The alpha is set to 1 first because the tween starts from the current value. The flare
        // then fades to 0 within 0.3 and is switched off, ready for another use.
        colour.a = 1;
        flare->SetColor(colour);
        Tw::Tweens::To<float>([image] { return image ? image->GetColor().a : 0.0f; },
                              [image](float alpha) {
                                  if (!image) return;
                                  auto c = image->GetColor();
                                  c.a = alpha;
                                  image->SetColor(c);
                              },
                              0.0f, 0.3f)
            .SetUpdate(true)
            .SetId(this)
            .OnComplete([image] {
                if (image) image->GetGameObject().SetActive(false);
            });
    }
}

// ---- Stage ----

void ResultScreenStuffReward::Awake() {
    Platform::ObjectRef<ResultScreenStuffReward> self(this);
    if (auto* container = _rewardContainer.Get())
        _next = container->NextButtonClicked().Subscribe([self] {
            if (self) self->Hide();
        });
}

void ResultScreenStuffReward::Initialize(const ResultScreenInput& /*parameters*/, Platform::Canvas& /*canvas*/) {
    GetGameObject().SetActive(false);
}

void ResultScreenStuffReward::Show(float delay) {
    GetGameObject().SetActive(true);
    SetScale(_caption.Get(), 0);
    if (auto* container = _rewardContainer.Get()) {
        // Initialize restarts the container at the first object and leaves its ready elements at
        // full scale, PrepareElements then shrinks them, and Show animates them in. Another order
        // would make them flash or stay invisible.
        container->Initialize(_rewardObjects);
        container->PrepareElements();
    }
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, delay + 0.1f);
    if (auto* container = _rewardContainer.Get()) container->Show(delay + 0.1f);
    // The stage accepts input from the start, while the container enables its own group when the
    // open button is in.
    SetInteractable(true);
}

void ResultScreenStuffReward::Hide() {
    if (!BeginHide()) return;
    KillTweens();
    if (auto* container = _rewardContainer.Get()) container->Hide();
    // No canvas is passed, since this stage did not raise the experience panel and has nothing to
    // put back. The stage completes when the caption is out.
    HideLastThenComplete(_caption.Get(), nullptr);
}

// ---- Level-up reward ----

void ResultScreenLevelUpReward::Initialize(StuffRewardObject rewardObject) {
    _rewardObject = std::move(rewardObject);
    ShowObject(_rewardObject, _tierHeader.Get(), _tierShine.Get(), _objectName.Get());
    if (auto* observer = _animationsObserver.Get()) {
        Platform::ObjectRef<ResultScreenLevelUpReward> self(this);
        // The clip event marks the end of the opening, and the animator then changes from the
        // opening flag to the opened one.
        _giftOpened = observer->GiftOpened().Subscribe([self] {
            if (self) SetAnimatorFlags(self->_rewardBoxAnimator.Get(), false, true);
        });
    }
}

void ResultScreenLevelUpReward::PrepareElements() {
    // Both elements are brought back to full scale by Show, so this has to run before it.
    SetScale(_iconContainer.Get(), 0);
    SetScale(_description.Get(), 0);
}

void ResultScreenLevelUpReward::Show(float& delay) {
    if (auto* icon = _iconContainer.Get()) ScaleTween(*icon, Vector3::one, 0.3f, delay + 0.1f, Tw::Ease::OutBack, this);
    if (auto* description = _description.Get()) ScaleTween(*description, Vector3::one, 0.3f, delay + 0.2f, Tw::Ease::OutBack, this);
    Platform::ObjectRef<ResultScreenLevelUpReward> self(this);
    // The delayed call takes the delay as it is before the increase at the end of this method. The
    // box therefore opens 0.2 after the start, when the description begins to scale in.
    Utils::DelayedCall(delay + 0.2f, true, [self] {
        if (!self) return;
        if (auto* feedbacks = FeedbacksLibrary::Instance())
            if (auto* feedback = feedbacks->BoxOpen()) feedback->Play(nullptr, true);
        if (auto* animator = self->_rewardBoxAnimator.Get()) {
            animator->SetBool(ResultScreenStuffRewardContainer::OpenAnimation, true);
            animator->Play(ResultScreenStuffRewardContainer::OpeningState);
        }
        if (auto* shine = self->_shine.Get()) {
            Platform::ObjectRef<Platform::GameObject> shineObject(&shine->GetGameObject());
            // The shine shrinks before the rays grow, so the two do not overlap. The rays grow
            // from the scale they have in the layout.
            ScaleTween(*shine, Vector3::zero, 0.3f, 0, Tw::Ease::OutQuad, self.Get()).OnComplete([self, shineObject] {
                if (shineObject) shineObject->SetActive(false);
                if (!self) return;
                if (auto* rays = self->_shiningRays.Get()) {
                    rays->GetGameObject().SetActive(true);
                    ScaleTween(*rays, Vector3::one, 0.3f, 0, Tw::Ease::OutQuad, self.Get());
                }
            });
        }
    }).SetId(this);
    // The caller's delay is moved on by 1.2 so that whatever it shows next waits for the opening:
    // a delay of 0.5 comes back as 1.7.
    delay += 0.2f + 1.0f;
}

void ResultScreenLevelUpReward::Hide(float delay) {
    // Killing first also cancels an opening that has not started yet, so no box opens or feedback
    // plays while the elements go out.
    Tw::Tweens::Kill(this);
    if (auto* icon = _iconContainer.Get()) ScaleTween(*icon, Vector3::zero, 0.3f, delay, Tw::Ease::InBack, this);
    if (auto* description = _description.Get()) ScaleTween(*description, Vector3::zero, 0.3f, delay, Tw::Ease::InBack, this);
}

void ResultScreenLevelUpReward::OnDestroy() { Tw::Tweens::Kill(this); }

}  // namespace Game
