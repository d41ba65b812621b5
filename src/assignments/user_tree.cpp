/*
 * Lets a person be picked from a tree of groups and users and writes the choice into an
 * assignment. executorPicker makes the Pick that the grid runs; it opens chooseUser and stores the
 * code and the name of the result. ispoln77 and ispoln2 differ only in the pair of fields they
 * fill. The record id kept on each user's item leads from the tree back to the database.
 */
#include "assignments/directories.h"
#include "data/assignments.h"
#include "data/users.h"
#include "ui/dialog.h"

#include <QTreeWidget>

#include <memory>

// An assignment's executors are chosen among the program's users.

namespace tarvel::assignments {

namespace {

// Set on the items of users only. Its absence is how a group is told from a person.
constexpr int userIdRole = Qt::UserRole;

QTreeWidgetItem* node(const Row& row, const QString& picture)
{
    auto* item = new QTreeWidgetItem({row.text(login9::text)});
    item->setIcon(0, icon(picture));
    return item;
}

QTreeWidget* userTree(const Store& db)
{
    auto tree = std::make_unique<QTreeWidget>(); // until the dialog takes it: a read below may throw
    tree->setAccessibleName("Группы и пользователи");
    tree->setHeaderHidden(true);
    QHash<QString, QTreeWidgetItem*> groups;
    // Groups have to come first, because each user is hung under the item found by the group's
    // key. A user whose parent is not among them goes under the invisible root and appears at the
    // top level.
    for (const Row& group : db.rows(login9::groups()))
        tree->addTopLevelItem(groups[group.text(login9::key)] = node(group, "people"));
    for (const Row& user : db.rows(login9::users())) {
        QTreeWidgetItem* item = node(user, "person");
        item->setData(0, userIdRole, user.id());
        groups.value(user.text(login9::parent), tree->invisibleRootItem())->addChild(item);
    }
    tree->expandAll();
    return tree.release();
}

Row chooseUser(Desk& desk, const QString& name)
{
    desk.log("пользователи");
    Dialog dialog(name, "Выбор исполнителя");
    QTreeWidget* tree = userTree(desk.db);
    Row chosen;
    Button& take = dialog.acceptButton("Ввод", [&] {
        // value(0) gives null when nothing is selected. A group has no stored id, so its lookup is
        // made with 0. When no row comes out, the notice is shown and the false result refuses the
        // choice.
        const QTreeWidgetItem* item = tree->selectedItems().value(0);
        chosen = item ? desk.db.row(login9::table, item->data(0, userIdRole).toLongLong()) : Row();
        if (!chosen)
            notice("Выберите пользователя");
        return bool(chosen);
    });
    // On a user a double click presses the button, so it passes the same check. On a group it only
    // expands or collapses the branch.
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &take, [&take](const QTreeWidgetItem* item) {
        if (item->data(0, userIdRole).isValid())
            take.click();
    });
    dialog.setContent(tree, {take});
    dialog.setPreferredSize(420, 460);
    return dialog.run() ? chosen : Row();
}

Pick executorPicker(Desk& desk, const QString& name, const Field<QString>& code, const Field<QString>& text)
{
    return [&desk, name, &code, &text](Selection& target) {
        // Taken before the dialog opens, so the choice goes to the record the picking began on,
        // even if the current row changes meanwhile.
        const RowId assignment = target.currentId();
        // Code and name are written together because both are searched: ownAssignments matches the
        // code, the executor box the name. Giving up the dialog yields an empty row and writes
        // nothing.
        if (const Row user = chooseUser(desk, name))
            target.write(assignment, {{code, user.text(login9::lvv)}, {text, user.text(login9::text)}});
    };
}

} // namespace

Pick ispoln77(Desk& desk)
{
    return executorPicker(desk, "ispoln77", poruch::nispol1, poruch::ispol1);
}

Pick ispoln2(Desk& desk)
{
    return executorPicker(desk, "ispoln2", poruch::nispol2, poruch::ispol2);
}

} // namespace tarvel::assignments
