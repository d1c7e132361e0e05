#include "Receitas.h"

#include "Equivalentes.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "RegrasValor.h"

#include <QSet>
#include <cmath>
#include <concepts>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kReceitaArrecadadaBco01{"RECEITA_ARRECADADA_BCO", 1, "Cód. Receita com valor Negativo"};
} // namespace

namespace {

// The seven levels of the revenue code: the code of the level, the condition that keeps the
// entries for which the level is distinct, and the grouping expression (bank files only); for
// the statements that read the entries once, the digits the level keeps (the code's first
// `digitos` characters, completed by the zero code's characters after them) and its condition on
// the code of G.
struct NivelReceita {
    const char *codigo;
    const char *filtro;
    const char *grupo;
    int digitos;
    const char *condicao;
};
constexpr NivelReceita kNiveisReceita[] = {
    {" B.CODRE ", " AND SUBSTRING(B.CODRE FROM 12 FOR 2) <> '00' ", " B.CODRE ", 13,
     "SUBSTRING(G.CODRE FROM 12 FOR 2) <> '00'"},
    {" SUBSTRING(B.CODRE FROM 1 FOR 11)||'00' ", " AND SUBSTRING(B.CODRE FROM 9 FOR 2) <> '00' ",
     " SUBSTRING(B.CODRE FROM 1 FOR 11) ", 11, "SUBSTRING(G.CODRE FROM 9 FOR 2) <> '00'"},
    {" SUBSTRING(B.CODRE FROM 1 FOR 8)||'00.00' ", "  AND SUBSTRING(B.CODRE FROM 6 FOR 2) <> '00' ",
     " SUBSTRING(B.CODRE FROM 1 FOR 8) ", 8, "SUBSTRING(G.CODRE FROM 6 FOR 2) <> '00'"},
    {" SUBSTRING(B.CODRE FROM 1 FOR 5)||'00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 5) ", 5,
     nullptr},
    {" SUBSTRING(B.CODRE FROM 1 FOR 3)||'0.00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 3) ",
     3, nullptr},
    {" SUBSTRING(B.CODRE FROM 1 FOR 2)||'00.00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 2) ",
     2, nullptr},
    {" SUBSTRING(B.CODRE FROM 1 FOR 1)||'000.00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 1) ",
     1, nullptr},
};

// The file's block once per level, joined by UNION ALL, then the ordering text; the run's
// values spliced in.
QString porNivelDeReceita(const UAplic &a, const PorTipo &blocos, const char *ordem) {
    const char *bloco = doTipo(a, blocos);
    QString sql;
    bool primeiro = true;
    for (const NivelReceita &n : kNiveisReceita) {
        if (!primeiro)
            sql += QStringLiteral(" UNION ALL  ");
        primeiro = false;
        sql += preencher(a, bloco,
                         {{"CodigoNivel", QLatin1String(n.codigo)},
                          {"FiltroNivel", QLatin1String(n.filtro)},
                          {"GrupoNivel", QLatin1String(n.grupo)}});
    }
    return sql + QLatin1String(ordem);
}

// ---- The same rows, reading the month's entries once.
//
// The court's statement of each of the four files is a union of one block per level of the
// revenue code, and each block reads the month's entries (with their slot and account) again.
// The equivalent statement reads them once: the entries are summed per group of the blocks and
// revenue code in G ({Base}: the blocks' own joins and conditions, without the level's); each
// group of G is joined to the levels whose condition its code meets in L (one row per level, N
// the digits it keeps); and G's sums are added up per level and block group in R ({Nivel}),
// whose rows are those of the blocks:
// - a level's prefix is the first N characters of the code and its code the prefix completed by
//   the zero code's characters after the N-th ("0000.00.00.00"), the text of the block's code
//   for every code of up to 13 characters (the column's width); the first level's prefix is
//   the code itself;
// - the sums are of exact numbers, so the sum of G's sums is the sum of the entries; a group
//   without any value sums to null, as in the block;
// - R keeps the blocks' DISTINCT, with the level first ("13 - L.N", 0 for the first block up to
//   12 for the last), so that a level's rows are not merged with another's (the union keeps
//   them all) and R gives the union's rows in the union's own order: each block's rows sorted
//   by all their columns (its DISTINCT), block after block.
// The outer statement drops the level and sorts with the court's ORDER BY, which leaves rows
// tied (the bank files write the first of them, the cash files all, in that order). The engine's
// sort puts tied rows in an order that depends on how the rows it sorts are laid out, and a
// union lays out its rows by its columns' types: the outer statement is therefore a union too,
// of R and of an empty branch with the same columns ("FIRST 0", which opens nothing), so that
// the ORDER BY sorts the court's rows, laid out as the court's union lays them out, arriving in
// the same order, and leaves the ties as the court's statement does. The left join keeps G as
// the outer side, read once, whatever the engine's estimates.

// The levels as rows, and the condition of each on G's code.
QString niveisDeReceita() {
    QStringList l;
    for (const NivelReceita &n : kNiveisReceita)
        l << "SELECT " + QString::number(n.digitos) + (l.isEmpty() ? " AS N" : "") +
                 " FROM RDB$DATABASE";
    return l.join(QStringLiteral(" UNION ALL "));
}

QString condicaoDosNiveis() {
    QStringList c;
    for (const NivelReceita &n : kNiveisReceita)
        c << "(L.N = " + QString::number(n.digitos) +
                 (n.condicao ? " AND " + QLatin1String(n.condicao) : QString()) + ')';
    return c.join(QStringLiteral(" OR "));
}

// The statement over the groups G of {Base} and the levels, the per-level rows of {Nivel} (with
// {P}, the level's prefix, and {Codigo}, its code), the court's columns and ordering.
constexpr char kNumaLeitura[] =
    R"sql(SELECT {Colunas} FROM {R} UNION ALL SELECT FIRST 0 {Colunas} FROM {R}{Ordem})sql";
constexpr char kNumaLeituraR[] =
    R"sql((SELECT DISTINCT 13 - L.N AS NIVEL, {Nivel} FROM ({Base}) G LEFT JOIN ({Niveis}) L ON {Condicao} WHERE L.N IS NOT NULL GROUP BY {Grupo}) R)sql";

QString numaLeitura(const UAplic &a, const char *colunas, const char *nivel, const char *base,
                    const char *grupo, const char *ordem) {
    QString sql = QString::fromUtf8(kNumaLeitura);
    sql.replace(QLatin1String("{R}"), QLatin1String(kNumaLeituraR))
        .replace(QLatin1String("{Colunas}"), QLatin1String(colunas))
        .replace(QLatin1String("{Nivel}"), QLatin1String(nivel))
        .replace(QLatin1String("{Grupo}"), QLatin1String(grupo))
        .replace(QLatin1String("{Codigo}"),
                 QLatin1String("CAST({P}||SUBSTRING('0000.00.00.00' FROM L.N + 1) AS VARCHAR(13))"))
        .replace(QLatin1String("{P}"), QLatin1String("SUBSTRING(G.CODRE FROM 1 FOR L.N)"));
    return preencher(a, sql,
                     {{"Base", QLatin1String(base)},
                      {"Ordem", QLatin1String(ordem)},
                      {"Niveis", niveisDeReceita()},
                      {"Condicao", condicaoDosNiveis()}});
}

// The amount without its minus sign.
QString semSinal(const QString &valor) {
    QString t = valor;
    return t.remove(QLatin1Char('-'));
}

bool negativo(const QString &valor) {
    return !vazio(valor) && textoParaNumero(valor) < 0;
}

// An amount as "#,#00.00" shows it with the Brazilian separators: at least two integer digits,
// thousands grouped by points, a decimal comma (-1.234,50; 05,00).
QString formatoMilhar(double valor) {
    const qint64 centavos = std::llround(std::fabs(valor) * 100.0);
    QString inteiro = QString::number(centavos / 100);
    if (inteiro.size() < 2)
        inteiro.prepend(QLatin1Char('0'));
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    const QString texto = inteiro + QLatin1Char(',') + IntZero(2, centavos % 100);
    return centavos != 0 && valor < 0 ? QLatin1Char('-') + texto : texto;
}

// The records already written, by the fields that identify one.
class ChavesGravadas {
public:
    // True the first time the fields are seen.
    bool nova(const QStringList &campos) {
        const QString chave = campos.join(QChar(0x1F));
        if (m_chaves.contains(chave))
            return false;
        m_chaves.insert(chave);
        return true;
    }

private:
    QSet<QString> m_chaves;
};

// What opens a record of the bank files: the revenue code (the court's, through the manual
// table), the receipt date and the bank account, always of type 3.
struct ContaReceita {
    QString codigo, data, banco, agencia, conta, tipo;

