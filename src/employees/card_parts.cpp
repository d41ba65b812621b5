#include "employees/card.h"

#include "core/error.h"
#include "data/hr_card.h"
#include "data/hr_record.h"
#include "employees/staff/detail_list.h"
#include "employees/staff/rules/address_check.h"
#include "employees/staff/rules/employee.h"
#include "employees/staff/rules/employment_dates.h"
#include "employees/staff/rules/pay.h"
#include "employees/staff/rules/service_length.h"
#include "employees/vacations/vacation_directories.h"
#include "platform/camera.h"
#include "platform/web.h"
#include "screens/attachment.h"
#include "screens/child_list.h"
#include "screens/counting.h"
#include "screens/file_preview.h"
#include "screens/file_slot.h"
#include "screens/office_files.h"
#include "screens/picker.h"
#include "screens/record_mail.h"
#include "store/kept_writes.h"

#include "ui/messages.h"
#include "ui/open_data.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace tarvel::employees {

using namespace sotr;

namespace {

const FileField photoFile{.name = dopsv,
                          .key = nfam,
                          .folder = Folder::fotsot,
                          .stem = [](const Row& employee) { return "photo" + QString::number(employee[nfam]); },
                          .fileTypes = "JPG;JPEG;PNG;BMP",
                          .viewer = ViewerRule::Image,
                          // A photo is a picture that the card can show, whatever the scanner could also make.
                          .scan = {.outputs = {ScanOutput::OnePageJpeg}}};

/// A photo kept under a bare name is in fotsot; a full path is a path of its own; any other name, such as "..",
/// names nothing to show, whoever stored it.
QString photoPath(const Workstation& ws, const Row& employee)
{
    const QString name = employee.text(dopsv).trimmed();
    if (isBareName(name)) {
        const QString stored = FileStore(ws.pth.path(), Folder::fotsot).pathOf(name);
        return QFileInfo::exists(stored) ? stored : name;
    }
    return QDir::isAbsolutePath(name) ? name : QString();
}

enum class PhotoSource { Camera, File, Scanner };

PhotoSource keptSource(const Store& db)
{
    return db.first(from(kff::table))[kff::kf] ? PhotoSource::Camera : PhotoSource::File;
}

void keepSource(Store& db, PhotoSource source)
{
    const Values kept{{kff::kf, source == PhotoSource::Camera}};
    if (const Row row = db.first(from(kff::table)))
        db.update(row.id(), kept);
    else
        db.insert(kff::table, kept);
}

/// Waits, while the card is open, for the camera program's picture of the employee for whom it was started. The
/// picture becomes that employee's photo whichever employee the card shows by then, and the card stays there.
class CameraWait : public QObject {
public:
    CameraWait(EmployeeCard& card, FilePreview& preview)
        : QObject(&preview), m_card(card), m_preview(preview), m_handOff(card.desk().pth.path())
    {
        m_timer.setInterval(card.desk().clock.pollInterval(std::chrono::seconds(1)));
        connect(&m_timer, &QTimer::timeout, this, [this] { attempt([this] { look(); }); });
    }

    /// Starts the camera program again, even while a picture is awaited.
    void start()
    {
        m_timer.stop();
        m_employee = m_card.rows().currentId();
        m_handOff.start(m_card.desk().launcher);
        m_timer.start();
    }

private:
    void look()
    {
        if (!m_handOff.isDone())
            return;
        m_timer.stop();
        // A picture is taken in once, or not at all: the employee then keeps the photo that they had.
        const auto cleared = qScopeGuard([this] { m_handOff.clear(); });
        const std::optional<QString> picture = m_handOff.picture();
        if (!picture)
            throw Error("Программа камеры не оставила снимка: фото сотрудника не изменено.");
        Selection& rows = m_card.rows();
        const Row employee = m_card.desk().db.first(rows.base().withId(m_employee));
        if (!employee || !rows.mayEdit(employee))
            throw Error("Снимок не сохранён: запись сотрудника удалена или недоступна для изменения.");
        m_card.desk()
            .files(Folder::fotsot)
            .put({dopsv, m_employee}, photoFile.stem(employee), Content::copyOf(*picture),
                 [&](const QString& name) { rows.write(m_employee, {{dopsv, name}}); });
        // The name may be the one that it had, which redraws nothing by itself.
        if (rows.currentId() == m_employee)
            m_preview.showFile(photoPath(m_card.desk(), rows.current()));
    }

