#include "data/complaints.h"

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

Values answer(Dice& dice, Date received)
{
    return {{shall::zakr, true},
            {shall::datot, received},
            {shall::nomreg, "вх-" + dice.digits(4)},
            {shall::result, dice.oneOf({"Удовлетворена", "Удовлетворена частично", "Оставлена без удовлетворения"})}};
}

void addComplaint(Company& company, int number)
{
    Dice& dice = company.dice;
    const Grievance& grievance = dice.pick(grievances);
    const Date registered = company.dateOf(number);
    const Date deadline = registered + dice.between(10, 30);
    const Values values{
        {shall::nreg, number},
        {shall::nomvnu, digits(number)},
        {shall::datareg, registered},
        {shall::srok, deadline},
        {shall::otpr, company.organisation.shortName()},
        {shall::podp, grievance.subject},
        {shall::sodshal, "Просим провести проверку и устранить нарушение. Основание: договор " + anyContract(dice)},
        {shall::pol, grievance.recipient},
        {shall::datotp, std::min(registered + dice.between(0, 4), company.today)},
        {shall::nom1, "исх-" + dice.digits(4)},
        {shall::spoot, dice.oneOf({"Заказное письмо", "Курьер", "Личный кабинет"})},
        {shall::isvnu, dice.pick(company.authors).name},
        {shall::isp1, dice.oneOf({"", "", "Запросить копию решения", "Уточнить статус по телефону"})},
        {shall::mesto, "Папка «Жалобы», шкаф " + digits(dice.between(1, 3))},
    };
    const Values outcome = company.isStillOpen(deadline) ? Values() : answer(dice, std::min(deadline, company.today));
    company.db.insert(shall::table, company.anyVisibility(shall::visibility) + values + outcome);
}

} // namespace

void addComplaints(Company& company)
{
    for (int number = 1; number <= company.count; ++number)
        addComplaint(company, number);
    company.setCounter(lastn18, company.count);
    company.db.updateFirst({{rekv::avtoshall, true}});
}

} // namespace tarvel::sample
