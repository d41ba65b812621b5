/*
 * Turns what a user picks, types or answers into a Filter and applies it to a RecordList. A
 * SearchMode describes one way to search, and the alternative held in its kind decides when the
 * filter is made: from a typed text, at once, or after a dialog or a pick. SearchPanel offers
 * modes beside the list and tracks the entry in force, while searchScreenButton() offers them in a
 * dialog built anew at each click. ExtendedSearch joins several criteria with "and". An empty
 * optional filter means that the list is left as it is.
 */
#include "screens/search.h"

#include "screens/directory_choice.h"

#include "workstation/workstation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QStackedLayout>

namespace tarvel {

namespace {

template <class T>
struct Range {
    T from{};
    T to{};
};

/// Asks for the two ends of a range; nothing when the user cancels. Zero bounds a sum or a number, as it is searched
/// for between them.
template <class T>
std::optional<Range<T>> askRange(const QString& name, const QString& title, const Range<T>& preset = {})
{
    Dialog dialog(name, title);
    Editor& from = input("с", preset.from);
    Editor& to = input("по", preset.to);
    const Bounds& range = bounds(from, to, {}, ZeroIs::ABound);
    dialog.setContent(HBox{from, to}, {dialog.acceptButton("Ввод", [&range] { return range.isReady(); }),
                                       dialog.closeButton("Отмена")});
    if (!dialog.run())
        return std::nullopt;
    return Range<T>{from.get<T>(), to.get<T>()};
}

void showIfGiven(RecordList& list, const std::optional<Filter>& filter)
{
    if (filter)
        list.applyFilter(*filter);
}

QString boxCaption(const SearchLook& look)
{
    return look.boxCaption.isEmpty() ? "Текст для поиска" : look.boxCaption;
}

Editor& searchedByButton(RecordList& list, const QString& caption, Search search, const FilterSource& by)
{
    Editor& box = input(caption).wide(20);
    by->boxes.push_back(&box);
    list.markFiltersInForce();
    const auto find = [&list, &box, search = std::move(search), by] {
        list.applyFilter(search(box.get<QString>()), by);
    };
    return box.onChoice(find).beside(iconButton("search", "Найти", find));
}

/// Makes a drop-down list as wide as its entries, within the room that a line of filters has at 800 pixels. Its
/// open list shows them whole in any case.
void fitToEntries(Editor& list, int leastLetters)
{
    // The editor must be backed by a QComboBox with its entries already filled in: the cast relies
    // on the first, and only the entries present now are measured.
    auto* box = qobject_cast<QComboBox*>(list.box());
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (int entry = 0; entry < box->count(); ++entry)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(entry)));
    constexpr int roomForTheArrow = 4;
    constexpr int mostLetters = 26;
    // With a widest entry of 180 pixels and a digit of 8, 180 / 8 + 1 + 4 gives 27 letters, cut to
    // 26; 80 pixels give 15, raised to leastLetters when that is 20. The added 1 makes up for the
    // integer division. leastLetters must not exceed mostLetters, as std::clamp is undefined then.
    list.wide(std::clamp(widest / metrics.horizontalAdvance(u'0') + 1 + roomForTheArrow, leastLetters, mostLetters));
    box->view()->setMinimumWidth(widest + 24);
    list.onChoice([box] { box->setToolTip(box->currentText()); }); // where the box is still too narrow
}

/// Keeps its place in the layout while it is hidden, so that nothing beside it moves.
QWidget* keepingPlace(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

} // namespace

// The store and the table are held by reference and must outlive this object. Until the user picks
// a row, the box holds 0.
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

// Rows that contain "abc" are all among those that contain "ab", which is what lets this search be
// declared as narrowing: a longer text can be looked for within the rows already found.
SearchMode::SearchMode(QString caption, const Expr<QString>& field)
    : SearchMode(std::move(caption), Search::narrowing([field](const QString& text) { return contains(field, text); }))
{}

