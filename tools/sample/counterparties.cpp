/*
 * Fills the database with counterparties numbered from 1 to company.count. For each number a bank
 * account is drawn first and its bank looked up or entered, then the field values are built for
 * either an organisation or an individual, and the finished row is stored along with its bank
 * account. Some counterparties also get a stop mark, an earlier version, or contacts and a
 * founder. Randomness comes from the company's Dice, so an added or moved draw changes what
 * follows it.
 */
#include "data/counterparties.h"
#include "core/text.h"
#include "sample/company.h"

namespace tarvel::sample {
namespace {

using namespace prdspka;

/// The reason for a contact, and what was done about it.
constexpr std::pair<const char*, const char*> talks[] = {
    {"Сверка расчетов за квартал", "Акт сверки направлен по почте."},
    {"Продление договора", "Запрошен проект дополнительного соглашения."},
    {"Просрочка поставки", "Получено гарантийное письмо с новым сроком."},
    {"Смена банковских реквизитов", "Ждем официальное уведомление."},
};

// The same person must be passed here and to the nominative fields of the card, or the declined
// forms will name somebody else. The title goes before the full names unchanged, whatever their
// case, and is left out of shortName.
Values nameForms(const Person& named, const QString& title = {})
{
    return {
        {pol, named.female ? "женщина" : "мужчина"},          {krafio, named.shortName()},
        {rukrod, title + named.fullName(Case::Genitive)},     {rukdat, title + named.fullName(Case::Dative)},
        {vinit, title + named.fullName(Case::Accusative)},    {tvorit, title + named.fullName(Case::Instrumental)},
        {predl, title + named.fullName(Case::Prepositional)},
    };
}

// The bank account comes from the caller, who also writes it to the bank directory and the account
// table, so the three agree.
Values anyCompany(Dice& dice, const BankAccount& account)
{
    const Organisation firm = anyOrganisation(dice);
    // Two legal forms are told apart: "ООО" gets its own code and wording, and whatever else
    // anyOrganisation returns is written down as a joint-stock company. A further form would need
    // its own branch in nopful and opful.
    const bool limited = firm.form == "ООО";
    const Values values{
        {nsdel, company},
        {sdel, "Юридическое лицо"},
        {namek, firm.shortName()},
        {naim, firm.fullName()},
        {nopful, limited ? "12300" : "12267"},
        {opful, limited ? "Общество с ограниченной ответственностью" : "Акционерное общество"},
        {inn, firm.inn},
        {kpp, firm.kpp},
        {ogrn, firm.ogrn},
        {okpo, firm.okpo},
        {okved, dice.oneOf({"46.90", "41.20", "49.41", "62.01", "68.20"})},
        {ua, firm.address.text()},
        {mesto, firm.address.text()},
        {tel, firm.phone},
        {email, firm.email()},
        {bank, account.bank},
        {bik, account.bik},
        {ks, account.correspondent},
        {rs, account.number},
        {fioruk, firm.head.fullName()},
        {fiobux, anyPerson(dice).fullName()},
        {chegg, "Устава"},
        {dlruk, "Директор"},
        {dlrukrod, "Директора"},
        {dlrukdat, "Директору"},
        {rukvinit, "Директора"},
        {ruktvorit, "Директором"},
        {predldol, "Директоре"},
    };
    // The declined forms are made from firm.head, the person in fioruk, while the name in fiobux
    // is drawn separately and gets no forms.
    return values + nameForms(firm.head);
}

// An individual reuses fields that hold other things for an organisation: rs and ks take the
// passport's series and number, bik the postcode, bank the city, mesto the issuing office. The
// real account goes to rsbank, ksbank, bikbank and nambank. Code that reads rs or bik from a card
// must therefore look at nsdel first.
Values anyIndividual(Dice& dice, const BankAccount& account, Date today)
{
    const bool trades = dice.chance(60);
    // Chosen once, so that namek and the declined forms from nameForms carry the same title.
    const QString title = trades ? "ИП " : "";
    const Person named = anyPerson(dice);
    const Address home = anyAddress(dice);
    const Passport passport = anyPassport(dice);
    // Only a trader gets ogrnpb: a 3 and 14 drawn digits, 15 characters in all. The street loses
    // its first word, so "ул. Кирова" is stored as "Кирова"; a street without a space would leave
    // fioruk empty.
    const Values values{
        {nsdel, trades ? entrepreneur : person},
        {sdel, trades ? "Индивидуальный предприниматель" : "Физическое лицо"},
        {namek, title + named.fullName()},
        {inn, anyPersonalInn(dice)},
        {ogrnpb, trades ? '3' + dice.digits(14) : QString()},
        {rs, passport.series},
        {ks, passport.number},
        {mesto, passport.issuedBy},
        {dvid, today - dice.between(1500, 6000)},
        {bik, home.postcode},
        {bank, home.city},
        {fioruk, home.street.section(' ', 1)},
        {fiobux, home.house},
        {okonh, digits(dice.between(1, 120))},
        {mestopb, home.text()},
        {tel, anyPhone(dice)},
        {email, named.email()},
        {nambank, account.bank},
        {bikbank, account.bik},
        {ksbank, account.correspondent},
        {rsbank, account.number},
    };
    return values + nameForms(named, title);
}

// Needs ours.authors to be filled already: picking from an empty list would make Dice divide by
// zero.
void addPeopleAndContacts(Company& ours, int number, const QString& name)
{
    Dice& dice = ours.dice;
    const Person manager = anyPerson(dice);
    ours.db.insert(sot::table, {{sot::idd, number},
                                {sot::fio, manager.fullName()},
                                {sot::dol, dice.oneOf({"Менеджер", "Юрисконсульт", "Бухгалтер"})},
                                {sot::tel, anyPhone(dice)},
                                {sot::email, manager.email()}});
    const int total = dice.between(1, 3);
    for (int contact = 1; contact <= total; ++contact) {
        // Reason and action come from the same entry, so the answer fits the question.
        const auto& [reason, action] = dice.pick(talks);
        const QString& responsible = dice.pick(ours.authors).name;
        // Contacts lie 20 days apart and end on the counterparty's own date. With three of them,
        // the first falls 40 days before it, the second 20, the third on the day itself, so that
        // numbers and dates rise together.
        const Date day = ours.dateOf(number) - (total - contact) * 20;
        // A contact is due 14 days after it took place, and kl is set once that due date no longer
        // counts as open.
        ours.db.insert(hissto::table, {{hissto::idd, number},
                                       {hissto::nnn, contact},
                                       {hissto::datob, day},
                                       {hissto::datkon, day + 14},
                                       {hissto::kl, !ours.isStillOpen(day + 14)},
                                       {hissto::priob, reason},
                                       {hissto::sdel, action},
                                       {hissto::sotr, manager.fullName()},
                                       {hissto::menager, responsible},
                                       {hissto::ispol, responsible},
                                       {hissto::namkomp, name},
                                       {hissto::dop1, name}});
    }
}

/// The bank's number in the directory, which it joins if it is new.
QString enteredBank(Store& db, const BankAccount& account)
{
    // A bank is recognised by its bik alone, so two accounts with the same bik share one directory
    // entry and its number.
    if (const Row known = db.first(rowsWith(spbank::bik, account.bik)))
        return known[spbank::nn];
    // Padded on the left with spaces to ten characters: 7 becomes nine spaces and a 7. The padded
    // text is also what the counterparty and its account store as the bank's number.
    const QString number = digits(db.numbers().next(lastn13)).rightJustified(10);
    db.insert(spbank::table, {{spbank::nn, number},
                              {spbank::nam, account.bank},
                              {spbank::bik, account.bik},
                              {spbank::ks, account.correspondent}});
    return number;
}

void addCounterparty(Company& ours, int number)
{
    Dice& dice = ours.dice;
    const BankAccount account = anyBankAccount(dice);
    const QString bankNumber = enteredBank(ours.db, account);
    const Account& author = dice.pick(ours.authors);
    const QDateTime entered(ours.dateOf(number).toQDate(), QTime(9, dice.between(0, 59)));
    const bool isCompany = dice.chance(75);
    // Only an organisation has the bank's number on its main row. An individual is linked to the
    // bank through the account row below.
    Values values =
        isCompany ? anyCompany(dice, account) + Values{{nbank, bankNumber}} : anyIndividual(dice, account, ours.today);
    values =
        values
        + Values{
            {npor, number}, {zap, true}, {datt, entered}, {user1, author.name.toUpper()}, {levv, author.executorCode},
            {nfil, "1"}};
    if (dice.chance(4))
        values = values + Values{{chs, true}, {datchs, ours.today - 10}, {oschs, "Неоднократный срыв сроков"}};

    // The number goes into nn for the current row alone. The values themselves stay without nn,
    // because the earlier version below is built from them and is tied to the counterparty by
    // npor.
    const RowId id = ours.db.insert(table, values + Values{{nn, number}});
    // Written for individuals too, whose main row has passport data in rs and ks.
    ours.db.insert(kontsch::table, {{kontsch::nkon, number},
                                    {kontsch::osn, true},
                                    {kontsch::rs, account.number},
                                    {kontsch::nbank, bankNumber},
                                    {kontsch::bank, account.bank},
                                    {kontsch::bik, account.bik},
                                    {kontsch::ks, account.correspondent}});
    // An earlier version repeats the card but for the mark his and another telephone.
    if (dice.chance(20))
        ours.db.insert(table, values + Values{{his, true}, {tel, anyPhone(dice)}});
    if (isCompany && dice.chance(30)) {
        // Values is a list of assignments, so the stored row is read back to look up the name and
        // the head by field. The head becomes the sole founder, with 100 %.
        const Row row = ours.db.row(table, id);
        addPeopleAndContacts(ours, number, row[namek]);
        ours.db.insert(uchredit::table,
                       {{uchredit::nn, number}, {uchredit::nam, row[fioruk]}, {uchredit::dolya, "100 %"}});
    }
}

} // namespace

void addCounterparties(Company& company)
{
    for (int number = 1; number <= company.count; ++number)
        addCounterparty(company, number);
    // The numbers came from the loop and not from the counter, which is now brought up to the last
    // one used.
    company.setCounter(lastn11, company.count);
}

} // namespace tarvel::sample
