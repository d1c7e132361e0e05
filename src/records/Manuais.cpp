#include "Manuais.h"

#include "ArquivoJustificativa.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "Leis.h"
#include "Messages.h"
#include "RegrasValor.h"

#include <QFile>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kLrfEstimativaImpacto01{"LRF_ESTIMATIVA_IMPACTO", 1,
                                    "Indicativo: Crie ou altere Arquivo confome solicitado pelo "
                                    "Aplic"};
const Regra kControleInternoNormas01{
    "CONTROLE_INTERNO_NORMAS", 1,
    "Arquivo referente ao texto de Controle Interno Normas não encontrado"};
const Regra kControleInternoPlano01{
    "CONTROLE_INTERNO_PLANO", 1,
    "Arquivo referente ao texto de Controle Interno Normas não encontrado"};
const Regra kLrfAudienciaPublica01{"LRF_AUDIENCIA_PUBLICA", 1,
                                   "Indicativo: Arquivo da audiência pública não encontrado"};
const Regra kJustificativaIlegivel{"JUSTIFICATIVA_NAO_ENVIO_DOC", 1,
                                   "Arquivo de justificativa ilegível ou fora da forma do Aplic: "
                                   "guardado com outro nome"};
} // namespace

QString anexoDaLinha(const UAplic &a, const char *prefixo) {
    return QLatin1String(prefixo) + a.Ano() + a.Mes() + QLatin1Char('_') + IntZero(5, a.RecNo()) +
           QStringLiteral(".PDF");
}

