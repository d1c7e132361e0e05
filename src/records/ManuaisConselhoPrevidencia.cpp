// Municipal councils, their members and meetings, and the social-security regime: files made
// from the manual-entry tables TCEMT_CONS... and TCEMT_PREV...
#include "Funcoes.h"
#include "Leis.h"
#include "Manuais.h"
#include "RegrasValor.h"

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kMembroConselhoMunicipal01{
    "MEMBRO_CONSELHO_MUNICIPAL", 1,
    "Indicativo: Crie ou altere Arquivo confome solicitado pelo Aplic"};
const Regra kReuniaoConselhoMunicipal01{"REUNIAO_CONSELHO_MUNICIPAL", 1,
                                        "Indicativo: Arquivo da reunião não encontrado"};
} // namespace

namespace {

// The council a member or meeting belongs to, as the missing-attachment warnings name it.
QString conselhoDaLinha(const UAplic &a) {
    return "Tipo Conselho n.º: " + a.campo("TCMUNIC_CODIGO") +
           "Natureza Conselho n.º: " + a.campo("CMUNIC_NATUREZACODIGO") +
           "Data Inicio Conselho n.º: " + a.campo("CMUNIC_DATAINICIO");
}

} // namespace

// ---------------------------------------------------------------- CONSELHO_MUNICIPAL

namespace {
// Councils started in the month. The initial load sends the same statement (its month, 99,
// selects no council).
constexpr char kConselho[] =
    R"sql(SELECT   A.empresa,   SUBSTRING(A.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO,   SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO,   A.datainicio AS CMUNIC_DATAINICIO,   A.lei_numero, A.anolei FROM   TCEMT_CONSMUNIC A   INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE   EXTRACT(MONTH FROM A.DATAINICIO) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAINICIO) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void CONSELHO_MUNICIPAL(UAplic &a) {
    const QString sql = sqlDoTipo(a, {.cargaInicial = kConselho, .mensal = kConselho});
    gerarArquivo(a, "CONSELHO_MUNICIPAL", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        gravar(ds, {{"TCMUNIC_Codigo", S(a.campo("TCMUNIC_CODIGO"), 2)},
                    {"CMUNIC_NaturezaCodigo", S(a.campo("CMUNIC_NATUREZACODIGO"), 2)},
                    {"CMUNIC_DataInicio", D(a.campo("CMUNIC_DATAINICIO"))},
                    {"LEI_Numero", S(lei, 10)}});
    });
}

// ---------------------------------------------------------------- MEMBRO_CONSELHO_MUNICIPAL

namespace {
// Members of the councils started in the month (the initial load sends the same statement).
constexpr char kMembro[] =
    R"sql(SELECT A.empresa, SUBSTRING(A.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO, SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, A.datainicio AS CMUNIC_DATAINICIO, A.numdocumento  AS MCMUNIC_NUMDOCUMENTO, extract(year from a.DATAINICIO) as ano, A.CPF AS MCMUNIC_CPF, A.NOME AS MCMUNIC_NOME, SUBSTRING(A.tipo_membro FROM 1 FOR 1) AS MCMUNIC_TIPO, A.datavigencia AS MCMUNIC_DATAVIGENCIA, A.representatividade AS MCMUNIC_REPRESENTATIVIDADE, SUBSTRING(A.TIPODOCUMENTO FROM 1 FOR 1) AS MCMUNIC_TIPODOCUMENTO, A.datadocumento AS MCMUNIC_DATADOCUMENTO, case when SUBSTRING(A.TIPODOCUMENTO FROM 1 FOR 1) = '1' then 'DCM'||A.numdocumento||'.PDF' when SUBSTRING(A.TIPODOCUMENTO FROM 1 FOR 1) = '2' then 'PCM'||A.numdocumento||'.PDF' end as MCMUNIC_NomeArqTexto FROM TCEMT_CONSMEMBRO A WHERE EXTRACT(MONTH FROM A.DATAINICIO) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAINICIO) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void MEMBRO_CONSELHO_MUNICIPAL(UAplic &a) {
    const QString sql = sqlDoTipo(a, {.cargaInicial = kMembro, .mensal = kMembro});
    gerarArquivo(a, "MEMBRO_CONSELHO_MUNICIPAL", sql, true, [](UAplic &a, RecordDataset &ds) {
        // One attachment for every member of the run, numbered by the month.
        const QString pdf = "MCMUNIC_" + a.Ano() + a.Mes() + "_" + Z(a.Mes(), 5) + ".PDF";
        if (!existeNaPastaDoTipo(a, pdf))
            advertencia(a, kMembroConselhoMunicipal01,
                        "Indicativo: Crie ou altere Arquivo " + pdf +
                            " confome solicitado pelo Aplic",
                        conselhoDaLinha(a));
        gravar(ds, {{"TCMUNIC_Codigo", S(a.campo("TCMUNIC_CODIGO"), 2)},
                    {"CMUNIC_NaturezaCodigo", S(a.campo("CMUNIC_NATUREZACODIGO"), 2)},
                    {"CMUNIC_DataInicio", D(a.campo("CMUNIC_DATAINICIO"))},
                    {"MCMUNIC_NumDocumento",
                     Z(a.campo("MCMUNIC_NUMDOCUMENTO"), 11) + "/" + a.campo("ANO")},
                    {"MCMUNIC_CPF", S(a.campo("MCMUNIC_CPF"), 14)},
                    {"MCMUNIC_Nome", S(a.campo("MCMUNIC_NOME"), 50)},
                    {"MCMUNIC_Tipo", S(a.campo("MCMUNIC_TIPO"), 1)},
                    {"MCMUNIC_DataVigencia", S(a.campo("MCMUNIC_DATAVIGENCIA"), 10)},
                    {"MCMUNIC_Representatividade", S(a.campo("MCMUNIC_REPRESENTATIVIDADE"), 120)},
                    {"MCMUNIC_TipoDocumento", S(a.campo("MCMUNIC_TIPODOCUMENTO"), 1)},
                    {"MCMUNIC_DataDocumento", D(a.campo("MCMUNIC_DATADOCUMENTO"))},
                    {"MCMUNIC_NomeArqPDF", S(pdf, 24)}});
    });
}

