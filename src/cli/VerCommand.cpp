#include "VerCommand.h"

#include "Cli.h"
#include "Datapacket.h"
#include "RecordDataset.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace qorb {
namespace {

const char kVerUsage[] = "Uso: qorb-tcemt ver ARQUIVO.XML [--csv|--json]\n";

// Widest column of the table; longer values are cut and end with kCutMark.
constexpr qsizetype kMaxColumn = 40;
const QChar kCutMark(0x2026); // …
// The table and the CSV form are refused when they would be larger than this many times the
// file (and larger than kOutputFloor): a file of many fields and many empty rows would print
// far more than it holds. JSON leaves missing values out and never grows that way.
constexpr std::uint64_t kOutputFactor = 16;
constexpr std::uint64_t kOutputFloor = std::uint64_t(64) << 20;

bool isNumberKind(FieldKind k) {
    return k == FieldKind::Integer || k == FieldKind::Double;
}

// C0 and C1 control characters and DEL: never passed to the terminal.
bool isControl(char16_t u) {
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
}

// A value as one cell of the table: control characters (line breaks and tabs included) as
// blanks, cut to the widest column.
QString tableText(QString text) {
    for (QChar &c : text)
        if (isControl(c.unicode()))
            c = QLatin1Char(' ');
    if (text.size() > kMaxColumn) {
        qsizetype keep = kMaxColumn - 1;
        if (text[keep - 1].isHighSurrogate())
            --keep;
        text.truncate(keep);
        text += kCutMark;
    }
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
            if (isControl(u) || u == 0x2028 || u == 0x2029)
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

// A CSV field: tabs and line breaks (CR only before LF) kept, inside quotes; every other
// control character as a blank.
QString csvField(QString text) {
    bool quote = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == ',' || u == '"' || u == '\n' ||
            (u == '\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))) {
            quote = true;
        } else if (u != '\t' && isControl(u)) {
            text[i] = QLatin1Char(' ');
        }
    }
    if (!quote)
        return text;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The table's layout: each column's width and where it starts.
struct TableLayout {
    std::vector<qsizetype> width;
    std::vector<qsizetype> start;
    std::vector<int> lastField; // per row: the last field with a value, -1 when none
};

TableLayout tableLayout(const RecordDataset &ds) {
    const int nf = ds.fieldCount();
    const int rows = ds.rowCount();
    TableLayout t;
    t.width.resize(static_cast<std::size_t>(nf));
    t.start.resize(static_cast<std::size_t>(nf));
    t.lastField.resize(static_cast<std::size_t>(rows), -1);
    for (int f = 0; f < nf; ++f)
        t.width[static_cast<std::size_t>(f)] = ds.field(f).name.size();
    std::vector<int> present;
    for (int r = 0; r < rows; ++r) {
        ds.valueFields(r, present);
        for (const int f : present) {
            qsizetype &w = t.width[static_cast<std::size_t>(f)];
            w = std::max(w, std::min(kMaxColumn, ds.value(r, f).size()));
        }
        if (!present.empty())
            t.lastField[static_cast<std::size_t>(r)] = present.back();
    }
    for (int f = 1; f < nf; ++f)
        t.start[static_cast<std::size_t>(f)] =
            t.start[static_cast<std::size_t>(f) - 1] + t.width[static_cast<std::size_t>(f) - 1] + 2;
    return t;
}

// Bytes of the table at most (a line ends after its row's last value).
std::uint64_t tableSize(const TableLayout &t) {
    const std::size_t nf = t.width.size();
    std::uint64_t bytes = nf ? 2 * std::uint64_t(t.start[nf - 1] + t.width[nf - 1] + 1) : 2;
    for (const int last : t.lastField)
        bytes += last < 0 ? 1
                          : std::uint64_t(t.start[static_cast<std::size_t>(last)] +
                                          t.width[static_cast<std::size_t>(last)] + 1);
    return bytes;
}

void writeTable(const RecordDataset &ds, const TableLayout &t, QTextStream &out) {
    const int nf = ds.fieldCount();
    auto finish = [&](QString &line) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out << line << '\n';
    };
    // Cells are placed at their column; nothing is written after a row's last value.
    auto place = [&](QString &line, int f, const QString &cell) {
        const auto fi = static_cast<std::size_t>(f);
        qsizetype at = t.start[fi];
        if (isNumberKind(ds.field(f).kind))
            at += t.width[fi] - cell.size();
        if (at > line.size())
            line += QString(at - line.size(), QLatin1Char(' '));
        line += cell;
    };
    QString line;
    for (int f = 0; f < nf; ++f)
        place(line, f, ds.field(f).name);
    finish(line);
    line.clear();
    for (int f = 0; f < nf; ++f)
        place(line, f, QString(t.width[static_cast<std::size_t>(f)], QLatin1Char('-')));
    finish(line);
    std::vector<int> present;
    for (int r = 0; r < ds.rowCount(); ++r) {
        line.clear();
        ds.valueFields(r, present);
        for (const int f : present)
            place(line, f, tableText(ds.value(r, f)));
        finish(line);
    }
}

} // namespace

