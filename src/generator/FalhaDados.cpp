/*
 * Works out which stored value made a database statement fail, and where in the system the user
 * can correct it. erroDeValor decides from the engine's message whether a value caused the
 * failure. diagnosticarConsulta reads the statement text with regular expressions. It collects
 * qualified columns that are cast to a type, multiplied, divided or summed, and maps each alias to
 * its tables. It then queries the engine's RDB$ catalog and the tables themselves. The result is
 * the first value that fails its cast or, for an overflow, the largest amount among the computed
 * columns. Each result names the row the way the books do and names the screen that maintains it;
 * ondeSeMantemArquivo does the same for an XML file name.
 */
#include "FalhaDados.h"

#include "BaseDados.h"
#include "Decimal.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <limits>
#include <vector>

namespace qorb {

// A case-insensitive substring test; any one phrase makes the message a value error, and an empty
// message is not one.
bool erroDeValor(const QString &textoDoBanco) {
    static const char *const sinais[] = {
        "conversion error",  "numeric overflow", "integer overflow", "out of range",
        "string truncation", "right truncation", "divide by zero",   "division by zero",
        "exceeds the range", "invalid date",     "value exceeds",    "arithmetic exception",
        "string overflow",   "numeric value is", "truncated"};
    for (const char *s : sinais)
        if (textoDoBanco.contains(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {

// How the log names a row of a table of the books, and where the user keeps it.
struct Cadastro {
    const char *tabela;
    const char *rotulo; // "Contrato n.º "
    const char *chave1; // the key's first column
    // Text joined after chave1 with "/", as in "Convênio n.º 0005/12".
    const char *chave2; // a second one joined with "/" (nullptr: none)
    const char *onde;
};

// PARAMORC has no key columns, so its rows are named by the label alone.
const Cadastro kCadastros[] = {
    {"CONTRATOS", "Contrato n.º ", "CODIGO", nullptr,
     "Módulo Contas > Cadastros Auxiliares > 12 - Contratos"},
    {"CONTRATOSADITAMENTO", "Aditivo n.º ", "TERMO", nullptr,
     "Módulo Contas > Cadastros Auxiliares > 12 - Contratos"},
    {"CADCONV", "Convênio n.º ", "NUMCONV", "ANO",
     "Módulo Contas > Cadastros Auxiliares > 8 - Convênios"},
    {"CADCONVADITAMENTO", "Aditivo n.º ", "TERMO", nullptr,
     "Módulo Contas > Cadastros Auxiliares > 8 - Convênios"},
    {"DESFOR", "Fornecedor n.º ", "CODIF", nullptr,
     "Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"},
    {"DESPES", "Empenho n.º ", "NEMPG", nullptr, "Módulo Contas > Despesa > 1 - Empenho"},
    {"DESDIS", "Ficha n.º ", "FICHA", nullptr,
     "Módulo Contas > Cadastros Auxiliares > 1 - Tabela da Despesa"},
    {"COMISSAO", "Comissão n.º ", "CODCOMISS", nullptr, "Módulo Compras > 04-Licitações"},
    {"CADLIC", "Licitação n.º ", "PROCLIC", nullptr, "Módulo Compras > 04-Licitações"},
    {"PPA_CADASTRO", "Lei do PPA/LDO ", "LEI", nullptr, "Módulo PPA/LDO"},
    {"PARAMORC", "Parâmetros do Orçamento", nullptr, nullptr,
     "Módulo Orçamento > Parâmetros > Orçamentário"},
};

// A linear, case-sensitive search on the exact table name; nullptr when the table has no entry.
const Cadastro *cadastro(const QString &tabela) {
    for (const Cadastro &c : kCadastros)
        if (tabela == QLatin1String(c.tabela))
            return &c;
    return nullptr;
}

// Registered tables are checked before the prefixes, so a PPA_ table with its own entry keeps that
// entry's text. Unknown tables get a sentence naming the table.
QString onde(const QString &tabela) {
    if (const Cadastro *c = cadastro(tabela))
        return QString::fromUtf8(c->onde);
    if (tabela.startsWith(QLatin1String("TCEMT_")))
        return QStringLiteral("Módulo   TCE - MT > Lançamento Manual");
    if (tabela.startsWith(QLatin1String("PPA_")))
        return QStringLiteral("Módulo PPA/LDO");
    return QStringLiteral("o cadastro da tabela ") + tabela +
           QStringLiteral(" nos nossos Sistemas");
}

// The primary key columns of a table, in order.
QStringList chavePrimaria(const QString &tabela) {
    // Field names are trimmed in the query and again here, because the catalog pads them. The list
    // is empty when the table has no primary key or doesn't exist.
    const Tabela t = DM().abrir(
        QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) AS CAMPO FROM RDB$RELATION_CONSTRAINTS C "
                       "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                       "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                       "ORDER BY S.RDB$FIELD_POSITION"),
        {tabela});
    QStringList campos;
    for (int i = 0; i < t.linhas(); ++i)
        campos << t.texto(i, 0).trimmed();
    return campos;
}

// A row of a table named as the log names it: "Contrato n.º 0005/12", or by its key columns.
QString nomeDaLinha(const QString &tabela, const Tabela &linha) {
    // An empty row yields just the table name. An unregistered table T with key columns A and B
    // gives "T (A = 1, B = 2)". With no key found, it falls back to the bare table name.
    if (linha.vazia())
        return tabela;
    if (const Cadastro *c = cadastro(tabela)) {
        if (!c->chave1)
            return QString::fromUtf8(c->rotulo);
        QString n =
            QString::fromUtf8(c->rotulo) + linha.texto(0, QLatin1String(c->chave1)).trimmed();
        if (c->chave2)
            n += QLatin1Char('/') + linha.texto(0, QLatin1String(c->chave2)).trimmed();
        return n;
    }
    QStringList partes;
    for (const QString &campo : chavePrimaria(tabela))
        partes << campo + QStringLiteral(" = ") + linha.texto(0, campo).trimmed();
    return partes.isEmpty() ? tabela
                            : tabela + QStringLiteral(" (") + partes.join(QStringLiteral(", ")) +
                                  QLatin1Char(')');
}

// The type of a column of a table (RDB$FIELD_TYPE), -1 when the table has no such column.
int tipoDaColuna(const QString &tabela, const QString &coluna) {
    const Tabela t = DM().abrir(
        QStringLiteral(
            "SELECT F.RDB$FIELD_TYPE AS TIPO FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F "
            "ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = ? AND "
            "R.RDB$FIELD_NAME = ?"),
        {tabela, coluna});
    // -1 covers both a missing column and a missing table, since either returns no row.
    return t.vazia() ? -1 : t.texto(0, 0).toInt();
}

bool tipoTexto(int tipo) {
    return tipo == 14 || tipo == 37 || tipo == 40; // CHAR, VARCHAR, CSTRING
}

// What a conversion target asks of a value, in the log's words.
QString esperadoPara(const QString &tipo) {
    const QString t = tipo.toUpper().simplified();
    if (t == QLatin1String("INTEGER") || t == QLatin1String("INT"))
        return QStringLiteral("um número inteiro (de -2147483648 a 2147483647)");
    if (t == QLatin1String("SMALLINT"))
        return QStringLiteral("um número inteiro (de -32768 a 32767)");
    if (t == QLatin1String("BIGINT"))
        return QStringLiteral("um número inteiro");
    if (t == QLatin1String("DATE") || t == QLatin1String("TIMESTAMP"))
        return QStringLiteral("uma data válida");
    if (t == QLatin1String("TIME"))
        return QStringLiteral("uma hora válida");
    static const QRegularExpression num(
        QStringLiteral("^(?:NUMERIC|DECIMAL)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)$"));
    if (const auto m = num.match(t); m.hasMatch()) {
        const int p = m.captured(1).toInt();
        const int s = m.captured(2).toInt();
        return QStringLiteral("um número de até %1 dígitos antes da vírgula e %2 decimais")
            .arg(p - s)
            .arg(s);
    }
    static const QRegularExpression txt(QStringLiteral("^(?:VAR)?CHAR\\s*\\(\\s*(\\d+)\\s*\\)$"));
    if (const auto m = txt.match(t); m.hasMatch())
        return QStringLiteral("no máximo %1 caracteres").arg(m.captured(1));
    return QStringLiteral("um valor do tipo ") + t;
}

// Whether the engine converts a text with the statement's own conversion.
bool motorConverte(const QString &valor, const QString &tipo) {
    // Casting to VARCHAR(400) first makes the engine apply its own text-to-type conversion to the
    // value. Any DatabaseError from the query counts as a failed conversion.
    try {
        DM().abrir(QStringLiteral("SELECT CAST(CAST(? AS VARCHAR(400)) AS ") + tipo +
                       QStringLiteral(") AS V FROM RDB$DATABASE"),
                   {valor});
        return true;
    } catch (const DatabaseError &) {
        return false;
    }
}

// Whether a value (as text) passes the conversion, deciding in the program where it can and
// asking the engine otherwise.
bool converte(const QString &valor, const QString &tipo, bool origemTexto) {
    const QString t = tipo.toUpper().simplified();
    static const QRegularExpression inteiro(QStringLiteral("^\\s*[+-]?\\d{1,18}\\s*$"));
    if (t == QLatin1String("INTEGER") || t == QLatin1String("INT") ||
        t == QLatin1String("SMALLINT") || t == QLatin1String("BIGINT")) {
        // At most 18 digits always fit in qint64, so toLongLong cannot overflow here. Longer
        // numbers and non-numeric text go to the engine.
        if (inteiro.match(valor).hasMatch()) {
            const qint64 n = valor.trimmed().toLongLong();
            const qint64 limite = t == QLatin1String("SMALLINT") ? 32767
                                  : t == QLatin1String("BIGINT")
                                      ? std::numeric_limits<qint64>::max()
                                      : 2147483647;
            // The lower bound is -limite - 1, so SMALLINT accepts -32768 to 32767.
            return n <= limite && n >= -limite - 1;
        }
        return motorConverte(valor, tipo);
    }
    static const QRegularExpression txt(QStringLiteral("^(?:VAR)?CHAR\\s*\\(\\s*(\\d+)\\s*\\)$"));
    if (const auto m = txt.match(t); m.hasMatch()) {
        // Trailing spaces don't count, so "AB  " fits CHAR(2).
        QString v = valor;
        while (v.endsWith(QLatin1Char(' ')))
            v.chop(1);
        return v.size() <= m.captured(1).toInt();
    }
    static const QRegularExpression num(
        QStringLiteral("^(?:NUMERIC|DECIMAL)\\s*\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)$"));
    if (const auto m = num.match(t); m.hasMatch()) {
        // Only the integer digits are checked, not the decimals. "12345.6" against NUMERIC(5,2)
        // has 5 integer digits, more than 3, so it fails. An integer part of "0" always passes, so
        // 0.5 fits NUMERIC(2,2). Text that Decimal::deTexto can't read is left to the engine.
        if (const auto d = Decimal::deTexto(valor)) {
            const int inteiros = int(d->texto().remove(QLatin1Char('-')).section('.', 0, 0).size());
            const bool zero =
                d->texto().remove(QLatin1Char('-')).section('.', 0, 0) == QLatin1String("0");
            return zero || inteiros <= m.captured(1).toInt() - m.captured(2).toInt();
        }
        return motorConverte(valor, tipo);
    }
    // Dates and times only need the engine when the source column is text.
    if (!origemTexto)
        return true; // a date column read as a date, a number as a number
    return motorConverte(valor, tipo);
}

struct Candidato {
    QString alias;
    QString coluna;
    // Operands of *, / or SUM get an empty tipo, which is what sends them to the overflow pass
    // rather than the conversion pass.
    QString tipo; // the conversion's target; empty for a column the statement computes with
};

// Uppercase only, but every pattern using it is case-insensitive.
const QString kIdent = QStringLiteral("[A-Z_][A-Z0-9_$]*");

// Finds only alias.column references; unqualified columns are never candidates. Entries are unique
// by alias, column and type, uppercased. Casts come first, in statement order, then operands of *
// or / and SUM arguments. "CAST(a.valor AS numeric(15,2))" gives {A, VALOR, NUMERIC(15,2)}.
std::vector<Candidato> candidatos(const QString &sql) {
    std::vector<Candidato> r;
    QSet<QString> vistos;
    const auto add = [&](const QString &alias, const QString &coluna, const QString &tipo) {
        const QString k = alias.toUpper() + '.' + coluna.toUpper() + '|' + tipo.toUpper();
        if (vistos.contains(k))
            return;
        vistos.insert(k);
        r.push_back({alias.toUpper(), coluna.toUpper(), tipo.simplified().toUpper()});
    };
    static const QRegularExpression cast(
        QStringLiteral("\\bCAST\\s*\\(\\s*(") + kIdent + QStringLiteral(")\\.(") + kIdent +
            QStringLiteral(")\\s+AS\\s+((?:INTEGER|INT|SMALLINT|BIGINT|DATE|TIMESTAMP|TIME)\\b|"
                           "(?:NUMERIC|DECIMAL)\\s*\\(\\s*\\d+\\s*(?:,\\s*\\d+\\s*)?\\)|"
                           "(?:VAR)?CHAR\\s*\\(\\s*\\d+\\s*\\))"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = cast.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        add(m.captured(1), m.captured(2), m.captured(3));
    }
    // A column right before * or /, possibly closing a parenthesis; depois takes the one right
    // after, and soma the argument of SUM.
    static const QRegularExpression antes(QStringLiteral("(") + kIdent + QStringLiteral(")\\.(") +
                                              kIdent + QStringLiteral(")\\s*\\)?\\s*[*/]"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression depois(QStringLiteral("[*/]\\s*\\(?\\s*(") + kIdent +
                                               QStringLiteral(")\\.(") + kIdent +
                                               QStringLiteral(")"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression soma(QStringLiteral("\\bSUM\\s*\\(\\s*(") + kIdent +
                                             QStringLiteral(")\\.(") + kIdent + QStringLiteral(")"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpression *re : {&antes, &depois, &soma})
        for (auto it = re->globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            add(m.captured(1), m.captured(2), QString());
        }
    return r;
}

// The tables each alias of the statement stands for ("A" -> CADCONV); a table read without an
// alias stands for itself.
QHash<QString, QSet<QString>> tabelasPorAlias(const QString &sql) {
    // Keeps clause words from being read as a table or alias, so "FROM CADCONV WHERE" maps CADCONV
    // to itself.
    static const QSet<QString> palavras = {
        QStringLiteral("WHERE"), QStringLiteral("INNER"),  QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("FULL"),   QStringLiteral("JOIN"),
        QStringLiteral("ON"),    QStringLiteral("GROUP"),  QStringLiteral("ORDER"),
        QStringLiteral("UNION"), QStringLiteral("HAVING"), QStringLiteral("PLAN"),
        QStringLiteral("ROWS"),  QStringLiteral("CROSS"),  QStringLiteral("NATURAL"),
        QStringLiteral("OUTER"), QStringLiteral("FOR"),    QStringLiteral("WITH")};
    // The lookaheads reject a name followed by ".", "(" or more identifier characters, so function
    // calls and qualified names aren't taken for tables.
    static const QRegularExpression re(QStringLiteral("\\b(?:FROM|JOIN)\\s+(") + kIdent +
                                           QStringLiteral(")(?![.A-Z0-9_$(])(?:\\s+(?:AS\\s+)?(") +
                                           kIdent + QStringLiteral(")(?![.A-Z0-9_$]))?"),
                                       QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QSet<QString>> r;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString tabela = m.captured(1).toUpper();
        QString alias = m.captured(2).toUpper();
        if (palavras.contains(tabela))
            continue;
        if (alias.isEmpty() || palavras.contains(alias))
            alias = tabela;
        // An alias reused for different tables, in subqueries for instance, collects all of them.
        // Each table also maps to itself, so a qualification by the bare table name resolves.
        r[alias].insert(tabela);
        r[tabela].insert(tabela);
    }
    return r;
}

// The most distinct values read per column; values past this many are never tested.
constexpr int kMaxValores = 20000;

// The first row of a table whose column, as text, is the value.
Tabela linhaComValor(const QString &tabela, const QString &coluna, const QString &valor) {
    return DM().abrir(QStringLiteral("SELECT FIRST 1 * FROM ") + tabela +
                          QStringLiteral(" WHERE CAST(") + coluna +
                          QStringLiteral(" AS VARCHAR(400)) = ?"),
                      {valor});
}

} // namespace

std::optional<DiagnosticoDados> diagnosticarConsulta(const QString &sql, const QString &erro) {
    const auto tabelas = tabelasPorAlias(sql);
    const std::vector<Candidato> todos = candidatos(sql);
    // Any message without "conversion error" is treated as an overflow, but the conversion pass
    // below runs either way and returns first.
    const bool estouro = !erro.contains(QLatin1String("conversion error"), Qt::CaseInsensitive);
    // First the conversions, each value tried as the statement converts it.
    for (const Candidato &c : todos) {
        if (c.tipo.isEmpty())
            continue;
        // An alias the FROM/JOIN scan didn't find gives an empty set and is skipped.
        for (const QString &tabela : tabelas.value(c.alias)) {
            const int tipo = tipoDaColuna(tabela, c.coluna);
            // Skips tables of the alias that lack the column.
            if (tipo < 0)
                continue;
            const Tabela valores =
                DM().abrir(QStringLiteral("SELECT FIRST ") + QString::number(kMaxValores) +
                           QStringLiteral(" DISTINCT CAST(") + c.coluna +
                           QStringLiteral(" AS VARCHAR(400)) AS V FROM ") + tabela +
                           QStringLiteral(" WHERE ") + c.coluna + QStringLiteral(" IS NOT NULL"));
            for (int i = 0; i < valores.linhas(); ++i) {
                const QString v = valores.texto(i, 0);
                // tipoTexto tells converte whether the source column is text; for a non-text
                // column, a date or time target passes without asking the engine.
                if (converte(v, c.tipo, tipoTexto(tipo)))
                    continue;
                const Tabela linha = linhaComValor(tabela, c.coluna, v);
                return DiagnosticoDados{
                    tabela,      c.coluna, v, nomeDaLinha(tabela, linha), esperadoPara(c.tipo),
                    onde(tabela)};
            }
        }
    }
    if (!estouro)
        return std::nullopt;
    // An overflow in a computation: the largest amount among the columns computed with.
    std::optional<DiagnosticoDados> maior;
    // Starts below any magnitude, so a column whose largest value is 0 can still be reported. The
    // comparison is strict, so on a tie the first column found wins.
    double maiorValor = -1;
    for (const Candidato &c : todos) {
        if (!c.tipo.isEmpty())
            continue;
        for (const QString &tabela : tabelas.value(c.alias)) {
            const int tipo = tipoDaColuna(tabela, c.coluna);
            if (tipo < 0 || tipoTexto(tipo))
                continue;
            // Takes the row with the largest absolute value of the column; text columns were
            // already skipped above.
            const Tabela linha = DM().abrir(QStringLiteral("SELECT FIRST 1 * FROM ") + tabela +
                                            QStringLiteral(" WHERE ") + c.coluna +
                                            QStringLiteral(" IS NOT NULL ORDER BY ABS(") +
                                            c.coluna + QStringLiteral(") DESC"));
            if (linha.vazia())
                continue;
            const QString v = linha.texto(0, c.coluna);
            const double d = std::fabs(linha.valor(0, c.coluna).toDouble());
            if (d > maiorValor) {
                maiorValor = d;
                maior = DiagnosticoDados{
                    tabela,
                    c.coluna,
                    v,
                    nomeDaLinha(tabela, linha),
                    QStringLiteral("um valor na proporção dos cálculos do arquivo (é o maior "
                                   "valor das colunas calculadas pela consulta)"),
                    onde(tabela)};
            }
        }
    }
    return maior;
}

// The name is upper-cased and the first prefix in list order wins: "empenho_01.xml" maps to the
// Empenho screen. Returns an empty string when no prefix matches.
QString ondeSeMantemArquivo(const QString &arquivoXml) {
    const QString a = arquivoXml.toUpper();
    static const std::pair<const char *, const char *> prefixos[] = {
        {"CADASTRO_GERAL", "Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"},
        {"CONTRATO", "Módulo Contas > Cadastros Auxiliares > 12 - Contratos"},
        {"CONVENIO", "Módulo Contas > Cadastros Auxiliares > 8 - Convênios"},
        {"EMPENHO", "Módulo Contas > Despesa > 1 - Empenho"},
        {"LIQUIDACAO", "Módulo Contas > Despesa > 2 - Liquidação"},
        {"COMISSAO", "Módulo Compras > 04-Licitações"},
        {"MEMBRO_COMISSAO", "Módulo Compras > 04-Licitações"},
        {"LICITACAO", "Módulo Compras > 04-Licitações"},
        {"PPA", "Módulo PPA/LDO"},
        {"LDO", "Módulo PPA/LDO"},
    };
    for (const auto &[prefixo, onde] : prefixos)
        if (a.startsWith(QLatin1String(prefixo)))
            return QString::fromUtf8(onde);
    return QString();
}

} // namespace qorb
