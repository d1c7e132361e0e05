#include "Contabil.h"

#include "Decimal.h"
#include "Equivalentes.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "RegrasValor.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <map>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kMovimentoContaContabilTcemt01{
    "MOVIMENTO_CONTA_CONTABIL_TCEMT", 1,
    "Cód. Receita não encontrado na tabela de ELENCO_CONTAS_TCEMT do sistema APLIC"};
} // namespace

namespace {

// ---- The movement statements: one block per level of the account code.

// A level of the eleven-digit account code: the digits it keeps, and the digits that must not
// be zero for the level to be distinct (start and count; no condition when the count is 0).
struct Nivel {
    int digitos;
    int inicio = 0;
    int tamanho = 0;
};

// A family of the Mensal statement: the class condition and its levels.
struct Familia {
    const char *classe;
    std::vector<Nivel> niveis;
};

// Carga Inicial and Orçamento: eight levels, the three deepest with their digit condition.
const std::vector<Nivel> kNiveisAbertura = {{11, 10, 2}, {9, 8, 2}, {7, 6, 2}, {5},
                                            {4},         {3},       {2},       {1}};

// Mensal: three families by the first digit of the account.
const std::vector<Familia> kFamiliasMensal = {
    {"NOT IN (3,4)",
     {{11, 10, 2}, {9, 8, 2}, {7, 6, 2}, {5, 5, 1}, {4, 4, 1}, {3, 3, 1}, {2, 2, 1}, {1}}},
    {"IN (3)", {{11, 10, 2}, {9, 8, 2}, {7, 6, 2}, {5, 4, 2}, {3}, {2}, {1}}},
    {"IN (4)", {{11, 10, 2}, {9, 8, 2}, {7, 6, 2}, {5}, {4}, {3}, {2}, {1}}},
};

constexpr char kBlocoCarga[] =
    R"sql(SELECT A.UG AS EMPRESA, CAST({P} as varchar(11)) as balco, CAST({PZ} AS VARCHAR(11)) AS ECTCE_CODIGO, '01.01.{Ano}' AS MCC_DATA, '1' as TMC_CODIGO, COALESCE(SUM(A.DEBIT),0) AS MCC_VALORDEBITO, COALESCE(SUM(A.CREDI),0) AS MCC_VALORCREDITO FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO WHERE A.IE IN ('0','1','2') {W} AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1','2') GROUP BY A.UG, {P})sql";
constexpr char kBlocoOrcamento[] =
    R"sql(SELECT A.UG AS EMPRESA, CAST({P} as varchar(11)) as balco, CAST({PZ} AS VARCHAR(11)) AS ECTCE_CODIGO, '01.01.{Ano}' AS MCC_DATA, '1' as TMC_CODIGO, COALESCE(SUM(A.DEBIT),0) AS MCC_VALORDEBITO, COALESCE(SUM(A.CREDI),0) AS MCC_VALORCREDITO FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO WHERE A.EVENTO IN ('01.01','01.02') {W} GROUP BY A.UG, {P})sql";
constexpr char kBlocoMensal[] =
    R"sql(SELECT A.UG AS EMPRESA, CAST({P} AS VARCHAR(11)) AS BALCO, CAST({PZ} AS VARCHAR(11)) AS ECTCE_CODIGO, CASE WHEN A.IE = 34 THEN '3' ELSE '2' END as TMC_CODIGO, COALESCE(SUM(CAST(A.DEBIT AS NUMERIC(18,2))),0) AS MCC_VALORDEBITO, COALESCE(SUM(CAST(A.CREDI AS NUMERIC(18,2))),0) AS MCC_VALORCREDITO FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO WHERE A.IE in (33,32,10,4,34) AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) {W} AND SUBSTRING(A.BALCO FROM 1 FOR 1) {K} GROUP BY A.UG, {P}, CASE WHEN A.IE = 34 THEN '3' ELSE '2' END)sql";

QString zeros(int n) {
    return QString(n, QLatin1Char('0'));
}

// A block with the level's prefix P, its padded code PZ and its condition W spliced in.
QString blocoDoNivel(const UAplic &a, const char *bloco, const Nivel &n, const QString &classe) {
    const QString p = n.digitos == 11
                          ? QStringLiteral("A.BALCO")
                          : "SUBSTRING(A.BALCO FROM 1 FOR " + QString::number(n.digitos) + ')';
    const QString pz = n.digitos == 11 ? p : p + "||'" + zeros(11 - n.digitos) + '\'';
    const QString w = n.tamanho == 0
                          ? QString()
                          : "AND SUBSTRING(A.BALCO FROM " + QString::number(n.inicio) + " FOR " +
                                QString::number(n.tamanho) + ") <> '" + zeros(n.tamanho) + '\'';
    return preencher(a, bloco, {{"P", p}, {"PZ", pz}, {"W", w}, {"K", classe}});
}

QString blocosDosNiveis(const UAplic &a, const char *bloco, const std::vector<Nivel> &niveis,
                        const QString &classe = QString()) {
    QStringList blocos;
    for (const Nivel &n : niveis)
        blocos << blocoDoNivel(a, bloco, n, classe);
    return blocos.join(QStringLiteral(" union "));
}

QString movimentoContas(const UAplic &a) {
    constexpr char kOrdem[] = " ORDER BY 1,3,2 ASC";
    if (mensal(a)) {
        QStringList familias;
        for (const Familia &f : kFamiliasMensal)
            familias << blocosDosNiveis(a, kBlocoMensal, f.niveis, QLatin1String(f.classe));
        return familias.join(QStringLiteral(" UNION ")) + kOrdem;
    }
    return blocosDosNiveis(a,
                           doTipo(a, {.cargaInicial = kBlocoCarga, .orcamento = kBlocoOrcamento}),
                           kNiveisAbertura) +
           kOrdem;
}

// ---- The same rows, reading the journal once.
//
// The court's statement is a union of one block per level (23 in Mensal, 8 in the other
// types), and each block reads every journal entry of the period again. The equivalent statement
// reads them once: the entries are summed per entity, account (and movement type) in G, with the
// blocks' own conditions on the entry and their join to the chart (made on the sums: the chart
// has one row per account, so the join keeps or drops all of an account's entries together, and
// looks the account up once instead of once per entry); each account is joined to the
// levels whose conditions it meets in L (one row per level length; a level's condition is its
// block's: the digits that must not be zero and, in Mensal, the family's class); and the
// per-account sums are added up per entity, level prefix, level (and movement type). Its rows are
// those of the court's statement:
// - each block's row is one entity, prefix (and type) of that level; no two blocks give the same
//   row (the prefix's first digit names the family, and of two levels with the same prefix, the
//   code's length tells them apart), so the union drops nothing and each group of the
//   equivalent statement is one block row, with the same prefix and padded code;
// - the sums are of exact numbers, so the sum of the accounts' sums is the sum of the entries; a
//   level without any value sums to null, as in the block, before COALESCE;
// - the order: the union leaves rows with the same entity, code and prefix (in Mensal the normal
//   and the closing movement of an account) in the order of their next column, the movement
//   type, which the equivalent statement orders by explicitly ("ORDER BY 1,3,2,4").
// The left join keeps the per-account sums as the outer side, read once, whatever the engine's
// estimates; the accounts without a level (none, as every family's first digit has a level
// without condition) are dropped by the WHERE.

// The per-account sums of each type, of the accounts of the chart.
constexpr char kContasCarga[] =
    R"sql(SELECT S.EMPRESA, S.BALCO, S.DEBITO, S.CREDITO FROM (SELECT A.UG AS EMPRESA, A.BALCO, SUM(A.DEBIT) AS DEBITO, SUM(A.CREDI) AS CREDITO FROM CONDIA_TCE A WHERE A.IE IN ('0','1','2') AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1','2') GROUP BY A.UG, A.BALCO) S INNER JOIN CONPLA_TCE B ON B.BALCO = S.BALCO)sql";
constexpr char kContasOrcamento[] =
    R"sql(SELECT S.EMPRESA, S.BALCO, S.DEBITO, S.CREDITO FROM (SELECT A.UG AS EMPRESA, A.BALCO, SUM(A.DEBIT) AS DEBITO, SUM(A.CREDI) AS CREDITO FROM CONDIA_TCE A WHERE A.EVENTO IN ('01.01','01.02') GROUP BY A.UG, A.BALCO) S INNER JOIN CONPLA_TCE B ON B.BALCO = S.BALCO)sql";
constexpr char kContasMensal[] =
    R"sql(SELECT S.EMPRESA, S.BALCO, S.TMC_CODIGO, S.DEBITO, S.CREDITO FROM (SELECT A.UG AS EMPRESA, A.BALCO, CASE WHEN A.IE = 34 THEN '3' ELSE '2' END AS TMC_CODIGO, SUM(CAST(A.DEBIT AS NUMERIC(18,2))) AS DEBITO, SUM(CAST(A.CREDI AS NUMERIC(18,2))) AS CREDITO FROM CONDIA_TCE A WHERE A.IE in (33,32,10,4,34) AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY A.UG, A.BALCO, CASE WHEN A.IE = 34 THEN '3' ELSE '2' END) S INNER JOIN CONPLA_TCE B ON B.BALCO = S.BALCO)sql";

// The level sums over the per-account sums G and the levels L ({Contas}, {Niveis},
// {Condicao}); P and PZ are the level's prefix and padded code.
constexpr char kSomaAberturaNumaLeitura[] =
    R"sql(SELECT G.EMPRESA, CAST({P} as varchar(11)) as balco, CAST({PZ} AS VARCHAR(11)) AS ECTCE_CODIGO, '01.01.{Ano}' AS MCC_DATA, '1' as TMC_CODIGO, COALESCE(SUM(G.DEBITO),0) AS MCC_VALORDEBITO, COALESCE(SUM(G.CREDITO),0) AS MCC_VALORCREDITO FROM ({Contas}) G LEFT JOIN ({Niveis}) L ON {Condicao} WHERE L.N IS NOT NULL GROUP BY G.EMPRESA, {P}, L.N ORDER BY 1,3,2,4 ASC)sql";
constexpr char kSomaMensalNumaLeitura[] =
    R"sql(SELECT G.EMPRESA, CAST({P} AS VARCHAR(11)) AS BALCO, CAST({PZ} AS VARCHAR(11)) AS ECTCE_CODIGO, G.TMC_CODIGO, COALESCE(SUM(G.DEBITO),0) AS MCC_VALORDEBITO, COALESCE(SUM(G.CREDITO),0) AS MCC_VALORCREDITO FROM ({Contas}) G LEFT JOIN ({Niveis}) L ON {Condicao} WHERE L.N IS NOT NULL GROUP BY G.EMPRESA, {P}, L.N, G.TMC_CODIGO ORDER BY 1,3,2,4 ASC)sql";

// One level's condition on an account of G: its length, its digit condition and the family's
// class condition.
QString condicaoDoNivel(const Nivel &n, const QString &classe) {
    QString c = "L.N = " + QString::number(n.digitos);
    if (n.tamanho != 0)
        c += " AND SUBSTRING(G.BALCO FROM " + QString::number(n.inicio) + " FOR " +
             QString::number(n.tamanho) + ") <> '" + zeros(n.tamanho) + '\'';
    if (!classe.isEmpty())
        c += " AND SUBSTRING(G.BALCO FROM 1 FOR 1) " + classe;
    return '(' + c + ')';
}

QString movimentoContasNumaLeitura(const UAplic &a) {
    QStringList condicoes;
    if (mensal(a)) {
        for (const Familia &f : kFamiliasMensal)
            for (const Nivel &n : f.niveis)
                condicoes << condicaoDoNivel(n, QLatin1String(f.classe));
    } else {
        for (const Nivel &n : kNiveisAbertura)
            condicoes << condicaoDoNivel(n, QString());
    }
    QStringList niveis;
    for (const Nivel &n : kNiveisAbertura)
        niveis << "SELECT " + QString::number(n.digitos) +
                      (niveis.isEmpty() ? QStringLiteral(" AS N") : QString()) +
                      " FROM RDB$DATABASE";
    const char *contas = doTipo(
        a, {.cargaInicial = kContasCarga, .orcamento = kContasOrcamento, .mensal = kContasMensal});
    return preencher(a, mensal(a) ? kSomaMensalNumaLeitura : kSomaAberturaNumaLeitura,
                     {{"Contas", preencher(a, contas)},
                      {"Niveis", niveis.join(QStringLiteral(" UNION ALL "))},
                      {"Condicao", condicoes.join(QStringLiteral(" OR "))},
                      {"P", QStringLiteral("SUBSTRING(G.BALCO FROM 1 FOR L.N)")},
                      {"PZ", QStringLiteral("SUBSTRING(G.BALCO FROM 1 FOR L.N)||SUBSTRING("
                                            "'0000000000' FROM 1 FOR 11 - L.N)")}});
}

// ---- Previous balances.

// Amounts in cents, with whether any entry had a value (a sum over no value is null).
struct Soma {
    qint64 debito = 0;
    qint64 credito = 0;
    bool temDebito = false;
    bool temCredito = false;
};

qint64 centavos(const QString &valor) {
    return centavosDoTexto(valor);
}

// The previous balance of every level prefix of an entity's accounts, from one grouped
// statement per balance condition: the entries of the accounts that begin with the prefix,
// summed once per account and added up per prefix.
class SaldosAnteriores {
public:
    // How the balance of a record is taken: in January the opening entries (kind below 4); in a
    // later month the entries of the earlier months, or for a closing record every entry but
    // the closing ones (kind below 34).
    enum class Periodo { Abertura, AntesDoEncerramento, MesesAnteriores };

