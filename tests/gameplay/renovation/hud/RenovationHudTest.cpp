// The renovation HUD: its settings asset, the task menu and rows, the item grid and the mission
// cards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/RenovationUISettings.h"
#include "gameplay/renovation/hud/MissionCards.h"
#include "gameplay/renovation/hud/RenovationStageBudgetUI.h"
#include "gameplay/renovation/hud/RenovationTaskItemsListUI.h"
#include "gameplay/renovation/hud/RenovationTasksMenu.h"
#include "gameplay/renovation/stage/RenovationTask.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "services/analytics/AnalyticsTestSupport.h"
#include "state/Currency.h"
#include "support/FrameLoopFixture.h"

namespace {

using Game::RenovationTask;
using Game::RenovationUISettings;
using Type = Game::RenovationTaskType;
using Platform::GameObject;

/// A task whose counts the test sets.
class CountedTask final : public RenovationTask {
public:
    explicit CountedTask(Type type) : _type(type) {}
    Type TaskType() const override { return _type; }
    Game::ProgressSourceType SourceType() const override { return Game::ProgressSourceType::None; }

protected:
    // The count comes straight from the public `Completed` field, so a test changes a task's
    // progress by assigning to it and the next row refresh picks it up.
    std::int32_t CalculateCompletedCount() const override { return Completed; }

private:
    Type _type;
};

class RenovationHudTest : public TestSupport::FrameLoopTest {
protected:
    // Stores the JSON text under the name the settings are loaded from. The tests that need a
    // document register it before the first `Instance()` or menu call that reads it.
    static void UseSettings(const char* document) { Platform::Resources::RegisterText(RenovationUISettings::ResourceName, document); }

    // With no parent the object is a root. The RectTransform is added here because the callers
    // fetch it and dereference it without a null check.
    static GameObject& Ui(const std::string& name, GameObject* parent = nullptr) {
        auto& object = parent ? parent->CreateChild(name) : GameObject::Create(name);
        object.AddComponent<Platform::RectTransform>();
        return object;
    }

