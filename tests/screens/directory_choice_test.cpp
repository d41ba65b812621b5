/*
 * Checks that the choices made from the tipdoc table are a function to call and not a fixed list:
 * a call reads the rows afresh, joins the shown fields into one text, and gives one field, or the
 * row's id, as the value.
 */
#include "data/correspondence.h"
#include "screens/directory_choice.h"
#include "support/workstation_test.h"

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::Field;

class DirectoryChoice : public WorkstationTest {
protected:
    static QStringList texts(const Choices& choices)
    {
        QStringList texts;
        for (const Choice& choice : choices)
            texts += choice.text;
        return texts;
    }

    const Query types = from(tipdoc::table).orderedBy(tipdoc::tipdoc1);
};

TEST_F(DirectoryChoice, ReadsTheRowsAnewEachTimeAndLeavesEmptyFieldsOut)
{
    const auto choices = directoryChoice(db, types, tipdoc::ntip1, {tipdoc::tipdoc1, tipdoc::ntip1});
    db.insert(tipdoc::table, {{tipdoc::tipdoc1, "Письмо"}, {tipdoc::ntip1, "П"}});
    EXPECT_THAT(texts(choices()), ElementsAre("Письмо  ·  П"));

    db.insert(tipdoc::table, {{tipdoc::tipdoc1, "Акт"}});
    // Акт was added without an ntip1, so its value is an empty string and its text has no
    // separator. Ordering by tipdoc1 puts it ahead of Письмо, though it came later.
    EXPECT_THAT(choices(), ElementsAre(Field(&Choice::value, toValue(QString())), //
                                       Field(&Choice::value, toValue(QString("П")))));
    EXPECT_THAT(texts(choices()), ElementsAre("Акт", "Письмо  ·  П"));
    EXPECT_THAT(texts(directoryChoice(db, types, tipdoc::tipdoc1)()), ElementsAre("Акт", "Письмо"));
}

TEST_F(DirectoryChoice, CanStandForTheRowIds)
{
    const RowId letter = db.insert(tipdoc::table, {{tipdoc::tipdoc1, "Письмо"}});
    EXPECT_THAT(directoryRowChoice(db, types, {tipdoc::tipdoc1})(),
                ElementsAre(Field(&Choice::value, toValue(int(letter)))));
}

} // namespace
} // namespace tarvel
