/*
 * Builds and animates a vertical track of rewards. The section creates one row per free slot and
 * per level, a row hands each reward to its cell of the same type, and a cell derives its state
 * from two unlock flags, its loading and the controller's records. Initialize comes first on each,
 * as it sets the controller and event id that later calls read. SetActive shows the recorded
 * position, and Sync animates to the level reached. Pressing a claimable cell opens the preview
 * screen, and closing that runs the claim.
 */
#include "events/GameEventRewardTrack.h"

#include <algorithm>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "economy/Descriptors.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityViews.h"
#include "economy/PrefabTemplates.h"
#include "events/GameEventsController.h"
#include "framework/host/UICamera.h"
#include "game/GameFlowLinks.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/screens/AlertsServiceExtensions.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/IAlertsService.h"
#include "economy/ViewTweens.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

GameEventsController* Events() { return GameEventsController::Current(); }
Vector3 Uniform(float scale) { return {scale, scale, scale}; }

Tw::Tween ScaleTo(Platform::Transform& transform, float scale, float duration) {
    return ViewTweens::UniformScaleTo(transform, scale, duration).SetUpdate(true);
}

Tw::Tween AlphaTo(Platform::CanvasGroup& group, float alpha, float duration) {
    return ViewTweens::FadeTo(group, alpha, duration).SetUpdate(true);
}

}  // namespace

// ---- The fill

void GameEventRewardsProgressControl::KillTweens() { Tweens::Kill(this); }

float GameEventRewardsProgressControl::FillSize() const {
    const auto* fill = _fill.Get();
    return fill ? fill->SizeDelta().y : 0.0f;
}

// Replaces only the height, so the width set on the fill stays.
void GameEventRewardsProgressControl::SetHeight(float fillSize) {
    auto* fill = _fill.Get();
    if (!fill) return;
    auto size = fill->SizeDelta();
    size.y = fillSize;
    fill->SetSizeDelta(size);
}

// A fill tween still running would overwrite this size on its next step, so it is killed first.
void GameEventRewardsProgressControl::SetFillSizeImmediate(float fillSize) {
    KillTweens();
    SetHeight(fillSize);
}

// Both accessors go through a weak reference, so a tween that outlives the control reads 0 and
// writes nothing. The id is the control itself, which is what KillTweens looks for.
Tw::Tween GameEventRewardsProgressControl::SetFillSize(float fillSize, float duration) {
    Platform::ObjectRef<GameEventRewardsProgressControl> self(this);
    return Tweens::To<float>([self] { return self ? self->FillSize() : 0.0f; },
                             [self](float value) {
                                 if (self) self->SetHeight(value);
                             },
                             fillSize, duration)
        .SetEase(Ease::InOutCubic)
        .SetUpdate(true)
        .SetId(this);
}

// ---- The cell

void GameEventReward::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_view);
    remap.Remap(_loader);
    remap.Remap(_lock);
    remap.Remap(_counterRoot);
    remap.Remap(_claimed);
    remap.Remap(_counterIcon);
    remap.Remap(_rewardImage);
    remap.Remap(_counterValue);
    remap.Remap(_button);
    remap.Remap(_claimButton);
    remap.Remap(_rewardRawImage);
    remap.Remap(_bouncingAnimatedElement);
    remap.Remap(_flareAnimatedElement);
}

// The cell's own button and its claim button both lead to ClaimReward, which decides by the state
// what a press does.
void GameEventReward::Awake() {
    Platform::ObjectRef<GameEventReward> self(this);
    if (auto* button = _button.Get())
        _press = button->OnClick().Subscribe([self] {
            if (self) self->ClaimReward();
        });
    if (auto* claim = _claimButton.Get())
        _claimPress = claim->OnClick().Subscribe([self] {
            if (self) self->ClaimReward();
        });
}

void GameEventReward::OnDestroy() {
    // A view still loading must not reach a destroyed cell.
    _loaded.Reset();
    Tweens::Kill(this);
    // The show and hide tweens carry their part's transform as id, not the cell, so they have to
    // be killed part by part.
    for (Platform::Component* part : std::initializer_list<Platform::Component*>{_lock.Get(), _counterRoot.Get(), _claimed.Get(), _claimButton.Get()})
        if (part) Tweens::Kill(&part->GetTransform());
}

// Looks the record up by id on each call instead of holding a pointer to it; null before
// Initialize.
GameEvent* GameEventReward::Record() const { return _controller ? _controller->FindEvent(_eventId) : nullptr; }

// Fills the cell from its settings. While the entity's view is still loading, the loader stands in
// for it and GetState answers Locked or TypeLocked; the Loaded handler completes the cell later. A
// view that is not loadable counts as ready.
void GameEventReward::Initialize(const RewardSettings& rewardSettings, std::int32_t level, bool isFree, const std::string& eventId,
                                 GameEventsController& controller) {
    _level = level;
    _isFree = isFree;
    _eventId = eventId;
    _controller = &controller;
    _entity = std::shared_ptr<IEntity>(EntitiesHelper::GetEntity(rewardSettings).release());
    auto* view = _entity ? _entity->View() : nullptr;
    auto* loadable = dynamic_cast<ILoadable*>(view);
    if (loadable && !loadable->IsLoaded()) {
        _isRewardAvailable = false;
        Platform::ObjectRef<GameEventReward> self(this);
        _loaded = loadable->Loaded().Subscribe([self] {
            auto* me = self.Get();
            if (!me) return;
            // Has to precede SetState: GetState cannot answer ReadyToClaim or Claimed while the
            // reward is unavailable.
            me->SetIsRewardAvailable(true);
            me->ShowPicture();
            me->SetState(me->GetState());
        });
    } else {
        _isRewardAvailable = true;
        ShowPicture();
    }
    // A resource takes the small icon of its Pack0 descriptor for the counter, and the icon object
    // is hidden when there is none. For other entities the icon stays as the prefab has it.
    if (const auto* resource = dynamic_cast<const ResourceEntity*>(_entity.get())) {
        const auto* library = ResourcesLibrary::Instance();
        const auto* pile = library ? library->GetResourceDescriptor(resource->ResourceType, ResourcePackType::Pack0) : nullptr;
        auto* icon = _counterIcon.Get();
        const bool hasPicture = pile && !pile->smallIcon.empty();
        if (icon) {
            if (hasPicture) {
                icon->SetSprite(NamedSprite(pile->smallIcon));
                icon->SetPreserveAspect(true);
            }
            icon->GetGameObject().SetActive(hasPicture);
        }
    }
    if (auto* value = _counterValue.Get()) value->SetText(std::to_string(_entity ? _entity->Amount() : 0));
    // Starts from a look with claim button, claimed mark and lock hidden. ApplyState touches only
    // the parts of the state it leaves and the one it enters, so the rest must already be right.
    ShowTransform(_claimButton ? _claimButton->GetComponent<Platform::RectTransform>() : nullptr, false, false);
    ShowClaimed(false, false);
    ShowTransform(_lock.Get(), false, false);
    // An amount of 1 has no counter at all.
    if (_entity && _entity->Amount() <= 1) ShowTransform(_counterRoot.Get(), false, false);
    // Swaps the view against the loader and, for an amount above 1, shows the counter. Entering
    // Claimed is what hides the counter again.
    SetIsRewardAvailable(_isRewardAvailable);
    SetStateImmediate(GetState());
}

