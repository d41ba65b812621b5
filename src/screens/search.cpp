#include "screens/search.h"

#include <QLayout>

namespace tarvel {

namespace {

void showIfGiven(RecordList& list, const std::optional<Filter>& filter)
{
    if (filter)
        list.applyFilter(*filter);
}

Editor& searchedByButton(RecordList& list, const QString& caption, Search search)
{
    Editor& box = input(caption).wide(20);
    const auto find = [&list, &box, search = std::move(search)] { list.applyFilter(search(box.get<QString>())); };
    return box.onChoice(find).beside(iconButton("search", "Найти", find));
}

} // namespace

SearchMode::SearchMode(QString caption, const Expr<QString>& field)
    : SearchMode(std::move(caption), [field](const QString& text) { return contains(field, text); })
{}

SearchMode::SearchMode(QString caption, const Filter& filter)
    : SearchMode(std::move(caption), [filter](const QString&) { return filter; })
{}

SearchMode SearchMode::asking(QString caption, std::function<std::optional<Filter>()> ask)
{
    SearchMode mode(std::move(caption), everyRow());
    mode.ask = std::move(ask);
    return mode;
}

Item searchPanel(RecordList& list, const std::vector<SearchMode>& modes, const QString& firstMode)
{
    QStringList captions;
    for (const SearchMode& mode : modes)
        captions += mode.caption;
    Editor& choice = input("Поиск по", int(captions.indexOf(firstMode))).oneOf(numberedChoices(captions));
    choice.onChoice([&list, &choice, modes] {
        if (const SearchMode& mode = modes[choice.get<int>()]; mode.ask)
            showIfGiven(list, mode.ask());
    });
    const auto search = [&choice, modes](const QString& text) { return modes[choice.get<int>()].search(text); };
    return HBox{choice, searchedByButton(list, "Текст для поиска", search).withoutCaption()};
}

Item searchPanel(RecordList& list, const QString& caption, Search search)
{
    return searchedByButton(list, caption, std::move(search));
}

Editor& ExtendedSearch::text(const QString& caption, const Expr<QString>& field)
{
    Editor& box = input(caption);
    add(box, [&box, field] { return containsIfGiven(field, box.get<QString>()); });
    return box;
}

void ExtendedSearch::options(const QString& caption, const std::vector<std::pair<QString, Filter>>& options)
{
    QStringList captions;
    for (const auto& [text, filter] : options)
        captions += text;
    Editor& choice = input(caption, 0).options(numberedChoices(captions));
    add(choice, [&choice, options] { return options[choice.get<int>()].second; });
}

void ExtendedSearch::add(const Item& line, std::function<Filter()> condition)
{
    m_columns.back().push_back({line});
    m_conditions.push_back(std::move(condition));
}

std::optional<Filter> ExtendedSearch::ask()
{
    Items forms;
    for (const std::vector<Items>& lines : m_columns)
        forms.push_back(topAligned(Form(lines)).stretched());
    const HBox body(forms);
    body.layout()->setSpacing(24);
    m_dialog.setContent(body, {m_dialog.acceptButton("Найти"), m_dialog.closeButton("Отмена")});
    if (!m_dialog.run())
        return std::nullopt;
    Filter all = everyRow();
    for (const auto& condition : m_conditions)
        all = all && condition();
    return all;
}

Button& extendedSearchButton(RecordList& list, std::function<std::optional<Filter>()> ask)
{
    return button("Расширенный поиск", [&list, ask = std::move(ask)] { showIfGiven(list, ask()); }).withIcon("funnel");
}

} // namespace tarvel
