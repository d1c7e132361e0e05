#include "Reavaliacao.h"

#include "Funcoes.h"
#include "Paths.h"
#include "RegrasValor.h"

#include <QFile>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kGeral24{kPrefixoGeral, 24, "Indicativo: Arquivo do ato não encontrado"};
} // namespace

namespace {

// The attachment of an act: prefix + year + month + "_" + the row as 5 digits + ".PDF", sought
// where the ZIP takes it from, the output folder of the type, and checked as a PDF there. A
// missing one is an ADVERTENCIA naming the act; one left in the output folder itself (which the
// ZIP does not take) is named with where it must go.
QString anexoDoAto(UAplic &a, const QString &prefixo, const QString &portaria) {
    const QString nome = prefixo + a.Ano() + a.Mes() + QLatin1Char('_') +
                         Z(QString::number(a.RecNo()), 5) + QStringLiteral(".PDF");
    if (!existeNaPastaDoTipo(a, nome)) {
        const bool foraDaPasta = QFile::exists(a.acharNaPasta(a.Caminho(), nome));
        advertencia(a, kGeral24,
                    "Indicativo: Arquivo " + nome + " não encontrado" +
                        (foraDaPasta
                             ? " na pasta " + a.Caminho() + a.Pasta() + " (está em " + a.Caminho() +
                                   ", que não vai para o arquivo ZIP: mova-o para a "
                                   "pasta do tipo de arquivo)"
                             : QString()),
                    "Portaria n.º " + portaria);
    }
    return nome;
}

// A registration number as the court writes it: Z(10), or empty when there is none.
QString matricula(const QString &numero) {
    return vazio(numero) ? QString() : S(Z(numero, 10), 10);
}

QString numeroBem(const QString &grupoChapa) {
    return S(Z(grupoChapa, 20), 20);
}

} // namespace

// ---------------------------------------------------------------- COMISSAO_REAVALIACAO_BENS

namespace {
// Revaluation committees appointed before the exercise / in the month (every entity).
constexpr char kComissaoCarga[] =
    R"sql(SELECT A.portaria_com AS CMRVBENS_NumPortaria,a.dtportaria_com as CMRVBENS_DataPortaria, 'COMREAV'||A.portaria_com||'.PDF' AS CMRVBENS_NOMEARQTEXTO FROM PT_COMISSAO_REAV A WHERE EXTRACT(YEAR FROM A.dtportaria_com) < (SELECT CADCLI.MEXER FROM CADCLI) )sql";
constexpr char kComissaoMensal[] =
    R"sql(SELECT A.portaria_com AS CMRVBENS_NumPortaria,a.dtportaria_com as CMRVBENS_DataPortaria, 'COMREAV'||A.portaria_com||'.PDF' AS CMRVBENS_NOMEARQTEXTO FROM PT_COMISSAO_REAV A WHERE EXTRACT(MONTH FROM A.dtportaria_com) = '{Mes}' AND EXTRACT(YEAR FROM A.dtportaria_com) = (SELECT CADCLI.MEXER FROM CADCLI) )sql";
} // namespace

void COMISSAO_REAVALIACAO_BENS(UAplic &a) {
    gerarArquivo(a, "COMISSAO_REAVALIACAO_BENS",
                 sqlDoTipo(a, {.cargaInicial = kComissaoCarga, .mensal = kComissaoMensal}), false,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString portaria = a.campo("CMRVBENS_NUMPORTARIA");
                     const QString pdf = anexoDoAto(a, QStringLiteral("CRBENS_"), portaria);
                     gravar(ds, {{"CMRVBENS_NumPortaria", S(portaria, 16)},
                                 {"CMRVBENS_DataPortaria", D(a.campo("CMRVBENS_DATAPORTARIA"))},
                                 {"CMRVBENS_NomeArqPDF", S(pdf, 25)}});
                 });
}

// ---------------------------------------------------------------- MEMBRO_COMISSAO_REAVALIAC_BENS