    // The fields that identify the record, before the file's own.
    QStringList chave() const { return {codigo, data, banco, agencia, conta, tipo}; }
};

ContaReceita lerContaReceita(UAplic &a) {
    return {ProcuraReceitaManual(a, a.campo("ESPRC_Codigo")),
            D(a.campo("RCARB_DATA")),
            S(a.campo("BCO_CODIGO"), 3),
            S(a.campo("AGN_CODIGO"), 10),
            S(a.campo("CCBCO_NUMERO"), 16),
            QStringLiteral("3")};
}

// Appends a record of a bank file: the revenue and account fields, then the file's own.
template <std::same_as<Campo>... Proprios>
void gravarNaConta(RecordDataset &ds, const ContaReceita &c, const Proprios &...proprios) {
    gravar(ds, {{"ESPRC_Codigo", S(c.codigo, 16)},
                {"RCARB_Data", c.data},
                {"BCO_Codigo", c.banco},
                {"AGN_Codigo", c.agencia},
                {"CCBCO_Numero", c.conta},
                {"CCBCO_Tipo", c.tipo},
                proprios...});
}

constexpr char kTabelaReceita[] = "ESPECIFICACAO_RECEITA";

} // namespace

// ---------------------------------------------------------------- RECEITA_ARRECADADA_BCO

