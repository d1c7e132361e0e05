// The responsible officials: their register, activity periods, debt balances, declared assets
// and pay, from the manual-entry tables TCEMT_RESP, TCEMT_RESPATIV, TCEMT_RESPDIV, TCEMT_RESPBEM
// and TCEMT_REMRESP. The officials' files belong to no entity and run without its filter.
#include "Funcoes.h"
#include "Leis.h"
#include "Manuais.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kResponsavelPeriodoAtividade01{"RESPONSAVEL_PERIODO_ATIVIDADE", 1,
                                           "Arquivo referente a Matricula não encontrado"};
} // namespace

namespace {

// The responsibility type of accountants, the only officials whose CRC registration is sent.
// The type is a court code kept with or without its leading zero ("06" or "6").
bool contador(const QString &tipoResponsavel) {
    bool ok = false;
    return tipoResponsavel.trimmed().toInt(&ok) == 6 && ok;
}

} // namespace

// ---------------------------------------------------------------- RESPONSAVEL

namespace {
// Officials with an activity period dated in the month: one row per activity period of each.
constexpr char kResponsavel[] =
    R"sql(SELECT   A.PESS_MATRICULA,   B.TIPO_RESP,   A.RG AS RESP_RG,   A.CASADO AS RESP_CASADO,   A.CONJUGUE AS RESP_CONJUGUENOME,   A.CPFCONJUGUE AS RESP_CONJUGUECPF,   A.NOMEPAI AS RESP_NOMEPAI,   A.NOMEMAE AS RESP_NOMEMAE,   A.ENDERECO AS RESP_ENDERECO,   A.COMPLEMENTO AS RESP_COMPLEMENTO,   A.BAIRRO AS RESP_BAIRRO,   A.CEP AS RESP_CEP,   A.FONE AS RESP_FONE,   A.CELULAR AS RESP_CELFONE,   A.EMAIL AS RESP_EMAIL,   A.CRC AS RESP_NumCRC FROM   TCEMT_RESP A   LEFT JOIN TCEMT_RESPATIV B ON B.PESS_MATRICULA = A.PESS_MATRICULA WHERE   A.PESS_MATRICULA IN(     SELECT       Z.PESS_MATRICULA FROM TCEMT_RESPATIV Z     WHERE       EXTRACT(MONTH FROM Z.DATA_REF) = '{Mes}'       AND EXTRACT(YEAR FROM Z.DATA_REF) = (SELECT CADCLI.MEXER FROM CADCLI)   ))sql";
} // namespace

void RESPONSAVEL(UAplic &a) {
    gerarArquivo(a, "RESPONSAVEL", sqlDoTipo(a, {.mensal = kResponsavel}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"RESP_IdentificResponsavel", S(a.campo("PESS_MATRICULA"), 10)},
                                 {"RESP_RG", S(a.campo("RESP_RG"), 20)},
                                 {"RESP_Casado", S(a.campo("RESP_CASADO"), 1)},
                                 {"RESP_ConjugeNome", S(a.campo("RESP_CONJUGUENOME"), 60)},
                                 {"RESP_ConjugeCPF", S(a.campo("RESP_CONJUGUECPF"), 14)},
                                 {"RESP_NomePai", S(a.campo("RESP_NOMEPAI"), 60)},
                                 {"RESP_NomeMae", S(a.campo("RESP_NOMEMAE"), 60)},
                                 {"RESP_Endereco", S(a.campo("RESP_ENDERECO"), 50)},
                                 {"RESP_Complemento", S(a.campo("RESP_COMPLEMENTO"), 20)},
                                 {"RESP_Bairro", S(a.campo("RESP_BAIRRO"), 30)},
                                 {"RESP_CEP", S(a.campo("RESP_CEP"), 9)},
                                 {"RESP_Fone", S(a.campo("RESP_FONE"), 20)},
                                 {"RESP_CelFone", S(a.campo("RESP_CELFONE"), 20)},
                                 {"RESP_Email", S(a.campo("RESP_EMAIL"), 70)},
                                 {"RESP_IdentificTipo", QString()},
                                 {"RESP_NumCRC", contador(a.campo("TIPO_RESP"))
                                                     ? S(a.campo("RESP_NUMCRC"), 16)
                                                     : QString()}});
                 });
}

// ---------------------------------------------------------------- RESPONSAVEL_PERIODO_ATIVIDADE

