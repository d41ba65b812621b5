/*
 * Serves one fixed reply from a local server and makes a workstation use it: the address and the
 * server's certificate go into its settings and the encrypted key into its database.
 */
#pragma once

#include "core/text.h"
#include "data/settings.h"
#include "platform/secrets.h"
#include "support/loopback_server.h"
#include "workstation/workstation.h"

namespace tarvel::counterparties {

/// Stands in for the workstation's lookup service, for which it also stores the key "secret".
struct LookupServer : LoopbackServer {
    // The company has okpo null and no okved, so a test can check that a value the service lacks
    // leaves the stored one alone.
    static constexpr auto companyAndEntrepreneur = R"({"suggestions": [
        {"data": {"type": "LEGAL", "kpp": "695001001", "ogrn": "1026900000001", "okpo": null,
                  "name": {"short_with_opf": "ООО «Лён»", "full_with_opf": "Общество «Лён»"},
                  "management": {"name": "Орлов Иван Ильич", "post": "ГЕНЕРАЛЬНЫЙ ДИРЕКТОР"},
                  "address": {"unrestricted_value": "170100, г Тверь"}}},
        {"data": {"type": "INDIVIDUAL", "ogrn": "304690000000001", "okpo": "0012345678", "okved": "47.11",
                  "name": {"short_with_opf": "ИП Юдин Олег Ильич"}, "address": {"data": {"city": "Тверь"}}}}]})";

    explicit LookupServer(Workstation& ws, int status = 200, const QString& reply = companyAndEntrepreneur)
        : LoopbackServer("web_server.py", {digits(status), reply})
    {
        // The port is asked of the base, which is constructed first, so the address can be built
        // here.
        ws.settings.lookupService = {QUrl(QString("https://%1:%2/party").arg(host).arg(port())), certificate()};
        ws.db.updateFirst({{nast::dadata, Vault(ws.pth.path()).encrypt("secret")}});
    }
};

} // namespace tarvel::counterparties
