/*
 * Runs the schedule of court hearings: a list of periods beside the hearings of the current one,
 * with search, calendar, printing and a way to the claim's card. Hearings belong to a period by
 * `nnn` and name their claim by its number. The schedule's callbacks share one Schedule object,
 * which also notes what is shown so that the next opening can restore it. The same hearings can be
 * listed under a claim or under a single period, and release 2.8 gets a plainer form of several of
 * these screens.
 */
#include "claims/hearings.h"

#include "claims/card.h"
#include "claims/claim_picker.h"
#include "claims/claims.h"
#include "claims/courts.h"
#include "claims/pickers.h"
#include "claims/rules/register.h"
#include "core/error.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "screens/calendar.h"
#include "screens/child_list.h"
#include "screens/entry.h"
#include "screens/journal.h"
#include "screens/picker.h"
#include "screens/printing.h"
#include "screens/search.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QScopeGuard>

#include <numeric>

namespace tarvel::claims {

namespace {

// The forms for one, a few and many: 1 слушание, 2 слушания, 5 слушаний.
const Noun hearingNoun{"слушание", "слушания", "слушаний"};

/// The pickers of the hearing's cells; the print, the export and the calendar pick nothing.
struct Pickers {
    Pick claim, place, executor, judge;
    Pick claimNumberLeft;
};

/// In the order of the layout memory; by default the judge stands before the executor. Release 2.8 has no judge.
Columns hearingColumns(const Workstation& ws, const Pickers& pickers = {})
{
    using namespace yskras;
    const bool older = ws.isRelease28();
    // Release 2.8 does not mark the columns filled from directories.
    const QColor directory = older ? colours::header : QColor(ws.settings.svt98);
    const auto tint = [&](Column column) { return std::move(column).tinted(directory); };
    Columns columns{
        Column{dat, "Дата"},
        Column{isk, "Иск"}.wide(30).multiline().readable(),
        tint(Column{nomisk, "Рег. № иска"}.pickedBy(pickers.claim).onDone(pickers.claimNumberLeft)),
        Column{vremja, "Время"}.wide(7),
        tint(Column{mesto, "Место"}.wide(22).pickedBy(older ? Pick() : pickers.place)),
        tint(Column{ispol, "Исполнитель"}.wide(18).pickedBy(pickers.executor).at(older ? 6 : 7)),
    };
    // The judge goes to the end of the vector, so the other columns keep their indexes in the
    // layout memory, and `at(6)` places it before the executor at 7. Without a judge the executor
    // takes 6 itself.
    if (!older)
        columns.push_back(tint(Column{sudia, "Судья"}.wide(18).pickedBy(pickers.judge).at(6)));
    return columns;
}

Columns periodColumns(const Workstation& ws)
{
    Columns columns{Column{yskint::nach, "Начало"}, Column{yskint::kon, "Окончание"}};
    // Only release 2.8 shows the period's number. It is locked, because hearings refer to their
    // period by it.
    if (ws.isRelease28())
        columns.insert(columns.begin(), Column{yskint::nn, "№"}.locked());
    return columns;
}

/// Fills the hearing from the claim that its number names, as the number's cell is left: part of the person's edit, so
/// a busy file is waited for. Only release 2.8 says why a claim cannot be used.
Pick fillingFromClaim(Desk& desk)
{
    return [&desk](Selection& hearings) {
        const QString why = whyNot(fillFromClaim(desk, hearings));
        if (desk.isRelease28() && !why.isEmpty())
            notice(why);
    };
}

Pickers pickersOf(Desk& desk)
{
    return {.claim = vibysk(desk),
            .place = spisk3slu(desk, HearingTarget::Place),
            .executor = ispoln99slu(desk),
            .judge = spisk3slu(desk, HearingTarget::Judge),
            .claimNumberLeft = fillingFromClaim(desk)};
}

/// The hearings that the schedule showed last in the run. The next opening shows them again, unless they were a
/// period's: it opens on the first period.
struct ShownHearings {
    Filter filter = everyRow();
    FiltersShown boxes;
    // True from the start, so the first opening in a run finds nothing to restore and stays on the
    // first period.
    bool ofPeriod = true;
};
// This is only the key; the value is held by the desk and reached through `desk.kept`.
const Kept<ShownHearings> shownHearings;

// ysksl keeps this in a shared_ptr that its callbacks copy. The functions that build the panels
// capture it by plain reference, and so rely on those copies to keep it alive.
struct Schedule {
    Desk& desk;
    RecordList& periods;
    RecordList& hearings;
    bool showsAll = false;

