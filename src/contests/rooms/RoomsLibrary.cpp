/*
 * Holds the predefined room designs, turns a stage into design bytes and back, and picks designs
 * to show. The JSON document is read once at construction, and a design is kept if a dry run over
 * its bytes succeeds. Decoding is shared: the leading Int32 selects a scheme, and the scheme
 * reports entries to a sink that drops them, applies them to a stage, or lists the library objects
 * they name. The picking methods work on a cache of designs grouped by room, filled on first use
 * from the rooms built into the game. The methods that furnish a stage clear it first and then
 * decode into it.
 */
#include "contests/rooms/RoomsLibrary.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <unordered_map>

#include "assets/BundlesLibrary.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "framework/Random.h"
#include "gameplay/customisation/IApplyRedecorLibraryObject.h"
#include "gameplay/customisation/RedecorFloor.h"
#include "gameplay/customisation/RedecorModel.h"
#include "gameplay/customisation/RedecorWall.h"
#include "gameplay/customisation/RenovationPlaceholder.h"
#include "gameplay/renovation/cleaning/DirtyWindow.h"
#include "gameplay/renovation/generators/RecyclePlaceholder.h"
#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "platform/core/Console.h"
#include "platform/data/DataErrors.h"
#include "platform/data/DocumentReader.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordDescriptor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "state/HashedString.h"

