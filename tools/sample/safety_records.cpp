/*
 * Fills the lists that the cards for attestation, training and medical examinations choose from,
 * and registers safety instructions for the first few positions of the staff. The lists are fixed
 * names and need nothing else. The instructions need the staff and the organisation, so both must
 * be in `company` beforehand. Each instruction becomes a document kept with an employee, a copy of
 * it in the registry's folder, and a registry row that names the copy.
 */
#include "core/text.h"
#include "data/hr_record.h"
#include "data/hr_reminders.h"
#include "sample/company.h"
#include "sample/stored_files.h"

namespace tarvel::sample {
namespace {

// One row for each name, in the order given, with the `nam` field alone supplied.
void addNames(Company& company, const NamedList& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        company.db.insert(list.table, {{list.nam, QString(name)}});
}

void addDirectories(Company& company)
{
    addNames(
        company, spattest1,
        {"Аттестация на соответствие занимаемой должности", "Аттестация рабочего места", "Аттестация по охране труда"});
    addNames(company, spattest2,
             {"Соответствует занимаемой должности", "Соответствует при условии обучения",
              "Не соответствует занимаемой должности"});
    addNames(company, spattest3, {"Приказ о проведении аттестации", "Плановая аттестация", "Заявление работника"});
    // Two separate lists with the same wording: each table gets its own rows.
    for (const NamedList* courses : {&sppovkv1, &spperep1})
        addNames(company, *courses,
                 {"Охрана труда", "Кадровое делопроизводство", "Договорная работа", "Управление персоналом"});
    addNames(company, sppovkv2, {"Краткосрочное обучение", "Семинар", "Стажировка"});
    addNames(company, spperep2, {"Профессиональная переподготовка", "Переподготовка по новой специальности"});
    for (const NamedList* institutions : {&sppovkv3, &spperep3})
        addNames(company, *institutions, {"Учебный центр «Профессионал»", "Институт дополнительного образования"});
    addNames(company, sppovkv4, {"Удостоверение", "Свидетельство", "Сертификат"});
    addNames(company, spperep4, {"Диплом о профессиональной переподготовке", "Удостоверение"});
    for (const NamedList* grounds : {&sppovkv5, &spperep5})
        addNames(company, *grounds, {"Приказ о направлении на обучение", "План обучения персонала"});
    addNames(company, spmedob1,
             {"Периодический медицинский осмотр", "Предварительный медицинский осмотр",
              "Психиатрическое освидетельствование"});
    addNames(company, spmedob2, {"ГБУЗ «Городская поликлиника № 3»", "Медицинский центр «Здоровье»"});
    addNames(company, spmedob3, {"Годен", "Годен с ограничениями", "Временно не годен"});
}

// What differs between the two kinds of instruction, so that one loop serves both: the start of
// the file name, the employee's field that takes the file, the registry and the title.
struct Instruction {
    const char* prefix;
    const Field<QString>* file;
    const InstructionRegistry* registry;
    const char* title;
};

/// The instructions of the first positions of the staff, registered once each; the first employee's file of each
/// kind stays with them.
void addInstructions(Company& company)
{
    const QString folder = QFileInfo(company.db.path()).absolutePath();
    const FileStore doks(folder, Folder::doks);
    const FileStore instruction(folder, Folder::instruction);
    const Instruction kinds[] = {{"doktb", &sotrdop::instb, &instrtb, "Инструкция по охране труда и ТБ"},
                                 {"dokpg", &sotrdop::inspg, &instrpg, "Инструкция по пожарной безопасности"}};
    // Serves both to skip repeated positions and to number the instructions.
    QStringList positions;
    for (const Employee& employee : company.staff) {
        const QString& position = employee.position;
        // A position already met is passed over, and so is everybody once four positions are
        // registered. With staff in positions A, B, A, C, the third person gets no files and C
        // becomes number 3.
        if (positions.contains(position) || positions.size() == 4)
            continue;
        // Has to come before the id is read from the size: the first position then gets id 1, not
        // 0.
        positions += position;
        const int number = employee.number;
        // Gathers both file names under the employee's number, so that they end up in one
        // `sotrdop` row after the inner loop.
        Values files{{sotrdop::nfam, number}};
        for (const auto& kind : kinds) {
            // The employee's file is named by the employee number, the registry's copy below by
            // the instruction id. Employee 12 in the third new position has doktb12.docx and the
            // registry doktb3.docx.
            const QString own = kind.prefix + digits(number) + ".docx";
            storeDocument(doks, own, kind.title, {"Должность: " + position, "Отдел: " + employee.department});
            files.push_back({*kind.file, own});
            const InstructionRegistry& registry = *kind.registry;
            // The size does not change inside this loop, so both kinds get the same id, each in
            // its own registry.
            const int id = positions.size();
            const QString copy = kind.prefix + digits(id) + ".docx";
            // Must follow `storeDocument`: both may be put off until the records are in, and they
            // run in the order asked for, so the source exists by the time it is copied.
            copyStored(doks, own, instruction, copy);
            // Dates step back with the id: `today - 30` for the first position, `today - 120` for
            // the fourth.
            company.db.insert(registry.table, {{registry.nn, id},
                                               {registry.nfill, "1"},
                                               {registry.fill, company.organisation.shortName()},
                                               {registry.nom, digits(id)},
                                               {registry.datut, company.today - 30 * id},
                                               {registry.datpost, company.today - 30 * id},
                                               {registry.naim, QString(kind.title)},
                                               {registry.dol, position},
                                               {registry.otd, employee.department},
                                               {registry.file, copy}});
            // Both counters stay one past the last id used, so after four positions they hold 5
            // and the next instruction does not take a number again.
            company.db.updateFirst({{registry.nextId.pn, id + 1}});
            company.db.updateFirst({{registry.nextNumber.pn, id + 1}});
        }
        company.db.insert(sotrdop::table, files);
    }
}

} // namespace

void addSafetyRecords(Company& company)
{
    addDirectories(company);
    addInstructions(company);
}

} // namespace tarvel::sample