    Row period() const { return periods.current(); }
    int periodKey() const { return period()[yskint::nn]; }
    void showPeriod()
    {
        // Set before the filter changes, because a change of the rows calls keep(), which reads
        // this flag.
        showsAll = false;
        hearings.showFilter(ofPeriod(periodKey()));
    }
    void showAll()
    {
        showsAll = true;
        hearings.applyFilter(everyRow());
    }
    /// Notes what is shown, for the next opening.
    void keep() const
    {
        const FiltersShown boxes = hearings.filtersShown();
        // A negative `inForce` means that no search box is in force. The view counts as a period's
        // only when, besides that, all records were not asked for; a search made within a period
        // is therefore kept and restored as a search.
        desk.kept(shownHearings) = {hearings.rows().filter(), boxes, !showsAll && boxes.inForce < 0};
    }
    void showAsLastTime()
    {
        // This is a reference into the kept state, so keep() must not run while it is being read;
        // ysksl connects keep() only afterwards.
        const ShownHearings& last = desk.kept(shownHearings);
        if (desk.isRelease28() || last.ofPeriod)
            return;
        hearings.rows().show(last.filter);
        hearings.showFiltersAgain(last.boxes);
        // A period's view has already returned above, so having no box in force can only mean that
        // all records were shown.
        showsAll = last.boxes.inForce < 0;
    }
};

void addPeriod(Schedule& schedule)
{
    Desk& desk = schedule.desk;
    desk.log("добавление интервала");
    // Only the key is written here; the dates are typed into the new row afterwards.
    schedule.periods.rows().appendBy(
        [&desk] { return desk.db.insert(yskint::table, {{yskint::nn, desk.db.numbers().next(lastn6)}}); });
    schedule.periods.focusForTyping();
}

void deletePeriod(Schedule& schedule)
{
    const Row period = schedule.period();
    if (!period)
        return;
    Desk& desk = schedule.desk;
    // Hearings refer to their period by number, so deleting it would leave them under a period
    // that no longer exists. Release 2.8 deletes without this check.
    if (!desk.isRelease28() && desk.db.exists(rowsWith(yskras::nnn, period[yskint::nn])))
        return notice("Сначала надо удалить все слушания в интервале!");
    // The log text is made from the row being deleted, so both dates are still at hand.
    schedule.periods.deleteCurrent({.logText = [](const Row& row) {
        return "удаление интервала с " + row.text(yskint::nach) + " по " + row.text(yskint::kon);
    }});
}

void addHearingTo(Schedule& schedule)
{
    Desk& desk = schedule.desk;
    const Row period = schedule.period();
    // A period numbered 0 is refused as well: a hearing is tied to its period by that number
    // alone.
    if (!period || period[yskint::nn] == 0)
        return notice("Выберите интервал...", 2);
    desk.log("добавление слушания");
    addHearing(desk, schedule.hearings.rows(), period);
    schedule.hearings.focusForTyping();
}

Item periodPanel(Schedule& schedule)
{
    Desk& desk = schedule.desk;
    RecordList& periods = schedule.periods;
    Editor& today = input(desk.isRelease28() ? "Текущая дата" : "Дата", desk.today()).locked();
    // The captions carry their own signs, so an icon would say it twice.
    Button& add =
        button("+ Интервал", [&schedule] { addPeriod(schedule); }).writes().shownIf(periods.rows().access().add);
    Button& remove =
        button("- Интервал", [&schedule] { deletePeriod(schedule); }).writes().shownIf(periods.rows().access().remove);
    // As wide as its buttons, or as its columns need: its own wish would take room from the hearings.
    periods.setMinimumWidth(desk.isRelease28() ? 250 : 200);
    // Only the horizontal wish is dropped; the vertical policy stays, so the list can still
    // stretch down the panel.
    periods.setSizePolicy(QSizePolicy::Ignored, periods.sizePolicy().verticalPolicy());
    return VBox{today, Group("Временной Интервал", VBox{Item(periods).stretched(), HBox{add, remove}}).stretched()};
}

Item hearingButtons(Schedule& schedule)
{
    RecordList& hearings = schedule.hearings;
    const Deletion deletion{
        .logText = [&db = schedule.desk.db](const Row& hearing) { return deletionText(db, hearing); }};
    // The buttons have no captions, so their tips are the only wording they carry.
    return VBox{hearings.addButton({}, [&schedule] { addHearingTo(schedule); }).withTip("Добавить слушание"),
                hearings.deleteButton({}, deletion).withTip("Удалить выбранное слушание"), Stretch{}};
}

Item searchBy(Schedule& schedule)
{
    RecordList& hearings = schedule.hearings;
    using namespace yskras;
    // The search keeps a reference to `field`, so the field has to outlive the panel, as those of
    // `yskras` do; a temporary must not be passed.
    const auto typed = [](const QString& caption, const Field<QString>& field) {
        return SearchMode(caption, Search::narrowing([&field](const QString& text) { return holding(field, text); }));
    };
    // The claim's number has a search of its own, because `typed` accepts text fields only.
    auto* panel = new SearchPanel(hearings,
                                  {SearchMode::dates("Дате", schedule.desk, {dat}), typed("Иску", isk),
                                   SearchMode("Рег. номеру иска", Search::narrowing(claimNumberHolding)),
                                   typed("Времени", vremja), typed("Месту", mesto), typed("Судье", sudia),
                                   typed("Исполнителю", ispol)},
                                  "Иску", {.live = true, .choiceWidth = 16});
    return HBox{panel->choice(), panel->boxes()};
}

/// The columns as the grid shows them now, which the shared layout memory may have rearranged.
Columns asShown(const RecordList& grid, const Columns& columns)
{
    const std::vector<int> positions = grid.positions();
    // Sorts column indexes by their place on the screen. With positions 0, 2, 1 for three columns
    // the order is 0, 2, 1.
    std::vector<size_t> order(columns.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // A column that the grid gives no position counts as 0. The stable sort then puts it after the
    // earlier columns at 0: a fourth column added to the positions 0, 2, 1 gives the order 0, 3,
    // 2, 1.
    const auto position = [&positions](size_t column) { return column < positions.size() ? positions[column] : 0; };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return position(a) < position(b); });
    Columns shown;
    for (const size_t column : order)
        shown.push_back(columns[column]);
    return shown;
}

void print(Schedule& schedule, Destination destination)
{
    Desk& desk = schedule.desk;
    // Release 2.8 prints the current period. The others print what the list shows now, a search or
    // all records included.
    if (desk.isRelease28())
        schedule.showPeriod();
    // The columns are built again without pickers, but in the same order as the grid's, because
    // asShown matches positions to columns by index.
    const ListLayout layout{.name = "raspis",
                            .title = "Расписание слушаний в судах",
                            .columns = asShown(schedule.hearings, hearingColumns(desk))};
    printJournal(desk, "uotslu", layout, schedule.hearings.rows().query(), destination);
}

/// "Показать Иск": the card of the current hearing's claim, alone, where the user may see it; else why not.
void showClaim(Schedule& schedule)
{
    Desk& desk = schedule.desk;
    Selection& hearings = schedule.hearings.rows();
    const int number = hearings.current()[yskras::nomisk];
    const Row claim = claimNumbered(desk.db, number, desk.release);
    const ClaimLink link = linkTo(desk, number, claim);
    // The claim is looked up by number first, and the link then decides: the card opens only for a
    // usable claim, and any other result gives its reason, or nothing when the reason is empty.
    if (link == ClaimLink::Usable) {
        desk.log("карточка иска рег. номер " + QString::number(numberOf(claim, desk.release)));
        const Access access = desk.access(desk.rights.claims);
        // A selection of this one row, so the card has no other claims to step to, whatever the
        // user may see in the register.
        Selection alone(desk.db, from(ysk::table).where(hasIdAmong(ysk::table, {claim.id()})), access);
        yskkar(desk, alone, !access.edit, {}, true);
    } else if (const QString why = whyNot(link); !why.isEmpty()) {
        notice(why, 3);
    }
    // Done whether or not the card opened, since work in the card may have changed what the
    // hearings show.
    hearings.refresh();
    schedule.hearings.setFocus();
}

void showCalendar(Schedule& schedule, const Access& access)
{
    Desk& desk = schedule.desk;
    if (access.edit) // the read-only schedule changes nothing
        markForCalendar(desk.db);
    // The calendar is given the date of the first hearing shown, or an empty date when the list
    // has none, because row 0 may not be read then.
    const Selection& shown = schedule.hearings.rows();
    kalendar(desk, {.title = "Календарь слушаний",
                    .rows = scheduledHearings(),
                    .dates = {&yskras::dat},
                    .columns = hearingColumns(desk),
                    .access = access,
                    .noun = hearingNoun,
                    .marked = "слушания",
                    .shown = shown.isEmpty() ? Date() : shown.at(0)[yskras::dat]});
}

} // namespace

