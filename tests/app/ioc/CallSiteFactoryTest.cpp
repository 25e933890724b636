/*
 * Covers how a registered service becomes a call site, the stored plan by which the container
 * makes the object. The tests register services, ask for one and look at the constructor used, at
 * the kind of call site kept on the entity, or at the error. A call site is built at the first
 * request and kept on the entity, so several tests check the entity both before and after a
 * request. Failures must leave nothing behind that would change the next request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "IocTestServices.h"
#include "app/ioc/CallSites.h"
#include "app/ioc/ServiceEntity.h"
#include "app/ioc/ServiceProviderEngine.h"
#include "platform/core/Errors.h"

namespace {

using namespace Vornis::Ioc;
using namespace Vornis::Ioc::Tests;
using Platform::Type;

using ConsumerDescriptor = ServiceFluentDescriptor<Consumer>;

// Registers the services named by the letters of `available` ("AB" = IA and IB).
void RegisterAvailable(ServiceContainer& c, const std::string& available) {
    // Each letter is looked up on its own, so the order of letters does not matter and an empty
    // text registers nothing.
    if (available.find('A') != std::string::npos) CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
    if (available.find('B') != std::string::npos) CreateService<ServiceB>(c).BindTo<IB>().AsSingleton();
    if (available.find('C') != std::string::npos) CreateService<Counted>(c).BindTo<IC>().AsSingleton();
}

// A constructor is usable when its parameters can all be resolved, and the longest usable one
// wins. Two usable ones of equal length with different services are an error, while a shorter one
// whose services are a subset of the winner's is ignored. With A and B registered, the
// constructors (IB), (IA, IB) and (IA) give "IA, IB"; with A, B and C, the pair (IA, IB) and (IA,
// IC) is ambiguous.
TEST(CallSiteFactory, ChoosesTheLongestUsableConstructor) {
    struct Case {
        const char* name;
        std::function<void(ConsumerDescriptor&)> constructors;
        const char* available;
        const char* chosen;  // nullptr: the ambiguity error
    };
    const Case cases[] = {
        {"longest when all are usable",
         [](ConsumerDescriptor& d) { d.WithConstructor<IA>().WithConstructor<IA, IB>(); }, "AB", "IA, IB"},
        {"shorter when a parameter is missing",
         [](ConsumerDescriptor& d) { d.WithConstructor<IA, IB>().WithConstructor<IA>(); }, "A", "IA"},
        {"only the usable one of equal length",
         [](ConsumerDescriptor& d) { d.WithConstructor<IA>().WithConstructor<IB>(); }, "B", "IB"},
        {"equal length, both usable", [](ConsumerDescriptor& d) { d.WithConstructor<IA>().WithConstructor<IB>(); },
         "AB", nullptr},
        {"same length, other services",
         [](ConsumerDescriptor& d) { d.WithConstructor<IA, IB>().WithConstructor<IA, IC>(); }, "ABC", nullptr},
        {"other of equal length unusable",
         [](ConsumerDescriptor& d) { d.WithConstructor<IA, IB>().WithConstructor<IA, IC>(); }, "AB", "IA, IB"},
        {"subset after the chosen one",
         [](ConsumerDescriptor& d) { d.WithConstructor<IB>().WithConstructor<IA, IB>().WithConstructor<IA>(); }, "AB",
         "IA, IB"},
        {"parameterless as last resort", [](ConsumerDescriptor& d) { d.WithConstructor<IA>().WithConstructor<>(); }, "",
         ""},
        {"collaborators from the container", [](ConsumerDescriptor& d) { d.WithConstructor<IA, IC>(); }, "AC",
         "IA, IC"},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        ServiceContainer c;
        RegisterAvailable(c, kase.available);
        // Kept in a variable so that the case can declare its constructors before the binding and
        // AsSingleton complete the registration.
        auto d = CreateService<Consumer>(c);
        kase.constructors(d);
        d.BindTo<Consumer>().AsSingleton();
        if (!kase.chosen) {
            // The error is raised by the request, not by the registration, so only GetService
            // stands inside the try.
            try {
                GetService<Consumer>(c);
                ADD_FAILURE() << "no ambiguity reported";
            } catch (const Platform::InvalidOperationException& e) {
                // Only the start is compared, because the rest of the message lists constructors
                // that differ from case to case.
                EXPECT_TRUE(e.Message().starts_with("Unable to activate type 'Vornis.Ioc.Tests.Consumer'.")) << e.Message();
            }
            continue;
        }
        auto consumer = GetRequiredService<Consumer>(c);
        EXPECT_EQ(consumer->Used, kase.chosen);
        // The argument must really have been passed: A is set exactly when the chosen constructor
        // takes IA. For "IB" and for the empty text both sides are false.
        EXPECT_EQ(consumer->A != nullptr, consumer->Used.find("IA") != std::string::npos);
    }
}

// The outer kind follows the lifetime and the inner kind follows how the object is made. A given
// instance is the exception: it needs no creation and no cache, so both are Constant even though
// it is registered as a singleton.
TEST(CallSiteFactory, CallSiteKindFollowsHowTheServiceIsMade) {
    struct Case {
        const char* name;
        std::function<void(ServiceContainer&)> registration;
        CallSiteKind outer;
        CallSiteKind inner;  // same as outer when there is no cache wrapper
    };
    const Case cases[] = {
        {"instance",
         [](ServiceContainer& c) {
             CreateService<Consumer>(c, std::make_shared<Consumer>()).BindTo<Consumer>().AsSingleton();
         },
         CallSiteKind::Constant, CallSiteKind::Constant},
        {"default constructor",
         [](ServiceContainer& c) { CreateService<Consumer>(c).BindTo<Consumer>().AsSingleton(); },
         CallSiteKind::Singleton, CallSiteKind::Activator},
        {"declared constructor",
         [](ServiceContainer& c) {
             // Needs IA, which is why the loop registers "A" for all cases; the other cases do not
             // use it.
             CreateService<Consumer>(c)
                 .WithConstructor<IA>()
                 .BindTo<Consumer>()
                 .SetLifetime(ServiceLifetime::Scoped)
                 .Apply();
         },
         CallSiteKind::Scope, CallSiteKind::Constructor},
        {"transient",
         [](ServiceContainer& c) {
             // Transient is wrapped like the cached lifetimes, so its outer and inner kinds differ
             // as well.
             CreateService<Consumer>(c).BindTo<Consumer>().SetLifetime(ServiceLifetime::Transient).Apply();
         },
         CallSiteKind::Transient, CallSiteKind::Activator},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        ServiceContainer c;
        RegisterAvailable(c, "A");
        kase.registration(c);
        // The entity is fetched before the first request, so the same object can be watched while
        // its call site goes from null to set.
        auto entity = c.Engine().FindEntities(Type::Of<Consumer>()).Last();
        EXPECT_EQ(entity->CallSite(), nullptr);  // built on first need only
        ASSERT_NE(GetService<Consumer>(c), nullptr);
        const ICallSite* callSite = entity->CallSite();
        ASSERT_NE(callSite, nullptr);
        EXPECT_EQ(callSite->Kind(), kase.outer);
        const ICallSite* inner = callSite;
        // A wrapper is recognised by its type and not by its kind. When the cast gives null there
        // is no wrapper, and inner stays the outer call site.
        if (auto* cached = dynamic_cast<const CachingCallSite*>(callSite)) inner = &cached->CallSite();
        EXPECT_EQ(inner->Kind(), kase.inner);
        GetService<Consumer>(c);
        // Compares addresses: a second request must reuse the stored call site and not build
        // another.
        EXPECT_EQ(entity->CallSite(), callSite);
    }
}

// IA is missing at the first request, so no constructor is usable. The call site must stay null,
// since a stored failure would keep the service broken after IA is registered.
TEST(CallSiteFactory, FailedBuildStoresNothingAndIsRetried) {
    ServiceContainer c;
    CreateService<Consumer>(c).WithConstructor<IA>().BindTo<Consumer>().AsSingleton();
    EXPECT_THROW(GetService<Consumer>(c), Platform::InvalidOperationException);
    EXPECT_EQ(c.Engine().FindEntities(Type::Of<Consumer>()).Last()->CallSite(), nullptr);

    // Only the missing service is added; the consumer is not registered again.
    RegisterAvailable(c, "A");
    EXPECT_EQ(GetRequiredService<Consumer>(c)->Used, "IA");
}

// Depends on the cycle without being part of it, and counts its constructions so that the test can
// show there were none.
class NeedsCycle {
public:
    explicit NeedsCycle(std::shared_ptr<ICycleA>) { ++Constructions; }
    static inline int Constructions = 0;
};

// CycleA needs ICycleB and CycleB needs ICycleA, while NeedsCycle stands outside and leads in. The
// request must fail while the dependencies are being checked, before a constructor runs.
TEST(CallSiteFactory, DependenciesAreCheckedBeforeAnythingIsConstructed) {
    ServiceContainer c;
    CreateService<CycleA>(c).WithConstructor<ICycleB>().BindTo<ICycleA>().AsSingleton();
    CreateService<CycleB>(c).WithConstructor<ICycleA>().BindTo<ICycleB>().AsSingleton();
    CreateService<NeedsCycle>(c).WithConstructor<ICycleA>().BindTo<NeedsCycle>().AsSingleton();
    // The counter is static and outlives a test, so it is set back to zero here to keep repeated
    // runs in one process independent.
    NeedsCycle::Constructions = 0;
    try {
        GetService<NeedsCycle>(c);
        FAIL() << "the cycle went unnoticed";
    } catch (const Platform::InvalidOperationException& e) {
        // The path starts at the first type of the cycle, not at the service asked for.
        EXPECT_EQ(std::string(e.what()),
                  "A circular dependency was detected for the service of type 'Vornis.Ioc.Tests.CycleA'.\n" +
                      Platform::TypeName<NeedsCycle>() +
                      " ->\n"
                      "Vornis.Ioc.Tests.CycleA ->\n"
                      "Vornis.Ioc.Tests.CycleB ->\n"
                      "Vornis.Ioc.Tests.CycleA");
    }
    // Checked after the failure: the counter would be 1 if the object had been made.
    EXPECT_EQ(NeedsCycle::Constructions, 0);
}

// Throws a standard exception from a declared constructor, whereas the next class throws a
// platform exception from a default one. Together they cover both ways of making an object and
// both families of exceptions.
class Throwing {
public:
    explicit Throwing(std::shared_ptr<IA>) { throw std::runtime_error("broken service"); }
};

class ThrowingPlatform {
public:
    ThrowingPlatform() { throw Platform::FormatException("bad config"); }
};

// The container must neither wrap nor replace what a constructor throws: callers catch the
// original type and read the original text.
TEST(CallSiteFactory, ConstructorErrorsReachTheCallerUnchanged) {
    ServiceContainer c;
    RegisterAvailable(c, "A");
    CreateService<Throwing>(c).WithConstructor<IA>().BindTo<Throwing>().AsSingleton();
    CreateService<ThrowingPlatform>(c).BindTo<ThrowingPlatform>().AsSingleton();
    try {
        GetService<Throwing>(c);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "broken service");
    }
    try {
        GetService<ThrowingPlatform>(c);
        FAIL();
    } catch (const Platform::FormatException& e) {
        EXPECT_EQ(e.Message(), "bad config");
    }
    // Nothing was cached: the next request constructs again (and fails again).
    EXPECT_THROW(GetService<ThrowingPlatform>(c), Platform::FormatException);
}

}  // namespace
