// The labelled packing box: foreign items kept out, the inside rising item by item, the flaps and
// the tape pin, the final animation and the packed flag in the save, its restore on a reload, and
// the labels from their content document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackingRoomSupport.h"
#include "gameplay/customisation/UiPin.h"
#include "gameplay/unpacking/boxes/PackBoxLabels.h"
#include "platform/core/Console.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "services/localization/UIText.h"
#include "state/HashedString.h"

namespace {

using Game::PackBox;
using Game::Stuff;
using Platform::Vector3;

// Drives a packing box through its life: drops taken or refused, the inside and flaps moving, the
// taping, and the flag left in the level's record. Box() builds and initialises a box without
// loading the level, so those tests act on it straight away, while the reload tests build their
// boxes first and let LoadAndRun restore them. Game time moves on through Wait, so a check right
// after a call sees what changed at once and a check after a Wait sees what took time. The label
// tests at the end read the texts and images that InitBox leaves on a labelled box.
class PackBoxTest : public PackingTest::PackingRoomTest {
protected:
    PackBox& Box(int items) {
        auto& box = *MakeTrashBox("trash_0", items).PackBox();
        box.InitBox();
        return box;
    }
    // A true result means that the drop was handled, not that the item was counted: a foreign item
    // passes here too while IsPacked stays false for it. A failing ASSERT_TRUE leaves this helper
    // alone, so the calling test still runs on.
    static void Pack(Stuff& item, PackBox& box) { ASSERT_TRUE(item.Debug_TryPackToTheBox(box)); }
    // Places the item through the floor shelf's snap search and SnapToResult rather than by moving
    // its transform, and fails if the result found near the point is not accepted.
    void PutOnFloor(Stuff& item, Vector3 at) {
        ASSERT_TRUE(item.SnapToResult(floor->LookForSnap(at, item, Game::SnapSettings::LookForPredefinedSnap())));
    }
    // Gives -1 when the record has no entry for the box, which keeps "never saved" apart from a
    // stored value; a box packed and removed stores 1 under the hash of its ID.
    std::int32_t SavedFlag(const PackBox& box) const {
        const auto& ints = level->data.PlayData.IntDictionary;
        const auto found = ints.find(box.ID().HashCode());
        return found == ints.end() ? -1 : found->second;
    }
};

TEST_F(PackBoxTest, AForeignItemStaysOutsideShownInvalidWithOneBadgeAndTheBoxRefusesAllUntilItMoves) {
    PackBox& box = Box(2);
    Stuff& own = *box.TargetStuff()[0];
    Stuff& foreign = ShelvesTest::MakeSizedItem("foreign", {0.2f, 0.2f, 0.2f}, {}, root, {4, 0.1f, 4});
    // Switched off first, so that finding it on after the drop proves the box turned it on.
    foreign.SetInvalidStateCanBeShown(false);

    Pack(foreign, box);
    Wait(600);
    EXPECT_TRUE(foreign.GetGameObject().ActiveSelf()) << "left on top";
    EXPECT_EQ(box.InvalidStuff(), &foreign);
    EXPECT_TRUE(foreign.InvalidStateCanBeShown());
    EXPECT_FALSE(box.IsPacked(foreign));
    EXPECT_EQ(badge->shownOver, (std::vector<Platform::GameObject*>{&foreign.GetGameObject()}));
    EXPECT_FALSE(box.CanReceiveStuff(own)) << "not even its own item while the stranger lies on it";

    // The stranger is still the box's InvalidStuff here, so this drop must leave the badge count
    // at 1.
    Pack(foreign, box);
    EXPECT_EQ(badge->shownOver.size(), 1u) << "dropped again: no second badge";

    PutOnFloor(foreign, {4, 0, 4});
    EXPECT_EQ(box.InvalidStuff(), nullptr) << "forgotten once placed elsewhere";
    EXPECT_TRUE(box.CanReceiveStuff(own));

    Pack(foreign, box);
    EXPECT_FALSE(box.CanReceiveStuff(own));
    // The item is not moved this time: being inactive is enough for the box to accept its own
    // items again.
    foreign.GetGameObject().SetActive(false);
    EXPECT_TRUE(box.CanReceiveStuff(own)) << "a stranger switched off no longer blocks it";
}

TEST_F(PackBoxTest, FourItemsRaiseTheInsideAQuarterEachThenTheFlapsCloseAndTheTapePinShows) {
    PackBox& box = Box(4);
    const auto items = box.TargetStuff();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_NEAR(InsideY(box), 0.45f, 1e-4f) << "the template's place until the first item";
    EXPECT_EQ(box.ClosedCovers(), 0);
    // Each round lasts 600 ms (100 + 400 + 100): the item is still visible after 100 ms, the
    // inside has settled by 500 ms, and by 600 ms the item is hidden. With four items the inside
    // stands at 0.05, 0.15, 0.25 and 0.35 at the 500 ms mark, while BoxProgress ends the rounds at
    // 0.25, 0.5, 0.75 and 1.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("item " + std::to_string(k + 1));
        Pack(*items[static_cast<std::size_t>(k)], box);
        Wait(100);
        EXPECT_TRUE(items[static_cast<std::size_t>(k)]->GetGameObject().ActiveSelf()) << "still on its way in";
        Wait(400);
        // The progress is read as the item starts in, before it counts.
        EXPECT_NEAR(InsideY(box), 0.05f + 0.4f * static_cast<float>(k) / 4.0f, 1e-4f);
        Wait(100);
        EXPECT_FALSE(items[static_cast<std::size_t>(k)]->GetGameObject().ActiveSelf());
        EXPECT_NEAR(box.BoxProgress(), static_cast<float>(k + 1) / 4.0f, 1e-6f);
    }
    // The flaps count as closed as soon as they are told to shut; their rotation is read after a
    // further wait, when the turn has had time to end.
    EXPECT_EQ(box.ClosedCovers(), 2);
    EXPECT_FALSE(box.CanReceiveStuff(*items[0]));
    EXPECT_TRUE(box.CanBeClicked());
    ASSERT_NE(box.SkotchPin(), nullptr);
    EXPECT_EQ(box.SkotchPin()->GetGameObject().Name(), "trash_0_pin");
    EXPECT_EQ(box.SkotchPin()->CurrentType(), Game::UiPin::PinType::Skotch);
    Wait(700);
    for (const auto& flap : box.covers)
        EXPECT_LT(Vector3::Distance(flap.Get()->GetTransform().LocalEulerAngles(), Vector3::zero), 1e-3f) << "every flap shut";
    EXPECT_FALSE(box.IsPackedAndRemoved) << "packing the last item does not remove the box";
    // No entry is written for a full box that still waits for its tap; the flag comes with the
    // removal.
    EXPECT_EQ(SavedFlag(box), -1);
}

