// The developer console tried as a tester would: by the overlay's button, swipes, a drag of the
// page, a button, the back key and the hot key.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "bootstrap/AutoPlayer.h"
#include "bootstrap/ScreenshotRecorder.h"
#include "devconsole/host/ConsoleView.h"
#include "devconsole/host/EngineLogConsolePage.h"
#include "devconsole/host/OverlayButtonTrigger.h"
#include "devconsole/host/UiMovableObject.h"
#include "devconsole/ui/ConsoleWindow.h"
#include "devconsole/ui/ToolbarToggleButton.h"
#include "platform/core/Console.h"
#include "platform/device/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "state/GameSaveData.h"
#include "ui/screens/BackButtonController.h"
#include "ui/screens/UserInputServiceExtensions.h"

namespace Game {

namespace {

using Vornis::DevConsole::ConsoleView;
using Vornis::DevConsole::UiMovableObject;

// Compared exactly with the page's Title() when the console opens and again on the way back. The
// failure messages spell the title out by hand, so a new value here has to be carried over to
// them.
constexpr const char* GeneralTitle = "General";
// The exact difference the Adding step demands between the gems before and after the touch; any
// other change stops the play.
constexpr int GemsAdded = 100;

/// The movable overlay widget of the console (its button, its frame-rate meter) that holds the
/// object, or null.
UiMovableObject* OverlayWidgetOf(const Platform::GameObject* object) {
    // The walk starts at the object itself and climbs, so the nearest widget wins. A null object
    // gives a null transform and the loop body is skipped.
    for (auto* transform = object ? &object->GetTransform() : nullptr; transform; transform = transform->Parent())
        if (auto* movable = transform->GetGameObject().GetComponent<UiMovableObject>()) return movable;
    return nullptr;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string PageTitle(const Vornis::DevConsole::IConsolePage& page) {
    if (!page.Title().empty()) return Quoted(page.Title());
    return dynamic_cast<const Vornis::DevConsole::EngineLog::EngineLogConsolePage*>(&page) ? std::string("(the log, untitled)")
                                                                                           : std::string("(untitled)");
}

/// The captions of the page's windows as they stand on it, in order.
std::string WindowCaptions(const Vornis::DevConsole::IConsolePage& page) {
    // Windows captioned A and B give "A", "B", each in its quotes; a page without windows gives
    // the bare word none, which a caption, being quoted, can't be confused with.
    std::string captions;
    for (auto* window : page.RectTransform().GetGameObject().GetComponentsInChildren<Vornis::DevConsole::UI::ConsoleWindow>())
        captions += (captions.empty() ? "" : ", ") + Quoted(window->Caption());
    return captions.empty() ? std::string("none") : captions;
}

std::int32_t Gems() {
    // With no save loaded the count is 0, the same as for a save without gems. The caller works
    // with the difference between two readings.
    const auto* save = GameSaveData::Instance();
    return save ? save->GetCurrency(static_cast<std::int32_t>(Currency::Gems)) : 0;
}

std::string TimeScaleText(float scale) {
    char text[32];
    // %g drops trailing zeros, so 1.0f reads 1 and 0.5f reads 0.5, where std::to_string would
    // write 1.000000.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(scale));
    return text;
}

/// The page's "Add" button on the row whose title is `row`, or null.
Platform::Button* AddButtonBeside(const Vornis::DevConsole::IConsolePage& page, const std::string& row) {
    for (auto* text : page.RectTransform().GetGameObject().GetComponentsInChildren<Platform::Text>()) {
        // The title must match in full. A text with the same words but no "Add" near it doesn't
        // end the search: the loop goes on to the next match.
        if (text->GetText() != row) continue;
        // The row's title and its controls share a parent a level or two up.
        auto* holder = text->GetTransform().Parent();
        // Level 0 is the title's direct parent and level 2 the last one tried. Each step up takes
        // in more of the page, so going nearest first and stopping early keeps the button of
        // another row from being returned.
        for (int level = 0; holder && level < 3; ++level, holder = holder->Parent())
            for (auto* button : holder->GetGameObject().GetComponentsInChildren<Platform::Button>()) {
                // Only the first text inside the button is read, and a button without text is
                // passed over.
                const auto* caption = button->GetComponentInChildren<Platform::Text>();
                if (caption && caption->GetText() == "Add") return button;
            }
    }
    return nullptr;
}

/// Where a sideways swipe moves the dashboard: the first point of the screen, from the middle
/// out, whose touch no scroll view of the page that scrolls sideways itself (the log's list)
/// takes.
Platform::Vector2 SwipePoint(const Vornis::DevConsole::UI::ConsoleDashboardScroll& dashboard) {
    // Candidates are fractions of the screen in pixels. On a 1000 by 2000 screen the order begins
    // (500, 1000), (850, 1000), (500, 800).
    const float width = static_cast<float>(Platform::Screen::Width());
    const float height = static_cast<float>(Platform::Screen::Height());
    const auto* own = dashboard._scrollRect.Get();
    for (float y : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f, 0.9f, 0.85f, 0.1f, 0.15f})
        for (float x : {0.5f, 0.85f}) {
            const Platform::Vector2 at{width * x, height * y};
            auto* reached = AutoPlayer::TouchedAt(at);
            // A touch that lands on nothing, or on something lying over the dashboard such as an
            // overlay widget, would not move the dashboard.
            if (!reached || !AutoPlayer::IsWithin(reached, dashboard.GetGameObject())) continue;
            bool sideways = false;
            // Every ancestor of the touched object is asked, since a drag can be taken by a scroll
            // view higher up. The dashboard's own view is left out because it is the one meant to
            // move, and a disabled view doesn't count.
            for (auto* transform = &reached->GetTransform(); transform && !sideways; transform = transform->Parent())
                for (auto* view : transform->GetGameObject().GetComponents<Platform::ScrollRect>())
                    sideways = sideways || (view != own && view->Horizontal() && view->IsActiveAndEnabled());
            if (!sideways) return at;
        }
    // With no point free the middle is used all the same; the swipe may then move nothing, and the
    // caller's swipe count puts an end to the attempts.
    return {width / 2, height / 2};
}

/// The back button's handlers, top first, each with its state, for a failure's line.
std::string BackButtonHandlers() {
    auto* input = Wendax::UserInputServiceExtensions::Registered();
    auto* controller = input ? dynamic_cast<Wendax::BackButtonController*>(input->BackButtonController()) : nullptr;
    if (!controller) return input ? "no back button controller" : "no input service";
    // The note about a disabled controller stays at the front of the list, so "none" is returned
    // only for an enabled controller without handlers.
    std::string handlers = controller->IsEnabled() ? "" : "(the controller is off) ";
    const auto& entities = controller->Entities();
    // Entities are walked from the back because the last one is the top of the stack.
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
        const Wendax::IBackButtonHandler& handler = *entity->Handler;
        // The handler interface gives no name, so a handler that is also a component is named by
        // its game object, and any other by its runtime type, in whatever spelling the compiler
        // gives it.
        const auto* component = dynamic_cast<const Platform::Component*>(&handler);
        handlers += (component ? component->GetGameObject().Name() : std::string(typeid(handler).name())) +
                    (entity->Status == Wendax::BackButtonPressedEventResult::Hold ? " (held)" : "") + "; ";
    }
    return handlers.empty() ? "none" : handlers;
}

}  // namespace

