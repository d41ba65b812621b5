#pragma once

#include "app/rights_sets.h"

#include <QTreeWidget>

namespace tarvel::app {

/// The sections with their restrictions and grants, each with a tick.
class RightsTree : public QTreeWidget {
public:
    explicit RightsTree(Release release);

    Ticks ticks() const;
    void setTicks(const Ticks& ticks);
};

} // namespace tarvel::app
