#pragma once
// The switchers that show their value as a text, a number, a string or a localized text.
#include <functional>
#include <string>

#include "platform/culture/CultureCatalog.h"
#include "platform/culture/FormatArgument.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/ValueSwitcher.h"

namespace Wendax::UI {

/// Shows the value's plain text form in a text.
template <class TValue, class TSelf>
class TextValueSwitcher : public ValueSwitcher<TValue, Platform::Text, TSelf> {
public:
    /// Writes any text into the view.
    void SetCustomValue(std::string text) {
        if (auto* view = this->CurrentValueView()) view->SetText(std::move(text));
    }

protected:
    void RefreshView(const TValue& value) override {
        if constexpr (std::is_same_v<TValue, std::string>)
            SetCustomValue(value);
        else
            SetCustomValue(Platform::FormatArgument(value).ToString(Platform::CultureCatalog::CurrentCulture()));
    }
};

/// Numbers through a formatter, the decimal form unless one is set.
class IntValueSwitcher : public TextValueSwitcher<int, IntValueSwitcher> {
public:
    IntValueSwitcher();
    IntValueSwitcher(const IntValueSwitcher&) = default;
    void SetValueFormatter(std::function<std::string(int)> formatter) { _valueFormatter = std::move(formatter); }

protected:
    void RefreshView(const int& value) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<IntValueSwitcher>(*this); }

private:
    std::function<std::string(int)> _valueFormatter;
};

class StringValueSwitcher : public TextValueSwitcher<std::string, StringValueSwitcher> {
public:
    StringValueSwitcher() = default;
    StringValueSwitcher(const StringValueSwitcher&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<StringValueSwitcher>(*this); }
};

/// The values are localization keys of the view.
class LocalizedTextValueSwitcher
    : public ValueSwitcher<std::string, Wendax::Localization::LocalizedTextModule, LocalizedTextValueSwitcher> {
public:
    LocalizedTextValueSwitcher() = default;
    LocalizedTextValueSwitcher(const LocalizedTextValueSwitcher&) = default;

protected:
    void RefreshView(const std::string& value) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LocalizedTextValueSwitcher>(*this); }
};

}  // namespace Wendax::UI
