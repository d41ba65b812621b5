/*
 * Builds the search controls of a record list and the extended search dialog. The branch,
 * activity, direction and party controls share a pattern: each registers its box with the list,
 * keeps the handle it gets, and passes that handle along with every filter it applies. The party
 * boxes also read the direction box at the moment of the click. The dialog only gathers its
 * entries into criteria and leaves the making of the filter to matching.
 */
#include "offers/search_panel.h"

#include "data/attorney.h"
#include "data/counterparties.h"
#include "data/oferta.h"
#include "offers/pickers.h"
#include "offers/rules/filters.h"
#include "screens/search.h"

namespace tarvel::offers {

namespace {

Editor& branchBox(RecordList& list)
{
    Editor& box = input("Филиал").wide(16);
    const FilterSource by = list.filterShownBy({&box});
    // Runs on later clicks, long after this function has returned, so the list and the editor
    // behind these references must still exist then.
    const Action choose = [&list, &box, by] {
        // A picker closed without a choice becomes an empty Row, which tests false, so both the
        // box and the filter stay as they were.
        if (const Row branch = list.desk().links.branchPicker("spruffo1").value_or(Row())) {
            box.set(branch.text(spruf::naim).trimmed());
            list.applyFilter(ofBranch(branch.text(spruf::naim)), by);
        }
    };
    return box.pickedBy(choose, Gesture::Click);
}

Editor& activityChoice(RecordList& list)
{
    // Copied into the callbacks below, because this local is gone by the time they run. The list
    // is handed a function and not a finished filter, so the chosen code is read when that
    // function is called.
    const RowChoice kinds(list.desk().db, "Вид Деят-ти", from(viddof::table), {viddof::nnn, viddof::namm});
    const FilterSource by = list.filterShownBy({&kinds.box()});
    // Wide enough for the code and the usual names of a kind.
    return kinds.box().wide(28).onChoice(
        [&list, kinds, by] { list.applyFilter([kinds] { return ofActivity(kinds.chosen().text(viddof::nnn)); }, by); });
}

Editor& directionChoice(RecordList& list)
{
    // The box shows incoming from the start, but a filter is applied only on a choice. The party
    // boxes read it all the same, so while it is untouched they search among incoming offers.
    Editor& box = input("Вход./Исх.", kpvx::incoming)
                      .oneOf({{"Входящие", kpvx::incoming}, {"Исходящие", kpvx::outgoing}})
                      .wide(12);
    const FilterSource by = list.filterShownBy({&box});
    return box.onChoice([&list, &box, by] { list.applyFilter(ofDirection(box.get<int>()), by); });
}

enum class Party { Sender, Recipient };

/// A counterparty's number, or an employee's where the party is one by the direction; nothing when the picker is
/// closed without a choice.
std::optional<int> pickParty(RecordList& list, Party party, int direction)
{
    Desk& desk = list.desk();
    // True in two cases: the sender of an incoming offer and the recipient of an outgoing one. The
    // other two combinations are employees.
    const bool isCounterparty = (party == Party::Sender) == (direction == kpvx::incoming);
    // The employee picker cannot be left without a result, and its 0 for an empty list goes on as
    // a real value, not as "nothing picked".
    if (!isCounterparty)
        return predsso2(desk);
    const Links& links = desk.links;
    // The right to edit the listed rows decides which of the two counterparty pickers opens.
    const std::optional<Row> counterparty = list.rows().access().edit ? links.predspk1() : links.predspk1p();
    if (!counterparty)
        return std::nullopt;
    return (*counterparty)[prdspka::nn];
}

Editor& partyBox(RecordList& list, Party party, const Editor& direction)
{
    Editor& box = input(party == Party::Sender ? "Отправитель" : "Получатель", 0).wide(6);
    const FilterSource by = list.filterShownBy({&box});
    const Action choose = [&list, &box, &direction, party, by] {
        // Read once and used for both the picker and the filter, so that the key is searched under
        // the direction it was picked for.
        const int shownDirection = direction.get<int>();
        const std::optional<int> picked = pickParty(list, party, shownDirection);
        if (!picked)
            return;
        box.set(*picked);
        list.applyFilter(
            party == Party::Sender ? fromSender(shownDirection, *picked) : toRecipient(shownDirection, *picked), by);
    };
    return box.pickedBy(choose, Gesture::Click);
}

Item dateRange(const QString& caption, Editor& from, Editor& to)
{
    return Captioned(caption, HBox{"с", from.withoutCaption(), "по", to.withoutCaption(), Stretch{}});
}

/// "Расширенный поиск". It opens blank, and the search in force stays until the user confirms another.
std::optional<Filter> rppof()
{
    Dialog dialog("rppof", "Расширенный поиск");
    // Filled in the order of the captions, so texts[n] is the box of criterion n; the loop that
    // reads the boxes back relies on this.
    std::vector<Editor*> texts;
    Items textLines;
    for (const QString& caption : criteriaCaptions()) {
        texts.push_back(&input(caption, QString()).wide(30));
        textLines.push_back(*texts.back());
    }
    // Members are initialised in the order of declaration: from and to are given by the caller,
    // then range is made out of both. Placed above them, range would use references that are not
    // yet bound.
    struct RangeBoxes {
        Editor& from;
        Editor& to;
        const Bounds& range = bounds(from, to);
        DateRange chosen() const { return {from.get<Date>(), to.get<Date>()}; }
    };
    const auto range = [](const QString& caption) {
        return RangeBoxes{input<Date>(caption + " с"), input<Date>(caption + " по")};
    };
    const RangeBoxes dated = range("Дата оферты");
    const RangeBoxes controlled = range("Дата контроля");
    const RangeBoxes executed = range("Дата исполнения");
    Editor& numberFrom = input("Регистрационный № с", 0).withoutCaption().wide(8);
    Editor& numberTo = input("Регистрационный № по", 0).withoutCaption().wide(8);
    const Bounds& numbers = bounds(numberFrom, numberTo);
    // The chosen number is cast straight to the enumeration below, so the entries must keep its
    // order: Any, Incoming, Outgoing. The same holds for the control choice and Any, Under,
    // NotUnder.
    Editor& direction = input("Вх./Исх.", 0).options(numberedChoices({"Все", "Входящие", "Исходящие"}));
    Editor& control = input("Контроль", 0).options(numberedChoices({"Все", "На контроле", "Не на контроле"}));

    const Items choices{dateRange("Дата оферты", dated.from, dated.to),
                        dateRange("Дата контроля", controlled.from, controlled.to),
                        dateRange("Дата исполнения", executed.from, executed.to),
                        Captioned("Регистрационный №", HBox{"с", numberFrom, "по", numberTo, Stretch{}}),
                        direction,
                        control};
    // A form takes a list of lines, each itself a list of items, so every item is wrapped to stand
    // on a line of its own.
    std::vector<Items> left;
    for (const Item& line : textLines)
        left.push_back({line});
    std::vector<Items> right;
    for (const Item& line : choices)
        right.push_back({line});
    const Panels body{topAligned(Form(left)).stretched(), topAligned(Form(right)).stretched()};
    // The condition of the "Найти" button: all four ranges have to be ready. It refers to locals
    // of this function, which last until run() has returned.
    const auto inOrder = [&] {
        return std::ranges::all_of(std::array{&dated.range, &controlled.range, &executed.range, &numbers},
                                   &Bounds::isReady);
    };
    dialog.setContent(body, {dialog.acceptButton("Найти", inOrder), dialog.closeButton("Отмена")});
    // Cancelling gives no filter at all, unlike confirming a blank form, which gives a filter
    // without conditions that replaces the search in force.
    if (!dialog.run())
        return std::nullopt;

    OfferCriteria criteria{.dated = dated.chosen(),
                           .controlled = controlled.chosen(),
                           .executed = executed.chosen(),
                           .numberFrom = numberFrom.get<int>(),
                           .numberTo = numberTo.get<int>(),
                           .direction = OfferCriteria::Direction(direction.get<int>()),
                           .control = OfferCriteria::Control(control.get<int>())};
    for (std::size_t criterion = 0; criterion < texts.size(); ++criterion)
        criteria.texts[criterion] = texts[criterion]->get<QString>();
    return matching(criteria);
}

} // namespace

Items searchPanel(RecordList& list)
{
    // Made before the list of items because both party boxes need a reference to it, although it
    // stands third in the panel.
    Editor& direction = directionChoice(list);
    return {branchBox(list),
            activityChoice(list),
            direction,
            partyBox(list, Party::Sender, direction),
            partyBox(list, Party::Recipient, direction),
            list.searchBox("Содержание", Search::narrowing(withContent)).wide(30),
            HBox{extendedSearchButton(list, rppof), list.allRecordsButton()}};
}

} // namespace tarvel::offers
