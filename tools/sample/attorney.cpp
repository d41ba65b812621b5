/*
 * Fills the sample database with powers of attorney and what they draw on: the own organisation,
 * branches, senders, goods and the people who hold them. addPowersOfAttorney writes those tables
 * first, then reads senders and branches back and combines a random holder, sender and branch for
 * each number up to company.count. A holder's personal fields are prepared once by addHolder and
 * reused in each of that person's documents. Whether the holder's post receives goods decides the
 * document's section, term, wording and whether goods lines follow.
 */
#include "data/attorney.h"
#include "core/text.h"
#include "core/words.h"
#include "data/hr.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

/// Who is given powers of attorney, and of which type.
struct Post {
    // Compared with Employee::position letter for letter, so the spelling must match the staff's.
    const char* position;
    // Written out by hand, unlike people's names, which are declined by fullName(Case).
    const char* genitive;
    const char* dative;
    // True makes the person's documents short ones for collecting goods, with lines in sdov and
    // without a text of powers.
    bool receivesGoods;
};

// Each post yields at most one holder, so these six entries are also the upper limit on different
// holders.
constexpr Post posts[] = {
    {"Начальник юридического отдела", "Начальника юридического отдела", "Начальнику юридического отдела", false},
    {"Ведущий юрисконсульт", "Ведущего юрисконсульта", "Ведущему юрисконсульту", false},
    {"Юрисконсульт", "Юрисконсульта", "Юрисконсульту", false},
    {"Менеджер по продажам", "Менеджера по продажам", "Менеджеру по продажам", false},
    {"Экспедитор", "Экспедитора", "Экспедитору", true},
    {"Кладовщик", "Кладовщика", "Кладовщику", true},
};

// Four texts, used just for posts that do not receive goods. The second is two literals joined by
// the compiler, so the missing comma between them is intended.
constexpr const char* powers[] = {
    "вести переговоры, подписывать договоры поставки, спецификации и акты сверки на сумму до одного миллиона рублей.",
    "вести дела Общества в арбитражном суде, подписывать исковые заявления и отзывы, обжаловать судебные акты;\n"
    "получать исполнительные листы и предъявлять их к взысканию.",
    "подавать и получать заявления, справки и иные документы, расписываться в их получении.",
    "участвовать в приемке работ, подписывать акты и заявлять претензии по качеству.",
};

struct Goods {
    const char* name;
    const char* unit;
};

// Order matters twice: the position plus one is the code in tovar, and a document's lines take
// neighbouring entries.
constexpr Goods goods[] = {{"Бумага офисная А4", "пач."},       {"Картридж для принтера", "шт."},
                           {"Пряжа хлопчатобумажная", "кг"},    {"Краситель текстильный", "кг"},
                           {"Масло индустриальное", "л"},       {"Перчатки рабочие", "пар"},
                           {"Ремень приводной клиновой", "шт."}};

// Calls updateFirst where the other functions here insert, so no new row of orgas is requested.
// The chief accountant is the second employee, which means the staff must have at least two.
void addOwnOrganisation(Company& company)
{
    const Organisation& own = company.organisation;
    company.db.updateFirst({{orgas::org, own.fullName()},
                            {orgas::adrorg, own.address.text()},
                            {orgas::urad, own.address.text()},
                            {orgas::gororg, own.address.city},
                            {orgas::gendir, own.head.fullName()},
                            {orgas::glavbuh, company.staff[1].person.fullName()},
                            {orgas::inn, own.inn},
                            {orgas::kpp, own.kpp},
                            {orgas::rschet, own.account.number},
                            {orgas::korschet, own.account.correspondent},
                            {orgas::bank, own.account.bank},
                            {orgas::bik, own.account.bik}});
}

