#include "Tesouraria.h"

#include "Equivalentes.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kMovimentoBanco01{"MOVIMENTO_BANCO", 1, "Codigo do Banco não pode ser vazio"};
const Regra kMovimentoBanco02{"MOVIMENTO_BANCO", 2,
                              "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"};
const Regra kMovimentoBanco03{"MOVIMENTO_BANCO", 3, "Codigo do Agência não pode ser vazio"};
const Regra kTransferenciaBancaria01{"TRANSFERENCIA_BANCARIA", 1,
                                     "Codigo do Banco não pode ser vazio"};
const Regra kTransferenciaBancaria02{
    "TRANSFERENCIA_BANCARIA", 2, "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"};
const Regra kTransferenciaBancaria03{"TRANSFERENCIA_BANCARIA", 3,
                                     "Codigo do Agência de origem não pode ser vazio"};
const Regra kTransferenciaBancaria04{"TRANSFERENCIA_BANCARIA", 4,
                                     "Codigo do Agência de destino não pode ser vazio"};
const Regra kTransferenciaFinanceiraRlzd01{"TRANSFERENCIA_FINANCEIRA_RLZD", 1,
                                           "Codigo da Entidade(TCE MT) não foi encontrado"};
} // namespace

namespace {

constexpr char kTabelaBancos[] = "banco";
constexpr char kResolverConta[] = "Módulo Contas > Conta Corrente > Manutenção";

qint64 g_ultimoSequencialConciliacao = -1;

} // namespace

// ---------------------------------------------------------------- MOVIMENTO_CAIXA

namespace {
// Mensal: the month's debits and credits of the court cash accounts in the journal.
constexpr char kCaixaMensal[] =
    R"sql(SELECT A.UG AS EMPRESA, SUM(A.DEBIT) AS MOVBC_VALDEBITO, SUM(A.CREDI) AS MOVBC_VALCREDITO, SUM(A.DEBIT) - SUM(A.CREDI) AS MOVBC_SALDO FROM CONDIA_TCE A WHERE A.BALCO LIKE '11111%' AND EXTRACT(YEAR FROM A.DATAE) <= (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(MONTH FROM A.DATAE) = '{Mes}' GROUP BY A.UG,A.BALCO )sql";
// Carga Inicial: the opening balance (credit minus debit) of the cash-type accounts.
constexpr char kCaixaCarga[] =
    R"sql(SELECT B.EMPRESA, 0 AS MOVBC_VALDEBITO, 0 AS MOVBC_VALCREDITO, SUM(A.CREDI) - SUM(A.DEBIT) AS MOVBC_SALDO FROM ORDCAI A INNER JOIN DESCON B ON B.CONTA = A.CONTA WHERE A.DTLAN = '01.01.'||(SELECT CADCLI.MEXER FROM CADCLI) AND B.BALCO_TCE LIKE '11111%' GROUP BY B.EMPRESA )sql";
} // namespace

void MOVIMENTO_CAIXA(UAplic &a) {
    gerarArquivo(a, "MOVIMENTO_CAIXA", kTabelaBancos,
                 sqlDoTipo(a, {.cargaInicial = kCaixaCarga, .mensal = kCaixaMensal}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds,
                            {{"MOVCX_MesReferencia", mensal(a) ? a.Mes() : QStringLiteral("99")},
                             {"MOVCX_ValDebito", V(a.campo("MOVBC_VALDEBITO"))},
                             {"MOVCX_ValCredito", V(a.campo("MOVBC_VALCREDITO"))},
                             {"MOVCX_Saldo", V(a.campo("MOVBC_SALDO"))}});
                 });
}

// ---------------------------------------------------------------- MOVIMENTO_BANCO

