#include "bench/rig.h"

#include <QProcess>

// The program as a process of its own, watched by the probe.

namespace tarvel::bench {

namespace {

QByteArray runProbed(const QString& program, const QString& folder, const QString& menuItem = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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

double peakMebibytes(int records)
{
    const double peak = runProbed(PROGRAM, dataFolder(sample::addAssignments, records), "Поручения").toDouble();
    check(peak > 0, "the journal was scrolled through");
    return peak / 1024;
}

} // namespace

Figure start()
{
    const QString folder = dataFolder(sample::addAssignments, manyRecords);
    return ratio(15, {[&] { runProbed(PROGRAM, folder); }}, {[&] { runProbed(BARE_WINDOW, folder); }});
}

Figure memory()
{
    return {peakMebibytes(manyRecords), "MiB"};
}

Figure growth()
{
    return {peakMebibytes(manyRecords * 10) - peakMebibytes(manyRecords), "MiB more at 1,000,000 rows"};
}

} // namespace tarvel::bench
