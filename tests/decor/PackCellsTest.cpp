// The decoration cells and the pack-opening screen's pieces: previews from rendered icons or the
// 3D preview (unloaded only when set up), selection heights, badges, the multiple-open buttons
// with their fades, the 3D pack's looks and clips, and the information panel's close.
#include "decor/AnimatedGatchaPack.h"
#include "decor/OpenInventoryPackParts.h"
#include "decor/PackCells.h"
#include "decor/RedecorVariant.h"

#include <gtest/gtest.h>

#include "decor/DecorTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using namespace Game;
using DecorTests::FurnitureCategory;
using DecorTests::FurnitureObject;
using Platform::GameObject;

// Reads the object's own switch and not its parents', so a view counts as shown even under an
// inactive parent.
template <class T>
bool Shown(const Platform::ObjectRef<T>& view) {
    return view->GetGameObject().ActiveSelf();
}

class PackCellsTest : public DecorTests::DecorTest {
protected:
    // Sets up the two ways a cell can be drawn: one object has a rendered icon in the fake views,
    // the other has none and must fall back to the 3D preview.
    void SetUp() override {
        DecorTest::SetUp();
        // Hands out a pointer to a member of the fixture, which is why TearDown takes it back
        // before the member is destroyed.
        DecorLinks::SetCatalogueViews(&_views);
        auto& furniture = DecorTests::UseFurniture(R"({"_categories": [)" +
                                                   FurnitureCategory("Sofa", RedecorCategoryType::Sofa,
                                                                     {FurnitureObject("sofa", 19, 1, 100, R"("_tier": 2)"), FurnitureObject("rendered", 19)}) +
                                                   "]}");
        // The order in the category follows the text above: the tiered sofa first, the one with an
        // icon second.
        _sofa = furniture.GetCategory(RedecorCategoryType::Sofa)->Objects()[0];
        _rendered = furniture.GetCategory(RedecorCategoryType::Sofa)->Objects()[1];
        // The texture is null, so the quarter-sized UV rectangle is what lets a test see that the
        // icon came from here.
        _views.icons["rendered"] = ItemTexture{nullptr, Platform::Rect(0.5f, 0.0f, 0.25f, 0.25f)};
    }
    void TearDown() override {
        // Cleared before the base class tears down, so nothing that goes away there can reach the
        // fake views through the link.
        DecorLinks::SetCatalogueViews(nullptr);
        DecorTest::TearDown();
    }

    // Builds a cell with the three views that InitContent chooses between: the preview, the icon
    // and the tier background.
    RedecorNewItem& NewItemCell() {
        auto& root = GameObject::Create("Cell");
        auto& cell = root.AddComponent<RedecorNewItem>();
        cell._root = &root.AddComponent<Platform::RectTransform>();
        cell._content = &root.CreateChild("Preview").AddComponent<DecorTests::RecordingPreview>();
        cell._contentView = &root.CreateChild("Icon").AddComponent<Platform::RawImage>();
        cell._tierBackground = &root.CreateChild("Tier").AddComponent<DecorTests::RecordingTierBackground>();
        return cell;
    }
    // The cast holds for cells from NewItemCell, whose content is a RecordingPreview.
    static DecorTests::RecordingPreview& Preview(RedecorNewItem& cell) { return static_cast<DecorTests::RecordingPreview&>(*cell._content); }

    DecorTests::FakeCatalogueViews _views;
    std::shared_ptr<RedecorLibraryObject> _sofa, _rendered;
};

