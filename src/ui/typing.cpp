#include "ui/typing.h"

#include "ui/messages.h"

#include <QWidget>

namespace tarvel {

namespace {

enum class Reach { OwnWindow, WindowsAbove };

std::vector<Typing*> typingIn(QWidget& screen, Reach reach)
{
    std::vector<Typing*> found;
    for (QWidget* child : screen.findChildren<QWidget*>()) {
        if (auto* typing = dynamic_cast<Typing*>(child);
            typing && (reach == Reach::WindowsAbove || child->window() == screen.window()))
            found.push_back(typing);
    }
    return found;
}

} // namespace

bool holdsFocus(const QWidget& widget)
{
    const QWidget* focus = widget.window()->focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

bool finishTyping(QWidget& screen)
{
    return std::ranges::all_of(typingIn(screen, Reach::OwnWindow), &Typing::endEdit);
}

bool mayLeave(QWidget& screen)
{
    // The modeless lists that a screen has opened close with it.
    for (Typing* typing : typingIn(screen, Reach::WindowsAbove)) {
        if (!typing->writesRecord() || typing->endEdit())
            continue;
        if (!ask("Значение не сохранено", "Введённое значение не сохранено. Закрыть окно без него?"))
            return false;
        typing->revert();
    }
    return true;
}

} // namespace tarvel
