#pragma once

#include "screens/desk.h"
#include "ui/binding.h"
#include "ui/dialog.h"

#include <list>
#include <map>

namespace tarvel::app {

/// A form over fields of any of the one-row tables. Each change is written at once, and holds on this workstation
/// when the form closes.
class SettingsDialog : public Dialog {
public:
    SettingsDialog(Desk& desk, const QString& name, const QString& title);

    Desk& desk() const { return m_desk; }

    Editor& field(const AnyField& field, const QString& caption);
    /// The editors of one row of a table that has several, such as an organisation's requisites: the first that
    /// `rows` finds. The other fields of the table stay on its first row.
    Binding& rowAmong(const Query& rows);
    /// A number of days inside a sentence, its box named as `after` says, or as `named` where several boxes share
    /// those texts.
    Item days(const QString& before, const Field<int>& days, const QString& after, const QString& named = {});
    /// A box that never shows what is stored. `store` is given the typed text, or an empty one to erase the secret.
    Editor& secret(const Field<QString>& stored, const QString& caption, std::function<void(const QString&)> store);
    /// The same for a secret that is kept in the vault.
    Editor& sealed(const Field<QString>& stored, const QString& caption);

    /// Shows the form, with "Выход" after `buttons`, until it is closed.
    void edit(const Item& body, const Items& buttons = {});
    /// The same for a form that is left by its close box.
    void editWithoutButtons(const Item& body);
    /// What follows from the settings as the form closes: written before it goes, so that a busy file keeps it open,
    /// told, rather than ask to try again a close that has happened.
    void writesAsItCloses(Action step) { m_closing = std::move(step); }

protected:
    void done(int result) override;

private:
    struct BoundRow {
        BoundRow(Desk& desk, const Query& query) : rows(desk.db, query), binding(rows, desk.marks()) {}

        Selection rows;
        Binding binding;
    };

    Binding& bindingOf(const Table& table);
    std::vector<const Binding*> bindings() const;
    void runAndApply();

    Desk& m_desk;
    std::map<const Table*, BoundRow> m_bound;
    std::list<BoundRow> m_boundAmong;
    Action m_closing;
};

/// A switch with a line under it that says what it does.
Item explained(const Item& setting, const QString& explanation);

} // namespace tarvel::app