    /// A menu with a row template that has every part.
    Game::RenovationTasksMenu& Menu() {
        auto& menuObject = Ui("menu");
        menuObject.AddComponent<Platform::HorizontalLayoutGroup>();
        auto& menu = menuObject.AddComponent<Game::RenovationTasksMenu>();
        // The template row is the menu's first child. Later tests rely on that place:
        // `Children()[0]` is the template, and a menu without made rows has exactly one child.
        auto& rowObject = Ui("row", &menuObject);
        auto& row = rowObject.AddComponent<Game::RenovationTaskUI>();
        row.button = &rowObject.AddComponent<Platform::Button>();
        row.background = &Ui("background", &rowObject).AddComponent<Platform::Image>();
        row.iconBackground = &Ui("iconBackground", &rowObject).AddComponent<Platform::Image>();
        row.icon = &Ui("icon", &rowObject).AddComponent<Platform::Image>();
        row.completedMark = &Ui("done", &rowObject);
        row.title = &Ui("title", &rowObject).AddComponent<Platform::Text>();
        row.count = &Ui("count", &rowObject).AddComponent<Platform::Text>();
        // Three different colours let a test tell which one was applied: green and blue mark a
        // completed row, yellow the icon background of an open one.
        row.completedBackgroundColor = Platform::Color::green;
        row.iconBackgroundColor = Platform::Color::yellow;
        row.completedIconBackgroundColor = Platform::Color::blue;
        return menu;
    }
};

// --- settings ---

TEST_F(RenovationHudTest, SettingsLookupsAlwaysAnswer) {
    // Kind 2 and category 19 appear twice on purpose, to show which duplicate answers. The third
    // task entry has a string where a number belongs, so two task entries remain.
    UseSettings(R"({"TasksSettings": [{"Task": 2, "LocalisationKey": "task_trash", "icon": "trash"},
                                      {"Task": 2, "LocalisationKey": "second", "icon": "second"},
                                      {"Task": "not a kind"}],
                    "RedecorCategoriesSettings": [{"Category": 19, "CategoryIcon": "sofa_a"},
                                                  {"Category": 19, "CategoryIcon": "sofa_b"}],
                    "DecorationCategorySettings": [{"Category": 5, "CatalogIcon": "hobby"}],
                    "RoomIcons": [{"RoomType": 5, "icon": "kitchen"}]})");
    // This is a reference to the shared object, so the later `clear()` and `push_back()` change
    // the very lists the lookups search.
    auto& settings = RenovationUISettings::Instance();
    EXPECT_EQ(settings.TasksSettings.size(), 2u) << "the entry that does not fit is left out";

    const auto trash = settings.GetTaskUISettings(Type::Trash);
    EXPECT_EQ(trash.LocalisationKey, "task_trash") << "the first entry of a kind";
    // The document has no entry for this kind. The lookup still returns a usable entry, with the
    // requested kind filled in and the texts empty, so callers need no null check.
    const auto floor = settings.GetTaskUISettings(Type::Floor);
    EXPECT_EQ(floor.Task, Type::Floor);
    EXPECT_TRUE(floor.icon.empty());
    EXPECT_TRUE(floor.LocalisationKey.empty());

    EXPECT_EQ(settings.GetRedecorCategoriesSettings(Game::RedecorCategoryType::Sofa).CategoryIcon, "sofa_a")
        << "before Initialize the list's first entry answers";
    // Of two entries for one category the first answers before this call and the last one after
    // it: `sofa_a` turns into `sofa_b`. Code that skips `Initialize` can therefore see a different
    // icon.
    settings.Initialize();
    EXPECT_EQ(settings.GetRedecorCategoriesSettings(Game::RedecorCategoryType::Sofa).CategoryIcon, "sofa_b");
    const auto chair = settings.GetRedecorCategoriesSettings(Game::RedecorCategoryType::Chair);
    EXPECT_EQ(chair.Category, Game::RedecorCategoryType::Chair);
    EXPECT_TRUE(chair.CategoryIcon.empty());

    EXPECT_EQ(settings.GetDecorationCategoriesSettings(Game::DecorationCategoryType::Hobby).CatalogIcon, "hobby");
    EXPECT_EQ(settings.GetDecorationCategoriesSettings(Game::DecorationCategoryType::Tech).Category, Game::DecorationCategoryType::Tech);

    // This lookup has to come before the list is cleared, because it is what puts the kitchen icon
    // in the cache that answers afterwards.
    EXPECT_EQ(settings.GetRoomIcon(Game::RoomType::Kitchen), "kitchen");
    settings.RoomIcons.clear();
    EXPECT_EQ(settings.GetRoomIcon(Game::RoomType::Kitchen), "kitchen") << "a found icon is cached";
    // Asking twice shows that the first miss leaves nothing behind that changes the second answer.
    // The bar icon added next must then be found.
    for (int call = 0; call < 2; ++call) EXPECT_FALSE(settings.GetRoomIcon(Game::RoomType::Bar).has_value());
    settings.RoomIcons.push_back({Game::RoomType::Bar, "bar"});
    EXPECT_EQ(settings.GetRoomIcon(Game::RoomType::Bar), "bar") << "a miss is not cached";
}

TEST_F(RenovationHudTest, UnreadableSettingsGiveEmptyLists) {
    // The first document has an array at the top level instead of an object. The second is an
    // object, but its lists are a number and an object. Both must load as empty lists without
    // failing.
    for (const char* document : {"[1, 2]", R"({"TasksSettings": 7, "RoomIcons": {"RoomType": 6}})"}) {
        // The shared settings outlive a single pass of the loop, so the process state is reset
        // before the next document is registered. Otherwise the second pass could be answered by
        // the settings of the first.
        Platform::ProcessState::ResetForTests();
        UseSettings(document);
        auto& settings = RenovationUISettings::Instance();
        EXPECT_TRUE(settings.TasksSettings.empty());
        EXPECT_EQ(settings.GetTaskUISettings(Type::Stains).Task, Type::Stains);
        EXPECT_FALSE(settings.GetRoomIcon(Game::RoomType::Living).has_value());
    }
}

