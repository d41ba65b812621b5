#include "screens/journal.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace tarvel {

namespace {

constexpr int groupGap = 22;

bool showsAnything(const Commands& group)
{
    return std::ranges::any_of(group.buttons, [](const Item& item) {
        return item.layout() || (item.widget() && !item.widget()->testAttribute(Qt::WA_WState_ExplicitShowHide));
    });
}

Item commandBar(const std::vector<Commands>& commands)
{
    Items groups;
    for (const Commands& group : commands) {
        QLabel& caption = hint(group.caption);
        caption.setWordWrap(false);
        const VBox box{shownIf(!group.caption.isEmpty(), caption), Flow(group.buttons)};
        box.layout()->setSpacing(3);
        groups.push_back(shownIf(showsAnything(group), box));
    }
    return groups.empty() ? Item() : Flow(groups, groupGap);
}

Item bar(const Items& items, int gap)
{
    return items.empty() ? Item() : Flow(items, gap);
}

Item sideBar(const Item& content)
{
    if (content.isEmpty())
        return {};
    auto* area = new QScrollArea;
    area->setObjectName("sideBar");
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(content.toWidget());
    area->setFixedWidth(area->widget()->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

} // namespace

Journal::Journal(RecordList& list, const Parts& parts)
{
    setObjectName(parts.name);
    setWindowTitle(parts.title);
    setLayout(VBox{parts.isEmbedded ? Item() : titleBar(parts), commandBar(parts.commands), bar(parts.filters, 10),
                   HBox{Item(list).stretched(), sideBar(parts.beside)}.stretched(), parts.below,
                   bar(parts.status, groupGap)}
                  .layout());
    if (!parts.isEmbedded)
        layout()->setContentsMargins(14, 10, 14, 8);
    setFocusProxy(&list);
}

Item Journal::titleBar(const Parts& parts)
{
    const auto leave = [this, onExit = parts.onExit] {
        if (close() && onExit)
            onExit();
    };
    QLabel& advice = hint(parts.title.section(" - ", 1));
    advice.setWordWrap(false); // on a small screen it goes under the heading
    return HBox{Flow({heading(parts.title.section(" - ", 0, 0)), advice}, 12).stretched(),
                button("Выход", leave).withIcon("box-arrow-right").cancelling()};
}

Journal& openJournal(RecordList& list, const Journal::Parts& parts)
{
    auto* journal = new Journal(list, parts);
    list.desk().workspace.open(journal, list.desk().journalExtent());
    return *journal;
}

Item directoryLegend(const Desk& desk)
{
    return legend(desk.marks().directory, "- Поля с заполнением из справочников");
}

} // namespace tarvel
