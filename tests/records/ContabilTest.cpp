// The ledger generators on small fixtures: the movement of every account at every level of the
// court chart with its previous balance, and the month's journal entries; the movement
// statements assembled from their levels and families checked against the court chart's level
// rules.
#include "Catalogo.h"
#include "DemoInstall.h"
#include "Equivalentes.h"
#include "GeradorFixture.h"
#include "SqlsEnviados.h"

#include <QRegularExpression>
#include <set>

using namespace qorb;

namespace {

// Short names for the three run types used by the cases and by the statement tests.
const TipoRemessa Carga = TipoRemessa::CargaInicial;
const TipoRemessa Orcamento = TipoRemessa::Orcamento;
const TipoRemessa Mensal = TipoRemessa::Mensal;

// The chart's leaf accounts with their nature: cash (11111010100, debit), suppliers to pay
// (21231000000, credit), an expense (31101000000, debit), a revenue (41112020000, credit) and
// the budget opening accounts (52211000000 and 62211000000).
// The journal: the opening of 1 January (kind 1), a January and a February movement, the March
// movement with a closing entry (kind 34) and an entry of entity 2; the budget opening events; and
// the receipt that keeps the run's revenue check in agreement.
const QString kDiario = R"(
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('11111010100', 'A', 'D');
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('21231000000', 'A', 'C');
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('31101000000', 'A', 'D');
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('41112020000', 'A', 'C');
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('52211000000', 'A', 'D');
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('62211000000', 'A', 'C');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (1, 1, '11111010100', '2012-01-01', 1, '00001', 1, 500.00, 0, 'ABERTURA CAIXA');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (2, 1, '21231000000', '2012-01-01', 1, '00001', 2, 0, 500.00, 'ABERTURA FORNECEDORES');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (3, 1, '52211000000', '2012-01-01', 2, '01.01', 3, 1000.00, 0, 'PREVISAO DA RECEITA');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (4, 1, '62211000000', '2012-01-01', 2, '01.02', 4, 0, 1000.00, 'FIXACAO DA DESPESA');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (5, 1, '11111010100', '2012-02-10', 4, '10100', 5, 20.00, 0, 'FEVEREIRO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (12, 1, '11111010100', '2012-01-15', 4, '10100', 9, 5.00, 0, 'JANEIRO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (13, 1, '21231000000', '2012-01-15', 4, '10100', 9, 0, 5.00, 'JANEIRO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (6, 1, '11111010100', '2012-03-10', 4, '10100', 7, 100.00, 0, 'RECEITA DE MARCO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (7, 1, '21231000000', '2012-03-10', 4, '10100', 7, 0, 40.00, 'RECEITA DE MARCO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (8, 1, '41112020000', '2012-03-10', 4, '10100', 7, 0, 60.00, 'RECEITA DE MARCO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (9, 1, '31101000000', '2012-03-12', 4, '30100', 6, 60.00, 0, 'DESPESA');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (10, 1, '21231000000', '2012-03-31', 34, '99999', 8, 0, 10.00, 'ENCERRAMENTO');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (11, 2, '11111010100', '2012-03-10', 4, '10100', 1, 9.00, 0, 'ENTIDADE 2');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112.02.00.00', 'N');
INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, VAREC) VALUES (1, 1, 1, '2012-03-10', 60.00);
)";

// The court's list of accounts: every level code of the fixture but 30000000000.
const std::vector<QStringList> kElenco = [] {
    // Built once by the lambda: each code becomes a one-column row, the form tabelaAplic takes for
    // a table whose only field is ECTCE_CODIGO. Leaving 30000000000 out is what makes the March
    // case warn, because the expense account 31101000000 rolls up at level 1 to 30000000000, which
    // this list lacks.
    std::vector<QStringList> out;
    for (const char *c :
         {"10000000000", "11000000000", "11100000000", "11110000000", "11111000000", "11111010000",
          "11111010100", "20000000000", "21000000000", "21200000000", "21230000000", "21231000000",
          "31000000000", "31100000000", "31101000000", "40000000000", "41000000000", "41100000000",
          "41110000000", "41112000000", "41112020000", "50000000000", "52000000000", "52200000000",
          "52210000000", "52211000000", "60000000000", "62000000000", "62200000000", "62210000000",
          "62211000000"})
        out.push_back({QString::fromLatin1(c)});
    return out;
}();

// One parameter of the Contabil suite: the file to generate, the run type and month, and the ROW
// elements and log lines the run must leave behind.
struct CasoContabil {
    const char *nome;
    const char *arquivo;
    TipoRemessa tipo;
    // The opening runs (Carga Inicial, Orçamento) carry -1, and the test writes it to the run
    // options all the same.
    int indiceMes; // month of a Mensal run (0 = January)
    // Expected ROW elements written back to back; elementosRow splits them, so both sides are
    // compared element by element.
    QString registros;
    // Expected log lines with their fields joined by '|', in the order the log holds them; empty
    // when the run must log nothing.
    std::vector<QString> log;
    // When set, both lists are sorted before the comparison, so only the set of rows is checked.
    // The March journal needs this because sequence 7 has three entries.
    bool semOrdem = false; // entries of one number come in no fixed order
};

// Lets googletest print a case by its name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const CasoContabil &c, std::ostream *os) {
    *os << c.nome;
}

// The March case traced through kDiario. The previous balance of cash, 525, is the 500 opening
// plus 5 in January and 20 in February. Its March debit is 100, since entity 2's 9.00 is left out.
// Suppliers start at 505 (500 + 5) and take the 40 credit as movement kind 2. The closing entry's
// 10 then comes as kind 3, with previous balance 545 (505 + 40). The budget accounts have no March
// movement and get no row. Of the rolled-up codes, only 30000000000 is missing from kElenco, hence
// the single warning.
const std::vector<CasoContabil>
    kCasos =
        {
            {"MOVIMENTO_CONTA_CONTABIL_TCEMT_Mensal",
             "MOVIMENTO_CONTA_CONTABIL_TCEMT",
             Mensal,
             2,
             R"(<ROW ECTCE_Codigo="10000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="11000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="11100000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="11110000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="11111000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="11111010000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="11111010100" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="100.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="525.00"/>)"
             R"(<ROW ECTCE_Codigo="20000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="40.00" MCC_ValorSaldoAnterior="505.00"/>)"
             R"(<ROW ECTCE_Codigo="20000000000" MCC_Data="31/03/2012" TMC_Codigo="3" MCC_ValorDebito="0.00" MCC_ValorCredito="10.00" MCC_ValorSaldoAnterior="545.00"/>)"
             R"(<ROW ECTCE_Codigo="21000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="40.00" MCC_ValorSaldoAnterior="505.00"/>)"
             R"(<ROW ECTCE_Codigo="21000000000" MCC_Data="31/03/2012" TMC_Codigo="3" MCC_ValorDebito="0.00" MCC_ValorCredito="10.00" MCC_ValorSaldoAnterior="545.00"/>)"
             R"(<ROW ECTCE_Codigo="21200000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="40.00" MCC_ValorSaldoAnterior="505.00"/>)"
             R"(<ROW ECTCE_Codigo="21200000000" MCC_Data="31/03/2012" TMC_Codigo="3" MCC_ValorDebito="0.00" MCC_ValorCredito="10.00" MCC_ValorSaldoAnterior="545.00"/>)"
             R"(<ROW ECTCE_Codigo="21230000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="40.00" MCC_ValorSaldoAnterior="505.00"/>)"
             R"(<ROW ECTCE_Codigo="21230000000" MCC_Data="31/03/2012" TMC_Codigo="3" MCC_ValorDebito="0.00" MCC_ValorCredito="10.00" MCC_ValorSaldoAnterior="545.00"/>)"
             R"(<ROW ECTCE_Codigo="21231000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="40.00" MCC_ValorSaldoAnterior="505.00"/>)"
             R"(<ROW ECTCE_Codigo="21231000000" MCC_Data="31/03/2012" TMC_Codigo="3" MCC_ValorDebito="0.00" MCC_ValorCredito="10.00" MCC_ValorSaldoAnterior="545.00"/>)"
             R"(<ROW ECTCE_Codigo="31000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="60.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="31100000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="60.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="31101000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="60.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="40000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="60.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="41000000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="60.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="41100000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="60.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="41110000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="60.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="41112000000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="60.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="41112020000" MCC_Data="31/03/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="60.00" MCC_ValorSaldoAnterior="0.00"/>)",
             {"ADVERTENCIA|18|ADVERTÊNCIA: Cód. Receita \"30000000000\"  não foi encontrado na "
              "tabela de ELENCO_CONTAS_TCEMT do sistema APLIC.|Este Valor não será incluido no "
              "XML"}},
            {"MOVIMENTO_CONTA_CONTABIL_TCEMT_Janeiro",
             "MOVIMENTO_CONTA_CONTABIL_TCEMT",
             Mensal,
             0,
             R"(<ROW ECTCE_Codigo="10000000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="11000000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="11100000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="11110000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="11111000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="11111010000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="11111010100" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="5.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="20000000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="5.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="21000000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="5.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="21200000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="5.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="21230000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="5.00" MCC_ValorSaldoAnterior="500.00"/>)"
             R"(<ROW ECTCE_Codigo="21231000000" MCC_Data="31/01/2012" TMC_Codigo="2" MCC_ValorDebito="0.00" MCC_ValorCredito="5.00" MCC_ValorSaldoAnterior="500.00"/>)",
             {}},
            {"MOVIMENTO_CONTA_CONTABIL_TCEMT_CargaInicial",
             "MOVIMENTO_CONTA_CONTABIL_TCEMT",
             Carga,
             -1,
             R"(<ROW ECTCE_Codigo="10000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="11000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="11100000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="11110000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="11111000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="11111010000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="11111010100" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="500.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="20000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="500.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="21000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="500.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="21200000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="500.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="21230000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="500.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="21231000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="500.00" MCC_ValorSaldoAnterior="0.00"/>)",
             {}},
            {"MOVIMENTO_CONTA_CONTABIL_TCEMT_Orcamento",
             "MOVIMENTO_CONTA_CONTABIL_TCEMT",
             Orcamento,
             -1,
             R"(<ROW ECTCE_Codigo="50000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="1000.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="52000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="1000.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="52200000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="1000.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="52210000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="1000.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="52211000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="1000.00" MCC_ValorCredito="0.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="60000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="1000.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="62000000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="1000.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="62200000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="1000.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="62210000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="1000.00" MCC_ValorSaldoAnterior="0.00"/>)"
             R"(<ROW ECTCE_Codigo="62211000000" MCC_Data="01/01/2012" TMC_Codigo="1" MCC_ValorDebito="0.00" MCC_ValorCredito="1000.00" MCC_ValorSaldoAnterior="0.00"/>)",
             {}},
            {"LANCAMENTO_CONTABIL_DIARIO_TCE_Mensal",
             "LANCAMENTO_CONTABIL_DIARIO_TCE",
             Mensal,
             2,
             R"(<ROW ECTCE_Codigo="31101000000" MCC_Data="31/03/2012" TMC_Codigo="2" LCDTCE_NumSequencial="6" LCDTCE_ValorDebito="60.00" LCDTCE_ValorCredito="0.00" LCDTCE_Historico="DESPESA"/>)"
             R"(<ROW ECTCE_Codigo="11111010100" MCC_Data="31/03/2012" TMC_Codigo="2" LCDTCE_NumSequencial="7" LCDTCE_ValorDebito="100.00" LCDTCE_ValorCredito="0.00" LCDTCE_Historico="RECEITA DE MARCO"/>)"
             R"(<ROW ECTCE_Codigo="21231000000" MCC_Data="31/03/2012" TMC_Codigo="2" LCDTCE_NumSequencial="7" LCDTCE_ValorDebito="0.00" LCDTCE_ValorCredito="40.00" LCDTCE_Historico="RECEITA DE MARCO"/>)"
             R"(<ROW ECTCE_Codigo="41112020000" MCC_Data="31/03/2012" TMC_Codigo="2" LCDTCE_NumSequencial="7" LCDTCE_ValorDebito="0.00" LCDTCE_ValorCredito="60.00" LCDTCE_Historico="RECEITA DE MARCO"/>)"
             R"(<ROW ECTCE_Codigo="21231000000" MCC_Data="31/03/2012" TMC_Codigo="3" LCDTCE_NumSequencial="8" LCDTCE_ValorDebito="0.00" LCDTCE_ValorCredito="10.00" LCDTCE_Historico="ENCERRAMENTO"/>)",
             {},
             true},
};

