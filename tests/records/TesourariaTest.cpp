// The treasury generators on small fixtures: cash and bank movement, transfers between accounts
// and between entities, the transfer schedule and the bank reconciliation with its sequence.
#include "Tesouraria.h"
#include "GeradorFixture.h"

using namespace qorb;

namespace {

const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Orcamento = TipoRemessa::Orcamento;
const TipoRemessa Mensal = TipoRemessa::Mensal;

const QString kConta = "Módulo Contas > Conta Corrente > Manutenção";

// Accounts of entity 1: the cash account (1), account 2 at bank 001, account 3 at a bank
// missing from the court table and without agency, account 4 whose agency has no digits (3 and
// 4 opened in April); account 20 of entity 2. Their ledger entries: openings on 1 January, a
// February credit and the March movement. The court journal holds the March cash movement.
const QString kContas = R"(
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (1, NULL, 1, '000', NULL, '311100001', '11111010100', '2005-01-03');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (2, '12.345-6', 1, '001', '1234-5', '311200002', '11112030301', '2005-01-03');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (3, '55.555-5', 1, '999', NULL, '311200003', '11112030304', '2012-04-01');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (4, '006.123-4', 1, '104', '-', '311300004', '11113010101', '2012-04-01');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO, BALCO_TCE, DTLAN) VALUES (20, '34.567-8', 2, '001', '1234-5', '311200020', '11112030301', '2005-01-03');
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (1, 1, '2012-01-01', 0, 500.00);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (2, 1, '2012-03-10', 0, 100.00);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (3, 2, '2012-01-01', 0, 1000.00);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (4, 2, '2012-02-05', 0, 200.00);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (5, 2, '2012-03-15', 50.00, 0);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (6, 2, '2012-03-20', 0, 80.25);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (7, 3, '2012-03-10', 0, 10.00);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (8, 4, '2012-03-11', 0, 5.00);
INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (9, 20, '2012-01-01', 0, 300.00);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (1, 1, '11111010100', '2012-03-10', 4, 100.00, 0);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (2, 1, '11111010100', '2012-03-12', 4, 0, 30.00);
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (3, 2, '11111010100', '2012-03-12', 4, 0, 9.00);
)";

// Transfers: number 10 in two parts from account 2 to the cash-free account 4, number 11 from
// account 3 to account 4 (both sides faulty), one from the cash account and one of February.
const QString kTransferencias = R"(
INSERT INTO TRANSFERENCIA (CODIGO, NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR) VALUES (1, 10, 2, 4, '2012-03-14', 250.00);
INSERT INTO TRANSFERENCIA (CODIGO, NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR) VALUES (2, 10, 2, 4, '2012-03-14', 50.00);
INSERT INTO TRANSFERENCIA (CODIGO, NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR) VALUES (3, 11, 3, 4, '2012-03-16', 75.00);
INSERT INTO TRANSFERENCIA (CODIGO, NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR) VALUES (4, 12, 1, 2, '2012-03-16', 20.00);
INSERT INTO TRANSFERENCIA (CODIGO, NTRANSF, CONTAORIGEM, CONTADESTINO, DTLAN, VALOR) VALUES (5, 13, 2, 4, '2012-02-16', 20.00);
)";

// Transfers between entities: 1 sent to 2 in March; entity 4 (no court code) sent to 1; left
// out: one of February and one without value. The schedule of entities 1 and 2.
const QString kEntidades = R"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_TCE) VALUES (4, 'CONSORCIO INTERMUNICIPAL', 6, NULL);
INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, DTLAN, VALOR, HISTO) VALUES (1, 1, 2, '2012-03-05', 1000.00, 'REPASSE DO DUODÉCIMO');
INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, DTLAN, VALOR, HISTO) VALUES (2, 4, 1, '2012-03-06', 200.00, 'DEVOLUÇÃO DE SALDO');
INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, DTLAN, VALOR, HISTO) VALUES (3, 1, 2, '2012-02-05', 900.00, 'FEVEREIRO');
INSERT INTO TRANSFENTIDADE (TRANSFENTIDADE, ENTIDADEORIGEM, ENTIDADEDESTINO, DTLAN, VALOR, HISTO) VALUES (4, 1, 2, '2012-03-07', 0, 'SEM VALOR');
INSERT INTO CROTRAN (CODIGO, EMPRESA, STATUS, TOTAL) VALUES (1, 1, 'À REPASSAR', 5000.00);
INSERT INTO CROTRAN (CODIGO, EMPRESA, STATUS, TOTAL) VALUES (2, 2, 'REPASSADO', 1200.50);
)";

