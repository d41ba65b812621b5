/*
 * Describes the four pages of the employee's card as data: a page holds a left and a right column
 * of sections, a section holds lines, and a line holds cells. Small helpers make the cells and can
 * be nested to add a property. Cells keep addresses of fields, pickers and list buttons, so those
 * have to live as long as the pages, which are built once. The same description feeds
 * personnelTables(): a list button placed on a page also brings its table into the check of
 * employment dates.
 */
#include "employees/card_pages.h"

#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_lists.h"
#include "data/hr_personal.h"
#include "data/hr_record.h"
#include "data/hr_reminders.h"
#include "employees/personnel_file/additional_information.h"
#include "employees/personnel_file/awards.h"
#include "employees/personnel_file/document_photos.h"
#include "employees/personnel_file/further_lists.h"
#include "employees/personnel_file/material_liability.h"
#include "employees/personnel_file/medical_examinations.h"
#include "employees/personnel_file/penalties.h"
#include "employees/personnel_file/personal_lists.h"
#include "employees/personnel_file/positions_held.h"
#include "employees/personnel_file/qualification.h"
#include "employees/personnel_file/safety_briefings.h"
#include "employees/personnel_file/transfers.h"
#include "employees/staff/rules/employee.h"
#include "employees/vacations/vacations.h"

namespace tarvel::employees {

using namespace sotr;

namespace {

// The directories behind the boxes. A list shared by two boxes has a picker for each, named for its box.
const NamePicker spmro{"spmro", "Справочник мест рождения", &mro, "Место рождения", true};
const NamePicker spgr{"spgr", "Справочник гражданств", &gra, "Гражданство", true};
const NamePicker spnaz{"spnaz", "Справочник национальностей", &spa, "Национальность", true};
const NamePicker spsemp{"spsemp", "Справочник семейных положений", &semp, "Семейное положение"};
const NamePicker spovlPicker{"spovl", "Справочник оснований увольнения", &ovl, "Основание увольнения"};
// This picker and the next read the same field of the same list, so both passport sections choose
// from one stock of issuing authorities; only the picker's name tells them apart.
const NamePicker spvor{"spvor", "Справочник органов, выдающих паспорта", &vor, "Выдавший орган"};
const NamePicker spvor1{"spvor1", "Справочник органов, выдающих паспорта", &vor, "Выдавший орган"};
const NamePicker spstrana0{"spstrana0", "Справочник стран", &spstrana, "Страна"};
const NamePicker spstrana1{"spstrana1", "Справочник стран", &spstrana, "Страна"};
// The constant cannot be called spregion like the picker's own name: inside its initialiser
// &spregion would then mean the picker itself and not the field of the directory.
const NamePicker spregion0{"spregion", "Справочник регионов", &spregion, "Регион"};
const NamePicker spregion1{"spregion1", "Справочник регионов", &spregion, "Регион"};
const NamePicker spgor{"spgor", "Справочник городов", &gor, "Город (населенный пункт)"};
const NamePicker spgor1{"spgor1", "Справочник городов", &gor, "Город (населенный пункт)"};
const NamePicker spul{"spul", "Справочник улиц", &ul, "Улица"};
const NamePicker spul1{"spul1", "Справочник улиц", &ul, "Улица"};
// The pairs from here to spkva1 belong to the two education sections. education() takes the ones
// without a digit for the first and those ending in 1 for the second, so a new pair needs a choice
// there as well.
const NamePicker sptipob{"sptipob", "Справочник типов образования", &tipob, "Тип образования", true};
const NamePicker sptipob1{"sptipob1", "Справочник типов образования", &tipob, "Тип образования", true};
const NamePicker spnamz{"spnamz", "Справочник учебных заведений", &namz, "Учебное заведение"};
const NamePicker spnamz1{"spnamz1", "Справочник учебных заведений", &namz, "Учебное заведение"};
const NamePicker spnamd{"spnamd", "Справочник документов об образовании", &namd, "Документ об образовании"};
const NamePicker spnamd1{"spnamd1", "Справочник документов об образовании", &namd, "Документ об образовании"};
const NamePicker spspez{"spspez", "Справочник специальностей", &spez, "Специальность", true};
const NamePicker spspez1{"spspez1", "Справочник специальностей", &spez, "Специальность", true};
const NamePicker spkva{"spkva", "Справочник квалификаций", &kva, "Квалификация"};
const NamePicker spkva1{"spkva1", "Справочник квалификаций", &kva, "Квалификация"};
const NamePicker spnv{"spnv", "Справочник послевузовского образования", &nv, "Послевузовское образование", true};
const NamePicker spndv{"spndv", "Справочник документов послевузовского образования", &ndv, "Документ"};
const NamePicker spnvor{"spnvor", "Справочник выдавших органов", &nvor, "Выдавший орган"};
const NamePicker spsdi{"spsdi", "Справочник направлений и специальностей", &sdi, "Направление, специальность"};
const NamePicker spust{"spust", "Справочник ученых степеней", &uchst, "Ученая степень", true};
const NamePicker spzva{"spzva", "Справочник воинских званий", &zva, "Воинское звание"};
const NamePicker spkz{"spkz", "Справочник категорий запаса", &kz, "Категория запаса"};
const NamePicker spst{"spst", "Справочник составов", &sost, "Состав"};
const NamePicker spgd{"spgd", "Справочник категорий годности", &gd, "Категория годности"};
const NamePicker spkom{"spkom", "Справочник комиссариатов", &kom, "Комиссариат"};
const NamePicker sptip{"sptip", "Справочник типов места работы", &tipm, "Тип места работы"};
// Marks the two boxes of the military speciality, whose picker fills both.
const NamePicker spvusMark{"spvus", "", &vusl, ""};

// The lists of the personnel file, each behind its button.
const RecordsButton positionsHeld{"Должности", &dolsh::detail, spdolsh};
const RecordsButton materialLiability{"Мат. ответственность", &matot::detail, spmatot};
// The last value is a case of the full name: rpad here, dpad for the vacations. Values go by
// position, so the empty braces and `false` hold the places in between; without them the field
// would land on an earlier member.
const RecordsButton awards{"Поощрения, награжд.", &poosh::detail, sppoosh, {}, false, {}, &rpad};
const RecordsButton penalties{"Взыскания", &vsiska::detail, spvsiska};
const RecordsButton transfers{"Переводы", &perev::detail, spperev, {}, false, {}, &rpad};
const RecordsButton vacations{"Отпуска", &otpusk1::detail, spotpusk, {}, false, {}, &dpad};
// The template argument is the description of the list. Each instance is a plain function and can
// stand where the lists above name a function of their own, such as spdolsh.
const RecordsButton salaryPeriods{"Оклады", &oklad::detail, showFurtherList<salaries>};
const RecordsButton bookEntries{"Трудовая книжка", &trud::detail, showFurtherList<workRecordBook>};
const RecordsButton employeeEvents{"События", &sobit::detail, showFurtherList<events>};
const RecordsButton combinations{"Совмещения", &spsovme::detail, showFurtherList<combinedDuties>, {}, false, {}, &rpad};
const RecordsButton partTime{
    "Совместительства", &spsovmest::detail, showFurtherList<partTimeJobs>, {}, false, {}, &rpad};
const RecordsButton trips{"Командировки", &koma::detail, showFurtherList<businessTrips>, {}, false, {}, &rpad};
const RecordsButton sickness{"Больнич. листы", &bol::detail, showFurtherList<sickLeaves>, {}, false, "Больн. листы"};
const RecordsButton truancy{"Прогулы", &progul::detail, showFurtherList<absences>};
const RecordsButton medicalRecords{"Мед. книжка", &medk::detail, showFurtherList<medicalBook>};
const RecordsButton socialBenefits{"Соц. льготы", &lgo::detail, showFurtherList<benefits>};
const RecordsButton honours{"Достижения", &tarvel::step::detail, showFurtherList<achievements>};
const RecordsButton ranks{"Классные чины, воинские звания", &klass::detail, showFurtherList<classRanks>, {}, true};
const RecordsButton attestations{"Аттестации", &attest::detail, spattest};
const RecordsButton upgrades{"Повыш. квалиф-ции", &povkv::detail, sppovkv};
const RecordsButton retrainings{"Переподготовки", &perepod::detail, spperep};
const RecordsButton examinations{"Мед. обслед.", &medob::detail, spmedob};
const RecordsButton briefings{"Инструктаж по ТБ", &intb::detail, spintb};
const RecordsButton familyMembers{"Состав семьи", &semja::detail, spsemja};
// The photo lists are objects, hence the dot. The button keeps the address of a member, so the
// object has to live as long as the button does.
const RecordsButton passportPhotos{"Фото паспорта", &fpas.detail, spfpas, "ФотоПаспорта"};
const RecordsButton foreignPassportPhotos{"Фото загр. паспорта", &fzpas.detail, spfzpas, "Фото З.Паспорта"};
const RecordsButton militaryIdPhotos{"Военный билет", &fvoen.detail, spfvoen};
const RecordsButton workBookPhotos{"ФотоТруд.Книжки", &ftru.detail, spftru};
const RecordsButton languages{"Знание языков", &jazik::detail, spjazik};
const RecordsButton professions{"Профессии", &profes::detail, spprofes};
const RecordsButton furtherInformation{"Доп. свед.", &further::detail, spdopsv, "Доп. сведения", false, "Доп. свед."};

// Names no part, so the default of Cell has to be Part::Box for the card to make an editor of it.
// With `letters` left at 0, boxOf() does not touch the width of the box.
Cell box(const AnyField& field, const char* caption, int letters = 0)
{
    return {.field = &field, .caption = caption, .letters = letters};
}

// Keeps the address of the button. Pass one of the constants above: a temporary would compile too,
// but would be gone by the time a card reads the cell.
Cell records(const RecordsButton& button)
{
    return {.part = Part::Records, .records = &button};
}

// The parameter takes any field, yet EmployeeCard::pickerOf() casts it to Field<QString> without a
// check, so only text fields may be given. The picker is kept by address, like the button in
// records().
Cell picked(const AnyField& field, const char* caption, const NamePicker& picker)
{
    return {.field = &field, .caption = caption, .picker = &picker};
}

// The rule decides what EmployeeCard::boxOf() hooks to the box: a check of the typed value, a
// click, the pay that follows, and the step taken on leaving. Salary, for example, brings
// afterSalary both as the value changes and when the box is left.
Cell ruled(const AnyField& field, const char* caption, Rule rule, int letters = 0)
{
    return {.field = &field, .caption = caption, .rule = rule, .letters = letters};
}

// Has no field, and that is what keeps it a part on the view card: a cell with a field is turned
// into a plain box there.
Cell part(Part part)
{
    return {.part = part};
}

/// A part that the view card shows as the plain box of its field, with the text as it is stored.
Cell plainOnView(Part part, const AnyField& field, const char* caption, int letters)
{
    // Both halves are filled, but one is used at a time. While editing, `part` decides and the
    // field, caption and width lie idle; on the view card section() sets the part to Box and
    // boxOf() reads the other three.
    return {.part = part, .field = &field, .caption = caption, .letters = letters};
}

/// A box that the box before it names.
Cell named(const AnyField& field, const char* caption, int letters)
{
    // The caption is still handed to the box before it is hidden, so give a full one: "Стаж работы
    // общий, лет, месяцев и дней" says on its own what the box holds.
    return {.field = &field, .caption = caption, .letters = letters, .captionHidden = true};
}

// Like the two helpers after it, takes the cell by value and returns the changed copy, so that
// they can be nested in any order, as in newer(threePlaces(ruled(...))).
Cell viewCaption(Cell cell, const char* caption)
{
    cell.viewCaption = caption;
    return cell;
}

// The card passes such a cell through inReleaseIf() with the condition that the program does not
// run as release 28. The mark concerns the display alone: personnelTables() does not look at it.
Cell newer(Cell cell)
{
    cell.newerOnly = true;
    return cell;
}

Cell threePlaces(Cell cell)
{
    // A share of the rate such as 0.375 needs the third place; with two it would read 0.38. Cells
    // without this mark keep the number of places their box has by itself.
    cell.decimals = 3;
    return cell;
}

// The first empty heading on the left makes a form without a frame. The boxes of spod and doltru
// name no picker here, because the card recognises them through isDepartment() and isPosition().
// The "Падежи" buttons have to follow their box directly in the line, since a small button is hung
// on the box before it. The age in nspod is locked, so it cannot be typed, and the maiden name
// appears only where isWoman holds.
Page personalPage()
{
    return {
        "Общие сведения о Сотруднике",
        {{{},
          {{box(tn, "Таб. №", 10)},
           {ruled(family, "Фамилия", Rule::Surname), part(Part::NameCases)},
           {ruled(name, "Имя", Rule::Name)},
           {ruled(name1, "Отчество", Rule::Name)},
           {plainOnView(Part::Gender, pol, "Пол", 6)},
           {{.field = &dfam, .caption = "Девичья фамилия", .letters = 24, .shownFor = isWoman}},
           {box(spod, "Структурное подразделение (Отдел)"), part(Part::DepartmentCases)},
           {box(doltru, "Должность"), part(Part::PositionCases)},
           {box(nacho, "Начальник подразделения")},
           {ruled(drosh, "Дата рождения", Rule::BirthDate),
            {.field = &nspod, .caption = "Полных лет", .letters = 4, .locked = true}},
           {picked(mrosh, "Место рождения", spmro)},
           {picked(grash, "Гражданство", spgr)},
           {picked(naz, "Национальность", spnaz)},
           {picked(sempol, "Семейное положение", spsemp)},
           {box(npens, "№ пенс.страх.св-ва (СНИЛС)", 16)},
           {box(inn, "ИНН", 14), box(medpolis, "№мед. полиса")}}},
         {{}, {{records(familyMembers), part(Part::Legend)}}}},
        {{{}, {{part(Part::Photo)}}},
         {"Контакты",
          {{box(kab, "Кабинет", 8), box(tel1, "Телефон внутренний", 8)},
           {box(tel, "Телефон рабочий", 16), viewCaption(box(mob, "Тел. моб.", 16), "Телефон мобильный")},
           {box(dtel, "Телефон домашний", 16)},
           {box(email, "E-mail"), part(Part::Mail)},
           {box(www, "WWW"), part(Part::Site)}}},
         {"Увольнение",
          {{box(npruvol, "№ приказа на увольнение", 12), box(duvol, "Дата увольнения")},
           {box(dapruv, "Дата приказа на увольн."), part(Part::Dismissal), part(Part::DismissalOrder)},
           {picked(osuvol, "Основание увольнения", spovlPicker)}}}},
    };
}

// The two address sections show the same run of places, from country to flat, over separate
// fields. They share the directories but not the pickers: spgor serves the registered town and
// spgor1 the actual one. The button of Part::AddressCopy fills the actual address from the
// registered one. Each address check follows the box of the country, which it is attached to.
Page passportPage()
{
    return {
        "Паспортные данные",
        {{"Общегражданский паспорт",
          {{box(serpas, "Серия", 6), box(npas, "Номер", 10), box(dpas, "Дата выдачи")},
           {picked(vorg, "Выдавший орган", spvor)},
           {box(kodp, "Код подразделения", 8), newer(box(dprz, "Срок действия"))},
           {records(passportPhotos)}}},
         {"Место регистрации",
          {{newer(picked(spezva, "Страна", spstrana0)), part(Part::RegistrationCheck)},
           {newer(picked(predel, "Регион", spregion0))},
           {box(mregind, "Почтовый индекс", 7)},
           {picked(mreggor, "Город\n(населенный пункт)", spgor)},
           {picked(mregul, "Улица", spul)},
           {box(mregdom, "Дом", 6), box(mregkor, "Корпус", 5), box(mregkv, "Квартира", 5)},
           {box(datareg, "Дата регистрации")},
           {box(regsrok, "РЕГИСТРАЦИЯ (СРОК ДЕЙСТВИЯ ДО)")}}},
         {"РАЗРЕШЕНИЕ НА РАБОТУ ИЛИ ПАТЕНТ",
          {{box(serpat, "Серия", 6), box(nompat, "Номер", 10)}, {box(patsrok, "СРОК ДЕЙСТВИЯ ДО")}}}},
        {{"Место фактического проживания",
          {{newer(picked(nsu, "Страна", spstrana1)), part(Part::ResidenceCheck)},
           {newer(picked(ssu, "Регион", spregion1))},
           {box(mproind, "Почтовый индекс", 7)},
           {picked(mprogor, "Город", spgor1)},
           {picked(mproul, "Улица", spul1)},
           {box(mprodom, "Дом", 6), box(mprokor, "Корпус", 5), box(mprokv, "Квартира", 5)},
           {part(Part::AddressCopy)}}},
         {"Заграничный паспорт",
          {{box(serz, "Серия", 6), box(nzpas, "Номер", 10)},
           {box(dzpas, "Дата выдачи"), box(srokzp, "Срок действия")},
           {picked(vorgz, "Выдавший орган", spvor1)},
           {records(foreignPassportPhotos)}}},
         {"Водительское удостоверение",
          {{box(voditser, "Серия", 6), box(voditnom, "Номер", 10)}, {box(voditpo, "СРОК ДЕЙСТВИЯ ДО")}}},
         {{}, {{part(Part::Scan1), part(Part::Scan2)}}}},
    };
}

// One layout for both education sections. The eight fields have the same parameter type, so two
// swapped arguments would compile and put a value under the wrong caption. The order of the
// parameters is not that of the lines: `end` comes last here, but its box stands before the
// speciality. `second` selects only the pickers; the fields come from the caller.
Section education(const char* heading, const AnyField& type, const AnyField& institution, const AnyField& document,
                  const AnyField& series, const AnyField& number, const AnyField& speciality,
                  const AnyField& qualification, const AnyField& end, bool second)
{
    return {heading,
            {{picked(type, "Тип образования", second ? sptipob1 : sptipob)},
             {picked(institution, "Наименование учебного заведения", second ? spnamz1 : spnamz)},
             {picked(document, "Наименование док-та об образовании", second ? spnamd1 : spnamd)},
             {box(series, "Серия", 6), box(number, "№ Диплома", 12)},
             {box(end, "Дата окончания")},
             {picked(speciality, "Специальность", second ? spspez1 : spspez)},
             {picked(qualification, "Квалификация", second ? spkva1 : spkva)}}};
}

// The text after the two columns is the title for the view card; the other three pages give none
// and keep their title in both. The two boxes of the military speciality, voivus and vus, carry
// the same mark, by which EmployeeCard::pickerOf() leads them to spvus() instead of a directory of
// names.
Page educationPage()
{
    return {
        "Образование и Воинский учет",
        {education("Образование 1", tipob1, namdip1, naobd1, sdip1, ndip1, spedip1, kvdip1, dokdip1, false),
         education("Образование 2", tipob2, namdip2, naobd2, sdip2, ndip2, spedip2, kvdip2, dokdip2, true),
         {{}, {{part(Part::Scan3), part(Part::Scan4), part(Part::Scan5)}}},
         {{}, {{records(honours), records(ranks)}}}},
        {{"Послевузовское образование",
          {{picked(namstep, "Наименование", spnv)},
           {picked(nstep, "Документ, №", spndv)},
           {viewCaption(box(datstep, "Дата выд."), "Дата выдачи")},
           {picked(orgstep, "Наименование выдавшего органа", spnvor)},
           {picked(nauch, "Направление\nспециальность по диплому", spsdi)},
           {picked(uchstep, "Уч. степень", spust)}}},
         {"Сведения о воинском учете",
          {{picked(voizv, "Воинское звание", spzva)},
           {picked(voikat, "Категория запаса", spkz)},
           {picked(voisost, "Состав", spst)},
           {picked(voigod, "Категория годности", spgd)},
           {picked(naimkomi, "Комиссариат", spkom)},
           {picked(voivus, "Военно-учетная специальность", spvusMark)},
           {picked(vus, "Номер ВУС", spvusMark)},
           {box(obuch, "Общий учет"), box(speuch, "Спец. учет")},
           {box(snat, "Отметка о снятии")},
           {records(militaryIdPhotos)}}}},
        "Образование",
    };
}

// The position stands here a second time, over the same field doltru as on the first page, so both
// boxes get the same picker. The allowance line begins with a part and not a box, so section()
// lets the whole line flow, with the "+" hung on the amount. Of the three lengths of service, the
// insured one alone has the Past rule on its date. The list buttons and the service calculation on
// this page are also read by personnelTables().
Page employmentPage()
{
    return {
        "Трудовая деятельность",
        {{{},
          {{ruled(dattru, "Дата приема на работу", Rule::HireDate)},
           {box(doltru, "Должность")},
           {box(ndtru, "№ Договора", 12), box(dztk, "Дата договора")},
           {box(nprtru, "№ Приказа", 12), box(dapri, "Дата приказа")},
           {box(sdtru, "Срок договора")},
           {picked(tmrtru, "Тип места работы", sptip)},
           {plainOnView(Part::Union, prof, "Состоит в профсоюзе", 5)}}},
         {"Стаж",
          {{box(stg, "Стаж работы общий"), named(staob, "Стаж работы общий, лет, месяцев и дней", 30)},
           {ruled(stg1, "Стаж работы страховой", Rule::Past),
            named(stanep, "Стаж работы страховой, лет, месяцев и дней", 30)},
           {box(stg2, "Стаж работы на предприятии"),
            named(stamsm, "Стаж работы на предприятии, лет, месяцев и дней", 30)},
           {part(Part::ServiceCalculation)}}}},
        {{"Оплата труда",
          {{ruled(okl, "Оклад", Rule::Salary, 14)},
           {part(Part::AllowanceCaption), ruled(nadpro, "%", Rule::MainPercent, 6),
            ruled(nadrub, "рублей", Rule::MainAmount, 12), part(Part::FurtherAllowances)},
           {box(itogo, "Оклад с надбавкой", 14)},
           {ruled(stv, "Ставка", Rule::Rate, 8), newer(threePlaces(ruled(dokl, "Доля ставки", Rule::RateShare, 7)))},
           {box(ktu, "КТУ", 7)}}},
         {{},
          {{part(Part::HireDetails), part(Part::JobDescription), part(Part::FurtherDocuments)},
           {part(Part::HiringOrder), part(Part::LabourContract), records(positionsHeld)},
           {records(transfers), records(vacations)},
           {records(materialLiability), records(awards), records(penalties)},
           {records(salaryPeriods), records(bookEntries), records(employeeEvents)},
           {records(combinations), newer(records(partTime)), records(trips)},
           {records(sickness), records(truancy), records(medicalRecords), records(socialBenefits)},
           {records(attestations), records(upgrades), records(retrainings)},
           {records(examinations), records(briefings)},
           {records(workBookPhotos), records(languages), records(professions), records(furtherInformation)}}}},
    };
}

} // namespace

// Built on the first call and then shared by the cards and the date check, so callers get it
// constant and copy a cell before changing it. The language makes the first construction safe even
// if two threads arrive together.
const std::vector<Page>& cardPages()
{
    static const std::vector<Page> pages{personalPage(), passportPage(), educationPage(), employmentPage()};
    return pages;
}

// Walks the pages in the order of the tabs, left column before right, so the first entry is
// "Состав семьи" from the first page. A list without a button on a page is not included, and a
// button placed twice would give two entries. Lists marked as newer, such as the part-time jobs,
// are included on release 28 too.
std::vector<PersonnelTable> personnelTables()
{
    std::vector<PersonnelTable> tables;
    // The inner loop goes over pointers to the two columns, which spares copying the vectors. The
    // results point into the details of the lists, not into the pages.
    for (const Page& page : cardPages())
        for (const auto* sections : {&page.left, &page.right})
            for (const Section& section : *sections)
                for (const Line& line : section.lines)
                    for (const Cell& cell : line)
                        if (cell.part == Part::Records)
                            tables.push_back(
                                {cell.records->caption, &cell.records->detail->nn, &cell.records->detail->dates});
                        else if (cell.part == Part::ServiceCalculation)
                            tables.push_back({"Расчет стажа", &intsta::nn, &intsta::dates});
    // The service calculation has no RecordsButton to take a caption and fields from, so its entry
    // above is written out by hand with the fields of intsta.
    return tables;
}

// `written` holds the values about to be stored, which the row need not contain yet: a date box
// passes its own field with the value just typed. The tables are gathered afresh on each call.
void checkEmploymentDates(const Store& db, const Row& employee, const Values& written)
{
    checkEmployment(db, employee, written, personnelTables());
}

// Compares addresses, not names, so it relies on spod being one object throughout the program. The
// cell of the "Падежи" button beside the box has no field and does not match.
bool isDepartment(const Cell& cell)
{
    return cell.field == &spod;
}

// Holds for both boxes of the position, on the first page and on the employment page, since they
// point to the same field.
bool isPosition(const Cell& cell)
{
    return cell.field == &doltru;
}

} // namespace tarvel::employees
