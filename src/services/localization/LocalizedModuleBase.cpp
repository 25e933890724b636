/*
 * Holds the shared state and update cycle of components that show localized text. Setters and
 * culture changes mark the view dirty, and Update or a forced call passes through UpdateView to
 * the derived Rebuild. A rebuild takes its text from ResolveContent and then uses the formatting,
 * case and space helpers here. Enabling opens the gate for updates and disabling closes it.
 */
#include "services/localization/LocalizedModuleBase.h"

#include "platform/core/Console.h"
#include "services/localization/TextUtils.h"

namespace Wendax::Localization {
namespace {

using PlainFormatter = std::string (*)(const Platform::CultureInfo&, const std::string&);

// Closures cannot be compared; plain functions can, so re-setting one is not a change.
bool SameFormatter(const LocalizedModuleBase::Formatter& a, const LocalizedModuleBase::Formatter& b) {
    if (!a || !b) return !a && !b;
    // target gives null unless the stored callable has exactly this pointer type, so a lambda
    // counts as changed even when the same one is set again.
    const auto* fa = a.target<PlainFormatter>();
    const auto* fb = b.target<PlainFormatter>();
    return fa && fb && *fa == *fb;
}

}  // namespace

// The dirty flag is not copied and starts true, so the copy builds its own view once it is
// enabled.
LocalizedModuleBase::LocalizedModuleBase(const LocalizedModuleBase& other)
    : Component(other),
      _key(other._key),
      _inactiveServiceText(other._inactiveServiceText),
      _stringCaseOverriding(other._stringCaseOverriding),
      _nonBreakingSpaces(other._nonBreakingSpaces),
      _customText(other._customText),
      _customTextCulture(other._customTextCulture),
      _formatter(other._formatter) {}

LocalizationService& LocalizedModuleBase::Service() {
    if (!_service) _service = LocalizationService::SharedInstance();
    return *_service;
}

const LocalizationService& LocalizedModuleBase::Service() const {
    if (!_service) _service = LocalizationService::SharedInstance();
    return *_service;
}

void LocalizedModuleBase::SetKey(std::string key, bool forceUpdateView) {
    // An unchanged key returns before MarkDirty, so forceUpdateView has no effect then.
    if (key == _key) return;
    _key = std::move(key);
    MarkDirty(forceUpdateView);
}

void LocalizedModuleBase::SetKey(std::string key, std::string inactiveServiceText, bool forceUpdateView) {
    _inactiveServiceText = std::move(inactiveServiceText);
    // Set here because SetKey returns early for an unchanged key, and the new inactive text would
    // otherwise not mark the view dirty.
    _dirty = true;
    SetKey(std::move(key), forceUpdateView);
}

std::string LocalizedModuleBase::Text() const {
    if (_customText) return *_customText;
    return Service().IsEnabled() ? ComponentText() : _inactiveServiceText;
}

void LocalizedModuleBase::SetText(std::string_view value) {
    if (value.empty()) RemoveCustomText(false);
    else SetCustomText(std::string(value), false);
}

void LocalizedModuleBase::SetCustomText(std::string text, bool forceUpdateView) {
    SetCustomText(std::move(text), &Service().CurrentCulture(), forceUpdateView);
}

void LocalizedModuleBase::SetCustomText(std::string text, const Platform::CultureInfo* culture, bool forceUpdateView) {
    _customText = std::move(text);
    // A null culture is resolved now, not at rebuild time, so the text keeps this culture when the
    // service later switches to another.
    _customTextCulture = culture ? culture : &Service().CurrentCulture();
    MarkDirty(forceUpdateView);
}

void LocalizedModuleBase::SetCustomText(const LocalizedStringEntity& entity, bool forceUpdateView) {
    SetCustomText(entity.Value, entity.Culture, forceUpdateView);
}

void LocalizedModuleBase::RemoveCustomText(bool forceUpdateView) {
    if (!_customText) return;
    _customText.reset();
    _customTextCulture = nullptr;
    if (forceUpdateView) UpdateView(true);
}

void LocalizedModuleBase::SetInactiveServiceText(std::string text) {
    _inactiveServiceText = std::move(text);
    if (!Service().IsEnabled()) _dirty = true;
}

void LocalizedModuleBase::SetFormatter(Formatter formatter) {
    if (SameFormatter(formatter, _formatter)) return;
    _formatter = std::move(formatter);
    _dirty = true;
}

void LocalizedModuleBase::SetStringCaseOverriding(Localization::StringCaseOverriding value) {
    AssignAndMarkDirty(_stringCaseOverriding, value);
}

void LocalizedModuleBase::SetNonBreakingSpaces(bool value) { AssignAndMarkDirty(_nonBreakingSpaces, value); }

void LocalizedModuleBase::MarkDirty(bool forceUpdateView) {
    _dirty = true;
    if (forceUpdateView) UpdateView(true);
}

void LocalizedModuleBase::UpdateView(bool force) {
    // Forcing bypasses only the dirty check; a disabled component is still not rebuilt.
    if (!(_dirty || force) || !_allowUpdateView) return;
    // A failed rebuild keeps the flag, so Update tries again on the next frame.
    if (Rebuild()) _dirty = false;
}

void LocalizedModuleBase::Awake() {
    // The handler only sets the flag, so several culture changes within one frame cost a single
    // rebuild.
    _cultureHandler = Service().ChangedCurrentCulture().Subscribe([this] { _dirty = true; });
}

void LocalizedModuleBase::OnEnable() {
    OnEnabling();
    // Opened before the readiness check, since the rebuild in OnServiceReady has to pass the same
    // gate.
    _allowUpdateView = true;
    if (!Service().IsReady()) {
        Platform::Console::LogWarning("LocalizationService is not ready.");
        // The check keeps a single subscription. Only the immediate rebuild is skipped here:
        // Update can still rebuild a dirty view before the service is ready.
        if (!_readyHandler.IsActive()) _readyHandler = Service().Ready().Subscribe([this] { OnServiceReady(); });
        return;
    }
    UpdateView(false);
}

void LocalizedModuleBase::Update() { UpdateView(false); }

void LocalizedModuleBase::OnDisable() {
    _allowUpdateView = false;
    _readyHandler.Reset();
}

void LocalizedModuleBase::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    _cultureHandler.Reset();
    _formatter = nullptr;
}