void arquivoSemRegistros(UAplic &a, const QString &arquivo) {
    a.setArqXML(arquivo.toUpper() + QStringLiteral(".XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(arquivo);
    a.Fecha_arq(0, ds);
}

// ---------------------------------------------------------------- LRF_AUDIENCIA_PUBLICA

namespace {
// Public hearings of the month held by the prefecture or the chamber.
constexpr char kAudiencia[] =
    R"sql(SELECT A.EMPRESA, A.lrfap_data, A.lrfap_exercicio, A.lrfap_quadrimestre, 'LRFAUD'||A.lrfap_exercicio||A.lrfap_quadrimestre||'.PDF' AS LRFAP_NOMEARQTEXTO FROM tcemt_lrf_audiencia A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE EXTRACT(MONTH FROM A.lrfap_data) = '{Mes}' AND EXTRACT(YEAR FROM A.lrfap_data) = (SELECT CADCLI.MEXER FROM CADCLI) AND B.TIPO IN (1,2))sql";
} // namespace

void LRF_AUDIENCIA_PUBLICA(UAplic &a) {
    gerarArquivo(a, "LRF_AUDIENCIA_PUBLICA", sqlDoTipo(a, {.mensal = kAudiencia}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString pdf = anexoDaLinha(a, "LAPUB_");
                     if (!existeNaPastaDoTipo(a, pdf))
                         advertencia(a, kLrfAudienciaPublica01,
                                     "Indicativo: Arquivo " + pdf + " não encontrado",
                                     "Data: " + a.campo("LRFAP_DATA") + " " +
                                         "Exercicio: " + a.campo("LRFAP_EXERCICIO") + " " +
                                         "Quadrimestre: " + a.campo("LRFAP_QUADRIMESTRE"));
                     gravar(ds, {{"LRFAP_Data", S(a.campo("LRFAP_DATA"), 10)},
                                 {"LRFAP_Exercicio", S(a.campo("LRFAP_EXERCICIO"), 4)},
                                 {"LRFAP_Quadrimestre", S(a.campo("LRFAP_QUADRIMESTRE"), 1)},
                                 {"LRFAP_NomeArqPDF", S(pdf, 22)}});
                 });
}

// ---------------------------------------------------------------- LRF_PUBLICACAO_ANEXOS

namespace {
// Fiscal reports published in the month; RREO is type 1, anything else 2; four-monthly
// periodicity is 1, anything else 2.
constexpr char kAnexos[] =
    R"sql(SELECT A.EMPRESA, a.lrfpa_exercicio, case when a.lrfpa_tipo = 'RREO' then '1' else '2' end as lrfpa_tipo, a.lrfpa_periodo, case when a.lrfpa_periodicidade = 'Quadrimestral' then '1' else '2' end as lrfpa_periodicidade, a.lrfpa_data, a.lrfpa_veiccomunicacao FROM tcemt_lrf_anexos A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA WHERE EXTRACT(MONTH FROM A.lrfpa_data) = '{Mes}' AND EXTRACT(YEAR FROM A.lrfpa_data) = (SELECT CADCLI.MEXER FROM CADCLI) AND B.TIPO IN (1,2))sql";
} // namespace

void LRF_PUBLICACAO_ANEXOS(UAplic &a) {
    gerarArquivo(a, "LRF_PUBLICACAO_ANEXOS", sqlDoTipo(a, {.mensal = kAnexos}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds,
                            {{"LRFPA_Exercicio", S(a.campo("LRFPA_EXERCICIO"), 4)},
                             {"LRFPA_Tipo", S(a.campo("LRFPA_TIPO"), 1)},
                             {"LRFPA_Periodo", S(a.campo("LRFPA_PERIODO"), 1)},
                             {"LRFPA_Periodicidade", S(a.campo("LRFPA_PERIODICIDADE"), 1)},
                             {"LRFPA_Data", D(a.campo("LRFPA_DATA"))},
                             {"LRFPA_VeicComunicacao", S(a.campo("LRFPA_VEICCOMUNICACAO"), 255)},
                             {"LRFPA_VersaoSimplificada", QString()}});
                 });
}

// ---------------------------------------------------------------- LRF_ESTIMATIVA_IMPACTO

namespace {
// Orçamento: estimates dated before the exercise year.
constexpr char kEstimativaOrcamento[] =
    R"sql(SELECT   A.CODIGO,   A.data,   A.entidade AS EMPRESA,   A.tipo,   A.declaracao,   A.ato FROM   tcemt_lrf_estimativa A WHERE   EXTRACT(YEAR FROM A.DATA) < (SELECT CADCLI.MEXER FROM CADCLI))sql";
// Mensal: estimates of the month.
constexpr char kEstimativaMensal[] =
    R"sql(SELECT   A.CODIGO, A.data,   A.entidade AS EMPRESA,   A.tipo,   A.declaracao,   A.ato FROM   tcemt_lrf_estimativa A WHERE   EXTRACT(MONTH FROM A.DATA) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATA) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void LRF_ESTIMATIVA_IMPACTO(UAplic &a) {
    const QString sql =
        sqlDoTipo(a, {.orcamento = kEstimativaOrcamento, .mensal = kEstimativaMensal});
    gerarArquivo(a, "LRF_ESTIMATIVA_IMPACTO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString pdf = "LRFEI_" + a.campo("CODIGO") + "_" + a.Mes() + "_" + a.Ano() + ".PDF";
        if (!existeNaPastaDoTipo(a, pdf))
            advertencia(a, kLrfEstimativaImpacto01,
                        "Indicativo: Crie ou altere Arquivo " + pdf +
                            " confome solicitado pelo Aplic",
                        QString());
        gravar(ds, {{"LRFEI_NumSequencial", I(a.campo("CODIGO"))},
                    {"LRFEI_Data", D(a.campo("DATA"))},
                    {"TIMPLRF_Codigo", I(a.campo("TIPO"))},
                    {"LRFEI_ExisteDeclaracao", S(a.campo("DECLARACAO"), 1)},
                    {"LRFEI_NomeArqPDF", S(pdf, 22)},
                    {"LRFEI_Ato", S(a.campo("ATO"), 255)}});
    });
}

// ---------------------------------------------------------------- LDO_ARF_PASSIVO_RISCOS

namespace {
// The guideline law of the plan register.
constexpr char kLeiLdo[] =
    R"sql(SELECT LEI, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV')sql";
// Every fiscal risk, of any entity.
constexpr char kRiscos[] =
    R"sql(SELECT   A.LEI,   A.tipo,   A.PASSIVO,   A.VALOR,   A.providencia FROM   TCEMT_LDORISCO A )sql";
} // namespace

