// The stored forms of a representative player record, byte for byte: the JSON text of the cloud
// save and the BSON of the save file, as tests/state/golden/ holds them. The files were written by
// an earlier codec; any change of member order, compact names, number forms, dates or kept
// elements shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "app/storage/BinaryJsonSerializer.h"
#include "app/storage/TextJsonSerializer.h"
#include "platform/data/BsonReader.h"
#include "platform/data/JsonTextReader.h"
#include "platform/data/JsonText.h"
#include "platform/data/RecordSerializer.h"
#include "state/GameSaveData.h"
#include "state/HashedString.h"
#include "platform/storage/MemoryStream.h"

using namespace Game;
using Platform::RecordSerializer;
using Platform::Vector3;

namespace {

// What a player several hours in has, and every kind of member: elements the code knows and
// elements it only keeps (open sub-records), nested maps and lists, dates, 64-bit numbers,
// escapes and text outside ASCII.
constexpr const char* Source = R"({
  "MuteMusic": true, "MuteSfx": false, "IsHapticEnabled": false,
  "_currencies": [120, 3, 0, 45000, 17, 260, 0, 0, 0, 0, 12, 8, 0, 5, 30],
  "IsSSAOEnabled": true, "LevelNumber": 42, "LevelName": "living_m_07", "LevelType": 1,
  "CompletedLevelsCount": 41, "WatchedRewardedVideoCount": 9, "HasReviewRequests": true,
  "NextMoneyBonusTimestamp": 638412345678901234, "StoreScreenOpeningCount": 14,
  "_cloudSaveInstanceId": "3f2c9a4e-1b7d-4c1e-9f00-5a6b7c8d9e0f", "IsCloudSaveActivated": true,
  "IsCloudSaveFirstSyncRequired": false, "CloudSaveTime": "2025-11-03T08:15:30.1230000Z",
  "_tutorials": {"RedecorCatalog": false, "PaintPopup": false, "ShowOfficeTutorial1": false,
                 "_showedHouseOutfitTutorials": ["sale_house_new", "house_3"]},
  "_level": {
    "LevelSceneName": "living_m_07",
    "GenerationData": {
      "FreshStart": false, "SavedTasks": 12,
      "Walls": {"101": {"TrashWalls": "wall_dirty_2", "TrashWallpaperSkin": null,
                        "TrashWallpapers": [{"g": "wp-77", "f": [1.25, 0, -2.5, 90]}]}},
      "Floors": {"102": {"InitialFloor": "floor_oak"}},
      "IntDictionary": {"-5": 3, "2147483647": -2147483648},
      "TrashFurniture": {"7": "sofa_old"},
      "TrashBoxes": {"3": {"LabelID": 2, "Stuff": [{"g": "cup-1", "px": "trash_", "p": [0.5, 1, 0]}]}},
      "UnpackingBoxes": {"1": {"Index": 1, "Stuff": [{"g": "book-2", "r": [0, 90, 0]}, {"g": "lamp", "u": 0.75}],
                               "BoxNode": {"p": "Room/Boxes", "n": "box_1", "g": "box-g",
                                           "Data": [1, 0, 2, 0, 0.7071068, 0, 0.7071068, 1, 1], "CustomData": 4},
                               "DecorSlotsCount": 2}},
      "Stains": {"201": [{"n": "stain_a", "g": "st-1", "Orientaion": 1, "Data": [0.1, 0.2, 0.3, 0, 0, 0, 1, 1, 1]}]},
      "DirtyWindowsMode": true, "DirtyWindowsModeDecisionMade": true, "DirtyWindowsColorTag": "blue"
    },
    "PlayData": {
      "PlayTime": 1234.5678, "LevelProgress": 0.3,
      "GameplayRoomEarnedCurrency": {"kitchen": {"3": 150, "0": 2}},
      "IntDictionary": {"11": 1, "12": 0},
      "FloatDictionary": {"4": 0.1, "5": 1e-7, "6": 3.4028235e38},
      "DirtyWindows": {"9": [1, 0, 1]},
      "WallsOrFloors": {"101": {"IsCompleted": true, "Tiles": ["t1", "t2"], "Boxes": [{"g": "paint-1", "f": [1, 0, 2, 6]}],
                                "v": [5, 6, 7]}},
      "Renovations": {"33": {"i": [123, 1, 0], "v": [9, 8, 7]}},
      "ChangedLevelItems": 3
    }
  },
  "_liveopsLevels": {"slot_1": {"LevelSceneName": "contest_bedroom", "PlayData": {"LevelProgress": 0.5}}},
  "_houseLevels": {
    "sale_house_3": {"Name": "sale_house_3", "LastRoom": "attic", "OutfitVariant": 2, "Progress": 0.6666667,
                     "BucksSpent": 12000, "PinsCount": 4, "RoomsCount": 5, "CompletedRoomsCount": 2,
                     "CompletedRooms": [11, 12], "UnfinishedPins": [3],
                     "HouseLevelData": {"LevelSceneName": "house_3_attic",
                                        "PlayData": {"Stuff": {"17": {"h": 5, "p": [1, 2, 3], "i": [0, 0, 1, 1, 2, 55]}}}}},
    "office": {"Name": "office", "IsCompleted": true}
  },
  "_iapProductsData": {
    "gems_pack_1": {"purchasesCount": 2, "isLocked": true, "lockDateTime": "2025-12-01T00:00:00.0000000Z", "tier": "gold"},
    "starter": {"purchasesCount": 0}
  },
  "EnergySaveData": {"EnergyCount": 7, "UnlimitedTimeEnded": 638412345000000000, "IsNewGameEnergyAdded": true,
                     "ActiveEnergyIAPOffer": "energy_offer_2",
                     "Extra": {"list": [1, 2.5, {"deep": null}], "text": "caf\u00e9 \"quoted\"\n\u0001\t/", "flag": false}},
  "ProgressData": {"Level": 9, "Xp": 1520, "NotObtainedRewardsForLevels": {"7": [{"_type": 1, "_id": "gems", "_value": 5}]}},
  "MissionsData": {"ActiveLevelMission": "m_12", "CompletedMissionsCount": 11,
                   "MissionsNew": [{"MissionType": 1, "Goal": {"source": "level", "value": 3}, "IsNew": false,
                                    "Rewards": [{"_type": 1, "_id": "gems", "_value": 25}]}],
                   "CompletedMissions": ["m_1", "m_2"], "CompletedMissionsCountForObject": {"house_3": 4}},
  "RecyclingData": {"OrderNumber": 5, "CompletedRecyclingCount": 4, "RecyclingObjects": {"plastic_1": {"Order": 3, "Started": "2025-10-01T12:00:00.0000000Z"}}},
  "MapData": {"Objects": {"house_3": {"StateType": 2, "SpentResources": {"3": 300, "22": 2}, "ReconstructionStartTime": "2025-09-30T23:59:59.9990000Z"}},
              "DeferredStateChangedObjects": [{"Id": "park", "StateType": 1}], "CompletedObjects": ["park"]},
  "RedecorSaveData": {"Purchased": [101, 102], "Unlocked": {"201": true}, "New": []},
  "Inventory": {"Furniture": {"sofa": 2}, "Packs": [{"type": 1, "count": 3}]},
  "GameEventsData": {"Events": {"spring": {"Level": 3, "Started": "2025-03-20T00:00:00.0000000Z"}}},
  "LiveOps": {"Slots": {"slot_1": {"Contest": 17, "Submitted": false}}},
  "ProfileData": {"Name": "P\u00e9pa \ud83d\ude00", "Avatar": 4},
  "FreeHintsUsed": 2, "LastLevelStoreGemsForAds": 40, "PartnerID": "partner-9",
  "CompletedEvents": ["winter", "spring"], "_levelRewardObjects": {"0": ["chair", "table"]},
  "_levelsStars": {"living_m_01": 3, "living_m_02": 2}, "_alreadyGotMoneyForPacking": ["living_m_03"]
})";