class Contabil : public testing::TestWithParam<CasoContabil> {};

} // namespace

// January shows the opening 500 only as previous balance and the 5.00 of 15 January as movement,
// while February's 20 falls outside it. Carga Inicial keeps just the 1 January opening: the IE 4
// movements fail its IE filter, and the 1000 budget entries of classes 5 and 6 fail its class
// filter. Orçamento keeps only those budget entries, through events 01.01 and 01.02. The journal
// case lists the March entries of entity 1, each dated 31/03/2012 although they were booked on the
// 10th, 12th and 31st.
TEST_P(Contabil, GravaOsRegistrosEOLog) {
    const CasoContabil &c = GetParam();
    GeradorFixture f;
    // Only the case's generator is registered for the run.
    f.registrar({c.arquivo});
    // Loads the shared fixture; every case reads the same journal and differs only in file, type
    // and month.
    f.sql(kDiario);
    // The court's account list, with ECTCE_CODIGO as its one field. Codes a generator rolls up to
    // that are absent from it get logged and are left out of the XML, as the March case's warning
    // text states.
    f.tabelaAplic("ELENCO_CONTAS_TCEMT", {{"ECTCE_CODIGO", 11}}, kElenco);
    UAplic a = f.run(c.tipo);
    // preparar() returns the run's options, so the month is set after f.run builds the run and
    // before executar reads it.
    a.preparar().indiceMes = c.indiceMes;
    const ResultadoGeracao r = a.executar();
    // Failure and interruption stop the test at once, with the last shown message as the reason.
    // Runs that succeed with warnings go on to the comparisons.
    ASSERT_NE(r, ResultadoGeracao::Falha) << f.msgs.shown.back().text.toStdString();
    ASSERT_NE(r, ResultadoGeracao::Interrompida) << f.msgs.shown.back().text.toStdString();
    QStringList obtido = elementosRow(f.linhas(c.tipo, c.arquivo));
    QStringList registros = elementosRow(c.registros);
    if (c.semOrdem) {
        obtido.sort();
        registros.sort();
    }
    // Joining with newlines prints both sides one row per line when they differ.
    EXPECT_EQ(obtido.join('\n').toStdString(), registros.join('\n').toStdString());
    // The vector of expected lines becomes a QStringList so both sides are joined the same way.
    QStringList esperado(c.log.begin(), c.log.end());
    EXPECT_EQ(GeradorFixture::log(a).join('\n').toStdString(), esperado.join('\n').toStdString());
}