SearchMode SearchMode::asking(QString caption, std::function<std::optional<Filter>()> ask)
{
    return {std::move(caption), Asking{std::move(ask)}};
}

SearchMode SearchMode::dates(QString caption, const Workstation& ws, std::vector<Expr<Date>> fields)
{
    // The workstation is held by reference and must outlive the mode. today() is read at each
    // asking, so a program left open overnight offers the new day.
    return asking(std::move(caption), [&ws, fields = std::move(fields)]() -> std::optional<Filter> {
        const auto range = askRange<Date>("vvsdd", "Интервал дат", {ws.today(), ws.today()});
        if (!range)
            return std::nullopt;
        // noRow() is the neutral start for a chain of "or". With the range 1 to 5 March, a row
        // dated 3 March in one field and blank in the other is found; a row blank in both is not,
        // as isEmpty() rules it out.
        Filter any = noRow();
        for (const Expr<Date>& field : fields)
            any = any || (!isEmpty(field) && within(field, range->from, range->to));
        return any;
    });
}

SearchMode SearchMode::amounts(QString caption, const Expr<Money>& amount)
{
    return asking(std::move(caption), [amount]() -> std::optional<Filter> {
        const auto range = askRange<Money>("vvsumm", "Интервал сумм");
        return range ? std::optional(between(amount, range->from, range->to)) : std::nullopt;
    });
}

SearchMode SearchMode::numbers(QString caption, const Expr<int>& number, const QString& title)
{
    return asking(std::move(caption), [number, title]() -> std::optional<Filter> {
        const auto range = askRange<int>("vvsumm4", title);
        return range ? std::optional(between(number, range->from, range->to)) : std::nullopt;
    });
}

SearchMode SearchMode::choosing(QString caption, std::shared_ptr<RowChoice> rows,
                                std::function<Filter(const Row&)> finds)
{
    // Copies of a mode, such as the ones searchPanel() makes, share one RowChoice through the
    // shared_ptr, and so one drop-down box.
    return {std::move(caption), Choosing{std::move(rows), std::move(finds)}};
}

SearchMode SearchMode::boxed(QString caption, decltype(Boxed::make) make)
{
    return {std::move(caption), Boxed{std::move(make)}};
}

