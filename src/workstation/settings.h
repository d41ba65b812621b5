#pragma once

#include "core/release.h"
#include "platform/web.h"
#include "store/store.h"

namespace tarvel {

/// The settings that screens read, copied at start and again whenever a settings screen has written them; never
/// a way for one screen to tell another something. Secrets are not among them: they stay sealed in their rows until
/// the moment of use.
struct Settings {
    static Settings load(const Store& db, Release release);

    unsigned svt7 = 0; // colour of the current row, 0xRRGGBB
    unsigned svt = 0; // colour of rows near their deadline
    unsigned svt98 = 0; // colour of fields filled from directories
    int kondog = 0; // lead days of the reminder colour
    int opopo = 0; // lead days of contacts with counterparties
    bool podrosos = false; // detailed event log
    bool loklok = false; // detail buttons show their row counts
    bool logus7 = false; // journals print through the print options screen
    bool lega = false; // the other report of the correspondence journals
    bool logus8 = false; // the correspondence cards print from the templates nast.sh1 and nast.sh2
    bool oof = false; // documents go to the open office suite; the signed-in user's own choice wins
    bool ieprog = false; // stored files open in the program of videos.n1
    bool chear = false; // the other template choice screens
    bool pogena = false; // the other document screens of release 2.8
    bool pripri = false; // HR orders are made from their templates instead of being printed
    bool lalala = false; // the employee cards show the civil-service documents and lists
    QString fileTypes; // extensions that file choosers offer, separated by ";"

    bool poemella = false; // users send mail from their own addresses
    int smtpss = 25; // SMTP port
    bool usessl = false; // SMTP over TLS
    bool autentif = false; // SMTP authentication
    bool ddtyes = false; // the lookup service is offered
    bool avtoprik = false; // HR orders and labour contracts are numbered automatically
    bool stara = false; // the employee journal recalculates the lengths of service daily
    WebService lookupService{QUrl("https://suggestions.dadata.ru/suggestions/api/4_1/rs/findById/party")};

    bool uniknommy = false; // no check for repeated numbers
    bool papam = false; // a new contract takes the remembered values
    bool chichi = false; // the other order of contract numbers
    bool oldogov = false; // the older contract form
    bool valut = false; // the open suite's list of contracts names their VAT, until the search is changed
    Value nasa = qint64(0); // VAT rate of new contracts, percent, as stored, which a new contract copies

    QString upravl = "1"; // branch number, the same for every run
    int basaooo = 0; // number of the current organisation
    QString basaooo1; // its name
    Row requisites; // its row of chtek, for documents
};

} // namespace tarvel
