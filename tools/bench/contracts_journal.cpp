#include "bench/rig.h"
#include "core/heap.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

// The contracts journal over 1,000,000 contracts, for a user who sees them all and for one who sees only those that
// name them or their group; and the assignments journal over 1,000,000 for such a user. Each floor reads the same ids,
// or the same column, of the same rows by stock SQLite, and the grid's ids are checked against what plain SQL finds.

namespace tarvel::bench {

namespace {

const QString contractsItem = "Договоры";

QString millionContracts()
{
    return dataFolder(sample::addContracts, millionRecords);
}

/// Opens the contracts journal, and returns when it has been painted with all its rows.
void showJournal(Rig& rig, int count)
{
    rig.enter(contractsItem, [count](const Grid& grid) { return grid.rows().size() == count; });
}

/// The contracts that the sample's first account sees, about a quarter of them, for a rig that it has entered.
QString restrictedContracts(Rig& rig, PlainSql& sql)
{
    return shownContracts + " AND " + plainVisibleBySets(sql, rig.desk().user, "preddog");
}

/// Counts the resets of a selection while it lives.
class Resets {
public:
    explicit Resets(const Selection& rows)
        : m_connection(QObject::connect(&rows, &Selection::reset, [this] { ++m_count; }))
    {}
    ~Resets() { QObject::disconnect(m_connection); }
    Q_DISABLE_COPY_MOVE(Resets)

    int count() const { return m_count; }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};

} // namespace

namespace {

/// A journal, open once, opened again from its menu item to all its rows painted, against the quickest plain plan
/// that reads the same ids of the rows that pass `where` in the same order.
Figure openedAgain(Rig& rig, PlainSql& sql, const QString& menuItem, const QString& table, const QString& where,
                   const QString& key)
{
    const int count = countOf(sql, table, where);
    rig.enter(menuItem, [count](const Grid& grid) { return grid.rows().size() == count; });
    const std::vector<qint64> ids = idsOf(rig.grid());
    const QString plan = quickestPlainPlan(sql, table, where, key, ids);
    std::vector<qint64> read;
    Figure figure = ratio(7,
                          {[&] { rig.enter(menuItem, [&](const Grid& grid) { return endsAs(grid, ids); }); },
                           [&] { rig.desk().workspace.closeAll(); }},
                          {[&] { read = sql.run(plan); }});
    check(read == ids, "the floor read the journal's ids");
    check(idsOf(rig.grid()) == ids, "the journal shows its records in the same order each time");
    figure.detail += QString(", %1 rows, %2").arg(count).arg(planName(plan));
    return figure;
}

} // namespace

Figure openContracts()
{
    Rig rig(millionContracts());
    PlainSql sql(millionContracts());
    check(countOf(sql, "preddog", shownContracts) == millionRecords, "the journal shows every contract");
    return openedAgain(rig, sql, contractsItem, "preddog", shownContracts, registrationOrder);
}

Figure restrictedOpen()
{
    Rig contracts(millionContracts(), {.isRestricted = true});
    PlainSql contractSql(millionContracts());
    const QString visibleContracts = restrictedContracts(contracts, contractSql);
    const Figure ofContracts =
        openedAgain(contracts, contractSql, contractsItem, "preddog", visibleContracts, registrationOrder);
    const QString folder = dataFolder(sample::addAssignments, millionRecords);
    Rig assignments(folder, {.isRestricted = true});
    PlainSql assignmentSql(folder);
    const Figure ofAssignments =
        openedAgain(assignments, assignmentSql, "Поручения", "poruch",
                    "_deleted = 0 AND " + plainVisibleBySets(assignmentSql, assignments.desk().user, "poruch"), "npor");
    return worstOf({{"contracts", ofContracts}, {"assignments", ofAssignments}});
}

namespace {

/// What the journal's text search finds, in plain SQL: the column contains the text, or the text the column.
QString plainTextSearch(const QString& column, const QString& text)
{
    return QString("(%1 OR (trim(%2) <> '' AND '%3' LIKE '%' || trim(%2) || '%'))")
        .arg(plainContains(column, text), column, text);
}

std::vector<qint64> sorted(std::vector<qint64> ids)
{
    std::ranges::sort(ids);
    return ids;
}

QComboBox& comboIn(QWidget& screen, const QString& name)
{
    auto* box = qobject_cast<QComboBox*>(&widgetIn(screen, name));
    check(box, name + " is a drop-down list");
    return *box;
}

void chooseEntry(QComboBox& box, const QString& entry)
{
    const int index = box.findText(entry, Qt::MatchContains);
    check(index >= 0, box.accessibleName() + " offers " + entry);
    box.setCurrentIndex(index);
    emit box.activated(index);
}

} // namespace

namespace {

/// Types a search text into the contracts journal's box, a letter at a time or at once, and erases it as a person
/// does, so that the journal shows what it shows for no text.
class SearchBox {
public:
    explicit SearchBox(Rig& rig)
        : m_box(static_cast<QLineEdit&>(widgetIn(rig.window(), "Текст для поиска"))), m_grid(rig.grid()),
          m_resets(m_grid.rows())
    {}

