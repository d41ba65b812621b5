#include "bench/rig.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>

// The journals of contracts and counterparties over 1,000,000 records. Each floor reads the same ids, or the same
// column, by stock SQLite, and the grid's ids are checked against what plain SQL finds.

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
    untilShown([&] { rig.choose(contractsItem); }, [count](const Grid& grid) { return grid.rows().size() == count; });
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

Figure openContracts()
{
    Rig rig(millionContracts());
    PlainSql sql(millionContracts());
    const int count = countOf(sql, "preddog", shownContracts);
    check(count == millionRecords, "the journal shows every contract");
    showJournal(rig, count);
    const std::vector<qint64> ids = idsOf(rig.grid());
    const QString plan = quickestPlainPlan(sql, "preddog", shownContracts, registrationOrder, ids);
    std::vector<qint64> read;
    Figure figure = ratio(
        7,
        {[&] { untilShown([&] { rig.choose(contractsItem); }, [&](const Grid& grid) { return endsAs(grid, ids); }); },
         [&] { rig.desk().workspace.closeAll(); }},
        {[&] { read = sql.run(plan); }});
    check(read == ids, "the floor read the journal's ids");
    check(idsOf(rig.grid()) == ids, "the journal shows its contracts in the same order each time");
    figure.detail += ", " + planName(plan);
    return figure;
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

Figure searchContracts()
{
    const QString word = "рова"; // each letter narrows what the letters before it found
    Rig rig(millionContracts());
    PlainSql sql(millionContracts());
    showJournal(rig, countOf(sql, "preddog", shownContracts));
    chooseEntry(comboIn(rig.window(), "Поиск по"), "Краткому описанию");
    auto& box = static_cast<QLineEdit&>(widgetIn(rig.window(), "Текст для поиска"));
    Grid& grid = rig.grid();
    const Resets resets(grid.rows());
    const auto type = [&](const QString& letter, const std::vector<qint64>& found) {
        const int before = resets.count();
        untilShown([&] { press(box, Qt::Key_A, letter); },
                   [&](const Grid& shown) {
                       return &shown == &grid && resets.count() > before && size_t(shown.rows().size()) == found.size();
                   });
    };
    // As a person does, so that the journal shows what it shows for no text.
    const auto eraseTyped = [&] {
        if (box.text().isEmpty())
            return;
        const int before = resets.count();
        box.selectAll();
        untilShown([&] { press(box, Qt::Key_Backspace); },
                   [&](const Grid& shown) { return &shown == &grid && resets.count() > before; });
    };

    std::vector<std::vector<qint64>> found; // by LIKE, for each letter typed
    for (int letters = 1; letters <= word.size(); ++letters) {
        found.push_back(sql.run(QString("SELECT _id FROM preddog NOT INDEXED WHERE %1 AND %2")
                                    .arg(shownContracts, plainTextSearch("krop", word.left(letters)))));
        check(!found.back().empty(), "LIKE finds contracts by " + word.left(letters));
    }
    qint64 bytes = 0;
    const Trial readColumn{
        [&] { bytes = sql.read("SELECT _id, krop FROM preddog NOT INDEXED WHERE " + shownContracts); }};

    Figure slowest{0, {}};
    QStringList counts;
    for (int letter = 0; letter < word.size(); ++letter) {
        const auto typeTheOthers = [&] {
            eraseTyped();
            for (int before = 0; before < letter; ++before)
                type(word.mid(before, 1), found[before]);
        };
        const Figure figure = ratio(7, {[&] { type(word.mid(letter, 1), found[letter]); }, typeTheOthers}, readColumn);
        check(sorted(idsOf(grid)) == sorted(found[letter]),
              "the search by " + word.left(letter + 1) + " finds the rows that LIKE finds");
        counts += QString::number(found[letter].size());
        if (figure.value > slowest.value)
            slowest = {figure.value, figure.detail + QString(", letter %1 of «%2»").arg(letter + 1).arg(word)};
    }
    check(bytes > 0, "the floor read the column");
    slowest.detail += ", finding " + counts.join(", ");
    return slowest;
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

} // namespace tarvel::bench
