/*
 * Shows log records as rows, in a details view and as pop-up counters. A row and the details view
 * each keep their own record and fill their texts through EngineLogUtils; a click on a row is
 * raised as an event that carries the row. A counter has to be initialised while its label stands
 * at its expanded place; each Show then puts the label there, holds it and slides it out by a
 * per-frame routine. References are resolved at each use, and one that is gone throws.
 */
#include "devconsole/host/EngineLogViews.h"

#include <algorithm>
#include <cmath>

#include "devconsole/host/ConsoleUtils.h"
#include "devconsole/host/EngineLogUtils.h"
#include "platform/core/Errors.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Vornis::DevConsole::EngineLog {

using Platform::LogType;

namespace {
double RealTimeNow() { return Platform::FrameLoop::Instance().Now(Platform::FrameLoop::TimeKind::Realtime); }

// Turns a lost reference into an exception that names the field, instead of a null dereference.
template <class T>
T& Required(const Platform::ObjectRef<T>& reference, const char* field) {
    T* object = reference.Get();
    if (!object) throw Platform::InvalidOperationException(std::string("The log page's ") + field + " is gone.");
    return *object;
}
}  // namespace

// --- LogRecordView ---

const char* LogRecordView::MissingReference() const {
    if (!_icon.Get()) return "LogRecordView._icon";
    if (!_text.Get()) return "LogRecordView._text";
    if (!GetComponent<Platform::RectTransform>()) return "LogRecordView (its rectangle)";
    return nullptr;
}

void LogRecordView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_icon);
    remap.Remap(_text);
}

Platform::Text& LogRecordView::Text() const { return Required(_text, "LogRecordView._text"); }

void LogRecordView::SetRecord(LogRecord record, bool fitWidth) {
    // Stored first, because the text and the icon below are both made from _record.
    _record = std::move(record);
    auto& text = Text();
    text.SetText(EngineLogUtils::FormatRecord(_record));
    auto& resources = InternalResources::Instance();
    auto& icon = Required(_icon, "LogRecordView._icon");
    // The types are grouped as in GetRichTextColorTag, so icon and text colour agree; a change to
    // one grouping needs the other.
    switch (_record.LogType) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            icon.SetSprite(resources._errorIcon);
            icon.SetColor(resources._errorColor);
            break;
        case LogType::Warning:
            icon.SetSprite(resources._warningIcon);
            icon.SetColor(resources._warningColor);
            break;
        default:
            icon.SetSprite(resources._infoIcon);
            icon.SetColor(resources._infoColor);
            break;
    }
    // A new text makes the old width stale. The flag stays false when fitting is put off, which
    // tells a caller that FitWidth is still due.
    _widthFitted = false;
    if (fitWidth) FitWidth();
}

void LogRecordView::FitWidth() {
    auto& text = Text();
    auto* textRect = text.GetComponent<Platform::RectTransform>();
    const float left = textRect ? textRect->OffsetMin().x : 0.0f;
    if (auto* rect = GetComponent<Platform::RectTransform>()) {
        // A reused row often keeps its width (records of a kind run to the same length): its
        // subtree is told of a width only when it changes. Between anchors at one place across,
        // the width is the size's own.
        const float width = text.PreferredWidth() + left;
        // With anchors apart, SizeDelta is relative to the parent and not the width itself, so the
        // comparison would mean nothing and the size is set every time.
        const bool kept = rect->AnchorMin().x == rect->AnchorMax().x && rect->SizeDelta().x == width;
        if (!kept) rect->SetSizeWithCurrentAnchors(Platform::RectTransform::Axis::Horizontal, width);
    }
    _widthFitted = true;
}

void LogRecordView::OnPointerClick(Platform::PointerEventData&) { _click.Raise(*this); }

// --- LogRecordDetailsView ---

LogRecordDetailsView::LogRecordDetailsView(const LogRecordDetailsView& other)
    : Component(other),
      _typeText(other._typeText),
      _timeText(other._timeText),
      _messageText(other._messageText),
      _stackTraceText(other._stackTraceText),
      _copyButton(other._copyButton),
      _closeButton(other._closeButton) {}