// Prefers a sprite icon and falls back to a texture with its UV rectangle; each has its own image
// component. A view that offers neither leaves both images as they are.
void GameEventReward::ShowPicture() {
    auto* view = _entity ? _entity->View() : nullptr;
    if (const auto* sprite = dynamic_cast<const ISpriteView*>(view); sprite && sprite->Icon()) {
        if (auto* image = _rewardImage.Get()) {
            image->GetGameObject().SetActive(true);
            image->SetSprite(sprite->Icon());
            image->SetPreserveAspect(true);
        }
    } else if (const auto* texture = dynamic_cast<const IItemViewTexture*>(view); texture && texture->Texture()) {
        if (auto* raw = _rewardRawImage.Get()) {
            raw->GetGameObject().SetActive(true);
            raw->SetTexture(texture->Texture());
            raw->SetUVRect(texture->UVRect());
        }
    }
}

void GameEventReward::SetIsRewardAvailable(bool value) {
    _isRewardAvailable = value;
    if (auto* view = _view.Get()) view->SetActive(value);
    if (auto* loader = _loader.Get()) loader->SetActive(!value);
    if (value && _currentState != State::Claimed) ShowCounter(true, false);
}

// The first test that fails decides. Level not reached gives Locked, type not unlocked gives
// TypeLocked, view not loaded gives Locked, and a recorded claim gives Claimed. So a reached level
// whose type is locked reports TypeLocked even while its view loads. This only computes; SetState
// and SetStateImmediate apply the result.
GameEventReward::State GameEventReward::GetState() const {
    if (!_isUnlocked) return State::Locked;
    if (!_isTypeUnlocked) return State::TypeLocked;
    if (!_isRewardAvailable) return State::Locked;
    const auto* record = Record();
    // A record can only have come through _controller, so the pointer needs no test of its own
    // here.
    if (record && _controller->IsEventRewardClaimed(*record, _level, _isFree, _rewardType)) return State::Claimed;
    return State::ReadyToClaim;
}

