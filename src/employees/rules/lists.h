#pragma once

#include "store/query.h"

namespace tarvel::employees {

/// An entry of the journal's "Поиск по".
struct Criterion {
    QString caption;
    std::vector<const Field<QString>*> fields; // the row is found when any one of them matches
    enum class Match { Begins, Contains } match;
    /// The list stays in the order that a header has chosen, instead of going back to the surnames.
    bool keepsOrder = false;
};

/// The criteria in the order of the list: fifteen, or in release 2.8 the first ten.
std::vector<Criterion> criteria(bool isRelease28);
/// The working and dismissed employees of the branch that the criterion finds by the text. "Begins" holds when the
/// shorter of the value and the text begins the other, so that "Петрова" finds Петров too; an empty value never
/// matches, and an empty text finds every filled one. "Contains" finds nothing for an empty text. Letter case never
/// counts.
Filter foundBy(const Criterion& criterion, const QString& text, const QString& branch);

/// What the journal lists; it lasts for the run, and the journal opens on it again.
struct ListState {
    enum class Kind { Working, Dismissed, History };
    /// The working list by the sex choice or by a search: codes as the filter codes of the list.
    enum Code { AllRecords = 1, Men = 2, Women = 3, EitherSex = 4, FirstCriterion = 5 };

    Kind kind = Kind::Working;
    int employee = 0; // whose history is shown
    int code = AllRecords;
    QString text; // the search text, trimmed
};

/// The rows of the list that `state` says, within the branch.
Filter listOf(const ListState& state, const QString& branch, bool isRelease28);
/// The order that the list takes when it is set, or none where it keeps the one in force: the sex choice, and the
/// searches by patronymic and position.
std::optional<Order> orderOf(const ListState& state, bool isRelease28);

} // namespace tarvel::employees