// Reconciliation items of account 2: a cheque of December 2011 still pending (group 2), a
// deposit of March not yet credited by the bank (group 1), a bank credit of February not yet
// booked (group 4, without a cheque number), and a cleared cheque.
const QString kConciliacao = R"(
INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, DEBIT, CREDI, NOME, DTBAIXA) VALUES (1, 2, '2011-12-20', 2, '000123', 40.00, NULL, 'CHEQUE 123 PENDENTE', NULL);
INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, DEBIT, CREDI, NOME, DTBAIXA) VALUES (2, 2, '2012-03-18', 1, '000456', NULL, 25.00, 'DEPOSITO NAO CREDITADO', NULL);
INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, DEBIT, CREDI, NOME, DTBAIXA) VALUES (3, 2, '2012-02-10', 4, NULL, NULL, 7.00, 'TARIFA NAO CONTABILIZADA', NULL);
INSERT INTO CONCILIACAO (CODIGO, CONTA, DTLAN, GRUPO, CHEQN, DEBIT, CREDI, NOME, DTBAIXA) VALUES (4, 2, '2012-01-10', 2, '000100', 60.00, NULL, 'CHEQUE COMPENSADO', '2012-01-20');
)";

const std::vector<CasoGerador> kCasos = {
    {"MOVIMENTO_CAIXA_MensalDoDiario",
     "MOVIMENTO_CAIXA",
     Mensal,
     kContas,
     R"(<ROW MOVCX_MesReferencia="03" MOVCX_ValDebito="100.00" MOVCX_ValCredito="30.00" MOVCX_Saldo="70.00"/>)",
     {}},
    {"MOVIMENTO_CAIXA_CargaInicialSaldoDeAbertura",
     "MOVIMENTO_CAIXA",
     Carga,
     kContas,
     R"(<ROW MOVCX_MesReferencia="99" MOVCX_ValDebito="0.00" MOVCX_ValCredito="0.00" MOVCX_Saldo="500.00"/>)",
     {}},
    {"MOVIMENTO_BANCO_Mensal",
     "MOVIMENTO_BANCO",
     Mensal,
     kContas,
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3" MOVBC_MesReferencia="03" MOVBC_ValDebito="50.00" MOVBC_ValCredito="80.25" MOVBC_Saldo="1230.25"/>)"
     R"(<ROW BCO_Codigo="104" AGN_Codigo="-" CCBCO_Numero="4" CCBCO_Tipo="3" MOVBC_MesReferencia="03" MOVBC_ValDebito="0.00" MOVBC_ValCredito="5.00" MOVBC_Saldo="5.00"/>)"
     R"(<ROW BCO_Codigo="999" CCBCO_Numero="3" CCBCO_Tipo="3" MOVBC_MesReferencia="03" MOVBC_ValDebito="0.00" MOVBC_ValCredito="10.00" MOVBC_Saldo="10.00"/>)",
     {"ERRO|3|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic|Módulo Contas > Conta "
      "Corrente > Manutenção",
      "ERRO|3|Codigo do Agência não pode ser vazio|Módulo Contas > Conta Corrente > Manutenção"}},
    {"MOVIMENTO_BANCO_CargaInicial",
     "MOVIMENTO_BANCO",
     Carga,
     kContas,
     R"(<ROW BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3" MOVBC_MesReferencia="99" MOVBC_ValDebito="0.00" MOVBC_ValCredito="0.00" MOVBC_Saldo="1000.00"/>)"
     R"(<ROW BCO_Codigo="104" AGN_Codigo="-" CCBCO_Numero="4" CCBCO_Tipo="3" MOVBC_MesReferencia="99" MOVBC_ValDebito="0.00" MOVBC_ValCredito="0.00" MOVBC_Saldo="0.00"/>)"
     R"(<ROW BCO_Codigo="999" CCBCO_Numero="3" CCBCO_Tipo="3" MOVBC_MesReferencia="99" MOVBC_ValDebito="0.00" MOVBC_ValCredito="0.00" MOVBC_Saldo="0.00"/>)",
     {"ERRO|3|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic|Módulo Contas > Conta "
      "Corrente > Manutenção",
      "ERRO|3|Codigo do Agência não pode ser vazio|Módulo Contas > Conta Corrente > Manutenção"}},
    {"TRANSFERENCIA_BANCARIA_Mensal",
     "TRANSFERENCIA_BANCARIA",
     Mensal,
     kContas + kTransferencias,
     R"(<ROW BCO_CodigoOrigem="001" AGN_CodigoOrigem="1234-5" CCBCO_NumeroOrigem="2" CCBCO_TipoOrigem="3" BCO_CodigoDestino="104" AGN_CodigoDestino="-" CCBCO_NumeroDestino="4" CCBCO_TipoDestino="3" TBANC_Data="14/03/2012" TBANC_NumSequencial="10" TBANC_Valor="300.00" TBANC_Motivo="TRANSFERENCIA ENTRE CONTAS "/>)"
     R"(<ROW BCO_CodigoOrigem="999" CCBCO_NumeroOrigem="3" CCBCO_TipoOrigem="3" BCO_CodigoDestino="104" AGN_CodigoDestino="-" CCBCO_NumeroDestino="4" CCBCO_TipoDestino="3" TBANC_Data="16/03/2012" TBANC_NumSequencial="11" TBANC_Valor="75.00" TBANC_Motivo="TRANSFERENCIA ENTRE CONTAS "/>)",
     {"ERRO|1|Codigo do Agência não pode ser vazio  (Conta: 4)|Módulo Contas > Conta Corrente > "
      "Manutenção",
      "ERRO|2|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic (Conta: 3)|Módulo "
      "Contas > Conta Corrente > Manutenção",
      "ERRO|2|Codigo do Agência não pode ser vazio|Módulo Contas > Conta Corrente > Manutenção "
      "(Conta: 3)",
      "ERRO|2|Codigo do Agência não pode ser vazio  (Conta: 4)|Módulo Contas > Conta Corrente > "
      "Manutenção"}},
    {"TRANSFERENCIA_FINANCEIRA_RLZD_Mensal",
     "TRANSFERENCIA_FINANCEIRA_RLZD",
     Mensal,
     kEntidades,
     R"(<ROW TTRF_Tipo="1" TRFREAL_Data="05/03/2012" TRFREAL_Cod_Entidade="2222222" TRFREAL_NumSequencial="1" TRFREAL_Finalidade="REPASSE DO DUODÉCIMO" TRFREAL_Valor="1000.00" TRFREAL_Competencia="2012/03"/>)"
     R"(<ROW TTRF_Tipo="2" TRFREAL_Data="06/03/2012" TRFREAL_NumSequencial="2" TRFREAL_Finalidade="DEVOLUÇÃO DE SALDO" TRFREAL_Valor="200.00" TRFREAL_Competencia="2012/03"/>)",
     {"ERRO|2|Codigo da Entidade(TCE MT) não foi encontrado (Entidade QORB: 1)|Módulo TCE-MT > "
      "Configurações > Entidade"}},
    {"TRANSFERENCIA_FINANCEIRA_PRVST_Orcamento",
     "TRANSFERENCIA_FINANCEIRA_PRVST",
     Orcamento,
     kEntidades,
     R"(<ROW TTRF_Tipo="1" TRFPREV_Cod_Entidade="1111111" TRFPREV_Valor="5000.00"/>)"
     R"(<ROW TTRF_Tipo="2" TRFPREV_Cod_Entidade="2222222" TRFPREV_Valor="1200.50"/>)",
     {}},
    {"CONCILIACAO_BANCARIA_Mensal",
     "CONCILIACAO_BANCARIA",
     Mensal,
     kContas + kConciliacao,
     R"(<ROW CNBCO_Data="31/03/2012" CNBCO_Sequencial="6" CNBCO_TipoOcorrencia="1" CNBCO_Valor="1230.25" CNBCO_Descricao="SALDO CONTABIL" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)"
     R"(<ROW CNBCO_Data="18/03/2012" CNBCO_Sequencial="7" CNBCO_TipoOcorrencia="2" CNBCO_TipoDocumento="1" CNBCO_NumeroDocumento="000456" CNBCO_Valor="25.00" CNBCO_Descricao="DEPOSITO NAO CREDITADO" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)"
     R"(<ROW CNBCO_Data="01/03/2012" CNBCO_Sequencial="8" CNBCO_TipoOcorrencia="3" CNBCO_TipoDocumento="1" CNBCO_NumeroDocumento="0" CNBCO_Valor="7.00" CNBCO_Descricao="TARIFA NAO CONTABILIZADA" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)"
     R"(<ROW CNBCO_Data="01/03/2012" CNBCO_Sequencial="9" CNBCO_TipoOcorrencia="4" CNBCO_TipoDocumento="1" CNBCO_NumeroDocumento="000123" CNBCO_Valor="40.00" CNBCO_Descricao="CHEQUE 123 PENDENTE" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)"
     R"(<ROW CNBCO_Data="31/03/2012" CNBCO_Sequencial="10" CNBCO_TipoOcorrencia="6" CNBCO_Valor="1302.25" CNBCO_Descricao="SALDO BANCARIO" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)",
     {}},
    {"CONCILIACAO_BANCARIA_CargaInicial",
     "CONCILIACAO_BANCARIA",
     Carga,
     kContas + kConciliacao,
     R"(<ROW CNBCO_Data="01/01/2012" CNBCO_Sequencial="1" CNBCO_TipoOcorrencia="1" CNBCO_Valor="1000.00" CNBCO_Descricao="SALDO CONTABIL" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)"
     R"(<ROW CNBCO_Data="20/12/2011" CNBCO_Sequencial="2" CNBCO_TipoOcorrencia="4" CNBCO_TipoDocumento="1" CNBCO_NumeroDocumento="000123" CNBCO_Valor="40.00" CNBCO_Descricao="CHEQUE 123 PENDENTE" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)"
     R"(<ROW CNBCO_Data="01/01/2012" CNBCO_Sequencial="3" CNBCO_TipoOcorrencia="6" CNBCO_Valor="1040.00" CNBCO_Descricao="SALDO BANCARIO" BCO_Codigo="001" AGN_Codigo="1234-5" CCBCO_Numero="2" CCBCO_Tipo="3"/>)",
     {}},
};