namespace {
// Receipts of budget revenue slots in accounts other than the cash account, dated in the month,
// summed per date, bank account and level code.
constexpr char kReceitaBancoBloco[] =
    R"sql(SELECT distinct   B.EMPRESA,   A.DTLAN AS RCARB_DATA,   C.BANCO AS BCO_CODIGO,   C.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN C.CONTAC     ELSE C.CONTA   END AS CCBCO_NUMERO,   CASE     WHEN C.BALCO LIKE '3114%' THEN '1'     WHEN (C.BALCO LIKE '3112%' OR (C.BALCO LIKE '3113%')) THEN '3'     WHEN C.BALCO LIKE '3121%' THEN '4'     ELSE '3'   END AS CCBCO_TIPO,   CAST({CodigoNivel} AS VARCHAR(13)) AS ESPRC_Codigo,   SUM(A.VAREC) AS RCARB_VALBANCO FROM   RECEIT A   INNER JOIN RECDIS B ON B.ficha = A.FICHA   INNER JOIN DESCON C ON C.CONTA = A.CONTA WHERE   B.EXTRA = 'N'   AND NOT C.BALCO LIKE '3111%'   AND ((CAST(A.VAREC AS NUMERIC(14,2)) > 0 AND B.CODRE NOT LIKE '9%') or (b.codre like '9%' AND A.VAREC < 0))    AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) {FiltroNivel}GROUP BY B.EMPRESA, A.DTLAN, C.BANCO, C.AGENCIA, C.CONTA, C.CONTAC, C.BALCO, {GrupoNivel})sql";
constexpr char kReceitaBancoOrdem[] = " ORDER BY 1,2,3,4,5,6,7";
// The same rows, reading the month's entries once.
constexpr char kReceitaBancoColunas[] =
    "EMPRESA, RCARB_DATA, BCO_CODIGO, AGN_CODIGO, CCBCO_NUMERO, CCBCO_TIPO, ESPRC_CODIGO, "
    "RCARB_VALBANCO";
constexpr char kReceitaBancoNivel[] =
    R"sql(G.EMPRESA, G.RCARB_DATA, G.BANCO AS BCO_CODIGO, G.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN G.CONTAC ELSE G.CONTA END AS CCBCO_NUMERO, CASE WHEN G.BALCO LIKE '3114%' THEN '1' WHEN (G.BALCO LIKE '3112%' OR (G.BALCO LIKE '3113%')) THEN '3' WHEN G.BALCO LIKE '3121%' THEN '4' ELSE '3' END AS CCBCO_TIPO, {Codigo} AS ESPRC_Codigo, SUM(G.VALOR) AS RCARB_VALBANCO)sql";
constexpr char kReceitaBancoBase[] =
    R"sql(SELECT B.EMPRESA, A.DTLAN AS RCARB_DATA, C.BANCO, C.AGENCIA, C.CONTA, C.CONTAC, C.BALCO, B.CODRE, SUM(A.VAREC) AS VALOR FROM RECEIT A INNER JOIN RECDIS B ON B.ficha = A.FICHA INNER JOIN DESCON C ON C.CONTA = A.CONTA WHERE B.EXTRA = 'N' AND NOT C.BALCO LIKE '3111%' AND ((CAST(A.VAREC AS NUMERIC(14,2)) > 0 AND B.CODRE NOT LIKE '9%') or (b.codre like '9%' AND A.VAREC < 0)) AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY B.EMPRESA, A.DTLAN, C.BANCO, C.AGENCIA, C.CONTA, C.CONTAC, C.BALCO, B.CODRE)sql";
constexpr char kReceitaBancoGrupo[] =
    "L.N, G.EMPRESA, G.RCARB_DATA, G.BANCO, G.AGENCIA, G.CONTA, G.CONTAC, G.BALCO, {P}";
} // namespace