// Derives every member from the index alone, so each run builds the same bytes. For i = 9: parent
// Shelf_1, rotation (0, 333, 0.0036), scale 1.5 on all axes, area from (9, 0) to (11, 1), rotation
// index 1 and the id of "item-271". Any change to a formula changes the golden files.
StuffData PlacedItem(int i) {
    StuffData item;
    item.SetParentIDHash(HashedString::Compute("Room/Shelf_" + std::to_string(i % 4)));
    item.SetPos({i * 0.137f, 1.25f, -i * 0.011f});
    // The steps 3 and 4 overlap differently from item to item, so items occur with rotation and
    // scale, with one of them and with neither set. Item 0 sets a rotation of zero explicitly.
    if (i % 3 == 0) item.SetLocRot({0, static_cast<float>(i * 37 % 360), 0.0004f * i});
    if (i % 4 == 1) item.SetScale({1.5f, 1.5f, 1.5f});
    // An even scale above and an uneven one here; items whose index leaves 0 or 3 keep the default
    // scale.
    if (i % 4 == 2) item.SetScale({1, 2.0625f, 1});
    item.SetArea({{i % 12, i % 9}, {i % 12 + 2, i % 9 + 1}});
    item.SetRotationIndex(i % 4);
    // 7919 shares no factor with 1000, so the 24 ids differ and do not follow the index: 0, 919,
    // 838, 757 and so on.
    item.SetGuidHash(HashedString::Compute("item-" + std::to_string(i * 7919 % 1000)));
    return item;
}

