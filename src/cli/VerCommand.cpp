#include "VerCommand.h"

#include "Cli.h"
#include "Datapacket.h"
#include "RecordDataset.h"

#include <QTextStream>

#include <cmath>
#include <vector>

namespace qorb {
namespace {

const char kVerUsage[] = "Uso: qorb-tcemt ver ARQUIVO.XML [--csv|--json]\n";

bool isNumberKind(FieldKind k) {
    return k == FieldKind::Integer || k == FieldKind::Double;
}

// A value as one line of the table.
QString tableText(QString text) {
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return text;
}

QString typeName(const FieldDef &f) {
    switch (f.kind) {
    case FieldKind::String:
    case FieldKind::FixedChar:
        return QStringLiteral("string");
    case FieldKind::Integer:
        return QStringLiteral("i4");
    case FieldKind::Date:
        return QStringLiteral("date");
    case FieldKind::Time:
        return QStringLiteral("time");
    case FieldKind::Double:
        return QStringLiteral("r8");
    case FieldKind::Other:
        break;
    }
    return f.typeName;
}

QString jsonString(const QString &text) {
    QString s;
    s.reserve(text.size() + 2);
    s += QLatin1Char('"');
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case '"':
            s += QLatin1String("\\\"");
            break;
        case '\\':
            s += QLatin1String("\\\\");
            break;
        case '\n':
            s += QLatin1String("\\n");
            break;
        case '\r':
            s += QLatin1String("\\r");
            break;
        case '\t':
            s += QLatin1String("\\t");
            break;
        default:
            if (u < 0x20)
                s += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
            else
                s += c;
        }
    }
    s += QLatin1Char('"');
    return s;
}

QString jsonValue(const RecordDataset &ds, int row, int field) {
    if (ds.isNull(row, field))
        return QStringLiteral("null");
    switch (ds.field(field).kind) {
    case FieldKind::Integer:
        return QString::number(ds.intValue(row, field));
    case FieldKind::Double: {
        const double v = ds.doubleValue(row, field);
        if (!std::isfinite(v))
            return QStringLiteral("null");
        char buf[32];
        return QString::fromLatin1(buf, static_cast<qsizetype>(cellcodec::formatDouble(v, buf)));
    }
    case FieldKind::Date:
        return jsonString(ds.dateValue(row, field).toString(Qt::ISODate));
    case FieldKind::Time:
        return jsonString(ds.timeValue(row, field).toString(QStringLiteral("HH:mm:ss.zzz")));
    default:
        return jsonString(ds.value(row, field));
    }
}

QString csvField(const QString &text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString s = text;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

void writeTable(const RecordDataset &ds, QTextStream &out) {
    const int nf = ds.fieldCount();
    const int rows = ds.rowCount();
    std::vector<qsizetype> width(static_cast<std::size_t>(nf));
    for (int f = 0; f < nf; ++f)
        width[static_cast<std::size_t>(f)] = ds.field(f).name.size();
    for (int r = 0; r < rows; ++r)
        for (int f = 0; f < nf; ++f)
            width[static_cast<std::size_t>(f)] =
                std::max(width[static_cast<std::size_t>(f)], ds.value(r, f).size());

    auto line = [&](auto cellOf) {
        QString text;
        for (int f = 0; f < nf; ++f) {
            const QString cell = cellOf(f);
            const auto w = width[static_cast<std::size_t>(f)];
            if (f > 0)
                text += QLatin1String("  ");
            if (isNumberKind(ds.field(f).kind))
                text += cell.rightJustified(w);
            else if (f + 1 < nf)
                text += cell.leftJustified(w);
            else
                text += cell;
        }
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        out << text << '\n';
    };
    line([&](int f) { return ds.field(f).name; });
    line([&](int f) { return QString(width[static_cast<std::size_t>(f)], QLatin1Char('-')); });
    for (int r = 0; r < rows; ++r)
        line([&](int f) { return tableText(ds.value(r, f)); });
}

void writeCsv(const RecordDataset &ds, QTextStream &out) {
    const int nf = ds.fieldCount();
    for (int f = 0; f < nf; ++f)
        out << (f ? "," : "") << csvField(ds.field(f).name);
    out << "\r\n";
    for (int r = 0; r < ds.rowCount(); ++r) {
        for (int f = 0; f < nf; ++f)
            out << (f ? "," : "") << csvField(ds.value(r, f));
        out << "\r\n";
    }
}

void writeJson(const RecordDataset &ds, QTextStream &out) {
    const int nf = ds.fieldCount();
    out << "{\n  \"fields\": [";
    for (int f = 0; f < nf; ++f) {
        const FieldDef &d = ds.field(f);
        out << (f ? ",\n    " : "\n    ") << "{\"name\": " << jsonString(d.name)
            << ", \"type\": " << jsonString(typeName(d)) << ", \"width\": " << d.width;
        const QString subtype =
            d.kind == FieldKind::FixedChar ? QStringLiteral("FixedChar") : d.subtype;
        if (!subtype.isEmpty())
            out << ", \"subtype\": " << jsonString(subtype);
        out << '}';
    }
    out << (nf ? "\n  ],\n  \"rows\": [" : "],\n  \"rows\": [");
    std::vector<QString> keys;
    for (int f = 0; f < nf; ++f)
        keys.push_back(jsonString(ds.field(f).name) + QLatin1String(": "));
    const int rows = ds.rowCount();
    for (int r = 0; r < rows; ++r) {
        out << (r ? ",\n    {" : "\n    {");
        for (int f = 0; f < nf; ++f)
            out << (f ? ", " : "") << keys[static_cast<std::size_t>(f)] << jsonValue(ds, r, f);
        out << '}';
    }
    out << (rows ? "\n  ]\n}\n" : "]\n}\n");
}

int runVer(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    enum class Form { Table, Csv, Json } form = Form::Table;
    bool formGiven = false;
    QString file;
    bool onlyFiles = false;
    for (const QString &a : arguments) {
        if (!onlyFiles && a == QLatin1String("--")) {
            onlyFiles = true;
        } else if (!onlyFiles && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            out << kVerUsage;
            return kExitOk;
        } else if (!onlyFiles && (a == QLatin1String("--csv") || a == QLatin1String("--json"))) {
            if (formGiven) {
                err << "Escolha somente uma forma: --csv ou --json.\n" << kVerUsage;
                return kExitUsage;
            }
            formGiven = true;
            form = a == QLatin1String("--csv") ? Form::Csv : Form::Json;
        } else if (!onlyFiles && a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            err << QStringLiteral("Opção desconhecida: %1\n").arg(a) << kVerUsage;
            return kExitUsage;
        } else if (file.isEmpty()) {
            file = a;
        } else {
            err << QStringLiteral("Argumento a mais: %1\n").arg(a) << kVerUsage;
            return kExitUsage;
        }
    }
    if (file.isEmpty()) {
        err << "Informe o arquivo XML.\n" << kVerUsage;
        return kExitUsage;
    }

    RecordDataset dataset;
    try {
        loadDatapacket(dataset, file);
    } catch (const DatapacketError &e) {
        err << e.message() << '\n';
        return kExitBadFile;
    } catch (const std::bad_alloc &) {
        err << QStringLiteral("Memória insuficiente para ler o arquivo \"%1\".\n").arg(file);
        return kExitBadFile;
    }
    switch (form) {
    case Form::Table:
        writeTable(dataset, out);
        break;
    case Form::Csv:
        writeCsv(dataset, out);
        break;
    case Form::Json:
        writeJson(dataset, out);
        break;
    }
    out.flush();
    return kExitOk;
}

} // namespace qorb
