// The deliveries' stack of cards and the skip popup, built from their content documents over a
// controller whose server answers at once.
#include "screens/CurrencyPackTransferViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/host/UICamera.h"
#include "platform/assets/SceneObjectResources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "screens/PopupsContent.h"
#include "screens/ResultScreenTestSupport.h"
#include "state/CurrencyPackTransfersSettings.h"
#include "state/GameSaveData.h"

namespace {

using Game::Currency;
using Game::CurrencyPackTransfer;
using Game::CurrencyPackTransfersController;
using Game::CurrencyPackTransferView;
using Game::CurrencyPackTransferViewsGroup;
using Platform::DateTime;

// A test fills the save with Pending, then builds the controller over it and, where cards are
// needed, the stack over the controller. Keep that order: each step works on what the one before
// it set up.
class CurrencyPackTransferViewsTest : public ResultScreenTests::ResultScreenTest {
protected:
    void SetUp() override {
        ResultScreenTest::SetUp();
        Game::PopupsContent::Register();
        // A gem skips 60 s of any delivery.
        _settings._transferSettings = {{Currency::Bucks, 60.0f, 3.0f}, {Currency::Gems, 60.0f, 0.125f}};
    }
    void TearDown() override {
        // The controller was built over the save and the fixture's settings, so it goes before the
        // base fixture is taken down.
        _controller.reset();
        ResultScreenTest::TearDown();
    }
    Game::GameSaveData& Save() { return *Game::GameSaveData::Instance(); }
    /// The controller over the save's deliveries; its server time is `server` when it starts.
    CurrencyPackTransfersController& Controller() {
        CurrencyPackTransfersController::Environment environment;
        environment.IsReachable = [] { return true; };
        // Answers inside the call itself, and only the first request; later ones get no callback,
        // so from then on the controller has to carry the time forward itself. The flag is not
        // reset, so a second controller in the same test would get no server time.
        environment.GetServerTime = [this](std::function<void(std::optional<DateTime>)> callback) {
            if (!_answered) callback(server);
            _answered = true;
        };
        _controller = std::make_unique<CurrencyPackTransfersController>(Save(), _settings, environment);
        return *_controller;
    }
    // Replaces the save's whole list. The order given here is the order of the cards, with the
    // newest last.
    void Pending(std::initializer_list<CurrencyPackTransfer> transfers) {
        Save().CurrencyPackTransfersData.PackTransfers = transfers;
    }
    /// The stack's template under a canvas of its own, initialised over the controller.
    CurrencyPackTransferViewsGroup& Group(CurrencyPackTransfersController& controller) {
        auto& canvas = Platform::GameObject::Create("DeliveriesCanvas");
        // Drawn by the interface camera, as the HUD is.
        auto& drawn = canvas.AddComponent<Platform::Canvas>();
        drawn.SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
        drawn.SetWorldCamera(Wendax::UICamera::Instance()->Camera());
        // The template is created as a child of the canvas, so its rects are resolved under a
        // canvas when the test maps taps to pixels.
        auto& object = Platform::Assets::SceneObjectResources::Instantiate(Game::CurrencyPackTransfersUIController::GroupPath,
                                                                          &canvas.GetTransform());
        auto* group = object.GetComponent<CurrencyPackTransferViewsGroup>();
        EXPECT_NE(nullptr, group) << "the document builds the stack";
        group->Initialize(controller, nullptr, {});
        return *group;
    }
    /// Frames for `seconds`.
    void Run(double seconds) {
        // Counts each Step as 0.01 s, so Run(0.1) is about ten frames.
        for (double done = 0; done < seconds; done += 0.01) Step();
    }