void ysksl(Desk& desk, bool readOnly)
{
    const bool older = desk.isRelease28();
    desk.log("расписание слушаний");
    const Access access = readOnly ? Access::readOnly() : desk.access(desk.rights.hearings);
    RecordList& periods = recordList(desk, from(yskint::table).orderedBy(yskint::nach), access, periodColumns(desk));
    periods.highlightCurrentRowToo();
    // Read in the same order as the list of periods, so that the hearings can start on the period
    // that the list puts first.
    const Row first = desk.db.first(from(yskint::table).orderedBy(yskint::nach));
    // The columns' positions are remembered in every release, their widths in all but 2.8.
    RecordList& hearings = recordList(desk, scheduledHearings(), access, hearingColumns(desk, pickersOf(desk)),
                                      {.positions = &orslu, .widths = older ? nullptr : &wslu});
    hearings.rows().show(ofPeriod(first[yskint::nn]));
    auto schedule = std::make_shared<Schedule>(Schedule{desk, periods, hearings});
    // `shown` starts at the first period, whose hearings are already on the screen, so a first
    // notice of it loads nothing twice. The lambda is mutable because it keeps this number between
    // calls.
    periods.follow([schedule, shown = first[yskint::nn]](const Row& period) mutable {
        const int before = std::exchange(shown, period[yskint::nn]);
        // A repeated notice of the same period must not replace a search or all records with that
        // period's hearings.
        if (before == shown)
            return;
        // A busy file that keeps it from showing leaves it to show once the file is free.
        auto notShown = qScopeGuard([&] { shown = before; });
        schedule->showPeriod();
        // Reached only when showPeriod has not thrown. If it throws, the guard puts the old number
        // back, and the next notice of this period tries again.
        notShown.dismiss();
    });
    hearings.setLocked(false);

    Items filters;
    // Release 2.8 has neither the search nor the button for all records, which fits showAsLastTime
    // restoring nothing there.
    if (!older)
        filters = {searchBy(*schedule), button("Все записи", [schedule] { schedule->showAll(); })};
    filters.push_back(
        button("Календарь", [schedule, access] { showCalendar(*schedule, access); }).withIcon("calendar3"));
    const Item centre = HBox{periodPanel(*schedule), Item(hearings).stretched(), hearingButtons(*schedule)};
    openJournal(hearings,
                {.name = "ysksl",
                 .heading = "Расписание слушаний в судах",
                 .filters = filters,
                 .buttons = {button("Показать Иск", [schedule] { showClaim(*schedule); }).withIcon("card-text"),
                             printControls({}, [schedule](Destination to) { print(*schedule, to); })},
                 .status = {shownIf(!older, hearings.countLabel(hearingNoun)), shownIf(!older, directoryLegend(desk))}},
                centre);
    // Comes after the journal is opened, so the kept view replaces the first period set above.
    schedule->showAsLastTime();
    // Connected last on purpose: were it connected earlier, restoring the view would itself call
    // keep() and overwrite the kept state while showAsLastTime is still reading it.
    for (const auto signal : {&Selection::reset, &Selection::rowsChanged})
        QObject::connect(&hearings.rows(), signal, &hearings, [schedule] { schedule->keep(); });
}

