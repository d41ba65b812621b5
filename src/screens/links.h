#pragma once

#include "screens/listing.h"
#include "ui/pick.h"

namespace tarvel {

/// A way into a screen of another register. `app` fills in every one before a screen opens; a test fills in those
/// that its screens take.
template <class Signature>
using Link = std::function<Signature>;

/// A row of prdspka, and how the user chose it.
struct ChosenCounterparty {
    enum class By { Button, NameCell, KindCell };

    Row row;
    By by = By::Button;
};

/// How the menus and the registers open one another's screens. `app` fills it in.
struct Links {
    using Entry = Link<void()>;

    // The entries of the menus. Those ending in "p" are for users who only read.
    Entry v, vp; // correspondence
    Entry rp2, rp1, rp1p; // assignments: all, the executor's own, read-only
    Entry provv3, provv3p; // powers of attorney
    Entry ysk, yskp; // statements of claim
    Entry pt, ptp; // pre-trial claims
    Entry provv, provvp; // complaints
    Entry sl, slp; // hearings
    Entry of, ofp; // commercial offers
    Entry provv1, provv1p; // contracts
    Entry ka; // counterparties
    Entry fll; // branches
    Entry so; // employees
    Entry su; // courts

    Link<void(RowId kpvx)> offerCard;

    // Of the employees, each on the current row of a list of sotr.
    Link<void(Selection& employees)> kartso, kartso1; // the view card and the edit card
    Link<void(Selection& employees)> vvspso; // the dismissal

    /// The complaints journal, standing on that row if it shows it.
    Link<void(RowId current)> shal;
    Link<void(Selection& complaints)> vvshal0, vvshalp0; // the complaint card, and its read-only form

    // The counterparty pickers. Each gives a row of prdspka, a blank row for "Ввод" on an empty list, and nothing when
    // it is closed without a choice.
    using CounterpartyPicker = Link<std::optional<Row>()>;
    CounterpartyPicker predspk1, predspk1p; // for searches, with and without "Добавить КА"
    CounterpartyPicker predspk4, predspk7; // for directories, with a search button and with a live search
    Link<std::optional<ChosenCounterparty>()> predspka; // for a contract's parties
    /// For an offer's parties, searching by the beginnings of the name and the ИНН. `name` is the caller's name for
    /// the screen: "predska1", "predska2".
    Link<std::optional<Row>(const QString& name)> predska;
    /// The edit card of the counterparty with this number. Says so when there is none.
    Link<void(int number)> counterpartyCard;

    // Of the powers of attorney. The pickers give a blank row for "Ввод" on an empty list.
    Link<void(RowId dover)> powerOfAttorneyCard;
    /// A row of spruf. `name` is the caller's name for the screen: "spruff", "spruffo1".
    Link<std::optional<Row>(const QString& name)> branchPicker;
    Link<std::optional<Row>()> sppost; // a row of post: a sender
    Link<std::optional<Row>()> sppost1; // the same directory for the recipients of outgoing documents
    /// A row of shalisp, the executors of complaints, who also answer for the pre-trial claims.
    Link<std::optional<Row>()> complaintExecutor;
    Entry org; // "Наша организация"

    /// The directory of document types, which fills these two fields of a row.
    Link<Pick(const Field<QString>& code, const Field<QString>& name)> documentTypes;

    /// A row of ispolpor, the executors. `name` is the caller's name for the screen.
    Link<std::optional<Row>(const QString& name)> executorPicker;
    /// A row of preten that the user may see, from the pre-trial claims. `name` is the caller's name for the screen.
    Link<std::optional<Row>(const QString& name)> pretrialClaimPicker;

    /// A row of prdspol, the officials who approve contracts and offers. `name` is the caller's name for the screen.
    Link<std::optional<Row>(const QString& name)> officialPicker;
    /// The contracts' counters, for the numbering settings.
    Link<void()> dognom;

    /// Every journal that can be exported.
    std::vector<std::function<Listing()>> listings;
};

} // namespace tarvel