    EmployeeCard& m_card;
    FilePreview& m_preview;
    CameraHandOff m_handOff;
    QTimer m_timer;
    RowId m_employee = 0;
};

void takePhoto(EmployeeCard& card, PhotoSource source, CameraWait& camera)
{
    const Attachment photo(card.desk(), card.rows(), photoFile);
    if (!photo.requireRecord())
        return;
    switch (source) {
    case PhotoSource::Camera: return camera.start();
    case PhotoSource::File: return photo.insert(FileSource::Disk);
    case PhotoSource::Scanner: return photo.insert(FileSource::Scanner);
    }
}

/// Where a scanned personal document of the employee is kept, and what its button says.
struct ScannedDocument {
    const FileName& file;
    const char* caption;
    const char* viewCaption; // of its box on the view card
};

const ScannedDocument& scannedDocument(int document)
{
    static const std::array<ScannedDocument, 5> documents{{{pdf1, "Фото Свид. о рождении", "Свидетельство о рождении"},
                                                           {pdf2, "Фото Подписи", "Подпись"},
                                                           {pdf3, "Фото Диплома 1", "Фото Диплома1"},
                                                           {pdf4, "Фото Диплома 2", "Фото Диплома2"},
                                                           {pdf5, "Фото Диплома 3", "Фото Диплома3"}}};
    return documents.at(document - 1);
}

} // namespace

Item genderChoice(EmployeeCard& card)
{
    Editor& sex = card.field(pol, "Пол")
                      .options(textChoices({"муж", "жен"}))
                      .followedBy([&ws = card.desk()](const Row& employee) { return afterSex(ws, employee); });
    // The sex as it is stored, which the two options may not say exactly.
    Editor& stored = card.field(pol, "Пол, как записан").withoutCaption().locked().wide(4);
    return HBox{sex, stored};
}

Item photo(EmployeeCard& card)
{
    Desk& desk = card.desk();
    auto* preview = new FilePreview;
    preview->setMinimumSize(160, 190);
    preview->setMaximumHeight(210);
    preview->setAccessibleName("Фото сотрудника");
    card.fields().follow([&desk, preview](const Row& employee) { preview->showFile(photoPath(desk, employee)); });
    const auto view = [&card, &desk] {
        showFileLarger("view", fullName(card.row()).trimmed(), photoPath(desk, card.row()));
    };
    QObject::connect(preview, &FilePreview::doubleClicked, preview, [view] { attempt(view); });

    Editor& source = input<int>("Источник фото", int(keptSource(desk.db)))
                         .options(numberedChoices({"Камера", "Файл", "Сканер"}))
                         .withoutCaption();
    // What a person chose is theirs: a busy file only puts it off.
    const auto write = [&db = desk.db](const Value& chosen) { keepSource(db, PhotoSource(fromValue<int>(chosen))); };
    source.writtenBy(write).keptWhileBusy([&db = desk.db, write](const Value& chosen, const Unwritten& what) {
        keepChosen(db, &kff::kf, [write, chosen](Store&) { write(chosen); }, what);
    });
    auto* camera = new CameraWait(card, *preview);
    const auto take = [&card, &source, camera] { takePhoto(card, PhotoSource(source.get<int>()), *camera); };
    return VBox{
        Item(preview).stretched(),
        card.editOnly(Form{{card.field(dopsv, "Файл фото").checkedBy(requireNameOrFullPath)}}),
        HBox{card.editOnly(source), card.editOnly(button("Фото", take).writes().withIcon("camera")), Stretch{},
             iconButton("eye", "Фото в полный размер", view)},
    };
}

