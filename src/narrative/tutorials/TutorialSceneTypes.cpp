/*
 * Makes the tutorial steps, the phone finale and the sorting screen known to the scene system by
 * name, and turns the sorting screen's bare object tree into a working UI. Register hands over the
 * type names, their member lists and BuildSortingScreen as the builder for the screen's document.
 * The builder looks parts up by name, adds components to them and wires the results into
 * SortingTutorialScreen; a part it doesn't find is skipped and its fields stay unset.
 * MissingReferences is a separate check that gathers what the steps under a root report as
 * unresolved.
 */
#include "narrative/tutorials/TutorialSceneTypes.h"

#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/RemovableStain.h"
#include "gameplay/unpacking/Door.h"
#include "gameplay/unpacking/boxes/Box.h"
#include "gameplay/unpacking/boxes/HiddenStuffBox.h"
#include "gameplay/unpacking/boxes/PackBox.h"
#include "gameplay/unpacking/items/Stuff.h"
#include "narrative/tutorials/LevelTutorials.h"
#include "narrative/tutorials/SortingTutorialScreen.h"
#include "narrative/tutorials/TutorialPhoneCallAction.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::TutorialSceneTypes {

namespace {

using Platform::ComponentTypes;
using Platform::ReadOnlyMembers;

constexpr const char* ScreenOwner = "SortingTutorialScreen";

// Puts each ancestor's name in front while climbing, so the result reads from the top down, as in
// "Level/Steps/Box". The climb goes on to the topmost object, even above the root a search started
// from.
std::string PathOf(const Platform::GameObject& object) {
    std::string path = object.Name();
    for (auto* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

}  // namespace

void Register() {
    // The strings are the names under which the type and its members are registered, separate from
    // the C++ identifiers. Renaming a member in code leaves its registered name alone; editing the
    // string changes the name that scene content has to use.
    ComponentTypes::Register<Tutorial_Box>("Tutorial_Box", [](ReadOnlyMembers<Tutorial_Box>& m) { m.Field("box", &Tutorial_Box::box); });
    ComponentTypes::Register<Tutorial_Stuff>("Tutorial_Stuff", [](ReadOnlyMembers<Tutorial_Stuff>& m) {
        m.Field("box", &Tutorial_Stuff::box).Field("stuff", &Tutorial_Stuff::stuff).Field("stuffTarget", &Tutorial_Stuff::stuffTarget);
    });
    ComponentTypes::Register<Tutorial_Hint>("Tutorial_Hint", [](ReadOnlyMembers<Tutorial_Hint>& m) {
        m.Field("box", &Tutorial_Hint::box)
            .Field("tutorialStuff", &Tutorial_Hint::tutorialStuff)
            .Field("tutorialTarget", &Tutorial_Hint::tutorialTarget);
    });
    ComponentTypes::Register<Tutorial_PackBox>("Tutorial_PackBox", [](ReadOnlyMembers<Tutorial_PackBox>& m) {
        m.Field("box", &Tutorial_PackBox::box)
            .Field("handOffset", &Tutorial_PackBox::handOffset)
            .Field("boxHandOffset", &Tutorial_PackBox::boxHandOffset)
            .Field("delayPerTutorial", &Tutorial_PackBox::delayPerTutorial)
            .Field("ShownHand", &Tutorial_PackBox::ShownHand);
    });
    ComponentTypes::Register<Tutorial_Hidden>("Tutorial_Hidden", [](ReadOnlyMembers<Tutorial_Hidden>& m) {
        m.Field("box", &Tutorial_Hidden::box)
            .Field("handOffset", &Tutorial_Hidden::handOffset)
            .Field("boxHandOffset", &Tutorial_Hidden::boxHandOffset)
            .Field("ShownHand", &Tutorial_Hidden::ShownHand);
    });
    ComponentTypes::Register<Tutorial_Drawer>("Tutorial_Drawer", [](ReadOnlyMembers<Tutorial_Drawer>& m) {
        m.Field("tutorialStuff", &Tutorial_Drawer::tutorialStuff)
            .Field("onlyForDrawers", &Tutorial_Drawer::onlyForDrawers)
            .Field("_analyticsEvent", &Tutorial_Drawer::_analyticsEvent);
    });
    // These four steps expose no members, so their empty lists register just the type name.
    ComponentTypes::Register<Tutorial_SkipButton>("Tutorial_SkipButton", [](ReadOnlyMembers<Tutorial_SkipButton>&) {});
    ComponentTypes::Register<Tutorial_HouseSkipButton>("Tutorial_HouseSkipButton", [](ReadOnlyMembers<Tutorial_HouseSkipButton>&) {});
    ComponentTypes::Register<Tutorial_Zoom>("Tutorial_Zoom", [](ReadOnlyMembers<Tutorial_Zoom>&) {});
    ComponentTypes::Register<Tutorial_HouseZoom>("Tutorial_HouseZoom", [](ReadOnlyMembers<Tutorial_HouseZoom>&) {});
    ComponentTypes::Register<Tutorial_SellFurniture>("Tutorial_SellFurniture", [](ReadOnlyMembers<Tutorial_SellFurniture>& m) {
        m.Field("placeholder", &Tutorial_SellFurniture::placeholder).Field("offset", &Tutorial_SellFurniture::offset);
    });
    ComponentTypes::Register<Tutorial_Stain>("Tutorial_Stain", [](ReadOnlyMembers<Tutorial_Stain>& m) { m.Field("stain", &Tutorial_Stain::stain); });
    ComponentTypes::Register<Tutorial_SortingOpenDrawer>("Tutorial_SortingOpenDrawer", [](ReadOnlyMembers<Tutorial_SortingOpenDrawer>& m) {
        m.Field("_drawer", &Tutorial_SortingOpenDrawer::_drawer)
            .Field("_nextTutorial", &Tutorial_SortingOpenDrawer::_nextTutorial)
            .Field("_pointerOffset", &Tutorial_SortingOpenDrawer::_pointerOffset);
    });
    ComponentTypes::Register<Tutorial_SortingDragStuff>("Tutorial_SortingDragStuff", [](ReadOnlyMembers<Tutorial_SortingDragStuff>& m) {
        m.Field("_stuff", &Tutorial_SortingDragStuff::_stuff)
            .Field("_target", &Tutorial_SortingDragStuff::_target)
            .Field("_targetPosition", &Tutorial_SortingDragStuff::_targetPosition)
            .Field("handOffset", &Tutorial_SortingDragStuff::handOffset)
            .Field("handOffsetDestination", &Tutorial_SortingDragStuff::handOffsetDestination)
            .Field("_nextTutorial", &Tutorial_SortingDragStuff::_nextTutorial)
            .Field("ShowEmojiOnComplete", &Tutorial_SortingDragStuff::ShowEmojiOnComplete);
    });
    ComponentTypes::Register<Tutorial_SortingUIScreen>("Tutorial_SortingUIScreen", [](ReadOnlyMembers<Tutorial_SortingUIScreen>& m) {
        m.Field("_tutorialType", &Tutorial_SortingUIScreen::_tutorialType).Field("_nextTutorial", &Tutorial_SortingUIScreen::_nextTutorial);
    });
    // No members to list: the finale's timings, jump and shake values are compile-time constants,
    // and the rest is runtime state.
    ComponentTypes::Register<TutorialPhoneCallAction>("TutorialPhoneCallAction", [](ReadOnlyMembers<TutorialPhoneCallAction>&) {});
    // Ties the scene name, the document path and the builder together; the builder relies on the
    // object names found in that document.
    Wendax::ScreenDocument::RegisterScene(SortingTutorialScreen::SceneName, SortingScreenDocument, BuildSortingScreen);
}

void BuildSortingScreen(Platform::GameObject& root) {
    using Wendax::ScreenDocument::Part;
    using Wendax::ScreenDocument::Rect;
    // Comes first, because the Rect calls further down position objects through these transforms.
    Wendax::ScreenDocument::AddRectTransforms(root);
    auto& canvas = root.AddComponent<Platform::Canvas>();
    canvas.SetRenderMode(Platform::RenderMode::ScreenSpaceCamera);
    auto& scaler = root.AddComponent<Platform::CanvasScaler>();
    scaler.SetUiScaleMode(Platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    root.AddComponent<Platform::GraphicRaycaster>();
    auto& group = root.AddComponent<Platform::CanvasGroup>();
    auto* shade = Part(root, "Shade", ScreenOwner);
    if (shade) {
        auto& rect = Rect(*shade);
        // Anchors on opposite corners with a zero size delta stretch the shade over its whole
        // parent, whatever the screen size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = shade->AddComponent<Platform::Image>();
        image.SetColor({0, 0, 0, 0.7f});
        // Lets the shade catch pointer hits itself, so they don't pass to graphics behind it.
        image.SetRaycastTarget(true);
    }
    auto& screen = root.AddComponent<SortingTutorialScreen>();
    screen.SetCanvas(&canvas);
    screen.SetRootCanvasGroup(&group);
    if (shade) screen._shade = shade->GetComponent<Platform::Image>();
    if (auto* items = Part(root, "Items", ScreenOwner)) {
        // Items are laid out left to right in child order, 340 apart: three of them sit at -340, 0
        // and 340. At 300 wide each that leaves gaps of 40 and spans 980 of the 1080 reference
        // width. The start is fixed, so a different number of items is not centred around 0.
        float x = -340.0f;
        for (auto* itemObject : items->Children()) {
            Rect(*itemObject).SetAnchoredPosition({x, 150});
            x += 340.0f;
            SortingTutorialScreen::Item item;
            if (auto* content = itemObject->Find("Content")) {
                Rect(*content).SetSizeDelta({300, 300});
                for (auto* picture : content->Children()) {
                    Rect(*picture).SetSizeDelta({300, 300});
                    // The object's own name doubles as the sprite name, so renaming a picture in
                    // the document also changes which sprite it asks for.
                    picture->AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>(picture->Name()));
                }
                item.Content = content;
            }
            if (auto* sign = itemObject->Find("Sign")) {
                Rect(*sign).SetAnchoredPosition({0, -200});
                Rect(*sign).SetSizeDelta({100, 100});
                sign->AddComponent<Platform::Image>().SetSprite(std::make_shared<const Platform::Sprite>("sorting_sign"));
                item.Sign = sign;
            }
            // Added even when the content or sign is absent, which keeps the indices in `_items`
            // equal to the child order in the document.
            screen._items.push_back(item);
        }
    }
    if (auto* text = Part(root, "CloseText", ScreenOwner)) {
        Rect(*text).SetAnchoredPosition({0, -600});
        Rect(*text).SetSizeDelta({900, 120});
        auto& label = text->AddComponent<Platform::Text>();
        // The label takes no pointer hits, so a tap on the words reaches whatever lies beneath
        // them.
        label.SetRaycastTarget(false);
        label.SetText("Tap to continue");
        screen._closeText = &label;
    }
}

// Each step names its own unresolved fields; this only prefixes them with the object's path, one
// entry per field. A step with several gaps gives several entries, and an empty result means that
// no step reported one.
std::vector<std::string> MissingReferences(const Platform::GameObject& root) {
    std::vector<std::string> out;
    for (auto* step : root.GetComponentsInChildren<AbstractTutorial>(true))
        for (const auto& missing : step->MissingReferences()) out.push_back(PathOf(step->GetGameObject()) + ": " + missing);
    return out;
}

}  // namespace Game::TutorialSceneTypes
