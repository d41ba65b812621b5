/*
 * Checks password hashes and the Vault, which encrypts texts with a key kept in a folder. Vault
 * objects are mostly made afresh for each call, so whatever they share must come from that folder,
 * as between workstations. The last test lets eight threads ask for the first key at the same
 * moment.
 */
#include "platform/secrets.h"

#include "core/error.h"
#include "support/printing.h"

#include <QTemporaryDir>

#include <future>
#include <latch>

namespace tarvel {
namespace {

using testing::Not;

TEST(Password, IsKeptAsASaltedHash)
{
    const QString hash = hashPassword(" Пароль 1 ");

    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_NE(hash, hashPassword("Пароль 1"));
    // The password was hashed with blanks around it and is accepted without them, so they do not
    // count, though letter case does.
    EXPECT_TRUE(verifyPassword(hash, "Пароль 1"));
    EXPECT_FALSE(verifyPassword(hash, "пароль 1"));
    EXPECT_FALSE(verifyPassword(hash, hash));
}

TEST(Password, ClearTextIsNoHash)
{
    for (const char* stored : {"", "secret1"}) {
        EXPECT_FALSE(isPasswordHash(stored));
        EXPECT_FALSE(verifyPassword(stored, stored));
    }
}

TEST(Vault, AnotherWorkstationReadsTheSecretBack)
{
    const QTemporaryDir folder;
    const QString stored = Vault(folder.path()).encrypt("тайна secret");

    EXPECT_THAT(stored, Not(Mentions("тайна")));
    // The same text under the same key gives another result each time, so equal secrets cannot be
    // told by comparing them.
    EXPECT_NE(stored, Vault(folder.path()).encrypt("тайна secret"));
    EXPECT_EQ(Vault(folder.path()).decrypt(stored), "тайна secret");
}

TEST(Vault, EmptyAndClearTextsNeedNoKey)
{
    const QTemporaryDir folder;
    const Vault vault(folder.path());

    EXPECT_EQ(vault.encrypt(""), "");
    EXPECT_EQ(vault.decrypt(""), "");
    // A text that was never encrypted comes back as it is.
    EXPECT_EQ(vault.decrypt("старый пароль"), "старый пароль");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(Vault, RefusesAMissingOrWrongKeyAndACutText)
{
    const QTemporaryDir ours;
    const QTemporaryDir theirs;
    const QString stored = Vault(ours.path()).encrypt("тайна");

    EXPECT_THROW(Vault(theirs.path()).decrypt(stored), Error);
    // This first encryption makes a key in the second folder, turning the missing key of the line
    // above into a wrong one.
    Vault(theirs.path()).encrypt("другая");
    EXPECT_THROW(Vault(theirs.path()).decrypt(stored), Error);
    EXPECT_THROW(Vault(ours.path()).decrypt(stored.left(20)), Error);
}

TEST(Vault, RacingWorkstationsAgreeOnOneKey)
{
    const QTemporaryDir folder;
    const Vault vault(folder.path());
    std::vector<std::future<QString>> racers(8);
    std::latch start(std::ssize(racers));
    for (auto& racer : racers) {
        racer = std::async(std::launch::async, [&] {
            // Holds the threads until all eight have arrived, so that they look for the key
            // together.
            start.arrive_and_wait();
            return vault.encrypt("тайна");
        });
    }
    // All threads must be done before a get() can throw: the latch is destroyed before the
    // futures, and a thread still running could touch it.
    for (auto& racer : racers)
        racer.wait();

    for (auto& racer : racers)
        EXPECT_EQ(vault.decrypt(racer.get()), "тайна");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{keyFileName});
}

} // namespace
} // namespace tarvel