// Shows or hides a part through both its active flag and its scale: 1 when shown, 0 when hidden.
// Hiding with animation leaves the object active until the scale has reached 0.
void GameEventReward::ShowTransform(Platform::RectTransform* element, bool show, bool animated) {
    if (!element) return;
    auto& transform = element->GetTransform();
    auto& object = element->GetGameObject();
    // Ends a hide still under way, whose completion would otherwise deactivate a part that is
    // being shown again.
    Tweens::Kill(&transform);
    if (!animated) {
        object.SetActive(show);
        transform.SetLocalScale(Uniform(show ? 1.0f : 0.0f));
        return;
    }
    if (show) {
        object.SetActive(true);
        ScaleTo(transform, 1.0f, _animationsDuration).SetEase(Ease::OutBack).SetId(&transform);
        return;
    }
    Platform::ObjectRef<Platform::GameObject> ref(&object);
    ScaleTo(transform, 0.0f, _animationsDuration).SetEase(Ease::InBack).SetId(&transform).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

void GameEventReward::ShowCounter(bool show, bool animated) {
    // Only an amount above 1 has a counter.
    if (!_counterRoot || !_entity || _entity->Amount() <= 1) return;
    ShowTransform(_counterRoot.Get(), show, animated);
}

// An animated show activates the object while its scale is still 0, so the active flag alone would
// report the counter too early.
bool GameEventReward::CounterShown() const {
    const auto* root = _counterRoot.Get();
    return root && root->GetGameObject().ActiveSelf() && root->GetTransform().LocalScale().x > 0.0f;
}

bool GameEventReward::ClaimButtonShown() const {
    const auto* claim = _claimButton.Get();
    return claim && claim->GetGameObject().ActiveSelf();
}

// The counterpart of ShowTransform for the claimed mark, which fades by alpha instead of scaling.
// Its tweens also use the transform as id, so OnDestroy finds them the same way.
void GameEventReward::ShowClaimed(bool show, bool animated) {
    auto* claimed = _claimed.Get();
    if (!claimed) return;
    auto& object = claimed->GetGameObject();
    Tweens::Kill(&claimed->GetTransform());
    if (!animated) {
        object.SetActive(show);
        claimed->SetAlpha(show ? 1.0f : 0.0f);
        return;
    }
    if (show) {
        object.SetActive(true);
        AlphaTo(*claimed, 1.0f, _animationsDuration).SetEase(Ease::OutBack).SetId(&claimed->GetTransform());
        return;
    }
    Platform::ObjectRef<Platform::GameObject> ref(&object);
    AlphaTo(*claimed, 0.0f, _animationsDuration).SetEase(Ease::InBack).SetId(&claimed->GetTransform()).OnComplete([ref] {
        if (ref) ref->SetActive(false);
    });
}

// Takes away what the old state showed, then adds what the new one shows. From ReadyToClaim to
// Claimed, for example, the claim button goes, then the counter goes and the claimed mark comes.
// Locked has no part of its own and so appears in neither chain.
void GameEventReward::ApplyState(State state, bool animated) {
    // Setting the same state again does nothing, so repeated refreshes do not restart an
    // animation.
    if (state == _currentState) return;
    auto* claim = _claimButton ? _claimButton->GetComponent<Platform::RectTransform>() : nullptr;
    if (_currentState == State::Claimed) {
        // While the view is not loaded the counter stays away; SetIsRewardAvailable brings it once
        // loading ends.
        if (_isRewardAvailable) ShowCounter(true, animated);
        ShowClaimed(false, animated);
    } else if (_currentState == State::ReadyToClaim) {
        ShowTransform(claim, false, animated);
    } else if (_currentState == State::TypeLocked) {
        ShowTransform(_lock.Get(), false, animated);
    }
    _currentState = state;
    if (state == State::TypeLocked) {
        ShowTransform(_lock.Get(), true, animated);
    } else if (state == State::ReadyToClaim) {
        ShowTransform(claim, true, animated);
    } else if (state == State::Claimed) {
        ShowCounter(false, animated);
        ShowClaimed(true, animated);
    }
}

void GameEventReward::SetStateImmediate(State state) { ApplyState(state, false); }
void GameEventReward::SetState(State state) { ApplyState(state, true); }

// The level flag and the type flag may arrive in either order, since each setter stores its own
// and lets GetState weigh both. This setter and SetIsTypeUnlocked animate the change; the
// Immediate ones are for building a row.
void GameEventReward::SetIsUnlocked(bool value) {
    _isUnlocked = value;
    SetState(GetState());
}

void GameEventReward::SetIsUnlockedImmediate(bool value) {
    _isUnlocked = value;
    SetStateImmediate(GetState());
}

void GameEventReward::SetIsTypeUnlocked(bool value) {
    _isTypeUnlocked = value;
    SetState(GetState());
}

void GameEventReward::SetIsTypeUnlockedImmediate(bool value) {
    _isTypeUnlocked = value;
    SetStateImmediate(GetState());
}

// Only a claimable cell gives its element away, which keeps the others out of the section's
// bouncing list.
Wendax::UI::AnimatedElement* GameEventReward::BouncingAnimatedElement() const {
    return _currentState == State::ReadyToClaim ? _bouncingAnimatedElement.Get() : nullptr;
}

void GameEventReward::ShowClaimRewardTutorial(std::function<void()> callback) {
    // Stored before the checks below, so ClaimReward still runs it when there is no hint to show.
    _claimTutorialCallback = std::move(callback);
    auto* tutorials = GameFlowLinks::Tutorials();
    auto* claim = _claimButton.Get();
    if (!tutorials || !claim) return;
    // Clears earlier hints first, so that the shade and the hand for this button stand alone.
    tutorials->HideAll();
    tutorials->ShowShadeOver(&claim->GetTransform(), {});
    tutorials->ShowClickHandAtUiObject(&claim->GetTransform(), {0.0f, -10.0f, 0.0f}, 0.0f);
}

// Acts on a freshly computed state rather than on the one displayed. A claimable reward opens the
// preview and leaves the claim to its callback, a locked type ignores the press, and an unreached
// level shows a hint. A claimed cell, or a reached one still loading, falls through without
// effect.
void GameEventReward::ClaimReward() {
    const auto state = GetState();
    if (state == State::ReadyToClaim) {
        // One preview at a time: a second tap while it is open opens no other.
        if (_previewOpen) return;
        if (_claimTutorialCallback) _claimTutorialCallback();
        _previewOpen = true;
        Platform::ObjectRef<GameEventReward> self(this);
        // Runs when the preview closes. The cell and the record are looked up anew because either
        // may have gone while the screen was open.
        auto claim = [self] {
            auto* me = self.Get();
            if (!me) return;
            me->_previewOpen = false;
            auto* record = me->Record();
            if (!record || !me->_controller || !me->_entity) return;
            me->_controller->ClaimEventReward(*record, *me->_entity, me->_level, me->_isFree, me->_rewardType);
            // Recomputed instead of set to Claimed, so a claim the controller did not record
            // leaves the cell claimable.
            me->SetState(me->GetState());
        };
        try {
            GameEventRewardPreviewScreen::Show(GameEventRewardPreviewInput{_entity, claim});
        } catch (const std::exception& error) {
            // The callback will not run for a screen that failed to open, so without this reset
            // later presses would stop at the _previewOpen test.
            _previewOpen = false;
            Platform::Console::LogError(std::string("GameEventReward: the preview did not open: ") + error.what());
        }
        return;
    }
    if (state == State::TypeLocked) return;
    if (!_isUnlocked) {
        // The service lookup is made only when an application host exists; otherwise the hint goes
        // to the console.
        auto* alerts = Vornis::AppHost::Instance() ? Vornis::ServiceNullableSingleton<Wendax::IAlertsService>::Instance() : nullptr;
        if (alerts)
            Wendax::AlertsServiceExtensions::ShowHint(*alerts, std::string(), "level_not_reached_key", 1.0f);
        else
            Platform::Console::Log("GameEventReward: hint level_not_reached_key");
    }
}

// ---- The row

void GameEventLevelReward::RemapReferences(const Platform::ObjectRemap& remap) {
    for (auto& cell : _rewards) remap.Remap(cell);
    remap.Remap(_notReachedLevel);
    remap.Remap(_reachedLevel);
    remap.Remap(_level);
}

void GameEventLevelReward::OnDestroy() {
    Tweens::Kill(this);
    for (auto* plate : {_notReachedLevel.Get(), _reachedLevel.Get()})
        if (plate) Tweens::Kill(&plate->GetTransform());
}

// Gives each entry of the settings to the first cell of its reward type. An entry without such a
// cell is skipped, and a cell without an entry keeps the active flag it had in the template.
void GameEventLevelReward::Initialize(const GameEventLevelRewardsSettings& settings, std::int32_t level, bool isFree,
                                      const std::string& eventId, GameEventsController& controller) {
    _eventId = eventId;
    _controller = &controller;
    // Levels count from 0 in the data and from 1 on screen, so level 0 reads "1".
    if (auto* text = _level.Get()) text->SetText(std::to_string(level + 1));
    const auto* record = controller.FindEvent(eventId);
    for (const auto& entry : settings.rewards) {
        GameEventReward* cell = nullptr;
        for (const auto& candidate : _rewards)
            if (candidate && candidate->RewardType() == entry.rewardType) {
                cell = candidate.Get();
                break;
            }
        if (!cell) continue;
        // The active flag marks a cell as in use: the row's later passes skip inactive cells.
        cell->GetGameObject().SetActive(true);
        cell->Initialize(entry.reward, level, isFree, eventId, controller);
        cell->SetIsTypeUnlockedImmediate(record && controller.IsEventRewardTypeUnlocked(*record, entry.rewardType));
    }
}

void GameEventLevelReward::ShowPlates(bool isReached) {
    if (auto* reached = _reachedLevel.Get()) reached->GetGameObject().SetActive(isReached);
    if (auto* notReached = _notReachedLevel.Get()) notReached->GetGameObject().SetActive(!isReached);
}

// Has to follow Initialize, which activates the cells; one that is inactive at this point would
// not learn that its level is reached.
void GameEventLevelReward::SetIsReachedImmediate(bool isReached) {
    _isReached = isReached;
    ShowPlates(isReached);
    for (const auto& cell : _rewards)
        if (cell && cell->GetGameObject().ActiveInHierarchy()) cell->SetIsUnlockedImmediate(isReached);
}

// Returns a sequence for the caller to append, and nothing changes until it plays. Its callback
// enlarges both plates to 1.2, swaps them and updates the cells; after that the plates shrink back
// to 1 within the duration.
Tw::Sequence GameEventLevelReward::SetIsReached(bool isReached, float duration) {
    Platform::ObjectRef<GameEventLevelReward> self(this);
    auto sequence = Tweens::CreateSequence();
    sequence.AppendCallback([self, isReached] {
        auto* me = self.Get();
        if (!me) return;
        me->_isReached = isReached;
        // Both plates get the larger scale, as either can be the visible one, and the tweens below
        // need something to shrink from.
        for (auto* plate : {me->_notReachedLevel.Get(), me->_reachedLevel.Get()})
            if (plate) plate->GetTransform().SetLocalScale(Uniform(1.2f));
        me->ShowPlates(isReached);
        for (const auto& cell : me->_rewards)
            if (cell && cell->GetGameObject().ActiveInHierarchy()) cell->SetIsUnlocked(isReached);
    });
    // Append waits for the callback, and the Join after it runs beside this tween, so the two
    // plates settle together.
    if (auto* reached = _reachedLevel.Get()) sequence.Append(ScaleTo(reached->GetTransform(), 1.0f, duration).SetEase(Ease::InOutCubic));
    if (auto* notReached = _notReachedLevel.Get())
        sequence.Join(ScaleTo(notReached->GetTransform(), 1.0f, duration).SetEase(Ease::InOutCubic));
    sequence.SetUpdate(true);
    return sequence;
}

void GameEventLevelReward::UpdateUnlockedStateImmediate() {
    const auto* record = _controller ? _controller->FindEvent(_eventId) : nullptr;
    for (const auto& cell : _rewards)
        if (cell && cell->GetGameObject().ActiveInHierarchy())
            cell->SetIsTypeUnlockedImmediate(record && _controller->IsEventRewardTypeUnlocked(*record, cell->RewardType()));
}

// The section runs this on each row when the event's premium state changes, so locks come and go
// with animation. A missing record counts as locked.
void GameEventLevelReward::UpdateUnlockedState() {
    const auto* record = _controller ? _controller->FindEvent(_eventId) : nullptr;
    for (const auto& cell : _rewards)
        if (cell && cell->GetGameObject().ActiveInHierarchy())
            cell->SetIsTypeUnlocked(record && _controller->IsEventRewardTypeUnlocked(*record, cell->RewardType()));
}

// Tests the cell's own active flag, not the hierarchy's, so a cell in use is found even while the
// track around it is hidden.
GameEventReward* GameEventLevelReward::Cell(GameEventRewardType rewardType) const {
    for (const auto& cell : _rewards)
        if (cell && cell->RewardType() == rewardType && cell->GetGameObject().ActiveSelf()) return cell.Get();
    return nullptr;
}

// The callback goes to the cell; if the row has no active cell of this type, it is dropped without
// being run.
void GameEventLevelReward::ShowClaimRewardTutorial(GameEventRewardType rewardType, std::function<void()> callback) {
    if (auto* cell = Cell(rewardType)) cell->ShowClaimRewardTutorial(std::move(callback));
}

// Appends without clearing, which lets the section collect its rows into one list. A row not yet
// reached adds nothing.
void GameEventLevelReward::UpdateActiveBouncingAnimatedElements(std::vector<Platform::ObjectRef<Wendax::UI::AnimatedElement>>& list) const {
    if (!_isReached) return;
    for (const auto& cell : _rewards)
        if (cell && cell->GetGameObject().ActiveSelf())
            if (auto* element = cell->BouncingAnimatedElement()) list.emplace_back(element);
}

// Unlike the bouncing elements, flares are collected whatever the state of the cell or the row.
void GameEventLevelReward::UpdateFlareAnimatedElements(std::vector<Platform::ObjectRef<Wendax::UI::AnimatedElement>>& list) const {
    for (const auto& cell : _rewards)
        if (cell && cell->GetGameObject().ActiveSelf())
            if (auto* element = cell->FlareAnimatedElement()) list.emplace_back(element);
}

// ---- The section

GameEvent* GameEventRewardsSection::Record() const { return _controller ? _controller->FindEvent(_eventId) : nullptr; }

// Free rewards take the first rows of the track, so this count is also the offset from an event
// level to its row index.
std::int32_t GameEventRewardsSection::FreeSlots() const {
    return _rewardsSettings ? static_cast<std::int32_t>(_rewardsSettings->freeRewards.size()) : 0;
}

// Index of the last row the record counts as reached. With 2 free slots, level 3 gives 5, and no
// level yet (-1) gives 1, the last free row. Without free slots and levels it is -1, a position
// before the first row, which the size and scroll functions answer with 0.
std::int32_t GameEventRewardsSection::TrackPosition() const {
    const auto* record = Record();
    const std::int32_t level = record && record->RewardsData ? record->RewardsData->Level : -1;
    return level + FreeSlots();
}

// Spacing lies only between rows: 3 rows of 100 with spacing 10 and paddings of 20 make 300 + 20 +
// 40 = 360. The early return is needed because the formula would subtract one spacing for an empty
// track.
float GameEventRewardsSection::ContentHeight() const {
    const auto rows = static_cast<float>(_levelRewards.size());
    if (rows <= 0) return _paddingTop + _paddingBottom;
    return _itemHeight * rows + _spacing * (rows - 1) + _paddingTop + _paddingBottom;
}

// Needs the template and the content root, which Initialize checks beforehand. y grows downwards
// from the top of the content, hence the minus sign in the anchored position.
GameEventLevelReward& GameEventRewardsSection::CreateRow(const GameEventLevelRewardsSettings& settings, std::int32_t index, bool isFree,
                                                         float y) {
    auto& object = Platform::Object::Instantiate(_levelRewardTemplate->GetGameObject(), &_itemsRoot->GetTransform());
    // Initialize deactivated the template, so its copy starts inactive as well.
    object.SetActive(true);
    auto* row = object.GetComponent<GameEventLevelReward>();
    auto* rect = object.GetComponent<Platform::RectTransform>();
    if (!rect) rect = &object.AddComponent<Platform::RectTransform>();
    // Anchors on both top corners with a width delta of 0 make the row as wide as the content.
    rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, _itemHeight});
    rect->SetAnchoredPosition({0.0f, -y});
    row->Initialize(settings, index, isFree, _eventId, *_controller);
    _levelRewards.emplace_back(row);
    return *row;
}