    Soma soma(Periodo periodo, const QString &mes, const QString &entidade,
              const QString &prefixo) {
        const QString chave = QString::number(int(periodo)) + '|' + entidade + '|' + prefixo;
        auto memo = m_memo.constFind(chave);
        if (memo != m_memo.constEnd())
            return *memo;
        const std::map<QString, Soma> &contas = contasDo(periodo, mes, entidade);
        Soma s;
        for (auto it = contas.lower_bound(prefixo);
             it != contas.end() && it->first.startsWith(prefixo); ++it) {
            s.debito += it->second.debito;
            s.credito += it->second.credito;
            s.temDebito = s.temDebito || it->second.temDebito;
            s.temCredito = s.temCredito || it->second.temCredito;
        }
        m_memo.insert(chave, s);
        return s;
    }

private:
    const std::map<QString, Soma> &contasDo(Periodo periodo, const QString &mes,
                                            const QString &entidade) {
        const QString chave = QString::number(int(periodo)) + '|' + entidade;
        auto it = m_contas.find(chave);
        if (it != m_contas.end())
            return it->second;
        QString condicao;
        QVariantList parametros;
        switch (periodo) {
        case Periodo::Abertura:
            condicao = QStringLiteral("A.IE < 4");
            break;
        case Periodo::AntesDoEncerramento:
            condicao = QStringLiteral("A.IE < 34");
            break;
        case Periodo::MesesAnteriores:
            condicao = QStringLiteral("EXTRACT(MONTH FROM A.DATAE) < :MES");
            parametros << mes.toInt();
            break;
        }
        parametros << entidade.toInt();
        const Tabela t = DM().abrir(
            "SELECT A.BALCO, SUM(A.DEBIT) AS DEBIT, SUM(A.CREDI) AS CREDI FROM CONDIA_TCE A "
            "WHERE " +
                condicao + " AND A.UG = :UG AND A.BALCO IS NOT NULL GROUP BY A.BALCO",
            parametros);
        std::map<QString, Soma> &contas = m_contas[chave];
        for (int i = 0; i < t.linhas(); ++i) {
            Soma s;
            s.temDebito = !t.nulo(i, QStringLiteral("DEBIT"));
            s.temCredito = !t.nulo(i, QStringLiteral("CREDI"));
            s.debito = s.temDebito ? centavos(t.texto(i, QStringLiteral("DEBIT"))) : 0;
            s.credito = s.temCredito ? centavos(t.texto(i, QStringLiteral("CREDI"))) : 0;
            contas[t.texto(i, QStringLiteral("BALCO"))] = s;
        }
        return contas;
    }