// Names each instantiation after CasoContabil::nome. googletest accepts only letters, digits and
// underscores there, and every name must differ.
INSTANTIATE_TEST_SUITE_P(Casos, Contabil, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<CasoContabil> &i) {
                             return i.param.nome;
                         });

namespace {

// The statement a run of the type sends for the ledger-movement file.
// The court's text of the movement statement of a run of the type (the run sends an equivalent
// in its place, Equivalentes.h); with `equivalente`, the statement the run sent.
QString movimentoEnviado(TipoRemessa tipo, bool equivalente = false) {
    // A bare fixture with only the movement generator and an empty court table. The run must still
    // succeed, and only the statement it sends matters.
    GeradorFixture f;
    f.registrar({"MOVIMENTO_CONTA_CONTABIL_TCEMT"});
    f.tabelaAplic("ELENCO_CONTAS_TCEMT", {{"ECTCE_CODIGO", 11}}, {});
    UAplic a = f.run(tipo);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    const QStringList sqls = sqlsEnviados(a);
    // With no statement sent, the empty string makes the callers' text and size checks fail.
    if (sqls.isEmpty())
        return QString();
    // Only the first statement is examined. textoDoTribunal turns the sent equivalent back into
    // the court's text, which is what the level tests parse.
    return equivalente ? sqls.first() : textoDoTribunal(sqls.first());
}

// What a block keeps: the prefix length of its level and its digit condition ("" when none).
struct Bloco {
    int digitos;
    QString condicao;
    // The first-digit class filter, such as NOT IN (3,4) or IN ('1','2'), or empty when the block
    // has none.
    QString classe;
};

// Splits the statement on separador and reads one Bloco from each piece with three patterns. The
// level is the FOR length of the GROUP BY prefix. Grouping on the whole A.BALCO, or finding no
// GROUP BY at all, counts as 11. A piece without a condition or class filter gets an empty string
// for it. The order of out follows the order of the pieces, which the tests compare level by
// level.
std::vector<Bloco> blocos(const QString &sql, const QString &separador) {
    std::vector<Bloco> out;
    // Group 2 holds the prefix length only for the SUBSTRING form; for GROUP BY A.UG, A.BALCO it
    // is empty.
    static const QRegularExpression prefixo(
        QStringLiteral(R"(GROUP BY A\.UG, (A\.BALCO|SUBSTRING\(A\.BALCO FROM 1 FOR (\d+)\)))"));
    // A zero-comparison is captured only when it sits between two ANDs. One written last in its
    // block would not be found.
    static const QRegularExpression condicao(
        QStringLiteral(R"(AND (SUBSTRING\(A\.BALCO FROM \d+ FOR \d+\) <> '0+') AND)"));
    // Captures IN or NOT IN with its list up to the first ')', so the list itself cannot hold
    // parentheses.
    static const QRegularExpression classe(
        QStringLiteral(R"(AND SUBSTRING\(A\.BALCO FROM 1 FOR 1\) ((NOT )?IN \([^)]*\)))"));
    // QString::split is case-sensitive, so splitting on " union " leaves the uppercase " UNION "
    // between families untouched.
    for (const QString &b : sql.split(separador)) {
        const auto p = prefixo.match(b);
        const auto w = condicao.match(b);
        const auto k = classe.match(b);
        out.push_back({p.captured(2).isEmpty() ? 11 : p.captured(2).toInt(),
                       w.hasMatch() ? w.captured(1) : QString(),
                       k.hasMatch() ? k.captured(1) : QString()});
    }
    return out;
}

// Builds the condition text exactly as the statement must contain it. For example, digitos(10, 2)
// gives SUBSTRING(A.BALCO FROM 10 FOR 2) <> '00', with n zeros to match the n digits read.
QString digitos(int inicio, int n) {
    return "SUBSTRING(A.BALCO FROM " + QString::number(inicio) + " FOR " + QString::number(n) +
           ") <> '" + QString(n, '0') + "'";
}

} // namespace