namespace {
constexpr char kMembroComissao[] =
    R"sql(SELECT   B.PORTARIA_COM AS CMRVBENS_NUMPORTARIA,   A.matric_mem AS PESS_MATRICULA FROM   PT_MEMBRO_COM_REAV A   INNER JOIN PT_COMISSAO_REAV B ON B.CODIGO_COM = A.CODIGO_COM_MEM WHERE   EXTRACT(MONTH FROM B.DTPORTARIA_COM) = '{Mes}'   AND EXTRACT(YEAR FROM B.DTPORTARIA_COM) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void MEMBRO_COMISSAO_REAVALIAC_BENS(UAplic &a) {
    gerarArquivo(a, "MEMBRO_COMISSAO_REAVALIAC_BENS", sqlDoTipo(a, {.mensal = kMembroComissao}),
                 false, [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"CMRVBENS_NumPortaria", S(a.campo("CMRVBENS_NUMPORTARIA"), 16)},
                                 {"PESS_Matricula", matricula(a.campo("PESS_MATRICULA"))},
                                 {"CMRVBENS_IdentificBeneficiado", QString()},
                                 {"CMRVBENS_IdentificTipo", QString()}});
                 });
}

// ---------------------------------------------------------------- REAVALIACAO_BENS

namespace {
// Acts with revaluation movements in the month; type 2 for movable assets, 1 for immovable.
constexpr char kReavaliacao[] =
    R"sql(SELECT DISTINCT C.EMPRESA_PAT AS EMPRESA, A.portaria_com AS CMRVBENS_NUMPORTARIA, A.dtportaria_com AS RVBENS_DATA, CASE WHEN C.BALCO_PAT LIKE '3311%' THEN '2' ELSE '1' END AS RVBENS_TIPO, 'REAV'||A.portaria_com||'.PDF' AS DPIMOV_NOMEARQTEXTO FROM PT_COMISSAO_REAV A INNER JOIN PT_MOVBEM B ON B.codigo_com_mov = A.codigo_com INNER JOIN PT_CADPAT C ON C.codigo_pat = B.codigo_pat_mov INNER join TABEMPRESA D ON D.EMPRESA = C.empresa_pat WHERE B.TIPO_MOV = 'R' AND EXTRACT(MONTH FROM B.data_mov) = '{Mes}' AND EXTRACT(YEAR FROM B.DATA_MOV) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void REAVALIACAO_BENS(UAplic &a) {
    gerarArquivo(a, "REAVALIACAO_BENS", sqlDoTipo(a, {.mensal = kReavaliacao}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString portaria = a.campo("CMRVBENS_NUMPORTARIA");
                     const QString pdf = anexoDoAto(a, QStringLiteral("RBENS_"), portaria);
                     gravar(ds, {{"CMRVBENS_NumPortaria", S(portaria, 16)},
                                 {"RVBENS_Data", D(a.campo("RVBENS_DATA"))},
                                 {"RVBENS_Tipo", S(a.campo("RVBENS_TIPO"), 1)},
                                 {"RVBENS_NomeArqPDF", S(pdf, 23)}});
                 });
}

// ---------------------------------------------------------------- ITEM_REAVALIACAO_BENS_*

namespace {
constexpr char kItemReavaliacaoImoveis[] =
    R"sql(SELECT   B.EMPRESA_PAT AS EMPRESA,   C.portaria_com AS RVBENS_NUMPORTARIA,   B.CODIGO_GRU_PAT||B.CHAPA_PAT AS IMOV_MATRICULA,   CASE     WHEN A.valor_mov > 0 THEN A.valor_mov     else A.valor_mov * -1   end AS IRVIMOV_VALOR,   CASE     WHEN A.VALOR_MOV > 0 THEN '1'     WHEN A.VALOR_MOV < 0 THEN '2'     ELSE '3'   END AS IRVIMOV_RESULTADOAVALIACAO FROM   PT_MOVBEM A   INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = A.CODIGO_PAT_MOV   INNER JOIN PT_COMISSAO_REAV C ON C.CODIGO_COM = A.CODIGO_COM_MOV   INNER JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA_PAT WHERE   A.TIPO_MOV = 'R' AND B.balco_pat LIKE '3312%'   AND EXTRACT(MONTH FROM A.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATA_MOV) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
constexpr char kItemReavaliacaoMoveis[] =
    R"sql(SELECT   B.EMPRESA_PAT AS EMPRESA,   C.portaria_com AS RVBENS_NUMPORTARIA,   B.CODIGO_GRU_PAT||B.CHAPA_PAT AS IMOV_MATRICULA,   CASE     WHEN A.valor_mov > 0 THEN A.valor_mov     else A.valor_mov * -1   end AS IRVMOV_VALOR,   CASE     WHEN A.VALOR_MOV > 0 THEN '1'     WHEN A.VALOR_MOV < 0 THEN '2'     ELSE '3'   END AS IRVMOV_RESULTADOAVALIACAO FROM   PT_MOVBEM A   INNER JOIN PT_CADPAT B ON B.CODIGO_PAT = A.CODIGO_PAT_MOV   INNER JOIN PT_COMISSAO_REAV C ON C.CODIGO_COM = A.CODIGO_COM_MOV   INNER JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA_PAT WHERE   A.TIPO_MOV = 'R'   AND B.balco_pat LIKE '3311%'   AND EXTRACT(MONTH FROM A.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM A.DATA_MOV) = (SELECT CADCLI.MEXER FROM CADCLI))sql";

// 1 raised, 2 lowered, 3 unchanged: the first character of V1 of the code.
QString resultado(const QString &codigo) {
    return S(V1(codigo), 1);
}
} // namespace

