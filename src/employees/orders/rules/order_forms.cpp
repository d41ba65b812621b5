/*
 * Fills personnel orders from the stored rows in two ways: as printed reports made of paper
 * blocks, and as named values for office templates. A printed form prepares groups of blocks, many
 * from shared helpers such as formHead() and signatures(), and assembled() joins them in page
 * order. The template functions start from orderFields(), which covers the employee and the
 * organisation, and lay the values of their own document over it. Missing data is treated by
 * output: a printed line is mostly left empty for handwriting, while a template sentence gets
 * underscores from orLine(). The rows are only read here.
 */
#include "employees/orders/rules/order_forms.h"

#include "core/declension.h"
#include "core/text.h"
#include "core/words.h"
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/hr_details.h"
#include "data/hr_vacations.h"
#include "data/settings.h"
#include "employees/orders/rules/information_sheet.h"
#include "employees/staff/rules/employee.h"

namespace tarvel::employees {

namespace {

using namespace sotr;
using paper::Align;
using Blocks = std::vector<paper::Block>;

QString text(const Row& row, const AnyField& field)
{
    // Trimmed so that a field of blanks counts as empty in the many isEmpty() tests below.
    return row.text(field).trimmed();
}

QString joinedNonEmpty(const QStringList& parts, const QString& separator = ", ")
{
    // Missing parts leave no stray separators: "a", " " and "b" give "a, b". When all parts are
    // blank the result is empty, which callers such as orLine() rely on.
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(separator);
}

QString headName(const Row& organisation)
{
    // The name is stored in three fields and has to be joined into one before it can be shortened.
    const QString full = joinedNonEmpty(
        {text(organisation, chtek::ruk), text(organisation, chtek::ruk1), text(organisation, chtek::ruk2)}, " ");
    return ShortName(full).text();
}

/// The whole roubles, their thousands apart as in every amount.
QString roubles(Money amount)
{
    // The kopecks are cut off, not rounded, since kopecks() prints them next to this. The amount
    // is then written as whole roubles and loses its last three characters, the separator and two
    // zeros: 95050 kopecks give "950" here and "50" there.
    const QString whole = Money::fromRoubles(amount.kopecks() / 100).text();
    return whole.left(whole.size() - 3);
}

QString kopecks(Money amount)
{
    // Always two digits, so that 1205 kopecks give "05". The sign is dropped because it belongs to
    // the roubles.
    return QString::number(std::abs(amount.kopecks()) % 100).rightJustified(2, '0');
}

/// The form's number and approval in the corner, and the organisation with its codes.
Blocks formHead(const QString& form, const QString& okud, const Row& organisation)
{
    // The table has three rows: the column title, the form's code, which differs for each order,
    // and the organisation's own code.
    tabular::Table codes{.columns = {{.share = 6}, {.share = 4}}, .look = {.size = 8}};
    codes.rows.push_back(tabular::row({{}, "Код"}, {.bold = true, .align = Align::Centre}));
    codes.rows.push_back(tabular::row({"Форма по ОКУД", okud}));
    codes.rows.push_back(tabular::row({"по ОКПО", text(organisation, chtek::okpo)}));
    // Rows 1 and 2 are the two labelled codes, and row 0 is the title. A row inserted before them
    // would shift these indices.
    codes.rows[1].cells[0].look.align = Align::Right;
    codes.rows[2].cells[0].look.align = Align::Right;
    // The short field nam is used only where fulnam is blank.
    const QString name =
        joinedNonEmpty({text(organisation, chtek::fulnam).isEmpty() ? text(organisation, chtek::nam)
                                                                    : text(organisation, chtek::fulnam)});
    return {
        paper::Text{"Унифицированная форма № " + form
                        + "\nУтверждена постановлением Госкомстата России\nот 05.01.2004 № 1",
                    Align::Right, 7},
        paper::Gap{4},
        paper::SideBySide{
            {{7, {paper::Gap{14}, paper::FormLine{{{{}, name, "наименование организации"}}}}}, {3, {codes}}}},
        paper::Gap{8},
    };
}

/// The number and date of the order beside its title.
Blocks numberAndTitle(const QString& number, Date date, const QString& title)
{
    tabular::Table numbered =
        tabular::titled({{"Номер документа", Align::Centre, 1}, {"Дата составления", Align::Centre, 1}});
    numbered.rows.push_back(tabular::row({number, date.text()}, {.align = Align::Centre}));
    // The shares are 4, 1 and 3. The empty middle column keeps the title, which is aligned right,
    // away from the table.
    return {
        paper::SideBySide{
            {{4, {paper::Text{"ПРИКАЗ\n(распоряжение)", Align::Right, 12, true}}}, {1, {}}, {3, {numbered}}}},
        paper::Text{title, Align::Centre, 11, true},
        paper::Gap{8},
    };
}

/// The employee's name beside the box of the personnel number.
paper::Block whoWithNumber(const Row& employee)
{
    // A table of one titled column and one row serves as the box. The name's line beside it starts
    // after a gap because the box has its title on top.
    tabular::Table number = tabular::titled({{"Табельный номер", Align::Centre, 1}});
    number.rows.push_back(tabular::row({text(employee, tn)}, {.align = Align::Centre}));
    return paper::SideBySide{
        {{8, {paper::Gap{12}, paper::FormLine{{{{}, fullName(employee).simplified(), "фамилия, имя, отчество"}}}}},
         {2, {number}}}};
}

Blocks post(const Row& employee, const QString& placeWord)
{
    // Post, grade and qualification share one line, and a missing one leaves no comma behind.
    const QString position = joinedNonEmpty({text(employee, doltru), text(employee, razr), text(employee, kvalikat)});
    return {
        paper::FormLine{{{placeWord, text(employee, spod), "структурное подразделение"}}},
        paper::FormLine{
            {{{}, position, "должность (специальность, профессия), разряд, класс (категория) квалификации"}}},
    };
}

Blocks signatures(const Row& organisation)
{
    // The date on which the employee has read the order is not known when it is printed, so it is
    // a fixed blank. Lines in this file give share 0 to words that have no value after them, as
    // with this date.
    const QString handwritten = "\"____\" ______________ 20___ г.";
    return {
        paper::Gap{14},
        paper::FormLine{{{"Руководитель организации", text(organisation, chtek::dol), "должность", 1.2},
                         {{}, {}, "личная подпись", 0.8},
                         {{}, headName(organisation), "расшифровка подписи", 1}}},
        paper::Gap{10},
        paper::FormLine{{{"С приказом (распоряжением) работник ознакомлен", {}, "личная подпись", 1},
                         {.label = handwritten, .share = 0}}},
    };
}

Report assembled(Report report, const std::vector<Blocks>& parts)
{
    // The order of the parts is the order on the page.
    for (const Blocks& part : parts)
        report.blocks.insert(report.blocks.end(), part.begin(), part.end());
    return report;
}

/// On a form line an unknown date is left to the line itself, to be written in by hand.
QString dateOnLine(Date date)
{
    return date.isEmpty() ? QString() : quotedDate(date);
}

/// A stored amount in roubles and kopecks; where it reads as no figure, as the screens show it, in the roubles' place.
paper::FormLine amountLine(const QString& label, const Row& row, const Field<Money>& field)
{
    const Value stored = row.value(field);
    const std::optional<Money> figure = writtenFigure(stored);
    // Three cases follow. A blank amount leaves both places empty for handwriting; a figure of
    // 95050 kopecks puts "950" before "руб." and "50" before "коп."; a value that reads as no
    // figure is shown as it is, with the kopecks left empty. Blank is tested first, so that it is
    // not taken for the last case.
    const bool blank = isBlank(stored);
    return {{{label,
              blank    ? QString()
              : figure ? roubles(*figure)
                       : row.text(field),
              {},
              1},
             {"руб.", blank || !figure ? QString() : kopecks(*figure), {}, 0.25},
             {.label = "коп.", .share = 0}}};
}

} // namespace

QString quotedDate(Date date)
{
    // An empty date gives a blank to fill in, which suits running text. On a form line that
    // already is a rule to write on, dateOnLine() is used instead.
    if (date.isEmpty())
        return "\"____\" ______________ 20___ г.";
    // The day has two digits inside the quotes, so the fifth is written "05", followed by the
    // month in the genitive and the year.
    return '"' + QString::number(date.day()).rightJustified(2, '0') + "\" " + monthGenitive(date.month()) + ' '
           + digits(date.year()) + " г.";
}

Report hiringOrderForm(const Row& employee, const Row& organisation)
{
    // Decided once, because it governs both the extra line in the pay block and the name of the
    // report. The two must agree.
    const bool withCoefficient = hasCoefficient(employee, ktu);
    tabular::Table term =
        tabular::titled({{{}, Align::Left, 4}, {"с", Align::Centre, 3, "Дата"}, {"по", Align::Centre, 3, "Дата"}});
    // An empty sdtru leaves the second date free, which orderFields() words as a contract without
    // a fixed term.
    term.rows.push_back(tabular::row({"Принять на работу", employee[dattru].text(), employee[sdtru].text()}));
    term.rows.back().cells[0].look.bold = true;
    term.rows.back().cells[1].look.align = Align::Centre;
    term.rows.back().cells[2].look.align = Align::Centre;

    Blocks pay{
        paper::FormLine{{{{},
                          joinedNonEmpty({text(employee, tmrtru), text(employee, hara), text(employee, reshim)}),
                          "условия приема на работу, характер работы"}}},
        amountLine("с тарифной ставкой (окладом)", employee, okl),
        amountLine("надбавкой", employee, nadrub),
    };
    // Without a coefficient the line is left out altogether, not printed empty.
    if (withCoefficient)
        pay.push_back(paper::FormLine{{{"с коэффициентом трудового участия", coefficient(employee, ktu)}}});
    // Zero and negative values both mean no probation. Otherwise the number is written with the
    // form of the word "день" that agrees with it.
    const int probation = employee[ispit];
    pay.push_back(paper::FormLine{
        {{"с испытанием на срок", probation > 0 ? Noun{"день", "дня", "дней"}.counted(probation) : "без испытания"}}});
    pay.push_back(paper::Gap{6});
    // The contract's date and number come from the employee's row. Where the date is missing, the
    // line stays empty for handwriting.
    pay.push_back(paper::FormLine{{{"Основание: трудовой договор от", dateOnLine(employee[dztk]), {}, 1.4},
                                   {"№", text(employee, ndtru), {}, 1}}});
    // This line has no label or caption, so an empty one would be a rule without a meaning.
    if (!text(employee, osnov).isEmpty())
        pay.push_back(paper::FormLine{{{{}, text(employee, osnov)}}});

    // The name tells the form with the coefficient from the one without it, while the title is the
    // same for both.
    Report report{.name = withCoefficient ? "t1ktu" : "t1",
                  .title = "Приказ о приеме работника на работу (Т-1)",
                  .style = paper::Style::Form};
    // The term table stands on the right, beside an empty column, in shares of 6 and 4.
    return assembled(report, {formHead("Т-1", "0301001", organisation),
                              numberAndTitle(text(employee, nprtru), employee[dapri], "о приеме работника на работу"),
                              {paper::SideBySide{{{4, {}}, {6, {term}}}}, paper::Gap{8}, whoWithNumber(employee)},
                              post(employee, "в"),
                              pay,
                              signatures(organisation)});
}

Report dismissalOrderForm(const Row& employee, const Row& organisation, Date orderDate)
{
    // The order's date is the caller's orderDate and is not read from the row. The day of
    // dismissal, duvol, is a separate value and is printed in this block.
    Blocks ending{
        paper::FormLine{{{"Прекратить действие трудового договора от", dateOnLine(employee[dztk]), {}, 1.3},
                         {"№", text(employee, ndtru), {}, 0.7}}},
        paper::FormLine{{{"уволить", dateOnLine(employee[duvol]), "(ненужное зачеркнуть)"}}},
        paper::Gap{6},
        whoWithNumber(employee),
    };
    // The two fields of the ground are joined with a blank into one phrase. The supporting
    // documents below it have no field among these values, so their lines are printed empty.
    Blocks grounds{
        paper::Gap{6},
        paper::FormLine{{{{},
                          joinedNonEmpty({text(employee, osuvol), text(employee, osuvol1)}, " "),
                          "основание (код) прекращения (расторжения) трудового договора (увольнения)"}}},
        paper::FormLine{{{"Основание (документ, номер, дата):", {}, {}}}},
        paper::FormLine{{{{}, {}, "(заявление работника, служебная записка, медицинское заключение и т.д.)"}}},
    };
    // The underscore is needed because "union" is a C++ keyword. This block is filled in by hand
    // and goes last, below the signatures.
    Blocks union_{
        paper::Gap{10},
        paper::Text{"Мотивированное мнение выборного профсоюзного органа в письменной форме"},
        paper::FormLine{{{"от", {}, {}, 1}, {"№", {}, {}, 0.5}, {.label = "рассмотрено", .share = 0}}},
    };
    Report report{.name = "t8", .title = "Приказ об увольнении работника (Т-8)", .style = paper::Style::Form};
    // post() gets an empty word here, as the T-8 form puts no preposition before the department.
    // The hiring order passes "в".
    return assembled(report,
                     {formHead("Т-8", "0301006", organisation),
                      numberAndTitle(text(employee, npruvol), orderDate,
                                     "о прекращении (расторжении) трудового договора с работником (увольнении)"),
                      ending, post(employee, {}), grounds, signatures(organisation), union_});
}

namespace {

/// A condition not yet set is left to be written in by hand, rather than leave a sentence without its end.
QString orLine(const QString& text)
{
    return text.isEmpty() ? "____________________" : text;
}

/// A word said of the employee: a woman's where the card gives the sex as one.
QString ofEmployee(const Row& employee, const QString& masculine, const QString& feminine)
{
    return isWoman(employee) ? feminine : masculine;
}

/// A word said of the head, who has no card: a woman's where the name tells that she is one.
QString ofHead(const Row& organisation, const QString& masculine, const QString& feminine)
{
    const QString name = joinedNonEmpty(
        {text(organisation, chtek::ruk), text(organisation, chtek::ruk1), text(organisation, chtek::ruk2)}, " ");
    // With no stored sex to go by, the name is the only evidence. Every result other than Female,
    // an undecided one included, gives the masculine word.
    return guessedGender(FullName::split(name)) == Gender::Female ? feminine : masculine;
}

/// The employee's department in a case that the directory gave it, or as it is named where it gave none.
QString department(const Row& employee, const Field<QString>& inCase)
{
    const QString declined = text(employee, inCase);
    return declined.isEmpty() ? text(employee, spod) : declined;
}

} // namespace

office::FieldValues orderFields(const Row& employee, const Row& organisation)
{
    const auto date = [&employee](const Field<Date>& field) { return employee[field].text(); };
    // Tested against zero in the same way as on the printed form, so that both say "без испытания"
    // for the same rows.
    const int probation = employee[ispit];
    // The keys are the names that templates refer to, so changing one breaks the templates that
    // use it. Prefixes are added only to values that exist: house 5 and flat 12 without a building
    // give "д. 5, кв. 12". A passport without series and number leaves a single blank, which
    // joinedNonEmpty() drops. "Надбавка" stays empty when there is none, while "Надбавка_текст"
    // says so in words for use inside a sentence. A missing contract end becomes "на
    // неопределенный срок".
    return {
        {"Организация", text(organisation, chtek::fulnam).isEmpty() ? text(organisation, chtek::nam)
                                                                    : text(organisation, chtek::fulnam)},
        {"ОКПО", text(organisation, chtek::okpo)},
        {"Город", text(organisation, chtek::gorod)},
        {"Адрес_организации", text(organisation, chtek::adres)},
        {"ИНН_организации", text(organisation, chtek::inn)},
        {"КПП", text(organisation, chtek::kpp)},
        {"Банк", joinedNonEmpty({text(organisation, chtek::bank), text(organisation, chtek::bik).isEmpty()
                                                                      ? QString()
                                                                      : "БИК " + text(organisation, chtek::bik)})},
        {"Счет", text(organisation, chtek::rs)},
        {"Руководитель", headName(organisation)},
        {"Руководителя", joinedNonEmpty({text(organisation, chtek::rukrod), text(organisation, chtek::rukrod1),
                                         text(organisation, chtek::rukrod2)},
                                        " ")},
        {"Должность_рук", text(organisation, chtek::dol)},
        {"Должности_рук", text(organisation, chtek::dolrod)},
        {"Действующий_рук", ofHead(organisation, "действующего", "действующей")},
        {"ФИО", fullName(employee).simplified()},
        {"ФИО_кратко", ShortName(fullName(employee).simplified()).text()},
        {"ФИО_родительный", text(employee, rpad)},
        {"ФИО_дательный", text(employee, dpad)},
        {"Работник_занимающий", ofEmployee(employee, "занимающий", "занимающая")},
        {"Работник_именуемый", ofEmployee(employee, "именуемый", "именуемая")},
        {"Работник_получил", ofEmployee(employee, "получил", "получила")},
        {"Табельный_номер", text(employee, tn)},
        {"Подразделение", text(employee, spod)},
        {"Подразделение_вин", department(employee, vinotd)},
        {"Подразделение_пред", department(employee, predotd)},
        {"Должность", text(employee, doltru)},
        {"Условия", orLine(joinedNonEmpty({text(employee, tmrtru), text(employee, hara)}))},
        {"Режим", orLine(text(employee, reshim))},
        {"Оклад", text(employee, okl)},
        {"Оклад_прописью", employee.written(okl, capitalisedAmountInWords)},
        {"Надбавка", isBlank(employee.value(nadrub)) ? QString() : text(employee, nadrub)},
        {"Надбавка_текст", isBlank(employee.value(nadrub)) ? "не устанавливается" : text(employee, nadrub) + " рублей"},
        {"КТУ", hasCoefficient(employee, ktu) ? coefficient(employee, ktu) : QString()},
        {"Испытание", probation > 0 ? Noun{"день", "дня", "дней"}.counted(probation) : "без испытания"},
        {"Основание_приема", text(employee, osnov)},
        {"Дата_приема", date(dattru)},
        {"Номер_приказа", text(employee, nprtru)},
        {"Дата_приказа", date(dapri)},
        {"Номер_договора", text(employee, ndtru)},
        {"Дата_договора", date(dztk)},
        {"Договор_от", quotedDate(employee[dztk])},
        {"Дата_окончания", date(sdtru)},
        {"Срок_договора", employee[sdtru].isEmpty() ? "на неопределенный срок" : "по " + date(sdtru)},
        {"Паспорт",
         joinedNonEmpty({text(employee, serpas) + ' ' + text(employee, npas),
                         employee[dpas].isEmpty() ? QString() : "выдан " + date(dpas), text(employee, vorg)})},
        {"Адрес", joinedNonEmpty({text(employee, mregind), text(employee, mreggor), text(employee, mregul),
                                  text(employee, mregdom).isEmpty() ? QString() : "д. " + text(employee, mregdom),
                                  text(employee, mregkor).isEmpty() ? QString() : "корп. " + text(employee, mregkor),
                                  text(employee, mregkv).isEmpty() ? QString() : "кв. " + text(employee, mregkv)})},
        {"ИНН", text(employee, inn)},
        {"СНИЛС", text(employee, npens)},
        {"Дата_увольнения", date(duvol)},
        {"Увольнение_дата", quotedDate(employee[duvol])},
        {"Основание_увольн", joinedNonEmpty({text(employee, osuvol), text(employee, osuvol1)}, " ")},
        {"Номер_приказа_ув", text(employee, npruvol)},
        {"Дата_приказа_ув", date(dapruv)},
    };
}

namespace {

/// The template's own fields over those of every order.
office::FieldValues withOrderFields(const Row& employee, const Row& organisation, const office::FieldValues& own)
{
    office::FieldValues values = orderFields(employee, organisation);
    // Inserted second, so that on an equal key the document's own value replaces the employee's.
    values.insert(own);
    return values;
}

/// The form has its own "за" before the motive, which one is often typed with.
QString motive(const Row& award)
{
    const QString typed = text(award, poosh::svpoosh);
    // "За отличную работу" becomes "отличную работу" in either letter case. The blank belongs to
    // the test, so a motive such as "заслуги" is kept whole.
    return typed.startsWith("за ", Qt::CaseInsensitive) ? typed.mid(3).trimmed() : typed;
}

/// The amount twice, as the form asks: in words, then in figures.
Blocks amountInBoth(const Row& award, const Field<Money>& amount)
{
    // The second line has an empty label, since "в сумме" above already introduces both. The
    // caption for the figures is a text of its own because amountLine() has none.
    return {
        paper::FormLine{{{"в сумме", award.written(amount, capitalisedAmountInWords), "(прописью)"}}},
        amountLine({}, award, amount),
        paper::Text{"(цифрами)", Align::Left, 7},
    };
}

} // namespace

Report awardOrderForm(const Row& employee, const Row& organisation, const Row& award)
{
    // The motive goes through motive() so that "за" is not printed twice.
    Blocks reasons{
        paper::Gap{6},
        paper::FormLine{{{"за", motive(award), "(мотив поощрения)"}}},
        paper::FormLine{{{{},
                          text(award, poosh::vidpoosh),
                          "(вид поощрения (благодарность, ценный подарок, премия и др. - указать))"}}},
    };
    Blocks basis{
        paper::Gap{6},
        paper::FormLine{{{"Основание:", text(award, poosh::osnov), "(документ, номер, дата)"}}},
    };
    Report report{.name = "t11", .title = "Приказ о поощрении работника (Т-11)", .style = paper::Style::Form};
    // The order's number and date come from the award's row, not from the hiring order kept in the
    // employee's row.
    return assembled(report, {formHead("Т-11", "0301013", organisation),
                              numberAndTitle(text(award, poosh::ndoc), award[poosh::datpoo], "о поощрении работника"),
                              {paper::Text{"Поощрить", Align::Left, 11, true}, whoWithNumber(employee)},
                              post(employee, {}),
                              reasons,
                              amountInBoth(award, poosh::summ),
                              basis,
                              signatures(organisation)});
}

office::FieldValues awardFields(const Row& employee, const Row& organisation, const Row& award)
{
    // The award's number and date have keys of their own, so the hiring order's number and date
    // remain available to the template. Texts that stand inside a sentence go through orLine(),
    // and a blank amount gets a shorter rule.
    return withOrderFields(
        employee, organisation,
        {
            {"Номер_поощрения", text(award, poosh::ndoc)},
            {"Дата_поощрения", award[poosh::datpoo].text()},
            {"Мотив", orLine(motive(award))},
            {"Вид_поощрения", orLine(text(award, poosh::vidpoosh))},
            {"Основание_поощрения", orLine(text(award, poosh::osnov))},
            {"Сумма", isBlank(award.value(poosh::summ)) ? "____________" : text(award, poosh::summ)},
            {"Сумма_прописью", award.written(poosh::summ, capitalisedAmountInWords)}, // an award without money too
        });
}

office::FieldValues penaltyFields(const Row& employee, const Row& organisation, const Row& penalty)
{
    // Adds "от" and the date only when there is a date, so the words never end in a loose
    // preposition.
    const auto dated = [&penalty](const QString& what, const Field<Date>& date) {
        return penalty[date].isEmpty() ? what : joinedNonEmpty({what, "от " + penalty[date].text()}, " ");
    };
    // The act is mentioned if it has a number or a date. Number 7 with a date gives "акт № 7 от"
    // and that date; a date alone gives "акт от" and the date; with neither, the text is empty and
    // leaves no separator in the basis below.
    const QString act =
        text(penalty, vsiska::nomakt).isEmpty() && penalty[vsiska::datakt].isEmpty()
            ? QString()
            : dated("акт"
                        + (text(penalty, vsiska::nomakt).isEmpty() ? QString() : " № " + text(penalty, vsiska::nomakt)),
                    vsiska::datakt);
    // Underscores replace the basis only when both the typed basis and the act are missing. The
    // cause is treated alike: its date, in brackets, is enough to fill the field.
    return withOrderFields(
        employee, organisation,
        {
            {"Номер_взыскания", text(penalty, vsiska::ndoc)},
            {"Дата_взыскания", penalty[vsiska::datvsi].text()},
            {"Заголовок", text(penalty, vsiska::svvsi)},
            {"Вид_взыскания", orLine(text(penalty, vsiska::vidvsi))},
            {"Причина", orLine(joinedNonEmpty(
                            {text(penalty, vsiska::prich),
                             penalty[vsiska::dat].isEmpty() ? QString() : '(' + penalty[vsiska::dat].text() + ')'},
                            " "))},
            {"Основание_взыскания", orLine(joinedNonEmpty({text(penalty, vsiska::osnov), act}, "; "))},
        });
}

office::FieldValues liabilityFields(const Row& employee, const Row& organisation, const Row& agreement)
{
    // The keys ending in "_мо" keep this agreement's number and date apart from those of the
    // employment contract, which orderFields() supplies under similar names. An absent date
    // becomes a blank to fill in.
    return withOrderFields(employee, organisation,
                           {
                               {"Номер_договора_мо", text(agreement, matot::ndog)},
                               {"Дата_договора_мо", quotedDate(agreement[matot::datzak])},
                               {"Ответственность", orLine(text(agreement, matot::svmat))},
                               {"Работа", orLine(text(agreement, matot::rab))},
                               {"Связь", orLine(text(agreement, matot::svaz))},
                               {"Ценности", orLine(text(agreement, matot::cen))},
                           });
}

// The transfer comes before the organisation here and in transferFields(), whereas the award,
// penalty and leave functions take the organisation first. All of them are plain rows, so the
// compiler does not notice two swapped arguments.
Report transferOrderForm(const Row& employee, const Row& transfer, const Row& organisation)
{
    tabular::Table term =
        tabular::titled({{{}, Align::Left, 4}, {"с", Align::Centre, 3, "Дата"}, {"по", Align::Centre, 3, "Дата"}});
    // An empty srokper leaves the end date blank, as for a transfer without a set term.
    term.rows.push_back(
        tabular::row({"Перевести на другую работу", transfer[perev::dperev].text(), transfer[perev::srokper].text()}));
    term.rows.back().cells[0].look.bold = true;
    term.rows.back().cells[1].look.align = Align::Centre;
    term.rows.back().cells[2].look.align = Align::Centre;
    // The same caption stands under the old post and the new one.
    const QString position = "должность (специальность, профессия), разряд, класс (категория) квалификации";
    // Both the old and the new place, post and pay are read from the transfer's row. The order
    // therefore does not depend on what the employee's card currently shows.
    Blocks whereTo{
        paper::FormLine{{{{}, text(transfer, perev::vidper), "вид перевода (постоянно, временно)"}}},
        paper::FormLine{{{"из", text(transfer, perev::oldotd), "прежнее место работы (структурное подразделение)"}}},
        paper::FormLine{{{{}, text(transfer, perev::olddol), position}}},
        paper::FormLine{{{{}, text(transfer, perev::svperev), "причина перевода"}}},
        paper::FormLine{{{"в", text(transfer, perev::newotd), "новое место работы (структурное подразделение)"}}},
        paper::FormLine{{{{}, text(transfer, perev::newdol), position}}},
        amountLine("тарифная ставка (оклад)", transfer, perev::newokl),
        amountLine("надбавка", transfer, perev::nnadrub),
    };
    // Added at the end of the block, after the allowance, and only when there is a coefficient to
    // write.
    if (hasCoefficient(transfer, perev::newktu))
        whereTo.push_back(paper::FormLine{{{"коэффициент трудового участия", coefficient(transfer, perev::newktu)}}});
    // The change to the contract is left for handwriting, because only the other document has a
    // stored text.
    Blocks grounds{
        paper::Gap{6},
        paper::Text{"Основание:", Align::Left, 10, true},
        paper::FormLine{
            {{"изменение к трудовому договору от", {}, {}, 1.4}, {"№", {}, {}, 0.6}, {.label = "или", .share = 0}}},
        paper::FormLine{
            {{"другой документ", text(transfer, perev::osnov), "документ (заявление, медицинское заключение и пр.)"}}},
    };
    Report report{
        .name = "t5", .title = "Приказ о переводе работника на другую работу (Т-5)", .style = paper::Style::Form};
    // post() is not called: the lines prepared in whereTo already name the departments and posts.
    return assembled(report, {formHead("Т-5", "0301004", organisation),
                              numberAndTitle(text(transfer, perev::npri), transfer[perev::dapri],
                                             "о переводе работника на другую работу"),
                              {paper::SideBySide{{{4, {}}, {6, {term}}}}, paper::Gap{8}, whoWithNumber(employee)},
                              whereTo,
                              grounds,
                              signatures(organisation)});
}

office::FieldValues transferFields(const Row& employee, const Row& transfer, const Row& organisation)
{
    // The employee's general values come first and are then partly overwritten: "Номер_приказа"
    // and "Дата_приказа" hold the hiring order's data until the insert below puts in the
    // transfer's.
    office::FieldValues values = orderFields(employee, organisation);
    const auto line = [&transfer](const AnyField& field) { return orLine(text(transfer, field)); };
    // A transfer without an end date gives an empty "Срок_перевода" rather than underscores, so
    // the sentence simply has no term. A blank allowance is put in words, as in orderFields().
    values.insert(office::FieldValues{
        {"Номер_приказа", text(transfer, perev::npri)},
        {"Дата_приказа", transfer[perev::dapri].text()},
        {"Вид_перевода", line(perev::vidper)},
        {"Дата_перевода", quotedDate(transfer[perev::dperev])},
        {"Срок_перевода",
         transfer[perev::srokper].isEmpty() ? QString() : "по " + quotedDate(transfer[perev::srokper])},
        {"Причина_перевода", line(perev::svperev)},
        {"Прежний_отдел", line(perev::oldotd)},
        {"Прежняя_должность", line(perev::olddol)},
        {"Новый_отдел", line(perev::newotd)},
        {"Новая_должность", line(perev::newdol)},
        {"Новый_оклад", text(transfer, perev::newokl)},
        {"Новый_оклад_прописью", transfer.written(perev::newokl, capitalisedAmountInWords)},
        {"Новая_надбавка",
         isBlank(transfer.value(perev::nnadrub)) ? "не устанавливается" : text(transfer, perev::nnadrub) + " рублей"},
        {"Основание_перевода", line(perev::osnov)},
    });
    return values;
}

namespace {

/// The form prints the annual main leave's words on its first line; a main part of another kind is named there.
QString mainLeaveKind(const Row& vacation)
{
    const QString kind = text(vacation, otpusk1::vidot);
    // An unset kind counts as the annual main leave. The comparison ignores case and looks at the
    // beginning only, so a longer wording of the same leave is also replaced by the form's
    // standard words.
    if (kind.isEmpty() || kind.toUpper().startsWith(QString("ЕЖЕГОДНЫЙ ОСНОВНОЙ")))
        return "ежегодный основной оплачиваемый отпуск";
    // Only the first letter is lowered, since the text continues a line: "Учебный отпуск" becomes
    // "учебный отпуск", and capitals further on are kept.
    return kind.left(1).toLower() + kind.mid(1);
}

QString additionalLeaveKind(const Row& vacation)
{
    const QString kind = text(vacation, otpusk1::dop3);
    // No default is supplied here. An empty kind stays empty, which lets leaveFields() replace it
    // with underscores.
    return kind.left(1).toLower() + kind.mid(1);
}

/// A part of no days is left empty, not written as nought.
QString daysOf(int days)
{
    return days != 0 ? QString::number(days) : QString();
}

Blocks leavePart(const QString& letter, const QString& kind, const QString& kindCaption, int days,
                 const QString& phrase)
{
    // One part of the leave takes two lines: its kind with the number of days, then the phrase for
    // its period, which the caller has already worded.
    return {
        paper::FormLine{{{letter, kind, kindCaption, 2.2},
                         {"на", daysOf(days), {}, 0.4},
                         {.label = "календарных дней", .share = 0}}},
        paper::FormLine{{{{}, phrase, {}}}},
        paper::Gap{4},
    };
}

} // namespace

Report leaveOrderForm(const Row& employee, const Row& organisation, const Row& vacation, Date orderDate,
                      const LeavePhrases& phrases)
{
    using namespace otpusk1;
    // whoWithNumber() does not fit this form, because the words "Предоставить отпуск" stand beside
    // the number's box and the name goes on a line below.
    tabular::Table number = tabular::titled({{"Табельный номер", Align::Centre, 1}});
    number.rows.push_back(tabular::row({text(employee, tn)}, {.align = Align::Centre}));
    // The post is printed without grade and qualification, so its lines are written out here
    // instead of coming from post().
    Blocks whom{
        paper::SideBySide{
            {{8, {paper::Gap{12}, paper::Text{"Предоставить отпуск", Align::Left, 11, true}}}, {2, {number}}}},
        paper::FormLine{{{{}, fullName(employee).simplified(), "фамилия, имя, отчество"}}},
        paper::FormLine{{{{}, text(employee, spod), "структурное подразделение"}}},
        paper::FormLine{{{{}, text(employee, doltru), "должность (специальность, профессия)"}}},
        paper::Gap{6},
        paper::FormLine{{{"за период работы", phrases.workingYear, {}}}},
        paper::Gap{6},
    };
    // The main part has no caption, while the additional one explains below its line which kinds
    // may be named.
    Blocks parts = leavePart("А.", mainLeaveKind(vacation), {}, vacation[koldn], phrases.main);
    parts.push_back(paper::Text{"и (или)"});
    const Blocks additional = leavePart(
        "Б.", additionalLeaveKind(vacation),
        "(ежегодный дополнительный оплачиваемый отпуск, учебный, без сохранения заработной платы и другие (указать))",
        vacation[dopot], phrases.additional);
    // The total that follows is read from vsego and not added up from koldn and dopot, so the row
    // must already hold three numbers that agree.
    parts.insert(parts.end(), additional.begin(), additional.end());
    // The total's days stand under the parts' days.
    parts.push_back(paper::SideBySide{
        {{2.2, {paper::Gap{6}, paper::Text{"В. Всего отпуск"}}},
         {1,
          {paper::FormLine{{{"на", daysOf(vacation[vsego]), {}, 0.4}, {.label = "календарных дней", .share = 0}}}}}}});
    parts.push_back(paper::FormLine{{{{}, phrases.whole, {}}}});
    Report report{
        .name = "t6", .title = "Приказ о предоставлении отпуска работнику (Т-6)", .style = paper::Style::Form};
    // The order's number is kept in the vacation's field plus, while its date is handed in by the
    // caller.
    return assembled(report, {formHead("Т-6", "0301005", organisation),
                              numberAndTitle(text(vacation, plus), orderDate, "о предоставлении отпуска работнику"),
                              whom, parts, signatures(organisation)});
}

office::FieldValues leaveFields(const Row& employee, const Row& organisation, const Row& vacation, Date orderDate,
                                const LeavePhrases& phrases)
{
    using namespace otpusk1;
    // In a template, zero days become a short rule to write on, whereas daysOf() leaves the
    // printed line empty.
    const auto days = [&vacation](const Field<int>& field) {
        return vacation[field] != 0 ? QString::number(vacation[field]) : "____";
    };
    // The order number and date replace the hiring order's under the same keys. The main leave
    // needs no orLine(), since mainLeaveKind() never returns an empty text, but the additional
    // kind may be empty and does.
    return withOrderFields(employee, organisation,
                           {
                               {"Номер_приказа", text(vacation, plus)},
                               {"Дата_приказа", orderDate.text()},
                               {"Период_работы", orLine(phrases.workingYear)},
                               {"Основной_отпуск", mainLeaveKind(vacation)},
                               {"Дней_основного", days(koldn)},
                               {"Период_основного", orLine(phrases.main)},
                               {"Доп_отпуск", orLine(additionalLeaveKind(vacation))},
                               {"Дней_дополнит", days(dopot)},
                               {"Период_дополнит", orLine(phrases.additional)},
                               {"Всего_дней", days(vsego)},
                               {"Период_отпуска", orLine(phrases.whole)},
                           });
}

} // namespace tarvel::employees
