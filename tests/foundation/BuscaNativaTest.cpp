// Rows fetched straight from the client library while a run reads (valoresExatos): every value
// the same as Qt's driver (and, for exact numbers, the derived table cast to text) gives: the
// same columns, types, texts, dates, typed nulls and the same error where a fetch fails; and
// the statements it cannot read so are read as before.
#include "BaseDados.h"
#include "Decimal.h"
#include "Messages.h"
#include "SessaoDeTeste.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

const QString kTipos = QString::fromUtf8(R"(
CREATE TABLE CADCLI (MEXER CHAR(4));
CREATE TABLE TIPOS (ID INTEGER NOT NULL PRIMARY KEY, A NUMERIC(18,2), B NUMERIC(15,2),
  C NUMERIC(9,3), D NUMERIC(4,1), G DOUBLE PRECISION, F FLOAT, S SMALLINT, BI BIGINT,
  DT DATE, TS TIMESTAMP, TM TIME, BO BOOLEAN, CH CHAR(5), VC VARCHAR(20),
  CL CHAR(3) CHARACTER SET WIN1252, NOTA BLOB SUB_TYPE TEXT);
INSERT INTO CADCLI VALUES ('2012');
SET TERM ^ ;
CREATE PROCEDURE UM RETURNS (X INTEGER, V NUMERIC(15,2)) AS BEGIN X = 1; V = 2.5; SUSPEND; END^
CREATE PROCEDURE INTEIRO RETURNS (X INTEGER) AS BEGIN X = 1; SUSPEND; END^
SET TERM ; ^
INSERT INTO TIPOS VALUES (1, 99999999999999.99, -0.01, 123456.789, -0.5, 1.25, 2.5, -7,
  9000000000000000001, '2012-03-04', '2012-03-04 05:06:07.891', '23:59:58.999', TRUE, 'Ação',
  'São João  ', 'çé', 'uma nota');
INSERT INTO TIPOS VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
  NULL, NULL, NULL, NULL, NULL);
INSERT INTO TIPOS VALUES (3, 0, 0, 0, 0, 0, 0, 0, 0, '1858-11-17', '0001-01-01 00:00:00', '00:00',
  FALSE, '', '', '', '');
INSERT INTO TIPOS VALUES (4, -92233720368547758.07, 12345678901234.56, -0.001, 999.9, -1e300,
  -3.5e-5, 32767, -9223372036854775808, '9999-12-31', '9999-12-31 23:59:59.999', '12:00',
  TRUE, 'abcde', 'x', 'a', NULL);
)");

struct Ambiente : SessaoDeTeste {
    Ambiente() : SessaoDeTeste(kTipos) {}
};

// Everything a read gives: its columns, its rows in order, the error that ended it, and
// whether the rows were fetched natively.
struct Leitura {
    QStringList campos;
    std::vector<QVariantList> linhas;
    QString erro;
    bool nativa = false;
};

Leitura ler(TDM &dm, const QString &sql, const QVariantList &parametros, bool nativa) {
    dm.leituraNativa = nativa;
    Leitura r;
    try {
        Cursor c = dm.cursor(sql, parametros);
        r.campos = c.campos();
        r.nativa = c.nativa();
        QVariantList l;
        while (c.proxima(l))
            r.linhas.push_back(l);
    } catch (const DatabaseError &e) {
        r.erro = QString::fromUtf8(e.what());
    }
    return r;
}

// A value as a test can compare it: its type, whether it is null, and its value in full.
std::string descrever(const QVariant &v) {
    std::string s = v.metaType().name() ? v.metaType().name() : "?";
    if (v.isNull())
        return s + " null";
    if (v.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = v.value<Decimal>();
        return s + " " + std::to_string(d.inteiro) + "e-" + std::to_string(d.escala);
    }
    if (v.metaType() == QMetaType::fromType<double>())
        return s + " " + QString::number(v.toDouble(), 'g', 17).toStdString();
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return s + " " + v.toDateTime().toString(Qt::ISODateWithMs).toStdString() +
               (v.toDateTime().isValid() ? "" : " invalid");
    if (v.metaType() == QMetaType::fromType<QTime>())
        return s + " " + v.toTime().toString(Qt::ISODateWithMs).toStdString() +
               (v.toTime().isValid() ? "" : " invalid");
    return s + " [" + v.toString().toStdString() + "]";
}

std::string descrever(const Leitura &l) {
    std::string s = l.campos.join('|').toStdString() + "\n";
    for (const QVariantList &linha : l.linhas) {
        for (const QVariant &v : linha)
            s += descrever(v) + " | ";
        s += "\n";
    }
    return s + "erro: " + l.erro.toStdString();
}

