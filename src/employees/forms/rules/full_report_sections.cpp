/*
 * Describes the lists of the full report: which detail table each one reads, which columns it
 * prints and how wide they are in either program. Small helpers turn a field into a function that
 * later makes a text from a row; one builder per list brings its table's fields into scope and
 * combines them with titles and widths. reportSections calls the builders once and then hands out
 * the same vector, in the order that the rows of FullReportSource follow. In each list the shifts
 * are one fewer than the columns, and the word processor's widths add up to between 420 and 490
 * points.
 */
#include "employees/forms/rules/full_report.h"

#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_reminders.h"
#include "employees/forms/rules/personal_card_values.h"
#include "employees/orders/rules/information_sheet.h"

namespace tarvel::employees {

namespace {

using Text = std::function<QString(const Row&)>;

// The report's own forms of a value, besides `printedText`'s trimmed text, digits and dd.mm.yyyy.

template <class T>
Text whole(const Field<T>& field)
{
    // The lambda holds the field by reference, not as a copy. The sections last until the program
    // ends, so the field must too: the tables' own fields will do, a temporary one would dangle.
    return [&field](const Row& row) { return row.written(field, [](T figure) { return wholeNumber(figure); }); };
}

// Both words are written whatever the dates hold. The dates 01.03.2020 and 14.03.2020 give "с
// 01.03.2020 по 14.03.2020". As in the helper above, the two fields are held by reference.
Text period(const Field<Date>& from, const Field<Date>& to)
{
    return [&from, &to](const Row& row) { return "с " + row[from].printed() + " по " + row[to].printed(); };
}

/// "1500,50", with the comma whatever the workstation's settings.
Text amount(const Field<Money>& field)
{
    return [&field](const Row& row) { return row.written(field, roubleFigure); };
}

/// Right-aligned in ten characters, the leading blanks kept.
Text paddedCount(const Field<int>& field)
{
    // The field is read directly, not through `written` as in the helpers above, so a zero goes to
    // the formatter like any other count.
    return [&field](const Row& row) { return wholeIn10(double(row[field])); };
}

/// The main leave's days, and the additional leave's below them, when there are any: always two paragraphs.
QString vacationDays(const Row& row)
{
    // The carriage return is added before the additional days are looked at. 28 and 3 give "28",
    // the return and "3"; 28 and 0 give "28" and the return, which leaves the second paragraph
    // empty.
    const int more = row[otpusk1::dopot];
    return QString::number(row[otpusk1::koldn]) + u'\r' + (more == 0 ? QString() : QString::number(more));
}

// The labels are fixed text between the values, so they stay even beside an empty value. Number 15
// of 01.03.2020 gives the kind of document, then ", номер 15, дата 01.03.2020". The word processor
// prints the kind alone, through the column's own `wordText`.
QString upgradeDocument(const Row& row)
{
    return row.text(povkv::viddoc) + ", номер " + row.text(povkv::nom) + ", дата " + row[povkv::datt].printed();
}

// The row's own number in the table, from the field that each detail table names for it. The
// caller passes the table its `using namespace` brought into scope, so number and columns come
// from the same rows.
PrintedColumn number(const DetailRow& detail, double width = 20)
{
    return {"№пп", printedText(detail.nn1), width};
}

// No `wordTitle` is given, as both programs use one title. The shifts move separators, not widths:
// nine equal columns put the first two at 1111 and 2222 of 10000, and -600 and -400 bring them to
// 511 and 1822, so the second column is 1311 wide.
ReportSection family()
{
    using namespace semja;
    return {.title = "Состав семьи",
            .detail = &detail,
            .columns = {number(detail),
                        {"Кем приходится", printedText(who), 55},
                        {"Фамилия", printedText(fam), 55},
                        {"Имя", printedText(nam1), 55},
                        {"Отчество", printedText(nam2), 55},
                        {"Дата рождения", printedText(drosh), 60},
                        {"Место рождения", printedText(grosh), 60},
                        {"Место работы", printedText(mrab), 60},
                        {"Должность", printedText(dol), 60}},
            .shifts = {-600, -400, -400, -400, -300, -500, -300, -150}};
}

// The titles differ by the blank that ends the word processor's, as in many lists below; trimming
// it would change that program's document. The separators land at 1400, 3600, 6400 and 8600, which
// leaves the post's name the widest column, 2800.
ReportSection positions()
{
    using namespace dolsh;
    return {.title = "Сведения о должностях",
            .wordTitle = "Сведения о должностях ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Код должности", printedText(ndol), 50},
                        {"Должность", printedText(dol), 250},
                        {"Дата назначения", printedText(dnaz), 50},
                        {"Номер приказа", printedText(npri), 80}},
            .shifts = {-600, -400, 400, 600}};
}