void LDO_ARF_PASSIVO_RISCOS(UAplic &a) {
    a.setArqXML(QStringLiteral("LDO_ARF_PASSIVO_RISCOS.XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(u"LDO_ARF_PASSIVO_RISCOS");
    // Both statements go straight to the database: no entity filter, nothing on the SQL page.
    const Tabela ldo = DM().abrir(sqlDoTipo(a, {.orcamento = kLeiLdo}));
    QString lei;
    if (!ldo.vazia() && !vazio(ldo.texto(0, QStringLiteral("LEI"))))
        lei =
            numeroLei(ldo.texto(0, QStringLiteral("LEI")), ldo.texto(0, QStringLiteral("ANOLEI")));
    percorrer(a, DM().abrir(sqlDoTipo(a, {.orcamento = kRiscos})), [&](UAplic &a) {
        const QString tipo = a.campo("TIPO");
        gravar(ds, {{"LEI_Numero", S(lei, 10)},
                    {"TPC_Codigo", vazio(tipo) ? QString() : I(tipo)},
                    {"LARFPR_DescricaoPassivo", S(a.campo("PASSIVO"), 255)},
                    {"LARFPR_Valor", V(a.campo("VALOR"))},
                    {"LARFPR_DescricaoProvidencias", S(a.campo("PROVIDENCIA"), 255)}});
    });
    a.Fecha_arq(ds.rowCount(), ds);
}

// ---------------------------------------------------------------- CONSORCIO_MUNICIPIOS_INICIO

namespace {
// Carga Inicial: consortia started up to the exercise year and ending in it.
constexpr char kConsorcioInicioCarga[] =
    R"sql(SELECT A.EMPRESA, A.CODIGOMUNICIPIO AS CMI_CODIGOMUNICIPIO, A.DATAINICIO AS CMI_DATAINICIO FROM TCEMT_CONSORCIO A WHERE EXTRACT(YEAR FROM A.DATAINICIO) <= (SELECT CADCLI.MEXER FROM CADCLI) AND EXTRACT(YEAR FROM A.DATAFIM) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
// Mensal: consortia started in the month.
constexpr char kConsorcioInicioMensal[] =
    R"sql(SELECT A.EMPRESA, A.CODIGOMUNICIPIO AS CMI_CODIGOMUNICIPIO, A.DATAINICIO AS CMI_DATAINICIO FROM TCEMT_CONSORCIO A WHERE EXTRACT(MONTH FROM A.DATAINICIO) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAINICIO) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
// Consortia ended in the month.
constexpr char kConsorcioFim[] =
    R"sql(SELECT A.EMPRESA, A.CODIGOMUNICIPIO AS CMI_CODIGOMUNICIPIO, A.DATAINICIO AS CMI_DATAINICIO, A.DATAFIM AS CMF_DATAFIM FROM TCEMT_CONSORCIO A WHERE EXTRACT(MONTH FROM A.DATAFIM) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAFIM) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void CONSORCIO_MUNICIPIOS_INICIO(UAplic &a) {
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kConsorcioInicioCarga, .mensal = kConsorcioInicioMensal});
    gerarArquivo(a, "CONSORCIO_MUNICIPIOS_INICIO", sql, true, [](UAplic &a, RecordDataset &ds) {
        gravar(ds, {{"CMI_CodigoMunicipio", S(a.campo("CMI_CODIGOMUNICIPIO"), 6)},
                    {"CMI_DataInicio", D(a.campo("CMI_DATAINICIO"))}});
    });
}

void CONSORCIO_MUNICIPIOS_FIM(UAplic &a) {
    gerarArquivo(a, "CONSORCIO_MUNICIPIOS_FIM", sqlDoTipo(a, {.mensal = kConsorcioFim}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"CMI_CodigoMunicipio", S(a.campo("CMI_CODIGOMUNICIPIO"), 6)},
                                 {"CMI_DataInicio", D(a.campo("CMI_DATAINICIO"))},
                                 {"CMF_DataFim", D(a.campo("CMF_DATAFIM"))}});
                 });
}

// ---------------------------------------------------------------- CONTROLE_INTERNO_NORMAS

