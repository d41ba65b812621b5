/*
 * Fills the register of commercial offers, incoming and outgoing, with its directories, approvals
 * and stored files. addOffers inserts the directories first, because the Offers object reads them
 * into lists when it is constructed and picks from those lists afterwards. Offers::add then draws
 * a topic for each number, puts the row together from parts made by the helpers, inserts it, and
 * may add approvals and files that refer to it by number. Contracts are linked last, when all the
 * offer numbers exist. The company supplies the dice, database, staff and number of offers, and
 * its counterparties and contract tables must be filled beforehand.
 */
#include "data/oferta.h"

#include "core/text.h"
#include "core/words.h"
#include "data/attorney.h"
#include "data/contract_children.h"
#include "data/contract_directories.h"
#include "data/contracts.h"
#include "data/correspondence.h"
#include "data/counterparties.h"
#include "platform/file_store.h"
#include "sample/company.h"
#include "sample/stored_files.h"

#include <QFileInfo>

namespace tarvel::sample {
namespace {

/// What an offer is about: its kind of activity and classification are indexes in `activities` and in the
/// contracts' classification, whose rows the contracts' sample adds in this order.
struct Topic {
    // Subject and body of the offer as stored; a body may hold line breaks.
    const char* tema;
    const char* text;
    int activity;
    int classification;
    // True when a counterparty makes the offer to the company. It decides the direction, who is
    // sender and who recipient, and the form of the journal numbers.
    bool incoming;
};

// The position in this list is what Topic::activity refers to, so 2 means "Строительство и
// ремонт". An entry put in the middle would move the topics after it to other activities; add new
// ones at the end.
constexpr std::pair<const char*, const char*> activities[] = {
    {"01", "Поставка"}, {"02", "Аренда"}, {"03", "Строительство и ремонт"}, {"04", "Перевозки"}, {"05", "Сервис"},
};

// Six incoming topics and five outgoing. Each text is written from the sender's side, so changing
// the flag alone would make the offer contradict its parties.
constexpr Topic topics[] = {
    {"Поставка листового проката по сниженным ценам",
     "Предлагаем поставку листового проката марок Ст3 и 09Г2С со склада в городе.\nСкидка 4% при заказе от 20 т, "
     "отсрочка платежа 30 дней.",
     0, 1, true},
    {"Поставка лакокрасочных материалов",
     "Грунт-эмаль и растворители в заводской таре. Доставка нашим транспортом в течение трех дней после оплаты.", 0, 1,
     true},
    {"Аренда складских помещений класса B",
     "Отапливаемый склад 600 кв. м с пандусом и охраной. Ставка 450 руб. за кв. м в месяц, коммунальные платежи "
     "включены.",
     1, 2, true},
    {"Ремонт кровли производственного корпуса",
     "Замена мягкой кровли 1 200 кв. м с утеплением. Гарантия 5 лет, выезд замерщика бесплатно.", 2, 4, true},
    {"Экспедирование контейнерных перевозок",
     "Перевозка 20- и 40-футовых контейнеров по области, страхование груза за наш счет.", 3, 6, true},
    {"Обслуживание вентиляционного оборудования",
     "Плановое обслуживание раз в квартал, аварийный выезд в течение 4 часов.", 4, 7, true},
    {"Изготовление металлоконструкций по чертежам заказчика",
     "Изготовим и поставим металлоконструкции по вашим чертежам. Срок изготовления 20 рабочих дней, цена по "
     "спецификации в приложении.",
     0, 0, false},
    {"Поставка крепежа по заявкам", "Крепеж по ГОСТ со склада, отгрузка по заявкам в течение года по ценам прайса.", 0,
     0, false},
    {"Сдача в аренду автокрана 25 т", "Автокран с машинистом, посменная оплата, минимальный заказ 4 часа.", 1, 3,
     false},
    {"Монтаж стеллажных систем", "Монтаж паллетных стеллажей под ключ с проектом расстановки и паспортом.", 2, 5,
     false},
    {"Гарантийный ремонт ворот", "Ремонт и наладка секционных ворот в течение гарантийного срока.", 4, 7, false},
};

/// Resolutions and the reports asked for. Those at the end were typed in later, without a code.
constexpr const char* resolutions[] = {"Рассмотреть и доложить", "Подготовить ответ", "Согласовать условия",
                                       "Принять к сведению",     "Отказать",          "Направить в отдел снабжения"};
// The first five resolutions get the codes 1 to 5; the sixth is stored with an empty code.
// Reordering the list changes which one goes without.
constexpr int codedResolutions = 5;
constexpr std::pair<const char*, const char*> reportForms[] = {
    {"1", "Устный доклад"}, {"2", "Служебная записка"}, {"3", "Письменный отчет"}, {"4", "Доклад на совещании"}};

/// The posts that resolve offers, and that approve them.
constexpr const char* resolvingPosts[] = {"Генеральный директор", "Финансовый директор", "Начальник отдела снабжения"};
// Each post here and in resolvingPosts must be held by someone on the staff, as holderOf looks its
// holder up.
constexpr const char* approvingPosts[] = {"Финансовый директор", "Главный бухгалтер", "Начальник юридического отдела",
                                          "Начальник отдела снабжения"};
// Half of the entries are empty, so that many approvals carry no remark. One has a line break, to
// show a remark of two lines.
constexpr const char* remarks[] = {
    "", "", "", "Уточнить сроки поставки", "Цена выше рыночной на 6%", "Нужна банковская гарантия\nна сумму аванса"};
constexpr const char* pageDescriptions[] = {"Первая страница", "Прайс-лист", "Страница с подписью"};
constexpr const char* officeDescriptions[] = {"Расчет стоимости", "Сопроводительное письмо", "Спецификация"};

/// Only the latest offers carry stored files, so that a large sample costs no more files than a small one.
constexpr int offersWithFiles = 24;

// Returns the first employee with exactly this position. There must be one, because the search
// result is dereferenced directly. The reference points into company.staff and holds only while
// that list is unchanged.
const Employee& holderOf(const Company& company, const char* position)
{
    return *std::ranges::find(company.staff, QString(position), &Employee::position);
}

/// As the employee pickers write a name: "Ввод" in full, a double click as the surname and two letters.
QString pickedName(Dice& dice, const Person& person)
{
    // The short form has no points after the letters: "Иванов Петр Сергеевич" becomes "Иванов П
    // С".
    return dice.chance(70) ? person.fullName()
                           : person.surname + ' ' + person.name.left(1) + ' ' + person.patronymic.left(1);
}

/// The directories that only the offers use. Their codes are what their editors let a user type.
void addDirectories(Company& company)
{
    Store& db = company.db;
    for (const auto& [code, name] : activities)
        db.insert(viddof::table, {{viddof::nnn, code}, {viddof::namm, name}});
    // The codes are counted by position, and past codedResolutions the code is left empty while
    // the name is still stored. A later pick of such a row therefore gives an offer a resolution
    // without a code.
    for (int code = 1; const char* resolution : resolutions) {
        db.insert(ress::table,
                  {{ress::nn, code <= codedResolutions ? digits(code) : QString()}, {ress::namm, resolution}});
        ++code;
    }
    // The name joins the post and the short name of its present holder, so the resolver on an
    // offer reads as both.
    for (int code = 1; const char* post : resolvingPosts) {
        const Employee& holder = holderOf(company, post);
        db.insert(kress::table,
                  {{kress::nn, digits(code++)}, {kress::namm, QString(post) + ' ' + holder.person.shortName()}});
    }
    for (const auto& [code, name] : reportForms)
        db.insert(spfdok::table, {{spfdok::nn, code}, {spfdok::namm, name}});
    // The same texts that addFiles writes beside the scanned pages, so those descriptions are also
    // found in the directory.
    for (int code = 1; const char* description : pageDescriptions)
        db.insert(spopiskom.table, {{spopiskom.n, digits(code++)}, {spopiskom.nam, description}});
}

/// A directory's row, as the offer's pair of fields holds it after a pick.
template <class Code>
Values picked(const Row& row, const Field<Code>& rowCode, const Field<QString>& rowName, const Field<QString>& code,
              const Field<QString>& name)
{
    // Used when the offer keeps the code as text. The directory's code may be of any field type,
    // since it is read through text().
    return {{code, row.text(rowCode)}, {name, row.text(rowName)}};
}
// Chosen when the offer's code field is an integer: the value is then copied as a number and not
// turned into text.
Values picked(const Row& row, const Field<int>& rowCode, const Field<QString>& rowName, const Field<int>& code,
              const Field<QString>& name)
{
    return {{code, row[rowCode]}, {name, row.text(rowName)}};
}

// Makes the offers one at a time from lists read once at construction. Directory rows inserted
// later are not seen, so create it after addDirectories. It keeps references into the company and
// must not outlive it.
class Offers {
public:
    explicit Offers(Company& company) : m_company(company) {}

