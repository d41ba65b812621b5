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

/// One question for every way of leaving a refused value, so that the user always meets the same choice.
bool endOrGiveUp(Typing& typing, const QString& step)
{
    if (typing.endEdit())
        return true;
    if (!typing.writesRecord())
        return false;
    if (!ask("Значение не сохранено", "Введённое значение не сохранено. " + step + " без него?")) {
        typing.returnToRefused();
        return false;
    }
    typing.revert();
    return true;
}

} // namespace

bool holdsFocus(const QWidget& widget)
{
    const QWidget* focus = widget.window()->focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

bool mayGoOn(Typing& typing)
{
    return endOrGiveUp(typing, "Продолжить");
}

bool finishTyping(QWidget& screen)
{
    return std::ranges::all_of(typingIn(screen, Reach::OwnWindow), [](Typing* typing) { return mayGoOn(*typing); });
}

bool mayLeave(QWidget& screen)
{
    // The modeless lists that a screen has opened close with it.
    const auto mayClose = [](Typing* typing) {
        return !typing->writesRecord() || endOrGiveUp(*typing, "Закрыть окно");
    };
    return std::ranges::all_of(typingIn(screen, Reach::WindowsAbove), mayClose);
}

} // namespace tarvel
