#pragma once
// What the two pre-interstitial popups share: showing, the player's one click and the close.
#include <string>

#include "platform/runtime/FrameLoop.h"

namespace ZentrikSdk {

/// A popup ticks with the frame loop only while it is shown. Its close reports
/// "interstitial_popup_close" and then shows the interstitial, except on an automatic close with
/// `interstitial_autoshow_disabled`, where the waiting caller is told that no ad follows.
/// Each popup is one instance for the process. Layouts are authored assets; the elements the game needs are plain fields here. Main thread.
class ZentrikInterstitialPopup : public Platform::IFrameSystem {
public:
    bool IsActive() const { return _active; }
    /// The player's button; only the first click of a show counts.
    void Click();

    void OnLoopReset() override;

protected:
    /// Reports "interstitial_popup_show" with the ads settings in extra1 (which must be there).
    static void ReportShow(bool showPopup, int countdown);
    /// Without the ads settings a popup has no timer, no button and no report to run on: the
    /// interstitial is shown at once and game time is left alone.
    static void ShowWithoutSetUp(const std::string& place);
    void Activate(const std::string& place);
    /// `byPlayer` false is the automatic close.
    virtual void Close(bool byPlayer);

private:
    virtual void OnClicked() = 0;

    std::string _place;
    bool _active = false;
    bool _clicked = false;
    bool _registered = false;
};

}  // namespace ZentrikSdk
