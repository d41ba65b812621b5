/*
 * Gives screen readers a view of a tab bar whose children are its tabs, followed by the children
 * it has as a plain widget. Qt asks the installed factory for an object's interface, and for a tab
 * bar gets one that makes a tab's interface when its index is first asked for and keeps it by id
 * until the bar's own interface goes. A tab's interface stores just the bar and an index and reads
 * the rest from the bar at the call, so it describes whichever tab stands at that index at the
 * time.
 */
#include "ui/tab_accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>

#include <unordered_map>

namespace tarvel {

namespace {

/// One tab, as a screen reader sees it: its caption, place and state, and choosing it.
class Tab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    Tab(QTabBar& bar, int index) : m_bar(&bar), m_index(index) {}

    // The pointer turns null when the bar is destroyed, and the index may fall past the end as
    // tabs are removed: with 4 tabs cut to 3, the interface for index 3 is no longer valid.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_bar->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name) {
            const QString name = m_bar->accessibleTabName(m_index);
            // The ampersand marks the shortcut letter and is not to be read out: "&File" becomes
            // "File". A name set for screen readers goes before the caption.
            return name.isEmpty() ? QString(m_bar->tabText(m_index)).remove(u'&') : name;
        }
        return kind == QAccessible::Description ? m_bar->tabToolTip(m_index) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        // The bar gives the tab's place in its own coordinates, while accessibility works in those
        // of the screen.
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QAccessible::State state() const override
    {
        // Starts from the bar's state, so that a disabled or hidden bar makes its tabs so too.
        QAccessible::State state = parent()->state();
        if (!isValid())
            return state;
        state.selectable = true;
        state.selected = m_index == m_bar->currentIndex();
        // The keyboard focus belongs to the bar as a whole, so the current tab alone reports it.
        state.focused = state.selected && m_bar->hasFocus();
        state.disabled = state.disabled || !m_bar->isTabEnabled(m_index);
        state.invisible = state.invisible || !m_bar->isTabVisible(m_index);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller turns the untyped pointer straight into the action interface, a second base
        // that need not lie at the address of this object, so the cast must come first.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override
    {
        // The tab may have been disabled or removed since the reader last asked about it, so both
        // are checked at the press.
        if (isValid() && action == pressAction() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

/// The tabs first, then the bar's scroll buttons.
class TabBar : public QAccessibleWidget {
public:
    explicit TabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBar() override
    {
        // The tabs were registered by hand and belong to no QObject whose end would remove them,
        // so they are deleted here by id.
        for (const auto& [index, id] : m_tabs)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar().count() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // Past the tabs the index is shifted for the base class: with 5 tabs, child 6 is its child
        // 1.
        if (index >= bar().count())
            return QAccessibleWidget::child(index - bar().count());
        // One interface is made for an index and given out again later, which lets indexOfChild
        // find it by comparing pointers. The map is mutable because Qt asks for children through a
        // const method.
        auto [known, isNew] = m_tabs.try_emplace(index);
        if (isNew)
            known->second = QAccessible::registerAccessibleInterface(new Tab(bar(), index));
        return QAccessible::accessibleInterface(known->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : m_tabs) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        const int other = QAccessibleWidget::indexOfChild(child);
        // Not found stays negative instead of being shifted into the range of the tabs.
        return other < 0 ? other : bar().count() + other;
    }

private:
    QTabBar& bar() const { return *static_cast<QTabBar*>(widget()); }

    mutable std::unordered_map<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* tabBar(const QString&, QObject* object)
{
    auto* bar = qobject_cast<QTabBar*>(object);
    // Null leaves other objects to the remaining factories and to Qt's own views.
    return bar ? new TabBar(bar) : nullptr;
}

} // namespace

void installTabAccessibility()
{
    QAccessible::installFactory(tabBar);
}

} // namespace tarvel
