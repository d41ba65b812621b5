#pragma once

#include "app/program.h"
#include "bench/measure.h"
#include "sample/company.h"
#include "sample/sample.h"
#include "ui/grid.h"

struct sqlite3;

namespace tarvel::bench {

/// A sample data folder with `count` records in one register, set to start without splash or notice.
/// It is made once in a run, under the working folder.
QString dataFolder(sample::Register large, int count);

/// The real program, running in this process.
class Rig {
public:
    explicit Rig(const QString& folder);

    Desk& desk() { return m_program.desk(); }
    QWidget& window() { return m_program.window(); }
    /// Chooses a menu item and waits until its journal has been painted.
    void open(const QString& menuItem);
    Grid& grid();

private:
    Clock m_clock;
    Launcher m_launcher;
    app::Program m_program;
};

/// The visible widget with that accessible name.
QWidget& widgetIn(QWidget& screen, const QString& name);
QAbstractButton& buttonIn(QWidget& screen, const QString& caption);
void press(QWidget& widget, Qt::Key key, const QString& text = {});

/// Opens a modal dialog, takes a measurement inside it and closes it.
Figure inDialog(const Action& open, const std::function<Figure(QWidget& dialog)>& measure);

/// The container through stock SQLite, with nothing of ours in between.
class PlainSql {
public:
    explicit PlainSql(const QString& folder);
    ~PlainSql();
    Q_DISABLE_COPY_MOVE(PlainSql)

    /// Every column of every row, as whole numbers.
    std::vector<qint64> run(const QString& sql);

private:
    sqlite3* m_db = nullptr;
};

// The measurements, each named for its line.
Figure start();
Figure open();
Figure search();
Figure step();
Figure write();
Figure exportJournal();
Figure memory();
/// Peak memory of exporting the contracts journal, less that of browsing a journal as `memory` does.
Figure exportMemory();
Figure growth();
Figure document();
Figure pick();
Figure reminders();
Figure totals();
Figure stepWithCounts();
/// Leaving the counterparty card's box of a name that is declined, and of a plain field.
Figure leaveName();
Figure leaveField();

/// Moving down the journal of that menu item over 100,000 records, against the same over 1,000.
Figure stepThrough(const QString& menuItem, sample::Register large);

constexpr int manyRecords = 100'000;

/// Stops the bench unless the workbook that the program wrote holds all these rows after its title and header.
void checkHoldsEveryRow(const QString& path, int rows, const QString& lastRow);

} // namespace tarvel::bench
