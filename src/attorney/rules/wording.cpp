/*
 * Turns a power of attorney and the organisation's requisites into text: named values for the
 * template, finished paragraphs for the older document, and numbered blocks for a month's list.
 * The two documents take the record from their caller and read the first row of the requisites
 * themselves, while the lists query the visible records by month. Both lists go through one
 * builder and differ in spacing and in the name they are stored under. Nothing here writes to the
 * database or shows anything, so the caller decides what becomes of the result.
 */
#include "attorney/rules/wording.h"

#include "attorney/rules/filters.h"
#include "attorney/rules/phrases.h"
#include "attorney/rules/records.h"
#include "core/text.h"
#include "core/words.h"
#include "data/settings.h"

#include <QRegularExpression>

namespace tarvel::attorney {

namespace {

using namespace dover;

/// Agrees with the signatory, whose name is given in the genitive.
QString acting(const QString& name)
{
    // Either alternative is enough: a first word in "ой", or a patronymic at the very end.
    // "Ивановой Анны Петровны" meets both, "Шевченко Анны Петровны" the second alone, and "Иванова
    // Петра Ильича" neither. The surname must therefore come first and the patronymic last.
    static const QRegularExpression woman(R"(^\S+ой\s|([вч]ны|кызы)$)");
    // A name that matches nothing, an empty one included, gets the masculine form.
    return name.contains(woman) ? "действующей" : "действующего";
}

QString identity(const Row& holder)
{
    // The passport and its issuer leave a line when they are empty, so the form can be completed
    // by hand.
    return joined({"паспорт " + orLine(holder.text(nompas)),
                   "выдан " + orLine(joined({holder.text(kem), holder.text(datakem)}, " ")),
                   labelled("место жительства: ", holder.text(mesto))});
}

/// "город Тверь", unless the requisites say themselves what kind of place it is: "г. Тверь", "село Кой".
QString place(const QString& city)
{
    // The test for an empty name has to come first, because `city[0]` needs a character. "Тверь"
    // has a capital and no full stop and gets the word "город"; "село Кой" fails on its small
    // letter and "Г. Тверь" on its full stop, so both pass unchanged.
    return city.isEmpty() || (city[0].isUpper() && !city.contains(u'.')) ? "город " + orLine(city) : city;
}

// Builds the list for both journals. `numberWidth` is the least width of the running number, and
// `typeLabel` brings its own spaces, since it is set straight after the document's number.
office::LabelledLines listed(const Workstation& ws, int year, int month, int numberWidth, const QString& typeLabel)
{
    std::vector<QStringList> records;
    // On a connection of its own, so that the list may be made on a worker.
    ws.db.apart().forEach(visibleRecords(ws).where(issuedIn(year, month)), [&](const Row& record) {
        // The running number is taken before the block is added, hence the one added to the size:
        // the first record gets 1. It is the place in this list, not the document's own number.
        // With a width of 10, record 7 is written as nine spaces and "7"; a width of 0 adds
        // nothing.
        records.push_back({
            digits(std::ssize(records) + 1).rightJustified(numberWidth) + ". Доверенность №" + digits(record[ndov])
                + typeLabel + record.text(razdel) + ";",
            "Действительна с " + record[datdov].printed() + " по " + record[podat].printed(),
            "Лицо, получившее доверенность: " + record.text(fam) + " - " + record.text(dol),
            "Организация: " + record.text(otkg),
            "Основание: " + record.text(schet),
        });
    });
    return {.heading = "Журнал доверенностей за " + monthName(month) + " " + digits(year) + " года",
            .blocks = std::move(records)};
}

} // namespace

office::FieldValues legalDocumentFields(const Workstation& ws, const Row& record)
{
    const Row own = ws.db.first(rekv::table);
    // The keys are the names by which the template finds its values, so a key and its place in the
    // template have to change together. Where the genitive of the holder's name is not known, the
    // signature is said to be that of "представителя".
    return {
        {"Номер", joined({digits(record[ndov]), record.text(dopnom)}, "/")},
        {"Город", place(own.text(rekv::gorod))},
        {"Дата_выдачи", spelled(record[datdov])},
        {"Доверитель", orLine(own.text(rekv::naim))},
        {"Реквизиты", joined({"ОГРН " + orLine(own.text(rekv::ogrn)), labelled("ИНН ", own.text(rekv::inn)),
                              labelled("КПП ", own.text(rekv::kpp))})},
        {"Адрес", orLine(own.text(rekv::urad))},
        {"В_лице", orLine(joined({uncapitalised(own.text(rekv::dlrukrod)), own.text(rekv::rukrod)}, " "))},
        {"Действующего", acting(own.text(rekv::rukrod))},
        {"На_основании", orLine(own.text(rekv::chego))},
        {"Кого", whom(record)},
        {"Паспорт", identity(passportOf(record))},
        {"Организация", orLine(record.text(otkg))},
        {"Полномочия", orLine(record.text(urot))},
        {"Основание", orLine(record.text(schet))},
        {"Поверенный", orLine(record.text(fam))},
        {"Срок", spelled(record[podat])},
        {"Чья_подпись", whose(record).isEmpty() ? "представителя" : whose(record)},
        {"Должность", orLine(capitalised(own.text(rekv::dlruk)))},
        {"Руководитель", orLine(own.text(rekv::krafio))},
    };
}

std::vector<office::Paragraph> olderDocument(const Workstation& ws, const Row& record)
{
    const office::Font regular{.family = "Times New Roman Cyr", .size = 14};
    const office::Font bold{.family = regular.family, .size = regular.size, .bold = true};
    const Row own = ws.db.first(rekv::table);
    // The organisation's name and head come from `rekv`, but its address from `orgas`.
    const Row issuer = ws.db.first(orgas::table);
    const Date last = record[podat];
    const QString until =
        last.isEmpty() ? "  " : digits(last.day()) + " " + monthGenitive(last.month()) + " " + digits(last.year());

    std::vector<office::Paragraph> text;
    // Appends a bold paragraph after the given number of empty ones. The calls below therefore
    // stand in the order of the printed page.
    const auto type = [&](const QString& line, int emptyBefore = 0) {
        text.insert(text.end(), emptyBefore, office::paragraph({}, bold));
        text.push_back(office::paragraph(line, bold));
    };
    type("\t\t\t\tДОВЕРЕННОСТЬ №" + digits(record[ndov]), 12);
    type("\t\tгород Москва, " + spelled(record[datdov]), 1);
    type("\tНастоящей доверенностью ", 2);
    // Continues the paragraph typed just before, so nothing may be typed between the two. The
    // values stand in regular type among bold wording.
    text.back().runs.insert(text.back().runs.end(),
                            {{orLine(own.text(rekv::naim)), regular},
                             {" (далее по тексту  -  Общество), зарегистрированное по адресу: ", bold},
                             {issuer.text(orgas::adrorg), regular},
                             {", в лице генерального директора Общества ", bold},
                             {orLine(own.text(rekv::rukrod)), regular},
                             {", " + acting(own.text(rekv::rukrod)) + " на основании Устава, уполномочивает  ", bold}});
    // The powers run on from that sentence, and only an empty line starts a paragraph.
    for (const QString& line : record.text(urot).replace("\r\n", "\n").split(u'\n')) {
        // "a", "b", an empty line and "c" give "a b " at the end of the sentence and then a
        // paragraph "c ". The empty paragraph made here is the one that the following lines are
        // added to.
        if (line.trimmed().isEmpty())
            type({});
        else
            text.back().runs.push_back({line + " ", bold});
    }
    type("\t" + record.text(fam) + " несет персональную ответственность за исполнение данного поручения.");
    type("\tПередача прав и обязанностей полностью или частично по заключенному договору возможна только с письменного "
         "согласия Общества.");
    type("\tДоверенность выдана сроком до " + until + "г.");
    type("\t" + record.text(fam)
         + " после истечения срока действия настоящей доверенности обязан возвратить её в Общество.");
    // Starts the signature line with a tab, and the runs below are added to that same paragraph.
    type("\t", 2);
    text.back().runs.insert(text.back().runs.end(),
                            {{"Генеральный директор", regular}, {"\t\t\t\t", bold}, {own.text(rekv::krafio), regular}});
    return text;
}

office::LabelledLines monthList(const Workstation& ws, int year, int month)
{
    office::LabelledLines list = listed(ws, year, month, 0, "       тип: ");
    list.storedAs = "jdov.doc";
    return list;
}

// Pads the running number to ten characters and sets no name to store the list under, unlike
// `monthList`.
office::LabelledLines olderMonthList(const Workstation& ws, int year, int month)
{
    return listed(ws, year, month, 10, "      тип:");
}

} // namespace tarvel::attorney
