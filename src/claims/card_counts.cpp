/*
 * Keeps the number of related rows on the card's buttons. Each counted button leaves a function
 * that refreshes its caption, which runs when the data changes and again when a screen opened from
 * the card returns. One flag, shared by all the captions, tells whether the claim was reached by a
 * step or the person has come back from such a screen, as some captions are worded differently for
 * the two.
 */
#include "claims/card_parts.h"

#include "core/text.h"
#include "data/claims.h"
#include "screens/counting.h"

namespace tarvel::claims {

CardCounts::CardCounts(Desk& desk, Selection& claims, QObject& card) : QObject(&card), m_desk(desk), m_claims(claims)
{
    // Connected before any caption, so that the captions of a step know that it is one.
    connect(&claims, &Selection::currentChanged, this, [this] { m_afterStep = true; });
}

Button& CardCounts::counted(Button& button, const Table& counted, std::function<int(const Row&)> count, Caption caption)
{
    // With the setting off the button keeps the caption and icon it was made with, and nothing is
    // counted.
    if (!m_desk.settings.loklok)
        return button;
    const auto show = [this, &button, count = std::move(count), caption = std::move(caption)] {
        const Row claim = m_claims.current();
        // A claim without its key keeps the captions as they were.
        if (claim[ysk::nn] == 0)
            return;
        const QString text = caption(count(claim), m_afterStep);
        button.setText(text);
        // A button never stands blank: without a caption it shows a plus.
        const bool blank = text.isEmpty();
        if (blank)
            button.withIcon("plus-lg");
        else if (button.property("showsPlus").toBool())
            button.setIcon({});
        // Remembers that the plus was set here. A later count then takes away that plus but leaves
        // alone an icon that the button had from the start.
        button.setProperty("showsPlus", blank);
    };
    m_shows.push_back(show);
    keepCounting(button, m_claims, counted, show);
    return button;
}

Button& CardCounts::counted(Button& button, const Table& counted, std::function<int(const Row&)> count,
                            const QString& caption)
{
    // `this->` is needed because the parameter `counted` hides the method's name.
    return this->counted(button, counted, std::move(count),
                         [caption](int number, bool) { return withCount(caption, number); });
}

Action CardCounts::fromCard(Action open)
{
    return [this, open = std::move(open)] {
        open();
        activated();
    };
}

void CardCounts::activated()
{
    // Cleared before the captions are made, or they would still be worded as after a step.
    m_afterStep = false;
    for (const auto& show : m_shows)
        show();
}

// `open` is given the right to edit as its last argument, the reverse of the read-only flag that
// the card's other screens take. `key` is kept by reference and has to outlive the button.
Button& furtherNames(ClaimCard& claim, const QString& caption, const Table& table, const Field<int>& key,
                     void (*open)(Desk&, const Row&, bool), CardCounts::Caption counted)
{
    Desk& desk = claim.desk();
    Selection& claims = claim.claims();
    Button& plus = button(caption, claim.counts.fromCard([&desk, &claims, open] {
        open(desk, claims.current(), claims.mayEditCurrent());
    }));
    const auto count = [&desk, &key](const Row& row) {
        return desk.db.count(from(key.table()).where(key == row[ysk::nn]));
    };
    return claim.counts.counted(plus, table, count, std::move(counted));
}

void setShown(QWidget& widget, bool shown)
{
    // Showing a widget that has no parent yet would open it as a window of its own, so that case
    // is skipped. Hiding needs no such care.
    if (!shown || widget.parentWidget())
        widget.setVisible(shown);
}

} // namespace tarvel::claims