namespace {
// Activity periods dated in the month.
constexpr char kPeriodo[] =
    R"sql(SELECT   A.PESS_MATRICULA,   A.TIPO_RESP AS TRESP_CODIGO,   A.TIPO_ATIV AS RESPPA_TIPO,   A.DATA_REF AS RESPPA_DATA,   A.ORG_CODIGO,   A.ORDENADOR AS RESPPA_ORDENADORDESPESA FROM   TCEMT_RESPATIV A WHERE   EXTRACT(MONTH FROM A.DATA_REF) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATA_REF) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void RESPONSAVEL_PERIODO_ATIVIDADE(UAplic &a) {
    gerarArquivo(a, "RESPONSAVEL_PERIODO_ATIVIDADE", sqlDoTipo(a, {.mensal = kPeriodo}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     // ORDENADOR holds "SIM" or "NÃO": only expense authorisers send an attachment.
                     const QString ordenador = S(a.campo("RESPPA_ORDENADORDESPESA"), 1);
                     QString pdf;
                     if (ordenador == QLatin1String("S")) {
                         pdf = anexoDaLinha(a, "RESPATIV_");
                         if (!existeNaPastaDoTipo(a, pdf))
                             advertencia(a, kResponsavelPeriodoAtividade01,
                                         "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                                             " referente a Matricula n.º   " +
                                             a.campo("PESS_MATRICULA") + " não encontrado",
                                         QString());
                     }
                     gravar(ds, {{"RESP_IdentificResponsavel", S(a.campo("PESS_MATRICULA"), 10)},
                                 {"TRESP_Codigo", S(a.campo("TRESP_CODIGO"), 2)},
                                 {"RESPPA_Tipo", S(a.campo("RESPPA_TIPO"), 1)},
                                 {"RESPPA_Data", D(a.campo("RESPPA_DATA"))},
                                 {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"RESPPA_OrdenadorDespesa", ordenador},
                                 {"RESPPA_NomeArqPDF", S(pdf, 23)}});
                 });
}

// ---------------------------------------------------------------- RESPONSAVEL_SALDO_DIVIDA

namespace {
// Debt balances dated in the month, with their activity period.
constexpr char kSaldoDivida[] =
    R"sql(SELECT B.PESS_MATRICULA, B.TIPO_RESP AS TRESP_CODIGO, B.TIPO_ATIV AS RESPPA_TIPO, B.DATA_REF AS RESPPA_DATA, B.ORG_CODIGO, A.CODIGO AS RSD_NUMSEQUENCIAL, A.DATASALDO AS RSD_DATASALDO, A.ORIGEM_DIVIDA AS RSD_DESCRICAOORIGEMDIVIDA, A.VALOR AS RSD_VALOR FROM TCEMT_RESPDIV A INNER JOIN TCEMT_RESPATIV B ON B.CODIGO = A.CODATIV WHERE EXTRACT(MONTH FROM A.DATASALDO) = '{Mes}' AND EXTRACT(YEAR FROM A.DATASALDO) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void RESPONSAVEL_SALDO_DIVIDA(UAplic &a) {
    gerarArquivo(
        a, "RESPONSAVEL_SALDO_DIVIDA", sqlDoTipo(a, {.mensal = kSaldoDivida}), false,
        [](UAplic &a, RecordDataset &ds) {
            gravar(ds, {{"RESP_IdentificResponsavel", S(a.campo("PESS_MATRICULA"), 10)},
                        {"TRESP_Codigo", S(a.campo("TRESP_CODIGO"), 2)},
                        {"RESPPA_Tipo", S(a.campo("RESPPA_TIPO"), 1)},
                        {"RESPPA_Data", D(a.campo("RESPPA_DATA"))},
                        {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"RSD_NumSequencial", I(a.campo("RSD_NUMSEQUENCIAL"))},
                        {"RSD_DataSaldo", D(a.campo("RSD_DATASALDO"))},
                        {"RSD_DescricaoOrigemDivida", S(a.campo("RSD_DESCRICAOORIGEMDIVIDA"), 256)},
                        {"RSD_Valor", V(a.campo("RSD_VALOR"))}});
        });
}

// ---------------------------------------------------------------- RESPONSAVEL_DECLARACAO_BEM

