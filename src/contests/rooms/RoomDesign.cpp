/*
 * Carries a room design between its raw bytes, the text exchanged with the server and the library
 * entries it uses. A downloaded record goes through Base64 and gzip into the bytes, and an upload
 * takes the same way back. The bytes are not interpreted here beyond the leading scheme number;
 * the questions about furniture go to the rooms library, which resolves a design to its entries.
 * Without that library those methods do nothing or give a default.
 */
#include "contests/rooms/RoomDesign.h"

#include <algorithm>
#include <exception>

#include "backend/publisher/RoomDesignRecords.h"
#include "contests/rooms/RoomsLibrary.h"
#include "decor/RedecorLibrary.h"
#include "platform/core/Console.h"
#include "platform/data/Base64.h"
#include "platform/data/Gzip.h"
#include "platform/data/Members.h"

namespace Game {

std::string RoomDesign::GetRoomScene() const {
    const auto slash = roomID.find('/');
    return slash == std::string::npos ? roomID : roomID.substr(0, slash);
}

std::int32_t RoomDesign::ReadSchemeNumber() const {
    // A new reader starts at the first byte on each call, so asking for the number uses up nothing
    // of the design.
    RoomDesignReader reader(data);
    return reader.ReadInt32();
}

std::string RoomDesign::GetCompressedBase64Data() const { return Platform::Base64::Encode(Platform::Gzip::Compress(data)); }

std::shared_ptr<RoomDesign> RoomDesign::CreateFromServerData(const Galvora::IRoomDesignRecord& record) {
    auto design = std::make_shared<RoomDesign>();
    design->roomID = record.RoomId();
    // Decoded outside the try on purpose of the two outcomes: bad Base64 throws to the caller,
    // while bad gzip falls back to these bytes, which the catch block still needs.
    auto bytes = Platform::Base64::Decode(record.Data());
    try {
        design->data = Platform::Gzip::Decompress(bytes, MaxInflatedBytes);
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("The design ") + record.DesignId() + " is not gzip data (" + error.what() +
                                    "); its bytes are read as they are.");
        design->data = std::move(bytes);
    }
    return design;
}

void RoomDesign::AddToPredefinedQueue() const {
    if (auto* library = RoomsLibrary::Instance()) library->AddToPredefinedQueue(*this);
}

void RoomDesign::LogDesignContent() const {
    auto* rooms = RoomsLibrary::Instance();
    if (!rooms) return;
    // A vector searched in order, not a map, so the categories are logged in the order in which
    // the design first uses them.
    std::vector<std::pair<RedecorCategoryType, std::vector<const RedecorLibraryObject*>>> groups;
    for (auto* entry : rooms->GetRoomDesignObjects(*this)) {
        const auto* furniture = dynamic_cast<const RedecorLibraryObject*>(entry);
        if (!furniture) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == furniture->CategoryType(); });
        if (group == groups.end()) group = groups.insert(groups.end(), {furniture->CategoryType(), {}});
        group->second.push_back(furniture);
    }
    auto* furnitureLibrary = RedecorLibrary::Instance();
    std::string text;
    for (const auto& [category, entries] : groups) {
        const auto* found = furnitureLibrary ? furnitureLibrary->GetCategory(category) : nullptr;
        text += (found ? found->CategoryName() : DecorTypeNames::Name(category)) + " = [";
        for (const auto* entry : entries) text += " " + entry->GuidString();
        text += " ]";
    }
    Platform::Console::Log(text);
}

bool RoomDesign::HasNoWindows() const {
    auto* rooms = RoomsLibrary::Instance();
    // With no library nothing can be resolved, so the answer is the same as for a design without
    // windows.
    if (!rooms) return true;
    for (auto* entry : rooms->GetRoomDesignObjects(*this))
        if (const auto* furniture = dynamic_cast<const RedecorLibraryObject*>(entry);
            furniture && RedecorLibraryCategory::IsWindowsCategory(furniture->CategoryType()))
            return false;
    return true;
}

void RoomDesign::Describe(Platform::Members<RoomDesign>& m) {
    // The element names are the stored format. "data" here is plain Base64 of the bytes, without
    // the gzip step of GetCompressedBase64Data, so the two texts are not interchangeable.
    m.Field("roomID", &RoomDesign::roomID)
        .Field("designN", &RoomDesign::designN)
        .Field("IsGoodDesign", &RoomDesign::IsGoodDesign)
        .Property<std::string>(
            "data", [](const RoomDesign& d) { return Platform::Base64::Encode(d.data); },
            [](RoomDesign& d, std::string text) { d.data = Platform::Base64::Decode(text); });
}

}  // namespace Game

PLATFORM_RECORD_CODEC(Game::RoomDesign);
