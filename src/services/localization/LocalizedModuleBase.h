#pragma once
// What both localized text components share: key or custom text, formatter, case rule, and the
// rebuild cycle driven by the localization service.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/culture/CultureInfo.h"
#include "platform/scene/Component.h"
#include "services/localization/LocalizationService.h"
#include "services/localization/LocalizedStringEntity.h"
#include "services/localization/StringCaseOverriding.h"

namespace Wendax::Localization {

/// Shows the text of a key, or a custom text, on the text component next to it, and rebuilds
/// the view at most once a frame when something changed (key, custom text, setters, the current
/// culture). Until the service runs it shows the inactive-service text. Setters with
/// `forceUpdateView` rebuild at once, but only while the component is enabled. Main thread only.
class LocalizedModuleBase : public Platform::Component {
public:
    /// (culture of the text, text) -> shown text; applied before the case rule.
    using Formatter = std::function<std::string(const Platform::CultureInfo&, const std::string&)>;

    bool HasKey() const { return !_key.empty(); }
    bool HasCustomText() const { return _customText.has_value(); }

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { SetKey(std::move(key), false); }
    /// Nothing when the key is the current one.
    void SetKey(std::string key, bool forceUpdateView);
    void SetKey(std::string key, std::string inactiveServiceText, bool forceUpdateView);

    /// The custom text; else, while the service is enabled, the component's text; else the
    /// inactive-service text.
    std::string Text() const;
    /// An empty text removes the custom text (without a rebuild), any other becomes it.
    void SetText(std::string_view value);
    /// In the service's current culture.
    void SetCustomText(std::string text, bool forceUpdateView);
    /// A null culture means the service's current culture.
    void SetCustomText(std::string text, const Platform::CultureInfo* culture, bool forceUpdateView);
    void SetCustomText(const LocalizedStringEntity& entity, bool forceUpdateView);
    /// Drops the custom text without marking the view dirty: the view keeps it until it is forced
    /// or rebuilt for another reason.
    void RemoveCustomText(bool forceUpdateView);

    const std::string& InactiveServiceText() const { return _inactiveServiceText; }
    /// Marks the view dirty only while the service is disabled.
    void SetInactiveServiceText(std::string text);
    const Formatter& GetFormatter() const { return _formatter; }
    /// Marks the view dirty unless both are empty or the same plain function.
    void SetFormatter(Formatter formatter);
    Localization::StringCaseOverriding StringCaseOverriding() const { return _stringCaseOverriding; }
    void SetStringCaseOverriding(Localization::StringCaseOverriding value);
    bool NonBreakingSpaces() const { return _nonBreakingSpaces; }
    void SetNonBreakingSpaces(bool value);

    /// Rebuilds when (dirty or forced) and enabled.
    void UpdateView(bool force);
    bool IsDirty() const { return _dirty; }

protected:
    LocalizedModuleBase() = default;
    /// A copy carries the settings (key, texts, formatter, case and space rules), not the
    /// bindings to the service: those are made again when the copy wakes.
    LocalizedModuleBase(const LocalizedModuleBase& other);

    /// The text, culture and language settings a rebuild starts from.
    struct Content {
        std::optional<std::string> text;
        const Platform::CultureInfo* culture;
        std::shared_ptr<const ILanguageSettings> languageSettings;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Binds the text component and captures what the module needs from it; runs first in OnEnable.
    virtual void OnEnabling() = 0;
    /// Writes the view; false when there is no bound component (the view stays dirty).
    virtual bool Rebuild() = 0;
    /// The bound component's current text (empty when unbound).
    virtual std::string ComponentText() const = 0;

    /// Stores the value and marks the view dirty when it differs from the field's.
    template <class T>
    void AssignAndMarkDirty(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _dirty = true;
    }

    LocalizationService& Service();
    const LocalizationService& Service() const;
    void MarkDirty(bool forceUpdateView);
    /// Custom text, else the key's entity while enabled (no text for an empty key), else the
    /// inactive-service text.
    Content ResolveContent();
    std::string Format(const Platform::CultureInfo& culture, const std::string& text) const;
    std::string ReplaceSpaces(std::string text) const;
    /// The case rules both components apply by converting: ToTitle and ToFirstUpper; the text
    /// stays as it is for the other rules.
    std::string ApplyTitleCase(std::string text, const Platform::CultureInfo& culture) const;

    std::string _key;
    std::string _inactiveServiceText;
    Localization::StringCaseOverriding _stringCaseOverriding = Localization::StringCaseOverriding::Disabled;
    bool _nonBreakingSpaces = false;
    bool _dirty = true;
    bool _allowUpdateView = false;
    std::optional<std::string> _customText;
    const Platform::CultureInfo* _customTextCulture = nullptr;
    Formatter _formatter;

private:
    void OnServiceReady();

    // Held so a module never calls into a service that tests replaced under it.
    mutable std::shared_ptr<LocalizationService> _service;
    Platform::Subscription _cultureHandler;
    Platform::Subscription _readyHandler;
};

}  // namespace Wendax::Localization
