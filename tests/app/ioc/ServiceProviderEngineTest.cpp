/*
 * Exercises the container from registration to disposal. A test registers services on a fresh
 * ServiceContainer, resolves them by abstraction and compares the objects that come back: which
 * registration wins, what a collection holds, which constructor was usable, and whether two
 * requests share an object. The disposal tests instead read a log that the disposed objects write
 * to. That log and the construction counter of the test services outlive a container, so a test
 * that relies on them has to start from a cleared state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "IocTestServices.h"
#include "app/ioc/ServiceProviderEngine.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace {

using namespace Vornis::Ioc;
using namespace Vornis::Ioc::Tests;
using Platform::Type;

// Turns a resolved collection into plain strings, so that order and content are compared in one
// step. A null element becomes "null", which shows up in the failure message instead of crashing
// the test.
template <class Collection>
std::vector<std::string> Names(const Collection& collection) {
    std::vector<std::string> names;
    for (const auto& item : collection) names.push_back(item ? item->Name() : "null");
    return names;
}

// Three registrations share IA. A single request takes the last one, A2, while the collections
// list all three in the order they were registered.
TEST(Resolution, LastRegistrationWinsAndCollectionsHoldEveryOneInOrder) {
    ServiceContainer c;
    CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
    CreateService<MultiService>(c).BindTo<IA>().BindTo<IB>().AsSingleton();
    CreateService<ServiceA2>(c).BindTo<IA>().AsSingleton();

    EXPECT_EQ(GetRequiredService<IA>(c)->Name(), "A2");
    const std::vector<std::string> expected{"A", "Multi", "A2"};
    auto list = GetRequiredService<IReadOnlyList<IA>>(c);
    EXPECT_EQ(Names(*list), expected);
    EXPECT_EQ(GetRequiredService<IReadOnlyCollection<IA>>(c)->Count(), 3u);
    EXPECT_EQ(Names(*GetRequiredService<IEnumerable<IA>>(c)), expected);

    // Elements are the cached singletons, each as the element abstraction.
    EXPECT_EQ((*list)[2], GetRequiredService<IA>(c));
    // One MultiService singleton serves both IA and IB, but its two base parts may lie at
    // different addresses. The cast goes from IB to the whole object and then to IA, so that like
    // is compared with like.
    EXPECT_EQ((*list)[1].get(), static_cast<IA*>(dynamic_cast<MultiService*>(GetRequiredService<IB>(c).get())));
    // Each request makes a new collection.
    EXPECT_NE(list, GetRequiredService<IReadOnlyList<IA>>(c));
    // The list has three elements, so 3 is the first index past the end.
    EXPECT_THROW((*list)[3], Platform::IndexOutOfRangeException);
}

// Callers of GetService have to test for null even when they ask for a collection: without a
// registration of the element there is no empty list to iterate.
TEST(Resolution, UnregisteredAbstractionGivesNothingNotAnEmptyCollection) {
    ServiceContainer c;
    CreateService<ServiceB>(c).BindTo<IB>().AsSingleton();
    EXPECT_EQ(GetService<IA>(c), nullptr);
    EXPECT_EQ(GetService<IEnumerable<IA>>(c), nullptr);
    EXPECT_EQ(GetService<IReadOnlyList<IA>>(c), nullptr);
    EXPECT_EQ(c.GetService(Type::Of<ServiceB>()), nullptr);  // bound to IB only
}

// The registered list holds an A2 that is not registered as IA, so it can't be confused with a
// list the container builds. The exact type IReadOnlyList<IA> returns that object; IEnumerable<IA>
// has no registration of its own and is still assembled from the IA registrations, giving just
// "A".
TEST(Resolution, ARegisteredCollectionTypeIsResolvedAsItself) {
    ServiceContainer c;
    CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
    auto fixed = std::make_shared<IReadOnlyList<IA>>(IReadOnlyList<IA>::Items{std::make_shared<ServiceA2>()});
    CreateService<IReadOnlyList<IA>>(c, fixed).BindTo<IReadOnlyList<IA>>().AsSingleton();
    EXPECT_EQ(GetRequiredService<IReadOnlyList<IA>>(c), fixed);
    EXPECT_EQ(Names(*GetRequiredService<IEnumerable<IA>>(c)), std::vector<std::string>{"A"});
}

// All stays null when the one-argument constructor ran, which is how the test tells the two
// constructors apart.
class Aggregator {
public:
    Aggregator(std::shared_ptr<IEnumerable<IA>> all, std::shared_ptr<IB> b) : All(std::move(all)), B(std::move(b)) {}
    explicit Aggregator(std::shared_ptr<IB> b) : B(std::move(b)) {}
    std::shared_ptr<IEnumerable<IA>> All;
    std::shared_ptr<IB> B;
};

// With A and A2 registered the longer constructor is usable and receives both. Without any IA the
// collection parameter can't be resolved, and the container falls back to the constructor that
// needs IB alone.
TEST(Resolution, ConstructorTakesEveryRegistrationOfACollectionParameter) {
    struct Case {
        const char* name;
        bool registerA;
        std::vector<std::string> expected;  // empty: the shorter constructor
    };
    const Case cases[] = {
        {"registrations present", true, {"A", "A2"}},
        {"no registration makes the constructor unusable", false, {}},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        ServiceContainer c;
        CreateService<ServiceB>(c).BindTo<IB>().AsSingleton();
        if (kase.registerA) {
            CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
            // A transient beside a singleton shows that one collection may mix lifetimes.
            CreateService<ServiceA2>(c).BindTo<IA>().SetLifetime(ServiceLifetime::Transient).Apply();
        }
        // The shorter constructor is declared first, so the longer one is not chosen merely for
        // its place in the list.
        CreateService<Aggregator>(c)
            .WithConstructor<IB>()
            .WithConstructor<IEnumerable<IA>, IB>()
            .BindTo<Aggregator>()
            .AsSingleton();
        auto aggregator = GetRequiredService<Aggregator>(c);
        ASSERT_NE(aggregator->B, nullptr);
        if (kase.expected.empty())
            EXPECT_EQ(aggregator->All, nullptr);
        else
            EXPECT_EQ(Names(*aggregator->All), kase.expected);
    }
}

// Counted is requested three times, twice as IC and once as itself. A shared lifetime must give
// one construction across both abstractions, a transient one three.
TEST(Lifetimes, TransientIsNewEachTimeSingletonAndScopedAreShared) {
    struct Case {
        const char* name;
        ServiceLifetime lifetime;
        bool shared;
    };
    const Case cases[] = {
        {"transient", ServiceLifetime::Transient, false},
        {"singleton", ServiceLifetime::Singleton, true},
        {"scoped in the root scope", ServiceLifetime::Scoped, true},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        ServiceContainer c;
        // The counter is static and would otherwise carry over from the case before.
        Counted::Reset();
        CreateService<Counted>(c).BindTo<IC>().BindTo<Counted>().SetLifetime(kase.lifetime).Apply();
        auto first = GetRequiredService<IC>(c);
        auto second = GetRequiredService<IC>(c);
        auto asSelf = GetRequiredService<Counted>(c);
        EXPECT_EQ(first == second, kase.shared);
        EXPECT_EQ(first.get() == static_cast<IC*>(asSelf.get()), kase.shared);
        EXPECT_EQ(Counted::Constructions, kase.shared ? 1 : 3);
    }
}

// A ready-made instance overrides the transient lifetime: there is nothing to construct, so both
// requests return the object passed in.
TEST(Lifetimes, InstanceRegistrationIsTheSameObjectWhateverTheLifetime) {
    ServiceContainer c;
    auto instance = std::make_shared<ServiceA>();
    CreateService<ServiceA>(c, instance).BindTo<IA>().SetLifetime(ServiceLifetime::Transient).Apply();
    EXPECT_EQ(GetRequiredService<IA>(c).get(), instance.get());
    EXPECT_EQ(GetRequiredService<IA>(c).get(), instance.get());
}

/// A registration with a factory, which the fluent descriptors never make.
class FactoryDescriptor : public IServiceDescriptor {
public:
    explicit FactoryDescriptor(ServiceFactory factory) : _factory(std::move(factory)) {}
    // Transient, so the factory runs again for a later request; the last check of the factory test
    // depends on it.
    ServiceLifetime Lifetime() const override { return ServiceLifetime::Transient; }
    std::shared_ptr<const ImplementationInfo> ImplementationType() const override {
        return std::make_shared<const ImplementationInfo>(ImplementationInfo::Of<Consumer>());
    }
    std::vector<ServiceBinding> Bindings() const override { return {ServiceBinding::Of<Consumer, Consumer>()}; }
    std::shared_ptr<void> ImplementationInstance() const override { return nullptr; }
    ServiceFactory ImplementationFactory() const override { return _factory; }

private:
    ServiceFactory _factory;
};

TEST(Lifetimes, FactoryIsCalledWithTheResolvingScope) {
    ServiceContainer c;
    CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
    IServiceProvider* seen = nullptr;
    // The factory resolves its own dependency through the provider it is handed, and records that
    // provider's address for the check below.
    c.AddService(FactoryDescriptor([&](IServiceProvider& provider) -> std::shared_ptr<void> {
        seen = &provider;
        return std::make_shared<Consumer>(GetRequiredService<IA>(provider));
    }));
    auto consumer = GetRequiredService<Consumer>(c);
    // A request made on the container itself resolves in the root scope, so that is the provider
    // the factory must see.
    EXPECT_EQ(seen, static_cast<IServiceProvider*>(&c.Engine().RootScope()));
    EXPECT_EQ(consumer->Used, "IA");
    EXPECT_NE(GetRequiredService<Consumer>(c), consumer);
}

// Its disposal fails every time. It implements IB so that it can be registered and resolved like
// the other services.
class FailingDisposable : public Platform::IDisposable, public IB {
public:
    void Dispose() override { throw Platform::InvalidOperationException("dispose failed"); }
    int Value() const override { return 0; }
};

// The log is shared by all tests of the process, so it is cleared on both sides of a test: entries
// left by one would break the exact comparisons of another.
class DisposalTest : public ::testing::Test {
protected:
    void SetUp() override { DisposalLog()->clear(); }
    void TearDown() override { DisposalLog()->clear(); }
    static std::vector<std::string> Log() { return *DisposalLog(); }
};

// Disposal follows the order of first resolution, not of registration. The captured objects are 2,
// 1, 3, so the log reads D3, D1, D2; the ready-made 4 and the transient 5 never appear.
TEST_F(DisposalTest, CreatedObjectsAreDisposedLastCapturedFirst) {
    ServiceContainer c;
    CreateService<LoggedDisposable<1>>(c).BindTo<LoggedDisposable<1>>().AsSingleton();
    CreateService<LoggedDisposable<2>>(c).BindTo<LoggedDisposable<2>>().SetLifetime(ServiceLifetime::Scoped).Apply();
    CreateService<LoggedDisposable<3>>(c).BindTo<LoggedDisposable<3>>().AsSingleton();
    CreateService<LoggedDisposable<4>>(c, std::make_shared<LoggedDisposable<4>>())
        .BindTo<LoggedDisposable<4>>()
        .AsSingleton();
    CreateService<LoggedDisposable<5>>(c).BindTo<LoggedDisposable<5>>().SetLifetime(ServiceLifetime::Transient).Apply();

    GetRequiredService<LoggedDisposable<2>>(c);
    GetRequiredService<LoggedDisposable<1>>(c);
    GetRequiredService<LoggedDisposable<3>>(c);
    GetRequiredService<LoggedDisposable<1>>(c);  // cached: not captured twice
    GetRequiredService<LoggedDisposable<4>>(c);  // instances belong to whoever made them
    GetRequiredService<LoggedDisposable<5>>(c);  // transients are not captured
    c.Dispose();
    EXPECT_EQ(Log(), (std::vector<std::string>{"D3", "D1", "D2"}));
    // A second Dispose does nothing: the log keeps its three entries.
    c.Dispose();
    EXPECT_EQ(Log().size(), 3u);
}

// Captured in the order 1, failing, 2 and disposed backwards: D2 is logged, the failing object
// throws, and D1 is not reached.
TEST_F(DisposalTest, DisposalErrorEndsTheDisposal) {
    ServiceContainer c;
    CreateService<LoggedDisposable<1>>(c).BindTo<LoggedDisposable<1>>().AsSingleton();
    CreateService<FailingDisposable>(c).BindTo<IB>().AsSingleton();
    CreateService<LoggedDisposable<2>>(c).BindTo<LoggedDisposable<2>>().AsSingleton();
    GetRequiredService<LoggedDisposable<1>>(c);
    GetRequiredService<IB>(c);
    GetRequiredService<LoggedDisposable<2>>(c);
    EXPECT_THROW(c.Dispose(), Platform::InvalidOperationException);
    EXPECT_EQ(Log(), std::vector<std::string>{"D2"});
    // The container counts as disposed even though its disposal was cut short.
    EXPECT_THROW(GetService<IB>(c), Platform::ObjectDisposedException);
}

// An exception must not leave a destructor, so here the failure is looked for on the console
// instead of being caught. The inner blocks end the container's life before the log is read.
TEST_F(DisposalTest, DestroyingTheContainerDisposesAndLogsAFailure) {
    Platform::ConsoleCapture console;
    {
        ServiceContainer c;
        CreateService<LoggedDisposable<1>>(c).BindTo<LoggedDisposable<1>>().AsSingleton();
        CreateService<FailingDisposable>(c).BindTo<IB>().AsSingleton();
        GetRequiredService<LoggedDisposable<1>>(c);
        GetRequiredService<IB>(c);
    }
    EXPECT_TRUE(Log().empty());  // the failure came first and ended the disposal
    EXPECT_EQ(console.Count("dispose failed"), 1u);

    {
        ServiceContainer c;
        CreateService<LoggedDisposable<1>>(c).BindTo<LoggedDisposable<1>>().AsSingleton();
        GetRequiredService<LoggedDisposable<1>>(c);
    }
    // The first container added nothing to the log, so the single entry comes from the second one.
    EXPECT_EQ(Log(), std::vector<std::string>{"D1"});
}

}  // namespace
