/*
 * Checks the type names used in container messages and the recognition of collection types. Small
 * types in a namespace of their own are given names through the registration macros, and the tests
 * compare the composed text for generic, nested and array types with what is expected. A second
 * test asks the collection lookup for the element type behind a collection.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "IocTestServices.h"
#include "app/ioc/ServiceTypeNames.h"

namespace Game {
struct Key {};
template <class K, class V>
struct Pair {};
template <class T>
struct Box {
    // Nested in a template, so its printed name must carry the argument of the enclosing type:
    // Game.Box<int>+Inner.
    struct Inner {};
};
struct Outer {
    struct Nested {};
};
}  // namespace Game

// Only the bare name is given for a template; the arguments are added when a name is composed, as
// in Game.Pair<int, Game.Key>.
IOC_GENERIC_TYPE_NAME(Game::Pair, "Game.Pair")
IOC_GENERIC_TYPE_NAME(Game::Box, "Game.Box")
PLATFORM_TYPE_NAME(Game::Outer::Nested, Vornis::Ioc::NestedTypeName<Game::Outer>("Nested"))
PLATFORM_TYPE_NAME(Game::Box<int>::Inner, Vornis::Ioc::NestedTypeName<Game::Box<int>>("Inner"))

namespace {

using Platform::TypeName;
using namespace Vornis::Ioc;
using namespace Vornis::Ioc::Tests;

// The expected texts follow C# notation: dots between namespaces, + before a nested type, [] for a
// std::vector. Composition is recursive, so a vector of vectors of int gives int[][].
TEST(ServiceTypeNames, PrintAsContainerMessagesNameThem) {
    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    const Case cases[] = {
        {"built-in int", TypeName<std::int32_t>(), "int"},
        {"built-in string", TypeName<std::string>(), "string"},
        {"built-in bool", TypeName<bool>(), "bool"},
        {"plain type with namespace", TypeName<ServiceA>(), "Vornis.Ioc.Tests.ServiceA"},
        {"container type", TypeName<ServiceContainer>(), "Vornis.Ioc.ServiceContainer"},
        {"generic arguments", TypeName<Game::Pair<int, Game::Key>>(), "Game.Pair<int, Game.Key>"},
        {"nested generic arguments", TypeName<Game::Pair<Game::Box<bool>, std::string>>(),
         "Game.Pair<Game.Box<bool>, string>"},
        {"nested type", TypeName<Game::Outer::Nested>(), "Game.Outer+Nested"},
        {"nested in a generic", TypeName<Game::Box<int>::Inner>(), "Game.Box<int>+Inner"},
        {"array", TypeName<std::vector<Game::Key>>(), "Game.Key[]"},
        {"array of arrays", TypeName<std::vector<std::vector<int>>>(), "int[][]"},
        {"read-only list", TypeName<IReadOnlyList<int>>(), "System.Collections.Generic.IReadOnlyList<int>"},
        {"read-only collection", TypeName<IReadOnlyCollection<IA>>(),
         "System.Collections.Generic.IReadOnlyCollection<Vornis.Ioc.Tests.IA>"},
        {"sequence", TypeName<IEnumerable<Game::Pair<int, int>>>(),
         "System.Collections.Generic.IEnumerable<Game.Pair<int, int>>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// A std::vector prints as an array but is not a collection the lookup knows, and neither is a
// plain abstraction; both give an empty optional.
TEST(ServiceTypeNames, CollectionTypesKnowTheirElement) {
    auto list = CollectionTypes::Find(Platform::Type::Of<IReadOnlyList<IB>>());
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list->Element, Platform::Type::Of<IB>());
    EXPECT_FALSE(CollectionTypes::Find(Platform::Type::Of<std::vector<IB>>()).has_value());
    EXPECT_FALSE(CollectionTypes::Find(Platform::Type::Of<IB>()).has_value());
}

}  // namespace
