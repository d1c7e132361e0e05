/*
 * Generates the planning records of the court export: laws and the laws they alter, decrees, the
 * multi-year plan (PPA), the guideline law (LDO), the budget law (LOA), appropriations, revenue
 * forecasts and credit authorizations. Most generators pick a statement for the run type (Carga
 * Inicial, Orçamento or Mensal) with sqlDoTipo. Statements carry placeholders such as {Mes} and
 * {Entidade}. Each generator hands its statement to gerarArquivo with a lambda that reads each row
 * through a.campo and writes one record with gravar, formatting values with S, D, V and I. Law
 * numbers go through numeroLei and VerificaLEI, and LDO opens, fills and closes its own file
 * instead. registrarGeradoresPlanejamento binds each record name to its generator.
 */
#include "Planejamento.h"

#include "Funcoes.h"
#include "Leis.h"
#include "RegrasValor.h"

#include <stdexcept>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kDecreto01{"DECRETO", 1, "Arquivo referente ao Decreto não encontrado"};
// kDecreto02 goes to erro, while the two missing-PDF checks only log an advertencia.
const Regra kDecreto02{"DECRETO", 2, "O conteúdo do campo \"DECR_VeicComunicacao\" é obrigatório"};
const Regra kLei01{"LEI", 1, "Arquivo referente a Lei não encontrado"};
} // namespace

namespace {

// The attached PDF a law or decree record names: prefix + year + month + "_" + the row number
// as five digits + ".PDF" (LEI_201203_00002.PDF).
QString nomeArquivoPdf(const UAplic &a, const char *prefixo) {
    // The year and month are the run's, not the law's, and RecNo follows the statement's row
    // order, so changing a query's ORDER BY or filter changes the expected file names. The name is
    // 4 + 6 + 1 + 5 + 4 = 20 characters with "LEI_" and 21 with "DECR_", the widths the LEI and
    // DECRETO records give it.
    return QLatin1String(prefixo) + a.Ano() + a.Mes() + '_' + IntZero(5, a.RecNo()) +
           QStringLiteral(".PDF");
}

} // namespace

// ---------------------------------------------------------------- LEI

