#include "bench/rig.h"

#include "data/contracts.h"
#include "data/lusam.h"

#include <QDirIterator>
#include <QProcess>

// The program as a process of its own, watched by the probe.

namespace tarvel::bench {

namespace {

QByteArray runProbed(const QString& program, const QString& folder, const QString& menuItem = {},
                     QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    environment.insert("LD_PRELOAD", PROBE);
    environment.insert("TARVEL_PROBE_MENU_ITEM", menuItem);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, {});
    check(process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
          program + " shows its menu");
    return process.readAllStandardOutput();
}

/// What a probed process held, in MiB: its peak, and of its own and mapped from files when the peak was printed.
struct Held {
    double peak = 0;
    double anonymous = 0;
    double fileBacked = 0;

    explicit Held(const QByteArray& printed)
    {
        const QList<QByteArray> kibibytes = printed.trimmed().split(' ');
        peak = kibibytes.value(0).toDouble() / 1024;
        anonymous = kibibytes.value(1).toDouble() / 1024;
        fileBacked = kibibytes.value(2).toDouble() / 1024;
    }
    QString apart() const
    {
        return QString("%1 (%2 own, %3 from files)")
            .arg(peak, 0, 'f', 0)
            .arg(anonymous, 0, 'f', 0)
            .arg(fileBacked, 0, 'f', 0);
    }
};

/// Of the program with that journal open and scrolled through.
Held heldWith(sample::Register large, int records, const QString& menuItem)
{
    const Held held(runProbed(PROGRAM, dataFolder(large, records), menuItem).split('\n').value(0));
    check(held.peak > 0, "the journal was scrolled through");
    return held;
}

Held heldWithAssignments(int records)
{
    return heldWith(sample::addAssignments, records, "Поручения");
}

Held heldWithContracts()
{
    return heldWith(sample::addContracts, manyRecords, "Договоры");
}

/// An office suite and a desktop that do nothing, so the workbook is left where it was written.
QProcessEnvironment withIdleOffice(const QString& programs, const QString& temporary)
{
    QDir().mkpath(programs);
    QDir(temporary).removeRecursively();
    QDir().mkpath(temporary);
    for (const QString name : {"soffice", "xdg-mime"}) {
        QFile script(QDir(programs).filePath(name));
        check(script.open(QIODevice::WriteOnly) && script.write("#!/bin/sh\nexit 0\n") > 0, "the idle office is made");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", programs + ':' + environment.value("PATH"));
    environment.insert("TMPDIR", temporary);
    return environment;
}

} // namespace

Figure exportMemory()
{
    const QString folder = dataFolder(sample::addContracts, manyRecords);
    const QString temporary = QDir::current().absoluteFilePath("export-temporary");
    QProcessEnvironment environment = withIdleOffice(QDir::current().absoluteFilePath("idle-office"), temporary);
    environment.insert("TARVEL_PROBE_EXPORT", "Договоры");
    const QList<QByteArray> printed = runProbed(PROGRAM, folder, "Договоры", environment).split('\n');
    const double browsing = Held(printed.value(0)).peak;
    const double peak = Held(printed.value(1)).peak;
    check(browsing > 0 && peak > 0, "the journal was browsed and then exported");
    noteTurn(printed.value(2).toDouble()); // the export's longest turn, in that process

    QDirIterator found(temporary, {"*.xlsx"}, QDir::Files, QDirIterator::Subdirectories);
    check(found.hasNext(), "the export left its workbook");
    const Store db(QDir(folder).filePath("lusam.dbc"), wholeSchema());
    const Query contracts = from(preddog::table);
    checkHoldsEveryRow(found.next(), db.count(contracts), db.last(contracts).text(preddog::fullnom));
    return {peak - browsing,
            QString("MiB more than browsing the contracts first in the same process (%1 MiB against %2)")
                .arg(peak, 0, 'f', 0)
                .arg(browsing, 0, 'f', 0)};
}

Figure start()
{
    const QString folder = dataFolder(sample::addAssignments, manyRecords);
    // The program starts in a process of its own, which the bench waits for outside its event loop.
    return ratio(15, {.run = [&] { runProbed(PROGRAM, folder); }, .onTheLoop = false},
                 {[&] { runProbed(BARE_WINDOW, folder); }});
}

// The peak is the figure; what the process held of its own and from files at the end is told apart.
Figure memory()
{
    const Held assignments = heldWithAssignments(manyRecords);
    const Held contracts = heldWithContracts();
    return {std::max(assignments.peak, contracts.peak),
            QString("MiB, of the assignments %1 and of the contracts %2").arg(assignments.apart(), contracts.apart())};
}

Figure growth()
{
    const Held many = heldWithAssignments(manyRecords);
    const Held million = heldWithAssignments(millionRecords);
    return {million.peak - many.peak, QString("MiB more at 1,000,000 rows: %1 against %2 at 100,000, of which own %3 "
                                              "and from files %4 more")
                                          .arg(million.apart(), many.apart())
                                          .arg(million.anonymous - many.anonymous, 0, 'f', 0)
                                          .arg(million.fileBacked - many.fileBacked, 0, 'f', 0)};
}

} // namespace tarvel::bench