namespace {
// Mensal: every non-cash account with entries; the month's debits and credits and the balance
// (credit minus debit) of the entries up to the month.
constexpr char kBancoMensal[] =
    R"sql(SELECT B.EMPRESA AS EMPRESA,B.BANCO as BCO_CODIGO,  B.AGENCIA AS AGN_CODIGO,  CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE A.CONTA END AS CCBCO_NUMERO, CASE  WHEN B.BALCO LIKE '3114%' THEN '1'  WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4'   ELSE '3'  END AS CCBCO_TIPO, (select cast(coalesce(sum(z.debit),0) as numeric(14,2)) from ORDCAI z where Z.CONTA = A.CONTA  and EXTRACT(MONTH FROM z.DTLAN) = '{Mes}' ) AS MOVBC_VALDEBITO, (select cast(coalesce(sum(z.CREDI),0) as numeric(14,2)) from ORDCAI z where Z.CONTA = A.CONTA  and EXTRACT(MONTH FROM z.DTLAN) = '{Mes}' ) AS MOVBC_VALCREDITO, (select cast(coalesce(sum(z.CREDI) - sum(z.DEBIT),0) as numeric(14,2)) from ORDCAI z where Z.CONTA = A.CONTA  and EXTRACT(MONTH FROM z.DTLAN) <= '{Mes}' ) as MOVBC_SALDO FROM ORDCAI A INNER JOIN DESCON B ON B.CONTA = A.CONTA  WHERE B.BALCO NOT LIKE '3111%'  GROUP BY B.EMPRESA,B.BANCO, B.AGENCIA, A.CONTA, B.CONTAC, B.BALCO)sql";
// Carga Inicial: the same accounts with the balance of the entries dated 1 January.
constexpr char kBancoCarga[] =
    R"sql(SELECT B.EMPRESA AS EMPRESA,B.BANCO as BCO_CODIGO,  B.AGENCIA AS AGN_CODIGO,  CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE A.CONTA END AS CCBCO_NUMERO, CASE  WHEN B.BALCO LIKE '3114%' THEN '1'  WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4'   ELSE '3'  END AS CCBCO_TIPO, (0) AS MOVBC_VALDEBITO, (0) AS MOVBC_VALCREDITO, (select cast(coalesce(sum(z.CREDI) - sum(z.DEBIT),0) as numeric(14,2)) from ORDCAI z where Z.CONTA = A.CONTA  and z.DTLAN = '01.01.{Ano}') as MOVBC_SALDO FROM ORDCAI A INNER JOIN DESCON B ON B.CONTA = A.CONTA  WHERE B.BALCO NOT LIKE '3111%'  GROUP BY B.EMPRESA,B.BANCO, B.AGENCIA, A.CONTA, B.CONTAC, B.BALCO)sql";
// The same rows, reading the ledger once: the court's statement reads every entry of the ledger
// to find the accounts with entries, and then, per account, its entries three times (the month's
// debits, its credits, the balance up to the month). The equivalent sums each account's entries
// in one pass, each sum over the entries its subquery takes (the month's, or those up to the
// month); a sum over no value is null, as the subquery's, before the same COALESCE and CAST. The
// accounts are those with entries, grouped by the court's keys (one group per account, the
// account being DESCON's key), so the rows come in the court's order.
constexpr char kBancoMensalNumaLeitura[] =
    R"sql(SELECT B.EMPRESA AS EMPRESA,B.BANCO as BCO_CODIGO,  B.AGENCIA AS AGN_CODIGO,  CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE S.CONTA END AS CCBCO_NUMERO, CASE  WHEN B.BALCO LIKE '3114%' THEN '1'  WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4'   ELSE '3'  END AS CCBCO_TIPO, cast(coalesce(S.DEBITO,0) as numeric(14,2)) AS MOVBC_VALDEBITO, cast(coalesce(S.CREDITO,0) as numeric(14,2)) AS MOVBC_VALCREDITO, cast(coalesce(S.CREDITO_ATE - S.DEBITO_ATE,0) as numeric(14,2)) as MOVBC_SALDO FROM (SELECT Z.CONTA, SUM(CASE WHEN EXTRACT(MONTH FROM Z.DTLAN) = '{Mes}' THEN Z.DEBIT END) AS DEBITO, SUM(CASE WHEN EXTRACT(MONTH FROM Z.DTLAN) = '{Mes}' THEN Z.CREDI END) AS CREDITO, SUM(CASE WHEN EXTRACT(MONTH FROM Z.DTLAN) <= '{Mes}' THEN Z.CREDI END) AS CREDITO_ATE, SUM(CASE WHEN EXTRACT(MONTH FROM Z.DTLAN) <= '{Mes}' THEN Z.DEBIT END) AS DEBITO_ATE FROM ORDCAI Z GROUP BY Z.CONTA) S INNER JOIN DESCON B ON B.CONTA = S.CONTA  WHERE B.BALCO NOT LIKE '3111%'  GROUP BY B.EMPRESA,B.BANCO, B.AGENCIA, S.CONTA, B.CONTAC, B.BALCO, S.DEBITO, S.CREDITO, S.CREDITO_ATE, S.DEBITO_ATE)sql";

QString movimentoBanco(const UAplic &a) {
    const QString doTribunal = sqlDoTipo(a, {.cargaInicial = kBancoCarga, .mensal = kBancoMensal});
    return mensal(a) ? enviarEquivalente(doTribunal, preencher(a, kBancoMensalNumaLeitura))
                     : doTribunal;
}
} // namespace

