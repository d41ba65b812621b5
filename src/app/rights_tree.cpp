/*
 * Shows the rights tree as two levels of check boxes and converts between them and a set of ticks.
 * Ticks are matched by the items' texts, so the texts shown must equal those in the stored set. A
 * snapshot taken when a draft begins is later compared with the boxes to name what changed.
 */
#include "app/rights_tree.h"

#include "workstation/rights.h"

namespace tarvel::app {

namespace {

Ticks::value_type tickOf(const QTreeWidgetItem& item)
{
    if (const QTreeWidgetItem* section = item.parent())
        return {section->text(0), item.text(0)};
    return {item.text(0), {}};
}

/// What stands under a closed section has no effect.
void dimUnderClosed(QTreeWidgetItem* section)
{
    // Disabling leaves the child's own tick alone, so ticks() still returns it and it counts again
    // once the section is reopened.
    for (int child = 0; child < section->childCount(); ++child)
        section->child(child)->setDisabled(section->checkState(0) != Qt::Checked);
}

} // namespace

RightsTree::RightsTree(Release release)
{
    setAccessibleName("Разделы и права");
    setHeaderHidden(true);
    for (const RightsBranch& branch : rightsTree(release)) {
        auto* section = new QTreeWidgetItem(this, {branch.section});
        for (const QString& child : branch.children)
            new QTreeWidgetItem(section, {child});
    }
    // The signal also comes for children, which have nothing under them, so the loop ends at once.
    connect(this, &QTreeWidget::itemChanged, dimUnderClosed);
}

Ticks RightsTree::ticks() const
{
    Ticks ticks;
    // Starts from the first section, as the iterator's constructor for a whole tree takes a
    // non-const widget.
    for (QTreeWidgetItemIterator item(invisibleRootItem()->child(0), QTreeWidgetItemIterator::Checked); *item; ++item)
        ticks.insert(tickOf(**item));
    return ticks;
}

void RightsTree::setTicks(const Ticks& ticks)
{
    collapseAll();
    for (QTreeWidgetItemIterator next(this); *next; ++next) {
        QTreeWidgetItem& item = **next;
        const bool ticked = ticks.contains(tickOf(item));
        item.setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        // Only a ticked child opens its section; a ticked section without one stays collapsed.
        if (ticked && item.parent())
            item.parent()->setExpanded(true);
    }
}

std::optional<Unwritten> RightsTree::drafted() const
{
    if (!m_draftBegan)
        return std::nullopt;
    const Ticks now = ticks();
    QStringList changed;
    for (QTreeWidgetItemIterator next(invisibleRootItem()->child(0)); *next; ++next) {
        const Ticks::value_type tick = tickOf(**next);
        // Catches changes both ways: child B newly ticked under section A gives "A / B: да", and a
        // tick removed gives "нет".
        if (const bool ticked = now.contains(tick); ticked != m_draftBegan->contains(tick))
            changed += (tick.second.isEmpty() ? tick.first : tick.first + " / " + tick.second) + ": "
                       + (ticked ? "да" : "нет");
    }
    if (changed.isEmpty())
        return std::nullopt;
    return Unwritten{.window = screenTitle(*this), .field = "Права", .value = changed.join("; ")};
}

} // namespace tarvel::app
