/*
 * Offers the user a choice of page, report and registration period, and prints the result. The
 * chosen page's index leads back to its Kind through the vector that openKinds filled. Both
 * builders start from documentsOf and narrow it with registeredWithin, so a count and the list of
 * the same group rest on the same conditions.
 */
#include "correspondence/journal_reports.h"
#include "correspondence/print.h"
#include "ui/bounds.h"
#include "ui/dialog.h"

namespace tarvel::correspondence {

// The order is fixed as incoming, outgoing, internal, with closed pages left out; otchetsi uses
// positions in the result as the values of its page choice.
std::vector<Kind> openKinds(const Workstation& ws)
{
    std::vector<Kind> kinds;
    for (const auto& [kind, rights] :
         {std::pair{Kind::Incoming, &ws.rights.incoming}, std::pair{Kind::Outgoing, &ws.rights.outgoing},
          std::pair{Kind::Internal, &ws.rights.internal}}) {
        if (rights->open)
            kinds.push_back(kind);
    }
    return kinds;
}

namespace {

/// "входящих": the kind, as the reports' titles name it.
QString kindOf(Kind kind)
{
    // Kind counts from 1, hence the shift: Kind::Outgoing is 2 and takes the second word.
    return QStringList{"входящих", "исходящих", "внутренних"}[int(kind) - 1];
}

// The order is tied to Among: entry 0 is the counts, and an entry n after it lists Among(n - 1).
const QStringList reportNames{"Количество документов", "Список зарегистрированных документов",
                              "Список документов на контроле", "Список документов с просроченной датой контроля"};

struct Period {
    Date from;
    Date to;

    QString text() const { return periodText(from, to); }
};

Report countsReport(const Workstation& ws, Kind kind, const Period& period)
{
    const Register& documents = registerOf(kind);
    const Query own = documentsOf(ws, kind);
    // Runs one query for each group on the same base. Overdue lies within OnControl, and that
    // within Registered, so the three figures overlap and do not add up to a total.
    const auto count = [&](Among among) {
        return digits(ws.db.count(own.where(registeredWithin(documents, period.from, period.to, among, ws.today()))));
    };
    tabular::Table table =
        tabular::titled({{"Документы", tabular::Align::Left, 3}, {"Количество", tabular::Align::Right, 1}});
    table.rows.push_back(tabular::row({"Зарегистрировано", count(Among::Registered)}));
    table.rows.push_back(tabular::row({"Из них на контроле", count(Among::OnControl)}));
    table.rows.push_back(tabular::row({"Из них с просроченной датой контроля", count(Among::Overdue)}));

    const QString title = "Количество " + kindOf(kind) + " документов" + period.text();
    Report report{.name = "otchetsi", .title = title};
    report.blocks.emplace_back(paper::Heading{title, ourName(ws)});
    report.blocks.emplace_back(std::move(table));
    return report;
}

Report listReport(const Workstation& ws, Kind kind, Among among, const Period& period)
{
    const Register& documents = registerOf(kind);
    const QString what = QStringList{"Зарегистрированные " + kindOf(kind).chopped(2) + "е документы",
                                     kindOf(kind).chopped(2) + "е документы на контроле",
                                     kindOf(kind).chopped(2) + "е документы с просроченной датой контроля"}[int(among)];
    ListLayout layout = reportLayout(ws, journalPrint(kind), "otchetsi");
    layout.title = what.left(1).toUpper() + what.mid(1) + period.text();
    const Query rows = documentsOf(ws, kind)
                           .where(registeredWithin(documents, period.from, period.to, among, ws.today()))
                           .orderedBy(Order(documents.date).then(documents.number));
    // Qualified, because the function being defined here has the same name and would be found
    // first.
    return tarvel::listReport(ws, layout, rows);
}

} // namespace

void otchetsi(Desk& desk)
{
    const std::vector<Kind> kinds = openKinds(desk);
    // Without an open page there is nothing to choose, and kinds would have no element to read
    // when printing.
    if (kinds.empty())
        return;
    QStringList pages;
    for (const Kind kind : kinds)
        pages += registerOf(kind).caption;

    Dialog dialog("otchetsi", "Отчеты по документам организации");
    Editor& page = input("Документы", 0).options(numberedChoices(pages), Qt::Vertical);
    Editor& report = input("Отчет", 0).options(numberedChoices(reportNames), Qt::Vertical);
    Editor& from = input<Date>("с", Date(desk.today().year(), 1, 1));
    Editor& to = input<Date>("по", desk.today());
    const Bounds& registered = bounds(from, to, {"Печать"});
    // Holds references to this function's locals, so it may be called only while otchetsi is still
    // running.
    const auto print = [&](Destination destination) {
        registered.require();
        const Kind kind = kinds[page.get<int>()];
        const Period period{from.get<Date>(), to.get<Date>()};
        const int chosen = report.get<int>();
        // Report 0 is the counts; report 3, for example, becomes Among(2), which is Overdue.
        printReport(chosen == 0 ? countsReport(desk, kind, period) : listReport(desk, kind, Among(chosen - 1), period),
                    destination);
    };
    dialog.setContent(VBox{Group{"Документы", page.withoutCaption()}, Group{"Отчет", report.withoutCaption()},
                           Group{"Дата регистрации", HBox{from, to, Stretch{}}}},
                      {tarvel::printControls("Печать", print), Stretch{}, dialog.closeButton()});
    dialog.run();
}

} // namespace tarvel::correspondence
