// The complex button: which way of paying shows, the order of its events, the ticket spend and
// the re-choice, a ticket gone before the press, equal priorities, and the small button pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "support/TempDataFolder.h"
#include "ui/kit/ButtonPieces.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/KitTestSupport.h"

namespace {

using Platform::GameObject;
using namespace Wendax::UI;

// Builds a button that can be paid for by ticket or by video and checks which way is offered and
// what a use reports. The parent picks one of its child containers, shows it and hides the others,
// and raises a starting and a completed event around each use. The tests write these events to a
// list together with the ticket balance at that moment, which makes the order of reward and
// payment visible. The fixture's save data holds the tickets, and the ads come from the base
// fixture, where a test closes them by hand.
class ComplexButtonTest : public KitTests::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The provider has to be in place before Instance is asked for the save data.
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        _save = Game::GameSaveData::Instance();
        ASSERT_TRUE(_save);
    }
    /// A complex button with a video container and a tickets container below it, built inactive
    /// and enabled once set up, as a scene would.
    void Build(int tickets) {
        // The balance is set before the containers exist, so the choice made on activation already
        // sees it.
        _save->SetTickets(tickets, "test");
        auto& root = GameObject::Create("Reward");
        root.SetActive(false);
        _complex = &root.AddComponent<ComplexButton>();
        auto& video = root.CreateChild("Video");
        video.AddComponent<WenButton>();
        _videoModule = &video.AddComponent<RewardedVideoButtonModule>();
        _video = &video.AddComponent<AdsButtonContainer>();
        _video->SetButton(_videoModule);
        auto& ticket = root.CreateChild("Tickets");
        _ticketButton = &ticket.AddComponent<WenButton>();
        _tickets = &ticket.AddComponent<TicketsButtonContainer>();
        _tickets->SetButton(_ticketButton);
        // Activation comes after both containers have their buttons, as the parent chooses between
        // them when enabled.
        root.SetActive(true);
        _complex->Initialize({"ad_rewarded_result_double", "ad_rewarded_result_double"});
        _subscriptions.push_back(_complex->UseStarting().Subscribe([this](ComplexButton&) { _events.push_back("starting"); }));
        // The balance is read inside the handler, so the text shows whether the ticket was still
        // there when the use completed.
        _subscriptions.push_back(_complex->UseCompleted().Subscribe([this](ComplexButton&, ButtonContainerBase& c, bool ok) {
            _events.push_back(std::string(&c == _tickets ? "tickets" : "video") + (ok ? " completed" : " failed") +
                              " with " + std::to_string(_save->GetTickets()) + " tickets");
        }));
    }
    void Click(WenButton& button) {
        auto pointer = Pointer();
        button.OnPointerClick(pointer);
    }

    TestSupport::TempDataFolder _folder;
    Game::GameSaveData* _save = nullptr;
    ComplexButton* _complex = nullptr;
    AdsButtonContainer* _video = nullptr;
    RewardedVideoButtonModule* _videoModule = nullptr;
    TicketsButtonContainer* _tickets = nullptr;
    WenButton* _ticketButton = nullptr;
    std::vector<std::string> _events;
    // Declared after `_events` and therefore destroyed before it, so the handlers' subscriptions
    // go before the list they write to.
    std::vector<Platform::Subscription> _subscriptions;
};

TEST_F(ComplexButtonTest, ATicketPaysFirstThenTheVideoTakesOver) {
    Build(1);
    EXPECT_EQ(_complex->ActiveButton(), _tickets);
    EXPECT_TRUE(_tickets->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_video->GetGameObject().ActiveSelf());
    Click(*_ticketButton);
    // The balance is still 1 at completion and 0 after the click. Spending the last ticket also
    // makes the parent choose again, which brings up the video.
    EXPECT_EQ(_events, (std::vector<std::string>{"starting", "tickets completed with 1 tickets"}))
        << "the reward is granted before the ticket is taken";
    EXPECT_EQ(_save->GetTickets(), 0);
    EXPECT_EQ(_complex->ActiveButton(), _video);
    EXPECT_TRUE(_video->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_tickets->GetGameObject().ActiveSelf());
}