namespace {
// Carga Inicial: norms registered up to the first day of the exercise.
constexpr char kNormasCarga[] =
    R"sql(SELECT A.EMPRESA, A.CODIGO AS CIN_CODIGO, A.SADM AS CIN_SISTEMAADMINISTRATIVO, A.ASSUNTO AS CIN_ASSUNTONORMA FROM TCEMT_CINORMAS A WHERE A.DATA_CADASTRO <= '01.01.{Ano}')sql";
// Mensal: norms registered in the month.
constexpr char kNormasMensal[] =
    R"sql(SELECT A.EMPRESA, A.CODIGO AS CIN_CODIGO, A.SADM AS CIN_SISTEMAADMINISTRATIVO, A.ASSUNTO AS CIN_ASSUNTONORMA FROM TCEMT_CINORMAS A WHERE EXTRACT(MONTH FROM A.DATA_CADASTRO) = '{Mes}' AND EXTRACT(YEAR FROM A.DATA_CADASTRO) = '{Ano}' )sql";
} // namespace

void CONTROLE_INTERNO_NORMAS(UAplic &a) {
    const QString sql = sqlDoTipo(a, {.cargaInicial = kNormasCarga, .mensal = kNormasMensal});
    gerarArquivo(a, "CONTROLE_INTERNO_NORMAS", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString codigo = a.campo("CIN_CODIGO");
        const QString pdf = "CIN_" + a.Ano() + a.Mes() + "_" + Z(codigo, 5) + ".PDF";
        if (!existeNaPastaDoTipo(a, pdf))
            advertencia(a, kControleInternoNormas01,
                        "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                            " referente ao texto de Controle Interno Normas não encontrado "
                            "(Controle Interno Normas n.º " +
                            codigo + ")",
                        QString());
        gravar(ds, {{"CIN_Codigo", "SCI-" + Z(codigo, 6)},
                    {"CIN_SistemaAdministrativo", I(a.campo("CIN_SISTEMAADMINISTRATIVO"))},
                    {"CIN_AssuntoNorma", S(a.campo("CIN_ASSUNTONORMA"), 255)},
                    {"CIN_NomeArqPDF", S(pdf, 20)}});
    });
}

// ---------------------------------------------------------------- CONTROLE_INTERNO_PLANO

namespace {
// Carga Inicial: the plan's rows of month 99 of the exercise.
constexpr char kPlanoCarga[] =
    R"sql(SELECT A.EMPRESA, A.SADM AS CIN_SISTEMAADMINISTRATIVO, A.MES AS CIN_MESREFERENCIA, A.PERC AS CIN_PERCENTUALCONCLUSAO FROM TCEMT_CIPLANO A WHERE A.MES = '99' AND A.ANO = '{Ano}' )sql";
// Mensal: the plan's rows of the month.
constexpr char kPlanoMensal[] =
    R"sql(SELECT A.EMPRESA, A.SADM AS CIN_SISTEMAADMINISTRATIVO, A.MES AS CIN_MESREFERENCIA, A.PERC AS CIN_PERCENTUALCONCLUSAO FROM TCEMT_CIPLANO A WHERE A.MES = '{Mes}' AND A.ANO = '{Ano}' )sql";
} // namespace

void CONTROLE_INTERNO_PLANO(UAplic &a) {
    const QString sql = sqlDoTipo(a, {.cargaInicial = kPlanoCarga, .mensal = kPlanoMensal});
    gerarArquivo(a, "CONTROLE_INTERNO_PLANO", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString sistema = a.campo("CIN_SISTEMAADMINISTRATIVO");
        const QString pdf = "CIP_" + a.Ano() + a.Mes() + "_" + Z(sistema, 3) + ".PDF";
        if (!existeNaPastaDoTipo(a, pdf))
            advertencia(a, kControleInternoPlano01,
                        "Arquivo " + a.Caminho() + a.Pasta() + pdf +
                            " referente ao texto de Controle Interno Normas não encontrado "
                            "(Controle Interno Plano n.º " +
                            sistema + ")",
                        QString());
        gravar(ds, {{"CIP_SistemaAdministrativo", I(sistema)},
                    {"CIP_MesReferencia", S(a.campo("CIN_MESREFERENCIA"), 2)},
                    {"CIP_PercentualConclusao", V(a.campo("CIN_PERCENTUALCONCLUSAO"))},
                    {"CIP_NomeArqPDF", S(pdf, 20)}});
    });
}

// ---------------------------------------------------------------- CONTROLE_INTERNO_SCI

