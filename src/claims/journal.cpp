#include "claims/journal.h"

#include "claims/card.h"
#include "claims/files.h"
#include "data/claim_files.h"

#include "claims/claims.h"
#include "claims/columns.h"
#include "claims/courts.h"
#include "claims/payments.h"
#include "claims/pickers.h"
#include "claims/rules/month_journal.h"
#include "claims/rules/register.h"
#include "claims/search_panel.h"
#include "claims/status.h"
#include "core/error.h"
#include "data/claim_payments.h"
#include "data/claim_status.h"
#include "data/claims.h"
#include "screens/counting.h"
#include "screens/entry.h"
#include "screens/journal.h"
#include "screens/office_output.h"
#include "screens/printing.h"
#include "ui/dialog.h"
#include "ui/messages.h"

namespace tarvel::claims {

namespace {

using namespace ysk;

const Noun claimNoun{"иск", "иска", "исков"};
const QString chooseClaim = "Выберите Иск!";

/// "Введите дату иска": nothing when the user closes it.
std::optional<Date> vvnew1(Date today)
{
    Dialog dialog("vvnew1", "Введите дату иска");
    Editor& date = input("Дата иска", today);
    const auto isGiven = [&date] {
        if (date.get<Date>().isEmpty())
            notice("Введите дату");
        return !date.get<Date>().isEmpty();
    };
    dialog.setContent(Form{{date}}, {dialog.acceptButton("Ввод", isGiven)});
    dialog.setPreferredSize(380);
    date.setFocus();
    return dialog.run() ? std::optional(date.get<Date>()) : std::nullopt;
}

QString numberOf(const Workstation& ws, const Row& claim)
{
    return digits(claim[registrationNumber(ws)]);
}

/// A copy and a deletion are logged by the claims' keys, whichever number the release shows.
QString keyOf(const Row& claim)
{
    return digits(claim[nn]);
}

/// The card of a new or copied claim: the arrows lead on through what the journal shows.
void add(RecordList& list, bool isCopy)
{
    Desk& desk = list.desk();
    const Row model = isCopy ? list.current() : Row();
    const std::optional<Date> registered = vvnew1(desk.today());
    if (!registered)
        return;
    const Row made = addClaim(desk, list.rows(), *registered, model);
    if (isCopy)
        desk.log("создание иска рег. №" + keyOf(made) + " (скопирован иск рег. №" + keyOf(model) + ")");
    else
        desk.log("добавление иска рег. №" + numberOf(desk, made));
    yskkar(desk, list.rows(), !list.rows().access().edit, made.id());
    list.setFocus();
}

Commands claimCommands(RecordList& list)
{
    const Deletion deletion{.logText = [](const Row& claim) { return "удаление иска рег. №" + keyOf(claim); },
                            .noMovesOn = true,
                            .alsoRemoves = removeCaseStatus};
    return {"Работа с иском",
            {list.addButton({}, [&list] { add(list, false); }).withTip("Создать новый иск"),
             list.copyButton({}, [&list] { add(list, true); }).withTip("Скопировать выделенный иск"),
             list.deleteButton({}, deletion).withTip("Удалить выбранный иск"), list.editToggle()}};
}

/// A caption that counts the claim's rows of `counted`, where the settings ask for counts.
Button& counted(RecordList& list, Button& button, const Table& counted, const Field<int>& key, QString caption = {})
{
    if (!list.desk().settings.loklok)
        return button;
    const auto count = [&db = list.rows().db(), &key](const Row& claim) {
        return db.count(from(key.table()).where(key == claim[nn]));
    };
    return countingButton(button, list.rows(), counted, count, std::move(caption));
}

Commands screensOfClaim(RecordList& list)
{
    Desk& desk = list.desk();
    Selection& rows = list.rows();
    const bool readOnly = !rows.access().edit;
    const auto caseStatus = [&list, readOnly](const Row&) {
        ysk1(list.desk(), list.rows(), readOnly);
        list.setFocus();
    };
    const auto payments = [&desk, &rows, readOnly](const Row&) { ysk2(desk, rows, readOnly); };
    const auto card = [&list, readOnly](const Row& claim) {
        list.desk().log("карточка иска рег. №" + numberOf(list.desk(), claim));
        yskkar(list.desk(), list.rows(), readOnly);
        list.setFocus();
    };
    const auto pages = [&desk, readOnly](const Row& claim) { yskfoto(desk, claim, readOnly); };
    const auto files = [&desk, readOnly](const Row& claim) {
        if (readOnly)
            return notice("Доступ к разделу запрещен!");
        ay1(desk, claim);
    };
    Button& cardButton = button("Карточка иска", list.onCurrent(card, chooseClaim)).withIcon("card-text");
    Button& images = button("Изображения", list.onCurrent(pages, chooseClaim)).withIcon("images");
    Button& office = button("Файлы Office", list.onCurrent(files, chooseClaim)).withIcon("files");
    Button& status = button("Состояние дела", list.onCurrent(caseStatus, chooseClaim)).withIcon("list-check");
    Button& paid = button("Выплаты", list.onCurrent(payments, chooseClaim)).withIcon("cash-coin");
    return {"Иск",
            {cardButton, counted(list, status, ysk1::table, ysk1::nnnn),
             counted(list, images, yfot::table, yfot::nnn, "Фото иска"),
             counted(list, office, prdofisy::table, prdofisy::nnreg), counted(list, paid, buhvip::table, buhvip::nn)}};
}

Pickers pickersOf(Desk& desk)
{
    return {.courtType = spisk1(desk),
            .region = spisk2(desk),
            .plaintiff = spistez(desk),
            .defendant = spotvet(desk),
            .court = spisk3(desk),
            .executor = ispoln99(desk),
            .bailiff = sppristav(desk),
            .status = spyskstat(desk),
            .currency = spval4(desk)};
}

Item printing(RecordList& list, const PeriodBoxes& period)
{
    Desk& desk = list.desk();
    const auto print = [&desk, &list](Destination to) {
        // In the order of registration, which the journal then keeps until a header is clicked.
        if (!list.commit())
            return;
        list.rows().setOrder(Order(datareg));
        printJournal(desk, "uotisk", jourysk(desk), list.rows().query(), to);
    };
    const auto month = [&desk, &list, period] {
        showLines(desk, [&desk, year = period.chosenYear(), month = period.chosenMonth(), suite = officeSuite(desk)] {
            return monthJournal(desk, year, month, suite);
        });
        list.setFocus();
    };
    return monthPrintControls(desk, {}, "В OO Writer за месяц", "В MS Word за месяц", print, month);
}

RecordList& claimList(Desk& desk, const Access& access)
{
    desk.log("журнал исковых заявлений");
    RecordList& list = recordList(desk, visibleClaims(desk), access,
                                  claimColumns(desk, pickersOf(desk), desk.marks().directory), {.positions = &orisk});
    list.setLocked(true);
    list.setHighlight([&desk](const Row& claim) {
        return isDue(claim, desk.today(), desk.settings.kondog) ? desk.reminderColour() : QColor();
    });
    return list;
}

void showJournal(Desk& desk, const Access& access, bool readOnly)
{
    RecordList& list = claimList(desk, access);
    const PeriodBoxes period = rememberedPeriod(desk, lastdat1::iskgod, lastdat1::iskmes, "Месяц");
    const bool older = desk.isRelease28();
    openJournal(
        list,
        {
            .name = readOnly ? "yskp" : "ysk",
            .heading = "Регистрация исковых заявлений",
            .commands = {claimCommands(list), screensOfClaim(list), {"Работа с журналом", {printing(list, period)}}},
            .filters = claimFilters(list, period),
            .status = {shownIf(!older, list.countLabel(claimNoun)),
                       directoryLegend(desk, " - Поля с заполнением из справочников (в режиме \"Редактировать\")")},
        });
}

bool mayEnter(const Desk& desk)
{
    if (!desk.rights.claims.open)
        warn("Нет доступа", "У Вас нет прав для доступа к разделу «Исковые заявления».");
    return desk.rights.claims.open;
}

void enterJournal(Desk& desk, bool readOnly)
{
    if (mayEnter(desk))
        enter(desk, {.section = "claims", .logText = "Исковые заявления", .openJournal = [&desk, readOnly] {
                         claimsJournal(desk, readOnly);
                     }});
}

} // namespace

void claimsJournal(Desk& desk, bool readOnly)
{
    if (mayEnter(desk))
        showJournal(desk, readOnly ? Access::readOnly() : desk.access(desk.rights.claims), readOnly);
}

void ysk(Desk& desk)
{
    enterJournal(desk, false);
}

void yskp(Desk& desk)
{
    enterJournal(desk, true);
}

Listing journalListing(Desk& desk)
{
    return {"Исковые заявления", desk.rights.claims.open, visibleClaims(desk), claimColumns(desk)};
}

} // namespace tarvel::claims