// Fills a record from `Source` first and then sets what is easier to state in code than in JSON:
// many placed items, exact floats and integer limits. The order matters, since later assignments
// such as `PlayTime` replace the parsed value.
std::unique_ptr<GameSaveData> Representative() {
    auto save = std::make_unique<GameSaveData>();
    RecordSerializer::Populate(Platform::JsonText::Parse(Source), *save);
    auto& play = save->GetLevelSave(LevelType::Default).PlayData;
    for (int i = 0; i < 24; ++i) play.Stuff.insert_or_assign(HashedString::Compute("Room/item_" + std::to_string(i)), PlacedItem(i));
    // Rounding to three decimals at its edges, and floats with no short decimal form.
    StuffData edges;
    // 0.0625 and 0.1875 are exact in binary and lie halfway between two values of three decimals,
    // 0.062 and 0.063 for the first, so they show which way a tie goes, and for the negative one
    // too. 1.0005 has no exact float and falls to one side.
    edges.SetPos({0.0625f, -0.0625f, 1.0005f});
    // Negative zero compares equal to zero, so only the written bytes can show whether its sign is
    // kept.
    edges.SetLocRot({0.1875f, 123456.7f, -0.0f});
    edges.SetScale({1e-7f, 3.0f, std::numeric_limits<float>::max()});
    // A fixed negative key, unlike the others, which are hashes of item names.
    play.Stuff.insert_or_assign(-1, edges);
    // The keys 7 to 9 are new beside the 4 to 6 of `Source`, so nothing parsed is lost.
    play.FloatDictionary.insert_or_assign(7, 1.0f / 3.0f);
    play.FloatDictionary.insert_or_assign(8, -0.0f);
    // For a float, `min()` is the smallest positive normal value, not the most negative one as for
    // the integers below.
    play.FloatDictionary.insert_or_assign(9, std::numeric_limits<float>::min());
    // A float cannot hold all these digits: the nearest one is 98765.4296875, and the forms are
    // written from that value.
    play.PlayTime = 98765.4321f;
    save->GetOrCreateHouseData("sale_house_3").Progress = 2.0f / 3.0f;
    save->EnergySaveData.EnergyChangedTimeRemote = std::numeric_limits<std::int64_t>::min();
    // The largest 64-bit integer has no exact double, so a codec that passed numbers through a
    // double would change it.
    save->EnergySaveData.LastRemoteAttemptTime = std::numeric_limits<std::int64_t>::max();
    // Adds a fraction below a millisecond: .1230000 becomes .1234567. This is what makes the two
    // forms differ after a date has gone through BSON.
    save->CloudSaveTime = save->CloudSaveTime.AddTicks(4567);
    return save;
}

std::string GoldenPath(const std::string& name) {
    const char* content = std::getenv("GAME_CONTENT_DIR");
    // An empty variable is refused like an unset one, because the path built from it would start
    // at the root of the file system.
    if (!content || !*content) throw std::runtime_error("GAME_CONTENT_DIR is not set; the golden files live beside it");
    return std::string(content) + "/../tests/state/golden/" + name;
}