    /// Returns when the grid shows `found` rows.
    void type(const QString& text, size_t found)
    {
        const int before = m_resets.count();
        untilShown([&] { press(m_box, Qt::Key_A, text); },
                   [&](const Grid& shown) {
                       return &shown == &m_grid && m_resets.count() > before && size_t(shown.rows().size()) == found;
                   });
    }
    void erase()
    {
        if (m_box.text().isEmpty())
            return;
        const int before = m_resets.count();
        m_box.selectAll();
        untilShown([&] { press(m_box, Qt::Key_Backspace); },
                   [&](const Grid& shown) { return &shown == &m_grid && m_resets.count() > before; });
    }
    Grid& grid() { return m_grid; }

private:
    QLineEdit& m_box;
    Grid& m_grid;
    const Resets m_resets;
};

const QString searchedWord = "рова"; // each letter narrows what the letters before it found

/// What LIKE finds by each beginning of the word, among the contracts that pass `where`.
std::vector<std::vector<qint64>> likedByLetters(PlainSql& sql, const QString& where)
{
    std::vector<std::vector<qint64>> found;
    for (int letters = 1; letters <= searchedWord.size(); ++letters) {
        found.push_back(sql.run(QString("SELECT _id FROM preddog NOT INDEXED WHERE %1 AND %2")
                                    .arg(where, plainTextSearch("krop", searchedWord.left(letters)))));
        check(!found.back().empty(), "LIKE finds contracts by " + searchedWord.left(letters));
    }
    return found;
}

/// The slowest letter of a live search in the journal that is open, against reading the searched column of the
/// rows that pass `where`.
Figure slowestLetter(Rig& rig, PlainSql& sql, const QString& where)
{
    chooseEntry(comboIn(rig.window(), "Поиск по"), "Краткому описанию");
    SearchBox box(rig);
    const std::vector<std::vector<qint64>> found = likedByLetters(sql, where);
    qint64 bytes = 0;
    const Trial readColumn{[&] { bytes = sql.read("SELECT _id, krop FROM preddog NOT INDEXED WHERE " + where); }};

    Figure slowest{0, {}};
    QStringList counts;
    for (int letter = 0; letter < searchedWord.size(); ++letter) {
        const auto typeTheOthers = [&] {
            box.erase();
            for (int before = 0; before < letter; ++before)
                box.type(searchedWord.mid(before, 1), found[before].size());
        };
        const Figure figure =
            ratio(7, {[&] { box.type(searchedWord.mid(letter, 1), found[letter].size()); }, typeTheOthers}, readColumn);
        check(sorted(idsOf(box.grid())) == sorted(found[letter]),
              "the search by " + searchedWord.left(letter + 1) + " finds the rows that LIKE finds");
        counts += QString::number(found[letter].size());
        if (figure.value > slowest.value)
            slowest = {figure.value, figure.detail + QString(", letter %1 of «%2»").arg(letter + 1).arg(searchedWord)};
    }
    check(bytes > 0, "the floor read the column");
    slowest.detail += ", finding " + counts.join(", ");
    return slowest;
}

} // namespace

Figure searchContracts()
{
    Rig rig(millionContracts());
    PlainSql sql(millionContracts());
    showJournal(rig, countOf(sql, "preddog", shownContracts));
    return slowestLetter(rig, sql, shownContracts);
}

Figure restrictedSearch()
{
    Rig rig(millionContracts(), {.isRestricted = true});
    PlainSql sql(millionContracts());
    const QString visible = restrictedContracts(rig, sql);
    showJournal(rig, countOf(sql, "preddog", visible));
    return slowestLetter(rig, sql, visible);
}

// The third letter finds among what the second found, so it need not read every row again as the same three letters
// typed at once must.
Figure searchNarrowing()
{
    Rig rig(millionContracts());
    PlainSql sql(millionContracts());
    showJournal(rig, countOf(sql, "preddog", shownContracts));
    chooseEntry(comboIn(rig.window(), "Поиск по"), "Краткому описанию");
    SearchBox box(rig);
    const std::vector<std::vector<qint64>> found = likedByLetters(sql, shownContracts);
    constexpr int third = 2;
    Figure figure = ratio(7,
                          {[&] { box.type(searchedWord.mid(third, 1), found[third].size()); },
                           [&] {
                               box.erase();
                               for (int before = 0; before < third; ++before)
                                   box.type(searchedWord.mid(before, 1), found[before].size());
                           }},
                          {[&] { box.type(searchedWord.left(third + 1), found[third].size()); }, [&] { box.erase(); }});
    check(sorted(idsOf(box.grid())) == sorted(found[third]), "both find the rows that LIKE finds");
    figure.detail += QString(" for «%1» after «%2» and at once, finding %3 of %4")
                         .arg(searchedWord.left(third + 1), searchedWord.left(third))
                         .arg(found[third].size())
                         .arg(found[third - 1].size());
    return figure;
}

namespace {

int columnHeaded(const Grid& grid, const QString& header)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.model()->headerData(column, Qt::Horizontal).toString() == header) {
            check(grid.columns()[column].order.has_value(), "a click on «" + header + "» orders the rows");
            return column;
        }
    }
    check(false, "the grid has a column «" + header + "»");
    return -1;
}