const char* LogRecordDetailsView::MissingReference() const {
    if (!_typeText.Get()) return "LogRecordDetailsView._typeText";
    if (!_timeText.Get()) return "LogRecordDetailsView._timeText";
    if (!_messageText.Get()) return "LogRecordDetailsView._messageText";
    if (!_stackTraceText.Get()) return "LogRecordDetailsView._stackTraceText";
    if (!_copyButton.Get()) return "LogRecordDetailsView._copyButton";
    if (!_closeButton.Get()) return "LogRecordDetailsView._closeButton";
    return nullptr;
}

// The copy constructor takes over the template's references, so each one is remapped here. A new
// reference field needs a line in both places and in MissingReference.
void LogRecordDetailsView::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_typeText);
    remap.Remap(_timeText);
    remap.Remap(_messageText);
    remap.Remap(_stackTraceText);
    remap.Remap(_copyButton);
    remap.Remap(_closeButton);
}

void LogRecordDetailsView::Awake() {
    // CopyText runs at the click, so the clipboard gets the record shown at that moment.
    if (auto* copy = _copyButton.Get()) _copy = copy->OnClick().Subscribe([this] { ConsoleUtils::SetClipboard(CopyText()); });
    if (auto* close = _closeButton.Get()) _close = close->OnClick().Subscribe([this] { Hide(); });
}

void LogRecordDetailsView::Show(LogRecord record) {
    _record = std::move(record);
    const auto tag = EngineLogUtils::GetRichTextColorTag(_record.LogType);
    const auto name = EngineLogUtils::GetRecordTypeName(_record.LogType);
    // Log has no tag and gives plain "Info"; a warning gives "<color=yellow>Warning</color>".
    Required(_typeText, "_typeText").SetText(tag.empty() ? name : tag + name + "</color>");
    Required(_timeText, "_timeText").SetText(EngineLogUtils::FormatLongTime(_record));
    Required(_messageText, "_messageText").SetText(EngineLogUtils::TruncateMessageIfRequired(_record.Message));
    Required(_stackTraceText, "_stackTraceText").SetText(EngineLogUtils::TruncateMessageIfRequired(_record.StackTrace));
    // Activated last, once all four texts belong to the new record.
    GetGameObject().SetActive(true);
}

std::string LogRecordDetailsView::CopyText() const {
    std::string text;
    text.reserve(512 + _record.Message.size() + _record.StackTrace.size());
    text += "Type: " + EngineLogUtils::GetRecordTypeName(_record.LogType) + "\n";
    text += "Time: " + EngineLogUtils::FormatLongTime(_record) + "\n";
    // Message and trace come from the stored record, not from the text components, which may hold
    // shortened versions.
    text += "\nMessage:\n" + _record.Message + "\n";
    text += "\nStack Trace:\n" + _record.StackTrace + "\n";
    return text;
}

void LogRecordDetailsView::OnPointerClick(Platform::PointerEventData&) { Hide(); }

// --- OverlayCounter ---

const char* OverlayCounter::MissingReference() const {
    if (!_indicator.Get()) return "OverlayCounter._indicator";
    if (!_content.Get()) return "OverlayCounter._content";
    if (!_counterText.Get()) return "OverlayCounter._counterText";
    return nullptr;
}

void OverlayCounter::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_indicator);
    remap.Remap(_content);
    remap.Remap(_counterText);
}

float OverlayCounter::SlideFactor(float t) {
    // Fast at first, then ever slower: 0.05 s gives 0.5, 0.1 s gives 0.75 and 0.5 s about 0.999.
    // Exactly 1 is reached only when float rounding swallows the power term, so a slide that waits
    // for 1 runs on past ShowDuration.
    const float k = 1.0f - std::exp2(-10.0f * t / ShowDuration);
    return std::clamp(k, 0.0f, 1.0f);
}

void OverlayCounter::Init() {
    // Must be read before Clear moves the content. Calling Init again while the label is parked
    // would record the parked place as the expanded one.
    _expandedPosition = Required(_content, "OverlayCounter._content").AnchoredPosition();
    Clear();
}

