#pragma once
// Position, Euler rotation and scale of a saved object, in the compact elements of the level
// records: "p", "r", and "s" or "u", each left out when it holds its default; older documents
// also have "f" (all nine floats in one array).
#include <vector>

#include "platform/data/Members.h"
#include "platform/math/Vector3.h"
#include "state/FloatConverters.h"

namespace Game {

struct SavedTransform {
    Platform::Vector3 position{};
    /// Euler angles in degrees.
    Platform::Vector3 rotation{};
    Platform::Vector3 scale{1.0f, 1.0f, 1.0f};

    /// Some component is not approximately 0.
    bool WritesPosition() const;
    /// Some component is beyond 0.001 either way.
    bool WritesRotation() const;
    /// The components are approximately equal, first to second and second to third.
    bool IsUniformScale() const;
    bool WritesScale() const { return !IsUniformScale(); }
    bool WritesUniformScale() const;

    /// The legacy array: position from entries 0-2, rotation 3-5, scale 6-8; a group the array
    /// does not hold complete is left as it is.
    void ApplyLegacyArray(const std::vector<float>& values);

    /// Declares "p", "r", "s" and "u" of the record's transform member, in that order.
    template <class T>
    static void DeclareMembers(Platform::Members<T>& m, SavedTransform T::*member);
    /// Declares the read-only legacy "f".
    template <class T>
    static void DeclareLegacyArray(Platform::Members<T>& m, SavedTransform T::*member);
};

template <class T>
void SavedTransform::DeclareMembers(Platform::Members<T>& m, SavedTransform T::*member) {
    using Platform::Vector3;
    auto vector = [&](const char* name, Vector3 SavedTransform::*part, bool (SavedTransform::*writes)() const) {
        m.template Property<Vector3>(
             name, [member, part](const T& r) { return (r.*member).*part; },
             [member, part](T& r, Vector3 value) { (r.*member).*part = value; }, FloatArrayConverter{})
            .WriteIf([member, writes](const T& r) { return ((r.*member).*writes)(); });
    };
    vector("p", &SavedTransform::position, &SavedTransform::WritesPosition);
    vector("r", &SavedTransform::rotation, &SavedTransform::WritesRotation);
    vector("s", &SavedTransform::scale, &SavedTransform::WritesScale);
    m.template Property<float>(
         "u", [member](const T& r) { return (r.*member).scale.x; },
         [member](T& r, float u) { (r.*member).scale = {u, u, u}; }, FloatValueConverter{})
        .WriteIf([member](const T& r) { return (r.*member).WritesUniformScale(); });
}

template <class T>
void SavedTransform::DeclareLegacyArray(Platform::Members<T>& m, SavedTransform T::*member) {
    m.template Property<std::vector<float>>(
        "f", nullptr, [member](T& r, std::vector<float> values) { (r.*member).ApplyLegacyArray(values); },
        FloatArrayConverter{});
}

}  // namespace Game
