#pragma once
// The level result screen in its least form: a scene of its own holding the input it was opened
// with, closed on request.
#include <functional>

#include "game/GameFlowLinks.h"
#include "platform/scene/Component.h"

namespace Game {

/// Lives in the scene "ResultScreen" while open. Main thread.
class ResultScreen final : public Platform::Component {
public:
    static constexpr const char* SceneName = "ResultScreen";

    /// The open result screen, or null.
    static ResultScreen* Current();
    /// Opens a result screen with the input; `closed` runs once it has closed.
    static void Open(ResultScreenInput input, std::function<void()> closed);

    const ResultScreenInput& Input() const { return _input; }
    /// Closes the screen: the player record is saved (unless saved under a second ago), the scene
    /// goes, then the close callback runs. A second call does nothing.
    void Close();

protected:
    void OnDestroy() override;

private:
    ResultScreenInput _input;
    std::function<void()> _closed;
};

/// The game controller's view of the result screen and its popups.
class ResultScreenFlow final : public IResultScreenFlow {
public:
    void Open(ResultScreenInput input, std::function<void()> closed) override {
        ResultScreen::Open(std::move(input), std::move(closed));
    }
    /// The ads-information popup is not built: never due.
    bool IsAdsInformationPopupDue(std::int32_t /*level*/) const override { return false; }
};

}  // namespace Game