void MOVIMENTO_BANCO(UAplic &a) {
    gerarArquivo(
        a, "MOVIMENTO_BANCO", kTabelaBancos, movimentoBanco(a), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString banco = S(a.campo("BCO_CODIGO"), 3);
            if (vazio(banco))
                erro(a, kMovimentoBanco01, QStringLiteral("Codigo do Banco não pode ser vazio"),
                     kResolverConta);
            else if (!bancoNoAplic(a, a.campo("BCO_CODIGO")))
                erro(a, kMovimentoBanco02,
                     QStringLiteral("Codigo do Banco não encontrado nas Tabela de Bancos do Aplic"),
                     kResolverConta);
            const QString agencia = S(a.campo("AGN_CODIGO"), 10);
            if (vazio(agencia))
                erro(a, kMovimentoBanco03, QStringLiteral("Codigo do Agência não pode ser vazio"),
                     kResolverConta);
            gravar(ds, {{"BCO_Codigo", banco},
                        {"AGN_Codigo", agencia},
                        {"CCBCO_Numero", S(a.campo("CCBCO_NUMERO"), 16)},
                        {"CCBCO_Tipo", QStringLiteral("3")},
                        {"MOVBC_MesReferencia", mensal(a) ? a.Mes() : QStringLiteral("99")},
                        {"MOVBC_ValDebito", V(a.campo("MOVBC_VALDEBITO"))},
                        {"MOVBC_ValCredito", V(a.campo("MOVBC_VALCREDITO"))},
                        {"MOVBC_Saldo", V(a.campo("MOVBC_SALDO"))}});
        });
}

// ---------------------------------------------------------------- TRANSFERENCIA_BANCARIA

namespace {
// Transfers of the month between two non-cash accounts, summed per transfer number, accounts and
// date.
constexpr char kTransferencia[] =
    R"sql(SELECT   A.NTRANSF,   ORIG.EMPRESA,    ORIG.BANCO AS BCO_CODIGOORIGEM,   ORIG.AGENCIA AS AGN_CODIGOORIGEM,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN ORIG.CONTAC     ELSE A.CONTAORIGEM   END AS CCBCO_NUMEROORIGEM,   CASE     WHEN ORIG.BALCO LIKE '3114%' THEN '1'     WHEN (ORIG.BALCO LIKE '3112%' OR (ORIG.BALCO LIKE '3113%')) THEN '3'     WHEN ORIG.BALCO LIKE '3121%' THEN '4'      ELSE '3'   END AS CCBCO_TIPOORIGEM,   DEST.BANCO AS BCO_CODIGODESTINO,   DEST.AGENCIA AS AGN_CODIGODESTINO,   CASE     WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN DEST.CONTAC     ELSE A.CONTADESTINO   END CCBCO_NUMERODESTINO,   CASE     WHEN DEST.BALCO LIKE '3114%' THEN '1'     WHEN (DEST.BALCO LIKE '3112%' OR (DEST.BALCO LIKE '3113%')) THEN '3'     WHEN DEST.BALCO LIKE '3121%' THEN '4'      ELSE '3'   END AS CCBCO_TIPODESTINO,   A.DTLAN AS TBANC_DATA,   SUM(A.VALOR) AS TBANC_VALOR,   'TRANSFERENCIA ENTRE CONTAS ' AS TBANC_MOTIVO FROM   TRANSFERENCIA A   INNER JOIN DESCON DEST ON DEST.CONTA = A.CONTADESTINO   INNER JOIN DESCON ORIG ON ORIG.CONTA = A.CONTAORIGEM WHERE   NOT DEST.BALCO LIKE '3111%'   AND NOT ORIG.BALCO LIKE '3111%'   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY 1,2,3,4,5,6,7,8,9,10,11, A.CONTAORIGEM, A.CONTADESTINO, ORIG.CONTAC, DEST.CONTAC ORDER BY 1,2,3,4,5,6,7,8,9,10,11  )sql";

// The bank of one side of a transfer: empty, or missing from the court bank table.
void verificaBancoTransferencia(UAplic &a, const QString &banco, const QString &conta) {
    if (vazio(banco))
        erro(a, kTransferenciaBancaria01,
             "Codigo do Banco não pode ser vazio (Conta: " + conta + ")", kResolverConta);
    else if (!bancoNoAplic(a, banco))
        erro(a, kTransferenciaBancaria02,
             "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic (Conta: " + conta + ")",
             kResolverConta);
}
} // namespace