ConsoleView* AutoPlayer::ConsoleOnScreen() const { return Platform::SceneManager::FindFirstObjectByType<ConsoleView>(); }

// Only adds to the script: _touches must have been started by the caller, who also plays it.
// Returns true when a drag was added, and false, leaving the script untouched, when nothing of the
// overlay is in the way.
bool AutoPlayer::AppendOverlayDragAside(Platform::Vector2 at) {
    auto* view = ConsoleOnScreen();
    if (!view || view->IsDashboardOpen()) return false;
    auto* reached = AutoPlayer::TouchedAt(at);
    // Both tests are needed: the touch has to land inside the console's overlay, and the object it
    // lands on has to belong to a movable widget.
    auto* widget =
        reached && AutoPlayer::IsWithin(reached, view->Overlay().GetGameObject()) ? OverlayWidgetOf(reached) : nullptr;
    if (!widget) return false;
    // The drag takes the widget by its centre, or by the touched point when the centre has no
    // place on the screen.
    const auto from = Platform::RectTransformUtility::PixelCenter(widget->RectTransform()).value_or(at);
    const float width = static_cast<float>(Platform::Screen::Width());
    const float height = static_cast<float>(Platform::Screen::Height());
    // A place where a touch reaches no button of the game's, away from the widget's own place.
    std::vector<Platform::Vector2> places;
    // Fifteen places, at each height the right side, then the left, then the middle, with heights
    // going outwards from the centre.
    for (float y : {0.5f, 0.62f, 0.38f, 0.74f, 0.26f})
        for (float x : {0.9f, 0.1f, 0.5f}) places.push_back({width * x, height * y});
    // The fallback when no place passes the tests below: the widget is then dragged to the right
    // side at half height anyway.
    Platform::Vector2 to = places.front();
    for (const auto& place : places) {
        // A place too near the widget's start would hardly move it, and one too near the touch
        // would leave it covering the same point. For a touch at (972, 860) on a 1080 by 1920
        // screen, the first place (972, 960) is 100 pixels away and is passed over.
        if ((place - from).Magnitude() < 150.0f || (place - at).Magnitude() < 150.0f) continue;
        auto* there = AutoPlayer::TouchedAt(place);
        if (!there || !there->GetComponentInParent<Platform::Button>()) {
            to = place;
            break;
        }
    }
    Platform::Console::Log("AutoPlayer: the console's " + widget->GetGameObject().Name() + " covers the touch at (" +
                           std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) +
                           "): dragging it aside first");
    AppendDrag(from, to);
    // A pause between the widget's release and the gesture the caller appends next, so that the
    // two stay separate.
    _touches->Next(3);
    return true;
}