// The branches share the company's inn, while kpp, address, bank account and head come from a
// random organisation drawn for each. That organisation's own name and inn are left unused.
void addBranches(Company& company)
{
    // The second value is the mailbox in the company's mail domain.
    const std::pair<const char*, const char*> branches[] = {
        {"Головной офис", "office"}, {"Северный филиал", "sever"}, {"Южный филиал", "yug"}, {"Торговый дом", "td"}};
    for (int code = 1; const auto& [name, box] : branches) {
        // Its own address and accounts, but the company's mail domain.
        const Organisation branch = anyOrganisation(company.dice);
        company.db.insert(spruf::table, {{spruf::nnn, code},
                                         {spruf::naim, name},
                                         {spruf::gorod, branch.address.city},
                                         {spruf::urad, branch.address.text()},
                                         {spruf::inn, company.organisation.inn},
                                         {spruf::kpp, branch.kpp},
                                         {spruf::okpo, branch.okpo},
                                         {spruf::rs, branch.account.number},
                                         {spruf::ks, branch.account.correspondent},
                                         {spruf::bank, branch.account.bank},
                                         {spruf::bik, branch.account.bik},
                                         {spruf::ruk, branch.head.fullName()},
                                         {spruf::dlruk, "Директор"},
                                         {spruf::krafio, branch.head.shortName()},
                                         {spruf::bux, anyPerson(company.dice).fullName()},
                                         {spruf::chego, "Положения о филиале"},
                                         {spruf::email, company.organisation.email(box)}});
        // Gives nnn the values 1 to 4, which addRecord later copies into nfil.
        ++code;
    }
}

void addSendersAndGoods(Company& company)
{
    constexpr int senders = 20;
    for (int number = 1; number <= senders; ++number) {
        const Organisation sender = anyOrganisation(company.dice);
        // npost is padded on the left with spaces to ten characters, so that comparing as text
        // follows the numbers: 9 then sorts before 10, which plain "9" and "10" would not do.
        company.db.insert(post::table, {{post::nfam, number},
                                        {post::npost, digits(number).rightJustified(10)},
                                        {post::post, sender.shortName()},
                                        {post::email, sender.email()},
                                        {post::adr, sender.address.text()},
                                        {post::tel, sender.phone}});
    }
    company.setCounter(lnpost, senders);
    for (int number = 1; const Goods& item : goods)
        company.db.insert(tovar::table, {{tovar::ntov, digits(number++)}, {tovar::tov, item.name}});
}

// What addRecord needs to know about a person, prepared once.
struct Holder {
    // Copied into each of the person's documents, so the passport and the randomly drawn address
    // stay the same in all of them.
    Values values; // of dover
    bool receivesGoods;
};

// Builds two lists side by side, one for the person's card in spfldov and one for later documents.
// The card is inserted here; the other list is handed back.
Holder addHolder(Company& company, const Employee& employee, const Post& post)
{
    // Passport and phone come from the stored personnel row, not from Employee, so sotr must be
    // filled before this runs.
    const Row file = company.db.first(rowsWith(sotr::nfam, employee.number));
    const Person& person = employee.person;
    // Fields that are not shared as text, or that belong to the card alone, start the lists
    // directly, because the helper below takes text fields for both.
    Values entry{
        {spfldov::nl, employee.number}, {spfldov::kogdavid, file[sotr::dpas]}, {spfldov::ntel, file[sotr::mob]}};
    Values record{{dover::nfam, employee.number}, {dover::datakem, file[sotr::dpas]}};
    // Puts one value into both lists, so the card and the documents cannot differ. The address is
    // drawn once for that reason too. The short names in other cases are cut from the declined
    // full names, which keeps the surname declined.
    const auto set = [&](const Field<QString>& inEntry, const Field<QString>& inRecord, const QString& value) {
        entry.emplace_back(inEntry, value);
        record.emplace_back(inRecord, value);
    };
    set(spfldov::faml, dover::fam, person.fullName());
    set(spfldov::rodfam, dover::rodfam, person.fullName(Case::Genitive));
    set(spfldov::datfam, dover::datfam, person.fullName(Case::Dative));
    set(spfldov::krafam, dover::krafam, person.shortName());
    set(spfldov::krafamrod, dover::krafamrod, ShortName(person.fullName(Case::Genitive)).text());
    set(spfldov::krafamdat, dover::krafamdat, ShortName(person.fullName(Case::Dative)).text());
    set(spfldov::dol, dover::dol, post.position);
    set(spfldov::roddol, dover::roddol, post.genitive);
    set(spfldov::datdol, dover::datdol, post.dative);
    set(spfldov::pass, dover::nompas, file[sotr::serpas] + " " + file[sotr::npas]);
    set(spfldov::kemvid, dover::kem, file[sotr::vorg]);
    set(spfldov::mesto, dover::mesto, anyAddress(company.dice).text());
    company.db.insert(spfldov::table, entry);
    return {record, post.receivesGoods};
}

