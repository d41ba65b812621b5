/*
 * Builds invented people, addresses, bank accounts, organisations, passports and contract
 * references by drawing parts from constant word lists with the caller's Dice. The free functions
 * named `any...` draw the parts, and anyOrganisation calls several of the others to fill its
 * nested records. The methods of Person, Address and Organisation draw nothing: they format the
 * stored fields, so they give the same text at each call. Declension and transliteration work by
 * simple ending and letter rules, so the word lists and those rules have to be changed together.
 */
#include "sample/vocabulary.h"

#include "core/text.h"
#include "core/words.h"

#include <QStringList>

#include <array>

namespace tarvel::sample {
namespace {

// Only names that decline regularly are listed.
// clang-format off
constexpr std::array surnames{"Абрамов", "Аксёнов", "Алексеев", "Андреев", "Анисимов", "Антонов", "Артемьев",
    "Афанасьев", "Баранов", "Белов", "Беляев", "Березин", "Бирюков", "Блинов", "Бобров", "Богданов", "Борисов",
    "Булатов", "Быков", "Васильев", "Виноградов", "Власов", "Волков", "Воробьёв", "Воронцов", "Гаврилов", "Галкин",
    "Герасимов", "Глебов", "Голубев", "Горбунов", "Гордеев", "Горшков", "Гришин", "Громов", "Гусев", "Давыдов",
    "Данилов", "Дементьев", "Денисов", "Дмитриев", "Дорофеев", "Дроздов", "Дьячков", "Евдокимов", "Егоров", "Ежов",
    "Елисеев", "Ермаков", "Ершов", "Ефимов", "Ёлкин", "Жданов", "Жуков", "Журавлёв", "Зайцев", "Захаров", "Зимин",
    "Зиновьев", "Зуев", "Игнатьев", "Ильин", "Исаев", "Казаков", "Калинин", "Карпов", "Киселёв", "Климов", "Князев",
    "Ковалёв", "Козлов", "Колесников", "Комаров", "Кондратьев", "Коновалов", "Копылов", "Корнилов", "Котов", "Крылов",
    "Крюков", "Кудрявцев", "Кузнецов", "Кузьмин", "Кулагин", "Куликов", "Лаврентьев", "Лазарев", "Лапин", "Лебедев",
    "Леонов", "Логинов", "Лукин", "Лыков", "Макаров", "Максимов", "Малахов", "Мартынов", "Матвеев", "Медведев",
    "Мельников", "Меркулов", "Миронов", "Михеев", "Моисеев", "Морозов", "Муравьёв", "Назаров", "Некрасов", "Никитин",
    "Никифоров", "Новиков", "Носов", "Овчинников", "Окунев", "Орехов", "Орлов", "Осипов", "Павлов", "Панов", "Панфилов",
    "Пестов", "Петухов", "Платонов", "Поляков", "Пономарёв", "Попов", "Прохоров", "Рогов", "Родионов", "Романов",
    "Рыбаков", "Рябинин", "Савельев", "Савин", "Сазонов", "Самойлов", "Сафонов", "Свиридов", "Селезнёв", "Семёнов",
    "Сидоров", "Симонов", "Смирнов", "Соболев", "Соколов", "Соловьёв", "Сорокин", "Степанов", "Субботин", "Суханов",
    "Тарасов", "Терентьев", "Тимофеев", "Титов", "Тихонов", "Третьяков", "Трофимов", "Уваров", "Устинов", "Ушаков",
    "Фадеев", "Федотов", "Филиппов", "Фокин", "Фомин", "Фролов", "Харитонов", "Хохлов", "Цветков", "Чернов", "Чесноков",
    "Шарапов", "Шашков", "Шестаков", "Широков", "Шубин", "Щеглов", "Щербаков", "Юдин", "Юрьев", "Яковлев", "Якушев",
    "Ярцев"};
// A male name here must end in a hard consonant or in й after а or е, since declinedName knows no
// other male endings.
constexpr std::array maleNames{"Александр", "Алексей", "Андрей", "Антон", "Борис", "Вадим", "Виктор", "Владимир",
    "Денис", "Иван", "Кирилл", "Максим", "Михаил", "Николай", "Олег", "Роман", "Сергей"};
// These all end in а after a consonant that takes ы in the genitive. A name in -га or -ка would
// come out misspelt, and one in -я would get the endings of a male name.
constexpr std::array femaleNames{"Алина", "Анна", "Валентина", "Вера", "Галина", "Екатерина", "Елена", "Ирина",
    "Лариса", "Людмила", "Марина", "Надежда", "Оксана", "Полина", "Светлана", "Татьяна"};
// Each stem must take both "ич" and "на", which anyPerson adds: "Петров" gives "Петрович" and
// "Петровна".
constexpr std::array patronymicStems{"Александров", "Алексеев", "Андреев", "Борисов", "Васильев", "Викторов",
    "Владимиров", "Дмитриев", "Евгеньев", "Иванов", "Игорев", "Михайлов", "Николаев", "Павлов", "Петров", "Сергеев"};

constexpr std::array streets{"ул. Лесная", "ул. Садовая", "ул. Заводская", "ул. Речная", "ул. Школьная",
    "ул. Полевая", "пр-т Строителей", "пр-т Мира", "пер. Почтовый", "ул. Вокзальная", "наб. Северная", "ул. Новая"};
// Joined to a trade by a hyphen, these give 20 × 12 = 240 names, so two organisations can share a
// name and with it a mail domain.
constexpr std::array firmNames{"Вектор", "Гранит", "Меридиан", "Волга", "Сигма", "Исток", "Кедр", "Ладога", "Орион",
    "Полюс", "Рубин", "Сфера", "Тайга", "Фрегат", "Эталон", "Янтарь", "Бриз", "Зенит", "Каскад", "Онега"};
constexpr std::array firmTrades{"Снаб", "Строй", "Транс", "Сервис", "Торг", "Пром", "Энерго", "Логистик", "Проект",
    "Агро", "Лизинг", "Консалт"};

// Indexed by a letter's distance from "а", so the 32 entries must stay in alphabet order. The
// empty ones are the hard and soft signs and hold their places; "ё" has no entry.
constexpr std::array latinLetters{"a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
    "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "sch", "", "y", "", "e", "yu", "ya"};
// clang-format on

struct City {
    const char* name;
    const char* region;
    // The first three digits of a postcode; anyAddress adds the other three.
    const char* postcodeStart;
};

constexpr City cities[] = {
    {"Ярославль", "Ярославская область", "150"}, {"Кострома", "Костромская область", "156"},
    {"Тверь", "Тверская область", "170"},        {"Владимир", "Владимирская область", "600"},
    {"Вологда", "Вологодская область", "160"},   {"Рязань", "Рязанская область", "390"},
    {"Казань", "Республика Татарстан", "420"},   {"Пермь", "Пермский край", "614"},
};

QString inLatin(const QString& text)
{
    QString latin;
    // In Unicode "ё" lies outside the run from "а" to "я", so it becomes "е" first; otherwise it
    // would pass through untransliterated. Lower case is needed for the same range check. Dots,
    // hyphens and blanks are kept as they are.
    const QString letters = text.toLower().replace(u'ё', u'е');
    for (const QChar letter : letters)
        latin += letter >= u'а' && letter <= u'я' ? QString(latinLetters.at(letter.unicode() - u'а')) : letter;
    return latin;
}

// The endings follow the order of Case, from Genitive to Prepositional, because the enum's value
// is the index. Reordering Case would silently mix up the forms.
QString withEnding(const QString& stem, Case form, const std::array<const char*, 5>& endings)
{
    return stem + endings.at(size_t(form));
}

QString declinedSurname(const QString& surname, Case form)
{
    // A final "а" marks a woman's surname, so no male surname in the list may end in it. "Орлова"
    // in the dative loses its "а" and becomes "Орловой", while "Орлов" becomes "Орлову".
    return surname.endsWith(u'а') ? withEnding(surname.chopped(1), form, {"ой", "ой", "у", "ой", "ой"})
                                  : withEnding(surname, form, {"а", "у", "а", "ым", "е"});
}

// Serves patronymics as well as first names: "Петровна" follows the rule for "а", and "Петрович"
// the last one.
QString declinedName(const QString& name, Case form)
{
    if (name.endsWith(u'а'))
        return withEnding(name.chopped(1), form, {"ы", "е", "у", "ой", "е"});
    if (name.endsWith(u'й'))
        return withEnding(name.chopped(1), form, {"я", "ю", "я", "ем", "е"});
    // After "ч" the instrumental takes "ем": "Петровичем", but "Иваном".
    return withEnding(name, form, {"а", "у", "а", name.endsWith(u'ч') ? "ем" : "ом", "е"});
}

/// Adds the next check digit of a taxpayer number.
QString withInnCheck(const QString& inn)
{
    // The weights are aligned to the right: nine digits use the last nine, from 2 on, ten start at
    // 7 and eleven use them all. A longer number would index past the array, and `at` would throw.
    constexpr std::array weights{3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    int sum = 0;
    for (qsizetype place = 0; place < inn.size(); ++place)
        sum += inn[place].digitValue() * weights.at(weights.size() - inn.size() + place);
    // A remainder of 10 becomes 0, which keeps the check to one digit. For "760112345" the sum is
    // 140, 140 % 11 is 8, and the result is "7601123458".
    return inn + digits(sum % 11 % 10);
}

QString anyFirm(Dice& dice)
{
    // Drawn in a statement of its own so that the name is picked before the trade; within one
    // expression C++ would leave that order open.
    const QString name = dice.pick(firmNames);
    return name + '-' + dice.pick(firmTrades);
}

QString anyLegalForm(Dice& dice)
{
    return dice.chance(75) ? "ООО" : "АО";
}

} // namespace

QString Person::fullName() const
{
    return surname + ' ' + name + ' ' + patronymic;
}

QString Person::fullName(Case form) const
{
    // Case has no nominative; the overload without an argument gives that form.
    return declinedSurname(surname, form) + ' ' + declinedName(name, form) + ' ' + declinedName(patronymic, form);
}

QString Person::shortName() const
{
    return ShortName(fullName()).text();
}

QString Person::email() const
{
    return inLatin(name.left(1) + '.' + surname) + "@example.org";
}

QString Address::text() const
{
    return QString("%1, г. %2, %3, д. %4").arg(postcode, city, street, house);
}

QString Organisation::shortName() const
{
    return form + " «" + name + "»";
}

QString Organisation::fullName() const
{
    // Any form other than "АО" is spelt out as a limited liability company, so a new form in
    // anyLegalForm needs a branch here.
    return QString(form == "АО" ? "Акционерное общество" : "Общество с ограниченной ответственностью") + " «" + name
           + "»";
}

QString Organisation::email() const
{
    return email("office");
}

QString Organisation::email(const QString& box) const
{
    // A name of two words would give an address with a blank, which no mail program takes.
    return box + '@' + inLatin(name).replace(u' ', u'-') + ".example";
}

Person anyPerson(Dice& dice)
{
    // Drawn first, because the surname's ending, the list of first names and the patronymic's
    // ending must all agree with it.
    const bool female = dice.chance(55);
    return {.surname = QString(dice.pick(surnames)) + (female ? "а" : ""),
            .name = female ? dice.pick(femaleNames) : dice.pick(maleNames),
            .patronymic = QString(dice.pick(patronymicStems)) + (female ? "на" : "ич"),
            .female = female};
}

Address anyAddress(Dice& dice)
{
    const City& city = dice.pick(cities);
    // The brackets matter: without them '0' would be added to a `const char*` as a pointer offset
    // instead of being joined as text. "150" and the drawn "03" give "150003".
    return {.postcode = city.postcodeStart + ('0' + dice.digits(2)),
            .region = city.region,
            .city = city.name,
            .street = dice.pick(streets),
            .house = digits(dice.between(1, 90))};
}

BankAccount anyBankAccount(Dice& dice)
{
    static const std::pair<QString, QString> banks[] = {{"АО «Верхнеречный банк»", "047888901"},
                                                        {"ПАО «Заречный кредит»", "044525902"},
                                                        {"АО КБ «Северная пристань»", "041909903"}};
    // Bank and BIK are picked as a pair so that they match. The correspondent account ends in the
    // BIK's last three digits: 17 fixed digits and "901" make 20, as do the 8 fixed and 12 drawn
    // digits of the account number.
    const auto& [bank, bik] = dice.pick(banks);
    return {bank, bik, "30101810400000000" + bik.right(3), "40702810" + dice.digits(12)};
}

Organisation anyOrganisation(Dice& dice)
{
    // Four digits, such as "7601", shared by the INN, KPP and OGRN so that the three agree. Both
    // ranges keep their digit counts fixed, on which the lengths of those numbers depend.
    const QString taxOffice = digits(dice.between(33, 78)) + '0' + digits(dice.between(1, 9));
    const QString ogrn = "11" + dice.digits(1) + taxOffice + dice.digits(5);
    return {.form = anyLegalForm(dice),
            .name = anyFirm(dice),
            .inn = withInnCheck(taxOffice + dice.digits(5)),
            .kpp = taxOffice + "01001",
            .ogrn = ogrn + digits(ogrn.toLongLong() % 11 % 10),
            .okpo = dice.digits(8),
            .phone = anyPhone(dice),
            .address = anyAddress(dice),
            .account = anyBankAccount(dice),
            .head = anyPerson(dice)};
}

QString anyOrganisationName(Dice& dice)
{
    // Only the form and the name are set, since shortName reads nothing else; the other fields
    // stay at their defaults.
    return Organisation{.form = anyLegalForm(dice), .name = anyFirm(dice)}.shortName();
}

Passport anyPassport(Dice& dice)
{
    return {.series = "78 " + digits(dice.between(10, 22)),
            .number = dice.digits(6),
            .issuedBy = QString("Отделом УМВД России по г. ") + dice.pick(cities).name,
            .officeCode = "760-0" + dice.digits(2)};
}

QString anyPhone(Dice& dice)
{
    // The prefix has 11 characters, so position 13 falls between the two pairs of drawn digits:
    // "+7 900 555-12-34".
    return QString("+7 900 555-" + dice.digits(4)).insert(13, u'-');
}

QString anyPersonalInn(Dice& dice)
{
    // A person's number has two check digits, and the second also covers the first: 10 digits grow
    // to 11, then to 12.
    return withInnCheck(withInnCheck("76" + dice.digits(8)));
}

QString anyContract(Dice& dice)
{
    // The kinds are already in the genitive, so they stay unchanged whatever the case of the word
    // before them.
    const QString kind = dice.oneOf({"поставки", "подряда", "аренды", "оказания услуг", "перевозки", "хранения"});
    const QString number = digits(dice.between(1, 480));
    return kind + " № " + number + '/' + dice.digits(2);
}

} // namespace tarvel::sample
