/*
 * Builds the rows for the kinship, language, proficiency and profession directories. Each function
 * returns a new vector in the order written here. The rows refer to fields that the header
 * initialises after the table taking the function, so they can be built only once those fields
 * exist.
 */
#include "data/hr_personal.h"

namespace tarvel {

namespace {

// Puts each pair under the caller's own fields: with those of spja1, {"045", "Английский"} becomes
// a row with nn "045". Codes stay text, which keeps the leading zero.
std::vector<Values> coded(const Field<QString>& code, const Field<QString>& name,
                          std::initializer_list<std::pair<const char*, const char*>> entries)
{
    std::vector<Values> rows;
    for (const auto& [number, text] : entries)
        rows.push_back({{code, QString(number)}, {name, QString(text)}});
    return rows;
}

} // namespace

std::vector<Values> rodd::firstRows()
{
    std::vector<Values> rows;
    // This directory has no code column, so coded() does not fit.
    for (const char* degree : {"муж", "жена", "сын", "дочь", "отец", "мать", "брат", "сестра"})
        rows.push_back({{nam, QString(degree)}});
    return rows;
}

std::vector<Values> spja1::firstRows()
{
    return coded(nn, nam,
                 {{"045", "Английский"},
                  {"481", "Немецкий"},
                  {"753", "Французский"},
                  {"230", "Испанский"},
                  {"235", "Итальянский"},
                  {"315", "Китайский"},
                  {"570", "Русский"}});
}

std::vector<Values> spja2::firstRows()
{
    return coded(
        nn, nam,
        {{"1", "Читает и переводит со словарем"}, {"2", "Читает и может объясняться"}, {"3", "Владеет свободно"}});
}

std::vector<Values> professions::firstRows()
{
    const auto entry = [](const char* code, const char* name, const char* kind) {
        return Values{{nn, QString(code)}, {nam, QString(name)}, {klprof, QString(kind)}};
    };
    // The last name is two adjacent literals joined into one; the space ending the first separates
    // the words.
    return {entry("20336", "Бухгалтер", "служащие"), entry("26541", "Юрисконсульт", "служащие"),
            entry("16199", "Оператор электронно-вычислительных и вычислительных машин", "рабочие"),
            entry("11786", "Гардеробщик", "рабочие"),
            entry("19601",
                  "Электромонтер по ремонту и обслуживанию "
                  "электрооборудования",
                  "рабочие")};
}

} // namespace tarvel
