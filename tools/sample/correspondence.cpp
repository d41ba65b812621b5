/*
 * Fills the tables of incoming, outgoing and internal documents with generated rows, then adds
 * what hangs off them. addCorrespondence stores the document types before building Correspondence,
 * which reads types, senders, media and places into memory at that moment. A first pass writes
 * three documents for each number, and a second pass through Details adds enclosures, responsible
 * persons and files. Both passes draw from the same company.dice, so draws made in Details cannot
 * disturb the documents. The counters and numbering settings are written last.
 */
#include "data/correspondence.h"

#include "core/text.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/correspondence_details.h"
#include "data/settings.h"
#include "platform/file_store.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QFileInfo>

namespace tarvel::sample {
namespace {

/// The types that only the correspondence uses; the letters' types come with the assignments.
constexpr const char* ownTypes[] = {"Приказ", "Распоряжение", "Служебная записка", "Акт", "Счет"};

/// What comes in: its name and a summary, and whether it is usually put on control.
struct Incoming {
    const char* type;
    const char* name;
    const char* summary;
    bool controlled;
};

// The type is looked up by its text in tipdoc, so it has to be spelled exactly as there; otherwise
// the letter is stored with an empty type code.
constexpr Incoming incoming[] = {
    {"Письмо", "Письмо о сверке расчетов", "Просят подписать акт сверки взаимных расчетов за квартал", true},
    {"Запрос", "Запрос документов", "Запрашивают копии товарных накладных и счетов-фактур за прошлый год", true},
    {"Претензия", "Претензия о просрочке поставки", "Требуют уплатить неустойку за просрочку поставки", true},
    {"Уведомление", "Уведомление об изменении реквизитов", "Сообщают о смене банковских реквизитов", false},
    {"Письмо", "Приглашение на совещание", "Приглашают на совещание поставщиков в конце месяца", false},
    {"Счет", "Счет на оплату", "Счет за услуги связи", false},
    {"Акт", "Акт выполненных работ", "Акт по ремонту вентиляции для подписания", true},
};

struct Outgoing {
    const char* type;
    const char* name;
    const char* summary;
};

// No flag for control here: addOutgoing treats a "Претензия" as usually controlled. Renaming that
// type means changing the comparison there too.
constexpr Outgoing outgoing[] = {
    {"Письмо", "Ответ на запрос", "Направляем копии запрошенных документов"},
    {"Претензия", "Претензия об оплате", "Просим погасить задолженность по договору поставки"},
    {"Уведомление", "Уведомление о расторжении", "Уведомляем об одностороннем отказе от договора аренды"},
    {"Письмо", "Гарантийное письмо", "Гарантируем оплату поставленного товара до конца месяца"},
    {"Запрос", "Запрос коммерческого предложения", "Просим направить предложение на поставку крепежа"},
};

struct Internal {
    const char* type;
    const char* name;
    const char* summary;
};

constexpr Internal internal[] = {
    {"Приказ", "Приказ о проведении инвентаризации", "Провести инвентаризацию склада готовой продукции"},
    {"Приказ", "Приказ об утверждении графика отпусков", "Утвердить график отпусков на следующий год"},
    {"Распоряжение", "Распоряжение о дежурстве", "Назначить дежурных в праздничные дни"},
    {"Служебная записка", "Служебная записка о закупке", "Прошу согласовать закупку оргтехники для бухгалтерии"},
    {"Служебная записка", "Служебная записка о премировании", "Прошу премировать сотрудников отдела снабжения"},
};

// Used twice: as names for the enclosures and as texts for the list spopisp. addEnclosures takes
// neighbouring entries, so its names differ as long as there are at least three here and none is
// repeated.
constexpr const char* enclosureNames[] = {
    "Копия договора",   "Акт сверки",   "Счет-фактура",   "Товарная накладная",
    "Расчет неустойки", "Доверенность", "Опись вложения", "Копия платежного поручения"};

constexpr const char* officeDescriptions[] = {"Проект ответа", "Расчет задолженности", "Сопроводительное письмо",
                                              "Таблица замечаний"};

/// Only the newest documents have stored files, so that a journal of many records is made quickly.
constexpr int documentsWithFiles = 30;

// The empty entry stands for a document passed on without a written resolution. addTextLists
// leaves it out of the picker.
constexpr const char* resolutions[] = {"Подготовить ответ", "Рассмотреть и доложить", "Принять к сведению",
                                       "Исполнить в срок", ""};

/// The numbering of each kind, and where its last number is kept.
struct Kind {
    const char* prefix;
    const char* suffix;
    // References to the settings' fields, so that one loop at the end of addCorrespondence can
    // write the numbering of all three kinds.
    const Field<QString>& prefixField;
    const Field<QString>& suffixField;
    const Field<int>& last;
};

const Kind incomingKind{"ВХ-", "", rekv::pre1, rekv::pos1, rekv::pn1};
const Kind outgoingKind{"ИСХ-", "", rekv::pre2, rekv::pos2, rekv::pn2};
const Kind internalKind{"ВН-", "/к", rekv::pre3, rekv::pos3, rekv::pn3};

QString numberOf(const Kind& kind, int counter)
{
    // Also used to refer to another document, so both ends of a link show the same text. Number 7
    // becomes "ВХ-7" as incoming and "ВН-7/к" as internal.
    return kind.prefix + digits(counter) + kind.suffix;
}

template <class Code>
Values picked(const Row& row, const Field<Code>& rowCode, const Field<QString>& rowName, const Field<QString>& code,
              const Field<QString>& name)
{
    // Both values are stored as text, whatever type the directory's code has, because the
    // document's code fields are strings.
    return {{code, row.text(rowCode)}, {name, row.text(rowName)}};
}

class Correspondence {
public:
    explicit Correspondence(Company& company) : m_company(company) {}

