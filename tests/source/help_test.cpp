// The guide quotes in «» only what the program itself shows, so that a renamed or removed text cannot stay in it.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace tarvel {
namespace {

QString contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QStringList filesIn(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator found(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files += found.next();
    files.sort();
    return files;
}

/// Every string literal of the program, its spaces run together as the guide's renderer runs them.
QStringList programTexts()
{
    // A char literal is matched first, so that '"' does not open a string.
    static const QRegularExpression literal(R"re('(?:\\.|[^'\\\n])'|"((?:\\.|[^"\\\n])*)")re");
    QStringList texts;
    for (const QString& path : filesIn(TARVEL_SOURCE_FOLDER "/src", {"*.cpp", "*.h"}))
        for (const auto& match : literal.globalMatch(contentsOf(path)))
            if (match.hasCaptured(1))
                texts += match.captured(1).simplified();
    return texts;
}

/// Captions that the program makes up from texts of its own, and those texts.
const QHash<QString, QStringList> joined{
    {"Файлы Office (2)", {"Файлы Office"}}, // the count of the records behind the button
    {"Печать в OO Writer", {"Печать", "в OO Writer"}}, // a list of the personnel file, and the office suite
    {"Печать в MS Word", {"Печать", "в MS Word"}},
};

/// Pieces of the quote that the program must have; "…" stands for what it fills in, such as a name or a number.
QStringList piecesOf(const QString& quote)
{
    if (joined.contains(quote.simplified()))
        return joined.value(quote.simplified());
    QStringList pieces;
    for (const QString& piece : quote.simplified().split(u'…'))
        if (!piece.trimmed().isEmpty())
            pieces += piece.trimmed();
    return pieces;
}

TEST(Help, QuotesOnlyTextsThatTheProgramShows)
{
    const QStringList texts = programTexts();
    ASSERT_GT(texts.size(), 1000);
    const auto shown = [&texts](const QString& piece) {
        return std::ranges::any_of(texts, [&piece](const QString& text) { return text.contains(piece); });
    };
    static const QRegularExpression quoted("«([^»]*)»");
    QStringList missing;
    int seen = 0;
    for (const QString& path : filesIn(TARVEL_SOURCE_FOLDER "/resources/help", {"*.md"})) {
        for (const auto& quote : quoted.globalMatch(contentsOf(path))) {
            ++seen;
            for (const QString& piece : piecesOf(quote.captured(1)))
                if (!shown(piece))
                    missing += QFileInfo(path).fileName() + ": «" + piece + "»";
        }
    }
    EXPECT_GT(seen, 300);
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.join('\n').toStdString();
}

// The contents are sorted by file name, so a topic's number is its place there, which two topics cannot share.
TEST(Help, NumbersEachTopicForAPlaceOfItsOwn)
{
    static const QRegularExpression numbered(R"(^(\d+)-[a-z0-9-]+\.md$)");
    QHash<QString, QString> topics;
    for (const QString& path : filesIn(TARVEL_SOURCE_FOLDER "/resources/help", {"*.md"})) {
        const QString name = QFileInfo(path).fileName();
        const QRegularExpressionMatch match = numbered.match(name);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        EXPECT_FALSE(topics.contains(match.captured(1)))
            << name.toStdString() << " takes the place of " << topics.value(match.captured(1)).toStdString();
        topics.insert(match.captured(1), name);
    }
    EXPECT_GT(topics.size(), 10);
}

} // namespace
} // namespace tarvel