    void add(int number);
    void linkContracts();

private:
    Values parties(const Topic& topic);
    Values handling(Date registered);
    Values classification(const Topic& topic);
    void addApprovals(int number, Date registered);
    void addFiles(int number);
    // The stored files go beside the database: the folder that holds the database file is the
    // root, and `folder` selects the part within it.
    FileStore store(Folder folder) const { return {QFileInfo(m_db.path()).absolutePath(), folder}; }

    // Members are initialised in the order of declaration. The dice and the database come from
    // m_company, and the lists below are read through m_db, so these three must stay first and in
    // this order.
    Company& m_company;
    Dice& m_dice = m_company.dice;
    Store& m_db = m_company.db;
    const std::vector<Row> m_counterparties = m_db.rows(prdspka::live());
    const std::vector<Row> m_activities = m_db.rows(from(viddof::table));
    // This list and the next are addressed by position from Topic, not picked at random, so their
    // rows must come in the order in which they were inserted.
    const std::vector<Row> m_classifications = m_db.rows(from(prdspd::table));
    const std::vector<Row> m_resolutions = m_db.rows(from(ress::table));
    const std::vector<Row> m_resolvers = m_db.rows(from(kress::table));
    const std::vector<Row> m_reportForms = m_db.rows(from(spfdok::table));
    const std::vector<Row> m_media = m_db.rows(from(sptnos::table).orderedBy(sptnos::nn));
    const std::vector<Row> m_places = m_db.rows(from(spmest::table).orderedBy(spmest::nn));
    // May be empty, and add() then leaves the branch fields out. The lists that are picked from
    // without such a test need at least one row.
    const std::vector<Row> m_branches = m_db.rows(from(spruf::table));
};

// Puts the counterparty and an employee on the two sides of the offer. For an incoming one the
// counterparty sends and the employee receives; for an outgoing one they change places. The
// counterparty's chs is copied in both cases.
Values Offers::parties(const Topic& topic)
{
    const Row& counterparty = m_dice.pick(m_counterparties);
    const Employee& employee = m_dice.pick(m_company.staff);
    const Values other{{kpvx::chs, counterparty[prdspka::chs]}};
    const int key = counterparty[prdspka::nn];
    const QString name = counterparty.text(prdspka::namek);
    const QString person = pickedName(m_dice, employee.person);
    if (topic.incoming)
        return other
               + Values{{kpvx::notprav, key},
                        {kpvx::otprav, name},
                        {kpvx::npoluch, employee.number},
                        {kpvx::poluch, person}};
    return other
           + Values{
               {kpvx::notprav, employee.number}, {kpvx::otprav, person}, {kpvx::npoluch, key}, {kpvx::poluch, name}};
}

Values Offers::handling(Date registered)
{
    const Employee& first = m_dice.pick(m_company.staff);
    // The other dates follow from this one and never precede it: the second executor has up to 10
    // days more and the control date up to 7. An offer registered on 1 March with a draw of 10 is
    // due on 11 March and controlled until 18 March at the latest.
    const Date deadline = registered + m_dice.between(5, 25);
    Values values{
        {kpvx::notvet1, first.number},
        {kpvx::otvet1, pickedName(m_dice, first.person)},
        {kpvx::datot1, deadline},
    };
    if (m_dice.chance(35)) {
        const Employee& second = m_dice.pick(m_company.staff);
        values = values
                 + Values{{kpvx::notvet2, second.number},
                          {kpvx::otvet2, pickedName(m_dice, second.person)},
                          {kpvx::datot2, deadline + m_dice.between(0, 10)}};
    }
    // Under control until the deadline passes, and some a while after it.
    if (m_dice.chance(60)) {
        // The control flag is not rolled but follows from the date through isStillOpen, so the two
        // fields agree.
        const Date control = deadline + m_dice.between(0, 7);
        values = values + Values{{kpvx::kontr, m_company.isStillOpen(control)}, {kpvx::dkontr, control}};
    }
    // A resolution and its author are always given, while the form of report is added only on a
    // roll.
    values = values + picked(m_dice.pick(m_resolutions), ress::nn, ress::namm, kpvx::nresol, kpvx::resol)
             + picked(m_dice.pick(m_resolvers), kress::nn, kress::namm, kpvx::nktores, kpvx::ktores);
    if (m_dice.chance(70))
        values = values + picked(m_dice.pick(m_reportForms), spfdok::nn, spfdok::namm, kpvx::nfdok, kpvx::fdok);
    return values;
}

/// The kind of activity and the classification, as their pickers write them: the classification's code is its
/// group, a point and its additional code, and its name the four parts of its name.
Values Offers::classification(const Topic& topic)
{
    const Row& activity = m_activities[topic.activity];
    Values values = picked(activity, viddof::nnn, viddof::namm, kpvx::nvid, kpvx::vid);
    // The classification comes from the contracts' sample and may have fewer rows than a topic
    // expects. Both fields are then left out, and the activity is returned alone.
    if (size_t(topic.classification) < m_classifications.size()) {
        const Row& entry = m_classifications[topic.classification];
        QStringList name;
        // Blank parts are skipped and the others trimmed, so the joined name has single spaces
        // between its parts: two filled parts out of four give just those two.
        for (const Field<QString>* part : {&prdspd::pol, &prdspd::pol1, &prdspd::pol2, &prdspd::pol3})
            if (!entry.text(*part).trimmed().isEmpty())
                name += entry.text(*part).trimmed();
        values = values
                 + Values{{kpvx::kdog, entry.text(prdspd::nn).trimmed() + '.' + entry.text(prdspd::nn1).trimmed()},
                          {kpvx::klasdog, name.join(' ')}};
    }
    return values;
}

// Inserts the offer before anything that refers to it. The approvals must come before the files,
// because addFiles stores a scanned approval sheet only if approvals exist.
void Offers::add(int number)
{
    const Topic& topic = m_dice.pick(topics);
    const Date registered = m_company.dateOf(number);
    const int direction = topic.incoming ? kpvx::incoming : kpvx::outgoing;
    const Account& creator = m_dice.pick(m_company.authors);
    // Where the paper is kept. On a rare roll the place is replaced below by a note of
    // destruction, dated a year after registration but no later than today.
    const QString place = m_dice.pick(m_places).text(spmest::mamm);
    const Values values{
        {kpvx::nom, number},
        {kpvx::dat, registered},
        {kpvx::user1, creator.name.toUpper()},
        {kpvx::levv, creator.executorCode},
        {kpvx::nfil, "1"},
        {kpvx::nvxish, direction},
        {kpvx::vxish, topic.incoming ? "входящее" : "исходящее"},
        {kpvx::mestvhod, topic.incoming ? "Журнал входящей корреспонденции" : "Журнал исходящей корреспонденции"},
        {kpvx::nvhod, (topic.incoming ? "вх-" : "исх-") + m_dice.digits(4)},
        {kpvx::nomish, topic.incoming ? m_dice.digits(3) + "/КП" : "ИСХ-" + digits(number)},
        {kpvx::tema, topic.tema},
        {kpvx::text, topic.text},
        {kpvx::ispls, m_dice.chance(50) ? m_dice.pick(m_company.staff).person.shortName() : QString()},
        {kpvx::mestoor, m_dice.chance(5) ? QString("уничтожен, акт № %1 от %2, %3")
                                               .arg(m_dice.between(1, 40))
                                               .arg(std::min(registered + 365, m_company.today).text())
                                               .arg(m_dice.pick(m_company.staff).person.shortName())
                                         : place},
    };
    const Values branch =
        m_branches.empty() ? Values() : picked(m_dice.pick(m_branches), spruf::nnn, spruf::naim, kpvx::nfi, kpvx::fi);
    // The parts are joined and inserted as one row, so the offer is complete when addFiles reads
    // it back.
    m_db.insert(kpvx::table, m_company.visibilityOf(kpvx::visibility, creator) + values + branch + parties(topic)
                                 + handling(registered) + classification(topic)
                                 + picked(m_dice.pick(m_media), sptnos::nn, sptnos::namm, kpvx::nnosit, kpvx::nosit));
    if (m_dice.chance(60))
        addApprovals(number, registered);
    // With 300 offers this admits numbers 277 to 300. With 24 or fewer the difference is zero or
    // negative, and every offer may get files.
    if (number > m_company.count - offersWithFiles && m_dice.chance(60))
        addFiles(number);
}

void Offers::addApprovals(int number, Date registered)
{
    // Approvals of offers registered more than two weeks ago are all given; for newer ones each is
    // rolled, which leaves some waiting.
    const bool old = registered < m_company.today - 14;
    // Each post is rolled separately, so an offer may end up with no approvals even after add()
    // has called this.
    for (const char* post : approvingPosts) {
        if (!m_dice.chance(70))
            continue;
        const Employee& approver = holderOf(m_company, post);
        m_db.insert(kpls::table, {{kpls::nnn, number},
                                  {kpls::dol, post},
                                  {kpls::fam, approver.person.fullName()},
                                  {kpls::prisut, old || m_dice.chance(40)},
                                  {kpls::zamech, m_dice.pick(remarks)}});
    }
}

void Offers::addFiles(int number)
{
    // Read back for its id, which the update below needs, and for the texts that go into the
    // documents.
    const Row offer = m_db.first(rowsWith(kpvx::nom, number));
    const FileStore photos = store(Folder::photos);
    // Collects the names of files already written, so that the offer is updated once and only if
    // there are any.
    Values stored;
    if (m_dice.chance(60)) {
        const QString name = "filek" + digits(number) + ".docx";
        // The counterparty is the sender of an incoming offer and the recipient of an outgoing
        // one. The draft contract must name it, not the employee, as the second party.
        const bool incoming = offer[kpvx::nvxish] == kpvx::incoming;
        storeDocument(photos, name, "Проект договора",
                      {"Стороны: " + m_company.organisation.shortName() + " и "
                           + offer.text(incoming ? kpvx::otprav : kpvx::poluch),
                       "Предмет: " + offer.text(kpvx::tema), "Условия: " + offer.text(kpvx::text),
                       "Основание: коммерческое предложение № " + digits(number) + " от " + offer[kpvx::dat].text()});
        stored = stored + Values{{kpvx::pdf, name}};
    }
    if (m_db.exists(rowsWith(kpls::nnn, number)) && m_dice.chance(60)) {
        const QString name = "filekl" + digits(number) + ".jpg";
        writeFile(photos, name, pageImage(number));
        stored = stored + Values{{kpvx::pdf1, name}};
    }
    if (!stored.empty())
        m_db.update(offer.id(), stored);

    // A draw of 0 adds no pages. The images get different numbers, since a page never reaches 7:
    // offer 10 uses 71 to 73 and offer 11 uses 78 to 80.
    for (int page = 1, pages = m_dice.between(0, 3); page <= pages; ++page) {
        const int file = m_db.numbers().next(lnn27);
        // The letter between the two numbers keeps the names apart: offer 1 with file 23 gives
        // "photok1a23.jpg", offer 12 with file 3 gives "photok12a3.jpg".
        const QString name = "photok" + digits(number) + 'a' + digits(file) + ".jpg";
        writeFile(photos, name, pageImage(number * 7 + page));
        m_db.insert(kpfot::table, {{kpfot::nnn, number},
                                   {kpfot::nfoto, page},
                                   {kpfot::opfoto, pageDescriptions[(page - 1) % std::size(pageDescriptions)]},
                                   {kpfot::dop1, name},
                                   {kpfot::dopn, file}});
    }
    const FileStore documents = store(Folder::doks);
    for (int file = 1, files = m_dice.between(0, 2); file <= files; ++file) {
        const QString name = "DOK" + digits(number) + 'a' + digits(m_db.numbers().next(lndok)) + ".docx";
        // Goes round the descriptions by offer and file, so two files of one offer differ: for
        // offer 300 the first takes index 1, the covering letter, and the second index 2.
        const QString description = officeDescriptions[(number + file) % std::size(officeDescriptions)];
        storeDocument(documents, name, description,
                      {"К коммерческому предложению № " + digits(number), offer.text(kpvx::tema)});
        m_db.insert(prdofiso::table,
                    {{prdofiso::nnreg, number}, {prdofiso::foto1, name}, {prdofiso::nam, description}});
    }
}

/// Some contracts were concluded on an offer.
void Offers::linkContracts()
{
    // Needs the contracts to be in the database already; with none, nothing happens. The number is
    // drawn from 1 to the count, all of which exist by now, and several contracts may share one
    // offer.
    for (const Row& contract : m_db.rows(from(preddog::table)))
        if (m_dice.chance(15))
            m_db.update(contract.id(), {{preddog::nompred, m_dice.between(1, m_company.count)}});
}

} // namespace

void addOffers(Company& company)
{
    addDirectories(company);
    Offers offers(company);
    for (int number = 1; number <= company.count; ++number)
        offers.add(number);
    offers.linkContracts();
    // The offers took their numbers from the loop and not from the counter, so the counter is
    // brought up to the last one here. The year and month beside it are set to today's.
    company.setCounter(lastn9, company.count);
    company.db.updateFirst(
        {{lastdat9::doggod, company.today.year()}, {lastdat9::dogmes, monthName(company.today.month())}});
}

} // namespace tarvel::sample
