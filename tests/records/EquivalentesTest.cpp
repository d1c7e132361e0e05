// The statements sent in place of the court's text (Equivalentes.h) return the court's rows: on
// a journal made to hold every case the account levels meet (short codes, zero groups, every
// class, closing entries beside the month's movement, entries without a value, several entities,
// entries outside the chart), the equivalent of the ledger movement statement gives, for every
// remittance type and for January, March and December, the same columns and the same rows in the
// same order as the court's, and the file written from either is the same to the byte.
#include "Equivalentes.h"
#include "FirebirdClient.h"
#include "GeracaoNaDemo.h"
#include "RegrasValor.h"
#include "SqlsEnviados.h"

#include <QDirIterator>
#include <array>
#include <map>
#include <random>
#include <set>

using namespace qorb;

namespace {

// The court chart: leaf accounts of every class with zero groups at each level, and a few short
// codes (a chart may hold them; their prefixes of different levels coincide).
const char *const kPlano[] = {
    "11111010100", "11111010101", "11112030301", "11113000000", "11200000000", "11101000000",
    "21111060000", "21231000000", "21101000000", "21222000000", "22110000000", "24221000000",
    "31101000000", "31111010000", "30100000000", "31000000000", "32101010101", "33000000001",
    "41112020000", "41112020100", "40000000000", "41010100000", "42121000000", "45000000010",
    "52211000000", "52210000000", "62211000000", "62213010000", "71110000000", "81110000000",
    "91110000000", "2111",        "31",          "4",           "211106",      "5221101"};

// Accounts of the journal that are not in the chart (the statements join the chart).
const char *const kForaDoPlano[] = {"11111019900", "29999999999"};

// The journal: a fixed pseudo-random mix over the year, three entities and the entry kinds the
// statements select on (opening kinds 0 to 2, movement kinds 4, 10, 32, 33 and closing 34, and
// others).
QString diario() {
    std::mt19937 gerador(20120331);
    const auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };
    QStringList s;
    const char *naturezas[] = {"D", "C", nullptr};
    int i = 0;
    for (const char *c : kPlano) {
        const char *n = naturezas[i++ % 3];
        s << QStringLiteral("INSERT INTO CONPLA_TCE (BALCO, TIPO, D_C) VALUES ('%1', 'A', %2)")
                 .arg(QLatin1String(c), n ? citar(QLatin1String(n)) : QStringLiteral("NULL"));
    }
    std::vector<QString> contas;
    for (const char *c : kPlano)
        contas.emplace_back(QLatin1String(c));
    for (const char *c : kForaDoPlano)
        contas.emplace_back(QLatin1String(c));
    const int tipos[] = {0, 1, 2, 4, 4, 4, 10, 32, 33, 34, 34, 5, 40};
    const char *eventos[] = {"01.01", "01.02", "10100", "30100"};
    for (int k = 1; k <= 900; ++k) {
        const QString conta = contas[size_t(sorteio(int(contas.size())))];
        int ie = tipos[sorteio(13)];
        const int ug = 1 + sorteio(3);
        // The run's revenue check compares entity 1's revenue entries of the period (classes 4
        // and 9, other than kinds 33 and 34) with its receipts, of which there are none.
        if (ug == 1 && (conta.startsWith('4') || conta.startsWith('9')) && ie != 33 && ie != 34)
            ie = 33;
        const int mes = 1 + sorteio(12);
        const QDate data(2012, mes, 1 + sorteio(28));
        const auto valor = [&]() -> QString {
            const int v = sorteio(10);
            if (v == 0)
                return QString(); // no value
            if (v == 1)
                return QStringLiteral("0");
            return QString::number(sorteio(900000) + 1) + '.' + QString::number(10 + sorteio(90));
        };
        const QString evento = QLatin1String(eventos[sorteio(4)]);
        const QString debito = valor();
        // The Carga Inicial run checks that the opening entries (kind 1) balance.
        const QString credito = ie == 1 ? debito : valor();
        s << QStringLiteral("INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, EVENTO, "
                            "SEQUENCIA, DEBIT, CREDI, DISCRI) VALUES (%1, %2, '%3', '%4', %5, "
                            "'%6', %7, %8, %9, 'LANCAMENTO %1')")
                 .arg(k)
                 .arg(ug)
                 .arg(conta, data.toString(QStringLiteral("yyyy-MM-dd")))
                 .arg(ie)
                 .arg(evento)
                 .arg(k / 3)
                 .arg(debito.isEmpty() ? QStringLiteral("NULL") : debito,
                      credito.isEmpty() ? QStringLiteral("NULL") : credito);
    }
    return s.join(QStringLiteral(";\n")) + ';';
}