// The Mensal statement: three families joined by UNION, each a union of its levels in order,
// with the condition of each level of the court chart; the padded code of every level has eleven
// digits.
TEST(ContabilConsultas, MensalSegueAsFamiliasENiveis) {
    const QString sql = movimentoEnviado(Mensal);
    // The rows must come ordered by columns 1, 3 and 2; this check also confirms that a statement
    // was sent at all.
    ASSERT_TRUE(sql.endsWith(" ORDER BY 1,3,2 ASC"));
    // Families are joined by uppercase UNION and the levels inside a family by lowercase union,
    // which lets a plain split tell the two apart.
    const QStringList familias = sql.split(" UNION ");
    ASSERT_EQ(familias.size(), 3);
    // The three deepest levels keep the same condition in every family: a level of 11, 9 or 7
    // digits exists only when the two digits it adds are not 00.
    const QString w11 = digitos(10, 2), w9 = digitos(8, 2), w7 = digitos(6, 2);
    // Traced on cash, 11111010100, in family 1. Digits 10-11 are 00, so the 11-digit block skips
    // it. Digits 8-9 are 01, so the 9-digit block emits 111110101 padded to 11111010100, and the
    // code appears only once. Family 2 has no 4-digit level, and its 5-digit block tests digits
    // 4-5, which 31101000000 passes with 01. Family 3 conditions only the three deepest levels, so
    // each of a revenue code's 5, 4, 3, 2 and 1-digit prefixes is emitted.
    const std::vector<std::vector<std::pair<int, QString>>> esperado = {
        {{11, w11},
         {9, w9},
         {7, w7},
         {5, digitos(5, 1)},
         {4, digitos(4, 1)},
         {3, digitos(3, 1)},
         {2, digitos(2, 1)},
         {1, ""}},
        {{11, w11}, {9, w9}, {7, w7}, {5, digitos(4, 2)}, {3, ""}, {2, ""}, {1, ""}},
        {{11, w11}, {9, w9}, {7, w7}, {5, ""}, {4, ""}, {3, ""}, {2, ""}, {1, ""}},
    };
    // Family 1 takes every class but 3 and 4, family 2 takes class 3 and family 3 takes class 4.
    // Every block of a family must repeat its family's filter.
    const char *classes[] = {"NOT IN (3,4)", "IN (3)", "IN (4)"};
    for (int f = 0; f < 3; ++f) {
        // Each family is split again into its levels. The size check comes first so the indexed
        // loop stays inside esperado.
        const std::vector<Bloco> bs = blocos(familias[f], " union ");
        ASSERT_EQ(bs.size(), esperado[f].size()) << f;
        for (size_t i = 0; i < bs.size(); ++i) {
            // The streamed f and i name the family and the level of a failing check.
            EXPECT_EQ(bs[i].digitos, esperado[f][i].first) << f << ' ' << i;
            EXPECT_EQ(bs[i].condicao.toStdString(), esperado[f][i].second.toStdString())
                << f << ' ' << i;
            EXPECT_EQ(bs[i].classe.toStdString(), classes[f]) << f << ' ' << i;
        }
    }
    // Matches each code column: either the full A.BALCO, or a prefix of n digits followed by a
    // literal of zeros, cast to VARCHAR(11).
    static const QRegularExpression codigo(QStringLiteral(
        R"(CAST\((SUBSTRING\(A\.BALCO FROM 1 FOR (\d+)\)\|\|'(0*)'|A\.BALCO) AS VARCHAR\(11\)\) AS ECTCE_CODIGO)"));
    auto it = codigo.globalMatch(sql);
    int n = 0;
    while (it.hasNext()) {
        const auto m = it.next();
        // Only the prefix form is checked. A 9-digit prefix must be padded with '00' and a 1-digit
        // prefix with ten zeros, so every level's code has 11 characters.
        if (!m.captured(2).isEmpty())
            EXPECT_EQ(m.captured(2).toInt() + m.captured(3).size(), 11);
        ++n;
    }
    // 23 code columns, one per block: 8 + 7 + 8 across the three families.
    EXPECT_EQ(n, 23);
}