TEST_F(PackCellsTest, NewItemShowsARenderedIconOrLoadsAndLaterUnloadsThePreview) {
    auto& iconCell = NewItemCell();
    iconCell.InitContent(_rendered, {}, false, false, true);
    EXPECT_TRUE(Shown(iconCell._contentView));
    EXPECT_FALSE(Shown(iconCell._content));
    EXPECT_FLOAT_EQ(iconCell._contentView->UVRect().x, 0.5f);
    // Clearing has to remember which way the content was shown, because an unload without a
    // matching load would reach a preview that was never set up.
    iconCell.ClearContent();
    EXPECT_TRUE(Preview(iconCell).calls->empty()) << "no preview was loaded, none is unloaded";

    auto& previewCell = NewItemCell();
    previewCell.InitContent(_sofa, {0.0f, 30.0f, 0.0f}, false, false, true);
    EXPECT_FALSE(Shown(previewCell._contentView));
    EXPECT_TRUE(Shown(previewCell._content));
    // The tier in the text counts from zero, so 2 comes out as Tier3.
    EXPECT_EQ(static_cast<DecorTests::RecordingTierBackground&>(*previewCell._tierBackground).tier, RedecorObjectTier::Tier3);
    const auto& options = Preview(previewCell).last;
    EXPECT_TRUE(options.RenderToTexture);
    EXPECT_EQ(options.SortingOrder, 2);
    // The colour channel is given in bytes: 208 / 255 is about 0.816.
    EXPECT_FLOAT_EQ(options.ShadowColor.r, 208.0f / 255.0f);
    EXPECT_FLOAT_EQ(options.ShadowColor.a, 0.5f);
    // The list of calls is taken before the cell is destroyed, because it is read after the
    // preview that wrote it is gone.
    const auto calls = Preview(previewCell).calls;
    Platform::Object::Destroy(&previewCell.GetGameObject());
    // The destruction is carried out by the frame, so the unload cannot be checked before it.
    RunFrames(1);
    EXPECT_EQ(*calls, (std::vector<std::string>{"initialize sofa", "unload"})) << "destroying the cell unloads once";
}

TEST_F(PackCellsTest, PackVariantSelectionHeightBadgeAndClick) {
    auto& root = GameObject::Create("Pack cell");
    auto& cell = root.AddComponent<RedecorPackVariant>();
    cell._root = &root.AddComponent<Platform::RectTransform>();
    // The height before selection; the selected height is measured from it.
    cell._root->SetSizeDelta({200.0f, 298.0f});
    cell._selectedOutline = &root.CreateChild("Outline").AddComponent<Platform::Image>();
    cell._invalidBadge = &root.CreateChild("Invalid").AddComponent<Platform::Image>();
    cell._button = &root.CreateChild("Button").AddComponent<Wendax::UI::WenButton>();
    // The test works on a copy, as the screens do with their templates, so the copied fields must
    // point at the copy's own children.
    auto& copy = Platform::Object::Instantiate(cell);
    copy.InitContent(InventoryPackType::Furniture_Kitchen, true);
    EXPECT_TRUE(copy.IncorrectRoomType());
    EXPECT_TRUE(Shown(copy._invalidBadge));
    int selections = 0;
    // Counts a selection only if it carries the copy itself; an event raised for the template
    // would add 0.
    auto subscription = copy.OnSelected().Subscribe([&](RedecorPackVariant& selected) { selections += &selected == &copy; });
    copy.Button()->Press();
    EXPECT_EQ(selections, 1) << "the copy's own button";
    copy.SetSelected(true);
    // Selecting twice must add the 25 once: 298 + 25 = 323, and not 348.
    copy.SetSelected(true);
    EXPECT_FLOAT_EQ(copy.Root()->SizeDelta().y, 323.0f);
    EXPECT_FLOAT_EQ(copy.Root()->SizeDelta().x, 200.0f);
    copy.SetSelected(false);
    // Deselecting returns to the starting height, so repeated selection does not make the cell
    // creep.
    EXPECT_FLOAT_EQ(copy.Root()->SizeDelta().y, 298.0f);
    EXPECT_FALSE(Shown(copy._selectedOutline));
}