// Builds the rows, with the free slots first and reached from the start, then the levels. It
// throws if the event has no rewards settings. Without a row template or content it logs and
// returns before subscribing, and the track stays empty.
void GameEventRewardsSection::Initialize(GameEvent& gameEvent, GameEventsController& controller) {
    _eventId = gameEvent.Id;
    _controller = &controller;
    _rewardsSettings = controller.GetEventRewardsSettings(gameEvent.Id);
    if (!_rewardsSettings) throw Platform::ArgumentException("Event " + gameEvent.Id + " does not contain rewards settings.");
    if (!_levelRewardTemplate || !_itemsRoot) {
        Platform::Console::LogError("GameEventRewardsSection: no row template or content; the track shows no rows.");
        return;
    }
    // Keeps the template itself from showing as an extra row.
    _levelRewardTemplate->GetGameObject().SetActive(false);
    // The first row's centre: padding 20 and height 100 give 70, and with spacing 10 the next is
    // at 180. GetLevelRewardsProgressFillSize computes the same positions, so a change to this
    // layout must be made there too.
    float y = _paddingTop + _itemHeight * 0.5f;
    std::int32_t index = 0;
    for (const auto& slot : _rewardsSettings->freeRewards) {
        CreateRow(slot, index++, true, y).SetIsReachedImmediate(true);
        y += _itemHeight + _spacing;
    }
    // The recorded level, not the one the player has reached by now; Sync animates the difference
    // between them.
    const std::int32_t shown = gameEvent.RewardsData ? gameEvent.RewardsData->Level : -1;
    // Numbering restarts, so that level rows pass their event level to the cells and not their
    // position on the track.
    index = 0;
    for (const auto& level : _rewardsSettings->levelRewards) {
        const auto j = index++;
        CreateRow(level, j, false, y).SetIsReachedImmediate(shown >= j);
        y += _itemHeight + _spacing;
    }
    auto size = _itemsRoot->SizeDelta();
    size.y = ContentHeight();
    _itemsRoot->SetSizeDelta(size);
    _itemsRoot->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* flare = _flareController.Get()) {
        std::vector<Platform::ObjectRef<Wendax::UI::AnimatedElement>> flares;
        for (const auto& row : _levelRewards)
            if (row) row->UpdateFlareAnimatedElements(flares);
        flare->UpdateAnimatedElements(std::move(flares));
    }
    // Measured once here and kept, since each scroll target of GetLevelRewardPosition is computed
    // from it.
    _targetViewPosition = GetContentTargetViewPosition();
    Platform::ObjectRef<GameEventRewardsSection> self(this);
    _premiumChanged = controller.PremiumStateChanged().Subscribe([self](const GameEvent& record, bool) {
        auto* me = self.Get();
        // The controller reports changes of other events too, so they are filtered by id.
        if (!me || record.Id != me->_eventId) return;
        // Rows go before UpdateBouncing, which collects only cells whose state has already become
        // ReadyToClaim.
        for (const auto& row : me->_levelRewards)
            if (row) row->UpdateUnlockedState();
        me->UpdateBouncing();
    });
    _rewardClaimed = controller.EventRewardClaimed().Subscribe([self](const GameEvent& record) {
        if (auto* me = self.Get(); me && record.Id == me->_eventId) me->UpdateBouncing();
    });
}

