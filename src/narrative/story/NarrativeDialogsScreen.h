#pragma once
// The dialogs screen in its least form: it shows the lines of a dialog step one after another as log
// lines and closes on demand, completing the step.
#include <memory>

#include "narrative/story/NarrativeActionStep.h"

namespace Game {

/// One at a time; main thread.
class NarrativeDialogsScreen {
public:
    /// The open screen, or null.
    static NarrativeDialogsScreen* Current();
    /// Opens over the step (closing one already open first) and shows its first line.
    static void Open(std::shared_ptr<NarrativeActionDialogsStep> step);

    const NarrativeActionDialogsStep& Step() const { return *_step; }
    /// The next available line, or closing after the last one.
    void Next();
    /// Closes; the step's Complete is its last act.
    void Close();

private:
    explicit NarrativeDialogsScreen(std::shared_ptr<NarrativeActionDialogsStep> step) : _step(std::move(step)) {}
    void ShowLine() const;

    std::shared_ptr<NarrativeActionDialogsStep> _step;
};

}  // namespace Game