void RECEITA_ARRECADADA_BCO(UAplic &a) {
    ChavesGravadas gravados;
    const QString sql =
        enviarEquivalente(porNivelDeReceita(a, {.mensal = kReceitaBancoBloco}, kReceitaBancoOrdem),
                          numaLeitura(a, kReceitaBancoColunas, kReceitaBancoNivel,
                                      kReceitaBancoBase, kReceitaBancoGrupo, kReceitaBancoOrdem));
    gerarArquivo(a, "RECEITA_ARRECADADA_BCO", kTabelaReceita, sql, true,
                 [&gravados](UAplic &a, RecordDataset &ds) {
                     const ContaReceita c = lerContaReceita(a);
                     const QString valor = a.campo("RCARB_VALBANCO");
                     const bool deducao = c.codigo.startsWith(QLatin1Char('9'));
                     if (!deducao && negativo(valor))
                         advertencia(
                             a, kReceitaArrecadadaBco01,
                             "ADVERTÊNCIA: Cód. Receita \"" + c.codigo + "\" - Valor: \"" +
                                 formatoMilhar(textoParaNumero(valor)) + "\" com valor Negativo.",
                             QStringLiteral("Este valor sera incluido como positivo e feito uma "
                                            "devolução em outro xml."));
                     if (!gravados.nova(c.chave()))
                         return;
                     gravarNaConta(ds, c, Campo{"RCARB_ValBanco", V(semSinal(valor))});
                 });
}

// ---------------------------------------------------------------- RECEITA_ARRECADADA_OUTROS

