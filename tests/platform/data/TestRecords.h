/*
 * Declares plain structs for tests to store, read back and merge, with their starting values
 * chosen so that a skipped or misapplied member shows. Each struct's static Describe hands a
 * Members builder a key and a member pointer for each stored member; a field left out of it is not
 * declared for storing or merging. Fruit needs its MapKey specialization before GameSave uses it
 * as a map key, which is why the namespace closes and reopens. Point and Everything can be
 * compared whole, the other records only field by field.
 */
#pragma once
// Small records covering every member kind, shared by the serializer and merge tests.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Members.h"
#include "platform/data/RoundedFloatConverter.h"

namespace DataTests {

using Platform::DateTime;
using Platform::Members;
using Platform::OrderedMap;
using Platform::TimeSpan;

// The gap before 7 keeps a value from being mistaken for a position: Blue is the third name but
// not number 2.
enum class Color : std::int32_t { Red = 0, Green = 1, Blue = 7 };
enum class Fruit : std::int32_t { Apple = 0, Pear = 1 };

}  // namespace DataTests

// Fruits are keyed by name in documents.
template <>
struct Platform::MapKey<DataTests::Fruit> {
    // Anything but Apple comes out as "Pear", so a third fruit needs its own branch here and in
    // Parse, with the same spelling in both.
    static std::string ToText(DataTests::Fruit fruit) { return fruit == DataTests::Fruit::Apple ? "Apple" : "Pear"; }
    static DataTests::Fruit Parse(const std::string& text, ReadContext& ctx) {
        if (text == "Apple") return DataTests::Fruit::Apple;
        if (text == "Pear") return DataTests::Fruit::Pear;
        // No return follows, so this relies on Fail never returning; otherwise control would run
        // off the end of a function that owes a value.
        ctx.Fail("'" + text + "' is not a fruit");
    }
};

namespace DataTests {

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
    static void Describe(Members<Point>& m) { m.Field("x", &Point::x).Field("y", &Point::y); }
};

/// One member of each kind.
struct Everything {
    // Starts true, unlike the zero defaults around it, so a member left untouched can be told from
    // one read as false.
    bool flag = true;
    std::int32_t count = 0;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    Color color = Color::Red;
    DateTime when;
    TimeSpan cooldown;
    std::optional<TimeSpan> timeout;
    std::vector<std::int32_t> levels;
    OrderedMap<std::string, std::int32_t> counters;
    OrderedMap<std::int32_t, Point> points;
    // Iterates in key order, while points keeps the order of first insertion: keys 7 then 3 stay
    // 7, 3 there and become 3, 7 here.
    std::map<std::int64_t, std::string> sorted;
    std::optional<Point> anchor;
    Point origin;
    std::vector<std::vector<float>> grid;
    Platform::JsonValue extra;
    std::string scratch = "not stored";  // not declared

    // Compares scratch too, although it is not declared, so a record read back equals its source
    // only while both hold the same scratch. A NaN in ratio or precise makes a record unequal even
    // to itself.
    bool operator==(const Everything&) const = default;

    static void Describe(Members<Everything>& m) {
        m.Field("flag", &Everything::flag)
            .Field("count", &Everything::count)
            .Field("big", &Everything::big)
            .Field("small", &Everything::small)
            .Field("ratio", &Everything::ratio)
            .Field("precise", &Everything::precise)
            .Field("name", &Everything::name)
            .Field("color", &Everything::color)
            .Field("when", &Everything::when)
            .Field("cooldown", &Everything::cooldown)
            .Field("timeout", &Everything::timeout)
            .Field("levels", &Everything::levels)
            .Field("counters", &Everything::counters)
            .Field("points", &Everything::points)
            .Field("sorted", &Everything::sorted)
            .Field("anchor", &Everything::anchor)
            .Field("origin", &Everything::origin)
            .Field("grid", &Everything::grid)
            .Field("extra", &Everything::extra);
    }
};

/// Compact names, legacy names, defaults, conditions, properties and converters, as the level
/// records use them.
struct Placed {
    std::string guid;
    std::string prefix;
    std::vector<float> position{0, 0, 0};
    float scale = 1;
    std::int32_t version = 0;
    std::string legacyParent;  // older documents only
    std::int32_t parentHash = 0;