TEST_F(PackBoxTest, AnItemOfAnotherBoxStandingOnAPackedItemCountsThere) {
    PackBox& first = Box(1);
    auto& other = *MakeTrashBox("trash_1", 1, {5, 0, 5}).PackBox();
    // MakeTrashBox does not initialise the packing box, and Box() always uses the name trash_0, so
    // the second box is set up by hand.
    other.InitBox();
    Stuff& tray = *first.TargetStuff()[0];
    Stuff& cup = *other.TargetStuff()[0];
    // The cup keeps its world position and becomes a child of the tray, so it travels with the
    // tray when that is packed.
    cup.GetTransform().SetParent(&tray.GetTransform(), true);

    Pack(tray, first);
    // There is no Wait before these checks: both items are counted within the drop itself, each in
    // the box that lists it as a target.
    EXPECT_TRUE(first.IsPacked(tray));
    EXPECT_TRUE(other.IsPacked(cup));
    EXPECT_FALSE(first.IsPacked(cup));
    EXPECT_EQ(other.ClosedCovers(), 2) << "its last item went in below the other's";
}

TEST_F(PackBoxTest, ATapOnTheTapedBoxPlaysTheTapingSlidesItAwayAndSavesItPacked) {
    PackBox& box = Box(1);
    Stuff& item = *box.TargetStuff()[0];
    int started = 0, removed = 0;
    auto onStart = box.StartRemoving.Subscribe([&](PackBox&) { ++started; });
    auto onRemoved = box.PackedAndRemoved.Subscribe([&](PackBox&) { ++removed; });
    EXPECT_FALSE(box.CanBeClicked());
    Pack(item, box);
    // Covers the 600 ms the item needs to go in and leaves time for the flaps to shut, after which
    // the box takes a tap.
    Wait(1200);
    ASSERT_TRUE(box.CanBeClicked());
    const Vector3 start = box.GetTransform().Position();

    box.OnClick({}, start);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(box.IsStartRemoving);
    EXPECT_FALSE(box.CanBeClicked()) << "no second tap";
    // The animator sits on the "model" child, so it is looked up through the children, inactive
    // ones included.
    auto* animator = box.GetGameObject().GetComponentInChildren<Platform::Animator>(true);
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, PackBox::PackingState);
    // A direct second call must be ignored as well, not just a second tap; otherwise StartRemoving
    // would be raised twice.
    box.PlayFinalAnimation();
    EXPECT_EQ(started, 1) << "the animation runs once";

    // The Packing state lasts 1.7 s in the room's template, so after 1700 ms the box is still
    // there. The slide away follows and is over within the next 500 ms.
    Wait(1700);
    EXPECT_EQ(removed, 0);
    Wait(500);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(box.IsPackedAndRemoved);
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
    EXPECT_EQ(box.SkotchPin(), nullptr) << "its pin freed";
    const Vector3 moved = box.GetTransform().Position() - start;
    // The slide is 10 units along either negative x or negative z, and the test accepts both
    // directions.
    EXPECT_TRUE(Vector3::Distance(moved, {-10, 0, 0}) < 1e-3f || Vector3::Distance(moved, {0, 0, -10}) < 1e-3f) << moved.x << ", " << moved.z;
    EXPECT_EQ(SavedFlag(box), 1);
}

