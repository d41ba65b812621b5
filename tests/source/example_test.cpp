// The page on adding a register writes out the register of fines that tests/example builds and tests: each block of the
// page headed by a path there is that file whole, and each file there has its block, so that the two cannot drift
// apart.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <map>

namespace tarvel {
namespace {

const QString example = "tests/example/";

QString contentsOf(const QString& path)
{
    QFile file(QDir(TARVEL_SOURCE_FOLDER).filePath(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

/// The page's blocks that are headed by a path in the example, by that path, as the page shows them.
std::multimap<QString, QString> shownFiles()
{
    static const QRegularExpression block(R"(^```[a-z]*\n(?://|#) (tests/example/\S+)\n(.*?)^```$)",
                                          QRegularExpression::MultilineOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    std::multimap<QString, QString> shown;
    for (const auto& match : block.globalMatch(contentsOf("docs/registers.md")))
        shown.emplace(match.captured(1), match.captured(2));
    return shown;
}

TEST(RegistersPage, ShowsEveryFileOfTheExampleRegisterWholeAsItIs)
{
    const std::multimap<QString, QString> shown = shownFiles();
    QStringList files;
    QDirIterator found(QDir(TARVEL_SOURCE_FOLDER).filePath(example), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files += QDir(TARVEL_SOURCE_FOLDER).relativeFilePath(found.next());
    ASSERT_GT(files.size(), 10);
    for (const QString& path : files) {
        EXPECT_EQ(shown.count(path), 1u) << path.toStdString() << " should have one block on the page";
        if (shown.contains(path)) {
            EXPECT_EQ(shown.find(path)->second, contentsOf(path)) << path.toStdString();
        }
    }
    for (const auto& [path, text] : shown)
        EXPECT_TRUE(files.contains(path)) << path.toStdString() << " is shown but is no file of the example";
}

} // namespace
} // namespace tarvel
