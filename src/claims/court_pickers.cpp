/*
 * Lets the user pick a court type, a region, or a court with its judge, and writes the pick into
 * the current record. Types and regions go through a plain directory of codes and names. Courts go
 * through a dialog of two lists, in which the current court decides the judges shown. That dialog
 * writes nothing to the record: it hands back a choice, which courtPicker turns into field values
 * according to the targets it was given.
 */
#include "claims/court_screens.h"
#include "claims/courts.h"
#include "claims/rules/courts.h"
#include "data/claims.h"
#include "data/hearings.h"
#include "store/kept_writes.h"
#include "ui/dialog.h"

// The directories that a claim's court is filled from.

namespace tarvel::claims {

namespace {

// The rows come from the table that `code` belongs to, so `names` has to be a field of that same
// table.
Directory codesAndNames(const QString& name, const QString& title, const Field<int>& code, const Field<QString>& names,
                        const QString& header, const QString& logText)
{
    return {.name = name,
            .title = title,
            .rows = from(code.table()).orderedBy(code),
            .columns = {Column{code, "№"}.wide(5), Column{names, header}.wide(40)},
            .search = anyContains({trimmed(names)}),
            .logText = logText,
            .deletion = {.noMovesOn = true}};
}

/// What the court picker hands back: the court, and the judge unless only the court was taken.
struct CourtChoice {
    Row court;
    // An empty row tests false, and that is how courtPicker knows that no judge was taken.
    Row judge;
};

/// The picker serves the claims and the hearings: it keeps the courts and their judges whatever the courts' rights.
Access pickersAccess(const Desk& desk)
{
    return Access::editableIf(!desk.user.onlyReads());
}

// The lists and buttons call back through a captured `this`, so the object has to live until run()
// returns; chooseCourt holds it as a temporary for just that long.
class CourtPicker {
public:
    CourtPicker(Desk& desk, const CourtTargets& targets)
        : m_desk(desk), m_targets(targets), m_dialog(targets.name, "Справочник Судов"),
          m_courts(
              recordList(desk, courts(), pickersAccess(desk), {Column{dlspsud::namsud, "Название суда"}.wide(44)})),
          m_judges(recordList(desk, from(sudyi.table).orderedBy(sudyi.nam), pickersAccess(desk),
                              {Column{sudyi.nam, "ФИО судьи"}.wide(30), Column{sudyi.tel, "Телефон судьи"}.wide(16)}))
    {
        m_courts.setObjectName("courts");
        m_judges.setObjectName("judges");
        m_courts.follow([this](const Row& court) { showJudgesOf(court); });
        // With no court to write, as when a hearing's judge is picked, a court taken alone would
        // change nothing, so the double click is not set.
        if (m_targets.court)
            m_courts.setDoubleClick([this] { take({pickedIn(m_courts), {}}); });
        m_judges.setDoubleClick([this] { take({pickedIn(m_courts), pickedIn(m_judges)}); });
        m_courts.setAdding([this] { addCourt(); });
        m_courts.setRemoving([this] { m_courts.deleteCurrent({.noMovesOn = true}); });
        m_judges.setAdding([this] { addJudge(); });
        m_judges.setRemoving([this] { m_judges.deleteCurrent({.noMovesOn = true}); });
        layOut();
    }

    std::optional<CourtChoice> run()
    {
        // Only an accepted dialog hands m_choice on; the empty result tells courtPicker to leave
        // the record as it is.
        if (!m_dialog.run())
            return std::nullopt;
        return m_choice;
    }

private:
    void layOut()
    {
        const Item courtsSide =
            VBox{Item(m_courts).stretched(), HBox{searchLine(m_courts, anyContains({trimmed(dlspsud::namsud)}))},
                 HBox{m_courts.addingButton("Добавить пункт"), m_courts.removingButton("Удалить пункт"), Stretch{}}};
        // One box searches two columns: a judge is kept when either the name or the phone matches.
        const auto judgeSearch = Search::narrowing([](const QString& text) {
            return containsIfGiven(trimmed(sudyi.nam), text) || containsIfGiven(trimmed(sudyi.tel), text);
        });
        Editor& box = m_judges.searchBox("Поиск судьи", judgeSearch);
        // Lifts the filter but leaves m_shownCourt alone, so a repeated notice of the same court
        // does not narrow the list again; moving to another court does.
        const auto allJudges = [this, &box] {
            m_judges.rows().show(everyRow());
            box.setFocus();
        };
        const Item judgesSide =
            VBox{Item(m_judges).stretched(), HBox{Item(box).stretched(), button("Все записи", allJudges)},
                 HBox{m_judges.addingButton("Добавить"), m_judges.removingButton("Удалить"), Stretch{}}};
        // The judge is asked for only when the list has rows. An empty list gives an empty judge,
        // and so the court alone.
        Button& enter = m_dialog.acceptButton("Ввод", [this] {
            m_choice = {pickedIn(m_courts), m_judges.rows().isEmpty() ? Row() : pickedIn(m_judges)};
            return true;
        });
        m_dialog.setContent(HBox{courtsSide.stretched(), judgesSide.stretched()},
                            {enter, Stretch{}, m_dialog.closeButton()});
        m_dialog.setPreferredSize(1000, 520);
    }