TEST_F(PackCellsTest, TabBadgeShowsPositiveCountsOnly) {
    auto& root = GameObject::Create("Tab");
    auto& tab = root.AddComponent<BigCatalogTabItem>();
    tab._innerColor = &root.CreateChild("Inner").AddComponent<Platform::Image>();
    tab._notificationBadge = &root.CreateChild("Badge").AddComponent<Platform::Image>();
    tab._countText = &root.CreateChild("Count").AddComponent<Platform::Text>();
    tab.SetNotificationCount(3);
    EXPECT_TRUE(Shown(tab._notificationBadge));
    EXPECT_EQ(tab._countText->GetText(), "3");
    // Zero and a negative count both hide the badge and leave the text untouched, so a hidden
    // badge still carries the old 3.
    for (int count : {0, -2}) {
        tab.SetNotificationCount(count);
        EXPECT_FALSE(Shown(tab._notificationBadge)) << count;
        EXPECT_EQ(tab._countText->GetText(), "3") << "the last text stays";
    }
    // The inner colour marks an unselected tab, so it is the inverse of the selection.
    tab.SetSelected(true);
    EXPECT_FALSE(Shown(tab._innerColor));
    tab.SetSelected(false);
    EXPECT_TRUE(Shown(tab._innerColor));
}

// Builds a fresh set of buttons with its template, still without any created buttons; a test calls
// CreateButtons next.
OpenInventoryPack_OpenButtons& OpenButtons() {
    auto& root = GameObject::Create("Open buttons");
    auto& buttons = root.AddComponent<OpenInventoryPack_OpenButtons>();
    buttons._container = &root.CreateChild("Container").AddComponent<Platform::RectTransform>();
    auto& prototypeObject = root.CreateChild("Template");
    // Added before the button component because the widths set on the copies are read from this
    // rectangle.
    prototypeObject.AddComponent<Platform::RectTransform>();
    auto& prototype = prototypeObject.AddComponent<OpenInventoryPackButton>();
    prototype._button = &prototypeObject.AddComponent<Wendax::UI::WenButton>();
    prototype._countText = &prototypeObject.CreateChild("Text").AddComponent<Platform::Text>();
    prototype._fade = &prototypeObject.CreateChild("Fade").AddComponent<Platform::Image>();
    buttons._buttonTemplate = &prototype;
    return buttons;
}

TEST_F(PackCellsTest, MultipleOpenCountsFallBackToOneFiveTen) {
    // An empty list and one of four entries are both replaced by the default as a whole, and not
    // cut to length; a list of two is taken as it is.
    const std::vector<std::vector<std::int32_t>> lists = {{}, {1, 2, 3, 4}, {2, 4}};
    const std::vector<std::vector<std::int32_t>> expected = {{1, 5, 10}, {1, 5, 10}, {2, 4}};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // A new object for each list, so buttons from the round before cannot be counted.
        auto& buttons = OpenButtons();
        buttons.CreateButtons(lists[i]);
        std::vector<std::int32_t> counts;
        for (const auto& button : buttons.Buttons()) counts.push_back(button->Count());
        EXPECT_EQ(counts, expected[i]) << i;
    }
}

TEST_F(PackCellsTest, ButtonsAboveTheHeldPacksAreFadedAndCannotBePressed) {
    auto& buttons = OpenButtons();
    buttons.CreateButtons({1, 5, 10});
    std::vector<std::int32_t> clicks;
    auto subscription = buttons.OnButtonClick().Subscribe([&](std::int32_t count) { clicks.push_back(count); });
    // With 3 held, only the button for 1 stays clear; those for 5 and 10 are faded.
    buttons.UpdateButtons(3);
    for (const auto& button : buttons.Buttons()) {
        EXPECT_EQ(Shown(button->_fade), button->Count() > 3) << button->Count();
        // All three are pressed, so the single recorded click shows that the fade also blocks the
        // press.
        button->Button()->Press();
    }
    EXPECT_EQ(clicks, std::vector<std::int32_t>{1});
    EXPECT_EQ(buttons.Buttons()[0]->_countText->GetText(), "open_key X1") << "the key while localization is not ready";
    // Only the first button carries the word for opening; the others show the bare count.
    EXPECT_EQ(buttons.Buttons()[1]->_countText->GetText(), "X5");
    // The widths follow the same split: the first button has the main width, the last the
    // secondary one.
    EXPECT_FLOAT_EQ(buttons.Buttons()[0]->GetComponent<Platform::RectTransform>()->SizeDelta().x, buttons.Buttons()[0]->_mainButtonWidth);
    EXPECT_FLOAT_EQ(buttons.Buttons()[2]->GetComponent<Platform::RectTransform>()->SizeDelta().x, buttons.Buttons()[2]->_secondaryButtonWidth);
    // Holding exactly 10 is enough for the button for 10. The same buttons are updated in place,
    // so the subscription made earlier still hears the press.
    buttons.UpdateButtons(10);
    buttons.Buttons()[2]->Button()->Press();
    EXPECT_EQ(clicks, (std::vector<std::int32_t>{1, 10}));
}

