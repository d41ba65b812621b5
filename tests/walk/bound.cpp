#include "walk/bound.h"

#include "screens/card.h"

namespace tarvel::walk {

Editor* editorAround(QWidget* widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto* editor = dynamic_cast<Editor*>(widget))
            return editor;
    }
    return nullptr;
}

namespace {

/// The bindings of a window: a card's own, and those that its widgets own. Found by a cast, as a binding declares
/// no Q_OBJECT.
void collectBindings(QObject& parent, std::vector<const Binding*>& found)
{
    for (QObject* child : parent.children()) {
        if (const auto* binding = dynamic_cast<const Binding*>(child))
            found.push_back(binding);
        collectBindings(*child, found);
    }
}

} // namespace

std::pair<const Binding*, const AnyField*> bindingOf(const Editor& editor)
{
    std::vector<const Binding*> bindings;
    if (auto* card = dynamic_cast<Card*>(editor.window()))
        bindings.push_back(&card->fields());
    collectBindings(*editor.window(), bindings);
    for (const Binding* binding : bindings) {
        for (const auto& [box, field] : binding->editors()) {
            if (box == &editor)
                return {binding, field};
        }
    }
    return {};
}

} // namespace tarvel::walk