namespace {
// The same receipts in the cash account, summed per date and level code.
constexpr char kReceitaCaixaBloco[] =
    R"sql(SELECT distinct   B.EMPRESA,   A.DTLAN AS RCARB_DATA,   CAST({CodigoNivel} AS VARCHAR(13)) AS CODRE,   SUM(A.VAREC) AS RCARB_VALBANCO FROM   RECEIT A   INNER JOIN RECDIS B ON B.ficha = A.FICHA   INNER JOIN DESCON C ON C.CONTA = A.CONTA WHERE   B.EXTRA = 'N'   AND C.BALCO LIKE '3111%'   AND ((CAST(A.VAREC AS NUMERIC(14,2)) > 0 AND B.CODRE NOT LIKE '9%') or (b.codre like '9%' AND A.VAREC < 0))   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) {FiltroNivel}GROUP BY 1,2,3 )sql";
constexpr char kReceitaCaixaOrdem[] = " ORDER BY 1,2,3";
// The same rows, reading the month's entries once.
constexpr char kReceitaCaixaColunas[] = "EMPRESA, RCARB_DATA, CODRE, RCARB_VALBANCO";
constexpr char kReceitaCaixaNivel[] =
    R"sql(G.EMPRESA, G.RCARB_DATA, {Codigo} AS CODRE, SUM(G.VALOR) AS RCARB_VALBANCO)sql";
constexpr char kReceitaCaixaBase[] =
    R"sql(SELECT B.EMPRESA, A.DTLAN AS RCARB_DATA, B.CODRE, SUM(A.VAREC) AS VALOR FROM RECEIT A INNER JOIN RECDIS B ON B.ficha = A.FICHA INNER JOIN DESCON C ON C.CONTA = A.CONTA WHERE B.EXTRA = 'N' AND C.BALCO LIKE '3111%' AND ((CAST(A.VAREC AS NUMERIC(14,2)) > 0 AND B.CODRE NOT LIKE '9%') or (b.codre like '9%' AND A.VAREC < 0)) AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY B.EMPRESA, A.DTLAN, B.CODRE)sql";
constexpr char kReceitaCaixaGrupo[] = "L.N, G.EMPRESA, G.RCARB_DATA, {Codigo}";
} // namespace

void RECEITA_ARRECADADA_OUTROS(UAplic &a) {
    const QString sql =
        enviarEquivalente(porNivelDeReceita(a, {.mensal = kReceitaCaixaBloco}, kReceitaCaixaOrdem),
                          numaLeitura(a, kReceitaCaixaColunas, kReceitaCaixaNivel,
                                      kReceitaCaixaBase, kReceitaCaixaGrupo, kReceitaCaixaOrdem));
    gerarArquivo(a, "RECEITA_ARRECADADA_OUTROS", kTabelaReceita, sql, true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString codigo = ProcuraReceitaManual(a, a.campo("CODRE"));
                     const QString valor = a.campo("RCARB_VALBANCO");
                     gravar(ds,
                            {{"ESPRC_Codigo", S(codigo, 16)},
                             {"RCARO_Data", D(a.campo("RCARB_DATA"))},
                             {"RCARO_Tipo", QStringLiteral("1")},
                             {"RCARO_Valor",
                              V(codigo.startsWith(QLatin1Char('9')) ? semSinal(valor) : valor)}});
                 });
}

// ---------------------------------------------------------------- ANULACAO_ESTORNO_REC_ARREC_BCO

