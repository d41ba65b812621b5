#pragma once

#include "core/text.h"
#include "screens/desk.h"
#include "screens/layout_memory.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/grid.h"

namespace tarvel {

/// A text about one record, such as its event log row.
using RowText = std::function<QString(const Row&)>;
/// The rows that a typed text finds.
class Search {
public:
    /// Where the text has grown from `before` to `after`, how `after` is read among the rows that `before` found, and
    /// what it may find besides; nothing where every row must be looked through again.
    using Besides = std::function<std::optional<Narrowing>(const QString& before, const QString& after)>;

    Search() = default;
    template <class Find>
        requires(!std::is_same_v<std::decay_t<Find>, Search> && std::is_invocable_r_v<Filter, const Find&, QString>)
    Search(Find find, Besides besides = {}) : m_find(std::move(find)), m_besides(std::move(besides))
    {}
    /// A search in which a longer text finds none of the rows that a text it begins with did not, such as one for
    /// rows that contain the text: as the user types on, the rows found are narrowed rather than looked for anew.
    template <class Find>
    static Search narrowing(Find find)
    {
        return {std::move(find), [](const QString&, const QString&) { return std::optional(Narrowing()); }};
    }

    Filter operator()(const QString& text) const { return m_find(text); }
    /// There is a search at all.
    explicit operator bool() const { return bool(m_find); }
    std::optional<Narrowing> narrowing(const QString& before, const QString& after) const
    {
        return m_besides ? m_besides(before, after) : std::nullopt;
    }

private:
    std::function<Filter(const QString&)> m_find;
    Besides m_besides;
};

/// `prefix` followed by a field of the record: `followedBy("удаление поручения № ", poruch::npor)`.
RowText followedBy(const QString& prefix, const AnyField& field);

// Live searches in which an emptied box shows every row.
Search anyContains(std::vector<Expr<QString>> fields);
Search nameBegins(const Expr<QString>& field);
/// As `anyContains`, but a box of blanks only, or an emptied one, shows no row.
Search anyHolds(std::vector<Expr<QString>> fields);
/// The value and the text agree over the shorter of the two, letter case counting (`agreesAtStart`).
Search prefixMatch(const Expr<QString>& field);

/// The boxes that one of a list's filters is made from.
struct FilterBoxes {
    std::vector<Editor*> boxes;
    /// Brings what else the control keeps in line with boxes whose values have been restored.
    Action restored;
};
/// An empty one stands for none.
using FilterSource = std::shared_ptr<FilterBoxes>;
/// Makes a filter from what its boxes show.
using FilterMaking = std::function<Filter()>;

/// What the filter boxes of a list show, and which of them are in force. A journal closed for a while keeps it and
/// hands it to the next one, whose boxes are made in the same order.
struct FiltersShown {
    int inForce = -1;
    std::vector<std::vector<Value>> values;
};

/// How a list deletes its current row, after asking "Удалить эту запись?".
struct Deletion {
    QString title = "Удаление";
    RowText logText;
    bool noMovesOn = false; // the answer Нет moves to the next row too
    bool goesBack = false; // the row before the deleted one becomes current, not the one after
    /// Removes the rows of other tables that go with the row, in the row's own transaction.
    std::function<void(Store&, const Row&)> alsoRemoves;
};

/// A grid with the controls that lists have in common. Journals, pickers, child lists and the lists on cards
/// are all one of these, put into a frame with the controls that they need.
class RecordList : public Grid {
    Q_OBJECT

public:
    RecordList(Desk& desk, std::shared_ptr<Selection> rows, Columns columns, const LayoutMemory& memory = {});

    Desk& desk() const { return m_desk; }
    /// The current row, read afresh.
    Row current() const;
    /// Replaces the filter and hands the keyboard back to the grid, on the first row or, `staysOnRow`, on the current
    /// one while that is shown.
    void applyFilter(const Filter& filter, const FilterSource& by = {}, bool staysOnRow = false);
    /// The same for a filter whose making reads, such as the row chosen in a directory's drop-down list: when that
    /// read gives up, the filter is made and shown once the file is free, as its boxes ask.
    void applyFilter(const FilterMaking& making, const FilterSource& by = {}, bool staysOnRow = false);
    /// Replaces the filter and leaves the keyboard where it is, such as in a box that the user is typing into. Goes
    /// to the first row, unless it is to stay on the current one while that is shown.
    void showFilter(const Filter& filter, const FilterSource& by = {}, bool staysOnRow = false);
    void showFilter(const FilterMaking& making, const FilterSource& by = {}, bool staysOnRow = false);
    /// The same for a filter that finds, of the rows that are not shown now, only those that `narrowing.besides` finds.
    void narrowFilter(const Filter& filter, const Narrowing& narrowing, const FilterSource& by);
    /// Names the boxes that show what one of the list's filters is made of. While any other filter is in force,
    /// they look not in force, so that the screen never shows a filter that does not apply.
    FilterSource filterShownBy(std::vector<Editor*> boxes, Action restored = {});
    /// The filter made from these boxes is the one that the list shows.
    bool isInForce(const FilterSource& by) const;
    FiltersShown filtersShown() const;
    /// Shows the boxes as they were, in force for the filter that the list has now.
    void showFiltersAgain(const FiltersShown& shown);
    /// Shows the boxes of each filter as in force or not; needed only after boxes have been added to a source.
    void markFiltersInForce();