TEST_F(RenovationHudTest, AuthoringEntriesTakeTheCatalogueIconOrThePin) {
    auto& settings = RenovationUISettings::Instance();
    // `CatalogIcon` is left empty here, so the catalogue icon falls back to the pin. The next
    // entry sets both and keeps them apart: the catalogue shows `catalog`, the UI icon stays
    // `pin`.
    settings.AddRedecorCategoriesSettings({.CategoryType = Game::RedecorCategoryType::Table, .PinIcon = "pin"});
    settings.AddRedecorCategoriesSettings({.CategoryType = Game::RedecorCategoryType::Chair, .PinIcon = "pin", .CatalogIcon = "catalog"});
    ASSERT_EQ(settings.RedecorCategoriesSettings.size(), 2u);
    EXPECT_EQ(settings.RedecorCategoriesSettings[0].CatalogCategoryIcon, "pin");
    EXPECT_EQ(settings.RedecorCategoriesSettings[1].CatalogCategoryIcon, "catalog");
    EXPECT_EQ(settings.RedecorCategoriesSettings[1].UiCategoryIcon, "pin");
    settings.ClearRedecorCategoriesSettings();
    EXPECT_TRUE(settings.RedecorCategoriesSettings.empty());
}

// --- the task menu ---

TEST_F(RenovationHudTest, MenuWithoutTasksStaysHiddenAndMakesNoRows) {
    auto& menu = Menu();
    EXPECT_TRUE(menu.Init({}).empty());
    EXPECT_FALSE(menu.IsVisible());
    // The one child is the template, so an empty task list has made no rows.
    EXPECT_EQ(menu.GetGameObject().Children().size(), 1u);
}

