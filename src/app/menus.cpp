/*
 * Chooses a menu for the user and builds the pads of the menu bar from the desk's rights and
 * links. Rights are read while the pads are built, so a later change of them shows only in pads
 * built anew. The actions hold references to the desk and its links, so the desk must outlive the
 * menu bar.
 */
#include "app/menus.h"

#include "app/backup_screens.h"
#include "app/help.h"
#include "app/journal_export.h"
#include "app/log_viewer.h"
#include "app/requisites_screen.h"
#include "app/settings_screens.h"
#include "app/start_screens.h"
#include "app/users_list.h"
#include "ui/typing.h"

#include <QApplication>

namespace tarvel::app {

namespace {

using MenuItems = std::vector<MenuItem>;

// Neither text nor action: the missing action is what makes the main window draw a line.
const MenuItem separator;

// A forbidden item keeps its place and text, but its action only warns. simplified() tidies the
// name for that message alone: "Настройка  интерфейса", with its two spaces, is quoted with one.
MenuItem item(const QString& text, bool allowed, Action run)
{
    if (allowed)
        return {text, std::move(run)};
    return {text, [text] {
                warn("Нет доступа", QString("У Вас нет прав для доступа к разделу «%1».").arg(text.simplified()));
            }};
}

MenuItems registers(Menu menu, const Desk& desk)
{
    const Rights& may = desk.rights;
    const Links& to = desk.links;
    // Picks the read-only entry for menu2p and the full one for every other menu. std::cref makes
    // the action refer to the link inside the desk instead of copying it.
    const auto either = [menu](const Links::Entry& full, const Links::Entry& readOnly) {
        return std::cref(menu == Menu::menu2p ? readOnly : full);
    };
    // One of the three rights is enough for the first item: with outgoing open and the others
    // closed, it still opens. The assignments item asks the desk's user, not the menu, whose
    // assignments to show, so the menu passed in should be the one chosen for that same user.
    return {
        separator,
        item("Канцелярия", may.incoming.open || may.outgoing.open || may.internal.open, either(to.v, to.vp)),
        separator,
        item("Поручения", may.assignments.open, either(desk.user.keepsToOwnAssignments() ? to.rp1 : to.rp2, to.rp1p)),
        item("Доверенности", may.attorney.open, either(to.provv3, to.provv3p)),
        item("Исковые заявления", may.claims.open, either(to.ysk, to.yskp)),
        item("Претензии", may.preTrialClaims.open, either(to.pt, to.ptp)),
        item("Жалобы", may.complaints.open, either(to.provv, to.provvp)),
        separator,
        item("Слушания", may.hearings.open, either(to.sl, to.slp)),
        separator,
        item("Коммерческие предложения", may.offers.open, either(to.of, to.ofp)),
        item("Договоры", may.contracts.open, either(to.provv1, to.provv1p)),
    };
}

// These links have no read-only twin to choose, and padsOf leaves the whole pad out for menu2p.
MenuItems directories(const Desk& desk)
{
    const Rights& may = desk.rights;
    const Links& to = desk.links;
    return {
        separator,
        item("Контрагенты", may.counterparties.open, std::cref(to.ka)),
        item("Филиалы", may.branches.open, std::cref(to.fll)),
        item("Сотрудники", may.employees.open, std::cref(to.so)),
        item("Суды", may.courts.open, std::cref(to.su)),
    };
}

MenuItems services(Menu menu, Desk& desk)
{
    const ServiceGrants& may = desk.rights.service;
    // The function pointer is captured by value, since the parameter is gone by the time the item
    // is chosen; the desk is captured by reference.
    const auto open = [&desk](void (*screen)(Desk&)) { return [&desk, screen] { screen(desk); }; };

    MenuItems items{separator, item("Экспорт журналов в MS Excel", may.exportJournals, open(ott)), separator};
    // Only menu1 gets the items for setup, users and backup, each still subject to its own right.
    // The other menus go straight from the export to the help.
    if (menu == Menu::menu1) {
        items.insert(items.end(), {
                                      item("Реквизиты организации", may.requisites, open(rekv)),
                                      item("Изменение имени и пароля", may.users, open(chlog)),
                                      item("Журнал системных событий", may.eventLog, open(syssob)),
                                      separator,
                                      item("Настройка  интерфейса", may.interfaceSettings, open(nast)),
                                      item("Настройка  автозаполнения номеров", may.numbering, open(avtozz)),
                                      item("Настройка оповещений", may.reminders, open(nast1)),
                                      item("Настройка отчетов", may.reports, open(nastot)),
                                      separator,
                                      item("Резервное копирование  базы", may.backup, open(arh0)),
                                      item("Загрузка из резервной копии/предыдущей версии", may.backup, open(za00)),
                                      separator,
                                  });
    }
    // The last two items bypass item(), so no right can withhold them.
    items.push_back({"Помощь", help});
    items.push_back({"О программе", [&desk] { zast(desk.release); }});
    return items;
}

void exitProgram(Desk& desk)
{
    // What is typed where the person is goes first, as before a button's act: a value refused, or kept back by a busy
    // file, is asked about once, by its box, rather than told and then asked about again as the windows close.
    if (QWidget* const focus = QApplication::focusWidget(); focus && !finishTyping(*focus->window()))
        return;
    // Closing goes through the main window's closeEvent, which may still keep the program running,
    // when a window will not close or a write is refused.
    if (ask("Выход", "Выйти из программы?"))
        desk.workspace.window()->close();
}

} // namespace

// The order decides where several tests hold: a user who only reads gets menu2p even if they also
// administer. Operators come last, split by whether they keep to their own assignments. A caller
// must be ready for no menu at all.
std::optional<Menu> menuOf(const User& user)
{
    if (user.onlyReads())
        return Menu::menu2p;
    if (user.administers())
        return Menu::menu1;
    if (user.operates())
        return user.keepsToOwnAssignments() ? Menu::menu2 : Menu::menu1o;
    return std::nullopt;
}

// The pads stand in the order in which they are added: four as a rule, three for menu2p.
std::vector<Pad> padsOf(Menu menu, Desk& desk)
{
    std::vector<Pad> pads{{"Регистрация", Qt::Key_R, registers(menu, desk)}};
    if (menu != Menu::menu2p)
        pads.push_back({"Справочники", Qt::Key_C, directories(desk)});
    pads.push_back({"Сервис", Qt::Key_S, services(menu, desk)});
    // This pad has an action and no items, so the title itself runs it, by click or by Alt+X, and
    // nothing drops down.
    pads.push_back({.title = "Выход", .key = Qt::Key_X, .run = [&desk] { exitProgram(desk); }});
    return pads;
}

} // namespace tarvel::app