namespace {
// Carga Inicial: laws of earlier years that are not planning laws.
constexpr char kLeiCarga[] =
    R"sql(SELECT   A.EMPRESA,   A.LEI_NUMERO,  EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI,  SUBSTRING(A.ESFERA FROM 1 FOR 1) AS LEI_ESFERAORIGEM,   SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS LEI_NATUREZA,   CASE     WHEN SUBSTRING(A.ESFERA FROM 1 FOR 1) = '3' THEN A.DATAAPROVACAO   END AS LEI_DATAAPROVACAO,   CASE     WHEN A.LEI_ALTERA = 'S' THEN 'S'     ELSE 'N'   END AS LEI_ALTERA,   A.LEI_DATAPUBLICACAO, A.LEI_VEICCOMUNICACAO FROM   TCEMT_LEI A WHERE   EXTRACT(YEAR FROM A.DATAAPROVACAO) < (SELECT CADCLI.MEXER FROM CADCLI)   AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) <> '5')sql";
// Orçamento: planning laws of earlier years.
constexpr char kLeiOrcamento[] =
    R"sql(SELECT   A.EMPRESA,   A.LEI_NUMERO,   EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI,   SUBSTRING(A.ESFERA FROM 1 FOR 1) AS LEI_ESFERAORIGEM,   SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS LEI_NATUREZA,   CASE     WHEN SUBSTRING(A.ESFERA FROM 1 FOR 1) = '3' THEN A.DATAAPROVACAO   END AS LEI_DATAAPROVACAO,   CASE     WHEN A.LEI_ALTERA = 'S' THEN 'S'     ELSE 'N'   END AS LEI_ALTERA,   A.LEI_DATAPUBLICACAO, A.LEI_VEICCOMUNICACAO FROM   TCEMT_LEI A WHERE   EXTRACT(YEAR FROM A.DATAAPROVACAO) < (SELECT CADCLI.MEXER FROM CADCLI)   AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) = '5')sql";
// Mensal: laws approved in the month.
constexpr char kLeiMensal[] =
    R"sql(SELECT   A.EMPRESA,   A.LEI_NUMERO,   EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI,   SUBSTRING(A.ESFERA FROM 1 FOR 1) AS LEI_ESFERAORIGEM,   SUBSTRING(A.NATUREZA FROM 1 FOR 2) AS LEI_NATUREZA,   CASE     WHEN SUBSTRING(A.ESFERA FROM 1 FOR 1) = '3' THEN A.DATAAPROVACAO   END AS LEI_DATAAPROVACAO,   CASE     WHEN A.LEI_ALTERA = 'S' THEN 'S'     ELSE 'N'   END AS LEI_ALTERA,   A.LEI_DATAPUBLICACAO, A.LEI_VEICCOMUNICACAO FROM   TCEMT_LEI A WHERE   EXTRACT(MONTH FROM A.DATAAPROVACAO) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATAAPROVACAO) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void LEI(UAplic &a) {
    // Earlier years' laws are split by nature: a first digit of '5' goes only to Orçamento and
    // every other digit only to Carga Inicial, so no law is sent by both.
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kLeiCarga, .orcamento = kLeiOrcamento, .mensal = kLeiMensal});
    gerarArquivo(a, "LEI", sql, true, [](UAplic &a, RecordDataset &ds) {
        // Only municipal laws carry the nature, dates, medium and attached text.
        const bool municipal = a.campo("LEI_ESFERAORIGEM") == QLatin1String("3");
        QString pdf;
        // For other spheres pdf stays empty, so LEI_NomeArqPDF is written empty and no file is
        // looked for.
        if (municipal) {
            pdf = nomeArquivoPdf(a, "LEI_");
            // A missing PDF only raises a warning, and the record below still names the file.
            if (!existeNaPastaDoTipo(a, pdf))
                advertencia(a, kLei01,
                            "Arquivo " + a.Caminho() + a.Pasta() + pdf + " referente a Lei n.º   " +
                                a.campo("LEI_NUMERO") + " não encontrado",
                            QString());
        }
        // Non-municipal laws get empty text for these four fields instead of the query's values.
        const auto seMunicipal = [&](const QString &valor) {
            return municipal ? valor : QString();
        };
        // numeroLei joins the number with ANOLEI, the approval year extracted by the query.
        gravar(ds, {{"LEI_Numero", S(numeroLei(a.campo("LEI_NUMERO"), a.campo("ANOLEI")), 10)},
                    {"LEI_EsferaOrigem", S(a.campo("LEI_ESFERAORIGEM"), 1)},
                    {"LEI_Natureza", seMunicipal(I(a.campo("LEI_NATUREZA").remove('-')))},
                    {"LEI_DataAprovacao", seMunicipal(D(a.campo("LEI_DATAAPROVACAO")))},
                    {"LEI_Altera", S(a.campo("LEI_ALTERA"), 1)},
                    {"LEI_NomeArqPDF", S(pdf, 20)},
                    {"LEI_DataPublicacao", seMunicipal(D(a.campo("LEI_DATAPUBLICACAO")))},
                    {"LEI_VeicComunicacao", seMunicipal(S(a.campo("LEI_VEICCOMUNICACAO"), 255))}});
    });
}

// ---------------------------------------------------------------- LEI_ALTERADA

namespace {
// Carga Inicial (with entity filter): altering laws of earlier years that are not planning laws.
constexpr char kLeiAlteradaCarga[] =
    R"sql(SELECT A.EMPRESA, A.LEI_NUMERO, EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI, A.LEI_NUMEROALT AS LEI_NUMEROALTERA, EXTRACT(YEAR FROM B.DATAAPROVACAO) AS ANOLEIALTERA, A.LEI_TIPOALTERA AS LEI_TIPO FROM TCEMT_LEI A INNER JOIN TCEMT_LEI B ON B.LEI_NUMERO = A.LEI_NUMEROALT WHERE EXTRACT(YEAR FROM A.DATAAPROVACAO) < (SELECT CADCLI.MEXER FROM CADCLI) AND A.LEI_ALTERA = 'S' AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) <> '5')sql";
// Orçamento (without entity filter): altering planning laws of earlier years.
constexpr char kLeiAlteradaOrcamento[] =
    R"sql(SELECT A.EMPRESA, A.LEI_NUMERO, EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI, A.LEI_NUMEROALT AS LEI_NUMEROALTERA, EXTRACT(YEAR FROM B.DATAAPROVACAO) AS ANOLEIALTERA, A.LEI_TIPOALTERA AS LEI_TIPO FROM TCEMT_LEI A INNER JOIN TCEMT_LEI B ON B.LEI_NUMERO = A.LEI_NUMEROALT WHERE EXTRACT(YEAR FROM A.DATAAPROVACAO) < (SELECT CADCLI.MEXER FROM CADCLI) AND A.LEI_ALTERA = 'S' AND SUBSTRING(A.NATUREZA FROM 1 FOR 1) = '5')sql";
// Mensal (without entity filter): laws approved in the month that name an altered law.
constexpr char kLeiAlteradaMensal[] =
    R"sql(SELECT A.EMPRESA, A.LEI_NUMERO, EXTRACT(YEAR FROM A.DATAAPROVACAO) AS ANOLEI, A.LEI_NUMEROALT AS LEI_NUMEROALTERA, EXTRACT(YEAR FROM B.DATAAPROVACAO) AS ANOLEIALTERA, A.LEI_TIPOALTERA AS LEI_TIPO FROM TCEMT_LEI A INNER JOIN TCEMT_LEI B ON B.LEI_NUMERO = A.LEI_NUMEROALT WHERE EXTRACT(MONTH FROM A.DATAAPROVACAO) = '{Mes}' AND EXTRACT(YEAR FROM A.DATAAPROVACAO) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void LEI_ALTERADA(UAplic &a) {
    // The inner join drops any law whose LEI_NUMEROALT matches no registered law. B is matched by
    // number alone, so two registered laws with that number in different years give two rows for
    // one alteration.
    const QString sql = sqlDoTipo(a, {.cargaInicial = kLeiAlteradaCarga,
                                      .orcamento = kLeiAlteradaOrcamento,
                                      .mensal = kLeiAlteradaMensal});
    // The other generators pass a constant here, but this one passes cargaInicial(a), so the
    // argument is true only in Carga Inicial runs.
    gerarArquivo(a, "LEI_ALTERADA", sql, cargaInicial(a), [](UAplic &a, RecordDataset &ds) {
        gravar(ds, {{"Lei_Numero", S(numeroLei(a.campo("LEI_NUMERO"), a.campo("ANOLEI")), 10)},
                    {"Lei_NumeroAltera",
                     S(numeroLei(a.campo("LEI_NUMEROALTERA"), a.campo("ANOLEIALTERA")), 10)},
                    {"Lei_Tipo", S(a.campo("LEI_TIPO"), 1)}});
    });
}

