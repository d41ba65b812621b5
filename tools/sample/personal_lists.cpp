/*
 * Fills the lists that hang on each current employee: relatives, languages, professions and, for
 * some, passport pages and further information. One pass over the employees calls the builders in
 * turn, and each builder ties its rows to the employee's number and counts them from 1. An
 * employee with a full file gets a set number of relatives, languages and professions, while the
 * dice decide for the rest. Languages, levels and professions are copied out of their directories,
 * which must be filled beforehand.
 */
#include "core/text.h"
#include "data/hr_personal.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QFileInfo>

namespace tarvel::sample {
namespace {

constexpr const char* workplaces[] = {"ООО «Северсталь-Сервис»", "МБОУ СОШ № 12",    "ГБУЗ «Городская больница № 2»",
                                      "АО «Ярэнерго»",           "ИП Колесов В. А.", "не работает"};
constexpr const char* jobs[] = {"инженер", "учитель", "врач", "бухгалтер", "менеджер", ""};

/// Иванова for a woman of the Ивановы, Иванов for a man.
QString surnameFor(const QString& surname, bool female)
{
    // "Иванова" ends in "а", so the stem is "Иванов", which has a declining ending: a man gets the
    // stem, a woman the surname as it stands. "Белая" is kept out by its "ая", and "Коваленко" has
    // no declining ending, so both come back unchanged for either sex.
    const bool feminine = surname.endsWith(u'а') && !surname.endsWith(u"ая");
    const QString stem = feminine ? surname.chopped(1) : surname;
    const bool declines = stem.endsWith(u"ов") || stem.endsWith(u"ев") || stem.endsWith(u"ёв") || stem.endsWith(u"ин");
    if (female == feminine || !declines)
        return surname;
    return female ? surname + u'а' : surname.chopped(1);
}

Person anyPersonOf(Dice& dice, bool female)
{
    // Draws whole persons until the sex fits, so that the name and the patronymic agree with it;
    // the number of dice draws therefore varies.
    Person person = anyPerson(dice);
    while (person.female != female)
        person = anyPerson(dice);
    return person;
}

// Writes rows of one employee's list. `row` is the number of the last row added, so one instance
// must serve the whole list: a second one for the same table would start again at 1 and repeat the
// row numbers.
struct Numbered {
    Store& db;
    int employee;
    int row = 0;

