#pragma once
// The writes operations make to a progress sink: each value is written only when it changes, so
// a sink sees exactly the real changes.
#include <cstdint>
#include <exception>

#include "assets/IOperationProgress.h"

namespace Wendax::Assets::AsyncOperationStateExtensions {

void SetProgress(IOperationProgress& sink, float progress);
void SetDownloadedSize(IOperationProgress& sink, std::int64_t size);
void SetTotalSize(IOperationProgress& sink, std::int64_t size);
/// Progress 0, sizes 0, no error, stage Downloading, status Running.
void StartDownloading(IOperationProgress& sink);
/// The error, stage Downloading, the status.
void CompleteDownloading(IOperationProgress& sink, OperationStatus status, std::exception_ptr exception);
/// Progress 0, no error, stage Loading, status Running; the sizes stay.
void StartLoading(IOperationProgress& sink);
void CompleteLoading(IOperationProgress& sink, OperationStatus status, std::exception_ptr exception);
/// Progress 0, no error, stage Unloading, status Running; the sizes stay.
void StartUnloading(IOperationProgress& sink);
void CompleteUnloading(IOperationProgress& sink, OperationStatus status, std::exception_ptr exception);

}  // namespace Wendax::Assets::AsyncOperationStateExtensions
