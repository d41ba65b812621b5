/*
 * Shows the groups and their users as a tree, and passes each action to the account dialogs or to
 * removeAccount. A line stores only the id of its row, so an action first reads the row afresh
 * through current(). After an action reload() rebuilds the whole tree, selecting the id that a
 * dialog returned or, given 0, the line that was current before.
 */
#include "app/accounts_editor.h"

#include "app/account_dialogs.h"
#include "app/accounts.h"
#include "core/text.h"
#include "data/users.h"
#include "ui/dialog.h"
#include "ui/theme.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace tarvel::app {

namespace {

// The parent column is what tells the two kinds apart: saveGroup writes treeRoot there, while a
// user has the key of a group.
bool isGroup(const Row& account)
{
    return account.text(login9::parent) == treeRoot;
}

class AccountsEditor : public Dialog {
public:
    explicit AccountsEditor(Workstation& ws) : Dialog("accounts", "Пользователи и права"), m_ws(ws)
    {
        m_tree.setAccessibleName("Группы и пользователи");
        m_tree.setHeaderLabels({"Имя", "Интерфейс", "Пароль", "Описание"});
        m_tree.header()->resizeSection(0, 300);
        m_tree.header()->resizeSection(1, 140);
        m_tree.setExpandsOnDoubleClick(false);
        // An exception must not escape from a Qt slot, hence the attempt around the edit.
        // Expanding on a double click is switched off above because the gesture means editing
        // here.
        connect(&m_tree, &QTreeWidget::itemDoubleClicked, this, [this] { attempt([this] { editCurrent(); }); });

        setContent(Item(m_tree).stretched(),
                   {button("Новый пользователь", [this] { addUser(); }).withIcon("person-plus"),
                    button("Новая группа", [this] { reload(editGroup(m_ws, {})); }).withIcon("people"),
                    button("Изменить", [this] { editCurrent(); }).withIcon("pencil"),
                    button("Удалить", [this] { removeCurrent(); }).writes().withIcon("trash"), Stretch{},
                    closeButton()});
        setPreferredSize(780, 480);
        reload(0);
    }

private:
    // Gives 0 when no line is current. The actions therefore test the row they get from current()
    // before they use it.
    RowId currentId() const
    {
        return m_tree.currentItem() ? m_tree.currentItem()->data(0, Qt::UserRole).toLongLong() : 0;
    }
    Row current() const { return m_ws.db.row(login9::table, currentId()); }

    QTreeWidgetItem* addLine(QTreeWidgetItem* parent, const Row& account, RowId wanted)
    {
        // Constructing the item with a parent appends it there and gives the parent ownership, so
        // lines appear in the order of the queries.
        auto* line = new QTreeWidgetItem(parent, {account.text(login9::text)});
        line->setData(0, Qt::UserRole, account.id());
        line->setIcon(0, icon(isGroup(account) ? "people" : "person"));
        if (!isGroup(account)) {
            // Level "2" reads index 1. An index outside the list yields an empty text, so an odd
            // value in levv leaves the cell blank.
            line->setText(1, levelNames().value(leadingNumber(account[login9::levv]) - 1));
            line->setText(2, m_ws.db.exists(passwordOf(account)) ? "задан" : "не задан");
            line->setText(3, account.text(login9::opis));
        }
        // The first line added becomes current as a fallback, and the wanted one takes over when
        // it is reached. If the wanted row is gone, the selection thus rests on the first line.
        if (account.id() == wanted || !m_tree.currentItem())
            m_tree.setCurrentItem(line);
        return line;
    }

    /// With 0 the current line stays current.
    void reload(RowId wanted)
    {
        // The current id has to be read before clear(), which deletes the items.
        wanted = wanted ? wanted : currentId();
        m_tree.clear();
        QHash<QString, QTreeWidgetItem*> groups;
        for (const Row& group : m_ws.db.rows(login9::groups().orderedBy(login9::text)))
            groups[group.text(login9::key)] = addLine(m_tree.invisibleRootItem(), group, wanted);
        // Groups are added first so that each user can find the line of its parent. A user whose
        // parent matches no group is put at the top level and stays reachable.
        for (const Row& user : m_ws.db.rows(login9::users().orderedBy(login9::text)))
            addLine(groups.value(user.text(login9::parent), m_tree.invisibleRootItem()), user, wanted);
        m_tree.expandAll();
    }

    void addUser()
    {
        // A user needs a group, so with none present the group dialog comes first. If it is
        // cancelled the tree may still be empty, and the test below ends the action.
        if (!m_ws.db.exists(login9::groups()))
            reload(editGroup(m_ws, {}));
        const Row chosen = current();
        if (!chosen)
            return;
        m_ws.log("новый пользователь");
        // The new user is offered the group at hand: the key of a selected group, or the parent of
        // a selected user. With group "5_" or one of its members selected, both ways give "5_".
        reload(editUser(m_ws, {}, chosen.text(isGroup(chosen) ? login9::key : login9::parent)));
    }

    void editCurrent()
    {
        const Row account = current();
        if (isGroup(account)) {
            editGroup(m_ws, account);
        } else if (account) {
            m_ws.log("редактирование пользователя - " + account.text(login9::text));
            editUser(m_ws, account, {});
        }
        reload(0);
    }

    void removeCurrent()
    {
        const Row account = current();
        const QString name = account.text(login9::text);
        const QString question = isGroup(account) ? "Удалить группу «%1»?" : "Удалить пользователя «%1»?";
        if (!account || !ask("Удаление", question.arg(name)))
            return;
        // The row and the name were read beforehand, so they can still be used once the account is
        // gone. If the removal throws, neither the log entry nor the reload is reached.
        removeAccount(m_ws, account.id());
        if (!isGroup(account))
            m_ws.log("удаление пользователя - " + name);
        // The current line still carries the removed id, which no new line matches, so the first
        // line becomes current.
        reload(0);
    }

    Workstation& m_ws;
    QTreeWidget& m_tree = *new QTreeWidget;
};

} // namespace

void editAccounts(Workstation& ws)
{
    AccountsEditor{ws}.run();
}

} // namespace tarvel::app
