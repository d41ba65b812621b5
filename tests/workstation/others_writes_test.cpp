// Every register's rows that another program wrote by plain SQL are sorted, found and shown to their readers as the
// program's own are: from the next opening, and as soon as a list takes in another workstation's change.

#include "store/selection.h"
#include "support/typed_search.h"
#include "support/workstation_test.h"
#include "workstation/read_slots.h"

#include <QProcess>

#include <set>

namespace tarvel {
namespace {

// With letter case ignored, the second words decide the order: волнистый, кровельный, плоский. By
// plain code points ШИФЕР would come first and шифер last, so a sort that minds case gives a
// different list.
const QStringList slate{"ШИФЕР плоский", "шифер волнистый", "Шифер кровельный"};
const QString ours = "Аренда офиса";
// It takes the place of the text above and has склад in its middle: afterwards a search for "аре"
// must find nothing, and one for "скл" must find the row by an inner word.
const QString changed = "Хладокомбинат: склад";

QString quotedText(const QString& text)
{
    return u'\'' + QString(text).replace("'", "''") + u'\'';
}

const Field<QString>& textOf(const SortKey& key)
{
    return static_cast<const Field<QString>&>(key.text()); // a key is made of a text field alone
}

std::vector<const SortKey*> everyKey()
{
    std::vector<const SortKey*> keys;
    for (const Table* table : wholeSchema().tables())
        keys.insert(keys.end(), table->sortKeys().begin(), table->sortKeys().end());
    return keys;
}

/// What a key's case writes and finds: three texts that another program adds, and a text of ours that it changes.
struct KeyCase {
    const SortKey* key;
    RowId ours = 0;
    std::unique_ptr<Selection> rows; // opened before the other program writes, where the store stays open
};

// TakeIn refreshes lists that were open during the foreign writes; Reopen reads the same file
// through a second Store made after them.
enum class Then { TakeIn, Reopen };

class OthersWritesTest : public WorkstationTest {
protected:
    // Runs all the statements in one sqlite3 process, outside the store's own insert and update
    // code. It returns void because ASSERT_EQ can only stand in such a function.
    void stock(const QStringList& statements) const
    {
        const QString script = statements.join(";\n");
        ASSERT_EQ(QProcess::execute("sqlite3", {db.path(), script}), 0) << script.toStdString();
    }

    // Both ours and changed are listed, so the updated row belongs to the selection before and
    // after the write. Filtering on the key's own field keeps apart the rows that different keys
    // add to one table.
    static Query caseRows(const SortKey& key)
    {
        return from(key.text().table()).where(isOneOf(textOf(key), slate + QStringList{ours, changed}));
    }

