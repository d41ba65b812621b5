/*
 * Shows a dialog that sums income, expense and balance over the contracts matching a set of
 * filters, and prints that selection. calculate gathers the boxes and drop-down lists into a
 * Criteria, builds the query, has it summed in the background and then fills the three pairs of
 * total boxes. Both print buttons go through calculate, so the paper is made from the same query
 * as the totals on the screen. One analit waits for the dialog, the other leaves it open and may
 * call back when it finishes.
 */
#include "contracts/analytics.h"

#include "contracts/reports.h"
#include "contracts/rules/totals.h"
#include "contracts/search_panel.h"
#include "data/attorney.h"
#include "data/contract_directories.h"
#include "data/counterparties.h"
#include "screens/background.h"
#include "screens/printing.h"
#include "screens/search.h"
#include "ui/bounds.h"
#include "ui/dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>

namespace tarvel::contracts {

namespace {

/// Texts rather than amounts: a sum that stopped at an end of the range is told as a bound, which no amount box reads,
/// and the boxes are wide enough for it.
struct TotalBoxes {
    TotalBoxes(const QString& caption, const QString& vatCaption)
        : amount(input<QString>(caption).wide(bound).locked()), vat(input<QString>(vatCaption).wide(bound).locked())
    {}

    static constexpr int bound = 36; // «не менее 92 233 720 368 547 758,07»

    void show(const Total& total)
    {
        amount.set(total.amount.text());
        vat.set(total.vat.text());
    }

    Editor& amount;
    Editor& vat;
};

/// A drop-down list, and the criterion that takes its row.
struct Listed {
    RowChoice choice;
    // A pointer to a member of Criteria, so that calculate can fill all the listed criteria in one
    // loop. A new list needs only its entry in lists() and a matching member.
    Row Criteria::* criterion;
};

class Analytics : public Dialog {
public:
    explicit Analytics(Desk& desk);

