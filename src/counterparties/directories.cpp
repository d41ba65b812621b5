/*
 * Declares the small directories from which the register's cards and lists fill their fields. Most
 * functions return a Pick, an action that opens a directory and copies the chosen row's values
 * into the record being edited. The kinds directory instead hands its row back to the caller.
 */
#include "counterparties/directories.h"

#include "data/counterparties.h"
#include "data/users.h"

namespace tarvel::counterparties {

std::optional<Row> predspvl(Desk& desk)
{
    return pick(desk, {
                          .name = "predspvl",
                          .title = "Справочник Видов Лиц",
                          .rows = prdspvl::table,
                          .columns = {Column{prdspvl::n, "Код"}.wide(4), Column{prdspvl::nam, "Статус"}.wide(40)},
                          .logText = "справочник видов лиц",
                          .access = Access::readOnly(),
                      });
}

Pick spspopur(Desk& desk)
{
    const Directory forms{
        .name = "spspopur",
        .title = "Справочник Организационно-правовые формы Юридических лиц",
        .rows = from(spspopur::table).orderedBy(spspopur::opf),
        .columns = {Column{spspopur::nn, "Код"}.wide(8),
                    Column{spspopur::opf, "Организационно-правовая форма ЮЛ"}.wide(60)},
        .search = anyContains({spspopur::opf}),
        .deletion = {.noMovesOn = true},
    };
    // The record receives both the code and the wording of the legal form, so the two change
    // together.
    return picking(desk, forms, {{prdspka::nopful, spspopur::nn}, {prdspka::opful, spspopur::opf}});
}

Pick spdolruk(Desk& desk)
{
    return picking(desk, namesDirectory("spdolruk", "Справочник Должностей Руководителей", spdolruk::nam, "Должность"),
                   {{prdspka::dlruk, spdolruk::nam}});
}

Pick spdei(Desk& desk)
{
    return picking(desk, namesDirectory("spdei", "Справочник Оснований", spdei::nam, "Действующий на основании"),
                   {{prdspka::chegg, spdei::nam}});
}

Columns staffColumns()
{
    return {Column{sot::fio, "ФИО"}.wide(28), Column{sot::dol, "Должность"}.wide(16),
            Column{sot::tel, "Телефон"}.wide(17), Column{sot::email, "E-mail"}.wide(22),
            Column{sot::prim, "Примечание"}.wide(16)};
}

Pick vvsotr(Desk& desk)
{
    return [&desk](Selection& contacts) {
        // The number is read when the picker opens, not when it is built, so the list follows the
        // contact that is current at that moment. A person added here gets the same number and so
        // joins that counterparty's staff.
        const int number = contacts.current()[hissto::idd];
        const Directory staff{
            .name = "vvsotr",
            .title = "Контактное лицо",
            .rows = rowsWith(sot::idd, number),
            .columns = staffColumns(),
            .newRow = [number] { return Values{{sot::idd, number}}; },
        };
        picking(desk, staff, {{hissto::sotr, sot::fio}})(contacts);
    };
}

Pick vibispol(Desk& desk)
{
    Directory users = namesDirectory("vibispol", "Выбор ответственного", login9::text, "Пользователь");
    // Users form a tree. Rows directly under its root are left out, and those deeper down can be
    // chosen.
    users.rows = users.rows.where(login9::parent != treeRoot);
    users.access = Access::readOnly();
    // The contact stores the user's displayed name, not an identifier. An empty row gives no
    // values to write.
    return picking(desk, users, [](const Row& user) {
        return user ? Values{{hissto::menager, user.text(login9::text)}} : Values();
    });
}

Editor& checkLength(Editor& editor, const QString& what, const QList<int>& lengths)
{
    // This warns but does not change or reject the text. Outer spaces are not counted, and an
    // empty box has length 0, so it warns too unless 0 is listed. With lengths 10 and 12, a text
    // of 11 characters brings a warning that names 10. The list of lengths must not be empty,
    // because its first element is read.
    return editor.onDone([&editor, what, lengths] {
        if (!lengths.contains(editor.get<QString>().trimmed().size()))
            notice(QString("%1 должен состоять из %2 цифр!").arg(what).arg(lengths.first()), 2);
    });
}

} // namespace tarvel::counterparties