// The figures go through `whole` and the dates through `printedText`. A shift that is 100 above
// the one before it widens the column between them by 100: from -600 to -500, the start date gets
// 1529 instead of the equal 1429.
ReportSection salaries()
{
    using namespace oklad;
    return {.title = "Сведения об окладах",
            .wordTitle = "Сведения об окладах ",
            .detail = &detail,
            .columns = {number(detail),
                        {"С даты", printedText(dat1), 70},
                        {"по дату", printedText(dat2), 70, "По дату"},
                        {"Оклад", whole(okl), 70},
                        {"Надбавка %", whole(proktu), 70},
                        // The allowance's amount is kept in `ktu`, and the coefficient in `dop1`.
                        {"Надбавка (руб)", whole(ktu), 70},
                        {"КТУ", whole(dop1), 70}},
            .shifts = {-600, -500, -400, -300, -200, 0}};
}

// A shift of 0 leaves its separator at the equal place, here 3333. With the first moved from 1667
// to 867, the transfer's description gains the 800 that the number column gives up.
ReportSection transfers()
{
    using namespace perev;
    return {.title = "Сведения о переводах",
            .wordTitle = "Сведения о переводах ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Информация о переводе", printedText(svperev), 150},
                        {"Дата перевода", printedText(dperev), 50},
                        {"№ приказа", printedText(npri), 50},
                        {"Основание", printedText(osnov), 150},
                        {"Срок перевода", printedText(srokper), 50}},
            .shifts = {-800, 0, -200, -400, 400}};
}

// Equal neighbouring shifts keep the column between them at its equal width, so the four at -400
// move three columns left as a block, 1429 each. The last column takes up the difference and is
// 1829 wide.
ReportSection attestation()
{
    using namespace attest;
    return {.title = "Сведения об аттестации",
            .wordTitle = "Сведения об аттестации ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Сведения об аттестации", printedText(svatt), 120},
                        {"Дата аттестации", printedText(datat), 50},
                        {"Решение комиссии", printedText(reshkom), 100},
                        {"Номер документа", printedText(ndoc), 50, "№ документа"},
                        {"Дата документа", printedText(datdoc), 50},
                        {"Основание проведения аттестации", printedText(osnov), 100}},
            .shifts = {-800, 0, -400, -400, -400, -400}};
}

// Two columns print different content in the two programs, not just another header. The open suite
// gets the whole period and the document with its number and date; the word processor, whose
// column is 40 points wide for the date, gets the last day and the kind of document.
ReportSection upgrades()
{
    using namespace povkv;
    return {.title = "Сведения о повышении квалификации",
            .wordTitle = "Сведения о повышении квалификации ",
            .detail = &detail,
            .columns =
                {number(detail),
                 {"Сведения о повышении квалификации", printedText(svedpov), 100},
                 {.header = "Дата повышения",
                  .text = period(sdat, datpov),
                  .wordWidth = 40,
                  .wordText = printedText(datpov)},
                 {"Вид повышения", printedText(vidpov), 80},
                 {"Наименование учреждения", printedText(namuch), 80},
                 {.header = "Вид документа", .text = upgradeDocument, .wordWidth = 80, .wordText = printedText(viddoc)},
                 {"Основание повышения", printedText(osnov), 80}},
            .shifts = {-800, -400, -300, -200, -100, 0}};
}

// The text after a column's width is the word processor's header, given where that program prints
// another one. The open suite keeps the full "Дата переподготовки".
ReportSection retraining()
{
    using namespace perepod;
    return {.title = "Сведения о переподготовке",
            .wordTitle = "Сведения о переподготовке ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Сведения о переподготовке", printedText(svpere), 100},
                        {"Дата переподготовки", printedText(datpere), 50, "Дата переподг."},
                        {"Вид переподготовки", printedText(vidpere), 80},
                        {"Наименование учреждения", printedText(namuch), 80},
                        {"Вид документа", printedText(viddoc), 80},
                        {"Основание для переподготовки", printedText(osnov), 80}},
            .shifts = {-800, -400, -500, -300, -400, -100}};
}

// The description takes most of the room in both programs: 350 of 490 points, and 4300 of 10000
// between the separators at 1700 and 6000.
ReportSection liability()
{
    using namespace matot;
    return {.title = "Сведения о материальной ответственности",
            .wordTitle = "Сведения о материальной ответственности ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Сведения о материальной ответственности", printedText(svmat), 350},
                        {"Номер договора", printedText(ndog), 60, "№ договора"},
                        {"Дата заключения", printedText(datzak), 60}},
            .shifts = {-800, 1000, 500}};
}

