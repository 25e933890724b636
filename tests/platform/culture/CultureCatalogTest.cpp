/*
 * Checks how cultures are looked up by name and how the current one is chosen. GetCulture throws
 * for an unknown name where TryGetCulture returns null, and both hand out shared instances, so
 * many checks compare addresses instead of values. The current culture is a default set for the
 * process or, without one, the system culture; the test that sets a default clears it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/culture/CultureCatalog.h"
#include "platform/culture/CultureNotFoundException.h"

using namespace Platform;

namespace {

class CultureCatalogTest : public ::testing::Test {};

TEST_F(CultureCatalogTest, NamesResolveCaseInsensitivelyToOneCanonicalInstance) {
    const CultureInfo& culture = CultureCatalog::GetCulture("en-US");
    EXPECT_EQ(culture.Name(), "en-US");
    // Compares addresses: a different spelling must not create a second instance.
    EXPECT_EQ(&CultureCatalog::GetCulture("EN-us"), &culture);
    // Whatever the input's case, the name comes back with the language in lower case, the script
    // capitalised and the region in upper case.
    EXPECT_EQ(CultureCatalog::GetCulture("zh-hans-cn").Name(), "zh-Hans-CN");
    EXPECT_TRUE(CultureCatalog::GetCulture("de-DE") == CultureCatalog::GetCulture("DE-de"));
    EXPECT_FALSE(CultureCatalog::GetCulture("de-DE") == CultureCatalog::GetCulture("de-AT"));
}

TEST_F(CultureCatalogTest, NeutralCulturesAreListed) {
    for (const char* name : {"ar", "hi", "he", "fa", "ur", "sr-Latn"}) {
        SCOPED_TRACE(name);
        const CultureInfo* culture = CultureCatalog::TryGetCulture(name);
        ASSERT_NE(culture, nullptr);
        EXPECT_TRUE(culture->IsNeutralCulture());
    }
    // A name with a region is not neutral, though its language alone is.
    EXPECT_FALSE(CultureCatalog::GetCulture("ar-SA").IsNeutralCulture());
}

TEST_F(CultureCatalogTest, UnknownNamesAreRejected) {
    // Near misses, such as an underscore, an open hyphen or a trailing space, are refused and not
    // repaired.
    for (const char* name : {"xx-YY", "en_US", "en-", "english", "en-US ", "de-DE@currency=EUR"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CultureCatalog::TryGetCulture(name), nullptr);
        // Uses try and catch because the error's fields and text are checked as well as its type.
        try {
            CultureCatalog::GetCulture(name);
            ADD_FAILURE() << "no error";
        } catch (const CultureNotFoundException& error) {
            EXPECT_EQ(error.TypeName(), "System.Globalization.CultureNotFoundException");
            EXPECT_EQ(error.ParamName(), "name");
            // The error carries the name exactly as it was passed, trailing space included.
            EXPECT_EQ(error.InvalidCultureName(), name);
            EXPECT_EQ(error.Message(), std::string("Culture is not supported. (Parameter 'name')\n") + name +
                                           " is an invalid culture identifier.");
        }
    }
}

TEST_F(CultureCatalogTest, RightToLeftFollowsTheScriptOfTheLanguage) {
    // A script other than Latin does not decide it: Hindi and Japanese still run left to right.
    const struct {
        const char* name;
        bool rightToLeft;
    } cases[] = {{"ar", true}, {"ar-SA", true}, {"he", true}, {"fa", true}, {"ur", true},
                 {"en-US", false}, {"de-DE", false}, {"hi", false}, {"ja-JP", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CultureInfo& culture = CultureCatalog::GetCulture(c.name);
        EXPECT_EQ(culture.IsRightToLeft(), c.rightToLeft);
        // The text info reports the direction too and must agree with its culture.
        EXPECT_EQ(culture.TextInfo().IsRightToLeft(), c.rightToLeft);
    }
}

TEST_F(CultureCatalogTest, LanguageAndDisplayNames) {
    // Filipino has no two-letter code, so the three-letter "fil" is returned in spite of the
    // method's name. Native names are written in the culture's own language, region included.
    const struct {
        const char* name;
        const char* language;
        const char* english;
        const char* native;
    } cases[] = {
        {"en-US", "en", "English (United States)", "English (United States)"},
        {"de-DE", "de", "German (Germany)", "Deutsch (Deutschland)"},
        {"pt-BR", "pt", "Portuguese (Brazil)", "português (Brasil)"},
        {"ar", "ar", "Arabic", "العربية"},
        {"fil", "fil", "Filipino", "Filipino"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CultureInfo& culture = CultureCatalog::GetCulture(c.name);
        EXPECT_EQ(culture.TwoLetterISOLanguageName(), c.language);
        EXPECT_EQ(culture.EnglishName(), c.english);
        EXPECT_EQ(culture.NativeName(), c.native);
        EXPECT_EQ(culture.TextInfo().CultureName(), c.name);
    }
}

TEST_F(CultureCatalogTest, InvariantCultureIsTheEmptyName) {
    const CultureInfo& invariant = CultureCatalog::InvariantCulture();
    // The empty name is a valid key for this culture and does not count as unknown.
    EXPECT_EQ(&CultureCatalog::GetCulture(""), &invariant);
    EXPECT_EQ(invariant.Name(), "");
    EXPECT_EQ(invariant.TwoLetterISOLanguageName(), "iv");
    EXPECT_EQ(invariant.EnglishName(), "Invariant Language (Invariant Country)");
    EXPECT_FALSE(invariant.IsRightToLeft());
    // It names no region, but unlike "ar" it is not neutral either.
    EXPECT_FALSE(invariant.IsNeutralCulture());
}

TEST_F(CultureCatalogTest, ListedNamesAreCanonicalAndResolvable) {
    const std::vector<std::string> names = CultureCatalog::GetCultureNames();
    // The binary searches below depend on this order, which is plain string comparison.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* expected : {"ar", "de-DE", "en-US", "hi", "zh-Hans-CN"})
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), expected)) << expected;
    for (const std::string& name : names) {
        // The lookup refuses the underscore form, as "en_US" shows above, so a name listed that
        // way could not be resolved.
        EXPECT_EQ(name.find('_'), std::string::npos) << name;
        const CultureInfo* culture = CultureCatalog::TryGetCulture(name);
        ASSERT_NE(culture, nullptr) << name;
        // A listed name that led to a culture of another name would be an alias, not the canonical
        // form.
        EXPECT_EQ(culture->Name(), name);
    }
}

TEST_F(CultureCatalogTest, CurrentCultureIsTheExplicitDefaultElseTheSystemCulture) {
    // The test relies on starting without a default.
    EXPECT_EQ(CultureCatalog::DefaultCulture(), nullptr);
    EXPECT_EQ(&CultureCatalog::CurrentCulture(), &CultureCatalog::SystemCulture());
    const CultureInfo& german = CultureCatalog::GetCulture("de-DE");
    CultureCatalog::SetDefaultCulture(&german);
    EXPECT_EQ(CultureCatalog::DefaultCulture(), &german);
    EXPECT_EQ(&CultureCatalog::CurrentCulture(), &german);
    // Null clears the default, after which the system culture counts again.
    CultureCatalog::SetDefaultCulture(nullptr);
    EXPECT_EQ(&CultureCatalog::CurrentCulture(), &CultureCatalog::SystemCulture());
}

TEST_F(CultureCatalogTest, SystemCultureIsListedOrInvariant) {
    const CultureInfo& system = CultureCatalog::SystemCulture();
    // The system culture's name has to lead back to the same instance. This holds for the
    // invariant culture too, since its empty name resolves.
    EXPECT_EQ(CultureCatalog::TryGetCulture(system.Name()), &system);
}

TEST_F(CultureCatalogTest, ConcurrentFirstLookupsShareOneInstance) {
    // Has its full size before the threads start, so each one writes to its own element and no
    // lock is needed.
    std::vector<const CultureInfo*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &CultureCatalog::GetCulture("pt-PT"); });
    // The results may be read only once every thread has been joined.
    for (auto& thread : threads) thread.join();
    for (const CultureInfo* culture : seen) EXPECT_EQ(culture, seen.front());
}

}  // namespace

TEST_F(CultureCatalogTest, ChineseRegionNamesResolveToTheirScriptForms) {
    struct Case {
        const char* name;
        const char* language;
    };
    // These names leave out the script and must still be found, whatever their case.
    for (const Case& c : {Case{"zh-CN", "zh"}, Case{"zh-TW", "zh"}, Case{"ZH-hk", "zh"}}) {
        SCOPED_TRACE(c.name);
        const auto* culture = CultureCatalog::TryGetCulture(c.name);
        ASSERT_NE(culture, nullptr);
        EXPECT_EQ(culture->TwoLetterISOLanguageName(), c.language);
    }
    // The short name is kept, although "zh-Hans-CN" is a name in the catalog as well.
    EXPECT_EQ(CultureCatalog::GetCulture("zh-CN").Name(), "zh-CN");
    EXPECT_EQ(&CultureCatalog::GetCulture("zh-cn"), &CultureCatalog::GetCulture("zh-CN"));
}
