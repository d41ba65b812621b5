/*
 * Shows the employees of the branch and, in the same window, its vacancies, and runs the commands
 * for cards, hiring, dismissal and deletion on the current row. One ListState, kept by the desk
 * and held here by reference, says which employees are listed; showList turns it into filter,
 * order, shown columns and button captions. The journal is built inside the callback given to
 * check->finish, where its boxes, frame and start row are set before it is opened. Closing a card
 * ends in afterCard, which under release 2.8 closes the workspace and builds the journal again on
 * the same row and order.
 */
#include "screens/journal.h"
#include "data/hr.h"
#include "data/hr_journal.h"
#include "employees/card_pages.h"
#include "employees/employees.h"
#include "employees/forms/reports.h"
#include "employees/rules/lists.h"
#include "employees/staff/print.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/staff.h"
#include "employees/staff/service_length.h"
#include "employees/staff/vacancies.h"
#include "screens/entry.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScreen>

namespace tarvel::employees {

using namespace sotr;

namespace {

// The three forms follow Russian counting: 1 сотрудник, 2 сотрудника, 5 сотрудников.
const Noun employeeNoun{"сотрудник", "сотрудника", "сотрудников"};
const Noun versionNoun{"запись", "записи", "записей"};
const Noun vacancyNoun{"вакансия", "вакансии", "вакансий"};
const QString chooseEmployee = "Выберите сотрудника";

/// What the journal lists, for the rest of the run: the history and the dismissed stay on until they are left.
const Kept<ListState> keptList;
/// The order that a header chose, for a journal that release 2.8 opens again after a card.
const Kept<std::optional<Order>> keptOrder;

// Positions in the list that employeeColumns returns, counted from 0: duvol is the eighth entry,
// hence 7. A column put in or moved there needs these numbers and departmentColumn changed with
// it, or showList and widenDepartments act on the wrong column.
enum ShownOnlyAt { dismissalColumn = 7, changedAtColumn = 8, changedByColumn = 9 };
const int departmentColumn = 4;

// Shared by the journal and journalListing. The last three columns start hidden, and only showList
// brings them out, for the dismissed or for a history. The check of a typed hire date keeps a
// reference to `db`, so the store has to outlive the columns.
Columns employeeColumns(const Store& db)
{
    return {
        Column{family, "Фамилия"}.wide(12).sortedBy(family),
        Column{name, "Имя"}.wide(9).sortedBy(name),
        Column{name1, "Отчество"}.wide(11).sortedBy(name1),
        Column{tn, "Таб. №"}.wide(6).sortedBy(tn),
        Column{spod, "Структурное подразделение"}.wide(18).sortedBy(spod),
        Column{doltru, "Должность"}.wide(22).sortedBy(doltru),
        Column{dattru, "Дата приема на работу"}.sortedBy(dattru).checkedBy(
            [&db](const Row& employee, const Value& typed) { checkEmploymentDates(db, employee, {{&dattru, typed}}); }),
        Column{duvol, "Дата увольнения"}.inert().hidden().sortedBy(duvol),
        Column{datizm, "Дата-время изменения"}.inert().hidden(),
        Column{polizm, "Кто вносил изменения"}.wide(12).inert().hidden(),
    };
}

/// Whoever may not edit the employees may neither add nor delete them.
Access employeeAccess(const Desk& desk)
{
    const SectionRights& rights = desk.rights.employees;
    return desk.access(rights) & Access{.add = !rights.noEditing};
}

// The broad starting query of the journal's selection. The constructor ends with showList, whose
// filter narrows it to what the kept state asks for.
Query branchRows(const Desk& desk)
{
    return from(table).where(ofBranch(desk.settings.upravl)).orderedBy(family);
}

// Without word wrap the text stays on one line, however narrow the layout makes the label.
QLabel& oneLine(const QString& text)
{
    QLabel& label = hint(text);
    label.setWordWrap(false);
    return label;
}

/// A group of commands that one of the two lists shows, hidden whole with its caption under the other.
QWidget& commandGroup(const QString& caption, const Items& buttons)
{
    QLabel& title = oneLine(caption);
    QWidget& group = *VBox{title, Flow(buttons)}.toWidget();
    group.layout()->setContentsMargins(0, 0, 0, 0);
    group.layout()->setSpacing(3);
    return group;
}

/// The employee journal: the employees of the branch, as the list state says, or its vacancies.
class EmployeeJournal : public RecordList {
public:
    EmployeeJournal(Desk& desk, const Access& access)
        : RecordList(desk,
                     std::make_shared<Selection>(desk.db, branchRows(desk), access, Selection::Reading::InBackground),
                     employeeColumns(desk.db), {.positions = &orsot}),
          m_state(desk.kept(keptList)), m_branch(desk.settings.basaooo1.trimmed()),
          m_vacancies(vacancyList(desk, access))
    {
        // The journal opens for reading. Until the toggle made in frame() unlocks it, a double
        // click does nothing, which is what the hint under the list tells the user.
        setLocked(true);
        widenDepartments();
        rows().lockRows([](const Row& row) { return row[his]; }); // a saved version is never edited
        setDoubleClick([this] {
            if (!isLocked())
                view();
        });
        // Both lists report to the one counter. showCount picks the list that is on screen, so a
        // change in the hidden one doesn't put its own number there.
        for (Selection* each : {&rows(), &m_vacancies.rows()}) {
            connect(each, &Selection::reset, this, [this] { showCount(); });
            connect(each, &Selection::rowsChanged, this, [this] { showCount(); });
        }
        // Hidden before the first showList, because showCount and switchLists take the visibility
        // of this list as the sign of which one is on.
        m_vacancies.hide();
        m_history.setObjectName("history");
        m_dismissed.setObjectName("dismissed");
        // The kept order is filled only while release 2.8 opens the journal again after a card.
        // Otherwise it is empty and the order comes from the state.
        showList(desk.kept(keptOrder));
    }