TEST_F(RenovationHudTest, MenuMakesOneRowPerTaskFromTheTemplate) {
    UseSettings(R"({"TasksSettings": [{"Task": 2, "LocalisationKey": "task_trash", "icon": "trash"}]})");
    auto& menu = Menu();
    CountedTask trash(Type::Trash), floor(Type::Floor);
    // Rows come back in the order of the tasks passed in, which is why index 0 belongs to `trash`
    // and index 1 to `floor` below.
    const auto& rows = menu.Init({&trash, &floor});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_EQ(rows[0]->Task(), &trash);
    EXPECT_EQ(rows[1]->Task(), &floor);
    EXPECT_FALSE(menu.GetGameObject().Children()[0]->ActiveSelf()) << "the template is put away";
    // The template is switched off while the rows made from it are on, so a row must not simply
    // keep the template's inactive state.
    EXPECT_TRUE(rows[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(rows[0]->icon->SpriteName(), "trash");
    EXPECT_TRUE(rows[0]->icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(rows[1]->icon->GetGameObject().ActiveSelf()) << "a kind without an icon hides it";
    EXPECT_EQ(rows[0]->title->GetText(), "task_trash");

    std::vector<RenovationTask*> clicked;
    auto subscription = rows[1]->OnClick().Subscribe([&](RenovationTask& task) { clicked.push_back(&task); });
    // The click is raised on the plain button, which knows nothing of tasks. The row turns it into
    // its own event and passes its task, so the second row reports `floor` and nothing else.
    rows[1]->button->OnClick().Raise();
    EXPECT_EQ(clicked, (std::vector<RenovationTask*>{&floor}));
}

TEST_F(RenovationHudTest, RowFollowsItsTaskFrameByFrame) {
    auto& menu = Menu();
    CountedTask trash(Type::Trash), floor(Type::Floor);
    trash.Total = 3;
    trash.SetCurrent(true);
    floor.Total = 2;
    auto* row = menu.Init({&trash, &floor})[0];
    // No `Refresh` is called here: one frame of the loop is enough for the rows to pick up the
    // counts and the current flag by themselves.
    RunFrames(1);
    EXPECT_EQ(row->count->GetText(), "0/3");
    EXPECT_TRUE(row->title->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->background->GetComponent<Platform::RectTransform>()->SizeDelta(), row->fullViewBackgroundSize);
    // The second task is not current, so its row takes the short background and hides its count,
    // although it has a total of 2.
    EXPECT_EQ(menu.Rows()[1]->background->GetComponent<Platform::RectTransform>()->SizeDelta(), row->shortViewBackgroundSize);
    EXPECT_FALSE(menu.Rows()[1]->count->GetGameObject().ActiveSelf());

    // All 3 of 3 are done now. `Refresh` is called directly and no frame runs, so the checks below
    // see the change within the same frame.
    trash.Completed = 3;
    row->Refresh();
    EXPECT_EQ(row->count->GetText(), "3/3");
    EXPECT_EQ(row->background->GetColor(), Platform::Color::green) << "completed colours in the frame it completes";
    EXPECT_EQ(row->iconBackground->GetColor(), Platform::Color::blue);
    EXPECT_TRUE(row->completedMark->ActiveSelf());
    EXPECT_FALSE(row->button->Interactable());
    EXPECT_TRUE(row->title->GetGameObject().ActiveSelf()) << "still current: the title stays";
    EXPECT_TRUE(row->count->GetGameObject().ActiveSelf());

    // Completion alone did not fold the row. Losing the current flag does: the title and count go
    // and the background shrinks to the short size.
    trash.SetCurrent(false);
    row->Refresh();
    EXPECT_FALSE(row->title->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row->count->GetGameObject().ActiveSelf());
    EXPECT_EQ(row->background->GetComponent<Platform::RectTransform>()->SizeDelta(), row->shortViewBackgroundSize);
}

TEST_F(RenovationHudTest, InactiveRowIsDimmedAndDoesNotRespond) {
    auto& menu = Menu();
    CountedTask floor(Type::Floor);
    floor.Total = 1;
    floor.IsInactive = true;
    auto* row = menu.Init({&floor})[0];
    row->Refresh();
    // Inactive shows as half opacity on both the background and the icon background, and the
    // button stops responding. Clearing the flag must bring back full opacity and the button.
    EXPECT_FLOAT_EQ(row->background->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(row->iconBackground->GetColor().a, 0.5f);
    EXPECT_FALSE(row->button->Interactable());
    floor.IsInactive = false;
    row->Refresh();
    EXPECT_FLOAT_EQ(row->background->GetColor().a, 1.0f);
    EXPECT_TRUE(row->button->Interactable());
    // With a total of 1 this completes the task while the inactive flag is set again. Completion
    // wins over the flag, so the opacity stays at 1.
    floor.Completed = 1;
    floor.IsInactive = true;
    row->Refresh();
    EXPECT_FLOAT_EQ(row->background->GetColor().a, 1.0f) << "a completed task is never shown inactive";
}

TEST_F(RenovationHudTest, ShowWithAnimationOnlyUndoesAHideWithAnimation) {
    auto& menu = Menu();
    // A plain `Hide` is not undone by `ShowWithAnimation`. The menu remembers which way it was
    // hidden, so the two pairs of calls must not be mixed.
    menu.Hide();
    menu.ShowWithAnimation();
    EXPECT_FALSE(menu.IsVisible()) << "nothing hid it for editing";
    menu.Show();
    // No frame runs after this call, so `IsVisible` has to answer false as soon as hiding begins,
    // and true again right after `ShowWithAnimation`.
    menu.HideWithAnimation();
    EXPECT_FALSE(menu.IsVisible());
    menu.ShowWithAnimation();
    EXPECT_TRUE(menu.IsVisible());
}

// --- the item grid ---

class ItemGridTest : public RenovationHudTest {
protected:
    void SetUp() override {
        // The frame loop fixture is set up first, since the scene objects below are created on top
        // of it.
        RenovationHudTest::SetUp();
        auto& listObject = Ui("list");
        listObject.GetComponent<Platform::RectTransform>()->SetSizeDelta({600, 150});
        list = &listObject.AddComponent<Game::RenovationTaskItemsListUI>();
        auto& scroll = listObject.AddComponent<Platform::ScrollRect>();
        auto& viewport = Ui("viewport", &listObject);
        viewport.GetComponent<Platform::RectTransform>()->SetSizeDelta({600, 150});
        auto& content = Ui("content", &viewport);
        auto* contentRect = content.GetComponent<Platform::RectTransform>();
        // Content and viewport start at the same 600 by 150, which leaves nothing to scroll. The
        // scrolling test depends on this and widens the content itself.
        contentRect->SetSizeDelta({600, 150});
        scroll.SetViewport(viewport.GetComponent<Platform::RectTransform>());
        scroll.SetContent(contentRect);
        auto& grid = content.AddComponent<Platform::GridLayoutGroup>();
        grid.CellSize = {100, 100};
        // The cell template sits inside the grid's content and already has its image, completed
        // icon and colour, which the cells made from it are later checked for.
        auto& cellObject = Ui("cell", &content);
        auto& cell = cellObject.AddComponent<Game::RenovationTaskGridItemUI>();
        cell.roundedBackground = &cellObject.AddComponent<Platform::Image>();
        cell.completedIcon = &Ui("done", &cellObject);
        cell.completedColor = Platform::Color::green;
        // The list gets its three references by hand, and they must be set before `AddItems`,
        // which needs the template and the grid to make cells.
        list->scrollView = &scroll;
        list->grid = &grid;
        list->cellTemplate = &cell;
    }

    Game::RenovationTaskItemsListUI* list = nullptr;
};

TEST_F(ItemGridTest, GridIsCentredBelowFiveCellsAndLeftAlignedFromFive) {
    CountedTask four(Type::HiddenStuff), five(Type::Sell_Furniture), none(Type::Trash);
    // The objects are null because only their number matters here: one cell is made per entry, so
    // four null pointers give four cells.
    ASSERT_EQ(list->AddItems(four, std::vector<Game::LibraryObject*>(4, nullptr)).size(), 4u);
    list->AddItems(five, std::vector<Game::LibraryObject*>(5, nullptr));
    // The pivot's x tells the alignment: 0.5 centres the grid and 0 starts it at the left. Four
    // cells must give 0.5 and five must give 0, which fixes the limit between them.
    auto* pivot = list->grid->GetComponent<Platform::RectTransform>();

    list->ShowIfNeeded(none);
    EXPECT_FALSE(list->IsTaskListShown(none)) << "a task without cells shows nothing";
    list->ShowIfNeeded(four);
    EXPECT_TRUE(list->GetGameObject().ActiveSelf());
    EXPECT_EQ(pivot->Pivot(), (Platform::Vector2{0.5f, 1.0f}));
    // The cells of both tasks exist at the same time, so showing one task has to switch on its own
    // cells and keep the other task's cells off.
    EXPECT_TRUE(list->GetListItem(four, 3)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(list->GetListItem(five, 0)->GetGameObject().ActiveSelf());
    list->ShowIfNeeded(five);
    EXPECT_EQ(pivot->Pivot(), (Platform::Vector2{0.0f, 1.0f}));
    EXPECT_FALSE(list->GetListItem(four, 0)->GetGameObject().ActiveSelf());

    // The list is showing `five` at this point, so hiding `four` must change nothing. This lets a
    // task that is no longer shown ask to hide without closing its successor's list.
    list->HideIfNeeded(four);
    EXPECT_TRUE(list->IsTaskListShown(five)) << "only the shown task hides the list";
    list->HideIfNeeded(five);
    EXPECT_FALSE(list->GetGameObject().ActiveSelf());
}

TEST_F(ItemGridTest, CellsLookupsAndStates) {
    CountedTask task(Type::HiddenStuff), other(Type::Trash);
    list->AddItems(task, std::vector<Game::LibraryObject*>(3, nullptr));
    // Three cells have the indices 0 to 2, so 3 is the first index out of range. It gives null, as
    // does a task that never had cells added, and callers must check for that.
    EXPECT_EQ(list->GetListItem(task, 3), nullptr) << "past the last cell";
    EXPECT_EQ(list->GetListItem(other, 0), nullptr);
    // The flags are matched to the cells by position, so only the middle cell gets its completed
    // icon and the green background.
    list->UpdateItemsState(task, {false, true, false});
    EXPECT_FALSE(list->GetListItem(task, 0)->completedIcon->ActiveSelf());
    EXPECT_TRUE(list->GetListItem(task, 1)->completedIcon->ActiveSelf());
    EXPECT_EQ(list->GetListItem(task, 1)->roundedBackground->GetColor(), Platform::Color::green);
}

TEST_F(ItemGridTest, ScrollingOnlyWhenTheCellsOverflow) {
    CountedTask task(Type::HiddenStuff);
    list->AddItems(task, std::vector<Game::LibraryObject*>(8, nullptr));
    // The cells were added but the task has not been shown yet, so the cell is inactive and the
    // request is refused.
    EXPECT_FALSE(list->ScrollToObject(list->GetListItem(task, 0), 0.5f)) << "an inactive cell";
    EXPECT_FALSE(list->ScrollToObject(nullptr, 0.5f));
    list->ShowIfNeeded(task);
    // The target is active now, but the content is still as wide as the viewport. Having eight
    // cells is not enough: the answer follows the content's size.
    EXPECT_FALSE(list->ScrollToObject(list->GetListItem(task, 7), 0.5f)) << "the content fits the viewport";

    auto* content = list->scrollView->Content();
    // With 1600 of content in a viewport of 600 the slack is 1000. The content may move left by at
    // most that much, so its x has to stay between -1000 and 0, even for the last cell.
    content->SetSizeDelta({1600, 150});
    EXPECT_TRUE(list->ScrollToObject(list->GetListItem(task, 7), 0.5f));
    const float x = content->AnchoredPosition().x;
    EXPECT_LE(x, 0.0f);
    EXPECT_GE(x, -1000.0f) << "clamped to the slack";
}

// --- mission cards ---

class MissionCardTest : public RenovationHudTest {
protected:
    void SetUp() override {
        RenovationHudTest::SetUp();
        auto& viewsObject = Ui("views");
        views = &viewsObject.AddComponent<Game::MissionViews>();
        auto& cardObject = Ui("card", &viewsObject);
        // The card starts inactive. The lookup by mission type must find it all the same, and
        // `Show` has to be what switches it on.
        cardObject.SetActive(false);
        card = &cardObject.AddComponent<Game::MissionDefaultFullView>();
        card->missionType = Game::MissionType::CompleteLevel;
        card->description = &Ui("description", &cardObject).AddComponent<Platform::Text>();
        card->startText = &Ui("start", &cardObject).AddComponent<Platform::Text>();
        card->tasksRoot = &Ui("tasks", &cardObject);
        // The icon template hangs under the card and not under `tasksRoot`, so the children of
        // that root are just the spacers and icons made by `Initialize`.
        auto& iconObject = Ui("taskTemplate", &cardObject);
        auto& view = iconObject.AddComponent<Game::MissionTaskView>();
        view.icon = &iconObject.AddComponent<Platform::Image>();
        card->taskTemplate = &view;
    }

    // `tasks` may combine several kinds with `|`. A config is stored here in every case, unlike in
    // a default-made `Mission`, which has none.
    static Game::Mission LevelMission(Type tasks, std::string descriptionKey) {
        Game::Mission mission;
        mission.MissionType = Game::MissionType::CompleteLevel;
        Game::MapObjectMissionConfig config;
        config.descriptionKey = std::move(descriptionKey);
        config.levelSettings.Tasks = tasks;
        mission.Config = config;
        return mission;
    }

    std::vector<std::string> TaskRootChildren() const {
        std::vector<std::string> names;
        for (auto* child : card->tasksRoot->Children()) {
            auto* view = child->GetComponent<Game::MissionTaskView>();
            // An icon is listed by its sprite and a child without a task view, such as a spacer,
            // by its object name. The result shows the order of both kinds in one list.
            names.push_back(view ? view->icon->SpriteName() : child->Name());
        }
        return names;
    }

    Game::MissionViews* views = nullptr;
    Game::MissionDefaultFullView* card = nullptr;
};

TEST_F(MissionCardTest, TaskIconsStandBetweenTwoSpacers) {
    // The task numbers are separate bits, so kinds can be joined: `Trash | Stains` is 2 | 4 = 6
    // and gives two icons. `Default` brings up all six kinds listed here.
    UseSettings(R"({"TasksSettings": [{"Task": 2, "icon": "Trash"}, {"Task": 4, "icon": "Stains"}, {"Task": 8, "icon": "Wall_Paint"},
                                      {"Task": 32, "icon": "Floor"}, {"Task": 128, "icon": "Furniture"}, {"Task": 1024, "icon": "Unpacking"}]})");
    EXPECT_EQ(views->GetMissionFullView(Game::MissionType::CompleteLevel), card);
    EXPECT_EQ(views->GetMissionFullView(Game::MissionType::CompleteSortingLevel), nullptr);
    const std::vector<std::string> expected{"offset", "Trash", "Stains", "Wall_Paint", "Floor", "Furniture", "Unpacking", "offset"};
    card->Initialize(LevelMission(Type::Default, ""), [] {});
    EXPECT_EQ(TaskRootChildren(), expected);
    // The same card is initialised again without being cleared by the test. If the old children
    // stayed, the root would hold 16 of them instead of 8.
    card->Initialize(LevelMission(Type::Default, ""), [] {});
    EXPECT_EQ(TaskRootChildren(), expected) << "a second initialisation replaces the icons";
    card->Initialize(LevelMission(Type::Trash | Type::Stains, ""), [] {});
    EXPECT_EQ(TaskRootChildren(), (std::vector<std::string>{"offset", "Trash", "Stains", "offset"}));
}

TEST_F(MissionCardTest, DescriptionAndStartTextOfAReusedCard) {
    card->description->SetText("old");
    // The raw string holds a backslash and an `n` as two characters. The card must show a real
    // line break in their place.
    card->Initialize(LevelMission(Type::Trash, R"(first\nsecond)"), [] {});
    EXPECT_EQ(card->description->GetText(), "first\nsecond");
    EXPECT_EQ(card->startText->GetText(), "Play_key") << "no save counts as a fresh start";
    card->Initialize(LevelMission(Type::Trash, ""), [] {});
    EXPECT_EQ(card->description->GetText(), "") << "a mission without a description clears the last one";

    // A default-made mission has no config. `Initialize` has to accept it and empty the start text
    // left over from the previous mission.
    Game::Mission none;
    card->Initialize(none, [] {});
    EXPECT_EQ(card->startText->GetText(), "") << "no config, no start text";
}

TEST_F(MissionCardTest, StartTextFollowsTheLevelSave) {
    // The provider must be set before the save is requested. Without it the card falls back to the
    // fresh start text, as the previous test shows.
    Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(save, nullptr);
    card->Initialize(LevelMission(Type::Trash, ""), [] {});
    EXPECT_EQ(card->startText->GetText(), "Play_key");
    // The write goes through to the stored save, which the card reads when it is initialised
    // again. The start text then changes from play to continue.
    save->GetLevelSave(Game::LevelType::Default).GenerationData.FreshStart = false;
    card->Initialize(LevelMission(Type::Trash, ""), [] {});
    EXPECT_EQ(card->startText->GetText(), "Continue_key");
}

TEST(MissionCardTexts, LinesAndCapitals) {
    struct Case {
        const char* text;
        const char* lines;
        const char* capitalized;
    };
    // `Capitalized` raises the first letter and lowers the others, leaving a written `\n` as it
    // is. `SplitLines` replaces just the full pair, so a lone backslash at the end survives and an
    // empty text stays empty.
    for (const auto& c : {Case{"PLAY", "PLAY", "Play"}, Case{R"(a\nb\nc)", "a\nb\nc", R"(A\nb\nc)"},
                          Case{"", "", ""}, Case{R"(end\)", R"(end\)", R"(End\)"}}) {
        EXPECT_EQ(Game::MissionFullView::SplitLines(c.text), c.lines) << c.text;
        EXPECT_EQ(Game::MissionFullView::Capitalized(c.text), c.capitalized) << c.text;
    }
}

TEST_F(MissionCardTest, ShowTwiceAndStartThenHide) {
    int started = 0;
    card->Initialize(LevelMission(Type::Trash, ""), [&] { ++started; });
    card->Show();
    // A second `Show` must not stack up: one `StartMission` afterwards still hides the card, and
    // the callback runs once.
    card->Show();
    EXPECT_TRUE(card->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card->IsShown());
    card->StartMission();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(card->IsShown());
    EXPECT_FALSE(card->GetGameObject().ActiveSelf());
}

// --- the budget bar (nothing in the game shows it yet) ---

class BudgetBarTest : public AnalyticsTests::AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTests::AnalyticsTest::SetUp();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        auto& object = GameObject::Create("budget");
        object.AddComponent<Platform::RectTransform>();
        object.SetActive(false);
        bar = &object.AddComponent<Game::RenovationStageBudgetUI>();
        // The return type is written out because a lambda without it would return the object by
        // value, and the components must be added to the child in the scene.
        auto part = [&](const char* name) -> GameObject& {
            auto& child = object.CreateChild(name);
            child.AddComponent<Platform::RectTransform>();
            return child;
        };
        bar->currentBudgetText = &part("spent").AddComponent<Platform::Text>();
        bar->budgetAmountText = &part("budget").AddComponent<Platform::Text>();
        bar->descriptionContainer = &part("description");
        bar->purchaseContainer = &part("purchase");
        bar->shade = &part("shade").AddComponent<Platform::Image>();
        bar->hideHelpButton = &part("hideHelp").AddComponent<Platform::Button>();
    }

    // The save is dereferenced without a check, so this works only after `SetUp` has installed the
    // data provider.
    static std::int32_t Bucks() { return Game::GameSaveData::Instance()->GetCurrency(static_cast<std::int32_t>(Game::Currency::Bucks)); }
    std::size_t NotEnoughEvents() {
        std::size_t count = 0;
        // The comparison adds 0 or 1 per sent call, so a call that names the event twice still
        // counts once.
        for (const auto& call : Sent()) count += call.find("not_enough_money") != std::string::npos;
        return count;
    }

    /// Game time in 50 ms frames until `done`, two seconds at most.
    template <class Predicate>
    bool Until(Predicate done) {
        // The condition is tested before each step, so nothing advances if it already holds. It is
        // asked once more after the last of the 40 frames, so the predicate must be safe to
        // repeat.
        for (int frame = 0; frame < 40 && !done(); ++frame) Advance(50);
        return done();
    }

    Game::RenovationStageBudgetUI* bar = nullptr;
};

TEST_F(BudgetBarTest, SpentColourFollowsBudgetAndBucks) {
    using C = Game::RenovationStageBudgetUI::SpentColor;
    // The starting amount is read and not assumed, so the cases below hold for whatever a new save
    // grants.
    const std::int32_t bucks = Bucks();
    struct Case {
        std::int32_t spent, budget;
        C colour;
    };
    // The amount over budget is compared with the bucks owned. With 50 bucks and a budget of 100,
    // spending 150 is just covered and gives `Mixed`, while 151 gives `NotEnough`. With no bucks
    // the middle case is 100 of 100, hence `Default`.
    for (const auto& c : {Case{100, 100, C::Default}, Case{100 + bucks, 100, bucks > 0 ? C::Mixed : C::Default}, Case{101 + bucks, 100, C::NotEnough}}) {
        bar->Init(c.spent, c.budget, nullptr);
        EXPECT_EQ(bar->CurrentSpentColor(), c.colour) << c.spent << " of " << c.budget << " with " << bucks;
        EXPECT_EQ(bar->currentBudgetText->GetText(), std::to_string(c.spent));
    }
    bar->Init(101 + bucks, 100, nullptr);
    EXPECT_EQ(bar->currentBudgetText->GetColor(), bar->notEnoughColor);
    EXPECT_TRUE(bar->IsHelpEnabled());
    // The budget is still short by one at this point, so it is the switch alone that turns the
    // help off.
    bar->SetIsHelpEnabled(false);
    EXPECT_FALSE(bar->IsHelpEnabled()) << "the switch turns the help off";
}

TEST_F(BudgetBarTest, ShortBudgetShowsTheHelpAndTheVideoPaysTheBucks) {
    int changed = 0;
    // Spending is 900 plus all owned bucks above the budget of 100, so 900 stay uncovered whatever
    // the save holds.
    bar->Init(1000 + Bucks(), 100, [&] { ++changed; });
    bar->Show();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_TRUE(bar->descriptionContainer->ActiveSelf());
    EXPECT_EQ(bar->HelpShowingCount(), 1);
    EXPECT_EQ(NotEnoughEvents(), 1u);
    // The help does not have to be up at once after `Show`, so game time is advanced until it
    // appears.
    ASSERT_TRUE(Until([&] { return bar->IsHelpShown(); }));
    EXPECT_TRUE(bar->hideHelpButton->Interactable());

    const auto before = Bucks();
    // The reward of 250 lowers the gap from 900 to 650. The callback runs once, but the colour
    // stays `NotEnough`.
    bar->OnRewardedVideoWatched();
    EXPECT_EQ(Bucks(), before + 250);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(bar->CurrentSpentColor(), Game::RenovationStageBudgetUI::SpentColor::NotEnough) << "250 do not cover 900";

    // Spending drops to exactly the budget, so nothing has to be covered by bucks and the help
    // closes by itself over the next frames.
    bar->UpdateCurrentBudget(100);
    EXPECT_EQ(bar->CurrentSpentColor(), Game::RenovationStageBudgetUI::SpentColor::Default);
    ASSERT_TRUE(Until([&] { return !bar->IsHelpShown(); })) << "no longer needed, the help hides";
    // Neither the reward nor the new amount may report the shortage again: the single event from
    // `Show` is still the only one.
    EXPECT_EQ(NotEnoughEvents(), 1u);
}

}  // namespace