namespace Game {
namespace {

/// Reads and drops: the bytes only have to read.
class NoSink final : public IRoomDesignSink {
public:
    void OnSurface(RoomDesignSection, std::int32_t, const std::vector<std::int32_t>&) override {}
    void OnPlaceholder(std::int32_t, std::int32_t) override {}
    void OnStuff(std::int32_t, std::int32_t, Platform::Vector3, Platform::Vector3) override {}
};

/// Applies each entry to the room as it is read.
class ApplySink final : public IRoomDesignSink {
public:
    // Maps the hash of each object's path to the object, the same id the writer stores, so
    // renaming or moving an object under the stage breaks its link to existing designs. If two
    // paths hash alike, the later object replaces the earlier. The stage's position is read once
    // here, so the stage must not move while the design is read.
    explicit ApplySink(RenovationStage& stage) : _stage(stage), _origin(stage.GetTransform().Position()) {
        for (auto* object : stage.GetGameObject().GetComponentsInChildren<AbstractRenovationObject>(true))
            _objects[HashedString::Compute(RoomsDesignDataScheme1::GetObjectPathForDesign(object->GetGameObject()))] = object;
    }
    // An id the room does not have gives null, and dynamic_cast of null is null again, so unknown
    // objects and objects of another type are passed over without an error.
    void OnSurface(RoomDesignSection section, std::int32_t objectId, const std::vector<std::int32_t>& references) override {
        auto* object = Find(objectId);
        if (section == RoomDesignSection::Walls) {
            if (auto* wall = dynamic_cast<RedecorWall*>(object)) wall->ApplyAllTiles(references);
        } else if (auto* floor = dynamic_cast<RedecorFloor*>(object)) {
            floor->ApplyAllTiles(references);
        }
    }
    void OnPlaceholder(std::int32_t objectId, std::int32_t guidHash) override {
        // The same rule as for surfaces: a missing id or an object that is not a placeholder is
        // skipped, and the remaining entries still apply.
        if (auto* slot = dynamic_cast<RenovationPlaceholder*>(Find(objectId))) slot->ApplyLibraryObjectByHash(guidHash);
    }
    void OnStuff(std::int32_t index, std::int32_t guidHash, Platform::Vector3 offset, Platform::Vector3 angles) override {
        // Counts items really placed, not entries read: with 5 unknown items among the entries,
        // those 5 use up none of the allowance. Reading goes on past the limit so the stream is
        // still consumed to its end, with a single warning.
        if (_placed >= RoomsLibrary::MaxPlacedStuff) {
            if (!_limitLogged)
                Platform::Console::LogWarning("The room design places more than " + std::to_string(RoomsLibrary::MaxPlacedStuff) +
                                              " items; the rest are left out.");
            _limitLogged = true;
            return;
        }
        auto* library = StuffLibrary::Instance();
        auto* entry = library ? library->GetLibraryObject(guidHash, true, true) : nullptr;
        if (!entry) return;
        // The name carries the entry's index in the stream, so skipped entries leave gaps: if
        // entry 1 is unknown, the children are "ds_0" and "ds_2".
        auto* object = library->InstantiateSceneObject(*entry, "ds_" + std::to_string(index), &_stage.GetTransform());
        if (!object) {
            Platform::Console::LogWarning("The room design's item " + entry->GuidString() + " could not be made; it is left out.");
            return;
        }
        ++_placed;
        // The offset is added in world axes and the stage's rotation is not applied to it: a stage
        // at (10, 0, 5) and an offset of (1.25, 0, -2) place the item at (11.25, 0, 3). The writer
        // takes its offsets from the stage's position in the same way.
        object->GetTransform().SetPositionAndRotation(_origin + offset, Platform::Quaternion::Euler(angles));
    }

private:
    AbstractRenovationObject* Find(std::int32_t objectId) const {
        const auto found = _objects.find(objectId);
        return found == _objects.end() ? nullptr : found->second;
    }
    RenovationStage& _stage;
    Platform::Vector3 _origin;
    std::unordered_map<std::int32_t, AbstractRenovationObject*> _objects;
    std::int32_t _placed = 0;
    bool _limitLogged = false;
};

/// Collects the entries the references name, and the figures of each section.
class ListSink final : public IRoomDesignSink {
public:
    void OnSurface(RoomDesignSection, std::int32_t, const std::vector<std::int32_t>& references) override {
        auto* library = RedecorLibrary::Instance();
        // References the library does not know are left out, and repeated ones are listed again,
        // so the list may hold the same entry several times.
        for (auto reference : references) Add(library ? library->GetObject(reference, false, false) : nullptr);
    }
    void OnPlaceholder(std::int32_t, std::int32_t guidHash) override {
        auto* library = RedecorLibrary::Instance();
        Add(library ? library->GetObject(guidHash, false, false) : nullptr);
    }
    void OnStuff(std::int32_t, std::int32_t guidHash, Platform::Vector3, Platform::Vector3) override {
        auto* library = StuffLibrary::Instance();
        Add(library ? library->GetLibraryObject(guidHash, false, true) : nullptr);
    }
    // Works out both figures as differences from the previous section's end: 120 bytes read after
    // the walls and 180 after the floors give 60 bytes for the floors. The walls figure starts at
    // zero and so includes the four bytes of the scheme number. The first figure counts listed
    // entries, so a single wall with four known tile references adds four.
    void OnSectionEnd(RoomDesignSection section, std::size_t position) override {
        static constexpr const char* formats[] = {"{ %1 walls : %2 bytes", ", %1 floors : %2 bytes", ", %1 placeholders : %2 bytes",
                                                  ", %1 stuff : %2 bytes }"};
        // Indexed by the section's enum value, so the formats must stay in the order of
        // RoomDesignSection.
        std::string line = formats[static_cast<int>(section)];
        line.replace(line.find("%1"), 2, std::to_string(entries.size() - _listedBefore));
        line.replace(line.find("%2"), 2, std::to_string(position - _positionBefore));
        statistics += line;
        _listedBefore = entries.size();
        _positionBefore = position;
    }
    std::vector<LibraryObject*> entries;
    std::string statistics;

private:
    void Add(LibraryObject* entry) {
        if (entry) entries.push_back(entry);
    }
    std::size_t _listedBefore = 0;
    std::size_t _positionBefore = 0;
};

/// The settings' pairs of predefined designs offered first (10 without the block).
std::int32_t PredefinedPairsForVoting() {
    auto* settings = GameSettings::NullableInstance();
    if (!settings) return 10;
    try {
        return settings->LiveOpsSettings().NumberOfPredefinedRoomsPairsForVoting;
    } catch (const std::exception&) {
        return 10;
    }
}

}  // namespace

// --- the debug row ---

void RoomDesignDebugUIItem::Init(std::shared_ptr<const Game::RoomDesign> design) {
    RoomDesign = std::move(design);
    // Reads the member, since the parameter has just been moved from. A null design shows an empty
    // text, and the selection is reset so a reused row does not keep its highlight.
    if (auto* text = _text.Get()) text->SetText(RoomDesign ? std::to_string(RoomDesign->designN) : std::string());
    SetSelected(false);
}

void RoomDesignDebugUIItem::SetSelected(bool selected) {
    if (auto* background = _background.Get()) background->SetColor(selected ? Selected : Normal);
}

// --- the asset ---

void RoomsLibrary::RegisterAssetType() {
    // Makes the registration happen once however often Instance is called; the reset hook clears
    // the flag so the type can be registered again afterwards.
    static bool registered = false;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Contests, [] { registered = false; });
    if (registered) return;
    registered = true;
    Platform::Assets::AssetTypes::Register(AssetTypeName, [](const std::string& key, std::vector<std::uint8_t> bytes) -> std::shared_ptr<Platform::Assets::Asset> {
        return std::make_shared<RoomsLibrary>(key, bytes);
    });
}

