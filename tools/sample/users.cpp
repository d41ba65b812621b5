/*
 * Sets up who may use the sample database and what they did there. Three rights sets are written
 * first, then an account for each seat, placed in a tree of groups and tied to a member of the
 * staff, and last an event log. Accounts point to their rights set by the number of the role.
 * Those who may write are also added to `company.authors`, from which the log draws its users, so
 * the accounts must come before the log.
 */
#include "data/users.h"
#include "core/text.h"
#include "data/settings.h"
#include "sample/company.h"
#include "workstation/rights.h"

namespace tarvel::sample {
namespace {

/// Also the numbers of the rights sets.
enum class Role { Administrator = 1, Operator, Reader };

// `position` is the key by which the person is found among the staff, so it must be spelt as it is
// there.
struct Seat {
    const char* position;
    const char* group;
    Role role;
    bool ownRecordsOnly = false;
};

/// The executor codes follow this order, and code 1 sees everybody's assignments.
constexpr Seat seats[] = {
    {"Делопроизводитель", "Канцелярия", Role::Operator},
    {"Начальник юридического отдела", "Юристы", Role::Administrator},
    {"Ведущий юрисконсульт", "Юристы", Role::Operator},
    {"Юрисконсульт", "Юристы", Role::Operator, true},
    {"Специалист по договорной работе", "Юристы", Role::Operator, true},
    {"Начальник отдела кадров", "Канцелярия", Role::Operator},
    {"Генеральный директор", "Руководство", Role::Reader},
};

// The form of key by which nodes of both trees refer to their parent: number 3 gives 3_.
QString treeKey(int number)
{
    return digits(number) + '_';
}

void addRightsSet(Store& db, Role role)
{
    // Counts from 1 again in each set, so keys repeat between sets and `usv` tells them apart.
    int nodes = 0;
    const auto addNode = [&](const QString& parent, const QString& text, bool ticked) {
        const QString key = treeKey(++nodes);
        db.insert(login10::table, {{login10::usv, int(role)},
                                   {login10::key, key},
                                   {login10::parent, parent},
                                   {login10::text, text},
                                   {login10::kl, ticked}});
        return key;
    };
    for (const RightsBranch& branch : rightsTree(Release::V29)) {
        // A section of grants is ticked for the administrator alone, and its children follow it.
        // Any other section is ticked for everyone, and its children for the reader alone.
        const bool open = !branch.childrenAreGrants || role == Role::Administrator;
        // The section goes in before its children because they need its key as their parent.
        const QString section = addNode(treeRoot, branch.section, open);
        for (const QString& child : branch.children)
            addNode(section, child, branch.childrenAreGrants ? open : role == Role::Reader);
    }
}

QString addToTree(Store& db, const Values& values)
{
    // Groups and accounts share one numbering, taken from the row count before the insert. It
    // stays unique as long as no rows are removed.
    const QString key = treeKey(db.count(login9::table) + 1);
    db.insert(login9::table, values + Values{{login9::key, key}});
    return key;
}

// Finds the group or makes it on first use, so the four seats of one department share a node.
QString groupKey(Store& db, const QString& name)
{
    const Row group = db.first(login9::groups().where(login9::text == name));
    return group ? group[login9::key] : addToTree(db, {{login9::parent, treeRoot}, {login9::text, name}});
}

void addAccount(Company& company, const Seat& seat, const QString& executorCode)
{
    // Takes the first employee in that position. There must be one, because the result is read
    // without a test for the end.
    const Person& person = std::ranges::find(company.staff, QString(seat.position), &Employee::position)->person;
    // Levels run opposite to the role numbers: the administrator is role 1 with level 3, the
    // reader role 3 with level 1.
    const QString level = seat.role == Role::Administrator ? "3" : seat.role == Role::Operator ? "2" : "1";
    // The parent's key is worked out before `addToTree` counts rows, so a new group is numbered
    // ahead of its first member. In an empty table the first seat makes group 1_ and account 2_,
    // the second 3_ and 4_, and the third joins 3_ as 5_.
    const QString key = addToTree(company.db, {{login9::parent, groupKey(company.db, seat.group)},
                                               {login9::text, person.shortName()},
                                               {login9::opis, seat.position},
                                               {login9::levv, level},
                                               {login9::lvv, executorCode},
                                               {login9::usv, int(seat.role)},
                                               {login9::svov, seat.ownRecordsOnly},
                                               {login9::msopen, true},
                                               {login9::email, person.email()},
                                               {login9::email1, person.email()},
                                               {login9::podp, "С уважением,\n" + person.fullName()}});
    if (seat.role != Role::Reader)
        company.authors.push_back({key, person.shortName(), seat.group, executorCode});
}

/// A working day is a run of twenty events by one user.
void addEventLog(Company& company)
{
    constexpr int eventsInDay = 20;
    Dice& dice = company.dice;
    // The count is cut into runs of twenty: 45 events give 1 to 20, 21 to 40 and 41 to 45. The
    // first of a run is the sign-in and the last the sign-out.
    for (int first = 1; first <= company.count; first += eventsInDay) {
        const int last = std::min(first + eventsInDay - 1, company.count);
        const QString user = dice.pick(company.authors).name.toUpper();
        // The day before the date of the run's last number. From 8:30, twenty steps of at most 45
        // minutes end by 23:30, so a run stays within one day.
        QDateTime moment((company.dateOf(last) - 1).toQDate(), QTime(8, 30));
        // Moves the clock forward before writing, so the times in a run always increase.
        const auto log = [&](const QString& event) {
            moment = moment.addSecs(dice.between(60, 2700));
            company.db.insert(syslog::table, {{syslog::dtime, moment}, {syslog::usr, user}, {syslog::inout, event}});
        };
        log("вход");
        for (int number = first + 1; number < last; ++number) {
            log(dice.chance(60) ? dice.oneOf({"создание поручения № ", "карточка поручения № "}) + digits(number)
                                : dice.oneOf({"журнал поручений", "справочник исполнителей", "Договоры", "Жалобы"}));
        }
        log("выход");
    }
}

} // namespace

void addUsers(Company& company)
{
    for (const Role role : {Role::Administrator, Role::Operator, Role::Reader})
        addRightsSet(company.db, role);
    // Codes count from 1 in the order of `seats`, so inserting a seat in the middle shifts the
    // codes of those after it.
    for (int code = 1; const Seat& seat : seats)
        addAccount(company, seat, digits(code++));
    addEventLog(company);
    // A department that lives in its registers wants to see on the detail buttons whether anything hangs there.
    company.db.updateFirst({{nast::podrosys, true}, {nast::pernap, true}, {nast::lokraz, true}});
}

} // namespace tarvel::sample
