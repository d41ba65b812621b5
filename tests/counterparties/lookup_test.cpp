/*
 * Checks a lookup from the stored row to the request, the reply and the fields written back,
 * against a local server that records what it is sent. The failures are compared by the message
 * that the user would read.
 */
#include "counterparties/lookup_server.h"
#include "counterparties/rules/lookup.h"
#include "support/workstation_test.h"

namespace tarvel::counterparties {
namespace {

using namespace prdspka;
using testing::HasSubstr;

class Lookup : public WorkstationTest {
protected:
    // The row starts with okpo 2 and okved 77, so the row read back shows which old values the
    // reply replaced.
    Row lookUp(const QString& kind, const QString& number = "6950000001")
    {
        const Row row = db.row(table, db.insert(table, {{nsdel, kind}, {inn, number}, {okpo, "2"}, {okved, "77"}}));
        db.update(row.id(), lookedUpValues(postRequest(lookupRequest(ws, row)), row));
        return db.row(table, row.id());
    }

    // Gives the message of the failed lookup, or an empty text if it succeeded, which then fails
    // the caller's HasSubstr.
    std::string failure(const QString& number = "6950000001")
    {
        try {
            lookUp(company, number);
        } catch (const Error& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(Lookup, FillsTheFieldsOfTheKindAndKeepsWhatTheServiceLacks)
{
    const LookupServer server(ws);
    const Row firm = lookUp(company);
    EXPECT_EQ((QStringList{firm[namek], firm[kpp], firm[dlruk], firm[ua], firm[okpo]}),
              (QStringList{"ООО «Лён»", "695001001", "Генеральный директор", "170100, г Тверь", "2"}));
    const QJsonObject request = server.records().at(0);
    EXPECT_EQ(request["authorization"].toString(), "Token secret");
    EXPECT_EQ(request["body"]["query"].toString(), "6950000001");

    const Row trader = lookUp(entrepreneur, "695000000012");
    // The reply's 47.11 goes to okvedpb for an entrepreneur, so okved keeps 77, and okpo keeps 2
    // although the reply has one.
    EXPECT_EQ((QStringList{trader[ogrnpb], trader[bank], trader[okvedpb], trader[okved], trader[okpo]}),
              (QStringList{"304690000000001", "Тверь", "47.11", "77", "2"}));
}

TEST_F(Lookup, SaysWhyItFailed)
{
    EXPECT_THAT(failure(), HasSubstr("не указан ключ"));
    // No key is stored at this point either, so the number is checked before the key.
    EXPECT_THAT(failure("69"), HasSubstr("10 или 12 цифр"));

    const std::tuple<int, const char*, const char*> cases[] = {
        {403, "", "не принял ключ"},
        {200, "<html>", "не дал ответа"},
        {200, R"({"suggestions": []})", "с ИНН 6950000001 не найдено"},
    };
    for (const auto& [status, reply, message] : cases) {
        const LookupServer server(ws, status, reply);
        EXPECT_THAT(failure(), HasSubstr(message));
    }

    const LookupServer silent(ws, 0);
    // Cuts the wait for a server that does not reply to 200 milliseconds.
    ws.settings.lookupService.timeLimit = std::chrono::milliseconds(200);
    EXPECT_THAT(failure(), HasSubstr("Нет связи"));
}

TEST_F(Lookup, KeepsTheKeyFromAServerThatItDoesNotTrust)
{
    const LookupServer server(ws);
    ws.settings.lookupService.authorities.clear();
    EXPECT_THAT(failure(), HasSubstr("Нет связи"));
    // The connection ends before any request is recorded, so the key in its header was never sent.
    EXPECT_TRUE(server.records().empty());
}

} // namespace
} // namespace tarvel::counterparties