// Every level code of the chart's accounts: the court's list, so that every row is written.
std::vector<QStringList> elenco() {
    std::set<QString> codigos;
    for (const char *c : kPlano) {
        const QString conta = QLatin1String(c);
        for (int n : {11, 9, 7, 5, 4, 3, 2, 1})
            codigos.insert((conta.left(n) + QString(11 - n, QLatin1Char('0'))).left(11));
    }
    std::vector<QStringList> out;
    for (const QString &c : codigos)
        if (c != QLatin1String("30000000000")) // one code the court does not list
            out.push_back({c});
    return out;
}

// The rows of a statement, each value as text, the column names first.
QStringList linhasDe(const QString &sql) {
    DM().valoresExatos = true;
    const Tabela t = DM().abrir(sql);
    DM().valoresExatos = false;
    QStringList out{t.campos().join(QLatin1Char('|'))};
    for (int i = 0; i < t.linhas(); ++i) {
        QStringList l;
        for (int c = 0; c < t.colunas(); ++c)
            l << (t.valor(i, c).isNull() ? QStringLiteral("<null>") : t.texto(i, c));
        out << l.join(QLatin1Char('|'));
    }
    return out;
}

struct CasoMovimento {
    const char *nome;
    TipoRemessa tipo;
    int indiceMes; // Mensal: 0 = January
};

class MovimentoNumaLeitura : public testing::TestWithParam<CasoMovimento> {};

} // namespace