class Tesouraria : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Tesouraria, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Tesouraria, testing::ValuesIn(kCasos), nomeDoCaso);

// The reconciliation goes on from the sequence typed for the run; the last number it gave is
// known afterwards, for the next month's run.
TEST(TesourariaConciliacao, SequenciaContinuaDaInformada) {
    GeradorFixture f;
    f.registrar({"CONCILIACAO_BANCARIA"});
    f.sql(kContas + kConciliacao);
    UAplic a = f.run(Mensal);
    a.preparar().sequenciaConciliacao = "0000000120";
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    EXPECT_TRUE(f.linhas(Mensal, "CONCILIACAO_BANCARIA")
                    .startsWith(R"(<ROW CNBCO_Data="31/03/2012" CNBCO_Sequencial="121" )"));
    EXPECT_EQ(ultimoSequencialConciliacao(), 125);
}

// The reconciliation's statement is opened ahead while the file before it is made, as any
// other file's, and the counter is set only in the file's own turn: a run that fails after the
// look ahead, before that turn, leaves it as it was.
TEST(TesourariaConciliacao, AbertaAdianteSemMexerNoContadorAntesDaVez) {
    for (const bool parar : {false, true}) {
        SCOPED_TRACE(parar ? "failed before its turn" : "whole run");
        GeradorFixture f;
        f.registrar({"CONCILIACAO_BANCARIA"});
        // The file just before it in the court's order, with a statement of its own.
        f.registro.registrar("COMODATO_BENS", [&](UAplic &a) {
            a.setArqXML(QStringLiteral("COMODATO_BENS.XML"));
            if (!a.CRIAR_ARQ())
                return;
            RecordDataset ds = criarDataset(u"COMODATO_BENS");
            a.SQL(QStringLiteral("SELECT 1 AS N FROM RDB$DATABASE"), false);
            if (parar)
                throw std::runtime_error("falha do arquivo anterior");
            while (!a.eof())
                a.Incrementar();
            a.Fecha_arq(ds.rowCount(), ds);
        });
        f.registro.adiantarConsultas(true);
        f.sql(kContas + kConciliacao);
        UAplic a = f.run(Mensal);
        a.preparar().sequenciaConciliacao = parar ? "0000000700" : "0000000120";
        const qint64 antes = ultimoSequencialConciliacao();
        if (parar) {
            EXPECT_EQ(a.executar(), ResultadoGeracao::Falha);
            EXPECT_EQ(ultimoSequencialConciliacao(), antes);
            continue;
        }
        ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
        EXPECT_EQ(a.consultasAdiantadas(), 1);
        EXPECT_TRUE(f.linhas(Mensal, "CONCILIACAO_BANCARIA")
                        .startsWith(R"(<ROW CNBCO_Data="31/03/2012" CNBCO_Sequencial="121" )"));
        EXPECT_EQ(ultimoSequencialConciliacao(), 125);
    }
}