    // Has to run before the lists can be switched: it fills m_employeesOnly and m_vacanciesOnly,
    // which switchLists goes through, and ties m_mode to it.
    Frame frame()
    {
        Desk& desk = this->desk();
        const bool mayEdit = rows().access().edit;
        QWidget& employeeCommands =
            commandGroup("Работа с Сотрудником",
                         {addButton("Новый Сотрудник", [this] { addNew(); }), m_onVacancy,
                          button("Просмотр Карточки", [this] { viewChosen(); }).withIcon("card-text"),
                          button("Изменить Карточку", [this] { edit(); }).withIcon("pencil").shownIf(mayEdit),
                          button("Уволить Сотрудника", [this] { dismiss(); }).withIcon("person-x").shownIf(mayEdit),
                          button("Удалить Сотрудника", [this] { remove(); })
                              .writes()
                              .withIcon("trash")
                              .shownIf(rows().access().remove)});
        QWidget& journalCommands = commandGroup(
            "Работа с Журналом", {editToggle("редактирование списка сотрудников базы - " + m_branch), m_history,
                                  m_dismissed, employeePrintControls(*this, [this] { reapply(); }),
                                  button("Отчеты", [&desk] { otchet(desk); }).withIcon("list-ul")});
        QWidget& vacancyCommands = commandGroup("Вакансии", employees::vacancyCommands(m_vacancies));
        QWidget& filters = *Flow{
            m_sex, m_criterion, m_search.wide(24), button("Все записи", [this] {
                setList({});
                setFocus();
            })}.toWidget();
        QLabel& sortHint = oneLine("Нажатие на шапку столбца упорядочивает записи  по соответствующему полю");
        QLabel& cardHint = oneLine("\"Двойной щелчок\" на запись в режиме \"Редактировать\" вызывает карточку");
        QWidget& legend = *directoryLegend(desk, " -  Поля с заполнением из справочников").toWidget();
        m_employeesOnly = {&employeeCommands, &journalCommands, &filters, &sortHint, &cardHint};
        m_vacanciesOnly = {&vacancyCommands, &legend};
        // The journal starts on the employees, so what belongs to the vacancies waits hidden for
        // switchLists.
        for (QWidget* each : m_vacanciesOnly)
            each->hide();
        // The box only changes what addNew does, so it goes when adding is not allowed.
        if (!rows().access().add)
            m_onVacancy.hide();
        // m_mode starts at 0, which is neither option, so nothing is chosen at first. Option 1
        // equals showsVacancies and switches to the vacancies; option 2 gives false and switches
        // back.
        m_mode.onChoice([this] { switchLists(m_mode.get<int>() == showsVacancies); });
        return {
            .name = "predssoo",
            .heading = "Журнал сотрудников -  " + m_branch,
            .commands = {{{}, {employeeCommands, journalCommands, vacancyCommands}}},
            .filters = {filters, m_mode.withoutCaption()},
            .below = {Flow{sortHint, cardHint}},
            .status = {shownIf(!desk.isRelease28(), m_count), oneLine(" -  доступ к журналам только из карточки"),
                       legend},
        };
    }

