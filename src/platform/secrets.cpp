/*
 * Keeps two kinds of secret with libsodium. Passwords that are only compared become one-way
 * hashes, while those the program must read back are sealed by `Vault` with a key from the data
 * folder. A sealed secret is stored as a mark followed by the Base64 of nonce and box, and the
 * mark alone tells it from plain text. The key file is read anew for each secret, and failures
 * come out as an Error.
 */
#include "platform/secrets.h"

#include "core/error.h"

#include <QFile>

#include <sodium.h>

namespace tarvel {
namespace {

constexpr QLatin1String encryptedMark("$secretbox$");
constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tagSize = crypto_secretbox_MACBYTES;

void startSodium()
{
    // Gives 1 when the library is already running, so calling this before each use does no harm;
    // only a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("Не удалось запустить библиотеку шифрования.");
}

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray random(size, Qt::Uninitialized);
    randombytes_buf(random.data(), size_t(size));
    return random;
}

} // namespace

QString hashPassword(const QString& password)
{
    startSodium();
    const QByteArray text = password.trimmed().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The result is text holding the salt and the cost limits beside the hash, so checking needs
    // nothing else. The salt is new each time: equal passwords give different texts, which must be
    // compared through `verifyPassword`.
    if (crypto_pwhash_str_alg(hash, text.constData(), size_t(text.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Error("Не удалось сохранить пароль: недостаточно памяти.");
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    if (!isPasswordHash(hash))
        return false;
    startSodium();
    const QByteArray text = password.trimmed().toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), text.constData(), size_t(text.size())) == 0;
}

bool isPasswordHash(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

Vault::Vault(const QString& dataFolder) : m_root(dataFolder) {}

QString Vault::encrypt(const QString& secret) const
{
    if (secret.isEmpty())
        return {};
    startSodium();
    if (!QFile::exists(m_root.keyPath()))
        createKey();

    // Read back from the file even when just created, so the secret is sealed with the key that
    // later readings will find.
    QByteArray key = readKey();
    QByteArray text = secret.toUtf8();
    QByteArray nonce = randomBytes(nonceSize);
    // An 8-byte secret gives a box of 16 + 8 bytes; with the 24-byte nonce before it that is 48
    // bytes, or 64 Base64 characters after the mark. The nonce is no secret but must be new for
    // each text under one key.
    QByteArray box(tagSize + text.size(), Qt::Uninitialized);
    crypto_secretbox_easy(bytes(box), bytes(text), size_t(text.size()), bytes(nonce), bytes(key));
    return encryptedMark + QString::fromLatin1((nonce + box).toBase64());
}

QString Vault::decrypt(const QString& stored) const
{
    if (!isEncrypted(stored))
        return stored;
    startSodium();

    QByteArray key = readKey();
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(encryptedMark.size()).toLatin1());
    QByteArray nonce = sealed.left(nonceSize);
    QByteArray box = sealed.mid(nonceSize);
    // A cut text may be shorter than the tag, which would make the size below negative. Opening
    // also checks the tag, so a wrong key or an altered text ends in the Error and never in
    // garbage.
    if (box.size() >= tagSize) {
        QByteArray text(box.size() - tagSize, Qt::Uninitialized);
        if (crypto_secretbox_open_easy(bytes(text), bytes(box), size_t(box.size()), bytes(nonce), bytes(key)) == 0)
            return QString::fromUtf8(text);
    }
    throw Error(QString("Сохранённый пароль не удалось расшифровать ключом «%1». Введите пароль в настройках заново.")
                    .arg(m_root.keyPath()));
}

bool Vault::isEncrypted(const QString& stored)
{
    return stored.startsWith(encryptedMark);
}

void Vault::createKey() const
{
    m_root.publishKey(randomBytes(keySize));
}

QByteArray Vault::readKey() const
{
    QFile file(m_root.keyPath());
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QString("Не удалось прочитать файл ключа «%1»: %2").arg(m_root.keyPath(), file.errorString()));
    // Asks for one byte more than a key has, so that a file that is too long is noticed as well as
    // one that is too short.
    QByteArray key = file.read(keySize + 1);
    if (key.size() != keySize)
        throw Error(QString("Файл ключа «%1» повреждён. Удалите его и введите пароли в настройках заново.")
                        .arg(m_root.keyPath()));
    return key;
}

} // namespace tarvel
