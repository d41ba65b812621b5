#pragma once

#include "claims/mail.h"
#include "claims/rules/instances.h"
#include "screens/card.h"

// The pieces of the claim card, for card.cpp to put together.

namespace tarvel::claims {

/// The card's buttons that carry how many rows the shown claim has of something, when the settings ask for counts.
/// Some read otherwise right after a step than when the card comes back from a screen that it opened.
class CardCounts : public QObject {
public:
    /// The caption for a count, and whether the card has just stepped.
    using Caption = std::function<QString(int count, bool afterStep)>;

    /// Belongs to `card`: the journal's rows outlive it.
    CardCounts(Desk& desk, Selection& claims, QObject& card);

    /// Keeps the button's caption; `plain` while counts are off.
    Button& counted(Button& button, const Table& counted, std::function<int(const Row&)> count, Caption caption);
    /// The same caption either way: "Фото иска (2)".
    Button& counted(Button& button, const Table& counted, std::function<int(const Row&)> count, const QString& caption);
    /// Runs a screen opened from the card; when it closes, the card is the active window again.
    Action fromCard(Action open);

private:
    void activated();

    Desk& m_desk;
    Selection& m_claims;
    bool m_afterStep = false;
    std::vector<std::function<void()>> m_shows;
};

/// What every piece of the card works with.
struct ClaimCard {
    Card& card;
    CardCounts& counts;
    /// Opened from a hearing: that claim alone, without its hearings.
    bool fromHearing = false;

    Desk& desk() const { return card.desk(); }
    Selection& claims() const { return card.rows(); }
    bool isRelease28() const { return card.desk().isRelease28(); }
};

Item cardHeader(ClaimCard& claim);
/// The send and archive buttons of a party, beside its field.
Item mail(ClaimCard& claim, ClaimParty party);
Item registration(ClaimCard& claim);
Item claimPage(ClaimCard& claim);
/// One of the pages of appeal, cassation and supervision: one row of the instance at a time, on the claim shown.
Item instancePage(ClaimCard& claim, const Instance& instance);
/// The same page in release 2.8, over the claim's own fields.
Item singleInstancePage(ClaimCard& claim, const Instance& instance);
/// The step that puts the first row of each instance into the claim's own fields, for the prints and the journal.
void fillFromInstances(Desk& desk, Selection& claims, RowId claim);

/// A "+" that opens a list of further names of the claim, counted as `table` counts them.
Button& furtherNames(ClaimCard& claim, const QString& caption, const Table& table, const Field<int>& key,
                     void (*open)(Desk&, const Row&, bool), CardCounts::Caption counted);

/// Shows or hides a widget that may not have been put on the card yet: shown without a parent it would be a window.
void setShown(QWidget& widget, bool shown);

/// The captions of one instance page.
struct InstanceTexts {
    QString page; // and the complaint's label
    QString date, place, result;
    QString rowsScreen, viewer, courts;
};
const InstanceTexts& textsOf(const Instance& instance);

} // namespace tarvel::claims
