#pragma once

#include "app/rights_sets.h"
#include "ui/typing.h"

#include <QTreeWidget>

#include <optional>

namespace tarvel::app {

/// The sections with their restrictions and grants, each with a tick. In a window that holds a draft, the ticks
/// changed are the draft's too, so that an end that closes it names them.
class RightsTree : public QTreeWidget, public Typing {
public:
    explicit RightsTree(Release release);

    Ticks ticks() const;
    void setTicks(const Ticks& ticks);

    bool commit() override { return true; } // a tick is taken as it is clicked
    void revert() override {}
    bool writesRecord() const override { return false; }
    void beginDraft() override { m_draftBegan = ticks(); }
    std::optional<Unwritten> drafted() const override;

private:
    std::optional<Ticks> m_draftBegan;
};

} // namespace tarvel::app
