/*
 * Finds the case forms of a position or a person's name in the stored dictionaries, and turns a
 * set of forms into values for a row. A position takes one lookup, while a full name joins what
 * padegfam makes of the surname with separate lookups of the first name and the patronymic.
 * CaseFields pairs forms with fields by their place in the array.
 */
#include "data/dictionaries.h"

#include "store/store.h"

namespace tarvel {

namespace {

CaseForms lookUp(const Store& db, const DictionaryWord& dictionary, const QString& word)
{
    if (word.trimmed().isEmpty())
        return {};
    const Row entry = db.first(from(dictionary.nominative.table()).where(equalsInAnyCase(dictionary.nominative, word)));
    if (!entry)
        return undeclined(word.trimmed());
    CaseForms forms;
    std::ranges::transform(dictionary.forms, forms.begin(), [&](const AnyField& form) { return entry.text(form); });
    return forms;
}

} // namespace

Values CaseFields::filledWith(const CaseForms& forms) const
{
    // An empty row has no text in any field, so every field counts as a gap and gets its form.
    return gapsFilledWith(forms, Row());
}

Values CaseFields::gapsFilledWith(const CaseForms& forms, const Row& row) const
{
    Values values;
    for (size_t at = 0; at < fields.size(); ++at) {
        if (row.text(*fields[at]).isEmpty())
            values.emplace_back(*fields[at], forms[at]);
    }
    return values;
}

DictionaryWord::DictionaryWord(const Table& table, const char* name) : nominative(table, name)
{
    for (int form = 1; form <= int(CaseForms().size()); ++form)
        forms.emplace_back(table, (name + QByteArray::number(form)).constData());
}

CaseForms declinedPosition(const Store& db, const QString& position)
{
    return lookUp(db, adolnames::nam, position);
}

CaseForms declinedName(const Store& db, const FullName& name, Gender gender)
{
    const DictionaryWord& patronymics = gender == Gender::Female ? amenfirstnames::bname : amenfirstnames::sname;
    return padegfam(name, gender) + lookUp(db, amenfirstnames::name, name.firstName)
           + lookUp(db, patronymics, name.patronymic);
}

} // namespace tarvel
