#include "DataPipeline.h"

#include "RecordDataset.h"
#include "ReportTemplate.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace qorb {

QByteArray DataPipeline::blob(int row, int field) const {
    const QVariant v = value(row, field);
    return v.isNull() ? QByteArray() : v.toByteArray();
}

int DataPipeline::fieldIndex(const QString &field) const {
    if (!m_indexed) {
        const QStringList fields = fieldNames();
        for (int i = 0; i < fields.size(); ++i)
            m_index.insert(fields[i].toUpper(), i);
        m_indexed = true;
    }
    return m_index.value(field.toUpper(), -1);
}

QVariant DataPipeline::value(int row, const QString &field) const {
    const int f = fieldIndex(field);
    if (f < 0 || row < 0 || row >= rowCount())
        return {};
    return value(row, f);
}

QByteArray DataPipeline::blob(int row, const QString &field) const {
    const int f = fieldIndex(field);
    if (f < 0 || row < 0 || row >= rowCount())
        return {};
    return blob(row, f);
}

// ---------------------------------------------------------------------------------------------

MemoryPipeline::MemoryPipeline(const QString &name, const QStringList &fields)
    : m_name(name), m_fields(fields) {}

QVariant MemoryPipeline::value(int row, int field) const {
    if (row < 0 || row >= rowCount())
        return {};
    return m_rows[row].value(field);
}

void MemoryPipeline::addRow(const QVariantList &values) {
    m_rows.push_back(values);
}

void MemoryPipeline::setValue(int row, const QString &field, const QVariant &value) {
    const int f = fieldIndex(field);
    if (f < 0 || row < 0 || row >= rowCount())
        return;
    QVariantList &r = m_rows[row];
    while (r.size() <= f)
        r.append(QVariant());
    r[f] = value;
}

// ---------------------------------------------------------------------------------------------

SqlQueryPipeline::SqlQueryPipeline(const QString &name, const QSqlDatabase &db, const QString &sql,
                                   const QVariantHash &bindValues)
    : MemoryPipeline(name, {}) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw ReportError(QStringLiteral("Falha ao preparar a consulta do relatório \"%1\": %2")
                              .arg(name, q.lastError().text()));
    for (auto it = bindValues.begin(); it != bindValues.end(); ++it)
        q.bindValue(it.key().startsWith(':') ? it.key() : ':' + it.key(), it.value());
    if (!q.exec())
        throw ReportError(QStringLiteral("Falha ao executar a consulta do relatório \"%1\": %2")
                              .arg(name, q.lastError().text()));
    const QSqlRecord rec = q.record();
    QStringList fields;
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    setFields(fields);
    while (q.next()) {
        QVariantList row;
        row.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row << q.value(i);
        addRow(row);
    }
}

// ---------------------------------------------------------------------------------------------

RecordDatasetPipeline::RecordDatasetPipeline(const QString &name,
                                             std::shared_ptr<const RecordDataset> dataset)
    : m_name(name), m_dataset(std::move(dataset)) {}

QStringList RecordDatasetPipeline::fieldNames() const {
    QStringList names;
    if (!m_dataset)
        return names;
    for (const FieldDef &f : m_dataset->fields())
        names << f.name;
    return names;
}

int RecordDatasetPipeline::rowCount() const {
    return m_dataset ? m_dataset->rowCount() : 0;
}

QVariant RecordDatasetPipeline::value(int row, int field) const {
    return m_dataset ? typedValue(*m_dataset, row, field) : QVariant();
}

QVariant RecordDatasetPipeline::typedValue(const RecordDataset &ds, int row, int field) {
    if (row < 0 || row >= ds.rowCount() || field < 0 || field >= ds.fieldCount() ||
        ds.isNull(row, field))
        return {};
    switch (ds.field(field).kind) {
    case FieldKind::Integer:
        return ds.intValue(row, field);
    case FieldKind::Double:
        return ds.doubleValue(row, field);
    case FieldKind::Date:
        return ds.dateValue(row, field);
    case FieldKind::Time:
        return ds.timeValue(row, field);
    case FieldKind::FixedChar: {
        QString text = ds.value(row, field);
        while (text.endsWith(' '))
            text.chop(1);
        return text;
    }
    default:
        return ds.value(row, field);
    }
}

std::shared_ptr<MemoryPipeline> recordDatasetSnapshot(const QString &name,
                                                      const RecordDataset &dataset) {
    QStringList fields;
    for (const FieldDef &f : dataset.fields())
        fields << f.name;
    auto copy = std::make_shared<MemoryPipeline>(name, fields);
    for (int r = 0; r < dataset.rowCount(); ++r) {
        QVariantList row;
        row.reserve(dataset.fieldCount());
        for (int f = 0; f < dataset.fieldCount(); ++f)
            row << RecordDatasetPipeline::typedValue(dataset, r, f);
        copy->addRow(row);
    }
    return copy;
}

// ---------------------------------------------------------------------------------------------

void PipelineSet::add(std::shared_ptr<DataPipeline> pipeline) {
    if (!pipeline)
        return;
    for (auto &p : m_pipelines)
        if (p->name().compare(pipeline->name(), Qt::CaseInsensitive) == 0) {
            p = std::move(pipeline);
            return;
        }
    m_pipelines.push_back(std::move(pipeline));
}

DataPipeline *PipelineSet::find(const QString &name) const {
    for (const auto &p : m_pipelines)
        if (p->name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

QStringList PipelineSet::names() const {
    QStringList out;
    for (const auto &p : m_pipelines)
        out << p->name();
    return out;
}

} // namespace qorb
