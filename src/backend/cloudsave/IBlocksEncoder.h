#pragma once
// The contract of a cloud-save block encoding: a text as a row of block texts, and back.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

using CloudSaveBlocks = std::vector<std::string>;

/// The work runs on a worker thread; the task completes on the main thread. Failures (a bad
/// block, damaged data, cancellation at the next check) are the task's. Safe to use from several
/// tasks at once.
class IBlocksEncoder {
public:
    virtual ~IBlocksEncoder() = default;
    /// None for none; no block for an empty text.
    virtual Platform::Task<std::optional<CloudSaveBlocks>> EncodeAsync(std::optional<std::string> data,
                                                                       Platform::CancellationToken cancellationToken) = 0;
    /// The blocks in block order; none for none.
    virtual Platform::Task<std::optional<std::string>> DecodeAsync(std::optional<CloudSaveBlocks> blocks,
                                                                   Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace Galvora
