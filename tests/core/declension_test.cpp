/*
 * Checks the declension of surnames by padegfam and the signature form of a name, both starting
 * from a full name that FullName::split takes apart.
 */
#include "core/declension.h"
#include "support/printing.h"

namespace tarvel {
namespace {

TEST(Declension, DeclinesSurnamesByGenderAndEnding)
{
    using enum Gender;
    // The five expected forms are the genitive, dative, accusative, instrumental and
    // prepositional, in the order of CaseForms. With an unknown gender the rest of the name can
    // settle it: «Коваль Олег Ильич» declines as a man's, while «Ким» alone stays unchanged.
    const std::tuple<QString, Gender, QString> cases[] = {
        {"Иванов", Male, "Иванова Иванову Иванова Ивановым Иванове"},
        {"Ильина", Female, "Ильиной Ильиной Ильину Ильиной Ильиной"},
        {"Троицкий", Male, "Троицкого Троицкому Троицкого Троицким Троицком"},
        {"Толстая", Female, "Толстой Толстой Толстую Толстой Толстой"},
        {"Цой", Male, "Цоя Цою Цоя Цоем Цое"},
        {"Ким", Male, "Кима Киму Кима Кимом Киме"},
        {"Ким", Female, "Ким Ким Ким Ким Ким"},
        {"Ким", Unknown, "Ким Ким Ким Ким Ким"},
        {"Ким Ирина Львовна", Unknown, "Ким Ким Ким Ким Ким"},
        {"Коваль Олег Ильич", Unknown, "Коваля Ковалю Коваля Ковалем Ковале"},
        {"ОРЛОВА", Unknown, "ОРЛОВОЙ ОРЛОВОЙ ОРЛОВУ ОРЛОВОЙ ОРЛОВОЙ"},
        {"Сорока", Male, "Сороки Сороке Сороку Сорокой Сороке"},
        {"Черных", Male, "Черных Черных Черных Черных Черных"},
        {"Шевченко", Male, "Шевченко Шевченко Шевченко Шевченко Шевченко"},
        {"Юдин-Лев", Male, "Юдина-Лева Юдину-Леву Юдина-Лева Юдиным-Левом Юдине-Леве"},
        {"Smith", Male, "Smith Smith Smith Smith Smith"},
    };
    for (const auto& [name, gender, expected] : cases) {
        // The forms are joined by spaces for one comparison, so a form out of its place fails too.
        const CaseForms forms = padegfam(FullName::split(name), gender);
        EXPECT_EQ(QStringList(forms.begin(), forms.end()).join(' '), expected);
    }
}

TEST(Declension, SignsWithTheInitialsThatThereAre)
{
    // Extra spaces before and between the words must not yield empty parts or initials.
    EXPECT_EQ(FullName::split(" Иванов  Иван Петрович").forSignature(), "Иванов И. П.");
    EXPECT_EQ(FullName::split("Иванов Иван").forSignature(), "Иванов И.");
    EXPECT_EQ(FullName::split("Иванов").forSignature(), "Иванов");
}

} // namespace
} // namespace tarvel
