/*
 * Turns scene document values into objects, resources, number arrays and boxes, and writes the
 * arrays and boxes back. A SceneDocumentReading makes its roots current for as long as it lives,
 * and ReadObjectPath searches whichever reading is current. ReadResource needs no document: it
 * asks process-wide tables that are filled by registration. The readers rely on ctx.Fail and
 * ctx.Expected not returning, since the lines after them use the checked value.
 */
#include "platform/scene/SceneFields.h"

#include <map>
#include <utility>

#include "platform/core/ProcessState.h"

namespace Platform {

namespace {

SceneDocumentReading*& CurrentReading() {
    static SceneDocumentReading* current = nullptr;
    return current;
}

struct ResourceTables {
    std::map<std::string, SceneResources::Loader, std::less<>> loaders;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> named;
};

// Both statics are set up on the first call, so the reset hook is registered once, and a reset
// swaps in empty tables while references to them stay valid.
ResourceTables& Resources() {
    static ResourceTables tables;
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { tables = ResourceTables(); });
    return tables;
}

}  // namespace

// --- the document being read ---

SceneDocumentReading::SceneDocumentReading(std::string asset, std::vector<GameObject*> roots)
    : _asset(std::move(asset)), _roots(std::move(roots)), _outer(CurrentReading()) {
    // The previous reading was saved in _outer, so readings may nest, but they must end in reverse
    // order for the right one to come back.
    CurrentReading() = this;
}

SceneDocumentReading::~SceneDocumentReading() { CurrentReading() = _outer; }

SceneDocumentReading* SceneDocumentReading::Current() { return CurrentReading(); }

// For "Level/ROOM/shelfs" the root name is "Level" and the root is asked for "ROOM/shelfs". Roots
// may share a name: when one lacks the rest of the path, the search goes on to the next. A path
// without a slash gives the first root of that name.
GameObject* SceneDocumentReading::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : _roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string ScenePathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

// --- resources ---

void SceneResources::RegisterKind(std::string kind, Loader loader) { Resources().loaders[std::move(kind)] = std::move(loader); }

// The type is erased here and ReadResource's caller casts it back unchecked, so the resource must
// really be of the type its kind stands for. Registering a name again replaces the earlier
// resource.
void SceneResources::Register(std::string kind, std::string name, std::shared_ptr<void> resource) {
    Resources().named[{std::move(kind), std::move(name)}] = std::move(resource);
}

// A registered entry ends the lookup even if it holds null. A kind with no loader, or an empty
// one, gives null instead of a call that would throw.
std::shared_ptr<void> SceneResources::Find(const std::string& kind, const std::string& name) {
    auto& tables = Resources();
    if (const auto named = tables.named.find({kind, name}); named != tables.named.end()) return named->second;
    const auto loader = tables.loaders.find(kind);
    return loader == tables.loaders.end() || !loader->second ? nullptr : loader->second(name);
}

// --- field codecs ---

namespace SceneFieldDetail {

// Items that are left out keep what the caller put in `values`: a colour passes {0, 0, 0, 1} with
// least 3 and count 4, so [1, 0, 0] keeps alpha 1.
void ReadNumbers(ValueReader& reader, ReadContext& ctx, float* values, std::size_t least, std::size_t count) {
    const auto expected = [&] {
        return least == count ? "an array of " + std::to_string(count) + " numbers"
                              : "an array of " + std::to_string(least) + " to " + std::to_string(count) + " numbers";
    };
    if (reader.Kind() != ValueKind::Array) ctx.Expected(expected(), reader.Kind());
    reader.BeginArray();
    std::size_t read = 0;
    {
        // A short array is the field's fault, not its last item's: the index scope ends first.
        auto scope = ctx.Index(0);
        for (; reader.NextItem(); ++read) {
            scope.SetIndex(read);
            // Checked before the item is read, because values[count] would lie past the caller's
            // array.
            if (read >= count) ctx.Fail("expected " + expected() + " but found more");
            ValueCodec<float>::Read(reader, values[read], ctx);
        }
    }
    if (read < least) ctx.Fail("expected " + expected() + " but found " + std::to_string(read));
}

void WriteNumbers(ValueWriter& writer, const float* values, std::size_t count) {
    writer.BeginArray();
    for (std::size_t i = 0; i < count; ++i) ValueCodec<float>::Write(values[i], writer);
    writer.EndArray();
}

GameObject& ReadObjectPath(ValueReader& reader, ReadContext& ctx) {
    if (reader.Kind() != ValueKind::String) ctx.Expected("the path of an object", reader.Kind());
    const std::string path(reader.ReadString());
    const auto* document = SceneDocumentReading::Current();
    if (!document) ctx.Fail("the object '" + path + "' can be named only in a scene document");
    GameObject* object = document->Find(path);
    if (!object) ctx.Fail("no object of the document has the path '" + path + "'");
    return *object;
}

std::shared_ptr<void> ReadResource(ValueReader& reader, ReadContext& ctx, const char* kind) {
    if (reader.Kind() != ValueKind::String) ctx.Expected(std::string("the name of a ") + kind, reader.Kind());
    const std::string name(reader.ReadString());
    auto resource = SceneResources::Find(kind, name);
    if (!resource) ctx.Fail(std::string("there is no ") + kind + " '" + name + "'");
    return resource;
}

}  // namespace SceneFieldDetail

void ValueCodec<Bounds>::Write(const Bounds& b, ValueWriter& writer) {
    writer.BeginObject();
    writer.Key("Center");
    ValueCodec<Vector3>::Write(b.center, writer);
    writer.Key("Size");
    ValueCodec<Vector3>::Write(b.size(), writer);
    writer.EndObject();
}

// The members may come in either order, and one left out keeps the box's present value. The box is
// assigned only after the whole object was read, so a failed read leaves it unchanged.
void ValueCodec<Bounds>::Read(ValueReader& reader, Bounds& b, ReadContext& ctx) {
    if (reader.Kind() != ValueKind::Object) ctx.Expected("an object of \"Center\" and \"Size\"", reader.Kind());
    reader.BeginObject();
    Vector3 center = b.center, size = b.size();
    std::string_view name;
    auto scope = ctx.Member({});
    while (reader.NextMember(name)) {
        scope.SetName(name);
        if (name == "Center") ValueCodec<Vector3>::Read(reader, center, ctx);
        else if (name == "Size") ValueCodec<Vector3>::Read(reader, size, ctx);
        else ctx.Fail("a box has only \"Center\" and \"Size\"");
    }
    b = Bounds(center, size);
}

}  // namespace Platform