void ITEM_REAVALIACAO_BENS_IMOVEIS(UAplic &a) {
    gerarArquivo(a, "ITEM_REAVALIACAO_BENS_IMOVEIS",
                 sqlDoTipo(a, {.mensal = kItemReavaliacaoImoveis}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"RVBENS_NumPortaria", S(a.campo("RVBENS_NUMPORTARIA"), 16)},
                                 {"IMOV_Matricula", numeroBem(a.campo("IMOV_MATRICULA"))},
                                 {"IRVIMOV_Valor", V(a.campo("IRVIMOV_VALOR"))},
                                 {"IRVIMOV_ResultadoAvaliacao",
                                  resultado(a.campo("IRVIMOV_RESULTADOAVALIACAO"))},
                                 {"ECTCE_Codigo_Debito", QString()},
                                 {"ECTCE_Codigo_Credito", QString()},
                                 {"RVBENS_Data", QString()},
                                 {"RVBENS_Tipo", QString()}});
                 });
}

void ITEM_REAVALIACAO_BENS_MOVEIS(UAplic &a) {
    gerarArquivo(
        a, "ITEM_REAVALIACAO_BENS_MOVEIS", sqlDoTipo(a, {.mensal = kItemReavaliacaoMoveis}), true,
        [](UAplic &a, RecordDataset &ds) {
            gravar(ds,
                   {{"RVBENS_NumPortaria", S(a.campo("RVBENS_NUMPORTARIA"), 16)},
                    {"IMOV_Matricula", numeroBem(a.campo("IMOV_MATRICULA"))},
                    {"IRVMOV_Valor", V(a.campo("IRVMOV_VALOR"))},
                    {"IRVMOV_ResultadoAvaliacao", resultado(a.campo("IRVMOV_RESULTADOAVALIACAO"))},
                    {"RVBENS_Tipo", QString()},
                    {"RVBENS_Data", QString()}});
        });
}

// ---------------------------------------------------------------- DEPRECIACAO_BENS_*

namespace {
// Acts with negative revaluation movements (depreciation) in the month, signed by the entity's
// expense authoriser.
constexpr char kDepreciacaoImoveis[] =
    R"sql(SELECT DISTINCT   C.EMPRESA_PAT AS EMPRESA,   A.portaria_com AS DPIMOV_NUMPORTARIA,   A.dtportaria_com AS DPIMOV_DATAPORTARIA,   A.dtportaria_com AS DPIMOV_DATA,   D.matr_ordena AS PESS_MATRICULA,   A.dtportaria_com AS DPIMOV_DATAAUTORIZACAO,   'DPIMOV'||A.portaria_com||'.PDF' AS DPIMOV_NOMEARQTEXTO FROM   PT_COMISSAO_REAV A   INNER JOIN PT_MOVBEM B ON B.codigo_com_mov = A.codigo_com   INNER JOIN PT_CADPAT C ON C.codigo_pat = B.codigo_pat_mov   INNER join TABEMPRESA D ON D.EMPRESA = C.empresa_pat WHERE   B.VALOR_MOV < 0   AND B.TIPO_MOV = 'R'   AND C.BALCO_PAT LIKE '3312%'   AND EXTRACT(MONTH FROM B.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM B.DATA_MOV) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
constexpr char kDepreciacaoMoveis[] =
    R"sql(SELECT DISTINCT   C.EMPRESA_PAT AS EMPRESA,   A.portaria_com AS DPMOV_NUMPORTARIA,   A.dtportaria_com AS DPMOV_DATAPORTARIA,   A.dtportaria_com AS DPMOV_DATA,   D.matr_ordena AS PESS_MATRICULA,   A.dtportaria_com AS DPMOV_DATAAUTORIZACAO,   'DPMOV'||A.portaria_com||'.PDF' AS DPIMOV_NOMEARQTEXTO FROM   PT_COMISSAO_REAV A   INNER JOIN PT_MOVBEM B ON B.codigo_com_mov = A.codigo_com   INNER JOIN PT_CADPAT C ON C.codigo_pat = B.codigo_pat_mov   INNER join TABEMPRESA D ON D.EMPRESA = C.empresa_pat WHERE   B.VALOR_MOV < 0   AND B.TIPO_MOV = 'R'   AND C.BALCO_PAT LIKE '3311%'   AND EXTRACT(MONTH FROM B.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM B.DATA_MOV) = (SELECT CADCLI.MEXER FROM CADCLI))sql";
} // namespace

