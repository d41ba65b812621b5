#include "complaints/directories.h"
#include "data/attorney.h"
#include "data/complaint_directories.h"
#include "data/complaints.h"
#include "data/correspondence.h"
#include "data/counterparties.h"
#include "support/screen_test.h"

#include <QMenu>

namespace tarvel::complaints {
namespace {

using testing::ElementsAre;
using testing::Contains;
using testing::Not;

class ComplaintDirectories : public ScreenTest {
protected:
    ComplaintDirectories()
    {
        complaints.setParent(window.get());
        desk.links.predspk4 = [this] { return counterparty; };
    }

    /// Opens the picker over the one complaint, as its field would.
    void open(Pick (*picker)(Desk&))
    {
        user.run([this, picker] { picker(desk)(complaints); });
    }
    Row complaint() const { return db.row(shall::table, id); }

    const RowId id = db.insert(shall::table, {{shall::nreg, 1}, {shall::otpr, "было"}, {shall::mesto, "было"}});
    Selection& complaints = *new Selection(db, shall::table);
    std::optional<Row> counterparty;
};

/// A directory with a generated key, and what a row of it is shown by.
struct Keyed {
    Pick (*picker)(Desk&);
    const Table& table;
    const Field<int>& key;
    const Field<QString>& name;
    QString header;
};

const Keyed keyed[] = {
    {spshal1, shalot.table, shalot.nnn, shalot.name1, "Организация отправитель"},
    {spshal5, shalpol.table, shalpol.nnn, shalpol.name1, "Получатель жалобы"},
    {spshal3, shalisp::table, shalisp::nnn, shalisp::fam, "Исполнитель документа"},
    {spshal6, shalisp1::table, shalisp1::nnn, shalisp1::fam, "Исполнитель"},
    {spshal2, shalpod::table, shalpod::nnn, shalpod::podp, "Подпись"},
};

TEST_F(ComplaintDirectories, AKeyIsNeverGivenTwiceWhateverIsSearchedOrDeleted)
{
    for (const Keyed& directory : keyed) {
        SCOPED_TRACE(directory.table.name().toStdString());
        open(directory.picker);
        user.click("Добавить пункт");
        user.closeWindow();
        EXPECT_EQ(db.last(directory.table)[directory.key], 1) << "an empty directory";

        for (const int key : {2, 5})
            db.insert(directory.table, {{directory.key, key}, {directory.name, "Ромашка" + digits(key)}});
        db.remove(directory.table, db.insert(directory.table, {{directory.key, 9}, {directory.name, "Снято"}}));
        open(directory.picker);
        user.type("Поиск", "Ромашка2");
        ASSERT_THAT(user.column(directory.header), Not(Contains("Ромашка5")));
        user.click("Добавить пункт");
        user.closeWindow();
        EXPECT_EQ(db.last(directory.table)[directory.key], 10) << "past the deleted row's key";
        EXPECT_EQ(complaint()[shall::otpr], "было");
    }
}

TEST_F(ComplaintDirectories, TakenRowsGetTheNextKeyAndWhatThePickerGave)
{
    db.insert(shalot.table, {{shalot.nnn, 4}, {shalot.name1, "АО «Лен»"}});
    counterparty =
        db.row(prdspka::table,
               db.insert(prdspka::table,
                         {{prdspka::nn, 40}, {prdspka::namek, "АО «Лен»"}, {prdspka::email, "len@example.org"}}));
    open(spshal1);
    user.click("Из справочника");
    user.click("Из справочника"); // the same counterparty twice is two rows
    counterparty = Row(); // the picker's list was empty
    user.click("Из справочника");
    user.closeWindow();

    QStringList rows;
    for (const Row& row : db.rows(from(shalot.table).orderedBy(shalot.nnn)))
        rows +=
            QStringList{digits(row[shalot.nnn]), row[shalot.name1], row[shalot.email], digits(row[shalot.nnn1])}.join(
                u'|');
    EXPECT_THAT(
        rows, ElementsAre("4|АО «Лен»||0", "5|АО «Лен»|len@example.org|40", "6|АО «Лен»|len@example.org|40", "7|||0"));
    EXPECT_EQ(complaint()[shall::otpr], "было");
}

TEST_F(ComplaintDirectories, ASearchForTextFindsItInEitherFieldInAnyCase)
{
    for (const auto& [name, email] : {std::pair{"ООО «Северный ЛЕС»", "info@les.ru"},
                                      {"Лесхоз", "LESHOZ@MAIL.RU"},
                                      {"Водоканал", "voda@les.example"},
                                      {"Тепло", "teplo@example.org"}})
        db.insert(shalpol.table, {{shalpol.name1, name}, {shalpol.email, email}});
    const struct {
        QString text;
        QStringList found;
    } cases[] = {
        {"лес", {"Лесхоз", "ООО «Северный ЛЕС»"}},
        {"  ЛЕС  ", {"Лесхоз", "ООО «Северный ЛЕС»"}},
        {"les", {"Водоканал", "Лесхоз", "ООО «Северный ЛЕС»"}},
        {"Mail.ru", {"Лесхоз"}},
        {"ёж", {}},
        {"   ", {}}, // blanks find nothing, and so does an emptied box
        {"", {}},
    };
    open(spshal5);
    for (const auto& [text, found] : cases) {
        user.type("Поиск", text);
        EXPECT_EQ(user.column("Получатель жалобы"), found) << text.toStdString();
    }
    user.click("Все записи");
    EXPECT_EQ(user.column("Получатель жалобы").size(), 4);
    EXPECT_EQ(user.text("Поиск"), "");
}

TEST_F(ComplaintDirectories, APrefixSearchAgreesOverTheShorterLengthAndHeedsLetterCase)
{
    for (const QString name : {"Иванов", "Иванова", "иванов", "Ивлев", "И", "", "Петров"})
        db.insert(shalisp1::table, {{shalisp1::fam, name}});
    const struct {
        QString text;
        QStringList found;
    } cases[] = {
        {"Ив", {"", "И", "Иванов", "Иванова", "Ивлев"}},
        {"Иванова", {"", "И", "Иванов", "Иванова"}},
        {"иван", {"", "иванов"}},
        {" Петров ", {"", "Петров"}},
        {"", {"", "И", "Иванов", "Иванова", "иванов", "Ивлев", "Петров"}},
    };
    open(spshal9);
    for (const auto& [text, found] : cases) {
        user.type("Поиск", text);
        QStringList shown = user.column("Исполнитель");
        shown.sort();
        QStringList expected = found;
        expected.sort();
        EXPECT_EQ(shown, expected) << text.toStdString();
    }
}

TEST_F(ComplaintDirectories, EachPickWritesItsFieldsAndAnEmptyListOnlyTheLocation)
{
    db.insert(shalot.table, {{shalot.nnn, 3}, {shalot.name1, "Отправитель"}});
    db.insert(shalpol.table, {{shalpol.nnn, 4}, {shalpol.name1, "Получатель"}});
    db.insert(shalisp::table, {{shalisp::nnn, 5}, {shalisp::fam, "Исполнитель"}});
    db.insert(shalisp1::table, {{shalisp1::nnn, 6}, {shalisp1::fam, "Второй"}});
    db.insert(sptnos::table, {{sptnos::nn, 7}, {sptnos::namm, "Почта"}});
    db.insert(spmest::table, {{spmest::nn, 8}, {spmest::mamm, "Архив"}});
    db.insert(shalres::table, {{shalres::rez, "Удовлетворена"}});
    db.insert(shalpod::table, {{shalpod::nnn, 9}, {shalpod::podp, "Директор"}});
    const struct {
        Pick (*picker)(Desk&);
        const Field<int>* key;
        const Field<QString>& name;
        int code;
        QString text;
        bool emptiedByAnEmptyList;
    } cases[] = {
        {spshal1, &shall::notpr, shall::otpr, 3, "Отправитель", false},
        {spshal5, &shall::npol, shall::pol, 4, "Получатель", false},
        {spshal3, &shall::nisvnu, shall::isvnu, 5, "Исполнитель", false},
        {spshal6, &shall::nisp1, shall::isp1, 6, "Второй", false},
        {spshal8, &shall::nisp2, shall::isp2, 6, "Второй", false},
        {spshal9, &shall::nisp3, shall::isp3, 6, "Второй", false},
        {spshal4, &shall::nspoot, shall::spoot, 7, "Почта", false},
        {spshal10, &shall::nmesto, shall::mesto, 8, "Архив", true},
        {spshal7, nullptr, shall::result, 0, "Удовлетворена", false},
        {spshal2, &shall::npodp, shall::podp, 9, "Директор", false},
    };
    for (const auto& [picker, key, name, code, text, emptied] : cases) {
        SCOPED_TRACE(text.toStdString());
        open(picker);
        user.click("Ввод");
        EXPECT_EQ(complaint()[name], text);
        if (key) {
            EXPECT_EQ(complaint()[*key], code);
        }

        open(picker);
        user.type("Поиск", "нет такого");
        user.click("Ввод");
        EXPECT_EQ(complaint()[name], emptied ? "" : text);
        if (key) {
            EXPECT_EQ(complaint()[*key], emptied ? 0 : code);
        }

        db.update(id, {{name, "было"}});
        open(picker);
        user.doubleClickCell(0, user.headers().last());
        EXPECT_EQ(complaint()[name], text) << "a double click picks as Ввод does";
        open(picker);
        user.closeWindow();
        EXPECT_EQ(complaint()[name], text);
    }
}

TEST_F(ComplaintDirectories, ARightClickOnAnyCellOpensTheFieldMenuForThatCell)
{
    for (const QString name : {"Альфа", "Бета"}) {
        db.insert(shalot.table, {{shalot.name1, name}, {shalot.email, "a@b.example"}});
        db.insert(shalpol.table, {{shalpol.name1, name}, {shalpol.email, "a@b.example"}});
        db.insert(shalisp::table, {{shalisp::fam, name}, {shalisp::email, "a@b.example"}});
        db.insert(shalisp1::table, {{shalisp1::fam, name}});
        db.insert(sptnos::table, {{sptnos::namm, name}});
        db.insert(spmest::table, {{spmest::mamm, name}});
        db.insert(shalres::table, {{shalres::rez, name}});
        db.insert(shalpod::table, {{shalpod::podp, name}});
    }
    for (Pick (*picker)(Desk&) :
         {spshal1, spshal5, spshal3, spshal6, spshal8, spshal9, spshal4, spshal10, spshal7, spshal2}) {
        open(picker);
        SCOPED_TRACE(user.title().toStdString());
        for (const QString& header : user.headers()) {
            user.rightClickCell(1, header); // not the current row, which the click makes current
            auto* menu = user.screen().findChild<QMenu*>("vspl");
            ASSERT_NE(menu, nullptr) << header.toStdString();
            EXPECT_EQ(menu->parentWidget()->accessibleName(), header);
            EXPECT_TRUE(menu->isVisible());
            menu->close(); // it deletes itself
            user.press(Qt::Key_Escape); // and the box that it was for
        }
        QStringList current;
        for (const QString& header : user.headers())
            current += user.current(header);
        EXPECT_THAT(current, Contains("Бета")) << "the row clicked is current";
        user.closeWindow();
    }
}

TEST_F(ComplaintDirectories, TheBranchIsTakenFromTheBranchesDirectory)
{
    const RowId branch = db.insert(spruf::table, {{spruf::nnn, 12}, {spruf::naim, "Север"}});
    QStringList asked;
    std::optional<Row> chosen = db.row(spruf::table, branch);
    desk.links.branchPicker = [&](const QString& name) {
        asked += name;
        return chosen;
    };
    for (const std::optional<Row>& answer :
         {std::optional(db.row(spruf::table, branch)), std::optional(Row()), std::optional<Row>()}) {
        chosen = answer;
        user.run([this] { spruffs(desk)(complaints); });
        EXPECT_EQ(complaint()[shall::fi], "Север");
        EXPECT_EQ(complaint()[shall::nfi], 12);
    }
    EXPECT_THAT(asked, ElementsAre("spruffs", "spruffs", "spruffs"));
}

TEST_F(ComplaintDirectories, DeletingAsksAndMovesOnWhateverTheAnswer)
{
    for (const QString name : {"А", "Б", "В"})
        db.insert(spmest::table, {{spmest::mamm, name}});
    open(spshal10);
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Нет");
    EXPECT_EQ(user.current("Наименование"), "Б");
    user.clickCell(2, "Наименование");
    user.click("Удалить пункт");
    user.answer("Удалить эту запись?", "Да");
    EXPECT_EQ(user.current("Наименование"), "Б");
    EXPECT_THAT(user.column("Наименование"), ElementsAre("А", "Б"));
    user.click("Добавить пункт");
    user.closeWindow();
    EXPECT_EQ(db.last(spmest::table)[spmest::nn], 0) << "a location's code is typed by the user";
}

TEST_F(ComplaintDirectories, EachOpeningIsLogged)
{
    for (Pick (*picker)(Desk&) :
         {spshal1, spshal5, spshal3, spshal6, spshal8, spshal9, spshal4, spshal10, spshal7, spshal2}) {
        open(picker);
        user.closeWindow();
    }
    EXPECT_THAT(eventLog(),
                ElementsAre("справочник организаций отправителей", "справочник получателей жалоб",
                            "справочник исполнителей по жалобам и претензиям",
                            "справочник исполнителей жалоб и претензий", "справочник исполнителей жалоб и претензий",
                            "справочник исполнителей жалоб и претензий", "справочник способов отправки",
                            "справочник местонахождений оригинала", "справочник результатов рассмотрения жалоб",
                            "справочник подписей"));
}

} // namespace
} // namespace tarvel::complaints