// ---------------------------------------------------------------- DECRETO

namespace {
// Decrees that moved appropriations; one without a law of its own takes the budget law.
constexpr char kDecreto[] =
    R"sql(SELECT DISTINCT   C.EMPRESA,   A.DECRETO AS DECR_NUMERO,   EXTRACT(YEAR FROM A.DTLAN) AS ANODECRETO,   COALESCE(A.LEI, (SELECT PARAMORC.LEI FROM PARAMORC)) AS LEI_NUMERO,   COALESCE(EXTRACT(YEAR FROM A.DTLEI),   (SELECT EXTRACT(YEAR FROM PARAMORC.DTLEI) FROM PARAMORC)) AS ANOLEI,   A.DTLAN AS DECR_DATA,   A.DTLAN as DTPUBLICACAO,   (SELECT PARAMORC.LOCAL_PUBLICACAO FROM PARAMORC) as LOCAL_PUBLICACAO FROM   CADDECRETO A   INNER JOIN DESALD B ON B.DECRETO = A.DECRETO   INNER JOIN DESDIS C ON C.FICHA = B.FICHA )sql";
// Carga Inicial: decrees of earlier years.
constexpr char kDecretoCarga[] =
    R"sql(WHERE EXTRACT(YEAR FROM A.DTLAN) < (SELECT CADCLI.MEXER FROM CADCLI) )sql";
// Mensal: decrees of the month.
constexpr char kDecretoMensal[] =
    R"sql(WHERE EXTRACT(MONTH FROM A.DTLAN) = '{Mes}' AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

// DISTINCT keeps one row per decree and entity, although the joins repeat the decree for each
// ficha it posted to.
void DECRETO(UAplic &a) {
    // The run's WHERE clause is appended to the filled base statement, which ends in a space, so
    // the two join into one statement. Orçamento gives no clause here. Ordering by launch date
    // fixes each decree's RecNo and so its PDF name.
    const QString sql = preencher(a, kDecreto) +
                        sqlDoTipo(a, {.cargaInicial = kDecretoCarga, .mensal = kDecretoMensal}) +
                        " " + "ORDER BY A.DTLAN ASCENDING";
    gerarArquivo(a, "DECRETO", sql, true, [](UAplic &a, RecordDataset &ds) {
        // LEI_NUMERO and ANOLEI already fall back to the budget law in PARAMORC when the decree
        // names no law.
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        const QString decreto = numeroLei(a.campo("DECR_NUMERO"), a.campo("ANODECRETO"));
        const QString pdf = nomeArquivoPdf(a, "DECR_");
        if (!existeNaPastaDoTipo(a, pdf))
            advertencia(a, kDecreto01,
                        "Arquivo " + a.Caminho() + a.Pasta() + pdf + " referente ao Decreto  " +
                            decreto + " não encontrado",
                        QString());
        // A missing publication medium is an erro, not a warning, and the message quotes an empty
        // value because only that case reaches it.
        if (vazio(a.campo("LOCAL_PUBLICACAO")))
            erro(a, kDecreto02,
                 "O conteúdo do campo \"DECR_VeicComunicacao\" (\"\") é obrigatório e deve estar "
                 "preenchido com um valor válido",
                 QString());
        gravar(ds, {{"DECR_Numero", S(decreto, 10)},
                    {"LEI_Numero", S(lei, 10)},
                    {"DECR_Data", D(a.campo("DECR_DATA"))},
                    {"DECR_Tipo", ""},
                    {"DECR_NomeArqPDF", S(pdf, 21)},
                    {"LEI_NumeroDecrAlterado", ""},
                    {"DECR_NumeroAlterado", ""},
                    {"DECR_DataPublicacao", D(a.campo("DTPUBLICACAO"))},
                    {"DECR_VeicComunicacao", S(a.campo("LOCAL_PUBLICACAO"), 255)}});
    });
}

// ---------------------------------------------------------------- PPA

namespace {
// Orçamento: one block per plan year i = 1 to 4; block i takes the year ANOINI + i - 1 as the
// first PPA_EXERCICIO (the second column of that name, the plan's first year, is not read) and
// the columns ANOi and METAi.
constexpr char kPpaBloco[] =
    R"sql(SELECT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   B.PROGRAMA AS PRG_CODIGO,   A.PROJATIV AS PRAT_NUMERO,   CAST(CAST(C.ANOINI AS INTEGER) AS VARCHAR(4)) AS PPA_EXERCICIO,   CAST(CAST(C.ANOINI AS INTEGER) AS VARCHAR(4))  AS PPA_EXERCICIO,   COALESCE(SUM(A.ANO1),0) AS PPA_VALOR,   COALESCE(SUM(A.META1),0) AS PPA_META,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI FROM   PPA_ACOES A   INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG   INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI WHERE   A.TIPO_LANC = 'NV'   AND B.PPA = 'S' AND B.TIPO_LANC = 'NV'   AND C.MODULO = 'PPA' AND C.TIPO_LANC = 'NV' GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, B.PROGRAMA, C.ANOINI, C.LEI, C.DTLEI, A.PROJATIV )sql";
// Mensal: actions included by amendments in force at the end of the month; their value and goal
// are always 0 here.
constexpr char kPpaMensal[] =
    R"sql(SELECT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   B.PROGRAMA AS PRG_CODIGO,   A.PROJATIV AS PRAT_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS PPA_EXERCICIO,   CASE     WHEN A.TIPO_LANC <> 'NV' THEN 0     ELSE COALESCE(SUM(A.ANO1) + SUM(A.ANO2) + SUM(A.ANO3) + SUM(A.ANO4),0)   END AS PPA_VALOR,   CASE     WHEN A.TIPO_LANC <> 'NV' THEN 0     ELSE COALESCE(SUM(A.META1) + SUM(A.META2) + SUM(A.META3) + SUM(A.META4),0)   END AS PPA_META,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI FROM   PPA_ACOES A   INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG   INNER JOIN PPA_CADASTRO C ON C.CODLEI = A.CODLEI WHERE   B.PPA = 'S'   AND C.DTLEI <= '{Dia}.{Mes}.{Ano}'   AND A.TIPO_LANC = 'IN' GROUP BY A.EMPRESA, A.FUNCAO, A.SUBFUNCAO, B.PROGRAMA, A.PROJATIV, C.ANOINI, C.LEI, C.DTLEI, A.TIPO_LANC ORDER BY 1,2,3,4 ASCENDING)sql";

// Builds the four blocks of kPpaBloco into one UNION ALL statement. For i = 3, the first
// PPA_EXERCICIO becomes ANOINI + 2 and the sums read ANO3 and META3.
QString ppaOrcamento() {
    const QString bloco1 = QString::fromUtf8(kPpaBloco);
    const QString ano =
        QStringLiteral("CAST(CAST(C.ANOINI AS INTEGER) AS VARCHAR(4)) AS PPA_EXERCICIO");
    QString sql;
    for (int i = 1; i <= 4; ++i) {
        QString bloco = bloco1;
        if (i > 1) {
            const QString n = QString::number(i);
            // indexOf finds only the first PPA_EXERCICIO, so the second copy keeps plain ANOINI in
            // every block.
            bloco.replace(bloco.indexOf(ano), ano.size(),
                          "CAST((CAST(C.ANOINI AS INTEGER) + " + QString::number(i - 1) +
                              ")  AS VARCHAR(4)) AS PPA_EXERCICIO");
            bloco.replace(QStringLiteral("SUM(A.ANO1)"), "SUM(A.ANO" + n + ")");
            bloco.replace(QStringLiteral("SUM(A.META1)"), "SUM(A.META" + n + ")");
        }
        // Each block ends in a space, so the separators join cleanly. The single ORDER BY after
        // the fourth block sorts the whole union.
        sql += bloco + (i < 4 ? QStringLiteral("UNION ALL ")
                              : QStringLiteral("ORDER BY 1,2,3,4 ASCENDING "));
    }
    return sql;
}
} // namespace

void PPA(UAplic &a) {
    // Built once per process. The static QByteArray keeps the UTF-8 bytes alive, so the pointer
    // handed to sqlDoTipo stays valid.
    static const QByteArray orcamentoPpa = ppaOrcamento().toUtf8();
    // No Carga Inicial statement is given for PPA.
    const QString sql = sqlDoTipo(a, {.orcamento = orcamentoPpa.constData(), .mensal = kPpaMensal});
    gerarArquivo(a, "PPA", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        gravar(ds, {{"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                    {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                    {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                    {"PPA_Exercicio", S(a.campo("PPA_EXERCICIO"), 4)},
                    {"PRAT_NUMERO", S("0" + a.campo("PRAT_NUMERO"), 5)},
                    {"PPA_ValorMetaFinanceira", V(a.campo("PPA_VALOR"))},
                    {"PPA_ValorMetaFisica", V(a.campo("PPA_META"))},
                    {"LEI_Numero", S(lei, 10)}});
    });
}

// ---------------------------------------------------------------- LDO

namespace {
// The guideline law itself, read for every action.
constexpr char kLdoLei[] =
    R"sql(SELECT LEI AS LEI_NUMERO, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO WHERE MODULO = 'LDO' )sql";

} // namespace

// Built from the plan's position at a date rather than from one statement: the actions in
// force for the LDO, of the selected entity, each with its programme and its final value and
// goal for the LDO's year.
void LDO(UAplic &a) {
    // The file name is set before CRIAR_ARQ. When CRIAR_ARQ returns false, nothing is read or
    // written.
    a.setArqXML(QStringLiteral("LDO.XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(u"LDO");
    // Orçamento reads the plan as of 1 January of the run's year, and other runs read it as of the
    // run's own day, both in DD.MM.YYYY form.
    const QString data =
        orcamento(a) ? "01.01." + a.Ano() : a.Dia() + '.' + a.Mes() + '.' + a.Ano();
    const Tabela programas = Programa_ppa(data, QStringLiteral("LDO"));
    Tabela acoes = Acoes_ppa(data, QStringLiteral("LDO"));
    // Only the selected entity's actions remain. The programme table is not filtered and is
    // matched by CODPROG below.
    acoes.filtrar(QStringLiteral("EMPRESA"), a.Entidade());
    // The LDO-year check runs only when actions remain, so an entity with no actions gets its file
    // without the check.
    if (acoes.linhas() > 0) {
        // The actions' values are read from the LDO's year of the plan: without it there is
        // no value to send.
        const QString falta = LDO_SEM_ANO();
        // The exception stops the generator before any action is written. Its second text tells
        // the user to register both laws with their start years.
        if (!falta.isEmpty())
            throw DadoInvalido(QStringLiteral("LDO.XML: ") + falta +
                                   QStringLiteral(". O arquivo não foi gerado."),
                               QStringLiteral("Módulo PPA/LDO: cadastre a Lei do PPA e a Lei da "
                                              "LDO com o ano inicial de cada uma"));
    }
    // LDO_CAMPO names the column family for the LDO's year. With "_FIM" appended, it selects the
    // final value and goal read from each action row.
    const QString valor = LDO_CAMPO(QStringLiteral("CAMPO")) + QStringLiteral("_FIM");
    const QString meta = LDO_CAMPO(QStringLiteral("META")) + QStringLiteral("_FIM");
    const Tabela ldo = DM().abrir(QString::fromUtf8(kLdoLei)); // the same law for every action
    percorrer(a, std::move(acoes), [&](UAplic &a) {
        // Only the first row of the LDO query is read. The entity passed is the selected one, not
        // a column of the row.
        const QString lei = VerificaLEI(a, ldo.primeiro(QStringLiteral("LEI_NUMERO")),
                                        ldo.primeiro(QStringLiteral("ANOLEI")), true, a.Entidade());
        QString programa;
        // A linear scan takes the first programme with the action's CODPROG. If none matches,
        // PRG_Codigo is written empty.
        for (int i = 0; i < programas.linhas(); ++i)
            if (programas.texto(i, QStringLiteral("CODPROG")) == a.campo("CODPROG")) {
                programa = programas.texto(i, QStringLiteral("PROGRAMA"));
                break;
            }
        // Unlike the other records, the codes here are written as read, without S and a width.
        gravar(ds, {{"PRG_Codigo", programa},
                    {"FN_Codigo", a.campo("FUNCAO")},
                    {"SFN_Codigo", a.campo("SUBFUNCAO")},
                    {"PRAT_Numero", S("0" + a.campo("PROJATIV"), 5)},
                    {"LDO_ValorMetaFinanceira", V(a.campo(valor))},
                    {"LDO_ValorMetaFisica", V(a.campo(meta))},
                    {"LEI_Numero", S(lei, 10)}});
    });
    // The file is closed with the count of records written.
    a.Fecha_arq(ds.rowCount(), ds);
}

// ---------------------------------------------------------------- LOA

namespace {
// The budget parameters; any entity's law counts.
constexpr char kLoa[] =
    R"sql(SELECT   (SELECT CADCLI.MEXER FROM CADCLI) AS LOA_ANOEXERCICIO,   0 AS LOA_PERCARO,   A.PERCE AS LOA_PERCCREDSUP,   A.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI FROM   PARAMORC A)sql";
} // namespace

void LOA(UAplic &a) {
    // The statement has no run-type variants, so every run sends the same parameters.
    gerarArquivo(a, "LOA", preencher(a, kLoa), false, [](UAplic &a, RecordDataset &ds) {
        // VerificaLEI gets an empty entity here, where the other generators pass the row's entity
        // or the selected one.
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, QString());
        gravar(ds, {{"LOA_AnoExercicio", S(a.campo("LOA_ANOEXERCICIO"), 4)},
                    {"LOA_PercARO", V(a.campo("LOA_PERCARO"))},
                    {"LOA_PercCredSup", V(a.campo("LOA_PERCCREDSUP"))},
                    {"LEI_Numero", S(lei, 10)}});
    });
}

// ---------------------------------------------------------------- DOTACAO

namespace {
// Orçamento: the initial budget, grouped to the sub-element. The level of detail follows the
// client's setting TCEMT_NIVELDETALHA: "M" 1, "E" 2, a sub-element other than "00" under any
// setting but "M" 3.
constexpr char kDotacaoOrcamento[] =
    R"sql(SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, '0'||A.UNIDADE AS UNOR_CODIGO, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, '0'||A.PROJATIV AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, A.ELEMENTO AS ELDE_CODIGO, A.DESDOBRO AS SELDE_CODIGO, '00' AS DOT_MESCRIACAO, SUM(A.DOTAC) AS DOT_VALORORCADO, A.ORGAO||'.0'||A.UNIDADE||'.'||A.FUNCAO||'.'||A.SUBFUNCAO||'.'||A.PROGRAMA||'.0'||A.PROJATIV||'.'||A.CATEGORIA||'.'||A.GRUPO||'.'||A.MODALIDADE||'.'||A.ELEMENTO||'.'||A.DESDOBRO AS DOT_CODIGORESUMIDO, (SELECT CASE WHEN (A.DESDOBRO <> '00' AND (Z.TCEMT_NIVELDETALHA <> 'M' or Z.TCEMT_NIVELDETALHA IS NULL)) THEN '3' WHEN Z.TCEMT_NIVELDETALHA = 'M' THEN '1' WHEN Z.TCEMT_NIVELDETALHA = 'E' THEN '2' END FROM CADCLI Z)  AS DOT_NIVELDETALHAMENTO FROM DESORC A GROUP BY A.EMPRESA, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, A.PROJATIV, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO)sql";
// Mensal: appropriations created during the year, outside the extra-budgetary ones, with
// postings in the month.
constexpr char kDotacaoMensal[] =
    R"sql(SELECT A.EMPRESA, A.ORGAO AS ORG_CODIGO, '0'||A.UNIDADE AS UNOR_CODIGO, A.FUNCAO AS FN_CODIGO, A.SUBFUNCAO AS SFN_CODIGO, A.PROGRAMA AS PRG_CODIGO, '0'||A.PROJATIV AS PRAT_NUMERO, A.CATEGORIA AS CTEC_CODIGO, A.GRUPO AS NDESP_CODIGO, A.MODALIDADE AS MDAP_CODIGO, A.ELEMENTO AS ELDE_CODIGO, A.DESDOBRO AS SELDE_CODIGO, SUM(A.DOTAC) AS DOT_VALORORCADO, A.ORGAO||'.0'||A.UNIDADE||'.'||A.FUNCAO||'.'||A.SUBFUNCAO||'.'||A.PROGRAMA||'.0'||A.PROJATIV||'.'||A.CATEGORIA||'.'||A.GRUPO||'.'||A.MODALIDADE||'.'||A.ELEMENTO||'.'||A.DESDOBRO AS DOT_CODIGORESUMIDO, (SELECT CASE WHEN (A.DESDOBRO <> '00' AND (Z.TCEMT_NIVELDETALHA <> 'M' or Z.TCEMT_NIVELDETALHA IS NULL)) THEN '3' WHEN Z.TCEMT_NIVELDETALHA = 'M' THEN '1' WHEN Z.TCEMT_NIVELDETALHA = 'E' THEN '2' END FROM CADCLI Z)  AS DOT_NIVELDETALHAMENTO FROM DESDIS A WHERE A.EXTRA = 'N' AND A.DOTAC = 0 AND A.FICHA IN (SELECT Z.FICHA FROM DESALD Z                 WHERE EXTRACT(MONTH FROM Z.DTLAN) = '{Mes}'                 AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)) GROUP BY A.EMPRESA, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, A.PROJATIV, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO )sql";
} // namespace

void DOTACAO(UAplic &a) {
    // Only Orçamento and Mensal statements are given. Mensal takes only appropriations with DOTAC
    // = 0 and a posting in the month.
    gerarArquivo(a, "DOTACAO",
                 sqlDoTipo(a, {.orcamento = kDotacaoOrcamento, .mensal = kDotacaoMensal}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", S(a.campo("UNOR_CODIGO"), 3)},
                                 {"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                                 {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                                 {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                                 {"PRAT_Numero", S(a.campo("PRAT_NUMERO"), 5)},
                                 {"CTEC_Codigo", S(a.campo("CTEC_CODIGO"), 1)},
                                 {"NDESP_Codigo", S(a.campo("NDESP_CODIGO"), 1)},
                                 {"MDAP_Codigo", S(a.campo("MDAP_CODIGO"), 2)},
                                 {"ELDE_Codigo", S(a.campo("ELDE_CODIGO"), 2)},
                                 {"SELDE_Codigo", S(a.campo("SELDE_CODIGO"), 2)},
                                 {"DOT_MesCriacao", mensal(a) ? a.Mes() : QStringLiteral("00")},
                                 {"DOT_ValorOrcado", V(a.campo("DOT_VALORORCADO"))},
                                 {"DOT_CodigoResumido", S(a.campo("DOT_CODIGORESUMIDO"), 37)},
                                 {"DOT_NivelDetalhamento", I(a.campo("DOT_NIVELDETALHAMENTO"))}});
                 });
}

// ---------------------------------------------------------------- PREVISAO_RECEITA

namespace {
// The forecast of the entity's budget revenue codes at seven levels of the code. The first level
// sums the column of the run ({Coluna}: TOTAL, or the month's column in a Mensal run); the
// deeper levels ({L} characters of the code, present when {K} holds) always sum TOTAL.
constexpr char kPrevisaoNivel1[] =
    R"sql(SELECT   SUBSTRING(A.CODRE FROM 1 FOR 1) AS CODRE,   SUM(A.{Coluna}) AS VALOR FROM   PREREC A WHERE   NOT A.CODRE LIKE '9999%'   AND A.CODRE IN (SELECT F.CODRE FROM RECORC F WHERE F.EMPRESA = '{Entidade}') GROUP BY SUBSTRING(A.CODRE FROM 1 FOR 1)  UNION ALL  )sql";
constexpr char kPrevisaoNivel[] =
    R"sql(SELECT   SUBSTRING(A.CODRE FROM 1 FOR {L}) AS CODRE,   SUM(A.TOTAL) AS VALOR FROM   PREREC A WHERE   NOT A.CODRE LIKE '9999%'   AND {K}   AND A.CODRE IN (SELECT F.CODRE FROM RECORC F WHERE F.EMPRESA = '{Entidade}') GROUP BY SUBSTRING(A.CODRE FROM 1 FOR {L}) )sql";

// Joins the level-1 block, whose text already ends in UNION ALL, to the six deeper blocks
// separated by UNION ALL, giving seven SELECTs in one statement.
QString previsaoReceita(const UAplic &a) {
    static const char *const colunasMes[] = {"VJANEIRO",  "VFEVEREIRO", "VMARCO",    "VABRIL",
                                             "VMAIO",     "VJUNHO",     "VJULHO",    "VAGOSTO",
                                             "VSETEMBRO", "VOUTUBRO",   "VNOVEMBRO", "VDEZEMBRO"};
    static const std::pair<const char *, const char *> niveis[] = {
        {"2", "SUBSTRING(A.CODRE FROM 2 FOR 1) <> '0'"},
        {"3", "SUBSTRING(A.CODRE FROM 3 FOR 1) <> '0'"},
        {"4", "SUBSTRING(A.CODRE FROM 4 FOR 1) <> '0'"},
        {"7", "SUBSTRING(A.CODRE FROM 6 FOR 2) <> '00'"},
        {"10", "SUBSTRING(A.CODRE FROM 9 FOR 2) <> '00'"},
        {"13", "SUBSTRING(A.CODRE FROM 12 FOR 2) <> '00'"},
    };
    // Any run other than Mensal, or a month outside 1 to 12, falls back to TOTAL. Month 3 in a
    // Mensal run reads VMARCO.
    const int mes = a.Mes().toInt();
    const QString coluna = mensal(a) && mes >= 1 && mes <= 12
                               ? QString::fromLatin1(colunasMes[mes - 1])
                               : QStringLiteral("TOTAL");
    QStringList blocos;
    blocos << preencher(a, kPrevisaoNivel1, {{"Coluna", coluna}});
    QStringList niveisTexto;
    // Each pair gives the prefix length L and the condition K. For example, a code contributes at
    // length 13 only when its characters 12 and 13 are not "00".
    for (const auto &[l, k] : niveis)
        niveisTexto << preencher(a, kPrevisaoNivel,
                                 {{"L", QLatin1String(l)}, {"K", QLatin1String(k)}});
    return blocos.join(QString()) + niveisTexto.join(QStringLiteral("  UNION ALL  "));
}
} // namespace

void PREVISAO_RECEITA(UAplic &a) {
    gerarArquivo(a, "PREVISAO_RECEITA", "ESPECIFICACAO_RECEITA", previsaoReceita(a), false,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString valor = a.campo("VALOR");
                     // An empty value counts as not negative.
                     const bool negativa = !vazio(valor) && textoParaNumero(valor) < 0;
                     // Non-Mensal runs send type 1. Mensal runs send 3 for a negative value and 2
                     // otherwise, zero included.
                     const QString tipo = !mensal(a) ? QStringLiteral("1")
                                          : negativa ? QStringLiteral("3")
                                                     : QStringLiteral("2");
                     // The grouped revenue code is mapped through ProcuraReceitaManual before it
                     // is written.
                     gravar(ds, {{"ESPRC_Codigo", ProcuraReceitaManual(a, a.campo("CODRE"))},
                                 {"PVRC_MesReferencia", mensal(a) ? a.Mes() : QStringLiteral("00")},
                                 {"PVRC_Valor", V(valor)},
                                 {"PVRC_TipoPrevisao", tipo}});
                 });
}

