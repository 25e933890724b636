#pragma once
// What the mail service is configured with.
#include <memory>
#include <vector>

#include "framework/LoggerUtils.h"
#include "mail/IMailProvider.h"

namespace Wendax::Mail {

struct MailServiceConfig {
    bool Enabled = true;
    /// Configured, run and synchronised in this order.
    std::vector<std::shared_ptr<IMailProvider>> Providers;
    Loggers::LoggerList Loggers;
};

}  // namespace Wendax::Mail