    /// Runs when the list is first shown, and each time it is back in front, after its rows have been refreshed.
    void onActiveAgain(Action hook) { m_onActiveAgain.push_back(std::move(hook)); }
    /// Runs now, and whenever the current row or its values may have changed.
    void follow(std::function<void(const Row&)> update);

    /// An action on the current row. Without one it shows `noRow`, unless that is empty, and does nothing.
    Action onCurrent(std::function<void(const Row&)> action, const QString& noRow = "Выберите запись!");
    /// Appends a row to be filled in the grid. `values` is worked out inside the row's transaction.
    void appendAndType(const std::function<Values()>& values = {});
    /// The same for a row made from an entry that the person chose in another directory, which `chosen` names: where a
    /// busy file keeps it back past the wait, it is kept as a choice is, and `values` worked out as it is written
    /// once the file is free. Until then the list has no row to show it by, and shows what the file holds.
    void appendChosen(std::function<Values()> values, const Unwritten& chosen);
    void deleteCurrent(const Deletion& deletion = {});

    /// What the add and delete buttons of the list's frame do. A step that adds to one wraps the earlier action.
    void setAdding(Action add) { m_adding = std::move(add); }
    const Action& adding() const { return m_adding; }
    void setRemoving(Action remove) { m_removing = std::move(remove); }
    const Action& removing() const { return m_removing; }
    /// The frame's buttons, which do what `adding` and `removing` do when they are pressed.
    Button& addingButton(const QString& caption);
    Button& removingButton(const QString& caption);

    // Controls. Those that change rows are hidden from a user who may not. Each takes an empty caption and a
    // tooltip to be a picture only.
    Button& addButton(const QString& caption, Action add);
    /// Appends a row made from the entry that `choose` gives, unless it gives none, as `appendChosen` appends it.
    Button& addChosenButton(const QString& caption, std::function<std::optional<Row>()> choose,
                            std::function<Values(const Row& chosen)> values,
                            std::function<QString(const Row& chosen)> named);
    Button& copyButton(const QString& caption, Action copy);
    Button& deleteButton(const QString& caption, const Deletion& deletion = {});
    /// Locks the grid, and unlocks it until the next press.
    Button& editToggle(const QString& logText = {});
    /// Shows every row again; `staysOnRow`, on the current one.
    Button& allRecordsButton(const Filter& filter = everyRow(), bool staysOnRow = false);
    /// Filters at every keystroke.
    Editor& searchBox(const QString& caption, Search search, const FilterSource& by = {});
    /// Filters at each change, typed or stepped, and makes the year the one that the journals share.
    Editor& yearBox(const Expr<Date>& date, int shownYear);
    /// The drop-down list that turns this highlight on and off.
    Editor& colouringChoice(Highlight highlight);
    QLabel& countLabel(const Noun& noun);

    void revert() override;

protected:
    bool event(QEvent* event) override;

private:
    /// How a filter replaces the one before.
    enum class Shown { FromTheTop, OnTheRow };
    void putInForce(const Filter& filter, const FilterSource& by, const Action& show);
    /// Where `narrowing` tells how the filter narrows the one in force, the rows are narrowed so.
    void makeAndShow(const FilterMaking& making, const FilterSource& by, Shown shown,
                     const std::function<std::optional<Narrowing>()>& narrowing = {});
    void becomeActive();

    Desk& m_desk;
    std::vector<FilterSource> m_filterSources;
    FilterSource m_filterInForce;
    // By `m_filterInForce`, whose boxes look in force only while the rows are filtered so, and again once a screen that
    // filtered them otherwise, such as a card that narrows what its arrows walk, has put the filter back.
    Sql m_filterApplied;
    /// A filter asked for whose making gave up on a busy file: it is made and shown once the file is free.
    struct Unmade {
        FilterMaking making;
        FilterSource by;
        Shown shown;
    };
    std::optional<Unmade> m_unmade;
    /// What follows the current row, and whether a busy file has left it behind.
    struct Following {
        explicit Following(std::function<void(const Row&)> update) : update(std::move(update)) {}
        std::function<void(const Row&)> update;
        bool behind = false;
    };
    Action m_adding;
    Action m_removing;
    std::vector<Action> m_onActiveAgain;
    bool m_blocked = false;
    bool m_activationQueued = false;
    bool m_activeAgainBehind = false; // its coming to the front found the file busy
};

/// A list with a selection of its own. Like every widget made for a layout, it belongs to the screen it is put on.
RecordList& recordList(Desk& desk, const Query& rows, const Access& access, Columns columns,
                       const LayoutMemory& memory = {});

/// One above the highest code that the directory has ever held. Call it inside the new row's transaction.
int nextCode(const Store& db, const Field<int>& code);
QString nextCode(const Store& db, const Field<QString>& code);

} // namespace tarvel
