#pragma once
// One step of a narrative action and the dialog step, which other features also show on their own.
#include <cstdint>
#include <memory>
#include <string>

#include "narrative/story/NarrativeRoutine.h"
#include "platform/core/Event.h"
#include "state/NarrativeData.h"
#include "state/NarrativeSettings.h"

namespace Game {

class INarrativeMap;
struct NarrativeEnvironment;

/// Created, started once and completed once; the action drops it after Completed. Callbacks of
/// the map and the waits hold the step weakly. Main thread.
class NarrativeActionStep : public std::enable_shared_from_this<NarrativeActionStep> {
public:
    /// ArgumentNullException ("stepSettings") without settings. `data` may be null (an action that
    /// keeps no progress, or a step shown outside an action).
    NarrativeActionStep(const NarrativeActionStepSettings* stepSettings, NarrativeActionStepDataPtr data);
    virtual ~NarrativeActionStep();
    NarrativeActionStep(const NarrativeActionStep&) = delete;
    NarrativeActionStep& operator=(const NarrativeActionStep&) = delete;

    /// (step), raised by every Complete.
    Platform::Event<NarrativeActionStep&>& Completed() { return _completed; }
    const NarrativeActionStepSettings& Settings() const { return _settings; }
    NarrativeActionStepData* Data() const { return _data.get(); }
    /// For the log.
    std::string Name() const;

    /// All input off, then the step's analytics event when it has one.
    virtual void Start();
    /// All input on, the record completed, Completed.
    virtual void Complete();

protected:
    static NarrativeEnvironment& Environment();
    /// The shown map screen; without one the step logs and completes, and null is returned.
    INarrativeMap* MapOrComplete();
    /// Runs the routine on the environment's host; without one the step logs and completes.
    void Run(NarrativeRoutine routine);
    /// A callback that runs `deed` while the step lives.
    template <class F>
    auto Weak(F deed) {
        return [weak = weak_from_this(), deed = std::move(deed)]() mutable {
            if (auto self = weak.lock()) deed(*self);
        };
    }
    /// The completion, as a callback for the map.
    std::function<void()> CompleteCallback() {
        return Weak([](NarrativeActionStep& step) { step.Complete(); });
    }
    /// The step's record as its kind, or a private one that lives with the step.
    template <class D>
    D& RecordOf() {
        if (auto* typed = dynamic_cast<D*>(_data.get())) return *typed;
        if (!_ownRecord) _ownRecord = std::make_shared<D>();
        return static_cast<D&>(*_ownRecord);
    }

private:
    NarrativeActionStepSettings _settings;
    NarrativeActionStepDataPtr _data;
    NarrativeActionStepDataPtr _ownRecord;
    NarrativeRoutine _routine;
    Platform::Event<NarrativeActionStep&> _completed;
};

using NarrativeActionStepPtr = std::shared_ptr<NarrativeActionStep>;

/// Kind 1: opens the dialogs screen and completes when it closes. The cursor starts on line 0.
class NarrativeActionDialogsStep final : public NarrativeActionStep {
public:
    using NarrativeActionStep::NarrativeActionStep;

    /// Without lines it completes at once; else input on again and the dialogs screen opens.
    void Start() override;
    /// The line under the cursor; null when there is none.
    const NarrativeDialogSettings* GetCurrentDialogSettings() const;
    /// Moves to the next available line, or to the last line.
    void SwitchToNextDialog();
    /// A NotEnoughCurrencyReward line with a resource reward is available only while the player
    /// holds less of it than the reward; every other line is.
    bool IsDialogAvailable(std::int32_t dialogIndex) const;
    /// No available line follows the cursor.
    bool IsLastDialog() const;
    std::int32_t ActiveDialogIndex() const { return _activeDialogIndex; }

private:
    std::int32_t _activeDialogIndex = 0;
};

}  // namespace Game
