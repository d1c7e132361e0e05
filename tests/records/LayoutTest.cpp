#include "Catalogo.h"
#include "uDadosAplic.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qorb;

namespace {

// Each field as "NAME Tn" (text of width n) or "NAME I" (integer), to keep tables short.
QStringList linhas(const std::vector<CampoLayout> &campos) {
    QStringList r;
    for (const CampoLayout &c : campos)
        r.append(QString::fromLatin1(c.nome) + ' ' +
                 (c.tipo == TipoCampo::Inteiro ? QStringLiteral("I")
                                               : 'T' + QString::number(c.largura)));
    return r;
}

const std::vector<CampoLayout> &layout(const char *dataset) {
    const std::vector<CampoLayout> *l = layoutDe(QString::fromLatin1(dataset));
    if (!l)
        throw std::runtime_error(std::string("no layout for ") + dataset);
    return *l;
}

} // namespace

TEST(Layout, EveryProducedFileHasTheLayoutOfItsDataset) {
    QSet<QString> doCatalogo;
    for (const ArquivoCatalogo &a : catalogo()) {
        const std::vector<CampoLayout> *porArquivo = layoutDoArquivo(QString::fromLatin1(a.nome));
        if (!a.produzido) {
            EXPECT_EQ(porArquivo, nullptr) << a.nome;
            continue;
        }
        doCatalogo.insert(QString::fromLatin1(a.dataset));
        const std::vector<CampoLayout> *porDataset = layoutDe(QString::fromLatin1(a.dataset));
        ASSERT_NE(porDataset, nullptr) << a.nome << " / " << a.dataset;
        EXPECT_EQ(porArquivo, porDataset) << a.nome;
        EXPECT_FALSE(porDataset->empty()) << a.nome;
    }
    const QStringList datasets = datasetsComLayout();
    EXPECT_EQ(datasets.size(), 153);
    EXPECT_EQ(QSet<QString>(datasets.begin(), datasets.end()), doCatalogo);
}

TEST(Layout, FieldsAreWellFormed) {
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    for (const QString &dataset : datasetsComLayout()) {
        const std::vector<CampoLayout> *campos = layoutDe(dataset);
        ASSERT_NE(campos, nullptr) << dataset.toStdString();
        QSet<QString> nomes;
        for (const CampoLayout &c : *campos) {
            const QString nome = QString::fromLatin1(c.nome);
            const std::string onde = dataset.toStdString() + "." + c.nome;
            EXPECT_TRUE(identificador.match(nome).hasMatch()) << onde;
            EXPECT_FALSE(nomes.contains(nome.toUpper())) << "repeated field " << onde;
            nomes.insert(nome.toUpper());
            if (c.tipo == TipoCampo::Texto) {
                EXPECT_GT(c.largura, 0) << onde;
                EXPECT_LE(c.largura, 256) << onde;
            } else {
                EXPECT_EQ(c.largura, 0) << onde;
            }
        }
    }
}

TEST(Layout, LooksUpWithoutRegardToCase) {
    const std::vector<CampoLayout> *orgao = layoutDe(u"Orgao");
    ASSERT_NE(orgao, nullptr);
    EXPECT_EQ(layoutDe(u"ORGAO"), orgao);
    EXPECT_EQ(layoutDe(u"orgao"), orgao);
    EXPECT_EQ(layoutDoArquivo(u"orgao.xml"), orgao);
    EXPECT_EQ(layoutDoArquivo(u"ORGAO"), orgao);
    EXPECT_EQ(layoutDe(u"Contratos"), layoutDoArquivo(u"CONTRATO.XML"));
    EXPECT_EQ(layoutDe(u"Contrato"), nullptr); // the dataset of CONTRATO.XML is Contratos
    EXPECT_EQ(layoutDe(u""), nullptr);
    EXPECT_EQ(layoutDoArquivo(u"CONCURSO"), nullptr);   // not produced
    EXPECT_EQ(layoutDoArquivo(u"NAO_EXISTE"), nullptr); // unknown
}

struct LayoutCompleto {
    const char *dataset;
    QStringList campos;
};

void PrintTo(const LayoutCompleto &l, std::ostream *os) {
    *os << l.dataset;
}

class LayoutExato : public ::testing::TestWithParam<LayoutCompleto> {};

