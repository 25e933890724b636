/*
 * Checks how a registered enum lists its members and names its values. Fruit combines values out
 * of order, a negative one, two members that share a value and two marked members. The same
 * questions are put through the template forms and through the forms that take a run-time type,
 * and both must agree.
 */
#include "framework/EnumUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace Fixture {

// Declared out of value order, with a negative value that sorts last when taken as unsigned.
enum class Fruit : std::int32_t { Pear = 2, Apple = 1, Old = 3, Secret = 4, Minus = -1, AlsoApple = 1 };
// Has no item list, so a lookup by its run-time type throws.
enum class Unknown { A };

}  // namespace Fixture

PLATFORM_TYPE_NAME(Fixture::Fruit, "Game.Fixture.Fruit")

template <>
struct Wendax::EnumItems<Fixture::Fruit> {
    using F = Fixture::Fruit;
    // The order here settles ties: Apple stands before AlsoApple, so the shared value 1 is named
    // Apple. The marks on Old and Secret keep them out of counts, lists and names.
    static constexpr std::array Items{EnumItem{F::Pear, "Pear"},
                                      EnumItem{F::Apple, "Apple"},
                                      EnumItem{F::Old, "Old", ObsoleteAttribute{}},
                                      EnumItem{F::Secret, "Secret", IgnoreEnumItemAttribute{}},
                                      EnumItem{F::Minus, "Minus"},
                                      EnumItem{F::AlsoApple, "AlsoApple"}};
};

using Fixture::Fruit;
using Wendax::EnumUtils;

TEST(EnumUtils, ListsMembersByUnsignedValueWithoutTheMarkedOnes) {
    // Six declared members less the two marked ones give 4.
    EXPECT_EQ(EnumUtils::Count<Fruit>(), 4u);
    EXPECT_EQ(EnumUtils::GetNames<Fruit>(), (std::vector<std::string>{"Apple", "AlsoApple", "Pear", "Minus"}));
    EXPECT_EQ(EnumUtils::GetValues<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::AlsoApple, Fruit::Pear, Fruit::Minus}));
    EXPECT_EQ(EnumUtils::GetIntValues<Fruit>(), (std::vector<std::int32_t>{1, 1, 2, -1}));

    // The run-time forms answer the same once the type is known.
    const auto& type = Platform::Type::Of<Fruit>();
    EXPECT_EQ(EnumUtils::Count(type), 4u);
    EXPECT_EQ(EnumUtils::GetNames(type), EnumUtils::GetNames<Fruit>());
    EXPECT_EQ(EnumUtils::GetIntValues(type), EnumUtils::GetIntValues<Fruit>());
    EXPECT_EQ(&EnumUtils::Get(type), &EnumUtils::Register<Fruit>()) << "one cached record";
}

TEST(EnumUtils, NamesAValueByItsFirstListedMember) {
    struct Case {
        std::int32_t value;
        std::optional<std::string> name;
    };
    // 3 and 4 belong to marked members and 9 to no member, yet all three give no name alike.
    const Case cases[] = {{1, "Apple"}, {2, "Pear"}, {-1, "Minus"}, {3, std::nullopt}, {4, std::nullopt}, {9, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EnumUtils::GetNameOf<Fruit>(c.value), c.name);
        EXPECT_EQ(EnumUtils::GetNameOf(Platform::Type::Of<Fruit>(), c.value), c.name);
    }
    // Both enumerators are the same value 1, so the lookup can't tell which one was written.
    EXPECT_EQ(EnumUtils::GetNameOf(Fruit::AlsoApple), "Apple");
}

TEST(EnumUtils, AValueWithoutListedMemberFails) {
    struct Case {
        Fruit value;
        const char* message;
    };
    // A marked member still appears by name in the message, while a value without a member appears
    // as its number.
    const Case cases[] = {{Fruit::Secret, "Enum 'Game.Fixture.Fruit' has no element with value 'Secret'."},
                          {static_cast<Fruit>(7), "Enum 'Game.Fixture.Fruit' has no element with value '7'."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            EnumUtils::GetNameOf(c.value);
            // Reached only if nothing was thrown; FAIL also leaves the test, so later rows would
            // not run.
            FAIL() << "expected an error";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    EXPECT_THROW(EnumUtils::Count(Platform::Type::Of<Fixture::Unknown>()), Platform::ArgumentException);
}
