/*
 * Writes raw values into amount and fraction columns and checks the text that each output makes of
 * them. The fixture inserts the rows and keeps their ids; the two larger tests go through a table
 * of outputs, store a literal by a second connection and have the output read the row again. What
 * an output returns is flattened by gather and textsOf into a list of strings, in which the
 * expected text must stand as a whole element. The outputs of a test share the same rows, so a
 * column is set back to 0 before the next output is tried.
 */
#include "claims/rules/card_print.h"
#include "contracts/contracts.h"
#include "contracts/reports.h"
#include "contracts/rules/placeholders.h"
#include "data/claims.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/hr.h"
#include "data/hr_career.h"
#include "data/pretrial_claims.h"
#include "data/settings.h"
#include "employees/forms/rules/full_report.h"
#include "employees/forms/rules/personal_card_document.h"
#include "employees/orders/rules/information_sheet.h"
#include "employees/orders/rules/order_forms.h"
#include "pretrial/pretrial.h"
#include "screens/listing_sheet.h"
#include "store/connection.h"
#include "support/screen_test.h"

#include <gmock/gmock.h>

namespace tarvel {
namespace {

using testing::Contains;

/// Every text that a report's blocks write, a labelled one as "label: value" and a table's row as its cells apart.
void gather(const std::vector<paper::Block>& blocks, QStringList& texts);

// Cells are added row by row, blank ones as empty strings, so an amount in a table is matched
// without its column's header.
void gather(const tabular::Table& table, QStringList& texts)
{
    for (const tabular::Row& row : table.rows)
        for (const tabular::Cell& cell : row.cells)
            texts += cell.text.trimmed();
}

void gather(const std::vector<paper::Block>& blocks, QStringList& texts)
{
    // Block kinds without a branch here add nothing, so an amount that an output moves into such a
    // block would not be found until a branch is added.
    for (const paper::Block& block : blocks) {
        if (const auto* card = std::get_if<paper::Card>(&block)) {
            for (const auto& [label, value] : card->lines)
                texts += label + ": " + value.trimmed();
        } else if (const auto* line = std::get_if<paper::FormLine>(&block)) {
            for (const paper::Blank& blank : line->blanks)
                texts += blank.label + ": " + blank.value.trimmed();
        } else if (const auto* table = std::get_if<tabular::Table>(&block)) {
            gather(*table, texts);
        } else if (const auto* sides = std::get_if<paper::SideBySide>(&block)) {
            // Each side has a list of blocks just as a report does, so the function calls itself
            // and adds the sides in their order.
            for (const paper::Side& side : sides->sides)
                gather(side.blocks, texts);
        }
    }
}

QStringList textsOf(const Report& report)
{
    QStringList texts;
    gather(report.blocks, texts);
    return texts;
}

// Gives placeholders the same "name: value" form as a card's lines, so that one map of labels
// serves both kinds of output.
QStringList textsOf(const contracts::Placeholders& placeholders)
{
    QStringList texts;
    for (const auto& [name, value] : placeholders)
        texts += name + ": " + value;
    return texts;
}

/// The column's text in the sheet's only row; a number cell as "number".
QString exported(const office::Sheet& sheet, const QString& header)
{
    for (size_t column = 0; column < sheet.columns.size(); ++column) {
        if (sheet.columns[column].header == header && sheet.rows.size() == 1) {
            const auto* text = std::get_if<QString>(&sheet.rows[0][column]);
            return text ? *text : "number";
        }
    }
    // Also the answer when the sheet has no row or several. It equals no expected text, so a wrong
    // header or row count fails the check instead of matching by chance.
    return "no such column";
}

/// One contract, one claim, one pretrial claim and one employee with a transfer, each of whose amounts another program
/// may overwrite.
template <class Base>
class StoredAmounts : public Base {
protected:
    // The base class depends on the template parameter, so db is reached through this->; the bare
    // name would not compile.
    StoredAmounts()
    {
        contract = this->db.insert(preddog::table, {{preddog::nreg, 1},
                                                    {preddog::reg, true},
                                                    {preddog::datzak, Date(2025, 2, 1)},
                                                    {preddog::ndohras, incomeCode},
                                                    {preddog::karu, "Север"}});
        claim = this->db.insert(ysk::table, {{ysk::nn, 101}, {ysk::nndop, 1}});
        pretrialClaim = this->db.insert(preten::table, {{preten::npret, 1}});
        employee = this->db.insert(sotr::table, {{sotr::nfam, 7},
                                                 {sotr::family, "Иванов"},
                                                 {sotr::name, "Иван"},
                                                 {sotr::okl, Money::fromRoubles(30000)},
                                                 {sotr::dattru, Date(2020, 1, 10)}});
        // The transfer's detail.nn is the employee's nfam, 7: the personal card is given only the
        // employee's row and the database, and has to find the transfer from there. Change both
        // numbers together.
        transfer = this->db.insert(perev::table,
                                   {{perev::detail.nn, 7}, {perev::dperev, Date(2024, 4, 1)}, {perev::newotd, "Сбыт"}});
    }

