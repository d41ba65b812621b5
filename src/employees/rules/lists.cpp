/*
 * Turns the journal's state into a filter and an order for the employee table. listOf decides by
 * the kind first and by the code second; orderOf follows the same state and needs the same release
 * flag. A search code is a position in criteria, so the sequence of that list is part of the
 * meaning of the codes.
 */
#include "employees/rules/lists.h"

#include "data/hr.h"

namespace tarvel::employees {

using namespace sotr;

// The first entry has code 5 and the tenth code 14. An entry inserted in the middle would shift
// every later code and change which ten remain in release 2.8.
std::vector<Criterion> criteria(bool isRelease28)
{
    using enum Criterion::Match;
    std::vector<Criterion> all{
        {"фамилии", {&family}, Begins},
        {"имени", {&name}, Begins},
        {"отчеству", {&name1}, Begins, true},
        {"табельному номеру", {&tn}, Begins},
        {"структурному подразделению", {&spod}, Begins},
        {"должности", {&doltru}, Begins, true},
        {"телефону", {&tel, &tel1, &mob, &dtel}, Begins},
        {"ИНН", {&inn}, Begins},
        {"улице", {&mregul, &mproul}, Contains},
        {"e-mail", {&email}, Contains},
        {"характеру работы", {&hara}, Contains},
        {"типу места работы", {&tmrtru}, Contains},
        {"условиям труда", {&usltrud}, Contains},
        {"месту служ.помещ.", {&merab}, Contains},
        {"обязанностям", {&objaz}, Contains},
    };
    if (isRelease28)
        all.resize(10);
    return all;
}

Filter foundBy(const Criterion& criterion, const QString& text, const QString& branch)
{
    // Starts from no row, because each field widens the result by "or"; a start from every row
    // would make the search find everything.
    Filter any = noRow();
    for (const Field<QString>* field : criterion.fields) {
        if (criterion.match == Criterion::Match::Contains)
            any = any || contains(*field, text);
        else
            any = any || (!isEmpty(*field) && agreesAtStart(upperCase(*field), text.trimmed().toUpper()));
    }
    return !his && ofBranch(branch) && any;
}

namespace {

std::optional<Criterion> criterionOf(int code, bool isRelease28)
{
    const std::vector<Criterion> all = criteria(isRelease28);
    // Code 14 gives index 9, the last one in release 2.8; code 15 gives 10 and has no criterion
    // there. The sex codes give negative indexes.
    const int index = code - ListState::FirstCriterion;
    if (index < 0 || index >= int(all.size()))
        return std::nullopt;
    return all[index];
}

} // namespace

Filter listOf(const ListState& state, const QString& branch, bool isRelease28)
{
    // The history and the dismissed list return at once, so a code or text left from a search does
    // not affect them.
    switch (state.kind) {
    case ListState::Kind::History: return historyOf(state.employee, branch);
    case ListState::Kind::Dismissed: return dismissed(branch);
    case ListState::Kind::Working: break;
    }
    if (state.code == ListState::Men)
        return working(branch) && beginsExactlyWith(pol, "муж");
    if (state.code == ListState::Women)
        return working(branch) && beginsExactlyWith(pol, "жен");
    if (const std::optional<Criterion> criterion = criterionOf(state.code, isRelease28))
        return foundBy(*criterion, state.text, branch);
    // Reached by AllRecords, by EitherSex and by a code that has no criterion in this release.
    return working(branch);
}

std::optional<Order> orderOf(const ListState& state, bool isRelease28)
{
    if (state.kind == ListState::Kind::History)
        return Order(tn);
    if (state.kind == ListState::Kind::Dismissed || state.code == ListState::AllRecords)
        return Order(family);
    if (state.code == ListState::Men || state.code == ListState::Women || state.code == ListState::EitherSex)
        return std::nullopt;
    const std::optional<Criterion> criterion = criterionOf(state.code, isRelease28);
    if (criterion && criterion->keepsOrder)
        return std::nullopt;
    return Order(family);
}

} // namespace tarvel::employees