TEST_P(LayoutExato, MatchesTheFieldTable) {
    EXPECT_EQ(linhas(layout(GetParam().dataset)), GetParam().campos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelas, LayoutExato,
    ::testing::Values(
        LayoutCompleto{"Orgao", {"ORG_Codigo T2", "ORG_Nome T120"}},
        LayoutCompleto{"Orgao_Tipo", {"ORG_Codigo T2", "ORG_Tipo I"}},
        LayoutCompleto{"Conta_Bancaria",
                       {"BCO_Codigo T3", "AGN_Codigo T10", "CCBCO_Numero T16", "CCBCO_Tipo T1",
                        "CCBCO_DataAbertura T10", "CG_Identificacao T20", "CB_ContaUG T1",
                        "CCBCO_NaturezaRecurso I", "ECTCE_Codigo T11"}},
        LayoutCompleto{"PPA",
                       {"FN_Codigo T2", "SFN_Codigo T3", "PRG_Codigo T4", "PPA_Exercicio T4",
                        "PRAT_NUMERO T5", "PPA_ValorMetaFinanceira T17", "PPA_ValorMetaFisica T17",
                        "LEI_Numero T10"}},
        LayoutCompleto{"Lei_Altera", {"Lei_Numero T10", "Lei_NumeroAltera T10", "Lei_Tipo T1"}},
        LayoutCompleto{"Liquidacao_Empenho_Fonte_Rec",
                       {"ORG_Codigo T2", "UNOR_Codigo T3", "EMP_Numero T11", "LIQ_Numero T11",
                        "FREC_Codigo T3", "LEFR_Valor T17"}},
        LayoutCompleto{"ANULACAO_ESTORNO_REC_ARREC_OTR",
                       {"ESPRC_Codigo T16", "RCARO_Data T10", "RCARO_Tipo I", "AERAO_Tipo T1",
                        "AERAO_Data T10", "AERAO_Valor T17", "AERAO_Motivo T120"}},
        LayoutCompleto{"Transferencia_Financeira_Rlzd",
                       {"TTRF_Tipo T1", "TRFREAL_Data T10", "TRFREAL_Cod_Entidade T7",
                        "TRFREAL_NumSequencial I", "TRFREAL_Finalidade T255", "TRFREAL_Valor T17",
                        "TRFREAL_Competencia T7"}},
        LayoutCompleto{"Processo_Licitatorio_Situacao",
                       {"PLIC_Numero T16", "MLIC_Codigo T2", "PLIC_Situacao I",
                        "PLIC_DataSituacao T10", "PLIC_DataAdjudicacao T10",
                        "PLIC_DataJulgamentoProposta T10"}},
        LayoutCompleto{
            "Contratado",
            {"CONT_Numero T16", "CONT_NumAditivo T16", "CONT_Tipo I", "CG_Identificacao T20"}},
        LayoutCompleto{"COMODATO_BENS",
                       {"COMD_NumTermo T16", "COMD_DataTermo T10", "COMD_DataPrazo T10"}},
        LayoutCompleto{"Lei_Alteracao_PCCS",
                       {"Lei_Numero T10", "LAPCCS_QtdeCargosRemuneracao I",
                        "LAPCCS_TipoReajusteRemuneracao I", "LAPCCS_QtdeCargosNomenclatura I",
                        "LAPCCS_QtdeCargosExtintos I", "LAPCCS_QtdeCargosCriados I",
                        "LAPCCS_QtdeCargosDiminuiVaga I", "LAPCCS_QtdeCargosAumentaVaga I"}},
        LayoutCompleto{"LDO_AMF_COMPENSACAO",
                       {"LEI_Numero T10", "LAMFRRAD_Tipo I", "LAMFRRAD_NumSequencial I",
                        "LAMFC_NumSequencial I", "LAMFC_Valor T17", "LAMFC_Descricao T255"}},
        LayoutCompleto{"Anulacao_Pagamento_Empenho",
                       {"PGTO_Numero T11", "ANUL_NumNotaAnulacao T11", "ANUL_Data T10",
                        "ANUL_Valor T17", "ANUL_Motivo T120"}},
        LayoutCompleto{"Movimento_Conta_Contabil_TCEMT",
                       {"ECTCE_Codigo T11", "MCC_Data T10", "TMC_Codigo T1", "MCC_ValorDebito T17",
                        "MCC_ValorCredito T17", "MCC_ValorSaldoAnterior T17"}},
        LayoutCompleto{
            "Divida_Publica_Saldo",
            {"DVPB_NumSequencial I", "DVPBS_Saldo T17", "DVPBS_QtdeParcelasRestantes I"}},
        LayoutCompleto{"Uso_Mensal_Veiculo",
                       {"VEIC_Identificacao T30", "UMVEIC_MesReferencia T2", "UMVEIC_KmRodado I",
                        "UMVEIC_OdomInicial I", "UMVEIC_OdomFinal I", "UMVEIC_HoraMaquina T11"}},
        LayoutCompleto{"Membro_Comissao_Proc_Licit",
                       {"CMPLIC_NumPortaria T16", "MCMPLIC_Tipo T1", "MCMPLIC_NumSequencial I",
                        "MCMPLIC_Funcao T1", "CG_Identificacao T20"}},
        LayoutCompleto{"Publicacao_Convenio",
                       {"CONV_Numero T16", "CONV_NumAditivo T16", "PCONV_Data T10", "PCONV_Tipo T1",
                        "PCONV_VeicComunicacao T255"}},
        LayoutCompleto{"Depreciacao_Bens_Moveis",
                       {"DPMOV_NumPortaria T16", "DPMOV_DataPortaria T10", "DPMOV_Data T10",
                        "PESS_Matricula T10", "DPMOV_DataAutorizacao T10", "DPMOV_NomeArqPDF T22"}},
        LayoutCompleto{"Item_Reavaliacao_Bens_Imoveis",
                       {"RVBENS_NumPortaria T16", "IMOV_Matricula T20", "IRVIMOV_Valor T17",
                        "IRVIMOV_ResultadoAvaliacao T1", "ECTCE_Codigo_Debito T11",
                        "ECTCE_Codigo_Credito T11", "RVBENS_Data T10", "RVBENS_Tipo T1"}},
        LayoutCompleto{"JUSTIFICATIVA_NAO_ENVIO_DOC",
                       {"JNEDOC_NomeArqPDF T30", "JNEDOC_CodigoJustificativa I",
                        "JNEDOC_DescJustificativa T255", "CG_Identificacao T20",
                        "JNEDOC_PaginaInternet T255"}}));

struct CampoEsperado {
    const char *dataset;
    size_t total;
    size_t indice;
    const char *nome;
    TipoCampo tipo;
    int largura;
};

void PrintTo(const CampoEsperado &c, std::ostream *os) {
    *os << c.dataset << '.' << c.nome;
}

class LayoutCampo : public ::testing::TestWithParam<CampoEsperado> {};

TEST_P(LayoutCampo, HasTheFieldAtItsPlace) {
    const CampoEsperado &e = GetParam();
    const std::vector<CampoLayout> &campos = layout(e.dataset);
    ASSERT_EQ(campos.size(), e.total) << e.dataset;
    ASSERT_LT(e.indice, campos.size());
    EXPECT_STREQ(campos[e.indice].nome, e.nome);
    EXPECT_EQ(campos[e.indice].tipo, e.tipo) << e.nome;
    EXPECT_EQ(campos[e.indice].largura, e.largura) << e.nome;
}

constexpr TipoCampo T = TipoCampo::Texto;
constexpr TipoCampo I = TipoCampo::Inteiro;

// Long layouts, checked at a few places from different domains.
INSTANTIATE_TEST_SUITE_P(
    Campos, LayoutCampo,
    ::testing::Values(
        CampoEsperado{"Cadastro_Geral", 15, 2, "CG_TipoEmpresa", I, 0},
        CampoEsperado{"Cadastro_Geral", 15, 14, "CG_CodMunicipio", T, 6},
        CampoEsperado{"Dotacao", 15, 13, "DOT_CodigoResumido", T, 37},
        CampoEsperado{"Dotacao", 15, 14, "DOT_NivelDetalhamento", I, 0},
        CampoEsperado{"Empenho", 33, 0, "ORG_Codigo", T, 2},
        CampoEsperado{"Empenho", 33, 22, "EMP_InstrumentoContrato", I, 0},
        CampoEsperado{"Empenho", 33, 32, "EMP_FundamentoCompraDireta", I, 0},
        CampoEsperado{"Item_Liquidacao_Empenho", 13, 9, "ILIQ_Quantidade", T, 13},
        CampoEsperado{"Nota_Fiscal", 15, 8, "NTFSC_NumeroNFE", T, 44},
        CampoEsperado{"Diaria", 19, 6, "DIAR_QtdeDiaria", T, 6},
        CampoEsperado{"ANULACAO_ESTORNO_REC_ARREC_BCO", 15, 8, "AERAB_NumSequencial", I, 0},
        CampoEsperado{"Conciliacao_Bancaria", 11, 1, "CNBCO_Sequencial", I, 0},
        CampoEsperado{"Proc_Licit_Abertura_Retific", 15, 14, "PLIC_LoteItem", T, 1},
        CampoEsperado{"Item_Proc_Licit", 13, 5, "IPLIC_NumeroItem", I, 0},
        CampoEsperado{"Contratos", 21, 17, "CONT_NomeArqPDFFundamento", T, 21},
        CampoEsperado{"Baixa_Bens_Moveis", 12, 10, "BXMOV_NumProcAdministrativo", T, 16},
        CampoEsperado{"Responsavel", 16, 14, "RESP_IdentificTipo", I, 0},
        CampoEsperado{"Responsavel_Saldo_Divida", 9, 7, "RSD_DescricaoOrigemDivida", T, 256},
        CampoEsperado{"Alteracao_Loa", 18, 0, "LOA_AnoExercicio", T, 4},
        CampoEsperado{"Desconto_Liquidado_Pago", 20, 6, "DLP_NumSequencial", I, 0},
        CampoEsperado{"Movimento_Resto_Pagar", 13, 5, "TMOVRP_ModalidadeMovimento", I, 0},
        CampoEsperado{"Divida_Publica", 20, 19, "DVPB_SeqInscricao", I, 0},
        CampoEsperado{"Veiculo", 15, 6, "VEIC_Placa", T, 8},
        CampoEsperado{"Participacao_Proc_Licit_Item", 19, 18, "PCPLIC_PercentualPropostaOrig", T,
                      6},
        CampoEsperado{"Convenio", 26, 5, "CONV_ParticFederal", T, 6},
        CampoEsperado{"Convenio", 26, 8, "CONV_ParticNaoGovernamental", T, 6},
        CampoEsperado{"Convenio", 26, 16, "CONV_NumParcela", I, 0}));
