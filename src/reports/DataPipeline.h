#pragma once
// Data pipelines: what a report reads. A pipeline is a named table of rows; field names are
// compared without regard to case. The report's main pipeline drives its detail band; every
// other pipeline of the set is read at its current (first) row: the client, the crest, the
// header and the signatures.

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace qorb {

class DataPipeline {
public:
    virtual ~DataPipeline() = default;

    virtual QString name() const = 0;
    virtual QStringList fieldNames() const = 0;
    virtual int rowCount() const = 0;
    // Null or invalid when the value is null.
    virtual QVariant value(int row, int field) const = 0;
    // A binary field (an image); by default the value's bytes.
    virtual QByteArray blob(int row, int field) const;

    // -1 when there is no such field.
    int fieldIndex(const QString &field) const;
    // Invalid for an unknown field or a row out of range.
    QVariant value(int row, const QString &field) const;
    QByteArray blob(int row, const QString &field) const;

private:
    mutable QHash<QString, int> m_index; // upper-case name -> index, filled on first use
    mutable bool m_indexed = false;
};

// A table held in memory: for tests and for reports whose data code fills.
class MemoryPipeline : public DataPipeline {
public:
    MemoryPipeline(const QString &name, const QStringList &fields);

    QString name() const override { return m_name; }
    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    QVariant value(int row, int field) const override;
    using DataPipeline::blob;
    using DataPipeline::value;

    // A row of values in field order (missing values are null).
    void addRow(const QVariantList &values);
    void setValue(int row, const QString &field, const QVariant &value);
    void clear() { m_rows.clear(); }

protected:
    void setFields(const QStringList &fields) { m_fields = fields; }

private:
    QString m_name;
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
};

// The rows of one statement on a Qt SQL connection, read once when constructed. Named bind
// values (":NAME") are bound before the statement runs. Throws ReportError when it fails.
class SqlQueryPipeline : public MemoryPipeline {
public:
    SqlQueryPipeline(const QString &name, const QSqlDatabase &db, const QString &sql,
                     const QVariantHash &bindValues = {});
};

class RecordDataset;

// A record dataset (a court file, the validation log) as a pipeline. Values come typed by the
// field's kind: integers, doubles, dates and times as such, texts as texts (fixed-width texts
// without their trailing blanks); null values are null. Deleted rows are not seen.
//
// The pipeline shares ownership of what it reads, never a bare reference: a report set outlives
// the statement that built it, and a dataset given as a temporary must not die before the
// print. A dataset the caller does not share goes through recordDatasetSnapshot.
class RecordDatasetPipeline : public DataPipeline {
public:
    RecordDatasetPipeline(const QString &name, std::shared_ptr<const RecordDataset> dataset);
    // The value of a cell as the pipeline reads it (invalid when out of range or null).
    static QVariant typedValue(const RecordDataset &dataset, int row, int field);

    QString name() const override { return m_name; }
    QStringList fieldNames() const override;
    int rowCount() const override;
    QVariant value(int row, int field) const override;
    using DataPipeline::blob;
    using DataPipeline::value;

private:
    QString m_name;
    std::shared_ptr<const RecordDataset> m_dataset;
};

// A copy of the rows of a dataset, with the values RecordDatasetPipeline reads: for a dataset
// held elsewhere (a member of the run, a temporary). Later changes to the dataset are not seen.
std::shared_ptr<MemoryPipeline> recordDatasetSnapshot(const QString &name,
                                                      const RecordDataset &dataset);

// The pipelines of one print, by name (case-insensitive).
class PipelineSet {
public:
    void add(std::shared_ptr<DataPipeline> pipeline); // replaces one of the same name
    DataPipeline *find(const QString &name) const;
    QStringList names() const;
    bool isEmpty() const { return m_pipelines.empty(); }

private:
    std::vector<std::shared_ptr<DataPipeline>> m_pipelines;
};

} // namespace qorb
