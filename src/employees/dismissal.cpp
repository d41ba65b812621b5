/*
 * Runs the dialog that dismisses the list's current employee. Its fields start from a proposal
 * worked out beforehand; accepting collects the edited values, checks them, passes them to
 * `dismiss` and then refreshes the list.
 */
#include "employees/dismissal.h"

#include "data/hr.h"
#include "employees/card_pages.h"
#include "employees/rules/dismissal.h"
#include "employees/staff/pickers.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/editor.h"

namespace tarvel::employees {

void vvspso(Desk& desk, Selection& employees)
{
    // The id is read before the dialog opens, so the dismissal goes to the employee the proposal
    // was made for.
    const RowId id = employees.currentId();
    const Dismissal proposed = proposedDismissal(desk, employees.current());

    Dialog dialog("vvspso", "Увольнение сотрудника");
    Editor& duvol = input("Дата увольнения", proposed.duvol).required();
    // Not bound, so not coloured by itself as a field filled from a directory.
    Editor& osuvol = input("Основание увольнения", proposed.osuvol).required().wide(60).tinted(desk.marks().directory);
    osuvol.pickedBy([&desk, &osuvol] {
        // With no ground chosen, the text already in the field stands.
        if (const std::optional<QString> ground = chooseGround(desk))
            osuvol.set(*ground);
    });
    Editor& npruvol = input("№ приказа на увольнение", proposed.npruvol).required().wide(16);
    Editor& dapruv = input("Дата приказа на увольн.", proposed.dapruv);
    Editor& vacancy = input("Создать вакансию", proposed.createsVacancy);

    const auto dismissNow = [&] {
        // `proposedNumber` comes from the proposal, not from a field, so `dismiss` gets both the
        // number first offered and the one finally entered.
        const Dismissal dismissal{.duvol = duvol.get<Date>(),
                                  .osuvol = osuvol.get<QString>(),
                                  .npruvol = npruvol.get<QString>(),
                                  .dapruv = dapruv.get<Date>(),
                                  .createsVacancy = vacancy.get<bool>(),
                                  .proposedNumber = proposed.proposedNumber};
        // Checked ahead of `dismiss`, so an incomplete form changes nothing and reports false.
        if (!isComplete(dismissal)) {
            notice("Заполните ВСЕ поля!", 3);
            return false;
        }
        dismiss(desk, id, dismissal, personnelTables());
        employees.refresh();
        return true;
    };
    Button& confirm =
        dialog.acceptButton("Уволить", dismissNow).writes().withIcon("person-x").enabledIf(employees.access().edit);
    dialog.setContent(Form{{duvol}, {osuvol}, {npruvol}, {dapruv}, {vacancy}}, {confirm});
    dialog.run();
}

} // namespace tarvel::employees
