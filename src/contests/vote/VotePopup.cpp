/*
 * Runs a voting cycle on a screen that moves between the stages Select, Result, Reward and
 * CoolDown. Choosing a card sends the votes, advances the saved page index and starts loading the
 * next page's pictures while the result shows; after the last page comes the reward, and an
 * opening during the cooldown shows the timer instead. Page index, counters and loaded pages live
 * in the shared VotingHandler, so they outlast the popup. Pictures are filled in by a detached
 * coroutine that checks a generation number after its waits. The last part builds the scene the
 * popup refers to.
 */
#include "contests/vote/VotePopup.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/TaskExtensions.h"
#include "contests/liveops/LiveOpsManager.h"
#include "contests/liveops/LiveOpsScreensContent.h"
#include "contests/liveops/LiveOpsTime.h"
#include "contests/rooms/RoomDesign.h"
#include "contests/rooms/RoomScreenshot.h"
#include "contests/vote/VotingHandler.h"
#include "economy/Descriptors.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/IngamePurchasesHelper.h"
#include "economy/RewardViews.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Awaitables.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "screens/ContentParts.h"
#include "ui/kit/UiColours.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/Currency.h"
#include "state/VoteSettings.h"
#include "state/VotingSaveData.h"
#include "ui/screens/BackButtonPressedEventArgs.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

using Platform::Tweening::Tweens;

template <class T>
void SetActive(const Platform::ObjectRef<T>& part, bool active) {
    if (auto* object = part.Get()) object->GetGameObject().SetActive(active);
}

// The callback runs even without an animation element, so a step that waits for it is not lost
// when the scene lacks the part.
void AnimateIn(const Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement>& animation, std::function<void()> done = {}) {
    if (auto* element = animation.Get()) {
        element->Prepare();
        element->AnimateIn(0, std::move(done));
    } else if (done) {
        done();
    }
}

void AnimateOut(const Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement>& animation, std::function<void()> done = {}) {
    if (auto* element = animation.Get()) element->AnimateOut(0, std::move(done));
    else if (done) done();
}

}  // namespace

// On false nothing is shown and the callback is not called, so the caller has to go on by itself.
bool VotePopup::Open(std::function<void()> closed) {
    if (!VotingHandler::Instance().CheckVotingAvailability()) return false;
    Show(VotePopupInput{}, [closed = std::move(closed)](const std::any&) {
        if (closed) closed();
    });
    return true;
}

// --- opening ---

void VotePopup::OnLoaded(const VotePopupInput& parameters) {
    UIScreen::OnLoaded(parameters);
    // A second load of an active popup stops here; going on would subscribe the buttons twice.
    if (_isActive) return;
    _isActive = true;
    auto& handler = VotingHandler::Instance();
    // The callbacks hold this reference and not a raw this, because the timer belongs to the
    // handler and may outlast the popup.
    Platform::ObjectRef<VotePopup> self(this);
    auto& timer = handler.CreateTimer();
    _timerEnd = timer.Ended().Subscribe([self] {
        if (auto* popup = self.Get()) popup->TimerEnded();
    });
    if (auto* view = _timerView.Get()) view->Attach(&timer);
    // Wires a button to a method. The inner lambda copies self and the method pointer, since it
    // outlives this call, and its _isActive test makes clicks during the closing animation do
    // nothing. The parameter hides the VotingHandler of the same name.
    const auto onClick = [&](const Platform::ObjectRef<Wendax::UI::WenButton>& button, void (VotePopup::*handler)()) {
        if (auto* pressed = button.Get()) _subscriptions.push_back(pressed->OnClick().Subscribe([self, handler] {
            if (auto* popup = self.Get(); popup && popup->_isActive) (popup->*handler)();
        }));
    };
    onClick(_touchBlocker, &VotePopup::SkipPause);
    onClick(_backButton, &VotePopup::InternalClose);
    onClick(_continueButton, &VotePopup::Continue);
    onClick(_skipTimerButton, &VotePopup::SkipTimer);
    onClick(_waitButton, &VotePopup::InternalClose);
    if (auto* card = _cardTemplate.Get()) card->GetGameObject().SetActive(false);
    SetActive(_tutorial, false);

    _stage = VoteVariantStage::Select;
    ShowOnly(_votingContainer);
    AnimateIn(_votingAnimation);

    auto& saved = handler.SaveData();
    // A vote raises the saved index before the result pause ends, so closing right after the vote
    // on the last page leaves it at the page count. With 3 pages a saved 3 becomes 2 here, which
    // is a valid page again.
    saved.PageIndex = std::clamp(saved.PageIndex, 0, handler.Settings().VariantsPages() - 1);
    const bool coolDown = handler.NeedShowCoolDown();
    Wendax::Analytics::AnalyticsHelper::TrackVoteOpen(!coolDown, saved.PageIndex == 0);
    // The return matters: StartVoting would run DailyReset, which clears the start of the
    // cooldown.
    if (coolDown) {
        ShowCoolDownStage();
        return;
    }
    if (auto* tutorial = _tutorial.Get()) tutorial->ShowTutorialIfNeeded();
    // An index other than 0 means that an earlier visit stopped in the middle of a cycle.
    _openType = saved.PageIndex != 0 ? PauseOpenType : TimerOpenType;
    StartVoting();
}