namespace {

// Here a period is only chosen, so the list is read-only; periods are added and deleted in the
// schedule.
Directory periodsDirectory(const Workstation& ws)
{
    return {.name = "vibint",
            .title = "Выбор интервала",
            .rows = from(yskint::table).orderedBy(yskint::nach),
            .columns = periodColumns(ws),
            .access = Access::readOnly(),
            .blankPickWrites = false};
}

void addToClaim(Desk& desk, RecordList& hearings, const Row& claim)
{
    // The claim's list finds its hearings by these two numbers, so a hearing added with neither
    // would not appear in it.
    if (claim[ysk::nndop] == 0 && claim.text(ysk::ndel).isEmpty())
        return notice("У иска нет ни регистрационного номера, ни номера дела: слушание не найдет его.");
    const std::optional<Row> period = pick(desk, periodsDirectory(desk));
    // Both no result and an empty row end here: a hearing has to belong to a period.
    if (!period || !*period)
        return;
    desk.log("добавление слушания");
    // Unlike the schedule, this passes the claim along, since here it is known from the start.
    addHearing(desk, hearings.rows(), *period, claim);
    hearings.focusForTyping();
}

} // namespace

void yskslush(Desk& desk, const Row& claim, bool readOnly)
{
    // Both the caller and the right to open hearings have to allow editing. Without that right the
    // claim's hearings are still listed, but read-only.
    const bool mayEdit = !readOnly && desk.rights.hearings.open;
    ChildList hearings{
        .name = "yskslush",
        .title = "Слушания по иску рег. № " + claim.text(ysk::nndop),
        .rows = hearingsOf(claim),
        .columns = hearingColumns(desk, pickersOf(desk)),
        .access = mayEdit ? desk.access(desk.rights.hearings) : Access::readOnly(),
        .deletion = {.logText = [&db = desk.db](const Row& hearing) { return deletionText(db, hearing); },
                     .noMovesOn = true},
        .addCaption = "Добавить слушание",
        .deleteCaption = "Удалить слушание",
        .size = {1000, 440}};
    // The usual adding is replaced, because the period has to be chosen before the row can be
    // made.
    hearings.steps.push_back(addingBy([&desk, claim](RecordList& list) { addToClaim(desk, list, claim); }));
    hearings.steps.push_back(withNote("Новое слушание вносится в выбранный временной интервал расписания."));
    showChildList(desk, hearings);
}

