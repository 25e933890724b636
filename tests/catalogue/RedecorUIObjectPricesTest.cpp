// The price views and purchase buttons with their pools (last pushed first, re-stretched under the
// new parent, the first config of a type), the complex button's placements and its failed video,
// the rising label, and the toggle button's clicks and colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/RedecorUIObjectPrices.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "support/TempDataFolder.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/KitTestSupport.h"
#include "ui/kit/RewardedVideoButtonModule.h"

namespace {

using namespace Game;
using Platform::GameObject;
using P = RedecorObjectPriceType;
using Source = RedecorObjectsCatalogSource;

// Gives the new object its RectTransform before T, so that a component which looks for one when it
// is added finds it.
template <class T>
T& Child(GameObject& parent, const std::string& name) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Platform::RectTransform>();
    return object.AddComponent<T>();
}

/// A price view template of the kind, with its group on its own object.
template <class T>
T& PriceTemplate(GameObject& templates, const std::string& name, P type) {
    // The template keyword is needed because view has a dependent type. The amount text is set
    // under if constexpr because a plain if would still have to compile for
    // RedecorUIObjectADPrice, which is passed here too.
    auto& view = Child<T>(templates, name);
    view._root = view.template GetComponent<Platform::RectTransform>();
    view._canvasGroup = &view.GetGameObject().template AddComponent<Platform::CanvasGroup>();
    view.PriceType = type;
    if constexpr (std::is_same_v<T, RedecorUIObjectMoneyPrice>) view._amount = &Child<Platform::Text>(view.GetGameObject(), "Amount");
    return view;
}

class PricesFactoryTest : public KitTests::KitTest {
protected:
    // Sets up a factory with an empty pool, three templates and two anchors in separate cells, so
    // a test can pull a view under one parent and see it move to another.
    void SetUp() override {
        KitTest::SetUp();
        auto& root = GameObject::Create("Prices");
        factory = &root.AddComponent<RedecorUIObjectPricesFactory>();
        factory->_objectPricesRoot = &Child<Platform::RectTransform>(root, "Pool");
        auto& templates = GameObject::Create("Templates");
        // The holder is switched off before the templates are added, so they are never active in
        // the hierarchy. Views that are pulled have to be activated by the factory.
        templates.SetActive(false);
        money = &PriceTemplate<RedecorUIObjectMoneyPrice>(templates, "Money", P::Money);
        otherMoney = &PriceTemplate<RedecorUIObjectMoneyPrice>(templates, "Other money", P::Money);
        ad = &PriceTemplate<RedecorUIObjectADPrice>(templates, "Ad", P::AD);
        // Money is listed twice, with the other template last, so that a lookup taking the last
        // match would give a different view. Gems has no entry, which makes a pull of that type
        // return null.
        factory->_objectPriceConfigs = {{P::Money, money}, {P::AD, ad}, {P::Money, otherMoney}};
        for (const char* name : {"First", "Second"}) anchors.push_back(&Child<Platform::RectTransform>(GameObject::Create("Cell"), name));
    }

    RedecorUIObjectPricesFactory* factory = nullptr;
    RedecorUIObjectMoneyPrice* money = nullptr;
    RedecorUIObjectMoneyPrice* otherMoney = nullptr;
    RedecorUIObjectADPrice* ad = nullptr;
    std::vector<Platform::RectTransform*> anchors;
};

