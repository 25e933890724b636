/*
 * Tests the container from the outside, through registration, resolving and disposal, and from the
 * inside, through the entities and collections its engine keeps. A descriptor gathers an
 * implementation, bindings and a lifetime; completing it with AsSingleton or Apply registers it,
 * and requests then look up the abstraction. The tests hold the container to three rules: failures
 * have an exact type and text, a rejected registration changes nothing, and each abstraction
 * yields a correctly adjusted pointer to the shared object. A container is local to its test or
 * case, so registrations do not carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "IocTestServices.h"
#include "app/ioc/CallSiteFactory.h"
#include "app/ioc/ServiceEntity.h"
#include "app/ioc/ServiceEntityCollection.h"
#include "app/ioc/ServiceProviderEngine.h"
#include "platform/core/Errors.h"

namespace {

using namespace Vornis::Ioc;
using namespace Vornis::Ioc::Tests;
using Platform::Type;

// Plain text copies, so the details can still be compared after the exception is gone.
struct Failure {
    std::string type;
    std::string message;
};

// Turns an exception into comparable values by running the action and catching the platform's base
// exception. An exception of another family is not caught and ends the test with an error.
Failure FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Platform::Exception& e) {
        return {std::string(e.TypeName()), e.Message()};
    }
    // A text that no exception type has, so a case that throws nothing fails with a readable
    // difference.
    return {"(nothing thrown)", ""};
}

// The cases compare whole messages, line breaks included, so changing a message in the container
// means changing it here. Each action builds its own objects and ends with the call that should
// fail.
TEST(ServiceContainer, EveryFailureHasItsTypeAndText) {
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* type;
        const char* message;
    };
    const Case cases[] = {
        {"unsupported mode",
         [] { ServiceContainer c(std::make_shared<ServiceContainerOptions>(static_cast<ServiceContainerMode>(1))); },
         "System.NotSupportedException", "Mode"},
        {"register after dispose",
         [] {
             // The descriptor is also created after the disposal, so the case covers the whole
             // registration path on a disposed container.
             ServiceContainer c;
             c.Dispose();
             CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
         },
         "System.ObjectDisposedException", "Cannot access a disposed object.\nObject name: 'IServiceContainer'."},
        {"resolve after dispose",
         [] {
             ServiceContainer c;
             c.Dispose();
             c.GetService(Type::Of<IA>());
         },
         "System.ObjectDisposedException", "Cannot access a disposed object.\nObject name: 'IServiceContainer'."},
        {"scope after dispose",
         [] {
             // Asks the root scope directly and not the container. The scope makes its own check,
             // which is why the object name here is IServiceProvider and not IServiceContainer.
             ServiceContainer c;
             c.Dispose();
             c.Engine().RootScope().GetService(Type::Of<IA>());
         },
         "System.ObjectDisposedException", "Cannot access a disposed object.\nObject name: 'IServiceProvider'."},
        {"same implementation type twice",
         [] {
             // Implementation types must be unique in a container. The two registrations bind to
             // different abstractions, IA and ServiceA, so the clash can come only from the shared
             // implementation.
             ServiceContainer c;
             CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
             CreateService<ServiceA>(c).BindTo<ServiceA>().AsSingleton();
         },
         "System.InvalidOperationException",
         "Unable to add a new service of type 'Vornis.Ioc.Tests.ServiceA'. The service container already contains a "
         "service with the same type."},
        {"binding to an exclusive abstraction",
         [] {
             // The exclusive binding comes first here, so the later ordinary one is refused. The
             // next case swaps the order, and then the exclusive one is refused with another
             // message.
             ServiceContainer c;
             CreateService<ServiceA>(c).ExclusivelyBindTo<IA>().AsSingleton();
             CreateService<ServiceA2>(c).BindTo<IA>().AsSingleton();
         },
         "System.InvalidOperationException",
         "Unable to make a binding between a service of type 'Vornis.Ioc.Tests.ServiceA2' and a service abstraction of "
         "type 'Vornis.Ioc.Tests.IA' because the abstraction is already reserved by another service and marked as "
         "exclusive."},
        {"exclusive binding to a taken abstraction",
         [] {
             ServiceContainer c;
             CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
             CreateService<ServiceA2>(c).ExclusivelyBindTo<IA>().AsSingleton();
         },
         "System.InvalidOperationException",
         "Unable to make an exclusive binding between a service of type 'Vornis.Ioc.Tests.ServiceA2' and a service "
         "abstraction of type 'Vornis.Ioc.Tests.IA' because the abstraction is already reserved by other services."},
        {"registration without implementation",
         [] {
             // The untyped descriptor gets a binding but no implementation type and no instance,
             // so there is nothing to create.
             ServiceContainer c;
             CreateService(c).BindTo<IA>().AsSingleton();
         },
         "System.InvalidOperationException", "Invalid service descriptor."},
        {"unknown lifetime",
         [] {
             // A value outside the named lifetimes. The request belongs to the case because the
             // call site, whose kind depends on the lifetime, is built only at the first request.
             ServiceContainer c;
             CreateService<ServiceA>(c).BindTo<IA>().SetLifetime(static_cast<ServiceLifetime>(7)).Apply();
             c.GetService(Type::Of<IA>());
         },
         "System.ArgumentOutOfRangeException",
         "Specified argument was out of the range of valid values. (Parameter 'descriptorLifetime')"},
        {"no public constructor",
         [] {
             // Its only constructor is private and none is declared with WithConstructor, so the
             // container has no constructor to try.
             ServiceContainer c;
             CreateService<PrivateOnly>(c).BindTo<PrivateOnly>().AsSingleton();
             c.GetService(Type::Of<PrivateOnly>());
         },
         "System.InvalidOperationException",
         "A suitable constructor for type 'Vornis.Ioc.Tests.PrivateOnly' could not be located. Ensure the type is "
         "concrete and services are registered for all parameters of a public constructor."},
        {"ambiguous constructors",
         [] {
             // Both abstractions are registered, so both one-parameter constructors are usable and
             // neither is longer. The message lists them in the order they were declared.
             ServiceContainer c;
             CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
             CreateService<ServiceB>(c).BindTo<IB>().AsSingleton();
             CreateService<Consumer>(c).WithConstructor<IA>().WithConstructor<IB>().BindTo<Consumer>().AsSingleton();
             c.GetService(Type::Of<Consumer>());
         },
         "System.InvalidOperationException",
         "Unable to activate type 'Vornis.Ioc.Tests.Consumer'. The following constructors are ambiguous:\n"
         "Void .ctor(Vornis.Ioc.Tests.IA)\n"
         "Void .ctor(Vornis.Ioc.Tests.IB)"},
        {"no usable constructor",
         [] {
             // Constructors are declared but none of their services is registered. That gives a
             // different error from a type that has no constructor to try at all.
             ServiceContainer c;
             CreateService<Consumer>(c)
                 .WithConstructor<IA, IB>()
                 .WithConstructor<IB>()
                 .BindTo<Consumer>()
                 .AsSingleton();
             c.GetService(Type::Of<Consumer>());
         },
         "System.InvalidOperationException",
         "No constructor for type 'Vornis.Ioc.Tests.Consumer' can be instantiated using services from the service "
         "container and default values."},
        {"dependency cycle",
         [] {
             // The request is for the abstraction ICycleA, but the path names the implementations.
             // It begins and ends with the same type, which closes the circle.
             ServiceContainer c;
             CreateService<CycleA>(c).WithConstructor<ICycleB>().BindTo<ICycleA>().AsSingleton();
             CreateService<CycleB>(c).WithConstructor<ICycleA>().BindTo<ICycleB>().AsSingleton();
             c.GetService(Type::Of<ICycleA>());
         },
         "System.InvalidOperationException",
         "A circular dependency was detected for the service of type 'Vornis.Ioc.Tests.CycleA'.\n"
         "Vornis.Ioc.Tests.CycleA ->\n"
         "Vornis.Ioc.Tests.CycleB ->\n"
         "Vornis.Ioc.Tests.CycleA"},
        {"required service missing",
         [] {
             // Only the required form throws; the plain GetService returns null for a missing
             // service.
             ServiceContainer c;
             GetRequiredService<IA>(c);
         },
         "System.InvalidOperationException", "There is no service of type 'Vornis.Ioc.Tests.IA'."},
        {"dependency check asked to throw",
         [] {
             // Calls the factory directly with an empty chain. The first type is the one being
             // activated and the second the one it needs, and the last argument asks for an
             // exception when that need cannot be met.
             ServiceContainer c;
             CallSiteChain chain;
             CallSiteFactory().CheckDependency(Type::Of<Consumer>(), Type::Of<IA>(), c.Engine().RootScope(), chain,
                                               true);
         },
         "System.InvalidOperationException",
         "Unable to resolve service for type 'Vornis.Ioc.Tests.IA' that required to activate another service of type "
         "'Vornis.Ioc.Tests.Consumer'."},
        {"constructor of another type",
         [] { ImplementationInfo::Of<ServiceA>().AddConstructor(ConstructorInfo::Of<ServiceA2>()); },
         "System.ArgumentException",
         "The constructor belongs to type 'Vornis.Ioc.Tests.ServiceA2', not to 'Vornis.Ioc.Tests.ServiceA'. (Parameter "
         "'constructor')"},
        {"entity index out of range", [] { ServiceEntityCollection().Item(0); }, "System.IndexOutOfRangeException",
         "Index was outside the bounds of the array."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Failure failure = FailureOf(c.action);
        EXPECT_EQ(failure.type, c.type);
        EXPECT_EQ(failure.message, c.message);
    }
}

// The container registers its own engine under three abstractions, so services can ask for them
// like any other dependency.
TEST(ServiceContainer, BuiltInEntitiesResolveToTheEngineWithoutOwningIt) {
    ServiceContainer c;
    ServiceProviderEngine& engine = c.Engine();
    EXPECT_TRUE(ServiceContainerExtensions::ContainsAbstraction<IServiceProvider>(c));
    EXPECT_TRUE(ServiceContainerExtensions::ContainsAbstraction<IServiceContainer>(c));
    EXPECT_TRUE(ServiceContainerExtensions::ContainsAbstraction<IServiceScopeFactory>(c));

    auto provider = GetService<IServiceProvider>(c);
    auto container = GetService<IServiceContainer>(c);
    auto factory = GetService<IServiceScopeFactory>(c);
    // The engine has several base classes whose addresses may differ, so it is cast to the
    // requested base before the comparison.
    EXPECT_EQ(provider.get(), static_cast<IServiceProvider*>(&engine));
    EXPECT_EQ(container.get(), static_cast<IServiceContainer*>(&engine));
    EXPECT_EQ(factory.get(), static_cast<IServiceScopeFactory*>(&engine));
    // A count of zero means the pointer owns nothing. Owning the engine from here would delete it
    // a second time or keep it alive in a circle; in return, the pointer must not be used after
    // the container is gone.
    EXPECT_EQ(provider.use_count(), 0);

    // Registering through the resolved engine reaches the same registrations.
    CreateService<ServiceA>(*container).BindTo<IA>().AsSingleton();
    EXPECT_EQ(GetRequiredService<IA>(c)->Name(), "A");
}

// Three sources for the type: the template argument of a typed descriptor, the static type of a
// given instance, and none at all. In the last case Build leaves the type empty and does not
// throw.
TEST(ServiceContainer, ImplementationTypeComesFromTheDescriptor) {
    ServiceContainer c;
    auto typed = CreateService<ServiceA>(c);
    typed.BindTo<IA>().Build();
    ASSERT_TRUE(typed.ImplementationType());
    EXPECT_EQ(typed.ImplementationType()->Type(), Type::Of<ServiceA>());

    auto untyped = CreateService(c);
    untyped.SetImplementationInstance(std::make_shared<ServiceB>()).BindTo<IB>().Build();
    ASSERT_TRUE(untyped.ImplementationType());
    EXPECT_EQ(untyped.ImplementationType()->Type(), Type::Of<ServiceB>());

    auto bare = CreateService(c);
    bare.Build();
    EXPECT_FALSE(bare.ImplementationType());
}

TEST(ServiceContainer, DescriptorKeepsBindingsInOrder) {
    ServiceContainer c;
    auto d = CreateService<MultiService>(c);
    // Mixes the ways of binding so that order and options can be told apart: plain BindTo gives
    // None, ExclusivelyBindTo gives Exclusive.
    d.BindTo<IA>().ExclusivelyBindTo<IB>().BindTo<MultiService>(ServiceBindingOptions::Default);
    auto bindings = d.Bindings();
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(bindings[0].Type(), Type::Of<IA>());
    EXPECT_EQ(bindings[0].Options(), ServiceBindingOptions::None);
    EXPECT_EQ(bindings[1].Type(), Type::Of<IB>());
    EXPECT_EQ(bindings[1].Options(), ServiceBindingOptions::Exclusive);
    EXPECT_EQ(bindings[2].Type(), Type::Of<MultiService>());
    // No lifetime was set on this descriptor, so this is the default.
    EXPECT_EQ(d.Lifetime(), ServiceLifetime::Singleton);
}

// A MultiService holds its IA and IB parts at different addresses, so each binding needs its own
// pointer conversion. The three requests must lead to one object, each through the right part of
// it.
TEST(ServiceContainer, EachAbstractionGetsItsOwnBaseSubobject) {
    struct Case {
        const char* name;
        std::function<void(ServiceContainer&)> registration;
    };
    const Case cases[] = {
        {"typed descriptor",
         [](ServiceContainer& c) {
             CreateService<MultiService>(c).BindTo<IA>().BindTo<IB>().BindTo<MultiService>().AsSingleton();
         }},
        {"untyped descriptor",
         [](ServiceContainer& c) {
             // The bindings are made before the implementation type is known, so the conversion
             // cannot be fixed at the moment of binding and has to be found once both types are
             // there.
             CreateService(c)
                 .BindTo<IA>()
                 .BindTo<IB>()
                 .BindTo<MultiService>()
                 .SetImplementationType<MultiService>()
                 .AsSingleton();
         }},
        {"untyped instance",
         [](ServiceContainer& c) {
             // The same order with a ready object: the bindings come first and the instance
             // follows.
             CreateService(c)
                 .BindTo<IA>()
                 .BindTo<IB>()
                 .BindTo<MultiService>()
                 .SetImplementationInstance(std::make_shared<MultiService>())
                 .AsSingleton();
         }},
    };
    for (const auto& kase : cases) {
        SCOPED_TRACE(kase.name);
        ServiceContainer c;
        kase.registration(c);
        auto multi = GetRequiredService<MultiService>(c);
        auto a = GetRequiredService<IA>(c);
        auto b = GetRequiredService<IB>(c);
        EXPECT_EQ(a.get(), static_cast<IA*>(multi.get()));
        EXPECT_EQ(b.get(), static_cast<IB*>(multi.get()));
        // Guards the test itself: were IB at the start of the object, an unadjusted pointer would
        // pass unnoticed. Comparing as void pointers keeps the compiler from adjusting them.
        EXPECT_NE(static_cast<void*>(b.get()), static_cast<void*>(multi.get()));
        EXPECT_EQ(a->Name(), "Multi");
        // Virtual calls go through the part's own table, so a wrong address would show up here as
        // well.
        EXPECT_EQ(b->Value(), 42);
    }
}

// An untyped binding is not checked when it is registered, so the abstraction counts as contained.
// The missing relation shows only when it is resolved, as null, and the good binding to IA on the
// same service keeps working.
TEST(ServiceContainer, UntypedBindingToAnUnrelatedTypeResolvesToNothing) {
    ServiceContainer c;
    CreateService(c).SetImplementationType<ServiceA>().BindTo<Unrelated>().BindTo<IA>().AsSingleton();
    EXPECT_TRUE(ServiceContainerExtensions::ContainsAbstraction<Unrelated>(c));
    EXPECT_EQ(GetService<Unrelated>(c), nullptr);
    EXPECT_EQ(GetRequiredService<IA>(c)->Name(), "A");
}

// Registration is all or nothing. The conflict is put on the second binding on purpose: if
// bindings were stored one by one, IA would already be there when IB is refused.
TEST(ServiceContainer, ExclusiveConflictsLeaveTheContainerUnchanged) {
    ServiceContainer c;
    CreateService<ServiceB>(c).ExclusivelyBindTo<IB>().AsSingleton();

    // IA would be new, IB is reserved: nothing of the failed registration may remain.
    EXPECT_THROW(CreateService<MultiService>(c).BindTo<IA>().BindTo<IB>().AsSingleton(),
                 Platform::InvalidOperationException);
    EXPECT_FALSE(ServiceContainerExtensions::ContainsAbstraction<IA>(c));
    // 7 comes from ServiceB, so the exclusive owner of IB is still in place.
    EXPECT_EQ(GetRequiredService<IB>(c)->Value(), 7);

    // The implementation type is not taken either, so it can register again without IB.
    CreateService<MultiService>(c).BindTo<IA>().AsSingleton();
    // This succeeds only if the failed attempt did not leave MultiService marked as registered.
    EXPECT_EQ(GetRequiredService<IA>(c)->Name(), "Multi");

    // A rejected exclusive binding leaves the existing collection as it was.
    EXPECT_THROW(CreateService<ServiceA>(c).ExclusivelyBindTo<IA>().AsSingleton(), Platform::InvalidOperationException);
    // Asking for a list of an abstraction gives all its services, so a leftover of the rejected
    // ServiceA would raise the count to 2.
    auto all = GetRequiredService<IReadOnlyList<IA>>(c);
    ASSERT_EQ(all->Count(), 1u);
    EXPECT_EQ((*all)[0]->Name(), "Multi");
}

// Being registered does not make the implementation type an abstraction: without a binding to
// itself, ServiceA resolves to null. It still takes its place in the container, so a second
// registration of the same type is refused.
TEST(ServiceContainer, EntityWithoutBindingsIsStoredButNeverResolved) {
    ServiceContainer c;
    CreateService<ServiceA>(c).AsSingleton();
    EXPECT_EQ(GetService<ServiceA>(c), nullptr);
    EXPECT_THROW(CreateService<ServiceA>(c).BindTo<IA>().AsSingleton(), Platform::InvalidOperationException);
}

// This query only reads the registrations and survives disposal, unlike resolving and registering,
// which throw. Registered, missing and built-in abstractions are each tried once.
TEST(ServiceContainer, DisposedContainerStillAnswersContainsAbstraction) {
    ServiceContainer c;
    CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
    c.Dispose();
    EXPECT_TRUE(ServiceContainerExtensions::ContainsAbstraction<IA>(c));
    EXPECT_FALSE(ServiceContainerExtensions::ContainsAbstraction<IB>(c));
    EXPECT_TRUE(ServiceContainerExtensions::ContainsAbstraction<IServiceProvider>(c));
}

// Entities keep their order of registration, and Last is the one added most recently. With
// ServiceA and ServiceA2 the valid indexes are 0 and 1, so 2 and -1 both throw.
TEST(ServiceEntityCollection, CountsIndexesAndKeepsTheLastOptions) {
    ServiceContainer c;
    CreateService<ServiceA>(c).BindTo<IA>().AsSingleton();
    CreateService<ServiceA2>(c).BindTo<IA>().AsSingleton();
    auto& engine = c.Engine();
    auto two = engine.FindEntities(Type::Of<IA>());
    EXPECT_EQ(two.Count(), 2);
    EXPECT_EQ(two.Last(), two.Item(1));
    EXPECT_EQ(two.Item(0)->ImplementationType()->Type(), Type::Of<ServiceA>());
    EXPECT_THROW(two.Item(2), Platform::IndexOutOfRangeException);
    EXPECT_THROW(two.Item(-1), Platform::IndexOutOfRangeException);

    // Begins with an empty collection and adds one entity. A single entry must obey the same rules
    // for count and index as several do.
    auto one = ServiceEntityCollection().Add(two.Item(0), ServiceBindingOptions::Exclusive);
    EXPECT_FALSE(one.Empty());
    EXPECT_EQ(one.Count(), 1);
    EXPECT_EQ(one.Item(0), two.Item(0));
    EXPECT_THROW(one.Item(1), Platform::IndexOutOfRangeException);
    // The options passed to Add are kept with the collection, which is how a later binding can
    // tell that an abstraction is reserved.
    EXPECT_EQ(one.BindingOptions(), ServiceBindingOptions::Exclusive);
    // Adding makes a new collection; the old one is a value and stays as it was.
    auto three = two.Add(one.Item(0), ServiceBindingOptions::None);
    // The entity at index 0 was added a second time and still counts: a collection does not remove
    // duplicates.
    EXPECT_EQ(three.Count(), 3);
    EXPECT_EQ(two.Count(), 2);
}

}  // namespace