namespace {
// Negative annulling entries of the month, each joined to the entry it annuls and to that
// entry's account (not the cash account); summed per annulled date, account, annulling date,
// entry number, history and level code.
constexpr char kAnulacaoBancoBloco[] =
    R"sql(SELECT distinct   B.EMPRESA,   D.DTLAN AS RCARB_DATA,   C.BANCO AS BCO_CODIGO,   C.AGENCIA AS AGN_CODIGO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN C.CONTAC     ELSE C.CONTA   END AS CCBCO_NUMERO,   CASE     WHEN C.BALCO LIKE '3114%' THEN '1'     WHEN (C.BALCO LIKE '3112%' OR (C.BALCO LIKE '3113%')) THEN '3'     WHEN C.BALCO LIKE '3121%' THEN '4'     ELSE '3'   END AS CCBCO_TIPO,   '1' AS AERAB_Tipo,   C.BANCO AS BCO_CodigoCredora,   C.AGENCIA AS AGN_CodigoCredora,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN C.CONTAC     ELSE C.CONTA   END AS CCBCO_NumeroCredora,   CASE     WHEN C.BALCO LIKE '3114%' THEN '1'     WHEN (C.BALCO LIKE '3112%' OR (C.BALCO LIKE '3113%')) THEN '3'     WHEN C.BALCO LIKE '3121%' THEN '4'     ELSE '3'   END AS CCBCO_TipoCredora,   A.DTLAN AS AERAB_DATA,   A.NLanc AS AERAB_NumSequencial,   A.HISTO AS AERAB_Motivo,   SUM(A.VAREC) * -1 AS RCARB_VALBANCO,   CAST({CodigoNivel} AS VARCHAR(13)) AS ESPRC_Codigo FROM   RECEIT A   INNER JOIN RECDIS B ON B.ficha = A.FICHA   LEFT JOIN RECEIT D ON D.NLANC = A.NLANC_ANULA   INNER JOIN DESCON C ON C.CONTA = D.CONTA WHERE   B.EXTRA = 'N'   AND NOT C.BALCO LIKE '3111%'   AND A.VAREC < 0   and A.NLanc_Anula is not null   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) {FiltroNivel}GROUP BY B.EMPRESA, D.DTLAN, C.BANCO, C.AGENCIA, C.conta, C.CONTAC, C.BALCO, A.DTLAN, A.NLanc, A.HISTO, {GrupoNivel})sql";
constexpr char kAnulacaoBancoOrdem[] = " ORDER BY 12,2,3,4,5,6";
// The same rows, reading the month's entries once.
constexpr char kAnulacaoBancoColunas[] =
    "EMPRESA, RCARB_DATA, BCO_CODIGO, AGN_CODIGO, CCBCO_NUMERO, CCBCO_TIPO, AERAB_TIPO, "
    "BCO_CODIGOCREDORA, AGN_CODIGOCREDORA, CCBCO_NUMEROCREDORA, CCBCO_TIPOCREDORA, AERAB_DATA, "
    "AERAB_NUMSEQUENCIAL, AERAB_MOTIVO, RCARB_VALBANCO, ESPRC_CODIGO";
constexpr char kAnulacaoBancoNivel[] =
    R"sql(G.EMPRESA, G.RCARB_DATA, G.BANCO AS BCO_CODIGO, G.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN G.CONTAC ELSE G.CONTA END AS CCBCO_NUMERO, CASE WHEN G.BALCO LIKE '3114%' THEN '1' WHEN (G.BALCO LIKE '3112%' OR (G.BALCO LIKE '3113%')) THEN '3' WHEN G.BALCO LIKE '3121%' THEN '4' ELSE '3' END AS CCBCO_TIPO, '1' AS AERAB_Tipo, G.BANCO AS BCO_CodigoCredora, G.AGENCIA AS AGN_CodigoCredora, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN G.CONTAC ELSE G.CONTA END AS CCBCO_NumeroCredora, CASE WHEN G.BALCO LIKE '3114%' THEN '1' WHEN (G.BALCO LIKE '3112%' OR (G.BALCO LIKE '3113%')) THEN '3' WHEN G.BALCO LIKE '3121%' THEN '4' ELSE '3' END AS CCBCO_TipoCredora, G.AERAB_DATA, G.NLANC AS AERAB_NumSequencial, G.HISTO AS AERAB_Motivo, SUM(G.VALOR) * -1 AS RCARB_VALBANCO, {Codigo} AS ESPRC_Codigo)sql";
constexpr char kAnulacaoBancoBase[] =
    R"sql(SELECT B.EMPRESA, D.DTLAN AS RCARB_DATA, C.BANCO, C.AGENCIA, C.CONTA, C.CONTAC, C.BALCO, A.DTLAN AS AERAB_DATA, A.NLANC, A.HISTO, B.CODRE, SUM(A.VAREC) AS VALOR FROM RECEIT A INNER JOIN RECDIS B ON B.ficha = A.FICHA LEFT JOIN RECEIT D ON D.NLANC = A.NLANC_ANULA INNER JOIN DESCON C ON C.CONTA = D.CONTA WHERE B.EXTRA = 'N' AND NOT C.BALCO LIKE '3111%' AND A.VAREC < 0 and A.NLanc_Anula is not null AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY B.EMPRESA, D.DTLAN, C.BANCO, C.AGENCIA, C.CONTA, C.CONTAC, C.BALCO, A.DTLAN, A.NLANC, A.HISTO, B.CODRE)sql";
constexpr char kAnulacaoBancoGrupo[] =
    "L.N, G.EMPRESA, G.RCARB_DATA, G.BANCO, G.AGENCIA, G.CONTA, G.CONTAC, G.BALCO, G.AERAB_DATA, "
    "G.NLANC, G.HISTO, {P}";
} // namespace