Item dismissal(EmployeeCard& card)
{
    const auto dismiss = [&card] {
        if (!card.row()[duvol].isEmpty())
            notice("Сотрудник уже уволен!!!", 2);
        card.desk().links.vvspso(card.rows());
    };
    return card.editOnly(button("Уволить Сотрудника", dismiss));
}

Item mailButtons(EmployeeCard& card)
{
    // The view card only starts a letter in the user's own mail program.
    if (!card.isEditing())
        return iconButton("envelope", "Написать письмо",
                          [&card] { card.desk().launcher.open(mailOrSite(card.row().text(email))); });
    const auto mail = [&card] {
        const Row employee = card.row();
        const QString name = fullName(employee).trimmed();
        return RecordMail{
            .composer = "meot1sot",
            .archive = "meot1sots",
            .party = {.adresat = 153,
                      .role = "Сотрудника",
                      .name = name,
                      .address = employee.text(email).trimmed(),
                      .dopnom = employee[nfam],
                      .events = {.sent = "отправлено письмо сотруднику " + name,
                                 .notSent = "не получилось отправить письмо сотруднику " + name,
                                 .viewed = "просмотр сообщений сотруднику " + name}},
        };
    };
    return tarvel::mailButtons(card.desk(), mail, {"Отправить сообщение", "Просмотреть отправленные сообщения"});
}

Item siteButton(EmployeeCard& card)
{
    const auto open = [&card] { card.desk().launcher.open(webAddress(card.row().text(www))); };
    return iconButton("globe2", "Открыть сайт", open);
}

Item scanButton(EmployeeCard& card, int document)
{
    const ScannedDocument& scanned = scannedDocument(document);
    const FileField file{
        .name = scanned.file,
        .key = nfam,
        .folder = Folder::fotdok,
        .stem = [document](const Row& employee) { return QString("doc%1_%2").arg(document).arg(employee[nfam]); },
        .viewer = ViewerRule::FileType};
    // The view card shows the stored name, and opens the file only by it.
    if (!card.isEditing())
        return fileName(card.desk(), card.fields(), file, scanned.viewCaption, "Открыть").wide(14);
    const auto open = [&card, document, &scanned, file] {
        showFileSlot(card.desk(), card.rows(), file, "anewscan" + QString::number(document), scanned.caption);
    };
    return button(scanned.caption, open).withIcon("images");
}

Item allowanceCaption(EmployeeCard& card)
{
    if (card.desk().isRelease28())
        return "Надбавка";
    Binding& caption = Binding::ownedBy(card, card.allowanceCaptions(), card.desk().marks());
    return caption.field(namnad::nam1, "Название надбавки").withoutCaption().wide(16);
}

Item unionChoice(EmployeeCard& card)
{
    // The text itself stands beside the options as it is stored, until an option is chosen.
    Editor& member = input<QString>("Состоит в профсоюзе", "да").options(textChoices({"да", "нет"}));
    member.writtenBy([&card](const Value& chosen) { card.rows().write(Values{{prof, fromValue<QString>(chosen)}}); });
    Editor& stored = card.field(prof, "Записано о профсоюзе").withoutCaption().locked().wide(5);
    // Chosen as a tick of the card is: a busy file only puts it off, and both boxes show it meanwhile.
    member.keptWhileBusy([&card, &stored](const Value& chosen, const Unwritten& what) {
        const RowId employee = card.rows().currentId();
        keepChosenIn(card.rows(), employee, {{prof, fromValue<QString>(chosen)}}, what);
        stored.setValue(chosen);
    });
    // The first employee shown arrived with the card; any other one by a step, and keeps that reading while shown.
    struct Shown {
        RowId employee = 0;
        Arrival arrival = Arrival::Opening;
    };
    card.fields().follow([&card, &member, shown = Shown{}](const Row& employee) mutable {
        if (shown.employee && shown.employee != employee.id())
            shown.arrival = Arrival::Step;
        shown.employee = employee.id();
        const std::optional<Value> kept = keptChoice(card.desk().db, employee.id(), prof);
        member.set(kept ? fromValue<QString>(*kept) : QString(isUnionMember(employee, shown.arrival) ? "да" : "нет"));
        member.locked(!card.isEditing() || !card.rows().mayEdit(employee));
    });
    return HBox{member, stored};
}