// Carga Inicial and Orçamento: the eight levels once, the three deepest with their condition;
// Carga Inicial only classes 1 and 2, Orçamento the budget opening events of every class.
TEST(ContabilConsultas, AberturaOitoNiveis) {
    // Both opening runs share the eight-level shape and differ only in the class filter and the
    // WHERE clause.
    for (const TipoRemessa tipo : {Carga, Orcamento}) {
        const QString sql = movimentoEnviado(tipo);
        const std::vector<Bloco> bs = blocos(sql, " union ");
        // There are no UNION families here: the whole statement splits straight into eight blocks.
        ASSERT_EQ(bs.size(), 8u);
        const int niveis[] = {11, 9, 7, 5, 4, 3, 2, 1};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(bs[i].digitos, niveis[i]);
            // Carga Inicial limits every block to classes 1 and 2. Orçamento has no class filter
            // and selects by event instead.
            EXPECT_EQ(bs[i].classe.toStdString(), tipo == Carga ? "IN ('1','2')" : "");
        }
        // Each filter appears once per block, so eight times in the type that uses it and never in
        // the other.
        EXPECT_EQ(sql.count("WHERE A.EVENTO IN ('01.01','01.02')"), tipo == Orcamento ? 8 : 0);
        // The fixture's budget entries are IE 2 as well, so Carga Inicial drops them through the
        // class filter, not through this one.
        EXPECT_EQ(sql.count("WHERE A.IE IN ('0','1','2')"), tipo == Carga ? 8 : 0);
    }
}