// Compares addresses, so the argument must be one of the three members itself; a copy would match
// none and hide them all.
void VotePopup::ShowOnly(Platform::ObjectRef<Platform::RectTransform>& container) {
    for (auto* each : {&_votingContainer, &_rewardContainer, &_completedContainer})
        if (auto* shown = each->Get()) shown->GetGameObject().SetActive(each == &container);
}

// Runs when voting starts, not by the calendar. The cycle count returns to 0 only once it has
// reached the daily limit: with a limit of 5, a count of 5 becomes 0 and a count of 4 stays.
void VotePopup::DailyReset() {
    auto& handler = VotingHandler::Instance();
    auto& saved = handler.SaveData();
    saved.CoolDownTimeStarted = 0;
    if (saved.CyclesCount >= handler.Settings().DailyCyclesCount()) saved.CyclesCount = 0;
}

void VotePopup::StartVoting() {
    DailyReset();
    // Loading comes first: for a page without pictures it makes the empty entries that
    // PrepareVoteVariants hands to the cards. In the other order the cards would get null and hold
    // nothing for the loader to fill.
    StartLoadingRoomScreenshots(OpenLoadDelay);
    PrepareVoteVariants();
    ReportVoteStart();
}

void VotePopup::ReportVoteStart() {
    auto& handler = VotingHandler::Instance();
    const auto& saved = handler.SaveData();
    auto page = Page(saved.PageIndex);
    // The room goes out as an empty string when the page has no pictures or its front entry is
    // null.
    const std::string room = page->HasScreenshots() && page->Screenshots.front() ? page->Screenshots.front()->RoomId() : std::string();
    Wendax::Analytics::AnalyticsHelper::TrackVoteStart(saved.GlobalCyclesCount, room, _openType);
}

// --- the cooldown ---

void VotePopup::ShowCoolDownStage() {
    auto& handler = VotingHandler::Instance();
    const auto& settings = handler.Settings();
    _openType = TimerOpenType;
    _stage = VoteVariantStage::CoolDown;
    ShowOnly(_completedContainer);
    // GoOnToNextPage has already counted the finished cycle, and DailyReset waits until voting
    // starts. With a limit of 5 the button is offered after cycles 1 to 4 and hidden after the
    // fifth.
    SetActive(_skipTimerButton, handler.SaveData().CyclesCount < settings.DailyCyclesCount());
    const auto& price = settings.CoolDownSkipResource();
    auto* library = ResourcesLibrary::Instance();
    // Without a library or a descriptor the icon stays as it was; the price text is set either
    // way.
    if (const auto* pile = library ? library->GetResourceDescriptor(price.currency, ResourcePackType::Pack0) : nullptr)
        if (auto* icon = _skipPriceIcon.Get()) icon->SetSprite(std::make_shared<Platform::Sprite>(pile->smallIcon));
    if (auto* text = _skipPriceText.Get()) text->SetText(std::to_string(price.value));
    handler.StartTimer();
    Platform::ObjectRef<VotePopup> self(this);
    AnimateIn(_completedAnimation, [self] {
        // The fade may end after Close has begun, and the effects must not start then.
        if (auto* popup = self.Get(); popup && popup->_isActive)
            if (auto* effects = popup->_effects.Get()) effects->PlayOnce();
    });
}

void VotePopup::SkipTimer() {
    if (_stage != VoteVariantStage::CoolDown) return;
    const auto price = VotingHandler::Instance().Settings().CoolDownSkipResource();
    Platform::ObjectRef<VotePopup> self(this);
    // The callback has its own copy of the currency and a checked reference to the popup, because
    // it may run after this method has returned.
    IngamePurchasesHelper::TryPurchase(price.currency, price.value, SkipPlacement, SkipPlacement, [self, currency = price.currency] {
        auto* popup = self.Get();
        if (!popup || !popup->_isActive) return;
        // Set before the timer is stopped, so a vote start reported by way of TimerEnded already
        // carries the currency's name.
        popup->_openType = CurrencyInfo::Name(currency);
        VotingHandler::Instance().StopTimer();
    });
}

void VotePopup::TimerEnded() {
    // The stage test drops an end signal that arrives while voting is already on, which would
    // otherwise start the page over.
    if (!_isActive || _stage != VoteVariantStage::CoolDown) return;
    // Asked again because availability may have changed since the popup opened.
    if (!VotingHandler::Instance().CheckVotingAvailability()) {
        InternalClose();
        return;
    }
    _stage = VoteVariantStage::Select;
    ShowOnly(_votingContainer);
    AnimateIn(_votingAnimation);
    StartVoting();
}

// --- pages ---

std::shared_ptr<VoteVariantPageData> VotePopup::Page(std::int32_t index) {
    // A reference into the map: operator[] adds a null slot for a new index and the next line
    // fills that same slot, so the result is not null.
    auto& page = VotingHandler::Instance().Pages[index];
    if (!page) page = std::make_shared<VoteVariantPageData>();
    return page;
}

