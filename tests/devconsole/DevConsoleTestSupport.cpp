/*
 * Implements the shared fixture and the doubles for the console tests. SetUp resets the static
 * hooks and registers the scene types before a test builds a console, and TearDown drops the host
 * before the base fixture cleans up. A host is either only attached, optionally with a substitute
 * clock, or run by stepping frames.
 */
#include "DevConsoleTestSupport.h"

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "devconsole/ui/DevConsoleSceneTypes.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/input/InputDevices.h"
#include "platform/ui/UiSceneTypes.h"

namespace ConsoleTests {

void ConsoleTest::SetUp() {
    // These hooks are static, so values set by one test would otherwise carry over into the next.
    RecordingConsole::failInit = false;
    RecordingConsole::initHook = nullptr;
    Platform::UiSceneTypes::Register();
    Vornis::DevConsole::UI::DevConsoleSceneTypes::Register();
    Platform::InputDevices::Reset();
    // A culture with its own date order, so formatting goes through the current culture.
    Platform::CultureCatalog::SetDefaultCulture(&Platform::CultureCatalog::GetCulture("de-DE"));
}

void ConsoleTest::TearDown() {
    host.reset();
    FrameLoopTest::TearDown();
}

void ConsoleTest::AttachHostWith(std::shared_ptr<Wendax::Timing::IDateTimeService> clock) {
    auto builder = Vornis::AppHost::CreateDefault();
    if (clock)
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService(builder->ServiceContainer())
            .SetImplementationInstance(clock)
            .ExclusivelyBindTo<Wendax::Timing::IDateTimeService>()
            .AsSingleton();
    host = builder->Build();
    Vornis::AppHost::AttachAppHost(host);
}

Platform::Task<void> ConsoleTest::RunHost(Vornis::IAppHostBuilder& builder) {
    host = builder.Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // Gives up after 100 frames so that a host that never ends cannot hang the test; the returned
    // task may then still be incomplete.
    for (int i = 0; i < 100 && !run.IsCompleted(); ++i) RunFrames(1);
    return run;
}

void RecordingConsole::OnInitialize(Vornis::DevConsole::IDevConsoleDesigner& console) {
    DevConsole::OnInitialize(console);
    // Thrown after the base setup but before either callback, so neither runs in a failing init.
    if (failInit) throw Platform::InvalidOperationException("console failed");
    if (initHook) initHook();
    if (onInitialize) onInitialize(console);
}

Platform::DateTime FakeClock::UtcNow() const { return Platform::DateTime::UtcNow() + offset; }

Platform::Task<void> FakeClock::SynchronizeAsync(Platform::CancellationToken) {
    ++syncCalls;
    return Platform::CompletedTask();
}

Platform::Task<std::optional<Platform::DateTime>> FakeClock::GetVerifiedDateTimeAsync(bool, Platform::CancellationToken) {
    co_return synchronized ? std::optional(UtcNow()) : std::nullopt;
}

}  // namespace ConsoleTests