void LocalizedModuleBase::OnServiceReady() {
    _readyHandler.Reset();
    // Forced because an Update before this point may have cleared the dirty flag after showing the
    // inactive text.
    UpdateView(true);
}

LocalizedModuleBase::Content LocalizedModuleBase::ResolveContent() {
    auto& service = Service();
    Content content{std::nullopt, &service.CurrentCulture(), service.CurrentLanguageSettings()};
    if (_customText) {
        if (_customTextCulture) content.culture = _customTextCulture;
        // The settings follow the custom text's own culture, so a French text under an English
        // service gets the French font overrides.
        if (service.IsEnabled()) content.languageSettings = service.GetLanguageSettings(*content.culture);
        content.text = *_customText;
    } else if (service.IsEnabled()) {
        // The text stays nullopt, which derived classes can tell apart from a key whose text is
        // empty.
        if (_key.empty()) return content;
        auto entity = service.GetLocalizedStringEntity(_key);
        content = {std::move(entity.Value), entity.Culture, std::move(entity.LanguageSettings)};
    } else {
        content.text = _inactiveServiceText;
    }
    return content;
}

std::string LocalizedModuleBase::Format(const Platform::CultureInfo& culture, const std::string& text) const {
    return _formatter ? _formatter(culture, text) : text;
}

std::string LocalizedModuleBase::ReplaceSpaces(std::string text) const {
    if (!_nonBreakingSpaces) return text;
    std::string replaced;
    replaced.reserve(text.size() + text.size() / 4);
    // Going byte by byte cannot split a UTF-8 character, because the space byte does not occur
    // inside multi-byte sequences. A replaced space grows from one byte to two, so the reserve
    // covers texts with up to a quarter spaces.
    for (char c : text) {
        if (c == ' ') replaced += "\u00A0";
        else replaced += c;
    }
    return replaced;
}

std::string LocalizedModuleBase::ApplyTitleCase(std::string text, const Platform::CultureInfo& culture) const {
    switch (_stringCaseOverriding) {
        case Localization::StringCaseOverriding::ToTitle: return culture.TextInfo().ToTitleCase(text);
        // An empty text has no first letter: it is shown empty instead of failing every rebuild.
        case Localization::StringCaseOverriding::ToFirstUpper: return text.empty() ? text : TextUtils::ToFirstUpper(text);
        default: return text;
    }
}

}  // namespace Wendax::Localization