// Members are initialised in the order the class declares them, so m_look and m_source must stay
// declared before m_text, whose initialiser uses both. The functions passed on here reach m_choice
// or m_entries through `this`, so they must not be called before those are ready.
SearchPanel::SearchPanel(RecordList& list, std::vector<SearchMode> modes, const QString& firstMode, SearchLook look)
    : QObject(&list), m_list(list), m_modes(std::move(modes)), m_look(std::move(look)),
      m_source(list.filterShownBy({}, [this] { showChosen(); })), m_choice(input("Поиск по", 0)),
      m_text(m_look.live ? list.searchBox(boxCaption(m_look), modeSearch(), m_source) : input(boxCaption(m_look))),
      m_boxes(keepingPlace(new QWidget)), m_shown(new QStackedLayout(m_boxes))
{
    QStringList captions;
    for (const SearchMode& mode : m_modes) {
        if (std::holds_alternative<SearchMode::Boxed>(mode.kind))
            throw std::logic_error("a search panel has no boxes of a mode's own: " + mode.caption.toStdString());
        captions += mode.caption;
    }
    const QStringList entries = m_look.captions.value_or(captions);
    for (const QString& entry : entries) {
        // The first match wins: with modes "A" and "AB" in that order, an entry "AB 1" belongs to
        // "A".
        const auto known = std::ranges::find_if(
            m_modes, [&](const SearchMode& mode) { return entry.trimmed().startsWith(mode.caption); });
        // An unmatched entry gets the index one past the last mode, which is where push_back()
        // then puts its Nothing mode: with three modes, index 3. Both uses of `known` come before
        // push_back(), which may invalidate it.
        m_entries.push_back(int(known - m_modes.begin()));
        if (known == m_modes.end())
            m_modes.push_back(SearchMode::nothing(entry));
    }
    m_inForce = std::max(int(entries.indexOf(firstMode)), 0);
    m_choice.oneOf(numberedChoices(entries)).set(m_inForce);
    if (m_look.choiceWidth)
        m_choice.wide(m_look.choiceWidth);
    if (m_look.typedChoice) {
        auto* box = qobject_cast<QComboBox*>(m_choice.box());
        box->setEditable(true);
        // Without NoInsert, Enter would add the typed text as a new entry, one that m_entries has
        // no index for.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setAccessibleName(box->accessibleName());
    }
    m_choice.onChoice([this] { choose(m_choice.get<int>()); });

    m_text.withPlaceholder(m_look.placeholder);
    if (m_look.boxCaption.isEmpty())
        m_text.withoutCaption();
    if (m_look.boxWidth)
        m_text.wide(m_look.boxWidth);
    if (!m_look.live) {
        const auto search = [this] {
            if (!m_look.typedChoice || takeTypedChoice())
                find(modeFilter(m_text.get<QString>()));
        };
        m_text.onChoice(search).beside(iconButton("search", "Найти", search));
    }
    m_shown->setContentsMargins({});
    m_textPage = Item(m_text).toWidget();
    m_shown->addWidget(m_textPage);
    m_source->boxes = {&m_choice, &m_text};
    // The handlers below keep pointers into m_modes, so the vector must not grow or be reassigned
    // from here on; the modes for unmatched entries have all been added above.
    for (const SearchMode& each : m_modes) {
        if (const auto* choosing = std::get_if<SearchMode::Choosing>(&each.kind)) {
            Editor& rows = choosing->rows->box().withoutCaption();
            if (m_look.boxWidth)
                fitToEntries(rows, m_look.boxWidth);
            rows.onChoice([this, choosing] {
                m_list.applyFilter([choosing] { return choosing->finds(choosing->rows->chosen()); }, m_source);
            });
            m_shown->addWidget(&rows);
            m_source->boxes.push_back(&rows);
        }
    }
    // This has to stay the last page, since show() finds it as count() - 1.
    m_shown->addWidget(new QWidget); // where a mode needs no box
    showChosen();
    m_list.markFiltersInForce();
}

// Takes the entry from the drop-down list, for the constructor as well as for the record list,
// which got this as a callback in filterShownBy(). Without live, the text box stays in place
// whatever the mode.
void SearchPanel::showChosen()
{
    m_inForce = m_choice.get<int>();
    if (m_look.live)
        show(mode(m_inForce));
}

const SearchMode& SearchPanel::mode(int entry) const
{
    // An entry's index is not a mode's index, as several entries can lead to one mode. With
    // m_entries {0, 0, 2}, entry 1 gives m_modes[0].
    return m_modes[m_entries[entry]];
}

Filter SearchPanel::modeFilter(const QString& text) const
{
    // On the find button, a mode that is not typed shows what it finds without a text.
    const SearchMode& inForce = mode(m_inForce);
    if (const auto* typed = std::get_if<SearchMode::Typed>(&inForce.kind))
        return typed->search(text);
    if (const auto* fixed = std::get_if<SearchMode::Fixed>(&inForce.kind))
        return fixed->filter;
    // An asking mode ends up here too. It has already put its filter in force in choose(), so
    // pressing the find button afterwards shows every row again.
    return everyRow();
}

// The search box is built once, before m_entries is filled, so both functions look the mode up at
// each call instead of holding on to one.
Search SearchPanel::modeSearch() const
{
    // As the mode in force narrows; a change of mode puts another filter in force, which is then searched anew.
    return {[this](const QString& text) { return modeFilter(text); },
            [this](const QString& before, const QString& after) -> std::optional<Narrowing> {
                if (const auto* typed = std::get_if<SearchMode::Typed>(&mode(m_inForce).kind))
                    return typed->search.narrowing(before, after);
                return std::nullopt;
            }};
}