    bool isClosedByProgram() const { return m_closedByProgram; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<Listed> lists() const;
    Item criteriaForm();
    Item totalsForm();

    void chooseCounterparty();
    void clear();
    using Calculated = std::function<void(const Query& contracts, const Totals& totals)>;
    /// Shows the totals of the contracts that the criteria select now, and then hands them on. They are summed on a
    /// thread of their own: over many contracts that takes longer than a turn of the event loop.
    void calculate(const Calculated& then = {});
    void printSelection();
    void printAsJournal();

    // Members are initialised in the order they are declared, and some depend on earlier ones:
    // lists() reads m_desk, and the two Bounds take the boxes declared above them. Keep that order
    // when adding or moving members.
    Desk& m_desk;
    Editor& m_fromNumber = input("Номер с", 0).withoutCaption();
    Editor& m_toNumber = input("Номер по", 0).withoutCaption();
    Editor& m_fromDate = input<Date>("Дата заключения с").withoutCaption();
    Editor& m_toDate = input<Date>("Дата заключения по").withoutCaption();
    const Bounds& m_numbers = bounds(m_fromNumber, m_toNumber, {"Расчитать сумму"});
    const Bounds& m_dates = bounds(m_fromDate, m_toDate, {"Расчитать сумму"});
    Editor& m_counterpartyBox = input("По контрагенту", 0);
    int m_counterparty = 0; // typing into the box only switches it off and on
    std::vector<Listed> m_lists = lists();
    Editor& m_registration = input("Регистрация", int(Registration::Registered));
    TotalBoxes m_income{"Доходная часть", "В т.ч. НДС"};
    TotalBoxes m_expense{"Расходная часть", "В т.ч. НДС"};
    TotalBoxes m_balance{"Сальдо", "В том числе НДС"};
    Editor& m_preview = previewBox();
    bool m_closedByProgram = false;
};

Analytics::Analytics(Desk& desk) : Dialog("analit", "Выборки журнала договоров"), m_desk(desk)
{
    desk.log("выборки по журналу договоров");
    setContent(VBox{criteriaForm(), Group{"Итоги", totalsForm()}},
               {button("Печатать выборку", [this] { printSelection(); }).withIcon("printer"),
                HBox{button("Печатать журнал", [this] { printAsJournal(); }).withIcon("printer"), m_preview}, Stretch{},
                closeButton()});
    setPreferredSize(980);
}

// Runs while the members are still being initialised, so it may use m_desk but none of the members
// declared after m_lists.
std::vector<Listed> Analytics::lists() const
{
    const Store& db = m_desk.db;
    const auto coded = [&db](const QString& caption, const CodedList& list) {
        return RowChoice(db, caption, list.table, {list.n, list.nam});
    };
    using namespace prdspd;
    // The order here is the order on the screen. The unqualified table, nn and pol to pol3 belong
    // to prdspd through the using line above.
    return {
        {{db, "По филиалу", from(spruf::table).orderedBy(spruf::naim), {spruf::naim, spruf::nnn}}, &Criteria::branch},
        {{db, "Класификация договора", from(table).orderedBy(nn), {nn, pol, pol1, pol2, pol3}},
         &Criteria::classification},
        {coded("Компетенция заключения", prdspko), &Criteria::competence},
        {coded("Количество сторон", prdspkl), &Criteria::numberOfParties},
        {coded("Определение Контрагентов", prdspok), &Criteria::method},
        {coded("Вид Договора", prdspvd), &Criteria::kind},
        {coded("Периодичность", prdsppr), &Criteria::periodicity},
        {coded("Срок действия", prdspsd), &Criteria::term},
    };
}

Item Analytics::criteriaForm()
{
    const QColor fromDirectory = m_desk.marks().directory;
    m_counterpartyBox.pickedBy([this] { chooseCounterparty(); }, Gesture::Click).tinted(fromDirectory);
    // calculate casts the chosen number straight to Registration, so the order of these captions
    // has to follow the values of that enumeration.
    m_registration
        .options(numberedChoices(
                     {"По зарегистрированным договорам", "По незарегистрированным договорам", "По всем договорам"}),
                 Qt::Vertical)
        .withoutCaption();
    const Form own{
        {Captioned("Регистрационный номер", HBox{"с", m_fromNumber, "по", m_toNumber, Stretch{}})},
        {hint("(В преддоговорной работе)")},
        {Captioned("Дата заключения", HBox{"с", m_fromDate, "по", m_toDate, Stretch{}})},
        {m_counterpartyBox},
        {m_registration},
    };

    std::vector<Items> listed;
    for (const Listed& list : m_lists)
        listed.push_back({list.choice.box().tinted(fromDirectory)});
    return VBox{Panels{topAligned(own), Form(listed).stretched()},
                HBox{legend(fromDirectory, " -  Поля с заполнением из справочников "), Stretch{},
                     button("Очистить фильтры", [this] { clear(); }).withIcon("x-lg"),
                     button("Расчитать сумму", [this] { calculate(); }).primary()}};
}

Item Analytics::totalsForm()
{
    return HBox{
        Form{{m_income.amount, m_income.vat}, {m_expense.amount, m_expense.vat}, {m_balance.amount, m_balance.vat}},
        Stretch{}};
}

void Analytics::chooseCounterparty()
{
    // When nothing is chosen, the former counterparty, its code in the box and its tooltip all
    // stay.
    if (const auto counterparty = m_desk.links.predspk4()) {
        m_counterparty = (*counterparty)[prdspka::nn];
        m_counterpartyBox.set(m_counterparty);
        // The box shows only the code, so the name goes into the tooltip. The conversion keeps
        // characters such as < and & in a name from being read as markup.
        m_counterpartyBox.setToolTip(Qt::convertFromPlainText(counterparty->text(prdspka::namek)));
    }
}

// Leaves the registration choice and the totals already shown as they are. m_counterparty keeps
// its code too, which does no harm: calculate ignores it while the box holds 0.
void Analytics::clear()
{
    for (Editor* box : {&m_fromNumber, &m_toNumber, &m_counterpartyBox})
        box->set(0);
    m_counterpartyBox.setToolTip({});
    for (Editor* box : {&m_fromDate, &m_toDate})
        box->set(Date());
    for (const Listed& list : m_lists)
        list.choice.box().set(0);
}

void Analytics::calculate(const Calculated& then)
{
    m_numbers.require();
    m_dates.require();
    // All boxes are read here, on the dialog's own thread; the background work gets only the
    // finished query.
    Criteria criteria{.registration = Registration(m_registration.get<int>()),
                      .fromNumber = m_fromNumber.get<int>(),
                      .toNumber = m_toNumber.get<int>(),
                      .fromDate = m_fromDate.get<Date>(),
                      .toDate = m_toDate.get<Date>()};
    for (const Listed& list : m_lists)
        criteria.*list.criterion = list.choice.chosen();
    // The box is just a switch. After code 42 was picked, 0 drops the criterion, and typing 7
    // searches for 42 again.
    if (m_counterpartyBox.get<int>() != 0) {
        criteria.counterparty = m_counterparty;
        noteCounterpartySearch();
    }

    // Built once and captured by both closures below, so what is printed matches the totals even
    // if the user changes a filter while they are being summed.
    const Query contracts = selectedContracts(m_desk, criteria);
    inBackground(
        this,
        [own = std::shared_ptr<const Store>(m_desk.db.copies().sibling()), contracts] {
            // Works only on its own store and its copy of the query, and touches neither the
            // dialog nor the desk's store. The shared pointer keeps that store alive as long as
            // the closure exists.
            return totalsOf(*own, contracts);
        },
        [this, contracts, then](const Totals& totals) {
            // The totals are shown before `then` runs, so a print that follows finds the boxes
            // already filled. The plain calculate button passes no `then`.
            m_income.show(totals.income);
            m_expense.show(totals.expense);
            m_balance.show(totals.balance);
            if (then)
                then(contracts, totals);
        });
}

void Analytics::printSelection()
{
    calculate([this](const Query& contracts, const Totals& totals) {
        // The preview box is read when the sums are ready, not when the button is pressed, so a
        // change made in between still counts.
        printReport(jourdog0(m_desk, contracts, totals), destinationOf(m_preview));
    });
}

// The totals are not printed here, but going through calculate checks the bounds and keeps the
// boxes in step with the printed contracts.
void Analytics::printAsJournal()
{
    calculate([this](const Query& contracts, const Totals&) {
        printList(m_desk, jourdog(m_desk.db, contracts), contracts, destinationOf(m_preview));
    });
}

void Analytics::closeEvent(QCloseEvent* event)
{
    // spontaneous() is true for a close that came from the window system, such as the title bar's
    // button, and false for one asked for in code. The flag has to be set before the base handler,
    // because closing a QDialog emits finished, and the slot in analit reads the flag there.
    m_closedByProgram = !event->spontaneous();
    Dialog::closeEvent(event);
}

} // namespace

void analit(Desk& desk)
{
    Analytics(desk).run();
}

void analit(Desk& desk, Action back)
{
    auto* screen = new Analytics(desk);
    // The screen is also the context object, so the connection ends with it. `back` is moved into
    // the closure because this function returns while the dialog is still open.
    QObject::connect(screen, &QDialog::finished, screen, [screen, back = std::move(back)] {
        if (!screen->isClosedByProgram())
            attempt(back);
    });
    screen->showModeless();
}

} // namespace tarvel::contracts
