/*
 * Converts between a set of ticks in memory and the rows of `login10` that store it. A set is all
 * rows sharing one `usv`; sections hang from the tree root, and their children hold the section's
 * key as parent. Reading and writing both walk these two levels.
 */
#include "app/rights_sets.h"

#include "core/text.h"
#include "data/users.h"
#include "workstation/rights.h"

namespace tarvel::app {

namespace {

Query childrenOf(int usv, const QString& parentKey)
{
    return rowsWith(login10::usv, usv).where(sameName(login10::parent, parentKey));
}

/// Returns the node's key.
QString writeNode(Store& db, int usv, const QString& parentKey, const QString& text, bool ticked)
{
    // A node is recognised by its text under its parent. Its row keeps its key, so rows hanging
    // from it stay attached.
    if (const Row node = db.first(childrenOf(usv, parentKey).where(sameName(login10::text, text)))) {
        db.update(node.id(), {{login10::kl, ticked}});
        return node.text(login10::key);
    }
    // Keys are numbered within one set: after 7_ comes 8_. Another set may hold the same key, so
    // every lookup also filters by `usv`.
    const QString key = digits(db.numberAfter(asNumber(login10::key), rowsWith(login10::usv, usv))) + u'_';
    db.insert(login10::table, {{login10::usv, usv},
                               {login10::key, key},
                               {login10::parent, parentKey},
                               {login10::text, text},
                               {login10::kl, ticked}});
    return key;
}

} // namespace

Ticks fullRights(Release release)
{
    Ticks ticks;
    for (const RightsBranch& branch : rightsTree(release)) {
        ticks.emplace(branch.section, QString());
        // Children that are restrictions are left out, since a tick there would take a right away.
        for (const QString& grant : branch.childrenAreGrants ? branch.children : QStringList())
            ticks.emplace(branch.section, grant);
    }
    return ticks;
}

Ticks readRightsSet(const Store& db, int usv)
{
    Ticks ticks;
    for (const Row& section : db.rows(childrenOf(usv, treeRoot))) {
        if (section[login10::kl])
            ticks.emplace(section.text(login10::text), QString());
        // Children are read under an unticked section too, so their ticks survive its closing.
        for (const Row& child : db.rows(childrenOf(usv, section[login10::key]).where(login10::kl)))
            ticks.emplace(section.text(login10::text), child.text(login10::text));
    }
    return ticks;
}

void writeRightsSet(Store& db, int usv, const Ticks& ticks, Release release)
{
    db.transaction([&] {
        for (const RightsBranch& branch : rightsTree(release)) {
            // The section goes first, because its children need the key it returns.
            const QString key = writeNode(db, usv, treeRoot, branch.section, ticks.contains({branch.section, {}}));
            for (const QString& child : branch.children)
                writeNode(db, usv, key, child, ticks.contains({branch.section, child}));
        }
    });
}

int unusedRightsSet(const Store& db)
{
    // Deleted rows count, and either table may be ahead: with 5 the highest in one and 7 in the
    // other, the result is 8.
    return std::max(db.numberAfter(login10::usv, from(login10::table).withDeleted()),
                    db.numberAfter(login9::usv, from(login9::table).withDeleted()));
}

} // namespace tarvel::app