bool SearchPanel::takeTypedChoice()
{
    // The typed text may go on after the entry, so it is the text that must begin with the entry:
    // "AB 12" takes the entry "AB". Letter case counts, and an earlier entry "A" would win over
    // "AB".
    const auto* box = qobject_cast<QComboBox*>(m_choice.box());
    for (int entry = 0; entry < box->count(); ++entry) {
        if (box->currentText().startsWith(box->itemText(entry))) {
            m_inForce = entry;
            return true;
        }
    }
    return false;
}

// The drop-down list already shows the new entry when this runs, while m_inForce still holds the
// old one. That is why a mode that changes nothing, or a cancelled dialog, can be undone by
// setting the list back to m_inForce.
void SearchPanel::choose(int entry)
{
    const SearchMode& chosen = mode(entry);
    if (std::holds_alternative<SearchMode::Nothing>(chosen.kind)) {
        m_choice.set(m_inForce);
        return;
    }
    // Stays empty for a typed or choosing mode, which waits for a text or a pick, and for a fixed
    // mode without live, which waits for the find button. An asking mode searches at once in
    // either look.
    std::optional<Filter> found;
    if (const auto* asking = std::get_if<SearchMode::Asking>(&chosen.kind)) {
        found = asking->ask();
        if (!found) {
            m_choice.set(m_inForce);
            return;
        }
    } else if (const auto* fixed = std::get_if<SearchMode::Fixed>(&chosen.kind); fixed && m_look.live) {
        found = fixed->filter;
    }
    m_inForce = entry;
    // Before the rows are read: where a busy file keeps them from it, the panel shows the mode chosen all the same,
    // as the list does once the file is free.
    if (m_look.live)
        show(chosen);
    if (found)
        find(*found);
    if (m_look.live && std::holds_alternative<SearchMode::Typed>(chosen.kind))
        m_text.setFocus();
}

void SearchPanel::show(const SearchMode& chosen)
{
    if (std::holds_alternative<SearchMode::Typed>(chosen.kind)) {
        m_shown->setCurrentWidget(m_textPage);
    } else if (const auto* choosing = std::get_if<SearchMode::Choosing>(&chosen.kind)) {
        m_shown->setCurrentWidget(&choosing->rows->box());
    } else {
        m_shown->setCurrentIndex(m_shown->count() - 1);
    }
}

void SearchPanel::find(const Filter& filter)
{
    m_list.applyFilter(filter, m_source);
}

Item searchPanel(RecordList& list, const std::vector<SearchMode>& modes, const QString& firstMode)
{
    // The list is the panel's QObject parent and deletes it.
    return (new SearchPanel(list, modes, firstMode))->item();
}

Item searchPanel(RecordList& list, const QString& caption, Search search)
{
    return searchedByButton(list, caption, std::move(search), list.filterShownBy({}));
}

Editor& ExtendedSearch::text(const QString& caption, const Expr<QString>& field)
{
    Editor& box = input(caption);
    m_boxes.push_back(&box);
    // The box is read when ask() joins the conditions, not when the criterion is declared.
    add(box, [&box, field] { return containsIfGiven(field, box.get<QString>()); });
    return box;
}

Editor& ExtendedSearch::text(const QString& caption, std::vector<Expr<QString>> fields)
{
    Editor& box = input(caption);
    m_boxes.push_back(&box);
    add(box, [&box, fields = std::move(fields)] {
        // A row passes when one field holds the text. Without a single field this would stay
        // noRow(), and ask() would then find nothing whatever the other criteria say.
        Filter any = noRow();
        for (const Expr<QString>& field : fields)
            any = any || containsIfGiven(field, box.get<QString>());
        return any;
    });
    return box;
}
Editor& ExtendedSearch::exactText(const QString& caption, const Expr<QString>& field)
{
    Editor& box = input(caption);
    m_boxes.push_back(&box);
    add(box, [&box, field] { return holdsExactly(field, box.get<QString>().trimmed()); });
    return box;
}