namespace {
// Carga Inicial: the system's row of month 99 of the exercise.
constexpr char kSciCarga[] =
    R"sql(SELECT   A.EMPRESA, A.MES AS CIN_MES, SUBSTRING(A.implantado FROM 1 FOR 1) AS CIN_SCIIMPLANTADOLEI,   A.ORGAO AS CIN_UCIORGAOCENTRAL, A.lei AS LEI_NUMERO, EXTRACT(YEAR FROM A.dtlei) AS ANOLEI FROM   TCEMT_SCI A WHERE   A.mes = '99'   AND A.ANO = '{Ano}')sql";
// Mensal: the system's row of the month.
constexpr char kSciMensal[] =
    R"sql(SELECT   A.EMPRESA,   A.MES AS CIN_MES, SUBSTRING(A.implantado FROM 1 FOR 1) AS CIN_SCIIMPLANTADOLEI,   A.ORGAO AS CIN_UCIORGAOCENTRAL, A.lei AS LEI_NUMERO, EXTRACT(YEAR FROM A.dtlei) AS ANOLEI FROM   TCEMT_SCI A WHERE   A.mes = '{Mes}'   AND A.ANO = '{Ano}')sql";
} // namespace

void CONTROLE_INTERNO_SCI(UAplic &a) {
    const QString sql = sqlDoTipo(a, {.cargaInicial = kSciCarga, .mensal = kSciMensal});
    gerarArquivo(a, "CONTROLE_INTERNO_SCI", sql, true, [](UAplic &a, RecordDataset &ds) {
        // The law only of a system established by law.
        QString lei;
        const QString implantado = a.campo("CIN_SCIIMPLANTADOLEI");
        if (implantado == QLatin1String("S"))
            lei =
                VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        gravar(ds, {{"CIS_Mes", S(a.campo("CIN_MES"), 2)},
                    {"CIS_SCIImplantadoLei", S(implantado, 1)},
                    {"CIS_UCIOrgaoCentral", S(a.campo("CIN_UCIORGAOCENTRAL"), 1)},
                    {"LEI_Numero", S(lei, 10)}});
    });
}

// ---------------------------------------------------------------- JUSTIFICATIVA_NAO_ENVIO_DOC

namespace {

JanelaJustificativa &janelaJustificativa() {
    static JanelaJustificativa janela;
    return janela;
}

int posicaoDoTipo(const UAplic &a) {
    if (cargaInicial(a))
        return int(TipoRemessa::CargaInicial);
    if (orcamento(a))
        return int(TipoRemessa::Orcamento);
    if (mensal(a))
        return int(TipoRemessa::Mensal);
    return int(TipoRemessa::Tempestivos);
}

} // namespace

JanelaJustificativa definirJanelaJustificativa(JanelaJustificativa janela) {
    JanelaJustificativa anterior = std::move(janelaJustificativa());
    janelaJustificativa() = std::move(janela);
    return anterior;
}

