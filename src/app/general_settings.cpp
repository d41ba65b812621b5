/*
 * Builds the settings dialog, one function to a tab, and runs it. Each page function returns a
 * tree of groups whose editors come from the shared SettingsDialog, which ties them to fields of
 * the settings; the pages themselves keep no values. Plain values go through field(), passwords
 * and keys through sealed(), and the initial password through secret(), with a function here to
 * store it. Some controls depend on isRelease28(), so what a page shows varies with the desk.
 */
#include "app/accounts.h"
#include "app/settings_dialog.h"
#include "app/settings_screens.h"
#include "data/settings.h"
#include "platform/secrets.h"

#include <QLabel>

namespace tarvel::app {

namespace {

// Blank input, spaces alone included, stores an empty string, which takes the initial password
// away; otherwise only the hash reaches the row. trimmed() serves the blank test alone: " ab " is
// hashed with its spaces, so they count as part of the password.
void storeInitialPassword(Workstation& ws, const QString& password)
{
    const QString hash = password.trimmed().isEmpty() ? QString() : hashPassword(password);
    changeAccess(ws, [&] { ws.db.updateFirst({{nast::inipas, hash}}); });
}

// bind_front keeps its arguments by value, so std::ref is what makes the password's write reach
// the dialog's own desk.
Item startPage(SettingsDialog& form)
{
    return VBox{
        Group{"Запуск программы", VBox{form.field(nast::kl, "Не показывать заставку"),
                                       form.field(nast::pernap, "Не показывать приветствие")}},
        Group{"Вход по паролю",
              VBox{form.field(nast::vima, "Выбирать имя пользователя из списка"),
                   Form{{form.secret(nast::inipas, "Начальный пароль",
                                     std::bind_front(storeInitialPassword, std::ref(form.desk())))},
                        {hint("С ним входят пользователи, которым не задан свой пароль. Пока начального пароля нет, "
                              "они войти не могут.")}}}},
        Group{"Журнал системных событий",
              explained(form.field(nast::podrosys, "Вести подробный журнал"),
                        "Записывать открытие журналов и карточек, создание, удаление и печать записей.")},
    };
}

Item lookPage(SettingsDialog& form)
{
    const auto colour = [&](const Field<int>& field, const QString& caption) -> Editor& {
        return form.field(field, caption).through(colourControl()).wide(18);
    };
    return VBox{
        Group{"Цвета", Form{{colour(nast::svtt7, "Текущая строка")},
                            {colour(nast::svtt, "Строки с близким или прошедшим сроком")},
                            {colour(nast::svtt98, "Поля с заполнением из справочников")},
                            {hint("Уже открытый журнал примет новые цвета, когда Вы откроете его заново.")}}},
        Group{"Кнопки", explained(form.field(nast::lokraz, "Показывать на кнопках число связанных записей"),
                                  "Например, «Файлы (3)» вместо «Файлы».")},
    };
}

// The port is held to 1–65535, the range of TCP ports. The mail server asks for the password
// itself, so a hash, as kept for the initial password, would not do here.
Item mailPage(SettingsDialog& form)
{
    return VBox{
        Group{"Отправитель", Form{{form.field(nast::milot, "Общий адрес")},
                                  {explained(form.field(nast::indmil, "Каждый пользователь пишет со своего адреса"),
                                             "Свой адрес задаётся в карточке пользователя.")}}},
        Group{"Сервер исходящей почты (SMTP)",
              Form{{form.field(nast::serot, "Сервер"), form.field(nast::smtp, "Порт").spinner(1, 65535).wide(8)},
                   {explained(form.field(nast::ssl, "Защищённое соединение"),
                              "На порту 465 — SSL/TLS, на остальных — STARTTLS.")},
                   {form.field(nast::autent, "Сервер требует имя и пароль")},
                   {form.field(nast::urot, "Имя пользователя")},
                   {form.sealed(nast::perot, "Пароль")}}},
    };
}

Item filesPage(SettingsDialog& form)
{
    Desk& desk = form.desk();
    // Runs on a click, after this function has returned. `desk` refers to the dialog's desk, so
    // the capture reaches that object and not a local. A cancelled choice writes nothing; a chosen
    // program is written by updateFirst() and not through the field's editor.
    const auto chooseViewer = [&desk] {
        if (const auto program = chooseFile("Программа просмотра"))
            desk.db.updateFirst({{videos::n1, *program}});
    };
    // The two conditions are opposites: under release 28 the group of file types goes and the
    // checkbox for built-in pictures comes, so no desk shows both.
    return VBox{
        Group{"Просмотр",
              VBox{explained(form.field(nast::kl10, "Открывать файлы и изображения в указанной программе"),
                             "Иначе программа выбирается по типу файла."),
                   Form{{form.field(videos::n1, "Программа")
                             .beside(iconButton("folder2-open", "Выбрать программу", chooseViewer).writes())}}}},
        shownIf(!desk.isRelease28(),
                Group{"Прикрепление файлов",
                      VBox{explained(form.field(nast::tipfiles, "Предлагать свои типы файлов"),
                                     "Иначе окно выбора файла показывает JPG, PDF и TIFF."),
                           Form{{form.field(nast::extfiles, "Типы файлов").withPlaceholder("PDF;DOCX;JPG")}}}}),
        Group{"Карточки", VBox{form.field(nast::kl11, "Открывать «Файлы Office» во втором варианте окна"),
                               shownIf(desk.isRelease28(),
                                       form.field(nast::pokgen, "Показывать встроенные изображения и тексты"))}},
    };
}

// The fields come from three places, nast, nst1 and prover. The switch for deleting old versions
// and the days to keep them are two separate fields, ochk and ochk1, which have meaning only
// together.
Item contractsPage(SettingsDialog& form)
{
    return VBox{
        Group{"Новый договор", VBox{Form{{form.field(nst1::nds, "Ставка НДС, %").wide(7)}},
                                    explained(form.field(nast::pam, "Заполнять новый договор запомненными значениями"),
                                              "Подставляется то, что в последний раз выбрали из справочников.")}},
        Group{"Журнал и карточка",
              VBox{explained(form.field(prover::klz1, "Упорядочивать номера договоров как числа"),
                             "Иначе столбец «Номер Договора» упорядочивается как текст: 1, 10, 2."),
                   explained(form.field(nst1::kl4, "Прежний вид карточки договора"),
                             "Поле шаблона вместо кнопки «Текст» и прежний справочник классификаций."),
                   shownIf(form.desk().isRelease28(), form.field(nst1::kl2, "Печатать в журнале строку НДС"))}},
        Group{"История контрагентов", VBox{form.field(nast::ochk, "Удалять прежние версии карточек контрагентов"),
                                           form.days("Хранить", nast::ochk1, "дней истории контрагентов")}},
    };
}

// The choice of counting changes the totals: at 360 days to a year and 30 to a month, a year and
// two months make 420 days, while the calendar gives 365 or 366 for the year alone.
Item staffPage(SettingsDialog& form)
{
    return VBox{
        Group{"Стаж и отпуска",
              VBox{form.field(nast::sta, "Пересчитывать стаж при каждом открытии журнала сотрудников"),
                   explained(form.field(nast::stst, "Считать стаж по 360 дней в году и 30 в месяце"),
                             "Иначе стаж считается по календарю."),
                   form.field(nast::otpusk, "Показывать остаток отпуска с сотыми долями дня")}},
        Group{"Карточка сотрудника", explained(form.field(nast::kl8, "Государственная служба"),
                                               "Личная карточка Т-2ГС вместо Т-2 и кнопка классных чинов.")},
        Group{"История сотрудников", VBox{form.field(nast::ochs, "Удалять прежние версии карточек сотрудников"),
                                          form.days("Хранить", nast::ochs1, "дней истории сотрудников")}},
    };
}

// Release 28 leaves out the search group. Nothing here ties the site's name and password to the
// checkbox above them, so they can be filled in whatever it says.
Item servicesPage(SettingsDialog& form)
{
    return VBox{
        shownIf(!form.desk().isRelease28(),
                Group{"Поиск организаций и адресов",
                      VBox{explained(form.field(nast::ddt, "Показывать в карточках кнопку поиска"),
                                     "Искомый ИНН или адрес передаётся внешнему сервису через Интернет."),
                           Form{{form.sealed(nast::dadata, "Ключ доступа")}}}}),
        Group{"Картотека арбитражных дел",
              VBox{explained(form.field(nast::arbitr, "Синхронизировать дела с картотекой"),
                             "Программа хранит эти настройки, но сама с картотекой не обменивается: сведения о деле "
                             "вносятся в карточке иска."),
                   form.field(nast::arbitrvkl, "Брать имя и пароль из карточки пользователя"),
                   Form{{form.field(nast::arbitrlog, "Имя на сайте")},
                        {form.sealed(nast::arbitrpas, "Пароль на сайте")}}}},
    };
}

} // namespace

// The function shares its name with the namespace of the settings fields. `nast::kl` still finds
// the field, since C++ looks only for namespaces, types and the like before `::`, while a bare
// `nast(desk)` calls this.
void nast(Desk& desk)
{
    SettingsDialog form(desk, "nast", "Настройка интерфейса");
    form.setPreferredSize(720);
    // The page functions have all run before edit() starts, and what they return is bound to the
    // form and its desk, so `form` has to be made first and outlive this call.
    form.edit(Tabs{{"Общие", startPage(form)},
                   {"Вид", lookPage(form)},
                   {"Почта", mailPage(form)},
                   {"Файлы", filesPage(form)},
                   {"Договоры и контрагенты", contractsPage(form)},
                   {"Кадры", staffPage(form)},
                   {"Интернет", servicesPage(form)}});
}

} // namespace tarvel::app