void ExtendedSearch::options(const QString& caption, const std::vector<std::pair<QString, Filter>>& options)
{
    QStringList captions;
    for (const auto& [text, filter] : options)
        captions += text;
    Editor& choice = input(caption, 0).options(numberedChoices(captions));
    m_boxes.push_back(&choice);
    // The choice's value serves as an index into `options`, which must therefore not be empty. The
    // list is copied, as the caller's may be gone by the time the condition runs.
    add(choice, [&choice, options] { return options[choice.get<int>()].second; });
}

// A criterion added directly is neither kept between searches nor cleared by "Очистить": the other
// methods register their boxes in m_boxes themselves.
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
    const Panels body(forms);
    const auto inOrder = [this] { return std::ranges::all_of(m_ranges, &Bounds::isReady); };
    Items exits{m_dialog.acceptButton("Найти", inOrder), m_dialog.closeButton("Отмена")};
    if (m_kept) {
        // Values are put back by position, so the criteria must be declared in the same order each
        // time. Before the first search the kept list is empty, the sizes differ, and the boxes
        // stay as declared.
        if (m_kept->size() == m_boxes.size())
            for (size_t box = 0; box < m_boxes.size(); ++box)
                m_boxes[box]->setValue((*m_kept)[box]);
        // Each box gets a default value of the type it holds: a text becomes empty, an int 0,
        // which in a box made by options() is the first option.
        const auto clear = [this] {
            for (Editor* box : m_boxes)
                box->setValue(
                    std::visit([](const auto& value) { return Value(std::decay_t<decltype(value)>()); }, box->value()));
        };
        exits.insert(exits.begin(), button("Очистить", clear));
    }
    m_dialog.setContent(body, exits);
    if (!m_dialog.run())
        return std::nullopt;
    // Replaced only after an accepted dialog; a cancel keeps the values of the search before.
    if (m_kept) {
        m_kept->clear();
        for (const Editor* box : m_boxes)
            m_kept->push_back(box->value());
    }
    Filter all = everyRow();
    for (const auto& condition : m_conditions)
        all = all && condition();
    return all;
}

Button& extendedSearchButton(RecordList& list, std::function<std::optional<Filter>()> ask)
{
    return button("Расширенный поиск", [&list, ask = std::move(ask)] { showIfGiven(list, ask()); }).withIcon("funnel");
}

namespace {

/// What the mode finds with that text; nothing where it changes nothing.
std::optional<Filter> foundBy(const SearchMode& mode, const QString& text, bool blankSearches)
{
    if (const auto* typed = std::get_if<SearchMode::Typed>(&mode.kind)) {
        // Trimming serves the test alone; the search gets the text as typed.
        if (text.trimmed().isEmpty() && !blankSearches)
            return std::nullopt;
        return typed->search(text);
    }
    if (const auto* fixed = std::get_if<SearchMode::Fixed>(&mode.kind))
        return fixed->filter;
    if (const auto* asking = std::get_if<SearchMode::Asking>(&mode.kind))
        return asking->ask();
    return std::nullopt;
}

} // namespace

namespace {

/// The boxes of the screen's boxed modes, each shown only while its mode is chosen.
struct ModeBoxes {
    std::vector<QWidget*> boxes; // none for a mode without boxes of its own
    std::vector<std::function<Filter()>> found;

    // Both vectors have one place per mode, so a mode's index works in each; a null box and an
    // empty function mark a mode that is not boxed.
    explicit ModeBoxes(const std::vector<SearchMode>& modes) : boxes(modes.size()), found(modes.size())
    {
        for (size_t mode = 0; mode < modes.size(); ++mode) {
            if (const auto* boxed = std::get_if<SearchMode::Boxed>(&modes[mode].kind)) {
                auto [item, reads] = boxed->make();
                boxes[mode] = item.toWidget();
                found[mode] = std::move(reads);
            }
        }
    }
    bool any() const
    {
        return std::ranges::any_of(boxes, [](QWidget* box) { return box != nullptr; });
    }
    void showFor(size_t chosen) const
    {
        for (size_t mode = 0; mode < boxes.size(); ++mode)
            if (boxes[mode])
                boxes[mode]->setVisible(mode == chosen);
    }
};

} // namespace

