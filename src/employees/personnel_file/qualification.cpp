/*
 * Builds the attestation, upgrade and retraining lists and opens each with showDetailList. The two
 * training lists share one shape: each fills a Training with what is its own and passes it with
 * its columns to showTraining, which makes the DetailList. Attestation makes its own, because its
 * columns, printed date and reminder depend on the desk's release. The print gathers some related
 * fields into one cell, so a change to a field may touch both the grid columns and the printed
 * ones.
 */
#include "employees/personnel_file/qualification.h"

#include "data/hr_reminders.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/pickers.h"

namespace tarvel::employees {

namespace {

// This picker and the two after it go through pickedSince29 in spattest, while the training
// pickers go through namePick.
const NamePicker spattest1Picker{"spattest1", "Справочник видов аттестации", &spattest1, "Сведения об аттестации"};
const NamePicker spattest2Picker{"spattest2", "Справочник решений комиссии", &spattest2, "Решение комиссии"};
const NamePicker spattest3Picker{"spattest3", "Справочник оснований проведения аттестации", &spattest3,
                                 "Основание проведения аттестации"};

/// The directories of one training list, in the order of its picked columns.
struct TrainingPickers {
    // The members are filled by position below, so their order must match the initialisers. They
    // share one type, so a swap would still compile and put the wrong directory behind a column.
    NamePicker course, kind, institution, document, grounds;
};

const TrainingPickers upgradePickers{
    {"sppovkv1spr", "Справочник повышения квалификации", &sppovkv1, "Сведения о повышении квалификации"},
    {"sppovkv2spr", "Справочник видов повышения квалификации", &sppovkv2, "Вид повышения"},
    {"sppovkv3spr", "Справочник учебных учреждений", &sppovkv3, "Наименование учреждения"},
    {"sppovkv4spr", "Справочник видов документов", &sppovkv4, "Вид документа"},
    {"sppovkv5spr", "Справочник оснований повышения квалификации", &sppovkv5, "Основание повышения"},
};

// Retraining has its own directories even where the titles are the same: institutions come from
// spperep3 here and from sppovkv3 above.
const TrainingPickers retrainingPickers{
    {"spperep1spr", "Справочник переподготовки", &spperep1, "Сведения о переподготовке"},
    {"spperep2spr", "Справочник видов переподготовки", &spperep2, "Вид переподготовки"},
    {"spperep3spr", "Справочник учебных учреждений", &spperep3, "Наименование учреждения"},
    {"spperep4spr", "Справочник видов документов", &spperep4, "Вид документа"},
    {"spperep5spr", "Справочник оснований для переподготовки", &spperep5, "Основание для переподготовки"},
};

// Prints the fields in the order given, with the separator between them only. A field that prints
// as empty still takes its place: "A" and an empty text joined by ", " give "A, ".
QString joined(const Row& row, std::initializer_list<const AnyField*> fields, const QString& between)
{
    QStringList parts;
    for (const AnyField* field : fields)
        parts += printedText(*field)(row);
    return parts.join(between);
}

/// What a training list's two twins differ in, beyond their table.
struct Training {
    // The initialisers in sppovkv and spperep name the members, and C++ wants them in the order of
    // declaration, so moving a member here means moving it there too.
    QString name;
    QString title;
    // Points to the table's description without owning it; the callers give the detail of their
    // namespace, which outlives the call.
    const DetailRow* detail;
    QString logSubject;
    ReminderPair reminder;
    QString printHeading;
    std::vector<PrintedColumn> printed;
    std::vector<double> shifts;
    QString storedAs;
};

// Takes the columns by value and moves them into the list, while the rest is copied from training.
// The size and the naming of the employee are set here, so a change to them reaches both training
// lists.
void showTraining(Desk& desk, const Training& training, Columns columns, const Row& employee, bool editable)
{
    const DetailList list{
        .name = training.name,
        .title = training.title,
        .detail = training.detail,
        .namesEmployee = true,
        .columns = std::move(columns),
        .logSubject = training.logSubject,
        .print = DetailPrint{.heading = training.printHeading,
                             .columns = training.printed,
                             .shifts = training.shifts,
                             .storedAs = training.storedAs},
        .reminder = training.reminder, // the same in both releases
        .size = {1240, 480},
    };
    showDetailList(desk, list, employee, editable);
}

} // namespace

void spattest(Desk& desk, const Row& employee, bool editable)
{
    using namespace attest;
    // Asked once and used for the columns, the print and the reminder, so that all three follow
    // the same release.
    const bool older = desk.isRelease28();
    Columns columns{
        Column{detail.nn1, "№пп"}.wide(4).locked(),
        pickedSince29(desk, Column{svatt, "Сведения об аттестации"}.wide(28), spattest1Picker, svatt),
        Column{datat, "Дата аттестации"}.withoutMenu(),
        pickedSince29(desk, Column{reshkom, "Решение комиссии"}.wide(24), spattest2Picker, reshkom),
        Column{ndoc, "№ документа"}.wide(12),
        Column{datdoc, "Дата документа"}.withoutMenu(),
        pickedSince29(desk, Column{osnov, "Основание проведения аттестации"}.wide(28), spattest3Picker, osnov)};
    // Release 28 has seven columns and the others nine. The two are added at the end, so the first
    // seven keep their places.
    if (!older) {
        columns.push_back(Column{srok, "Срок действия"}.withoutMenu());
        columns.push_back(Column{ned, "Закрыто"});
    }
    // The date and the term share one cell, so the printed table has seven columns and six shifts
    // with or without the term.
    PrintedColumn held{"Дата аттестации, срок действия",
                       [](const Row& row) { return joined(row, {&datat, &srok}, ", "); }, 50};
    // Must come before the list is built, since the column is copied into it there. On release 28
    // the grid has no srok, so the cell prints the date alone, at the same width.
    if (older)
        held = {"Дата аттестации", printedText(datat), 50};
    // On release 28 the reminder is left empty. The other branch is wrapped in std::optional
    // because the conditional needs one type for both of its results.
    const DetailList list{
        .name = "spattest",
        .title = "Сведения об аттестации",
        .detail = &detail,
        .columns = columns,
        .logSubject = "сведения об аттестации сотрудника ",
        .print = DetailPrint{.heading = "Сведения об аттестации сотрудника: ",
                             .columns = {{"№пп", printedText(detail.nn1), 20},
                                         {"Сведения об аттестации", printedText(svatt), 120},
                                         held,
                                         {"Решение комиссии", printedText(reshkom), 100},
                                         {"Номер документа", printedText(ndoc), 50, "№ документа"},
                                         {"Дата документа", printedText(datdoc), 50},
                                         {"Основание проведения аттестации", printedText(osnov), 100}},
                             .shifts = {-800, -400, -500, -300, -400, -100},
                             .storedAs = "attest.doc",
                             .oneCellTitleForAll = true},
        .reminder = older ? std::nullopt : std::optional(ReminderPair{&opomed::kl5, &opomed::za5}),
        .size = {1240, 480},
    };
    showDetailList(desk, list, employee, editable);
}

void sppovkv(Desk& desk, const Row& employee, bool editable)
{
    using namespace povkv;
    const TrainingPickers& pickers = upgradePickers;
    // Eleven grid columns become eight printed ones: the two study dates share a cell, and so do
    // the document's kind, number and date, 11 - 1 - 2 = 8. Seven shifts go with the eight, so
    // both lists change together.
    Columns columns{
        Column{detail.nn1, "№пп"}.wide(4).locked(),
        Column{svedpov, "Сведения о повышении квалификации"}.wide(18).pickedBy(namePick(desk, pickers.course, svedpov)),
        Column{sdat, "Дата начала обучения"},
        Column{datpov, "Дата оконч. обучения"},
        Column{vidpov, "Вид повышения"}.wide(12).pickedBy(namePick(desk, pickers.kind, vidpov)),
        Column{namuch, "Наименование учреждения"}.wide(16).pickedBy(namePick(desk, pickers.institution, namuch)),
        Column{viddoc, "Вид документа"}.wide(10).pickedBy(namePick(desk, pickers.document, viddoc)),
        Column{nom, "Серия, номер док-та"}.wide(10),
        Column{datt, "Дата док-та"},
        Column{osnov, "Основание повышения"}.wide(14).pickedBy(namePick(desk, pickers.grounds, osnov)),
        Column{datoksv, "Окончание свидетельства"},
    };
    // The reminder uses kl1 and za1, where retraining has kl2 and za2 and attestation kl5 and za5.
    // A pair copied from one list to another would tie two lists to the same fields.
    const Training training{
        .name = "sppovkv",
        .title = "Сведения о повышении квалификации",
        .detail = &detail,
        .logSubject = "сведения о повышении квалификации сотрудника ",
        .reminder = {&opomed::kl1, &opomed::za1},
        .printHeading = "Сведения о повышении квалификации сотрудника: ",
        .printed = {{"№пп", printedText(detail.nn1), 20},
                    {"Сведения о повышении квалификации", printedText(svedpov), 90},
                    {"Дата повышения", [](const Row& row) { return "с " + joined(row, {&sdat, &datpov}, " по "); }, 40},
                    {"Вид повышения", printedText(vidpov), 70},
                    {"Наименование учреждения", printedText(namuch), 70},
                    {"Вид документа",
                     [](const Row& row) {
                         // Both texts are trimmed, so spaces around them do not reach the print:
                         // "Диплом" with " 77 " gives "Диплом, номер 77, дата " and then the date.
                         // The connecting words stay even when a field is empty.
                         return row.text(viddoc).trimmed() + ", номер " + row.text(nom).trimmed() + ", дата "
                                + printedText(datt)(row);
                     },
                     70},
                    {"Основание повышения", printedText(osnov), 80},
                    {"Окончание свидет-ва", printedText(datoksv), 40}},
        .shifts = {-700, -350, -250, -150, -50, 0, 100},
        .storedAs = "povkv.doc",
    };
    showTraining(desk, training, columns, employee, editable);
}

void spperep(Desk& desk, const Row& employee, bool editable)
{
    using namespace perepod;
    const TrainingPickers& pickers = retrainingPickers;
    // Here datt is the start of the retraining and datta the date of the document, whereas in
    // povkv datt is the document's date, so columns cannot be carried over by name. The grid shows
    // the two study dates before the description, the print after it.
    Columns columns{
        Column{detail.nn1, "№пп"}.wide(4).locked(),
        Column{datt, "Дата начала переподготовки"},
        Column{datpere, "Дата оконч. переподготовки"},
        Column{svpere, "Сведения о переподготовке"}.wide(18).pickedBy(namePick(desk, pickers.course, svpere)),
        Column{vidpere, "Вид переподготовки"}.wide(12).pickedBy(namePick(desk, pickers.kind, vidpere)),
        Column{namuch, "Наименование учреждения"}.wide(16).pickedBy(namePick(desk, pickers.institution, namuch)),
        Column{viddoc, "Вид документа"}.wide(10).pickedBy(namePick(desk, pickers.document, viddoc)),
        Column{nomer, "Номер документа"}.wide(10),
        Column{datta, "Дата док-та"},
        Column{osnov, "Основание для переподготовки"}.wide(14).pickedBy(namePick(desk, pickers.grounds, osnov)),
        Column{datoksv, "Окончание свидетельства"},
    };
    // The date cell joins datt and datpere with "с" and "по", and both words are printed even when
    // a date is empty. As in sppovkv, eight printed columns go with seven shifts.
    const Training training{
        .name = "spperep",
        .title = "Сведения о переподготовке",
        .detail = &detail,
        .logSubject = "переподготовки сотрудника ",
        .reminder = {&opomed::kl2, &opomed::za2},
        .printHeading = "Сведения о переподготовке сотрудника: ",
        .printed = {{"№пп", printedText(detail.nn1), 20},
                    {"Сведения о переподготовке", printedText(svpere), 90},
                    {"Дата переподготовки",
                     [](const Row& row) { return "с " + joined(row, {&datt, &datpere}, " по "); }, 50,
                     "Дата переподг."},
                    {"Вид переподготовки", printedText(vidpere), 70},
                    {"Наименование учреждения", printedText(namuch), 70},
                    {"Вид документа",
                     [](const Row& row) {
                         // Built like the document cell in sppovkv, but from nomer and datta.
                         return row.text(viddoc).trimmed() + ", номер " + row.text(nomer).trimmed() + ", дата "
                                + printedText(datta)(row);
                     },
                     70},
                    {"Основание для переподготовки", printedText(osnov), 80},
                    {"Окончание свидет-ва", printedText(datoksv), 40}},
        .shifts = {-700, -350, -450, -250, -350, 0, 100},
        .storedAs = "perep.doc",
    };
    showTraining(desk, training, columns, employee, editable);
}

} // namespace tarvel::employees