struct Caso {
    const char *nome;
    const char *sql;
    QVariantList parametros;
    bool nativa; // read natively
    bool erro;   // ends with an error
};

const Caso kCasos[] = {
    {"CadaTipoENulos", "SELECT * FROM TIPOS ORDER BY ID", {}, false, false}, // the BLOB
    {"CadaTipoSemBlob",
     "SELECT ID, A, B, C, D, G, F, S, BI, DT, TS, TM, BO, CH, VC, CL FROM TIPOS ORDER BY ID",
     {},
     true,
     false},
    {"ExpressoesENomes",
     "SELECT SUM(B) AS \"Soma ção\", COUNT(*), MAX(B) - 0.01, B * 1.0 AS \"  B  x \", "
     "CAST(? AS VARCHAR(10)) P, 'São' L, CAST(NULL AS NUMERIC(15,2)) N, ID + 0.5 "
     "FROM TIPOS WHERE ID <> ? GROUP BY B, ID ORDER BY ID",
     {QStringLiteral("ação"), 2},
     true,
     false},
    {"ParametrosDeCadaTipo",
     "SELECT ID, CH FROM TIPOS WHERE DT >= ? AND ID < ? AND VC <> ? ORDER BY ID",
     {QDate(1858, 11, 17), 10, QStringLiteral("y")},
     true,
     false},
    {"FalhaNoMeioDasLinhas", "SELECT ID, B, 10 / (ID - 3) FROM TIPOS ORDER BY ID", {}, true, true},
    {"FalhaNaConversao", "SELECT ID, CAST(VC AS INTEGER) FROM TIPOS ORDER BY ID", {}, true, true},
    // A statement the engine does not take as a derived table: its exact columns are not read
    // exactly, natively or not.
    {"NaoDerivavel", "SELECT B FROM TIPOS WHERE ID = 1 FOR UPDATE", {}, false, false},
    {"SemLinhas", "SELECT A, VC FROM TIPOS WHERE ID < 0", {}, true, false},
    {"ProcedimentoSelecionavel", "SELECT X, V FROM UM", {}, true, false},
};

class BuscaNativaCasos : public testing::TestWithParam<Caso> {};

} // namespace

TEST_P(BuscaNativaCasos, OsMesmosValoresQueODriver) {
    Ambiente a;
    const Caso &c = GetParam();
    const Leitura pelaBiblioteca = ler(a.dm, QString::fromUtf8(c.sql), c.parametros, true);
    const Leitura peloDriver = ler(a.dm, QString::fromUtf8(c.sql), c.parametros, false);
    EXPECT_EQ(pelaBiblioteca.nativa, c.nativa);
    EXPECT_FALSE(peloDriver.nativa);
    EXPECT_EQ(!pelaBiblioteca.erro.isEmpty(), c.erro) << pelaBiblioteca.erro.toStdString();
    EXPECT_EQ(descrever(pelaBiblioteca), descrever(peloDriver));
}

INSTANTIATE_TEST_SUITE_P(Leituras, BuscaNativaCasos, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso> &i) {
                             return std::string(i.param.nome);
                         });

// The exact numbers keep every digit and their decimals; the rest are the driver's types.
TEST(BuscaNativa, NumerosExatosEOsOutrosTipos) {
    Ambiente a;
    const Leitura l = ler(a.dm, "SELECT A, B, C, D, S, BI, CH, CL FROM TIPOS WHERE ID = 4", {}, true);
    ASSERT_TRUE(l.nativa);
    ASSERT_EQ(l.linhas.size(), 1u) << l.erro.toStdString();
    const QVariantList &v = l.linhas[0];
    EXPECT_EQ(descrever(v[0]), "qorb::Decimal -9223372036854775807e-2");
    EXPECT_EQ(descrever(v[1]), "qorb::Decimal 1234567890123456e-2");
    EXPECT_EQ(descrever(v[2]), "qorb::Decimal -1e-3");
    EXPECT_EQ(descrever(v[3]), "qorb::Decimal 9999e-1");
    EXPECT_EQ(descrever(v[4]), "int [32767]");
    EXPECT_EQ(descrever(v[5]), "qlonglong [-9223372036854775808]");
    EXPECT_EQ(descrever(v[6]), "QString [abcde]"); // held to the column's width
    EXPECT_EQ(descrever(v[7]), "QString [a  ]");
    // An executed procedure gives its row when it runs, not by fetching: left to the driver.
    a.dm.leituraNativa = true;
    EXPECT_FALSE(a.dm.cursor("EXECUTE PROCEDURE INTEIRO", {}).nativa());
    // Outside a run nothing is read natively.
    a.dm.valoresExatos = false;
    EXPECT_FALSE(ler(a.dm, "SELECT ID FROM TIPOS", {}, true).nativa);
}
