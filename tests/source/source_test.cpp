// Checks of the source tree that the compiler cannot make: which layer may include which, the icons in use, where
// threads start, and what a failure may pass over.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

namespace tarvel {
namespace {

const QString sources = TARVEL_SOURCE_FOLDER "/src";

QString contentsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

/// Each layer's folder and the layers that it names as used, in the order of src/CMakeLists.txt.
std::vector<std::pair<QString, std::set<QString>>> layersInOrder()
{
    static const QRegularExpression declaration(R"(tarvel_layer\(([\w/]+)([^)]*)\))");
    const QString declarations = contentsOf(sources + "/CMakeLists.txt");
    // A library is named after its folder with '/' as '_', and a folder's own name may hold a '_'.
    std::map<QString, QString> folderOfLibrary;
    for (const auto& match : declaration.globalMatch(declarations))
        folderOfLibrary[QString(match.captured(1)).replace('/', '_')] = match.captured(1);
    std::vector<std::pair<QString, std::set<QString>>> layers;
    for (const auto& match : declaration.globalMatch(declarations)) {
        std::set<QString> uses;
        for (const QString& word : match.captured(2).split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts))
            if (folderOfLibrary.contains(word))
                uses.insert(folderOfLibrary.at(word));
        layers.emplace_back(match.captured(1), uses);
    }
    return layers;
}

std::map<QString, std::set<QString>> declaredLayers()
{
    const auto inOrder = layersInOrder();
    return {inOrder.begin(), inOrder.end()};
}

std::set<QString> reachable(const std::map<QString, std::set<QString>>& layers, const QString& from)
{
    std::set<QString> found;
    std::vector<QString> waiting{from};
    while (!waiting.empty()) {
        const QString layer = waiting.back();
        waiting.pop_back();
        if (!found.insert(layer).second || !layers.contains(layer))
            continue;
        waiting.insert(waiting.end(), layers.at(layer).begin(), layers.at(layer).end());
    }
    return found;
}

/// The deepest layer whose folder holds the path, which is relative to src.
QString layerOf(const std::map<QString, std::set<QString>>& layers, const QString& path)
{
    QString best;
    for (const auto& [folder, uses] : layers)
        if (path.startsWith(folder + '/') && folder.size() > best.size())
            best = folder;
    return best;
}

QStringList sourceFiles()
{
    QStringList files;
    QDirIterator found(sources, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files += found.next();
    files.sort();
    return files;
}

TEST(Sources, IncludeOnlyTheLayersThatTheirOwnUses)
{
    const auto layers = declaredLayers();
    ASSERT_TRUE(layers.contains("core") && layers.contains("app"));
    static const QRegularExpression include(R"(#include "([\w/]+)\.h")");
    QStringList strays;
    for (const QString& path : sourceFiles()) {
        const QString relative = QDir(sources).relativeFilePath(path);
        const QString own = layerOf(layers, relative);
        if (own.isEmpty())
            continue; // the programs' own folder
        const std::set<QString> allowed = reachable(layers, own);
        for (const auto& match : include.globalMatch(contentsOf(path))) {
            const QString used = layerOf(layers, match.captured(1) + ".h");
            if (!used.isEmpty() && !allowed.contains(used))
                strays += relative + " includes " + match.captured(1) + ".h";
        }
    }
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

// So that the uses stay one way: a circle would need a layer that uses one declared after it.
TEST(Sources, LayersUseOnlyThoseDeclaredAboveThem)
{
    std::set<QString> above;
    QStringList strays;
    for (const auto& [folder, uses] : layersInOrder()) {
        for (const QString& used : uses)
            if (!above.contains(used))
                strays += folder + " uses " + used;
        above.insert(folder);
    }
    EXPECT_GT(above.size(), 10u);
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

TEST(Sources, ShowOnlyIconsThatAreBuiltIn)
{
    QSet<QString> builtIn;
    for (const QString& line : contentsOf(TARVEL_SOURCE_FOLDER "/resources/icons.txt").split('\n'))
        if (!line.trimmed().isEmpty())
            builtIn.insert(line.trimmed());
    static const QRegularExpression call(R"((?:withIcon|iconButton|coloured)\(([^;]*))");
    static const QRegularExpression name(R"re("([a-z0-9]+(?:-[a-z0-9]+)*)")re");
    QStringList missing;
    int seen = 0;
    for (const QString& path : sourceFiles()) {
        for (const auto& use : call.globalMatch(contentsOf(path))) {
            for (const auto& icon : name.globalMatch(use.captured(1))) {
                ++seen;
                if (!builtIn.contains(icon.captured(1)))
                    missing += QDir(sources).relativeFilePath(path) + ": " + icon.captured(1);
            }
        }
    }
    EXPECT_GT(seen, 30);
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.join('\n').toStdString();
}

/// The places (a file, header and source as one, relative to src) whose code, without comments and includes, matches.
std::set<QString> placesContaining(const QRegularExpression& code)
{
    static const QRegularExpression aside(R"(//[^\n]*|#include[^\n]*)");
    std::set<QString> places;
    for (const QString& path : sourceFiles())
        if (contentsOf(path).remove(aside).contains(code))
            places.insert(QDir(sources).relativeFilePath(path).section('.', 0, 0));
    return places;
}

/// The places found that a list does not explain, and those that it explains and that are found no more.
QStringList unexplained(const std::set<QString>& found, const std::map<QString, std::string>& explained,
                        const QString& unlisted, const QString& gone)
{
    QStringList strays;
    for (const QString& place : found)
        if (!explained.contains(place))
            strays += place + ' ' + unlisted;
    for (const auto& [place, why] : explained)
        if (!found.contains(place))
            strays += place + ' ' + gone;
    return strays;
}

// Work beside the window's runs on the workers (`Work`), whose heaps are never the window thread's; a thread started
// anywhere else takes the next heap in turn, the window's among them. So each other place (a file, header and source
// as one) says why it starts its own.
const std::map<QString, std::string> threadsOfTheirOwn = {
    {"core/workers", "the workers, and work that finds none of them free"},
    {"store/container", "the check of the whole file after a start, as long as its reading: it would hold a worker"},
    {"store/reads_apart", "the second half of a long scan, beside the first: not yet measured on a worker"},
    {"screens/desk", "the entry's reminder scans, up to four side by side: more than the workers"},
    {"screens/background", "a screen's work under a busy cursor, such as a document: the desk waits for the pool"},
    {"screens/ahead",
     "work begun before its result is wanted, such as the entry's scans, in the pool that its screen gives"},
    {"ui/progress", "a job that the window waits for behind its progress, as long as a backup"},
    {"platform/signs_of_life", "the scanning helper's signs of life, told for as long as its work"},
};

TEST(Sources, StartThreadsOnTheWorkersOrSayWhyNot)
{
    static const QRegularExpression start(
        R"(\bstd::(?:j?thread\b(?!::)|async\b))"
        R"(|\bQThread::create\b|\bQThreadPool\b|\bQtConcurrent\b|public\s+QThread\b)");
    const std::set<QString> starting = placesContaining(start);
    EXPECT_GE(starting.size(), 2u);
    const QStringList strays = unexplained(starting, threadsOfTheirOwn, "starts a thread of its own and says not why",
                                           "starts no thread of its own any more");
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

// The files of the data folder's subfolders are reached for writing through one door, `StoredFiles`, which knows
// which rows name them (`FileStore` writes for it and for the templates' folder alone, as the compiler holds). So each
// other place that writes, moves or removes a file (a file, header and source as one) says where it writes and why
// that is no stored file.
const std::map<QString, std::string> writersBesideTheDoor = {
    {"platform/file_store", "the door's own writes, which only its friends reach"},
    {"platform/folders", "the plain steps that the others take: a whole write, a copy, a move, a folder"},
    {"core/files", "a draft published under a name unless one holds it, for the container and the key"},
    {"store/container", "the container itself, made beside the folder's files"},
    {"store/copies", "a snapshot of the container, in a backup's folder or a restore's safety folder"},
    {"store/writer_note", "the note beside the container of who writes it"},
    {"app/backup", "the backup's own folder, a copy of the data folder elsewhere, or the safety copy of a restore"},
    {"app/backup_contents", "the inventory, in a backup's folder or a restore's safety folder"},
    {"app/restore", "its staging and safety folders, and the key and pictures beside the container; the stored files "
                    "it puts in place through their door"},
    {"platform/camera", "the camera program's hand-off in the data folder's root, which no row names"},
    {"platform/secrets", "the key, in the user's own settings"},
    {"platform/office_programs", "the office suite's private settings folder"},
    {"platform/scan_file", "a scanned file built in memory"},
    {"office/package", "a document written where its caller says: a private folder, or the templates' door"},
    {"office/workbook", "an export written to a private file"},
    {"screens/stored_file", "copies that the user saves into a folder of his choice, outside the data folder"},
};

// Those of them that write where a caller or the user says, or beside the stored files, would reach a stored file but
// for a check or a door that their code calls.
const std::map<QString, QRegularExpression> keptApartByTheirCode = {
    {"app/backup", QRegularExpression(R"(\brequireApartFromTheData\()")},
    {"screens/stored_file", QRegularExpression(R"(\brequireApartFromTheData\()")},
    {"app/restore", QRegularExpression(R"(\.takeRestored\()")},
};

TEST(Sources, WriteTheStoredFilesThroughTheirDoorOrSayWhyNot)
{
    static const QRegularExpression writes(
        R"(\bQFile::(?:remove|rename|copy|link)\b|\bQSaveFile\b|\.removeRecursively\(|\bQDir\b[^;]*\.(?:remove|rename)\()"
        R"(|\b(?:writeWhole|copyWhole|moveOver|copyTree|removeFolder|publishUnlessTaken)\(|\bfs::(?:remove|rename|copy))"
        R"(|std::filesystem::(?:remove|rename|copy|create_hard_link)|\bstd::ofstream\b|\bfopen\(|\bzip_open\()"
        R"(|\bworkbook_new\(|QIODevice::(?:WriteOnly|ReadWrite|Append)|\.remove\(\))");
    const QStringList strays =
        unexplained(placesContaining(writes), writersBesideTheDoor,
                    "writes files beside the door of the stored files and says not why", "writes no files any more");
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
    for (const auto& [place, check] : keptApartByTheirCode) {
        EXPECT_TRUE(writersBesideTheDoor.contains(place)) << place.toStdString();
        EXPECT_THAT(placesContaining(check), testing::Contains(place)) << place.toStdString() << " keeps apart no more";
    }
}

// A step that a failure passes over is lost for good, so none may be what a person did or chose: that is waited for as
// their request, or kept until a busy file is free (`keepWritten`). So each `passOver` names, where it is called, a
// reason of `Unasked` why nobody asked for its step, and each other place that tolerates a failure (a file, header and
// source as one) says why what it passes over is nobody's.
const std::map<QString, std::string> toleratedBesideThePassingOver = {
    {"store/waiting", "`passOver` itself, whose callers say why"},
    {"ui/grid", "whether a cell may be edited, read to mark it: the edit asks again"},
    {"platform/folders", "a private folder of the program's own, removed once it is done with"},
    {"workstation/history", "the packing of a history table, upkeep that no screen waits for"},
    {"workstation/stored_files", "a file stored for a row that failed to name it, whose failure is told"},
    {"workstation/workstation",
     "the files of rows gone for good, removed once no row names them: at worst a stray file"},
    {"app/sign_in", "the entry's own write, which the person waits for: only an older password's hashing and the name "
                    "offered at the next start may fail there without keeping anybody out"},
    {"app/restore", "the copy kept aside for safety, once the restore is in place"},
    {"store/copies", "the lock of a snapshot given back after a failure"},
    {"store/found_ids", "the lock of a read given back after a failure"},
    {"store/statistics", "the lock of the planner's figures given back after a failure"},
    {"store/writing", "the screens told of a committed write, which read it again once they can"},
    {"store/selection", "a list read again to show others' mends, or once the file is free"},
    {"screens/mail_message", "the copy of a file whose row is gone: at worst a stray file"},
    {"screens/attachment", "the copy of a file whose row is gone: at worst a stray file"},
    {"screens/record_list", "a filter that a busy file kept from being made, made again at each freeing until it is"},
};

/// Each reason of `Unasked`, by the comment above it.
std::map<QString, QString> unaskedReasons()
{
    static const QRegularExpression declaration(R"(enum class Unasked \{(.*?)\};)",
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression reason(R"(((?:\s*///[^\n]*)+)\s*(\w+),)");
    std::map<QString, QString> reasons;
    const QString enumeration = declaration.match(contentsOf(sources + "/store/waiting.h")).captured(1);
    for (const auto& match : reason.globalMatch(enumeration))
        reasons[match.captured(2)] = match.captured(1).remove(QStringLiteral("///")).simplified();
    return reasons;
}

TEST(Sources, PassOverOnlyWhatNobodyAskedFor)
{
    const std::map<QString, QString> reasons = unaskedReasons();
    ASSERT_GE(reasons.size(), 2u);
    static const QRegularExpression passing(R"(\bpassOver\((?!Unasked,)(Unasked::(\w+))?)");
    static const QRegularExpression comment(R"(//[^\n]*)");
    std::set<QString> given;
    QStringList strays;
    for (const QString& path : sourceFiles()) {
        for (const auto& call : passing.globalMatch(contentsOf(path).remove(comment))) {
            if (call.captured(2).isEmpty())
                strays += QDir(sources).relativeFilePath(path) + " passes a step over and names not why";
            given.insert(call.captured(2));
        }
    }
    for (const auto& [name, why] : reasons)
        if (!given.contains(name))
            strays += "Unasked::" + name + " is a reason that nothing gives any more";

    // A reason that tells of a person's act is none for passing it over.
    static const QRegularExpression act(R"(\b(?:cho(?:se|sen|ice|ose)|drag|typed|typing|attach|picked|went|remember))",
                                        QRegularExpression::CaseInsensitiveOption);
    for (const auto& [name, why] : reasons)
        if (why.contains(act))
            strays += "Unasked::" + name + " names a person's act: " + why;
    static const QRegularExpression tolerating(R"(\btolerate\((?!Step\b))");
    for (const auto& [place, why] : toleratedBesideThePassingOver)
        if (QString::fromStdString(why).contains(act))
            strays += place + " tolerates what names a person's act: " + QString::fromStdString(why);
    strays += unexplained(placesContaining(tolerating), toleratedBesideThePassingOver,
                          "tolerates a failure and says not why nobody asked for what it passes over",
                          "tolerates no failure any more");
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

// A run ends in one place, `endRun`, which first writes what a person did and the file does not hold yet: the values
// typed and not taken over, the write that waits, the kept values and the event log's rows. An exit, a quit of the
// application or an abort anywhere else would drop them, so each other place that ends a process says why.
const std::map<QString, std::string> endsBesideTheAccount = {
    {"store/pending", "the end itself, once what is pending is written or named"},
    {"platform/scan_helper/scanner_helper", "the scanning helper, a process of its own that writes nothing of ours, "
                                            "once the program that it answers has gone"},
};

TEST(Sources, EndTheRunOnlyOnceWhatIsPendingIsWrittenOrSayWhyNot)
{
    static const QRegularExpression ends(
        R"(\b(?:QCoreApplication|QGuiApplication|QApplication|qApp)\s*(?:::|->)\s*(?:exit|quit)\b)"
        R"(|(?:^|[^\w.>:])(?:std::|::)?(?:exit|_exit|_Exit|quick_exit|abort|terminate)\s*\()");
    const QStringList strays =
        unexplained(placesContaining(ends), endsBesideTheAccount,
                    "ends the run beside the account of what is pending and says not why", "ends no run any more");
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
}

} // namespace
} // namespace tarvel