void ANULACAO_ESTORNO_REC_ARREC_BCO(UAplic &a) {
    ChavesGravadas gravados;
    const QString sql = enviarEquivalente(
        porNivelDeReceita(a, {.mensal = kAnulacaoBancoBloco}, kAnulacaoBancoOrdem),
        numaLeitura(a, kAnulacaoBancoColunas, kAnulacaoBancoNivel, kAnulacaoBancoBase,
                    kAnulacaoBancoGrupo, kAnulacaoBancoOrdem));
    gerarArquivo(a, "ANULACAO_ESTORNO_REC_ARREC_BCO", kTabelaReceita, sql, true,
                 [&gravados](UAplic &a, RecordDataset &ds) {
                     const ContaReceita c = lerContaReceita(a);
                     const QString tipoAnulacao = S(a.campo("AERAB_Tipo"), 1);
                     const QString dataAnulacao = D(a.campo("AERAB_DATA"));
                     const QString sequencia = I(a.campo("AERAB_NumSequencial"));
                     if (!gravados.nova(c.chave() << tipoAnulacao << dataAnulacao << sequencia))
                         return;
                     gravarNaConta(ds, c, Campo{"AERAB_Tipo", tipoAnulacao},
                                   Campo{"AERAB_Data", dataAnulacao},
                                   Campo{"AERAB_NumSequencial", sequencia},
                                   Campo{"AERAB_Valor", V(a.campo("RCARB_VALBANCO"))},
                                   Campo{"AERAB_Motivo", S(a.campo("AERAB_Motivo"), 120)},
                                   Campo{"BCO_CodigoCredora", QString()},
                                   Campo{"AGN_CodigoCredora", QString()},
                                   Campo{"CCBCO_NumeroCredora", QString()},
                                   Campo{"CCBCO_TipoCredora", QString()});
                 });
}

// ---------------------------------------------------------------- ANULACAO_ESTORNO_REC_ARREC_OTR