void TRANSFERENCIA_BANCARIA(UAplic &a) {
    gerarArquivo(a, "TRANSFERENCIA_BANCARIA", kTabelaBancos,
                 sqlDoTipo(a, {.mensal = kTransferencia}), true, [](UAplic &a, RecordDataset &ds) {
                     const QString contaOrigem = a.campo("CCBCO_NUMEROORIGEM");
                     const QString contaDestino = a.campo("CCBCO_NUMERODESTINO");
                     verificaBancoTransferencia(a, a.campo("BCO_CODIGOORIGEM"), contaOrigem);
                     if (OnlyDigit(a.campo("AGN_CODIGOORIGEM")).isEmpty())
                         erro(a, kTransferenciaBancaria03,
                              QStringLiteral("Codigo do Agência não pode ser vazio"),
                              QString::fromUtf8(kResolverConta) + " (Conta: " + contaOrigem + ")");
                     verificaBancoTransferencia(a, a.campo("BCO_CODIGODESTINO"), contaDestino);
                     if (OnlyDigit(a.campo("AGN_CODIGODESTINO")).isEmpty())
                         erro(a, kTransferenciaBancaria04,
                              "Codigo do Agência não pode ser vazio  (Conta: " + contaDestino + ")",
                              kResolverConta);
                     gravar(ds, {{"BCO_CodigoOrigem", S(a.campo("BCO_CODIGOORIGEM"), 3)},
                                 {"AGN_CodigoOrigem", S(a.campo("AGN_CODIGOORIGEM"), 10)},
                                 {"CCBCO_NumeroOrigem", S(contaOrigem, 16)},
                                 {"CCBCO_TipoOrigem", QStringLiteral("3")},
                                 {"BCO_CodigoDestino", S(a.campo("BCO_CODIGODESTINO"), 3)},
                                 {"AGN_CodigoDestino", S(a.campo("AGN_CODIGODESTINO"), 10)},
                                 {"CCBCO_NumeroDestino", S(contaDestino, 16)},
                                 {"CCBCO_TipoDestino", QStringLiteral("3")},
                                 {"TBANC_Data", S(a.campo("TBANC_DATA"), 10)},
                                 {"TBANC_NumSequencial", a.campo("NTRANSF")},
                                 {"TBANC_Valor", V(a.campo("TBANC_VALOR"))},
                                 {"TBANC_Motivo", S(a.campo("TBANC_MOTIVO"), 255)}});
                 });
}

// ---------------------------------------------------------------- TRANSFERENCIA_FINANCEIRA_RLZD

