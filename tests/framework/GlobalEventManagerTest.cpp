/*
 * Checks that an event reaches the listeners registered for its type, in the order they were
 * added. Listeners are free functions or Wallet methods bound to an object, and each appends a
 * line to the fixture's trace for comparison. The manager is a component that SetUp puts on a new
 * object, and the tests reach it through Instance().
 */
#include "framework/GlobalEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "support/FrameLoopFixture.h"

using Tovik::EventDelegate;
using Tovik::GlobalEventManager;

namespace {

struct CoinsChanged {
    int coins;
};
struct LevelUp {
    int level;
};

// Points to the running fixture's _trace, so that free functions can write to it too. It is null
// outside the fixture, so the plain EventDelegate test may compare listeners but must not call
// them.
std::vector<std::string>* trace = nullptr;

void LogCoins(const CoinsChanged& event) { trace->push_back("free " + std::to_string(event.coins)); }

class Wallet {
public:
    explicit Wallet(std::string name) : _name(std::move(name)) {}
    void OnCoins(const CoinsChanged& event) { trace->push_back(_name + " " + std::to_string(event.coins)); }
    void OnLevel(const LevelUp& event) { trace->push_back(_name + " level " + std::to_string(event.level)); }

private:
    std::string _name;
};

class GlobalEventManagerTest : public TestSupport::FrameLoopTest {
protected:
    void SetUp() override {
        trace = &_trace;
        Platform::GameObject::Create("events").AddComponent<GlobalEventManager>();
    }
    void TearDown() override {
        trace = nullptr;
        FrameLoopTest::TearDown();
    }
    // Dereferences the instance unchecked, which relies on SetUp having added the manager.
    GlobalEventManager& Events() { return *GlobalEventManager::Instance(); }

    std::vector<std::string> _trace;
};

}  // namespace

TEST_F(GlobalEventManagerTest, RaisesToListenersOfTheTypeInOrder) {
    Wallet a("a"), b("b");
    // b is added before a, so the expected order can only come from registration and not from the
    // names or the order of declaration.
    Events().AddListener(EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(b));
    Events().AddListener<CoinsChanged>(&LogCoins);
    Events().AddListener(EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(a));
    Events().AddListener(EventDelegate<LevelUp>::Bind<&Wallet::OnLevel>(a));

    Events().RaiseEvent(CoinsChanged{5});
    EXPECT_EQ(_trace, (std::vector<std::string>{"b 5", "free 5", "a 5"}));
    _trace.clear();
    Events().RaiseEvent(LevelUp{2});
    EXPECT_EQ(_trace, (std::vector<std::string>{"a level 2"}));
}

TEST_F(GlobalEventManagerTest, SameListenerIsAddedOnce) {
    Wallet a("a"), b("b");
    Events().AddListener(EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(a));
    Events().AddListener(EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(a));
    Events().AddListener<CoinsChanged>(&LogCoins);
    Events().AddListener<CoinsChanged>(&LogCoins);
    // The same method on another object is a different listener, so five calls leave three
    // listeners.
    Events().AddListener(EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(b));
    Events().RaiseEvent(CoinsChanged{1});
    EXPECT_EQ(_trace, (std::vector<std::string>{"a 1", "free 1", "b 1"}));
}

TEST_F(GlobalEventManagerTest, RemovingTheLastListenerRemovesTheType) {
    Wallet a("a"), b("b");
    const auto listenerA = EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(a);
    const auto listenerB = EventDelegate<CoinsChanged>::Bind<&Wallet::OnCoins>(b);
    EXPECT_FALSE(Events().HasListeners<CoinsChanged>());
    Events().RemoveListener(listenerA);  // nothing to remove
    Events().AddListener(listenerA);
    Events().AddListener(listenerB);
    // Removing a leaves b in place, so the type keeps its listener until b goes as well.
    Events().RemoveListener(listenerA);
    Events().RaiseEvent(CoinsChanged{3});
    EXPECT_EQ(_trace, (std::vector<std::string>{"b 3"}));
    Events().RemoveListener(listenerB);
    EXPECT_FALSE(Events().HasListeners<CoinsChanged>());
    Events().RaiseEvent(CoinsChanged{4});
    // Raising an event without listeners is allowed and adds nothing: the one entry is still "b
    // 3".
    EXPECT_EQ(_trace.size(), 1u);
}

TEST_F(GlobalEventManagerTest, ListenerMayRemoveItselfWhileRaised) {
    // The static function below can't capture anything, so it reaches the manager through this
    // pointer, which is set again on each run.
    static GlobalEventManager* events = nullptr;
    events = &Events();
    struct SelfRemoving {
        static void Once(const LevelUp&) {
            trace->push_back("once");
            events->RemoveListener<LevelUp>(&Once);
        }
    };
    Wallet a("a");
    Events().AddListener<LevelUp>(&SelfRemoving::Once);
    Events().AddListener(EventDelegate<LevelUp>::Bind<&Wallet::OnLevel>(a));
    // The first listener removes itself during this call. The one after it must not be skipped, so
    // "a level 1" still follows "once", and the second event reaches only a.
    Events().RaiseEvent(LevelUp{1});
    Events().RaiseEvent(LevelUp{2});
    EXPECT_EQ(_trace, (std::vector<std::string>{"once", "a level 1", "a level 2"}));
}

TEST(EventDelegate, EqualOnlyForTheSameTargetAndFunction) {
    Wallet a("a"), b("b");
    using Coins = EventDelegate<CoinsChanged>;
    // Delegates built separately compare equal. This is what lets a listener be recognised as a
    // duplicate, or be removed, through a freshly built delegate.
    EXPECT_EQ(Coins::Bind<&Wallet::OnCoins>(a), Coins::Bind<&Wallet::OnCoins>(a));
    EXPECT_NE(Coins::Bind<&Wallet::OnCoins>(a), Coins::Bind<&Wallet::OnCoins>(b));
    EXPECT_EQ(Coins(&LogCoins), Coins(&LogCoins));
    EXPECT_NE(Coins(&LogCoins), Coins::Bind<&Wallet::OnCoins>(a));
}
