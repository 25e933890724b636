#pragma once
// The cloud-save client over the publisher services client: the storage layout of
// CloudSaveServiceUtils, the "gz.base64" encoder, and the signed-in account as its connection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/IGalvoraServicesClient.h"
#include "backend/cloudsave/ICloudSaveClient.h"
#include "backend/connection/IBackendAuthenticator.h"

namespace Galvora {

/// Main thread. Holds no lock: two uploads at once on one client are the caller's to avoid.
class QVXCloudSaveClient final : public ICloudSaveClient, public ICloudSaveInternalClient {
public:
    /// Blocks of unchanged saves older than this go with the next upload of their slot.
    static constexpr Platform::TimeSpan StaleBlockAge = Platform::TimeSpan::FromMinutes(5);

    /// A block size below 1024 logs a warning and is replaced by the default. Follows the
    /// client's account from now on (the present one counts at once).
    QVXCloudSaveClient(std::shared_ptr<IGalvoraServicesClient> client, std::int32_t blockSize, LoggerPtr logger);
    ~QVXCloudSaveClient() override;
    QVXCloudSaveClient(const QVXCloudSaveClient&) = delete;
    QVXCloudSaveClient& operator=(const QVXCloudSaveClient&) = delete;

    /// Every storage declaration of the signed-in user, of one collection or (none) of all, in
    /// the server's order: pages of at most 100 until one brings no cursor. The client must
    /// outlive the task.
    static Task<std::vector<ApiStorageDeclaration>> ListStorageDeclarationsAsync(IGalvoraServicesClient& client,
                                                                                 std::optional<std::string> collection,
                                                                                 Token ct);

    Platform::Event<bool>& ConnectionStatusChanged() override { return _connectionStatusChanged; }
    bool Connected() const override { return _connected; }
    std::int32_t BlockSize() const { return _blockSize; }

    using ICloudSaveClient::DownloadCloudSaveAsync;
    using ICloudSaveClient::ListCloudSaveHeadersAsync;
    Task<std::vector<HeaderPtr>> ListCloudSaveHeadersAsync(Token ct = {}) override;
    Task<void> UploadCloudSaveAsync(std::int32_t slot, CloudSaveValue save, CloudSaveValue metadata,
                                    Token ct = {}) override;
    Task<std::string> DownloadCloudSaveAsync(std::int32_t slot, Token ct = {}) override;
    Task<bool> DeleteCloudSaveAsync(std::int32_t slot, Token ct = {}) override;
    Task<void> DeleteAllCloudSavesAsync(Token ct = {}) override;

protected:
    Task<StorageObjects> ReadHeaderObjectsAsync(Token ct) override;
    Task<StorageObjectPtr> ReadHeaderObjectAsync(std::int32_t slot, Token ct) override;
    Task<StorageObjectPtr> ReadLastHeaderObjectAsync(Token ct) override;

private:
    void AssertConnectionReady() const;
    /// The declarations of the collection, page by page, in the server's order.
    Task<std::vector<ApiStorageDeclaration>> ListCloudSaveObjectsAsync(Token ct);
    static WriteStorageObject CreateWriteStorageObject(std::string key, std::string value);
    Task<void> DeleteUselessBlocksAsync(std::int32_t slot, std::int32_t blocksCount, Token ct);
    /// The keys minus those of the running upload.
    std::vector<std::string> WithoutUploading(std::vector<std::string> keys) const;
    void OnAccountChanged(const AccountPtr& account);
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) const;

    std::shared_ptr<IGalvoraServicesClient> _client;
    std::int32_t _blockSize;
    LoggerPtr _logger;
    bool _connected = false;
    std::optional<std::vector<std::string>> _uploadingObjectKeys;
    Platform::Event<bool> _connectionStatusChanged;
    Platform::Subscription _accountSubscription;
};

}  // namespace Galvora
