/*
 * Shows the counterparties of one contract and, for each of them, the list of its documents.
 * showParties builds the list, and its buttons and name column act on the current row:
 * chooseCounterparty fills that row from the directory, makeMainParty changes the main one, and
 * predkaf opens the documents. Actions that make no sense on a row without a counterparty are
 * wrapped in onChosenParty, which shows a notice instead. Documents hang on the contract number
 * and the party's line number, so both must stay as they are while documents exist.
 */
#include "contracts/child_screens.h"

#include "contracts/directories.h"
#include "contracts/rules/parties.h"
#include "core/text.h"
#include "data/contract_children.h"
#include "data/counterparties.h"
#include "screens/counting.h"
#include "screens/journal.h"
#include "screens/page_list.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace tarvel::contracts {

using namespace prdka;

namespace {

const QString chooseParty = "Выберите Контрагента!";

QString ofContract(const Owner& owner)
{
    return " договора преддог. № " + digits(owner.number());
}

// The query does not look at the counterparty, although newDocument stores it in nnka. Both
// numbers are needed, since line numbers repeat from contract to contract.
Query documentsOf(const Row& party)
{
    return rowsWith(prdkaf::nnnreg, party[nnreg]).where(prdkaf::nncik == party[ncik]).orderedBy(prdkaf::nn1);
}

void predkaf(const Owner& owner, const Row& party)
{
    using namespace prdkaf;
    Desk& desk = owner.desk;
    // The query is built inside the lambda, so that dopn takes account of the documents there at
    // the time of adding, not when the list opened.
    const auto newDocument = [&] {
        return Values{{nnnreg, party[nnreg]},
                      {nncik, party[ncik]},
                      {nnka, party[nka]},
                      {dopn, desk.db.numberAfter(dopn, documentsOf(party))}};
    };
    // With pogena set the list goes under another name and shows the fotodoc column, which is
    // otherwise hidden.
    const ChildList list{
        .name = desk.settings.pogena ? "predkafgen" : "predkaf",
        .title = "Документы Контрагентов",
        .rows = documentsOf(party),
        .columns = {Column{nn1, "№"}.wide(4).locked(),
                    Column{doc, "Наименование документа"}.wide(36).pickedBy(predspdc(desk), Gesture::Click),
                    fileColumn(pdf, "Документ").locked(), Column{nalich, "Проверено"},
                    Column{fotodoc, "Документ"}.hidden(!desk.settings.pogena)},
        .access = owner.access,
        .newRow = newDocument,
        .number = &nn1,
        .logText = "документы контрагента " + party.text(ka) + ofContract(owner),
        .addCaption = "Добавить Фото",
        .deleteCaption = "Удалить Фото",
        .size = {820, 460},
        .steps = {[text = party.text(ka)](Frame& frame, RecordList&) {
            frame.above.push_back(Item(fitting(label(breakable(text)))));
        }},
    };
    const auto stem = [](const Row& row) {
        return QString("kfile%1p%2p%3").arg(row[nnnreg]).arg(row[nncik]).arg(row[nn1]);
    };
    const FileField file{pdf, nn1, Folder::fotdok, stem, "JPG", ViewerRule::Explorer, ScanOffer::onePage()};
    showChildList(desk, withRowFiles(list, file));
}

// Fills the current row, whether the user clicked its name or has just added it. Leaving the
// directory without a choice returns early, so a row just added then stays without a counterparty.
void chooseCounterparty(const Owner& owner, Selection& parties)
{
    using By = ChosenCounterparty::By;
    // Taken before fillParty, so that the log line below can name the counterparty being replaced.
    const Row party = parties.current();
    const std::optional<ChosenCounterparty> chosen = owner.desk.links.predspka();
    if (!chosen || !chosen->row)
        return;
    // The contract by its id: a selection of it would read, which a busy file keeps the pick from.
    fillParty(parties, party.id(), chosen->row, owner.contract.id(),
              chosen->by == By::Button ? Standing::AsItWas : Standing::Main);
    // The two ways of picking differ: the name cell makes the party the main one and is logged
    // here, while the button leaves its standing as it was and writes no such line.
    if (chosen->by == By::NameCell) {
        owner.desk.log("ввод контрагента " + chosen->row.text(prdspka::namek) + " в договор преддог. номер "
                       + digits(owner.number()) + ' ' + (party[nka] ? "вместо контрагента " + party.text(ka) : ""));
    }
}

/// An action on the current party, once that has a counterparty.
Action onChosenParty(RecordList& list, std::function<void(const Row&)> action)
{
    // The row is read at the click, not when the button is made, so the action gets the party that
    // is current then. The list is held by reference and must outlive the action.
    return [&list, action = std::move(action)] {
        const Row party = list.current();
        party[nka] ? action(party) : notice(chooseParty);
    };
}

Button& documentsButton(const Owner& owner, RecordList& list)
{
    const QString caption = "Документы";
    Button& documents = button(caption, onChosenParty(list, [&owner](const Row& party) { predkaf(owner, party); }));
    // The count comes from the same query as the list that the button opens, so the two agree on
    // what belongs to the party.
    if (owner.desk.settings.loklok) {
        const auto count = [&db = owner.desk.db](const Row& party) { return db.count(documentsOf(party)); };
        countingButton(documents, list.rows(), prdkaf::table, count);
    }
    return documents.withIcon("paperclip");
}

Items partyButtons(const Owner& owner, RecordList& list, const Action& append)
{
    Desk& desk = owner.desk;
    // The order matters: append has to come first and leave the new row current, because
    // chooseCounterparty fills the current row.
    const auto add = [&owner, &list, append] {
        append();
        chooseCounterparty(owner, list.rows());
    };
    const Deletion deletion{
        .logText = [&owner](const Row& party) { return "удаление контрагента " + party.text(ka) + ofContract(owner); },
        .noMovesOn = true};
    const auto makeMain = [&owner, &list](const Row& party) { makeMainParty(list.rows(), party, *owner.record()); };
    const auto openCard = [&desk, &list] { desk.links.counterpartyCard(list.current()[nka]); };
    const SectionRights& counterparties = desk.rights.counterparties;
    return {list.addButton({}, add).withTip("Добавить запись"),
            list.deleteButton({}, deletion).withTip("Удалить запись"),
            button(">  Сделать основным", onChosenParty(list, makeMain)).writes().shownIf(owner.access.edit),
            button("В карточку контрагента", openCard)
                .withIcon("card-text")
                .shownIf(counterparties.open && !counterparties.noEditing),
            documentsButton(owner, list)};
}

} // namespace