Button& searchScreenButton(RecordList& list, const QString& caption, SearchScreen screen)
{
    // The modes are checked as the button is made, so a wrong kind throws then and not at a click.
    for (const SearchMode& mode : screen.modes)
        if (std::holds_alternative<SearchMode::Choosing>(mode.kind))
            throw std::logic_error("a search screen has no drop-down of rows: " + mode.caption.toStdString());
    for (const SearchMode& mode : screen.buttons)
        if (!std::holds_alternative<SearchMode::Asking>(mode.kind))
            throw std::logic_error("a search screen's button asks: " + mode.caption.toStdString());
    const auto search = [&list, screen = std::move(screen)] {
        const SearchScreen::Captions& captions = screen.captions;
        Dialog dialog(screen.name, screen.title);
        QStringList modes;
        for (const SearchMode& mode : screen.modes)
            modes += mode.caption;
        Editor& choice = input(captions.choice, std::max(int(modes.indexOf(screen.firstMode)), 0));
        if (screen.dropDown)
            choice.oneOf(numberedChoices(modes)).wide(22);
        else
            choice.options(numberedChoices(modes), Qt::Vertical).withoutCaption();
        Editor& text = input(captions.text);
        const ModeBoxes boxes(screen.modes);
        const auto showChosen = [&] {
            const int chosen = choice.get<int>();
            const bool typed = std::holds_alternative<SearchMode::Typed>(screen.modes[chosen].kind);
            text.setEnabled(typed);
            // Beside boxes of their own, a disabled text box would only crowd them.
            text.setVisible(typed || !boxes.any());
            boxes.showFor(chosen);
            dialog.growToContent();
        };
        choice.onChange(showChosen);
        Items lines{screen.dropDown ? Item(choice) : Item(Group{captions.choice, choice}), text};
        for (QWidget* box : boxes.boxes)
            if (box)
                lines.push_back(box);
        std::optional<Filter> asked;
        Items exits;
        for (const SearchMode& mode : screen.buttons) {
            const auto& ask = std::get<SearchMode::Asking>(mode.kind).ask;
            exits.push_back(button(mode.caption, [&dialog, &asked, &ask] {
                if ((asked = ask()))
                    dialog.accept();
            }));
        }
        // A boxed mode's reading refuses what its boxes cannot search by, as a range run backwards.
        const auto isReady = [&boxes, &choice] {
            const auto& reads = boxes.found[choice.get<int>()];
            // The filter read here is dropped; it is read again once the dialog has closed.
            return !reads || attempt([&reads] { reads(); });
        };
        exits.insert(exits.end(), {dialog.acceptButton(captions.find, isReady), dialog.closeButton("Отмена")});
        dialog.setContent(VBox(lines), exits);
        // Sets up the boxes for the first mode, as no change has called showChosen yet. It follows
        // setContent() because it ends by growing the dialog to its content.
        showChosen();
        const bool searches = dialog.run();
        // Comes first because accept() from such a button ends run() like the search button does;
        // without this return, the mode chosen in the list would search too and replace what the
        // button found.
        if (asked)
            return list.applyFilter(*asked);
        if (!searches && !screen.searchesOnClose)
            return;
        const int chosen = choice.get<int>();
        if (boxes.found[chosen])
            return list.applyFilter(boxes.found[chosen]());
        const bool blankSearches = screen.searchesOnClose || screen.blankTextSearches;
        showIfGiven(list, foundBy(screen.modes[chosen], text.get<QString>(), blankSearches));
    };
    return button(caption, search).withIcon("search");
}

} // namespace tarvel