TEST_P(MovimentoNumaLeitura, MesmasLinhasEMesmoArquivoQueOTextoDoTribunal) {
    const CasoMovimento &c = GetParam();
    GeradorFixture f;
    f.registrar({"MOVIMENTO_CONTA_CONTABIL_TCEMT"});
    f.tabelaAplic("ELENCO_CONTAS_TCEMT", {{"ECTCE_CODIGO", 11}}, elenco());
    f.sql(diario());

    QByteArray arquivos[2];
    QString enviados[2];
    for (bool doTribunal : {false, true}) {
        usarTextosDoTribunal(doTribunal);
        UAplic a = f.run(c.tipo);
        a.preparar().indiceMes = c.tipo == TipoRemessa::Mensal ? c.indiceMes : -1;
        const ResultadoGeracao r = a.executar();
        usarTextosDoTribunal(false);
        ASSERT_NE(r, ResultadoGeracao::Falha) << f.msgs.shown.back().text.toStdString();
        const QStringList sqls = sqlsEnviados(a);
        ASSERT_FALSE(sqls.isEmpty())
            << (f.msgs.shown.empty() ? std::string() : f.msgs.shown.back().text.toStdString());
        enviados[doTribunal] = sqls.first();
        arquivos[doTribunal] = f.dir.read("saida/" + GeradorFixture::pasta(c.tipo) +
                                          "MOVIMENTO_CONTA_CONTABIL_TCEMT.XML");
    }
    // The run sends the equivalent, which stands for the court's text; asked for, the court's.
    EXPECT_NE(enviados[0], enviados[1]);
    EXPECT_EQ(textoDoTribunal(enviados[0]).toStdString(), enviados[1].toStdString());
    EXPECT_EQ(textoDoTribunal(enviados[1]).toStdString(), enviados[1].toStdString());

    const QStringList doTribunal = linhasDe(enviados[1]);
    const QStringList equivalente = linhasDe(enviados[0]);
    ASSERT_GT(doTribunal.size(), 60) << "the journal gives too few rows to compare";
    if (c.tipo == TipoRemessa::Mensal) {
        // Rows of the same entity, code and prefix (a normal and a closing movement) follow
        // each other in the court's order: the order of the equivalent is tried on them too.
        int empates = 0;
        for (int i = 2; i < doTribunal.size(); ++i) {
            const QStringList x = doTribunal[i - 1].split('|'), y = doTribunal[i].split('|');
            empates += x[0] == y[0] && x[1] == y[1] && x[2] == y[2];
        }
        EXPECT_GT(empates, 5);
    }
    EXPECT_EQ(equivalente.join('\n').toStdString(), doTribunal.join('\n').toStdString());
    ASSERT_FALSE(arquivos[0].isEmpty());
    EXPECT_EQ(arquivos[0], arquivos[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, MovimentoNumaLeitura,
    testing::Values(CasoMovimento{"CargaInicial", TipoRemessa::CargaInicial, -1},
                    CasoMovimento{"Orcamento", TipoRemessa::Orcamento, -1},
                    CasoMovimento{"MensalJaneiro", TipoRemessa::Mensal, 0},
                    CasoMovimento{"MensalMarco", TipoRemessa::Mensal, 2},
                    CasoMovimento{"MensalDezembro", TipoRemessa::Mensal, 11}),
    [](const testing::TestParamInfo<CasoMovimento> &i) { return std::string(i.param.nome); });

// ---- The revenue files read the month's entries once, the bank movement the ledger once, and the
// remainders' items and the funds' expenditure their own liquidations: on receipts made to hold
// the cases the levels of the revenue code meet (codes whose level codes coincide, so that rows
// the court's ORDER BY leaves tied carry different sums; codes of deductions, a code shorter than
// the levels and a null one; entries without a value; annulments; two entities; extra-budgetary
// slots; accounts of every kind, two of them sharing a number), on a bank ledger over the year
// and on commitments with liquidations over the year, with the account's number taken from
// either column, the equivalent gives the court's columns and rows in the court's order, and the
// same file.

namespace {

const char *const kCodigosReceita[] = {
    "1112.02.00.00", "1112.02.01.00", "1112.00.00.01", "1100.00.00.00", "1105.01.00.00",
    "1000.00.00.00", "1720.01.02.03", "9721.00.00.00", "9500.00.00.00", "11",
    nullptr};

// Accounts: the cash accounts, banks of every kind of the court's account type, two accounts
// with the same number of their own, one without it and one without an agency.
const char *const kContasReceita =
    R"(INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (1, NULL, 1, '000', NULL, '311100001');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (2, '12.345-6', 1, '001', '1234-5', '311200002');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (3, '7.890-1', 1, '999', '9001', '311300003');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (4, '7.890-1', 1, '999', '9001', '311400004');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (5, NULL, 2, '104', '0001', '312100005');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (6, '666', 2, '104', NULL, '319900006');
INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES (7, NULL, 2, '000', NULL, '311100007');
)";

// Slots of each code in entities 1 and 2, budget and extra-budgetary; the entries of the year,
// a third of them in March, some annulling an earlier one.
QString receitasComEmpates() {
    std::mt19937 gerador(20120315);
    const auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };
    QStringList s{QString::fromLatin1(kContasReceita)};
    std::vector<int> fichas;
    int ficha = 100;
    for (const char *c : kCodigosReceita)
        for (int empresa : {1, 2})
            for (const char *extra : {"N", "N", "S"}) {
                s << QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES "
                                    "(%1, %2, %3, '%4')")
                         .arg(++ficha)
                         .arg(empresa)
                         .arg(c ? citar(QLatin1String(c)) : QStringLiteral("NULL"),
                              QLatin1String(extra));
                fichas.push_back(ficha);
            }
    const char *historicos[] = {"IPTU", "ISS", "ESTORNO", nullptr};
    for (int n = 1; n <= 700; ++n) {
        const int mes = sorteio(3) == 0 ? 1 + sorteio(12) : 3;
        const QDate data(2012, mes, 1 + sorteio(4) * 7);
        const int v = sorteio(12);
        const QString valor =
            v == 0   ? QStringLiteral("NULL")
            : v == 1 ? QStringLiteral("0")
            : v < 5  ? '-' + QString::number(1 + sorteio(5000)) + ".25"
                    : QString::number(1 + sorteio(90000)) + '.' + QString::number(10 + sorteio(90));
        const bool anula = n > 20 && sorteio(4) == 0;
        const char *historico = historicos[sorteio(4)];
        s << QStringLiteral("INSERT INTO RECEIT (NLANC, NLANC_ANULA, FICHA, CONTA, DTLAN, VAREC, "
                            "HISTO) VALUES (%1, %2, %3, %4, '%5', %6, %7)")
                 .arg(n)
                 .arg(anula ? QString::number(1 + sorteio(n - 1)) : QStringLiteral("NULL"))
                 .arg(fichas[size_t(sorteio(int(fichas.size())))])
                 .arg(1 + sorteio(7))
                 .arg(data.toString(QStringLiteral("yyyy-MM-dd")), valor,
                      historico ? citar(QLatin1String(historico)) : QStringLiteral("NULL"));
    }
    // The journal agrees with entity 1's receipts of March (the run's revenue check).
    s << QStringLiteral(
        "INSERT INTO CONDIA_TCE (CODIGO, UG, BALCO, DATAE, IE, DEBIT, CREDI) SELECT 1, 1, "
        "'41112020000', '2012-03-31', 4, 0, COALESCE(SUM(A.VAREC), 0) FROM RECEIT A INNER JOIN "
        "RECDIS B ON B.FICHA = A.FICHA WHERE A.DTLAN BETWEEN '2012-03-01' AND '2012-03-31' AND "
        "B.EXTRA = 'N' AND B.EMPRESA = 1");
    return s.join(QStringLiteral(";\n")) + ';';
}

