#pragma once

#include "store/expr.h"

#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace tarvel {

class AnyField;
struct Counter;
class FileName;
class Period;
class SortKey;
class SlotSet;
class Table;
struct Assignment;

/// What to write into one row: `{{poruch::npor, 5}, {poruch::dpor, today}}`.
using Values = std::vector<Assignment>;

// Definitions are constants that enrol in their owner as they are made, so each is written once.

/// The tables of a container.
class Schema {
public:
    const std::vector<const Table*>& tables() const { return m_tables; }
    /// The counters among those tables.
    const std::vector<const Counter*>& counters() const { return m_counters; }
    /// The fields of those tables that name stored files.
    std::vector<const FileName*> fileNames() const;

private:
    friend class Table;
    friend struct Counter;
    friend void indexHeldNumbers(const Schema& schema);
    mutable std::vector<const Table*> m_tables;
    mutable std::vector<const Counter*> m_counters;
    mutable std::once_flag m_heldIndexed;
};

/// An index as the file holds it: of live rows only, or of the rows marked deleted alone, which are few.
struct IndexColumns {
    QString name;
    QStringList columns; // as CREATE INDEX writes them
    bool ofDeleted = false;
    /// Of the rows, deleted ones too, whose first column is not empty: the few that name a file.
    bool ofNamed = false;
};

/// How we name an index after its terms, so that an index of ours that the schema no longer declares can be told from
/// one that somebody else made: `Index`'s after its columns, an order's after its terms but `_id` and `_deleted`.
QString plainIndexName(const QString& table, const QStringList& columns);
QString orderIndexName(const QString& table, const QStringList& terms);
QString deletedIndexName(const QString& table, const QStringList& columns);
QString namedIndexName(const QString& table, const QString& column);

/// Gives every field that a counter of the schema numbers an index of its live rows and one of its deleted rows, so
/// that issuing finds whether a number is held at once at any size. Once for a schema, before its file is opened.
void indexHeldNumbers(const Schema& schema);

class Table {
public:
    /// Gives the rows that the table gets while it has none.
    using FirstRows = std::vector<Values> (*)();

    Table(const Schema& schema, const char* name, FirstRows firstRows = nullptr);
    Q_DISABLE_COPY_MOVE(Table)

    const QString& name() const { return m_name; }
    const std::vector<const AnyField*>& fields() const { return m_fields; }
    const std::vector<IndexColumns>& indexes() const { return m_indexes; }
    const std::vector<const SortKey*>& sortKeys() const { return m_sortKeys; }
    /// The key kept beside a text field, if it has one.
    const SortKey* sortKeyOf(const AnyField& field) const;
    /// The text fields that the store keeps without blanks at their ends (`KeptTrimmed`).
    const std::vector<const AnyField*>& trimmedFields() const { return m_trimmed; }
    bool keepsTrimmed(const AnyField& field) const;
    /// The fields that name stored files (`FileName`).
    const std::vector<const FileName*>& fileNames() const { return m_fileNames; }
    /// The figures whose typed value may not be below zero (`AtLeastZero`).
    const std::vector<const AnyField*>& atLeastZero() const { return m_atLeastZero; }
    bool holdsAtLeastZero(const AnyField& field) const;
    /// The largest value that a person may type into the figure (`AtMost`), if it has one.
    std::optional<double> mostOf(const AnyField& field) const;
    /// The pairs of its dates that make a period (`Period`).
    const std::vector<const Period*>& periods() const { return m_periods; }
    /// The fields whose values the store numbers as one set (`SlotSet`), if the table has them.
    const SlotSet* slotSet() const { return m_slotSet; }
    bool hasFirstRows() const { return m_firstRows != nullptr; }
    std::vector<Values> firstRows() const;

private:
    friend class AnyField;
    friend class Index;
    friend class IndexedOrders;
    friend class SortKey;
    friend class KeptTrimmed;
    friend class SlotSet;
    friend class FileName;
    friend class AtLeastZero;
    friend class AtMost;
    friend class Period;
    friend void indexHeldNumbers(const Schema& schema);