    void check(Then then)
    {
        std::vector<KeyCase> cases;
        QStringList statements;
        for (const SortKey* key : everyKey()) {
            const Field<QString>& text = textOf(*key);
            // The reference holds only until the next emplace_back, which may move the elements,
            // so it is used within this turn alone.
            KeyCase& each = cases.emplace_back(KeyCase{key, db.insert(text.table(), {{text, ours}})});
            if (then == Then::TakeIn)
                each.rows = std::make_unique<Selection>(db, caseRows(*key).orderedBy(text));
            for (const QString& added : slate) {
                statements += QString("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                                  .arg(text.table().name(), text.name(), quotedText(added));
            }
            statements += QString("UPDATE \"%1\" SET \"%2\" = %3 WHERE _id = %4")
                              .arg(text.table().name(), text.name(), quotedText(changed))
                              .arg(each.ours);
        }
        std::vector<RowId> oursSeen;
        for (const Visibility* sight : readSlots) {
            const QString table = sight->pop1.table().name();
            oursSeen.push_back(db.insert(sight->pop1.table(), {{sight->pop1, "Иванов"}}));
            // The group is named in four slots with differing blanks: spaces here, none in pop3, a
            // line feed in pop5, and a no-break space and a tab around the updated pop1. The row
            // for Бухгалтерия is the one that must stay hidden.
            statements += QString("INSERT INTO \"%1\" (pop2) VALUES (' Юристы ')").arg(table);
            statements += QString("INSERT INTO \"%1\" (pop3) VALUES ('Юристы')").arg(table);
            statements += QString("INSERT INTO \"%1\" (pop5) VALUES ('Юристы' || char(10))").arg(table);
            statements += QString("INSERT INTO \"%1\" (pop1) VALUES ('Бухгалтерия')").arg(table);
            statements += QString("UPDATE \"%1\" SET pop1 = char(160) || 'Юристы' || char(9) WHERE _id = %2")
                              .arg(table)
                              .arg(oursSeen.back());
        }
        stock(statements);

        std::optional<Store> reopened;
        if (then == Then::Reopen)
            reopened.emplace(db.path(), wholeSchema());
        Store& store = reopened ? *reopened : db;
        for (KeyCase& each : cases) {
            const Field<QString>& text = textOf(*each.key);
            const std::string where = text.qualifiedName().text.toStdString();
            if (each.rows)
                each.rows->refresh(); // as a list that comes to the front
            else
                each.rows = std::make_unique<Selection>(store, caseRows(*each.key).orderedBy(text));
            QStringList sorted;
            for (int index = 0; index < each.rows->size(); ++index)
                sorted += each.rows->at(index)[text];
            EXPECT_EQ(sorted, (QStringList{changed, slate[1], slate[2], slate[0]})) << where;
            EXPECT_EQ(typedSearch(*each.rows, text, {"ш", "ши", "шиф"}).size(), 3u) << where;
            EXPECT_EQ(typedSearch(*each.rows, text, {"а", "ар", "аре"}), RowIds()) << where << ": the old text";
            EXPECT_EQ(typedSearch(*each.rows, text, {"с", "ск", "скл"}), RowIds{each.ours}) << where;
        }

        // No slot holds Петров, so whatever is shown is shown for the group alone.
        ws.user = {.ispp7 = "Петров", .grupper = "Юристы", .svrsv = true};
        for (const Visibility* sight : readSlots) {
            const Table& table = sight->pop1.table();
            const Selection shown(store, from(table).where(ws.maySee(*sight)).orderedBy({}));
            RowIds seen;
            for (int index = 0; index < shown.size(); ++index)
                seen.push_back(shown.idAt(index));
            // Rows with all these slots empty, such as a sort key's case may have put into the
            // same table, are not expected.
            const Filter named = sight->pop1 != QString() || sight->pop2 != QString() || sight->pop3 != QString()
                                 || sight->pop5 != QString();
            EXPECT_EQ(seen, store.ids(from(table).where(named && sight->pop1 != QString("Бухгалтерия"))))
                << table.name().toStdString();
            // The updated pop1 and the inserted pop2, pop3 and pop5 make four. The count also
            // keeps two empty lists from passing as equal.
            EXPECT_EQ(seen.size(), 4u) << table.name().toStdString();
        }
    }
};

// Tables are compared by address and in both directions: one with slots that the list lacks fails
// the test, and so does a listed one without slots.
TEST_F(OthersWritesTest, EveryRegisterCoversEveryTableWithReadSlots)
{
    std::set<const Table*> declared;
    for (const Table* table : wholeSchema().tables()) {
        if (table->slotSet())
            declared.insert(table);
    }
    std::set<const Table*> listed;
    for (const Visibility* sight : readSlots)
        listed.insert(&sight->pop1.table());
    EXPECT_EQ(listed, declared);
}

TEST_F(OthersWritesTest, EveryRegisterSortsFindsAndShowsRowsThatAnotherWorkstationWroteOnceAListTakesThemIn)
{
    check(Then::TakeIn);
}

TEST_F(OthersWritesTest, EveryRegisterSortsFindsAndShowsRowsThatAnotherProgramWroteFromTheNextOpening)
{
    check(Then::Reopen);
}

} // namespace
} // namespace tarvel
