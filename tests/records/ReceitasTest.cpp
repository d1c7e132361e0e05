// The revenue generators on small fixtures: receipts and annulments in bank accounts and in the
// cash account, at every level of the revenue code, and the statements they send.
#include "Equivalentes.h"
#include "GeradorFixture.h"
#include "SqlsEnviados.h"

using namespace qorb;

namespace {

const TipoRemessa Mensal = TipoRemessa::Mensal;

// The cash account (1), two bank accounts (2 at bank 001, 3 at bank 999) and an account of
// entity 2; the revenue slots: IPTU (101), a FUNDEB deduction (106), a deduction code outside
// the court chart (107), an extra-budgetary slot (110) and a slot of entity 2 (201). The court
// chart converts the codes of the levels used.
const QString kCadastros = R"(
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (1, NULL, 1, '000', NULL, '311100001');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (2, '12.345-6', 1, '001', '1234-5', '311200002');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (3, '7.890-1', 1, '999', '9001', '311300003');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (101, 1, '1112.02.00.00', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (106, 1, '9721.00.00.00', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (107, 1, '9500.00.00.00', 'N');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (110, 1, '1112.02.00.00', 'S');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (201, 2, '1112.02.00.00', 'N');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41000000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41100000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41110000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('41112020000', 'A');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('49000000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('49700000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('49720000000', 'S');
INSERT INTO CONPLA_TCE (BALCO, TIPO) VALUES ('49721000000', 'A');
)";

// March: two IPTU receipts on one day in bank account 2 (summed), one in cash, a FUNDEB
// deduction of -40.00 and a deduction outside the chart of -12.50 in account 3; left out: an
// extra-budgetary receipt, a receipt of February and one of entity 2. Entry 8 annuls 20.00 of
// entry 1 and entry 9 5.00 of the cash receipt. One journal line keeps the run's revenue check in
// agreement.
const QString kReceitas = R"(
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (1, NULL, 101, 2, '2012-03-15', 100.00, 'IPTU');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (2, NULL, 101, 2, '2012-03-15', 50.00, 'IPTU');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (3, NULL, 101, 1, '2012-03-16', 30.00, 'IPTU NO CAIXA');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (4, NULL, 106, 3, '2012-03-10', -40.00, 'DEDUCAO FUNDEB');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (11, NULL, 107, 3, '2012-03-10', -1234.50, 'OUTRA DEDUCAO');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (5, NULL, 110, 2, '2012-03-15', 999.00, 'EXTRA');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (6, NULL, 101, 2, '2012-02-15', 77.00, 'FEVEREIRO');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (7, NULL, 201, 2, '2012-03-15', 500.00, 'ENTIDADE 2');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (8, 1, 101, 2, '2012-03-20', -20.00, 'ESTORNO DE IPTU');
INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, HISTO) VALUES (9, 3, 101, 1, '2012-03-21', -5.00, 'ESTORNO NO CAIXA');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) VALUES (1, 1, '41112020000', '2012-03-31', 4, 1119.50, 0);
)";

QString aviso(int registro, const QString &codigo) {
    return "ADVERTENCIA|" + QString::number(registro) + "|ADVERTÊNCIA: Cód. Receita \"" + codigo +
           "\"  não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC.|"
           "Verifique a conta utilizada.";
}

QString negativo(int registro, const QString &codigo, const QString &valor) {
    return "ADVERTENCIA|" + QString::number(registro) + "|ADVERTÊNCIA: Cód. Receita \"" + codigo +
           "\" - Valor: \"" + valor +
           "\" com valor Negativo.|Este valor sera incluido como positivo e feito uma devolução "
           "em outro xml.";
}

QString banco(const QString &codigo, const QString &data, const QString &bco, const QString &agn,
              const QString &conta, const QString &valor) {
    return "<ROW ESPRC_Codigo=\"" + codigo + "\" RCARB_Data=\"" + data + "\" BCO_Codigo=\"" + bco +
           "\" AGN_Codigo=\"" + agn + "\" CCBCO_Numero=\"" + conta +
           "\" CCBCO_Tipo=\"3\" RCARB_ValBanco=\"" + valor + "\"/>";
}

QString caixa(const QString &codigo, const QString &data, const QString &valor) {
    return "<ROW ESPRC_Codigo=\"" + codigo + "\" RCARO_Data=\"" + data +
           "\" RCARO_Tipo=\"1\" RCARO_Valor=\"" + valor + "\"/>";
}

QString anulacaoBanco(const QString &codigo) {
    return "<ROW ESPRC_Codigo=\"" + codigo +
           "\" RCARB_Data=\"15/03/2012\" BCO_Codigo=\"001\" AGN_Codigo=\"1234-5\" "
           "CCBCO_Numero=\"2\" CCBCO_Tipo=\"3\" AERAB_Tipo=\"1\" AERAB_Data=\"20/03/2012\" "
           "AERAB_NumSequencial=\"8\" AERAB_Valor=\"20.00\" AERAB_Motivo=\"ESTORNO DE IPTU\"/>";
}