// ---------------------------------------------------------------- REUNIAO_CONSELHO_MUNICIPAL

namespace {
// Meetings of the month.
constexpr char kReuniao[] =
    R"sql(SELECT A.EMPRESA, SUBSTRING(A.TIPO_CONSELHO FROM 1 FOR 2) AS TCMUNIC_CODIGO,SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS CMUNIC_NATUREZACODIGO, 0 as RCMUNIC_NumSequencial, A.datainicio AS CMUNIC_DATAINICIO, A.datareuniao AS RCMUNIC_DATA, SUBSTRING(A.TIPOREUNIAO FROM 1 FOR 1) AS RCMUNIC_TIPOREUNIAO FROM TCEMT_CONSREUNIAO A WHERE EXTRACT(MONTH FROM A.datareuniao) = '{Mes}' AND EXTRACT(YEAR FROM A.datareuniao) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void REUNIAO_CONSELHO_MUNICIPAL(UAplic &a) {
    gerarArquivo(a, "REUNIAO_CONSELHO_MUNICIPAL", sqlDoTipo(a, {.mensal = kReuniao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString pdf = anexoDaLinha(a, "RCMUNIC_");
                     if (!existeNaPastaDoTipo(a, pdf))
                         advertencia(a, kReuniaoConselhoMunicipal01,
                                     "Indicativo: Arquivo " + pdf + " não encontrado",
                                     conselhoDaLinha(a));
                     gravar(ds, {{"TCMUNIC_Codigo", S(a.campo("TCMUNIC_CODIGO"), 2)},
                                 {"CMUNIC_NaturezaCodigo", S(a.campo("CMUNIC_NATUREZACODIGO"), 2)},
                                 {"CMUNIC_DataInicio", D(a.campo("CMUNIC_DATAINICIO"))},
                                 {"RCMUNIC_Data", D(a.campo("RCMUNIC_DATA"))},
                                 {"RCMUNIC_TipoReuniao", S(a.campo("RCMUNIC_TIPOREUNIAO"), 1)},
                                 {"RCMUNIC_NomeArqPDF", S(pdf, 24)},
                                 {"RCMUNIC_NumSequencial", QStringLiteral("0")}});
                 });
}

// ---------------------------------------------------------------- PREVIDENCIA_BENEFICIO

namespace {
// The benefits and their laws, sent once a year, in January.
constexpr char kBeneficio[] =
    R"sql(SELECT   A.EMPRESA,  SUBSTRING(A.TIPOBENEFICIO FROM 1 FOR 2) AS PB_TIPOBENEFICIO,   A.LEI_NUMERO,   A.ANOLEI FROM   TCEMT_PREVBENEFICIO A )sql";
// The contribution rates and their laws, sent in January.
constexpr char kContribuicao[] =
    R"sql(SELECT   A.EMPRESA,  SUBSTRING(A.TIPOCONTRIBUICAO FROM 1 FOR 2) AS PC_TIPOCONTRIBUICAO,   A.LEI_NUMERO,   A.ANOLEI,   A.ALIQUOTA AS PC_ALIQUOTA FROM   TCEMT_PREVCONTRIBUICAO A)sql";

bool janeiro(const UAplic &a) {
    return a.Mes() == QLatin1String("01");
}
} // namespace

void PREVIDENCIA_BENEFICIO(UAplic &a) {
    if (!janeiro(a)) {
        arquivoSemRegistros(a, QStringLiteral("PREVIDENCIA_BENEFICIO"));
        return;
    }
    gerarArquivo(a, "PREVIDENCIA_BENEFICIO", sqlDoTipo(a, {.mensal = kBeneficio}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString lei = VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"),
                                                     true, a.campo("EMPRESA"));
                     gravar(ds, {{"PB_TipoBeneficio", S(a.campo("PB_TIPOBENEFICIO"), 2)},
                                 {"LEI_Numero", S(lei, 10)}});
                 });
}