    std::map<QString, std::map<QString, Soma>> m_contas;
    QHash<QString, Soma> m_memo;
};

// Whether an account's balance is credit minus debit: its nature in the chart ("C" or "D"), or,
// for an account without one, its class (2, 4, 6 and 8 credit, 1, 3, 5 and 7 debit). Classes 0
// and 9 without a nature, which the chart does not define, follow the revenue rule of the
// ledger checks (9 credit) and the asset rule (0 debit).
bool saldoCredor(const QString &natureza, const QString &codigo) {
    if (natureza == QLatin1String("C"))
        return true;
    if (natureza == QLatin1String("D"))
        return false;
    const QChar classe = codigo.isEmpty() ? QLatin1Char('0') : codigo.at(0);
    return QStringView(u"24689").contains(classe);
}

QString textoCentavos(qint64 c) {
    const qint64 abs = c < 0 ? -c : c;
    return (c < 0 ? QStringLiteral("-") : QString()) + QString::number(abs / 100) + '.' +
           IntZero(2, abs % 100);
}

} // namespace

// ---------------------------------------------------------------- MOVIMENTO_CONTA_CONTABIL_TCEMT

void MOVIMENTO_CONTA_CONTABIL_TCEMT(UAplic &a) {
    a.setArqXML(QStringLiteral("MOVIMENTO_CONTA_CONTABIL_TCEMT.XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(u"MOVIMENTO_CONTA_CONTABIL_TCEMT");
    a.SQL(enviarEquivalente(movimentoContas(a), movimentoContasNumaLeitura(a)), true);

    // The court's list of accounts, loaded once the statement has run.
    a.ArqAplic(QStringLiteral("ELENCO_CONTAS_TCEMT"));
    QSet<QString> elenco;
    if (const int c = a.CdsVer().fieldIndex(u"ECTCE_CODIGO"); c >= 0)
        for (int r = 0; r < a.CdsVer().rowCount(); ++r)
            elenco.insert(a.CdsVer().value(r, c));

    // The chart's nature of each account, for the previous balances.
    QHash<QString, QString> naturezas;
    SaldosAnteriores saldos;
    if (mensal(a)) {
        const Tabela plano = DM().abrir(QStringLiteral("SELECT * FROM CONPLA_TCE"));
        for (int i = 0; i < plano.linhas(); ++i)
            naturezas.insert(plano.texto(i, QStringLiteral("BALCO")),
                             plano.texto(i, QStringLiteral("D_C")).left(1));
    }

    QSet<QString> gravados;
    while (!a.eof()) {
        const QString codigo = a.campo("ECTCE_CODIGO");
        if (!elenco.contains(codigo)) {
            advertencia(a, kMovimentoContaContabilTcemt01,
                        "ADVERTÊNCIA: Cód. Receita \"" + codigo +
                            "\"  não foi encontrado na tabela de ELENCO_CONTAS_TCEMT do sistema "
                            "APLIC.",
                        QStringLiteral("Este Valor não será incluido no XML"));
        } else {
            const QString conta = S(codigo, 11);
            const QString tipo = S(a.campo("TMC_CODIGO"), 1);
            if (!gravados.contains(conta + '|' + tipo)) {
                gravados.insert(conta + '|' + tipo);
                QString data, saldo = QStringLiteral("0.00");
                if (mensal(a)) {
                    data = a.Dia() + '/' + a.Mes() + '/' + a.Ano();
                    using P = SaldosAnteriores::Periodo;
                    const P periodo = a.Mes() == QLatin1String("01") ? P::Abertura
                                      : tipo == QLatin1String("3")   ? P::AntesDoEncerramento
                                                                     : P::MesesAnteriores;
                    const Soma s =
                        saldos.soma(periodo, a.Mes(), a.campo("EMPRESA"), a.campo("BALCO"));
                    const bool credor = saldoCredor(naturezas.value(codigo), codigo);
                    // A sum over entries without a debit or without a credit is null, and so is
                    // the difference: the balance is then 0.
                    const qint64 valor = !(s.temDebito && s.temCredito) ? 0
                                         : credor                       ? s.credito - s.debito
                                                                        : s.debito - s.credito;
                    saldo = textoCentavos(valor);
                } else {
                    data = a.campo("MCC_DATA").replace(QLatin1Char('.'), QLatin1Char('/'));
                }
                gravar(ds, {{"ECTCE_Codigo", conta},
                            {"MCC_Data", data},
                            {"TMC_Codigo", tipo},
                            {"MCC_ValorDebito", V(a.campo("MCC_VALORDEBITO"))},
                            {"MCC_ValorCredito", V(a.campo("MCC_VALORCREDITO"))},
                            {"MCC_ValorSaldoAnterior", saldo}});
            }
        }
        a.Incrementar();
    }
    a.Fecha_arq(ds.rowCount(), ds);
}

// ---------------------------------------------------------------- LANCAMENTO_CONTABIL_DIARIO_TCE

namespace {
// The month's movement entries, summed per account, entry number, history and movement type.
constexpr char kDiario[] =
    R"sql(SELECT A.UG AS EMPRESA, A.SEQUENCIA, A.BALCO AS ECTCE_CODIGO, CASE WHEN A.IE = 34 THEN '3' ELSE '2' END as TMC_CODIGO, COALESCE(SUM(CAST(A.DEBIT AS NUMERIC(18,2))),0) AS MCC_VALORDEBITO, COALESCE(SUM(CAST(A.CREDI AS NUMERIC(18,2))),0) AS MCC_VALORCREDITO, A.DISCRI AS LCDTCE_HISTORICO FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO  WHERE EXTRACT(MONTH FROM A.DATAE) = '{Mes}' AND A.IE IN (33,32,10,4,34)  AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY A.UG, A.BALCO, A.SEQUENCIA, A.DISCRI, CASE WHEN A.IE = 34 THEN '3' ELSE '2' END ORDER BY A.SEQUENCIA ASC)sql";

} // namespace

void LANCAMENTO_CONTABIL_DIARIO_TCE(UAplic &a) {
    a.setArqXML(QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(u"LANCAMENTO_CONTABIL_DIARIO_TCE");
    const QString data = a.Dia() + '/' + a.Mes() + '/' + a.Ano();
    // The journal is the largest file of a month: its rows are read from the database in
    // batches as the query step reads every statement.
    a.SQL(sqlDoTipo(a, {.mensal = kDiario}), true);
    while (!a.eof()) {
        gravar(ds, {{"ECTCE_Codigo", S(a.campo("ECTCE_CODIGO"), 11)},
                    {"MCC_Data", data},
                    {"TMC_Codigo", S(a.campo("TMC_CODIGO"), 1)},
                    {"LCDTCE_NumSequencial", I(a.campo("SEQUENCIA"))},
                    {"LCDTCE_ValorDebito", V(a.campo("MCC_VALORDEBITO"))},
                    {"LCDTCE_ValorCredito", V(a.campo("MCC_VALORCREDITO"))},
                    {"LCDTCE_Historico", S(a.campo("LCDTCE_HISTORICO"), 255)}});
        a.Incrementar();
    }
    a.Fecha_arq(ds.rowCount(), ds);
}

// ---------------------------------------------------------------- registration

void registrarGeradoresContabil(RegistroGeradores &r) {
    r.registrar("MOVIMENTO_CONTA_CONTABIL_TCEMT", MOVIMENTO_CONTA_CONTABIL_TCEMT);
    r.registrar("LANCAMENTO_CONTABIL_DIARIO_TCE", LANCAMENTO_CONTABIL_DIARIO_TCE);
}

} // namespace qorb