RoomsLibrary* RoomsLibrary::Instance() {
    // The type has to be registered before the singleton is asked for, because loading the asset
    // needs the factory above to build the library from its bytes.
    RegisterAssetType();
    return AddressablesSingleton::Instance();
}

RoomsLibrary::RoomsLibrary(std::string key) : AddressablesSingleton(std::move(key), AssetTypeName) {}

// Delegates to the constructor that makes an empty library and then fills it. If ReadDocument
// throws, no library object comes into being.
RoomsLibrary::RoomsLibrary(std::string key, const std::vector<std::uint8_t>& bytes) : RoomsLibrary(std::move(key)) { ReadDocument(bytes); }

// Damage is contained at the smallest level: a document that is not an object throws, a member of
// the wrong kind is logged and skipped, and a bad entry costs just itself. The queue is read
// first, so it survives missing designs.
void RoomsLibrary::ReadDocument(const std::vector<std::uint8_t>& bytes) {
    const auto document = Platform::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!document.is_object()) throw Platform::InvalidDataException("The rooms library is not a JSON object.");
    if (const auto queue = document.find("_predefinedQueue"); queue != document.end()) {
        if (queue->is_array()) {
            for (const auto& entry : *queue)
                if (entry.is_string()) _predefinedQueue.push_back(entry.get<std::string>());
                else Platform::Console::LogError("RoomsLibrary: an entry of '_predefinedQueue' is not a text; it is left out.");
        } else {
            Platform::Console::LogError("RoomsLibrary: the member '_predefinedQueue' is not a list; it is not read.");
        }
    }
    const auto designs = document.find("_roomDesigns");
    if (designs == document.end()) return;
    if (!designs->is_array()) {
        Platform::Console::LogError("RoomsLibrary: the member '_roomDesigns' is not a list; it is not read.");
        return;
    }
    for (std::size_t i = 0; i < designs->size(); ++i) {
        // Names the entry by its index in the document, which can differ from its place in
        // _roomDesigns once an earlier design has been left out.
        const std::string where = "RoomsLibrary: _roomDesigns[" + std::to_string(i) + "]";
        auto design = std::make_shared<RoomDesign>();
        try {
            Platform::ReadContext ctx(Platform::DataFormat::Text);
            Platform::DocumentReader reader((*designs)[i], Platform::DataFormat::Text);
            Platform::ValueCodec<RoomDesign>::Read(reader, *design, ctx);
        } catch (const std::exception& error) {
            Platform::Console::LogError(where + ": " + error.what() + " The design is left out.");
            continue;
        }
        // The bytes are tried now so that later decoding of these designs does not fail in the
        // middle of furnishing a room. A design with no bytes is left out as well, since the
        // scheme number cannot be read.
        if (CanReadDesignBytes(design->data, where)) _roomDesigns.push_back(std::move(design));
    }
}

bool RoomsLibrary::CanReadDesignBytes(std::span<const std::uint8_t> bytes, const std::string& where) {
    try {
        RoomDesignReader reader(bytes);
        const auto scheme = reader.ReadInt32();
        // The accepted numbers must match those of Scheme(): a new layout has to be added in both
        // places. The throw lands in the handler below, so an unknown scheme is logged like any
        // other unreadable design.
        if (scheme != RoomsDesignDataScheme1::DataSchemaVersion && scheme != RoomsDesignDataScheme3::DataSchemaVersion)
            throw Platform::InvalidDataException("The design has the unknown scheme " + std::to_string(scheme) + ".");
        // Nothing is done with the entries; the pass matters because the scheme reads through the
        // sections and throws on a bad count or on bytes that end too soon.
        NoSink sink;
        if (scheme == RoomsDesignDataScheme1::DataSchemaVersion) RoomsDesignDataScheme1().ReadRoomDesign(reader, sink);
        else RoomsDesignDataScheme3().ReadRoomDesign(reader, sink);
        return true;
    } catch (const std::exception& error) {
        Platform::Console::LogError(where + ": its bytes do not read (" + error.what() + "); the design is left out.");
        return false;
    }
}

// --- bytes ---

