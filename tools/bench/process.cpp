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

/// Of the program with that journal open and scrolled through.
double peakMebibytes(sample::Register large, int records, const QString& menuItem)
{
    const double peak = runProbed(PROGRAM, dataFolder(large, records), menuItem).toDouble();
    check(peak > 0, "the journal was scrolled through");
    return peak / 1024;
}

double peakOfAssignments(int records)
{
    return peakMebibytes(sample::addAssignments, records, "Поручения");
}

double peakOfContracts()
{
    return peakMebibytes(sample::addContracts, manyRecords, "Договоры");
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
    const double browsing = printed.value(0).toDouble() / 1024;
    const double peak = printed.value(1).toDouble() / 1024;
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

Figure memory()
{
    const double assignments = peakOfAssignments(manyRecords);
    const double contracts = peakOfContracts();
    return {std::max(assignments, contracts), QString("MiB, of the assignments %1 and of the contracts %2")
                                                  .arg(assignments, 0, 'f', 0)
                                                  .arg(contracts, 0, 'f', 0)};
}

Figure growth()
{
    return {peakOfAssignments(millionRecords) - peakOfAssignments(manyRecords), "MiB more at 1,000,000 rows"};
}

} // namespace tarvel::bench