    // Both lists sit in one box, each stretched. As switchLists shows one at a time, that one gets
    // the whole height.
    Item centre() { return VBox{Item(*this).stretched(), Item(m_vacancies).stretched()}; }

    /// The search and the sex choice are made here, so that their boxes start as the journal opens.
    void restoreBoxes()
    {
        // A journal opened again after a card may find Men or Women still in the kept state. Any
        // other code, a search criterion among them, belongs to no sex and shows as "Все".
        m_sex.set(m_state.code == ListState::Men     ? int(ListState::Men)
                  : m_state.code == ListState::Women ? int(ListState::Women)
                                                     : int(ListState::EitherSex));
    }

private:
    static constexpr int showsVacancies = 1;

    /// The departments' long names get a third of what the screen has beyond 800 pixels.
    void widenDepartments()
    {
        std::vector<int> widths(columns().size());
        // On a screen 1100 pixels wide this gives 260 + 300 / 3 = 360. The division is in whole
        // pixels, and a screen below 800 makes the column narrower than 260.
        widths[departmentColumn] = 260 + (screen()->geometry().width() - 800) / 3;
        setWidths(widths);
    }

    Editor& criterionBox()
    {
        Choices choices;
        // The criteria are numbered from FirstCriterion in the order in which they come, and
        // searchBox puts that number into ListState::code. The order of criteria() therefore has
        // to agree with how listOf and orderOf read the code.
        const std::vector<Criterion> all = criteria(desk().isRelease28());
        for (int code = ListState::FirstCriterion; const Criterion& criterion : all)
            choices.emplace_back(criterion.caption, code++);
        return input("Поиск по", int(ListState::FirstCriterion)).oneOf(choices);
    }

    Editor& searchBox()
    {
        Editor& box = input("Поиск");
        // The criterion is read at the moment of typing. The state is built from scratch, so a
        // search also leaves a history or the list of the dismissed.
        box.onTyping(
            [this, &box] { setList({.code = m_criterion.get<int>(), .text = box.get<QString>().trimmed()}, true); });
        return box;
    }

    Editor& sexChoice()
    {
        Editor& sex = input("Пол", int(ListState::EitherSex))
                          .options({{"Все", int(ListState::EitherSex)},
                                    {"Муж.", int(ListState::Men)},
                                    {"Жен.", int(ListState::Women)}});
        // The new state carries the code alone, so choosing a sex drops the text of an earlier
        // search as well as a history or the dismissed.
        sex.onChoice([this, &sex] {
            setList({.code = sex.get<int>()});
            setFocus();
        });
        return sex.withoutCaption();
    }

    /// Sets the list that `state` says, and the buttons and columns that go with it.
    void setList(const ListState& state, bool fromSearchBox = false)
    {
        // A cell that cannot be finished stops the change before m_state is touched, so the state
        // goes on matching the rows on screen.
        if (!finishCell())
            return;
        // This writes through to the desk's kept state, from which a journal opened later starts.
        m_state = state;
        showList(std::nullopt, fromSearchBox);
    }