    void addIncoming(int number);
    void addOutgoing(int number);
    void addInternal(int number);

private:
    /// Put on control now and then: a deadline after the registration, still open, or met, which takes the document
    /// off control as its card does.
    Values control(Date registered, bool usually, const Field<bool>& on, const Field<Date>& deadline,
                   const Field<Date>& done);
    const Employee& anyEmployee() { return m_dice.pick(m_company.staff); }
    Values type(const char* name, const Field<QString>& code, const Field<QString>& field) const;

    Company& m_company;
    Dice& m_dice = m_company.dice;
    Store& m_db = m_company.db;
    const std::vector<Row> m_senders = m_db.rows(from(post::table).orderedBy(post::nfam));
    const std::vector<Row> m_media = m_db.rows(from(sptnos::table).orderedBy(sptnos::nn));
    const std::vector<Row> m_places = m_db.rows(from(spmest::table).orderedBy(spmest::nn));
    // A snapshot taken when the object is built: types inserted into tipdoc afterwards would not
    // be found by type().
    const std::vector<Row> m_types = m_db.rows(from(tipdoc::table));
};

Values Correspondence::control(Date registered, bool usually, const Field<bool>& on, const Field<Date>& deadline,
                               const Field<Date>& done)
{
    // Documents of a controlled kind get a deadline in about 70 cases of 100, the rest in 25.
    // Without one, none of the three fields is set.
    if (!m_dice.chance(usually ? 70 : 25))
        return {};
    const Date due = registered + m_dice.between(5, 30);
    if (m_company.isStillOpen(due))
        return {{on, true}, {deadline, due}};
    // Met up to three days before the deadline, but not later than today: due on day 20 with a
    // draw of 2 gives 18, or 16 if today is day 16. As the deadline is at least five days after
    // registration, the draw cannot reach back before it.
    return {{on, false}, {deadline, due}, {done, std::min(due - m_dice.between(0, 3), m_company.today)}};
}

Values Correspondence::type(const char* name, const Field<QString>& code, const Field<QString>& field) const
{
    // Compares texts, as m_types holds rows and not codes. For an unknown name the code stays
    // empty, but the name is still stored.
    const auto row = std::ranges::find(m_types, QString(name), [](const Row& type) { return type[tipdoc::tipdoc1]; });
    return {{code, row == m_types.end() ? QString() : row->text(tipdoc::ntip1)}, {field, QString(name)}};
}

void Correspondence::addIncoming(int number)
{
    const Incoming& letter = m_dice.pick(incoming);
    const Date registered = m_company.dateOf(number);
    // One of the first three employees, as for the signer of an outgoing document, so the staff
    // must have at least three.
    const Employee& head = m_company.staff[m_dice.between(0, 2)];
    const Employee& executor = anyEmployee();
    // Drawn once and used for the executor, the resolution and both dates, so an unresolved letter
    // has none of them. A resolved one may still have an empty text, since `resolutions` contains
    // one.
    const bool resolved = m_dice.chance(80);
    // The letter was written one to seven days before it was registered. The date after a
    // resolution is the next day, held back to today for a letter registered today.
    const Values values{
        {vx::nom, number},
        {vx::nmestonah, numberOf(incomingKind, number)},
        {vx::datt, registered},
        {vx::org, 1},
        {vx::nish, m_dice.digits(2) + '/' + m_dice.digits(3)},
        {vx::datish, registered - m_dice.between(1, 7)},
        {vx::pol, head.person.fullName()},
        {vx::npol, digits(head.number)},
        {vx::dop5, letter.name},
        {vx::dop6, resolved ? executor.person.shortName() : QString()},
        {vx::ndop6, resolved ? digits(executor.number) : QString()},
        {vx::dapo, resolved ? std::min(registered + 1, m_company.today) : Date()},
        {vx::dop4, resolved ? m_dice.pick(resolutions) : ""},
        {vx::dresol, resolved ? registered : Date()},
        {vx::dop1, "1"},
        {vx::dop2, digits(m_dice.between(1, 12))},
        {vx::tema, letter.summary},
    };
    const Values directories = picked(m_dice.pick(m_media), sptnos::nn, sptnos::namm, vx::nnosit, vx::nosit)
                               + picked(m_dice.pick(m_senders), post::nfam, post::post, vx::notpr, vx::otpr)
                               + Values{{vx::mestonah, m_dice.pick(m_places).text(spmest::mamm)}}
                               + type(letter.type, vx::ntip, vx::tip);
    // control() adds up to three fields: on and deadline while the matter is open, done as well
    // once it is met.
    m_db.insert(vx::table, m_company.anyVisibility(vx::visibility) + values + directories
                               + control(registered, letter.controlled, vx::ktr, vx::dkk, vx::dsnk));
}

void Correspondence::addOutgoing(int number)
{
    const Outgoing& letter = m_dice.pick(outgoing);
    const Date registered = m_company.dateOf(number);
    const Employee& signer = m_company.staff[m_dice.between(0, 2)];
    const Employee& executor = anyEmployee();
    // Now and then to several recipients at once.
    const int recipients = m_dice.chance(80) ? 1 : m_dice.between(2, 5);
    Values values{
        {is::nomis, number},
        {is::nmestonah, numberOf(outgoingKind, number)},
        {is::datt, registered},
        {is::org, 1},
        {is::namdok, letter.name},
        {is::otprav, signer.person.fullName()},
        {is::notprav, digits(signer.number)},
        {is::ispol, executor.person.shortName()},
        {is::nispol, digits(executor.number)},
        {is::dop1, "1"},
        {is::dop2, digits(m_dice.between(1, 6))},
        {is::tema, letter.summary},
    };
    const Row& recipient = m_dice.pick(m_senders);
    values = values + picked(recipient, post::nfam, post::post, is::npol, is::pol);
    // Room for four more names beside the main recipient, which is why the draw above stops at
    // five. With three recipients, doppol1 and doppol2 are filled. Only names are kept here, no
    // codes.
    const Field<QString>* further[] = {&is::doppol1, &is::doppol2, &is::doppol3, &is::doppol4};
    for (int more = 1; more < recipients; ++more)
        values.emplace_back(*further[more - 1], m_dice.pick(m_senders).text(post::post));
    // Number 1 has no earlier letter to answer, and the range below would be empty for it.
    if (number > 1 && m_dice.chance(30)) { // the answer to an incoming document
        // Answers one of the 20 numbers before this one: number 50 answers 30 to 49, number 5
        // answers 1 to 4. These letters are already stored, because addCorrespondence writes all
        // three documents of a number before going on to the next.
        const int answered = m_dice.between(std::max(1, number - 20), number - 1);
        values = values + Values{{is::vxnom, numberOf(incomingKind, answered)}, {is::dvxo, m_company.dateOf(answered)}};
        // The clerk notes the answer on the letter too, so that "Показать" leads both ways.
        m_db.updateAll(rowsWith(vx::nom, answered),
                       {{vx::nashin, numberOf(outgoingKind, number)}, {vx::nashdat, registered}});
    }
    const Values directories = picked(m_dice.pick(m_media), sptnos::nn, sptnos::namm, is::nnosit, is::nosit)
                               + Values{{is::mestonah, m_dice.pick(m_places).text(spmest::mamm)}}
                               + type(letter.type, is::ntip, is::tip);
    // The QString makes this a comparison of texts; two plain char pointers would be compared by
    // address.
    m_db.insert(is::table,
                m_company.anyVisibility(is::visibility) + values + directories
                    + control(registered, letter.type == QString("Претензия"), is::kon, is::dsk, is::datisp));
}

void Correspondence::addInternal(int number)
{
    const Internal& paper = m_dice.pick(internal);
    const Date registered = m_company.dateOf(number);
    const Employee& initiator = anyEmployee();
    const Employee& executor = anyEmployee();
    // nosit takes the paper's name here, whereas in vx and is it takes the medium. The type is
    // stored by name alone, without a code from tipdoc, and half of the papers go to all
    // departments instead of the executor's.
    const Values values{
        {vnu::nomis, number},
        {vnu::nmestonah, numberOf(internalKind, number)},
        {vnu::datt, registered},
        {vnu::org, 1},
        {vnu::vxnom, m_dice.chance(20) ? m_dice.digits(2) + "-к" : QString()},
        {vnu::nosit, paper.name},
        {vnu::tip, paper.type},
        {vnu::pol, m_dice.chance(50) ? QString("Все подразделения") : executor.department},
        {vnu::otprav, initiator.person.shortName()},
        {vnu::ispol, executor.person.shortName()},
        {vnu::dapo, std::min(registered + m_dice.between(0, 2), m_company.today)},
        {vnu::mestonah, m_dice.pick(m_places).text(spmest::mamm)},
        {vnu::dop1, "1"},
        {vnu::dop2, digits(m_dice.between(1, 4))},
        {vnu::tema, paper.summary},
    };
    // Orders are the kind usually put on control; other internal papers are at the lower chance.
    m_db.insert(vnu::table,
                m_company.anyVisibility(vnu::visibility) + values
                    + control(registered, paper.type == QString("Приказ"), vnu::kon, vnu::dsk, vnu::datisp));
}

/// What hangs off the documents: enclosures, responsible persons, office files and the documents' own files. Added
/// after the documents, so that these stay as they were.
class Details {
public:
    explicit Details(Company& company) : m_company(company) {}