    bool HasPrefix() const { return !prefix.empty(); }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

    static void Describe(Members<Placed>& m) {
        m.Field("g", &Placed::guid).Legacy("Guid");
        m.Field("px", &Placed::prefix).Legacy("Prefix").WriteIf(&Placed::HasPrefix);
        m.Field("p", &Placed::position, Platform::RoundedFloatConverter(3));
        // The condition compares with 1, the field's initial value, so a fresh record read from a
        // document without "u" still ends up with the scale that was left out.
        m.Property<float>("u", &Placed::Scale, &Placed::SetScale, Platform::RoundedFloatConverter(3))
            .WriteIf([](const Placed& p) { return p.scale != 1; });
        // The declared default 6 differs from the field's initial 0, so the two can be told apart
        // in a result.
        m.Field("v", &Placed::version).Default(6);
        m.Field("d", &Placed::legacyParent).ReadOnly();
        // With no setter, a value found under "h" has no way back into parentHash through this
        // description.
        m.Property<std::int32_t>("h", [](const Placed& p) { return p.parentHash; }, nullptr);
    }
};

/// A base record and a derived one that drops one of its members.
struct SaveBase {
    bool muteMusic = false;
    bool debugOnly = false;
    std::vector<std::int32_t> currencies;
    static void Describe(Members<SaveBase>& m) {
        m.Field("MuteMusic", &SaveBase::muteMusic).Field("DebugOnly", &SaveBase::debugOnly).Field("_currencies", &SaveBase::currencies);
    }
};

struct GameSave : SaveBase {
    std::int32_t dataVersion = 0;
    OrderedMap<Fruit, std::int32_t> basket;
    static void Describe(Members<GameSave>& m) {
        // Exclude goes by stored key, so the text must match the one in SaveBase::Describe. The
        // debugOnly field itself is still inherited.
        m.Base<SaveBase>().Exclude("DebugOnly");
        m.Field("Version", &GameSave::dataVersion).Field("basket", &GameSave::basket);
    }
};

/// Records shaped like authored settings, for merges.
struct Limits {
    std::int32_t low = 1;
    std::int32_t high = 10;
    std::vector<std::int32_t> steps{1, 2, 3};
    static void Describe(Members<Limits>& m) {
        m.Field("low", &Limits::low).Field("high", &Limits::high).Field("steps", &Limits::steps);
    }
};

struct Settings {
    std::string title = "authored";
    float speed = 1.5f;
    Limits limits;
    std::optional<Limits> extraLimits;
    std::vector<std::int32_t> replaced{1, 2, 3, 4, 5};
    std::vector<std::int32_t> appended{1, 2};
    std::vector<Limits> joined{Limits{}, Limits{}};
    OrderedMap<std::string, Limits> byName{{"a", Limits{}}, {"b", Limits{}}};
    OrderedMap<std::string, std::int32_t> extended{{"x", 1}};
    std::int32_t best = 5;
    std::int32_t buildNumber = 42;  // not declared: never merged

    static void Describe(Members<Settings>& m) {
        // Merge and CustomMerge act on the Field just before them, so a Field inserted between the
        // two would take over the policy. The custom merge for best keeps the larger side: 5
        // against 8 gives 8, whichever is local.
        m.Field("title", &Settings::title)
            .Field("speed", &Settings::speed)
            .Field("limits", &Settings::limits)
            .Field("extraLimits", &Settings::extraLimits)
            .Field("replaced", &Settings::replaced)
            .Field("appended", &Settings::appended)
            .Merge(Platform::MergePolicy::Append)
            .Field("joined", &Settings::joined)
            .Merge(Platform::MergePolicy::Join)
            .Field("byName", &Settings::byName)
            .Merge(Platform::MergePolicy::Join)
            .Field("extended", &Settings::extended)
            .Merge(Platform::MergePolicy::Append)
            .Field("best", &Settings::best)
            .CustomMerge([](const std::int32_t& local, const std::int32_t& remote) { return std::max(local, remote); });
    }
};

}  // namespace DataTests

