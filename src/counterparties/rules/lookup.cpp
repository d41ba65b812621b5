#include "counterparties/rules/lookup.h"

#include "core/error.h"
#include "core/text.h"
#include "data/settings.h"
#include "platform/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tarvel::counterparties {

using namespace prdspka;

namespace {

/// One entry of the reply, read by paths such as "name.full_with_opf".
struct Entry {
    QJsonValue at(const QString& path) const
    {
        QJsonValue value = data;
        for (const QString& key : path.split('.'))
            value = value.toObject().value(key);
        return value;
    }
    QString operator[](const QString& path) const { return at(path).toString().trimmed(); }

    QJsonValue data;
};

Values ofCompany(const Entry& entry)
{
    return {
        {namek, entry["name.short_with_opf"]},
        {naim, entry["name.full_with_opf"]},
        {nopful, entry["opf.code"]},
        {opful, entry["opf.full"]},
        {ogrn, entry["ogrn"]},
        {kpp, entry["kpp"]},
        {ua, entry["address.unrestricted_value"]},
        {fioruk, entry["management.name"]},
        {dlruk, capitalised(entry["management.post"].toLower())},
        {okpo, entry["okpo"]},
        {okved, entry["okved"]},
        {okato, entry["okato"]},
        {oktmo, entry["oktmo"]},
    };
}

Values ofEntrepreneur(const Entry& entry)
{
    return {
        {namek, entry["name.short_with_opf"]},
        {ogrnpb, entry["ogrn"]},
        {bik, entry["address.data.postal_code"]},
        {bank, entry["address.data.city"]},
        {okpopb, entry["okpo"]},
        {okvedpb, entry["okved"]},
        {okato, entry["okato"]},
    };
}

} // namespace

WebRequest lookupRequest(const Workstation& ws, const Row& counterparty)
{
    const QString number = counterparty.text(inn);
    if (!QRegularExpression(R"(^(\d{10}|\d{12})$)").match(number).hasMatch())
        throw Error("Введите ИНН: 10 или 12 цифр.");
    const QString key = Vault(ws.pth.path()).decrypt(ws.db.first(nast::table)[nast::dadata]).trimmed();
    if (key.isEmpty())
        throw Error("В настройках не указан ключ сервиса поиска по ИНН.");
    return {
        .service = ws.settings.lookupService,
        .headers = {"Content-Type: application/json", "Accept: application/json", "Authorization: Token " + key},
        .body = QJsonDocument(QJsonObject{{"query", number}, {"branch_type", "MAIN"}}).toJson(QJsonDocument::Compact),
    };
}

Values lookedUpValues(const WebReply& reply, const Row& counterparty)
{
    if (reply.status == 401 || reply.status == 403)
        throw Error("Сервис поиска по ИНН не принял ключ, указанный в настройках.");
    const QJsonValue suggestions = QJsonDocument::fromJson(reply.body).object().value("suggestions");
    if (reply.status != 200 || !suggestions.isArray())
        throw Error("Сервис поиска по ИНН не дал ответа (код " + digits(reply.status) + ").");

    const bool isCompany = partyOf(counterparty) == Party::Company;
    for (const QJsonValue& suggestion : suggestions.toArray()) {
        const Entry entry{suggestion["data"]};
        if (entry["type"] != (isCompany ? "LEGAL" : "INDIVIDUAL"))
            continue;
        Values values = isCompany ? ofCompany(entry) : ofEntrepreneur(entry);
        std::erase_if(values, [](const Assignment& assignment) { return isBlank(assignment.value); });
        return values;
    }
    throw Error((isCompany ? "Юридическое лицо с ИНН %1 не найдено." : QString("Предприниматель с ИНН %1 не найден."))
                    .arg(counterparty.text(inn)));
}

} // namespace tarvel::counterparties