void yskslras(Desk& desk, const Row& period)
{
    using namespace yskras;
    // Lists the rows whose `nnn` equals this number, the same link that the schedule filters by.
    const int key = period[yskint::nn];
    // A plain list of one period, which keeps its hearings whatever the hearings' rights.
    ChildList hearings = ownedBy(nnn, key, Access::editableIf(!desk.user.onlyReads()));
    hearings.name = "yskslras";
    hearings.title = "Расписание судебных слушаний";
    hearings.rows = hearings.rows.orderedBy(dat);
    hearings.columns = {Column{nnn, "№ интервала"}.locked(),
                        Column{dat, "Дата"},
                        Column{isk, "Иск"}.wide(34).multiline().readable(),
                        Column{nomisk, "№ иска"},
                        Column{vremja, "Время"}.wide(7),
                        Column{mesto, "Место"}.wide(24)};
    hearings.exitCaption = "ВЫХОД";
    hearings.size = {900, 440};
    const QString shown = period.text(yskint::nach) + " - " + period.text(yskint::kon);
    hearings.steps.push_back(placing(&Frame::filters, [shown](RecordList&) {
        return Items{input("Отчетный период", shown).locked().wide(24), Stretch{}};
    }));
    hearings.steps.push_back(placing(&Frame::buttons, [&desk](RecordList& list) {
        // A hearing without a claim's number has nothing to look up, so it gets a notice instead
        // of an empty list. The focus goes back to the list in either case.
        const auto show = [&desk, &list](const Row& hearing) {
            if (hearing[nomisk] == 0)
                notice("В данной записи отсутствует номер иска", 2);
            else
                yskpok(desk, hearing[nomisk]);
            list.setFocus();
        };
        return Items{button("Показать иск", list.onCurrent(show)).withIcon("card-text")};
    }));
    showChildList(desk, hearings);
}