IRoomsDesignBinaryDataScheme* RoomsLibrary::Scheme(std::int32_t number) {
    // The pointer refers to a member of this library, so the caller must not delete it or keep it
    // longer than the library. Other numbers, 2 for instance, give null.
    if (number == RoomsDesignDataScheme1::DataSchemaVersion) return &_scheme1;
    if (number == RoomsDesignDataScheme3::DataSchemaVersion) return &_scheme3;
    return nullptr;
}

std::vector<std::uint8_t> RoomsLibrary::EncodeRoomDesignBinary(RenovationStage& stage) {
    RoomDesignWriter writer;
    // The scheme writes just the four sections, so the number goes in front here, where the
    // decoding methods expect it. New designs use the 16-byte item layout; layout 1 remains for
    // reading.
    writer.WriteInt32(RoomsDesignDataScheme3::DataSchemaVersion);
    _scheme3.WriteRoomDesign(stage, writer);
    // Bytes() returns a reference, so the move is needed to hand the buffer over without copying
    // it.
    return std::move(writer.Bytes());
}

// An unknown scheme leaves the stage as it is, while empty bytes throw when the number is read.
// Entries take effect as they are read, so if reading throws later on, what was applied up to then
// stays in the room.
void RoomsLibrary::DecodeAndApplyRoomDesign(RenovationStage& stage, std::span<const std::uint8_t> bytes) {
    RoomDesignReader reader(bytes);
    auto* scheme = Scheme(reader.ReadInt32());
    if (!scheme) return;
    ApplySink sink(stage);
    scheme->ReadRoomDesign(reader, sink);
}

std::vector<LibraryObject*> RoomsLibrary::GetRoomDesignObjects(const RoomDesign& design, std::string* statistics) {
    // A design without bytes is valid here and names no objects; without this check, reading the
    // scheme number would throw. Bytes that end too soon still throw to the caller.
    if (design.data.empty()) return {};
    RoomDesignReader reader(design.data);
    auto* scheme = Scheme(reader.ReadInt32());
    if (!scheme) return {};
    ListSink sink;
    scheme->ReadRoomDesign(reader, sink);
    // Appended rather than assigned, so a caller can gather the figures of several designs in one
    // string.
    if (statistics) *statistics += sink.statistics;
    return std::move(sink.entries);
}

// --- designs ---

RoomsLibrary::DesignPtr RoomsLibrary::NewRoomDesign(RenovationStage& stage) {
    auto design = std::make_shared<RoomDesign>();
    design->roomID = stage.RoomAddressableID();
    design->designN = 0;
    design->data = EncodeRoomDesignBinary(stage);
    Platform::Console::Log("new design data size = " + std::to_string(design->data.size()) + " bytes");
    return design;
}

void RoomsLibrary::InitRoomsDesignCache() {
    // A filled cache is not rebuilt. While the bundles library is absent the cache stays empty,
    // and the next call tries again.
    if (!_inBuildDesingsCache.empty()) return;
    auto* bundles = BundlesLibrary::Instance();
    if (!bundles) return;
    for (const auto& design : _roomDesigns) {
        if (!bundles->IsBuiltInScene(design->GetRoomScene())) continue;
        auto [list, added] = _inBuildDesingsCache.try_emplace(design->roomID);
        // The room's id is stored once, on its first design. A random index into this list
        // therefore gives rooms equal weight: a room with one design is as likely as a room with
        // eight.
        if (added) _inBuildDesingsCacheKeys.push_back(design->roomID);
        list->second.push_back(design);
    }
}

namespace {

/// Appends random distinct picks of `from` until `result` holds `count`, at most 100 draws.
void PickDistinct(const RoomsLibrary::Designs& from, std::int32_t count, RoomsLibrary::Designs& result) {
    // Distinct means different design pointers, and `from` must not be empty. The cap on draws
    // ends the loop when `from` has too few: asked for 5 out of 3 designs, it returns 3 at most.
    for (int attempt = 0; attempt < 100 && static_cast<std::int32_t>(result.size()) < count; ++attempt) {
        const auto& pick = from[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(from.size())))];
        if (std::find(result.begin(), result.end(), pick) == result.end()) result.push_back(pick);
    }
}

}  // namespace

// May return fewer designs than asked for, and none for a room outside the cache; unlike
// GetRandomRoomDesigns it does not fill up with repeats.
RoomsLibrary::Designs RoomsLibrary::GetRoomRandomDesigns(const std::string& roomId, std::int32_t count) {
    InitRoomsDesignCache();
    Designs result;
    const auto found = _inBuildDesingsCache.find(roomId);
    if (found == _inBuildDesingsCache.end() || found->second.empty()) return result;
    PickDistinct(found->second, count, result);
    return result;
}

