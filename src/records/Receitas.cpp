#include "Receitas.h"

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
// entries for which the level is distinct, and the grouping expression (bank files only).
struct NivelReceita {
    const char *codigo;
    const char *filtro;
    const char *grupo;
};
constexpr NivelReceita kNiveisReceita[] = {
    {" B.CODRE ", " AND SUBSTRING(B.CODRE FROM 12 FOR 2) <> '00' ", " B.CODRE "},
    {" SUBSTRING(B.CODRE FROM 1 FOR 11)||'00' ", " AND SUBSTRING(B.CODRE FROM 9 FOR 2) <> '00' ",
     " SUBSTRING(B.CODRE FROM 1 FOR 11) "},
    {" SUBSTRING(B.CODRE FROM 1 FOR 8)||'00.00' ", "  AND SUBSTRING(B.CODRE FROM 6 FOR 2) <> '00' ",
     " SUBSTRING(B.CODRE FROM 1 FOR 8) "},
    {" SUBSTRING(B.CODRE FROM 1 FOR 5)||'00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 5) "},
    {" SUBSTRING(B.CODRE FROM 1 FOR 3)||'0.00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 3) "},
    {" SUBSTRING(B.CODRE FROM 1 FOR 2)||'00.00.00.00' ", "  ", " SUBSTRING(B.CODRE FROM 1 FOR 2) "},
    {" SUBSTRING(B.CODRE FROM 1 FOR 1)||'000.00.00.00' ", "  ",
     " SUBSTRING(B.CODRE FROM 1 FOR 1) "},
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
} // namespace

void RECEITA_ARRECADADA_BCO(UAplic &a) {
    ChavesGravadas gravados;
    gerarArquivo(a, "RECEITA_ARRECADADA_BCO", kTabelaReceita,
                 porNivelDeReceita(a, {.mensal = kReceitaBancoBloco}, kReceitaBancoOrdem), true,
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
} // namespace

void RECEITA_ARRECADADA_OUTROS(UAplic &a) {
    gerarArquivo(a, "RECEITA_ARRECADADA_OUTROS", kTabelaReceita,
                 porNivelDeReceita(a, {.mensal = kReceitaCaixaBloco}, kReceitaCaixaOrdem), true,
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
} // namespace

void ANULACAO_ESTORNO_REC_ARREC_BCO(UAplic &a) {
    ChavesGravadas gravados;
    gerarArquivo(a, "ANULACAO_ESTORNO_REC_ARREC_BCO", kTabelaReceita,
                 porNivelDeReceita(a, {.mensal = kAnulacaoBancoBloco}, kAnulacaoBancoOrdem), true,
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
} // namespace

void ANULACAO_ESTORNO_REC_ARREC_OTR(UAplic &a) {
    gerarArquivo(a, "ANULACAO_ESTORNO_REC_ARREC_OTR", kTabelaReceita,
                 porNivelDeReceita(a, {.mensal = kAnulacaoCaixaBloco}, kAnulacaoCaixaOrdem), true,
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