    void addIncoming(int number);
    void addOutgoing(int number);
    void addInternal(int number);

private:
    // With 100 documents of a kind these are numbers 71 to 100; with 30 or fewer, each one
    // qualifies.
    bool hasFiles(int number) const { return number > m_company.count - documentsWithFiles; }
    // The stored files live beside the database, in the directory that holds its file, so the
    // sample can be made anywhere.
    FileStore store(Folder folder) const { return {QFileInfo(m_db.path()).absolutePath(), folder}; }
    void addEnclosures(const EnclosureTable& table, Folder folder, int number);
    void addResponsible(const ResponsibleTable& table, const Counter& counter, int number, Date registered);
    void addOfficeFile(const OfficeFilesTable& table, int number, const QString& about);
    void addOwnFile(const Field<int>& key, const Field<QString>& file, Folder folder, const QString& prefix,
                    int number);

    Company& m_company;
    Dice& m_dice = m_company.dice;
    Store& m_db = m_company.db;
};

void Details::addEnclosures(const EnclosureTable& table, Folder folder, int number)
{
    // A random start followed by neighbours gives different names without remembering those used.
    // The remainder wraps round the end: a start of 6 with three enclosures takes entries 7, 0 and
    // 1.
    const int first = m_dice.between(0, int(std::size(enclosureNames)) - 1);
    for (int enclosure = 1, count = m_dice.between(1, 3); enclosure <= count; ++enclosure) {
        Values values{{table.nomm, number},
                      {table.dopn, enclosure},
                      {table.nnam, digits(enclosure)},
                      {table.namepril, enclosureNames[(first + enclosure) % std::size(enclosureNames)]}};
        // One file per document at most, on its first enclosure; the other enclosures are rows
        // without a pdf.
        if (enclosure == 1 && hasFiles(number)) {
            // Document 95 gives "file95u1.jpg". Incoming and internal documents may share a
            // number, and so a name, but their callers pass different folders.
            const QString name = "file" + digits(number) + 'u' + digits(enclosure) + ".jpg";
            writeFile(store(folder), name, pageImage(number * 3 + enclosure));
            values.emplace_back(table.pdf, name);
        }
        m_db.insert(table.table, values);
    }
}

void Details::addResponsible(const ResponsibleTable& table, const Counter& counter, int number, Date registered)
{
    for (int entry = 0, count = m_dice.between(1, 2); entry < count; ++entry) {
        const Employee& employee = m_dice.pick(m_company.staff);
        const Date due = registered + m_dice.between(3, 20);
        // The key comes from the table's own counter and not from `entry`, because the rows of all
        // documents share one table and `entry` starts again for each.
        m_db.insert(table.table, {{table.nn, m_db.numbers().next(counter)},
                                  {table.nomm, number},
                                  {table.otv, employee.person.fullName()},
                                  {table.notv, employee.number},
                                  {table.resol, m_dice.pick(resolutions)},
                                  {table.datres, registered},
                                  {table.srok, due},
                                  {table.isp, !m_company.isStillOpen(due)}});
    }
}

void Details::addOfficeFile(const OfficeFilesTable& table, int number, const QString& about)
{
    // The part after "a" comes from lndok, a counter common to all three office tables. It keeps
    // names apart in the shared folder, where incoming, outgoing and internal document 95 could
    // each have a file.
    const QString name = "DOK" + digits(number) + 'a' + digits(m_db.numbers().next(lndok)) + ".docx";
    const QString description = m_dice.pick(officeDescriptions);
    // The name and description stored with the file are those of the row below, so both are fixed
    // before either is written.
    storeDocument(store(Folder::doks), name, description, {about});
    m_db.insert(table.table, {{table.nnreg, number}, {table.foto1, name}, {table.nam, description}});
}

void Details::addOwnFile(const Field<int>& key, const Field<QString>& file, Folder folder, const QString& prefix,
                         int number)
{
    const QString name = prefix + digits(number) + ".jpg";
    writeFile(store(folder), name, pageImage(number * 5));
    // Changes the document's existing row instead of adding one, so the document must have been
    // inserted by the first pass.
    m_db.updateAll(rowsWith(key, number), {{file, name}});
}

void Details::addIncoming(int number)
{
    const Date registered = m_company.dateOf(number);
    if (m_dice.chance(35))
        addEnclosures(vxpril, Folder::prilvx, number);
    if (m_dice.chance(40))
        addResponsible(vxot1, lnvxot1, number, registered);
    if (m_dice.chance(20))
        addResponsible(vxot2, lnvxot2, number, registered);
    // hasFiles comes first, so for older documents the dice are not thrown at all.
    if (hasFiles(number) && m_dice.chance(40))
        addOfficeFile(avxof, number, "К входящему документу " + numberOf(incomingKind, number));
    if (hasFiles(number) && m_dice.chance(30))
        addOwnFile(vx::nom, vx::foto2, Folder::prfile, "vx", number);
}

// Outgoing documents get neither enclosures nor responsible persons, just the two kinds of files.
void Details::addOutgoing(int number)
{
    if (hasFiles(number) && m_dice.chance(40))
        addOfficeFile(aisof, number, "К исходящему документу " + numberOf(outgoingKind, number));
    if (hasFiles(number) && m_dice.chance(30))
        addOwnFile(is::nomis, is::foto2, Folder::prfile1, "is", number);
}

// Internal documents get no file of their own; their only files come with enclosures and office
// files.
void Details::addInternal(int number)
{
    const Date registered = m_company.dateOf(number);
    if (m_dice.chance(20))
        addEnclosures(vnpril, Folder::prilvn, number);
    if (m_dice.chance(25))
        addResponsible(vnot1, lnvnot1, number, registered);
    if (m_dice.chance(10))
        addResponsible(vnot2, lnvnot2, number, registered);
    if (hasFiles(number) && m_dice.chance(30))
        addOfficeFile(avnof, number, "К внутреннему документу " + numberOf(internalKind, number));
}

/// The texts that the pages' pickers offer: each name, summary and resolution once.
void addTextLists(Store& db)
{
    // The check against the table covers both texts repeated in the arrays and those stored there
    // earlier, so running over overlapping lists is harmless. An empty text is dropped before the
    // query.
    const auto add = [&db](const TextList& list, const char* text) {
        if (*text && !db.exists(from(list.table).where(list.nam == QString(text))))
            db.insert(list.table, {{list.nam, text}});
    };
    for (const Incoming& letter : incoming) {
        add(ndvx, letter.name);
        add(spsodvx, letter.summary);
    }
    for (const Outgoing& letter : outgoing) {
        add(ndis, letter.name);
        add(spsodis, letter.summary);
    }
    for (const Internal& paper : internal)
        add(spsodvnu, paper.summary);
    for (const char* resolution : resolutions)
        add(spresol, resolution);
    for (const char* name : enclosureNames)
        add(spopisp, name);
}

} // namespace

void addCorrespondence(Company& company)
{
    Store& db = company.db;
    for (const char* type : ownTypes) {
        // Goes on from the types already stored: with four in the table, the first of these gets
        // code 5. The count is read again each time because the insert below raises it.
        const int code = db.count(from(tipdoc::table)) + 1;
        db.insert(tipdoc::table, {{tipdoc::ntip1, digits(code)}, {tipdoc::tipdoc1, type}});
    }
    addTextLists(db);
    Correspondence documents(company);
    // The order inside the loop matters: an outgoing document marks the incoming letter it
    // answers, which has to be there by then.
    for (int number = 1; number <= company.count; ++number) {
        documents.addIncoming(number);
        documents.addOutgoing(number);
        documents.addInternal(number);
    }
    Details details(company);
    for (int number = 1; number <= company.count; ++number) {
        details.addIncoming(number);
        details.addOutgoing(number);
        details.addInternal(number);
    }
    // The three tables were filled in step, so each counter ends at the same number.
    for (const Counter* keys : {&lastn15, &lastn16, &lastn19})
        company.setCounter(*keys, company.count);
    // The journal goes on from the last numbers given.
    db.updateFirst({{rekv::vkl, true}});
    // Saves the prefixes and suffixes that numberOf used, together with the last number, so that
    // the settings match the numbers already in the rows.
    for (const Kind* kind : {&incomingKind, &outgoingKind, &internalKind})
        db.updateFirst(
            {{kind->prefixField, kind->prefix}, {kind->suffixField, kind->suffix}, {kind->last, company.count}});
}

} // namespace tarvel::sample