RoomsLibrary::Designs RoomsLibrary::GetRandomRoomDesigns(std::int32_t count, const std::vector<std::string>& roomsToAvoid) {
    InitRoomsDesignCache();
    Designs result;
    if (_inBuildDesingsCacheKeys.empty()) {
        Platform::Console::LogWarning("RoomsLibrary: no room built into the game has a predefined design.");
        return result;
    }
    const std::string* room = nullptr;
    // Stops at the first room not on the avoid list. If 100 draws find none, the last room drawn
    // is used although it is on the list, so a caller still gets designs.
    for (int pick = 0; pick < 100; ++pick) {
        room = &_inBuildDesingsCacheKeys[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_inBuildDesingsCacheKeys.size())))];
        if (std::find(roomsToAvoid.begin(), roomsToAvoid.end(), *room) == roomsToAvoid.end()) break;
    }
    const auto& designs = _inBuildDesingsCache[*room];
    // Cached rooms have at least one design, so for a positive count the first draw puts one in
    // the result and front() below is valid. The shortfall is filled with that first pick: designs
    // A and B for a count of 4 give A, B, A, A.
    PickDistinct(designs, count, result);
    while (static_cast<std::int32_t>(result.size()) < count) result.push_back(result.front());
    return result;
}

RoomsLibrary::Designs RoomsLibrary::GetPredefinedVotingRoomDesigns(std::int32_t count) {
    InitRoomsDesignCache();
    Designs result;
    auto* save = GameSaveData::Instance();
    if (!save || count <= 0) return result;
    const std::int32_t shown = save->ShownPredefinedDesigns;
    // Settings count pairs, hence the factor of 2, and the sum is made in 64 bits so it cannot
    // overflow. With 10 pairs and a queue of 15 the limit is 15: a request for 2 succeeds after 12
    // shown (14) and returns nothing after 14 shown (16). It is not cut down to the one design
    // left.
    const auto limit = std::min<std::int64_t>(2 * static_cast<std::int64_t>(PredefinedPairsForVoting()),
                                              static_cast<std::int64_t>(_predefinedQueue.size()));
    if (shown < 0 || limit < static_cast<std::int64_t>(count) + shown) return result;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto& entry = _predefinedQueue[static_cast<std::size_t>(shown + i)];
        const auto colon = entry.find(':');
        const auto roomId = entry.substr(0, colon);
        std::int32_t number = 0;
        // Reads entries in the form AddToPredefinedQueue writes, room id, colon, number. Without a
        // colon the number is not parsed and the entry yields no design.
        const bool parsed = colon != std::string::npos &&
                            std::from_chars(entry.data() + colon + 1, entry.data() + entry.size(), number).ec == std::errc{};
        const auto room = _inBuildDesingsCache.find(roomId);
        if (parsed && room != _inBuildDesingsCache.end()) {
            const auto design = std::find_if(room->second.begin(), room->second.end(), [&](const DesignPtr& d) { return d->designN == number; });
            if (design != room->second.end()) result.push_back(*design);
        }
        // The saved position advances even when the entry yields no design, so an unusable entry
        // is not met again on the next call. The result can therefore be shorter than `count`.
        save->ShownPredefinedDesigns = shown + i + 1;
    }
    return result;
}

// The text must keep the form that GetPredefinedVotingRoomDesigns takes apart. An entry already in
// the queue is not added again and keeps its place.
void RoomsLibrary::AddToPredefinedQueue(const RoomDesign& design) {
    auto entry = design.roomID + ":" + std::to_string(design.designN);
    if (std::find(_predefinedQueue.begin(), _predefinedQueue.end(), entry) == _predefinedQueue.end()) _predefinedQueue.push_back(std::move(entry));
}

std::set<BundleID> RoomsLibrary::DecodeRoomDesignBundles(const RoomDesign& design) {
    std::set<BundleID> bundles;
    // The set reduces repeated objects to their distinct bundles. Exceptions from reading the
    // bytes pass through to the caller.
    for (const auto* entry : GetRoomDesignObjects(design)) bundles.insert(entry->BundleID());
    return bundles;
}

// --- rooms ---