void showParties(const Owner& owner)
{
    const Pick choose = [&owner](Selection& parties) { chooseCounterparty(owner, parties); };
    // The main mark is locked because it is changed by the button or by a pick in the name cell,
    // which go through makeMainParty and fillParty.
    ChildList list = owner.list(nnreg, "Контрагенты",
                                {Column{ncik, "№пп"}.wide(5).locked(),
                                 Column{ka, "Контрагент"}.wide(40).pickedBy(choose, Gesture::Click),
                                 Column{stsd, "Статус"}.wide(28).locked().tinted(owner.desk.marks().directory),
                                 Column{osn, "Основной"}.locked()});
    list.newRow = [&owner] { return newParty(owner.desk.db, owner.number()); };
    list.logText = "контрагенты" + ofContract(owner);
    // QColor() is an invalid colour, so a party without chs gets no highlight of its own.
    list.highlight = [](const Row& party) { return party[chs] ? QColor(192, 192, 192) : QColor(); };
    // The buttons act on the grid, which exists only once the list is being opened, so they are
    // made in a step. The step refers to the owner, which must live as long as the list.
    list.steps.push_back([&owner](Frame& frame, RecordList& grid) {
        frame.below.push_back(directoryLegend(grid.desk()));
        grid.highlightCurrentRowToo();
        frame.buttons = partyButtons(owner, grid, grid.adding());
    });
    showChildList(owner.desk, list);
}

} // namespace tarvel::contracts