TEST_F(PricesFactoryTest, APushedViewComesBackReinitializedAndStretchedUnderTheNewParent) {
    auto* first = factory->PullObjectPrice(P::Money, 300, *anchors[0]);
    ASSERT_NE(first, nullptr);
    // The templates are named "Money" and "Other money", so the name of the pulled view tells
    // which config it was made from.
    EXPECT_EQ(first->GetGameObject().Name().find("Other"), std::string::npos) << "the first config of the type";
    EXPECT_EQ(dynamic_cast<RedecorUIObjectMoneyPrice*>(first)->_amount->GetText(), "300");
    // The pose is spoiled on purpose before the push. Without this, the zero position and size
    // checked after the second pull could simply be left over from the first one.
    first->Root()->SetAnchoredPosition({5, 5});
    first->Root()->SetSizeDelta({40, 40});
    factory->PushObjectPrice(*first);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), &factory->_objectPricesRoot->GetTransform());

    // The pushed view is taken before a new one is made, and the new amount replaces the old: the
    // text goes from 300 to 1250 on the same object.
    auto* again = factory->PullObjectPrice(P::Money, 1250, *anchors[1]);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());
    EXPECT_EQ(again->GetTransform().Parent(), &anchors[1]->GetTransform());
    EXPECT_EQ(dynamic_cast<RedecorUIObjectMoneyPrice*>(again)->_amount->GetText(), "1250");
    EXPECT_EQ(again->Root()->AnchoredPosition(), Platform::Vector2(0, 0));
    EXPECT_EQ(again->Root()->SizeDelta(), Platform::Vector2(0, 0));
    EXPECT_EQ(again->Root()->AnchorMin(), Platform::Vector2(0, 0));
    EXPECT_EQ(again->Root()->AnchorMax(), Platform::Vector2(1, 1));

    auto* other = factory->PullObjectPrice(P::Money, 1, *anchors[0]);
    EXPECT_NE(other, first) << "the pool was empty again";
    EXPECT_EQ(factory->PullObjectPrice(P::Gems, 1, *anchors[0]), nullptr) << "no config for gems";
    auto* video = factory->PullObjectPrice(P::AD, 0, *anchors[0]);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->PriceType, P::AD);
}

TEST_F(PricesFactoryTest, ShowAndHideRunFromTheHiddenPoseOnUnscaledTime) {
    auto* view = factory->PullObjectPrice(P::Money, 10, *anchors[0]);
    auto* group = view->_canvasGroup.Get();
    // Starting from the fully shown state gives Hide something to change; otherwise an alpha of 0
    // could be the state the view was pulled in.
    view->ShowImmediate();
    EXPECT_EQ(group->Alpha(), 1.0f);
    view->Hide(0.2f);
    // A step of 0.25 s outlasts the 0.2 s animation, so the values compared are its end values.
    // Alpha and scale both belong to the canvas group's object, and both must come back to 1 on
    // Show.
    KitTests::TickUnscaled(0.25);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-5f);
    EXPECT_NEAR(group->GetTransform().LocalScale().x, 0.0f, 1e-5f);
    view->Show(0.2f);
    KitTests::TickUnscaled(0.25);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-5f);
    EXPECT_NEAR(group->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

/// A complex purchase button over a video container, as a template would hold it.
class ComplexPurchaseButtonTest : public KitTests::KitTest {
protected:
    // The components are joined while the root is inactive, and it is switched on only once the
    // video has its button and the complex button its ComplexButton. Anything that runs on
    // activation thus finds those references set.
    void SetUp() override {
        KitTest::SetUp();
        // The provider has to be set before Instance is used on the next line. Tickets start at
        // zero, the balance with which a press leads to a pending ad in the click test.
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        Game::GameSaveData::Instance()->SetTickets(0, "test");
        auto& root = GameObject::Create("Complex purchase");
        root.SetActive(false);
        root.AddComponent<Platform::RectTransform>();
        complex = &root.AddComponent<Wendax::UI::ComplexButton>();
        auto& videoObject = root.CreateChild("Video");
        videoObject.AddComponent<Wendax::UI::WenButton>();
        module = &videoObject.AddComponent<Wendax::UI::RewardedVideoButtonModule>();
        video = &videoObject.AddComponent<Wendax::UI::AdsButtonContainer>();
        video->SetButton(module);
        button = &root.AddComponent<RedecorUIObjectComplexButton>();
        button->_button = complex;
        root.SetActive(true);
        clicked = button->ButtonClicked().Subscribe([this](RedecorUIObjectButtonBase&) { ++clicks; });
    }

    // Being the first of these members, the folder exists before SetUp creates the save data and
    // is removed after the other members are gone.
    TestSupport::TempDataFolder _folder;
    Wendax::UI::ComplexButton* complex = nullptr;
    Wendax::UI::RewardedVideoButtonModule* module = nullptr;
    Wendax::UI::AdsButtonContainer* video = nullptr;
    RedecorUIObjectComplexButton* button = nullptr;
    int clicks = 0;
    // Holds the subscription for the life of the fixture. It is declared after clicks, so it is
    // destroyed first and the handler cannot touch a counter that no longer exists.
    Platform::Subscription clicked;
};

TEST_F(ComplexPurchaseButtonTest, ThePlacementFollowsTheSourceAndARandomObjectHasItsOwn) {
    struct Case {
        Source source;
        bool random;
        const char* placement;
    } cases[] = {
        {Source::Ingame, false, "ad_rewarded_get_furniture_level"},
        {Source::Meta, false, "ad_rewarded_get_furniture_meta"},
        {Source::Store, false, "ad_rewarded_get_furniture_store"},
        {Source::Meta, true, "ad_rewarded_get_furniture_random"},
        {Source::None, true, "ad_rewarded_get_furniture_random"},
    };
    // One button is initialized again for each row, so every call must overwrite the placement of
    // the row before. The random flag outranks the source: Meta with it gives the random placement
    // and not the meta one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placement);
        button->Initialize({P::AD, 0, 1}, c.source, c.random);
        EXPECT_EQ(video->Config().adsPlacement, c.placement);
        EXPECT_EQ(video->Config().ticketsPlacement, c.placement);
        EXPECT_EQ(button->Source(), c.source);
        EXPECT_EQ(button->PriceType, P::AD);
    }
    // None has no placement of its own. It worked in the last row only because the random flag was
    // set; without the flag the lookup throws.
    EXPECT_THROW(button->Initialize({P::AD, 0, 1}, Source::None, false), Platform::KeyNotFoundException);
}

