#include "contracts/search_panel.h"

#include "contracts/search.h"
#include "data/attorney.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/counterparties.h"
#include "screens/directory_choice.h"
#include "screens/period.h"
#include "screens/search.h"

#include <QTextDocument>

namespace tarvel::contracts {

namespace {

Editor& typeChoice(RecordList& list)
{
    using namespace prdspd;
    const RowChoice type(list.desk().db, "Тип Договора", from(table).orderedBy(nn), {nn, nn1, pol, pol1, pol2, pol3});
    return type.box().wide(18).onChoice([&list, type] {
        list.rows().setFilter(ofClassification(type.chosen()));
        list.setFocus();
    });
}

Editor& branchBox(RecordList& list)
{
    Editor& box = input("Филиал").wide(16);
    const Action choose = [&list, &box] {
        if (const Row branch = list.desk().links.branchPicker("spruffo1").value_or(Row())) {
            box.set(branch.text(spruf::naim));
            list.applyFilter(ofBranch(branch[spruf::nnn]));
        }
    };
    return box.pickedBy(choose, Gesture::Click);
}

Editor& counterpartyBox(RecordList& list)
{
    const auto picked = std::make_shared<int>(0); // typing into the box does not change it
    Editor& box = input("Поиск по КА", 0).wide(6);
    const Action choose = [&list, &box, picked] {
        const Links& links = list.desk().links;
        if (const auto counterparty = list.rows().access().edit ? links.predspk1() : links.predspk1p()) {
            *picked = (*counterparty)[prdspka::nn];
            box.setToolTip(Qt::convertFromPlainText(counterparty->text(prdspka::namek)));
        }
        box.set(*picked);
    };
    const auto find = [&list, picked] {
        list.applyFilter(withParty(*picked));
        noteCounterpartySearch();
    };
    return box.pickedBy(choose, Gesture::Click).beside(iconButton("search", "Найти договоры контрагента", find));
}

Item periodFilter(RecordList& list)
{
    const PeriodBoxes period = rememberedPeriod(list.desk(), lastdat2::doggod, lastdat2::dogmes);
    // The focus stays in the spinner, which the user may be stepping through the years.
    period.year.onChoice([&list, period] { list.rows().show(concludedIn(period.year.get<int>())); });
    period.month.onChoice([&list, period] {
        list.applyFilter(inMonth(preddog::datzak, period.year.get<int>(), period.month.get<int>()));
    });
    return HBox{period.year, period.month};
}

/// "Поиск по", and beside it whichever box its choice needs.
class FieldSearch : public QObject {
public:
    FieldSearch(RecordList& list, Action onChoice);

    Item boxes() const { return HBox{m_choice, m_text, m_approver.box()}; }

private:
    Choices choices() const;
    SearchChoice chosen() const { return SearchChoice::named(m_choice.get<QString>()); }
    void showOnly(const Editor* box);

    void start(SearchChoice::Nothing) {}
    void start(const SearchChoice::TypedText&);
    void start(SearchChoice::Approver) { showOnly(&m_approver.box()); }
    void start(const SearchChoice::DateRange& dates);
    void start(SearchChoice::AmountRange);
    void start(const Filter& filter);

