#include "app/settings_dialog.h"
#include "app/settings_screens.h"
#include "data/hr_reminders.h"
#include "data/settings.h"

#include <QLabel>

namespace tarvel::app {

namespace {

const QString remindAhead = "Оповещать за ";

/// The small screen of one register's deadlines.
struct DeadlineScreen {
    QString name;
    QString title;
    const Field<int>& days;
    QString until;
    const Field<bool>* isOn = nullptr;
};

const DeadlineScreen prov1{"prov1", "Оповещение по договорам", prover::dog, "дней до истечения срока действия договора",
                           &prover::kl1};
const DeadlineScreen prov2{"prov2", "Оповещение по доверенностям", prover::dov,
                           "дней до окончания срока действия доверенности"};
const DeadlineScreen prov3{"prov3", "Оповещение по жалобам", prover::shal, "дней до окончания срока исполнения жалобы",
                           &prover::kl3};

Button& buttonFor(Desk& desk, const DeadlineScreen& screen)
{
    return button(screen.title, [&desk, &screen] {
        SettingsDialog form(desk, screen.name, screen.title);
        form.editWithoutButtons(VBox{form.days(remindAhead, screen.days, screen.until),
                                     screen.isOn ? form.field(*screen.isOn, "Включить оповещение") : Item()});
    });
}

/// A reminder of the employees: its switch, and how far ahead, on one line.
Item employeeReminder(SettingsDialog& form, const Field<bool>& isOn, const QString& about, const Field<int>& days)
{
    // Each box of days is named by its reminder, as the refusal of what is typed into it is.
    return HBox{form.field(isOn, about), Stretch{}, form.days("за", days, "дней", about + ": дней")};
}

Item employeeReminders(Desk& desk, SettingsDialog& form)
{
    Items reminders{
        employeeReminder(form, opomed::kl3, "О событиях", opomed::za3),
        employeeReminder(form, opomed::kl, "По медицинским книжкам", opomed::za),
        employeeReminder(form, nap::kl, "О днях рождения", nap::kol),
        employeeReminder(form, nap::kl1, "Об окончании регистрации", nap::kol1),
        employeeReminder(form, nap::kl2, "Об окончании патента", nap::kol2),
    };
    if (!desk.isRelease28())
        reminders.push_back(employeeReminder(form, nap::kl5, "О замене паспорта", nap::kol5));
    reminders.push_back(employeeReminder(form, nap::kl3, "Об окончании водительского удостоверения", nap::kol3));
    reminders.push_back(employeeReminder(form, nap::kl4, "Об окончании срока трудового договора", nap::kol4));
    reminders.push_back(hint("Напоминания о сотрудниках показываются при каждом входе в раздел. Об аттестации, "
                             "обследованиях, инструктажах, обучении и отпусках напоминания включаются в списках "
                             "карточки сотрудника."));
    reminders.push_back(Stretch{});
    return VBox(reminders);
}

Item legalReminders(Desk& desk, SettingsDialog& form)
{
    return VBox{
        Group{"Окончание сроков",
              VBox{HBox{buttonFor(desk, prov1), buttonFor(desk, prov2), buttonFor(desk, prov3)},
                   hint("За столько же дней, что и для договоров, журналы выделяют цветом записи с близким сроком.")}},
        Group{"Исполнение договоров", VBox{form.field(nst1::kl1, "Оповещать о задержке согласования"),
                                           form.field(nst1::kl, "Оповещать о поэтапной оплате"),
                                           form.days(remindAhead, nst1::kdn0, "дней до даты платежа"),
                                           form.field(nst1::kl10, "Оповещать о дополнительных соглашениях"),
                                           form.days(remindAhead, nst1::kdn10, "дней до срока соглашения")}},
        Group{"Контрагенты", VBox{form.field(ophis::kl, "Оповещать о запланированных контактах"),
                                  form.days(remindAhead, ophis::za, "дней до даты контакта")}},
        hint("Оповещения показываются при первом входе в раздел после запуска программы. Отдельному пользователю "
             "их можно отключить в его правах."),
    };
}

} // namespace

void nast1(Desk& desk)
{
    SettingsDialog form(desk, "nast1", "Настройка оповещений");
    // Two pages, so that the form fits a small screen.
    form.edit(Tabs{{"Юридический отдел", legalReminders(desk, form)}, {"Сотрудники", employeeReminders(desk, form)}});
}

} // namespace tarvel::app