namespace {
// The transfers of the month that the entity sent (type 1, counterpart the receiving entity);
// the received ones (type 2) are the same block turned round.
constexpr char kTransfEntidadeEnviadas[] =
    R"sql(SELECT   A.ENTIDADEORIGEM,   A.ENTIDADEDESTINO,   CAST(1 AS INTEGER) AS TTRF_TIPO,   A.DTLAN AS TRFREAL_DATA,  C.COD_TCE AS TRFREAL_COD_ENTIDADE,   A.TRANSFENTIDADE AS TRFREAL_NUMSEQUENCIAL,   A.VALOR AS TRFREAL_VALOR,   A.HISTO AS TRFREAL_Finalidade,   CAST(CASE     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 01 THEN EXTRACT(YEAR FROM A.DTLAN)||'/01'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 02 THEN EXTRACT(YEAR FROM A.DTLAN)||'/02'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 03 THEN EXTRACT(YEAR FROM A.DTLAN)||'/03'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 04 THEN EXTRACT(YEAR FROM A.DTLAN)||'/04'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 05 THEN EXTRACT(YEAR FROM A.DTLAN)||'/05'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 06 THEN EXTRACT(YEAR FROM A.DTLAN)||'/06'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 07 THEN EXTRACT(YEAR FROM A.DTLAN)||'/07'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 08 THEN EXTRACT(YEAR FROM A.DTLAN)||'/08'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 09 THEN EXTRACT(YEAR FROM A.DTLAN)||'/09'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 10 THEN EXTRACT(YEAR FROM A.DTLAN)||'/10'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 11 THEN EXTRACT(YEAR FROM A.DTLAN)||'/11'     WHEN CAST(EXTRACT(MONTH FROM A.DTLAN) AS INTEGER) = 12 THEN EXTRACT(YEAR FROM A.DTLAN)||'/12'   END AS VARCHAR(7)) AS TRFREAL_COMPETENCIA FROM   TRANSFENTIDADE A   INNER JOIN TABEMPRESA B ON B.EMPRESA = A.ENTIDADEORIGEM   INNER JOIN TABEMPRESA C ON C.EMPRESA = A.ENTIDADEDESTINO WHERE A.ENTIDADEORIGEM = '{Entidade}'   AND EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)   AND A.VALOR > 0)sql";

QString transferenciasEntreEntidades() {
    QString recebidas = QString::fromUtf8(kTransfEntidadeEnviadas);
    recebidas.replace(QStringLiteral("CAST(1 AS INTEGER) AS TTRF_TIPO"),
                      QStringLiteral("CAST(2 AS INTEGER) AS TTRF_TIPO"));
    recebidas.replace(QStringLiteral("C.COD_TCE AS TRFREAL_COD_ENTIDADE"),
                      QStringLiteral("B.COD_TCE AS TRFREAL_COD_ENTIDADE"));
    recebidas.replace(QStringLiteral("WHERE A.ENTIDADEORIGEM = '{Entidade}'"),
                      QStringLiteral("WHERE A.ENTIDADEDESTINO = '{Entidade}'"));
    return QString::fromUtf8(kTransfEntidadeEnviadas) + QStringLiteral("  UNION ALL ") + recebidas;
}
} // namespace

void TRANSFERENCIA_FINANCEIRA_RLZD(UAplic &a) {
    static const QByteArray mensalRlzd = transferenciasEntreEntidades().toUtf8();
    gerarArquivo(a, "TRANSFERENCIA_FINANCEIRA_RLZD",
                 sqlDoTipo(a, {.mensal = mensalRlzd.constData()}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     if (vazio(a.campo("TRFREAL_COD_ENTIDADE")))
                         erro(a, kTransferenciaFinanceiraRlzd01,
                              "Codigo da Entidade(TCE MT) não foi encontrado (Entidade QORB: " +
                                  a.campo("ENTIDADEDESTINO") + ")",
                              QStringLiteral("Módulo TCE-MT > Configurações > Entidade"));
                     gravar(ds, {{"TTRF_Tipo", S(a.campo("TTRF_TIPO"), 1)},
                                 {"TRFREAL_Data", D(a.campo("TRFREAL_DATA"))},
                                 {"TRFREAL_Cod_Entidade", S(a.campo("TRFREAL_COD_ENTIDADE"), 7)},
                                 {"TRFREAL_NumSequencial", I(a.campo("TRFREAL_NUMSEQUENCIAL"))},
                                 {"TRFREAL_Finalidade", S(a.campo("TRFREAL_Finalidade"), 255)},
                                 {"TRFREAL_Valor", V(a.campo("TRFREAL_VALOR"))},
                                 {"TRFREAL_Competencia", S(a.campo("TRFREAL_COMPETENCIA"), 7)}});
                 });
}

// ---------------------------------------------------------------- TRANSFERENCIA_FINANCEIRA_PRVST

namespace {
// The schedule of every entity: type 1 still to pass on, 2 otherwise.
constexpr char kTransfPrevista[] =
    R"sql(SELECT   CASE     WHEN A.STATUS = 'À REPASSAR' THEN 1     ELSE 2   END AS TTRF_TIPO,   B.COD_TCE AS TRFPREV_COD_ENTIDADE,   A.TOTAL AS TRFPREV_VALOR FROM   CROTRAN A   INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA )sql";
} // namespace

