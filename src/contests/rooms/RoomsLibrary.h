#pragma once
// The rooms library: the content asset "RoomsLibrary" of predefined room designs and the queue in
// which some of them are offered for voting; around it the design of a finished room, the picks
// for voting pages and leaderboards, the bundles a design needs, and a loaded room made ready for
// a design's picture.
//
// Document: {"_roomDesigns": [{"roomID", "designN", "IsGoodDesign", "data": "<Base64>"}],
//            "_predefinedQueue": ["<room id>:<design number>", ...]}.
// A design that does not read (a member of the wrong kind, Base64 or bytes that do not read as a
// design) is logged with its place and left out.
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/BundleID.h"
#include "contests/rooms/RoomDesign.h"
#include "contests/rooms/RoomDesignBinary.h"
#include "economy/AddressablesSingleton.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"

namespace Game {

class LibraryObject;
class RenovationStage;

/// The room-design debug switch: always off; its hooks do nothing.
class RoomsLibraryDebugUI {
public:
    static bool Enabled() { return false; }
    static void SetEnabled(bool) {}
    static void SavePinsVisibilityState() {}
    static void RestorePinsVisibilityState() {}
    static void AddRandomStuffToLevel() {}
};

/// The row of a design in a debug list: its number on a light background, pink while selected.
/// Scene component; main thread.
class RoomDesignDebugUIItem : public Platform::Component {
public:
    static constexpr Platform::Color Normal{0.95f, 0.95f, 0.9f, 1};
    static constexpr Platform::Color Selected{1, 0.68f, 0.94f, 1};
    Platform::ObjectRef<Platform::Text> _text;
    Platform::ObjectRef<Platform::Image> _background;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    std::shared_ptr<const Game::RoomDesign> RoomDesign;

    void Init(std::shared_ptr<const Game::RoomDesign> design);
    void SetSelected(bool selected);
    Wendax::UI::WenButton* Button() const { return _button.Get(); }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RoomDesignDebugUIItem>(*this); }
};

/// Loaded on first use and kept (AddressablesSingleton). Main thread.
class RoomsLibrary final : public AddressablesSingleton<RoomsLibrary> {
public:
    using DesignPtr = std::shared_ptr<RoomDesign>;
    using Designs = std::vector<DesignPtr>;
    static constexpr const char* AssetTypeName = "RoomsLibrary";
    /// At most this many items of a design are placed (more are logged and left out).
    static constexpr std::int32_t MaxPlacedStuff = 4096;

    /// The asset kind registered, then the loaded instance; null when it cannot be loaded.
    static RoomsLibrary* Instance();
    static void RegisterAssetType();
    /// An empty library.
    explicit RoomsLibrary(std::string key = AssetTypeName);
    /// From the document; InvalidDataException when it is not a JSON object.
    RoomsLibrary(std::string key, const std::vector<std::uint8_t>& bytes);

    // --- bytes ---
    /// The scheme number 3 and the four sections of the room.
    std::vector<std::uint8_t> EncodeRoomDesignBinary(RenovationStage& stage);
    /// Schemes 1 and 3 apply; any other number applies nothing. Bytes that end inside a section
    /// or hold a negative count throw; what was applied before stays.
    void DecodeAndApplyRoomDesign(RenovationStage& stage, std::span<const std::uint8_t> bytes);
    /// The catalogue entries the design uses: walls, floors, slots, then items (unknown ones left
    /// out, repeats kept); empty without bytes or for another scheme. `statistics` gets
    /// "{ <n> walls : <b> bytes, <n> floors : <b> bytes, <n> placeholders : <b> bytes, <n> stuff : <b> bytes }".
    std::vector<LibraryObject*> GetRoomDesignObjects(const RoomDesign& design, std::string* statistics = nullptr);

    // --- designs ---
    /// The stage's room id, number 0 and its bytes; logs "new design data size = <n> bytes".
    DesignPtr NewRoomDesign(RenovationStage& stage);
    /// The predefined designs of rooms built into the application, by room id; built once (an
    /// empty result tries again next time).
    void InitRoomsDesignCache();
    /// Up to `count` distinct designs of the room, drawn at random (100 draws at most).
    Designs GetRoomRandomDesigns(const std::string& roomId, std::int32_t count);
    /// Exactly `count` designs of one random built-in room, avoiding the listed rooms for up to
    /// 100 picks; the first design repeats when the room has too few. None without built-in rooms.
    Designs GetRandomRoomDesigns(std::int32_t count, const std::vector<std::string>& roomsToAvoid);
    /// The next `count` entries of the voting queue (the save's ShownPredefinedDesigns moves past
    /// them); nothing when they would pass 2 x NumberOfPredefinedRoomsPairsForVoting or the queue.
    Designs GetPredefinedVotingRoomDesigns(std::int32_t count);
    const Designs& GetAllRoomDesigns() const { return _roomDesigns; }
    const std::vector<std::string>& PredefinedQueue() const { return _predefinedQueue; }
    /// For the design editor: "<room id>:<design number>" unless it is queued already.
    void AddToPredefinedQueue(const RoomDesign& design);
    /// The bundle ids of the catalogue entries the design uses.
    std::set<BundleID> DecodeRoomDesignBundles(const RoomDesign& design);

    // --- rooms ---
    /// Clears the room (items, boxes), measures the slot models, applies the bytes (or random
    /// entries without them), shows clean or hidden windows and hides the trash-phase objects and
    /// the old-furniture spots.
    void ApplyRoomDesignForScreenshot(RenovationStage& stage, const RoomDesign& design);
    /// Every wall, floor and slot takes a random built-in entry of its category.
    void ApplyRandomDesign(RenovationStage& stage);
    /// For the design editor: the trash done and hidden, the loose items removed, the design applied.
    void ApplyRoomDesignForEditor(RenovationStage& stage, const RoomDesign& design);

    /// Reads the design's bytes without a room; false (logged with `where`) when they do not read.
    static bool CanReadDesignBytes(std::span<const std::uint8_t> bytes, const std::string& where);

private:
    IRoomsDesignBinaryDataScheme* Scheme(std::int32_t number);
    void ReadDocument(const std::vector<std::uint8_t>& bytes);

    Designs _roomDesigns;
    std::vector<std::string> _predefinedQueue;
    std::unordered_map<std::string, Designs> _inBuildDesingsCache;
    std::vector<std::string> _inBuildDesingsCacheKeys;
    RoomsDesignDataScheme1 _scheme1;
    RoomsDesignDataScheme3 _scheme3;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RoomsLibrary, "Game.RoomsLibrary")