void VotePopup::EnsureCards() {
    auto* templateCard = _cardTemplate.Get();
    auto* root = _cardsRoot.Get();
    // The cards are made for the first page and reused by the later ones, so Selected is
    // subscribed once per card.
    if (!_cards.empty() || !templateCard || !root) return;
    Platform::ObjectRef<VotePopup> self(this);
    for (std::int32_t i = 0; i < VariantsCount; ++i) {
        auto& card = Platform::Object::Instantiate(*templateCard, &root->GetTransform());
        card.GetGameObject().SetName("Card" + std::to_string(i + 1));
        // OnLoaded switched the template off, and a copy starts in that state.
        card.GetGameObject().SetActive(true);
        _subscriptions.push_back(card.Selected.Subscribe([self](VoteVariant& chosen) {
            if (auto* popup = self.Get()) popup->VoteVariantSelected(chosen);
        }));
        _cards.push_back(&card);
    }
}

// Off from a choice until the next page is prepared. Raycasts go off along with interaction so
// that the blocker's SkipPause can get the taps.
void VotePopup::SetCardsInput(bool enabled) {
    if (auto* group = _cardsInput.Get()) {
        group->SetInteractable(enabled);
        group->SetBlocksRaycasts(enabled);
    }
}

void VotePopup::PrepareVoteVariants() {
    auto& handler = VotingHandler::Instance();
    const auto index = handler.SaveData().PageIndex;
    if (auto* dots = _pageSelector.Get()) dots->Initialize(index);
    _stage = VoteVariantStage::Select;
    EnsureCards();
    if (auto* root = _cardsRoot.Get()) root->GetGameObject().SetActive(true);
    const auto page = Page(index);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        VoteVariantData data;
        // The card shares the entry that LoadRoomScreenshots fills, so a picture can arrive after
        // the card is shown. After a failed load the page is an empty one, and the card gets null.
        data.Screenshot = i < page->Screenshots.size() ? page->Screenshots[i] : nullptr;
        data.Candidates = handler.LiveopsVariants;
        data.Index = static_cast<std::int32_t>(i);
        _cards[i]->Initialize(std::move(data), VoteVariantStage::Select);
        _cards[i]->AnimateIn();
    }
    SetCardsInput(true);
}

void VotePopup::VoteVariantSelected(VoteVariant& card) {
    // The first choice moves the stage to Result, so a second tap on either card ends here and the
    // votes are sent once.
    if (!_isActive || _stage != VoteVariantStage::Select) return;
    auto& handler = VotingHandler::Instance();
    auto& saved = handler.SaveData();
    const auto page = Page(saved.PageIndex);
    std::vector<std::int32_t> designs;
    // A null entry keeps its place as 0, so the numbers still line up with the cards.
    for (const auto& entry : page->Screenshots) designs.push_back(entry ? entry->DesignN() : 0);
    const std::string room = page->HasScreenshots() && page->Screenshots.front() ? page->Screenshots.front()->RoomId() : std::string();
    // Reported before the index moves on. Steps count from 1, so the page at index 0 is step 1.
    Wendax::Analytics::AnalyticsHelper::TrackVoteStepCompleted(saved.GlobalCyclesCount, saved.PageIndex + 1, room, designs, card.DesignN());
    _stage = VoteVariantStage::Result;
    _lastVotes.clear();
    // Each server design on the page gives one vote: choosing A beside B sends {A, true} and {B,
    // false}. A card without a server design changes to Result as well but adds no vote.
    for (auto* each : _cards) {
        const bool selected = each == &card;
        each->SetStage(selected, VoteVariantStage::Result);
        if (!each->IsServerDesign()) continue;
        _lastVotes.push_back({each->ServerDesignId(), selected});
        Platform::Console::Log("Vote for design " + each->ServerDesignId() + " " + (selected ? "selected" : "not selected"));
    }
    if (const auto& manager = LiveOpsManager::Instance()) manager->UploadUserVotes(_lastVotes);
    SetCardsInput(false);
    StopNextPageRoutine();
    Platform::ObjectRef<VotePopup> self(this);
    // The tween carries this as its id, so the Tweens::Kill(this) in OnDestroy stops the pause
    // too.
    _nextPage = Tweens::DelayedCall(static_cast<float>(handler.Settings().NextVotePause()), [self] {
                    if (auto* popup = self.Get(); popup && popup->_isActive) popup->GoOnToNextPage();
                }).SetId(this);
    // Only marked here, as the result still shows these pictures; ReleaseMarkedPages clears them
    // when the pause is over or the popup closes.
    page->MarkForUnload();
    // Raised at the vote and not after the pause, because the loader below reads it. With 3 pages,
    // a vote on index 1 starts loading index 2; a vote on index 2 gives 3, for which the loader
    // returns without work.
    saved.PageIndex += 1;
    StartLoadingRoomScreenshots(NextPageLoadDelay);
}

void VotePopup::SkipPause() {
    // Runs ahead of the delayed call, which GoOnToNextPage then kills.
    if (_stage == VoteVariantStage::Result && VotingHandler::Instance().Settings().AllowPauseSkip()) GoOnToNextPage();
}

void VotePopup::StopNextPageRoutine() {
    if (_nextPage.IsActive()) _nextPage.Kill();
    _nextPage = {};
}

