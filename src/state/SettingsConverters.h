#pragma once
// Member converters for the engine values the settings hold: vectors {"x", "y", "z"}, colours
// {"r", "g", "b", "a"} and easing curves by name. Reading sets the components a document names
// and keeps the others, so remote configuration can change one component alone.
#include "platform/data/SerializationContext.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

namespace Game {

class Vector3Converter {
public:
    Platform::JsonValue Write(const Platform::Vector3& value, const Platform::WriteContext& ctx) const;
    void Read(const Platform::JsonValue& json, Platform::Vector3& value, Platform::ReadContext& ctx) const;
};

class ColorConverter {
public:
    Platform::JsonValue Write(const Platform::Color& value, const Platform::WriteContext& ctx) const;
    void Read(const Platform::JsonValue& json, Platform::Color& value, Platform::ReadContext& ctx) const;
};

/// The curve's name ("OutQuad"); its number is read too.
class EaseConverter {
public:
    Platform::JsonValue Write(Platform::Tweening::Ease value, const Platform::WriteContext& ctx) const;
    void Read(const Platform::JsonValue& json, Platform::Tweening::Ease& value, Platform::ReadContext& ctx) const;
};

}  // namespace Game
