// Checks of the source tree that the compiler cannot make: which layer may include which, the icons in use, where
// threads start, and what a failure may pass over.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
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

// A header of tables that the schema lacks still enrols them in a program that links its register, and in no other.
TEST(Sources, IncludeEveryHeaderOfTablesInTheSchema)
{
    static const QRegularExpression table(R"(\bconst Table table\{)");
    const QString schema = contentsOf(sources + "/data/schema.cpp");
    QStringList missing;
    int seen = 0;
    QDirIterator found(sources + "/data", {"*.h"}, QDir::Files);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!table.match(contentsOf(path)).hasMatch())
            continue;
        ++seen;
        if (!schema.contains("#include \"data/" + QFileInfo(path).fileName() + '"'))
            missing += QFileInfo(path).fileName();
    }
    EXPECT_GT(seen, 20);
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.join('\n').toStdString();
}

// Qt 6.8 refuses at compile time to find children of a class that does not declare Q_OBJECT, where 6.4 finds them.
TEST(Sources, FindChildrenOnlyOfClassesThatDeclareQObject)
{
    static const QRegularExpression found(R"(findChild(?:ren)?<(?:tarvel::)?(\w+)\s*\*>)");
    QString code;
    for (const QString& folder : {QStringLiteral("/src"), QStringLiteral("/tests"), QStringLiteral("/tools")}) {
        QDirIterator file(TARVEL_SOURCE_FOLDER + folder, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (file.hasNext())
            code += contentsOf(file.next());
    }
    QStringList missing;
    int seen = 0;
    for (const QRegularExpressionMatch& use : found.globalMatch(code)) {
        const QString name = use.captured(1);
        const QRegularExpression defined("(?:^|\\n)\\s*(?:class|struct) " + name + "\\b[^;{]*\\{");
        const QRegularExpressionMatch definition = defined.match(code);
        if (!definition.hasMatch())
            continue; // Qt's own, or a template's parameter
        ++seen;
        const QString body = code.mid(definition.capturedEnd()).trimmed();
        if (!body.startsWith("Q_OBJECT") && !missing.contains(name))
            missing += name;
    }
    EXPECT_GT(seen, 3);
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.join('\n').toStdString();
}

// A folder of tests that no line builds would pass by never running.
TEST(Sources, BuildEveryFolderOfTests)
{
    const QString tests = TARVEL_SOURCE_FOLDER "/tests";
    const QString lines = contentsOf(tests + "/CMakeLists.txt");
    QStringList missing;
    QDirIterator found(tests, {"*_test.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString folder = QDir(tests).relativeFilePath(QFileInfo(found.next()).path());
        if (folder != "support" && !lines.contains("tarvel_tests(" + folder + ' ') && !missing.contains(folder))
            missing += folder;
    }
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
template <class Why>
QStringList unexplained(const std::set<QString>& found, const std::map<QString, Why>& explained,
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
    {"ui/wait_notice",
     "a job that the window waits for quietly, such as the opening of the data, which may wait on the "
     "file for as long as another workstation holds it"},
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

// The data folder's tree has two doors: `FileStore`, to the subfolders, which writes for `StoredFiles` and the
// templates' door alone (its friends, as the compiler holds), and `DataRoot`, to what lies beside them.
const std::set<QString> doorsOfTheData = {"platform/file_store", "core/data_root"};

/// Why a place beside the doors writes outside the data folder's tree, or only into a folder that a door hands out
/// or that is checked apart from the data; and what in its code shows so, each pattern of which it matches. A place
/// that writes where its callers say names instead the call by which they reach it, and they are found by that.
struct Beside {
    std::string why;
    QStringList shownBy;
    QString reachedBy = {};
};

// Each other place (a file, header and source as one) that writes, copies, moves or removes a file or a folder, or
// calls one of those that write where their callers say.
const std::map<QString, Beside> writersBesideTheDoors = {
    {"platform/folders",
     {"the plain steps that the doors and the places here take, where their callers say",
      {},
      R"(\b(?:moveOver|copyTree|removeFolder|createFolder|replaceFolder)\(|\bDraftFolder\b)"}},
    {"store/connection",
     {"SQLite's own writes: a container only where its caller asks to create one", {}, R"(Mode::Create\b)"}},
    {"store/copies",
     {"a snapshot where its caller says; the draft of a restored container from the root's door",
      {R"(\.newContainerDraft\()"},
      R"(\.snapshot\()"}},
    {"office/package", {"a document's package, written where its caller says", {}, R"(\bwritePackage\()"}},
    {"office/document",
     {"a document, written where its caller says", {}, R"(\b(?:document|fromMarkup\([^;]*\))\.save\()"}},
    {"office/workbook", {"a workbook, written where its caller says", {}, R"(\bwriteWorkbook\()"}},
    {"office/templates",
     {"documents made in private temporary folders, and put into the templates' folder through its door",
      {R"(class Scratch : public QTemporaryDir\b)", R"(\bm_door\.putMissing\()", R"(\bm_door\.storeOwn\()"}}},
    {"screens/office_output",
     {"documents that the user is handed unsaved, each in a private temporary folder",
      {R"(QTemporaryDir \w+\(QDir::temp\(\))"}}},
    {"platform/office_programs",
     {"the office suite's private settings in the user's cache, and its conversions where their callers say",
      {R"(QStandardPaths::GenericCacheLocation)", R"(\bQTemporaryDir m_folder\b)"},
      R"(\bconvertDocument\()"}},
    {"platform/scan_file", {"a scanned file built in memory", {R"(\bQBuffer m_buffer\b)"}}},
    {"screens/stored_file",
     {"copies that the user saves into a folder of his choice, refused where it touches the data",
      {R"(\brequireApartFromTheData\()"}}},
    {"app/backup",
     {"the backup's own folder, refused where it touches the data, and a copy of the data where its caller says",
      {R"(\brequireApartFromTheData\()"},
      R"(\bcopyData\()"}},
    {"app/backup_contents",
     {"the inventory of a copy of the data, where its caller says", {}, R"(\binventory\.save\()"}},
    {"app/restore",
     {"its staging and safety folders, which the root's door hands out; the files it puts in place through the doors",
      {R"(\bDraftFolder \w+\(root\.stagingPath\(\)\))", R"(\broot\.unusedSafetyFolder\()",
       R"(\bcopyData\(data, safety\b)", R"(\.takeRestored\()", R"(\broot\.moveInRestored\()"}}},
};

TEST(Sources, WriteTheDataFolderThroughItsDoorsOrSayWhyNot)
{
    QString writes =
        R"(\bQFile::(?:remove|rename|copy|link)\b|\bQSaveFile\b|\.removeRecursively\(|\.(?:rename|mkpath|mkdir)\()"
        R"(|\bQDir\b[^;]*\.(?:remove|rmdir|rmpath)\(|\.remove\(\)|QIODevice::(?:WriteOnly|ReadWrite|Append|NewOnly))"
        R"(|\b(?:fs|std::filesystem)::(?:remove|rename|copy|create)|\bstd::ofstream\b|\bfopen\(|\bO_(?:CREAT|WRONLY|RDWR)\b)"
        R"(|\bQTemporary(?:Dir|File)\b|\bzip_open\(|\bworkbook_new|\b(?:writeWhole|copyWhole)\()";
    for (const auto& [place, beside] : writersBesideTheDoors) {
        EXPECT_FALSE(beside.shownBy.isEmpty() && beside.reachedBy.isEmpty()) << place.toStdString() << " shows nothing";
        if (!beside.reachedBy.isEmpty())
            writes += '|' + beside.reachedBy;
    }
    std::set<QString> found = placesContaining(QRegularExpression(writes));
    for (const QString& door : doorsOfTheData)
        EXPECT_EQ(found.erase(door), 1u) << door.toStdString() << " is a door that writes nothing";
    const QStringList strays =
        unexplained(found, writersBesideTheDoors, "writes files beside the data folder's doors and says not why",
                    "writes no files any more");
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
    for (const auto& [place, beside] : writersBesideTheDoors) {
        for (const QString& pattern : beside.shownBy) {
            EXPECT_THAT(placesContaining(QRegularExpression(pattern)), testing::Contains(place))
                << place.toStdString() << " no longer shows where it writes: " << pattern.toStdString();
        }
    }
}

// Every place where a person points at a file or a folder (the choosers, the print dialog's file) either reads what is
// chosen, or checks it apart from the data folder's tree before anything is written there (`requireApartFromTheData`,
// which the checks named here reach); and what it does with the chosen path shows so.
const std::map<QString, Beside> choosersOfPaths = {
    {"ui/messages",
     {"the choosers themselves: a file that is there, or a folder, for the callers found here",
      {R"(setFileMode\(QFileDialog::ExistingFile\))", R"(setFileMode\(QFileDialog::Directory\))"}}},
    {"ui/report",
     {"the print dialog, whose file is checked against every open data folder",
      {R"(\brequireApartFromOpenData\(choice\.printer\(\)->outputFileName\(\)\))"}}},
    {"app/backup_screens",
     {"the backup's folder, checked apart from the data; the folder that a restore reads",
      {R"(\bcheckDestination\(data, destination\))", R"(\bexamine\(data, chosen\b)"}}},
    {"screens/page_output",
     {"the folder of saved copies, checked apart from the data", {R"(\brequireCopyFolder\(store, chosen\.folder\))"}}},
    {"platform/scan_file", {"a scan's document, written in memory", {R"(\bQPdfWriter m_writer\{&m_buffer\})"}}},
    {"screens/attachment", {"a file read into the door", {R"(\bContent::copyOf\(\*path\))"}}},
    {"screens/office_files", {"a file read into the door", {R"(\bContent::copyOf\(\*path\))"}}},
    {"claims/instance_page", {"a file read into the door", {R"(\bContent::copyOf\(\*path\))"}}},
    {"screens/record_mail", {"a file read as a letter's attachment", {R"(\bmessage\.addFile\(\*path\))"}}},
    {"app/general_settings", {"the program that opens files, which is only started", {R"(\bvideos::n1, \*program\b)"}}},
    {"employees/personnel_file/additional_information",
     {"a file linked where it lies, or read into the door where it lies in the data",
      {R"(\bisApartFromTheData\(desk\.pth\.path\(\), \*path, Chosen::file\))", R"(\bstored\.insertCopyOf\(\*path\))"}}},
};

TEST(Sources, CheckEveryChosenPathApartFromTheDataOrSayWhyNot)
{
    static const QRegularExpression chooses(
        R"(\bQFileDialog\b|\bQPrintDialog\b|\bQPdfWriter\b|\bchoose(?:File|Folder)\(|\b(?:outputFileName|setOutputFileName)\b)");
    const std::set<QString> found = placesContaining(chooses);
    const QStringList strays =
        unexplained(found, choosersOfPaths, "lets a person choose a path and says not how it is checked",
                    "chooses no path any more");
    EXPECT_THAT(strays, testing::IsEmpty()) << strays.join('\n').toStdString();
    static const QRegularExpression saving(R"(\bAcceptSave\b|\bgetSave\w+\(|\bQFileDialog::AnyFile\b)");
    EXPECT_THAT(placesContaining(saving), testing::IsEmpty()) << "a chooser of a new file needs the check";
    for (const auto& [place, beside] : choosersOfPaths) {
        for (const QString& pattern : beside.shownBy) {
            EXPECT_THAT(placesContaining(QRegularExpression(pattern)), testing::Contains(place))
                << place.toStdString()
                << " no longer shows what it does with the chosen path: " << pattern.toStdString();
        }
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
    {"app/restore", "the copy kept aside for safety, once the restore is in place, and what a restore cut short left, "
                    "which the next start clears again"},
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

// One past the highest number stored wraps round to a number far below where another program left the highest at the
// end of its range; `numberAfter` refuses it there, and so is the one way to it.
TEST(Sources, NumberOnePastTheHighestOnlyThroughItsDoor)
{
    static const QRegularExpression pastTheHighest(R"(\.max\((?:[^;]*)\)\s*\+\s*1\b(?!LL))");
    const std::set<QString> found = placesContaining(pastTheHighest);
    EXPECT_THAT(found, testing::IsEmpty()) << QStringList(found.begin(), found.end()).join('\n').toStdString();
}

// Each of the store's files holds one job, and one that grows past this has taken on a second.
TEST(Sources, KeepEachOfTheStoresFilesUnderItsLimit)
{
    constexpr int mostLines = 550;
    QStringList over;
    int seen = 0;
    for (const QString& path : sourceFiles()) {
        const QString relative = QDir(sources).relativeFilePath(path);
        if (!relative.startsWith("store/"))
            continue;
        ++seen;
        if (const auto lines = contentsOf(path).count('\n'); lines > mostLines)
            over += relative + QString(": %1 lines").arg(lines);
    }
    EXPECT_GT(seen, 20);
    EXPECT_THAT(over, testing::IsEmpty()) << over.join('\n').toStdString();
}

// A run ends in one place, `endRun`, which first writes what a person did and the file does not hold yet: the values
// typed and not taken over, the write that waits, the kept values and the event log's rows. An exit, a quit of the
// application or an abort anywhere else would drop them, so each other place that ends a process says why.
const std::map<QString, std::string> endsBesideTheAccount = {
    {"app/end_of_run", "the end itself, once what is pending is written or named"},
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