Platform::Vector2 OverlayCounter::CollapsedPosition() const {
    auto& content = Required(_content, "OverlayCounter._content");
    // The width depends on the current text, so the layout is brought up to date before it is
    // read. A content 120 wide with an expanded y of -10 parks at (-120, -10).
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    return {-content.GetRect().width, _expandedPosition.y};
}

void OverlayCounter::StopShow() {
    if (_show) StopRoutine(_show);
    _show = {};
}

void OverlayCounter::Clear() {
    StopShow();
    // Emptied before CollapsedPosition measures the content, so the label is parked by its width
    // without text.
    Required(_counterText, "OverlayCounter._counterText").SetText("");
    auto& content = Required(_content, "OverlayCounter._content");
    content.SetAnchoredPosition(CollapsedPosition());
    Required(_indicator, "OverlayCounter._indicator").GetGameObject().SetActive(false);
    content.GetGameObject().SetActive(false);
}

void OverlayCounter::Show(int count) {
    // Ends the earlier run first, so that two routines never move the same label.
    StopShow();
    if (!GetGameObject().ActiveInHierarchy() || !IsActiveAndEnabled()) return;
    auto& content = Required(_content, "OverlayCounter._content");
    // A count of 0 hides the marker, yet the label still pops up and reads "0".
    Required(_indicator, "OverlayCounter._indicator").GetGameObject().SetActive(count > 0);
    content.GetGameObject().SetActive(true);
    Required(_counterText, "OverlayCounter._counterText").SetText(std::to_string(count));
    content.SetAnchoredPosition(_expandedPosition);
    const double shownAt = RealTimeNow();
    bool sliding = false;
    float t = 0;
    Platform::Vector2 collapsed;
    // The timing state is captured by value, so every Show starts its own hold and slide from
    // zero. Returning true keeps the routine running; false ends it.
    _show = StartRoutine([this, shownAt, sliding, t, collapsed]() mutable {
        // Looked up anew each frame, since the content may be destroyed during the hold or the
        // slide.
        auto* rect = _content.Get();
        if (!rect) return false;
        if (!sliding) {
            if (RealTimeNow() - shownAt < HoldTime) return true;
            // Measured once, when the slide starts: the layout is not rebuilt on every frame and
            // the target stays fixed.
            collapsed = CollapsedPosition();
            sliding = true;
        }
        t += Platform::FrameLoop::Instance().UnscaledDeltaTime();
        const float k = SlideFactor(t);
        if (k >= 1.0f) {
            // Only the label is parked and hidden; the marker is left as Show set it. Clearing the
            // handle makes IsShowing false.
            rect->SetAnchoredPosition(collapsed);
            rect->GetGameObject().SetActive(false);
            _show = {};
            return false;
        }
        // From x = 10 to x = -120, a factor of 0.5 places the label at -55.
        rect->SetAnchoredPosition(_expandedPosition + (collapsed - _expandedPosition) * k);
        return true;
    });
}

// --- EngineLogOverlay ---

const char* EngineLogOverlay::MissingReference() const {
    if (!_errorsCounter.Get()) return "EngineLogOverlay._errorsCounter";
    // Passes on the counter's own answer, so the name returned is that of the inner field; it
    // reads the same for either counter.
    if (const char* missing = _errorsCounter.Get()->MissingReference()) return missing;
    if (!_warningsCounter.Get()) return "EngineLogOverlay._warningsCounter";
    if (const char* missing = _warningsCounter.Get()->MissingReference()) return missing;
    if (!GetComponent<Platform::RectTransform>()) return "EngineLogOverlay (its rectangle)";
    return nullptr;
}

void EngineLogOverlay::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_errorsCounter);
    remap.Remap(_warningsCounter);
}

OverlayCounter& EngineLogOverlay::ErrorsCounter() const { return Required(_errorsCounter, "EngineLogOverlay._errorsCounter"); }
OverlayCounter& EngineLogOverlay::WarningsCounter() const { return Required(_warningsCounter, "EngineLogOverlay._warningsCounter"); }

Platform::RectTransform& EngineLogOverlay::RectTransform() const {
    auto* rect = GetComponent<Platform::RectTransform>();
    if (!rect) throw Platform::InvalidOperationException("The log overlay has no rectangle.");
    return *rect;
}

}  // namespace Vornis::DevConsole::EngineLog
