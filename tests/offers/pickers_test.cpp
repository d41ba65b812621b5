/*
 * Opens the pickers of the offer card on one stored offer and checks which of its fields a choice
 * writes. A test hands a Pick to open(), acts as the user in the screen that appears, and then
 * rereads the offer from the database through offer(). Employee pickers and directories are real
 * screens, while the counterparty picker is replaced by a callback that returns
 * `counterpartyChosen` at once. Closing a picker and pressing "Ввод" on an empty list are
 * different outcomes: the first writes nothing, the second clears the fields.
 */
#include "data/contract_directories.h"
#include "data/counterparties.h"
#include "data/hr.h"
#include "data/oferta.h"
#include "offers/pickers.h"
#include "offers/rules/classification.h"
#include "support/screen_test.h"

#include <QComboBox>

namespace tarvel::offers {
namespace {

using namespace kpvx;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class OfferPickers : public ScreenTest {
protected:
    // The staff hold one case each: 7 has a full name in organisation 1, 8 has no patronymic and
    // an earlier version that does have one, and 9 carries a date in duvol.
    OfferPickers()
    {
        // The window becomes the owner of the selection and deletes it, which is why the fixture
        // keeps a plain reference and has no delete of its own.
        offers.setParent(window.get());
        // Organisation "1" is also the beginning of Орлова's "12", so a comparison by prefix would
        // let her into a list meant for "1" alone.
        desk.settings.upravl = "1";
        employee(7, "Иванов", "Иван", "Петрович", "1");
        employee(8, "Орлова", "Анна", "", "12");
        employee(9, "Петров", "Олег", "Иванович", "2", {{sotr::duvol, Date(2024, 5, 1)}});
        employee(8, "Орлова", "Анна", "Сергеевна", "12", {{sotr::his, true}}); // her earlier version
        counterparty(4, "ООО Вектор", "7701000001", false);
        counterparty(5, "АО Заря", "", true);
        counterparty(6, "ооо Весна", "7702000002", false);
        // No screen opens here. The name received tells the two counterparty entries, "predska1"
        // and "predska2", apart.
        desk.links.predska = [this](const QString& name) {
            openedAs = name;
            return counterpartyChosen;
        };
    }

    void employee(int number, const QString& surname, const QString& name, const QString& patronymic,
                  const QString& organisation, const Values& more = {})
    {
        db.insert(sotr::table, Values{{sotr::nfam, number},
                                      {sotr::family, surname},
                                      {sotr::name, name},
                                      {sotr::name1, patronymic},
                                      {sotr::nfil, organisation}}
                                   + more);
    }
    void counterparty(int number, const QString& name, const QString& taxNumber, bool blacklisted)
    {
        db.insert(prdspka::table, {{prdspka::nn, number},
                                   {prdspka::npor, number},
                                   {prdspka::namek, name},
                                   {prdspka::inn, taxNumber},
                                   {prdspka::chs, blacklisted}});
    }
    // The lambda takes a copy of the pick, since the picker stays open after this method returns,
    // when a temporary such as sender(desk) is already gone.
    void open(const Pick& pick)
    {
        user.run([this, pick] { pick(offers); });
    }
    // Read anew at each call, so the expectations see what was really stored and not what the
    // selection holds in memory.
    Row offer() const { return db.row(table, id); }

    // Declared before `offers`, because members are initialised in that order and the offer should
    // exist when the selection is made. The text "было" tells a field left alone from one that was
    // cleared.
    const RowId id = db.insert(table, {{nom, 1}, {nvxish, outgoing}, {otprav, "было"}, {poluch, "было"}});
    Selection& offers = *new Selection(db, table);
    // Has three states: no value for a picker closed without a choice, a filled row for a choice,
    // and an empty Row for "Ввод" on an empty list.
    std::optional<Row> counterpartyChosen;
    QString openedAs;
};

// On an outgoing offer the sender is an employee and the recipient a counterparty; on an incoming
// one they change places. The two executors come from the staff.
TEST_F(OfferPickers, ThePartiesAreEmployeesOrCounterpartiesByTheDirection)
{
    counterpartyChosen = db.first(prdspka::numbered(5));
    // Exactly one of `screen` and `counterpartyPicker` is filled in each case, and the loop
    // branches on that. `code` and `name` refer to the two fields that the choice must fill.
    const struct {
        int direction;
        Pick (*picker)(Desk&);
        QString screen; // an employee picker, or none for a counterparty
        QString counterpartyPicker;
        const Field<int>& code;
        const Field<QString>& name;
    } cases[] = {
        {outgoing, sender, "predssot", "", notprav, otprav},   {outgoing, recipient, "", "predska2", npoluch, poluch},
        {incoming, sender, "", "predska1", notprav, otprav},   {incoming, recipient, "predsso1", "", npoluch, poluch},
        {incoming, predsso3, "predsso3", "", notvet1, otvet1}, {outgoing, predsso4, "predsso4", "", notvet2, otvet2},
    };
    for (const auto& [direction, picker, screen, counterpartyPicker, code, name] : cases) {
        SCOPED_TRACE((screen + counterpartyPicker).toStdString());
        // The direction is stored before the picker is made, as it decides which directory opens.
        // The mark is cleared in each round, so a true value afterwards can come only from the
        // counterparty just picked.
        db.update(id, {{nvxish, direction}, {chs, false}});
        openedAs.clear();
        open(picker(desk));
        if (screen.isEmpty()) {
            EXPECT_EQ(openedAs, counterpartyPicker);
            EXPECT_EQ(offer()[code], 5);
            EXPECT_EQ(offer()[name], "АО Заря");
            EXPECT_TRUE(offer()[chs]);
            continue;
        }
        EXPECT_EQ(user.screenName(), screen);
        // Nothing was selected, so "Ввод" takes the first row.
        user.click("Ввод");
        EXPECT_EQ(offer()[code], 7) << "the first of the working employees";
        EXPECT_EQ(offer()[name], "Иванов Иван Петрович");

        open(picker(desk));
        // A double click chooses its row whichever column it hits; row 1 is Орлова.
        user.doubleClickCell(1, "Кабинет");
        EXPECT_EQ(offer()[code], 8);
        EXPECT_EQ(offer()[name], "Орлова А") << "without a patronymic, one initial";
    }
    EXPECT_FALSE(offer()[chs]) << "employees leave the mark alone";
    // The counterparty callback leaves no entry of its own, so the log holds nothing but the
    // openings of the employee pickers.
    EXPECT_THAT(eventLog(), testing::Each(testing::Eq("справочник сотрудников")));
}

TEST_F(OfferPickers, ACounterpartyTakesItsMarkAndAClosedPickerWritesNothing)
{
    db.update(id, {{nvxish, incoming}});
    // The marked counterparty 5 goes first, so that 4 has a mark to clear. In the opposite order a
    // picker that never clears the mark would pass as well.
    for (const int number : {5, 4}) {
        counterpartyChosen = db.first(prdspka::numbered(number));
        open(sender(desk));
        EXPECT_EQ(offer()[chs], number == 5) << "the counterparty picked last sets or clears it";
    }
    counterpartyChosen = std::nullopt;
    open(recipient(desk));
    EXPECT_EQ(offer()[otprav], "ООО Вектор");
    EXPECT_EQ(offer()[poluch], "было");

    // An empty row is written like any other: number 0, an empty name and no mark, in place of
    // "ООО Вектор" from the loop above.
    counterpartyChosen = Row(); // "Ввод" on an empty list
    open(sender(desk));
    EXPECT_EQ(offer()[notprav], 0);
    EXPECT_EQ(offer()[otprav], "");
    EXPECT_FALSE(offer()[chs]);
}

TEST_F(OfferPickers, AnEditableSearchChoiceSearchesOnlyByAFieldItNames)
{
    open(predsso3(desk));
    // The cases run one after another in the same open picker and lean on each other: "по
    // телефону" names no field, so the two rows found by the case before it must still be there.
    // Петров is found in spite of his date in duvol.
    const struct {
        QString choice;
        QString text;
        QStringList found;
    } cases[] = {
        {"имени", "Анна", {"Орлова"}},
        // The entry that the text begins with. Her patronymic is empty, and so agrees with any text.
        {"отчеству  и ещё", "Иванович", {"Орлова", "Петров"}},
        {"по телефону", "Анна", {"Орлова", "Петров"}}, // leaves the list as it was
        {"фамилии", "Ор", {"Орлова"}}, // her history row is not listed
    };
    for (const auto& [choice, text, found] : cases) {
        user.type("Поиск по", choice);
        user.type("Текст для поиска", text);
        // These pickers search when the button is pressed, whereas the directories further down
        // already filter while the text is typed.
        user.click("Найти");
        EXPECT_THAT(user.column("Фамилия"), UnorderedElementsAreArray(found)) << choice.toStdString();
    }
    // The last search left Орлова as the only row. "Ввод" writes her first name in full here,
    // while the double click in the test of the parties gives "Орлова А".
    user.click("Ввод");
    EXPECT_EQ(offer()[otvet1], "Орлова Анна");

    // The offer is outgoing by its first insert, so the sender's picker is an employee screen and
    // has this box. The closing "Ввод" merely ends it.
    open(sender(desk));
    EXPECT_FALSE(qobject_cast<QComboBox*>(&user.widget("Поиск по"))->isEditable()) << "a fixed list for the sender";
    user.click("Ввод");
}

TEST_F(OfferPickers, TheJournalsEmployeePickerGivesTheNumberAlone)
{
    // Starts at a value that neither outcome gives, so both 7 and 0 prove that the picker has
    // returned. The lambdas capture it by reference, so each picker must be closed before the test
    // ends.
    int picked = -1;
    user.run([&] { picked = predsso2(desk); });
    EXPECT_EQ(user.screenName(), "predsso2");
    // Even the full list stays within the organisation of the settings.
    user.click("Все записи");
    EXPECT_THAT(user.column("Фамилия"), ElementsAre("Иванов")) << "organisation 1, not 12";
    user.doubleClickCell(0, "Имя");
    EXPECT_EQ(picked, 7);

    user.run([&] { picked = predsso2(desk); });
    user.type("Поиск по", "фамилии");
    // No employee has this surname, so the list is empty and "Ввод" yields 0 instead of a number.
    user.type("Текст для поиска", "Сидоров");
    user.click("Найти");
    user.click("Ввод");
    EXPECT_EQ(picked, 0) << "an empty list";
    // This picker is given the desk alone and has no selection to write to.
    EXPECT_EQ(offer()[otprav], "было");
}

TEST_F(OfferPickers, ClassificationCodeAndName)
{
    // Each part is trimmed and the four are joined by single blanks, with empty parts still
    // counted: "Аренда", "", "помещений", "склада" gives two blanks after the first word, and two
    // empty parts at the end leave two trailing blanks. The code joins number and trimmed addition
    // with a dot, so 12 and " 3 " give "12.3". An entirely blank entry gives empty texts, not "0."
    // or a row of blanks.
    const struct {
        int code;
        QString more;
        std::array<QString, 4> parts;
        QString kdog;
        QString klasdog;
    } cases[] = {
        {5, "02", {"Поставка", "товаров", "", ""}, "5.02", "Поставка товаров  "},
        {12, " 3 ", {" Аренда", "", "помещений ", "склада"}, "12.3", "Аренда  помещений склада"},
        {0, "", {"", "", "", ""}, "", ""}, // a blank entry is no classification
    };
    for (const auto& [code, more, parts, kdog, klasdog] : cases) {
        const Row row = db.row(prdspd::table, db.insert(prdspd::table, {{prdspd::nn, code},
                                                                        {prdspd::nn1, more},
                                                                        {prdspd::pol, parts[0]},
                                                                        {prdspd::pol1, parts[1]},
                                                                        {prdspd::pol2, parts[2]},
                                                                        {prdspd::pol3, parts[3]}}));
        EXPECT_EQ(classificationCode(row), kdog);
        EXPECT_EQ(classificationName(row), klasdog);
    }
}

/// A directory of the offer card, and what choosing its only row writes into the offer.
struct Listed {
    Pick (*picker)(Desk&);
    QString logText;
    // The order matters at the end: the test chooses the row by double clicking the column typed
    // last.
    std::vector<std::pair<QString, QString>> typed; // into the new row: header, text
    // Holds pointers to the fields, since a vector cannot store references.
    std::vector<std::pair<const Field<QString>*, QString>> written;
};

// Opens each directory twice. The first time a row is typed in and the window closed, which must
// leave the offer empty; the second time the row is chosen, which also shows that typing had
// stored it.
TEST_F(OfferPickers, ADirectoryRowTypedInIsWhatTheOfferGets)
{
    // The resolution and the person who imposes it are typed without a code, so their code fields
    // are expected to stay empty. The two trailing blanks of "Поставка товаров  " come from the
    // two parts that were not typed.
    const Listed listed[] = {
        {predsvd1,
         "справочник видов деятельности",
         {{"№", "07"}, {"Наименование", "Строительство"}},
         {{&nvid, "07"}, {&vid, "Строительство"}}},
        {predspd1,
         "справочник классификаций договоров",
         {{"Код", "5"}, {"Доп. код", "02"}, {"Поле1", "Поставка"}, {"Поле2", "товаров"}},
         {{&kdog, "5.02"}, {&klasdog, "Поставка товаров  "}}},
        {spress, "справочник резолюций", {{"Наименование", "В работу"}}, {{&nresol, ""}, {&resol, "В работу"}}},
        {spkress,
         "справочник лиц, накладывающих резолюции",
         {{"Наименование", "Соколов"}},
         {{&nktores, ""}, {&ktores, "Соколов"}}},
        {spfdok,
         "справочник форм доклада",
         {{"Код", "2"}, {"Наименование", "Устно"}},
         {{&nfdok, "2"}, {&fdok, "Устно"}}},
    };
    for (const Listed& directory : listed) {
        SCOPED_TRACE(directory.logText.toStdString());
        open(directory.picker(desk));
        user.click("Добавить пункт");
        // The table has no other rows at this point, so the added one is row 0.
        for (const auto& [header, text] : directory.typed)
            user.typeCell(0, header, text);
        user.closeWindow();
        for (const auto& [field, text] : directory.written)
            EXPECT_EQ(offer()[*field], "") << "closed, it writes nothing";

        open(directory.picker(desk));
        user.doubleClickCell(0, directory.typed.back().first);
        for (const auto& [field, text] : directory.written)
            EXPECT_EQ(offer()[*field], text) << field->name().toStdString();
        // The log grows through the whole loop, so only its last entry belongs to this directory.
        EXPECT_EQ(eventLog().last(), directory.logText);
    }
}

TEST_F(OfferPickers, TheDirectoriesSearchInAnyCaseAndAnEmptyViewClearsTheOffer)
{
    db.insert(ress::table, {{ress::namm, "Принять в работу"}});
    db.insert(ress::table, {{ress::namm, "Отказать"}});
    db.insert(prdspd::table, {{prdspd::nn, 1}, {prdspd::pol, "Аренда"}, {prdspd::pol2, "склада"}});
    // Both fields are filled beforehand; otherwise the clearing expected below could not be told
    // from doing nothing.
    db.update(id, {{resol, "было"}, {nresol, "1"}});

    open(spress(desk));
    // The text is found inside "Принять в работу" without regard to case, and no button is
    // pressed.
    user.type("Поиск", "В РАБ");
    EXPECT_THAT(user.column("Наименование"), ElementsAre("Принять в работу"));
    user.type("Поиск", "нет такой");
    // The filter has left no rows, and "Ввод" then clears the text together with its code.
    user.click("Ввод");
    EXPECT_EQ(offer()[resol], "");
    EXPECT_EQ(offer()[nresol], "");

    open(predspd1(desk));
    // The search runs over the joined name. The second part of this entry is empty, so two blanks
    // lie between the words, and a text with a single blank would not match.
    user.type("Поиск", "аренда  склада"); // the empty part keeps its blanks
    EXPECT_EQ(user.column("Поле1").size(), 1);
    user.click("Все записи");
    user.click("Ввод");
    // The entry has no additional code, and the dot after the number stays.
    EXPECT_EQ(offer()[kdog], "1.");
}

// The list of imposers stays open while the chooser is opened over it three times. Picking Иванов
// again adds a second row, as duplicates are not merged, and "Сидоров" matches nobody, so "Ввод"
// on the empty chooser adds a blank row.
TEST_F(OfferPickers, AnImposerIsTakenFromTheStaffEachTimeTheChooserCloses)
{
    open(spkress(desk));
    for (const char* surname : {"Иванов", "Иванов", "Сидоров"}) {
        user.click("Из справочника");
        EXPECT_EQ(user.screenName(), "predssodv");
        user.type("Поиск", surname);
        user.click("Ввод");
    }
    EXPECT_THAT(user.column("Наименование"),
                UnorderedElementsAreArray({"", "Иванов Иван Петрович", "Иванов Иван Петрович"}))
        << "twice, and a blank one for nobody";
    // The filter hides the blank row, leaving the two equal ones at 0 and 1.
    user.type("Поиск", "петрович");
    user.doubleClickCell(1, "Наименование");
    EXPECT_EQ(offer()[ktores], "Иванов Иван Петрович");
}

TEST_F(OfferPickers, TheImposersStandAsEnteredUntilTheUserSearchesOrAsksForThemAll)
{
    // Stored out of alphabetical order, so that the order of entry and the sorted order can be
    // told apart.
    for (const char* name : {"Яковлев Я.Я.", "Борисов Б.Б.", "Миронов М.М."})
        db.insert(kress::table, {{kress::namm, name}});
    // All three names contain "ов", so the search hides none of them and only the order changes.
    // The case that adds Иванов must stay last, because his row remains in the table and would
    // spoil the lists expected by the others.
    const struct {
        std::function<void()> ask;
        QStringList shown;
    } cases[] = {
        {[this] { user.type("Поиск", "ов"); }, {"Борисов Б.Б.", "Миронов М.М.", "Яковлев Я.Я."}},
        {[this] { user.click("Все записи"); }, {"Борисов Б.Б.", "Миронов М.М.", "Яковлев Я.Я."}},
        {[this] {
             // The click opens the chooser above the directory, so the typing and the "Ввод" that
             // follow act on the chooser.
             user.click("Из справочника");
             user.type("Поиск", "Иванов");
             user.click("Ввод");
         },
         {"Борисов Б.Б.", "Иванов Иван Петрович", "Миронов М.М.", "Яковлев Я.Я."}},
    };
    for (const auto& [ask, shown] : cases) {
        open(spkress(desk));
        // Checked at each opening: the sorting asked for in one round must not carry over into the
        // next.
        EXPECT_THAT(user.column("Наименование"), ElementsAre("Яковлев Я.Я.", "Борисов Б.Б.", "Миронов М.М."));
        ask();
        EXPECT_EQ(user.column("Наименование"), shown);
        // Closes the directory, so that the next round opens it afresh.
        user.click("Ввод");
    }
}

} // namespace
} // namespace tarvel::offers