void GameEventRewardsSection::OnDestroy() {
    // A hint the track showed goes with it.
    if (_tutorialShown)
        if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
    _premiumChanged.Reset();
    _rewardClaimed.Reset();
    KillTweens();
}

// Finds the screen's centre in the viewport's local coordinates, the point to which a reward is
// scrolled. The root canvas's own world camera takes precedence over the UI camera, because the
// conversion needs the one that renders this canvas. Without a viewport, or when the conversion
// fails, the result is zero.
Vector2 GameEventRewardsSection::GetContentTargetViewPosition() const {
    auto* content = _itemsRoot.Get();
    auto* viewport = content ? content->GetTransform().Parent() : nullptr;
    auto* viewportRect = viewport ? viewport->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    if (!viewportRect) return {0.0f, 0.0f};
    const auto* holder = Wendax::UICamera::Instance();
    const Platform::Camera* camera = holder ? holder->Camera() : nullptr;
    if (auto* canvas = viewportRect->GetComponentInParent<Platform::Canvas>(true))
        if (auto* own = canvas->RootCanvas().WorldCamera()) camera = own;
    const Vector2 centre{static_cast<float>(Platform::Screen::Width()) * 0.5f, static_cast<float>(Platform::Screen::Height()) * 0.5f};
    Vector2 local{0.0f, 0.0f};
    if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewportRect, centre, camera, local)) return {0.0f, 0.0f};
    return local;
}

