#pragma once

#include <QString>

#include <array>

namespace tarvel {

/// Genitive, dative, accusative, instrumental and prepositional, always in this order.
using CaseForms = std::array<QString, 5>;

enum class Gender { Unknown, Male, Female };

struct FullName {
    /// Splits at runs of blanks into the surname, the first name and the rest.
    static FullName split(const QString& text);

    /// "Иванов И. П.", with initials only for the parts that are there.
    QString forSignature() const;

    QString surname;
    QString firstName;
    QString patronymic;
};

/// A word that stands in the nominative in every case.
CaseForms undeclined(const QString& word);
/// Puts phrases together case by case, with one blank between those that are not empty.
CaseForms operator+(const CaseForms& left, const CaseForms& right);

/// The gender that the patronymic tells, or else the surname's ending; Unknown where neither does.
Gender guessedGender(const FullName& name);

/// Declines the surname by its ending; one that does not decline stays as it is. An unknown gender is told from the
/// patronymic, or else from the surname itself.
CaseForms padegfam(const FullName& name, Gender gender);

/// The regular declension of a word that names a person. It knows no exceptions, which is what dictionaries are for.
CaseForms declinedNoun(const QString& word, Gender gender);
CaseForms declinedAdjective(const QString& word, Gender gender);

} // namespace tarvel