void PREVIDENCIA_CONTRIBUICAO(UAplic &a) {
    if (!janeiro(a)) {
        arquivoSemRegistros(a, QStringLiteral("PREVIDENCIA_CONTRIBUICAO"));
        return;
    }
    gerarArquivo(a, "PREVIDENCIA_CONTRIBUICAO", sqlDoTipo(a, {.mensal = kContribuicao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString lei = VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"),
                                                     true, a.campo("EMPRESA"));
                     gravar(ds, {{"PC_TipoContribuicao", S(a.campo("PC_TIPOCONTRIBUICAO"), 1)},
                                 {"LEI_Numero", S(lei, 10)},
                                 {"PC_Aliquota", V(a.campo("PC_ALIQUOTA"))}});
                 });
}

// ---------------------------------------------------------------- PREVIDENCIA_FOLHA_SEGURADO

namespace {
// The insured payroll of the month (MES "03-Março"), whatever the year.
constexpr char kFolha[] =
    R"sql(SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO, SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS PFS_TIPOENTIDADE, SUBSTRING(A.TIPORFOLHA FROM 1 FOR 1) AS PFS_TIPOFOLHA, SUBSTRING(A.MES FROM 1 FOR 2) AS PFS_MESREFERENCIA, A.VALOR AS PFS_VALOR FROM TCEMT_PREVFOLHA A WHERE SUBSTRING(A.MES FROM 1 FOR 2) = '{Mes}')sql";
// The origin of the resources of the month, whatever the year.
constexpr char kRecurso[] =
    R"sql(SELECT A.EMPRESA, A.UGCODIGO AS UG_CODIGO,SUBSTRING(A.TIPOENTIDADE FROM 1 FOR 1) AS POR_TIPOENTIDADE, SUBSTRING(A.TIPORECURSO FROM 1 FOR 1) AS POR_TIPORECURSO, A.DATA AS POR_DATA, SUBSTRING(A.MES FROM 1 FOR 2) AS POR_MESREFERENCIA, A.VALOR AS POR_VALORRECURSO FROM TCEMT_PREVRECURSO A WHERE SUBSTRING(A.MES FROM 1 FOR 2) = '{Mes}')sql";
} // namespace

void PREVIDENCIA_FOLHA_SEGURADO(UAplic &a) {
    gerarArquivo(a, "PREVIDENCIA_FOLHA_SEGURADO", sqlDoTipo(a, {.mensal = kFolha}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"UG_Codigo", S(a.campo("UG_CODIGO"), 7)},
                                 {"PFS_TipoEntidade", I(a.campo("PFS_TIPOENTIDADE"))},
                                 {"PFS_TipoFolha", I(a.campo("PFS_TIPOFOLHA"))},
                                 {"PFS_MesReferencia", S(a.campo("PFS_MESREFERENCIA"), 2)},
                                 {"PFS_Valor", V(a.campo("PFS_VALOR"))}});
                 });
}

void PREVIDENCIA_ORIGEM_RECURSO(UAplic &a) {
    gerarArquivo(a, "PREVIDENCIA_ORIGEM_RECURSO", sqlDoTipo(a, {.mensal = kRecurso}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"UG_Codigo", S(a.campo("UG_CODIGO"), 7)},
                                 {"POR_TipoEntidade", I(a.campo("POR_TIPOENTIDADE"))},
                                 {"POR_TipoRecurso", I(a.campo("POR_TIPORECURSO"))},
                                 {"POR_Data", D(a.campo("POR_DATA"))},
                                 {"POR_MesReferencia", S(a.campo("POR_MESREFERENCIA"), 2)},
                                 {"POR_ValorRecurso", V(a.campo("POR_VALORRECURSO"))}});
                 });
}

} // namespace qorb