Item officeFilesButton(EmployeeCard& card, Part part)
{
    static const OfficeFileTable jobDescription{dolinstr::nn, dolinstr::foto1, dolinstr::nam};
    static const OfficeFileTable furtherDocuments{dopdok::nn, dopdok::foto1, dopdok::nam};
    const bool isJobDescription = part == Part::JobDescription;
    const auto open = [&card, isJobDescription] {
        Desk& desk = card.desk();
        const Row employee = card.row();
        ChildList files = officeFiles(isJobDescription ? jobDescription : furtherDocuments, employee[nfam],
                                      Access::editableIf(card.rows().mayEdit(employee)));
        files.name = isJobDescription ? (desk.settings.chear ? "aa1ifa" : "aa1") : "dopdok";
        files.title =
            (isJobDescription ? "Должностная инструкция - " : "Дополнительные документы - ") + famer(employee);
        showChildList(desk, files);
    };
    return button(isJobDescription ? "Должностная инструкция" : "Доп. документы", open).withIcon("files");
}

Item recordsButton(EmployeeCard& card, const RecordsButton& declared)
{
    const auto show = [&card, &declared] {
        if (declared.nameCase)
            card.askNameCasesIfMissing(*declared.nameCase);
        const Row employee = card.row();
        declared.open(card.desk(), employee, card.isEditing() && card.rows().mayEdit(employee));
    };
    const bool counts = card.desk().settings.loklok;
    const bool olderView = card.desk().isRelease28() && !card.isEditing() && !declared.olderViewCaption.isEmpty();
    Button& shown = button(olderView                                    ? declared.olderViewCaption
                           : counts || declared.withoutCounts.isEmpty() ? declared.caption
                                                                        : declared.withoutCounts,
                           show);
    shown.shownIf(!declared.civilService || card.desk().settings.lalala);
    if (!counts)
        return shown;
    const DetailRow& detail = *declared.detail;
    const auto count = [&db = card.desk().db, &detail](const Row& employee) {
        return db.count(rowsWith(detail.nn, employee[nfam]));
    };
    return countingButton(shown, card.rows(), detail.nn.table(), count);
}

Item addressCheck(EmployeeCard& card, bool registration)
{
    const Address address = registration ? Address::Registration : Address::Residence;
    const auto check = [&card, address] {
        const WebRequest request = addressRequest(card.desk(), card.row(), address);
        WebReply reply;
        waitFor("Проверка адреса…", [&] { reply = postRequest(request); });
        card.rows().write(checkedAddress(reply, address));
    };
    const QString tip = registration ? "Проверить адрес регистрации" : "Проверить адрес проживания";
    const bool offered = card.desk().settings.ddtyes && !card.desk().isRelease28();
    return card.editOnly(shownIf(offered, iconButton("search", tip, check)));
}