TEST_F(PackBoxTest, TheTapePinPlaysTheFinalAnimationAndATapOnAnOpenFullBoxClosesIt) {
    PackBox& box = Box(1);
    Stuff& item = *box.TargetStuff()[0];
    // Counted as packed without its animation: the flaps are still open.
    box.AddPackedStuff(item);
    // Hidden by hand, since AddPackedStuff only counts the item and the drop animation that would
    // switch it off never runs.
    item.GetGameObject().SetActive(false);
    ASSERT_TRUE(box.CanBeClicked());
    // A full box with open flaps takes two steps: this tap shuts the flaps and brings up the pin,
    // and the removal needs another one.
    box.OnClick({}, {});
    EXPECT_FALSE(box.IsStartRemoving) << "the first tap closes the flaps";
    EXPECT_EQ(box.ClosedCovers(), 2);
    ASSERT_NE(box.SkotchPin(), nullptr);
    Wait(1000);

    // Raising the pin's event stands for a tap on the pin and starts the same removal as a tap on
    // the box.
    box.SkotchPin()->Clicked.Raise();
    EXPECT_TRUE(box.IsStartRemoving);
    Wait(2200);
    EXPECT_TRUE(box.IsPackedAndRemoved);
}

TEST_F(PackBoxTest, ABoxWithoutItemsSwitchesItselfOff) {
    // InitBox alone does this, before any frame has run, when the box finds no target items.
    PackBox& box = Box(0);
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
}

