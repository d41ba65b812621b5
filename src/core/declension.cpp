/*
 * Declines Russian surnames and other words for persons by their endings. `declinedBy` takes the
 * first rule of a table that fits both gender and ending, so the order of the rules, and of the
 * tables in `declinedSurname`, decides the result. `padegfam` settles the gender first, then
 * declines each half of the surname. A word that no rule fits keeps its nominative in all five
 * cases.
 */
#include "core/declension.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <span>

namespace tarvel {

namespace {

/// In a word of this gender, the letters that the pattern matches at the end give way to the five endings.
struct Rule {
    Gender gender; // Unknown: either
    const char* pattern;
    std::array<const char*, 5> endings;
};

using enum Gender;

constexpr Rule possessives[] = {
    {Male, "(?<=..[оеё]в|..[иы]н)", {"а", "у", "а", "ым", "е"}},
    {Female, "(?<=..[оеё]в|..[иы]н)а", {"ой", "ой", "у", "ой", "ой"}},
};

// Narrow endings stand before broad ones: "Городской" must meet the first rule to give
// "Городским", since the third would add "ым". Three letters must precede the ending, so a man's
// "Цой" falls through to the nouns and becomes "Цоя".
constexpr Rule adjectives[] = {
    {Male, "(?<=..[гкх])[ио]й|(?<=..[жшчщ])ой", {"ого", "ому", "ого", "им", "ом"}},
    {Male, "(?<=..[жшчщн])ий", {"его", "ему", "его", "им", "ем"}},
    {Male, "(?<=...)[ыо]й", {"ого", "ому", "ого", "ым", "ом"}},
    {Female, "(?<=..[жшчщ])ая", {"ей", "ей", "ую", "ей", "ей"}},
    {Female, "(?<=...)ая", {"ой", "ой", "ую", "ой", "ой"}},
    {Female, "(?<=...)яя", {"ей", "ей", "юю", "ей", "ей"}},
};

// The rules for "и" before "я" or "й" precede the general ones: "Мария" gives the dative "Марии",
// not "Марие". Words ending in a consonant, "й" or "ь" decline for Male alone, so a woman's
// "Мельник" stays as it is.
constexpr Rule nouns[] = {
    {Unknown, "(?<=[гкх])а", {"и", "е", "у", "ой", "е"}}, {Unknown, "(?<=[жшчщ])а", {"и", "е", "у", "ей", "е"}},
    {Unknown, "(?<=ц)а", {"ы", "е", "у", "ей", "е"}},     {Unknown, "(?<=[бвдзлмнпрстф])а", {"ы", "е", "у", "ой", "е"}},
    {Unknown, "(?<=и)я", {"и", "и", "ю", "ей", "и"}},     {Unknown, "(?<=.)я", {"и", "е", "ю", "ей", "е"}},
    {Male, "(?<=и)й", {"я", "ю", "я", "ем", "и"}},        {Male, "(?<=.)[йь]", {"я", "ю", "я", "ем", "е"}},
    {Male, "(?<=.[жшчщц])", {"а", "у", "а", "ем", "е"}},  {Male, "(?<=.[бвгдзклмнпрстфх])", {"а", "у", "а", "ом", "е"}},
};

QRegularExpressionMatch matchEnding(const QString& word, const QString& pattern)
{
    // A name is declined in a dozen patterns or more, each of which takes longer to compile than to match. Kept for
    // each thread, since one expression may not be matched on two threads at once.
    thread_local QHash<QString, QRegularExpression> compiled;
    auto found = compiled.find(pattern);
    // The group makes `$` bind every alternative; without it "ич|оглы" would also find "ич" in
    // mid-word.
    if (found == compiled.end())
        found = compiled.insert(pattern, QRegularExpression("(?:" + pattern + ")$"));
    return found->match(word.toLower());
}

bool endsIn(const QString& word, const QString& pattern)
{
    return matchEnding(word, pattern).hasMatch();
}

std::optional<CaseForms> declinedBy(std::span<const Rule> rules, const QString& word, Gender gender)
{
    for (const Rule& rule : rules) {
        // An unknown gender leaves only the rules marked Unknown.
        if (rule.gender != Unknown && rule.gender != gender)
            continue;
        const QRegularExpressionMatch ending = matchEnding(word, rule.pattern);
        if (!ending.hasMatch())
            continue;
        CaseForms forms;
        // What a lookbehind sees is no part of the match, so `capturedStart` is where the stem
        // ends: 6 in "Иванова", giving "Иванов" + "ой". In a man's "Иванов" the match is empty and
        // nothing is cut.
        std::ranges::transform(rule.endings, forms.begin(), [&](const QString& added) {
            return word.left(ending.capturedStart()) + (word.isUpper() ? added.toUpper() : added);
        });
        return forms;
    }
    return std::nullopt;
}

CaseForms declinedSurname(const QString& word, Gender gender)
{
    // Comes first because the noun rules would turn a man's "Черных" into "Черныха". The
    // possessives likewise precede the nouns, which would give "Ивановом" instead of "Ивановым".
    if (endsIn(word, "..[иы]х")) // Черных, Долгих
        return undeclined(word);
    if (const auto forms = declinedBy(possessives, word, gender))
        return *forms;
    return declinedBy(adjectives, word, gender).value_or(declinedNoun(word, gender));
}

} // namespace

// The third part runs to the end of the text, so a patronymic such as "Гасан оглы" stays whole for
// `guessedGender`.
FullName FullName::split(const QString& text)
{
    const QString words = text.simplified();
    return {words.section(' ', 0, 0), words.section(' ', 1, 1), words.section(' ', 2)};
}

QString FullName::forSignature() const
{
    QString text = surname;
    for (const QString& part : {firstName, patronymic}) {
        if (!part.isEmpty())
            text += ' ' + part.left(1) + '.';
    }
    return text;
}

CaseForms undeclined(const QString& word)
{
    return {word, word, word, word, word};
}

CaseForms operator+(const CaseForms& left, const CaseForms& right)
{
    CaseForms forms;
    std::ranges::transform(left, right, forms.begin(), [](const QString& first, const QString& second) {
        return (first + ' ' + second).trimmed();
    });
    return forms;
}

// The patronymic is asked first: in "Цой Анна Ивановна" it tells Female, where the surname's "ой"
// alone would tell Male.
Gender guessedGender(const FullName& name)
{
    if (endsIn(name.patronymic, "ич|оглы"))
        return Male;
    if (endsIn(name.patronymic, "[вч]на|кызы") || endsIn(name.surname, "[оеё]ва|[иы]на|ая"))
        return Female;
    return endsIn(name.surname, "[оеё]в|[иы]н|[иыо]й") ? Male : Unknown;
}

CaseForms padegfam(const FullName& name, Gender gender)
{
    if (gender == Unknown)
        gender = guessedGender(name);

    // Each half of a double surname declines on its own.
    std::array<QStringList, 5> halves;
    for (const QString& half : name.surname.split('-')) {
        const CaseForms forms = declinedSurname(half, gender);
        // Regroups the forms by case: for a man's "Иванов-Петров" the first list collects
        // "Иванова" and "Петрова", joined below into the genitive.
        for (size_t at = 0; at < forms.size(); ++at)
            halves[at] += forms[at];
    }
    CaseForms forms;
    std::ranges::transform(halves, forms.begin(), [](const QStringList& parts) { return parts.join('-'); });
    return forms;
}

CaseForms declinedNoun(const QString& word, Gender gender)
{
    return declinedBy(nouns, word, gender).value_or(undeclined(word));
}

CaseForms declinedAdjective(const QString& word, Gender gender)
{
    return declinedBy(adjectives, word, gender).value_or(undeclined(word));
}

} // namespace tarvel
