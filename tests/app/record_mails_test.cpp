/*
 * Sends a mail from each register through the compose window to a local SMTP server, then compares
 * what arrived with what the database kept of it. A case stores its rows and files and declares
 * the mail; one loop then addresses, sends and checks them all alike. Both files are chosen, but
 * the missing one must show neither among the attachments nor in the stored list, counts or text.
 */
#include "attorney/mail.h"
#include "claims/mail.h"
#include "complaints/mail.h"
#include "contracts/mail.h"
#include "correspondence/mail.h"
#include "data/attorney.h"
#include "data/claim_files.h"
#include "data/claims.h"
#include "data/complaints.h"
#include "data/contract_children.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/correspondence_details.h"
#include "data/mail.h"
#include "data/oferta.h"
#include "data/settings.h"
#include "offers/mail.h"
#include "screens/record_mail.h"
#include "support/planted.h"
#include "support/screen_test.h"
#include "support/smtp_server.h"

#include <numeric>

namespace tarvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Each register's mail about a record with two files of one kind: `kept.jpg`, which is in its folder, and
/// `lost.jpg`, which is not.
class RecordMails : public ScreenTest {
protected:
    RecordMails()
    {
        db.updateFirst({{nast::milot, "law@example.org"}, {nast::serot, SmtpServer::host}});
        // The port can be asked for here because members are built before the constructor's body
        // runs.
        desk.settings.smtpss = smtp.port();
    }

    /// Writes `kept.jpg` into the folder.
    void keep(Folder in) const { plant(FileStore(folder.path(), in), "kept.jpg", "kept"); }

    // Reads the row back after the insert, so the mail is declared from a stored row.
    Row record(const Table& table, const Values& values) { return db.row(table, db.insert(table, values)); }

    const SmtpServer smtp;
};

TEST_F(RecordMails, CarryRecordListAndCountOnlyTheFilesFoundAndNameTheOthers)
{
    const struct {
        const char* of;
        std::function<RecordMail()> declare;
        QString kind; // the check box that chooses both files
        // Which of kol1 to kol4 must hold the one file sent, counted from 1; 0 leaves the column
        // open.
        int tip;
    } cases[] = {
        {"claims",
         [&] {
             keep(Folder::photos);
             // The number 58 in both tables ties the two file rows to the record; the later cases
             // with rows of files do likewise.
             for (const char* file : {"kept.jpg", "lost.jpg"})
                 db.insert(yfot::table, {{yfot::nnn, 58}, {yfot::dop1, file}, {yfot::opfoto, "Лист"}});
             return claims::claimMail(db, record(ysk::table, {{ysk::nn, 58}}), claims::ClaimParty::Defendant);
         },
         "Фото иска (2)", 1},
        {"complaints",
         [&] {
             for (const char* file : {"DOKkept.jpg", "DOKlost.jpg"})
                 db.insert(prdofiss::table, {{prdofiss::nnreg, 58}, {prdofiss::foto1, file}});
             // Planted directly, as keep() writes only the name `kept.jpg`, while these rows carry
             // the DOK prefix.
             plant(FileStore(folder.path(), Folder::doks), "DOKkept.jpg", "kept");
             return complaints::mailToBranch(db, record(shall::table, {{shall::nreg, 58}}));
         },
         "Файлы Office (2)", 3},
        {"offers",
         [&] {
             keep(Folder::photos);
             for (const char* file : {"kept.jpg", "lost.jpg"})
                 db.insert(kpfot::table, {{kpfot::nnn, 58}, {kpfot::dop1, file}});
             return offers::offerMail(db, record(kpvx::table, {{kpvx::nom, 58}}), offers::OfferParty::Branch);
         },
         "Фото оферты (2)", 1},
        {"contracts",
         [&] {
             keep(Folder::photos);
             for (const char* file : {"kept.jpg", "lost.jpg"})
                 db.insert(prddopf::table, {{prddopf::nnreg, 58}, {prddopf::dop1, file}});
             return contracts::medogfil(db, record(preddog::table, {{preddog::nreg, 58}}));
         },
         "Фото договора (2)", 1},
        {"correspondence",
         [&] {
             keep(Folder::phvx);
             for (const char* file : {"kept.jpg", "lost.jpg"})
                 db.insert(fotvx.table, {{fotvx.nnreg, 58}, {fotvx.put, file}});
             return correspondence::documentMail(desk, correspondence::Kind::Incoming, correspondence::Party::Sender,
                                                 record(vx::table, {{vx::nom, 58}}));
         },
         "Фото документа (2)", 1},
        {"attorney",
         [&] {
             keep(Folder::dover);
             // Both names stand in the record itself, with no rows of files, and each has its own
             // check box, hence the empty kind.
             return attorney::mailToBranch(
                 db, record(dover::table, {{dover::ndov, 58}, {dover::pdf, "kept.jpg"}, {dover::pdf1, "lost.jpg"}}));
         },
         "", 0},
    };
    for (const auto& [of, declare, kind, tip] : cases) {
        SCOPED_TRACE(of);
        RecordMail mail = declare();
        mail.party.address = "to@example.org";
        // The server keeps the mails of earlier cases, so the new one is told by the growth of the
        // count.
        const size_t before = smtp.received().size();
        user.run([&] { composeMail(desk, mail); });
        if (kind.isEmpty()) { // a kind of its own for each file
            user.click("Согласованная доверенность (1)");
            user.click("Подписанная доверенность (1)");
        } else {
            user.click(kind);
        }
        user.click("Отправить");
        // The missing file is named first; the notice of success comes only after that is
        // answered.
        user.answer("lost.jpg");
        user.answer("отправлено успешно");

        ASSERT_EQ(smtp.received().size(), before + 1);
        const QStringList sent = smtp.received().back().attachments.keys();
        ASSERT_EQ(sent.size(), 1);
        // Only a part is compared, since the file goes out under a name with more after `kept`;
        // the exact name is then looked for in the list and the text.
        EXPECT_THAT(sent.first().toStdString(), HasSubstr("kept_"));
        const Row message = db.last(soob::table);
        const std::vector<Row> listed = db.rows(rowsWith(dopfiles::nn1, message[soob::nn1]));
        ASSERT_EQ(listed.size(), 1U);
        EXPECT_EQ(listed.front().text(dopfiles::file), sent.first());
        EXPECT_THAT(message.text(soob::soobsh).toStdString(), HasSubstr(sent.first().toStdString()));
        EXPECT_THAT(message.text(soob::soobsh).toStdString(), Not(HasSubstr("lost")));
        const std::array counts{message[soob::kol1], message[soob::kol2], message[soob::kol3], message[soob::kol4]};
        // Two files were chosen, yet the four counts together must come to 1.
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 1);
        if (tip != 0) {
            // For complaints tip is 3, so index 2, which is kol3, must be 1.
            EXPECT_EQ(counts.at(size_t(tip - 1)), 1);
        }
        EXPECT_EQ(message[soob::status], "отправлено");
    }
}

} // namespace
} // namespace tarvel
