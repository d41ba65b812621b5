#pragma once

#include "screens/record_list.h"
#include "ui/bounds.h"
#include "ui/dialog.h"

#include <variant>

class QStackedLayout;

namespace tarvel {

/// A drop-down list of the rows of a directory, which shows these fields of each. Empty at first.
class RowChoice {
public:
    RowChoice(const Store& db, const QString& caption, const Query& rows, std::vector<FieldRef> shown);

    Editor& box() const { return m_box; }
    /// No row while nothing is chosen.
    Row chosen() const;

private:
    const Store& m_db;
    const Table& m_table;
    Editor& m_box;
};

/// One entry of "Поиск по", of one of a few kinds.
struct SearchMode {
    /// Finds the rows by the text in the search box.
    struct Typed {
        Search search;
    };
    /// Finds the rows by a condition of its own, at once.
    struct Fixed {
        Filter filter;
    };
    /// Asks for its condition in a dialog, such as a range, at once.
    struct Asking {
        std::function<std::optional<Filter>()> ask;
    };
    /// Shows a drop-down list of rows in place of the search box; a pick finds the rows by the row.
    struct Choosing {
        std::shared_ptr<RowChoice> rows;
        std::function<Filter(const Row&)> finds;
    };
    /// On a search screen: boxes of the screen itself, such as the two ends of a range, shown while it is chosen.
    struct Boxed {
        /// Makes the boxes as the screen opens, with what reads them once the user searches.
        std::function<std::pair<Item, std::function<Filter()>>()> make;
    };
    /// Changes nothing.
    struct Nothing {};

    SearchMode(QString caption, Search search) : caption(std::move(caption)), kind(Typed{std::move(search)}) {}
    /// The usual one: the field contains the text, and an empty text finds nothing.
    SearchMode(QString caption, const Expr<QString>& field);
    SearchMode(QString caption, const Filter& filter) : caption(std::move(caption)), kind(Fixed{filter}) {}

    static SearchMode asking(QString caption, std::function<std::optional<Filter>()> ask);
    /// Any of the dates lies in a range that the user is asked for, which is today at first.
    static SearchMode dates(QString caption, const Workstation& ws, std::vector<Expr<Date>> fields);
    static SearchMode amounts(QString caption, const Expr<Money>& amount);
    static SearchMode numbers(QString caption, const Expr<int>& number, const QString& title);
    static SearchMode choosing(QString caption, std::shared_ptr<RowChoice> rows,
                               std::function<Filter(const Row&)> finds);
    static SearchMode boxed(QString caption, decltype(Boxed::make) make);
    static SearchMode nothing(QString caption) { return {std::move(caption), Nothing{}}; }

    QString caption;
    std::variant<Typed, Fixed, Asking, Choosing, Boxed, Nothing> kind;

private:
    SearchMode(QString caption, decltype(kind) kind) : caption(std::move(caption)), kind(std::move(kind)) {}
};

/// How a search panel looks and when it searches.
struct SearchLook {
    /// Filters as the user types, and at once on a choice that needs no text. Otherwise the find button or Enter
    /// searches by the mode chosen.
    bool live = false;
    /// The entries of the list, where a table gives them: each is the first mode whose caption it begins with.
    std::optional<QStringList> captions;
    /// Shown before the search box; without one, it is named for screen readers only.
    QString boxCaption;
    /// The list of modes takes a typed text too. The find button then searches by the first entry that the text
    /// begins with, and not at all when it begins with none.
    bool typedChoice = false;
    int choiceWidth = 0;
    /// 0 lets the box take the room that its place is given.
    int boxWidth = 20;
    QString placeholder;
};

/// "Поиск по": the list of modes and, in one place of a fixed width, the box that the mode in force needs. One
/// mode is in force at a time; a dialog that the user cancels leaves it, and the filter, as they were.
class SearchPanel : public QObject {
public:
    SearchPanel(RecordList& list, std::vector<SearchMode> modes, const QString& firstMode, SearchLook look = {});

    Editor& choice() const { return m_choice; }
    /// The search box and the drop-down lists of rows, one shown at a time.
    QWidget& boxes() const { return *m_boxes; }
    Item item() const { return HBox{m_choice, boxes()}; }

private:
    void choose(int entry);
    /// Puts the mode chosen in force, with its box.
    void showChosen();
    void show(const SearchMode& mode);
    void find(const Filter& filter);
    const SearchMode& mode(int entry) const;

    Filter modeFilter(const QString& text) const;
    /// The live search by the mode in force.
    Search modeSearch() const;
    /// For a typed choice: puts in force the entry that its text begins with. False when there is none.
    bool takeTypedChoice();

