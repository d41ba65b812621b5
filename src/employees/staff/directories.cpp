/*
 * Builds the pickers of the positions and departments directories from shared code driven by two
 * constant `PostDirectory` records. `spdoll` and `spstpod` go through `withQuestion`, which may
 * ask how far a replacement reaches before the pick is accepted, and then writes the result. The
 * numbered variants leave out the question and the case forms and hand the caller's fills to
 * `picking`. `directoryOf` lays out the directory for both kinds.
 */
#include "employees/staff/directories.h"

#include "data/hr.h"
#include "data/hr_directories.h"
#include "employees/staff/rules/posts.h"
#include "screens/cases.h"
#include "store/kept_writes.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel::employees {

namespace {

/// One of the two twins: what tells the positions from the departments.
struct PostDirectory {
    // Used by the picker with the question; the numbered variants pass names of their own to
    // `directoryOf`.
    QString name;
    QString title;
    QString logText;
    const Table& table;
    const Field<QString>& code;
    const Field<QString>& entry;
    QString codeHeader;
    QString entryHeader;
    bool sorts; // by a click on a header
    QString casesName;
    const CaseFields& entryCases;
    const PostFields& post;
    // Makes the values for the employee's row from the chosen entry; the same values go to the
    // other holders when they are renamed too.
    Values (*values)(const Row& chosen);
    QString questionName;
    QString holders; // "всех сотрудников с должностью"
};

const PostDirectory positions{"spdoll",
                              "Справочник Должностей",
                              "справочник должностей",
                              spdoll::table,
                              spdoll::nn,
                              spdoll::nam,
                              "Код",
                              "Должность",
                              true,
                              "padegdolsh",
                              positionEntryCases,
                              position,
                              positionValues,
                              "voprosdol",
                              "всем сотрудникам с должностью"};

const PostDirectory departments{"spstpod",        "Справочник Отделов", "справочник отделов",
                                spstpod::table,   spstpod::nn,          spstpod::nam,
                                "Код отдела",     "Название отдела",    false,
                                "padegotdel",     departmentEntryCases, department,
                                departmentValues, "voprosotdel",        "всем сотрудникам из отдела"};

Directory directoryOf(Desk& desk, const PostDirectory& twin, const QString& name, bool withCases)
{
    // Needs both the twin's flag and a release other than 2.8, so the departments' headers never
    // sort.
    const bool sorts = twin.sorts && !desk.isRelease28();
    Columns columns{Column{twin.code, twin.codeHeader}.wide(10), Column{twin.entry, twin.entryHeader}.wide(44)};
    if (sorts) {
        columns[0] = std::move(columns[0]).sortedBy(twin.code);
        columns[1] = std::move(columns[1]).sortedBy(twin.entry);
    }
    if (withCases) {
        // Keeps `twin` by reference and may run long after this call, which relies on both records
        // being constants that last as long as the program.
        const auto editor = [&twin](Selection& entries) {
            editCases(entries, twin.casesName, twin.entry, twin.entryCases);
        };
        columns.push_back(Column{[](const Row&) { return QString("Падежи"); }, "Падежи"}.wide(9).asButton(editor));
    }
    // The rows start in the order of the entry's name, even where the headers can sort them, and
    // the search looks at the name but not at the code.
    return {.name = name,
            .title = twin.title,
            .rows = from(twin.table).orderedBy(twin.entry),
            .columns = std::move(columns),
            .search = anyContains({twin.entry}),
            .logText = twin.logText,
            .blankPickWrites = false};
}

enum class Scope { ThisEmployee, EveryHolder };

/// voprosdol, voprosotdel: nothing when the pick is given up.
std::optional<Scope> askScope(const PostDirectory& twin, const QString& old, const QString& chosen)
{
    std::optional<Scope> scope;
    Dialog dialog(twin.questionName, "Замена");
    // Makes one callback for each answer. It stores the answer before closing the dialog, so
    // `scope` stays empty when the dialog is left in another way.
    const auto answer = [&](Scope given) {
        return [&, given] {
            scope = given;
            dialog.accept();
        };
    };
    // The three-argument `arg` replaces its markers in one pass, so a percent sign inside an
    // entry's name is not taken for a marker. The old name appears twice, through `%1`.
    QLabel& question = hint(
        QString("Заменить «%1» на «%2» только этому сотруднику или %3 «%1»?").arg(old, chosen.trimmed(), twin.holders));
    question.setWordWrap(true);
    dialog.setContent(VBox{question},
                      {button("Только этому", answer(Scope::ThisEmployee)).primary(),
                       button("Всем", answer(Scope::EveryHolder)), Stretch{}, dialog.closeButton("Отмена")});
    dialog.setPreferredSize(520);
    dialog.run();
    return scope;
}

Pick withQuestion(Desk& desk, const PostDirectory& twin)
{
    return [&desk, &twin](Selection& employees) {
        // The record and its old name are taken before the directory opens, so the write goes to
        // the row that the pick began from.
        const RowId record = employees.currentId();
        const QString old = employees.current().text(twin.post.name).trimmed();
        Scope scope = Scope::ThisEmployee;
        Directory directory = directoryOf(desk, twin, twin.name, true);
        // With no old name there is nobody else to rename, so no question is asked and `scope`
        // stays at this employee; release 2.8 does not ask either.
        if (!old.isEmpty() && !desk.isRelease28())
            directory.mayPick = [&](const Row& chosen) {
                const std::optional<Scope> given = askScope(twin, old, chosen.text(twin.entry));
                // Giving up the question refuses the pick and leaves `scope` as it was.
                scope = given.value_or(scope);
                return given.has_value();
            };
        const std::optional<Row> chosen = pick(desk, directory);
        // Neither a pick given up nor an empty row writes anything.
        if (!chosen || !*chosen)
            return;
        const Values values = twin.values(*chosen);
        // Refused where the user may not change the row; the other holders renamed with it, as a busy file keeps it.
        const FollowOn everyHolder = [&twin, old, values](Store& db, const Row&) {
            renameEveryHolder(db, twin.post, old, values);
        };
        // An empty `FollowOn` leaves the write at this one record. The other one finds the holders
        // by `old`, which was read before the new name was written.
        writePicked(employees, record, values, scope == Scope::EveryHolder ? everyHolder : FollowOn());
    };
}

} // namespace

Pick spdoll(Desk& desk)
{
    return withQuestion(desk, positions);
}

Pick spstpod(Desk& desk)
{
    return withQuestion(desk, departments);
}

Pick spdoll1(Desk& desk, std::vector<Fill> fills)
{
    // Shares its rows, headers and search with `spdoll`; the case forms column is left out.
    return picking(desk, directoryOf(desk, positions, "spdoll1", false), std::move(fills));
}

Pick spdoll8(Desk& desk, std::vector<Fill> fills)
{
    return picking(desk, directoryOf(desk, positions, "spdoll8", false), std::move(fills));
}

Pick spstpod8(Desk& desk, std::vector<Fill> fills)
{
    return picking(desk, directoryOf(desk, departments, "spstpod8", false), std::move(fills));
}

} // namespace tarvel::employees