// Points and shifts are set separately and need not agree in proportion. The kind of award has 200
// of 470 points in the word processor, but 2800 of 10000 in the open suite, from 3800 to 6600.
ReportSection awards()
{
    using namespace poosh;
    return {.title = "Сведения о поощрениях",
            .wordTitle = "Сведения о поощрениях ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Сведения о поощрении", printedText(svpoosh), 150},
                        {"Вид поощрения", printedText(vidpoosh), 200},
                        {"Дата поощрения", printedText(datpoo), 50},
                        {"Номер документа", printedText(ndoc), 50, "№ документа"}},
            .shifts = {-800, -200, 600, 600}};
}

// The positive shift widens what lies before its separator: the kind of penalty runs from 3233 to
// 5200, so it is 1967 wide instead of the equal 1667.
ReportSection penalties()
{
    using namespace vsiska;
    return {.title = "Сведения о взысканиях",
            .wordTitle = "Сведения о взысканиях ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Сведения о взыскании", printedText(svvsi), 150},
                        {"Вид взыскания", printedText(vidvsi), 100},
                        {"Дата взыскания", printedText(datvsi), 50},
                        {"Номер документа", printedText(ndoc), 50, "№ документа"},
                        {"Основание взыскания", printedText(osnov), 100}},
            .shifts = {-800, -100, 200, 0, -200}};
}

// The days' column takes a function of the whole row, since its text joins two fields. The first
// two separators move from 1429 to 629 and from 2857 to 3257, which gives the kind of leave 2629.
ReportSection vacations()
{
    using namespace otpusk1;
    // The stored last day, holidays and all: the report recounts nothing.
    return {.title = "Сведения об отпусках",
            .wordTitle = "Сведения об отпусках ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Вид отпуска", printedText(vidot), 200},
                        {"Начало отпуска", printedText(nach), 50},
                        {"Кол. дней отп., доп. отп", vacationDays, 30, "Колич. дней отп., доп. отп."},
                        {"Окончание отпуска", printedText(okonch), 50},
                        {"Начало периода", printedText(period1), 50},
                        {"Окончание периода", printedText(period2), 50}},
            .shifts = {-800, 400, 350, 300, 250, 200}};
}

// The code and the name are separate columns, both read from the employee's row. The separators
// land at 1100, 3200 and 6600, so the level, the last column, is the widest.
ReportSection languages()
{
    using namespace jazik;
    return {.title = "Сведения о владении языками",
            .wordTitle = "Сведения о владении языками ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Код языка", printedText(njaz), 40},
                        {"Язык", printedText(jazz), 180},
                        {"Уровень владения", printedText(uroven), 180}},
            .shifts = {-1400, -1800, -900}};
}

// The shifts equal those of the languages' list, but nothing ties the two together: a change to
// one leaves the other as it is.
ReportSection professions()
{
    using namespace profes;
    return {.title = "Сведения о профессиях",
            .wordTitle = "Сведения о профессиях ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Код профессии", printedText(nprof), 50, "Код проф."},
                        {"Название профессии", printedText(prof), 200},
                        {"Классификация профессии", printedText(klprof), 200}},
            .shifts = {-1400, -1800, -900}};
}

// The number column gives up 600 of its equal 1250, and six of the dates share it. Each of those
// is 1350 wide, and the last one keeps 1250.
ReportSection medicalBooks()
{
    using namespace medk;
    // Every column but the first is the date of one examination, whatever the fields' names suggest.
    return {.title = "Сведения о медицинских книжках",
            .detail = &detail,
            .columns = {number(detail),
                        {"Терапевт", printedText(nach), 60},
                        {"Флюрография", printedText(okonch), 60},
                        {"КВД-дерматолог", printedText(period1), 60},
                        {"Яйцеглист", printedText(period2), 60},
                        {"Аттестация", printedText(datt1), 60},
                        {"Дата регистрации", printedText(datt2), 60},
                        {"Дата выдачи", printedText(datt3), 60}},
            .shifts = {-600, -500, -400, -300, -200, -100, 0}};
}

// The first field has the same name as its table's namespace, so it is written with the qualifier:
// the bare name would match the namespace too.
ReportSection examinations()
{
    using namespace medob;
    return {.title = "Сведения о медицинских обследованиях",
            .detail = &detail,
            .columns = {number(detail),
                        {"Медицинское обследование", printedText(medob::medob), 130},
                        {"Дата обследования", printedText(datob), 50},
                        {"Место обследования", printedText(mestoob), 100},
                        {"Заключение врачей", printedText(zakvra), 130},
                        {"Срок действия справки", printedText(srokdsp), 50}},
            .shifts = {-600, 0, -400, 0, 400}};
}

