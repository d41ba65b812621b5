#pragma once

#include "screens/desk.h"

namespace tarvel::app {

enum class Menu {
    menu1, // administrators, and everybody while sign-in is off
    menu1o, // operators who see every executor's assignments
    menu2, // other operators
    menu2p, // users who only read
};

/// Nothing when the user's level or executor code fits no menu.
std::optional<Menu> menuOf(const User& user);

/// Without an action it is a separator.
struct MenuItem {
    QString text;
    Action run;
};

/// A title of the menu bar. It either drops its items down or runs an action of its own.
struct Pad {
    QString title;
    Qt::Key key; // chooses it, with Alt
    std::vector<MenuItem> items;
    Action run;
};

/// Every item is offered; one that the user has no right to says so when it is chosen.
std::vector<Pad> padsOf(Menu menu, Desk& desk);

} // namespace tarvel::app