std::string ReadGolden(const std::string& name) {
    // Binary mode keeps line ends as they are stored; a translated line end would break the
    // comparison byte for byte.
    std::ifstream file(GoldenPath(name), std::ios::binary);
    if (!file) throw std::runtime_error("missing golden file " + GoldenPath(name));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Characters above 127 may be negative as `char`; the conversion to an unsigned byte keeps their
// bit pattern, so UTF-8 text and BSON pass unchanged.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The serializers of the save file (BSON) and of the cloud save (JSON text), as the providers
// use them.
struct Form {
    // Serves as the trace label and as the key by which the read-back test finds a form.
    const char* name;
    std::shared_ptr<Vornis::Storage::IDataSerializer> serializer;
    const char* file;
};

// Builds new serializers on each call. A `Form` shares its serializer, so copies of it stay valid
// after the list is gone.
std::vector<Form> Forms() {
    return {{"text", std::make_shared<Vornis::Storage::TextJsonSerializer>(), "player-record.json"},
            {"binary", std::make_shared<Vornis::Storage::BinaryJsonSerializer>(), "player-record.bson"}};
}

std::vector<std::uint8_t> Write(const Form& form, const GameSaveData& save) {
    Platform::MemoryStream stream;
    form.serializer->Serialize(stream, save, true);
    return stream.Buffer();
}

// The caller owns the record and has to check it for null before use.
std::unique_ptr<GameSaveData> Read(const Form& form, const std::vector<std::uint8_t>& bytes) {
    Platform::MemoryStream stream(bytes);
    return form.serializer->Deserialize<GameSaveData>(stream, false);
}

class SaveFormsGoldenTest : public StateTests::StateTest {};

TEST_F(SaveFormsGoldenTest, TheRecordWritesTheGoldenTextAndBinaryForms) {
    auto save = Representative();
    for (const auto& form : Forms()) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(Write(form, *save), Bytes(ReadGolden(form.file)));
    }
    // The same files are compared again without the storage serializers. If only the loop above
    // fails, the difference lies in those serializers and not in the record codec.
    EXPECT_EQ(RecordSerializer::ToJson(*save), ReadGolden("player-record.json"));
    EXPECT_EQ(RecordSerializer::ToBson(*save), Bytes(ReadGolden("player-record.bson")));
}

// Each stored form read back writes itself again unchanged: nothing is lost or reordered on the
// way, the kept elements included. Across forms dates change as BSON keeps them (whole
// milliseconds, UTC), which the files read back in the other form show.
TEST_F(SaveFormsGoldenTest, EachGoldenFormReadsBackIntoBothForms) {
    // Names one way through the forms. In a crossed file's name the form read comes first and the
    // form written second: "player-record.bson.json" is the binary file written as text.
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    const Case cases[] = {{"text", "text", "player-record.json"},
                          {"binary", "binary", "player-record.bson"},
                          {"binary", "text", "player-record.bson.json"},
                          {"text", "binary", "player-record.json.bson"}};
    // Compares the characters and not the pointers, and returns a copy because the list lives only
    // as long as the loop. An unknown name throws, so a mistyped case cannot pass unnoticed.
    auto form = [](const char* name) {
        for (const auto& f : Forms())
            if (std::string(f.name) == name) return f;
        throw std::runtime_error(name);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        auto save = Read(form(c.from), Bytes(ReadGolden(form(c.from).file)));
        // Ends the test here, since the next line dereferences the pointer.
        ASSERT_TRUE(save);
        EXPECT_EQ(Write(form(c.to), *save), Bytes(ReadGolden(c.expected)));
    }
}

// The save's bytes are read by the cursors alone, never through a document built from them (which
// is the way back only for damaged or hand-made input).
TEST_F(SaveFormsGoldenTest, TheGoldenFormsReadStraightFromTheirBytes) {
    const auto text = ReadGolden("player-record.json");
    const auto binary = Bytes(ReadGolden("player-record.bson"));
    // One record for each form, so that neither can hide an element the other failed to read.
    GameSaveData fromText, fromBinary;
    Platform::JsonTextReader textReader(text);
    Platform::ReadContext textContext(Platform::DataFormat::Text);
    // Calls the codec on the reader directly. Going through `RecordSerializer` could let the
    // fallback by way of a document succeed and hide that the reader itself gave up.
    Platform::ValueCodec<GameSaveData>::Read(textReader, fromText, textContext);
    textReader.Finish();
    Platform::BsonReader binaryReader(binary);
    Platform::ReadContext binaryContext(Platform::DataFormat::Binary);
    Platform::ValueCodec<GameSaveData>::Read(binaryReader, fromBinary, binaryContext);
    binaryReader.Finish();
    // Writing the record again and comparing it with the input shows that the direct read lost
    // nothing.
    EXPECT_EQ(RecordSerializer::ToJson(fromText), text);
    EXPECT_EQ(RecordSerializer::ToBson(fromBinary), binary);
}

}  // namespace