// The run sends, for each type, the equivalent statement that reads the journal once
// (MovimentoNumaLeitura shows it returns the court's rows).
TEST(ContabilConsultas, EnviaOEquivalenteNumaLeitura) {
    // movimentoEnviado(tipo, true) is the statement actually sent, and false gives the court's
    // text recovered from it.
    for (const TipoRemessa tipo : {Carga, Orcamento, Mensal}) {
        const QString sql = movimentoEnviado(tipo, true);
        // The sent statement must name the journal table exactly once.
        EXPECT_EQ(sql.count(QStringLiteral("FROM CONDIA_TCE")), 1) << int(tipo);
        // The two texts must differ, otherwise the run would be sending the court's statement
        // unchanged.
        EXPECT_NE(sql, movimentoEnviado(tipo, false)) << int(tipo);
    }
}

// ---- On the demo install: Carga Inicial, Orçamento and Mensal (March 2012) of entity 1.

namespace {

// The files of revenue, treasury, ledger and amendments. The disbursement schedule is sent in
// January only, so a March run has none of it; the compensations come only from the annex
// module's waiver file, which the demo install does not hold.
const char *const kArquivosDemo[] = {"RECEITA_ARRECADADA_BCO",
                                     "RECEITA_ARRECADADA_OUTROS",
                                     "ANULACAO_ESTORNO_REC_ARREC_BCO",
                                     "ANULACAO_ESTORNO_REC_ARREC_OTR",
                                     "MOVIMENTO_CAIXA",
                                     "MOVIMENTO_BANCO",
                                     "TRANSFERENCIA_BANCARIA",
                                     "TRANSFERENCIA_FINANCEIRA_RLZD",
                                     "TRANSFERENCIA_FINANCEIRA_PRVST",
                                     "CONCILIACAO_BANCARIA",
                                     "MOVIMENTO_CONTA_CONTABIL_TCEMT",
                                     "LANCAMENTO_CONTABIL_DIARIO_TCE",
                                     "ALTERACAO_PPA",
                                     "ALTERACAO_LDO",
                                     "ALTERACAO_LOA",
                                     "LDO_AMF_META_FISCAL",
                                     "LDO_AMF_RENUNCIA_REC_AUMEN_DES",
                                     "LRF_META_ARRECADACAO"};

} // namespace