    void showList(const std::optional<Order>& kept = std::nullopt, bool fromSearchBox = false)
    {
        Desk& desk = this->desk();
        const bool isRelease28 = desk.isRelease28();
        // The order is read with the filter before it: should that read give up, both are read once the file is free.
        const FilterMaking filter = [this, &desk, kept, isRelease28, state = m_state] {
            // `state` is a copy taken when the filter was set up, because the filter may be made
            // later, when m_state has moved on. An order passed in wins over the state's own; with
            // neither, the order in force stays.
            if (const std::optional<Order> order = kept ? kept : orderOf(state, isRelease28))
                rows().setOrder(*order);
            return listOf(state, desk.settings.upravl, isRelease28);
        };
        if (fromSearchBox)
            showFilter(filter);
        else
            applyFilter(filter);
        // The kind is a single value, so a history and the dismissed exclude each other and at
        // most one of the two buttons is in the alarm colour. A button that is on shows the way
        // back, not the list it has opened.
        const bool history = m_state.kind == ListState::Kind::History;
        const bool dismissed = m_state.kind == ListState::Kind::Dismissed;
        setColumnShown(dismissalColumn, dismissed);
        setColumnShown(changedAtColumn, history);
        setColumnShown(changedByColumn, history);
        m_history.setText(history ? "Журнал Сотрудников" : "История Сотрудника");
        m_history.coloured(history ? colours::alarm : colours::required, history ? "arrow-left" : "clock-history");
        m_dismissed.setText(dismissed ? "Показать работающих" : "Показать уволенных");
        m_dismissed.coloured(dismissed ? colours::alarm : colours::required, dismissed ? "arrow-left" : "person-dash");
        showCount();
    }

    /// As the print wants it: the list of the state, sorted by surname, or a history by personnel number.
    void reapply()
    {
        rows().setOrder(m_state.kind == ListState::Kind::History ? Order(tn) : Order(family));
        applyFilter(listOf(m_state, desk().settings.upravl, desk().isRelease28()));
    }

    void showCount()
    {
        // While the vacancies are on screen they are counted, whatever the state of the employee
        // list says. In a history the rows are versions of one employee, so the noun changes with
        // the kind.
        if (m_vacancies.isVisible())
            return m_count.setText(vacancyNoun.counted(m_vacancies.rows().size()));
        const Noun& noun = m_state.kind == ListState::Kind::History ? versionNoun : employeeNoun;
        m_count.setText(noun.counted(rows().size()));
    }

    void switchLists(bool toVacancies)
    {
        // Choosing the list that is already on does nothing: neither a log line nor a new read.
        if (toVacancies == m_vacancies.isVisible())
            return;
        desk().log((toVacancies ? "вакансии базы - " : "список сотрудников базы - ") + m_branch);
        setVisible(!toVacancies);
        m_vacancies.setVisible(toVacancies);
        for (QWidget* each : m_employeesOnly)
            each->setVisible(!toVacancies);
        for (QWidget* each : m_vacanciesOnly)
            each->setVisible(toVacancies);
        if (toVacancies) {
            m_vacancies.rows().moveTo(0);
            m_vacancies.setFocus();
        } else {
            // Coming back from the vacancies starts from the default list, so an earlier search,
            // history or list of the dismissed doesn't survive the switch.
            setList({});
        }
        showCount();
    }

    /// The current employee, or none after saying so.
    Row chosen() const
    {
        const Row row = current();
        // A row with nfam 0 counts as no employee, since a history is looked up by nfam. The empty
        // Row returned below tests false, which is how the callers know to stop.
        if (!row || row[nfam] == 0) {
            notice(chooseEmployee, 2);
            return {};
        }
        return row;
    }

    void log(const QString& what, const Row& employee) { desk().log(what + famer(employee) + " база " + m_branch); }

    void viewChosen()
    {
        // The log line is written here and not in view(), which the double click calls directly.
        if (const Row row = chosen()) {
            log("просмотр карточки сотрудника ", row);
            view();
        }
    }