class GatchaPackTest : public DecorTests::DecorTest {
protected:
    // Builds a pack with two known types. Their order matters, because the first entry is the one
    // used for a type that has no entry.
    void SetUp() override {
        DecorTest::SetUp();
        auto& root = GameObject::Create("Pack");
        _player = &root.AddComponent<Platform::Animation>();
        _player->AddClip({"jump", 0.5f});
        // Idle is the only looping clip, so it keeps playing however long a test waits, while the
        // others run out.
        _player->AddClip({"idle", 1.0f, Platform::WrapMode::Loop});
        _player->AddClip({"hide", 1.0f});
        _player->AddClip({"open", 1.0f});
        _pack = &root.AddComponent<AnimatedGatchaPack>();
        _pack->_renderers.emplace_back(&root.CreateChild("Box").AddComponent<Platform::MeshRenderer>());
        for (auto type : {InventoryPackType::Furniture_Gray, InventoryPackType::Furniture_Gold}) {
            PackTypeSettings settings;
            settings.PackType = type;
            // The material is named after its type, so a test can read the chosen look from the
            // renderer by name.
            settings.Material = std::make_shared<Platform::Material>(InventoryPackTypeInfo::Name(type));
            settings.IdleFx = &Effect(root, "idle");
            settings.OpenFx = &Effect(root, "open");
            _pack->_packTypeSettings.push_back(settings);
        }
        // Belongs to the pack and not to a type, so it has to be switched off separately when the
        // view changes.
        _pack->_openFx2 = &Effect(root, "open 2");
    }
    static Platform::ParticleSystem& Effect(GameObject& root, const std::string& name) {
        return root.CreateChild(name).AddComponent<Platform::ParticleSystem>();
    }
    std::string Material() const { return _pack->_renderers[0]->SharedMaterial()->Name(); }
    Platform::Animation* _player = nullptr;
    AnimatedGatchaPack* _pack = nullptr;
};

TEST_F(GatchaPackTest, ViewFollowsThePackTypeOrTheFirstEntry) {
    _pack->UpdateView(InventoryPackType::Furniture_Gold);
    EXPECT_EQ(Material(), "Furniture_Gold");
    EXPECT_TRUE(Shown(_pack->_packTypeSettings[1].IdleFx));
    EXPECT_FALSE(Shown(_pack->_packTypeSettings[0].IdleFx));
    // Starts the opening effects, so that the next change of view has something to clear.
    _pack->PlayOpenAnimation();
    _pack->PlayItemsStartFx();
    EXPECT_TRUE(Shown(_pack->_packTypeSettings[1].OpenFx));
    EXPECT_TRUE(Shown(_pack->_openFx2));
    // This type has no settings, so the look falls back to the first entry, gray. The effects of
    // the gold look, the shared one included, must go off in the same step.
    _pack->UpdateView(InventoryPackType::Furniture_Kids);
    EXPECT_EQ(Material(), "Furniture_Gray");
    EXPECT_FALSE(Shown(_pack->_packTypeSettings[1].OpenFx));
    EXPECT_FALSE(Shown(_pack->_openFx2));
    EXPECT_TRUE(Shown(_pack->_packTypeSettings[0].IdleFx));
}

