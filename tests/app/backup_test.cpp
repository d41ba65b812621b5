/*
 * Checks that a backup is a picture of one moment, that a restore brings it back whole or changes
 * nothing, and that neither leaves remains behind. `work` plays a busy workstation and keeps a
 * relation that any true snapshot must show: as many complaints as assignments, and for every
 * image named a file whose content follows from its name. complaintsInBackup restores the backup
 * into a new folder and tests that relation there. Kills and limits on file size are applied in
 * child processes, as they would otherwise end or hamper the test program itself.
 */
#include "app/backup.h"

#include "app/data_folder.h"
#include "app/restore.h"
#include "core/data_root.h"
#include "core/text.h"
#include "data/assignments.h"
#include "data/complaints.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "platform/folders.h"
#include "platform/secrets.h"
#include "support/child_process.h"
#include "support/planted.h"
#include "support/workstation_test.h"
#include "workstation/stored_files.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvel::app {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Progress unwatched = [](const QString&, int, int) {};

// A file that cannot be opened yields a text of its own, so that it differs from an empty file and
// can be expected by name in a comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(no file)";
}

// The keys are paths relative to the folder, in sorted order, so two pictures of a folder can be
// compared as a whole and their names listed in a fixed order.
QMap<QString, QByteArray> everyFileIn(const QDir& folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator entry(folder.path(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();) {
        const QString path = entry.next();
        files[folder.relativeFilePath(path)] = contentOf(path);
    }
    return files;
}

pid_t inAnotherProcess(const Action& work)
{
    return inChildProcess(work);
}

// Waits for the child, so that afterwards it surely writes nothing more. A status of 0 means a
// normal exit with code 0; a signal and an error code both count as a failure.
bool endsWell(pid_t child)
{
    int status = -1;
    return waitpid(child, &status, 0) == child && status == 0;
}

// Makes writes fail as on a full disk. The limit holds for each file separately, not for their
// sum. SIGXFSZ is ignored because it would end the process, whereas now the write that goes too
// far returns an error. The limit stays for the rest of the process, so it is set only in
// children.
void limitFilesTo(rlim_t bytes)
{
    const rlimit limit{bytes, RLIM_INFINITY};
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Files a complaint with an image and an assignment of the same number, and takes the image off an older complaint.
void work(Store& db, const QDir& data)
{
    const FileStore photos(data.path(), Folder::photos);
    const int number = db.numbers().next(lastn18);
    const QString image = digits(number) + ".jpg";
    // The file is there before the row that names it is written, so a snapshot at any moment finds
    // the image of every complaint it holds.
    plant(photos, image, image.toUtf8().repeated(1000));
    // Both inserts and the update go in one transaction: between them the two tables would differ
    // by a row, which a backup could catch.
    const Row older = db.transaction([&] {
        db.insert(shall::table, {{shall::nreg, number}, {shall::pdf, image}});
        db.insert(poruch::table, {{poruch::npor, number}});
        const Query withImage = from(shall::table).where(!isEmpty(shall::pdf));
        // Counted with the new complaint included: with six the oldest gives up its image, so five
        // at most are left with one.
        const Row oldest = db.count(withImage) > 5 ? db.first(withImage) : Row();
        if (oldest)
            db.update(oldest.id(), {{shall::pdf, QString()}});
        return oldest;
    });
    // The reverse of filing: the file goes only once no row names it any longer.
    if (older)
        unplant(photos, older[shall::pdf]);
}

class Backup : public DataFolderTest {
protected:
    // Every test therefore starts with complaint 1, its image 1.jpg and assignment 1, which the
    // expected counts and names below rely on.
    Backup() { work(db, data); }

    void backUp(const Progress& progress = unwatched) { makeBackup(data, destination, clock, progress); }

    // The source is examined before anything in the target is touched. The path returned is that
    // of the copy of the former data, from which the restore can itself be undone.
    QString restoreInto(const QDir& target, const QDir& source, const Progress& progress = unwatched)
    {
        return restore(target, examine(target, source, unwatched), clock, progress).safetyCopy;
    }

    /// Restores the backup into a new data folder, checks that it is of one moment, and counts its complaints.
    int complaintsInBackup()
    {
        // A folder of its own, so that looking into a backup does not alter the data that the test
        // goes on with.
        const QTemporaryDir empty;
        const QString container = createDataFolder(empty.path());
        restoreInto(empty.path(), backup);
        const Store restored(container, wholeSchema());
        // `work` adds to both tables in one transaction, so unequal counts mean a snapshot that
        // cut one in half.
        EXPECT_EQ(restored.count(shall::table), restored.count(poruch::table));
        for (const Row& complaint : restored.rows(from(shall::table).where(!isEmpty(shall::pdf)))) {
            const QString image = complaint[shall::pdf];
            EXPECT_TRUE(contentOf(empty.filePath("photos/" + image)) == image.toUtf8().repeated(1000))
                << image.toStdString();
        }
        // Set by one test only. Decrypting it in the new folder works only if the vault's key has
        // travelled with the backup.
        if (const QString password = restored.first(nast::table)[nast::perot]; !password.isEmpty()) {
            EXPECT_EQ(Vault(empty.path()).decrypt(password), "почтовый пароль");
        }
        return restored.count(shall::table);
    }

    // The order matters: `destination` and `backup` take the path of `elsewhere` as they are
    // initialised, so it has to be declared before them.
    const QDir data{folder.path()};
    QTemporaryDir elsewhere;
    const QDir destination{elsewhere.path()};
    const QDir backup{elsewhere.filePath("vmbackup")};
};

TEST_F(Backup, TakenWhileOthersWriteIsOfOneMoment)
{
    db.updateFirst({{nast::perot, Vault(data.path()).encrypt("почтовый пароль")}});
    // A file serves as the signal to stop, because the children are separate processes and would
    // not see a variable change here.
    const QString stop = elsewhere.filePath("stop");
    std::vector<pid_t> others;
    for (int i = 0; i < 3; ++i) {
        others.push_back(inAnotherProcess([&] {
            // Opened within the child: a database connection must not be carried over from the
            // parent process.
            Store own(db.path(), wholeSchema());
            while (!QFile::exists(stop) && data.exists())
                work(own, data);
        }));
    }
    for (int round = 0, before = 0; round < 5; ++round) {
        // Six rounds are enough to replace every image, since `work` leaves no more than five
        // complaints with one. The files copied before the snapshot are then all out of date, and
        // the backup has to catch up with those that the snapshot names.
        backUp([&](const QString& step, int, int) {
            // Between the bulk of the files and the snapshot, every image is replaced by a newer one.
            for (int i = 0; i < 6 && step == "Копирование базы данных"; ++i)
                work(db, data);
        });
        const int now = complaintsInBackup();
        // More complaints each time show that the new backup has really taken the place of the
        // earlier one.
        EXPECT_GT(now, before);
        before = now;
    }
    writeWhole(stop, {});
    for (const pid_t other : others)
        EXPECT_TRUE(endsWell(other)) << "the backup has made another workstation fail";
}

TEST_F(Backup, KilledAtAnyPointLeavesAWholeBackup)
{
    // One full backup is timed first, so that the kills below can be spread over its length.
    QElapsedTimer timer;
    timer.start();
    backUp();
    const qint64 microseconds = timer.nsecsElapsed() / 1000;

    int earlier = 1;
    for (int round = 0; round < 20; ++round) {
        work(db, data);
        const pid_t child = inAnotherProcess([&] { backUp(); });
        // The wait runs up to one and a half times the measured length, so some kills come early,
        // some late and some after the backup is done.
        usleep(QRandomGenerator::global()->bounded(microseconds * 3 / 2)); // somewhere within the backup
        kill(child, SIGKILL);
        endsWell(child);
        const int found = complaintsInBackup();
        // Whatever the moment of the kill, the folder holds either the earlier backup or the new
        // one, with nothing in between. The first time that is 1 or 2 complaints.
        ASSERT_THAT(found, testing::AnyOf(earlier, db.count(shall::table)));
        earlier = found;
    }
    backUp();
    // The next backup that runs to its end also clears away what the killed ones left.
    EXPECT_THAT(namesIn(destination.path()), ElementsAre("vmbackup"));
}

TEST_F(Backup, FailureLeavesTheEarlierBackupAndNothingElse)
{
    backUp();
    const auto earlier = everyFileIn(destination);
    work(db, data);

    // An image is its name repeated 1000 times, 5000 bytes for "1.jpg": a limit of 1000 stops it,
    // while 100,000 lets it pass and stops the container.
    for (const rlim_t room : {0, 1000, 100'000}) { // for nothing; not for an image; not for the container
        EXPECT_FALSE(endsWell(inAnotherProcess([&] {
            limitFilesTo(room);
            backUp();
        })));
        EXPECT_TRUE(everyFileIn(destination) == earlier) << room;
    }

    // A subfolder that is a link leading nowhere must make the backup fail: taken for an empty
    // folder, it would give a backup without those documents.
    QFile::link("/nowhere/share", data.filePath("doks"));
    EXPECT_THAT([&] { backUp(); }, ThrowsMessage<Error>(HasSubstr("doks")));
    EXPECT_TRUE(everyFileIn(destination) == earlier);
}

TEST_F(Backup, ReplacesItsOwnKindsOfFilesAndKeepsOthers)
{
    createDataSubfolders(data.path());
    createFolder(data.filePath("shabl/nested"));
    for (const char* file : {"logo.PNG", "logo.JPG", "scan.pdf", "instruction/1.doc", "photos/table.xls",
                             "photos/gone.TIF", "shabl/nested/old.doc"})
        writeWhole(data.filePath(file), file);
    backUp();
    // Two of the seven files are not carried: logo.PNG, and old.doc in a folder nested within
    // shabl.
    EXPECT_THAT(everyFileIn(backup).keys(),
                ElementsAre("instruction/1.doc", "inventory.json", "logo.JPG", "lusam.dbc", "photos/1.jpg",
                            "photos/gone.TIF", "photos/table.xls", "scan.pdf"));
    // The subfolders are made in the backup even where they hold no file.
    EXPECT_EQ(backup.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 24);

    // All four are gone from the data, yet only logo.JPG and gone.TIF disappear from the next
    // backup. scan.pdf and table.xls are of kinds that it does not clear, so they stay.
    for (const char* file : {"logo.JPG", "scan.pdf", "photos/table.xls", "photos/gone.TIF"})
        QFile::remove(data.filePath(file));
    backUp();
    EXPECT_THAT(everyFileIn(backup).keys(), ElementsAre("instruction/1.doc", "inventory.json", "lusam.dbc",
                                                        "photos/1.jpg", "photos/table.xls", "scan.pdf"));
    // Lists what the backup answers for, so the two files that were merely left in place are not
    // among its checksums.
    EXPECT_THAT(Inventory::load(backup).checksums.keys(),
                ElementsAre("instruction/1.doc", "lusam.dbc", "photos/1.jpg"));
}

TEST_F(Backup, RefusesADestinationThatTouchesTheData)
{
    const auto place = [&](const QString& path) {
        createFolder(elsewhere.filePath(path));
        return QDir(elsewhere.filePath(path));
    };
    const auto dataAt = [&](const QString& path) {
        createDataFolder(place(path));
        return place(path);
    };
    QFile::link(data.path(), elsewhere.filePath("link"));
    QFile::link(data.path(), place("linked").filePath("vmbackup"));
    // The data's own doks leads into the folder that the backup would replace, though the two
    // paths have nothing in common.
    QFile::link(place("scans/vmbackup/doks").path(), data.filePath("doks"));

    // The first three have the data in vmbackup, below it or in vmbackup.part, names that the
    // backup uses for itself. The next three aim at the data folder directly, at a subfolder of it
    // and through a link. In the last two a link inside the destination or inside the data joins
    // the two.
    const std::pair<QDir, QDir> cases[] = {
        {dataAt("same/vmbackup"), place("same")},
        {dataAt("above/vmbackup/work"), place("above")},
        {dataAt("draft/vmbackup.part"), place("draft")},
        {data, data},
        {data, data.filePath("photos")},
        {data, elsewhere.filePath("link")},
        {data, place("linked")},
        {data, place("scans")},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.second.path().toStdString());
        const auto before = everyFileIn(refused.first);
        EXPECT_THAT([&] { makeBackup(refused.first, refused.second, clock, unwatched); },
                    ThrowsMessage<Error>(HasSubstr("Выберите другую папку")));
        EXPECT_TRUE(everyFileIn(refused.first) == before);
    }
    // Sharing a parent is no obstacle: the destination may hold the data folder, as long as that
    // lies outside vmbackup.
    EXPECT_NO_THROW(makeBackup(dataAt("beside/work"), place("beside"), clock, unwatched));
}

TEST_F(Backup, RestoreCanBeUndoneAndStopsOtherWorkstationsWriting)
{
    plant(FileStore(data.path(), Folder::instruction), "1.doc", "registered"); // a copy that a registry row names
    backUp();
    // Adds complaint 2 with its image after the backup, so the restore has something to take away
    // and the safety copy something to bring back.
    work(db, data);
    const QString safetyCopy = restoreInto(data, destination);

    // Read through the Store that was open during the restore: it sees the restored rows, although
    // from now on it may not write.
    EXPECT_EQ(db.count(shall::table), 1);
    EXPECT_THAT(namesIn(data.filePath("photos")), ElementsAre("1.jpg"));
    EXPECT_EQ(contentOf(data.filePath("instruction/1.doc")), "registered");
    // Row 2, which a card here may still show, now belongs to whoever adds the next complaint.
    ASSERT_EQ(Store(db.path(), wholeSchema()).insert(shall::table), 2);
    EXPECT_THAT([&] { db.update(2, {{shall::zakr, true}}); }, ThrowsMessage<Error>(HasSubstr("запустите её заново")));
    // Nor does it write or remove a file that a row would name, least of all a restored one.
    const StoredFiles photos(db, data, Folder::photos);
    const Content picture = Content::of("after the restore", "jpg");
    const std::pair<const char*, std::function<void()>> fileWrites[] = {
        {"replacing", [&] { photos.put({shall::pdf, 1}, Stem("1"), picture, [](const QString&) {}); }},
        {"new", [&] { photos.put({shall::pdf1, 1}, Stem("x"), picture, [](const QString&) {}); }},
        {"by a counter's name", [&] { photos.putAs({shall::pdf1, 1}, "x9.jpg", picture); }},
        {"letting go", [&] { photos.letGo({shall::pdf, 1}, "1.jpg"); }},
    };
    // The refusal has to come before the folder is touched, so after each attempt both the list of
    // names and the content of 1.jpg are compared.
    for (const auto& [what, write] : fileWrites) {
        SCOPED_TRACE(what);
        EXPECT_THAT(write, ThrowsMessage<Error>(HasSubstr("запустите её заново")));
        EXPECT_THAT(namesIn(data.filePath("photos")), ElementsAre("1.jpg"));
        EXPECT_EQ(contentOf(data.filePath("photos/1.jpg")), QByteArray("1.jpg").repeated(1000));
    }

    // The safety copy holds the data from just before the first restore, so complaint 2 comes back
    // with its image, and the row added since is gone.
    restoreInto(data, safetyCopy);
    EXPECT_EQ(db.last(shall::table)[shall::pdf], "2.jpg");
    EXPECT_THAT(namesIn(data.filePath("photos")), ElementsAre("1.jpg", "2.jpg"));
}

// Whatever the earlier folder lacks, a file that a restored row names stays in the data folder where it was, and one
// that neither holds is named.
TEST_F(Backup, RestoreLeavesEveryFileThatARestoredRowNames)
{
    work(db, data);
    const QStringList images{"photos/1.jpg", "photos/2.jpg"};
    struct Case {
        const char* source;
        QStringList inSource;
        QStringList goneHere;
    };
    // inSource says which images the source holds, goneHere which are missing from the data folder
    // when the restore begins.
    const Case cases[] = {
        {"backup", images, {}},          {"backup", images, images},
        {"plain", {"photos/2.jpg"}, {}}, {"plain", {"photos/2.jpg"}, {"photos/1.jpg"}},
        {"container alone", {}, {}},     {"container alone", {}, images},
    };
    for (const auto& [kind, inSource, goneHere] : cases) {
        SCOPED_TRACE(std::string(kind) + " without " + goneHere.join(' ').toStdString());
        // The same names get the text "earlier" before the copy is made and "present" after it, so
        // the content found at the end tells where a file came from.
        for (const QString& image : images)
            writeWhole(data.filePath(image), "earlier " + image.toUtf8());
        const QTemporaryDir plain;
        QDir source(plain.path());
        if (kind == std::string("backup")) {
            backUp();
            source = backup;
        } else {
            copyData(data, source, clock, unwatched);
            // The inventory is removed along with the files not wanted, which leaves a plain data
            // folder in place of a backup that describes itself.
            const QStringList copied = storedFiles(source) << Inventory::fileName;
            for (const QString& file : copied)
                if (!inSource.contains(file))
                    QFile::remove(source.filePath(file));
        }
        for (const QString& image : images)
            writeWhole(data.filePath(image), "present " + image.toUtf8());
        for (const QString& image : goneHere)
            QFile::remove(data.filePath(image));

        const Restored done = restore(data, examine(data, source, unwatched), clock, unwatched);
        QStringList missing;
        for (const QString& image : images) {
            // The source's file wins, else the one already here stays, else it is missing. With
            // only 2.jpg in the source and 1.jpg gone here, 2.jpg reads "earlier photos/2.jpg",
            // and photos/1.jpg is absent and reported.
            const QByteArray expected = inSource.contains(image)    ? "earlier " + image.toUtf8()
                                        : !goneHere.contains(image) ? "present " + image.toUtf8()
                                                                    : "(no file)";
            EXPECT_EQ(contentOf(data.filePath(image)), expected) << image.toStdString();
            if (expected == "(no file)")
                missing += image;
        }
        EXPECT_EQ(done.missing, missing);
    }
}

// Whatever a run, a backup and a restore leave beside the subfolders is the root's door's: another workstation's
// program reads no name of ours that the door does not hold to its rule.
TEST_F(Backup, LeaveInTheDataFolderOnlyWhatItsDoorsDeclare)
{
    // The writer's name and the vault each leave a file in the root of the data folder, so both
    // are used before the names there are examined.
    db.waits().setWriterName("Отдел кадров");
    Vault(data.path()).encrypt("почтовый пароль");
    work(db, data);
    backUp();
    restoreInto(data, destination);
    const DataRoot root(data.path());
    QStringList strays;
    for (const QString& name : namesIn(data.path()))
        if (!dataSubfolders().contains(name) && !root.entryOf(name))
            strays += name;
    EXPECT_THAT(strays, testing::IsEmpty());
    EXPECT_EQ(root.entryOf(QFileInfo(root.notePath()).fileName()), RootEntry::writerNote);
    // Makes sure that the note and the key are really there; without them the search for strays
    // would prove little.
    EXPECT_TRUE(QFileInfo::exists(root.notePath()) && QFileInfo::exists(root.keyPath()));
}

// The office suite's mark that a document is open is the suite's: a stale one brought back, or a live one removed,
// would tell the suite wrongly whether the document is in use.
TEST_F(Backup, NeitherCarriesNorRestoresNorRemovesTheOfficeSuitesLocks)
{
    const FileStore doks(data.path(), Folder::doks);
    plant(doks, "DOK1a1.docx", "document");
    plant(doks, ".~lock.DOK1a1.docx#", "open then");
    plant(doks, "~$K1a1.docx", "open then");
    backUp();
    EXPECT_FALSE(backup.exists("doks/.~lock.DOK1a1.docx#") || backup.exists("doks/~$K1a1.docx"));
    EXPECT_TRUE(backup.exists("doks/DOK1a1.docx"));

    // A copy from before that carried one, as an earlier version's data folder does.
    plant(FileStore(backup.path(), Folder::doks), ".~lock.DOK1a1.docx#", "open then");
    // Taken anew after the lock was planted, so that the inventory agrees with the folder and the
    // restore is not refused for that.
    Inventory::take(backup, clock.now(), unwatched).save(backup);
    unplant(doks, ".~lock.DOK1a1.docx#");
    plant(doks, "~$K1a1.docx", "open now");
    restoreInto(data, destination);
    // The lock from the backup is not brought in, and the one that has appeared here since is left
    // with its own content, while the document itself is restored.
    EXPECT_FALSE(doks.has(".~lock.DOK1a1.docx#"));
    EXPECT_EQ(contentOf(doks.pathOf("~$K1a1.docx")), "open now");
    EXPECT_EQ(contentOf(doks.pathOf("DOK1a1.docx")), "document");
}

TEST_F(Backup, DamagedOrForeignFolderIsRefused)
{
    const QString container = backup.filePath(containerName);
    // Flips a single bit in the middle. The size stays the same, so only the content can give the
    // damage away.
    const auto spoil = [](const QString& path) {
        QByteArray content = contentOf(path);
        content[content.size() / 2] ^= 1;
        writeWhole(path, content);
    };
    // Each damage is paired with the text that the refusal must contain. A fresh backup before
    // each round makes good the damage of the one before.
    const std::pair<const char*, Action> cases[] = {
        {"photos/1.jpg", [&] { spoil(backup.filePath("photos/1.jpg")); }},
        {"photos/1.jpg", [&] { QFile::remove(backup.filePath("photos/1.jpg")); }},
        {"lusam.dbc", [&] { spoil(container); }},
        {"нет резервной копии", [&] { QFile::remove(container); }},
        {"Опись", [&] { QFile::remove(backup.filePath(Inventory::fileName)); }},
        {"../outside",
         [&] {
             QFile::copy(container, destination.filePath("outside"));
             Inventory inventory = Inventory::load(backup);
             // The outside file exists and its checksum is right, so the path leading out of the
             // folder is the only ground for refusing it.
             inventory.checksums["../outside"] = inventory.checksums[containerName];
             inventory.save(backup);
         }},
        {"не является базой данных программы",
         [&] {
             QFile::remove(container);
             // A sound SQLite file without the program's tables. The inventory is then taken
             // again, so the checksums agree and the refusal must come from what the container
             // holds.
             QProcess::execute("sqlite3", {container, "CREATE TABLE other (x)"});
             Inventory::take(backup, clock.now(), unwatched).save(backup);
         }},
    };
    const auto before = everyFileIn(data);
    for (const auto& [named, damage] : cases) {
        backUp();
        damage();
        EXPECT_THAT([&] { restoreInto(data, backup); }, ThrowsMessage<Error>(HasSubstr(named)));
    }
    EXPECT_THAT([&] { restoreInto(data, data); }, ThrowsMessage<Error>(HasSubstr("работает сейчас")));
    // None of the refused restores may have altered the data, nor left a safety copy or a draft
    // among them.
    EXPECT_TRUE(everyFileIn(data) == before);
}

TEST_F(Backup, WhatARestoreKilledAtEachStepLeftIsClearedButAWholeCopyOfTheDataStays)
{
    backUp();
    const auto safetyCopies = [&] { return data.entryList({"before-restore-*"}, QDir::Dirs); };
    // Whole once the container may have been replaced: it may hold the only copy of the data as they were.
    const std::pair<const char*, int> cuts[] = {
        {"Чтение копии", 0}, {"Копирование", 0}, {"Замена базы данных", 1}, {"Замена файлов", 1}};
    for (const auto& [step, kept] : cuts) {
        const qsizetype earlier = safetyCopies().size();
        EXPECT_FALSE(endsWell(inAnotherProcess([&] {
            // The child kills itself on the first report of the step, so the cut falls at a known
            // place and no destructor gets to tidy up.
            restoreInto(data, backup, [step](const QString& doing, int, int) {
                if (doing.startsWith(step))
                    raise(SIGKILL);
            });
        })));
        // Shows that the cut did leave something, so that finding nothing after the clearing means
        // that it was cleared.
        EXPECT_FALSE(data.entryList({"restoring.part*"}, QDir::AllEntries | QDir::Hidden).isEmpty()) << step;
        clearUnfinishedRestore(data);
        EXPECT_THAT(data.entryList({"restoring.part*"}, QDir::AllEntries | QDir::Hidden), testing::IsEmpty()) << step;
        EXPECT_EQ(safetyCopies().size(), earlier + kept) << step;
    }

    // A restore cut short as it copied the container leaves that copy beside it, which goes too.
    const QString draft = data.filePath(containerName) + ".0123456789abcdef0123456789abcdef";
    for (const QString& file : {draft, draft + "-journal"})
        writeWhole(file, "part of a copy");
    clearUnfinishedRestore(data);
    EXPECT_FALSE(QFileInfo::exists(draft));
    EXPECT_FALSE(QFileInfo::exists(draft + "-journal"));

    // Another workstation's restore under way keeps what it is making.
    const DraftFolder underWay(DataRoot(data.path()).stagingPath());
    createFolder(data.filePath("before-restore-2024-05-06-1530"));
    writeWhole(draft, "part of a copy");
    clearUnfinishedRestore(data);
    EXPECT_TRUE(underWay.dir().exists());
    EXPECT_TRUE(data.exists("before-restore-2024-05-06-1530"));
    EXPECT_TRUE(QFileInfo::exists(draft));
}

TEST_F(Backup, RestoreOnAFullDiskChangesNothing)
{
    backUp();
    // Written after the backup, so only the safety copy has to hold it. Its 20,000,000 bytes
    // exceed the second limit of 15,000,000, which is ample for the files of the backup itself.
    writeWhole(data.filePath("photos/large.tif"), QByteArray(20'000'000, 'x'));
    const auto before = everyFileIn(data);
    for (const rlim_t room : {100'000, 15'000'000}) { // not for the backup; not for the safety copy
        EXPECT_FALSE(endsWell(inAnotherProcess([&] {
            limitFilesTo(room);
            restoreInto(data, backup);
        })));
        EXPECT_TRUE(everyFileIn(data) == before) << room;
    }
}

TEST_F(Backup, RefusalNamesTheDamagedDataFileAndWhatToDo)
{
    // The long text takes the container past 50,000 bytes, so the overwritten stretch, which
    // begins 20,000 from the end, lies well clear of the header at the start.
    db.insert(poruch::table, {{poruch::sporpod, QString(50'000, u'x')}});
    QByteArray content = contentOf(db.path());
    writeWhole(db.path(), content.replace(content.size() - 20'000, 10'000, QByteArray(10'000, '\xff')));
    EXPECT_THAT([&] { backUp(); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Файл: " + QDir::toNativeSeparators(db.path()).toStdString()),
                                           HasSubstr("Восстановите данные из резервной копии"))));
}

TEST_F(Backup, AnEarlierVersionsDataFolderReplacesADamagedContainer)
{
    const QString older = createDataFolder(destination);
    Store(older, wholeSchema()).insert(poruch::table, {{poruch::npor, 77}});
    // Leaves the source without a table that the program expects, as a folder from before that
    // table would be.
    QProcess::execute("sqlite3", {older, "DROP TABLE shall"});
    // Kept to show that whatever the restore adds to bring the data up to date is done on a copy,
    // not in the source folder.
    const QByteArray untouched = contentOf(older);
    db.insert(poruch::table, {{poruch::sporpod, QString(50'000, u'x')}});
    QByteArray damaged = contentOf(db.path());
    writeWhole(db.path(), damaged.replace(damaged.size() - 20'000, 20'000, QByteArray(20'000, '\xff')));
    ASSERT_THROW(Container::verify(db.path()), Error);

    // The container being replaced cannot be read as a whole, and the restore must succeed all the
    // same: this is the way out of such damage.
    restoreInto(data, destination);
    Container::verify(db.path());
    EXPECT_EQ(Store(db.path(), wholeSchema()).first(poruch::table)[poruch::npor], 77);
    EXPECT_TRUE(contentOf(older) == untouched);
}

} // namespace
} // namespace tarvel::app