void JUSTIFICATIVA_NAO_ENVIO_DOC(UAplic &a) {
    a.setArqXML(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC.XML"));
    // This file alone survives CRIAR_ARQ: the justification window keeps it in the type folder.
    if (!a.CRIAR_ARQ())
        return;
    if (ShowMessageEspecial(
            QStringLiteral("Deseja fazer a Justificativa dos Documentos não Enviados?"),
            MsgKind::Confirmation, {MsgButton::Yes, MsgButton::No},
            QStringLiteral("Atenção")) == MsgButton::Yes &&
        janelaJustificativa())
        // The window opens on the type being generated, whose folder the file is read from
        // next.
        janelaJustificativa()(a.Caminho(), posicaoDoTipo(a));
    RecordDataset ds = criarDataset(a.ArqXML());
    const QString arquivo = a.Caminho() + a.Pasta() + a.ArqXML();
    LeituraJustificativa lido = lerArquivoJustificativa(arquivo);
    if (lido.estado == LeituraJustificativa::Estado::Lido) {
        ds = std::move(lido.dados);
    } else if (lido.estado == LeituraJustificativa::Estado::Recusado) {
        // Set aside as the window does, and reported: the run's other files go on.
        const QString guardado =
            a.opcoes().somenteVerificar ? QString() : guardarArquivoIlegivel(arquivo);
        a.Log(kJustificativaIlegivel,
              QStringLiteral("O arquivo ") + visibleText(arquivo) +
                  QStringLiteral(" não pôde ser usado (") + lido.problema +
                  (guardado.isEmpty()
                       ? (a.opcoes().somenteVerificar ? QStringLiteral(")")
                                                      : QStringLiteral(") e não pôde ser "
                                                                       "guardado com outro "
                                                                       "nome"))
                       : QStringLiteral(") e foi guardado como ") + visibleText(guardado)),
              QStringLiteral("Refaça a justificativa em Lanç. Manual > 15 - Documentos > "
                             "Justificativa de DOC Não Enviado"),
              0);
    }
    a.Fecha_arq(ds.rowCount(), ds);
}

// ---------------------------------------------------------------- LEI_ALTERACAO_PCCS

void LEI_ALTERACAO_PCCS(UAplic &a) {
    arquivoSemRegistros(a, QStringLiteral("LEI_ALTERACAO_PCCS"));
}

// ---------------------------------------------------------------- registration

void registrarGeradoresManuais(RegistroGeradores &r) {
    r.registrar(QStringLiteral("LRF_AUDIENCIA_PUBLICA"), LRF_AUDIENCIA_PUBLICA);
    r.registrar(QStringLiteral("LRF_PUBLICACAO_ANEXOS"), LRF_PUBLICACAO_ANEXOS);
    r.registrar(QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), LRF_ESTIMATIVA_IMPACTO);
    r.registrar(QStringLiteral("LDO_ARF_PASSIVO_RISCOS"), LDO_ARF_PASSIVO_RISCOS);
    r.registrar(QStringLiteral("CONSORCIO_MUNICIPIOS_INICIO"), CONSORCIO_MUNICIPIOS_INICIO);
    r.registrar(QStringLiteral("CONSORCIO_MUNICIPIOS_FIM"), CONSORCIO_MUNICIPIOS_FIM);
    r.registrar(QStringLiteral("CONTROLE_INTERNO_NORMAS"), CONTROLE_INTERNO_NORMAS);
    r.registrar(QStringLiteral("CONTROLE_INTERNO_PLANO"), CONTROLE_INTERNO_PLANO);
    r.registrar(QStringLiteral("CONTROLE_INTERNO_SCI"), CONTROLE_INTERNO_SCI);
    r.registrar(QStringLiteral("JUSTIFICATIVA_NAO_ENVIO_DOC"), JUSTIFICATIVA_NAO_ENVIO_DOC);
    r.registrar(QStringLiteral("LEI_ALTERACAO_PCCS"), LEI_ALTERACAO_PCCS);
    r.registrar(QStringLiteral("CONSELHO_MUNICIPAL"), CONSELHO_MUNICIPAL);
    r.registrar(QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL"), MEMBRO_CONSELHO_MUNICIPAL);
    r.registrar(QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL"), REUNIAO_CONSELHO_MUNICIPAL);
    r.registrar(QStringLiteral("PREVIDENCIA_BENEFICIO"), PREVIDENCIA_BENEFICIO);
    r.registrar(QStringLiteral("PREVIDENCIA_CONTRIBUICAO"), PREVIDENCIA_CONTRIBUICAO);
    r.registrar(QStringLiteral("PREVIDENCIA_FOLHA_SEGURADO"), PREVIDENCIA_FOLHA_SEGURADO);
    r.registrar(QStringLiteral("PREVIDENCIA_ORIGEM_RECURSO"), PREVIDENCIA_ORIGEM_RECURSO);
    r.registrar(QStringLiteral("RESPONSAVEL"), RESPONSAVEL);
    r.registrar(QStringLiteral("RESPONSAVEL_PERIODO_ATIVIDADE"), RESPONSAVEL_PERIODO_ATIVIDADE);
    r.registrar(QStringLiteral("RESPONSAVEL_SALDO_DIVIDA"), RESPONSAVEL_SALDO_DIVIDA);
    r.registrar(QStringLiteral("RESPONSAVEL_DECLARACAO_BEM"), RESPONSAVEL_DECLARACAO_BEM);
    r.registrar(QStringLiteral("REMUNERACAO_RESPONSAVEL"), REMUNERACAO_RESPONSAVEL);
}

} // namespace qorb