    void addIndex(IndexColumns index) const;

    QString m_name;
    FirstRows m_firstRows;
    mutable std::vector<const AnyField*> m_fields;
    mutable std::vector<IndexColumns> m_indexes;
    mutable std::vector<const SortKey*> m_sortKeys;
    mutable std::vector<const AnyField*> m_trimmed;
    mutable std::vector<const FileName*> m_fileNames;
    mutable std::vector<const AnyField*> m_atLeastZero;
    mutable std::vector<std::pair<const AnyField*, double>> m_atMost;
    mutable std::vector<const Period*> m_periods;
    mutable const SlotSet* m_slotSet = nullptr;
};

/// The first rows of a settings table or a counter: one row of initial values.
std::vector<Values> oneRow();

/// A field of any type, for code that handles them all alike.
class AnyField {
public:
    AnyField(const Table& table, QString name, Kind kind, Value initial);
    Q_DISABLE_COPY_MOVE(AnyField)

    const Table& table() const { return m_table; }
    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    /// What a new row holds.
    const Value& initial() const { return m_initial; }
    size_t position() const { return m_position; }
    Sql qualifiedName() const;

private:
    const Table& m_table;
    QString m_name;
    Kind m_kind;
    Value m_initial;
    size_t m_position;
};

template <class T>
class Field : public AnyField, public Expr<T> {
public:
    Field(const Table& table, const char* name);
    Field(const Table& table, const char* name, const T& initial);
    ~Field();
};

extern template class Field<bool>;
extern template class Field<int>;
extern template class Field<double>;
extern template class Field<Money>;
extern template class Field<QString>;
extern template class Field<Date>;
extern template class Field<QDateTime>;

/// A text field that holds the bare name of a file in a subfolder of the data folder, or nothing (or, where a register
/// allows it, a path elsewhere). A counter that names files of that folder (`HeldNumbers::orStored`) passes over the
/// numbers that these names carry in live and deleted rows as it passes over the folder's own files: a row whose file
/// is lost, moved or left behind by a restore still owns its name, and a new file of that name would be taken for its.
///
///     inline const FileName foto1{table, "foto1", "doks"}; // an office file
class FileName : public Field<QString> {
public:
    /// What makes the names unique: a counter's number; the row's own id, which is never given again; a number among
    /// the rows of one owner; or the user, who names the file as he will, as a template of his own.
    enum class Naming { ByCounter, ByRowId, WithinOwner, ByUser };

    FileName(const Table& table, const char* name, const char* folder, Naming naming = Naming::ByCounter);
    /// One that a new row fills with the name of a file that the program puts there, as a setting's template.
    FileName(const Table& table, const char* name, const char* folder, Naming naming, const QString& initial);

    const QString& folder() const { return m_folder; }
    Naming naming() const { return m_naming; }
    /// The rows whose field names something, which an index of the field's own serves.
    Filter namesSomething() const;

private:
    void enrol() const;

    QString m_folder;
    Naming m_naming;
};

/// Lets a list of fields be written as `{poruch::nsodp, poruch::sodpor}`.
using FieldRef = std::reference_wrapper<const AnyField>;

/// Speeds up finding live rows by these fields, and ordering them by numbers and dates.
class Index {
public:
    Index(std::initializer_list<FieldRef> fields);
};

/// Keeps beside a text field a key whose plain byte order is the Russian one (`russianSortKey`), written by the
/// store with every write of the text, so that the collation runs once a write and not once a comparison. An
/// `Order` on the field reads the key, and an index can hold it, while the schema knows nothing of the collation.
/// A row whose text another program writes is marked by a trigger, and the store gives it its key before a list reads
/// (`Upkeep::mendOthersWrites`).
class SortKey {
public:
    explicit SortKey(const Field<QString>& text);
    Q_DISABLE_COPY_MOVE(SortKey)