TEST_F(ComplexPurchaseButtonTest, OnlyAWatchedVideoClicks) {
    button->Initialize({P::AD, 0, 1}, Source::Ingame, false);
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        auto pointer = Platform::PointerEventData{};
        pointer.Button = Platform::InputButton::Left;
        module->Button()->OnPointerClick(pointer);
        // The count must be 1 in both rounds. In the second round this also shows that closing the
        // first video removed its request and left the button able to ask for another.
        ASSERT_EQ(_ads->pending.size(), 1u);
        _ads->Close(watched);
    }
    EXPECT_EQ(clicks, 1);
}

class ButtonsFactoryTest : public KitTests::KitTest {};

TEST_F(ButtonsFactoryTest, AMoneyButtonShowsTheAmountAndHandsItToItsLabelAndClicksAsItsButton) {
    auto& templates = GameObject::Create("Templates");
    templates.SetActive(false);
    auto& money = Child<RedecorUIObjectMoneyButton>(templates, "Money");
    money._root = money.GetComponent<Platform::RectTransform>();
    money._canvasGroup = &money.GetGameObject().AddComponent<Platform::CanvasGroup>();
    money._button = &money.GetGameObject().AddComponent<Wendax::UI::WenButton>();
    money._priceAmount = &Child<Platform::Text>(money.GetGameObject(), "Amount");
    // The label is a child of the button and not a separate template, so copying the button copies
    // the label with it. The copy's reference must then lead to its own child, or all pulled
    // buttons would write their amounts into one shared label.
    auto& label = Child<RedecorUIObjectButtonVFX>(money.GetGameObject(), "Rising");
    label._priceAmount = &Child<Platform::Text>(label.GetGameObject(), "Amount");
    label._contentGroup = &label.GetGameObject().AddComponent<Platform::CanvasGroup>();
    money._vfxTemplate = &label;
    auto& poolObject = GameObject::Create("Buttons");
    auto& factory = poolObject.AddComponent<RedecorUIObjectButtonsFactory>();
    factory._objectButtonsRoot = &Child<Platform::RectTransform>(poolObject, "Pool");
    factory._objectButtonsConfigs = {{P::Money, &money}};
    auto& anchor = Child<Platform::RectTransform>(GameObject::Create("Cell"), "Anchor");

    // One amount reaches two texts: 450 is shown on the button and also handed to the label that
    // rises from it.
    auto* pulled = factory.PullObjectButton({P::Money, 450, 1}, Source::Meta, false, anchor);
    ASSERT_NE(pulled, nullptr);
    auto* copy = dynamic_cast<RedecorUIObjectMoneyButton*>(pulled);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->_priceAmount->GetText(), "450");
    ASSERT_NE(copy->VfxTemplate(), nullptr);
    EXPECT_NE(copy->VfxTemplate(), &label) << "the copy's own label";
    EXPECT_EQ(copy->VfxTemplate()->_priceAmount->GetText(), "450");
    EXPECT_EQ(factory.PullObjectButton({P::AD, 0, 1}, Source::Meta, false, anchor), nullptr);

    int clicks = 0;
    // The event passes the button as its base type, so the address is compared to make sure that
    // the sender is the pulled copy and not the template.
    auto clicked = copy->ButtonClicked().Subscribe([&](RedecorUIObjectButtonBase& b) {
        EXPECT_EQ(&b, copy);
        ++clicks;
    });
    copy->_button->Press();
    EXPECT_EQ(clicks, 1);
    // A press on a button that is not interactable raises no event, so the count stays at 1.
    copy->SetInteractable(false);
    copy->_button->Press();
    EXPECT_EQ(clicks, 1);

    factory.PushObjectButton(*copy);
    // The pushed button is reused even though the source is now a different one, because the pool
    // goes by price type. Its text must change from 450 to 99.
    EXPECT_EQ(factory.PullObjectButton({P::Money, 99, 1}, Source::Ingame, false, anchor), copy);
    EXPECT_EQ(copy->_priceAmount->GetText(), "99");
}

