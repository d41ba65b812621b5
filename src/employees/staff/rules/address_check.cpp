/*
 * Builds the request that asks a lookup service about an employee's address, and turns the reply
 * into values for the row. Nothing is sent or stored here. `fieldsOf` links the two halves, so the
 * same `Address` must be passed to both for the answer to land in the fields that the question
 * came from.
 */
#include "employees/staff/rules/address_check.h"

#include "core/error.h"
#include "data/hr.h"
#include "data/settings.h"
#include "platform/secrets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tarvel::employees {

using namespace sotr;

namespace {

QUrl suggestionsOfAddresses(const WebService& service)
{
    // Works on a copy and replaces the path alone; the host and the rest stay as configured.
    QUrl url = service.address;
    url.setPath("/suggestions/api/4_1/rs/suggest/address");
    return url;
}

} // namespace

const AddressFields& fieldsOf(Address address)
{
    // The initialisers must follow the order of the members in `AddressFields`: all have one type,
    // so the compiler would not notice two that are swapped.
    static const AddressFields registration{spezva, predel, mregind, mreggor, mregul, mregdom, mregkor, mregkv};
    static const AddressFields residence{nsu, ssu, mproind, mprogor, mproul, mprodom, mprokor, mprokv};
    return address == Address::Registration ? registration : residence;
}

WebRequest addressRequest(const Workstation& ws, const Row& employee, Address address)
{
    const AddressFields& fields = fieldsOf(address);
    QStringList parts;
    // Blank parts are skipped so that no empty commas appear: "Россия", "" and "Москва" are joined
    // as "Россия, Москва".
    for (const Field<QString>* part : {&fields.country, &fields.region, &fields.postcode, &fields.city, &fields.street,
                                       &fields.house, &fields.block, &fields.flat}) {
        if (const QString text = employee.text(*part).trimmed(); !text.isEmpty())
            parts << text;
    }
    // Checked before the key, so a blank address is reported even where no key is set.
    if (parts.isEmpty())
        throw Error("Адрес не указан.");
    const QString key = Vault(ws.pth.path()).decrypt(ws.db.first(nast::table)[nast::dadata]).trimmed();
    if (key.isEmpty())
        throw Error("В настройках не указан ключ сервиса проверки адресов.");
    WebService service = ws.settings.lookupService;
    service.address = suggestionsOfAddresses(service);
    // A `count` of 1 suits `checkedAddress`, which reads only the first suggestion.
    return {
        .service = service,
        .headers = {"Content-Type: application/json", "Accept: application/json", "Authorization: Token " + key},
        .body = QJsonDocument(QJsonObject{{"query", parts.join(", ")}, {"count", 1}}).toJson(QJsonDocument::Compact),
    };
}

Values checkedAddress(const WebReply& reply, Address address)
{
    if (reply.status != 200)
        throw Error(QString("Сервис проверки адресов отказал (код %1).").arg(reply.status));
    // A body that is not JSON also ends as an empty array here, and so is reported as an address
    // not found.
    const QJsonArray found = QJsonDocument::fromJson(reply.body).object().value("suggestions").toArray();
    if (found.isEmpty())
        throw Error("Сервис не нашел такого адреса.");
    const QJsonObject data = found.first().toObject().value("data").toObject();
    const auto text = [&data](const char* key) { return data.value(key).toString().trimmed(); };
    // The city wins; the settlement is used only when the city is blank.
    const QString settlement = text("city_with_type").isEmpty() ? text("settlement_with_type") : text("city_with_type");
    const AddressFields& fields = fieldsOf(address);
    // A key that is missing or null gives an empty string, which is still among the values and so
    // stands for clearing that field.
    return {
        {fields.country, text("country")},
        {fields.region, text("region_with_type")},
        {fields.postcode, text("postal_code")},
        {fields.city, settlement},
        {fields.street, text("street_with_type")},
        {fields.house, text("house")},
        {fields.block, text("block")},
        {fields.flat, text("flat")},
    };
}

} // namespace tarvel::employees
