#include "app/settings_dialog.h"
#include "app/settings_screens.h"
#include "core/error.h"
#include "core/text.h"
#include "correspondence/rules/numbering.h"
#include "data/correspondence.h"
#include "data/hr.h"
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

/// One kind of correspondence: its fields in the organisation's requisites, and the numbers of its documents.
struct CorrespondenceKind {
    QString name;
    correspondence::Kind kind;
    const Field<QString>& prefix;
    const Field<int>& last;
    const Field<QString>& suffix;
    const Field<QString>& number;
    const Field<int>& organisation;
};

const CorrespondenceKind correspondenceKinds[] = {
    {"Входящие", correspondence::Kind::Incoming, rekv::pre1, rekv::pn1, rekv::pos1, vx::nmestonah, vx::org},
    {"Исходящие", correspondence::Kind::Outgoing, rekv::pre2, rekv::pn2, rekv::pos2, is::nmestonah, is::org},
    {"Внутренние", correspondence::Kind::Internal, rekv::pre3, rekv::pn3, rekv::pos3, vnu::nmestonah, vnu::org},
};

/// The largest counter that the organisation's documents of the kind carry, deleted ones included, read as the
/// journal reads it with the prefix and suffix that stand now.
int largestIssued(const Store& db, int organisation, const CorrespondenceKind& kind)
{
    const correspondence::Numbering numbering = correspondence::numberingOf(db, organisation, kind.kind);
    const Query documents = rowsWith(kind.organisation, organisation).withDeleted().where(kind.number != QString());
    int largest = 0;
    db.forEach(documents, [&](const Row& document) {
        largest = std::max(largest, correspondence::counterPart(document[kind.number], numbering));
    });
    return largest;
}

/// A counter set lower than a number already given would give that number again. What another workstation has
/// taken since the form showed the counter counts as given too.
Editor& counterBox(Binding& own, int organisation, const CorrespondenceKind& kind)
{
    auto shown = std::make_shared<int>(0);
    own.follow([shown, &kind](const Row& row) { *shown = row[kind.last]; });
    return own.field(kind.last, "последний номер")
        .wide(7)
        .writtenBy([&own, shown, organisation, &kind](const Value& typed) {
            Store& db = own.rows().db();
            db.transaction([&] {
                const int stored = db.row(rekv::table, own.row().id())[kind.last];
                const int least = std::max(largestIssued(db, organisation, kind), stored != *shown ? stored : 0);
                if (fromValue<int>(typed) < least)
                    throw Error(QString("%1: последний номер не может быть меньше %2, такой номер уже выдан.")
                                    .arg(kind.name)
                                    .arg(least));
                own.rows().write({{&kind.last, typed}});
            });
        });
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
        kinds.push_back(Items{own.field(kind.prefix, kind.name + ": префикс"), counterBox(own, organisation, kind),
                              own.field(kind.suffix, "суффикс")});
    }
    return VBox{own.field(rekv::vkl, "Присваивать номера новым документам"), Form(kinds)};
}

/// A counter of the branch's personnel numbering. Another workstation may have given numbers since the form showed
/// it, and setting it below what that one left would give them again; otherwise it may be set back, as a new year
/// starts the orders anew.
Editor& branchCounter(Binding& own, const Field<int>& counter, const QString& caption, int least)
{
    auto shown = std::make_shared<int>(0);
    own.follow([shown, &counter](const Row& row) { *shown = row[counter]; });
    return own.field(counter, caption).wide(7).writtenBy([&own, shown, &counter, caption, least](const Value& typed) {
        Store& db = own.rows().db();
        db.transaction([&] {
            const int stored = db.row(chbas::table, own.row().id())[counter];
            const int lowest = std::max(least, stored != *shown ? stored : least);
            if (fromValue<int>(typed) < lowest)
                throw Error(QString("%1 не может быть меньше %2.").arg(capitalised(caption)).arg(lowest));
            own.rows().write({{&counter, typed}});
        });
    });
}

Item personnelNumbers(SettingsDialog& form)
{
    const int branch = form.desk().settings.basaooo;
    Binding& own = form.rowAmong(rowsWith(chbas::nn, branch));
    const Item automatic = form.field(nast::avtopri, "Присваивать номера кадровым приказам и трудовым договорам");
    if (!own.row())
        return VBox{automatic, hint(QString("Для базы № %1 нет строки нумерации: её кадровые приказы и трудовые "
                                            "договоры получают номер 1, а табельные номера не присваиваются.")
                                        .arg(branch))};
    return VBox{
        automatic,
        Form{{own.field(chbas::prefpri1, "Приказы: префикс").wide(14),
              branchCounter(own, chbas::nompri, "следующий номер приказа", 1),
              own.field(chbas::prefpri2, "суффикс приказа").wide(14)},
             {own.field(chbas::prefdog1, "Трудовые договоры: префикс").wide(14),
              branchCounter(own, chbas::nomdog, "следующий номер договора", 1),
              own.field(chbas::prefdog2, "суффикс договора").wide(14)}},
        HBox{own.field(chbas::tabn, "Присваивать табельные номера новым сотрудникам"), Stretch{},
             branchCounter(own, chbas::tabno, "последний табельный номер", 0)},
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