TEST_F(ButtonsFactoryTest, TheRisingLabelFloatsUpFadesAndGoesAway) {
    auto& root = GameObject::Create("Label");
    root.AddComponent<Platform::RectTransform>();
    auto& label = root.AddComponent<RedecorUIObjectButtonVFX>();
    label._contentGroup = &Child<Platform::CanvasGroup>(root, "Content");
    label.HideVFXImmediate();
    // The height is read after the label is put into its hidden pose, so the rise is measured from
    // where the animation begins.
    const float y = label._contentGroup->GetTransform().Position().y;
    // The label destroys its own object at the end, which leaves root and label dangling. This
    // reference turns null instead, so it is the one thing that may be asked after the last step.
    Platform::ObjectRef<GameObject> handle(&root);
    label.ShowVFX();
    KitTests::TickUnscaled(0.2);
    EXPECT_NEAR(label._contentGroup->Alpha(), 1.0f, 1e-5f) << "still waiting to fade";
    EXPECT_TRUE(label._contentGroup->GetGameObject().ActiveSelf());
    EXPECT_GT(label._contentGroup->GetTransform().Position().y, y + 25.0f) << "rising";
    EXPECT_GT(label._contentGroup->GetTransform().LocalScale().x, 1.5f) << "growing";
    // Together with the first 0.2 s this makes 0.55 s, past the end of the animation. The frame
    // that follows lets the destruction take effect before the reference is read.
    KitTests::TickUnscaled(0.35);
    RunFrames(1);
    EXPECT_EQ(handle.Get(), nullptr) << "destroyed once shown";
}

class CatalogToggleTest : public KitTests::KitTest {};

TEST_F(CatalogToggleTest, TwoClicksActivateThenDeactivateAndSettingTheFlagChangesNoColour) {
    const Platform::Color on{0, 1, 0, 1}, off{1, 0, 0, 1};
    auto& root = GameObject::Create("Toggle");
    root.SetActive(false);
    root.AddComponent<Platform::RectTransform>();
    auto& toggle = root.AddComponent<RedecorObjectCatalogButton>();
    toggle._button = &root.AddComponent<Wendax::UI::WenButton>();
    toggle._background = &Child<Platform::Image>(root, "Background");
    toggle._activeBackgroundColor = on;
    toggle._inactiveBackgroundColor = off;
    root.SetActive(true);
    // Reset brings the background to the inactive colour, which gives the checks below a known
    // start.
    toggle.Reset();
    EXPECT_EQ(toggle._background->GetColor(), off);

    // Only a click repaints the background; setting the flag leaves the colour as it was. The flag
    // is put back to false afterwards so that the first press activates the toggle.
    toggle.SetIsActive(true);
    EXPECT_TRUE(toggle.IsActive());
    EXPECT_EQ(toggle._background->GetColor(), off) << "the flag alone";
    toggle.SetIsActive(false);

    toggle._button->Press();
    EXPECT_TRUE(toggle.IsActive());
    // The pulse is at its largest, 1.1, after 0.15 s. The next 0.2 s bring the total to 0.35 s, by
    // when the scale is back at 1 and the colour has fully changed, so the colour can be compared
    // exactly.
    KitTests::TickUnscaled(0.15);
    EXPECT_NEAR(toggle.GetTransform().LocalScale().x, 1.1f, 1e-3f) << "the pulse's peak";
    KitTests::TickUnscaled(0.2);
    EXPECT_EQ(toggle._background->GetColor(), on);
    EXPECT_NEAR(toggle.GetTransform().LocalScale().x, 1.0f, 1e-4f);

    toggle._button->Press();
    EXPECT_FALSE(toggle.IsActive());
    KitTests::TickUnscaled(0.35);
    EXPECT_EQ(toggle._background->GetColor(), off);
}

}  // namespace