    RecordList& m_list;
    Desk& m_desk = m_list.desk();
    Editor& m_choice = input("Поиск по", QString("№ договора")).oneOf(choices()).wide(23);
    Editor& m_text = input("Текст для поиска").withoutCaption().withPlaceholder("Текст для поиска").wide(22);
    RowChoice m_approver{m_desk.db, "Согласующий", from(otd::table).orderedBy(otd::otd1), {otd::otd1, otd::fio}};
};

FieldSearch::FieldSearch(RecordList& list, Action onChoice) : QObject(&list), m_list(list)
{
    m_choice.onChoice([this, onChoice = std::move(onChoice)] {
        onChoice();
        std::visit([this](const auto& action) { start(action); }, chosen().action);
    });
    m_text.onTyping([this] {
        const SearchChoice choice = chosen();
        if (const auto* typed = std::get_if<SearchChoice::TypedText>(&choice.action))
            m_list.rows().show(typed->finds(m_text.get<QString>()));
    });
    m_approver.box().withoutCaption().wide(22).hide();
    m_approver.box().onChoice([this] { m_list.applyFilter(sentToApprover(m_approver.chosen()[otd::nnn])); });
}

Choices FieldSearch::choices() const
{
    QStringList names;
    for (const Row& row : m_desk.db.rows(poiskdog::table))
        names += row.text(poiskdog::nam);
    if (m_desk.isRelease28())
        names.removeAll("ОКДП");
    return textChoices(names);
}

void FieldSearch::showOnly(const Editor* box)
{
    for (Editor* each : {&m_text, &m_approver.box()})
        each->setVisible(each == box);
}

void FieldSearch::start(const SearchChoice::TypedText&)
{
    showOnly(&m_text);
    m_text.setFocus();
}

void FieldSearch::start(const SearchChoice::DateRange& dates)
{
    if (const auto range = askRange<Date>("vvsdd", "Интервал дат", {m_desk.today(), m_desk.today()}))
        start(!isEmpty(dates.field) && within(dates.field, range->from, range->to));
}

void FieldSearch::start(SearchChoice::AmountRange)
{
    if (const auto range = askRange<Money>("vvsumm", "Интервал сумм"))
        start(between(preddog::summa, range->from, range->to));
}

void FieldSearch::start(const Filter& filter)
{
    m_list.applyFilter(filter);
    showOnly(nullptr);
}

std::optional<Filter> superp()
{
    using namespace preddog;
    ExtendedSearch search("superp");
    search.range("Дата заключения", datzak);
    search.range("Дата окончания", dataok);
    search.range("Преддог. №", nreg);
    // Zero is a lower bound like any other here: it leaves out the negative amounts.
    const Editor& leastAmount = search.range("Сумма", summa);
    search.text("№ договора", fullnom);
    search.text("Внутренний номер", nomvnu);
    search.text("Контрагент", ispolsog);
    search.text("Краткое описание", krop);
    search.text("Классификация", klasdog);
    search.text("Доходный/Расходный", dohras);
    search.text("Филиал", karu);
    search.options("Состояние", {{"Все", everyRow()}, {"Не закрытые", !zakr}, {"Закрытые", zakr}});

    search.startColumn();
    search.text("Основание (Инициатор)", osnov).wide(28);
    search.text("Контроль за исполнением", whoreg);
    search.text("Журнал Вх./Исх.", mestvhod);
    search.text("Условия оплаты", usop);
    search.text("Форма оплаты", forop);
    search.text("Компетенция заключения", kompet);
    search.text("Оформление", of);
    search.text("Количество сторон", kol);
    search.text("Определение Контрагента", opka);
    search.text("Вид Договора", viddog);
    search.text("Периодичность", period);
    search.text("Срок действия", srok);

    const std::optional<Filter> found = search.ask();
    return found ? std::optional(*found && summa >= leastAmount.get<Money>()) : std::nullopt;
}

} // namespace

Items searchPanel(RecordList& list, Action onSearchBy)
{
    return {typeChoice(list),
            branchBox(list),
            counterpartyBox(list),
            periodFilter(list),
            (new FieldSearch(list, std::move(onSearchBy)))->boxes(),
            HBox{extendedSearchButton(list, superp), list.allRecordsButton()}};
}

RowChoice::RowChoice(const Store& db, const QString& caption, const Query& rows, std::vector<FieldRef> shown)
    : m_db(db), m_table(rows.table()), m_box(input(caption, 0))
{
    m_box.oneOf(directoryRowChoice(db, rows, std::move(shown)));
}

Row RowChoice::chosen() const
{
    // A row deleted since it was chosen still says what the user asked for.
    return m_db.first(from(m_table).withDeleted().withId(m_box.get<int>()));
}

void noteCounterpartySearch()
{
    notice("Производится поиск по базе! Осталось записей" + digits(0).rightJustified(10), 0.7);
}

} // namespace tarvel::contracts
