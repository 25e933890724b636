#pragma once
// How scene documents store the fields of components (ComponentTypes.h), beside the codecs of
// records (platform/data/ValueCodec.h):
//   Vector2 / Vector3 / Vector4   [x, y] / [x, y, z] / [x, y, z, w]
//   Quaternion                    Euler angles in degrees, [x, y, z]
//   Color                         [r, g, b] or [r, g, b, a] (alpha 1 when left out)
//   Bounds                        {"Center": [x, y, z], "Size": [x, y, z]}
//   ObjectRef<T>                  the path of an object of the same document, its root's name
//                                 first ("Level/ROOM/shelfs"): that object, or its first T
//   shared_ptr<R>                 a resource by name, for the kinds that declare SceneResourceKind<R>
//                                 (materials, physics materials, clips, meshes): SceneResources
// null clears a reference. A reference read outside a document, to no object, to an object
// without the component, or a resource name that finds nothing, fails the read with its reason.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ValueCodec.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"

namespace Platform {

/// The objects of the document being made into a scene or prefab, while its fields are read.
/// One at a time, main thread; the scope ends with the reading.
class SceneDocumentReading {
public:
    /// Makes this document the current one; `roots` are its root objects, already made.
    SceneDocumentReading(std::string asset, std::vector<GameObject*> roots);
    ~SceneDocumentReading();
    SceneDocumentReading(const SceneDocumentReading&) = delete;
    SceneDocumentReading& operator=(const SceneDocumentReading&) = delete;

    /// The document being read, or null.
    static SceneDocumentReading* Current();
    const std::string& Asset() const { return _asset; }
    /// The object at a "/"-separated path from one of the roots (the root's own name first), or null.
    GameObject* Find(std::string_view path) const;

private:
    std::string _asset;
    std::vector<GameObject*> _roots;
    SceneDocumentReading* _outer;
};

/// The path of an object from its root, names joined by "/".
std::string ScenePathOf(const GameObject& object);

/// Resources that documents name, by kind ("Material", "PhysicsMaterial", "AudioClip", "Mesh") and
/// name: those registered by name first, then the kind's loader (the kind's library looks in its
/// own stores: the asset store, the built-in lists). Main thread; a process reset forgets both.
class SceneResources {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& name)>;

    /// The lookup of a kind's resources that are not registered by name; null when it finds none.
    static void RegisterKind(std::string kind, Loader loader);
    /// A resource under a name of its kind, found before the kind's loader is asked.
    static void Register(std::string kind, std::string name, std::shared_ptr<void> resource);
    /// The resource, or null.
    static std::shared_ptr<void> Find(const std::string& kind, const std::string& name);
};

/// Declares a resource kind for shared_ptr<R> fields:
///     template <> struct SceneResourceKind<Material> {
///         static constexpr const char* Name = "Material";
///         static std::string NameOf(const Material& m) { return m.Name(); }
///     };
template <class R>
struct SceneResourceKind;

template <class R>
concept NamedSceneResource = requires(const R& resource) {
    { SceneResourceKind<R>::Name } -> std::convertible_to<const char*>;
    { SceneResourceKind<R>::NameOf(resource) } -> std::convertible_to<std::string>;
};

namespace SceneFieldDetail {

/// `count` numbers of an array (at least `least` of them), into `values`.
void ReadNumbers(ValueReader& reader, ReadContext& ctx, float* values, std::size_t least, std::size_t count);
void WriteNumbers(ValueWriter& writer, const float* values, std::size_t count);
/// The document's object at the path, or a failed read naming why.
GameObject& ReadObjectPath(ValueReader& reader, ReadContext& ctx);
/// The resource the name read gives, or a failed read naming why.
std::shared_ptr<void> ReadResource(ValueReader& reader, ReadContext& ctx, const char* kind);

}  // namespace SceneFieldDetail

template <>
struct ValueCodec<Vector2> : ReplacingMerge<Vector2> {
    static void Write(const Vector2& v, ValueWriter& writer) {
        const float values[] = {v.x, v.y};
        SceneFieldDetail::WriteNumbers(writer, values, 2);
    }
    static void Read(ValueReader& reader, Vector2& v, ReadContext& ctx) {
        float values[2];
        SceneFieldDetail::ReadNumbers(reader, ctx, values, 2, 2);
        v = {values[0], values[1]};
    }
};