// Builds a full demo install in a temporary directory and runs Carga Inicial, Orçamento and Mensal
// for March 2012 of entity 1 with every registered generator. Each listed file that belongs to a
// type must report rows for it. The log lines of those files must be exactly the planted faults.
TEST(ContabilDemo, ArquivosComRegistrosEOsDefeitosPlantados) {
    TempDir dir;
    OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    // The demo folder goes into QORB_DIR, with its trailing slash, before the connection is opened
    // below.
    ScopedEnv qorbDir{"QORB_DIR", dir.path() + "demo/"};
    RecordingMessages msgs;
    // Messages shown during the run are recorded so that a failing result can print the last one.
    ScopedMessages scope{&msgs};
    DM().conectar();
    RegistroGeradores registro;
    // Every generator is registered, not only those in kArquivosDemo, so the log also holds other
    // files; only ours are kept below.
    registrarGeradores(registro);
    QDir().mkpath(dir.path() + "saida/");
    UAplic a(registro);
    a.preparar().pastaSaida = dir.path() + "saida/";
    a.preparar().itemEntidade = OpcoesGeracao::itemDeEntidade(1, "PREFEITURA");
    // The first three run types are on and the fourth is off; indiceMes 2 selects March.
    a.preparar().tipos = {true, true, true, false};
    a.preparar().indiceMes = 2;
    a.preparar().sequenciaConciliacao = "37";
    // fazerComErros lets the run finish despite the errors the planted faults produce, which is
    // why ComErros is an accepted result.
    a.preparar().fazerComErros = true;
    const ResultadoGeracao r = a.executar();
    // Disconnecting before the asserts means a failing ASSERT, which returns from the test, does
    // not skip the disconnect.
    DM().desconectar();
    ASSERT_TRUE(r == ResultadoGeracao::ComErros || r == ResultadoGeracao::ComAdvertencias ||
                r == ResultadoGeracao::Sucesso)
        << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
    std::set<QString> nossos;
    for (const char *nome : kArquivosDemo) {
        nossos.insert(QString::fromLatin1(nome) + ".XML");
        const ArquivoCatalogo *c = arquivoPorNome(QString::fromLatin1(nome));
        // A name missing from the catalogue stops the test here, before any of its types are
        // checked.
        ASSERT_NE(c, nullptr) << nome;
        for (TipoRemessa tipo :
             {TipoRemessa::CargaInicial, TipoRemessa::Orcamento, TipoRemessa::Mensal}) {
            // A position of 0 means the file is not sent with that type, so only the other types
            // are checked.
            if (posicao(*c, tipo) == 0)
                continue;
            const QString tipoPasta = QString::fromUtf8(dadosTipo(tipo).tipoPasta);
            // -1 marks a file absent from the report, so the check below fails for it just as it
            // does for an empty file. If several report lines match, the last one wins.
            int registros = -1;
            for (const LinhaArquivo &l : a.relatorio().arquivos)
                if (l.arquivo == QString::fromLatin1(nome) + ".XML" && l.tipo == tipoPasta)
                    registros = l.quantidade;
            EXPECT_GT(registros, 0) << nome << " in " << tipoPasta.toStdString();
        }
    }
    QStringList achados;
    // Walks every log row and keeps those of our files as STATUS | TIPOARQUIVO | ARQUIVO |
    // DESCRICAO | RESOLVER.
    for (int i = 0; i < a.log().dados().rowCount(); ++i)
        if (nossos.count(a.log().dados().value(i, u"ARQUIVO")))
            achados << a.log().dados().value(i, u"STATUS") + " | " +
                           a.log().dados().value(i, u"TIPOARQUIVO") + " | " +
                           a.log().dados().value(i, u"ARQUIVO") + " | " +
                           a.log().dados().value(i, u"DESCRICAO") + " | " +
                           a.log().dados().value(i, u"RESOLVER");
    // The same fault can be logged more than once. removeDuplicates keeps the first of each, so
    // the order still follows the log.
    achados.removeDuplicates();
    // The planted faults: bank 999 missing from the court table, decrees without a registered
    // law, a revenue code and a journal account unknown to the court's tables.
    const QString banco999 = "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic | "
                             "Módulo Contas > Conta Corrente > Manutenção";
    // Builds the warning for a ledger code missing from ELENCO_CONTAS_TCEMT; the two spaces after
    // the quoted code are part of the message.
    const auto elenco = [](const QString &codigo) {
        return "ADVERTENCIA | MENSAL | MOVIMENTO_CONTA_CONTABIL_TCEMT.XML | ADVERTÊNCIA: Cód. "
               "Receita \"" +
               codigo +
               "\"  não foi encontrado na tabela de ELENCO_CONTAS_TCEMT do sistema APLIC. | Este "
               "Valor não será incluido no XML";
    };
    // The same warning form for a revenue code missing from ESPECIFICACAO_RECEITA, with its own
    // advice in the last field.
    const auto receita = [](const QString &codigo) {
        return "ADVERTENCIA | MENSAL | RECEITA_ARRECADADA_BCO.XML | ADVERTÊNCIA: Cód. Receita \"" +
               codigo +
               "\"  não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC. | "
               "Verifique a conta utilizada.";
    };
    // Order matters, because the comparison is on the joined lists, so the expected lines follow
    // the order in which the log returns them.
    const QStringList esperados = {
        "ERRO | CARGA INICIAL | MOVIMENTO_BANCO.XML | " + banco999,
        "ERRO | MENSAL | ALTERACAO_LOA.XML | Lei não esta cadastrada na tabela de Leis (Lei:1109) "
        "| Módulo   TCE - MT > Lançamento Manual > Lei ",
        "ERRO | MENSAL | ALTERACAO_LOA.XML | Lei do Orçamento não pode ser vazio | Módulo "
        "Orçamento > Parâmetros > Orçamentário",
        "ERRO | MENSAL | MOVIMENTO_BANCO.XML | " + banco999,
        elenco("11119000000"),
        elenco("11119990000"),
        elenco("41919000000"),
        elenco("41919990000"),
        receita("9.1.9.0.00.00.00"),
        receita("1.9.1.9.99.00.00"),
    };
    EXPECT_EQ(achados.join('\n').toStdString(), esperados.join('\n').toStdString());
}

