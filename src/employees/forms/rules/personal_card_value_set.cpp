/*
 * Gathers the texts that fill a card's template fields, keyed by field number, from the employee's
 * row, the organisation's row and lists looked up in the store. cardValues passes one set by
 * reference through a function for each group of numbers. No number is written by two of them, so
 * their order is free, but a new field must take a number that no group uses. cardHiring stands
 * apart from that set and answers from the employee's first transfer and current row.
 */
#include "employees/forms/rules/personal_card_value_set.h"

#include "core/words.h"
#include "data/hr.h"
#include "data/hr_card.h"
#include "data/hr_details.h"
#include "data/hr_personal.h"
#include "data/settings.h"
#include "employees/forms/rules/personal_card.h"
#include "employees/forms/rules/personal_card_values.h"

namespace tarvel::employees {

namespace {

using namespace sotr;
using Values = office::NumberedValues;

// The trimming matters to the callers: a field that holds only blanks counts as empty in their
// isEmpty tests and in the name comparisons.
QString text(const Row& row, const AnyField& field)
{
    return row.text(field).trimmed();
}

/// The parts that are there, each once, with one separator between them: no separator stands for a missing part.
QString joined(const QStringList& parts, const QString& separator = " ")
{
    // Parts are trimmed at their ends only, so "A", " ", " B C " gives "A B C"; with nothing left
    // the result is empty text.
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept << part.trimmed();
    return kept.join(separator);
}

/// In a line of words an unknown date says nothing, rather than leave its dots in the sentence.
QString digitsInLine(Date date)
{
    // joined drops the empty result, so a passport without a date of issue is described by its
    // issuer alone.
    return date.text();
}

QString personFullName(const Row& employee)
{
    return joined({text(employee, family), text(employee, name), text(employee, name1)});
}

QString headFullName(const Row& organisation)
{
    return joined({text(organisation, chtek::ruk), text(organisation, chtek::ruk1), text(organisation, chtek::ruk2)});
}

/// The head's name is kept whole in its first field or split over three: either way its first three words.
QString headShortName(const Row& organisation)
{
    // A name kept whole in the first field and a name split over three give the same joined text,
    // so one split serves both. Words after the third are ignored.
    const QStringList words = headFullName(organisation).split(u' ', Qt::SkipEmptyParts);
    // A name of fewer than three words gives empty text for the rest, which surnameAndInitials
    // skips, instead of an index out of range.
    const auto word = [&words](int i) { return i < words.size() ? words[i] : QString(); };
    return surnameAndInitials(word(0), word(1), word(2));
}

/// The registration address as the labour contract states it: postcode, city, street and house always, the block
/// and the flat only when they are there.
QString registrationAddress(const Row& employee)
{
    // Unlike joined, the plain join keeps the place of an empty part: the four parts stand in
    // fixed positions, with their commas, whatever is filled in.
    QString line =
        QStringList{text(employee, mregind), text(employee, mreggor), text(employee, mregul), text(employee, mregdom)}
            .join(", ");
    for (const AnyField* part : {&mregkor, &mregkv})
        if (!text(employee, *part).isEmpty())
            line += ", " + text(employee, *part);
    return line;
}

/// The code of the first row of a classifier whose name is the employee's, blanks and letter case aside.
QString code(const Store& db, const NamedList& list, const QString& name)
{
    // A blank name is compared like any other, so it finds a code only where the list has a row
    // with a blank name. No match gives empty text.
    const QString wanted = name.trimmed().toUpper();
    for (const Row& row : db.rows(from(list.table)))
        if (text(row, list.nam).toUpper() == wanted)
            return text(row, list.nn);
    return {};
}

/// The code that the employee's row holds wins over the one that the speciality's name finds.
QString specialityCode(const Store& db, const Row& employee, const Field<QString>& own, const Field<QString>& name)
{
    // A stored code of blanks counts as none, and the classifier is searched by name instead.
    const QString stored = text(employee, own);
    return stored.isEmpty() ? code(db, spez, text(employee, name)) : stored;
}

// Fills the numbers of the labour contract and the hiring and dismissal details, and also some
// numbers from 200 up that repeat the same facts, by chained assignment. A change to such a line
// changes every field in its chain.
void contract(Values& v, const Row& employee, const Row& organisation, const CardRun& run)
{
    const QString fullName = personFullName(employee);
    // Shared by fields 6 and 30, so both word the issue of the passport alike.
    const QString passportIssue = joined({digitsInLine(employee[dpas]), text(employee, vorg)});
    v[111] = v[1] = text(employee, ndtru);
    v[2] = v[42] = text(organisation, chtek::gorod);
    v[3] = v[43] = cardDateInWords(employee[dztk]);
    v[4] = v[8] = v[32] = text(organisation, chtek::fulnam);
    v[5] = joined({text(organisation, chtek::dolrod),
                   joined({text(organisation, chtek::rukrod), text(organisation, chtek::rukrod1),
                           text(organisation, chtek::rukrod2)})});
    // The labels here are fixed text: they stay in the sentence even when the series or number
    // after them is empty.
    v[6] = fullName + ", паспорт серия " + text(employee, serpas) + " номер " + text(employee, npas) + " выдан "
           + passportIssue;
    v[7] = fullName;
    v[9] = text(employee, spod);
    v[10] = text(employee, doltru);
    v[11] = text(employee, kvalikat);
    v[12] = joined({text(organisation, chtek::adres), text(employee, merab)});
    v[13] = v[247] = text(employee, tmrtru);
    v[14] = v[246] = text(employee, hara);
    v[15] = v[19] = cardDateInWords(employee[dattru]);
    v[16] = cardDateInWords(employee[sdtru]);
    v[17] = QString();
    v[18] = QString::number(employee[ispit]) + " дней";
    // The end of the trial is the start date of fields 15 and 19 plus the days written in field
    // 18; with 0 days it is the start date itself.
    v[20] = cardDateInWords(employee[dattru] + employee[ispit]);
    v[21] = employee.written(itogo, wholeRoubles);
    v[22] = text(employee, prodol);
    v[23] = text(employee, dlitop);
    v[24] = v[201] = text(employee, family);
    v[25] = v[202] = text(employee, name);
    v[26] = v[203] = text(employee, name1);
    v[27] = employee[drosh].printed();
    v[28] = registrationAddress(employee);
    v[29] = " серия " + text(employee, serpas) + " номер " + text(employee, npas);
    v[30] = passportIssue;
    v[31] = v[243] = text(employee, inn);
    v[33] = text(organisation, chtek::adres);
    v[34] = text(organisation, chtek::inn);
    v[35] = text(organisation, chtek::tel);
    v[36] = text(organisation, chtek::rs);
    v[37] = text(organisation, chtek::bank);
    v[38] = text(organisation, chtek::ks);
    v[39] = text(organisation, chtek::bik);
    v[40] = text(organisation, chtek::kpp);
    v[41] = joined({text(organisation, chtek::dol), headFullName(organisation)});
    v[44] = headShortName(organisation);
    // In the open suite number 45 is not assigned at all.
    if (run.suite == office::Suite::Microsoft)
        v[45] = run.today.printed(); // the day the card is made, whatever another screen last chose
    v[47] = text(organisation, chtek::okpo);
    // The same dates as in fields 15 and 16, but in digits: a missing date is empty text there and
    // keeps its dots here.
    v[48] = employee[dattru].printed();
    v[49] = employee[sdtru].printed();
    v[50] = text(employee, nprtru);
    v[51] = employee[dapri].printed();
    v[52] = v[242] = text(employee, tn);
    v[53] = text(employee, rpad);
    v[54] = text(employee, razr);
    v[55] = text(employee, reshim);
    v[56] = employee.written(okl, wholeRoubles);
    v[57] = employee.written(nadrub, wholeRoubles);
    // wholeNumber has overloads for double and for Money; the lambda settles on the one for
    // double.
    v[58] = employee.written(ktu, [](double value) { return wholeNumber(value); });
    v[59] = employee[dapruv].printed();
    v[60] = text(employee, osnov);
    v[61] = text(organisation, chtek::dol);
    v[62] = headFullName(organisation);
    v[63] = text(employee, npruvol);
    v[64] = quotedDateInWords(employee[duvol]);
    v[65] = text(employee, osuvol);
    v[66] = text(employee, osuvol1);
    v[120] = employee.written(okl, capitalisedAmountInWords);
    v[121] = v[244] = text(employee, npens);
    v[151] = employee[dztk].printed();
}

// Both forms of the card's date come from the run, not from the clock, and it is the date that
// seniority counts to.
void personal(Values& v, const Row& employee, const CardRun& run)
{
    v[200] = run.cardDate.printed();
    v[204] = text(employee, mrosh);
    v[205] = text(employee, grash);
    v[208] = text(employee, tipob1);
    v[209] = cardDateInWords(employee[drosh]);
    v[231] = cardDateInWords(run.cardDate);
    v[241] = text(employee, sempol);
    v[245] = text(employee, buka);
    v[248] = text(employee, pol);
    // Field 249 goes with its code in field 262: both are set for the civil servant's card only.
    if (run.form == CardForm::T2GS)
        v[249] = text(employee, uchstep);
}

void education(Values& v, const Row& employee)
{
    v[210] = text(employee, namdip1);
    v[211] = yearAlone(employee[dokdip1]);
    v[212] = text(employee, naobd1);
    v[213] = text(employee, sdip1);
    v[214] = text(employee, ndip1);
    v[215] = text(employee, kvdip1);
    v[216] = text(employee, spedip1);
    v[217] = text(employee, namdip2);
    v[218] = yearAlone(employee[dokdip2]);
    v[219] = text(employee, naobd2);
    v[220] = text(employee, sdip2);
    v[221] = text(employee, ndip2);
    v[222] = text(employee, kvdip2);
    v[223] = text(employee, spedip2);
    v[224] = text(employee, namstep);
    v[225] = text(employee, orgstep);
    // The degree's date is used twice, in full beside the number here and as a year alone in the
    // next field; when it is missing, the number stands by itself.
    v[226] = joined({text(employee, nstep), digitsInLine(employee[datstep])});
    v[227] = yearAlone(employee[datstep]);
    v[228] = text(employee, nauch);
}

// Finds the classifier codes for names that the other groups write as text. A name worded
// differently from its classifier gets an empty code.
void codes(Values& v, const Store& db, const Row& employee, CardForm form)
{
    v[259] = code(db, tipob, text(employee, tipob1));
    v[260] = code(db, tipob, text(employee, tipob2));
    v[261] = code(db, gra, text(employee, grash));
    if (form == CardForm::T2GS)
        v[262] = code(db, uchst, text(employee, uchstep));
    v[263] = code(db, nv, text(employee, namstep));
    // marital statuses are the list that the employee's card picks them from
    v[264] = code(db, semp, text(employee, sempol));
    // Each call must pair a code field with the name field of the same speciality, since the name
    // is searched only when the code is empty.
    v[265] = specialityCode(db, employee, nospe1, spedip1);
    v[266] = specialityCode(db, employee, nospe2, spedip2);
    v[267] = specialityCode(db, employee, nospe3, nauch);
    v[268] = code(db, mro, text(employee, mrosh));
}

/// The first language is the first row; the second, the first row whose language is not the first's or the
/// beginning of it, letter case counting.
void languages(Values& v, const Store& db, int employee)
{
    const std::vector<Row> rows = employeeRows(db, jazik::detail.nn, employee);
    const QString firstLanguage = rows.empty() ? QString() : text(rows.front(), jazik::jazz);
    // With "English (fluent)" first, a later "English" is passed over, but with "English" first,
    // "English (fluent)" counts as second. The first row matches itself, so the search can begin
    // there, and a blank language is passed over too.
    const auto second =
        std::ranges::find_if(rows, [&](const Row& row) { return !firstLanguage.startsWith(text(row, jazik::jazz)); });
    // A null row blanks all three fields. The pointers lead into rows, which must stay alive and
    // unchanged until both calls are done.
    const auto put = [&v](const Row* row, int name, int level, int code) {
        v[name] = row ? text(*row, jazik::jazz) : QString();
        v[level] = row ? text(*row, jazik::uroven) : QString();
        v[code] = row ? text(*row, jazik::njaz) : QString();
    };
    put(rows.empty() ? nullptr : &rows.front(), 206, 207, 253);
    put(second == rows.end() ? nullptr : &*second, 251, 252, 254);
}

/// The main profession is the first row marked so, the other the first one not marked; without a mark the first
/// row is the main one and there is no other.
void professions(Values& v, const Store& db, int employee)
{
    const std::vector<Row> rows = employeeRows(db, profes::detail.nn, employee);
    const auto marked = [](bool main) { return [main](const Row& row) { return row[profes::kl] == main; }; };
    const auto mainRow = std::ranges::find_if(rows, marked(true));
    // With marks no, yes, no the second row is main and the first is the other; with no marks at
    // all the first row is main.
    const Row* main = mainRow != rows.end() ? &*mainRow : rows.empty() ? nullptr : &rows.front();
    const Row* other = nullptr;
    // Without this test an unmarked list would give its first row as both the main profession and
    // the other one.
    if (mainRow != rows.end()) {
        const auto otherRow = std::ranges::find_if(rows, marked(false));
        other = otherRow == rows.end() ? nullptr : &*otherRow;
    }
    const auto put = [&v](const Row* row, int name, int code, int kind) {
        v[name] = row ? text(*row, profes::prof) : QString();
        v[code] = row ? text(*row, profes::nprof) : QString();
        v[kind] = row ? text(*row, profes::klprof) : QString();
    };
    put(main, 229, 255, 257);
    put(other, 230, 256, 258);
}

void seniority(Values& v, const Store& db, const Row& employee, const CardRun& run)
{
    const CardSeniority s =
        cardSeniority(cardJob(employee), servicePeriods(db, employee[nfam]), run.cardDate, run.release);
    // The nesting of the loops is the numbering: general takes 232 to 234, continuous 235 to 237,
    // enterprise 238 to 240, each as days, months, years. A further length would run into 241,
    // which personal fills.
    int field = 232;
    for (const Length& length : {s.general, s.continuous, s.enterprise})
        for (int part : {length.days, length.months, length.years})
            v[field++] = QString::number(part);
}

} // namespace

office::NumberedValues cardValues(const Store& db, const Row& employee, const Row& organisation, const CardRun& run)
{
    Values values;
    contract(values, employee, organisation, run);
    personal(values, employee, run);
    education(values, employee);
    codes(values, db, employee, run.form);
    languages(values, db, employee[nfam]);
    professions(values, db, employee[nfam]);
    seniority(values, db, employee, run);
    // For V28 number 1000 is not assigned; otherwise it takes the stamp from the first settings
    // row.
    if (run.release != Release::V28)
        values[1000] = text(db.first(nast::table), nast::grif);
    return values;
}

CardHiring cardHiring(const Store& db, const Row& employee)
{
    const Row first = db.first(rowsWith(perev::detail.nn, employee[nfam]).where(perev::fir == true));
    // Department and position fall back separately, so one may come from the transfer and the
    // other from the current row. Pay depends only on whether a transfer was found: a blank perokl
    // is not replaced by okl. Both pay figures are read from the employee's row, not the
    // transfer's.
    const QString department = first ? text(first, perev::oldotd) : QString();
    const QString position = first ? text(first, perev::olddol) : QString();
    return {.department = department.isEmpty() ? text(employee, spod) : department,
            .position = position.isEmpty() ? text(employee, doltru) : position,
            .salary = employee.value(first ? perokl : okl),
            .allowance = employee.value(first ? pernad : nadrub),
            .basis = text(employee, osnov)};
}

} // namespace tarvel::employees
