/*
 * Writes and reads bundle files: eight magic bytes, a four-byte little-endian header length, a
 * JSON header, then the entries' bytes back to back. Offsets in the header count from the start of
 * that payload, so Write can build the header before its own length is known. Open checks the
 * header and keeps just the table of entries; Read opens the file again by its path to fetch one
 * entry. The file must therefore stay in place and unchanged while its archive is in use.
 */
#include "platform/assets/BundleArchive.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/assets/AssetErrors.h"
#include "platform/data/JsonValue.h"
#include "platform/storage/FileSystem.h"

namespace Platform::Assets {
namespace {

constexpr char Magic[8] = {'H', 'M', 'B', 'U', 'N', 'D', 'L', '1'};
// A header is a short list of keys; anything larger is not a bundle of ours.
constexpr std::uint32_t MaxHeaderSize = 16 << 20;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File OpenFile(const std::string& path, const char* mode) {
    // The deleter closes the file on every way out, exceptions included.
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file) FileSystem::ThrowError("open", path, errno);
    return file;
}

void WriteAll(std::FILE* file, const void* data, std::size_t size, const std::string& path) {
    // An empty entry is skipped, as its data pointer may be null.
    if (size > 0 && std::fwrite(data, 1, size, file) != size) FileSystem::ThrowError("write", path, errno);
}

[[noreturn]] void Invalid(const std::string& path, const std::string& reason) {
    throw AssetFormatException("The bundle file '" + path + "' is not valid: " + reason + ".");
}

}  // namespace

void BundleArchive::Write(const std::string& path, const std::string& bundleName, const std::vector<Entry>& entries) {
    JsonValue list = JsonValue::array();
    std::uint64_t offset = 0;
    for (const auto& entry : entries) {
        // Sizes 5, 0 and 7 get the offsets 0, 5 and 5; the payload loop below must keep this same
        // order.
        list.push_back({{"Key", entry.Key}, {"Offset", offset}, {"Size", entry.Bytes.size()}});
        offset += entry.Bytes.size();
    }
    const std::string header = JsonValue{{"Bundle", bundleName}, {"Entries", std::move(list)}}.dump();
    auto file = OpenFile(path, "wb");
    const auto length = static_cast<std::uint32_t>(header.size());
    // Lowest byte first, whatever the machine's byte order: a length of 300 is stored as 44, 1, 0,
    // 0.
    const unsigned char lengthBytes[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                          static_cast<unsigned char>(length >> 16), static_cast<unsigned char>(length >> 24)};
    WriteAll(file.get(), Magic, sizeof Magic, path);
    WriteAll(file.get(), lengthBytes, sizeof lengthBytes, path);
    WriteAll(file.get(), header.data(), header.size(), path);
    for (const auto& entry : entries) WriteAll(file.get(), entry.Bytes.data(), entry.Bytes.size(), path);
    // Writes are buffered, so a full disk may show only here; the deleter's fclose discards its
    // result.
    if (std::fflush(file.get()) != 0) FileSystem::ThrowError("write", path, errno);
}

BundleArchive BundleArchive::Open(const std::string& path) {
    auto file = OpenFile(path, "rb");
    unsigned char start[12];
    if (std::fread(start, 1, sizeof start, file.get()) != sizeof start || std::memcmp(start, Magic, sizeof Magic) != 0)
        Invalid(path, "it does not start as a bundle");
    // The top byte is cast first because a shift by 24 could reach the sign bit of an int.
    const std::uint32_t length = start[8] | (start[9] << 8) | (start[10] << 16) | (static_cast<std::uint32_t>(start[11]) << 24);
    // Checked before the allocation, so a damaged length cannot ask for gigabytes.
    if (length > MaxHeaderSize) Invalid(path, "its header is too large");
    std::string header(length, '\0');
    if (std::fread(header.data(), 1, length, file.get()) != length) Invalid(path, "its header is cut short");
    if (std::fseek(file.get(), 0, SEEK_END) != 0) FileSystem::ThrowError("seek", path, errno);
    const auto fileSize = static_cast<std::uint64_t>(std::ftell(file.get()));

    BundleArchive archive;
    archive._path = path;
    archive._payloadStart = sizeof start + length;
    // With exceptions off, unparsable text gives a value that is no object, which the next check
    // rejects.
    JsonValue document = JsonValue::parse(header, nullptr, false);
    if (!document.is_object() || !document.contains("Bundle") || !document["Bundle"].is_string() ||
        !document.contains("Entries") || !document["Entries"].is_array())
        Invalid(path, "its header is not a bundle header");
    archive._bundleName = document["Bundle"].get<std::string>();
    // The header was read whole, so the payload starts inside the file.
    const auto available = fileSize - archive._payloadStart;
    for (const auto& entry : document["Entries"]) {
        if (!entry.is_object() || !entry.contains("Key") || !entry["Key"].is_string() || !entry.contains("Offset") ||
            !entry["Offset"].is_number_unsigned() || !entry.contains("Size") || !entry["Size"].is_number_unsigned())
            Invalid(path, "an entry of its header is not valid");
        auto offset = entry["Offset"].get<std::uint64_t>();
        auto size = entry["Size"].get<std::uint64_t>();
        // Subtracting avoids the overflow that offset + size could have. With 100 bytes available,
        // offset 90 and size 20 fail because 20 > 10.
        if (offset > available || size > available - offset) Invalid(path, "an entry lies outside the file");
        // A repeated key keeps its last entry.
        archive._entries[entry["Key"].get<std::string>()] = {offset, size};
    }
    return archive;
}

std::vector<std::uint8_t> BundleArchive::Read(const std::string& key) const {
    auto found = _entries.find(key);
    if (found == _entries.end())
        throw InvalidKeyException("The bundle '" + _bundleName + "' holds no asset with the key '" + key + "'.");
    auto [offset, size] = found->second;
    auto file = OpenFile(_path, "rb");
    std::vector<std::uint8_t> bytes(size);
    if (std::fseek(file.get(), static_cast<long>(_payloadStart + offset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, size, file.get()) != size)
        Invalid(_path, "the entry '" + key + "' cannot be read");
    return bytes;
}

}  // namespace Platform::Assets
