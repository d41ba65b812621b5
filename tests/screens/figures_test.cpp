// Every amount and rate of the schema is held at least zero, or left signed for a reason named here: a new one that
// is neither fails, so that none is taken below zero unseen.

#include "data/lusam.h"
#include "data/settings.h"

#include <gmock/gmock.h>

#include <map>

namespace tarvel {
namespace {

TEST(Figures, EveryAmountAndRateOfTheSchemaIsHeldAtLeastZeroOrLeftSignedForAReason)
{
    const std::map<const AnyField*, const char*> leftSigned = {
        {&nast::sotras, "a scratch value of the vacation screen, which nobody types"},
    };
    QStringList neither;
    int held = 0;
    for (const Table* table : wholeSchema().tables()) {
        for (const AnyField* field : table->fields()) {
            if (field->kind() != Kind::Amount && field->kind() != Kind::Real)
                continue;
            const bool isHeld = table->holdsAtLeastZero(*field);
            held += isHeld;
            EXPECT_FALSE(isHeld && leftSigned.contains(field)) << field->qualifiedName().text.toStdString();
            if (!isHeld && !leftSigned.contains(field))
                neither += field->qualifiedName().text;
        }
    }
    EXPECT_THAT(neither, testing::IsEmpty());
    EXPECT_GT(held, 60);
}

} // namespace
} // namespace tarvel
