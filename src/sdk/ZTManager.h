#pragma once
// The SDK manager: start-up of the SDK, its initialisation state machine and the state the facade
// reads. Main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "sdk/EInitState.h"
#include "sdk/ZentrikConfig.h"
#include "sdk/ZentrikLanguage.h"

namespace ZentrikSdk {

class ZTManager {
public:
    /// The SDK's version number.
    static constexpr std::int32_t Version = 2025033100;
    /// The engine's version, sent with "engine_engine".
    static constexpr const char* EngineVersion = "headless-1.0";

    static ZTManager& Instance();

    /// The language the remote messages are in; set whenever the message table is rebuilt.
    ZentrikLanguage CurrentLanguage = ZentrikLanguage::English;
    /// Defaults until the first Initialize.
    ZentrikConfig Config;
    std::int32_t InitCount = 0;
    /// The progress the native SDK last reported (its own range).
    float InitializedProgress = 0;

    EInitState InitState() const { return _initState; }
    bool IsInitialized() const { return _initState == EInitState::Done; }

    /// Starts the SDK once: loads the embedded messages, registers the callback listener and
    /// sends the configuration to the native SDK. Later calls are refused and counted.
    void Initialize(const ZentrikConfig& config);
    /// A native state callback (numbers 1...7 map to None...Done, others only move the progress).
    void UpdateInitState(int number, float progress);

    /// Steps of later SDK parts: run on every native state 7, before the state becomes Done
    /// (the frame-rate reporting), and after it (the cross-promotion start).
    void AddInitializedStep(std::function<void()> step);
    void AddDoneStep(std::function<void()> step);

    /// Tests: back to a manager that was never initialised.
    void ResetForTests();

private:
    ZTManager() = default;
    void OnZentrikInitialized();

    EInitState _initState = EInitState::None;
    std::vector<std::function<void()>> _initializedSteps;
    std::vector<std::function<void()>> _doneSteps;
};

}  // namespace ZentrikSdk