    void view()
    {
        setFocus();
        // The other releases hand the journal's own selection to the card. Release 2.8 gets a
        // separate list.
        if (desk().isRelease28())
            viewOverTheMode();
        else
            desk().links.kartso(rows());
        afterCard();
    }

    /// Release 2.8's view card steps through the list of the journal's mode alone, by surname or a history by
    /// personnel number, whatever search, sex or order the journal shows.
    void viewOverTheMode()
    {
        Desk& desk = this->desk();
        // Only the kind and the employee are taken over; code and text stay at their defaults,
        // which is what drops the search and the sex. orderOf has to give an order for such a
        // state, as the next line uses it untested.
        const ListState mode{.kind = m_state.kind, .employee = m_state.employee};
        const Query query = from(table).where(listOf(mode, desk.settings.upravl, true)).orderedBy(*orderOf(mode, true));
        Selection list(desk.db, query, rows().access());
        // This selection knows nothing of the lock set on rows(), so the stored versions are
        // locked again here.
        list.lockRows([](const Row& row) { return row[his]; });
        list.moveToRow(rows().currentId());
        desk.links.kartso(list);
        // The card may have stepped to another row in its own list, so the journal is moved to
        // where it ended.
        rows().moveToRow(list.currentId());
    }

    void edit()
    {
        const Row row = chosen();
        if (!row)
            return;
        // lockRows guards only the cells of the list; opening the card for a stored version has to
        // be refused here.
        if (row[his])
            return notice("Историю не изменить!", 3);
        rows().amend({{zap, true}});
        log("редактирование карточки сотрудника ", row);
        openEditCard();
    }

    void openEditCard()
    {
        setFocus();
        desk().links.kartso1(rows());
        afterCard();
    }

    void addNew()
    {
        if (m_onVacancy.get<bool>())
            return hire();
        // Back to the default list first, so that a search, a history or the dismissed cannot keep
        // the new row out of sight when the card opens on it.
        setList({});
        addEmployee(desk(), rows());
        desk().log("новый сотрудник в базе - " + m_branch);
        openEditCard();
    }

    /// The vacancy becomes the employee only if nobody has taken it meanwhile; otherwise no number is issued.
    void hire()
    {
        const std::optional<RowId> vacancy = vibvakan(desk());
        if (vacancy)
            hireOnto(desk(), *vacancy);
        // The list is reset even when no vacancy was chosen. With one, this has to come before
        // moveToRow, which needs the row to be in the list.
        setList({});
        if (!vacancy)
            return;
        // The vacancy's row itself turns into the employee's, so its id still finds the row after
        // hireOnto.
        rows().moveToRow(*vacancy);
        desk().log("новый сотрудник на базе вакансии в базе - " + m_branch);
        openEditCard();
    }

    void dismiss()
    {
        const Row row = chosen();
        if (!row)
            return;
        // Two cases are turned away with a notice: a stored version, and an employee whose duvol
        // is already filled. An empty duvol is what counts as still employed.
        if (row[his])
            notice("Историю не изменить!", 3);
        else if (!row[duvol].isEmpty())
            notice("Сотрудник уже уволен!!!", 2);
        else
            desk().links.vvspso(rows());
        rows().refresh();
        setFocus();
    }

    void remove()
    {
        if (!chosen())
            return;
        // The command also works in a history, where the current row is a version, so the log text
        // is chosen by `his` from the row being deleted.
        const Deletion deletion{
            .logText =
                [](const Row& row) {
                    return (row[his] ? "удаление истории сотрудника " : "удаление сотрудника ") + famer(row);
                },
            .noMovesOn = true,
            .alsoRemoves = removeVersionsOf,
        };
        deleteCurrent(deletion);
        focusFirstColumn();
    }

    void switchHistory()
    {
        if (m_state.kind == ListState::Kind::History) {
            // Read before setList, which replaces the rows and with them the current one; the log
            // line names the employee whose history is being left.
            const Row row = current();
            setList({});
            desk().log("история сотрудника " + famer(row));
        } else if (const Row row = chosen()) {
            // Reached only with a valid employee, so a refused choice leaves the state and the
            // list as they were. nfam ties the versions to the employee.
            m_state.kind = ListState::Kind::History;
            m_state.employee = row[nfam];
            showList();
        }
        setFocus();
    }

