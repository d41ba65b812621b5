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

/// A reminder of the employees: its switch, and on the next line how far ahead.
Item employeeReminder(SettingsDialog& form, const Field<bool>& isOn, const QString& about, const Field<int>& days,
                      const QString& until)
{
    return VBox{form.field(isOn, "Напоминать " + about), form.days(remindAhead, days, until)};
}

Item employeeReminders(Desk& desk, SettingsDialog& form)
{
    Items reminders{
        employeeReminder(form, opomed::kl3, "о событиях", opomed::za3, "дней до даты события"),
        employeeReminder(form, opomed::kl, "по медицинским книжкам", opomed::za, "дней до срока обследования"),
        employeeReminder(form, nap::kl, "о днях рождения", nap::kol, "дней до дня рождения"),
        employeeReminder(form, nap::kl1, "об окончании регистрации", nap::kol1, "дней до окончания регистрации"),
        employeeReminder(form, nap::kl2, "об окончании патента", nap::kol2, "дней до окончания патента"),
    };
    if (!desk.isRelease28())
        reminders.push_back(
            employeeReminder(form, nap::kl5, "о замене паспорта", nap::kol5, "дней до срока замены паспорта"));
    reminders.push_back(employeeReminder(form, nap::kl3, "об окончании водительского удостоверения", nap::kol3,
                                         "дней до окончания удостоверения"));
    reminders.push_back(employeeReminder(form, nap::kl4, "об окончании срока трудового договора", nap::kol4,
                                         "дней до окончания срока договора"));
    reminders.push_back(hint("Напоминания о сотрудниках показываются при каждом входе в раздел. Об аттестации, "
                             "обследованиях, инструктажах, обучении и отпусках напоминания включаются в списках "
                             "карточки сотрудника."));
    return Group{"Сотрудники", VBox(reminders)};
}

} // namespace

void nast1(Desk& desk)
{
    SettingsDialog form(desk, "nast1", "Настройка оповещений");
    form.edit(HBox{
        VBox{
            Group{
                "Окончание сроков",
                VBox{
                    HBox{buttonFor(desk, prov1), buttonFor(desk, prov2), buttonFor(desk, prov3)},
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
        },
        employeeReminders(desk, form)});
}

} // namespace tarvel::app
