#include "app/settings_dialog.h"
#include "app/settings_screens.h"
#include "data/settings.h"
#include "office/templates.h"
#include "platform/file_store.h"

#include <QLabel>

namespace tarvel::app {

namespace {

Editor& templateChoice(SettingsDialog& form, const Field<QString>& name, const QString& caption)
{
    const auto templates = [&desk = form.desk(), &name] {
        const QDir shabl(FileStore(desk.pth.path(), Folder::shabl).path());
        QStringList names = shabl.entryList(office::templatePatterns(), QDir::Files);
        names += desk.db.first(name.table())[name]; // shown even when its file is gone
        names.prepend(QString());
        names.removeDuplicates();
        Choices choices = textChoices(names);
        choices.front().text = "не выбран";
        return choices;
    };
    return form.field(name, caption).oneOf(templates);
}

} // namespace

void nastot(Desk& desk)
{
    SettingsDialog form(desk, "nastot", "Настройка отчетов");
    form.setPreferredSize(640);
    form.edit(VBox{
        Group{"Документы и журналы",
              VBox{explained(form.field(nast::kl9, "Документы открываются в LibreOffice"),
                             "Иначе — в Word и Excel. При входе по паролю действует выбор из карточки пользователя."),
                   form.field(nast::kl5, "Перед печатью журнала выбирать столбцы")}},
        Group{"Канцелярия", VBox{form.field(nast::kl6, "Печатать журналы документов по второй форме"),
                                 form.field(nast::kl4, "Заполнять регистрационные карточки по своим шаблонам"),
                                 Form{{templateChoice(form, nast::sh1, "Шаблон для входящих")},
                                      {templateChoice(form, nast::sh2, "Шаблон для исходящих")},
                                      {hint("Свои шаблоны положите в папку shabl внутри папки данных.")}}}},
        Group{"Кадры",
              VBox{explained(form.field(nast::kl7, "Открывать окно приказа"),
                             "Иначе приказ печатается по унифицированной форме, в просмотр или на принтер."),
                   shownIf(!desk.isRelease28(), Form{{form.field(nast::grif, "Гриф личной карточки").multiline(2)}})}},
    });
}

} // namespace tarvel::app