    void switchDismissed()
    {
        if (m_state.kind == ListState::Kind::Dismissed) {
            desk().log("уволенные сотрудники базы - " + m_branch);
            setList({});
        } else {
            m_state.kind = ListState::Kind::Dismissed;
            showList();
        }
        setFocus();
    }

    /// Release 2.8 comes back from a card into the journal opened anew, on the same list and row.
    void afterCard()
    {
        Desk& desk = this->desk();
        // The row id and the order are saved before closeAll, which may take this journal away
        // with the rest. From then on only locals and the static reopen are used, no member. If
        // closeAll gives false, the journal stays and the kept order is dropped.
        const RowId shown = rows().currentId();
        desk.kept(keptOrder) = rows().order();
        if (desk.isRelease28() && desk.workspace.closeAll())
            reopen(desk, shown);
        else
            desk.kept(keptOrder).reset();
    }

    // Static, since the journal that calls it may be gone. It is defined below the class because
    // it needs predssoo, which in turn needs the finished class.
    static void reopen(Desk& desk, RowId row);

    ListState& m_state;
    const QString m_branch;
    RecordList& m_vacancies;
    // These controls are made as members, ahead of the constructor's body, because showList
    // already sets captions and the count there.
    Button& m_history = button("История Сотрудника", [this] { switchHistory(); });
    Button& m_dismissed = button("Показать уволенных", [this] { switchDismissed(); });
    Editor& m_onVacancy = input("на базе вакансии", false);
    Editor& m_sex = sexChoice();
    Editor& m_criterion = criterionBox();
    Editor& m_search = searchBox();
    Editor& m_mode = input("Список", 0).options({{"Показать вакансии", showsVacancies}, {"Показать работающих", 2}});
    QLabel& m_count = label({});
    std::vector<QWidget*> m_employeesOnly;
    std::vector<QWidget*> m_vacanciesOnly;
};

void predssoo(Desk& desk, RowId startRow, const std::shared_ptr<LengthsCheck>& check)
{
    desk.log("журнал сотрудников базы - " + desk.settings.basaooo1.trimmed());
    const Access access = employeeAccess(desk);
    // `access` and `startRow` are captured by value, as finish may call this after predssoo has
    // returned.
    const auto open = [&desk, access, startRow] {
        auto* journal = new EmployeeJournal(desk, access);
        journal->restoreBoxes();
        const Frame frame = journal->frame();
        journal->rows().moveToRow(startRow);
        // Cleared only now, because the journal's constructor has just read it. Left in place, it
        // would also set the order of the next journal opened from the menu.
        desk.kept(keptOrder).reset();
        tarvel::openJournal(*journal, frame, journal->centre());
    };
    // The lengths are the program's own reckoning, not a user's edit: whoever opens the journal first in the day
    // brings them up to date.
    check->finish(open);
}

void EmployeeJournal::reopen(Desk& desk, RowId row)
{
    // Calls predssoo and not openJournal, which would clear the code and the text that the
    // reopened journal is to keep.
    predssoo(desk, row, std::make_shared<LengthsCheck>(desk));
}

} // namespace

void openJournal(Desk& desk, const std::shared_ptr<LengthsCheck>& check)
{
    // Only the code and the text are cleared. Kind and employee stay, so a history or the
    // dismissed left open earlier come up again.
    ListState& state = desk.kept(keptList);
    state.code = ListState::AllRecords;
    state.text.clear();
    predssoo(desk, 0, check);
}

void openJournal(Desk& desk)
{
    openJournal(desk, std::make_shared<LengthsCheck>(desk));
}

// Takes no account of the kept list state: it holds the branch's working employees by surname,
// whatever the journal shows.
Listing journalListing(Desk& desk)
{
    return {"Сотрудники", desk.rights.employees.open,
            from(table).where(working(desk.settings.upravl)).orderedBy(family), employeeColumns(desk.db)};
}

} // namespace tarvel::employees