void VotePopup::ReleaseMarkedPages() {
    for (auto& [index, page] : VotingHandler::Instance().Pages)
        if (page && page->MarkedForUnload()) page->ClearScreenshots();
}

void VotePopup::GoOnToNextPage() {
    // Both the delayed call and SkipPause lead here. The stage leaves Result below, so a late
    // second call does nothing.
    if (_stage != VoteVariantStage::Result) return;
    StopNextPageRoutine();
    ReleaseMarkedPages();
    auto& handler = VotingHandler::Instance();
    auto& saved = handler.SaveData();
    const auto& settings = handler.Settings();
    // The vote has already raised the index: with 3 pages, 1 and 2 show another page and 3 ends
    // the cycle.
    if (saved.PageIndex < settings.VariantsPages()) {
        PrepareVoteVariants();
        return;
    }
    // All that is saved for the cycle is set before the reward screen appears, so leaving from
    // there finds the cycle counted and the cooldown begun.
    saved.PageIndex = 0;
    saved.CyclesCount += 1;
    saved.GlobalCyclesCount += 1;
    saved.CoolDownTimeStarted = LiveOpsTime::UtcNow().Ticks();
    if (auto* ads = Wendax::AdsService::Instance()) ads->ShowInterstitial(InterstitialPlacement, {});
    const auto [reward, next] = settings.GetNextReward(saved.RewardIndex);
    // Moves on even if the entity cannot be made below, so one bad entry does not hold up the
    // following cycles.
    saved.RewardIndex = next;
    _rewardEntity.reset();
    if (reward) {
        // A failure leaves the entity null: the reward stage still shows, and GiveReward then
        // gives nothing.
        try {
            _rewardEntity = EntitiesHelper::GetEntity(*reward);
        } catch (const std::exception& error) {
            Platform::Console::LogError(std::string("VotePopup: the cycle reward cannot be made: ") + error.what());
        }
    }
    ShowReward();
}

void VotePopup::ShowReward() {
    _stage = VoteVariantStage::Reward;
    if (auto* root = _cardsRoot.Get()) root->GetGameObject().SetActive(false);
    ShowOnly(_rewardContainer);
    if (auto* view = _rewardView.Get()) {
        view->SetTier(RewardContainerTier::None);
        // The view gets a plain pointer; the popup owns the entity until GiveReward moves it out.
        view->Show(_rewardEntity.get(), true);
    }
    AnimateIn(_rewardAnimation);
}

// Moves the entity out before giving it, so a second call finds null. Continue relies on this: it
// gives the reward and then closes, and Close calls here again because the stage is still Reward.
void VotePopup::GiveReward() {
    auto entity = std::move(_rewardEntity);
    _rewardEntity.reset();
    if (!entity) return;
    const EntityAnalyticsData placement{RewardPlacement, std::nullopt};
    entity->Give(&placement, nullptr);
}

void VotePopup::Continue() {
    if (_stage != VoteVariantStage::Reward) return;
    GiveReward();
    InternalClose();
}

// --- pictures ---

void VotePopup::StartLoadingRoomScreenshots(float loadDelay) {
    // The popup has at most one load of its own. The earlier one is dropped even when nothing new
    // is to be loaded.
    StopLoadingRoomScreenshots();
    auto& handler = VotingHandler::Instance();
    const auto index = handler.SaveData().PageIndex;
    if (index >= handler.Settings().VariantsPages()) return;
    auto page = Page(index);
    // A page loaded earlier in this run shows again as it was.
    if (page->HasScreenshots()) return;
    page->InitializeScreenshotPool(VariantsCount);
    // Recorded before the task starts, because the task clears both fields at its end. The page is
    // copied here and moved into the task, so both share it.
    _loadingPage = page;
    _loadingPageIndex = index;
    // The raised number becomes the task's own, and the next increase makes it stale. Nothing
    // awaits the task, so it reports failures by logging them.
    Vornis::Threading::TaskExtensions::Forget(LoadRoomScreenshots(index, std::move(page), loadDelay, ++_loadingGeneration));
}

// Drops an unfinished load. The raised generation makes the coroutine leave at its next live()
// test, and since it then leaves without unloading, the room is unloaded here. The half-filled
// page is swapped for a fresh one, or the next visit would take it for a loaded page. With no load
// running this does nothing.
void VotePopup::StopLoadingRoomScreenshots() {
    if (!_loadingPage) return;
    ++_loadingGeneration;
    if (auto* room = RoomScreenshot::Instance()) room->UnloadRoom();
    auto& pages = VotingHandler::Instance().Pages;
    // The pointer comparison leaves the slot alone if it holds another page by now.
    if (auto found = pages.find(_loadingPageIndex); found != pages.end() && found->second == _loadingPage)
        found->second = std::make_shared<VoteVariantPageData>();
    _loadingPage.reset();
    _loadingPageIndex = -1;
}

