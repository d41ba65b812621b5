#pragma once

#include "platform/letter.h"

#include <chrono>
#include <optional>
#include <stop_token>

namespace tarvel {

struct MailServer {
    enum class Security { None, StartTls, ImplicitTls };
    struct Account {
        QString user;
        QString password;
    };

    /// What the one SSL switch of the settings means: TLS from the first byte on port 465, elsewhere STARTTLS.
    static Security securityFor(bool ssl, int port);

    QString host;
    int port = 25;
    /// TLS, once asked for, is required, and the server's certificate is verified.
    Security security = Security::None;
    std::optional<Account> account = {};
    /// How long the server may keep silent at any step.
    std::chrono::seconds patience{30};
    /// A PEM file of the authorities to trust, in place of the system's.
    QString authorities = {};
};

/// Hands the letter to the server for all of its recipients, or throws. Blocks, and may be called on any thread; a
/// stop asked for has it give up soon.
void sendMail(const MailServer& server, const Letter& letter, std::stop_token stop = {});

} // namespace tarvel
