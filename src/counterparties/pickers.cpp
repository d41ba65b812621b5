/*
 * Lets other registers choose a counterparty from the directory of live records. The pickers start
 * from one read-only declaration and then change its access, search or ways of closing before
 * handing it to pick, which returns the chosen row or nothing. Adding a counterparty from a picker
 * asks for the name and kind first and then opens the card on the new row. One picker also reports
 * how the choice was made.
 */
#include "counterparties/card.h"
#include "counterparties/counterparties.h"
#include "counterparties/dialogs.h"
#include "screens/picker.h"
#include "screens/search.h"

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

/// What all the pickers share. As it stands, one only reads.
Directory liveCounterparties(Desk& desk, const QString& name)
{
    // Read-only access is the starting point, so a picker that should allow changes must set its
    // own access afterwards. The captions and steps for adding and deleting are declared here for
    // those that do.
    return {
        .name = name,
        .title = "Справочник Контрагентов",
        .rows = live(),
        .columns = {Column{namek, "Наименование Контрагента"}.wide(48).locked(), Column{inn, "ИНН"}.wide(13).inert(),
                    Column{sdel, "Статус контрагента"}.wide(29).locked()},
        .search = Search::narrowing(matchingIfGiven),
        .logText = "справочник контрагентов",
        .access = Access::readOnly(),
        .deletion = {.logText = followedBy("удаление контрагента ", namek)},
        .addCaption = "Добавить КА",
        .deleteCaption = "Удалить КА",
        .steps = {addingBy([&desk](RecordList& list) {
                      if (addCounterparty(list, "vvspka1"))
                          showCard(desk, list.rows(), CardMode::Edit, "x");
                  }),
                  placing(&Frame::buttons,
                          [](RecordList& list) { return Items{list.colouringChoice(blacklistHighlight)}; })},
    };
}

Access sectionAccess(const Desk& desk)
{
    // A user to whom the section is closed can still choose a counterparty but gets no editing
    // rights here.
    return desk.rights.counterparties.open ? desk.access(desk.rights.counterparties) : Access::readOnly();
}

/// The two pickers whose only way out is "Ввод".
Directory forDirectories(Desk& desk, const QString& name)
{
    Directory directory = liveCounterparties(desk, name);
    // Replaces the narrowing search of the shared declaration with the plain condition.
    directory.search = matching;
    directory.doubleClickPicks = false;
    directory.hasCloseBox = false;
    return directory;
}

} // namespace

std::optional<Row> predspk1(Desk& desk)
{
    Directory directory = liveCounterparties(desk, "predspk1");
    // Combining the two accesses takes away deletion, whatever the section grants. Adding and
    // editing stay as the user's rights have them.
    directory.access = sectionAccess(desk) & Access{.remove = false};
    return pick(desk, directory);
}

std::optional<Row> predspk1p(Desk& desk)
{
    return pick(desk, liveCounterparties(desk, "predspk1p"));
}

std::optional<Row> predspk4(Desk& desk)
{
    Directory directory = forDirectories(desk, "predspk4");
    // Cleared so that the window does not get a second search box beside the panel added below.
    directory.search = {}; // its own search line follows
    directory.steps.push_back([](Frame& frame, RecordList& list) {
        frame.filters = {searchPanel(list, "Поиск", matching).stretched(), list.allRecordsButton()};
    });
    return pick(desk, directory);
}

std::optional<Row> predspk7(Desk& desk)
{
    return pick(desk, forDirectories(desk, "predspk7"));
}

std::optional<Row> predska(Desk& desk, const QString& name)
{
    Directory directory = liveCounterparties(desk, name);
    directory.access = sectionAccess(desk);
    directory.deletion.noMovesOn = true;
    directory.search = {}; // its own search line follows
    directory.steps.push_back([](Frame& frame, RecordList& list) {
        // The name is compared from its beginning, unlike in predspka, where the text may stand
        // anywhere in it. Records without an ИНН are left out of a search by number.
        const Search byName = prefixMatch(namek);
        const Search byNumber = [](const QString& text) { return !isEmpty(inn) && agreesAtStart(inn, text); };
        frame.filters = {searchPanel(list, "Кратк. наим.", byName), searchPanel(list, "ИНН", byNumber), Stretch{},
                         list.allRecordsButton()};
    });
    return pick(desk, directory);
}

std::optional<ChosenCounterparty> predspka(Desk& desk)
{
    using By = ChosenCounterparty::By;
    // The value for a choice made with the button. Only a double click replaces it, so it must be
    // set before the window opens.
    By by = By::Button;
    Directory directory = liveCounterparties(desk, "predspka");
    directory.access = sectionAccess(desk);
    directory.search = {}; // its own search line follows
    // The steps hold by through a reference to the local variable, which works because pick
    // returns before this function does.
    directory.steps.push_back([&by](Frame& frame, RecordList& list) {
        // The clicked column is recognised by the address of its field: namek gives NameCell, and
        // other columns give KindCell. The value is set before accept closes the window. The list
        // must stand in a QDialog, or the cast gives null.
        list.setDoubleClick([&by, &list] {
            by = list.columns()[list.currentIndex().column()].field == &namek ? By::NameCell : By::KindCell;
            qobject_cast<QDialog*>(list.window())->accept();
        });
        // Matches the text anywhere in the name, so "маш" also finds "Проммаш".
        const Search byName = [](const QString& text) { return contains(namek, text); };
        const Search byNumber = [](const QString& text) { return !isEmpty(inn) && beginsWith(inn, text); };
        frame.filters = {searchPanel(list, "Кратк. наим.", byName), searchPanel(list, "ИНН", byNumber), Stretch{},
                         list.allRecordsButton()};
    });
    const std::optional<Row> chosen = pick(desk, directory);
    // Closing without a choice returns nothing, and the value of by is then dropped.
    return chosen ? std::optional(ChosenCounterparty{*chosen, by}) : std::nullopt;
}

} // namespace tarvel::counterparties