    // The choice is set before the dialog is accepted, because run() reads it as soon as the
    // dialog returns.
    void take(CourtChoice choice)
    {
        m_choice = std::move(choice);
        m_dialog.accept();
    }

    /// Each court shows its own judges, until a search or "Все записи" shows those of every court.
    void showJudgesOf(const Row& court)
    {
        // The key is compared along with the row: if the same court's key goes from 0 to 17, the
        // pair differs and its judges are shown anew.
        const std::pair shown{court.id(), court ? int(court[dlspsud::nono]) : 0};
        // The exchange stores the new pair and gives back the old one, so a second notice of the
        // same court leaves a search in place.
        if (std::exchange(m_shownCourt, shown) == shown)
            return;
        // A court without a key shows no judges, rather than the rows whose `nn` happens to be 0.
        m_judges.rows().show(shown.second > 0 ? Filter(sudyi.nn == shown.second) : noRow());
    }

    void addCourt()
    {
        m_desk.log("добавление суда");
        // The qualification is needed: inside the class the plain name would find this method,
        // which takes no arguments.
        claims::addCourt(m_courts.rows());
        vvsud(m_desk, m_courts.rows());
    }

    void addJudge()
    {
        const Row court = m_courts.current();
        const int key = court ? int(court[dlspsud::nono]) : 0;
        // A judge belongs to a court by `nn`, so nothing is added without a key. For a court whose
        // `nono` is 12 the new row gets `nn` = 12, which the filter of showJudgesOf lets through.
        if (key > 0)
            m_judges.appendAndType([key] { return Values{{sudyi.nn, key}}; });
    }

    Desk& m_desk;
    CourtTargets m_targets;
    Dialog m_dialog;
    RecordList& m_courts;
    RecordList& m_judges;
    // An absent court gives the key 0, not -1, so the first notice fills the judges even when
    // there is no court.
    std::pair<RowId, int> m_shownCourt{-1, -1};
    CourtChoice m_choice;
};

std::optional<CourtChoice> chooseCourt(Desk& desk, const CourtTargets& targets)
{
    desk.log("справочник названий судов");
    // Done before the picker is built, since its constructor already opens both lists.
    giveJudgeKeys(desk.db);
    return CourtPicker(desk, targets).run();
}

} // namespace

Pick spisk1(Desk& desk)
{
    const Directory types = codesAndNames("spisk1", "Справочник Типов Судов", spisk1::nn, spisk1::arbob, "Тип суда",
                                          "справочник типов судов");
    // Each pair names the claim's field first and the directory's field second.
    return picking(desk, types, {{ysk::narbobsh, spisk1::nn}, {ysk::arbobsh, spisk1::arbob}});
}

Pick spisk2(Desk& desk)
{
    const Directory regions =
        codesAndNames("spisk2", "Справочник Регионов", spisk2::nn, spisk2::region, "Регион", "справочник регионов");
    return picking(desk, regions, {{ysk::nregion, spisk2::nn}, {ysk::region, spisk2::region}});
}

Pick courtPicker(Desk& desk, const CourtTargets& targets)
{
    // The targets are copied, because the callers pass temporaries; the desk is held by reference
    // and has to outlive the pick.
    return [&desk, targets](Selection& target) {
        // Read before the dialog opens and passed on to writePicked, so the write names the record
        // that the user started from. With no current record the dialog does not open.
        const RowId record = target.currentId();
        if (record == 0)
            return;
        const std::optional<CourtChoice> chosen = chooseCourt(desk, targets);
        if (!chosen)
            return;
        Values values;
        if (targets.court)
            values.emplace_back(targets.court, toValue(chosen->court.text(dlspsud::namsud)));
        // Without a judge the court is taken alone, and the judge that the record had stays.
        if (targets.judge && chosen->judge)
            values.emplace_back(targets.judge, toValue(judgeText(chosen->judge)));
        // This happens when only a judge is wanted and the court entered has none.
        if (values.empty())
            return;
        // The judge joins the case's judges with the pick, and is kept with it where a busy file puts it off.
        FollowOn joins;
        // Stays empty for hearings, which give no caseKey, and in release 2.8. The key and the
        // judge are copied into it, since it may run after this function has returned.
        if (targets.caseKey && chosen->judge && !desk.isRelease28())
            joins = [caseKey = targets.caseKey, judge = chosen->judge](Store& db, const Row& written) {
                addCaseJudge(db, written[*caseKey], judge);
            };
        writePicked(target, record, values, joins);
    };
}

Pick spisk3(Desk& desk)
{
    return courtPicker(desk, {.name = "spisk3", .court = &ysk::naimsud, .judge = &ysk::fiotels, .caseKey = &ysk::nn});
}

// The place and the judge are separate cells of a hearing, so each pick gets a single target, and
// neither adds to a case's judges.
Pick spisk3slu(Desk& desk, HearingTarget target)
{
    if (target == HearingTarget::Place)
        return courtPicker(desk, {.name = "spisk3slu", .court = &yskras::mesto});
    return courtPicker(desk, {.name = "spisk3slu", .judge = &yskras::sudia});
}

} // namespace tarvel::claims
