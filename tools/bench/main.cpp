/*
 * Runs the measurements named on the command line, or the whole table of them, and prints a line
 * for each with its figure, its limit and a mark when it is over. `main` prepares the process,
 * then passes each chosen entry to `keepsToItsLimit`, and last judges the longest turn of the
 * event loop gathered over all of them. The exit code is a failure if a limit was passed or a
 * measurement threw an Error. Given `makeFolderArgument` first, the process makes a data folder
 * instead and measures nothing.
 */
#include "bench/rig.h"
#include "core/error.h"
#include "core/heap.h"
#include "store/connection.h"

#include <QApplication>

#include <cstdio>

using namespace tarvel;

namespace {

// The name both selects the line on the command line and opens its printed result. The limit is
// the highest figure still accepted, in whatever unit `measure` returns.
struct Line {
    const char* name;
    bench::Figure (*measure)();
    double limit;
};

// Lines run in the order of this table, whatever the order of the arguments.
constexpr Line lines[] = {
    {"start", bench::start, 2},
    {"open", bench::open, 2},
    {"search", bench::search, 1.5},
    {"step", bench::step, 1.5},
    {"step-growth", bench::stepGrowth, 1.5},
    {"write", bench::write, 1.3},
    {"number", bench::number, 1.5},
    {"stored-name", bench::storedName, 1.5},
    {"export", bench::exportJournal, 1.5},
    {"export-memory", bench::exportMemory, 20},
    {"memory", bench::memory, 100},
    {"growth", bench::growth, 15},
    {"document", bench::document, 3},
    {"document-growth", bench::documentGrowth, 12},
    {"table-document", bench::tableDocument, 3},
    {"table-document-growth", bench::tableDocumentGrowth, 12},
    {"t2", bench::personalCard, 3},
    {"pick", bench::pick, 1.5},
    {"reminders", bench::reminders, 1.4},
    {"totals", bench::totals, 2},
    {"step-counts", bench::stepWithCounts, 1.5},
    {"step-counts-growth", bench::stepWithCountsGrowth, 1.5},
    {"leave-name", bench::leaveName, 4},
    {"leave-field", bench::leaveField, 4},
    {"contracts-open", bench::openContracts, 1.2},
    {"contracts-search", bench::searchContracts, 1.5},
    {"sort", bench::sort, 1.2},
    {"restricted-open", bench::restrictedOpen, 1.2},
    {"restricted-sort", bench::restrictedSort, 1.2},
    {"restricted-search", bench::restrictedSearch, 1.3},
    {"row-memory", bench::rowMemory, 24},
    {"search-narrowing", bench::searchNarrowing, 0.5},
    {"index-growth", bench::indexGrowth, 1.5},
    {"due", bench::due, 2},
    {"first-entry", bench::firstEntry, 1.2},
    {"first-start", bench::firstStart, 1},
    {"due-page", bench::duePage, 1.5},
    {"due-page-journal", bench::duePageAgainstJournal, 1.5},
    {"complaints", bench::complaints, 2},
    {"claims", bench::claims, 1.5},
    {"claims-wide", bench::claimsWide, 1.3},
    {"hearings", bench::hearings, 2},
    {"offers", bench::offers, 1.5},
    {"offers-growth", bench::offersGrowth, 1.5},
    {"correspondence", bench::correspondenceOpen, 2},
    {"correspondence-search", bench::correspondenceSearch, 1.5},
    {"hr-entry", bench::hrEntry, 2},
    {"full-report", bench::fullReport, 3},
    {"full-report-growth", bench::fullReportGrowth, 12},
};

/// The longest turn of the event loop in all the window work, first entries included, in milliseconds.
constexpr double longestTurn = 100;

bool turnsKeepToTheLimit()
{
    const bench::Turns turns = bench::watchedTurns();
    // No turn was watched, as when the chosen lines do no timed work on the loop, so there is
    // nothing to judge or print.
    if (turns.count == 0)
        return true;
    const bool kept = turns.longest <= longestTurn;
    const QString where = turns.part.isEmpty() ? turns.line : turns.line + ", " + turns.part;
    std::printf("stall %.2f %g  ms, the longest turn of the event loop in the lines that work the screens, in %s%s\n",
                turns.longest, longestTurn, qPrintable(where), kept ? "" : "  OVER THE LIMIT");
    return kept;
}

bool keepsToItsLimit(const Line& line)
{
    try {
        // Set before measuring, so that a long turn is reported under this line's name.
        bench::watchTurnsOf(line.name);
        const bench::Figure figure = line.measure();
        // The unrounded value is compared: 1.504 against 1.5 is over the limit, though it prints
        // as 1.50.
        const bool kept = figure.value <= line.limit;
        std::printf("%s %.2f %g  %s%s\n", line.name, figure.value, line.limit, qPrintable(figure.detail),
                    kept ? "" : "  OVER THE LIMIT");
        return kept;
    } catch (const Error& error) {
        // A failed `check` lands here. The line counts as not kept, and the lines after it are
        // still measured.
        std::fprintf(stderr, "%s: %s\n", line.name, error.what());
        return false;
    }
}

} // namespace

/// Measures the lines named on the command line, or all. Its data folders are made in the working folder.
int main(int argc, char** argv)
{
    keepHeapNearItsUse(); // as the program does
    Connection::setUpLibrary(); // before the floors' first use, as the program's first connection does
    const QApplication application(argc, argv);
    // On Unix QApplication takes up the user's locale, which may print decimals with a comma, so
    // this has to come after it.
    std::setlocale(LC_NUMERIC, "C");
    // Line buffering shows each result as soon as it is ready, even when the output goes to a file
    // or a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    applyTheme();

    const QStringList wanted = QApplication::arguments().mid(1);
    // `value(0)` also copes with an empty list, when no arguments were given.
    if (wanted.value(0) == bench::makeFolderArgument) {
        try {
            bench::makeFolder(wanted.mid(1));
            return EXIT_SUCCESS;
        } catch (const Error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return EXIT_FAILURE;
        }
    }
    bool allKept = true;
    // `&=` evaluates its right side even after a failure, where `&&` would skip the remaining
    // measurements.
    for (const Line& line : lines) {
        if (wanted.isEmpty() || wanted.contains(line.name))
            allKept &= keepsToItsLimit(line);
    }
    // Comes after the loop, since the longest turn is known only when all the lines have run.
    allKept &= turnsKeepToTheLimit();
    return allKept ? EXIT_SUCCESS : EXIT_FAILURE;
}