void DEPRECIACAO_BENS_IMOVEIS(UAplic &a) {
    gerarArquivo(a, "DEPRECIACAO_BENS_IMOVEIS", sqlDoTipo(a, {.mensal = kDepreciacaoImoveis}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString portaria = a.campo("DPIMOV_NUMPORTARIA");
                     const QString pdf = anexoDoAto(a, QStringLiteral("DBIMOV_"), portaria);
                     gravar(ds, {{"DPIMOV_NumPortaria", S(portaria, 16)},
                                 {"DPIMOV_DataPortaria", D(a.campo("DPIMOV_DATAPORTARIA"))},
                                 {"DPIMOV_Data", D(a.campo("DPIMOV_DATA"))},
                                 {"PESS_Matricula", matricula(a.campo("PESS_MATRICULA"))},
                                 {"DPIMOV_DataAutorizacao", D(a.campo("DPIMOV_DATAAUTORIZACAO"))},
                                 {"DPIMOV_NomeArqPDF", S(pdf, 23)}});
                 });
}

void DEPRECIACAO_BENS_MOVEIS(UAplic &a) {
    gerarArquivo(a, "DEPRECIACAO_BENS_MOVEIS", sqlDoTipo(a, {.mensal = kDepreciacaoMoveis}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     const QString portaria = a.campo("DPMOV_NUMPORTARIA");
                     const QString pdf = anexoDoAto(a, QStringLiteral("DBMOV_"), portaria);
                     gravar(ds, {{"DPMOV_NumPortaria", S(portaria, 16)},
                                 {"DPMOV_DataPortaria", D(a.campo("DPMOV_DATAPORTARIA"))},
                                 {"DPMOV_Data", D(a.campo("DPMOV_DATA"))},
                                 {"PESS_Matricula", matricula(a.campo("PESS_MATRICULA"))},
                                 {"DPMOV_DataAutorizacao", D(a.campo("DPMOV_DATAAUTORIZACAO"))},
                                 {"DPMOV_NomeArqPDF", S(pdf, 22)}});
                 });
}

// ---------------------------------------------------------------- ITEM_DEPRECIACAO_BENS_*

namespace {
constexpr char kItemDepreciacaoImoveis[] =
    R"sql(SELECT   B.empresa_pat AS EMPRESA,   D.portaria_com AS DPIMOV_NUMPORTARIA,   B.codigo_gru_pat||B.chapa_pat AS IMOV_MATRICULA,   CASE     WHEN SUM(A.valor_mov) > 0 THEN SUM(A.valor_mov)     else SUM(A.valor_mov) * -1   end AS IDPIMOV_VALOR FROM   PT_MOVBEM A   INNER JOIN PT_CADPAT B ON B.codigo_pat = A.codigo_pat_mov   INNER JOIN TABEMPRESA C ON C.empresa = B.EMPRESA_PAT   INNER JOIN pt_comissao_reav D ON D.codigo_com = A.codigo_com_mov WHERE   B.balco_pat like '3312%' AND A.tipo_mov = 'R'   AND A.valor_mov < 0   AND EXTRACT(MONTH FROM A.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM A.data_mov) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY B.EMPRESA_PAT, D.PORTARIA_COM, B.CODIGO_GRU_PAT, B.CHAPA_PAT)sql";
constexpr char kItemDepreciacaoMoveis[] =
    R"sql(SELECT   B.empresa_pat AS EMPRESA,   D.portaria_com AS DPMOV_NUMPORTARIA,   B.codigo_gru_pat||B.chapa_pat AS MOV_NUMRP,   CASE     WHEN SUM(A.valor_mov) > 0 THEN SUM(A.valor_mov)     else SUM(A.valor_mov) * -1   end AS IDPMOV_VALOR FROM   PT_MOVBEM A   INNER JOIN PT_CADPAT B ON B.codigo_pat = A.codigo_pat_mov   INNER JOIN TABEMPRESA C ON C.empresa = B.EMPRESA_PAT   INNER JOIN pt_comissao_reav D ON D.codigo_com = A.codigo_com_mov WHERE   B.balco_pat like '3311%'   AND A.tipo_mov = 'R'   AND A.valor_mov < 0   AND EXTRACT(MONTH FROM A.data_mov) = '{Mes}'   AND EXTRACT(YEAR FROM A.data_mov) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY   B.EMPRESA_PAT, D.PORTARIA_COM, B.CODIGO_GRU_PAT, B.CHAPA_PAT)sql";
} // namespace

