/*
 * Builds clips either from a name and length or from a stored JSON document, and registers the
 * kind with the asset store. Both constructors end with a non-negative length. The document
 * constructor parses, checks the whole shape and only then assigns, so bad input ends in
 * AssetFormatException.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/assets/AssetErrors.h"
#include "platform/data/FloatFormat.h"
#include "platform/data/JsonText.h"

namespace Platform {

// The base is initialised first and copies from the intact name, which is then moved into _name. A
// negative or NaN length becomes 0.
AudioClip::AudioClip(std::string name, float lengthSeconds)
    : Asset(name, AssetTypeName), _name(std::move(name)), _length(std::max(0.0f, lengthSeconds)) {}

// Both members are optional: {"Length": -2} under the key "Audio/Music/home_01" gives the name
// "home_01" and length 0.
AudioClip::AudioClip(const std::string& key, const std::vector<std::uint8_t>& bytes)
    : Asset(key, AssetTypeName), _name(ClipNameOf(key)) {
    JsonValue document;
    try {
        document = JsonText::Parse(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& error) {
        // Any parse failure is rethrown as the one exception type that this constructor's callers
        // are promised, with the key added.
        throw Assets::AssetFormatException("The audio clip '" + key + "' cannot be read: " + error.what());
    }
    // A length beyond float's range would not convert.
    const bool fits = document.is_object() && (!document.contains("Name") || document["Name"].is_string()) &&
                      (!document.contains("Length") ||
                       (document["Length"].is_number() && FloatFormat::FitsFloat(document["Length"].get<double>())));
    if (!fits)
        throw Assets::AssetFormatException("The audio clip '" + key +
                                           "' is not an object of a text \"Name\" and a number \"Length\".");
    if (document.contains("Name")) _name = document["Name"].get<std::string>();
    if (document.contains("Length")) _length = std::max(0.0f, static_cast<float>(document["Length"].get<double>()));
}

void AudioClip::RegisterAssetType() { Assets::AssetTypes::RegisterOnce<AudioClip>(AssetTypeName); }

// A path without a slash is returned whole; one that ends in a slash gives an empty name.
std::string ClipNameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace Platform