void RoomsLibrary::ApplyRoomDesignForScreenshot(RenovationStage& stage, const RoomDesign& design) {
    // Clears earlier items first, so several designs can be applied to one loaded room in turn
    // without their furniture piling up.
    stage.RemoveStuffFromLevel(true);
    const auto slots = stage.GetUserControlledLevelObjects<RenovationPlaceholder>();
    for (auto* slot : slots)
        if (auto* model = slot->PlaceholderModel()) model->UpdateInitialBounds();
    // The empty case is taken out here because decoding empty bytes throws; such a design is shown
    // with random local objects instead.
    if (!design.data.empty()) DecodeAndApplyRoomDesign(stage, design.data);
    else ApplyRandomDesign(stage);

    std::vector<RenovationPlaceholder*> windowSlots;
    for (auto* slot : slots)
        if (RedecorLibraryCategory::IsWindowsCategory(slot->CategoryType())) windowSlots.push_back(slot);
    // Asked after the design has been applied, so windows it has just filled count. The answer
    // decides how the dirty windows and empty window slots are handled below.
    const bool windowFilled = std::any_of(windowSlots.begin(), windowSlots.end(), [](auto* slot) { return slot->IsCompleted(); });
    bool dirtyWindowKept = false;
    for (auto* object : stage.TrashStage()) {
        auto* component = dynamic_cast<AbstractRenovationObject*>(object);
        if (!component) continue;
        auto* window = dynamic_cast<DirtyWindow*>(component);
        // Trash is hidden, with one exception: while no window slot is filled, a DirtyWindow stays
        // as the visible window and loses just its dirt tiles. Once a slot is filled, the old
        // window is hidden with the rest.
        if (windowFilled || !window) {
            component->GetGameObject().SetActive(false);
            continue;
        }
        for (auto* tile : window->GetGameObject().GetComponentsInChildren<DirtyWindowTile>(true)) tile->GetGameObject().SetActive(false);
        dirtyWindowKept = true;
    }
    // The last resort, when the room would show no window at all: neither a filled slot nor a kept
    // dirty window. The slots then get the first downloaded object of their category, and a slot
    // whose category has none stays empty.
    if (!windowFilled && !dirtyWindowKept) {
        auto* library = RedecorLibrary::Instance();
        for (auto* slot : windowSlots) {
            auto* category = library ? library->GetCategory(slot->CategoryType()) : nullptr;
            if (auto* first = category ? category->GetFirstDownloadedObject() : nullptr)
                slot->ApplyLibraryObject(first, false, "room_design_autofill");
        }
    }
    // Done last, after the design and the windows are in place, so these spots do not show in the
    // picture.
    for (auto* spot : stage.GetGameObject().GetComponentsInChildren<RecyclePlaceholder>(false)) spot->GetGameObject().SetActive(false);
}

void RoomsLibrary::ApplyRandomDesign(RenovationStage& stage) {
    auto* library = RedecorLibrary::Instance();
    if (!library) return;
    for (auto* object : stage.GetGameObject().GetComponentsInChildren<AbstractRenovationObject>(true)) {
        auto* target = dynamic_cast<IApplyRedecorLibraryObject*>(object);
        if (!target) continue;
        // The handler sits inside the loop, so one object without a usable category does not keep
        // the others from being furnished. The choice is limited to the local bundle.
        try {
            target->ApplyLibraryObject(library->GetRandomObject(target->CategoryType(), BundleID::Local));
        } catch (const std::exception& error) {
            // A category the library lacks leaves the object as it is.
            Platform::Console::LogWarning(std::string("RoomsLibrary: ") + error.what());
        }
    }
}

// Unlike the screenshot variant, this completes unfinished trash before hiding it, leaves
// DirtyWindow objects visible, and neither fills empty window slots nor falls back to a random
// design. Exceptions from decoding reach the caller.
void RoomsLibrary::ApplyRoomDesignForEditor(RenovationStage& stage, const RoomDesign& design) {
    for (auto* object : stage.TrashStage()) {
        if (!object->IsCompleted()) object->AutoComplete(Platform::KeyCode::None);
        auto* component = dynamic_cast<AbstractRenovationObject*>(object);
        if (component && !dynamic_cast<DirtyWindow*>(component)) component->GetGameObject().SetActive(false);
    }
    stage.RemoveStuffFromLevel(false);
    for (auto* slot : stage.GetUserControlledLevelObjects<RenovationPlaceholder>())
        if (auto* model = slot->PlaceholderModel()) model->UpdateInitialBounds();
    DecodeAndApplyRoomDesign(stage, design.data);
}

}  // namespace Game
