/*
 * Runs the card of a selection's current row: stepping between rows, leaving with a check of
 * required fields, a warning of repeated numbers, and a walk over a period after printing. The
 * card works on the caller's selection, so a step or a filter set here acts on that selection too.
 * How the dialog closes carries meaning: accepting hands over to another kind of card, rejecting
 * ends the visit, and `run` then puts back the filter that a walk replaced.
 */
#include "screens/card.h"

#include "core/error.h"
#include "screens/access_list.h"
#include "store/waiting.h"
#include "ui/messages.h"

#include <QLabel>

namespace tarvel {

namespace {

/// A card on no row at all takes the form that the user's rights give.
bool opensEditable(const Selection& rows)
{
    return rows.current() ? rows.mayEditCurrent() : rows.access().edit;
}

} // namespace

// Asks the `rows` parameter, since `rows()` reads `m_fields`, which is not built yet at that
// point. The form's name and `m_editing` come from the same test and so agree.
Card::Card(Desk& desk, Selection& rows, const CardName& name, const QString& title)
    : Dialog(name.of(opensEditable(rows)), title), m_desk(desk), m_editing(opensEditable(rows)),
      m_fields(rows, desk.marks())
{
    desk.declarations.screen(objectName(), "карточка " + rows.table().name());
}

Item Card::stepButtons(RowText logText)
{
    return HBox{iconButton("arrow-left", "Предыдущая запись", [this, logText] { step(-1, logText); }),
                iconButton("arrow-right", "Следующая запись", [this, logText] { step(1, logText); })};
}

void Card::step(int by, const RowText& logText)
{
    rows().reread();
    rows().step(by);

    if (logText)
        m_desk.log(logText(row()));
    // Accepting makes `run` return true, which the caller takes as a handover. With no current row
    // there is nothing to suit, and the card stays.
    if (m_suits && row() && !m_suits(row()))
        accept();
}

// The button keeps a reference to `visibility`, so that object must outlive the card; the list's
// name is copied.
Button& Card::accessButton(const QString& listName, const Visibility& visibility)
{
    const auto open = [this, listName, &visibility] { accessList(m_desk, listName, rows(), visibility); };
    return button("Пользователи", open).withIcon("people").shownIf(!m_desk.user.vizapred);
}

Button& Card::exitButton(WhenIncomplete policy, const QString& caption)
{
    return button(caption,
                  [this, policy] {
                      if (!mayLeave(*this))
                          return;
                      // A row that the user may not edit never counts as incomplete, since they
                      // could not fill it in.
                      const bool incomplete = rows().mayEditCurrent() && m_fields.lacksRequiredValue();
                      if (incomplete)
                          notice("Заполните обязательные поля - их названия ВЫДЕЛЕНЫ синим!");
                      if (!incomplete || policy == WhenIncomplete::Close)
                          reject();
                  })
        .cancelling();
}

// `number` is held by reference and must outlive the card.
Editor& Card::uniqueNumber(const Field<QString>& number, const QString& caption, const QString& warningName,
                           const QString& kind, std::function<bool(const Row&)> isRepeated)
{
    Editor& editor = field(number, caption);
    return editor.onDone([this, &number, warningName, kind, isRepeated = std::move(isRepeated)] {
        const Row record = row();
        // Stays false if the look is passed over, so no warning comes from a check that was not
        // made.
        bool repeated = false;
        const auto look = [&] { repeated = isRepeated(record); };
        // Left as it stood, the number has nothing to check: what a click that left it does waits for no look.
        if (LeftAsItStood::underWay())
            passOver(Unasked::WarnsAgain, look);
        else
            look();
        if (!repeated)
            return;
        Dialog warning(warningName, "Внимание");
        markAsMessage(warning);
        warning.setContent(
            QString("%1 номер %2 уже есть у другого документа.").arg(kind, record.text(number).trimmed()),
            {warning.acceptButton("OK")});
        warning.run();
    });
}

Item Card::legend(const QString& directoryMeaning, const QString& requiredMeaning)
{
    Items shown{tarvel::legend(m_desk.marks().directory, directoryMeaning)};
    if (!requiredMeaning.isEmpty()) {
        QLabel& sample = label("ТЕКСТ");
        sample.setStyleSheet("color: " + colours::required.name());
        QLabel& meaning = hint(requiredMeaning);
        meaning.setWordWrap(false);
        shown.push_back(HBox{sample, meaning});
    }
    QWidget* marks = Flow(shown, 22).toWidget();
    m_fields.follow([this, marks](const Row& row) {
        // Showing a widget that has no parent would open it as a window of its own, so the marks
        // are shown only once a layout has taken them in. Hiding needs no such care.
        if (!rows().mayEdit(row) || marks->parentWidget())
            marks->setVisible(rows().mayEdit(row));
    });
    return marks;
}

void Card::walkPeriodAfterPrint(const Filter& period)
{
    Selection& shown = rows();
    // Kept from the first print only. At a second one the selection may already hold a period's
    // filter, which must not be taken for the journal's.
    if (!m_journalFilter)
        m_journalFilter = shown.filter();
    const RowId printed = shown.currentId();
    // Drops the handler of an earlier print first, or the filter set next could set it off with
    // the old period.
    disconnect(m_leavingPrinted);
    // The printed row is let in by its id even when it lies outside the period. If the period
    // finds rows 3 and 5 and row 7 was printed, the list holds 3, 5 and 7 until a step leaves 7,
    // and then 3 and 5.
    shown.setFilter(period || hasId(shown.table(), printed));
    m_leavingPrinted = connect(&shown, &Selection::currentChanged, this, [this, &shown, period, printed] {
        if (shown.currentId() == printed || !isVisible())
            return;
        // Disconnected before the filter changes, since that may move the current row and call
        // this handler again.
        disconnect(m_leavingPrinted);
        attempt([&] { shown.setFilter(period); });
    });
}

bool Card::run()
{
    const bool handedOver = Dialog::run();
    if (!handedOver)
        rows().settleNewRow();
    // Comes before the filter is put back, so that the handler cannot answer that change with the
    // period's filter. Equal SQL means there is nothing to put back, and the rows are not read
    // again.
    disconnect(m_leavingPrinted);
    if (m_journalFilter && rows().filter().sql() != m_journalFilter->sql())
        passOver(Unasked::ReadAgainWhenFree, [this] { rows().setFilter(*m_journalFilter); });
    return handedOver;
}

} // namespace tarvel