TEST_F(PackBoxTest, AfterAReloadPackedItemsHideAtOnceAndAFullBoxShowsItsPinStraightAway) {
    // The boxes must exist before LoadAndRun, which initialises them and applies the record to the
    // objects it finds. Names and places have to match in both rooms, as the saved entries are
    // found again through them.
    MakeTrashBox("trash_0", 2);
    MakeTrashBox("trash_1", 2, {5, 0, 5});
    LoadAndRun();
    auto boxes = stage->GetLevelObjects<Game::TrashBox>();
    ASSERT_EQ(boxes.size(), 2u);
    PackBox& half = *boxes[0]->PackBox();
    PackBox& full = *boxes[1]->PackBox();
    Pack(*half.TargetStuff()[0], half);
    for (Stuff* item : full.TargetStuff()) Pack(*item, full);
    Wait(1500);
    ASSERT_NE(full.SkotchPin(), nullptr);

    // Destroys the old room, so the references to boxes and items taken above are dead from here
    // on; the record is carried over and everything is fetched anew.
    Rebuild();
    MakeTrashBox("trash_0", 2);
    MakeTrashBox("trash_1", 2, {5, 0, 5});
    LoadAndRun();
    boxes = stage->GetLevelObjects<Game::TrashBox>();
    PackBox& halfAgain = *boxes[0]->PackBox();
    PackBox& fullAgain = *boxes[1]->PackBox();
    const auto halfItems = halfAgain.TargetStuff();
    EXPECT_FALSE(halfItems[0]->GetGameObject().ActiveSelf()) << "hidden while loading, no animation";
    EXPECT_TRUE(halfAgain.IsPacked(*halfItems[0]));
    EXPECT_TRUE(halfItems[1]->GetGameObject().ActiveSelf());
    // On a load the packed item already counts when the inside is placed: one of two gives 0.05 +
    // 0.4 * 0.5 = 0.25. In live packing the inside is set from the progress before the item
    // counts.
    EXPECT_NEAR(InsideY(halfAgain), 0.05f + 0.4f * 0.5f, 1e-4f) << "the inside at once";
    EXPECT_EQ(halfAgain.ClosedCovers(), 0);
    EXPECT_EQ(halfAgain.SkotchPin(), nullptr);
    EXPECT_TRUE(fullAgain.IsAllTargetStuffPacked());
    EXPECT_EQ(fullAgain.ClosedCovers(), 2);
    // No frame has been waited for since the load, so the flaps were set shut directly and not
    // turned over time.
    EXPECT_LT(Vector3::Distance(fullAgain.covers[0].Get()->GetTransform().LocalEulerAngles(), Vector3::zero), 1e-3f);
    ASSERT_NE(fullAgain.SkotchPin(), nullptr) << "the taped box waits for its tap";
    EXPECT_TRUE(fullAgain.SkotchPin()->GetGameObject().ActiveSelf());
    // The badge lives outside the level root and survives the rebuild, so this covers the packing
    // before the reload as well as the restore.
    EXPECT_TRUE(badge->shownOver.empty());
}

TEST_F(PackBoxTest, ABoxSavedPackedIsPackedAndHiddenWhileTheLevelLoads) {
    auto& box = *MakeTrashBox("trash_0", 2).PackBox();
    // The key is the hash of the box's path below the level root, and the next line checks that
    // the box reports the same ID. The flag must be in the record before LoadAndRun reads it.
    level->data.PlayData.IntDictionary[Game::HashedString::Compute("Stage/trash_0")] = 1;
    EXPECT_EQ(box.ID().HashCode(), Game::HashedString::Compute("Stage/trash_0"));
    LoadAndRun();
    EXPECT_TRUE(box.IsPackedAndRemoved);
    EXPECT_FALSE(box.GetGameObject().ActiveSelf());
    EXPECT_FALSE(box.contentContainer.Get()->ActiveSelf());
    for (Stuff* item : box.TargetStuff()) EXPECT_FALSE(item->GetGameObject().ActiveSelf());
}

// --- the labels ---

class PackBoxLabelsTest : public PackingTest::PackingRoomTest {
protected:
    /// A box with one label text (with its localized-text add-on) and one label image showing `sprite`.
    PackBox& LabelledBox(Game::PackBoxLabels::LabelID label, const char* sprite = "authored_icon") {
        // The box is returned without InitBox having been called, so a test can finish its set-up
        // first. The authored text and sprite are markers that differ from the label's own, which
        // shows whether a label was applied.
        auto& box = *MakeTrashBox("trash_0", 1).PackBox();
        auto& textObject = box.GetGameObject().CreateChild("label_text");
        text = &textObject.AddComponent<Wendax::Localization::UIText>();
        text->SetText("Authored");
        localized = &textObject.AddComponent<Wendax::Localization::LocalizedTextModule>();
        image = &box.GetGameObject().CreateChild("label_icon").AddComponent<Platform::Image>();
        if (sprite) image->SetSprite(std::make_shared<const Platform::Sprite>(sprite));
        box._labelTexts = {text};
        box._labelIcons = {image};
        box.SetBoxLabel(label);
        return box;
    }
    // These three point to components owned by the box's child objects; they are null until
    // LabelledBox has run.
    Platform::Text* text = nullptr;
    Wendax::Localization::LocalizedTextModule* localized = nullptr;
    Platform::Image* image = nullptr;
};