// One finger, id 0, for the whole gesture. Like the drag aside, it only appends to a started
// script and plays nothing.
void AutoPlayer::AppendDrag(Platform::Vector2 from, Platform::Vector2 to) {
    _touches->Touch({{0, from, Platform::TouchPhase::Began}}).Next();
    constexpr int Steps = 12;
    // Counting from 1 to Steps makes the last move land exactly on the target: a drag of 240
    // pixels goes in moves of 20. The cast comes before the division, as whole numbers would give
    // 0 for every step but the last.
    for (int step = 1; step <= Steps; ++step)
        _touches->Touch({{0, from + (to - from) * (static_cast<float>(step) / Steps), Platform::TouchPhase::Moved}}).Next();
    // Held still a moment, so the release throws nothing.
    _touches->Touch({{0, to, Platform::TouchPhase::Stationary}}).Next(3);
    // The empty list after the release leaves the script with no finger on the screen.
    _touches->Touch({{0, to, Platform::TouchPhase::Ended}}).Next().Touch({});
}

void AutoPlayer::DragFinger(Platform::Vector2 from, Platform::Vector2 to) {
    // The order matters: the script is started first, a widget covering the starting point is
    // moved next, and the real drag follows. Play only sets it going; PlayConsole waits on later
    // calls until it is finished.
    StartTouches();
    AppendOverlayDragAside(from);
    AppendDrag(from, to);
    _touches->Play();
}

void AutoPlayer::PressKeys(const std::vector<Platform::KeyCode>& keys) {
    StartTouches();
    // Keys go down one after another and come up in reverse, so a modifier listed first is held
    // throughout: Ctrl and D give Ctrl down, D down, D up, Ctrl up.
    for (auto key : keys) _touches->PressKey(key).Next();
    _touches->Next();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) _touches->ReleaseKey(*key).Next();
    _touches->Play();
}