void clickHeader(Grid& grid, int column)
{
    QHeaderView& header = *grid.horizontalHeader();
    const QPointF at(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(header.viewport(), &event);
    }
}

/// A click on the header of a column of the journal that is open, against plain SQL ordering by `key`.
Figure sortBy(Rig& rig, PlainSql& sql, const QString& header, const QString& table, const QString& where,
              const QString& key)
{
    Grid& grid = rig.grid();
    const int column = columnHeaded(grid, header);
    const std::vector<qint64> before = idsOf(grid);
    const Order journalOrder = grid.rows().order();
    const Resets resets(grid.rows());
    untilShown([&] { clickHeader(grid, column); },
               [&](const Grid& shown) { return &shown == &grid && resets.count() > 0; });
    const std::vector<qint64> after = idsOf(grid);
    check(after != before, "the click on «" + header + "» put the rows in another order");
    const QString plan = quickestPlainPlan(sql, table, where, key, after);

    std::vector<qint64> read;
    const auto putBack = [&] {
        untilShown([&] { grid.rows().setOrder(journalOrder); }, [&](const Grid&) { return endsAs(grid, before); });
    };
    Figure figure = ratio(
        7,
        {[&] { untilShown([&] { clickHeader(grid, column); }, [&](const Grid&) { return endsAs(grid, after); }); },
         putBack},
        {[&] { read = sql.run(plan); }});
    check(idsOf(grid) == after && read == after, "the click and the floor give the same ids in the same order");
    figure.detail += ", " + planName(plan);
    return figure;
}

} // namespace

/// The counterparties journal has no order by a header click, so only the contracts' is measured.
Figure sort()
{
    Rig contracts(millionContracts());
    PlainSql contractSql(millionContracts());
    showJournal(contracts, countOf(contractSql, "preddog", shownContracts));
    return sortBy(contracts, contractSql, "Контрагент по договору", "preddog", shownContracts, "_sort_ispolsog");
}

