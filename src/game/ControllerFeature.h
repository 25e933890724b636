#pragma once
// Features that are one controller made from the save and the settings hub, or one shared
// service set up and shut down with the game layer.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/IGameFeature.h"
#include "platform/core/Errors.h"

namespace Game {

/// Each build makes a new controller with the factory; the tear-down disposes it when it can be
/// disposed and drops it. A resume syncs a timed controller at once (Sync(true)).
template <class Controller>
class ControllerFeature final : public IGameFeature {
public:
    using Factory = std::function<std::unique_ptr<Controller>(const GameFeatureContext&)>;

    ControllerFeature(std::string name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {
        if (!_factory) throw Platform::ArgumentNullException("factory");
    }

    std::string Name() const override { return _name; }
    Platform::Task<void> InitAsync(const GameFeatureContext& context, Platform::CancellationToken) override {
        _controller = _factory(context);
        co_return;
    }
    void Deinit() override {
        if constexpr (requires(Controller& c) { c.Dispose(); })
            if (_controller) _controller->Dispose();
        _controller.reset();
    }
    void OnApplicationResume() override {
        if (auto* timed = TimedController()) timed->Sync(true);
    }
    Wendax::ITimedController* TimedController() override {
        if constexpr (std::derived_from<Controller, Wendax::ITimedController>)
            return _controller.get();
        else
            return nullptr;
    }

    /// The controller of the current build; null while not built.
    Controller* Get() const { return _controller.get(); }

private:
    std::string _name;
    Factory _factory;
    std::unique_ptr<Controller> _controller;
};

/// A shared service that the game layer initialises and de-initialises.
class ServiceFeature final : public IGameFeature {
public:
    ServiceFeature(std::string name, std::function<void(const GameFeatureContext&)> initialize,
                   std::function<void()> deinit)
        : _name(std::move(name)), _initialize(std::move(initialize)), _deinit(std::move(deinit)) {}

    std::string Name() const override { return _name; }
    Platform::Task<void> InitAsync(const GameFeatureContext& context, Platform::CancellationToken) override {
        if (_initialize) _initialize(context);
        co_return;
    }
    void Deinit() override {
        if (_deinit) _deinit();
    }

private:
    std::string _name;
    std::function<void(const GameFeatureContext&)> _initialize;
    std::function<void()> _deinit;
};

}  // namespace Game
