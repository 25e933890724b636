/*
 * Answers which language the device uses and turns a language into its name. An override held in
 * one atomic wins; without one, the two-letter code of the system culture is looked up in a table.
 * The number behind the enum links the parts: the override stores it and the name table is indexed
 * by it.
 */
#include "sdk/ZentrikLanguage.h"

#include <array>
#include <atomic>
#include <string_view>

#include "platform/core/ProcessState.h"
#include "platform/culture/CultureCatalog.h"

namespace ZentrikSdk {
namespace {

// The position is the enum's number, so 10 gives "English" and 43 gives "Hindi". An entry inserted
// in the middle would shift the names after it.
constexpr std::array<const char*, 44> Names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hugarian",   "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi"};

/// ISO 639-1 codes of the engine's system languages (Hindi is not one of them).
struct CodeEntry {
    std::string_view code;
    ZentrikLanguage language;
};
// Several codes may share a language: "nb" and "no" both give Norwegian, and "sh", "hr" and "sr"
// give SerboCroatian. "zh" gives plain Chinese, as two letters do not tell the script.
constexpr CodeEntry Codes[] = {
    {"af", ZentrikLanguage::Afrikaans},     {"ar", ZentrikLanguage::Arabic},
    {"eu", ZentrikLanguage::Basque},        {"be", ZentrikLanguage::Belarusian},
    {"bg", ZentrikLanguage::Bulgarian},     {"ca", ZentrikLanguage::Catalan},
    {"zh", ZentrikLanguage::Chinese},       {"cs", ZentrikLanguage::Czech},
    {"da", ZentrikLanguage::Danish},        {"nl", ZentrikLanguage::Dutch},
    {"en", ZentrikLanguage::English},       {"et", ZentrikLanguage::Estonian},
    {"fo", ZentrikLanguage::Faroese},       {"fi", ZentrikLanguage::Finnish},
    {"fr", ZentrikLanguage::French},        {"de", ZentrikLanguage::German},
    {"el", ZentrikLanguage::Greek},         {"he", ZentrikLanguage::Hebrew},
    {"hu", ZentrikLanguage::Hungarian},     {"is", ZentrikLanguage::Icelandic},
    {"id", ZentrikLanguage::Indonesian},    {"it", ZentrikLanguage::Italian},
    {"ja", ZentrikLanguage::Japanese},      {"ko", ZentrikLanguage::Korean},
    {"lv", ZentrikLanguage::Latvian},       {"lt", ZentrikLanguage::Lithuanian},
    {"nb", ZentrikLanguage::Norwegian},     {"no", ZentrikLanguage::Norwegian},
    {"pl", ZentrikLanguage::Polish},        {"pt", ZentrikLanguage::Portuguese},
    {"ro", ZentrikLanguage::Romanian},      {"ru", ZentrikLanguage::Russian},
    {"sh", ZentrikLanguage::SerboCroatian}, {"hr", ZentrikLanguage::SerboCroatian},
    {"sr", ZentrikLanguage::SerboCroatian}, {"sk", ZentrikLanguage::Slovak},
    {"sl", ZentrikLanguage::Slovenian},     {"es", ZentrikLanguage::Spanish},
    {"sv", ZentrikLanguage::Swedish},       {"th", ZentrikLanguage::Thai},
    {"tr", ZentrikLanguage::Turkish},       {"uk", ZentrikLanguage::Ukrainian},
    {"vi", ZentrikLanguage::Vietnamese},
};

// Lies outside the name table's range of 0 to 43, so a named language, Unknown included, can serve
// as an override.
constexpr std::int32_t NotSet = -1;
std::atomic<std::int32_t> g_override{NotSet};
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Sdk, [] { DeviceLanguage::Reset(); });

// Scans the table for an exact match; a code without an entry, such as "hi", gives Unknown.
ZentrikLanguage FromSystemCulture() {
    const auto& code = Platform::CultureCatalog::SystemCulture().TwoLetterISOLanguageName();
    for (const auto& entry : Codes)
        if (entry.code == code) return entry.language;
    return ZentrikLanguage::Unknown;
}

}  // namespace

// A number outside the table comes back as digits, so 44 gives "44" and -1 gives "-1".
std::string ToString(ZentrikLanguage language) {
    auto value = static_cast<std::int32_t>(language);
    if (value >= 0 && value < static_cast<std::int32_t>(Names.size())) return Names[static_cast<std::size_t>(value)];
    return std::to_string(value);
}

ZentrikLanguage DeviceLanguage::SystemLanguage() {
    // Loaded once, so the test and the cast see the same value even if Set or Reset runs in
    // between.
    auto value = g_override.load();
    return value == NotSet ? FromSystemCulture() : static_cast<ZentrikLanguage>(value);
}

void DeviceLanguage::Set(ZentrikLanguage language) { g_override = static_cast<std::int32_t>(language); }

void DeviceLanguage::Reset() { g_override = NotSet; }

}  // namespace ZentrikSdk