Figure restrictedSort()
{
    Rig contracts(millionContracts(), {.isRestricted = true});
    PlainSql contractSql(millionContracts());
    const QString visible = restrictedContracts(contracts, contractSql);
    showJournal(contracts, countOf(contractSql, "preddog", visible));
    return sortBy(contracts, contractSql, "Контрагент по договору", "preddog", visible, "_sort_ispolsog");
}

namespace {

/// What this process holds in memory now, in bytes: of its own, and mapped from files such as its libraries.
struct Resident {
    double anonymous = 0;
    double fileBacked = 0;
};

Resident residentNow()
{
    QFile status("/proc/self/status");
    check(status.open(QIODevice::ReadOnly), "the process tells its memory");
    const QString text = QString::fromLatin1(status.readAll());
    const auto kibibytes = [&](const QString& name) {
        return text.section(name + ":", 1).section("kB", 0, 0).trimmed().toDouble() * 1024;
    };
    return {kibibytes("RssAnon"), kibibytes("RssFile")};
}

constexpr double mebibyte = 1 << 20;

/// The anonymous memory at the menu, and after each step of the work with a journal.
struct Steps {
    double menu = 0;
    std::vector<std::pair<QString, double>> after;
    double fileBacked = 0;
};

void leafThrough(Grid& grid)
{
    constexpr int stops = 50;
    QScrollBar& bar = *grid.verticalScrollBar();
    for (int stop = 1; stop <= stops; ++stop)
        untilIdle([&] { bar.setValue(int(qint64(bar.maximum()) * stop / stops)); });
}

/// The contracts journal opened, ordered by two headers in turn and leafed through to its end, searched and the rows
/// found leafed through, and the search erased, as a person does it. The bench's own reads are made and dropped
/// before the menu's memory is taken.
Steps workedThrough(const Entrant& entrant)
{
    Rig rig(millionContracts(), entrant);
    int count = 0;
    size_t found = 0;
    {
        PlainSql sql(millionContracts());
        const QString visible = entrant.isRestricted ? restrictedContracts(rig, sql) : shownContracts;
        count = countOf(sql, "preddog", visible);
        found = size_t(countOf(sql, "preddog", visible + " AND " + plainTextSearch("krop", searchedWord)));
    }
    untilIdle([] {});
    giveBackFreedMemory(); // what the bench's reads freed would otherwise hide as much of the program's
    Steps steps{residentNow().anonymous, {}, 0};
    const auto note = [&](const QString& step) { steps.after.emplace_back(step, residentNow().anonymous); };

    showJournal(rig, count);
    note("opened");
    Grid& grid = rig.grid();
    for (const QString header : {"Контрагент по договору", "Краткое описание договора"}) {
        const int column = columnHeaded(grid, header);
        const Resets resets(grid.rows());
        untilShown([&] { clickHeader(grid, column); },
                   [&](const Grid& shown) { return &shown == &grid && resets.count() > 0; });
    }
    note("sorted");
    leafThrough(grid);
    note("leafed");
    chooseEntry(comboIn(rig.window(), "Поиск по"), "Краткому описанию");
    SearchBox box(rig);
    box.type(searchedWord, found);
    leafThrough(grid);
    note("searched");
    box.erase(); // an emptied box shows no row
    note("erased");
    steps.fileBacked = residentNow().fileBacked;
    return steps;
}

} // namespace

Figure rowMemory()
{
    double most = 0;
    QStringList details;
    for (const bool restricted : {false, true}) {
        const Steps steps = workedThrough({.isRestricted = restricted});
        QStringList after;
        for (const auto& [step, anonymous] : steps.after) {
            most = std::max(most, (anonymous - steps.menu) / millionRecords);
            after += QString("%1 %2").arg(step).arg(anonymous / mebibyte, 0, 'f', 0);
        }
        details += QString("%1: menu %2, %3, file-backed %4 MiB")
                       .arg(restricted ? "restricted" : "administrator")
                       .arg(steps.menu / mebibyte, 0, 'f', 0)
                       .arg(after.join(", "))
                       .arg(steps.fileBacked / mebibyte, 0, 'f', 0);
    }
    return {most, "bytes a row of anonymous memory over the menu's at the worst step; " + details.join("; ")};
}

} // namespace tarvel::bench
