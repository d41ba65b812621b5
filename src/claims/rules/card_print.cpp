/*
 * Turns one claim row into its card, as a paper report or as the labelled lines of an office
 * document. Both take their lines from one function that fixes order, labels and formatting, so a
 * line added there appears in both. The release decides which registration number is shown and
 * whether the lines on the simplified system appear; the suite changes one label's blanks and the
 * document's heading. The values come from the row alone, with no look into the database.
 */
#include "claims/rules/card_print.h"

#include "core/text.h"
#include "data/claims.h"

namespace tarvel::claims {

namespace {

struct Line {
    QString label; // with its colon and blanks, as the document has it
    QString value;
};

QString yesNo(bool value)
{
    return value ? "Да" : "Нет";
}

// Which output the lines are for. It decides only how an empty date is written.
enum class Form { Paper, Document };

std::vector<Line> lines(const Row& claim, office::Suite suite, Release release, Form form)
{
    using namespace ysk;
    // A document keeps the dots of an empty date, to be filled in by hand.
    const auto dateText = [form](Date date) { return form == Form::Document ? date.printed() : date.text(); };
    const auto text = [&claim](const AnyField& field) { return claim.text(field).trimmed(); };
    // Kept apart from `rest`, because the conditional lines below have to stand between this one
    // and the registration number.
    std::vector<Line> all{{"Номер иска:  ", text(nomeru)}};
    if (release != Release::V28) {
        // The suites differ here by one trailing blank, which reaches the document as it stands;
        // on paper it is trimmed away.
        all.push_back({suite == office::Suite::Microsoft ? "По упрощенной системе: " : "По упрощенной системе:  ",
                       yesNo(claim[upro])});
        // The code appears only for a claim marked so. The number of lines therefore varies, and a
        // line can't be found by its position.
        if (claim[upro])
            all.push_back({"Код по упрощенной системе:  ", text(uprokod)});
    }
    // `karysk` makes the same choice for its heading, so the two must change together or one card
    // would show two numbers.
    const int number = release == Release::V28 ? claim[nn] : claim[nndop];
    const std::vector<Line> rest{
        {"Регистрационный номер:  ", digits(number)},
        {"Дата регистрации: ", dateText(claim[datareg])},
        {"На контроле: ", yesNo(claim[nakontr])},
        {"Дата контроля: ", dateText(claim[datkon])},
        {"Арбитраж/Суд общей юрисдикции: ", text(arbobsh)},
        {"Регион: ", text(region)},
        {"Филиал: ", text(fil)},
        {"Вид искового заявления: ", text(vid)},
        {"Истец: ", text(istez)},
        {"Ответчик: ", text(otvet)},
        {"Третьи лица: ", text(treti)},
        {"Содержание требований: ", text(sodtreb)},
        {"Сумма основного долга: ", claim.written(sumos, cardAmount)},
        {"Сумма пени: ", claim.written(sumpen, cardAmount)},
        {"Сумма иска: ", claim.written(summa, cardAmount)},
        {"Валюта: ", text(val)},
        {"Почтовые расходы: ", claim.written(pochta, cardAmount)},
        {"Госпошлина: ", claim.written(gosp, cardAmount)},
        {"Удовлетворено/отклонено: ", text(udot1)},
        {"Удовлетворено сумма: ", claim.written(ressum, cardAmount)},
        {"Выплачено по бухгалтерии: ", claim.written(sumbuh, cardAmount)},
        {"Наименование суда: ", text(naimsud)},
        {"Номер дела: ", text(ndel)},
        {"ФИО, телефон судьи: ", text(fiotels)},
        {"Дата и время слушания: ", text(datvslu)},
        {"Исполнитель: ", text(ispoln)},
        {"Место нахождения материала: ", text(mestomat)},
        {"Отсутствующие (не корректные) документы: ", text(otsut)},
        {"Дата решения/определения: ", dateText(claim[datresh])},
        {"Содержание решения/определения: ", text(sodresh)},
        {"Апелляционная жалоба: ", text(apel)},
        {"Дата рассмотрения апелляционной жалобы: ", dateText(claim[datapel])},
        {"Место рассмотрения апелляционной жалобы: ", text(msapel)},
        {"Результат рассмотрения апелляционной жалобы: ", text(resapel)},
        {"Кассационная жалоба: ", text(kass)},
        {"Дата рассмотрения кассационной жалобы: ", dateText(claim[datkass])},
        {"Место рассмотрения кассационной жалобы: ", text(mskass)},
        {"Результат рассмотрения кассационной жалобы: ", text(reskass)},
        {"Надзорная жалоба: ", text(nadz)},
        {"Дата рассмотрения надзорной жалобы: ", dateText(claim[datnadz])},
        {"Место рассмотрения надзорной жалобы: ", text(msnadz)},
        {"Результат рассмотрения надзорной жалобы: ", text(resnadz)},
        {"Производство завершено: ", yesNo(claim[zav])},
        {"Начато исполнительное производство: ", yesNo(claim[isppr])},
        {"Номер исполнительного листа: ", text(nomlist)},
        {"Дата передачи исполнительного листа: ", dateText(claim[daper])},
        {"Кому передан исполнительный лист: ", text(koper)},
        {"Телефон судебного пристава: ", text(tekoper)},
    };
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

} // namespace

QString cardAmount(Money amount)
{
    const qint64 kopecks = amount.kopecks();
    // The sign is taken from the kopecks, since the whole part of -50 is 0 and would lose it. For
    // -150005 the parts are "-", 1500 and 5, padded to "05", which gives "-1500,05".
    const qint64 whole = qAbs(kopecks);
    return (kopecks < 0 ? "-" : "") + digits(whole / 100) + ',' + QString::number(whole % 100).rightJustified(2, '0');
}

Report karysk(const Row& claim, Release release)
{
    const QString title = "Карточка иска";
    paper::Card card;
    // Trimming first leaves the colon as the last character, and `chopped` removes it: "Номер
    // иска:  " becomes "Номер иска". A label without a colon would lose its last letter here. The
    // suite passed makes no difference, as it affects only blanks that are trimmed.
    for (const Line& line : lines(claim, office::Suite::Open, release, Form::Paper))
        card.lines.emplace_back(line.label.trimmed().chopped(1), line.value);
    const int number = release == Release::V28 ? claim[ysk::nn] : claim[ysk::nndop];
    QString about = "рег. № " + digits(number);
    // A claim without a registration date is headed by its number alone, with no dangling " от ".
    if (!claim[ysk::datareg].isEmpty())
        about += " от " + claim[ysk::datareg].text();
    return {.name = "karysk", .title = title, .blocks = {paper::Heading{title, about}, card}};
}

office::LabelledLines cardLines(const Row& claim, office::Suite suite, Release release)
{
    const bool open = suite == office::Suite::Open;
    office::LabelledLines card{.heading = open ? "Карточка иска" : "Карточка искового заявления",
                               .blocks = {QStringList()},
                               .storedAs = "yskkar.doc"};
    // The label's own trailing blanks part it from the value, so nothing is put between them.
    // `blocks` starts with one empty list, which `back()` relies on.
    for (const Line& line : lines(claim, suite, release, Form::Document))
        card.blocks.back() += line.label + line.value;
    return card;
}

} // namespace tarvel::claims
