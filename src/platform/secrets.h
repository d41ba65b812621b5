#pragma once

#include "core/data_root.h"

namespace tarvel {

// Passwords that are only ever compared. The blanks around a password are no part of it.

/// A salted Argon2id hash. Slow by design: a tenth of a second or so.
QString hashPassword(const QString& password);
/// False, too, when `hash` is empty or is no hash at all.
bool verifyPassword(const QString& hash, const QString& password);
/// Tells a hash from a password that an older version kept in the clear.
bool isPasswordHash(const QString& stored);

/// Encrypts the secrets that the program must read back, such as the mail password, with the data folder's key.
class Vault {
public:
    explicit Vault(const QString& dataFolder);

    /// The text to store. Empty text stays empty, so that "no secret" can be told without the key.
    QString encrypt(const QString& secret) const;
    /// Text that was never encrypted is returned as it is. Throws when the key is missing or is another folder's.
    QString decrypt(const QString& stored) const;
    static bool isEncrypted(const QString& stored);

private:
    void createKey() const;
    QByteArray readKey() const;

    DataRoot m_root; // the key lies there, made with the first secret
};

} // namespace tarvel