    const AnyField& text() const { return m_text; }
    /// `_sort_` and the field's name.
    const QString& column() const { return m_column; }
    Sql qualifiedName() const;

private:
    const AnyField& m_text;
    QString m_column;
};

/// Has the store drop the blanks at the ends of every value written into these text fields, as QString::trimmed does,
/// so that a trimmed name finds it by a plain comparison, which an index can serve and which calls no function per
/// row. Values that another program writes are trimmed by a trigger in the file; those written before it had one, by
/// `Upkeep::trimKeptTexts`.
class KeptTrimmed {
public:
    KeptTrimmed(std::initializer_list<std::reference_wrapper<const Field<QString>>> texts);
    Q_DISABLE_COPY_MOVE(KeptTrimmed)
};

/// Amounts, counts, rates, percentages and lead days that a person may not type below zero: every box and cell of
/// these fields refuses such a value. Only typing is held to it, so what another program stored is shown as it is.
class AtLeastZero {
public:
    AtLeastZero(std::initializer_list<FieldRef> figures);
    Q_DISABLE_COPY_MOVE(AtLeastZero)
};

/// Figures that a person may not type past `most`, as a coefficient that stretches a count of days: every box and
/// cell of these fields refuses a larger one as too large. What another program stored is shown as it is.
class AtMost {
public:
    AtMost(std::initializer_list<FieldRef> figures, double most);
    Q_DISABLE_COPY_MOVE(AtMost)

    double most() const { return m_most; }

private:
    double m_most;
};

/// Two dates of one row that make a period: a start and an end, or a date and a term. A date that a person types into
/// either is refused where it would leave the end before the start (`periodRefused`), and nothing is stored; a row
/// that another program stored so is shown as it is. Either date may be empty. The names are those that a refusal
/// gives a date where the screen shows no box or column of it.
///
///     inline const Period answerTerm{datpr, srok, "Дата претензии", "Срок ответа"};
class Period {
public:
    Period(const Field<Date>& first, const Field<Date>& last, QString firstName, QString lastName);
    Q_DISABLE_COPY_MOVE(Period)

    const Field<Date>& first() const { return m_first; }
    const Field<Date>& last() const { return m_last; }
    /// The name of `first` or of `last`.
    const QString& nameOf(const AnyField& date) const { return &date == &m_first ? m_firstName : m_lastName; }

private:
    const Field<Date>& m_first;
    const Field<Date>& m_last;
    QString m_firstName;
    QString m_lastName;
};

/// Numbers each distinct set of values that the table's rows hold in these text fields, its slots, in a table of the
/// sets (`_slotsets_` and the table's name), and keeps in `_slotset` the number of each row's set. An index then holds
/// one small number rather than the texts, and a condition on the slots chooses rows by the numbers of the few sets
/// that pass it. Triggers in the file keep the number, so that it is right whoever writes the slots; the store
/// writes it with a new row where the set is known, so that the trigger has nothing to mend.
class SlotSet {
public:
    SlotSet(std::initializer_list<std::reference_wrapper<const Field<QString>>> fields);
    Q_DISABLE_COPY_MOVE(SlotSet)

    static constexpr const char* column = "_slotset";

    const Table& table() const { return m_table; }
    const std::vector<const AnyField*>& fields() const { return m_fields; }
    bool holds(const AnyField& field) const;
    /// The table of the sets.
    const QString& sets() const { return m_sets; }
    /// The rows whose slots pass `filter`, a condition on the slots alone.
    Filter passing(const Filter& filter) const;

private:
    const Table& m_table;
    std::vector<const AnyField*> m_fields;
    QString m_sets;
};

struct Assignment {
    template <class T>
    Assignment(const Field<T>& field, const std::type_identity_t<T>& value) : field(&field), value(toValue(value))
    {}
    /// For code that has made sure of the kind itself.
    Assignment(const AnyField* field, Value value) : field(field), value(std::move(value)) {}

    const AnyField* field;
    Value value;
};

/// Where both name a field, the right side wins.
Values operator+(Values left, const Values& right);

} // namespace tarvel
