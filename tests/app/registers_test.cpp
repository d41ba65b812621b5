// Each register stands in every place that lists the registers: the tables whose readers its records name, the export
// of journals, the rights tree, the menu and the guide. One left out of a place fails here.

#include "app/links.h"
#include "app/menus.h"
#include "data/lusam.h"
#include "data/users.h"
#include "support/screen_test.h"

#include <QDir>
#include <QFile>

#include <map>
#include <set>

namespace tarvel::app {
namespace {

class Registers : public ScreenTest {
protected:
    Registers() { fillLinks(desk); }

    std::map<QString, const Listing> listings() const
    {
        std::map<QString, const Listing> byTable;
        for (const auto& listing : desk.links.listings) {
            const Listing made = listing();
            byTable.emplace(made.rows.table().name(), made);
        }
        return byTable;
    }

    /// The rights of a user whose set ticks that one section alone.
    Rights onlySection(const QString& section)
    {
        db.removeAll(login10::table);
        db.insert(login10::table, {{login10::usv, 1},
                                   {login10::key, "1_"},
                                   {login10::parent, "0_"},
                                   {login10::text, section},
                                   {login10::kl, true}});
        return Rights::load(db, 1, Release::V29);
    }
};

TEST_F(Registers, EveryTableWhoseRecordsNameTheirReadersIsAJournalOfTheExport)
{
    // A list within another register's card, which the export has no journal of.
    const std::set<QString> within{"yskispol"}; // the claims' writs of execution
    const std::map<QString, const Listing> exported = listings();
    for (const Table* table : wholeSchema().tables()) {
        if (table->slotSet() && !within.contains(table->name())) {
            EXPECT_TRUE(exported.contains(table->name())) << table->name().toStdString();
        }
    }
}

TEST_F(Registers, EachJournalOfTheExportOpensWithOneSectionOfTheRightsTree)
{
    std::map<QString, QStringList> openedBy;
    for (const RightsBranch& branch : rightsTree(Release::V29)) {
        desk.rights = onlySection(branch.section);
        for (const auto& [table, listing] : listings()) {
            if (listing.isOpen)
                openedBy[table] += branch.section;
        }
    }
    for (const auto& [table, listing] : listings())
        EXPECT_EQ(openedBy[table].size(), 1) << table.toStdString() << ": " << openedBy[table].join(", ").toStdString();
}

TEST_F(Registers, EverySectionOfTheRightsTreeHasItsItemInTheMenu)
{
    // Sections that one item opens together, and the item.
    const std::map<QString, QString> together{{"Входящая корреспонденция", "Канцелярия"},
                                              {"Исходящая корреспонденция", "Канцелярия"},
                                              {"Внутренние документы", "Канцелярия"},
                                              {"Сервис", "Экспорт журналов в MS Excel"}};
    QStringList items;
    for (const Pad& pad : padsOf(Menu::menu1, desk)) {
        for (const MenuItem& item : pad.items)
            items += item.text;
    }
    for (const RightsBranch& branch : rightsTree(Release::V29)) {
        EXPECT_TRUE(items.contains(together.contains(branch.section) ? together.at(branch.section) : branch.section))
            << branch.section.toStdString();
    }
}

TEST_F(Registers, EveryItemOfTheRegistersAndDirectoriesHasItsTopicInTheGuide)
{
    // Items whose topic is titled otherwise.
    const std::map<QString, QString> titled{{"Договоры", "Журнал договоров"}};
    QStringList titles;
    for (const QFileInfo& topic : QDir(":/help").entryInfoList(QDir::Files)) {
        QFile file(topic.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        titles += QString::fromUtf8(file.readLine()).remove(0, 1).trimmed(); // past the "#"
    }
    for (const Pad& pad : padsOf(Menu::menu1, desk)) {
        if (pad.title != "Регистрация" && pad.title != "Справочники")
            continue;
        for (const MenuItem& item : pad.items) {
            if (item.run) {
                EXPECT_TRUE(titles.contains(titled.contains(item.text) ? titled.at(item.text) : item.text))
                    << item.text.toStdString();
            }
        }
    }
}

} // namespace
} // namespace tarvel::app