// The bank ledger: entries of the accounts above over the year, some without a date or a value,
// one account with entries only after March, one without any, and entries of an account that is
// not registered.
QString livroDeBancos() {
    std::mt19937 gerador(20120320);
    const auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };
    QStringList s{QString::fromLatin1(kContasReceita)};
    s << QStringLiteral("INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, BALCO) VALUES "
                        "(8, '888', 1, '001', '1234-5', '311200008')");
    const auto valor = [&]() -> QString {
        const int v = sorteio(8);
        return v == 0 ? QStringLiteral("NULL")
               : v == 1
                   ? QStringLiteral("0")
                   : QString::number(1 + sorteio(90000)) + '.' + QString::number(10 + sorteio(90));
    };
    for (int n = 1; n <= 400; ++n) {
        const int conta = n % 50 == 0 ? 99 : 1 + sorteio(7);
        const int mes = conta == 6 ? 4 + sorteio(9) : 1 + sorteio(12);
        const QString data =
            sorteio(40) == 0
                ? QStringLiteral("NULL")
                : '\'' + QDate(2012, mes, 1 + sorteio(28)).toString("yyyy-MM-dd") + '\'';
        s << QStringLiteral("INSERT INTO ORDCAI (CODIGO, CONTA, DTLAN, DEBIT, CREDI) VALUES (%1, "
                            "%2, %3, %4, %5)")
                 .arg(n)
                 .arg(conta)
                 .arg(data, valor(), valor());
    }
    return s.join(QStringLiteral(";\n")) + ';';
}