    Game::CurrencyPackTransfersSettings _settings;
    std::unique_ptr<CurrencyPackTransfersController> _controller;
    bool _answered = false;
    // A fixed time, from which the due times are given as offsets; this makes the countdown texts
    // predictable.
    const DateTime server = DateTime(2026, 5, 1, 12, 0, 0);
};

TEST_F(CurrencyPackTransferViewsTest, ThreeCardsShowTheNewestInFullATapExpandsThemAndTheyAreSelectableAfterTheAnimation) {
    // 3 h, 5 min and 9 s read "03:05:09", and 27 h read "27:00:00", as the hours are not turned
    // into days. The third delivery is due first but is still the newest, since its place in the
    // list decides and not its due time.
    Pending({{server.AddSeconds(3 * 3600 + 5 * 60 + 9), Currency::Bucks, 300},
             {server.AddSeconds(27 * 3600), Currency::Gems, 20},
             {server.AddSeconds(600), Currency::Bucks, 5}});
    auto& controller = Controller();
    auto& group = Group(controller);
    const auto& packs = group.Packs();
    ASSERT_EQ(3u, packs.size());
    EXPECT_FALSE(packs[0]->IsFullView());
    EXPECT_FALSE(packs[1]->IsFullView());
    EXPECT_TRUE(packs[2]->IsFullView());
    EXPECT_EQ("03:05:09", packs[0]->_timer->GetText());
    EXPECT_EQ("27:00:00", packs[1]->_timer->GetText());
    EXPECT_EQ("300", packs[0]->_amount->GetText());
    EXPECT_FALSE(packs[0]->_timer->GetGameObject().ActiveSelf()) << "a strip hides its countdown";

    // Collapsed, a card is not selectable: no popup opens.
    packs[2]->Select();
    EXPECT_FALSE(group.IsSkipPopupActive());

    // A tap on the stack, where the raycaster maps touches of its centre, expands it.
    const auto inside = Platform::RectTransformUtility::PixelCenter(*group._packsRoot);
    ASSERT_TRUE(inside.has_value());
    group.OnTapStarted(*inside);
    ASSERT_TRUE(group.IsExpanded());
    for (auto* pack : packs) EXPECT_TRUE(pack->IsFullView());
    EXPECT_FALSE(group.IsInteractable()) << "not before the spacing's animation ends";
    Run(0.1);
    EXPECT_FALSE(group.IsInteractable());
    // About 0.25 s after the tap. The animation therefore ends between 0.1 and 0.25 s, and the
    // spacing must then equal the expanded value exactly.
    Run(0.15);
    EXPECT_TRUE(group.IsInteractable());
    EXPECT_EQ(group._expandedPacksSpacing, group._packsLayoutGroup->Spacing);

    // A tap elsewhere collapses the stack at once for selection.
    group.OnTapStarted(*inside + Platform::Vector2{0, -2000});
    ASSERT_FALSE(group.IsExpanded());
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(packs[0]->IsFullView());
    EXPECT_TRUE(packs[2]->IsFullView());
}

TEST_F(CurrencyPackTransferViewsTest, ANewCardGrowsInFullAndAReceivedOneShrinksAwayGivingTheFullViewBack) {
    Pending({{server.AddSeconds(600), Currency::Bucks, 5}});
    auto& controller = Controller();
    auto& group = Group(controller);
    ASSERT_EQ(1u, group.Packs().size());
    controller.AddCurrencyPackTransfer(Currency::Bucks, 100);
    ASSERT_EQ(2u, group.Packs().size());
    // Both cards are read after the addition, when the new one stands at the end and the first has
    // moved down to a strip.
    auto* older = group.Packs()[0];
    auto* newest = group.Packs()[1];
    EXPECT_TRUE(newest->IsFullView());
    EXPECT_FALSE(older->IsFullView()) << "the previous newest becomes a strip";
    // Read before a frame has run, so this is the scale the growth starts from.
    EXPECT_EQ(0.0f, newest->_content->GetTransform().LocalScale().x) << "it grows from nothing";
    Run(0.3);
    EXPECT_FLOAT_EQ(1.0f, newest->_content->GetTransform().LocalScale().x);
    EXPECT_FLOAT_EQ(newest->_fullViewHeight, newest->_root->PreferredHeight);

    // The balance is kept and compared by difference, so the test does not depend on what the save
    // starts with.
    const auto bucks = Save().GetCurrency(Currency::Bucks);
    // The reference turns false once the card is destroyed, whereas the raw pointer `newest` would
    // dangle and must not be used after that.
    const Platform::ObjectRef<CurrencyPackTransferView> received(newest);
    controller.RetrieveCurrencyPackTransfer(newest->Transfer(), false);
    EXPECT_EQ(bucks + 100, Save().GetCurrency(Currency::Bucks));
    // The card leaves the list at once, while its object lives on until it has shrunk. Code that
    // walks Packs() therefore does not meet a card on its way out.
    ASSERT_EQ(1u, group.Packs().size());
    EXPECT_EQ(older, group.Packs()[0]);
    EXPECT_TRUE(older->IsFullView()) << "the card left returns to full view";
    Run(0.16);
    ASSERT_TRUE(received);
    EXPECT_LT(received->_content->GetTransform().LocalScale().x, 1.0f) << "it shrinks";
    Run(0.2);
    EXPECT_FALSE(received) << "and goes once shrunk";

    // A delivery without a card changes nothing in the stack.
    const CurrencyPackTransfer unseen{server.AddSeconds(900), Currency::Gems, 4};
    // Pushed straight into the controller's list, past AddCurrencyPackTransfer, so the stack has
    // not made a card for it.
    controller.GetCurrencyPackTransfers().push_back(unseen);
    controller.RetrieveCurrencyPackTransfer(unseen, false);
    EXPECT_EQ(1u, group.Packs().size());
}

TEST_F(CurrencyPackTransferViewsTest, TheSkipPopupPaysTheGemsOfTheTimeLeftAndReceivesTheDelivery) {
    Pending({{server.AddSeconds(100), Currency::Bucks, 5}});
    auto& controller = Controller();
    auto& group = Group(controller);
    // ChangeCurrency takes a difference, so 10 minus the current balance leaves exactly 10 gems.
    // It comes before the subscription, which keeps this change out of the recorded placements.
    Save().ChangeCurrency(Currency::Gems, 10 - Save().GetCurrency(Currency::Gems), "test");
    const auto bucks = Save().GetCurrency(Currency::Bucks);
    std::vector<std::string> gemPlacements;
    // Receiving the delivery changes the bucks too, so only changes of gems are recorded. The
    // subscription is held until the test ends.
    auto spent = Save().CurrencyChanged.Subscribe([&](std::int32_t index, std::int32_t, std::int32_t, const std::string& placement) {
        if (index == static_cast<std::int32_t>(Currency::Gems)) gemPlacements.push_back(placement);
    });
    // A single card is selectable while collapsed.
    group.Packs()[0]->_button->Press();
    ASSERT_TRUE(group.IsSkipPopupActive());
    auto* popup = Platform::SceneManager::FindFirstObjectByType<Game::CurrencyPackTransferSkipPopup>();
    ASSERT_TRUE(StepUntil([&] {
        // The popup is looked up on each try and pressed only once it is interactable.
        popup = Platform::SceneManager::FindFirstObjectByType<Game::CurrencyPackTransferSkipPopup>();
        return popup && popup->Interactable();
    }));
    EXPECT_EQ("5", popup->_amount->GetText());
    // Just under 100 s at 60 s a gem is about 1.67, rounded up to 2.
    EXPECT_EQ("2", popup->_skipPrice->GetText()) << "a little under 100 s at 60 s a gem";
    popup->_skipButton->Press();
    // 10 gems less 2. The payment and the delivery are both done within the press, while the popup
    // takes further frames to close.
    EXPECT_EQ(8, Save().GetCurrency(Currency::Gems));
    EXPECT_EQ(bucks + 5, Save().GetCurrency(Currency::Bucks));
    EXPECT_TRUE(controller.GetCurrencyPackTransfers().empty());
    ASSERT_TRUE(StepUntil([&] { return !group.IsSkipPopupActive(); })) << "the popup closed";
    EXPECT_EQ(nullptr, Platform::SceneManager::FindFirstObjectByType<Game::CurrencyPackTransferSkipPopup>());
    // Exactly one change of gems, under the popup's placement: the price is taken once.
    EXPECT_EQ(std::vector<std::string>{"currency_pack_transfer_skip_popup"}, gemPlacements);
}

TEST_F(CurrencyPackTransferViewsTest, TheSkipPopupClosesOnceItsDeliveryIsReceivedAndNotForAnotherOne) {
    Pending({{server.AddSeconds(5), Currency::Bucks, 5}, {server.AddSeconds(3600), Currency::Gems, 4}});
    auto& controller = Controller();
    // Both are copies. Retrieving a delivery changes the controller's list, and a reference into
    // it could then point to another entry or to none.
    const auto mine = controller.GetCurrencyPackTransfers()[0];
    const auto other = controller.GetCurrencyPackTransfers()[1];
    bool closed = false;
    Game::CurrencyPackTransferSkipPopup::Open({mine, &controller}, [&] { closed = true; });
    ASSERT_TRUE(StepUntil([&] {
        auto* popup = Platform::SceneManager::FindFirstObjectByType<Game::CurrencyPackTransferSkipPopup>();
        return popup && popup->Interactable();
    }));
    controller.RetrieveCurrencyPackTransfer(other, false);
    // Time for a wrongly triggered close to show, yet short enough that the delivery due after 5 s
    // is still pending.
    Run(0.5);
    EXPECT_FALSE(closed) << "another delivery, and this one not due yet";
    // The delivery must be due by the controller's own clock before the next call can be expected
    // to hand it over.
    ASSERT_TRUE(StepUntil([&] { return controller.GetCurrentDateTime() >= mine.GetTime; }));
    controller.TryRetrieveCurrencyPackTransfers({mine});
    EXPECT_TRUE(StepUntil([&] { return closed; }));
}

}  // namespace
