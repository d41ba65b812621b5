// A restricted user sees the documents that name her in their reader slots as soon as a list takes in another
// workstation's change: "Все записи" shows one that she has just been given.

#include "correspondence/correspondence.h"
#include "data/correspondence.h"
#include "data/lusam.h"
#include "support/screen_test.h"

namespace tarvel::correspondence {
namespace {

class ReaderSlots : public ScreenTest {
protected:
    ReaderSlots()
    {
        desk.settings.basaooo = 1;
        desk.user.svrsv = true;
        desk.user.ispp7 = "Лебедева А.В.";
    }
};

TEST_F(ReaderSlots, AllRecordsShowsADocumentThatAnotherWorkstationHasJustGivenHer)
{
    const struct {
        const char* page;
        const char* header;
        const Visibility& sight;
        const Field<int>& key;
        const Field<QString>& number;
        const Field<int>& organisation;
    } pages[] = {
        {"Входящие", "№ Входящего", vx::visibility, vx::nom, vx::nmestonah, vx::org},
        {"Исходящие", "№ Исходящего", is::visibility, is::nomis, is::nmestonah, is::org},
    };
    std::vector<RowId> given;
    for (const auto& page : pages) {
        db.insert(page.sight.pop1.table(),
                  {{page.key, 1}, {page.number, "1"}, {page.organisation, 1}, {page.sight.pop1, desk.user.ispp7}});
        given.push_back(
            db.insert(page.sight.pop1.table(),
                      {{page.key, 2}, {page.number, "2"}, {page.organisation, 1}, {page.sight.pop1, "Петров И.И."}}));
    }
    user.run([&] { v(desk); });
    Store elsewhere(db.path(), wholeSchema());
    for (size_t each = 0; each < std::size(pages); ++each) {
        const auto& page = pages[each];
        SCOPED_TRACE(page.page);
        user.click(page.page);
        ASSERT_EQ(user.column(page.header), QStringList{"1"});
        elsewhere.update(given[each], {{page.sight.pop3, desk.user.ispp7}});
        user.click("Все записи");
        EXPECT_EQ(user.column(page.header), (QStringList{"2", "1"}));
    }
}

} // namespace
} // namespace tarvel::correspondence
