/*
 * Answers direction queries from a table that is loaded on first use from a replaceable byte
 * source. Each query goes through EnsureLoaded, which fetches the bytes once and has Load check
 * and decode them into the map. After a missing or rejected resource the map stays empty, so later
 * queries give Undefined and do not try again.
 */
#include "services/localization/UnicodeTable.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Application.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Wendax::Localization {

UnicodeTable::UnicodeTable() : UnicodeTable(&UnicodeTable::ReadResource) {}

UnicodeTable::UnicodeTable(ByteSource source) : _source(std::move(source)) {}

BidirectionalCategory UnicodeTable::GetBidirectionalCategory(std::int32_t code) {
    EnsureLoaded();
    const auto it = _records.find(code);
    return it == _records.end() ? BidirectionalCategory::Undefined : it->second.Category;
}

bool UnicodeTable::IsRtlChar(std::int32_t code) {
    const auto category = GetBidirectionalCategory(code);
    return category == BidirectionalCategory::RightToLeft || category == BidirectionalCategory::RightToLeftArabic;
}

const std::unordered_map<std::int32_t, UnicodeTableRecord>& UnicodeTable::Records() {
    EnsureLoaded();
    return _records;
}

void UnicodeTable::EnsureLoaded() {
    if (_loaded) return;
    // Marked first: a bad or missing file is reported once, not on every character.
    _loaded = true;
    // An empty source function counts as a missing resource.
    const auto bytes = _source ? _source() : std::nullopt;
    if (!bytes) {
        Platform::Console::LogError("The UnicodeTable resource was not found; right-to-left texts stay in logical order.");
        return;
    }
    try {
        Load(*bytes);
    } catch (...) {
        // Records decoded before the failure are dropped, so no query sees part of a table. The
        // loaded mark stays set, so only the first query throws.
        _records.clear();
        throw;
    }
}

void UnicodeTable::Load(const Bytes& bytes) {
    using namespace UnicodeTableFormat;
    // A file too short to hold a version is reported as version -1.
    const std::int32_t version = bytes.size() >= 4 ? ReadInt32(bytes.data()) : -1;
    if (version != Version)
        throw Platform::FormatException("Not supported version on file (" + std::to_string(version) + ").");
    const std::int32_t count = bytes.size() >= HeaderSize ? ReadInt32(bytes.data() + 4) : -1;
    // The negative count is tested first, which keeps the subtraction from wrapping on a file
    // shorter than the header. With 22 bytes and a count of 3, (22 - 8) / 5 gives 2, so the file
    // is rejected; surplus bytes at the end are accepted.
    if (count < 0 || (bytes.size() - HeaderSize) / UnicodeTableRecord::Size < static_cast<std::size_t>(count))
        throw Platform::FormatException("The UnicodeTable resource is truncated.");
    _records.reserve(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        const auto record = UnicodeTableRecord::Read(bytes.data() + HeaderSize + UnicodeTableRecord::Size * k);
        if (!_records.emplace(record.Code, record).second)
            throw Platform::DuplicateKeyException(std::to_string(record.Code));
    }
}

std::vector<std::string> UnicodeTable::ResourcePaths() {
    std::vector<std::string> paths;
#ifdef GAME_UNICODE_TABLE_PATH
    paths.emplace_back(GAME_UNICODE_TABLE_PATH);
#endif
    paths.push_back((std::filesystem::path(Platform::Application::ContentPath()) / "UnicodeTable.bytes").string());
    return paths;
}

std::optional<UnicodeTable::Bytes> UnicodeTable::ReadResource() {
    for (const auto& path : ResourcePaths()) {
        std::ifstream file(path, std::ios::binary);
        // The first path that opens wins, even if its file is empty; that then fails the version
        // check instead of being logged as missing.
        if (file) return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return std::nullopt;
}

}  // namespace Wendax::Localization
