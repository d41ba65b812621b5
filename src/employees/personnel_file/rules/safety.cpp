/*
 * Builds the briefing journal, finds or adds an employee's extra row, and enters instructions in a
 * registry. An InstructionKind carries what differs between the safety and the fire instruction,
 * so registerInstruction takes one path for both. Rows are added inside transactions, and an
 * instruction's file is copied in the same one as its registry row.
 */
#include "employees/personnel_file/rules/safety.h"

#include "core/error.h"
#include "core/text.h"
#include "data/hr_record.h"
#include "platform/file_store.h"
#include "store/russian.h"
#include "store/waiting.h"

#include <QHash>

#include <algorithm>

namespace tarvel::employees {

namespace {

// Looks for a stem within the text, so "вводный" and "вводного" both count as introductory. A kind
// without a case of its own would fall through to every row.
Filter ofKind(BriefingKind kind)
{
    switch (kind) {
    case BriefingKind::Introductory: return contains(intb::svintb, "вводн");
    case BriefingKind::Primary: return contains(intb::svintb, "первичн");
    case BriefingKind::All: break;
    }
    return everyRow();
}

} // namespace

// The prefix begins the name of the copied file: id 12 and a "docx" file give "doktb12.docx", or
// "dokpg12.docx" for the fire instruction.
const InstructionKind safetyInstruction{
    .prefix = "doktb",
    .file = &sotrdop::instb,
    .registry = &instrtb,
    .title = "Инструкция по охране труда и ТБ",
    .heading = "Файл с инструкцией по охране труда и ТБ",
    .logSubject = "добавление записи в журнал регистрации инструкций по ОТ и ТБ для должности ",
    .registered = "Иинструкция по ОТ и ТБ зарегистрирована!",
    .prompt = "instvoprtb",
};

const InstructionKind fireInstruction{
    .prefix = "dokpg",
    .file = &sotrdop::inspg,
    .registry = &instrpg,
    .title = "Инструкция по пожарной безопасности",
    .heading = "Файл с инструкцией пожарной безопасности",
    .logSubject = "добавление записи в журнал регистрации инструкций по пожарной безопасности для должности ",
    .registered = "Иинструкция по пожарной безопасности зарегистрирована!",
    .prompt = "instvoprpg",
};

std::vector<JournalLine> briefingJournal(const Workstation& ws, BriefingKind kind)
{
    // Dismissed employees are in it: their briefings were held all the same.
    QHash<int, QString> names;
    // Read first, so that each briefing finds its name by the employee's number. A briefing whose
    // employee is not among these rows, or has a blank name, gets an empty text and is left out.
    const Query employees = from(sotr::table).where(!sotr::his && sotr::ofBranch(ws.settings.upravl));
    ws.db.forEach(employees,
                  [&](const Row& employee) { names.insert(employee[sotr::nfam], sotr::fullName(employee).trimmed()); });
    std::vector<JournalLine> lines;
    ws.db.forEach(from(intb::table).where(!intb::zak && ofKind(kind)), [&](const Row& briefing) {
        if (const QString name = names.value(briefing[intb::detail.nn]); !name.isEmpty())
            lines.push_back({0, name, briefing});
    });
    // The sort is stable, so briefings under one name keep the order they were read in. Numbers
    // replace the zeros only afterwards and so run from 1 without gaps.
    std::ranges::stable_sort(lines, {}, [](const JournalLine& line) { return russianSortKey(line.name); });
    for (int number = 1; JournalLine & line : lines)
        line.number = number++;
    return lines;
}

QString kindInTitle(BriefingKind kind)
{
    switch (kind) {
    case BriefingKind::Introductory: return "вводного";
    case BriefingKind::Primary: return "первичного";
    case BriefingKind::All: break;
    }
    return {};
}

RowId extrasOf(Store& db, int employee)
{
    // Looked for first, so that where it is there already nothing is written, and the look waits as a read.
    if (const Row row = db.first(rowsWith(sotrdop::nfam, employee)))
        return row.id();
    const AskedWrite adding;
    return db.transaction([&] {
        // Looked for again, since another user may have added the row after the first look;
        // inserting then would give the employee a second one.
        if (const Row row = db.first(rowsWith(sotrdop::nfam, employee)))
            return row.id();
        return db.insert(sotrdop::table, {{sotrdop::nfam, employee}});
    });
}

bool isRegistered(const Store& db, const InstructionRegistry& registry, const QString& position)
{
    const QString wanted = position.trimmed();
    // An empty position matches only entries whose position is empty too. Otherwise spaces at the
    // ends and case do not count: " Сторож" finds "сторож".
    const Filter same = wanted.isEmpty() ? isEmpty(registry.dol) : equalsInAnyCase(trimmed(registry.dol), wanted);
    return bool(db.first(from(registry.table).where(same)));
}

int registerInstruction(Workstation& ws, const InstructionKind& kind, const Row& employee, const QString& stored)
{
    const FileStore employees(ws.pth.path(), Folder::doks);
    // The name is tested first, so the store is not asked about a text that is no bare name. Both
    // tests precede the transaction, so a refusal takes no numbers.
    if (!isBareName(stored) || !employees.has(stored))
        throw Error("Отсутствует файл инструкции. Прикрепите файл!");
    const InstructionRegistry& registry = *kind.registry;
    const StoredFiles instructions = ws.files(Folder::instruction);
    return ws.db.transaction([&] {
        // Two separate counters: id keys the row, names the copy and is returned, while number
        // goes into nom as text.
        const int id = ws.db.numbers().next(registry.nextId);
        const int number = ws.db.numbers().next(registry.nextNumber);
        const QString copy = kind.prefix + digits(id) + '.' + QFileInfo(stored).suffix();
        // The row is inserted before the file is copied, because putAs needs its id.
        const RowId row = ws.db.insert(registry.table, {{registry.nn, id},
                                                        {registry.nfill, digits(ws.settings.basaooo)},
                                                        {registry.fill, ws.settings.basaooo1.trimmed()},
                                                        {registry.nom, digits(number)},
                                                        {registry.datut, ws.today()},
                                                        {registry.datpost, ws.today()},
                                                        {registry.naim, kind.title},
                                                        {registry.dol, employee.text(sotr::doltru).trimmed()},
                                                        {registry.otd, employee.text(sotr::spod).trimmed()},
                                                        {registry.file, copy}});
        // Inside the transaction: a copy that fails leaves neither the row nor the numbers taken.
        instructions.putAs({registry.file, row}, copy, Content::copyOf(employees.pathOf(stored)));
        return id;
    });
}

} // namespace tarvel::employees