// Gets the candidates, loads the room and takes one picture per design into the entries the cards
// already share. The arguments are passed by value, so they live in the coroutine's frame, and
// after the first wait the popup is reached through self.
Platform::Task<void> VotePopup::LoadRoomScreenshots(std::int32_t pageIndex, std::shared_ptr<VoteVariantPageData> page, float loadDelay,
                                                    std::uint64_t generation) {
    Platform::ObjectRef<VotePopup> self(this);
    // True while the popup exists, is active and has begun no other load. What turns it false goes
    // through StopLoadingRoomScreenshots, which unloads the room, so the early exits below need
    // not do it.
    const auto live = [self, generation] {
        auto* popup = self.Get();
        return popup && popup->_isActive && popup->_loadingGeneration == generation;
    };
    const auto what = "VotePopup: page " + std::to_string(pageIndex + 1);
    bool complete = false;
    Platform::ObjectRef<RoomScreenshot> room;
    try {
        std::vector<LiveOpsLeaderboardItem> candidates;
        if (const auto& manager = LiveOpsManager::Instance()) {
            auto request = manager->GetRoomsForVoting(VariantsCount);
            candidates = co_await std::move(request);
        }
        if (!live()) co_return;
        *VotingHandler::Instance().LiveopsVariants = candidates;
        std::vector<std::shared_ptr<const RoomDesign>> designs;
        for (const auto& candidate : candidates) designs.push_back(std::make_shared<RoomDesign>(candidate.RoomDesign));
        // One design per card is needed; fewer or more leave complete false, and no room is
        // loaded.
        if (static_cast<std::int32_t>(designs.size()) != VariantsCount) {
            Platform::Console::LogError(what + " has " + std::to_string(designs.size()) + " designs to vote on, not " +
                                        std::to_string(VariantsCount));
        } else {
            // The delay follows the request, so the candidates are fetched without waiting for it.
            if (loadDelay > 0) co_await Platform::DelaySeconds(loadDelay);
            if (!live()) co_return;
            room = RoomScreenshot::Get();
            if (room) {
                auto loading = room->LoadRoom(designs);
                co_await std::move(loading);
                if (!live()) co_return;
                // room is tested again, since the object may have been destroyed during the wait.
                complete = room && room->LoadedRoom();
                for (std::size_t i = 0; complete && i < designs.size(); ++i) {
                    if (!room) {
                        complete = false;
                        break;
                    }
                    // One loaded room serves the designs in turn: each is applied and photographed
                    // before the next replaces it, so these steps must stay in sequence.
                    co_await room->ApplyRoomDesignToLoadedRoom(designs[i]);
                    if (!live()) co_return;
                    auto picture = room ? room->MakeRoomScreenshot(i == 0).lock() : nullptr;
                    // One missing or empty picture fails the whole page, as a vote needs something
                    // to compare.
                    if (!picture || room->IsEmptyTexture(picture)) {
                        complete = false;
                        break;
                    }
                    auto& entry = *page->Screenshots[i];
                    entry.SetData(designs[i]->roomID, designs[i]->designN);
                    // The texture came as a weak pointer and belongs elsewhere, so the sprite gets
                    // a copy that outlasts the room and the next picture.
                    entry.SetSprite(Platform::Sprite::FromWholeTexture(picture->Copy()));
                }
            }
        }
    } catch (const std::exception&) {
        Platform::Console::LogError(what + ": the pictures failed: " + Platform::FullText(std::current_exception()));
        // complete is already true when a step inside the loop throws.
        complete = false;
    }
    // Placed after the try block because C++ allows no co_await inside a handler, and so that a
    // failed load unloads the room as well.
    if (room) co_await room->UnloadRoomRoutine();
    if (!live()) co_return;
    // live() has just held, so self is not null and the two fields still describe this load.
    self->_loadingPage.reset();
    self->_loadingPageIndex = -1;
    if (complete) co_return;
    // Not kept: the next opening loads the page anew.
    Platform::Console::LogError(what + " did not get both pictures; it is loaded again next time");
    auto& pages = VotingHandler::Instance().Pages;
    if (auto found = pages.find(pageIndex); found != pages.end() && found->second == page) found->second = std::make_shared<VoteVariantPageData>();
}

// --- closing ---

void VotePopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // The press is used up even while the popup is not interactable and stays open.
    Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
    if (Interactable()) InternalClose();
}

void VotePopup::InternalClose() { Close(std::any{}); }

void VotePopup::Close(const std::any& result) {
    if (!_isActive) return;
    // Lowered first: clicks, pending callbacks and the loader's live() all test it, and a second
    // Close returns at once.
    _isActive = false;
    // The cycle was counted when the reward showed: leaving takes it as Continue does.
    if (_stage == VoteVariantStage::Reward) GiveReward();
    ClosingStarted();
    _timerEnd = {};
    Tweens::Kill(this);
    StopNextPageRoutine();
    // A half-loaded page is replaced here and the voted ones are cleared by the next call; a page
    // that is loaded but not yet voted on stays with the handler for the next opening.
    StopLoadingRoomScreenshots();
    ReleaseMarkedPages();
    _subscriptions.clear();
    for (auto* card : _cards) card->AnimateOut();
    AnimateOut(_completedAnimation);
    AnimateOut(_rewardAnimation);
    auto* voting = _votingContainer.Get();
    // Only the voting container's fade is waited for. From the reward or the cooldown the base
    // close follows at once.
    if (!voting || !voting->GetGameObject().ActiveInHierarchy()) {
        UIScreen::Close(result);
        return;
    }
    Platform::ObjectRef<VotePopup> self(this);
    AnimateOut(_votingAnimation, [self, result] {
        // The base version is named because the override would return immediately, _isActive being
        // false already.
        if (self) self->UIScreen::Close(result);
    });
}