// A journal larger than the rows held at a time: every entry of the entity is written, in
// entry-number order, across the batches; those of the other entity are left out.
TEST(ContabilDiario, JornalGrandeEmLotes) {
    GeradorFixture f;
    f.registrar({"LANCAMENTO_CONTABIL_DIARIO_TCE"});
    // N counts from 1 to 70, and its cross join makes 4,900 rows, each with CODIGO and SEQUENCIA
    // equal to (A - 1) * 70 + B. UG is MOD(B, 2) + 1, so an even B gives entity 1. Since 70 is
    // even, B has the same parity as the code, so entity 1 holds exactly the even numbers from 2
    // to 4900. RDB$DATABASE is Firebird's one-row table that gives the recursion its start.
    f.sql(R"(
INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('11111010100', 'A', 'D');
INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, SEQUENCIA, DEBIT, CREDI, DISCRI)
WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL SELECT I + 1 FROM N WHERE I < 70)
SELECT (A.I - 1) * 70 + B.I, MOD(B.I, 2) + 1, '11111010100', '2012-03-15', 4, '10100',
  (A.I - 1) * 70 + B.I, 1.5, 0, 'LOTE' FROM N A CROSS JOIN N B;
)");
    UAplic a = f.run(Mensal);
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    const QStringList linhas = elementosRow(f.linhas(Mensal, "LANCAMENTO_CONTABIL_DIARIO_TCE"));
    // There are 2,450 even numbers. Element k holds sequence 2(k + 1), so element 1000 is 2002 and
    // the last is 4900.
    ASSERT_EQ(linhas.size(), 2450);
    // Every row is alike except for the sequence: DEBIT 1.5 must print as 1.50, and the date as
    // the month's last day.
    const auto registro = [](int sequencia) {
        return QStringLiteral("<ROW ECTCE_Codigo=\"11111010100\" MCC_Data=\"31/03/2012\" "
                              "TMC_Codigo=\"2\" LCDTCE_NumSequencial=\"%1\" "
                              "LCDTCE_ValorDebito=\"1.50\" LCDTCE_ValorCredito=\"0.00\" "
                              "LCDTCE_Historico=\"LOTE\"/>")
            .arg(sequencia)
            .toStdString();
    };
    EXPECT_EQ(linhas.first().toStdString(), registro(2));
    EXPECT_EQ(linhas[1000].toStdString(), registro(2002));
    EXPECT_EQ(linhas.last().toStdString(), registro(4900));
    // The report must count every row written across the batches.
    EXPECT_EQ(a.relatorio().arquivos.at(0).quantidade, 2450);
}

// A court table of the wrong form (another table under its name) ends the run with a message
// naming the table and the fields it lacks, as a missing table does, instead of files quietly
// emptied by lookups that never match.
TEST(TabelasAplic, UmaTabelaDeOutraFormaTerminaAExecucaoNomeandoATabela) {
    // Each case gives the court table a field other than those the generator needs; falta is the
    // text naming what is missing.
    const struct {
        const char *arquivo;
        const char *tabela;
        std::vector<std::pair<QString, int>> campos;
        const char *falta;
    } casos[] = {
        {"MOVIMENTO_CONTA_CONTABIL_TCEMT",
         "ELENCO_CONTAS_TCEMT",
         {{"BCO_CODIGO", 3}},
         "falta o campo ECTCE_CODIGO"},
        {"AGENCIA", "banco", {{"ESPRC_CODIGO", 16}}, "faltam os campos BCO_CODIGO, BCO_OFICIAL"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.arquivo);
        GeradorFixture f;
        f.registrar({c.arquivo});
        // One row is enough, because the run must stop on the table's form, not on its contents.
        f.tabelaAplic(c.tabela, c.campos, {{"001"}});
        UAplic a = f.run(TipoRemessa::Mensal);
        // The run fails outright, as it does for a missing table.
        EXPECT_EQ(a.executar(), ResultadoGeracao::Falha);
        ASSERT_FALSE(f.msgs.shown.empty());
        const QString m = f.msgs.shown.back().text;
        // The message must name the table, the missing fields and the field the table does have.
        EXPECT_TRUE(m.contains(QStringLiteral("A tabela do Aplic ") + c.tabela) &&
                    m.contains(QString::fromUtf8(c.falta)) &&
                    m.contains(QStringLiteral("o arquivo tem: ") + c.campos[0].first))
            << m.toStdString();
        // After the failure, no XML of the file may exist in the Mensal output folder.
        EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/" + c.arquivo + ".XML"));
    }
}
