#include "ui/typing.h"

#include "ui/messages.h"

#include <QWidget>

namespace tarvel {

namespace {

std::vector<Typing*> typingIn(QWidget& screen)
{
    std::vector<Typing*> found;
    for (QWidget* child : screen.findChildren<QWidget*>()) {
        if (auto* typing = dynamic_cast<Typing*>(child); typing && child->window() == screen.window())
            found.push_back(typing);
    }
    return found;
}

} // namespace

bool finishTyping(QWidget& screen)
{
    return std::ranges::all_of(typingIn(screen), &Typing::commit);
}

bool mayLeave(QWidget& screen)
{
    for (Typing* typing : typingIn(screen)) {
        if (!typing->writesRecord() || typing->commit())
            continue;
        if (!ask("Значение не сохранено", "Введённое значение не сохранено. Закрыть окно без него?"))
            return false;
        typing->revert();
    }
    return true;
}

} // namespace tarvel