void TRANSFERENCIA_FINANCEIRA_PRVST(UAplic &a) {
    gerarArquivo(a, "TRANSFERENCIA_FINANCEIRA_PRVST", sqlDoTipo(a, {.orcamento = kTransfPrevista}),
                 false, [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"TTRF_Tipo", S(a.campo("TTRF_TIPO"), 1)},
                                 {"TRFPREV_Cod_Entidade", S(a.campo("TRFPREV_COD_ENTIDADE"), 7)},
                                 {"TRFPREV_Valor", V(a.campo("TRFPREV_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- CONCILIACAO_BANCARIA

namespace {
// The reconciliation items that CONCILIA returns at the reference date for the non-cash accounts
// opened by then: items of groups 1 and 4 (credit minus debit), 2 and 3 (debit minus credit),
// 0 and 5 with movement (debit minus credit), and every 0 and 5 item with its balance, dated by
// its own date in the exercise year and otherwise by a fixed date.
constexpr char kConciliacaoMensal[] =
    R"sql(SELECT B.EMPRESA,  CAST(A.DTLAN AS DATE) AS CNBCO_DATA,  CASE  WHEN A.GRUPO = '0' THEN '1' WHEN A.GRUPO = '1' THEN '2' WHEN A.GRUPO = '2' THEN '4' WHEN A.GRUPO = '3' THEN '5' WHEN A.GRUPO = '4' THEN '3' WHEN A.GRUPO = '5' THEN '6' END AS CNBCO_TIPOOCORRENCIA,  CASE  WHEN A.GRUPO IN ('1','2','3','4') THEN COALESCE(A.CHEQN,'0') END AS CNBCO_NUMERODOCUMENTO,  '1' AS CNBCO_TIPODOCUMENTO,  (CAST(coalesce(A.credi,0) AS NUMERIC(18,2)) - CAST(coalesce(A.debit,0) AS NUMERIC(18,2))) AS CNBCO_VALOR, B.BANCO AS BCO_CODIGO,  B.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE A.CONTA END AS CCBCO_NUMERO, CASE WHEN B.BALCO LIKE '3114%' THEN '1'  WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4' ELSE '3'  END AS CCBCO_TIPO, A.NOME AS CNBCO_DESCRICAO  FROM CONCILIA('{Dia}.{Mes}.{Ano}') A INNER JOIN DESCON B ON B.CONTA = A.CONTA  WHERE B.BALCO NOT LIKE '3111%'   AND  B.DTLAN <='{Dia}.{Mes}.{Ano}' AND A.GRUPO IN (1,4) AND (coalesce(A.DEBIT,0) <> 0 or coalesce(A.CREDI,0) <> 0 )  union all  SELECT B.EMPRESA,  CAST(A.DTLAN AS DATE) AS CNBCO_DATA,  CASE  WHEN A.GRUPO = '0' THEN '1' WHEN A.GRUPO = '1' THEN '2' WHEN A.GRUPO = '2' THEN '4' WHEN A.GRUPO = '3' THEN '5' WHEN A.GRUPO = '4' THEN '3' WHEN A.GRUPO = '5' THEN '6' END AS CNBCO_TIPOOCORRENCIA,  CASE  WHEN A.GRUPO IN ('1','2','3','4') THEN COALESCE(A.CHEQN,'0')  END AS CNBCO_NUMERODOCUMENTO,  '1' AS CNBCO_TIPODOCUMENTO,  (CAST(coalesce(A.debit,0) AS NUMERIC(18,2)) - CAST(coalesce(A.credi,0) AS NUMERIC(18,2))) AS CNBCO_VALOR, B.BANCO AS BCO_CODIGO,  B.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE A.CONTA END AS CCBCO_NUMERO, CASE  WHEN B.BALCO LIKE '3114%' THEN '1'  WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4' ELSE '3'  END AS CCBCO_TIPO, A.NOME AS CNBCO_DESCRICAO  FROM CONCILIA('{Dia}.{Mes}.{Ano}') A INNER JOIN DESCON B ON B.CONTA = A.CONTA  WHERE B.BALCO NOT LIKE '3111%'  AND  B.DTLAN <= '{Dia}.{Mes}.{Ano}'  AND A.GRUPO IN (2,3) AND (coalesce(A.DEBIT,0) <> 0 or coalesce(A.CREDI,0) <> 0 )  UNION ALL  SELECT B.EMPRESA, CAST(A.DTLAN AS DATE) AS CNBCO_DATA,  CASE WHEN A.GRUPO = '0' THEN '1' WHEN A.GRUPO = '1' THEN '2' WHEN A.GRUPO = '2' THEN '4' WHEN A.GRUPO = '3' THEN '5' WHEN A.GRUPO = '4' THEN '3' WHEN A.GRUPO = '5' THEN '6' END AS CNBCO_TIPOOCORRENCIA,  CASE WHEN A.GRUPO IN ('1','2','3','4') THEN COALESCE(A.CHEQN,'0') END AS CNBCO_NUMERODOCUMENTO, '1' AS CNBCO_TIPODOCUMENTO,  (CAST(coalesce(A.DEBIT,0) AS NUMERIC(18,2)) - CAST(coalesce(A.CREDI,0) AS NUMERIC(18,2))) AS CNBCO_VALOR, B.BANCO AS BCO_CODIGO, B.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE A.CONTA END AS CCBCO_NUMERO, CASE WHEN B.BALCO LIKE '3114%' THEN '1' WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4' ELSE '3' END AS CCBCO_TIPO, A.NOME AS CNBCO_DESCRICAO  FROM CONCILIA('{Dia}.{Mes}.{Ano}') A INNER JOIN DESCON B ON B.CONTA = A.CONTA WHERE B.BALCO NOT LIKE '3111%' AND  B.DTLAN <= '{Dia}.{Mes}.{Ano}' AND A.GRUPO IN (0,5) AND (coalesce(A.DEBIT,0) <> 0 or coalesce(A.CREDI,0) <> 0 )  UNION ALL  SELECT B.EMPRESA, CAST(CASE WHEN EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) THEN A.DTLAN ELSE '31.01.{AnoAnterior}' END AS DATE) AS CNBCO_DATA, CASE WHEN A.GRUPO = '0' THEN '1' WHEN A.GRUPO = '1' THEN '2' WHEN A.GRUPO = '2' THEN '4' WHEN A.GRUPO = '3' THEN '5' WHEN A.GRUPO = '4' THEN '3' WHEN A.GRUPO = '5' THEN '6' END AS CNBCO_TIPOOCORRENCIA, CASE WHEN A.GRUPO IN ('1','2','3','4') THEN COALESCE(A.CHEQN,'0') END AS CNBCO_NUMERODOCUMENTO, '1' AS CNBCO_TIPODOCUMENTO, CAST(coalesce(A.SALDO,0) AS NUMERIC(18,2)) AS CNBCO_VALOR, B.BANCO AS BCO_CODIGO, B.AGENCIA AS AGN_CODIGO, CASE WHEN (SELECT CADCLI.TCEMT_CONTA FROM CADCLI) = 'C' THEN B.CONTAC ELSE A.CONTA END AS CCBCO_NUMERO, CASE WHEN B.BALCO LIKE '3114%' THEN '1' WHEN (B.BALCO LIKE '3112%' OR (B.BALCO LIKE '3113%')) THEN '3'  WHEN B.BALCO LIKE '3121%' THEN '4' ELSE '3' END AS CCBCO_TIPO, A.NOME AS CNBCO_DESCRICAO FROM CONCILIA('{Dia}.{Mes}.{Ano}') A INNER JOIN DESCON B ON B.CONTA = A.CONTA WHERE B.BALCO NOT LIKE '3111%' AND  B.DTLAN <= '{Dia}.{Mes}.{Ano}' AND A.GRUPO IN (0,5) ORDER BY 9,3,2)sql";

// Carga Inicial: the same on 1 January, which is also the fixed date.
QString conciliacaoCarga() {
    QString t = QString::fromUtf8(kConciliacaoMensal);
    t.replace(QStringLiteral("{Dia}.{Mes}.{Ano}"), QStringLiteral("01.01.{Ano}"));
    t.replace(QStringLiteral("31.01.{AnoAnterior}"), QStringLiteral("01.01.{Ano}"));
    return t;
}

// Whether the occurrence type is a balance (types 1 and 6: "1,6" holds it).
bool tipoSaldo(const QString &tipo) {
    return !tipo.isEmpty() && QStringLiteral("1,6").contains(tipo);
}
} // namespace

qint64 ultimoSequencialConciliacao() {
    return g_ultimoSequencialConciliacao;
}

void CONCILIACAO_BANCARIA(UAplic &a) {
    static const QByteArray carga = conciliacaoCarga().toUtf8();
    const QString anoAnterior = QString::number(a.Ano().toInt() - 1);
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = carga.constData(), .mensal = kConciliacaoMensal},
                  {{"AnoAnterior", anoAnterior}});
    // The counter goes on from the last number sent (the window's sequence box) in Mensal, from 0
    // in Carga Inicial.
    qint64 sequencia = mensal(a) ? OnlyDigit(a.opcoes().sequenciaConciliacao).toLongLong() : 0;
    // Through the run's lookups: a look at this generator ahead of its turn goes on to the
    // statement, which is then opened ahead as any other file's.
    const QString exercicio = a.clienteDaExecucao(QStringLiteral("MEXER"));
    gerarArquivo(a, "CONCILIACAO_BANCARIA", sql, true, [&](UAplic &a, RecordDataset &ds) {
        QString tipo = a.campo("CNBCO_TIPOOCORRENCIA");
        tipo.remove(QLatin1Char(' '));
        const QString dataItem = a.campo("CNBCO_DATA"); // dd/mm/yyyy
        QString data;
        if (tipoSaldo(tipo))
            data = mensal(a) ? PegaDia(a.Mes(), a.Ano()) + '/' + a.Mes() + '/' + a.Ano()
                             : "01/01/" + a.Ano();
        else if (!mensal(a))
            data = D(dataItem);
        else if (dataItem.mid(6, 4).toInt() < exercicio.toInt())
            data = "01/" + a.Mes() + '/' + a.Ano();
        else if (dataItem.mid(3, 2) == a.Mes())
            data = D(dataItem);
        else
            data = "01/" + a.Mes() + '/' + a.Ano();
        ++sequencia;
        g_ultimoSequencialConciliacao = sequencia;
        const QString ocorrencia = S(a.campo("CNBCO_TIPOOCORRENCIA"), 1);
        const bool documento = ocorrencia != QLatin1String("1") && ocorrencia != QLatin1String("6");
        gravar(ds, {{"CNBCO_Data", data},
                    {"CNBCO_Sequencial", QString::number(sequencia)},
                    {"CNBCO_TipoOcorrencia", ocorrencia},
                    {"CNBCO_TipoDocumento",
                     documento ? S(a.campo("CNBCO_TIPODOCUMENTO"), 1) : QString()},
                    {"CNBCO_NumeroDocumento",
                     documento ? S(a.campo("CNBCO_NUMERODOCUMENTO"), 20) : QString()},
                    {"CNBCO_Valor", V(a.campo("CNBCO_VALOR"))},
                    {"CNBCO_Descricao", S(a.campo("CNBCO_DESCRICAO"), 50)},
                    {"BCO_Codigo", S(a.campo("BCO_CODIGO"), 3)},
                    {"AGN_Codigo", S(a.campo("AGN_CODIGO"), 10)},
                    {"CCBCO_Numero", S(a.campo("CCBCO_NUMERO"), 16)},
                    {"CCBCO_Tipo", QStringLiteral("3")}});
    });
    // Set only in the file's own turn (each row sets it too): a look ahead ends at the statement
    // and leaves the counter as it is.
    g_ultimoSequencialConciliacao = sequencia;
}

// ---------------------------------------------------------------- registration

void registrarGeradoresTesouraria(RegistroGeradores &r) {
    r.registrar("MOVIMENTO_CAIXA", MOVIMENTO_CAIXA);
    r.registrar("MOVIMENTO_BANCO", MOVIMENTO_BANCO);
    r.registrar("TRANSFERENCIA_BANCARIA", TRANSFERENCIA_BANCARIA);
    r.registrar("TRANSFERENCIA_FINANCEIRA_RLZD", TRANSFERENCIA_FINANCEIRA_RLZD);
    r.registrar("TRANSFERENCIA_FINANCEIRA_PRVST", TRANSFERENCIA_FINANCEIRA_PRVST);
    r.registrar("CONCILIACAO_BANCARIA", CONCILIACAO_BANCARIA);
}

} // namespace qorb