TEST_F(PackBoxLabelsTest, TheShippedLabelsNameEveryKindAndALabelGivesItsTextKeyIconAndColour) {
    using Id = Game::PackBoxLabels::LabelID;
    const auto& labels = Game::PackBoxLabels::Instance();
    // Walks the ids from 0 up to Count, so a new label id without a complete record in the shipped
    // document fails here.
    for (int id = 0; id < static_cast<int>(Id::Count); ++id) {
        const auto* label = labels.GetLabel(static_cast<Id>(id));
        ASSERT_NE(label, nullptr) << "label " << id;
        EXPECT_FALSE(label->DefaultText.empty());
        EXPECT_FALSE(label->LocalisationKey.empty());
        EXPECT_FALSE(label->icon.empty());
    }
    const auto* metal = labels.GetLabel(Id::Metal);
    PackBox& box = LabelledBox(Id::Metal);
    box.InitBox();
    EXPECT_EQ(text->GetText(), metal->DefaultText);
    EXPECT_EQ(text->GetColor(), metal->textColor);
    // The localized-text add-on receives both the key and the default text, beside the text set on
    // the UIText itself.
    EXPECT_EQ(localized->Key(), metal->LocalisationKey);
    EXPECT_EQ(localized->Text(), metal->DefaultText);
    EXPECT_EQ(image->SpriteName(), metal->icon);
}

TEST_F(PackBoxLabelsTest, AnImageWithoutASpriteStaysEmpty) {
    // The label's icon replaces a sprite that is already there but does not fill an empty image;
    // the label text is applied all the same.
    PackBox& box = LabelledBox(Game::PackBoxLabels::LabelID::Paper, nullptr);
    box.InitBox();
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(text->GetText(), Game::PackBoxLabels::Instance().GetLabel(Game::PackBoxLabels::LabelID::Paper)->DefaultText);
}

TEST_F(PackBoxLabelsTest, ALabelWithoutARecordKeepsItsAuthoredTexts) {
    // The second entry gives its LabelID as a string where the first uses a number, so it is
    // dropped and logged while the first stays usable. That leaves Metal without a record.
    Platform::Resources::RegisterText("PackBoxLabels", R"({"KnownLabels": [{"LabelID": 0, "DefaultText": "Paper", "LocalisationKey": "k", "icon": "i"},
        {"LabelID": "metal"}]})");
    // Capturing starts before the box is initialised, because the document is read, and the bad
    // entry logged, when a label is first asked for.
    Platform::ConsoleCapture console;
    PackBox& box = LabelledBox(Game::PackBoxLabels::LabelID::Metal);
    box.InitBox();
    EXPECT_EQ(text->GetText(), "Authored");
    EXPECT_FALSE(localized->HasKey());
    EXPECT_EQ(image->SpriteName(), "authored_icon");
    EXPECT_EQ(console.Count("PackBoxLabels"), 1u) << "the entry that does not fit is logged";
}

TEST_F(PackBoxLabelsTest, AMalformedDocumentIsLoggedOnceAndEveryLabelKeepsItsTexts) {
    Platform::Resources::RegisterText("PackBoxLabels", "{\"KnownLabels\": [");
    Platform::ConsoleCapture console;
    PackBox& first = LabelledBox(Game::PackBoxLabels::LabelID::Paper);
    first.InitBox();
    EXPECT_EQ(text->GetText(), "Authored");
    // One failed read may log more than one line, so the count is kept and compared rather than
    // fixed at 1.
    const auto logged = console.Count("PackBoxLabels");
    EXPECT_GE(logged, 1u);
    // Asks for a different label on purpose: the failed read is remembered for the whole document,
    // so this gives null without logging again.
    EXPECT_EQ(Game::PackBoxLabels::Instance().GetLabel(Game::PackBoxLabels::LabelID::Other), nullptr);
    EXPECT_EQ(console.Count("PackBoxLabels"), logged) << "not read again";
}

}  // namespace
