/*
 * Shows the form over the organisation's requisites, which writes each box as it is changed. As
 * the form closes, the values are copied on to the rows that documents read. Its extra button
 * closes it as accepted, and that result sends control on to rebuild the database indexes behind a
 * progress display.
 */
#include "app/requisites_screen.h"

#include "app/requisites.h"
#include "app/settings_dialog.h"
#include "app/titles.h"
#include "data/settings.h"

namespace tarvel::app {

namespace {

Item organisationPage(SettingsDialog& form)
{
    return VBox{
        Form{{form.field(rekv::naim, "Полное наименование")},
             {form.field(rekv::knam, "Краткое наименование")},
             {form.field(rekv::urad, "Юридический адрес")},
             {form.field(rekv::pad, "Почтовый адрес")},
             {form.field(rekv::gorod, "Город"), form.field(rekv::tel, "Телефон")},
             {form.field(rekv::inn, "ИНН"), form.field(rekv::kpp, "КПП")},
             {form.field(rekv::ogrn, "ОГРН"), form.field(rekv::okpo, "ОКПО")}},
        Group{"Банковские реквизиты",
              Form{{form.field(rekv::bank, "Банк"), form.field(rekv::bik, "БИК")},
                   {form.field(rekv::rs, "Расчётный счёт"), form.field(rekv::ks, "Корр. счёт")}}},
    };
}

Item officersPage(SettingsDialog& form)
{
    const QString genitive = "в род. падеже";
    return VBox{
        Group{"Руководитель", Form{{form.field(rekv::ruk, "ФИО"), form.field(rekv::rukrod, genitive)},
                                   {form.field(rekv::dlruk, "Должность"), form.field(rekv::dlrukrod, genitive)},
                                   {form.field(rekv::krafio, "Фамилия И.О."),
                                    form.field(rekv::chego, "на основании").withPlaceholder("Устава")}}},
        Group{"Главный бухгалтер", Form{{form.field(rekv::buh, "ФИО"), form.field(rekv::buhrod, genitive)},
                                        {form.field(rekv::buhkrat, "Фамилия И.О."), Item()}}},
        Group{"Работник кадровой службы", Form{{form.field(rekv::kadr, "ФИО"), form.field(rekv::dkadr, "Должность")}}},
    };
}

void rebuildIndexes(const QString& container, const Progress& progress)
{
    // Works through a Store of its own, opened by path, so nothing here goes through the desk's
    // open one.
    Store db(container, wholeSchema());
    const std::vector<const Table*>& tables = wholeSchema().tables();
    // Tables without indexes count towards the progress too: with three tables it reports 0, 1 and
    // 2 of 3, each before the table's work.
    for (int done = 0; const Table* table : tables) {
        progress("Таблица " + table->name(), done++, int(tables.size()));
        if (!table->indexes().empty())
            db.upkeep().reindex(*table);
    }
}

void reind(Desk& desk)
{
    // A workspace that does not close in full ends it here, before the container is touched.
    if (!desk.workspace.closeAll())
        return;
    notice("Начата переиндексация базы", 2);
    const QString container = desk.db.path();
    waitFor("Идёт переиндексация", [&](const Progress& progress) { rebuildIndexes(container, progress); });
    // Repeats the copy made as the form closed, which may have failed with an error that let the
    // form close.
    copyRequisites(desk);
    notice("База переиндексирована", 2);
    notice("Переиндексация завершена", 2);
}

} // namespace

void rekv(Desk& desk)
{
    SettingsDialog form(desk, "rekv", "Реквизиты организации");
    form.setPreferredSize(860);
    // Only accepts the form. The rebuild waits until edit() has returned, so the closing copy
    // comes first.
    Button& reindex = button("Переиндексация базы", [&form] {
                          form.accept();
                      }).withTip("Закрыть все окна и заново построить индексы базы данных");
    form.writesAsItCloses([&desk] { copyRequisites(desk); });
    form.edit(Tabs{{"Организация", organisationPage(form)}, {"Должностные лица", officersPage(form)}}, {reindex});

    // By now edit() has reloaded the settings, so the title is built from the new values.
    desk.workspace.window()->setWindowTitle(windowTitle(desk));
    if (form.result() == QDialog::Accepted)
        reind(desk);
}

} // namespace tarvel::app
