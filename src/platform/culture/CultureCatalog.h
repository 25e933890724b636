#pragma once
// The process's list of cultures and its default culture.
#include <string>
#include <string_view>
#include <vector>

#include "platform/culture/CultureInfo.h"

namespace Platform {

/// Looks cultures up by name among the locales ICU lists ("en-US", "de-DE", neutral ones such as
/// "ar" and "hi"; letter case does not matter, the separator is "-"), and holds the process default
/// culture used by formatting and case conversion when no culture is given. The process-wide C++
/// locale is never consulted. All members are safe from any thread; returned cultures live until
/// the process ends.
class CultureCatalog {
public:
    /// The culture of the name; the empty name is the invariant culture.
    /// Throws CultureNotFoundException (parameter "name") for a name the catalogue does not list.
    static const CultureInfo& GetCulture(std::string_view name);
    /// As GetCulture, but null for an unknown name.
    static const CultureInfo* TryGetCulture(std::string_view name);
    static const CultureInfo& InvariantCulture();
    /// Every listed name in its canonical form ("en-US"), sorted; the invariant culture is not listed.
    static std::vector<std::string> GetCultureNames();

    /// The culture of the machine's environment (language and region of ICU's default locale);
    /// the invariant culture when the environment names none the catalogue lists. Fixed at first use.
    static const CultureInfo& SystemCulture();
    /// The explicitly set process default, or null when none was set.
    static const CultureInfo* DefaultCulture();
    /// Sets the process default; null returns to the system culture.
    static void SetDefaultCulture(const CultureInfo* culture);
    /// The culture used when none is given: the explicit default, else the system culture.
    static const CultureInfo& CurrentCulture();

private:
    class Catalog;
    static Catalog& TheCatalog();
};

}  // namespace Platform