void ITEM_DEPRECIACAO_BENS_IMOVEIS(UAplic &a) {
    gerarArquivo(a, "ITEM_DEPRECIACAO_BENS_IMOVEIS",
                 sqlDoTipo(a, {.mensal = kItemDepreciacaoImoveis}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"DPIMOV_NumPortaria", S(a.campo("DPIMOV_NUMPORTARIA"), 16)},
                                 {"IMOV_Matricula", numeroBem(a.campo("IMOV_MATRICULA"))},
                                 {"IDPIMOV_Valor", V(a.campo("IDPIMOV_VALOR"))},
                                 {"ECTCE_Codigo_Debito", QString()},
                                 {"ECTCE_Codigo_Credito", QString()}});
                 });
}

void ITEM_DEPRECIACAO_BENS_MOVEIS(UAplic &a) {
    gerarArquivo(a, "ITEM_DEPRECIACAO_BENS_MOVEIS",
                 sqlDoTipo(a, {.mensal = kItemDepreciacaoMoveis}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"DPMOV_NumPortaria", S(a.campo("DPMOV_NUMPORTARIA"), 16)},
                                 {"MOV_NumRP", numeroBem(a.campo("MOV_NUMRP"))},
                                 {"IDPMOV_Valor", V(a.campo("IDPMOV_VALOR"))},
                                 {"ECTCE_Codigo_Debito", QString()},
                                 {"ECTCE_Codigo_Credito", QString()}});
                 });
}

// ---------------------------------------------------------------- COMISSAO_INV_BENS_MOVEIS

void COMISSAO_INV_BENS_MOVEIS(UAplic &a) {
    // The inventory committee is not kept by the accounting system: the file is always empty.
    a.setArqXML(QStringLiteral("COMISSAO_INV_BENS_MOVEIS.XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(u"COMISSAO_INV_BENS_MOVEIS");
    a.Fecha_arq(0, ds);
}

// ---------------------------------------------------------------- registration

void registrarGeradoresReavaliacao(RegistroGeradores &r) {
    r.registrar("COMISSAO_REAVALIACAO_BENS", COMISSAO_REAVALIACAO_BENS);
    r.registrar("MEMBRO_COMISSAO_REAVALIAC_BENS", MEMBRO_COMISSAO_REAVALIAC_BENS);
    r.registrar("REAVALIACAO_BENS", REAVALIACAO_BENS);
    r.registrar("ITEM_REAVALIACAO_BENS_IMOVEIS", ITEM_REAVALIACAO_BENS_IMOVEIS);
    r.registrar("ITEM_REAVALIACAO_BENS_MOVEIS", ITEM_REAVALIACAO_BENS_MOVEIS);
    r.registrar("DEPRECIACAO_BENS_IMOVEIS", DEPRECIACAO_BENS_IMOVEIS);
    r.registrar("DEPRECIACAO_BENS_MOVEIS", DEPRECIACAO_BENS_MOVEIS);
    r.registrar("ITEM_DEPRECIACAO_BENS_IMOVEIS", ITEM_DEPRECIACAO_BENS_IMOVEIS);
    r.registrar("ITEM_DEPRECIACAO_BENS_MOVEIS", ITEM_DEPRECIACAO_BENS_MOVEIS);
    r.registrar("COMISSAO_INV_BENS_MOVEIS", COMISSAO_INV_BENS_MOVEIS);
}

} // namespace qorb