    /// Writes the figure or text as another program would, bypassing every check of the program's own.
    void store(const QString& table, const QString& column, RowId id, const QString& literal)
    {
        // The connection is a temporary, gone at the end of the statement, so the write is over
        // before an output reads the row. The literal goes into the SQL as it stands because its
        // quotes decide what is stored: 'abc' and '' are text, 250.5 and 1e300 are numbers. Only
        // the id is bound as a parameter.
        Connection(this->db.path(), Connection::Mode::Existing, std::chrono::seconds(1))
            .run({"UPDATE " + table + " SET " + column + " = " + literal + " WHERE _id = ?", {id}});
    }

    // Asks the database anew at each call. The outputs call it when they run, not when their table
    // is built, and so see the value stored just before.
    Row row(const Table& table, RowId id) { return this->db.row(table, id); }
    Row organisation() { return this->db.first(from(chtek::table)); }

    RowId contract = 0;
    RowId claim = 0;
    RowId pretrialClaim = 0;
    RowId employee = 0;
    RowId transfer = 0;
};

using BothReleases = testing::Types<ScreenTest, Release28ScreenTest>;
// Each test runs once over each base, every time with a newly built fixture and its own rows.
TYPED_TEST_SUITE(StoredAmounts, BothReleases);

// Each output that writes an amount its own way, for each amount that reads as no figure: what it writes is what the
// grid shows, and a total over it is a bound or undetermined, never another figure.
TYPED_TEST(StoredAmounts, EveryOutputWritesAnAmountThatReadsAsNoFigureAsStored)
{
    const Release release = this->desk.release;
    // Stored figures are in kopecks, so 250.5 shows as 2,505 roubles with the part of a kopeck
    // kept. 9223372036854775807 is the largest signed 64-bit integer: a single row shows it
    // exactly, while a total can only say "not less than". 1e300 lies beyond it and is a bound
    // even alone; -1e300 stops at the other end of the range, one kopeck further from zero, hence
    // ,08 and not ,07.
    const struct {
        QString literal, shown, summed;
    } values[] = {
        {"'abc'", "abc", "не определена"},
        {"1e300", "не менее 92 233 720 368 547 758,07", "не менее 92 233 720 368 547 758,07"},
        {"-1e300", "не более -92 233 720 368 547 758,08", "не более -92 233 720 368 547 758,08"},
        {"250.5", "2,505", "не определена"},
        {"9223372036854775807", "92 233 720 368 547 758,07", "не менее 92 233 720 368 547 758,07"},
        {"''", "", "0,00"}, // not filled in: blank, and nothing in a total
    };
    using Texts = std::function<QStringList()>;
    const struct {
        const char* what;
        QString table, column;
        RowId id;
        Texts texts;
        bool summed = false;
    } outputs[] = {
        {"contracts' export", "preddog", "summa", this->contract,
         [&] {
             return QStringList{exported(sheetOf(this->db, contracts::journalListing(this->desk)), "Сумма с НДС")};
         }},
        {"pretrial claims' export", "preten", "summa", this->pretrialClaim,
         [&] {
             return QStringList{exported(sheetOf(this->db, pretrial::journalListing(this->desk)), "Сумма требований")};
         }},
        {"claim card print", "ysk", "summa", this->claim,
         [&] { return textsOf(claims::karysk(this->row(ysk::table, this->claim), release)); }},
        {"claim card's fee", "ysk", "gosp", this->claim,
         [&] { return textsOf(claims::karysk(this->row(ysk::table, this->claim), release)); }},
        {"full report", "sotr", "okl", this->employee,
         [&] {
             // However far the amount stands from its label in the line, simplified() leaves one
             // space between them, so the line can be compared with "Оклад: abc".
             QStringList lines =
                 employees::reportDataLines(this->row(sotr::table, this->employee), office::Suite::Open, release);
             for (QString& line : lines)
                 line = line.simplified();
             return lines;
         }},
        {"information sheet", "sotr", "okl", this->employee,
         [&] { return textsOf(employees::karsot({this->row(sotr::table, this->employee)}, release)); }},
        {"personal card", "perev", "newokl", this->transfer,
         [&] {
             const employees::CardRun run{.cardDate = Date(2025, 4, 1), .today = Date(2025, 4, 2), .release = release};
             QStringList texts;
             // The loop binds to the body member of the returned content, which keeps a temporary
             // result alive until the loop ends. Only tables are gathered, which is why this
             // output has no label below.
             for (const office::Block& block :
                  employees::cardContent(this->db, this->row(sotr::table, this->employee), run).body)
                 if (const auto* table = std::get_if<tabular::Table>(&block))
                     gather(*table, texts);
             return texts;
         }},
        {"transfer's order", "perev", "newokl", this->transfer,
         [&] {
             // Of the three rows only the transfer's holds the column under test.
             return textsOf(employees::transferOrderForm(this->row(sotr::table, this->employee),
                                                         this->row(perev::table, this->transfer),
                                                         this->organisation()));
         }},
        {"contract's document", "preddog", "summa", this->contract,
         [&] { return textsOf(contracts::placeholdersOf(this->desk, this->row(preddog::table, this->contract))); }},
        {"contract's paper", "preddog", "summa", this->contract,
         [&] {
             // The contract's sum stands for the paper's own, which is read the same way.
             const Row contract = this->row(preddog::table, this->contract);
             return textsOf(contracts::paperPlaceholders(contract, "1", {}, contract.value(preddog::summa), {}));
         }},
        {"branches' totals", "preddog", "summa", this->contract,
         [&] { return textsOf(contracts::totalsByBranch(this->desk, {}, {})); }, true},
    };
    // How each output labels the amount, or nothing where it stands alone in its cell.
    const std::map<QString, QString> labels{
        {"claim card print", "Сумма иска: "},
        {"claim card's fee", "Госпошлина: "},
        {"full report", "Оклад: "},
        {"information sheet", "Оклад: "},
        {"transfer's order", "тарифная ставка (оклад): "},
        {"contract's document", "Сумма_прописью: "},
        {"contract's paper", "Док_сумма_прописью: "},
    };
    // Eleven outputs by six values make 66 checks for each release. EXPECT_THAT lets the rest run
    // after a failure, so one run shows every output that differs.
    for (const auto& output : outputs) {
        for (const auto& value : values) {
            // Has to come before output.texts(), which reads the row at that moment.
            this->store(output.table, output.column, output.id, value.literal);
            // The label is looked up by the text of what, so both must be spelt alike. Without its
            // entry, the full report would be searched for a bare "abc" and its "Оклад: abc" would
            // not match.
            const QString label = labels.contains(output.what) ? labels.at(output.what) : QString();
            QStringList texts = output.texts();
            for (QString& text : texts)
                text = text.trimmed(); // a blank amount leaves its label alone
            // Both sides are trimmed for the blank value: "Сумма иска: " with nothing after it
            // becomes "Сумма иска:" in each. The whole string has to be equal, so "не менее 92 233
            // 720 368 547 758,07" cannot pass for the plain figure inside it.
            EXPECT_THAT(texts, Contains((label + (output.summed ? value.summed : value.shown)).trimmed()))
                << output.what << " of " << value.literal.toStdString();
        }
        // An 'abc' left in the employee's okl might otherwise turn up in the personal card and
        // satisfy the check on the transfer's newokl. The value put back is 0, not the 30000
        // roubles of the constructor.
        this->store(output.table, output.column, output.id, "0");
    }
}

// Each output that writes a percentage or a coefficient its own way: a text that another program stored there is
// written as stored, never as 0; a figure, its own way.
TYPED_TEST(StoredAmounts, EveryOutputWritesAFractionThatReadsAsNoFigureAsStored)
{
    const Release release = this->desk.release;
    // The older release differs twice in the table below: its full report has no dot after the
    // percent sign in the label, and it writes 1.5 percent as the whole number 2.
    const bool older = release == Release::V28;
    using Texts = std::function<QStringList()>;
    // Named because two outputs use it, one for ktu and one for nadpro. It refers to release by
    // reference and so may run only within this test.
    const Texts fullReport = [&] {
        QStringList lines =
            employees::reportDataLines(this->row(sotr::table, this->employee), office::Suite::Open, release);
        for (QString& line : lines)
            line = line.simplified();
        return lines;
    };
    const Texts sheet = [&] { return textsOf(employees::karsot({this->row(sotr::table, this->employee)}, release)); };
    const Texts hiring = [&] {
        return textsOf(employees::hiringOrderForm(this->row(sotr::table, this->employee), this->organisation()));
    };
    const Texts hiringDocument = [&] {
        const office::FieldValues fields =
            employees::orderFields(this->row(sotr::table, this->employee), this->organisation());
        QStringList texts;
        // Each field becomes "key: value", so the label "КТУ: " in the table below is a field's
        // key with the separator.
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            texts += field.key() + ": " + field.value();
        return texts;
    };
    const Texts transferOrder = [&] {
        return textsOf(employees::transferOrderForm(this->row(sotr::table, this->employee),
                                                    this->row(perev::table, this->transfer), this->organisation()));
    };
    // What the output writes before the figure, and the figure 1.5 in its own form.
    const struct {
        const char* what;
        QString table, column;
        RowId id;
        Texts texts;
        QString label, figure;
    } outputs[] = {
        {"full report's coefficient", "sotr", "ktu", this->employee, fullReport, "КТУ: ", "1,50"},
        {"full report's percent", "sotr", "nadpro", this->employee, fullReport,
         older ? "Надбавка %: " : "Надбавка %.: ", older ? "2" : "1,50"},
        {"information sheet's coefficient", "sotr", "ktu", this->employee, sheet, "КТУ: ", "1,50"},
        {"information sheet's percent", "sotr", "nadpro", this->employee, sheet, "Надбавка %: ", older ? "2" : "1,50"},
        {"hiring order", "sotr", "ktu", this->employee, hiring, "с коэффициентом трудового участия: ", "1,50"},
        {"hiring order's document", "sotr", "ktu", this->employee, hiringDocument, "КТУ: ", "1,50"},
        {"transfer's order", "perev", "newktu", this->transfer, transferOrder,
         "коэффициент трудового участия: ", "1,50"},
    };
    for (const auto& output : outputs) {
        // Naming the pair type in the first element gives the list its type, which the second
        // element's bare braces then follow. The quotes matter again: 'abc' is stored as text, 1.5
        // as a number.
        for (const auto& [literal, shown] : {std::pair<QString, QString>{"'abc'", "abc"}, {"1.5", output.figure}}) {
            this->store(output.table, output.column, output.id, literal);
            // A stored 'abc' that came out as "КТУ: 0" fails here. Neither value is blank, so no
            // trimming is needed.
            EXPECT_THAT(output.texts(), Contains(output.label + shown))
                << output.what << " of " << literal.toStdString();
        }
        // Keeps a 1.5 in ktu from still standing there while nadpro of the same row is tried.
        this->store(output.table, output.column, output.id, "0");
    }
}

// A figure that a spreadsheet holds to the kopeck stays a number, to be summed there.
TYPED_TEST(StoredAmounts, TheExportKeepsAFigureAsANumber)
{
    // That is 1 234 567 890 123,45 roubles, 15 digits in all, which a double can give back
    // unchanged.
    this->store("preddog", "summa", this->contract, "123456789012345");
    const office::Sheet sheet = sheetOf(this->db, contracts::journalListing(this->desk));
    EXPECT_EQ(exported(sheet, "Сумма с НДС"), "number");
    // With 16 digits a double no longer keeps every figure to the kopeck, so the cell has to be
    // text, grouped and with a comma.
    this->store("preddog", "summa", this->contract, "1234567890123456");
    // The sheet is built again, since the one above was filled before this store.
    EXPECT_EQ(exported(sheetOf(this->db, contracts::journalListing(this->desk)), "Сумма с НДС"),
              "12 345 678 901 234,56");
}

} // namespace
} // namespace tarvel