namespace {
// Annulling entries of the month whose annulled entry went to the cash account; summed per
// receipt date, annulment date and level code.
constexpr char kAnulacaoCaixaBloco[] =
    R"sql(SELECT distinct   B.EMPRESA,   D.DTLAN AS RCARB_DATA,   A.DTLAN AS AERAO_DATA,   CAST({CodigoNivel} AS VARCHAR(13)) AS CODRE,   SUM(A.VAREC) * -1 AS RCARB_VALBANCO FROM   RECEIT A   INNER JOIN RECDIS B ON B.ficha = A.FICHA   LEFT JOIN RECEIT D ON D.NLANC = A.NLANC_ANULA   INNER JOIN DESCON C ON C.CONTA = D.CONTA WHERE   B.EXTRA = 'N'   AND C.BALCO LIKE '3111%'  AND A.NLANC_ANULA IS NOT NULL   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) {FiltroNivel}GROUP BY 1,2,3, 4 )sql";
constexpr char kAnulacaoCaixaOrdem[] = " ORDER BY 1,2,3";
// The same rows, reading the month's entries once.
constexpr char kAnulacaoCaixaColunas[] = "EMPRESA, RCARB_DATA, AERAO_DATA, CODRE, RCARB_VALBANCO";
constexpr char kAnulacaoCaixaNivel[] =
    R"sql(G.EMPRESA, G.RCARB_DATA, G.AERAO_DATA, {Codigo} AS CODRE, SUM(G.VALOR) * -1 AS RCARB_VALBANCO)sql";
constexpr char kAnulacaoCaixaBase[] =
    R"sql(SELECT B.EMPRESA, D.DTLAN AS RCARB_DATA, A.DTLAN AS AERAO_DATA, B.CODRE, SUM(A.VAREC) AS VALOR FROM RECEIT A INNER JOIN RECDIS B ON B.ficha = A.FICHA LEFT JOIN RECEIT D ON D.NLANC = A.NLANC_ANULA INNER JOIN DESCON C ON C.CONTA = D.CONTA WHERE B.EXTRA = 'N' AND C.BALCO LIKE '3111%' AND A.NLANC_ANULA IS NOT NULL AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY B.EMPRESA, D.DTLAN, A.DTLAN, B.CODRE)sql";
constexpr char kAnulacaoCaixaGrupo[] = "L.N, G.EMPRESA, G.RCARB_DATA, G.AERAO_DATA, {Codigo}";
} // namespace

void ANULACAO_ESTORNO_REC_ARREC_OTR(UAplic &a) {
    const QString sql = enviarEquivalente(
        porNivelDeReceita(a, {.mensal = kAnulacaoCaixaBloco}, kAnulacaoCaixaOrdem),
        numaLeitura(a, kAnulacaoCaixaColunas, kAnulacaoCaixaNivel, kAnulacaoCaixaBase,
                    kAnulacaoCaixaGrupo, kAnulacaoCaixaOrdem));
    gerarArquivo(a, "ANULACAO_ESTORNO_REC_ARREC_OTR", kTabelaReceita, sql, true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds,
                            {{"ESPRC_Codigo", S(ProcuraReceitaManual(a, a.campo("CODRE")), 16)},
                             {"RCARO_Data", D(a.campo("RCARB_DATA"))},
                             {"RCARO_Tipo", QStringLiteral("1")},
                             {"AERAO_Tipo", QStringLiteral("1")},
                             {"AERAO_Data", D(a.campo("AERAO_DATA"))},
                             {"AERAO_Valor", V(a.campo("RCARB_VALBANCO"))},
                             {"AERAO_Motivo", QStringLiteral("ANULAÇÃO DE RECEITA NO CAIXA ")}});
                 });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresReceitas(RegistroGeradores &r) {
    r.registrar("RECEITA_ARRECADADA_BCO", RECEITA_ARRECADADA_BCO);
    r.registrar("RECEITA_ARRECADADA_OUTROS", RECEITA_ARRECADADA_OUTROS);
    r.registrar("ANULACAO_ESTORNO_REC_ARREC_BCO", ANULACAO_ESTORNO_REC_ARREC_BCO);
    r.registrar("ANULACAO_ESTORNO_REC_ARREC_OTR", ANULACAO_ESTORNO_REC_ARREC_OTR);
}

} // namespace qorb