void vvdop(Desk& desk, Selection& employees)
{
    Dialog dialog(employees.mayEditCurrent() ? "vvdop" : "vvdopp", "Дополнительно - " + famer(employees.current()));
    Binding employee(employees, desk.marks());
    const Form form{
        {employee.field(hara, "Характер работы")},
        {employee.field(reshim, "Режим труда").pickedBy(spdop2(desk))},
        {employee.field(prodol, "Продолжительность рабочего времени")},
        {employee.field(ispit, "Испытательный срок, дней").wide(6), employee.field(razr, "Разряд").wide(6)},
        {employee.field(osnov, "Основание приема")},
        {employee.field(merab, "Место работы")},
        {employee.field(usltrud, "Условия труда")},
        {employee.field(objaz, "Обязанности").multiline(3)},
        {employee.field(kvalikat, "Квалификационная категория")},
        {employee.field(dlitop, "Длительность отпуска")},
        {employee.field(buka, "Дополнительные условия")},
        {employee.field(osuvol1, "Основание увольнения (продолжение)")},
        {employee.field(nospe1, "Код специальности 1"), employee.field(nospe2, "2"), employee.field(nospe3, "3")},
    };
    dialog.setContent(form, {Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(720);
    dialog.run();
}

void dopnad(EmployeeCard& card)
{
    Desk& desk = card.desk();
    Dialog dialog(card.rows().mayEditCurrent() ? "dopnad" : "dopnadp",
                  "Дополнительные надбавки - " + famer(card.row()));
    Binding employee(card.rows(), desk.marks());
    std::vector<Items> lines;
    for (int at = 1; at < countedAllowances(desk); ++at) {
        const Allowance& allowance = allowances()[at];
        const auto percentDone = [&card, &desk, &allowance] {
            card.rows().write(afterPercent(desk, card.row(), allowance));
        };
        const auto amountDone = [&card, &desk] { card.rows().write(afterMainAmount(desk, card.row())); };
        // Named as the vacancies and the information sheet name the same allowances.
        const QString caption = desk.isRelease28() ? "Надбавка " + QString::number(at + 1) + ", %"
                                                   : "Доп. надбавка " + QString::number(at) + ", %";
        lines.push_back(
            {employee.field(allowance.percent, caption)
                 .wide(6)
                 .followedBy([&desk, &allowance](const Row& row) { return afterPercent(desk, row, allowance); })
                 .onDone(percentDone),
             employee.field(allowance.amount, "рублей")
                 .wide(12)
                 .followedBy([&desk](const Row& row) { return afterMainAmount(desk, row); })
                 .onDone(amountDone)});
    }
    lines.push_back({employee.field(itogo, "Оклад с надбавками").locked()});
    dialog.setContent(Form(lines), {Stretch{}, dialog.closeButton()});
    dialog.setPreferredSize(520);
    dialog.run();
}

void rassta(EmployeeCard& card)
{
    Desk& desk = card.desk();
    const Row employee = card.row();
    const bool editable = card.rows().mayEdit(employee);
    ChildList periods = ownedBy(intsta::nn, employee[nfam], Access::editableIf(editable));
    periods.name = "rassta";
    periods.title = "Расчет стажа - " + famer(employee);
    periods.rows = periods.rows.orderedBy(intsta::dat1);
    periods.columns = {Column{intsta::dat1, "С даты"},      Column{intsta::dat2, "По дату"},
                       Column{intsta::koef, "Коэффициент"}, Column{intsta::kl, "Общий"},
                       Column{intsta::kl2, "Страховой"},    Column{intsta::kl1, "На предприятии"}};
    if (!desk.isRelease28())
        periods.columns.insert(periods.columns.end(), {Column{intsta::kl3, "Четвертый"}, Column{intsta::kl4, "Пятый"}});
    periods.columns = checkingDates(desk, periods.columns, intsta::dates, employee.id());
    periods.steps.push_back(placing(&Frame::above, [&card, &desk, editable](RecordList& list) {
        Binding& shown = Binding::ownedBy(list, card.rows(), desk.marks());
        const auto count = [&card, &desk] { recalculate(desk, card.row().id()); };
        // The older release starts the current job at the hire and has no fourth and fifth lengths.
        const bool newer = !desk.isRelease28();
        Editor& currentStart =
            shown.field(sotr::dattesz, "Начало текущей работы").checkedBy([&desk](const Value& typed) {
                if (const QString refusal = currentJobRefused(fromValue<Date>(typed), desk.today()); !refusal.isEmpty())
                    throw Error(refusal);
            });
        return Items{Form{{inReleaseIf(newer, currentStart), shown.field(sotr::koef0, "Коэффициент текущей работы")},
                          {inReleaseIf(newer, shown.field(sotr::pps, "Не входит в четвертый стаж")),
                           inReleaseIf(newer, shown.field(sotr::mns, "Не входит в пятый стаж"))},
                          {shown.field(sotr::staob, "Стаж работы общий").locked()},
                          {shown.field(sotr::stanep, "Стаж работы страховой").locked()},
                          {shown.field(sotr::stamsm, "Стаж работы на предприятии").locked()},
                          {shownIf(editable, button("Рассчитать", count).writes())}}};
    }));
    showChildList(desk, periods);
}

} // namespace tarvel::employees
