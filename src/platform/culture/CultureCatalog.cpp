/*
 * Finds cultures by name and decides which one applies when none is given. A single Catalog
 * indexes ICU's locale ids under lower-case names when it is built, then creates each CultureInfo
 * on its first lookup and keeps it. The static members go through TheCatalog(). The current
 * culture is the explicit default if set, else the system culture, which is resolved by trying
 * ever less specific names against the same index.
 */
#include "platform/culture/CultureCatalog.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <unicode/uloc.h>

#include "platform/core/ProcessState.h"
#include "platform/culture/CultureNotFoundException.h"

namespace Platform {
namespace {

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    // Changes only A to Z, so keys do not depend on the C++ locale; other bytes pass through
    // unchanged.
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

std::string CanonicalName(std::string icuId) {
    std::replace(icuId.begin(), icuId.end(), '_', '-');
    return icuId;
}

}  // namespace

class CultureCatalog::Catalog {
public:
    Catalog() : _invariant(new CultureInfo(std::string(), std::string())) {
        const int32_t count = uloc_countAvailable();
        for (int32_t i = 0; i < count; ++i) {
            std::string icuId = uloc_getAvailable(i);
            auto name = CanonicalName(icuId);
            // The key is made from the name before the name is moved into the entry below.
            auto key = LowerAscii(name);
            _icuIdByKey.emplace(std::move(key), Listed{std::move(name), std::move(icuId)});
        }
        // The usual region names of Chinese, which ICU lists only with their script.
        const std::pair<const char*, const char*> aliases[] = {
            {"zh-CN", "zh-Hans-CN"}, {"zh-SG", "zh-Hans-SG"}, {"zh-TW", "zh-Hant-TW"},
            {"zh-HK", "zh-Hant-HK"}, {"zh-MO", "zh-Hant-MO"}};
        for (const auto& [alias, target] : aliases) {
            auto listed = _icuIdByKey.find(LowerAscii(target));
            // An alias is added only when its target is listed and ICU does not already list the
            // alias itself. It keeps its own name but shares the target's ICU id.
            if (listed != _icuIdByKey.end() && !_icuIdByKey.count(LowerAscii(alias)))
                _icuIdByKey.emplace(LowerAscii(alias), Listed{alias, listed->second.icuId});
        }
    }

    const CultureInfo* Find(std::string_view name) {
        if (name.empty()) return _invariant.get();
        // Read without the lock, because the index does not change once the constructor has
        // finished.
        const auto listed = _icuIdByKey.find(LowerAscii(name));
        if (listed == _icuIdByKey.end()) return nullptr;
        std::lock_guard lock(_mutex);
        // Keyed by the lower-case name, so "EN-us" and "en-US" return the same object. The map
        // owns cultures through pointers, so a rehash does not move those already handed out.
        auto& culture = _cultures[listed->first];
        if (!culture) culture.reset(new CultureInfo(listed->second.name, listed->second.icuId));
        return culture.get();
    }

    const CultureInfo& Invariant() const { return *_invariant; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(_icuIdByKey.size());
        for (const auto& [key, listed] : _icuIdByKey) names.push_back(listed.name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Null means that no explicit default is set. Atomic because it is read and written outside
    // the mutex.
    std::atomic<const CultureInfo*> DefaultCulture{nullptr};

private:
    std::unique_ptr<CultureInfo> _invariant;
    struct Listed {
        std::string name;   // as the game names it, e.g. "en-US"
        std::string icuId;  // e.g. "en_US"
    };
    std::unordered_map<std::string, Listed> _icuIdByKey;  // lower-case name -> culture
    std::mutex _mutex;
    std::unordered_map<std::string, std::unique_ptr<CultureInfo>> _cultures;
};

CultureCatalog::Catalog& CultureCatalog::TheCatalog() {
    // Never destroyed: cultures are handed out as living until the process ends, so objects torn
    // down at exit may still read them.
    static Catalog& catalog = *new Catalog;
    return catalog;
}

namespace {

// Reduces ICU's default locale ("en_US_POSIX", "de_DE@euro") to the most specific listed culture.
const CultureInfo& ResolveSystemCulture() {
    const char* id = uloc_getDefault();
    char language[ULOC_LANG_CAPACITY] = {};
    char script[ULOC_SCRIPT_CAPACITY] = {};
    char country[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(id, language, sizeof language, &status);
    uloc_getScript(id, script, sizeof script, &status);
    uloc_getCountry(id, country, sizeof country, &status);
    // An empty language has to stop here, since the candidates below are all built on it.
    if (U_FAILURE(status) || language[0] == '\0') return CultureCatalog::InvariantCulture();
    const std::string lang = language;
    const std::string withScript = script[0] ? lang + "-" + script : lang;
    // From most to least specific: zh_Hant_TW tries "zh-Hant-TW", "zh-TW", "zh-Hant" and "zh".
    // Without a script or country some candidates repeat, which costs only a second lookup.
    const std::string candidates[] = {country[0] ? withScript + "-" + country : withScript,
                                      country[0] ? lang + "-" + country : lang, withScript, lang};
    for (const auto& name : candidates)
        if (const CultureInfo* culture = CultureCatalog::TryGetCulture(name)) return *culture;
    return CultureCatalog::InvariantCulture();
}

}  // namespace

const CultureInfo& CultureCatalog::GetCulture(std::string_view name) {
    if (const CultureInfo* culture = TryGetCulture(name)) return *culture;
    throw CultureNotFoundException("name", std::string(name));
}

const CultureInfo* CultureCatalog::TryGetCulture(std::string_view name) { return TheCatalog().Find(name); }

const CultureInfo& CultureCatalog::InvariantCulture() { return TheCatalog().Invariant(); }

std::vector<std::string> CultureCatalog::GetCultureNames() { return TheCatalog().Names(); }

const CultureInfo& CultureCatalog::SystemCulture() {
    static const CultureInfo& system = ResolveSystemCulture();
    return system;
}

const CultureInfo* CultureCatalog::DefaultCulture() { return TheCatalog().DefaultCulture.load(); }

void CultureCatalog::SetDefaultCulture(const CultureInfo* culture) {
    // Made once, on the first call, so a process that sets no default registers nothing. The
    // callback enters this function again, so it must not run until the registration is fully
    // constructed.
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { SetDefaultCulture(nullptr); });
    // Only the pointer is stored, so the culture must live as long as it is the default; those
    // from this catalogue do.
    TheCatalog().DefaultCulture.store(culture);
}

const CultureInfo& CultureCatalog::CurrentCulture() {
    // Loaded once into a local, so another thread clearing the default between the test and the
    // use cannot produce a null reference.
    const CultureInfo* culture = DefaultCulture();
    return culture != nullptr ? *culture : SystemCulture();
}

}  // namespace Platform
