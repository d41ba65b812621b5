#include "platform/file_store.h"

#include "core/error.h"
#include "platform/folders.h"
#include "support/printing.h"

#include <QLockFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>

namespace tarvel {
namespace {

TEST(DraftFolders, AreKeptFromAnotherWriterButNotByALockThatAKilledOneLeftEmpty)
{
    const QTemporaryDir parent;
    const QString path = parent.filePath("draft");
    {
        const DraftFolder first(path);
        EXPECT_THAT([&] { DraftFolder second(path); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("сейчас пишет другое рабочее место")));
    }
    writeWhole(path + ".lock", {}); // as a program killed between making the lock file and writing into it
    EXPECT_NO_THROW(DraftFolder again(path));

    // A program killed as it cleared such a lock leaves its own, half made, beside the one it cleared.
    if (const pid_t child = fork(); child == 0) {
        QLockFile left(path + ".lock");
        _exit(left.tryLock() ? 0 : 1);
    } else {
        int status = -1;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
    }
    writeWhole(path + ".lock.rmlock", {});
    EXPECT_NO_THROW(DraftFolder again(path));
}

} // namespace
} // namespace tarvel