// Height at which the fill ends in the middle of a row. The level is a track position with free
// slots included: height 100, spacing 10 and padding 20 give 250 + 20 + 20 = 290 for position 2. A
// negative position leaves the fill empty.
float GameEventRewardsSection::GetLevelRewardsProgressFillSize(std::int32_t level) const {
    if (level < 0) return 0.0f;
    const auto l = static_cast<float>(level);
    return (l + 0.5f) * _itemHeight + _paddingTop + _spacing * l;
}

// Content offset that brings a row to the target point, kept within the scroll range. offset is
// the row's distance from the top. With a target y of -300, a row at 290 gives -10 and the list
// stays at the top, while a row at 510 scrolls by 210. Content of 1000 in a viewport of 600 never
// goes beyond 400.
Vector2 GameEventRewardsSection::GetLevelRewardPosition(std::int32_t level, float offset) const {
    if (level < 0) return {0.0f, 0.0f};
    const float y = _targetViewPosition.y + offset;
    if (y < 0.0f) return {0.0f, 0.0f};
    float viewportHeight = 0.0f;
    if (auto* content = _itemsRoot.Get())
        if (auto* parent = content->GetTransform().Parent())
            if (auto* rect = parent->GetGameObject().GetComponent<Platform::RectTransform>()) viewportHeight = rect->GetRect().height;
    // A list shorter than its viewport does not scroll.
    const float highest = std::max(0.0f, ContentHeight() - viewportHeight);
    return {0.0f, std::min(y, highest)};
}

void GameEventRewardsSection::KillTweens() {
    _rewardsProgressTween.Kill();
    Tweens::Kill(this);
    // Fill tweens carry the fill control's id, not the section's, so the control has to kill them
    // itself.
    if (auto* fill = _progressControl.Get()) fill->KillTweens();
}

// True while the sequence of SetLevel runs, since that one is tagged with the section.
bool GameEventRewardsSection::IsAnimating() const { return Tweens::IsTweening(this); }

void GameEventRewardsSection::SetActive(bool active) {
    GameEventSection::SetActive(active);
    if (active) {
        // Dragging stays off until Sync finds nothing to animate or its animation ends; otherwise
        // it would compete with the tween that moves the content.
        if (auto* scroll = _itemsScroll.Get()) scroll->SetVertical(false);
        SetLevelImmediate(TrackPosition());
        if (auto* bouncing = _bouncingController.Get()) bouncing->Play();
        if (auto* flare = _flareController.Get()) flare->Play();
    } else {
        if (auto* bouncing = _bouncingController.Get()) bouncing->Stop();
        if (auto* flare = _flareController.Get()) flare->Stop();
    }
}

// Rebuilds the list from scratch, so it has to run after the cells have changed state, not before.
void GameEventRewardsSection::UpdateBouncing() {
    _bouncingAnimatedElements.clear();
    for (const auto& row : _levelRewards)
        if (row) row->UpdateActiveBouncingAnimatedElements(_bouncingAnimatedElements);
    if (auto* bouncing = _bouncingController.Get()) bouncing->UpdateAnimatedElements(_bouncingAnimatedElements);
}

// Takes a track position, as TrackPosition gives it, and places fill and scroll there without
// animation. The rows' reached flags are not touched.
void GameEventRewardsSection::SetLevelImmediate(std::int32_t level) {
    _rewardsProgressTween.Kill();
    const float size = GetLevelRewardsProgressFillSize(level);
    if (auto* content = _itemsRoot.Get()) content->SetAnchoredPosition(GetLevelRewardPosition(level, size));
    if (auto* fill = _progressControl.Get()) fill->SetFillSizeImmediate(size);
    UpdateBouncing();
}