// Commitments and their liquidations: slots of the prefecture, of a fund of each type (7 and 9)
// and of the remainders (processed and not), budget and extra-budgetary, one without function;
// commitments over two years sharing numbers, some with a short or empty former location or a
// short former category; liquidations and annulments over the year, some without a value, and
// commitments without any; their payments and the payments' apportionment to accounts.
QString liquidacoes() {
    std::mt19937 gerador(20120310);
    const auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };
    QStringList s{QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_TCE) VALUES (4, "
                                 "'FUNDO MUNICIPAL DE SAUDE', 7, '4444444')"),
                  QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES (1, 1, "
                                 "'3111001')"),
                  QStringLiteral("INSERT INTO DESCON (CONTA, CONTAC, EMPRESA, BANCO, AGENCIA, "
                                 "BALCO) VALUES (2, '12345-6', 1, '001', '1234-5', '3112001')")};
    int rateios = 0;
    struct Ficha {
        int empresa;
        const char *extra, *rproc, *balco, *funcao;
    };
    const Ficha fichas[] = {{1, "N", "N", "33903900", "04"},    {3, "N", "N", "33903000", "09"},
                            {3, "N", "N", "33903000", nullptr}, {4, "N", "N", "31901100", "10"},
                            {4, "S", "N", "32110000", "10"},    {1, "S", "S", "32110000", "04"},
                            {1, "S", "N", "32110000", "15"},    {3, "S", "N", "32110000", "09"}};
    const auto texto = [](const char *t) {
        return t ? citar(QLatin1String(t)) : QStringLiteral("NULL");
    };
    for (int i = 0; i < int(std::size(fichas)); ++i)
        s << QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, EXTRA, RPROC, "
                            "BALCO, DOTAC) VALUES (%1, %2, %3, '122', '%4', '%5', '%6', 1000)")
                 .arg(50 + i)
                 .arg(fichas[i].empresa)
                 .arg(texto(fichas[i].funcao), QLatin1String(fichas[i].extra),
                      QLatin1String(fichas[i].rproc), QLatin1String(fichas[i].balco));
    const char *locais[] = {"010501", "020301", "", "01"};
    const char *categorias[] = {"4.4.90.51.00", "3.3.90.30.01", "3.3.90.39.05", "3.3"};
    for (int p = 1; p <= 90; ++p) {
        s << QStringLiteral(
                 "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CATEGORIA, "
                 "GRUPO, MODALIDADE, ELEMENTO, CATEC_ANT, CODLO_ANT, CFPRO_ANT) VALUES (%1, %2, "
                 "%3, '%4-0%5-10', 'RD', %11, '%6', '%7', '90', '%8', %9, %10, "
                 "'04.122.0001.2001')")
                 .arg(p)
                 .arg(1 + sorteio(30))
                 .arg(50 + sorteio(int(std::size(fichas))))
                 .arg(2011 + sorteio(2))
                 .arg(1 + sorteio(9))
                 .arg(3 + sorteio(2))
                 .arg(1 + sorteio(3))
                 .arg(QStringLiteral("%1").arg(30 + sorteio(10)), texto(categorias[sorteio(4)]),
                      texto(locais[sorteio(4)]))
                 .arg(p % 7 == 0 ? QStringLiteral("-80") : QStringLiteral("1000"));
        const int sub = p % 9 == 0 ? 0 : 1 + sorteio(6);
        for (int n = 1; n <= sub; ++n) {
            const int v = sorteio(10);
            s << QStringLiteral(
                     "INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM) VALUES (%1, "
                     "%2, 'L', '2012-%3-%4', %5)")
                     .arg(p)
                     .arg(n)
                     .arg(sorteio(2) ? 3 : 1 + sorteio(12), 2, 10, QLatin1Char('0'))
                     .arg(1 + sorteio(3) * 9, 2, 10, QLatin1Char('0'))
                     .arg(v == 0   ? QStringLiteral("NULL")
                          : v == 1 ? '-' + QString::number(1 + sorteio(500)) + ".50"
                                   : QString::number(1 + sorteio(9000)) + ".25");
            // Its payments, apportioned to the cash account, a bank account or an account that
            // is not registered, some annulled; one apportionment names no sub-entry.
            for (int k = sorteio(3); k > 0; --k) {
                const int numsub = 100 + n * 10 + k;
                const QString data = QStringLiteral("2012-%1-%2")
                                         .arg(sorteio(2) ? 3 : 1 + sorteio(12), 2, 10, QChar('0'))
                                         .arg(2 + sorteio(3) * 9, 2, 10, QChar('0'));
                s << QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, TIPO, DATAE, VADEM, VAPAG, "
                                    "DTPAG, NUMLIQ) VALUES (%1, %2, 'P', '%3', 0, 10, '%3', %4)")
                         .arg(p)
                         .arg(numsub)
                         .arg(data)
                         .arg(n);
                s << QStringLiteral(
                         "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, "
                         "EMPRESA, DTLAN, CONTA, VALOR) VALUES (%1, %1, %2, %3, %4, 1, "
                         "'%5', %6, %7)")
                         .arg(++rateios)
                         .arg(p)
                         .arg(sorteio(15) == 0 ? 9999 : numsub)
                         .arg(1 + sorteio(30))
                         .arg(data)
                         .arg(QList<int>{1, 2, 2, 99}[sorteio(4)])
                         .arg(sorteio(5) == 0 ? QStringLiteral("-5.00")
                                              : QString::number(1 + sorteio(800)) + ".75");
            }
        }
    }
    return s.join(QStringLiteral(";\n")) + ';';
}

