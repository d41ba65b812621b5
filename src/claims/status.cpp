/*
 * Shows and prints the state of a claim's case, and lists its enforcement proceedings in a second
 * window. ysk1 settles the access and opens the card, whose parts all work on the card's one
 * current claim: a locked header, the hearing days as child rows, and the writ. From the card a
 * button leads to ysk3 with the same selection, so both windows deal with the same claim. The
 * printed report is built separately from the row and repeats the card's content in its own order.
 */
#include "claims/status.h"

#include "claims/pickers.h"
#include "claims/rules/enforcement.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "screens/card.h"
#include "screens/child_list.h"
#include "screens/counting.h"
#include "screens/printing.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

Item header(Card& card)
{
    // Locked whether or not the card is being edited: these fields only tell the user which case
    // is open.
    const auto shown = [&card](const AnyField& field, const QString& caption) -> Item {
        return card.field(field, caption).locked();
    };
    return Form{{shown(region, "Регион"), shown(arbobsh, "Арбитраж/Общ.Юр.")},
                {shown(istez, "Истец"), shown(otvet, "Ответчик")},
                {shown(naimsud, "Наименование суда"), shown(ndel, "№ дела")},
                {shown(fiotels, "ФИО судьи, каб., тел."), shown(ispoln, "Исполнитель")}};
}

Item statusRows(Card& card)
{
    Desk& desk = card.desk();
    const int claim = card.row()[nn];
    RecordList& list = recordList(desk, statusRowsOf(claim), Access::editableIf(card.isEditing()),
                                  {Column{ysk1::datdel, "Дата назначения дела"}.wide(14),
                                   Column{ysk1::reszased, "Результат заседания"}.wide(50)});
    list.setAccessibleName("Назначения дела");
    // A new row starts with nothing but the claim's key, and the user types the rest. `nnnn` is
    // what ties it to the claim, and removeCaseStatus finds the rows by it too.
    const auto add = [&list, claim] { list.appendAndType([claim] { return Values{{ysk1::nnnn, claim}}; }); };
    Binding& fields = card.fields();
    return VBox{Item(list).stretched(),
                HBox{fields.whileEditable(list.addButton("Добавить пункт", add)),
                     fields.whileEditable(list.deleteButton("Удалить пункт", {.noMovesOn = true})), Stretch{}}};
}

Button& enforcementButton(Card& card)
{
    Desk& desk = card.desk();
    // Taken once, as the card is built, and passed on, so a card opened for reading leads to a
    // window that is read-only as well.
    const bool readOnly = !card.isEditing();
    Button& open = button("Исполнительное производство", [&desk, &card, readOnly] {
                       ysk3(desk, card.rows(), readOnly);
                   }).withIcon("list-check");
    // Without this setting the button stays plain and the proceedings are not counted.
    if (!desk.settings.loklok)
        return open;
    const auto count = [&desk](const Row& claim) { return desk.db.count(enforcementOf(desk, claim[nn])); };
    return countingButton(open, card.rows(), yskispol::table, count);
}

Item enforcement(Card& card)
{
    Desk& desk = card.desk();
    // Finishing any of the four writ fields runs registerWrit. The row is fetched inside the
    // callback, so it is the claim as it stands then and not as it was when the card was built.
    const auto registering = [&card](const AnyField& field, const QString& caption) -> Editor& {
        return card.field(field, caption).onDone([&card] { registerWrit(card.desk(), card.row()); });
    };
    Editor& writ = registering(nomlist, "№ исполнит. листа");
    Editor& handedOver = registering(daper, "Дата передачи");
    Editor& bailiff = registering(koper, "Кому передан").pickedBy(sppristav(desk));
    Editor& phone = registering(tekoper, "Тел.судебн.пристава").pickedBy(sppristav(desk));
    Button& proceedings = enforcementButton(card);

    // Clearing the tick keeps what was typed: the writ stays on record.
    card.fields().follow(
        [&, boxes = std::vector<QWidget*>{&writ, &handedOver, &bailiff, &phone, &proceedings}](const Row& claim) {
            // `boxes` is the closure's own list of pointers, because this runs again after
            // enforcement() has returned and its local references are gone. The proceedings button
            // is among them, so an unticked claim offers no way from here to its proceedings.
            for (QWidget* box : boxes)
                box->setEnabled(claim[isppr]);
        });
    return VBox{
        card.field(isppr, "Начато исполнительное производство"),
        Group{"Исполнительный лист", Form{{writ, handedOver}, {bailiff, phone}, {HBox{proceedings, Stretch{}}}}}};
}