// Takes track positions and animates each one after fromLevel up to and including toLevel: from 1
// to 3 it plays 2, then 3. In each step fill and scroll move together, and the row's plates
// follow. With _animationDuration at 0.5, those two steps last 2 seconds. If toLevel is not above
// fromLevel, only the closing callback remains.
void GameEventRewardsSection::SetLevel(std::int32_t fromLevel, std::int32_t toLevel, std::function<void()> callback) {
    _rewardsProgressTween.Kill();
    Platform::ObjectRef<GameEventRewardsSection> self(this);
    auto sequence = Tweens::CreateSequence();
    Platform::ObjectRef<Platform::RectTransform> content(_itemsRoot.Get());
    for (std::int32_t l = fromLevel + 1; l <= toLevel; ++l) {
        const float size = GetLevelRewardsProgressFillSize(l);
        const auto target = GetLevelRewardPosition(l, size);
        if (auto* fill = _progressControl.Get()) sequence.Append(fill->SetFillSize(size, _animationDuration));
        else sequence.AppendInterval(_animationDuration);
        if (content)
            sequence.Join(Tweens::To<Vector2>([content] { return content ? content->AnchoredPosition() : Vector2{0.0f, 0.0f}; },
                                              [content](Vector2 value) {
                                                  if (content) content->SetAnchoredPosition(value);
                                              },
                                              target, _animationDuration)
                              .SetEase(Ease::InOutCubic)
                              .SetUpdate(true));
        // A position outside the rows still moves fill and scroll but has no row to mark as
        // reached.
        if (l >= 0 && l < static_cast<std::int32_t>(_levelRewards.size()))
            if (auto* row = _levelRewards[static_cast<std::size_t>(l)].Get()) sequence.Append(row->SetIsReached(true, _animationDuration));
    }
    sequence.AppendCallback([self, callback = std::move(callback)] {
        auto* me = self.Get();
        if (!me) return;
        if (auto* scroll = me->_itemsScroll.Get()) scroll->SetVertical(true);
        // The rows passed are reached only now, so their claimable cells can join the bouncing
        // list.
        me->UpdateBouncing();
        if (callback) callback();
    });
    // The id is what IsAnimating and KillTweens search for.
    sequence.SetUpdate(true).SetId(this);
    _rewardsProgressTween = sequence;
}

// Compares the level reached with the recorded one, plays the difference and records it. Tutorials
// wait for the end of the animation, because until then the cell they point at may be locked or
// moving. When nothing has changed, scrolling is released and the tutorials are checked at once.
void GameEventRewardsSection::Sync() {
    auto* record = Record();
    if (!record || !_controller) return;
    const auto reached = _controller->GetEventReachedLevel(_eventId);
    const auto current = record->RewardsData ? record->RewardsData->Level : -1;
    Platform::ObjectRef<GameEventRewardsSection> self(this);
    if (reached == current) {
        if (auto* scroll = _itemsScroll.Get()) scroll->SetVertical(true);
        ShowTutorialsIfNeeded();
        return;
    }
    const auto f = FreeSlots();
    // Adding the free slots turns levels into track positions: with 2 slots, going from level 0 to
    // 2 animates positions 3 and 4.
    SetLevel(current + f, reached + f, [self] {
        if (self) self->ShowTutorialsIfNeeded();
    });
    // At once, so that a screen closed during the animation does not play it again.
    _controller->SyncEventRewardsProgress(*record, reached);
}

void GameEventRewardsSection::ShowTutorialsIfNeeded() {
    ShowClaimFreeRewardTutorialIfNeeded();
    ShowClaimRewardTutorialIfNeeded();
}

void GameEventRewardsSection::ShowClaimFreeRewardTutorialIfNeeded() {
    auto* record = Record();
    if (!record || !_controller || !_controller->IsClaimFreeRewardTutorialAvailable(*record)) return;
    const auto reward = _controller->GetFirstNotClaimedFreeReward(*record);
    // The slot index serves directly as row index, because the free rows lead the track.
    if (!reward || reward->first < 0 || reward->first >= static_cast<std::int32_t>(_levelRewards.size())) return;
    auto* controller = _controller;
    // Tells OnDestroy that there may be a hint to hide.
    _tutorialShown = true;
    if (auto* row = _levelRewards[static_cast<std::size_t>(reward->first)].Get())
        row->ShowClaimRewardTutorial(reward->second, [controller] {
            if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
            // Compares pointers before using the captured one, as the controller may have been
            // replaced while the hint was showing.
            if (controller == Events()) controller->SetClaimFreeRewardTutorialCompleted(true);
        });
}

void GameEventRewardsSection::ShowClaimRewardTutorialIfNeeded() {
    auto* record = Record();
    if (!record || !_controller || !_controller->IsClaimRewardTutorialAvailable(*record)) return;
    const auto reward = _controller->GetLastNotClaimedReward(*record);
    if (!reward) return;
    // A level reward lies behind the free rows: level 3 with 2 free slots is row 5.
    const auto index = FreeSlots() + reward->first;
    if (index < 0 || index >= static_cast<std::int32_t>(_levelRewards.size())) return;
    auto* controller = _controller;
    _tutorialShown = true;
    if (auto* row = _levelRewards[static_cast<std::size_t>(index)].Get())
        row->ShowClaimRewardTutorial(reward->second, [controller] {
            if (auto* tutorials = GameFlowLinks::Tutorials()) tutorials->HideAll();
            if (controller == Events()) controller->SetClaimFirstRewardTutorialCompleted(true);
        });
}

// ---- The preview screen

void GameEventRewardPreviewScreen::Awake() {
    Wendax::UIScreenCore::Awake();
    Platform::ObjectRef<GameEventRewardPreviewScreen> self(this);
    // Presses count only while the screen is interactable, which begins when the entrance has
    // ended.
    auto close = [self] {
        if (auto* me = self.Get(); me && me->Interactable()) me->Close({});
    };
    if (auto* claim = _claimButton.Get()) _presses.push_back(claim->OnClick().Subscribe(close));
    if (auto* pulsing = _tapToContinueButton.Get())
        if (auto* button = pulsing->Button()) _presses.push_back(button->OnClick().Subscribe(close));
}

void GameEventRewardPreviewScreen::OnDestroy() {
    _presses.clear();
    // Entrance and closing tweens are tagged with the transforms of these parts, so they are
    // killed through them.
    for (Platform::Component* part : std::initializer_list<Platform::Component*>{_shade.Get(), _caption.Get(), _rewardContainer.Get(),
                                                                                _tapToContinueButton.Get()})
        if (part) Tweens::Kill(&part->GetTransform());
    UIScreen::OnDestroy();
}

