/*
 * Shows an employee's medical examinations, each with an attached file, in a layout that depends
 * on the release. spmedob assembles the columns, the print and the reminder, then hands the list
 * to showDetailList together with fileOfRow, a step that puts the file's name and buttons above
 * the grid. Release 28 gets fewer columns, no reminder and another file viewer.
 */
#include "employees/personnel_file/medical_examinations.h"

#include "data/hr_reminders.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/pickers.h"
#include "screens/attachment.h"
#include "ui/binding.h"
#include "ui/button.h"

namespace tarvel::employees {

namespace {

using namespace medob;

// The constants end in "Picker" because the directory tables already have the plain names
// `spmedob1` to `spmedob3`.
const NamePicker spmedob1Picker{"spmedob1", "Справочник медицинских обследований", &spmedob1,
                                "Медицинское обследование"};
const NamePicker spmedob2Picker{"spmedob2", "Справочник мест обследования", &spmedob2, "Место обследования"};
const NamePicker spmedob3Picker{"spmedob3", "Справочник заключений врачей", &spmedob3, "Заключение врачей"};

/// Every file gets a number of its own, a row's second file too, so that no copy is ever taken for another's.
FileField examinationFile(Desk& desk)
{
    // The stem ignores the row and draws a new number at each call: 57 gives "medob57", and the
    // next call another name. It therefore serves to name a new file and cannot find an existing
    // one; for that the name kept in `pdf` is needed.
    return {.name = pdf,
            .key = detail.nn,
            .folder = Folder::doks,
            .stem = [&desk](const Row&) { return "medob" + QString::number(desk.db.numbers().next(lnmed)); },
            .fileTypes = "",
            .viewer = desk.isRelease28() ? ViewerRule::Explorer : ViewerRule::Image,
            .erasing = "Удалить эту запись?"};
}

/// The current row's file: its name, "Вставить", "Открыть" and the button that deletes it.
FrameStep fileOfRow(Desk& desk)
{
    return [&desk](Frame& frame, RecordList& list) {
        // The list owns the binding, so the reference and the name box made from it outlast this
        // step.
        Binding& record = Binding::ownedBy(list, list.rows(), list.marks());
        // Each button copies this object, since the local one ends with the step.
        const Attachment file(desk, list.rows(), examinationFile(desk));
        // Read once, while the frame is built, from the access of the rows.
        const bool editable = list.rows().access().edit;
        // Locked, so that the name changes through the buttons and not by typing, which could part
        // it from its file.
        Editor& name = record.field(pdf, "Файл").locked();
        if (editable)
            name.beside(button("Вставить", [file] { file.insert(FileSource::Disk); }).writes().withIcon("paperclip"));
        // Viewing is offered in both modes. It stands between two tests of `editable` to keep the
        // buttons in the order insert, open, delete.
        name.beside(button("Открыть", [file] { file.view(); }).withIcon("eye"));
        if (editable)
            name.beside(iconButton("x-lg", "Удалить файл", [file] { file.erase(); }).writes());
        frame.above.push_back(Form{{name}});
    };
}

} // namespace

void spmedob(Desk& desk, const Row& employee, bool editable)
{
    const bool older = desk.isRelease28();
    Columns columns{
        Column{detail.nn1, "№пп"}.wide(4).locked(),
        pickedSince29(desk, Column{medob::medob, "Медицинское обследование"}.wide(30), spmedob1Picker, medob::medob),
        Column{datob, "Дата обследования"}.withoutMenu(),
        pickedSince29(desk, Column{mestoob, "Место обследования"}.wide(26), spmedob2Picker, mestoob),
        pickedSince29(desk, Column{zakvra, "Заключение врачей"}.wide(22), spmedob3Picker, zakvra),
        Column{srokdsp, "Срок действия справки"}.withoutMenu()};
    // Replaced below, not joined by another column: both layouts print six columns, so the same
    // five shifts fit.
    PrintedColumn certificate{"Срок действия справки", printedText(srokdsp), 50};
    // `sernom` and `ned` are used in this branch alone, which brings the grid from six columns to
    // eight. Under release 28 neither the grid nor the print reads them.
    if (!older) {
        columns.push_back(Column{sernom, "Серия, номер справки"}.wide(14));
        columns.push_back(Column{ned, "Закрыто"});
        certificate = {"Серия, №, срок действия справки",
                       [](const Row& row) { return row.text(sernom).trimmed() + ", " + printedText(srokdsp)(row); },
                       50};
    }
    DetailList list{
        .name = "spmedob",
        .title = "Сведения о медицинских обследованиях",
        .detail = &detail,
        .columns = columns,
        .logSubject = "медицинские обследования сотрудника ",
        .print = DetailPrint{.heading = "Сведения о медицинских обследованиях сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Медицинское обследование", printedText(medob::medob), 130},
                                         {"Дата обследования", printedText(datob), 50},
                                         {"Место обследования", printedText(mestoob), 100},
                                         {"Заключение врачей", printedText(zakvra), 130},
                                         certificate},
                             .shifts = {-600, 0, -400, 0, 400},
                             .storedAs = "medob.doc"},
        .steps = {fileOfRow(desk)},
        .size = {1240, 500},
    };
    // Set after the declaration because it depends on the release, which is why `list` is not
    // const.
    if (!older)
        list.reminder = ReminderPair{&opomed::kl4, &opomed::za4};
    showDetailList(desk, list, employee, editable);
}

} // namespace tarvel::employees