// A post that nobody holds is skipped. The caller picks from the result for each document, so it
// counts on at least one of the posts being filled.
std::vector<Holder> addHolders(Company& company)
{
    std::vector<Holder> holders;
    for (const Post& post : posts) {
        // Searches by the position field and stops at the first match; further employees in the
        // same post do not become holders.
        const auto employee = std::ranges::find(company.staff, QString(post.position), &Employee::position);
        if (employee != company.staff.end())
            holders.push_back(addHolder(company, *employee, post));
    }
    return holders;
}

// Writes 1 to 3 lines under one document, with the quantity in words.
void addGoodsLines(Company& company, int number)
{
    const int lines = company.dice.between(1, 3);
    // Leaves room for all lines: with 7 goods and 3 lines, the start is at most 4 and the last
    // index 6. Neighbouring entries also keep one document from listing the same goods twice.
    const int first = company.dice.between(0, int(std::size(goods)) - lines);
    for (int line = 0; line < lines; ++line) {
        // ntovar gets the line's place within this document, from 1 to 3, not the code the goods
        // have in tovar.
        company.db.insert(sdov::table,
                          {{sdov::ndov1, number},
                           {sdov::ntovar, digits(line + 1)},
                           {sdov::tovar, goods[first + line].name},
                           {sdov::edizm, goods[first + line].unit},
                           {sdov::kol, company.dice.oneOf({"пять", "двадцать", "сорок", "сто пятьдесят"})}});
    }
}

// Joins the holder's prepared fields with those of this one document. The sender and the branch
// arrive as stored rows, so their keys and names match the tables.
void addRecord(Company& company, int number, const Holder& holder, const Row& sender, const Row& branch)
{
    Dice& dice = company.dice;
    const bool accounting = holder.receivesGoods;
    const Date issued = company.dateOf(number);
    // Goods documents run 10 days, the others 30 to 180 days in steps of 30.
    const Date last = issued + (accounting ? 10 : 30 * dice.between(1, 6));
    // Before its last day has passed a document always counts as still out; after that isStillOpen
    // decides.
    const bool out = last >= company.today || company.isStillOpen(last);
    const QString name = company.organisation.fullName();
    const QString address = company.organisation.address.text();
    // The return fields follow from out. A returned document has kl0 set and its last day as dvos;
    // one still out has an empty dvos, and if its term ended yesterday, say, nevoz may also give a
    // reason.
    const Values values{
        {dover::ndov, number},
        {dover::norg, "1"},
        {dover::razdel, accounting ? "бух" : "юр"},
        {dover::kl1, accounting},
        {dover::blank, dice.chance(30) ? dice.digits(6) : QString()},
        {dover::datdov, issued},
        {dover::podat, last},
        {dover::kl0, !out},
        {dover::dvos, out ? Date() : last},
        {dover::nevoz, out && last < company.today ? dice.oneOf({"", "Сотрудник в командировке"}) : QString()},
        {dover::org, name},
        {dover::potr, name},
        {dover::adrpotr, address},
        {dover::plat, name},
        {dover::adrplat, address},
        {dover::notkg, digits(sender[post::nfam])},
        {dover::otkg, sender[post::post]},
        {dover::nfil, digits(branch[spruf::nnn])},
        {dover::fil, branch[spruf::naim]},
        {dover::schet,
         accounting ? "счету № " + dice.digits(3) + " от " + issued.text() : "Договор " + anyContract(dice)},
        {dover::urot, accounting ? "" : dice.pick(powers)},
    };
    // The holder's list and this one set different fields of dover. Keep it so when adding one, or
    // the field would be listed twice.
    company.db.insert(dover::table, company.anyVisibility(dover::visibility) + holder.values + values);
    if (accounting)
        addGoodsLines(company, number);
}

} // namespace

void addPowersOfAttorney(Company& company)
{
    addOwnOrganisation(company);
    addBranches(company);
    addSendersAndGoods(company);
    const std::vector<Holder> holders = addHolders(company);
    // Read back from the database, so this must come after addBranches and addSendersAndGoods.
    const std::vector<Row> senders = company.db.rows(post::table);
    const std::vector<Row> branches = company.db.rows(spruf::table);
    for (int number = 1; number <= company.count; ++number) {
        // Holder and sender are drawn in statements of their own because C++ does not fix the
        // order in which arguments are evaluated. With one draw left in the call, the sequence is
        // the same on any compiler.
        const Holder& holder = company.dice.pick(holders);
        const Row& sender = company.dice.pick(senders);
        addRecord(company, number, holder, sender, company.dice.pick(branches));
    }
    company.setCounter(lastn3, company.count);
}

} // namespace tarvel::sample
