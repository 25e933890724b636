#pragma once
// The log page's parts:
//   LogRecordView          one row: icon and coloured text of a record
//   LogRecordDetailsView   the record's full text, with copy and close
//   OverlayCounter         a counter label that pops up, slides away after a second and leaves
//                          its marker
//   EngineLogOverlay       the errors and warnings counters on the console's overlay
#include <memory>

#include "devconsole/host/IDevConsoleDesigner.h"
#include "devconsole/host/InternalResources.h"
#include "devconsole/host/LogRecordsCache.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Vornis::DevConsole::EngineLog {

class LogRecordView final : public Platform::Component, public IConsoleTemplate, public Platform::IPointerClickHandler {
public:
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Text> _text;

    LogRecordView() = default;
    LogRecordView(const LogRecordView& other) : Component(other), _icon(other._icon), _text(other._text) {}

    const LogRecord& Record() const { return _record; }
    /// The text, the type's icon and colour from InternalResources, and, with `fitWidth`, a
    /// width that follows the text so long lines scroll sideways. A row the filter hides is
    /// fitted when it is shown, so hidden rows cost no text layout.
    void SetRecord(LogRecord record, bool fitWidth = true);
    void FitWidth();
    bool WidthFitted() const { return _widthFitted; }
    Platform::Text& Text() const;
    Platform::Event<LogRecordView&>& Click() { return _click; }
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LogRecordView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    LogRecord _record;
    bool _widthFitted = false;
    Platform::Event<LogRecordView&> _click;
};

class LogRecordDetailsView final : public Platform::Component, public IConsoleTemplate, public Platform::IPointerClickHandler {
public:
    Platform::ObjectRef<Platform::Text> _typeText;
    Platform::ObjectRef<Platform::Text> _timeText;
    Platform::ObjectRef<Platform::Text> _messageText;
    Platform::ObjectRef<Platform::Text> _stackTraceText;
    Platform::ObjectRef<Platform::Button> _copyButton;
    Platform::ObjectRef<Platform::Button> _closeButton;

    LogRecordDetailsView() = default;
    LogRecordDetailsView(const LogRecordDetailsView& other);

    /// Fills the texts (truncated) and shows the view.
    void Show(LogRecord record);
    void Hide() { GetGameObject().SetActive(false); }
    const LogRecord& Record() const { return _record; }
    /// What the copy button puts on the clipboard: the record whole, line by line.
    std::string CopyText() const;
    void OnPointerClick(Platform::PointerEventData& eventData) override;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LogRecordDetailsView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    LogRecord _record;
    Platform::Subscription _copy, _close;
};

class OverlayCounter final : public Platform::Component, public IConsoleTemplate {
public:
    static constexpr float ShowDuration = 0.5f;
    /// Real seconds the label stays out before it slides.
    static constexpr double HoldTime = 1.0;

    Platform::ObjectRef<Platform::RectTransform> _indicator;
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Platform::Text> _counterText;

    OverlayCounter() = default;
    OverlayCounter(const OverlayCounter& other)
        : Component(other), _indicator(other._indicator), _content(other._content), _counterText(other._counterText) {}

    /// The content's place now is its expanded place; then Clear.
    void Init();
    /// Stops a show, empties the text, parks and hides the label and the marker.
    void Clear();
    /// Nothing while the counter is hidden; the marker stays once the label slid away.
    void Show(int count);
    /// The label's share of its slide for t seconds: 1 - 2^(-10 t / 0.5), within 0..1.
    static float SlideFactor(float t);
    bool IsShowing() const { return static_cast<bool>(_show); }
    Platform::Vector2 ExpandedPosition() const { return _expandedPosition; }
    /// Just outside the left edge, after a layout of the content.
    Platform::Vector2 CollapsedPosition() const;
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<OverlayCounter>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void StopShow();

    Platform::Vector2 _expandedPosition;
    Platform::RoutineHandle _show;
};

class EngineLogOverlay final : public Platform::Component, public IConsoleOverlayWidget, public IConsoleTemplate {
public:
    Platform::ObjectRef<OverlayCounter> _errorsCounter;
    Platform::ObjectRef<OverlayCounter> _warningsCounter;

    EngineLogOverlay() = default;
    EngineLogOverlay(const EngineLogOverlay& other) : Component(other), _errorsCounter(other._errorsCounter), _warningsCounter(other._warningsCounter) {}

    OverlayCounter& ErrorsCounter() const;
    OverlayCounter& WarningsCounter() const;
    Platform::RectTransform& RectTransform() const override;
    bool Visible() const override { return GetGameObject().ActiveSelf(); }
    void SetVisible(bool value) override { GetGameObject().SetActive(value); }
    const char* MissingReference() const override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EngineLogOverlay>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

}  // namespace Vornis::DevConsole::EngineLog

PLATFORM_TYPE_NAME(Vornis::DevConsole::EngineLog::LogRecordView, "Vornis.DevConsole.EngineLog.LogRecordView")
PLATFORM_TYPE_NAME(Vornis::DevConsole::EngineLog::LogRecordDetailsView, "Vornis.DevConsole.EngineLog.LogRecordDetailsView")
PLATFORM_TYPE_NAME(Vornis::DevConsole::EngineLog::OverlayCounter, "Vornis.DevConsole.EngineLog.OverlayCounter")
PLATFORM_TYPE_NAME(Vornis::DevConsole::EngineLog::EngineLogOverlay, "Vornis.DevConsole.EngineLog.EngineLogOverlay")
