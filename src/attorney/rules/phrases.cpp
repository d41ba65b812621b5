#include "attorney/rules/phrases.h"

#include "core/words.h"
#include "data/attorney.h"

#include <QRegularExpression>

namespace tarvel::attorney {

namespace {

using namespace dover;

/// Words, and the blanks and hyphens between them: each half of a double surname declines on its own.
QStringList piecesOf(const QString& text)
{
    static const QRegularExpression border("(?<=[ -])|(?=[ -])");
    return text.simplified().split(border, Qt::SkipEmptyParts);
}

bool isCaseOf(const QString& declined, const QString& nominative)
{
    // An ending and a fleeting vowel take up to two letters, three in a long word: Павел, Павла.
    const auto sameStem = [](const QString& form, const QString& word) {
        const qsizetype stem = std::max(word.size() - (word.size() > 5 ? 3 : 2), qsizetype(1));
        return form.startsWith(word.left(stem), Qt::CaseInsensitive);
    };
    return std::ranges::equal(piecesOf(declined), piecesOf(nominative), sameStem);
}

/// The directory puts the nominative into the cases until somebody corrects them.
bool isKnown(const QString& declined, const QString& nominative)
{
    return declined != nominative && isCaseOf(declined, nominative);
}

/// The directory keeps no accusative, but that of a person follows from the two cases that it does keep.
QString accusativeOfWord(const QString& nominative, const QString& genitive)
{
    if (nominative.compare(genitive, Qt::CaseInsensitive) == 0 || (nominative.endsWith("ь") && genitive.endsWith("и")))
        return nominative;
    const std::pair<QString, QString> endings[] = {{"ая", "ую"}, {"яя", "юю"}, {"а", "у"}, {"я", "ю"}};
    for (const auto& [ending, changed] : endings) {
        if (nominative.endsWith(ending))
            return nominative.chopped(ending.size()) + changed;
    }
    return genitive;
}

/// No text when the genitive is not known.
QString accusative(const QString& nominative, const QString& genitive)
{
    QStringList words;
    if (isKnown(genitive, nominative))
        std::ranges::transform(piecesOf(nominative), piecesOf(genitive), std::back_inserter(words), accusativeOfWord);
    return words.join(QString());
}

} // namespace

QString joined(QStringList parts, const QString& separator)
{
    parts.removeAll(QString());
    return parts.join(separator);
}

QString labelled(const QString& label, const QString& value)
{
    return value.isEmpty() ? QString() : label + value;
}

QString orLine(const QString& text)
{
    return text.isEmpty() ? QString(24, u'_') : text;
}

QString uncapitalised(QString text)
{
    if (text.size() > 1 && text[1].isLower())
        text[0] = text[0].toLower();
    return text;
}

QString spelled(Date date)
{
    const bool hasWords = date.year() / 100 == 20 && !yearInWords(date, Release::V29).isEmpty();
    return orLine(hasWords ? dateInWords(date, Release::V29) : dateWithMonthInWords(date));
}

Row passportOf(const Row& record)
{
    const bool typedOver = !record.text(rodfam).isEmpty() && !isCaseOf(record[rodfam], record[fam]);
    return typedOver ? Row() : record;
}

QString whose(const Row& record)
{
    return isKnown(record.text(rodfam), record.text(fam)) ? record.text(rodfam) : QString();
}

QString whom(const Row& record)
{
    const QString name = accusative(record.text(fam), record.text(rodfam));
    const QString position = accusative(record.text(dol), record.text(roddol));
    if (!name.isEmpty() && !position.isEmpty())
        return uncapitalised(position) + " " + name;
    return joined({name.isEmpty() ? "следующее лицо: " + orLine(record.text(fam)) : name,
                   labelled("должность: ", uncapitalised(record.text(dol)))});
}

} // namespace tarvel::attorney