void yskpok(Desk& desk, int claimNumber)
{
    if (!desk.rights.claims.open)
        return notice("У Вас нет прав на просмотр исков!");
    using namespace ysk;
    // Nothing can be added or deleted here, whatever the rights; only editing follows the right to
    // the claims.
    const Access access{.add = false, .remove = false, .edit = desk.access(desk.rights.claims).edit};
    // The number narrows the claims that the user may see, so a claim hidden from the user gives
    // an empty list and no message.
    RecordList& list = recordList(desk, visibleClaims(desk).where(nndop == claimNumber), access,
                                  {Column{nn, "№"}.locked(),
                                   Column{datareg, "Дата рег."},
                                   Column{arbobsh, "Арб./Суд об.юр."}.wide(14),
                                   Column{region, "Регион"}.wide(14),
                                   Column{istez, "Истец"}.wide(20),
                                   Column{otvet, "Ответчик"}.wide(20),
                                   Column{treti, "Третьи лица"}.wide(16),
                                   Column{naimsud, "Наименование суда"}.wide(20),
                                   Column{ndel, "№ дела"}.wide(12),
                                   Column{fiotels, ""}.wide(16),
                                   Column{ispoln, "Исполнитель"}.wide(16),
                                   Column{mestomat, "Место нахождения материалов"}.wide(16),
                                   Column{apel, "Апелляционная жалоба"}.wide(16),
                                   Column{datapel, "Дата апел."},
                                   Column{msapel, "Место рассм. ап., судья"}.wide(16),
                                   Column{resapel, "Результат апелляции"}.wide(16),
                                   Column{kass, "Кассационная жалоба"}.wide(16),
                                   Column{datkass, "Дата кас. жал."},
                                   Column{mskass, "Место рассм. кас. жал., судья"}.wide(16),
                                   Column{reskass, "Результат рассм. кас. жал."}.wide(16),
                                   Column{nadz, "Надзорная жалоба"}.wide(16),
                                   Column{datnadz, "Дата надз.жал."},
                                   Column{msnadz, "Место рассм. надз жал., судья"}.wide(16),
                                   Column{resnadz, "Результат рассм. надз. жал."}.wide(16),
                                   Column{nakontr, "Контроль"}});
    Dialog dialog("yskpok", "Иски");
    // A claim whose `nakontr` is set is coloured green, the others white; the colouring is offered
    // as a choice beside the buttons.
    const Highlight underControl = [](const Row& claim) {
        return claim[nakontr] ? QColor(0, 255, 0) : QColor(Qt::white);
    };
    putIntoDialog(dialog, list, {.buttons = {list.colouringChoice(underControl)}, .size = {1200, 300}},
                  {dialog.closeButton()});
    list.setFocus();
    dialog.run();
}

void sl(Desk& desk)
{
    enter(desk, {.logText = "Слушания", .openJournal = [&desk] { ysksl(desk, false); }});
}

// Differs from sl only in opening the schedule read-only, which overrides the user's own rights to
// hearings.
void slp(Desk& desk)
{
    enter(desk, {.logText = "Слушания", .openJournal = [&desk] { ysksl(desk, true); }});
}

// The columns are made without pickers, since a listing fills no cells, and the right to open
// hearings goes along with the rows.
Listing hearingsListing(Desk& desk)
{
    return {"Слушания", desk.rights.hearings.open, scheduledHearings(), hearingColumns(desk)};
}

} // namespace tarvel::claims
