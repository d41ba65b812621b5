/*
 * Shows a dialog that names who may see a record, in four slots beside its locked creator. The
 * caller's Visibility says which fields hold these names, so the code is tied to no particular
 * register. The Binding joins the inputs to the current record of the Selection.
 */
#include "screens/access_list.h"

#include "data/users.h"
#include "ui/binding.h"
#include "ui/dialog.h"

#include <QLabel>

namespace tarvel {

namespace {

/// Nobody, the groups, the users, and `stored` even if that user has since been removed.
Choices names(const Store& db, const QString& stored)
{
    Choices choices{{"(никто)", ""}};
    for (const Row& group : db.rows(login9::groups().orderedBy(login9::text)))
        choices.emplace_back("Группа: " + group.text(login9::text), group.text(login9::text));
    for (const Row& user : db.rows(login9::users().orderedBy(login9::text)))
        choices.emplace_back(user.text(login9::text), user.text(login9::text));
    // The search compares stored values, not captions, so a group saved under its bare name is
    // found although its caption has a prefix. Only a name that matches no entry is added, and it
    // goes last.
    if (std::ranges::find(choices, toValue(stored), &Choice::value) == choices.end())
        choices.emplace_back(stored, stored);
    return choices;
}

} // namespace

void accessList(Desk& desk, const QString& name, Selection& record, const Visibility& visibility)
{
    Dialog dialog(name, "Доступ к записи");
    Binding fields(record, desk.marks());
    // Each slot builds its own list, because a name kept from a removed user belongs only to the
    // slot that still holds it.
    const auto slot = [&](const Field<QString>& field, const QString& caption) -> Items {
        return {fields.field(field, caption).oneOf(names(desk.db, fields.row()[field]))};
    };
    dialog.setContent(VBox{hint("Пользователь, которому видны только свои записи, увидит эту запись, "
                                "если здесь назван он сам или его группа."),
                           Form{{fields.field(visibility.pop1, "Создатель").locked()},
                                slot(visibility.pop2, "Доступ 1"),
                                slot(visibility.pop3, "Доступ 2"),
                                slot(visibility.pop4, "Доступ 3"),
                                slot(visibility.pop5, "Доступ 4")}},
                      {dialog.closeButton()});
    dialog.setPreferredSize(460);
    dialog.run();
}

} // namespace tarvel
