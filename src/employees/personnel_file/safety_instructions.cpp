/*
 * Builds the two blocks in which an employee's instruction files are attached, opened, erased and
 * registered. Both blocks share one Selection over the employee's sotrdop row and differ only in
 * the InstructionKind they are given. The buttons read the file's name from that selection when
 * clicked, so they act on what is attached at that moment.
 */
#include "employees/personnel_file/safety_instructions.h"

#include "data/hr_record.h"
#include "employees/personnel_file/rules/safety.h"
#include "screens/attachment.h"
#include "screens/desk.h"
#include "screens/stored_file.h"
#include "ui/binding.h"
#include "ui/button.h"
#include "ui/messages.h"

namespace tarvel::employees {

namespace {

// The stem is the kind's prefix followed by the employee's number, so the prefixes must differ for
// the two instructions of one employee to have different names. `word` only decides which file
// types are offered.
FileField employeeFile(const InstructionKind& kind, bool word)
{
    return {.name = *kind.file,
            .key = sotrdop::nfam,
            .folder = Folder::doks,
            .stem = [prefix = kind.prefix](const Row& extras) { return prefix + extras.text(sotrdop::nfam); },
            .fileTypes = word ? "DOC;DOCX" : "XLS;XLSX",
            .erasing = "Удалить эту запись?"};
}

void open(Desk& desk, const QString& stored)
{
    const FileStore doks(desk.pth.path(), Folder::doks);
    if (stored.isEmpty()) // the folder, to look for the file there
        return desk.launcher.open(QUrl::fromLocalFile(doks.path()));
    openStoredFile(desk, doks, stored);
}

void registerFile(Desk& desk, const InstructionKind& kind, const Row& employee, const QString& stored)
{
    const FileStore doks(desk.pth.path(), Folder::doks);
    // The name comes from the database, so it must be a bare name, with no folder in it, and the
    // file must be present in doks before anything is registered.
    if (stored.isEmpty() || !isBareName(stored) || !doks.has(stored))
        return notice("Отсутствует файл инструкции. Прикрепите файл!");
    const Row current = desk.db.row(sotr::table, employee.id()); // the card may have changed the position
    const QString position = current.text(sotr::doltru).trimmed();
    const QString department = current.text(sotr::spod).trimmed();
    // An instruction already registered for the position does not forbid another; it only brings
    // up the question, and a refusal leaves without a registry row or a log entry. The position
    // compared is the trimmed one from the row just read.
    if (isRegistered(desk.db, *kind.registry, position)
        && !ask("Регистрация инструкции", "Для должности «" + position + "» уже зарегистрирована «" + kind.title
                                              + "».\nЗарегистрировать еще одну?"))
        return;
    // Comes before the log entry and the notice, so that a registration that throws is not
    // reported as made.
    registerInstruction(desk, kind, current, stored);
    desk.log(kind.logSubject + position + " в отделе " + department + " в базе " + desk.settings.basaooo1.trimmed());
    notice(kind.registered);
}

Item block(Desk& desk, Selection& extras, const InstructionKind& kind, const Row& employee, bool editable)
{
    Binding& row = Binding::ownedBy(extras, extras);
    Editor& program = input<int>("Программа", 0).options(numberedChoices({"Word", "Excel"})).withoutCaption();
    // Made anew at each click, so the choice between Word and Excel is the one shown then and not
    // the one at the time the form was built. `kind` is held by reference and must outlive the
    // form, as the two constants passed by instructionFiles do.
    const auto attachment = [&desk, &extras, &kind, &program] {
        return Attachment(desk, extras, employeeFile(kind, program.get<int>() == 0));
    };
    const auto stored = [&extras, &kind] { return extras.current().text(*kind.file); };
    Editor& name = row.field(*kind.file, "Файл").locked();
    if (editable)
        name.beside(
            button("Вставить", [attachment] { attachment().insert(FileSource::Disk); }).writes().withIcon("paperclip"));
    name.beside(button("Открыть", [&desk, stored] { open(desk, stored()); }).withIcon("eye"));
    if (editable)
        name.beside(iconButton("x-lg", "Удалить файл", [attachment] { attachment().erase(); }).writes());
    Items actions;
    if (editable)
        actions.push_back(button("Зарегистрировать инструкцию",
                                 [&desk, &kind, employee, stored] { registerFile(desk, kind, employee, stored()); })
                              .writes()
                              .withIcon("journal-plus"));
    actions.push_back(Stretch{});
    return Group(kind.heading, VBox{shownIf(editable, program), Form{{name}}, HBox(actions)});
}

} // namespace

Item instructionFiles(Desk& desk, QObject& owner, const Row& employee, bool editable)
{
    const int number = employee[sotr::nfam];
    // The row has to exist before the selection is made, since the attached file's name is kept on
    // it.
    if (editable) // the read-only form adds nothing
        extrasOf(desk.db, number);
    // Given to `owner` as its Qt parent, which deletes it. Both blocks and their handlers refer to
    // it, so it must live as long as the form; the grid of the briefings' list is the owner that
    // spintb passes.
    auto* extras = new Selection(desk.db, rowsWith(sotrdop::nfam, number), Access::editableIf(editable));
    extras->setParent(&owner);
    return Halves(block(desk, *extras, safetyInstruction, employee, editable),
                  block(desk, *extras, fireInstruction, employee, editable));
}

} // namespace tarvel::employees
