#include "app/settings_dialog.h"
#include "app/settings_screens.h"
#include "data/settings.h"

#include <QLabel>

namespace tarvel::app {

namespace {

Item contractNumbers(SettingsDialog& form)
{
    const Choices schemes =
        numberedChoices({"Префикс, порядковый номер и суффикс: Д-15/ю", "Код классификации и порядковый номер: 03-15",
                         "День года и номер за этот день: 74/2"});
    return VBox{
        HBox{form.field(prover::klz, "Присваивать номер при регистрации договора"), Stretch{},
             button("Счётчики договоров…", std::cref(form.desk().links.dognom))},
        Form{{form.field(prover::vid, "Вид номера").oneOf(schemes)},
             {form.field(prover::prev, "Префикс"), form.field(prover::prev1, "Суффикс")},
             {hint("Суффикс добавляется только при регистрации из карточки договора.")}},
    };
}

Item correspondenceNumbers(SettingsDialog& form)
{
    const auto kind = [&](const QString& name, const Field<QString>& prefix, const Field<int>& last,
                          const Field<QString>& suffix) {
        return Items{form.field(prefix, name + ": префикс"), form.field(last, "последний номер").wide(7),
                     form.field(suffix, "суффикс")};
    };
    return VBox{form.field(rekv::vkl, "Присваивать номера новым документам"),
                Form{kind("Входящие", rekv::pre1, rekv::pn1, rekv::pos1),
                     kind("Исходящие", rekv::pre2, rekv::pn2, rekv::pos2),
                     kind("Внутренние", rekv::pre3, rekv::pn3, rekv::pos3)}};
}

} // namespace

void avtozz(Desk& desk)
{
    SettingsDialog form(desk, "avtozz", "Настройка автозаполнения номеров");
    form.setPreferredSize(700);
    form.edit(VBox{
        Group{"Договоры", contractNumbers(form)},
        Group{"Канцелярия", correspondenceNumbers(form)},
        Group{"Прочее", VBox{form.field(rekv::avtoshall, "Присваивать номера новым жалобам"),
                             form.field(nast::avtopri, "Присваивать номера кадровым приказам и трудовым договорам"),
                             form.field(nast::uniknomer, "Не проверять номера договоров и документов на повтор")}},
    });
}

} // namespace tarvel::app
