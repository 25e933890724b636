/*
 * Moves a progress sink through the start and completion of downloads, loads and unloads. Public
 * functions pick the stage and go through shared helpers, which compare the sink's current value
 * before writing.
 */
#include "assets/AsyncOperationStateExtensions.h"

namespace Wendax::Assets::AsyncOperationStateExtensions {
namespace {

void SetStage(IOperationProgress& sink, OperationStage stage) {
    if (sink.Stage() != stage) sink.SetStage(stage);
}

void SetStatus(IOperationProgress& sink, OperationStatus status) {
    if (sink.Status() != status) sink.SetStatus(status);
}

// Exception pointers compare by the object they refer to, so a second error with the same text is
// still written.
void SetException(IOperationProgress& sink, std::exception_ptr exception) {
    if (sink.Exception() != exception) sink.SetException(std::move(exception));
}

// Status goes last, so a sink reacting to Running already sees the progress, error and stage of
// the new run.
void Start(IOperationProgress& sink, OperationStage stage) {
    SetProgress(sink, 0);
    SetException(sink, nullptr);
    SetStage(sink, stage);
    SetStatus(sink, OperationStatus::Running);
}

// The error is stored before the status, so whoever reacts to the status can read it. Progress is
// left alone: an operation that failed at 0.4 still shows 0.4.
void Complete(IOperationProgress& sink, OperationStage stage, OperationStatus status, std::exception_ptr exception) {
    SetException(sink, std::move(exception));
    SetStage(sink, stage);
    SetStatus(sink, status);
}

}  // namespace

// Exact comparison without a tolerance: 0.5 after 0.5 is dropped, while the smallest real change
// is written.
void SetProgress(IOperationProgress& sink, float progress) {
    if (sink.Progress() != progress) sink.SetProgress(progress);
}

void SetDownloadedSize(IOperationProgress& sink, std::int64_t size) {
    if (sink.DownloadedSize() != size) sink.SetDownloadedSize(size);
}

void SetTotalSize(IOperationProgress& sink, std::int64_t size) {
    if (sink.TotalSize() != size) sink.SetTotalSize(size);
}

// Written out instead of using Start because the sizes must also be cleared before the stage and
// status change; otherwise a reused sink would show the previous download's bytes under a running
// one.
void StartDownloading(IOperationProgress& sink) {
    SetProgress(sink, 0);
    SetDownloadedSize(sink, 0);
    SetTotalSize(sink, 0);
    SetException(sink, nullptr);
    SetStage(sink, OperationStage::Downloading);
    SetStatus(sink, OperationStatus::Running);
}

void CompleteDownloading(IOperationProgress& sink, OperationStatus status, std::exception_ptr exception) {
    Complete(sink, OperationStage::Downloading, status, std::move(exception));
}

void StartLoading(IOperationProgress& sink) { Start(sink, OperationStage::Loading); }

void CompleteLoading(IOperationProgress& sink, OperationStatus status, std::exception_ptr exception) {
    Complete(sink, OperationStage::Loading, status, std::move(exception));
}

void StartUnloading(IOperationProgress& sink) { Start(sink, OperationStage::Unloading); }

void CompleteUnloading(IOperationProgress& sink, OperationStatus status, std::exception_ptr exception) {
    Complete(sink, OperationStage::Unloading, status, std::move(exception));
}

}  // namespace Wendax::Assets::AsyncOperationStateExtensions
