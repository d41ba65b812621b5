// What a way out cannot write is named by what a person would recognise: the screen that shows it, the box's caption
// and what is typed there, whatever kind of box it is; and the refusal is told once.

#include "store/file_refusal.h"
#include "support/screen_test.h"
#include "ui/editor.h"
#include "ui/typing.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace tarvel {
namespace {

struct Box {
    const char* name;
    Kind kind;
    std::function<Editor&(Editor&)> make;
    std::function<void(QWidget& box)> enter; // as a person types or chooses, without leaving the box
    QString named;
};

void PrintTo(const Box& box, std::ostream* out)
{
    *out << box.name;
}

const Box boxes[] = {
    {"Line", Kind::Text, [](Editor& editor) -> Editor& { return editor; },
     [](QWidget& box) { static_cast<QLineEdit&>(box).setText("ООО «Ромашка»"); }, "ООО «Ромашка»"},
    {"Memo", Kind::Text, [](Editor& editor) -> Editor& { return editor.multiline(); },
     [](QWidget& box) { static_cast<QPlainTextEdit&>(box).setPlainText("первая\nвторая"); }, "первая вторая"},
    {"Secret", Kind::Text, [](Editor& editor) -> Editor& { return editor.password(); },
     [](QWidget& box) { static_cast<QLineEdit&>(box).setText("тайна"); }, "*****"},
};

class UnwrittenBoxes : public ScreenTest, public testing::WithParamInterface<Box> {};

TEST_P(UnwrittenBoxes, AreNamedByTheirScreenCaptionAndWhatTheyHold)
{
    const Box& kind = GetParam();
    QDialog screen(window.get());
    screen.setWindowTitle("Карточка договора");
    auto* page = new QWidget; // a page of the window, as a journal's is, with a title of its own
    page->setWindowTitle("Условия");
    Editor* editor = nullptr;
    user.run([&] {
        editor = &kind.make(*new Editor(kind.kind, "Описание"));
        editor->writtenBy(
            [](const Value&) { throw FileRefusal(Refused::ReadOnly, "Нет права записи в базу данных."); });
        editor->setValue(QString());
        (new QVBoxLayout(page))->addWidget(editor);
        (new QVBoxLayout(&screen))->addWidget(page);
        screen.show();
        kind.enter(*editor->box());
    });

    std::vector<Unwritten> unwritten;
    user.run([&] { unwritten = takeOverTyped(); });
    user.answer("Нет права записи"); // as the box's own leaving tells it
    ASSERT_EQ(unwritten.size(), 1u);
    EXPECT_EQ(unwritten.front().line().section(". ", 0, 0),
              "Не сохранено: окно «Условия», поле «Описание», значение «" + kind.named + "»");
    EXPECT_FALSE(unwritten.front().line().contains(u'\n'));
    if (QString(kind.name) == "Secret") {
        EXPECT_FALSE(unwritten.front().line().contains("тайна"));
    }
}

INSTANTIATE_TEST_SUITE_P(, UnwrittenBoxes, testing::ValuesIn(boxes),
                         [](const testing::TestParamInfo<Box>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarvel
