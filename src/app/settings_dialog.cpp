#include "app/settings_dialog.h"

#include "platform/secrets.h"
#include "store/kept_writes.h"
#include "store/pending.h"
#include "store/waiting.h"
#include "ui/messages.h"
#include "ui/typing.h"

#include <QLabel>
#include <QLayout>

namespace tarvel::app {

SettingsDialog::SettingsDialog(Desk& desk, const QString& name, const QString& title)
    : Dialog(name, title), m_desk(desk)
{}

Editor& SettingsDialog::field(const AnyField& field, const QString& caption)
{
    // What a person chose is theirs, as the layout that they arrange is: a busy file only puts it off.
    return bindingOf(field.table())
        .field(field, caption)
        .keptWhileBusy([&db = m_desk.db, &field](const Value& value, const Unwritten& what) {
            keepChosen(db, &field, [&field, value](Store& db) { db.updateFirst({{&field, value}}); }, what);
        });
}

Binding& SettingsDialog::rowAmong(const Query& rows)
{
    return m_boundAmong.emplace_back(m_desk, rows).binding;
}

Item SettingsDialog::days(const QString& before, const Field<int>& days, const QString& after, const QString& named)
{
    return HBox{before, field(days, named.isEmpty() ? after : named).withoutCaption().wide(5), after, Stretch{}};
}

Editor& SettingsDialog::secret(const Field<QString>& stored, const QString& caption,
                               std::function<void(const QString&)> store)
{
    Editor& box = input(caption).password();
    Button& erase = iconButton("x-lg", "Стереть: " + caption.toLower(), [&box, store] {
                        store({});
                        box.set(QString());
                    }).writes();
    bindingOf(stored.table()).follow([&box, &erase, &stored](const Row& row) {
        box.withPlaceholder(row[stored].isEmpty() ? "не задан" : "задан; введите новый, чтобы сменить");
        erase.enabledIf(!row[stored].isEmpty());
    });
    // Kept by what it stores, as a box of a field is, and named by its mask.
    const auto keep = [&db = m_desk.db, &stored, store](const Value& typed, const Unwritten& what) {
        keepChosen(db, &stored, [store, text = fromValue<QString>(typed)](Store&) { store(text); }, what);
    };
    return box.beside(erase)
        .writtenBy([store](const Value& typed) { store(fromValue<QString>(typed)); })
        .keptWhileBusy(keep)
        .typedIsAChoice();
}

Editor& SettingsDialog::sealed(const Field<QString>& stored, const QString& caption)
{
    return secret(stored, caption, [&desk = m_desk, &stored](const QString& typed) {
        desk.db.updateFirst({{stored, Vault(desk.pth.path()).encrypt(typed)}});
    });
}

void SettingsDialog::edit(const Item& body, const Items& buttons)
{
    setContent(body, buttons + Items{Stretch{}, closeButton()});
    runAndApply();
}

void SettingsDialog::editWithoutButtons(const Item& body)
{
    setContent(body);
    runAndApply();
}

void SettingsDialog::done(int result)
{
    // What is typed is written first, as what follows may read it. An end that asks nothing closes it as it is.
    if (m_closing && !endingUnasked()) {
        if (!mayLeave(*this))
            return;
        const auto tell = [this](const Error& error) {
            // An end that came within its wait told nobody: it names the close instead.
            if (endingUnasked())
                noteUnwritten(closeUndone(*this, error.message()));
            else
                showError(error.message());
        };
        try {
            m_closing();
        } catch (const Cancelled&) {
            return; // given up by the person, it stays as it was
        } catch (const Busy& busy) {
            // Once for the request: a box that the press closing it left first may have told of the busy file.
            if (endingUnasked() || !Request::hasTold()) {
                Request::tell();
                tell(busy);
            }
            return; // a later close writes it once the file is free
        } catch (const Error& error) {
            tell(error); // a refusal that lasts would keep it open for good
        }
    }
    Dialog::done(result);
}

std::vector<const Binding*> SettingsDialog::bindings() const
{
    std::vector<const Binding*> all;
    for (const auto& [table, bound] : m_bound)
        all.push_back(&bound.binding);
    for (const BoundRow& bound : m_boundAmong)
        all.push_back(&bound.binding);
    return all;
}

Binding& SettingsDialog::bindingOf(const Table& table)
{
    return m_bound.try_emplace(&table, m_desk, table).first->second.binding;
}

void SettingsDialog::runAndApply()
{
    // What is typed into a settings box is a choice as a tick is, however its box writes it.
    for (const Binding* binding : bindings())
        for (const auto& [editor, field] : binding->editors())
            if (editor)
                editor->typedIsAChoice();
    run();
    m_desk.reloadSettings();
}

Item explained(const Item& setting, const QString& explanation)
{
    QLabel& line = hint(explanation);
    line.setIndent(22); // under the caption of a check box
    const VBox both{setting, line};
    both.layout()->setSpacing(0);
    both.layout()->setContentsMargins(0, 0, 0, 4);
    return both;
}

} // namespace tarvel::app
