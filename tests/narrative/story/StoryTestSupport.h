/*
 * Stands in for the map screen while a story runs: each call leaves a line in a journal the test
 * owns, so a test can compare the whole order of requests. Calls that hand over a callback also
 * park it under the same text as the journal line, and the test releases it with Finish. Focusing
 * is the exception, as its callback comes from a delayed tween and needs the frame loop to
 * advance. The clock helper reads that same frame loop.
 */
#pragma once
// What the story's and the action kinds' tests share: the host of the waits and a map screen that
// journals what it is asked.
#include <map>
#include <string>
#include <vector>

#include "narrative/story/NarrativeMap.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tweens.h"

namespace StoryTests {

using Journal = std::vector<std::string>;
using Game::INarrativeMap;

class StoryHost : public Platform::Component {};

// The frame loop's time, so it moves with the frames a test steps.
inline double Now() { return Platform::FrameLoop::Instance().Time(); }

/// The map screen: journals each operation; the focus takes 0.5 s of game time, the tutorials
/// wait for the test to call them back.
class FakeMap final : public INarrativeMap {
public:
    // The journal is held by reference and must outlive the map.
    explicit FakeMap(Journal& journal) : _journal(journal) {}
    void HideAllHouseUIViews() override { Note("hide pins"); }
    void ShowMapObjectPinClickTutorial(const std::string& id, Callback tapped) override { Wait("pin " + id, tapped); }
    void ShowButtonsPanel(Callback shown) override { Wait("buttons panel", shown); }
    void PrepareRightPanelForTutorial() override { Note("prepare right panel"); }
    void PrepareButtonsPanelForTutorial() override { Note("prepare buttons panel"); }
    void ShowRenovateMapObjectTutorial(const std::string& id, Callback tapped) override { Wait("renovate " + id, tapped); }
    void ShowRenovatePopupTutorial(Callback done) override { Wait("renovate popup", done); }
    void PreviewUnlockedHouse(const std::string& id, Callback done) override { Wait("preview " + id, done); }
    void ShowUnlockHouseTutorial(const std::string& id, Callback closed) override { Wait("unlock house " + id, closed); }
    void OpenPurchaseHouseInfoPopup(Callback shown, Callback closed) override {
        // The popup counts as shown at once, before its journal line is written; only the closing
        // waits for the test.
        if (shown) shown();
        Wait("house info", closed);
    }
    void ShowRenovationHouseTutorial(const std::string& id, Callback picked) override { Wait("renovation house " + id, picked); }
    void ShowUnlockMapPartTutorial(const std::string& id, Callback tapped) override { Wait("expand " + id, tapped); }
    void ShowExpansionPopupTutorial(Callback done) override { Wait("expansion popup", done); }
    void FocusOn(const std::string& id, Callback focused) override {
        Note("focus " + id);
        _tweens.push_back(Platform::Tweening::Tweens::DelayedCall(0.5f, std::move(focused)));
    }
    void ShowPlayButtonTutorial(Callback pressed) override { Wait("play button", pressed); }
    void SetCameraInputEnabled(bool enabled) override { Note(enabled ? "camera on" : "camera off"); }
    void ApplyObjectState(const std::string& id) override { Note("state " + id); }
    void ShowVoteButtonTutorial(Callback done) override { Wait("vote button", done); }

    /// Calls back the tutorial waiting under the name.
    void Finish(const std::string& name) {
        // The callback is moved out and erased before it runs, so it may start a new wait under
        // the same name without losing it. A name nobody waits under makes at() throw.
        auto callback = std::move(_waiting.at(name));
        _waiting.erase(name);
        callback();
    }
    bool IsWaiting(const std::string& name) const { return _waiting.contains(name); }

private:
    void Note(const std::string& what) { _journal.push_back(what); }
    void Wait(const std::string& what, Callback done) {
        Note(what);
        // A second wait under the same name replaces the first callback, which then never runs.
        _waiting[what] = std::move(done);
    }
    Journal& _journal;
    std::map<std::string, Callback> _waiting;
    std::vector<Platform::Tweening::Tween> _tweens;
};

}  // namespace StoryTests
