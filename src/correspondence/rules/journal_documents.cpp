/*
 * Describes how each kind's journal is printed and which fields its documents are searched by. The
 * three builders fill a JournalPrint for each kind; printedRow takes a row's texts from its
 * columns, journalList adds titles, headers and widths for one program, and writeJournal places
 * the result in a document. The rows given to journalList must come from printedRow with the same
 * print, since texts and columns are matched by position alone. registerOf maps common roles to
 * each kind's fields, so that queries need not know the kind.
 */
#include "correspondence/rules/journal_documents.h"

#include "data/correspondence.h"

namespace tarvel::correspondence {
namespace {

QString trimmed(const Row& row, const Field<QString>& field)
{
    return row.text(field).trimmed();
}

QString dated(const Row& row, const Field<Date>& field)
{
    return row[field].printed();
}

/// The first text, and the second on a line of its own where there is one.
QString under(const QString& first, const QString& second)
{
    return second.isEmpty() ? first : first + '\n' + second;
}

// Uses text() where dated uses printed(); under() drops the second line when that text is empty.
QString underDate(const QString& first, Date second)
{
    return under(first, second.text());
}

// For columns whose header is the same in both programs. The width counts in the word processor
// only; the open suite's widths come from the shifts.
PrintColumn same(const QString& header, std::function<QString(const Row&)> text, double width)
{
    return {header, header, std::move(text), width};
}

// The stored function refers to the field, which must live as long as the print does; the
// namespace-level fields do.
PrintColumn plain(const QString& header, const Field<QString>& field, double width)
{
    return same(header, [&field](const Row& row) { return trimmed(row, field); }, width);
}

PrintColumn date(const QString& header, const Field<Date>& field, double width)
{
    return same(header, [&field](const Row& row) { return dated(row, field); }, width);
}

// Set up when the program starts, so journalPrint must not be called from another file's static
// initialiser, where these headers might still be empty.
const QString executorHeader = "Исполни-\nтель, дата получ. док-та";
const QString controlHeader = "Дата контроля, дата исполн.";

JournalPrint incoming()
{
    using namespace vx;
    const auto content = [](const Row& row) { return under(trimmed(row, dop5), trimmed(row, tema)); };
    const auto resolution = [](const Row& row) {
        const Date date = row[dresol];
        // Without a date a single blank takes the place of the comma and the date.
        return trimmed(row, dop4) + (date.isEmpty() ? " " : ", " + date.text());
    };
    const auto executor = [](const Row& row) { return underDate(trimmed(row, dop6), row[dapo]); };
    const auto control = [](const Row& row) {
        const Date done = row[dsnk];
        const QString note = trimmed(row, otmet);
        // The control date comes first, then the date of execution and the note, each after a
        // comma if it is filled in.
        return dated(row, dkk) + (done.isEmpty() ? " " : ", " + done.text()) + (note.isEmpty() ? "" : ", " + note);
    };
    // Nine columns have eight separators between them, hence eight shifts. A column added or
    // removed here needs its shift added or removed too, and the same goes for the other two
    // journals.
    return {
        .suiteTitle = "Журнал регистрации входящих документов организации  ",
        .wordTitle = "Журнал регистрации входящих документов организации ",
        .logged = "вывод журнала входящих документов организации ",
        .shifts = {-100, -100, -100, -100, 0, 0, 0, 0},
        .storedAs = "vxj.doc",
        .options = "uotch",
        .report = {"vx", false},
        .otherReport = {"vx7", true},
        .columns = {plain("№ вход.", nmestonah, 30),
                    date("Дата вход.", datt, 50),
                    plain("Отправи-\nтель", otpr, 50),
                    plain("Получа-\nтель", pol, 50),
                    same("Наименование и краткое содержание документа", content, 90),
                    {"Резолю-\nция, дата резол-и", "Резолюция, дата резолюции", resolution, 60},
                    same(executorHeader, executor, 50),
                    same("Дата контроля, дата исполн., отметка об исполн.", control, 50),
                    plain("Местона-\nхождение (№ дела)", mestonah, 50)},
    };
}

JournalPrint outgoing()
{
    using namespace is;
    const auto medium = [](const Row& row) { return under(trimmed(row, nosit), trimmed(row, tip)); };
    // Joins the same fields in the same way as recipientsOf, which the card uses; the two must be
    // changed together.
    const auto recipients = [](const Row& row) {
        QString text = trimmed(row, pol);
        for (const Field<QString>* further : {&doppol1, &doppol2, &doppol3, &doppol4}) {
            if (const QString name = trimmed(row, *further); !name.isEmpty())
                text += ", " + name;
        }
        return text;
    };
    const auto content = [](const Row& row) {
        const QString name = trimmed(row, namdok);
        // The name gets a line of its own only if there is one; otherwise the cell begins with the
        // content.
        return (name.isEmpty() ? "" : name + "   \n") + trimmed(row, tema);
    };
    const auto control = [](const Row& row) { return underDate(dated(row, dsk), row[datisp]); };
    // Both report layouts are the same here, so choosing the other one makes no difference to this
    // journal.
    return {
        .suiteTitle = "Журнал регистрации исходящих документов организации  ",
        .wordTitle = "Журнал регистрации исходящих документов организации ",
        .logged = "вывод журнала исходящих документов организации ",
        .shifts = {-100, -100, -100, -100, -100, 0, 0},
        .storedAs = "isj.doc",
        .options = "uotis",
        .report = {"is0", true},
        .otherReport = {"is0", true},
        .columns = {{"№ исход.", "№ исх.", [](const Row& row) { return trimmed(row, nmestonah); }, 30},
                    date("Дата исход.", datt, 50),
                    same("Носитель, тип документа", medium, 60),
                    same("Получа-\nтель", recipients, 60),
                    plain("Отправи-\nтель", otprav, 60),
                    same("Наименование и содержание документа", content, 110),
                    plain("Исполни-\nтель", ispol, 60),
                    same(controlHeader, control, 50)},
    };
}

// The widths add up to 490 points, against 480 for each of the other two journals, so this is the
// one that sets the room wordJournalPage has to leave.
JournalPrint internal()
{
    using namespace vnu;
    // Joined directly and not through under(), so the cell has two lines even when the second is
    // empty.
    const auto named = [](const Row& row) { return trimmed(row, tip) + '\n' + trimmed(row, nosit); };
    const auto executor = [](const Row& row) { return underDate(trimmed(row, ispol), row[dapo]); };
    const auto control = [](const Row& row) { return underDate(dated(row, dsk), row[datisp]); };
    return {
        .suiteTitle = "Журнал регистрации внутренних документов организации  ",
        .wordTitle = "Журнал регистрации внутренних документов организации ",
        .logged = "вывод журнала внутренних документов организации ",
        .shifts = {-100, -100, -100, -100, 0, 0, 0, 0},
        .storedAs = "vnj.doc",
        .options = "uotvn",
        .report = {"vn0", true},
        .otherReport = {"vn7", false},
        .columns = {plain("Рег. №", nmestonah, 30),
                    {"Дата\nрег-и", "Дата рег-и", [](const Row& row) { return dated(row, datt); }, 50},
                    {"Тип доку-\nмента, наимено-\nвание", "Тип документа, наимено-\nвание", named, 60},
                    {"Распро-\nстраня-\nется на", "Распростра-\nняется на",
                     [](const Row& row) { return trimmed(row, pol); }, 60},
                    plain("Содержание", tema, 90),
                    plain("Инициа-\nтор", otprav, 50),
                    same(executorHeader, executor, 50),
                    same(controlHeader, control, 50),
                    plain("Местона-\nхождение, № дела", mestonah, 50)},
    };
}

} // namespace

const JournalPrint& journalPrint(Kind kind)
{
    // The order must follow Kind, which counts from 1: Kind::Internal is 3 and takes the last
    // entry. The array is built at the first call and stays, so callers may keep the reference.
    static const JournalPrint prints[] = {incoming(), outgoing(), internal()};
    return prints[int(kind) - 1];
}

QStringList printedRow(const JournalPrint& print, const Row& row)
{
    QStringList texts;
    for (const PrintColumn& column : print.columns)
        texts += column.text(row);
    return texts;
}

office::TitledList journalList(const JournalPrint& print, office::Suite suite, const QString& organisation,
                               std::vector<QStringList> rows)
{
    // The rows are taken by value and moved on, so a caller that has finished with its rows can
    // move them in without a copy.
    office::TitledList list{.rows = std::move(rows)};
    if (suite == office::Suite::Open) {
        // What the suite's macro did is done here: each shift counts twice, and the title has no lines.
        std::vector<double> twice;
        for (const double shift : print.shifts)
            twice.push_back(2 * shift);
        // The line break is part of the single title text here, while the word processor's title
        // has a second, empty entry.
        list.title = {print.suiteTitle + organisation.trimmed() + '\n'};
        list.titleLook = {.size = 12, .family = "Times New Roman", .bold = false, .align = office::Align::Left};
        list.columns = tabular::shiftedColumns(int(print.columns.size()), twice);
        list.look = {.size = 10};
        for (const PrintColumn& column : print.columns)
            list.headers += column.suiteHeader;
    } else {
        list.title = {print.wordTitle + organisation.trimmed(), ""};
        list.titleLook = {.bold = true};
        std::vector<double> widths;
        for (const PrintColumn& column : print.columns) {
            // Widths and headers are gathered in one pass, which keeps them in the order of the
            // columns and so of the texts in each row.
            widths.push_back(column.wordWidth);
            list.headers += column.wordHeader;
        }
        list.columns = tabular::columnsInPoints(widths);
        list.look = {.size = 8, .upright = tabular::Upright::Centre};
        list.cellLines = tabular::Lines{};
    }
    return list;
}

void writeJournal(office::Document& document, office::Suite suite, const office::TitledList& list)
{
    if (suite == office::Suite::Open) {
        append(document, list);
        return;
    }
    document.append(office::paragraph({}));
    document.append(titleTable(list));
    // Keeps the title's table and the data table apart; a word processor tends to join tables that
    // touch.
    document.append(office::paragraph({}));
    document.append(dataTable(list));
}

const Register& registerOf(Kind kind)
{
    // The values follow the order of Register's members. Several members share a type, such as
    // number, name and executor, so a swapped pair would compile and simply read the wrong field.
    // The members are references, which the fields of `vx`, `is` and `vnu` outlive.
    static const Register registers[] = {
        {"Входящие", vx::nmestonah, vx::datt, vx::org, vx::dop5, vx::dop6, vx::ktr, vx::dkk, vx::visibility},
        {"Исходящие", is::nmestonah, is::datt, is::org, is::namdok, is::ispol, is::kon, is::dsk, is::visibility},
        {"Внутренние", vnu::nmestonah, vnu::datt, vnu::org, vnu::nosit, vnu::ispol, vnu::kon, vnu::dsk,
         vnu::visibility},
    };
    return registers[int(kind) - 1];
}

Query documentsOf(const Workstation& ws, Kind kind)
{
    const Register& documents = registerOf(kind);
    // Both limits belong to the base query; callers narrow it further with where() and need not
    // repeat them.
    return ws.visibleRows(documents.visibility).where(documents.organisation == ws.settings.basaooo);
}

Filter registeredWithin(const Register& documents, Date from, Date to, Among among, Date today)
{
    // A blank bound leaves the period open, as its heading says.
    const Filter registered = within(documents.date, from, to);
    switch (among) {
    case Among::Registered: return registered;
    case Among::OnControl: return registered && documents.control;
    // The empty date is tested explicitly here, while isOverdue leaves it to the comparison of
    // dates. The two must agree, or the reports and the row test would differ on documents without
    // a control date.
    case Among::Overdue:
        // As the journal colours them: an empty control date counts as one that has come.
        return registered && documents.control && (isEmpty(documents.controlDate) || documents.controlDate <= today);
    }
    // Each group returns above. A new value of Among needs a case of its own, because reaching
    // this point is undefined behaviour.
    Q_UNREACHABLE();
}

office::PageSetup wordJournalPage()
{
    return {.left = 20};
}

} // namespace tarvel::correspondence
