#pragma once

#include "data/lusam.h"

namespace tarvel {

/// Powers of attorney.
namespace dover {
inline const Table table{lusam, "dover"};
inline const Field<int> ndov{table, "ndov"}; // number
inline const Field<QString> norg{table, "norg"}; // number of the organisation that issued it
inline const Field<QString> razdel{table, "razdel"}; // type: "юр" legal, "бух" accounting
inline const Field<bool> kl1{table, "kl1"}; // made as an accounting one
inline const Field<QString> dopnom{table, "dopnom"}; // additional number
inline const Field<QString> blank{table, "blank"}; // number of the printed form
inline const Field<Date> datdov{table, "datdov"}; // date of issue
inline const Field<Date> podat{table, "podat"}; // last day of validity
inline const Period validity{datdov, podat, "Дата выдачи", "Действительна по"};
inline const Field<bool> kl0{table, "kl0"}; // returned
inline const Field<Date> dvos{table, "dvos"}; // date of return
inline const Period returned{datdov, dvos, "Дата выдачи", "Дата возврата"};
inline const Field<int> nfam{table, "nfam"}; // the holder's number in spfldov
inline const Field<QString> fam{table, "fam"}; // the holder's full name
inline const Field<QString> dol{table, "dol"}; // the holder's position
inline const Field<QString> nompas{table, "nompas"}; // passport series and number
inline const Field<QString> kem{table, "kem"}; // passport issued by
inline const Field<Date> datakem{table, "datakem"}; // passport issued on
inline const Field<QString> mesto{table, "mesto"}; // place of residence
inline const Field<QString> rodfam{table, "rodfam"}; // full name, genitive
inline const Field<QString> datfam{table, "datfam"}; // full name, dative
inline const Field<QString> roddol{table, "roddol"}; // position, genitive
inline const Field<QString> datdol{table, "datdol"}; // position, dative
inline const Field<QString> krafam{table, "krafam"}; // surname with initials
inline const Field<QString> krafamrod{table, "krafamrod"}; // the same, genitive
inline const Field<QString> krafamdat{table, "krafamdat"}; // the same, dative
inline const Field<QString> org{table, "org"}; // the issuing organisation
inline const Field<QString> potr{table, "potr"}; // consumer
inline const Field<QString> adrpotr{table, "adrpotr"}; // the consumer's address
inline const Field<QString> plat{table, "plat"}; // payer
inline const Field<QString> adrplat{table, "adrplat"}; // the payer's address
inline const Field<QString> notkg{table, "notkg"}; // key of the other organisation in post
inline const Field<QString> otkg{table, "otkg"}; // the other organisation, or the supplier
inline const Field<QString> nfil{table, "nfil"}; // code of the branch
inline const Field<QString> fil{table, "fil"}; // branch
inline const Field<QString> schet{table, "schet"}; // basis
inline const FileName pdf{table, "pdf", "dover"}; // stored file of the agreed copy
inline const FileName pdf1{table, "pdf1", "dover"}; // stored file of the signed copy
inline const FileName foto1{table, "foto1", "dover"}; // stored picture of the agreed copy (older journals)
inline const FileName foto2{table, "foto2", "dover"}; // stored picture of the signed copy (older journals)
inline const Field<QString> levv{table, "levv"}; // the creator's executor code
inline const Visibility visibility{table};
inline const Field<QString> nevoz{table, "nevoz"}; // why it was not returned
inline const Field<QString> urot{table, "urot"}; // text: the powers given
inline const IndexedOrders journalOrders{table, visibility.chosenWith(), {ndov}};
} // namespace dover

/// Numbers of powers of attorney.
inline const Counter lastn3{
    lusam, "lastn3",
    [] { return HeldNumbers(dover::ndov, from(dover::table)).orStored("dover", R"(filep?(\d+)\..*)"); }};
inline const LayoutTable ordov{"ordov"}; // column order of the journal

/// The period last chosen in the journal of powers of attorney.
namespace lastdat {
inline const Table table{lusam, "lastdat", oneRow};
inline const Field<int> urdovgod{table, "urdovgod"}; // year
inline const Field<QString> urdovmes{table, "urdovmes"}; // name of the month, in lower case
} // namespace lastdat

/// Goods lines of accounting powers of attorney.
namespace sdov {
inline const Table table{lusam, "sdov"};
inline const Field<int> ndov1{table, "ndov1"}; // number of the power of attorney
inline const Field<QString> ntovar{table, "ntovar"}; // line number
inline const Field<QString> tovar{table, "tovar"}; // goods
inline const Field<QString> edizm{table, "edizm"}; // unit of measure
inline const Field<QString> kol{table, "kol"}; // quantity in words
inline const Index byOwner{ndov1};
} // namespace sdov

/// Persons to whom powers of attorney are issued.
namespace spfldov {
inline const Table table{lusam, "spfldov"};
inline const Field<int> nl{table, "nl"}; // the holder's number
inline const Field<QString> faml{table, "faml"}; // full name
inline const Field<QString> dol{table, "dol"}; // position
inline const Field<QString> pass{table, "pass"}; // passport series and number
inline const Field<QString> kemvid{table, "kemvid"}; // passport issued by
inline const Field<Date> kogdavid{table, "kogdavid"}; // passport issued on
inline const Field<QString> ntel{table, "ntel"}; // telephone
inline const Field<QString> mesto{table, "mesto"}; // place of residence
inline const Field<QString> rodfam{table, "rodfam"}; // full name, genitive
inline const Field<QString> datfam{table, "datfam"}; // full name, dative
inline const Field<QString> roddol{table, "roddol"}; // position, genitive
inline const Field<QString> datdol{table, "datdol"}; // position, dative
inline const Field<QString> krafam{table, "krafam"}; // name under a signature
inline const Field<QString> krafamrod{table, "krafamrod"}; // the same, genitive
inline const Field<QString> krafamdat{table, "krafamdat"}; // the same, dative
} // namespace spfldov

/// Organisations and persons that send and receive documents.
namespace post {
inline const Table table{lusam, "post"};
inline const Field<int> nfam{table, "nfam"}; // key
inline const Field<QString> npost{table, "npost"}; // serial number, or the number of the counterparty it came from
inline const Field<QString> post{table, "post"}; // name
inline const Field<QString> email{table, "email"}; // e-mail address
inline const Field<QString> adr{table, "adr"}; // address
inline const Field<QString> tel{table, "tel"}; // telephone
inline const Index byKey{nfam};
} // namespace post

/// Keys of post.
inline const Counter lnpost{lusam, "lnpost", [] { return HeldNumbers(post::nfam, from(post::table)); }};

/// Goods and materials.
namespace tovar {
inline const Table table{lusam, "tovar"};
inline const Field<QString> ntov{table, "ntov"}; // item number
inline const Field<QString> tov{table, "tov"}; // name
} // namespace tovar

/// Branches and divisions.
namespace spruf {
inline const Table table{lusam, "spruf"};
inline const Field<int> nnn{table, "nnn"}; // code
inline const Field<QString> naim{table, "naim"}; // name
inline const Field<QString> gorod{table, "gorod"}; // city
inline const Field<QString> urad{table, "urad"}; // legal address
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<QString> kpp{table, "kpp"}; // registration reason code
inline const Field<QString> okpo{table, "okpo"}; // classifier code of the enterprise
inline const Field<QString> okved{table, "okved"}; // classifier code of its activity
inline const Field<QString> rs{table, "rs"}; // settlement account
inline const Field<QString> ks{table, "ks"}; // correspondent account
inline const Field<QString> bank{table, "bank"}; // bank
inline const Field<QString> bik{table, "bik"}; // bank identification code
inline const Field<QString> dopgde{table, "dopgde"}; // where the correspondent account is held
inline const Field<QString> ruk{table, "ruk"}; // head
inline const Field<QString> dlruk{table, "dlruk"}; // the head's position
inline const Field<QString> krafio{table, "krafio"}; // the head's name under a signature
inline const Field<QString> bux{table, "bux"}; // chief accountant
inline const Field<QString> chego{table, "chego"}; // the head's authority, genitive
inline const Field<QString> dopp1{table, "dopp1"}; // additional requisites
inline const Field<QString> dopp2{table, "dopp2"};
inline const Field<Date> dopp3{table, "dopp3"};
inline const Field<QString> dopp4{table, "dopp4"};
inline const Field<QString> dopp5{table, "dopp5"};
inline const Field<Date> dopp6{table, "dopp6"};
inline const Field<QString> email{table, "email"}; // address for notifications
inline const Index byCode{nnn};
} // namespace spruf

/// The head organisation, as the branches' parent.
namespace spruf0 {
inline const Table table{lusam, "spruf0"};
inline const Field<int> nnn{table, "nnn"}; // code
inline const Field<QString> naim{table, "naim"}; // name
} // namespace spruf0

/// The organisation that issues the powers of attorney. The reindex rewrites it from the requisites.
namespace orgas {
inline const Table table{lusam, "orgas", oneRow};
inline const Field<QString> org{table, "org"}; // name
inline const Field<QString> adrorg{table, "adrorg"}; // postal address
inline const Field<QString> gororg{table, "gororg"}; // city
inline const Field<QString> urad{table, "urad"}; // legal address
inline const Field<QString> gendir{table, "gendir"}; // head
inline const Field<QString> glavbuh{table, "glavbuh"}; // chief accountant
inline const Field<QString> inn{table, "inn"}; // taxpayer number
inline const Field<QString> kpp{table, "kpp"}; // registration reason code
inline const Field<QString> rschet{table, "rschet"}; // settlement account
inline const Field<QString> korschet{table, "korschet"}; // correspondent account
inline const Field<QString> bank{table, "bank"}; // bank
inline const Field<QString> bik{table, "bik"}; // bank identification code
} // namespace orgas

} // namespace tarvel