// Writes the amount before looking for a 3D view, so a reward without one still shows how much it
// is. A view is instantiated under the reward root from the template of its name.
void GameEventRewardPreviewScreen::ShowReward(const IEntity& entity) {
    if (auto* amount = _rewardAmount.Get()) amount->SetText("x" + std::to_string(entity.Amount()));
    const auto* view3D = dynamic_cast<const I3DView*>(entity.View());
    if (!view3D || view3D->Entity3DView().empty()) {
        Platform::Console::LogError("GameEventRewardPreviewScreen: Entity " + std::to_string(static_cast<std::int32_t>(entity.Type())) +
                                    " doesn't contain 3D view; the reward shows by its amount.");
        return;
    }
    auto* root = _rewardRoot.Get();
    auto* templates = PrefabTemplates::Instance();
    if (!root || !templates) return;
    root->GetGameObject().SetActive(true);
    if (!templates->InstantiatePrefab(view3D->Entity3DView(), &root->GetTransform()))
        Platform::Console::LogError("GameEventRewardPreviewScreen: no template object is named '" + view3D->Entity3DView() + "'.");
}

// Plays the entrance in steps: the shade fades in at once, the caption starts at 0.2 seconds, the
// reward at 0.3 and the continue button at 0.4. When the button has grown, at 0.6, input is
// accepted.
void GameEventRewardPreviewScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    if (_contentMissing) {
        // Nothing to show it with: the reward is still granted.
        UIScreen::OnLoaded(parameters);
        Close({});
        return;
    }
    UIScreen::OnLoaded(parameters);
    if (parameters.rewardEntity) ShowReward(*parameters.rewardEntity);
    // Holds off presses and the back button until entranceEnded turns input on again.
    SetInteractable(false);
    Platform::ObjectRef<GameEventRewardPreviewScreen> self(this);
    if (auto* shade = _shade.Get()) {
        // The configured colour is kept as the target before the shade is made clear. A shade with
        // alpha 0.7 thus fades from 0 to 0.7 with its other channels unchanged.
        _shadeColor = shade->GetColor();
        auto clear = _shadeColor;
        clear.a = 0.0f;
        shade->SetColor(clear);
        Platform::ObjectRef<Platform::Image> ref(shade);
        const float alpha = _shadeColor.a;
        Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                          [ref](float value) {
                              if (!ref) return;
                              auto color = ref->GetColor();
                              color.a = value;
                              ref->SetColor(color);
                          },
                          alpha, 0.2f)
            .SetUpdate(true)
            .SetId(&shade->GetTransform());
    }
    const std::pair<Platform::Component*, float> parts[] = {{_caption.Get(), 0.2f}, {_rewardContainer.Get(), 0.3f}};
    for (const auto& [part, delay] : parts)
        if (part) {
            part->GetTransform().SetLocalScale(Uniform(0.0f));
            ScaleTo(part->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(delay).SetId(&part->GetTransform());
        }
    auto entranceEnded = [self] {
        auto* me = self.Get();
        // If closing has already begun, the end of the entrance must not turn input on again or
        // show the button.
        if (!me || me->_closing) return;
        me->_entranceEnded = true;
        me->SetInteractable(true);
        if (auto* pulsing = me->_tapToContinueButton.Get()) pulsing->Show();
    };
    if (auto* pulsing = _tapToContinueButton.Get()) {
        pulsing->GetTransform().SetLocalScale(Uniform(0.0f));
        ScaleTo(pulsing->GetTransform(), 1.0f, 0.2f).SetEase(Ease::OutBack).SetDelay(0.4f).SetId(&pulsing->GetTransform()).OnComplete(entranceEnded);
    } else {
        // Without the button, 0.6 seconds matches its delay of 0.4 plus its growth of 0.2, so
        // input opens at the same moment.
        Tweens::DelayedCall(0.6f, entranceEnded, true).SetId(this);
    }
}

// The press is suppressed even during the entrance, but it closes the screen only once input is
// on.
void GameEventRewardPreviewScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (Interactable()) Close({});
}

// Runs the claim callback at once, then shrinks the parts and fades the shade, and only after that
// lets the base class close with the given result.
void GameEventRewardPreviewScreen::Close(const std::any& result) {
    // The claim runs once, however the screen is closed.
    if (_closing) return;
    _closing = true;
    _presses.clear();
    ClosingStarted();
    // Runs before the closing animation, so destroying the screen midway does not lose the claim.
    // The exchange empties the stored callback first, which leaves nothing to run a second time.
    if (auto callback = std::exchange(_parameters.callback, {})) callback();
    Platform::ObjectRef<GameEventRewardPreviewScreen> self(this);
    for (Platform::Component* part : std::initializer_list<Platform::Component*>{_caption.Get(), _rewardContainer.Get(), _tapToContinueButton.Get()})
        if (part) {
            // Ends an entrance tween on the same part, which would otherwise pull against the
            // shrinking.
            Tweens::Kill(&part->GetTransform());
            Platform::ObjectRef<Platform::GameObject> object(&part->GetGameObject());
            ScaleTo(part->GetTransform(), 0.0f, 0.2f).SetEase(Ease::InBack).SetId(&part->GetTransform()).OnComplete([object] {
                if (object) object->SetActive(false);
            });
        }
    auto unload = [self, result] {
        // Names the base version on purpose: a plain Close would return at the _closing test and
        // the screen would never unload.
        if (auto* me = self.Get()) me->UIScreen::Close(result);
    };
    auto* shade = _shade.Get();
    // The unload normally hangs on the end of the shade's fade; with no shade to fade, it has to
    // happen here.
    if (!shade || _contentMissing) {
        unload();
        return;
    }
    Tweens::Kill(&shade->GetTransform());
    Platform::ObjectRef<Platform::Image> ref(shade);
    // With its delay of 0.1 and duration of 0.2 the fade ends at 0.3 seconds, after the parts have
    // shrunk in 0.2, so the unload does not cut them off.
    Tweens::To<float>([ref] { return ref ? ref->GetColor().a : 0.0f; },
                      [ref](float value) {
                          if (!ref) return;
                          auto color = ref->GetColor();
                          color.a = value;
                          ref->SetColor(color);
                      },
                      0.0f, 0.2f)
        .SetDelay(0.1f)
        .SetUpdate(true)
        .SetId(&shade->GetTransform())
        .OnComplete(unload);
}

}  // namespace Game