// The title has two blanks before "безопасности" in both programs, and they are printed as they
// stand. The separators land at 1100, 6200 and 8100.
ReportSection briefings()
{
    using namespace intb;
    return {.title = "Сведения об инструктажах по технике  безопасности",
            .wordTitle = "Сведения об инструктажах по технике  безопасности ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Сведения об инструктаже по ТБ", printedText(svintb), 350},
                        {"Дата проведения", printedText(datpro), 60},
                        {"Дата следующего проведения", printedText(datsle), 60, "Дата след. проведения"}},
            .shifts = {-1400, 1200, 600}};
}

// The open suite begins the last header with a small letter, as its salaries' list does; the word
// processor has a capital there.
ReportSection trips()
{
    using namespace koma;
    return {.title = "Сведения о командировках",
            .wordTitle = "Сведения о командировках ",
            .detail = &detail,
            .columns = {number(detail),
                        {"Куда командирован", printedText(kuda), 250},
                        {"Приказ о командировке", printedText(prikaz), 100},
                        {"С даты", printedText(sdat), 50},
                        {"по дату", printedText(podat), 50, "По дату"}},
            .shifts = {-1000, 0, 200, 400}};
}

// The qualifier on the first field is needed for the same reason as in the examinations' list. Its
// column runs from 1000 to 4000 and is the widest.
ReportSection benefits()
{
    using namespace lgo;
    return {.title = "Сведения о социальных льготах",
            .detail = &detail,
            .columns = {number(detail),
                        {"Наименование льготы", printedText(lgo::lgo), 180},
                        {"Номер документа", printedText(nom), 80},
                        {"Дата выдачи документа", printedText(dv), 70},
                        {"Основание", printedText(osn), 130}},
            .shifts = {-1000, 0, -200, -400}};
}

// Here the titles differ in their words, not just by a blank, and the small letter in the end
// date's header is the word processor's. The day count is padded to ten characters, unlike that of
// the absences.
ReportSection sickLeaves()
{
    using namespace bol;
    return {.title = "Сведения о больничных листах",
            .wordTitle = "Больничные листы",
            .detail = &detail,
            .columns = {number(detail),
                        {"С даты", printedText(dat1), 80},
                        {"По дату", printedText(dat2), 80, "по дату"},
                        {"Количество дней", paddedCount(koldn), 70},
                        {"Вид нетрудоспособности", printedText(vid), 110},
                        {"Примечание", printedText(prim), 120}},
            .shifts = {-1000, -600, -1000, -1200, -600}};
}

// The period is one text made of two date fields, the same in both programs, unlike the period of
// the upgrades' list.
ReportSection combinedWork()
{
    using namespace spsovme;
    // The entry's own number, not the row's, comes first; the widths are the business trips', the date's the widest.
    return {.title = "Сведения о совмещениях",
            .detail = &detail,
            .columns = {{"№", printedText(nom), 20},
                        {"Дата", printedText(datt), 250},
                        {"Совмещаемая должность", printedText(sovdol), 100},
                        {"Период", period(per1, per2), 50},
                        {"Сумма доплаты", amount(sumdop), 50}},
            .shifts = {-1000, 0, 200, 400}};
}

// This list has no number column, so the first shift belongs to the separator after the start
// date. The separators land at 2300, 4600 and 6900, and the note gets the remaining 3100.
ReportSection absences()
{
    using namespace progul;
    return {.title = "Прогулы",
            .detail = &detail,
            .columns = {{"С даты", printedText(sdat), 70},
                        {"По дату", printedText(podat), 70},
                        {"Количество дней", printedText(koldn), 70},
                        {"Примечание", printedText(prim), 270}},
            .shifts = {-200, -400, -600}};
}

// Two equal columns meet at 5000; -4400 brings that separator to 600, leaving 9400 for the text.
// The number column is 40 points wide here instead of the default 20.
ReportSection additionalInformation()
{
    using namespace further;
    return {.title = "Дополнительные сведения",
            .detail = &detail,
            .columns = {number(detail, 40), {"Дополнительные сведения о сотруднике", printedText(sved), 420}},
            .shifts = {-4400}};
}

} // namespace

// The place of a list matters beyond the printed order, because the rows of FullReportSource are
// matched to the lists by position. The vector is built on the first call, which the language
// makes safe from several threads, and the reference stays valid afterwards.
const std::vector<ReportSection>& reportSections()
{
    static const std::vector<ReportSection> sections{
        family(),       positions(),
        salaries(),     transfers(),
        attestation(),  upgrades(),
        retraining(),   liability(),
        awards(),       penalties(),
        vacations(),    languages(),
        professions(),  medicalBooks(),
        examinations(), briefings(),
        trips(),        benefits(),
        sickLeaves(),   combinedWork(),
        absences(),     additionalInformation(),
    };
    return sections;
}

} // namespace tarvel::employees