void VotePopup::OnDestroy() {
    // Destruction need not come through Close, so the tweens and the load, which touches the
    // shared pages and the room, are stopped here too.
    Tweens::Kill(this);
    StopLoadingRoomScreenshots();
    UIScreen::OnDestroy();
}

// --- content ---

void VotePopupContent::Register() { Wendax::ScreenDocument::RegisterScene(VotePopup::SceneName, "assets/Local/VotePopup.json", BuildPopup); }

namespace {

using ContentParts::Place;
using ContentParts::Stretch;

// Adds components to objects that already exist in the scene and links them into one VoteVariant.
// EnsureCards copies the result, so a change here reaches every card.
VoteVariant& BuildCard(const ContentParts::Elements& parts) {
    auto& root = parts["Voting/CardTemplate"];
    Place(root, {0, 0}, {480, 1000});
    // Each card made from the template tells the row to lay it out beside the other.
    root.AddComponent<Platform::LayoutElement>();
    auto& card = root.AddComponent<VoteVariant>();
    card._animation = &LiveOpsScreensContent::Faded(root);
    Place(parts["Voting/CardTemplate/Outline"], {0, 0}, {480, 1000});
    card._outline = &parts["Voting/CardTemplate/Outline"].AddComponent<Platform::Image>();
    card._outline->SetSprite(ContentParts::SpriteNamed(Wendax::UI::UiColours::CardSprite));
    // 450 x 970 inside the 480 x 1000 outline leaves a rim of 15 on each side.
    Place(parts["Voting/CardTemplate/Image"], {0, 0}, {450, 970});
    card._designImage = &parts["Voting/CardTemplate/Image"].AddComponent<Wendax::UI::RoundedRectSourceImage>();
    // The whole picture takes the tap.
    Stretch(parts["Voting/CardTemplate/Button"]);
    card._button = &ContentParts::Button(parts["Voting/CardTemplate/Button"], "");
    // Over the design: it takes the tap and shows nothing.
    parts["Voting/CardTemplate/Button"].GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    Place(parts["Voting/CardTemplate/Shade"], {0, 0}, {450, 970});
    card._designShade = &ContentParts::Shade(parts["Voting/CardTemplate/Shade"], 0.45f);
    Place(parts["Voting/CardTemplate/Loading"], {0, 0}, {160, 160});
    card._loading = &parts["Voting/CardTemplate/Loading"];
    parts["Voting/CardTemplate/Loading"].AddComponent<Platform::Image>().SetSprite(ContentParts::SpriteNamed("LoadingIndicator"));
    // 180 + 45 = 225 and 440 + 45 = 485 are half the picture's width and height, so the button
    // sits flush in its corner.
    Place(parts["Voting/CardTemplate/Info"], {180, 440}, {90, 90});
    card._infoButton = &ContentParts::Button(parts["Voting/CardTemplate/Info"], "");
    parts["Voting/CardTemplate/Info"].GetComponent<Platform::Image>()->SetSprite(ContentParts::SpriteNamed("info_button"));
    // White leaves the sprite in its own colours. The Image has to be on the object already, so
    // this must follow the Button call.
    parts["Voting/CardTemplate/Info"].GetComponent<Platform::Image>()->SetColor(Platform::Color::white);
    Place(parts["Voting/CardTemplate/Avatar"], {0, 300}, {180, 180});
    card._avatarContainer = &parts["Voting/CardTemplate/Avatar"];
    Stretch(parts["Voting/CardTemplate/Avatar/Image"]);
    card._avatarImage = &parts["Voting/CardTemplate/Avatar/Image"].AddComponent<Platform::Image>();
    Place(parts["Voting/CardTemplate/Name"], {0, 160}, {440, 80});
    card._nameText = &parts["Voting/CardTemplate/Name"].AddComponent<Platform::Text>();
    Place(parts["Voting/CardTemplate/Stars"], {0, 40}, {440, 90});
    Stretch(parts["Voting/CardTemplate/Stars/Items"]);
    auto& row = parts["Voting/CardTemplate/Stars/Items"].AddComponent<Platform::HorizontalLayoutGroup>();
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    row.Spacing = 6;
    auto& starObject = parts["Voting/CardTemplate/Stars/Template"];
    Place(starObject, {0, 0}, {80, 80});
    auto& star = starObject.AddComponent<RenovationVoteRatingItem>();
    Stretch(parts["Voting/CardTemplate/Stars/Template/Fill"]);
    auto& fill = parts["Voting/CardTemplate/Stars/Template/Fill"].AddComponent<Platform::Image>();
    starObject.AddComponent<Platform::Image>().SetSprite(ContentParts::SpriteNamed("star_empty"));
    // A Filled image can be drawn in part, which a star between empty and full needs.
    fill.SetImageType(Platform::ImageType::Filled);
    fill.SetSprite(ContentParts::SpriteNamed("star_fill"));
    star._fillImage = &fill;
    Stretch(parts["Voting/CardTemplate/Stars/Template/Complete"]);
    auto& complete = parts["Voting/CardTemplate/Stars/Template/Complete"].AddComponent<Platform::Image>();
    complete.SetSprite(ContentParts::SpriteNamed("star_fill"));
    star._completeImage = &complete;
    // Switched off as a mere pattern; StarsProgress gets it below with the row to fill and the
    // count of 5.
    starObject.SetActive(false);
    auto& stars = parts["Voting/CardTemplate/Stars"].AddComponent<Wendax::UI::StarsProgress>();
    stars._progressItemsRoot = &Wendax::ScreenDocument::Rect(parts["Voting/CardTemplate/Stars/Items"]);
    stars._progressItemTemplate = &star;
    stars._itemsCount = 5;
    auto& rating = parts["Voting/CardTemplate/Stars"].AddComponent<RenovationVoteRating>();
    rating._starsProgress = &stars;
    card._rating = &rating;
    Place(parts["Voting/CardTemplate/Rating"], {0, -60}, {300, 80});
    card._ratingText = &parts["Voting/CardTemplate/Rating"].AddComponent<Platform::Text>();
    Place(parts["Voting/CardTemplate/Selected"], {0, -380}, {160, 160});
    card._selectedMark = &parts["Voting/CardTemplate/Selected"].AddComponent<Platform::Image>();
    card._selectedMark->SetSprite(ContentParts::SpriteNamed("check_mark"));
    Place(parts["Voting/CardTemplate/Debug"], {0, -460}, {440, 60});
    card._debugText = &parts["Voting/CardTemplate/Debug"].AddComponent<Platform::Text>();
    // The text covers -490 to -430, inside the button's area, and would otherwise take taps meant
    // for the card.
    card._debugText->SetRaycastTarget(false);
    return card;
}

}  // namespace