TEST_F(GatchaPackTest, AppearJumpsThenIdlesAndMoveDownHidesAfterItsTime) {
    // Lets the new components start before anything is played.
    RunFrames(1);
    _pack->PlayAppearAnimation();
    // 300 ms into a jump of 500 ms; the next 300 ms bring it to 600, past its end, where idle has
    // to follow by itself.
    Advance(300);
    EXPECT_TRUE(_player->IsPlaying("jump"));
    Advance(300);
    EXPECT_TRUE(_player->IsPlaying("idle"));
    _pack->MoveDown();
    EXPECT_TRUE(_player->IsPlaying("hide"));
    // Still there at 300 ms and gone at 450 ms, although the hide clip lasts a full second: the
    // pack is switched off after a time of its own and stops the clip.
    Advance(300);
    EXPECT_TRUE(_pack->GetGameObject().ActiveSelf());
    Advance(150);
    EXPECT_FALSE(_pack->GetGameObject().ActiveSelf());
    EXPECT_FALSE(_player->IsPlaying("hide"));
}

TEST_F(PackCellsTest, AVariantCellIsSeenOnlyWhollyInsideTheViewportAndATapDropsItsNewMark) {
    auto& inventory = Save().Inventory;
    // Adds the sofa as a new piece, which puts it among the unseen ones and gives the cell its
    // badge.
    inventory.AddFurniture(_sofa->GuidHash(), true);
    auto& viewport = GameObject::Create("Viewport");
    viewport.SetActive(false);  // references are set before the cell wakes
    // The viewport reaches 300 to each side of its centre, and its height of 300 just holds the
    // cell's 298.
    viewport.AddComponent<Platform::RectTransform>().SetSizeDelta({600.0f, 300.0f});
    auto& scroll = viewport.AddComponent<Platform::ScrollRect>();
    auto& cell = DecorTests::Child<RedecorVariant>(viewport, "Cell");
    cell.GetComponent<Platform::RectTransform>()->SetSizeDelta({200.0f, 298.0f});
    cell._button = &cell.GetGameObject().AddComponent<Wendax::UI::WenButton>();
    cell._newBadge = &DecorTests::Child<Platform::Image>(cell.GetGameObject(), "New");
    viewport.SetActive(true);
    cell.InitContent(_sofa, {}, false, false, false, true, false);
    EXPECT_TRUE(Shown(cell._newBadge));

    // At 250 the cell, 200 wide, runs from 150 to 350 and sticks out past 300. At 0 it runs from
    // -100 to 100 and is wholly inside.
    cell.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({250.0f, 0.0f});
    cell.MarkAsSeenIfNeeded(scroll);
    EXPECT_TRUE(inventory.UnseenFurniture().Contains(_sofa->GuidHash())) << "half outside";
    cell.GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    cell.MarkAsSeenIfNeeded(scroll);
    EXPECT_FALSE(inventory.UnseenFurniture().Contains(_sofa->GuidHash()));

    int taps = 0;
    auto subscription = cell.OnSelected().Subscribe([&](RedecorVariant&) { ++taps; });
    // The tap clears the new mark in the inventory and the badge on the cell, and still reports
    // the selection.
    cell.Button()->Press();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(inventory.IsFurnitureNew(_sofa->GuidHash()));
    EXPECT_FALSE(Shown(cell._newBadge));
}

TEST_F(PackCellsTest, InfoPanelOkHidesRaisesCloseAndGoes) {
    auto& root = GameObject::Create("Info");
    root.AddComponent<Wendax::UI::UICanvasGroupAnimatedElement>();
    auto& panel = root.AddComponent<InventoryPackPopupInfo>();
    panel._okButton = &root.CreateChild("OK").AddComponent<Wendax::UI::WenButton>();
    auto& copy = Platform::Object::Instantiate(panel);
    // This handle turns false when the panel is destroyed, and it has to be asked before the plain
    // reference is used again.
    Platform::ObjectRef<InventoryPackPopupInfo> handle(&copy);
    int closed = 0;
    // Subscribed before Initialize, so that no close can be missed.
    auto subscription = copy.Close().Subscribe([&] { ++closed; });
    copy.Initialize();
    RunFrames(1);
    copy._okButton->Press();
    // Waits for the hiding animation for at most 40 x 20 = 800 ms and stops as soon as the panel
    // is gone.
    for (int i = 0; i < 40 && handle; ++i) Advance(20);
    // Exactly one event, even though the panel first hides and then destroys itself.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(handle) << "the panel destroyed itself";
}

}  // namespace
