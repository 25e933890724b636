/*
 * Checks how root scope resolution behaves when two threads meet in it. Worker threads are stopped
 * inside a service constructor, and a Gate shared through the container tells the test when they
 * are there, so the overlap is arranged rather than left to timing. One test releases the
 * constructor itself; the other relies on the waiting main thread to run the action that the
 * constructor is blocked on.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "IocTestServices.h"
#include "platform/runtime/Dispatcher.h"
#include "platform/runtime/FrameLoop.h"

namespace {

using namespace Vornis::Ioc;
using namespace Vornis::Ioc::Tests;

/// Handshakes between the test and a constructor running on another thread.
class Gate {
public:
    // The flag changes under the mutex. Otherwise a waiter could test it, miss the notification
    // before falling asleep, and never wake.
    void Signal(bool Gate::*flag) {
        {
            std::lock_guard lock(_mutex);
            this->*flag = true;
        }
        _changed.notify_all();
    }
    // The predicate is tested before sleeping, so a signal sent earlier is not lost, and a wake-up
    // for another flag just waits on.
    void WaitFor(bool Gate::*flag) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return this->*flag; });
    }

    bool Entered = false;
    bool SecondStarted = false;
    bool Released = false;

private:
    std::mutex _mutex;
    std::condition_variable _changed;
};

/// Stays in its constructor until the test releases it.
class HeldService {
public:
    explicit HeldService(std::shared_ptr<Gate> gate) {
        ++Constructions;
        gate->Signal(&Gate::Entered);
        gate->WaitFor(&Gate::Released);
    }
    static inline std::atomic<int> Constructions{0};
};

TEST(ServiceScopeMutex, SingletonRequestedFromTwoThreadsIsBuiltOnce) {
    ServiceContainer c;
    auto gate = std::make_shared<Gate>();
    CreateService<Gate>(c, gate).BindTo<Gate>().AsSingleton();
    CreateService<HeldService>(c).WithConstructor<Gate>().BindTo<HeldService>().AsSingleton();
    // Static, so an earlier run in the same process would be counted too.
    HeldService::Constructions = 0;

    std::shared_ptr<HeldService> first, second;
    std::thread a([&] { first = GetRequiredService<HeldService>(c); });
    // The second thread starts only once the first is inside the constructor, when no finished
    // singleton exists yet.
    gate->WaitFor(&Gate::Entered);
    std::thread b([&] {
        gate->Signal(&Gate::SecondStarted);
        second = GetRequiredService<HeldService>(c);
    });
    // SecondStarted is raised just before the second request, so that thread may not have reached
    // the scope yet. The expected result, one construction and one shared object, is the same
    // either way.
    gate->WaitFor(&Gate::SecondStarted);
    gate->Signal(&Gate::Released);
    a.join();
    b.join();

    EXPECT_EQ(HeldService::Constructions, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
}

/// Blocks in its constructor on an action sent to the main thread.
class SendingService {
public:
    explicit SendingService(std::shared_ptr<Gate> gate) {
        gate->Signal(&Gate::Entered);
        Platform::Dispatcher::Send([this] { SentOn = std::this_thread::get_id(); });
    }
    std::thread::id SentOn;
};

// Were the main thread merely to block on the scope, it would wait for the worker while the worker
// waits for its send, and neither would go on.
TEST(ServiceScopeMutex, MainThreadRunsBlockedSendsWhileWaitingForTheScope) {
    Platform::FrameLoop::Reset();
    ServiceContainer c;
    auto gate = std::make_shared<Gate>();
    CreateService<Gate>(c, gate).BindTo<Gate>().AsSingleton();
    CreateService<SendingService>(c).WithConstructor<Gate>().BindTo<SendingService>().AsSingleton();
    CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();

    std::shared_ptr<SendingService> sending;
    std::thread worker([&] { sending = GetRequiredService<SendingService>(c); });
    gate->WaitFor(&Gate::Entered);
    // The worker holds the root scope's lock until the main thread runs its send.
    auto a = GetRequiredService<IA>(c);
    // Joining first makes the worker's write to the pointer visible here.
    worker.join();

    EXPECT_EQ(a->Name(), "A");
    ASSERT_NE(sending, nullptr);
    EXPECT_EQ(sending->SentOn, std::this_thread::get_id());
    Platform::FrameLoop::Reset();
}

}  // namespace
