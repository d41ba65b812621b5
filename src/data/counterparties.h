#pragma once

#include "data/lusam.h"
#include "store/query.h"
#include "store/row.h"

namespace tarvel {

/// Counterparties of all three kinds, and their saved versions. Where a comment has two halves, the second is
/// what the field holds for a natural person or an entrepreneur.
namespace prdspka {
inline const Table table{lusam, "prdspka"};
inline const Field<bool> his{table, "his"}; // a saved version, not the live row
inline const Field<QString> namek{table, "namek"}; // short name | full name
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<int> npor{table, "npor"}; // counterparty number, in its versions too
inline const Field<int> nn{table, "nn"}; // the same number, in the live row only
inline const Field<QString> nsdel{table, "nsdel"}; // kind code: see prdspvl
inline const Field<QString> sdel{table, "sdel"}; // kind name
inline const Field<QDateTime> datt{table, "datt"}; // when the row was made
inline const Field<QString> user1{table, "user1"}; // who made it
inline const Field<QString> levv{table, "levv"}; // that user's executor code
inline const Field<QString> nfil{table, "nfil"}; // organisation in which it was made
inline const Field<bool> zap{table, "zap"}; // has been opened for editing
inline const Field<bool> chs{table, "chs"}; // on the blacklist
inline const Field<Date> datchs{table, "datchs"}; // when it was put on the blacklist or taken off

inline const Field<QString> naim{table, "naim"}; // full name
inline const Field<QString> nopful{table, "nopful"}; // code of the legal form
inline const Field<QString> opful{table, "opful"}; // legal form
inline const Field<QString> kpp{table, "kpp"}; // КПП
inline const Field<QString> ogrn{table, "ogrn"}; // ОГРН of a company
inline const Field<QString> ogrnpb{table, "ogrnpb"}; // ОГРН of an entrepreneur
inline const Field<Date> dsved{table, "dsved"}; // date of the tax registration certificate
inline const Field<QString> ua{table, "ua"}; // legal address | who issued the business permit
inline const Field<QString> mesto{table, "mesto"}; // postal address | who issued the passport
inline const Field<QString> mestopb{table, "mestopb"}; // postal address of a person
inline const Field<QString> bik{table, "bik"}; // БИК | postcode
inline const Field<QString> bank{table, "bank"}; // bank name | city
inline const Field<QString> fioruk{table, "fioruk"}; // head's full name | street
inline const Field<QString> fiobux{table, "fiobux"}; // chief accountant's full name | house
inline const Field<QString> okpo{table, "okpo"}; // ОКПО | building
inline const Field<QString> okonh{table, "okonh"}; // ОКОНХ | flat
inline const Field<QString> okved{table, "okved"}; // ОКВЭД | number of the business permit
inline const Field<QString> rs{table, "rs"}; // settlement account | passport series
inline const Field<QString> ks{table, "ks"}; // correspondent account | passport number
inline const Field<QString> tel{table, "tel"}; // phone
inline const Field<QString> fax{table, "fax"}; // fax | mobile phone
inline const Field<QString> email{table, "email"}; // e-mail addresses
inline const Field<QString> www{table, "www"}; // web site

inline const Field<Date> dvid{table, "dvid"}; // passport: date of issue
inline const Field<Date> srokd{table, "srokd"}; // passport: valid until
inline const Field<QString> dop3{table, "dop3"}; // pension insurance number
inline const Field<Date> dv1{table, "dv1"}; // business permit: date
inline const Field<Date> dv2{table, "dv2"}; // business permit: valid until
inline const Field<QString> nbank{table, "nbank"}; // company's bank: its number in spbank
inline const Field<QString> dopgde{table, "dopgde"}; // company's bank: where the correspondent account is held
inline const Field<QString> nambank{table, "nambank"}; // person's bank: name
inline const Field<QString> bikbank{table, "bikbank"}; // person's bank: БИК
inline const Field<QString> ksbank{table, "ksbank"}; // person's bank: correspondent account
inline const Field<QString> gdeksb{table, "gdeksb"}; // person's bank: where that account is held
inline const Field<QString> rsbank{table, "rsbank"}; // person's settlement account
inline const Field<QString> lic{table, "lic"}; // person's personal account
inline const Field<QString> okpopb{table, "okpopb"}; // ОКПО of an entrepreneur
inline const Field<QString> okvedpb{table, "okvedpb"}; // ОКВЭД of an entrepreneur
inline const Field<QString> okonhpb{table, "okonhpb"}; // ОКОНХ of an entrepreneur
inline const Field<QString> dopp1{table, "dopp1"}; // number in the register of legal entities
inline const Field<QString> dopp2{table, "dopp2"}; // registration certificate: series
inline const Field<QString> dopp3{table, "dopp3"}; // registration certificate: number
inline const Field<Date> dopp4{table, "dopp4"}; // registration certificate: date
inline const Field<QString> dopp5{table, "dopp5"}; // registration certificate: who issued it
inline const Field<QString> dopp6{table, "dopp6"}; // registration certificate: where it was issued
inline const Field<QString> okato{table, "okato"}; // ОКАТО
inline const Field<QString> oktmo{table, "oktmo"}; // ОКТМО
inline const Field<QString> kbk{table, "kbk"}; // КБК
inline const Field<QString> dorr1{table, "dorr1"}; // free requisite 1
inline const Field<QString> dorr2{table, "dorr2"}; // free requisite 2
inline const Field<QString> dorr3{table, "dorr3"}; // free requisite 3
inline const Field<QString> dorr4{table, "dorr4"}; // free requisite 4
inline const Field<QString> lic1{table, "lic1"}; // personal account at the treasury
inline const Field<QString> terfin{table, "terfin"}; // territorial finance body
inline const Field<QString> komfed{table, "komfed"}; // treasury office
inline const Field<QString> namfil{table, "namfil"}; // bank branch
inline const Field<QString> vid{table, "vid"}; // kind of account
inline const Field<QString> val{table, "val"}; // currency of the account

inline const Field<QString> dlruk{table, "dlruk"}; // head's position
inline const Field<QString> dlrukrod{table, "dlrukrod"}; // the position in the genitive
inline const Field<QString> dlrukdat{table, "dlrukdat"}; // dative
inline const Field<QString> rukvinit{table, "rukvinit"}; // accusative
inline const Field<QString> ruktvorit{table, "ruktvorit"}; // instrumental
inline const Field<QString> predldol{table, "predldol"}; // prepositional
inline const Field<QString> rukrod{table, "rukrod"}; // the head's | the person's name in the genitive
inline const Field<QString> rukdat{table, "rukdat"}; // dative
inline const Field<QString> vinit{table, "vinit"}; // accusative
inline const Field<QString> tvorit{table, "tvorit"}; // instrumental
inline const Field<QString> predl{table, "predl"}; // prepositional
inline const Field<QString> pol{table, "pol"}; // "мужчина", "женщина" or empty
inline const Field<QString> krafio{table, "krafio"}; // name for signatures
inline const Field<QString> chegg{table, "chegg"}; // document on which the head acts
inline const Field<QString> nomdov{table, "nomdov"}; // signatory's power of attorney: number
inline const Field<Date> datdov{table, "datdov"}; // its date
inline const Field<Date> datpodov{table, "datpodov"}; // its last day

inline const FileName file1{table, "file1",
                            "kdoks"}; // registration certificate: this and the next nine are stored files
inline const FileName file2{table, "file2", "kdoks"}; // appointment of the head | business permit
inline const FileName file3{table, "file3", "kdoks"}; // appointment of the chief accountant
inline const FileName file4{table, "file4", "kdoks"}; // tax registration certificate
inline const FileName file5{table, "file5", "kdoks"}; // decision on state registration
inline const FileName file6{table, "file6", "kdoks"}; // certificate of state registration
inline const FileName file7{table, "file7", "kdoks"}; // letter of the statistics office
inline const FileName file8{table, "file8", "kdoks"}; // statement of requisites
inline const FileName file9{table, "file9", "kdoks"}; // statement of addresses
inline const FileName file10{table, "file10", "kdoks"}; // statement of no tax arrears
inline const Field<QString> oschs{table, "oschs"}; // why it was blacklisted
inline const Index byNumber{npor};
inline const Index byLiveNumber{nn};

// The kind codes.
inline const QString company = "1";
inline const QString person = "2";
inline const QString entrepreneur = "3";

/// The counterparties themselves, without their versions, in the order of entry.
Query live();
/// The live row of one counterparty.
Query numbered(int number);
/// A company's legal address, or a person's registration address put together from its parts.
QString address(const Row& counterparty);
} // namespace prdspka

/// Counterparty numbers.
inline const Counter lastn11{lusam, "lastn11", [] {
                                 // Its documents' files carry it: "file12a3.jpg", a page's "foto12s2.jpg", an object's
                                 // "mrp_12.doc".
                                 return HeldNumbers(prdspka::npor, from(prdspka::table))
                                     .orIn(prdspka::nn, from(prdspka::table))
                                     .orStored("kdoks", R"(file(\d+)[a-z]\d+\..*)")
                                     .orStored("kdoks", R"(foto(\d+)[a-z]\d+\..*)")
                                     .orStored("kdoks", R"([a-z]+_(\d+)\..*)");
                             }};

/// Kinds of counterparty.
namespace prdspvl {
std::vector<Values> firstRows();
inline const Table table{lusam, "prdspvl", firstRows};
inline const Field<QString> n{table, "n"}; // code
inline const Field<QString> nam{table, "nam"}; // name
} // namespace prdspvl

/// Legal forms.
namespace spspopur {
std::vector<Values> firstRows();
inline const Table table{lusam, "spspopur", firstRows};
inline const Field<QString> nn{table, "nn"}; // code
inline const Field<QString> opf{table, "opf"}; // name
} // namespace spspopur

/// Positions of heads.
namespace spdolruk {
std::vector<Values> firstRows();
inline const Table table{lusam, "spdolruk", firstRows};
inline const Field<QString> nam{table, "nam"}; // position
} // namespace spdolruk

/// Documents on which a head may act.
namespace spdei {
std::vector<Values> firstRows();
inline const Table table{lusam, "spdei", firstRows};
inline const Field<QString> nam{table, "nam"}; // the document, in the genitive
} // namespace spdei

/// Banks.
namespace spbank {
inline const Table table{lusam, "spbank"};
inline const Field<QString> nn{table, "nn"}; // bank number, right-aligned in ten characters
inline const Field<QString> nam{table, "nam"}; // name
inline const Field<QString> bik{table, "bik"}; // БИК or SWIFT code
inline const Field<QString> ks{table, "ks"}; // correspondent account
inline const Field<QString> gdekor{table, "gdekor"}; // where that account is held
inline const Field<QString> namfil{table, "namfil"}; // branch, or correspondent bank
inline const Field<QString> okpo{table, "okpo"}; // ОКПО
inline const Field<QString> index{table, "index"}; // postcode
inline const Field<QString> gorod{table, "gorod"}; // city
inline const Field<QString> adres{table, "adres"}; // address
inline const Field<QString> tel{table, "tel"}; // phones
inline const Field<QString> namter{table, "namter"}; // territorial finance body
inline const Field<QString> nam1{table, "nam1"}; // further name
} // namespace spbank

/// Bank numbers.
inline const Counter lastn13{lusam, "lastn13", [] { return HeldNumbers(spbank::nn, from(spbank::table)); }};

/// Counterparties' bank accounts. Each keeps its own copy of the bank's requisites.
namespace kontsch {
inline const Table table{lusam, "kontsch"};
inline const Field<int> nkon{table, "nkon"}; // counterparty number
inline const Field<bool> osn{table, "osn"}; // the main account, which documents name
inline const Field<QString> rs{table, "rs"}; // settlement account
inline const Field<QString> nbank{table, "nbank"}; // the bank's number in spbank
inline const Field<QString> bank{table, "bank"}; // bank name
inline const Field<QString> bik{table, "bik"}; // БИК
inline const Field<QString> ks{table, "ks"}; // correspondent account
inline const Field<QString> gdekor{table, "gdekor"}; // where that account is held
inline const Index byCounterparty{nkon};
} // namespace kontsch

/// Contacts with counterparties.
namespace hissto {
inline const Table table{lusam, "hissto"};
inline const Field<int> idd{table, "idd"}; // counterparty number
inline const Field<int> nnn{table, "nnn"}; // number among its contacts
inline const Field<Date> datob{table, "datob"}; // date of the contact
inline const Field<Date> datkon{table, "datkon"}; // control date: when the next step is due
inline const Field<bool> kl{table, "kl"}; // closed
inline const Field<QString> menager{table, "menager"}; // responsible user's name
inline const Field<QString> ispol{table, "ispol"}; // who added the row
inline const Field<QString> sotr{table, "sotr"}; // the counterparty's contact person
inline const Field<QString> namkomp{table, "namkomp"}; // the counterparty's name when the row was added
inline const Field<QString> dop1{table, "dop1"}; // that name again
inline const Field<QString> priob{table, "priob"}; // reason
inline const Field<QString> sdel{table, "sdel"}; // actions taken
inline const Index byCounterparty{idd};
} // namespace hissto

/// Counterparties' staff.
namespace sot {
inline const Table table{lusam, "sot"};
inline const Field<int> idd{table, "idd"}; // counterparty number
inline const Field<QString> fio{table, "fio"}; // full name
inline const Field<QString> dol{table, "dol"}; // position
inline const Field<QString> tel{table, "tel"}; // phone
inline const Field<QString> email{table, "email"}; // e-mail
inline const Field<QString> prim{table, "prim"}; // note
inline const Index byCounterparty{idd};
} // namespace sot

/// Founders of companies.
namespace uchredit {
inline const Table table{lusam, "uchredit"};
inline const Field<int> nn{table, "nn"}; // counterparty number
inline const Field<QString> nam{table, "nam"}; // name
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<QString> dolya{table, "dolya"}; // share, as the charter states it
inline const Field<QString> adres{table, "adres"}; // address
inline const Index byCounterparty{nn};
} // namespace uchredit

/// Numbered pages of one kind of a counterparty's documents.
struct DocumentPages {
    explicit DocumentPages(const char* name) : table(lusam, name) {}

    const Table table;
    const Field<int> nnn{table, "nnn"}; // counterparty number
    const Field<int> dopn{table, "dopn"}; // number among its pages; part of the file name
    const Field<QString> nf{table, "nf"}; // the number as shown
    const Field<QString> namef{table, "namef"}; // name
    const FileName pdf{table, "pdf", "kdoks", FileName::Naming::WithinOwner}; // bare name of the file
    const Index byCounterparty{nnn};
};

inline const DocumentPages ustav{"ustav"}; // charter, or a person's passport
inline const DocumentPages uchdog{"uchdog"}; // founding agreement
inline const DocumentPages licens{"licens"}; // licences
inline const DocumentPages balans{"balans"}; // balance sheets
inline const DocumentPages for2{"for2"}; // profit and loss statements
inline const DocumentPages proch{"proch"}; // other documents

} // namespace tarvel