void writeTable(const RecordDataset &ds, QTextStream &out) {
    writeTable(ds, tableLayout(ds), out);
}

void writeCsv(const RecordDataset &ds, QTextStream &out) {
    const int nf = ds.fieldCount();
    for (int f = 0; f < nf; ++f)
        out << (f ? "," : "") << csvField(ds.field(f).name);
    out << "\r\n";
    std::vector<int> present;
    for (int r = 0; r < ds.rowCount(); ++r) {
        ds.valueFields(r, present);
        QString line;
        int commas = 0; // written so far: the value of field f follows the f-th
        for (const int f : present) {
            line += QString(f - commas, QLatin1Char(','));
            commas = f;
            line += csvField(ds.value(r, f));
        }
        if (nf > 0)
            line += QString(nf - 1 - commas, QLatin1Char(','));
        out << line << "\r\n";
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
    std::vector<int> present;
    for (int r = 0; r < rows; ++r) {
        out << (r ? ",\n    {" : "\n    {");
        ds.valueFields(r, present);
        bool first = true;
        for (const int f : present) {
            out << (first ? "" : ", ") << keys[static_cast<std::size_t>(f)] << jsonValue(ds, r, f);
            first = false;
        }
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
            err << visibleText(QStringLiteral("Opção desconhecida: %1").arg(a)) << '\n'
                << kVerUsage;
            return kExitUsage;
        } else if (file.isEmpty()) {
            file = a;
        } else {
            err << visibleText(QStringLiteral("Argumento a mais: %1").arg(a)) << '\n' << kVerUsage;
            return kExitUsage;
        }
    }
    if (file.isEmpty()) {
        err << "Informe o arquivo XML.\n" << kVerUsage;
        return kExitUsage;
    }

    // Every path may run out of memory on a hostile file: that is a clear error, never an abort.
    try {
        RecordDataset dataset;
        loadDatapacket(dataset, file);
        const std::uint64_t budget =
            std::max(kOutputFactor * std::uint64_t(std::max<qint64>(QFileInfo(file).size(), 0)),
                     kOutputFloor);
        auto tooLarge = [&](const char *form, std::uint64_t bytes) {
            err << visibleText(
                       QStringLiteral("A saída %1 do arquivo \"%2\" teria cerca de %3 MB, "
                                      "desproporcional ao arquivo (%4 campos, %5 registros, a "
                                      "maioria vazios); use --json, que mostra só os valores "
                                      "presentes.")
                           .arg(QLatin1String(form), file)
                           .arg(bytes >> 20)
                           .arg(dataset.fieldCount())
                           .arg(dataset.rowCount()))
                << '\n';
            return kExitBadFile;
        };
        switch (form) {
        case Form::Table: {
            const TableLayout layout = tableLayout(dataset);
            const std::uint64_t bytes = tableSize(layout);
            if (bytes > budget)
                return tooLarge("em tabela", bytes);
            writeTable(dataset, layout, out);
            break;
        }
        case Form::Csv: {
            const std::uint64_t bytes =
                (std::uint64_t(dataset.rowCount()) + 1) * (std::uint64_t(dataset.fieldCount()) + 1);
            if (bytes > budget)
                return tooLarge("CSV", bytes);
            writeCsv(dataset, out);
            break;
        }
        case Form::Json:
            writeJson(dataset, out);
            break;
        }
        out.flush();
    } catch (const DatapacketError &e) {
        err << visibleText(e.message()) << '\n';
        return kExitBadFile;
    } catch (const std::bad_alloc &) {
        escoarOuDescartar(out);
        err << visibleText(
                   QStringLiteral("Memória insuficiente para mostrar o arquivo \"%1\".").arg(file))
            << '\n';
        return kExitBadFile;
    } catch (const std::exception &e) {
        escoarOuDescartar(out);
        err << visibleText(QStringLiteral("Não foi possível mostrar o arquivo \"%1\": %2")
                               .arg(file, QString::fromUtf8(e.what())))
            << '\n';
        return kExitBadFile;
    }
    return kExitOk;
}

} // namespace qorb