struct CasoNumaLeitura {
    const char *arquivo;
    QString (*dados)();
    std::vector<int> ordem; // the columns of the court's ORDER BY, when it leaves ties
    bool nulos;             // whether the rows hold null values (the fixture gives them)
    int linhas;             // more rows than this, with the column names
};

const CasoNumaLeitura kCasosNumaLeitura[] = {
    {"RECEITA_ARRECADADA_BCO", receitasComEmpates, {0, 1, 2, 3, 4, 5, 6}, true, 30},
    {"RECEITA_ARRECADADA_OUTROS", receitasComEmpates, {0, 1, 2}, false, 30},
    {"ANULACAO_ESTORNO_REC_ARREC_BCO", receitasComEmpates, {11, 1, 2, 3, 4, 5}, true, 30},
    {"ANULACAO_ESTORNO_REC_ARREC_OTR", receitasComEmpates, {0, 1, 2}, true, 30},
    {"MOVIMENTO_BANCO", livroDeBancos, {}, true, 5},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSADO", liquidacoes, {}, true, 15},
    {"UG_DESPESA", liquidacoes, {}, true, 8},
    {"MOVIMENTO_RESTO_PAGAR", liquidacoes, {}, true, 20},
};

class EquivalenteNumaLeitura : public testing::TestWithParam<CasoNumaLeitura> {};

} // namespace

