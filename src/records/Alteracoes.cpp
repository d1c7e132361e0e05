#include "Alteracoes.h"

#include "Datapacket.h"
#include "Decimal.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "Leis.h"
#include "Paths.h"
#include "RegrasValor.h"
#include "Settings.h"

#include <QFile>
#include <QHash>
#include <functional>
#include <optional>
#include <stdexcept>

namespace qorb {

using namespace regras;

namespace {

// The type and amount of a plan or LDO amendment: "2" and the amount without its sign when it
// is negative, "0" when zero, "1" when positive.
struct Meta {
    QString tipo;
    QString valor;
};
Meta classificar(const QString &valor) {
    const double v = vazio(valor) ? 0.0 : textoParaNumero(valor);
    if (v < 0) {
        QString t = valor;
        return {QStringLiteral("2"), t.remove(QLatin1Char('-'))};
    }
    return {v == 0 ? QStringLiteral("0") : QStringLiteral("1"), valor};
}

// The four plan years of an amendment statement: part 1 as given, part q with the year moved
// by q - 1 and the columns ANOq and METAq; one line per part, " UNION ALL " between them.
QString quatroAnos(const char *parte1) {
    const QString base = QString::fromUtf8(parte1);
    QStringList linhas;
    for (int q = 1; q <= 4; ++q) {
        QString parte = base;
        if (q > 1) {
            const QString n = QString::number(q);
            parte.replace(QStringLiteral("CAST(C.ANOINI AS INTEGER))"),
                          "CAST(C.ANOINI AS INTEGER)+" + QString::number(q - 1) + ')');
            parte.replace(QStringLiteral(".ANO1)"), ".ANO" + n + ')');
            parte.replace(QStringLiteral(".META1)"), ".META" + n + ')');
            linhas << QStringLiteral(" UNION ALL ");
        }
        linhas << parte;
    }
    linhas << QStringLiteral("ORDER BY 1,2,3,4 ASCENDING ");
    return linhas.join(QLatin1Char('\n'));
}

// Whether the law that included an action is the instrument's own initial law.
class LeisIniciais {
public:
    explicit LeisIniciais(const char *sql) : m_sql(QString::fromUtf8(sql)) {}
    bool inicial(const QString &lei) {
        auto it = m_cache.constFind(lei);
        if (it == m_cache.constEnd())
            it = m_cache.insert(lei, !DM().abrir(m_sql, {lei}).vazia());
        return *it;
    }

private:
    QString m_sql;
    QHash<QString, bool> m_cache;
};

// The common course of the plan and LDO amendment files; `porLinha` writes the record from the
// law and the two classified amounts.
void alteracaoPlano(UAplic &a, const char *arquivo, const QString &sql, const char *sqlLeiInicial,
                    const char *prefixo,
                    const std::function<void(UAplic &, RecordDataset &, const QString &lei,
                                             const Meta &financeira, const Meta &fisica)> &grava) {
    LeisIniciais leis(sqlLeiInicial);
    const QString colFinanceira = QLatin1String(prefixo) + QStringLiteral("_ValorMetaFinanceira");
    const QString colFisica = QLatin1String(prefixo) + QStringLiteral("_ValorMetaFisica");
    gerarArquivo(a, arquivo, sql, true, [&](UAplic &a, RecordDataset &ds) {
        const QString status = a.campo("STATUS");
        if (status == QLatin1String("EXCLUIDO"))
            return;
        Meta financeira = classificar(a.campo(colFinanceira));
        Meta fisica = classificar(a.campo(colFisica));
        if (status == QLatin1String("INCLUIDO") && !leis.inicial(a.campo("LEI_NUMERO")))
            financeira.tipo = fisica.tipo = QStringLiteral("4");
        const QString lei =
            VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        grava(a, ds, lei, financeira, fisica);
    });
}

} // namespace

// ---------------------------------------------------------------- ALTERACAO_PPA

namespace {
// Plan year 1: the actions included by plan laws of the month, the alterations and the
// exclusions.
constexpr char kAlteracaoPpa[] =
    R"sql(SELECT DISTINCT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   D.PROGRAMA AS PRG_CODIGO,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   A.PROJATIV AS PRAT_NUMERO,   C.dtinialt AS ALTPPA_Data,   CAST('INCLUIDO' AS VARCHAR(10)) AS STATUS,   CAST((CAST(C.ANOINI AS INTEGER)) AS VARCHAR(4))  AS PPA_EXERCICIO,   COALESCE(SUM(A.ANO1),0) AS ALTPPA_ValorMetaFinanceira,   COALESCE(SUM(A.META1),0) AS ALTPPA_ValorMetaFisica FROM   PPA_ACOES A   LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.codlei   LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG WHERE   A.TIPO_LANC = 'IN'   AND c.modulo = 'PPA'   AND EXTRACT(YEAR FROM C.DTLEI) = '{Ano}'   AND EXTRACT(MONTH FROM C.DTLEI) = '{Mes}' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 UNION ALL SELECT DISTINCT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   D.PROGRAMA AS PRG_CODIGO,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   A.PROJATIV AS PRAT_NUMERO,   C.dtinialt AS ALTPPA_Data,   CAST('ALTERADO' AS VARCHAR(10)) AS STATUS,   CAST((CAST(C.ANOINI AS INTEGER))  AS VARCHAR(4))  AS PPA_EXERCICIO,   COALESCE(SUM(B.ANO1),0) AS ALTPPA_ValorMetaFinanceira,   COALESCE(SUM(B.META1),0) AS ALTPPA_ValorMetaFisica FROM   PPA_ACAOALT B   INNER JOIN PPA_ACOES A ON A.CODPROG = B.CODPROG AND B.CODACAO = A.CODACAO   LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.codlei   LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG WHERE   B.SITUACAO = 'AL'   AND c.modulo = 'PPA'   AND EXTRACT(YEAR FROM C.DTLEI) = '{Ano}'   AND EXTRACT(MONTH FROM C.DTLEI) = '{Mes}' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 UNION ALL SELECT DISTINCT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   D.PROGRAMA AS PRG_CODIGO,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   A.PROJATIV AS PRAT_NUMERO,   C.dtinialt AS ALTPPA_Data,   CAST('EXCLUIDO' AS VARCHAR(10)) AS STATUS,   CAST((CAST(C.ANOINI AS INTEGER))  AS VARCHAR(4))  AS PPA_EXERCICIO,   COALESCE(SUM(B.ANO1),0) AS ALTPPA_ValorMetaFinanceira,   COALESCE(SUM(B.META1),0) AS ALTPPA_ValorMetaFisica FROM   PPA_ACAOALT B   INNER JOIN PPA_ACOES A ON A.CODPROG = B.CODPROG AND B.CODACAO = A.CODACAO   LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.codlei   LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG WHERE   B.SITUACAO = 'EX'   AND c.modulo = 'PPA'   AND EXTRACT(YEAR FROM C.DTLEI) = '{Ano}'   AND EXTRACT(MONTH FROM C.DTLEI) = '{Mes}' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 )sql";
constexpr char kLeiInicialPpa[] =
    R"sql(SELECT * FROM PPA_CADASTRO WHERE MODULO = 'PPA' AND TIPO_LANC = 'NV' AND LEI = :DLEI )sql";
} // namespace

void ALTERACAO_PPA(UAplic &a) {
    static const QByteArray mensalPpa = quatroAnos(kAlteracaoPpa).toUtf8();
    alteracaoPlano(a, "ALTERACAO_PPA", sqlDoTipo(a, {.mensal = mensalPpa.constData()}),
                   kLeiInicialPpa, "ALTPPA",
                   [](UAplic &a, RecordDataset &ds, const QString &lei, const Meta &financeira,
                      const Meta &fisica) {
                       gravar(ds, {{"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                                   {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                                   {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                                   {"PPA_Exercicio", S(a.campo("PPA_EXERCICIO"), 4)},
                                   {"PRAT_Numero", S("0" + a.campo("PRAT_NUMERO"), 5)},
                                   {"ALTPPA_Data", S(a.campo("ALTPPA_Data"), 10)},
                                   {"ALTPPA_TipoMetaFinanceira", S(financeira.tipo, 1)},
                                   {"ALTPPA_TipoMetaFisica", S(fisica.tipo, 1)},
                                   {"ALTPPA_ValorMetaFinanceira", V(financeira.valor)},
                                   {"ALTPPA_ValorMetaFisica", V(fisica.valor)},
                                   {"LEI_Numero", S(lei, 10)}});
                   });
}

// ---------------------------------------------------------------- ALTERACAO_LDO

namespace {
// As the plan's, for the LDO's laws and without the plan year.
constexpr char kAlteracaoLdo[] = R"sql(SELECT DISTINCT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   D.PROGRAMA AS PRG_CODIGO,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   A.PROJATIV AS PRAT_NUMERO,   C.dtinialt AS ALTLDO_Data,   CAST('INCLUIDO' AS VARCHAR(10)) AS STATUS,   COALESCE(SUM(A.ANO1),0) AS ALTLDO_ValorMetaFinanceira,   COALESCE(SUM(A.META1),0) AS ALTLDO_ValorMetaFisica FROM   PPA_ACOES A   LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.codlei   LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG WHERE   A.TIPO_LANC = 'IN'   AND c.modulo = 'LDO'   AND EXTRACT(YEAR FROM C.DTLEI) = '{Ano}'   AND EXTRACT(MONTH FROM C.DTLEI) = '{Mes}' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 UNION ALL SELECT DISTINCT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   D.PROGRAMA AS PRG_CODIGO,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   A.PROJATIV AS PRAT_NUMERO,   C.dtinialt AS ALTLDO_Data,   CAST('ALTERADO' AS VARCHAR(10)) AS STATUS,   COALESCE(SUM(B.ANO1),0) AS ALTLDO_ValorMetaFinanceira,   COALESCE(SUM(B.META1),0) AS ALTLDO_ValorMetaFisica FROM   PPA_ACAOALT B   INNER JOIN PPA_ACOES A ON A.CODPROG = B.CODPROG AND B.CODACAO = A.CODACAO   LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.codlei   LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG WHERE   B.SITUACAO = 'AL'   AND c.modulo = 'LDO'   AND EXTRACT(YEAR FROM C.DTLEI) = '{Ano}'   AND EXTRACT(MONTH FROM C.DTLEI) = '{Mes}' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 UNION ALL SELECT DISTINCT   A.EMPRESA,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   D.PROGRAMA AS PRG_CODIGO,   C.LEI AS LEI_NUMERO,   EXTRACT(YEAR FROM C.DTLEI) AS ANOLEI,   A.PROJATIV AS PRAT_NUMERO,   C.dtinialt AS ALTLDO_Data,   CAST('EXCLUIDO' AS VARCHAR(10)) AS STATUS,   COALESCE(SUM(B.ANO1),0) AS ALTLDO_ValorMetaFinanceira,   COALESCE(SUM(B.META1),0) AS ALTLDO_ValorMetaFisica FROM   PPA_ACAOALT B   INNER JOIN PPA_ACOES A ON A.CODPROG = B.CODPROG AND B.CODACAO = A.CODACAO   LEFT JOIN PPA_CADASTRO C ON C.CODLEI = A.codlei   LEFT JOIN PPA_PROGRAMA D ON D.CODPROG = A.CODPROG WHERE   B.SITUACAO = 'EX'   AND c.modulo = 'LDO'   AND EXTRACT(YEAR FROM C.DTLEI) = '{Ano}'   AND EXTRACT(MONTH FROM C.DTLEI) = '{Mes}' GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 )sql";
constexpr char kLeiInicialLdo[] =
    R"sql(SELECT * FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV' AND LEI = :DLEI )sql";
} // namespace

void ALTERACAO_LDO(UAplic &a) {
    static const QByteArray mensalLdo = quatroAnos(kAlteracaoLdo).toUtf8();
    alteracaoPlano(a, "ALTERACAO_LDO", sqlDoTipo(a, {.mensal = mensalLdo.constData()}),
                   kLeiInicialLdo, "ALTLDO",
                   [](UAplic &a, RecordDataset &ds, const QString &lei, const Meta &financeira,
                      const Meta &fisica) {
                       gravar(ds, {{"FN_Codigo", S(a.campo("FN_CODIGO"), 2)},
                                   {"SFN_Codigo", S(a.campo("SFN_CODIGO"), 3)},
                                   {"PRG_Codigo", S(a.campo("PRG_CODIGO"), 4)},
                                   {"PRAT_Numero", S("0" + a.campo("PRAT_NUMERO"), 5)},
                                   {"ALTLDO_Data", S(a.campo("ALTLDO_Data"), 10)},
                                   {"ALTLDO_TipoMetaFinanceira", S(financeira.tipo, 1)},
                                   {"ALTLDO_TipoMetaFisica", S(fisica.tipo, 1)},
                                   {"ALTLDO_ValorMetaFinanceira", V(financeira.valor)},
                                   {"ALTLDO_ValorMetaFisica", V(fisica.valor)},
                                   {"LEI_Numero", S(lei, 10)}});
                   });
}

// ---------------------------------------------------------------- ALTERACAO_LOA

namespace {
// The month's decree postings in DESALD per appropriation, date, kind, credit type and decree,
// detailed to the modality ("M") ...
constexpr char kAlteracaoLoaModalidade[] =
    R"sql(SELECT   C.EMPRESA,   C.ORGAO AS ORG_CODIGO,   C.UNIDADE AS UNOR_CODIGO,   C.PROJATIV AS PRAT_NUMERO,   C.CATEGORIA AS CTEC_CODIGO,   C.GRUPO AS NDESP_CODIGO,   C.MODALIDADE AS MDAP_CODIGO,   C.ELEMENTO AS ELDE_CODIGO,   C.DESDOBRO AS SELDE_CODIGO,   C.FUNCAO AS FN_CODIGO,   C.SUBFUNCAO AS SFN_CODIGO,   C.PROGRAMA AS PRG_CODIGO,   A.DTLAN AS AORC_DATA,   CASE     WHEN A.IE IN (9) THEN NULL     WHEN A.IE IN (8) THEN (SELECT PARAMORC.LEI FROM PARAMORC)     ELSE B.LEI   END AS LEI_NUMERO,   CASE     WHEN A.IE IN (8,9) THEN (SELECT EXTRACT(YEAR FROM PARAMORC.DTLEI) FROM PARAMORC)     ELSE EXTRACT(YEAR FROM B.DTLEI)   END AS ANOLEI,   A.DECRETO AS DECR_NUMERO,   EXTRACT(YEAR FROM B.DTLAN) AS ANODECRETO,   CASE     WHEN (SUM(C.DOTAC) = 0) AND (C.CREDITO = 'OR') AND SUM(A.VALOR) > 0 THEN '4'     WHEN (SUM(C.DOTAC) = 0) AND (C.CREDITO = 'OR') AND SUM(A.VALOR) < 0 THEN '1'     WHEN A.IE IN (1,9) and (SUM(A.VALOR) < 0) THEN '1'     WHEN A.IE = 8 AND (SUM(A.VALOR) > 0) THEN '5'     WHEN A.IE = 8 AND (SUM(A.VALOR) < 0) THEN '6'     WHEN ((sum(C.DOTAC) = 0) AND (C.CREDITO = 'ES' OR C.CREDITO IS NULL)) THEN '2'     WHEN C.CREDITO = 'EX' THEN '3'     ELSE '4'   END AS ALTLOA_TIPOALTERACAO,   CASE     WHEN (A.IE IN (1,8,9)) THEN '1'     WHEN A.IE = 2 THEN '2'     WHEN A.IE = 4 THEN '3'     WHEN A.IE IN (3,5) THEN '4'   END AS ALTLOA_TIPORECURSOS,   CASE     WHEN SUM(A.VALOR) < 0 THEN SUM(A.VALOR) * -1     ELSE SUM(A.VALOR)   END AS ALTLOA_VALOR FROM   DESALD A   INNER JOIN CADDECRETO B ON B.DECRETO = A.DECRETO   INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE   EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY C.EMPRESA, C.ORGAO, C.UNIDADE, C.PROJATIV, C.CATEGORIA, C.GRUPO,   C.MODALIDADE, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA,   A.DTLAN, A.IE, C.CREDITO, B.LEI, A.DECRETO, B.DTLAN, B.DTLEI, c.elemento, c.desdobro   HAVING CAST(SUM(A.VALOR) AS NUMERIC(14,2)) <> 0 ORDER BY 18 )sql";
// ... or to the element.
constexpr char kAlteracaoLoaElemento[] =
    R"sql(SELECT   C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, C.PROJATIV AS PRAT_NUMERO,   C.CATEGORIA AS CTEC_CODIGO, C.GRUPO AS NDESP_CODIGO, C.MODALIDADE AS MDAP_CODIGO,   C.ELEMENTO AS ELDE_CODIGO,   C.DESDOBRO AS SELDE_CODIGO,   C.FUNCAO AS FN_CODIGO, C.SUBFUNCAO AS SFN_CODIGO,   C.PROGRAMA AS PRG_CODIGO, A.DTLAN AS AORC_DATA,   CASE     WHEN A.IE IN (8,9) THEN (SELECT PARAMORC.LEI FROM PARAMORC)     ELSE B.LEI END AS LEI_NUMERO,   CASE     WHEN A.IE IN (8,9) THEN (SELECT EXTRACT(YEAR FROM PARAMORC.DTLEI) FROM PARAMORC)     ELSE EXTRACT(YEAR FROM B.DTLEI) END AS ANOLEI,   A.DECRETO AS DECR_NUMERO,   EXTRACT(YEAR FROM B.DTLAN) AS ANODECRETO,   CASE     WHEN A.IE IN (1,9) and (SUM(A.VALOR) < 0) THEN '1'     WHEN A.IE = 8 AND (SUM(A.VALOR) > 0) THEN '5'     WHEN A.IE = 8 AND (SUM(A.VALOR) < 0) THEN '6'     WHEN (SUM(C.DOTAC) = 0) THEN '2'     WHEN C.CREDITO = 'EX' THEN '3'     ELSE '4' END AS ALTLOA_TIPOALTERACAO,   CASE     WHEN (A.IE IN (1,8,9)) THEN '1'     WHEN A.IE = 2 THEN '2'     WHEN A.IE = 4 THEN '3'     WHEN A.IE IN (3,5) THEN '4'   END AS ALTLOA_TIPORECURSOS,   CASE     WHEN SUM(A.VALOR) < 0 THEN SUM(A.VALOR) * -1     ELSE SUM(A.VALOR) END AS ALTLOA_VALOR FROM   DESALD A   INNER JOIN CADDECRETO B ON B.DECRETO = A.DECRETO   INNER JOIN DESDIS C ON C.FICHA = A.FICHA WHERE   EXTRACT(MONTH FROM A.DTLAN) = '{Mes}'   AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY   C.EMPRESA, C.ORGAO, C.UNIDADE, C.PROJATIV, C.CATEGORIA, C.GRUPO,   C.MODALIDADE, C.ELEMENTO, C.DESDOBRO, C.FUNCAO, C.SUBFUNCAO, C.PROGRAMA,   A.DTLAN, A.IE, C.CREDITO, B.LEI, A.DECRETO, B.DTLAN, B.DTLEI   HAVING CAST(SUM(A.VALOR) AS NUMERIC(14,2)) <> 0 ORDER BY 18 )sql";

// Reallocations (types 5 and 6) carry neither law nor decree.
bool remanejamento(const QString &tipo) {
    return !tipo.isEmpty() && QStringLiteral("5,6").contains(tipo);
}
} // namespace

void ALTERACAO_LOA(UAplic &a) {
    const bool modalidade =
        DM().abrir(QStringLiteral("select tcemt_niveldetalha from cadcli "))
            .primeiro(QStringLiteral("TCEMT_NIVELDETALHA")) == QLatin1String("M");
    const QString sql =
        sqlDoTipo(a, {.mensal = modalidade ? kAlteracaoLoaModalidade : kAlteracaoLoaElemento});
    gerarArquivo(a, "ALTERACAO_LOA", sql, true, [](UAplic &a, RecordDataset &ds) {
        const QString tipo = S(a.campo("ALTLOA_TipoAlteracao"), 1);
        QString lei, decreto;
        if (!remanejamento(tipo)) {
            decreto = numeroLei(a.campo("Decr_Numero"), a.campo("AnoDecreto"));
            lei =
                VerificaLEI(a, a.campo("LEI_NUMERO"), a.campo("ANOLEI"), true, a.campo("EMPRESA"));
        }
        const QString recursos =
            tipo == QLatin1String("1") ? QStringLiteral("1") : S(a.campo("ALTLOA_TipoRecursos"), 1);
        gravar(ds, {{"LOA_AnoExercicio", a.Ano()},
                    {"ORG_Codigo", Z(a.campo("ORG_CODIGO"), 2)},
                    {"UNOR_Codigo", Z(a.campo("UNOR_CODIGO"), 3)},
                    {"PRAT_Numero", Z(a.campo("PRAT_Numero"), 5)},
                    {"CTEC_Codigo", Z(a.campo("CTEC_Codigo"), 1)},
                    {"NDESP_Codigo", Z(a.campo("NDESP_Codigo"), 1)},
                    {"MDAP_Codigo", Z(a.campo("MDAP_Codigo"), 2)},
                    {"ELDE_Codigo", Z(a.campo("ELDE_Codigo"), 2)},
                    {"SELDE_Codigo", Z(a.campo("SELDE_Codigo"), 2)},
                    {"FN_Codigo", Z(a.campo("FN_Codigo"), 2)},
                    {"SFN_Codigo", Z(a.campo("SFN_Codigo"), 3)},
                    {"PRG_Codigo", Z(a.campo("PRG_Codigo"), 4)},
                    {"AORC_Data", D(a.campo("AORC_Data"))},
                    {"LEI_Numero", S(lei, 10)},
                    {"DECR_Numero", S(decreto, 10)},
                    {"ALTLOA_TipoAlteracao", tipo},
                    {"ALTLOA_TipoRecursos", recursos},
                    {"ALTLOA_Valor", V(a.campo("ALTLOA_Valor"))}});
    });
}

// ---------------------------------------------------------------- LDO annexes

namespace {

constexpr char kLeiLdo[] =
    R"sql(SELECT LEI, EXTRACT(YEAR FROM DTLEI) AS ANOLEI FROM PPA_CADASTRO WHERE MODULO = 'LDO' AND TIPO_LANC = 'NV')sql";
constexpr char kSemInformacao[] = "SEM INFORMAÇÃO";

struct LeiLdo {
    QString numero;
    QString ano;
    bool existe = false;
};
LeiLdo lerLeiLdo() {
    const Tabela t = DM().abrir(QString::fromUtf8(kLeiLdo));
    if (t.vazia())
        return {};
    return {t.texto(0, QStringLiteral("LEI")), t.texto(0, QStringLiteral("ANOLEI")), true};
}

// The annex source file in the year's data folder, loaded when present.
bool carregarAnexo(RecordDataset &ds, const QString &nome) {
    const QString caminho = findInFolderNoCase(CaminhoDB(QStringLiteral("D")), nome);
    if (!QFile::exists(caminho))
        return false;
    loadDatapacket(ds, caminho);
    return true;
}

// A column of an annex file, found without regard to case (-1 when absent).
int colunaAnexo(const RecordDataset &ds, const QString &nome) {
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.field(i).name.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The value of a column on the annex row of a line code ("" when there is none).
QString valorDaLinha(const RecordDataset &ds, const QString &linha, const QString &coluna) {
    const int cCod = colunaAnexo(ds, QStringLiteral("COD"));
    const int c = colunaAnexo(ds, coluna);
    if (cCod < 0 || c < 0)
        return QString();
    for (int r = 0; r < ds.rowCount(); ++r)
        if (ds.value(r, cCod).trimmed() == linha)
            return ds.value(r, c);
    return QString();
}

// The course of the files built from the annexes rather than from a statement: open the file,
// let `preenche` append the records, one step of the progress bar, close the file.
void gerarAnexo(UAplic &a, const char *arquivo,
                const std::function<void(RecordDataset &)> &preenche) {
    a.setArqXML(QLatin1String(arquivo) + QStringLiteral(".XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(QString::fromLatin1(arquivo));
    preenche(ds);
    a.Incrementar();
    a.Fecha_arq(ds.rowCount(), ds);
}

} // namespace

void FazerGravacaoLDO_AMF_META_FISCAL(RecordDataset &ds, int metaFiscal, int tipoValor,
                                      const QString &valor, const QString &lei) {
    gravar(ds, {{"LEI_Numero", S(lei, 10)},
                {"TMF_Codigo", QString::number(metaFiscal)},
                {"TVMF_Codigo", QString::number(tipoValor)},
                {"LAMF_Valor", V(valor == QLatin1String("0") ? QString() : valor)}});
}

void LDO_AMF_META_FISCAL(UAplic &a) {
    (void)doTipo(a, {.orcamento = ""}); // produced in the Orçamento run only
    gerarAnexo(a, "LDO_AMF_META_FISCAL", [&](RecordDataset &ds) {
        const LeiLdo l = lerLeiLdo();
        QString lei;
        if (l.existe) {
            bool ok = false;
            const int numero = OnlyDigit(l.numero).toInt(&ok);
            if (!ok)
                throw std::runtime_error(
                    ("A lei da LDO (\"" + l.numero + "\") não é um número válido").toStdString());
            lei = IntZero(5, numero) + '/' + l.ano;
        }
        // The five annex lines of the target types 1 to 5.
        static const char *const linhas[] = {"1", "3", "5", "6", "8"};
        RecordDataset anexo;
        const bool metas = carregarAnexo(anexo, QStringLiteral("LDOMETAS.XML"));
        static const char *const pares[][2] = {
            {"VCRRA", "VCSTA"}, {"VCRRB", "VCSTB"}, {"VCRRC", "VCSTC"}};
        for (int p = 0; p < 3; ++p)
            for (int m = 0; m < 5; ++m)
                for (int k = 0; k < 2; ++k)
                    FazerGravacaoLDO_AMF_META_FISCAL(
                        ds, m + 1, p * 2 + k + 1,
                        metas ? valorDaLinha(anexo, QLatin1String(linhas[m]),
                                             QLatin1String(pares[p][k]))
                              : QString(),
                        lei);
        const bool compara = carregarAnexo(anexo, QStringLiteral("LDOCOMPARA.XML"));
        static const char *const anos[] = {"VANO3", "VANO2", "VANO1"};
        for (int v = 0; v < 3; ++v)
            for (int m = 0; m < 5; ++m)
                FazerGravacaoLDO_AMF_META_FISCAL(
                    ds, m + 1, 7 + v,
                    compara ? valorDaLinha(anexo, QLatin1String(linhas[m]), QLatin1String(anos[v]))
                            : QString(),
                    lei);
    });
}

namespace {
// The LDO law of the waiver and compensation files: empty when the register has no law.
QString leiLdoAnexo() {
    const LeiLdo l = lerLeiLdo();
    return vazio(l.numero) ? QString() : numeroLei(l.numero, l.ano);
}

// An amount of an annex file: a number field as it is; a text field as typed by a user, in the
// Brazilian form ("1.500" is 1500.00, "R$ 1.500,75" is 1500.75), for the value rule V. Empty
// is 0; nothing for a text that is not an amount.
std::optional<QString> valorDoAnexo(const RecordDataset &anexo, int linha, int coluna) {
    if (coluna < 0)
        return QString();
    const QString texto = anexo.value(linha, coluna);
    const FieldKind k = anexo.field(coluna).kind;
    if (texto.trimmed().isEmpty() || (k != FieldKind::String && k != FieldKind::FixedChar))
        return texto;
    const std::optional<qint64> c = centavosDigitados(texto);
    if (!c)
        return std::nullopt;
    return textoDeCentavos(*c);
}

// An annex amount that is not one: an ERRO naming the row, its tax and the text; the record
// carries 0 and the file is held back, never written with a guess.
void valorInvalidoDoAnexo(UAplic &a, const Regra &regra, const QString &oQue, int linha,
                          const QString &tributo, const QString &coluna, const QString &texto) {
    a.Log(regra,
          oQue + QStringLiteral(" inválido (Renúncia n.º ") + QString::number(linha) +
              QStringLiteral(", Tributo: ") + tributo.trimmed() + QStringLiteral(", ") + coluna +
              QStringLiteral(": \"") + texto +
              QStringLiteral("\"): informe um valor como 1.500,75"),
          QStringLiteral("Arquivo LDORENUNCIA.XML da pasta de dados do exercício: corrija o "
                         "valor da coluna ") +
              coluna + QStringLiteral(" desta renúncia"),
          linha);
}

const Regra kRenunciaValor{"LDO_AMF_RENUNCIA_REC_AUMEN_DES", 1,
                           "Valor da Renúncia de Receita inválido"};
} // namespace

void LDO_AMF_RENUNCIA_REC_AUMEN_DES(UAplic &a) {
    (void)doTipo(a, {.orcamento = ""}); // produced in the Orçamento run only
    gerarAnexo(a, "LDO_AMF_RENUNCIA_REC_AUMEN_DES", [&](RecordDataset &ds) {
        const QString lei = leiLdoAnexo();
        const auto grava = [&](int tipo, int sequencia, const QString &valor,
                               const QString &descricao) {
            gravar(ds, {{"LEI_Numero", S(lei, 10)},
                        {"LAMFRRAD_Tipo", QString::number(tipo)},
                        {"LAMFRRAD_NumSequencial", QString::number(sequencia)},
                        {"LAMFRRAD_Valor", V(valor)},
                        {"LAMFRRAD_Descricao", S(descricao, 255)}});
        };
        RecordDataset anexo;
        if (carregarAnexo(anexo, QStringLiteral("LDORENUNCIA.XML")) && anexo.rowCount() > 0) {
            const int cValor = colunaAnexo(anexo, QStringLiteral("vano1"));
            const int cTributo = colunaAnexo(anexo, QStringLiteral("TRIBUTO"));
            for (int r = 0; r < anexo.rowCount(); ++r) {
                const QString tributo = cTributo < 0 ? QString() : anexo.value(r, cTributo);
                std::optional<QString> valor = valorDoAnexo(anexo, r, cValor);
                if (!valor) {
                    valorInvalidoDoAnexo(a, kRenunciaValor,
                                         QStringLiteral("Valor da Renúncia de Receita"), r + 1,
                                         tributo, QStringLiteral("vano1"), anexo.value(r, cValor));
                    valor = QString();
                }
                grava(1, r + 1, *valor, tributo);
            }
        } else {
            grava(1, 1, QString(), QString::fromUtf8(kSemInformacao));
        }
        grava(2, 1, QString(), QString::fromUtf8(kSemInformacao));
    });
}

namespace {
const Regra kCompensacaoValor{"LDO_AMF_COMPENSACAO", 1,
                              "Valor da Compensação da Renúncia de Receita inválido"};
} // namespace

void LDO_AMF_COMPENSACAO(UAplic &a) {
    (void)doTipo(a, {.orcamento = ""}); // produced in the Orçamento run only
    gerarAnexo(a, "LDO_AMF_COMPENSACAO", [&](RecordDataset &ds) {
        const QString lei = leiLdoAnexo();
        RecordDataset anexo;
        if (!carregarAnexo(anexo, QStringLiteral("LDORENUNCIA.XML")))
            return;
        const int cCompe = colunaAnexo(anexo, QStringLiteral("COMPE"));
        const int cTributo = colunaAnexo(anexo, QStringLiteral("TRIBUTO"));
        for (int r = 0; r < anexo.rowCount(); ++r) {
            const QString tributo = cTributo < 0 ? QString() : anexo.value(r, cTributo);
            std::optional<QString> valor = valorDoAnexo(anexo, r, cCompe);
            if (!valor) {
                valorInvalidoDoAnexo(a, kCompensacaoValor,
                                     QStringLiteral("Valor da Compensação da Renúncia de Receita"),
                                     r + 1, tributo, QStringLiteral("COMPE"),
                                     anexo.value(r, cCompe));
                valor = QString();
            }
            gravar(ds, {{"LEI_Numero", S(lei, 10)},
                        {"LAMFRRAD_Tipo", QStringLiteral("1")},
                        {"LAMFRRAD_NumSequencial", QString::number(r + 1)},
                        {"LAMFC_NumSequencial", QString()},
                        {"LAMFC_Valor", V(*valor)},
                        {"LAMFC_Descricao", S(tributo, 255)}});
        }
    });
}

// ---------------------------------------------------------------- LRF_META_ARRECADACAO

namespace {
// One selection per code level and bimester: the first L characters of the code, the two
// months' forecast, the entity's budget revenue codes, and for L above 1 the level filled.
constexpr char kMetaSelecao[] =
    R"sql(SELECT   SUBSTRING(A.CODRE FROM 1 FOR {L}) AS ESPRC_CODIGO,   '{Bimestre}' AS BIMESTRE,   SUM(A.{Mes1}) + SUM(A.{Mes2}) AS VALOR   FROM PREREC A   WHERE NOT A.CODRE LIKE '9999%'   AND A.CODRE IN (SELECT F.CODRE FROM RECORC F WHERE F.EMPRESA = '{Entidade}'){Nivel}   GROUP BY SUBSTRING(A.CODRE FROM 1 FOR {L}))sql";

struct NivelMeta {
    int caracteres;
    int inicio = 0; // the level is filled when these characters are not zeros
    int tamanho = 0;
};

QString metaArrecadacao(const UAplic &a, std::initializer_list<NivelMeta> niveis) {
    static const char *const meses[] = {"VJANEIRO",  "VFEVEREIRO", "VMARCO",    "VABRIL",
                                        "VMAIO",     "VJUNHO",     "VJULHO",    "VAGOSTO",
                                        "VSETEMBRO", "VOUTUBRO",   "VNOVEMBRO", "VDEZEMBRO"};
    QStringList selecoes;
    for (const NivelMeta &n : niveis) {
        const QString nivel = n.tamanho == 0
                                  ? QString()
                                  : "   AND SUBSTRING(A.CODRE FROM " + QString::number(n.inicio) +
                                        " FOR " + QString::number(n.tamanho) + ") <> '" +
                                        QString(n.tamanho, QLatin1Char('0')) + '\'';
        for (int b = 0; b < 6; ++b)
            selecoes << preencher(a, kMetaSelecao,
                                  {{"L", QString::number(n.caracteres)},
                                   {"Bimestre", IntZero(2, b + 1)},
                                   {"Mes1", QLatin1String(meses[2 * b])},
                                   {"Mes2", QLatin1String(meses[2 * b + 1])},
                                   {"Nivel", nivel}});
    }
    return selecoes.join(QStringLiteral(" UNION ALL "));
}
} // namespace

void LRF_META_ARRECADACAO(UAplic &a) {
    (void)doTipo(a, {.mensal = ""}); // produced in the Mensal run only
    a.setArqXML(QStringLiteral("LRF_META_ARRECADACAO.XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(u"LRF_META_ARRECADACAO");
    const auto linhas = [&](UAplic &a) {
        while (!a.eof()) {
            gravar(ds, {{"ESPRC_Codigo", S(ProcuraReceitaManual(a, a.campo("ESPRC_CODIGO")), 16)},
                        {"PVRC_MesReferencia", QStringLiteral("00")},
                        {"LRFMA_BimestreReferencia", I(a.campo("BIMESTRE"))},
                        {"LRFMA_Valor", V(a.campo("VALOR"))}});
            a.Incrementar();
        }
    };
    a.SQL(metaArrecadacao(a, {{1}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}}), false);
    a.ArqAplic(QStringLiteral("ESPECIFICACAO_RECEITA"));
    linhas(a);
    a.SQL(metaArrecadacao(a, {{7, 6, 2}, {10, 9, 2}, {13, 12, 2}}), false);
    linhas(a);
    a.Fecha_arq(ds.rowCount(), ds);
}

// ---------------------------------------------------------------- LRF_CRONOGRAMA_DESEMBOLSO

namespace {
// The appropriations of the budget with their twelfth and December's twelfth plus the rounding
// remainder; the condition between the two parts empties the result outside January.
constexpr char kCronograma[] =
    R"sql(SELECT   A.EMPRESA,   A.ORGAO AS ORG_CODIGO,   '0'||A.UNIDADE AS UNOR_CODIGO,   A.FUNCAO AS FN_CODIGO,   A.SUBFUNCAO AS SFN_CODIGO,   A.PROGRAMA AS PRG_CODIGO,   '0'||A.PROJATIV AS PRAT_NUMERO,   A.CATEGORIA AS CTEC_CODIGO,   A.GRUPO AS NDESP_CODIGO,   A.MODALIDADE AS MDAP_CODIGO,   A.ELEMENTO AS ELDE_CODIGO,   A.DESDOBRO AS SELDE_CODIGO,   SUM(CAST(A.DOTAC AS NUMERIC(14,2))) AS DOT_VALORORCADO,   CAST(SUM(CAST(A.DOTAC AS NUMERIC(14,2))) / 12 AS NUMERIC(14,2)) AS VALOR_MENSAL,   ((SUM(CAST(A.DOTAC AS NUMERIC(14,2))) -   ((CAST(SUM(CAST(A.DOTAC AS NUMERIC(14,2))) / 12 AS NUMERIC(14,2))) * 12)) +   CAST(SUM(CAST(A.DOTAC AS NUMERIC(14,2))) / 12 AS NUMERIC(14,2))) AS VALOR_DEZEMBRO FROM   DESORC A )sql";
constexpr char kCronogramaAgrupamento[] =
    R"sql(GROUP BY A.EMPRESA, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA,   A.PROJATIV, A.CATEGORIA, A.GRUPO, A.MODALIDADE, A.ELEMENTO, A.DESDOBRO )sql";
} // namespace

void LRF_CRONOGRAMA_DESEMBOLSO(UAplic &a) {
    const QString condicao =
        a.Mes() == QLatin1String("01") ? QString() : QStringLiteral(" WHERE FICHA = -1 ");
    const QString sql = sqlDoTipo(a, {.mensal = kCronograma}) + condicao +
                        QString::fromUtf8(kCronogramaAgrupamento);
    gerarArquivo(a, "LRF_CRONOGRAMA_DESEMBOLSO", sql, true, [](UAplic &a, RecordDataset &ds) {
        for (int mes = 1; mes <= 12; ++mes)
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
                        {"LRFCD_MesReferencia", IntZero(2, mes)},
                        {"LRFCD_Valor",
                         V(mes < 12 ? a.campo("VALOR_MENSAL") : a.campo("VALOR_DEZEMBRO"))}});
    });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresAlteracoes(RegistroGeradores &r) {
    r.registrar("ALTERACAO_PPA", ALTERACAO_PPA);
    r.registrar("ALTERACAO_LDO", ALTERACAO_LDO);
    r.registrar("ALTERACAO_LOA", ALTERACAO_LOA);
    r.registrar("LDO_AMF_META_FISCAL", LDO_AMF_META_FISCAL);
    r.registrar("LDO_AMF_RENUNCIA_REC_AUMEN_DES", LDO_AMF_RENUNCIA_REC_AUMEN_DES);
    r.registrar("LDO_AMF_COMPENSACAO", LDO_AMF_COMPENSACAO);
    r.registrar("LRF_META_ARRECADACAO", LRF_META_ARRECADACAO);
    r.registrar("LRF_CRONOGRAMA_DESEMBOLSO", LRF_CRONOGRAMA_DESEMBOLSO);
}

} // namespace qorb