TEST_F(ComplexButtonTest, AVideoClosedEarlyIsAFailedUse) {
    Build(0);
    EXPECT_EQ(_complex->ActiveButton(), _video);
    // The click only opens the ad, leaving it pending. The use ends when the ad is closed, here
    // with false for not watched to the end.
    Click(*_videoModule->Button());
    ASSERT_EQ(_ads->pending.size(), 1u);
    _ads->Close(false);
    EXPECT_EQ(_events, (std::vector<std::string>{"starting", "video failed with 0 tickets"}));
}

TEST_F(ComplexButtonTest, ATicketGoneBeforeThePressGrantsNothingAndShowsTheVideo) {
    Build(1);
    _save->SetTickets(0, "elsewhere");  // the hidden choice has not heard of it yet
    // Called directly on the container, which still is the active one although the balance has
    // dropped to 0. The use has to check the balance again: no event is raised, the balance does
    // not go below 0, and the choice is renewed.
    _tickets->UseButton();
    EXPECT_TRUE(_events.empty());
    EXPECT_EQ(_save->GetTickets(), 0);
    EXPECT_EQ(_complex->ActiveButton(), _video);
}

TEST_F(ComplexButtonTest, OfEqualPrioritiesTheLaterChildWins) {
    _save->SetTickets(0, "test");
    auto& root = GameObject::Create("Two videos");
    root.SetActive(false);
    auto& complex = root.AddComponent<ComplexButton>();
    std::vector<AdsButtonContainer*> containers;
    // Two containers of the same type have equal priority, so only the child order can decide.
    for (const char* name : {"First", "Second"}) containers.push_back(&root.CreateChild(name).AddComponent<AdsButtonContainer>());
    root.SetActive(true);
    EXPECT_EQ(complex.ActiveButton(), containers[1]);
    EXPECT_FALSE(containers[0]->GetGameObject().ActiveSelf());
}

TEST_F(ComplexButtonTest, ButtonPiecesBehave) {
    auto& object = GameObject::Create("Badge");
    object.AddComponent<WenButton>();
    auto& counter = object.AddComponent<ButtonWithCounter>();
    auto& text = object.AddComponent<Platform::Text>();
    text.SetText("editor");
    counter.SetCounterText(&text);
    // The counter already stands at 0, so this sets nothing and leaves the text alone; 4 differs
    // and is written.
    counter.SetCounter(0);
    EXPECT_EQ(text.GetText(), "editor") << "an equal value keeps the editor's text";
    counter.SetCounter(4);
    EXPECT_EQ(text.GetText(), "4");

    auto& pressObject = GameObject::Create("Press");
    auto& press = pressObject.AddComponent<UniformScalableButton>();
    int downs = 0;
    auto onDown = press.PressedDown().Subscribe([&](Platform::PointerEventData&) { ++downs; });
    press.SetInteractable(false);
    auto pointer = Pointer();
    press.OnPointerDown(pointer);
    // Tweens are moved on by hand here. A press that had got through would have changed the scale
    // by now, so an exact 1 shows that none was started.
    Platform::Tweening::TweenEngine::Instance().Tick(0, 0.2f);
    EXPECT_EQ(downs, 0) << "not interactable: the press never reaches the button";
    EXPECT_EQ(pressObject.GetTransform().LocalScale().x, 1);
    press.SetInteractable(true);
    press.OnPointerDown(pointer);
    Platform::Tweening::TweenEngine::Instance().Tick(0, 0.11f);
    EXPECT_EQ(downs, 1);
    // The enabled press shrinks the button to 0.9 of its size, reached within the 0.11 s tick.
    EXPECT_NEAR(pressObject.GetTransform().LocalScale().x, 0.9f, 1e-4);
}

}  // namespace
