// What the declension dictionaries hold in a new data folder.
#include "data/dictionaries.h"

#include <QStringList>

namespace tarvel {

namespace {

/// Men's names whose patronymics are regular.
constexpr auto men = "Адам Азат Айрат Аким Александр Алексей Альберт Анатолий Андрей Антон Аркадий Арсений Артём "
                     "Артур Афанасий Богдан Борис Булат Вадим Валентин Валерий Василий Вениамин Виктор Виталий "
                     "Владимир Владислав Всеволод Вячеслав Геннадий Генрих Герман Глеб Григорий Давид Дамир Даниил "
                     "Данил Демьян Денис Евгений Егор Ефим Захар Иван Игнат Игорь Ильдар Иосиф Кирилл Константин "
                     "Леонид Макар Максим Марат Марк Матвей Мирон Назар Наиль Николай Олег Осип Платон Прохор "
                     "Рафаэль Ренат Ринат Роберт Родион Роман Ростислав Руслан Рустам Святослав Семён Сергей "
                     "Станислав Степан Тарас Тимофей Тимур Тихон Трофим Фёдор Филипп Шамиль Эдуард Эльдар Юрий Ян "
                     "Ярослав";

// Each name here ends in -а or -я and is declined by rule as a feminine noun. Its row fills only
// the first name and its forms, with no patronymics. Любовь is among the irregular names instead.
constexpr auto women = "Алевтина Александра Алёна Алина Алиса Алла Альбина Анастасия Ангелина Анжела Анна Антонина "
                       "Арина Валентина Валерия Варвара Василиса Вера Вероника Виктория Галина Гульнара Дарья Диана "
                       "Дина Ева Евгения Евдокия Екатерина Елена Елизавета Жанна Зинаида Зоя Инга Инна Ирина Карина "
                       "Кира Клавдия Кристина Ксения Лариса Лидия Лилия Людмила Майя Маргарита Марина Мария Надежда "
                       "Наталия Наталья Нина Оксана Олеся Ольга Полина Раиса Регина Римма Роза Светлана София Софья "
                       "Таисия Тамара Татьяна Ульяна Эльвира Эмма Юлия Яна";

/// A name with its five forms, then the two patronymics where it gives any.
constexpr const char* irregularNames[] = {
    "Георгий Георгия Георгию Георгия Георгием Георгии Георгиевич Георгиевна",
    "Дмитрий Дмитрия Дмитрию Дмитрия Дмитрием Дмитрии Дмитриевич Дмитриевна",
    "Илья Ильи Илье Илью Ильёй Илье Ильич Ильинична",
    "Кузьма Кузьмы Кузьме Кузьму Кузьмой Кузьме Кузьмич Кузьминична",
    "Лев Льва Льву Льва Львом Льве Львович Львовна",
    "Любовь Любови Любови Любовь Любовью Любови",
    "Михаил Михаила Михаилу Михаила Михаилом Михаиле Михайлович Михайловна",
    "Никита Никиты Никите Никиту Никитой Никите Никитич Никитична",
    "Павел Павла Павлу Павла Павлом Павле Павлович Павловна",
    "Пётр Петра Петру Петра Петром Петре Петрович Петровна",
    "Яков Якова Якову Якова Яковом Якове Яковлевич Яковлевна",
};

/// What follows a bar does not decline.
constexpr const char* positions[] = {
    "Генеральный директор",
    "Директор",
    "Исполнительный директор",
    "Коммерческий директор",
    "Технический директор",
    "Финансовый директор",
    "Управляющий директор",
    "Директор|филиала",
    "Заместитель|директора",
    "Заместитель|генерального директора",
    "Первый заместитель|генерального директора",
    "Президент",
    "Председатель",
    "Председатель|правления",
    "Управляющий",
    "Конкурсный управляющий",
    "Руководитель",
    "Ректор",
    "Заведующий",
    "Главный врач",
    "Главный инженер",
    "Главный бухгалтер",
    "Бухгалтер",
    "Начальник",
    "Начальник|отдела",
    "Начальник|управления",
    "Начальник|юридического отдела",
    "Юрисконсульт",
    "Ведущий юрисконсульт",
    "Менеджер",
    "Специалист",
    "Ведущий специалист",
    "Инженер",
    "Экономист",
    "Представитель",
};

QStringList words(const QString& text)
{
    // Splits at every single space, so the pieces of a long list must each end in a space, except
    // the last. Without it, the last name of one piece and the first of the next would become one
    // word.
    return text.split(' ');
}

/// In these words the stress falls on the ending, which turns -ем into -ом.
CaseForms declinedMasculine(const QString& word)
{
    CaseForms forms = declinedNoun(word, Gender::Male);
    // The match is on the whole word and its case, so it catches "врач" in "Главный врач". Index 3
    // is the instrumental, the fourth form after the nominative: "врач" gives "врачом" and "Ильич"
    // gives "Ильичом".
    if (words("врач Ильич Кузьмич").contains(word))
        forms[3] = word + "ом";
    return forms;
}

Values entry(const DictionaryWord& dictionary, const QString& word, const CaseForms& forms)
{
    Values values{{dictionary.nominative, word}};
    // The form at index 0 goes to the field numbered 1, so the order of CaseForms must match that
    // of the numbered fields.
    for (size_t at = 0; at < forms.size(); ++at)
        values.emplace_back(dictionary.forms[at], forms[at]);
    return values;
}

Values patronymics(const QString& son, const QString& daughter)
{
    return entry(amenfirstnames::sname, son, declinedMasculine(son))
           + entry(amenfirstnames::bname, daughter, declinedNoun(daughter, Gender::Female));
}

Values regularMan(const QString& name)
{
    // The test for -ий must come before the one for -й, which would also match it. Юрий loses two
    // letters and gives "Юрьев", hence Юрьевич and Юрьевна; Андрей and Игорь lose one and give
    // Андреевич and Игоревич; Иван loses none and gives Иванович. A name that breaks this pattern,
    // such as Георгий with Георгиевич, belongs in irregularNames.
    const QString stem = name.endsWith("ий")                        ? name.chopped(2) + "ьев"
                         : name.endsWith("й") || name.endsWith("ь") ? name.chopped(1) + "ев"
                                                                    : name + "ов";
    return entry(amenfirstnames::name, name, declinedMasculine(name)) + patronymics(stem + "ич", stem + "на");
}

Values irregularName(const QStringList& listed)
{
    // An entry has either six words or eight: the nominative, five forms and perhaps both
    // patronymics. Любовь has six, so its row gets the name alone. Past six words both patronymics
    // are read, so one must not be given without the other.
    const Values name = entry(amenfirstnames::name, listed[0], {listed[1], listed[2], listed[3], listed[4], listed[5]});
    return listed.size() > 6 ? name + patronymics(listed[6], listed[7]) : name;
}

/// Most people type Е for Ё, so such a name is listed both ways.
QStringList spellings(const QString& text)
{
    // The replacement works on a copy, as it changes the string in place. Фёдор gives Федор and
    // Фёдор, while Иван gives the same text twice and is cut to one, which keeps its row from
    // being added twice.
    QStringList both{QString(text).replace("ё", "е"), text};
    both.removeDuplicates();
    return both;
}

} // namespace

std::vector<Values> adolnames::firstRows()
{
    std::vector<Values> rows;
    for (QString position : positions) {
        CaseForms forms;
        // Only the part before the bar is declined, word by word, and the results are joined form
        // by form. A word in -й is taken for an adjective, which also suits "Управляющий" and
        // "Заведующий"; a noun in -й added to the list would be declined the same way. "Первый
        // заместитель|генерального директора" thus declines its first two words only.
        for (const QString& word : words(position.section('|', 0, 0)))
            forms = forms + (word.endsWith("й") ? declinedAdjective(word, Gender::Male) : declinedMasculine(word));
        forms = forms + undeclined(position.section('|', 1));
        // The bar is replaced last, because both calls of section above need it to find the two
        // parts.
        rows.push_back(entry(nam, position.replace('|', ' '), forms));
    }
    return rows;
}

std::vector<Values> amenfirstnames::firstRows()
{
    std::vector<Values> rows;
    for (const QString& man : words(men)) {
        // The patronymics are built from each spelling, so the row of Федор holds Федорович and
        // that of Фёдор holds Фёдорович.
        for (const QString& spelt : spellings(man))
            rows.push_back(regularMan(spelt));
    }
    for (const QString& woman : words(women)) {
        for (const QString& spelt : spellings(woman))
            rows.push_back(entry(name, spelt, declinedNoun(spelt, Gender::Female)));
    }
    for (const char* listed : irregularNames) {
        // The whole entry is respelt before it is split, so the name, its forms and its
        // patronymics agree within a row.
        for (const QString& spelt : spellings(listed))
            rows.push_back(irregularName(words(spelt)));
    }
    return rows;
}

} // namespace tarvel
