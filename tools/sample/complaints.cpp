#include "data/complaints.h"

#include "data/attorney.h"
#include "data/complaint_directories.h"
#include "data/correspondence.h"

#include "core/text.h"
#include "data/settings.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

struct Grievance {
    const char* subject;
    const char* recipient;
};

constexpr Grievance grievances[] = {
    {"На бездействие судебного пристава-исполнителя", "Районный отдел судебных приставов"},
    {"На решение по итогам камеральной проверки", "Управление налоговой службы по области"},
    {"На условия закупочной документации", "Управление антимонопольной службы"},
    {"На постановление об административном штрафе", "Государственная инспекция труда"},
    {"На отказ в регистрации договора аренды", "Управление государственной регистрации"},
    {"На задержку технологического присоединения", "Прокуратура района"},
};

/// The directories that the complaints are filled from, as a clerk would have filled them.
struct Directories {
    std::vector<Row> senders, recipients, executors, methods, places, branches;
};

Directories addDirectories(Company& company)
{
    Store& db = company.db;
    const auto party = [&](const ComplaintParties& parties, const QStringList& names) {
        for (int key = 1; const QString& name : names)
            db.insert(parties.table, {{parties.nnn, key++}, {parties.name1, name}});
        return db.rows(parties.table);
    };
    QStringList recipients;
    for (const Grievance& grievance : grievances)
        recipients += grievance.recipient;
    for (int key = 1; const Account& author : company.authors)
        db.insert(shalisp::table, {{shalisp::nnn, key++}, {shalisp::fam, author.name}});
    for (int code = 1; const char* method : {"Заказное письмо", "Курьер", "Личный кабинет"})
        db.insert(sptnos::table, {{sptnos::nn, code++}, {sptnos::namm, method}});
    for (int shelf = 1; shelf <= 3; ++shelf)
        db.insert(spmest::table, {{spmest::nn, shelf}, {spmest::mamm, "Папка «Жалобы», шкаф " + digits(shelf)}});
    return {party(shalot, {company.organisation.shortName()}),
            party(shalpol, recipients),
            db.rows(shalisp::table),
            db.rows(sptnos::table),
            db.rows(spmest::table),
            db.rows(spruf::table)};
}

Values answer(Dice& dice, Date received)
{
    return {{shall::zakr, true},
            {shall::datot, received},
            {shall::nomreg, "вх-" + dice.digits(4)},
            {shall::result, dice.oneOf({"Удовлетворена", "Удовлетворена частично", "Оставлена без удовлетворения"})}};
}

void addComplaint(Company& company, const Directories& directories, int number)
{
    Dice& dice = company.dice;
    const int kind = dice.between(0, int(std::size(grievances)) - 1);
    const Grievance& grievance = grievances[kind];
    const Row& recipient = directories.recipients[size_t(kind)];
    const Row& sender = dice.pick(directories.senders);
    const Row& executor = dice.pick(directories.executors);
    const Row& method = dice.pick(directories.methods);
    const Row& place = dice.pick(directories.places);
    const Row branch = directories.branches.empty() ? Row() : dice.pick(directories.branches);
    const Date registered = company.dateOf(number);
    const Date deadline = registered + dice.between(10, 30);
    const Values values{
        {shall::nreg, number},
        {shall::nomvnu, digits(number)},
        {shall::datareg, registered},
        {shall::srok, deadline},
        {shall::notpr, sender[shalot.nnn]},
        {shall::otpr, sender[shalot.name1]},
        {shall::podp, grievance.subject},
        {shall::sodshal, "Просим провести проверку и устранить нарушение. Основание: договор " + anyContract(dice)},
        {shall::npol, recipient[shalpol.nnn]},
        {shall::pol, grievance.recipient},
        {shall::datotp, std::min(registered + dice.between(0, 4), company.today)},
        {shall::nom1, "исх-" + dice.digits(4)},
        {shall::nspoot, method[sptnos::nn]},
        {shall::spoot, method[sptnos::namm]},
        {shall::nisvnu, executor[shalisp::nnn]},
        {shall::isvnu, executor[shalisp::fam]},
        {shall::isp1, dice.oneOf({"", "", "Запросить копию решения", "Уточнить статус по телефону"})},
        {shall::nmesto, place[spmest::nn]},
        {shall::mesto, place[spmest::mamm]},
        {shall::nfi, branch[spruf::nnn]},
        {shall::fi, branch[spruf::naim]},
    };
    const Values outcome = company.isStillOpen(deadline) ? Values() : answer(dice, std::min(deadline, company.today));
    company.db.insert(shall::table, company.anyVisibility(shall::visibility) + values + outcome);
}

} // namespace

void addComplaints(Company& company)
{
    const Directories directories = addDirectories(company);
    for (int number = 1; number <= company.count; ++number)
        addComplaint(company, directories, number);
    company.setCounter(lastn18, company.count);
    company.db.updateFirst({{rekv::avtoshall, true}});
}

} // namespace tarvel::sample