    void add(const Table& table, const DetailRow& detail, Values values)
    {
        db.insert(table, values + Values{{detail.nn, employee}, {detail.nn1, ++row}});
    }
};

void addFamily(Company& company, const Row& employee, bool full)
{
    Dice& dice = company.dice;
    Numbered rows{company.db, employee[sotr::nfam]};
    const QString surname = employee.text(sotr::family);
    const Date born = employee[sotr::drosh];
    const bool woman = employee.text(sotr::pol).startsWith(u'ж');
    const Person spouse = anyPersonOf(dice, !woman);
    if (full) { // a parent too, in the employee's home town
        const Person parent = anyPersonOf(dice, true);
        // A woman's mother takes her surname from `dfam`, not from the surname that the employee
        // bears now; a man's mother takes the feminine form of his own. She is 22 to 30 years of
        // 365 days older than the employee.
        rows.add(semja::table, semja::detail,
                 {{semja::who, QString("мать")},
                  {semja::fam, surnameFor(woman ? employee.text(sotr::dfam) : surname, true)},
                  {semja::nam1, parent.name},
                  {semja::nam2, parent.patronymic},
                  {semja::drosh, born - 365 * dice.between(22, 30)},
                  {semja::grosh, employee.text(sotr::mrosh)},
                  {semja::mrab, QString("пенсионер")}});
    }
    if (full || dice.chance(70)) {
        // The spouse bears the employee's surname in the form of the other sex, and is born within
        // 1500 days, about four years, on either side.
        rows.add(semja::table, semja::detail,
                 {{semja::who, QString(woman ? "муж" : "жена")},
                  {semja::fam, surnameFor(surname, !woman)},
                  {semja::nam1, spouse.name},
                  {semja::nam2, spouse.patronymic},
                  {semja::drosh, born + dice.between(-1500, 1500)},
                  {semja::grosh, QString("г. Ярославль")},
                  {semja::mrab, QString(dice.pick(workplaces))},
                  {semja::dol, QString(dice.pick(jobs))}});
    }
    for (int child = full ? 2 : dice.between(0, 2); child > 0; --child) {
        // With a full file the count runs 2, 1, which gives exactly one son and one daughter;
        // otherwise each child's sex is a separate throw.
        const bool son = full ? child == 2 : dice.chance(50);
        const Person named = anyPersonOf(dice, !son);
        rows.add(semja::table, semja::detail,
                 {{semja::who, QString(son ? "сын" : "дочь")},
                  {semja::fam, surnameFor(surname, !son)},
                  {semja::nam1, named.name},
                  {semja::nam2, named.patronymic},
                  {semja::drosh, full ? born + 365 * dice.between(23, 25) + 700 * (2 - child) // the son first
                                      : born + 365 * dice.between(22, 35)},
                  {semja::grosh, QString("г. Ярославль")}});
    }
}

void addLanguages(Company& company, const Row& employee, bool full)
{
    Dice& dice = company.dice;
    Numbered rows{company.db, employee[sotr::nfam]};
    const std::vector<Row> languages = company.db.rows(from(spja1::table));
    const std::vector<Row> levels = company.db.rows(from(spja2::table));
    // Neighbouring entries from a random start, wrapped round the directory, so that two languages
    // differ as long as it has at least two rows. With five rows and a start of 4, the steps 2 and
    // 1 give the indexes 1 and 0. An empty directory would make the remainder a division by zero.
    const int first = dice.between(0, int(languages.size()) - 1);
    for (int known = full ? 2 : dice.between(0, 2); known > 0; --known) {
        const Row& language = languages[(first + known) % languages.size()];
        rows.add(jazik::table, jazik::detail,
                 {{jazik::njaz, language.text(spja1::nn)},
                  {jazik::jazz, language.text(spja1::nam)},
                  {jazik::uroven, dice.pick(levels).text(spja2::nam)}});
    }
}

void addProfessions(Company& company, const Row& employee, bool full)
{
    Dice& dice = company.dice;
    Numbered rows{company.db, employee[sotr::nfam]};
    const std::vector<Row> professions = company.db.rows(from(professions::table));
    const int first = dice.between(0, int(professions.size()) - 1);
    for (int held = full ? 2 : dice.between(0, 2); held > 0; --held) {
        const Row& profession = professions[(first + held) % professions.size()];
        // The arguments are evaluated before `add` raises the row number, so `kl` is true for the
        // first profession and false for the second.
        rows.add(profes::table, profes::detail,
                 {{profes::nprof, profession.text(professions::nn)},
                  {profes::prof, profession.text(professions::nam)},
                  {profes::klprof, profession.text(professions::klprof)},
                  {profes::kl, rows.row == 0}});
    }
}

void addPassportPages(Company& company, const Row& employee, const FileStore& fotdok)
{
    const int number = employee[sotr::nfam];
    Numbered rows{company.db, number};
    for (const char* page : {"Разворот с фотографией", "Место жительства"}) {
        // The same number that `add` is about to give the row, so the file name, `dopn` and the
        // row number agree: employee 57 gets "file57p1.jpg" and "file57p2.jpg".
        const int file = rows.row + 1;
        const QString name = "file" + digits(number) + 'p' + digits(file) + ".jpg";
        writeFile(fotdok, name, pageImage(number * 11 + file));
        rows.add(fpas.table, fpas.detail, {{fpas.nam, QString(page)}, {fpas.dopn, file}, {fpas.pdf, name}});
    }
}

void addFurtherInformation(Company& company, const Row& employee, const FileStore& dopsved, bool full)
{
    Numbered rows{company.db, employee[sotr::nfam]};
    // Unlike the passport pages, these files are numbered from a counter of the database, shared
    // by all employees, not from the row within the list.
    const int file = company.db.numbers().next(lnn134);
    const QString name = "file" + digits(rows.employee) + 'a' + digits(file) + ".jpg";
    writeFile(dopsved, name, pageImage(rows.employee * 13));
    rows.add(further::table, further::detail,
             {{further::sved, QString("Водительское удостоверение категории B")},
              {further::file, name},
              {further::dopn, file}});
    if (full || company.dice.chance(50)) {
        // This entry has no file, yet it still takes its own number from the counter for `dopn`.
        rows.add(further::table, further::detail,
                 {{further::sved, QString("Имеет допуск к работе в электроустановках до 1000 В")},
                  {further::dopn, company.db.numbers().next(lnn134)}});
    }
}

} // namespace

void addPersonalLists(Company& company)
{
    Store& db = company.db;
    // The stored files go into folders beside the database file.
    const QString folder = QFileInfo(db.path()).absolutePath();
    const FileStore fotdok(folder, Folder::fotdok);
    const FileStore dopsved(folder, Folder::dopsved);
    const Query employees = from(sotr::table).where(!sotr::his && sotr::nfam > 0);
    // `seen` rises for each employee, those with a full file included, as its test comes first in
    // the condition; a full file still gets its pages after the twelfth.
    for (int seen = 0; const Row& employee : db.rows(employees)) {
        const bool full = company.fullFileOf(employee);
        addFamily(company, employee, full);
        addLanguages(company, employee, full);
        addProfessions(company, employee, full);
        // Scanned pages for a few, so that the folders stay small.
        if (seen++ < 12 || full) {
            addPassportPages(company, employee, fotdok);
            addFurtherInformation(company, employee, dopsved, full);
        }
    }
}

} // namespace tarvel::sample