// Does at most one step a call and returns true while the console still has the play, even after
// Stuck. Gestures are only started here; their effect is judged by a later call, once the script
// is finished.
bool AutoPlayer::PlayConsole() {
    if (_consoleStep == ConsoleStep::Done) return false;
    const auto& loop = Platform::FrameLoop::Instance();
    // The road gave way to something the game showed (an event's screen) when a frame went by
    // without it: it starts over from the overlay's button once the map is free again.
    const bool resumed = loop.FrameCount() - _consoleFrame > 1;
    // Stored before the wait for touches below, so the frames a gesture takes don't look like a
    // gap. After frame 500, a call in 501 goes on as usual, while one in 503 counts as resumed.
    _consoleFrame = loop.FrameCount();
    // Returning here also keeps a gesture's own frames out of _consoleFrames and the limits set on
    // it.
    if (_touches && !_touches->Finished()) return true;
    auto* view = ConsoleOnScreen();
    if (!view) {
        // A release build has no console.
        if (_consoleStep != ConsoleStep::NotTried) {
            Stuck("the developer console went away");
            return true;
        }
        _consoleStep = ConsoleStep::Done;
        return false;
    }
    auto& dashboard = view->Dashboard();
    // Only a closed dashboard sends the road back to its start. The pages seen are forgotten too,
    // so they are reported again, while the gems and the time scale are read afresh by the first
    // step.
    if (resumed && _consoleStep != ConsoleStep::NotTried && !dashboard.IsOpen()) {
        Say("the console's road gave way to the game; starting it over");
        _consoleStep = ConsoleStep::NotTried;
        _consolePagesSeen.clear();
        _consoleSwipes = _consoleDrags = _consoleBackPresses = 0;
        _consoleMapSince = -1;
    }
    // Frames spent elsewhere are not held against the console. Before the first touch the map's
    // settling wait starts over as well, -1 meaning that it has not begun.
    if (resumed) {
        _consoleFrames = 0;
        if (_consoleStep == ConsoleStep::NotTried) _consoleMapSince = -1;
    }
    // May be null. The swiping steps use it only after atRest, which is false without it.
    auto* scroll = dashboard._scroll.Get();
    const auto& pages = dashboard.Pages();
    // Counts the calls spent in the current step. Swipes and drags don't reset it, so all the
    // swipes towards one page share a single allowance.
    ++_consoleFrames;
    // Every step is over within seconds; a console that does not answer fails the play.
    if (_consoleFrames > MostConsoleFrames) {
        Stuck("the developer console did not answer in " + std::to_string(MostConsoleFrames) + " frames");
        return true;
    }
    // The countdown runs only while the dashboard is open and not gliding, because the conditions
    // before it cut the expression short. From 3 it goes to 2 and 1, both not at rest, and the
    // third call reaches 0 and is at rest; it then stays so until set again.
    const bool atRest = dashboard.IsOpen() && scroll && !scroll->IsGliding() && !(_consoleRest > 0 && --_consoleRest > 0);
    // The usual way to change step, giving the new one a fresh frame count and a fresh rest. The
    // places that set _consoleStep directly keep both as they are.
    const auto next = [this](ConsoleStep step) {
        _consoleStep = step;
        _consoleFrames = 0;
        _consoleRest = ConsoleRestFrames;
    };
    // The page in view at rest: said and photographed, once each.
    const auto seePage = [&]() {
        const int index = dashboard.SelectedPageIndex();
        if (index < 0 || index >= static_cast<int>(pages.size())) return;
        // insert reports true only for an index not yet in the set, so passing a page again on the
        // way back says nothing.
        if (_consolePagesSeen.insert(index).second) {
            Say("the console's page " + std::to_string(index + 1) + " of " + std::to_string(pages.size()) + " " + PageTitle(*pages[index]) +
                ": windows " + WindowCaptions(*pages[index]));
            // The picture's name counts from 0 and the message from 1: page 2 is saved as
            // console-1. Without a recorder the page is still reported.
            if (auto* recorder = Platform::SceneManager::FindFirstObjectByType<ScreenshotRecorder>())
                recorder->TakeNow("console-" + std::to_string(index));
        }
    };
    const auto swipe = [&](int direction, const std::string& why) {
        const auto middle = SwipePoint(*scroll);
        // The stroke is laid out on both sides of the point, so the finger travels 0.7 of the
        // width. From x 500 on a 1000 wide screen, direction 1 goes from 850 to 150.
        const float stroke = static_cast<float>(Platform::Screen::Width()) * 0.35f;
        Say(why);
        // The finger moves against the way the pages go.
        DragFinger(middle + Platform::Vector2{stroke * direction, 0}, middle - Platform::Vector2{stroke * direction, 0});
        // The selected page is read again only after the dashboard has stood still for the full
        // rest.
        _consoleRest = ConsoleRestFrames;
    };
    switch (_consoleStep) {
        case ConsoleStep::NotTried: {
            // What the free map is about to show (a queued event's screen) comes first.
            if (_consoleMapSince < 0) _consoleMapSince = _clock;
            if (_clock - _consoleMapSince < ConsoleMapSettleSeconds) {
                WaitFor("the map to settle before the console");
                return true;
            }
            auto* button = Platform::SceneManager::FindFirstObjectByType<Vornis::DevConsole::OverlayButtonTriggerView>();
            if (!button || !button->GetGameObject().ActiveInHierarchy()) {
                Stuck("the developer console's overlay button is not shown");
                return true;
            }
            const auto at = Platform::RectTransformUtility::PixelCenter(button->RectTransform());
            if (!at) {
                Stuck("the developer console's overlay button is off the screen");
                return true;
            }
            // Both are read before the touch, since an open console is expected to stop time and
            // the gems are about to change. Adding and the closing steps compare against them.
            _consoleTimeScale = loop.TimeScale();
            _gemsBefore = Gems();
            Say("every level played; the developer console's overlay button shows at (" + std::to_string(static_cast<int>(at->x)) + ", " +
                std::to_string(static_cast<int>(at->y)) + "), the time scale " + TimeScaleText(_consoleTimeScale) + ": touching it");
            // The button itself is what is touched: no drag of it aside.
            StartTouches();
            _touches->Touch({{0, *at, Platform::TouchPhase::Began}}).Next().Touch({{0, *at, Platform::TouchPhase::Ended}}).Next().Touch({});
            _touches->Play();
            next(ConsoleStep::Opening);
            return true;
        }
        case ConsoleStep::Opening: {
            // Only a dashboard still closed is touched again; one that is open but moving waits
            // below. The settling time already served is kept, so the next touch follows without
            // another wait.
            if (!dashboard.IsOpen() && _consoleFrames > ConsoleOpenFrames) {
                Say("the console did not open; touching its overlay button again");
                _consoleStep = ConsoleStep::NotTried;
                return true;
            }
            if (!atRest) return true;
            const int index = dashboard.SelectedPageIndex();
            // An index out of range gives an empty title, which fails the comparison below instead
            // of reading past the pages.
            const std::string title = index >= 0 && index < static_cast<int>(pages.size()) ? pages[index]->Title() : std::string();
            Say("the console is open on " + Quoted(title) + ", the time scale " + TimeScaleText(loop.TimeScale()));
            // The time scale has to be exactly 0: a game merely slowed down counts as not stopped.
            if (title != GeneralTitle || loop.TimeScale() != 0.0f) {
                Stuck("the console opened on " + Quoted(title) + " with the time scale " + TimeScaleText(loop.TimeScale()) +
                      ", not on \"General\" with the game stopped");
                return true;
            }
            seePage();
            next(ConsoleStep::ToLast);
            return true;
        }
        // Three legs in one piece of code: to the last page, back to the first, then to the
        // second. With four pages, starting on the second, that is 2, 3 and 1 swipes if each moves
        // one page, and every page comes into view for seePage.
        case ConsoleStep::ToLast:
        case ConsoleStep::ToLog:
        case ConsoleStep::ToGeneral: {
            if (!atRest) return true;
            seePage();
            const int index = dashboard.SelectedPageIndex();
            const int target = _consoleStep == ConsoleStep::ToLast ? static_cast<int>(pages.size()) - 1
                               : _consoleStep == ConsoleStep::ToLog ? 0
                                                                     : 1;
            if (index != target) {
                // The limit itself is still allowed, and the swipe after it fails the play. The
                // direction is worked out anew at each rest, so a swipe that went a page too far
                // is followed by one back.
                if (++_consoleSwipes > MostConsoleSwipes) {
                    Stuck("the console's dashboard did not come to its page " + std::to_string(target + 1));
                    return true;
                }
                const int direction = target > index ? 1 : -1;
                swipe(direction, std::string("swiping the console's dashboard to the ") + (direction > 0 ? "next" : "previous") + " page");
                return true;
            }
            // Each leg gets its own allowance of swipes.
            _consoleSwipes = 0;
            if (_consoleStep == ConsoleStep::ToLast) {
                Say("the console's last page is in view");
                next(ConsoleStep::ToLog);
            } else if (_consoleStep == ConsoleStep::ToLog) {
                // If the first page is not the log or has no toggle, the count reads "?". That
                // ends in the warning below, as errors would, and the road goes on either way.
                auto* log = dynamic_cast<Vornis::DevConsole::EngineLog::EngineLogConsolePage*>(pages[index]);
                auto* errors = log ? log->_errorsToggle.Get() : nullptr;
                const std::string count = errors ? errors->BottomText() : std::string("?");
                Say("on the console's log page its errors toggle reads " + Quoted(count));
                if (count != "0")
                    Platform::Console::LogWarning("AutoPlayer: the console's log counts " + count + " error(s) of this run");
                next(ConsoleStep::ToGeneral);
            } else {
                // The second place was reached by index alone, so the title confirms that it is
                // the page expected there.
                if (pages[index]->Title() != GeneralTitle) {
                    Stuck("the console's page 2 is " + PageTitle(*pages[index]) + ", not \"General\"");
                    return true;
                }
                Say("back on the console's page \"General\"");
                next(ConsoleStep::Scrolling);
            }
            return true;
        }
        case ConsoleStep::Scrolling: {
            if (!atRest) return true;
            // The index is used without a range check; the step relies on ToGeneral having left
            // the second page selected.
            auto& page = *pages[dashboard.SelectedPageIndex()];
            auto* add = AddButtonBeside(page, "Gems");
            auto* rect = add ? add->GetComponent<Platform::RectTransform>() : nullptr;
            const auto at = rect ? Platform::RectTransformUtility::PixelCenter(*rect) : std::nullopt;
            if (!at) {
                Stuck("the console's page \"General\" has no \"Add\" beside Gems");
                return true;
            }
            // A button scrolled out of the page still has a position, so having one proves
            // nothing. It counts as in view only when a touch at its centre would reach it.
            auto* reached = AutoPlayer::TouchedAt(*at);
            if (reached && AutoPlayer::IsWithin(reached, add->GetGameObject())) {
                Say("\"Add\" beside Gems shows at (" + std::to_string(static_cast<int>(at->x)) + ", " +
                    std::to_string(static_cast<int>(at->y)) + ") after " + std::to_string(_consoleDrags) + " drag(s) of the page; Gems " +
                    std::to_string(_gemsBefore) + ": touching it");
                TapAt(*at);
                next(ConsoleStep::Adding);
                return true;
            }
            if (++_consoleDrags > MostConsoleDrags) {
                Stuck("\"Add\" beside Gems did not come into view");
                return true;
            }
            // The finger moves the page so the button comes towards the page's middle.
            const auto middle = Platform::RectTransformUtility::PixelCenter(page.RectTransform())
                                    .value_or(Platform::Vector2{Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f});
            // The wanted travel is the distance from the button to the page's middle, cut to 0.3
            // of the screen's height. With the middle at 960, the button at 300 and a height of
            // 1920, 660 becomes 576 and the finger goes from 672 to 1248; the next call measures
            // again and drags the rest.
            float shift = middle.y - at->y;
            const float most = static_cast<float>(Platform::Screen::Height()) * 0.3f;
            shift = std::clamp(shift, -most, most);
            Say("dragging the console's page \"General\" to bring \"Add\" beside Gems into view");
            DragFinger(middle - Platform::Vector2{0, shift / 2}, middle + Platform::Vector2{0, shift / 2});
            _consoleRest = ConsoleRestFrames;
            return true;
        }
        case ConsoleStep::Adding: {
            const auto gems = Gems();
            // The touch may take a while to show in the save; a count that stays the same is ended
            // by the frame limit above.
            if (gems == _gemsBefore) return true;
            Say("Gems " + std::to_string(_gemsBefore) + " -> " + std::to_string(gems) + " (" + std::to_string(gems - _gemsBefore) +
                " added): pressing the back key");
            if (gems - _gemsBefore != GemsAdded) {
                Stuck("\"Add\" beside Gems added " + std::to_string(gems - _gemsBefore) + ", not " + std::to_string(GemsAdded));
                return true;
            }
            PressKeys({Platform::KeyCode::Escape});
            next(ConsoleStep::Closing);
            return true;
        }
        case ConsoleStep::Closing:
        case ConsoleStep::HotKeyClosing: {
            // Only the back key is tried again. Ctrl+D gets a single chance, so in HotKeyClosing a
            // console still open goes on to the failure below.
            if (dashboard.IsOpen() && _consoleFrames > ConsoleOpenFrames && _consoleStep == ConsoleStep::Closing &&
                _consoleBackPresses < MostConsoleBackPresses) {
                // A press the game did not take (a screen settling behind the console): pressed again.
                ++_consoleBackPresses;
                Platform::Console::LogWarning("AutoPlayer: the console is still open; the back button's handlers, top first: " +
                                              BackButtonHandlers() + "; pressing the back key again");
                PressKeys({Platform::KeyCode::Escape});
                // Gives the new press its own full wait before the console is judged still open.
                _consoleFrames = 0;
                return true;
            }
            if (dashboard.IsOpen() && _consoleFrames > ConsoleOpenFrames) {
                Stuck(std::string(_consoleStep == ConsoleStep::Closing ? "the back key" : "Ctrl+D") +
                      " did not close the console; the back button's handlers, top first: " + BackButtonHandlers());
                return true;
            }
            if (dashboard.IsOpen()) return true;
            Say("the console is closed, the time scale " + TimeScaleText(loop.TimeScale()));
            // Checked after both ways of closing: a game that ran at 1 and was stopped at 0 has to
            // be back at exactly 1.
            if (loop.TimeScale() != _consoleTimeScale) {
                Stuck("the console left the time scale at " + TimeScaleText(loop.TimeScale()) + ", not " + TimeScaleText(_consoleTimeScale));
                return true;
            }
            if (_consoleStep == ConsoleStep::HotKeyClosing) {
                Say("the developer console tried: Ctrl+D closed it");
                _consoleStep = ConsoleStep::Done;
                return false;
            }
            Say("pressing Ctrl+D");
            PressKeys({Platform::KeyCode::LeftControl, Platform::KeyCode::D});
            next(ConsoleStep::HotKeyOpening);
            return true;
        }
        case ConsoleStep::HotKeyOpening: {
            // Being at rest includes being open, so a Ctrl+D that opens nothing waits here until
            // the frame limit ends the play.
            if (!atRest) return true;
            // Unlike the first opening, whichever page comes up is accepted; the index serves the
            // message only.
            const int index = dashboard.SelectedPageIndex();
            Say("Ctrl+D opened the console on " + (index >= 0 && index < static_cast<int>(pages.size()) ? PageTitle(*pages[index]) : std::string("no page")) +
                ", the time scale " + TimeScaleText(loop.TimeScale()) + ": pressing Ctrl+D");
            PressKeys({Platform::KeyCode::LeftControl, Platform::KeyCode::D});
            next(ConsoleStep::HotKeyClosing);
            return true;
        }
        case ConsoleStep::Done: return false;
    }
    return false;
}

}  // namespace Game