TEST_P(EquivalenteNumaLeitura, MesmasLinhasEMesmoArquivoQueOTextoDoTribunal) {
    const CasoNumaLeitura &c = GetParam();
    GeradorFixture f;
    f.registrar({c.arquivo});
    f.sql(c.dados());
    for (const char *conta : {"R", "C"}) {
        SCOPED_TRACE(conta);
        f.sql(QStringLiteral("UPDATE CADCLI SET TCEMT_CONTA = '%1'").arg(QLatin1String(conta)));
        QByteArray arquivos[2];
        QString enviados[2];
        for (bool doTribunal : {false, true}) {
            usarTextosDoTribunal(doTribunal);
            UAplic a = f.run(TipoRemessa::Mensal);
            const ResultadoGeracao r = a.executar();
            usarTextosDoTribunal(false);
            ASSERT_NE(r, ResultadoGeracao::Falha) << f.msgs.shown.back().text.toStdString();
            const QStringList sqls = sqlsEnviados(a);
            ASSERT_EQ(sqls.size(), 1)
                << GeradorFixture::log(a).join('\n').toStdString()
                << (f.msgs.shown.empty() ? std::string() : f.msgs.shown.back().text.toStdString());
            enviados[doTribunal] = sqls.first();
            arquivos[doTribunal] = f.dir.read("saida/MENSAL/" + QLatin1String(c.arquivo) + ".XML");
        }
        EXPECT_NE(enviados[0], enviados[1]);
        EXPECT_EQ(textoDoTribunal(enviados[0]).toStdString(), enviados[1].toStdString());

        const QStringList doTribunal = linhasDe(enviados[1]);
        const QStringList equivalente = linhasDe(enviados[0]);
        ASSERT_GT(doTribunal.size(), c.linhas) << "the fixture gives too few rows to compare";
        // Rows the court's ORDER BY leaves tied, with different values after it: the order of
        // the equivalent is tried on them too.
        if (!c.ordem.empty()) {
            int empates = 0;
            for (int i = 2; i < doTribunal.size(); ++i) {
                const QStringList x = doTribunal[i - 1].split('|'), y = doTribunal[i].split('|');
                bool empate = x != y;
                for (int k : c.ordem)
                    empate = empate && x[k] == y[k];
                empates += empate;
            }
            EXPECT_GT(empates, 3);
        }
        EXPECT_EQ(doTribunal.join('\n').contains(QStringLiteral("<null>")), c.nulos);
        EXPECT_EQ(equivalente.join('\n').toStdString(), doTribunal.join('\n').toStdString());
        ASSERT_FALSE(arquivos[0].isEmpty());
        EXPECT_EQ(arquivos[0], arquivos[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Arquivos, EquivalenteNumaLeitura, testing::ValuesIn(kCasosNumaLeitura),
                         [](const testing::TestParamInfo<CasoNumaLeitura> &i) {
                             return std::string(i.param.arquivo);
                         });

// ---- On the demo install at scales 1 and 3: every court file of a Carga Inicial + Orçamento +
// Mensal (March) run and of a Mensal run of January is the same to the byte when the run sends
// the equivalent statements on the database with the month's indexes as when it sends the court's
// texts on a copy without those indexes.

namespace {

struct ExecucaoComparada {
    const char *nome;
    std::array<bool, kTiposRemessa> tipos;
    int indiceMes;
};

const ExecucaoComparada kExecucoes[] = {
    {"carga-orcamento-mensal-03", {true, true, true, false}, 2},
    {"mensal-01", {false, false, true, false}, 0},
};

class EquivalentesNaDemo : public testing::TestWithParam<int> {};

} // namespace

TEST_P(EquivalentesNaDemo, ArquivosIguaisAosDoTextoDoTribunalSemOsIndices) {
    TempDir dir;
    for (const char *nome : {"nova", "antiga"}) {
        OpcoesDemo o;
        o.pasta = dir.path() + nome;
        o.escala = GetParam();
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
    }
    QStringList semIndices;
    for (const char *indice : kIndicesDeLeitura)
        semIndices << QStringLiteral("DROP INDEX %1;").arg(QLatin1String(indice));
    runSqlScript(dir.path() + "antiga/dados/ARQ2012/QORB2012.FDB", semIndices.join('\n'),
                 QStringLiteral("QRVQORB8"), QStringLiteral("vqto"));

    for (const ExecucaoComparada &e : kExecucoes) {
        SCOPED_TRACE(e.nome);
        const QString nova = dir.path() + "saida-nova-" + e.nome + '/';
        const QString antiga = dir.path() + "saida-antiga-" + e.nome + '/';
        gerarNaDemo(dir.path() + "nova/", nova, e.tipos, e.indiceMes);
        usarTextosDoTribunal(true);
        gerarNaDemo(dir.path() + "antiga/", antiga, e.tipos, e.indiceMes);
        usarTextosDoTribunal(false);
        const std::map<QString, QByteArray> feitos = arquivosDoTribunal(nova);
        const std::map<QString, QByteArray> doTribunal = arquivosDoTribunal(antiga);
        ASSERT_GT(feitos.size(), 20u);
        QStringList nomesFeitos, nomesDoTribunal, diferentes;
        for (const auto &[nome, bytes] : feitos) {
            nomesFeitos << nome;
            auto it = doTribunal.find(nome);
            if (it != doTribunal.end() && it->second != bytes)
                diferentes << nome;
        }
        for (const auto &[nome, bytes] : doTribunal)
            nomesDoTribunal << nome;
        EXPECT_EQ(nomesFeitos.join('\n').toStdString(), nomesDoTribunal.join('\n').toStdString());
        EXPECT_TRUE(diferentes.isEmpty()) << diferentes.join('\n').toStdString();
        EXPECT_TRUE(feitos.count(QStringLiteral("MENSAL/MOVIMENTO_CONTA_CONTABIL_TCEMT.XML")));
    }
}

INSTANTIATE_TEST_SUITE_P(Escalas, EquivalentesNaDemo, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int> &i) {
                             return "escala" + std::to_string(i.param);
                         });
