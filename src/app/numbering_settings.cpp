#include "app/settings_dialog.h"
#include "app/settings_screens.h"
#include "core/error.h"
#include "core/text.h"
#include "correspondence/rules/numbering.h"
#include "data/correspondence.h"
#include "data/hr.h"
#include "data/settings.h"
#include "employees/staff/rules/orders.h"
#include "ui/counter_box.h"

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

/// One kind of correspondence: its fields in the organisation's requisites.
struct CorrespondenceKind {
    QString name;
    QString ofDocuments; // as a refusal names the counter
    correspondence::Kind kind;
    const Field<QString>& prefix;
    const Field<int>& last;
    const Field<QString>& suffix;
};

const CorrespondenceKind correspondenceKinds[] = {
    {"Входящие", "входящих", correspondence::Kind::Incoming, rekv::pre1, rekv::pn1, rekv::pos1},
    {"Исходящие", "исходящих", correspondence::Kind::Outgoing, rekv::pre2, rekv::pn2, rekv::pos2},
    {"Внутренние", "внутренних", correspondence::Kind::Internal, rekv::pre3, rekv::pn3, rekv::pos3},
};

Editor& correspondenceCounter(Binding& own, int organisation, const CorrespondenceKind& kind)
{
    return counterBox(own, {.counter = kind.last,
                            .counts = Counts::LastIssued,
                            .caption = "последний номер",
                            .name = "последний номер " + kind.ofDocuments,
                            .held = [organisation, &kind](const Row& requisites) {
                                return correspondence::heldNumbers(organisation, kind.kind,
                                                                   correspondence::numberingIn(requisites, kind.kind));
                            }});
}

Item correspondenceNumbers(SettingsDialog& form)
{
    const int organisation = form.desk().settings.basaooo;
    Binding& own = form.rowAmong(rowsWith(rekv::nn, organisation));
    if (!own.row())
        return hint(
            QString("Для организации № %1 нет реквизитов: её документы номеров не получают.").arg(organisation));
    std::vector<Items> kinds;
    for (const CorrespondenceKind& kind : correspondenceKinds) {
        kinds.push_back(Items{own.field(kind.prefix, kind.name + ": префикс"),
                              correspondenceCounter(own, organisation, kind), own.field(kind.suffix, "суффикс")});
    }
    return VBox{own.field(rekv::vkl, "Присваивать номера новым документам"), Form(kinds)};
}

/// A counter of the branch's personnel numbering, with the numbers that it has given as the row now writes them.
Editor& branchCounter(Binding& own, const Field<int>& counter, Counts counts, const QString& caption,
                      std::function<HeldNumbers(const Row&)> held)
{
    return counterBox(own, {.counter = counter, .counts = counts, .caption = caption, .held = std::move(held)});
}

Item personnelNumbers(SettingsDialog& form)
{
    const int branch = form.desk().settings.basaooo;
    Binding& own = form.rowAmong(rowsWith(chbas::nn, branch));
    const Item automatic = form.field(nast::avtopri, "Присваивать номера кадровым приказам и трудовым договорам");
    if (!own.row())
        return VBox{automatic, hint(QString("Для базы № %1 нет строки нумерации: её кадровые приказы и трудовые "
                                            "договоры получают наименьший номер, какого у них ещё нет, а табельные "
                                            "номера не присваиваются.")
                                        .arg(branch))};
    const Settings& settings = form.desk().settings;
    return VBox{
        automatic,
        Form{
            {own.field(chbas::prefpri1, "Приказы: префикс").wide(14),
             branchCounter(own, chbas::nompri, Counts::NextToIssue, "следующий номер приказа",
                           [&settings](const Row& branch) { return employees::heldOrderNumbers(settings, branch); }),
             own.field(chbas::prefpri2, "суффикс приказа").wide(14)},
            {own.field(chbas::prefdog1, "Трудовые договоры: префикс").wide(14),
             branchCounter(own, chbas::nomdog, Counts::NextToIssue, "следующий номер договора",
                           [&settings](const Row& branch) { return employees::heldContractNumbers(settings, branch); }),
             own.field(chbas::prefdog2, "суффикс договора").wide(14)}},
        HBox{own.field(chbas::tabn, "Присваивать табельные номера новым сотрудникам"), Stretch{},
             branchCounter(own, chbas::tabno, Counts::LastIssued, "последний табельный номер",
                           [&settings](const Row&) { return employees::heldPersonnelNumbers(settings); })},
    };
}

} // namespace

void avtozz(Desk& desk)
{
    SettingsDialog form(desk, "avtozz", "Настройка автозаполнения номеров");
    form.setPreferredSize(700);
    form.edit(VBox{
        Group{"Договоры", contractNumbers(form)},
        Group{"Канцелярия", correspondenceNumbers(form)},
        Group{"Кадры", personnelNumbers(form)},
        Group{"Прочее", VBox{form.field(rekv::avtoshall, "Присваивать номера новым жалобам"),
                             form.field(nast::uniknomer, "Не проверять номера договоров и документов на повтор")}},
    });
}

} // namespace tarvel::app
