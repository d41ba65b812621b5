#pragma once

#include "screens/record_list.h"
#include "ui/dialog.h"

namespace tarvel {

template <class T>
struct Range {
    T from{};
    T to{};
};

/// Asks for the two ends of a range; nothing when the user cancels.
template <class T>
std::optional<Range<T>> askRange(const QString& name, const QString& title, const Range<T>& preset = {})
{
    Dialog dialog(name, title);
    Editor& from = input("с", preset.from);
    Editor& to = input("по", preset.to);
    dialog.setContent(HBox{from, to}, {dialog.acceptButton(), dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return Range<T>{from.get<T>(), to.get<T>()};
}

/// One entry of "Поиск по".
struct SearchMode {
    /// A search by the typed text.
    SearchMode(QString caption, Search search) : caption(std::move(caption)), search(std::move(search)) {}
    /// The usual one: the field contains the text, and an empty text finds nothing.
    SearchMode(QString caption, const Expr<QString>& field);
    /// A fixed condition; the text is ignored.
    SearchMode(QString caption, const Filter& filter);

    /// An entry that asks for its condition as soon as it is chosen. The search button then shows every row.
    static SearchMode asking(QString caption, std::function<std::optional<Filter>()> ask);

    QString caption;
    Search search;
    std::function<std::optional<Filter>()> ask;
};

/// "Поиск по": the list of modes, the text box and the search button.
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
    /// The first option is chosen at first.
    void options(const QString& caption, const std::vector<std::pair<QString, Filter>>& options);
    /// Any other criterion.
    void add(const Item& line, std::function<Filter()> condition);
    /// Puts the criteria that follow beside the earlier ones.
    void startColumn() { m_columns.emplace_back(); }

    /// Nothing when the user cancels.
    std::optional<Filter> ask();

private:
    Dialog m_dialog;
    std::vector<std::vector<Items>> m_columns{1};
    std::vector<std::function<Filter()>> m_conditions;
};

/// The button that asks for a filter and shows what it finds.
Button& extendedSearchButton(RecordList& list, std::function<std::optional<Filter>()> ask);

} // namespace tarvel
