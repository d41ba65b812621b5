#pragma once

#include "counterparties/rules/record.h"
#include "screens/card.h"

namespace tarvel::counterparties {

enum class CardMode { View, Edit };

/// Rows of prdspka, among which versions are never edited.
std::shared_ptr<Selection> counterpartyRows(Desk& desk, const Query& rows,
                                            Selection::Reading reading = Selection::Reading::AtOnce);

/// Shows the current row on the card of its kind, and each row that the user steps to on the card of that one's.
/// The cards that are opened from a picker or a contract have "x" as the `variant` of their names.
void showCard(Desk& desk, Selection& rows, CardMode mode, const QString& variant = {});
/// The edit card, with the mark and the log row that opening it leaves.
void editCard(Desk& desk, Selection& rows, const QString& variant = {});
/// The mark and the log row alone.
void markForEditing(Desk& desk, Selection& rows);
/// Release 2.8 shows the journal's card in the journal's place: every screen closes first, the card leaves the main
/// window free, and its own way out ("Выход", "В журнал") calls `back` with the row that it shows.
void showCardInPlace(Desk& desk, std::shared_ptr<Selection> rows, CardMode mode, std::function<void(RowId shown)> back);

/// The one card behind the six: the kind chooses its fields, and the selection whether they can be changed.
class CounterpartyCard : public Card {
public:
    CounterpartyCard(Desk& desk, Selection& rows, Party party, const QString& variant);

    Party party() const { return m_party; }
    /// The user may change counterparties at all. Some lists of a view card stay editable for such a user.
    bool userMayEdit() const;

    /// An action on the row that the card shows when it runs.
    Action onRow(std::function<void(const Row&)> action);
    /// Runs once the card has closed by its own way out, and not when the program closes it.
    void whenLeft(Action back) { m_back = std::move(back); }

    /// Makes the button show how many rows the counterparty with a number has, where the settings ask for counts.
    Button& counting(Button& button, std::function<Query(int number)> counted, const QString& caption = {});
    Button& counting(Button& button, const Field<int>& owner, const QString& caption = {});

private:
    Item pages();
    Items footer();
    void leave();

    Party m_party;
    Action m_back;
};

// The card's three pages.
Item requisitesPage(CounterpartyCard& card);
Item documentsPage(CounterpartyCard& card);
Item contactsPage(CounterpartyCard& card);

} // namespace tarvel::counterparties
