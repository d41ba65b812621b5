/*
 * Puts powers of attorney into Russian wording for the template, for the older fixed document and
 * for the month's lists. The small helpers at the top decide what happens to missing values: a
 * needed one becomes a line, an optional one disappears with its label and separator. The case
 * helpers then judge whether a declined name still belongs to the name in the record, and the
 * document falls back to neutral phrases where it does not. The functions at the end read the
 * requisites or the visible records and assemble the result, writing nothing back.
 */
#include "attorney/wording.h"

#include "attorney/filters.h"
#include "attorney/records.h"
#include "core/text.h"
#include "core/words.h"
#include "data/settings.h"

namespace tarvel::attorney {

namespace {

using namespace dover;

QString orLine(const QString& text)
{
    // The line is 24 underscores long.
    return text.isEmpty() ? QString(24, u'_') : text;
}

QString joined(QStringList parts, const QString& separator)
{
    // Null and empty strings compare equal in Qt, so both are dropped and no separator is left
    // hanging: "15" and "" joined by "/" give "15", not "15/".
    parts.removeAll(QString());
    return parts.join(separator);
}

QString labelled(const QString& label, const QString& value)
{
    // Returns nothing for an empty value, so that `joined` drops the label as well.
    return value.isEmpty() ? QString() : label + value;
}

/// "Главному бухгалтеру" inside a sentence; "ИТ-директору" stays.
QString uncapitalised(QString text)
{
    // The second letter decides: it is small in "Главному" and a capital in "ИТ-директору". The
    // size is tested first, so an empty or one-letter text comes back unchanged.
    if (text.size() > 1 && text[1].isLower())
        text[0] = text[0].toLower();
    return text;
}

/// A name or a position can be typed over after its cases were taken from the directory, most of all in a copy.
bool isCaseOf(const QString& declined, const QString& nominative)
{
    // Small letters and skipped empty parts make capitals and doubled spaces irrelevant. The words
    // are then compared in pairs, so both texts need the same number of words in the same order.
    const QStringList forms = declined.toLower().split(u' ', Qt::SkipEmptyParts);
    const QStringList words = nominative.toLower().split(u' ', Qt::SkipEmptyParts);
    // An ending and a fleeting vowel take up to two letters: Павел, Павлу. Double surnames change in the middle too.
    return std::ranges::equal(forms, words, [](const QString& form, const QString& word) {
        // Just the part before the first hyphen is compared.
        const QString head = word.section(u'-', 0, 0);
        // Words of up to five letters lose two and longer ones three, but at least one letter has
        // to agree. "павел" leaves "пав", which "павлу" begins with; "иванов" leaves "ива". "ли"
        // would leave nothing, so its first letter is kept.
        return form.startsWith(head.left(std::max(head.size() - (head.size() > 5 ? 3 : 2), qsizetype(1))));
    });
}

/// No text when the case is not known: the directory puts the nominative there until somebody corrects it.
QString inCase(const Row& record, const Field<QString>& declined, const Field<QString>& nominative)
{
    // Both tests are needed. Equal texts mean that nobody has declined the name, and a text that
    // differs may belong to somebody else. A name that does not change, such as "Шевченко"
    // standing alone, therefore counts as not known and gets the neutral wording.
    const bool known =
        record.text(declined) != record.text(nominative) && isCaseOf(record[declined], record[nominative]);
    return known ? record.text(declined) : QString();
}

/// Answers "to whom?", and stays good Russian where a dative is not known.
QString recipient(const Row& record)
{
    const QString name = inCase(record, datfam, fam);
    const QString position = inCase(record, datdol, dol);
    // Name and position go into one phrase if both datives are known: "главному бухгалтеру Иванову
    // Петру".
    if (!name.isEmpty() && !position.isEmpty())
        return uncapitalised(position) + " " + name;
    // With the name alone known this gives "Иванову Петру, должность: главный бухгалтер"; without
    // it, "следующему лицу: Иванов Петр, должность: главный бухгалтер". The position stands in the
    // nominative here even if its dative is known, because it follows a label.
    return joined({name.isEmpty() ? "следующему лицу: " + orLine(record.text(fam)) : name,
                   labelled("должность: ", uncapitalised(record.text(dol)))},
                  ", ");
}

QString identity(const Row& holder)
{
    // Number and issuer leave lines when empty, while an empty address drops out with its label.
    // Issuer and date are joined before the test, so they share one line when both are missing.
    return joined({"паспорт " + orLine(holder.text(nompas)),
                   "выдан " + orLine(joined({holder.text(kem), holder.text(datakem)}, " ")),
                   labelled("место жительства: ", holder.text(mesto))},
                  ", ");
}

/// "город Тверь", unless the requisites say themselves what kind of place it is: "г. Тверь", "село Кой".
QString place(const QString& city)
{
    // An empty name also gets the word "город", followed by a line to write on.
    return city.isEmpty() || (city[0].isUpper() && !city.contains(u'.')) ? "город " + orLine(city) : city;
}

/// A power of attorney is void without its date, so a year that has no words goes in digits.
QString spelled(Date date)
{
    // The whole-number division lets through the years 2000 to 2099. For 1999 it gives 19, so that
    // date takes the other form, as does a year for which `yearInWords` returns nothing.
    const bool hasWords = date.year() / 100 == 20 && !yearInWords(date, Release::V29).isEmpty();
    return orLine(hasWords ? dateInWords(date, Release::V29) : dateWithMonthInWords(date));
}

office::LabelledLines listed(const Workstation& ws, int year, int month, int numberWidth, const QString& typeLabel)
{
    std::vector<QStringList> records;
    // The empty order asks for no sorting, so the running numbers follow the rows as the database
    // returns them.
    for (const Row& record : ws.db.rows(visibleRecords(ws).where(issuedIn(year, month)).orderedBy({}))) {
        // The size is read before the new block goes in, so adding one makes the numbering start
        // at 1.
        records.push_back({
            digits(std::ssize(records) + 1).rightJustified(numberWidth) + ". Доверенность №" + digits(record[ndov])
                + typeLabel + record.text(razdel) + ";",
            "Действительна с " + record[datdov].printed() + " по " + record[podat].printed(),
            "Лицо, получившее доверенность: " + record.text(fam) + " - " + record.text(dol),
            "Организация: " + record.text(otkg),
            "Основание: " + record.text(schet),
        });
    }
    return {.heading = "Журнал доверенностей за " + monthName(month) + " " + digits(year) + " года",
            .blocks = std::move(records)};
}

} // namespace

office::FieldValues legalDocumentFields(const Workstation& ws, const Row& record)
{
    const Row own = ws.db.first(rekv::table);
    // Another person's passport must not follow a name that was typed over.
    const bool typedOver = !record.text(datfam).isEmpty() && !isCaseOf(record[datfam], record[fam]);
    // An empty dative proves nothing and leaves the passport in place. If the dative is "Иванову
    // Петру" and the name now reads "Сидоров Олег", the beginnings disagree and a blank row takes
    // the record's place for the passport details alone; the other values still come from the
    // record.
    const Row holder = typedOver ? Row() : record;
    const QString whose = inCase(record, rodfam, fam);

    // The number and its addition are joined by a slash: 15 and "2" give "15/2". The signature
    // reads "представителя" when the genitive failed the same test as the dative.
    return {
        {"Номер", joined({digits(record[ndov]), record.text(dopnom)}, "/")},
        {"Город", place(own.text(rekv::gorod))},
        {"Дата_выдачи", spelled(record[datdov])},
        {"Доверитель", orLine(own.text(rekv::naim))},
        {"Реквизиты", joined({"ОГРН " + orLine(own.text(rekv::ogrn)), labelled("ИНН ", own.text(rekv::inn)),
                              labelled("КПП ", own.text(rekv::kpp))},
                             ", ")},
        {"Адрес", orLine(own.text(rekv::urad))},
        {"В_лице", orLine(joined({uncapitalised(own.text(rekv::dlrukrod)), own.text(rekv::rukrod)}, " "))},
        {"На_основании", orLine(own.text(rekv::chego))},
        {"Кому", recipient(record)},
        {"Паспорт", identity(holder)},
        {"Организация", orLine(record.text(otkg))},
        {"Полномочия", orLine(record.text(urot))},
        {"Основание", orLine(record.text(schet))},
        {"Поверенный", orLine(record.text(fam))},
        {"Срок", spelled(record[podat])},
        {"Чья_подпись", whose.isEmpty() ? "представителя" : whose},
        {"Должность", orLine(capitalised(own.text(rekv::dlruk)))},
        {"Руководитель", orLine(own.text(rekv::krafio))},
    };
}

std::vector<office::Paragraph> olderDocument(const Workstation& ws, const Row& record)
{
    const office::Font regular{.family = "Times New Roman Cyr", .size = 14};
    // Takes family and size from the regular font, so that the two differ in weight alone.
    const office::Font bold{.family = regular.family, .size = regular.size, .bold = true};
    const Row own = ws.db.first(rekv::table);
    const Row issuer = ws.db.first(orgas::table);
    const Date last = record[podat];
    // An empty date leaves a gap of two spaces and is not asked for its day or month. Otherwise
    // the text is like "5 марта 2024", and the sentence below adds "г." to it.
    const QString until =
        last.isEmpty() ? "  " : digits(last.day()) + " " + monthGenitive(last.month()) + " " + digits(last.year());

    std::vector<office::Paragraph> text;
    // Every paragraph is added through this, and `text.back()` below means the one it added last.
    // Moving a call changes which paragraph the following runs join.
    const auto type = [&](const QString& line, int emptyBefore = 0) {
        text.insert(text.end(), emptyBefore, office::paragraph({}, bold));
        text.push_back(office::paragraph(line, bold));
    };
    type("\t\t\t\tДОВЕРЕННОСТЬ №" + digits(record[ndov]), 12);
    type("\t\tгород Москва, " + spelled(record[datdov]), 1);
    type("\tНастоящей доверенностью ", 2);
    text.back().runs.insert(text.back().runs.end(),
                            {{orLine(own.text(rekv::naim)), regular},
                             {" (далее по тексту  -  Общество), зарегистрированное по адресу: ", bold},
                             {issuer.text(orgas::adrorg), regular},
                             {", в лице генерального директора Общества ", bold},
                             {orLine(own.text(rekv::rukrod)), regular},
                             {", действующего на основании Устава, уполномочивает  ", bold}});
    // The powers run on from that sentence, and only an empty line starts a paragraph.
    for (const QString& line : record.text(urot).replace("\r\n", "\n").split(u'\n')) {
        // A line of spaces counts as empty too. Two such lines in a row make two paragraphs, the
        // first of which stays blank.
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
    type("\t", 2);
    text.back().runs.insert(text.back().runs.end(),
                            {{"Генеральный директор", regular}, {"\t\t\t\t", bold}, {own.text(rekv::krafio), regular}});
    return text;
}

office::LabelledLines monthList(const Workstation& ws, int year, int month)
{
    office::LabelledLines list = listed(ws, year, month, 0, "       тип: ");
    // This list has a storage name; `olderMonthList` leaves the field at its default.
    list.storedAs = "jdov.doc";
    return list;
}

office::LabelledLines olderMonthList(const Workstation& ws, int year, int month)
{
    return listed(ws, year, month, 10, "      тип:");
}

} // namespace tarvel::attorney
