/*
 * Builds one branches directory that serves three uses: browsing it from its own entry, picking a
 * row for a caller, and filling fields of a power of attorney. `branches` describes the list, and
 * `branchesToPick` adds a note to that description. `fll` browses the plain one; `pickBranch`
 * hands the chosen row back, while the `Pick` functions write values from it into the record they
 * are opened for. The card works on the list's own selection, so list and card stay on the same
 * row.
 */
#include "attorney/attorney.h"
#include "attorney/directories.h"
#include "data/attorney.h"
#include "screens/card.h"
#include "screens/entry.h"
#include "screens/picker.h"

// The branches directory and a branch's card.

namespace tarvel::attorney {

namespace {

// Takes the list instead of a row because it edits whatever row is current there. It therefore
// serves both as the step after adding and as the action of the button.
void karfil(RecordList& list)
{
    using namespace spruf;
    // The code `nnn` is locked below because `withNextCode` assigns it when the row is added.
    Card card(list.desk(), list.rows(), "karfil", "Карточка филиала");
    const Form form{
        {card.field(naim, "Наименование")},
        {card.field(nnn, "Код").locked(), card.field(gorod, "Город")},
        {card.field(urad, "Юридический адрес")},
        {card.field(email, "E-mail").locked(list.desk().user.neppa)},
        {card.field(inn, "ИНН"), card.field(kpp, "КПП")},
        {card.field(okpo, "ОКПО"), card.field(okved, "ОКВЭД")},
        {card.field(bank, "Банк")},
        {card.field(rs, "Расчетный счет"), card.field(bik, "БИК")},
        {card.field(ks, "Корр. счет"), card.field(dopgde, "Где открыт корр. счет")},
        {card.field(ruk, "Руководитель"), card.field(dlruk, "Должность")},
        {card.field(krafio, "ФИО для подписи"), card.field(chego, "Действует на основании")},
        {card.field(bux, "Главный бухгалтер")},
        {card.field(dopp1, "Доп. реквизит 1"), card.field(dopp4, "Доп. реквизит 4")},
        {card.field(dopp2, "Доп. реквизит 2"), card.field(dopp5, "Доп. реквизит 5")},
        {card.field(dopp3, "Доп. реквизит 3"), card.field(dopp6, "Доп. реквизит 6")},
    };
    card.setContent(form, {card.exitButton()});
    card.setPreferredSize(900);
    card.run();
}

Items cardButton(RecordList& list)
{
    // The row passed in only names the branch in the log; the card finds it again through the
    // list.
    const auto open = [&list](const Row& branch) {
        list.desk().log("редактирование карточки филиала " + branch.text(spruf::naim));
        karfil(list);
    };
    return {button("Карточка", list.onCurrent(open, {})).withIcon("card-text")};
}

Directory branches(Desk& desk, const QString& name)
{
    return {
        .name = name,
        .title = "Справочник подразделений",
        .rows = from(spruf::table).orderedBy(spruf::nnn),
        .columns = {Column{spruf::naim, "Наименование"}.wide(60)},
        .search = anyContains({spruf::naim}),
        .searchCaptioned = false,
        .logText = "справочник филиалов",
        .newRow = withNextCode(desk.db, spruf::nnn),
        .access = desk.access(desk.rights.branches),
        .deletion = {.logText = followedBy("удаление филиала ", spruf::naim), .noMovesOn = true},
        .steps = {afterAdding(karfil), placing(&Frame::buttons, cardButton)},
    };
}

/// Where the directory is opened to pick one.
Directory branchesToPick(Desk& desk, const QString& name)
{
    // Built afresh at each call, so the note added here does not reach the list that `fll`
    // browses.
    Directory directory = branches(desk, name);
    directory.steps.push_back(withNote("* Двойной щелчек по записи - ВЫБОР ПОДРАЗДЕЛЕНИЯ"));
    return directory;
}

} // namespace

void fll(Desk& desk)
{
    Directory list = branches(desk, "spfil");
    enter(desk, {.section = "branches", .logText = "Филиалы", .openJournal = [&] { browse(desk, list); }});
}

std::optional<Row> pickBranch(Desk& desk, const QString& name)
{
    return pick(desk, branchesToPick(desk, name));
}

Pick spfil(Desk& desk)
{
    // The number goes into `nfil` as text. With an empty row it becomes an empty string, where
    // `digits` would be given the number of a row that is not there.
    return picking(desk, branchesToPick(desk, "spfil"), [](const Row& branch) {
        return Values{{dover::nfil, branch ? digits(branch[spruf::nnn]) : QString()},
                      {dover::fil, branch[spruf::naim]}};
    });
}

Pick spruff1(Desk& desk)
{
    // The address comes from the branch's legal address `urad`, the only address that the card
    // above has.
    return picking(desk, branchesToPick(desk, "spruff1"), {{dover::potr, spruf::naim}, {dover::adrpotr, spruf::urad}});
}

Pick spruff2(Desk& desk)
{
    return picking(desk, branchesToPick(desk, "spruff2"), {{dover::plat, spruf::naim}, {dover::adrplat, spruf::urad}});
}

} // namespace tarvel::attorney