QString anulacaoCaixa(const QString &codigo) {
    return "<ROW ESPRC_Codigo=\"" + codigo +
           "\" RCARO_Data=\"16/03/2012\" RCARO_Tipo=\"1\" AERAO_Tipo=\"1\" "
           "AERAO_Data=\"21/03/2012\" AERAO_Valor=\"5.00\" "
           "AERAO_Motivo=\"ANULAÇÃO DE RECEITA NO CAIXA \"/>";
}

// The IPTU code at the levels it reaches (3 to 7), as the court chart converts them.
const QStringList kNiveisIptu = {"1.0.0.0.00.00.00", "1.1.0.0.00.00.00", "1.1.1.0.00.00.00",
                                 "1.1.1.2.00.00.00", "1.1.1.2.02.00.00"};

template <typename F> QString porNivel(F registro) {
    QString out;
    for (const QString &c : kNiveisIptu)
        out += registro(c);
    return out;
}

const std::vector<CasoGerador> kCasos = {
    // Levels 4 to 7 of both deductions in account 3: level 7 (9000...) sums both; the code
    // outside the chart loses its 9 (5.0.0.0...), draws the negative-amount warning at each of
    // the three levels that give it, and only its first row is written; the FUNDEB deduction is
    // written positive without warning. Then the IPTU receipts of the 15th, summed, at levels 3
    // to 7. Nothing of the extra-budgetary slot, of February, of entity 2 or of the annulments.
    {"RECEITA_ARRECADADA_BCO_NiveisDeducoesEPrimeiroDeCadaCodigo",
     "RECEITA_ARRECADADA_BCO",
     Mensal,
     kCadastros + kReceitas,
     banco("9.0.0.0.00.00.00", "10/03/2012", "999", "9001", "3", "1274.50") +
         banco("5.0.0.0.00.00.00", "10/03/2012", "999", "9001", "3", "1234.50") +
         banco("9.7.0.0.00.00.00", "10/03/2012", "999", "9001", "3", "40.00") +
         banco("9.7.2.0.00.00.00", "10/03/2012", "999", "9001", "3", "40.00") +
         banco("9.7.2.1.00.00.00", "10/03/2012", "999", "9001", "3", "40.00") +
         porNivel([](const QString &c) {
             return banco(c, "15/03/2012", "001", "1234-5", "2", "150.00");
         }),
     {aviso(1, "9.0.0.0.00.00.00"), aviso(2, "5.0.0.0.00.00.00"),
      negativo(2, "5.0.0.0.00.00.00", "-1.234,50"), aviso(3, "5.0.0.0.00.00.00"),
      negativo(3, "5.0.0.0.00.00.00", "-1.234,50"), aviso(4, "5.0.0.0.00.00.00"),
      negativo(4, "5.0.0.0.00.00.00", "-1.234,50"), aviso(5, "9.7.0.0.00.00.00"),
      aviso(6, "9.7.2.0.00.00.00"), aviso(7, "9.7.2.1.00.00.00")}},
    {"RECEITA_ARRECADADA_OUTROS_ReceitaNoCaixaPorNivel",
     "RECEITA_ARRECADADA_OUTROS",
     Mensal,
     kCadastros + kReceitas,
     porNivel([](const QString &c) { return caixa(c, "16/03/2012", "30.00"); }),
     {}},
    {"ANULACAO_ESTORNO_REC_ARREC_BCO_DataDaReceitaAnulada",
     "ANULACAO_ESTORNO_REC_ARREC_BCO",
     Mensal,
     kCadastros + kReceitas,
     porNivel(anulacaoBanco),
     {}},
    {"ANULACAO_ESTORNO_REC_ARREC_OTR_MotivoFixo",
     "ANULACAO_ESTORNO_REC_ARREC_OTR",
     Mensal,
     kCadastros + kReceitas,
     porNivel(anulacaoCaixa),
     {},
     1,
     true},
};

class Receitas : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(Receitas, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Casos, Receitas, testing::ValuesIn(kCasos), nomeDoCaso);

// Each file sends one statement for the seven levels of the revenue code: the court's, the
// seven level blocks, which it stands for.
TEST(ReceitasConsultas, EnviamOsSeteNiveisNumaConsulta) {
    for (const char *arquivo :
         {"RECEITA_ARRECADADA_BCO", "RECEITA_ARRECADADA_OUTROS", "ANULACAO_ESTORNO_REC_ARREC_BCO",
          "ANULACAO_ESTORNO_REC_ARREC_OTR"}) {
        GeradorFixture f;
        f.registrar({arquivo});
        UAplic a = f.run(Mensal);
        ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso) << arquivo;
        const QStringList sqls = sqlsEnviados(a);
        ASSERT_EQ(sqls.size(), 1) << arquivo;
        EXPECT_NE(textoDoTribunal(sqls[0]), sqls[0]) << arquivo;
        EXPECT_EQ(textoDoTribunal(sqls[0]).count(QStringLiteral(" UNION ALL  ")), 6) << arquivo;
    }
}