void VotePopupContent::BuildPopup(Platform::GameObject& root) {
    auto& popup = root.AddComponent<VotePopup>();
    ContentParts::ScreenRoot(root);
    // A part used below, or in BuildCard, must also stand in this list under its full path.
    const ContentParts::Elements parts(
        root, VotePopup::SceneName,
        {"Shade", "Voting", "Voting/Blocker", "Voting/Title", "Voting/Cards", "Voting/CardTemplate", "Voting/CardTemplate/Outline",
         "Voting/CardTemplate/Image", "Voting/CardTemplate/Button", "Voting/CardTemplate/Shade", "Voting/CardTemplate/Loading",
         "Voting/CardTemplate/Info", "Voting/CardTemplate/Avatar", "Voting/CardTemplate/Avatar/Image", "Voting/CardTemplate/Name",
         "Voting/CardTemplate/Stars", "Voting/CardTemplate/Stars/Items", "Voting/CardTemplate/Stars/Template",
         "Voting/CardTemplate/Stars/Template/Fill", "Voting/CardTemplate/Stars/Template/Complete", "Voting/CardTemplate/Rating",
         "Voting/CardTemplate/Selected", "Voting/CardTemplate/Debug", "Voting/Pages", "Voting/BackButton", "Reward", "Reward/Container",
         "Reward/Container/Reward", "Reward/Container/RewardImage", "Reward/Container/Amount", "Reward/ContinueButton", "CoolDown",
         "CoolDown/Title", "CoolDown/Timer", "CoolDown/SkipButton", "CoolDown/SkipButton/Icon", "CoolDown/SkipButton/Price",
         "CoolDown/WaitButton", "CoolDown/Effects", "Tutorial", "Tutorial/Text", "Tutorial/ContinueButton"});
    // With a part missing the component stays but its references are empty, which is why the
    // popup's methods test them before use.
    if (!parts.Complete()) return;
    ContentParts::Shade(parts["Shade"], 0.7f);

    auto& voting = parts["Voting"];
    Stretch(voting);
    popup._votingContainer = &Wendax::ScreenDocument::Rect(voting);
    popup._votingAnimation = &LiveOpsScreensContent::Faded(voting);
    // Behind the cards: the taps that reach it fall through the cards while a result shows.
    Stretch(parts["Voting/Blocker"]);
    popup._touchBlocker = &ContentParts::Button(parts["Voting/Blocker"], "");
    parts["Voting/Blocker"].GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0});
    Place(parts["Voting/Title"], {0, 760}, {900, 120});
    ContentParts::LocalizedText(parts["Voting/Title"], "vote_title_key");
    // Two cards of 480 and the gap of 40 take 1000 of the 1040.
    Place(parts["Voting/Cards"], {0, 40}, {1040, 1000});
    popup._cardsRoot = &Wendax::ScreenDocument::Rect(parts["Voting/Cards"]);
    auto& cardsRow = parts["Voting/Cards"].AddComponent<Platform::HorizontalLayoutGroup>();
    cardsRow.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    cardsRow.Spacing = 40;
    popup._cardsInput = &parts["Voting/Cards"].AddComponent<Platform::CanvasGroup>();
    popup._cardTemplate = &BuildCard(parts);
    // The template lies beside the row and not in it, so it takes no place among its copies.
    parts["Voting/CardTemplate"].SetActive(false);
    Place(parts["Voting/Pages"], {0, -600}, {400, 40});
    auto& dots = parts["Voting/Pages"].AddComponent<Platform::HorizontalLayoutGroup>();
    dots.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    dots.Spacing = 20;
    // The dots come from the scene document, so their number is set there and not by
    // VariantsPages.
    for (auto* dot : parts["Voting/Pages"].Children()) {
        Place(*dot, {0, 0}, {36, 36});
        dot->AddComponent<Platform::Image>().SetSprite(ContentParts::SpriteNamed("switch_knob"));
    }
    popup._pageSelector = &parts["Voting/Pages"].AddComponent<VoteSelectorsHandler>();
    Place(parts["Voting/BackButton"], {440, 860}, {110, 110});
    popup._backButton = &ContentParts::Button(parts["Voting/BackButton"], "");

    auto& reward = parts["Reward"];
    Stretch(reward);
    popup._rewardContainer = &Wendax::ScreenDocument::Rect(reward);
    popup._rewardAnimation = &LiveOpsScreensContent::Faded(reward);
    Place(parts["Reward/Container"], {0, 160}, {640, 640});
    Stretch(parts["Reward/Container/Reward"]);
    Stretch(parts["Reward/Container/RewardImage"]);
    auto& container = parts["Reward/Container"].AddComponent<RewardContainerHandler>();
    // The reward shows its picture: the game has no reward models to put under "Reward".
    container._rewardImage = &parts["Reward/Container/RewardImage"].AddComponent<Platform::Image>();
    Place(parts["Reward/Container/Amount"], {0, -270}, {320, 90});
    container._amountText = &parts["Reward/Container/Amount"].AddComponent<Platform::Text>();
    popup._rewardView = &container;
    Place(parts["Reward/ContinueButton"], {0, -560}, {480, 150});
    popup._continueButton = &ContentParts::Button(parts["Reward/ContinueButton"], "continue_key");
    // Reward and cooldown start off while voting stays on, the same state ShowOnly gives for the
    // voting container.
    reward.SetActive(false);

    auto& coolDown = parts["CoolDown"];
    Stretch(coolDown);
    popup._completedContainer = &Wendax::ScreenDocument::Rect(coolDown);
    popup._completedAnimation = &LiveOpsScreensContent::Faded(coolDown);
    Place(parts["CoolDown/Title"], {0, 400}, {900, 200});
    ContentParts::LocalizedText(parts["CoolDown/Title"], "vote_cooldown_key");
    Place(parts["CoolDown/Timer"], {0, 160}, {500, 100});
    auto& timer = parts["CoolDown/Timer"].AddComponent<Wendax::UI::TextTimerView>();
    timer._timerText = &parts["CoolDown/Timer"].AddComponent<Platform::Text>();
    popup._timerView = &timer;
    Place(parts["CoolDown/SkipButton"], {0, -120}, {480, 150});
    popup._skipTimerButton = &ContentParts::Button(parts["CoolDown/SkipButton"], "");
    // The icon reaches from -165 to -75 and the price from -40 to 160, so they stay apart within
    // the button's -240 to 240.
    Place(parts["CoolDown/SkipButton/Icon"], {-120, 0}, {90, 90});
    popup._skipPriceIcon = &parts["CoolDown/SkipButton/Icon"].AddComponent<Platform::Image>();
    Place(parts["CoolDown/SkipButton/Price"], {60, 0}, {200, 100});
    popup._skipPriceText = &parts["CoolDown/SkipButton/Price"].AddComponent<Platform::Text>();
    Place(parts["CoolDown/WaitButton"], {0, -320}, {480, 150});
    popup._waitButton = &ContentParts::Button(parts["CoolDown/WaitButton"], "vote_wait_key");
    Place(parts["CoolDown/Effects"], {0, 160}, {600, 600});
    popup._effects = &parts["CoolDown/Effects"].AddComponent<Wendax::UI::UIFlareFx>();
    coolDown.SetActive(false);

    auto& tutorialObject = parts["Tutorial"];
    Stretch(tutorialObject);
    auto& tutorial = tutorialObject.AddComponent<VotePopupTutorial>();
    tutorial._viewAnimation = &LiveOpsScreensContent::Faded(tutorialObject);
    tutorial._animationPlayer = &tutorialObject.AddComponent<Platform::AnimationPlayer>();
    Place(parts["Tutorial/Text"], {0, 600}, {900, 300});
    ContentParts::LocalizedText(parts["Tutorial/Text"], "vote_tutorial_key");
    // Stretched over the whole tutorial, so a tap anywhere counts; its half-black image also
    // darkens the page beneath.
    Stretch(parts["Tutorial/ContinueButton"]);
    auto& tutorialButton = ContentParts::Button(parts["Tutorial/ContinueButton"], "");
    parts["Tutorial/ContinueButton"].GetComponent<Platform::Image>()->SetColor({0, 0, 0, 0.5f});
    tutorial._continueButtons.emplace_back(&tutorialButton);
    tutorialObject.SetActive(false);
    popup._tutorial = &tutorial;
}

}  // namespace Game