template <>
struct ValueCodec<Vector3> : ReplacingMerge<Vector3> {
    static void Write(const Vector3& v, ValueWriter& writer) {
        const float values[] = {v.x, v.y, v.z};
        SceneFieldDetail::WriteNumbers(writer, values, 3);
    }
    static void Read(ValueReader& reader, Vector3& v, ReadContext& ctx) {
        float values[3];
        SceneFieldDetail::ReadNumbers(reader, ctx, values, 3, 3);
        v = {values[0], values[1], values[2]};
    }
};

template <>
struct ValueCodec<Vector4> : ReplacingMerge<Vector4> {
    static void Write(const Vector4& v, ValueWriter& writer) {
        const float values[] = {v.x, v.y, v.z, v.w};
        SceneFieldDetail::WriteNumbers(writer, values, 4);
    }
    static void Read(ValueReader& reader, Vector4& v, ReadContext& ctx) {
        float values[4];
        SceneFieldDetail::ReadNumbers(reader, ctx, values, 4, 4);
        v = {values[0], values[1], values[2], values[3]};
    }
};

template <>
struct ValueCodec<Quaternion> : ReplacingMerge<Quaternion> {
    static void Write(const Quaternion& q, ValueWriter& writer) { ValueCodec<Vector3>::Write(q.EulerAngles(), writer); }
    static void Read(ValueReader& reader, Quaternion& q, ReadContext& ctx) {
        Vector3 euler;
        ValueCodec<Vector3>::Read(reader, euler, ctx);
        q = Quaternion::Euler(euler);
    }
};

template <>
struct ValueCodec<Color> : ReplacingMerge<Color> {
    static void Write(const Color& c, ValueWriter& writer) {
        const float values[] = {c.r, c.g, c.b, c.a};
        SceneFieldDetail::WriteNumbers(writer, values, 4);
    }
    static void Read(ValueReader& reader, Color& c, ReadContext& ctx) {
        float values[4] = {0, 0, 0, 1};
        SceneFieldDetail::ReadNumbers(reader, ctx, values, 3, 4);
        c = Color(values[0], values[1], values[2], values[3]);
    }
};

template <>
struct ValueCodec<Bounds> : ReplacingMerge<Bounds> {
    static void Write(const Bounds& b, ValueWriter& writer);
    static void Read(ValueReader& reader, Bounds& b, ReadContext& ctx);
};

template <class T>
struct ValueCodec<ObjectRef<T>> : ReplacingMerge<ObjectRef<T>> {
    static void Write(const ObjectRef<T>& ref, ValueWriter& writer) {
        const T* target = ref.Get();
        if (!target) return writer.Null();
        if constexpr (std::is_same_v<T, GameObject>) writer.String(ScenePathOf(*target));
        else writer.String(ScenePathOf(target->GetGameObject()));
    }
    static void Read(ValueReader& reader, ObjectRef<T>& ref, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            return ref.Reset();
        }
        GameObject& object = SceneFieldDetail::ReadObjectPath(reader, ctx);
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = &object;
        } else {
            T* component = object.GetComponent<T>();
            if (!component) ctx.Fail("the object '" + ScenePathOf(object) + "' has no " + Type::Of<T>().Name());
            ref = component;
        }
    }
};

template <NamedSceneResource R>
struct ValueCodec<std::shared_ptr<R>> : ReplacingMerge<std::shared_ptr<R>> {
    static void Write(const std::shared_ptr<R>& resource, ValueWriter& writer) {
        if (resource) writer.String(SceneResourceKind<R>::NameOf(*resource));
        else writer.Null();
    }
    static void Read(ValueReader& reader, std::shared_ptr<R>& resource, ReadContext& ctx) {
        if (reader.Kind() == ValueKind::Null) {
            reader.ReadNull();
            return resource.reset();
        }
        resource = std::static_pointer_cast<R>(SceneFieldDetail::ReadResource(reader, ctx, SceneResourceKind<R>::Name));
    }
};

}  // namespace Platform
