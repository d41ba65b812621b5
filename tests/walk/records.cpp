/*
 * Prepares records of two owners and then notices which tables of records change during a walk.
 * Sharing out rewrites the tables under the visibility rule; the watch copies the tables' rows
 * when it is built, so records shared out before that are part of its starting point. Commits then
 * mark tables as written, each look compares the marked ones with their copies, and what the
 * screens have shown decides which changes are listed.
 */
#include "walk/records.h"

#include "data/mail.h"
#include "data/users.h"
#include "ui/grid.h"
#include "walk/moves.h"

namespace tarvel::walk {
namespace {

bool hasField(const Table& table, const QString& name)
{
    return std::ranges::count(table.fields(), name, &AnyField::name) > 0;
}

// The rule is known by the field alone, so a table that gains or loses it changes sides here
// without a list to edit.
bool isUnderVisibilityRule(const Table& table)
{
    return hasField(table, "pop1");
}

// The sharing fields are emptied as well, so that the record is tied to the one owner; fields that
// the table lacks are skipped.
Values ownedBy(const Table& table, const QString& owner)
{
    static const QStringList sharing{"pop2", "pop3", "pop4", "pop5"};
    Values values;
    for (const AnyField* field : table.fields()) {
        if (field->name() == u"pop1" || sharing.contains(field->name()))
            values.emplace_back(field, field->name() == u"pop1" ? owner : QString());
    }
    return values;
}

/// Only texts of several words: a changed code would keep the record out of sight for another reason.
Values marked(const Table& table, const Row& row)
{
    // A text «Акт сверки» becomes «Акт сверки ЧУЖОЕ», while «А12», having no space, is left as it
    // is.
    Values values;
    for (const AnyField* field : table.fields()) {
        if (field->kind() == Kind::Text && row.text(*field).contains(u' '))
            values.emplace_back(field, row.text(*field) + ' ' + foreignMark);
    }
    return values;
}

bool mayHoldRecords(const Table& table)
{
    static const QSet<const Table*> logs{&syslog::table, &soob::table, &dopfiles::table};
    const bool isLayout = hasField(table, "or1");
    return !table.hasFirstRows() && !isLayout && !logs.contains(&table);
}

} // namespace

void shareOutRecords(Store& db, const QString& owner)
{
    db.transaction([&] {
        for (const Table* table : wholeSchema().tables()) {
            if (!isUnderVisibilityRule(*table))
                continue;
            // The turn starts afresh in each table with a foreign record: of three rows the second
            // goes to the owner, and a single row is foreign.
            for (bool isOwn = false; const Row& row : db.rows(*table)) {
                db.update(row.id(),
                          isOwn ? ownedBy(*table, owner) : marked(*table, row) + ownedBy(*table, foreignMark));
                isOwn = !isOwn;
            }
        }
    });
}

RecordWatch::RecordWatch(const Store& db) : m_db(db)
{
    for (const Table* table : wholeSchema().tables()) {
        if (mayHoldRecords(*table))
            m_unchanged[table] = db.rows(*table);
    }
}

// A grid on a screen that is no window of its own makes its table a journal; in a window, only a
// grid named as a directory counts.
void RecordWatch::learnFrom(const QWidget& screen)
{
    for (const Grid* grid : shownOn<Grid>(screen)) {
        if (!screen.isWindow())
            m_journals += &grid->rows().table();
        else if (grid->objectName() == u"directory")
            m_directories += &grid->rows().table();
    }
}

void RecordWatch::follow(const Store& programs)
{
    connect(&programs, &Store::written, this, [this](const Table* table) { m_written += table; });
}

void RecordWatch::look(const QString& cause)
{
    // The set is emptied as it is taken, so the next look reads only tables written after this
    // one.
    for (const Table* table : std::exchange(m_written, {})) {
        const auto before = m_unchanged.find(table);
        if (before != m_unchanged.end() && m_db.rows(*table) != before->second) {
            m_causes[table] = cause;
            // Dropping the copy ends the watch on this table, which keeps its first cause.
            m_unchanged.erase(before);
        }
    }
}

QStringList RecordWatch::changes() const
{
    QStringList changes;
    for (const auto& [table, cause] : m_causes) {
        // A directory's changes are left out unless its table is also shown as a journal or is
        // under the visibility rule.
        if (!m_directories.contains(table) || m_journals.contains(table) || isUnderVisibilityRule(*table))
            changes += table->name() + ", after " + cause;
    }
    return changes;
}

} // namespace tarvel::walk