    RecordList& m_list;
    std::vector<SearchMode> m_modes;
    std::vector<int> m_entries; // the mode of each entry of the list
    SearchLook m_look;
    FilterSource m_source;
    int m_inForce = 0; // the entry chosen last, which a cancelled dialog goes back to
    Editor& m_choice;
    Editor& m_text;
    QWidget* m_textPage = nullptr; // the box with its caption and its button
    QWidget* m_boxes;
    QStackedLayout* m_shown;
};

/// "Поиск по", searching on Enter or the find button.
Item searchPanel(RecordList& list, const std::vector<SearchMode>& modes, const QString& firstMode);
/// A text box with the search button alone.
Item searchPanel(RecordList& list, const QString& caption, Search search);

/// "Расширенный поиск": criteria, one to a line, that must all hold. One left blank sets no condition.
class ExtendedSearch {
public:
    explicit ExtendedSearch(const QString& name, const QString& title = "Расширенный поиск") : m_dialog(name, title) {}

    /// Any of the `fields` lies in the range. Returns the box of the lower bound.
    template <class T>
    Editor& range(const QString& caption, std::initializer_list<Expr<T>> fields)
    {
        Editor& from = input<T>(caption + " с").withoutCaption();
        Editor& to = input<T>(caption + " по").withoutCaption();
        m_boxes.insert(m_boxes.end(), {&from, &to});
        m_ranges.push_back(&bounds(from, to));
        add(Captioned(caption, HBox{"с", from, "по", to, Stretch{}}), [&from, &to, fields = std::vector(fields)] {
            Filter any = noRow();
            for (const Expr<T>& field : fields)
                any = any || within(field, from.get<T>(), to.get<T>());
            return any;
        });
        return from;
    }
    template <class T>
    Editor& range(const QString& caption, const Expr<T>& field)
    {
        return range<T>(caption, {field});
    }
    Editor& text(const QString& caption, const Expr<QString>& field);
    /// Any of the fields holds the text.
    Editor& text(const QString& caption, std::vector<Expr<QString>> fields);
    /// The field holds the text as it is typed, letter case counting.
    Editor& exactText(const QString& caption, const Expr<QString>& field);
    /// The first option is chosen at first.
    void options(const QString& caption, const std::vector<std::pair<QString, Filter>>& options);
    /// Any other criterion.
    void add(const Item& line, std::function<Filter()> condition);
    /// Puts the criteria that follow beside the earlier ones.
    void startColumn() { m_columns.emplace_back(); }
    /// Offers the criteria that the last search of this dialog was made by, which `kept` holds for the run, and
    /// "Очистить" to start afresh. Call it once every criterion is declared.
    void keptIn(std::vector<Value>& kept) { m_kept = &kept; }

    /// Nothing when the user cancels.
    std::optional<Filter> ask();

private:
    Dialog m_dialog;
    std::vector<std::vector<Items>> m_columns{1};
    std::vector<std::function<Filter()>> m_conditions;
    std::vector<Editor*> m_boxes; // the criteria's own boxes, which are kept
    std::vector<const Bounds*> m_ranges;
    std::vector<Value>* m_kept = nullptr;
};

/// The button that asks for a filter and shows what it finds.
Button& extendedSearchButton(RecordList& list, std::function<std::optional<Filter>()> ask);

/// A search screen of its own: the modes to choose from and a text, asked for in a dialog.
struct SearchScreen {
    QString name;
    QString title;
    /// Typed, fixed and asking ones; one that asks does so once the screen has closed.
    std::vector<SearchMode> modes;
    /// Closing the screen in any way searches by what it shows, an empty text included, as release 2.8 did.
    /// Otherwise only its search button searches, and a typed mode with a blank text changes nothing.
    bool searchesOnClose = false;
    /// A typed mode searches with a blank text too, and shows what its search finds for it.
    bool blankTextSearches = false;
    /// The mode chosen as the screen opens; the first one when none has the caption.
    QString firstMode;
    /// Asking modes that are buttons of the screen rather than entries of its list. One that finds closes the screen
    /// and shows what it found; one that is cancelled leaves the screen open.
    std::vector<SearchMode> buttons;
    /// The modes in a drop-down list, where there are too many for a column of options.
    bool dropDown = false;
    struct Captions {
        QString choice = "Искать по";
        QString text = "Текст для поиска";
        QString find = "Найти";
    } captions;
};

/// The button that opens the search screen and shows what it finds.
Button& searchScreenButton(RecordList& list, const QString& caption, SearchScreen screen);

} // namespace tarvel