// ---------------------------------------------------------------- AUTORIZACAO_ABERTURA_CREDITO

namespace {
// Special credits opened by decrees in the month, summed by law; type 1 when the law is the
// budget law, 2 otherwise.
constexpr char kAutorizacao[] =
    R"sql(SELECT   B.EMPRESA,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   CASE     WHEN C.LEI = (SELECT PARAMORC.LEI FROM PARAMORC) THEN '1'     ELSE '2'   END ABC_TIPO,   SUM(A.VALOR) AS ABC_VALORAUTORIZADO FROM   DESALD A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA AND B.CREDITO = 'ES'   INNER JOIN CADDECRETO C ON C.DECRETO = A.DECRETO WHERE   EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY 1,2,3 )sql";
} // namespace

void AUTORIZACAO_ABERTURA_CREDITO(UAplic &a) {
    // Only the month's statement exists, so every run type sends the current month's credits.
    gerarArquivo(a, "AUTORIZACAO_ABERTURA_CREDITO", preencher(a, kAutorizacao), true,
                 [](UAplic &a, RecordDataset &ds) {
                     // ANOLEI is the year of the decree's law date. ABC_TIPO compares only the law
                     // number with PARAMORC.
                     const QString lei = VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"),
                                                     true, a.campo("EMPRESA"));
                     gravar(ds, {{"LEI_Numero", S(lei, 10)},
                                 {"ABC_Tipo", S(a.campo("ABC_TIPO"), 1)},
                                 {"ABC_ValorAutorizado", V(a.campo("ABC_VALORAUTORIZADO"))}});
                 });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresPlanejamento(RegistroGeradores &r) {
    // Each record name is bound to the generator that writes it.
    r.registrar("LEI", LEI);
    r.registrar("LEI_ALTERADA", LEI_ALTERADA);
    r.registrar("DECRETO", DECRETO);
    r.registrar("PPA", PPA);
    r.registrar("LDO", LDO);
    r.registrar("LOA", LOA);
    r.registrar("DOTACAO", DOTACAO);
    r.registrar("PREVISAO_RECEITA", PREVISAO_RECEITA);
    r.registrar("AUTORIZACAO_ABERTURA_CREDITO", AUTORIZACAO_ABERTURA_CREDITO);
}

} // namespace qorb
