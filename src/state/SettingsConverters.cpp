/*
 * Converts vectors, colours and easing curves between settings values and JSON. The vector and
 * colour converters only pair component names with values or addresses and hand the list to two
 * shared helpers, which write each listed component but read just those present. Easing curves are
 * written through a name table and read from either a name or a number. Unsuitable input is
 * reported through the read context.
 */
#include "state/SettingsConverters.h"

#include <initializer_list>
#include <utility>

#include "platform/data/ValueCodec.h"
#include "state/EnumNames.h"

namespace Game {

namespace {

using Platform::Tweening::Ease;
using Component = std::pair<const char*, float*>;

// Writes straight through the given pointers, so the targets must outlive the call. A component
// that was read before a later one fails has already been changed.
void ReadComponents(const Platform::JsonValue& json, std::initializer_list<Component> components, Platform::ReadContext& ctx) {
    if (!json.is_object()) ctx.Expected("an object", json);
    for (const auto& [name, target] : components) {
        auto it = json.find(name);
        // An absent component leaves its target untouched: reading {"y": 2} into (1, 1, 1) gives
        // (1, 2, 1).
        if (it == json.end()) continue;
        // Held until the end of the iteration, so the context stays inside this member while its
        // value is read.
        auto scope = ctx.Member(name);
        Platform::ReadFromDocument(*it, *target, ctx);
    }
}

Platform::JsonValue WriteComponents(std::initializer_list<std::pair<const char*, float>> components, const Platform::WriteContext& ctx) {
    Platform::JsonValue object = Platform::JsonValue::object();
    for (const auto& [name, value] : components) object[name] = Platform::WriteToDocument(value, ctx.Format());
    return object;
}

// The count 31 is the number of rows, so a new curve needs a row and a higher count. One numbered
// above InOutBounce also needs the upper bound in EaseConverter::Read raised, or its number and
// its name would both be refused.
constexpr EnumNames::Table<Ease, 31> EaseNames{{
    {Ease::Linear, "Linear"},       {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},   {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},   {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},     {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"}, {Ease::InBounce, "InBounce"},   {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

Platform::JsonValue Vector3Converter::Write(const Platform::Vector3& value, const Platform::WriteContext& ctx) const {
    return WriteComponents({{"x", value.x}, {"y", value.y}, {"z", value.z}}, ctx);
}

void Vector3Converter::Read(const Platform::JsonValue& json, Platform::Vector3& value, Platform::ReadContext& ctx) const {
    ReadComponents(json, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}}, ctx);
}

Platform::JsonValue ColorConverter::Write(const Platform::Color& value, const Platform::WriteContext& ctx) const {
    return WriteComponents({{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}}, ctx);
}

void ColorConverter::Read(const Platform::JsonValue& json, Platform::Color& value, Platform::ReadContext& ctx) const {
    ReadComponents(json, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}}, ctx);
}

Platform::JsonValue EaseConverter::Write(Ease value, const Platform::WriteContext&) const { return EnumNames::Name(EaseNames, value); }

void EaseConverter::Read(const Platform::JsonValue& json, Ease& value, Platform::ReadContext& ctx) const {
    std::optional<Ease> parsed;
    if (json.is_number()) {
        // The cast itself checks nothing; a number such as -5 gets through here and is caught by
        // the range test below.
        parsed = static_cast<Ease>(Platform::ReadInteger<std::int32_t>(json, ctx));
    } else if (json.is_string()) {
        parsed = EnumNames::Parse(EaseNames, json.get_ref<const std::string&>());
    } else {
        ctx.Expected("an easing curve", json);
    }
    // An empty result becomes -1, so an unknown name fails the same range test as a number out of
    // range, and the message quotes the JSON as it was given.
    auto number = parsed ? static_cast<std::int32_t>(*parsed) : -1;
    if (number < 0 || number > static_cast<std::int32_t>(Ease::InOutBounce)) ctx.Fail(json.dump() + " is not an easing curve");
    value = *parsed;
}

}  // namespace Game