namespace {
// Asset declarations of the activity periods dated in the month; the seller or registry is a
// supplier.
constexpr char kDeclaracaoBem[] =
    R"sql(SELECT   B.PESS_MATRICULA,   B.TIPO_RESP AS TRESP_CODIGO,   B.TIPO_ATIV AS RESPPA_TIPO,   B.DATA_REF AS RESPPA_DATA,   B.ORG_CODIGO,   A.CODIGO AS RDB_NUMSEQUENCIAL,  A.DATA_DECL AS RDB_DATADECLARACAO,   A.TIPO_BEM AS BEM_CODIGO,   A.COMPL_BEM AS RDB_COMPLEMENTOBEM,   A.REG_CARTORIO AS RDB_NUMREGISTROCARTORIO,   A.CARTORIO AS RDB_CARTORIO,   A.ENDERECO AS RDB_ENDERECOCARTORIO,   A.DTAQUISICAO AS RDB_DATAAQUISICAO,   C.INSMF AS CG_IDENTIFICACAO,   A.VALOR AS RDB_VALOR FROM   TCEMT_RESPBEM A   INNER JOIN TCEMT_RESPATIV B ON B.CODIGO = A.CODATIV   INNER JOIN DESFOR C ON C.CODIF = A.CODIF WHERE   EXTRACT(MONTH FROM B.DATA_REF) = '{Mes}'   AND EXTRACT(YEAR FROM B.DATA_REF) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void RESPONSAVEL_DECLARACAO_BEM(UAplic &a) {
    gerarArquivo(a, "RESPONSAVEL_DECLARACAO_BEM", sqlDoTipo(a, {.mensal = kDeclaracaoBem}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds,
                            {{"RESP_IdentificResponsavel", S(a.campo("PESS_MATRICULA"), 10)},
                             {"TRESP_Codigo", S(a.campo("TRESP_CODIGO"), 2)},
                             {"RESPPA_Tipo", S(a.campo("RESPPA_TIPO"), 1)},
                             {"RESPPA_Data", D(a.campo("RESPPA_DATA"))},
                             {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                             {"RDB_NumSequencial", I(a.campo("RDB_NUMSEQUENCIAL"))},
                             {"RDB_DataDeclaracao", D(a.campo("RDB_DATADECLARACAO"))},
                             {"BEM_Codigo", I(a.campo("BEM_CODIGO"))},
                             {"RDB_ComplementoBem", S(a.campo("RDB_COMPLEMENTOBEM"), 256)},
                             {"RDB_NumRegistroCartorio", S(a.campo("RDB_NUMREGISTROCARTORIO"), 20)},
                             {"RDB_Cartorio", S(a.campo("RDB_CARTORIO"), 50)},
                             {"RDB_EnderecoCartorio", S(a.campo("RDB_ENDERECOCARTORIO"), 80)},
                             {"RDB_DataAquisicao", D(a.campo("RDB_DATAAQUISICAO"))},
                             {"CG_Identificacao", S(cpfCnpj(a.campo("CG_IDENTIFICACAO")), 20)},
                             {"RDB_Valor", V(a.campo("RDB_VALOR"))}});
                 });
}

// ---------------------------------------------------------------- REMUNERACAO_RESPONSAVEL

namespace {
// Carga Inicial: the pay rows of month 99 of the exercise.
constexpr char kRemuneracaoCarga[] =
    R"sql(select   a.empresa, a.lei as lei_numero, extract(year from a.dtlei) as anolei, a.tipo as TResp_Codigo,   a.dtvig as RMRESP_Data,   a.valor as RMRESP_ValorSubsidio from tcemt_remresp a where   a.mes = '99'   and a.ano = '{Ano}')sql";
// Mensal: the pay rows of the month.
constexpr char kRemuneracaoMensal[] =
    R"sql(select   a.empresa,   a.lei as lei_numero,   extract(year from a.dtlei) as anolei,   a.tipo as TResp_Codigo,   a.dtvig as RMRESP_Data,   a.valor as RMRESP_ValorSubsidio from   tcemt_remresp a where   a.mes = '{Mes}'   and a.ano = '{Ano}')sql";
} // namespace

void REMUNERACAO_RESPONSAVEL(UAplic &a) {
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kRemuneracaoCarga, .mensal = kRemuneracaoMensal});
    gerarArquivo(a, "REMUNERACAO_RESPONSAVEL", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        gravar(ds, {{"LEI_Numero", S(lei, 10)},
                    {"TRESP_Codigo", S(a.campo("TRESP_CODIGO"), 2)},
                    {"RMRESP_Data", D(a.campo("RMRESP_DATA"))},
                    {"RMRESP_ValSubsidio", V(a.campo("RMRESP_VALORSUBSIDIO"))}});
    });
}

} // namespace qorb