/// The claim's header, its flags and its writ, then the days it was set down for.
Report jouryskso(const Workstation& ws, const Row& claim)
{
    const QString title = "Состояние дела иска рег. № " + claim.text(nndop);
    paper::Card lines;
    const auto line = [&lines, &claim](const AnyField& field, const QString& label) {
        // Going through a Column gives flags, dates and texts the same form on paper as in the
        // program's lists.
        lines.lines.emplace_back(label, Column(field, label).textOf(claim));
    };
    line(region, "Регион");
    line(arbobsh, "Арбитраж/Общ.Юр.");
    line(istez, "Истец");
    line(otvet, "Ответчик");
    line(naimsud, "Наименование суда");
    line(ndel, "№ дела");
    line(fiotels, "ФИО судьи, каб., тел.");
    line(ispoln, "Исполнитель");
    line(zav, "Производство по делу завершено");
    line(isppr, "Начато исполнительное производство");
    // The writ's fields keep their values when the flag is cleared, so without this test a claim
    // no longer under enforcement would still print its old writ.
    if (claim[isppr]) {
        line(nomlist, "№ исполнительного листа");
        line(daper, "Дата передачи");
        line(koper, "Кому передан");
        line(tekoper, "Телефон судебного пристава");
    }
    Report report{.name = "jouryskso", .title = title, .orientation = paper::Orientation::Portrait};
    report.blocks.emplace_back(paper::Heading{title, claim.text(nomeru)});
    // `lines` is moved out here, so any further call of line() has to come before this point.
    report.blocks.emplace_back(std::move(lines));
    report.blocks.emplace_back(paper::Gap{});
    report.blocks.emplace_back(
        listTable({Column{ysk1::datdel, "Дата назначения дела"}, Column{ysk1::reszased, "Результат заседания"}},
                  ws.db.rows(statusRowsOf(claim[nn]))));
    return report;
}

void showStatus(Desk& desk, Selection& claims)
{
    // Logged before the card is built, so the entry describes the claim as it was when opened.
    desk.log(statusLogText(desk, claims.current()));
    Card card(desk, claims, CardName::withTwin("ysk1"), "Состояние Дела");
    // The report is made anew at each press from the card's current row, so edits made in the card
    // are printed. The captured references hold because the card lives until run() returns.
    const Item print = printControls({}, [&](Destination to) { printReport(jouryskso(desk, card.row()), to); });
    card.setContent(VBox{header(card), Item(statusRows(card)).stretched(),
                         card.field(zav, "Производство по делу завершено"), enforcement(card),
                         card.legend(" -Поля с заполнением из справочников", {})},
                    {print, Stretch{}, card.exitButton()});
    card.setPreferredSize(900, 680);
    card.run();
}

} // namespace

void ysk1(Desk& desk, Selection& claims, bool readOnly)
{
    // The caller's selection serves in two cases: when editing was asked for, and when the
    // selection does not allow editing anyway. Only a read-only request for a claim that could be
    // edited needs a selection of its own.
    if (!readOnly || !claims.mayEditCurrent())
        return showStatus(desk, claims);
    // It is limited to the current claim's id and is read-only, so the card can neither change the
    // claim nor move to another. It is a local that the card uses by reference, so it has to
    // outlast showStatus.
    Selection shown(desk.db, from(table).where(hasIdAmong(table, {claims.currentId()})), Access::readOnly());
    showStatus(desk, shown);
}

void ysk3(Desk& desk, Selection& claims, bool readOnly)
{
    // A snapshot for the title and the key. New rows ask for the current claim again, so they
    // start from its latest values.
    const Row claim = claims.current();
    ChildList proceedings = ownedBy(yskispol::nn, claim[nn], Access::editableIf(!readOnly));
    proceedings.name = "ysk3";
    proceedings.title = "Исполнительное производство по иску рег. № " + claim.text(nndop);
    // The same query that enforcementButton counts, so the number on the button agrees with the
    // rows listed here.
    proceedings.rows = enforcementOf(desk, claim[nn]);
    proceedings.newRow = [&desk, &claims] { return newEnforcement(desk, claims.current()); };
    proceedings.columns = {
        Column{yskispol::nn1, "№"}.wide(5).locked(),
        Column{yskispol::nomlist, "№ исполнит. листа"}.wide(12),
        Column{yskispol::namvsis, "Взыскатель"}.wide(16),
        Column{yskispol::namdol, "Должник"}.wide(16),
        Column{yskispol::namsp, "Служба судебных приставов"}.wide(14),
        Column{yskispol::sumdol, "Сумма долга"}.wide(10),
        Column{yskispol::nomip, "№ исполнит. производства"}.wide(11),
        Column{yskispol::datvoz, "Дата возбуждения"},
        Column{yskispol::sumvz, "Взыскано"}.wide(10),
        Column{yskispol::datok, "Дата окончания"},
        Column{yskispol::prim, "Примечание"}.wide(16).multiline(),
    };
    proceedings.size = {1200, 520};
    // This panel is bound to the claim and not to the listed proceedings: choosing a bailiff
    // service writes the claim's own `ssp`. It therefore needs its own lock, because the list's
    // read-only access does not cover the claims selection.
    proceedings.steps.push_back(placing(&Frame::above, [&desk, &claims, readOnly](RecordList& list) {
        Binding& fields = Binding::ownedBy(list, claims, desk.marks());
        Editor& service = fields.field(ssp, "Служба судебных приставов").locked(readOnly).pickedBy(sppristav(desk));
        return Items{Form{{fields.computed("Кому передан исполнительный лист", bailiffText), service}}};
    }));
    showChildList(desk, proceedings);
}

} // namespace tarvel::claims
