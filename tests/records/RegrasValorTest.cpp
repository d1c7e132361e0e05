// The value rules, the record writer and the splicing of the run's values.
#include "RegrasValor.h"

#include "GeradorFixture.h"
#include "Geradores.h"
#include "Leis.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qorb;
using namespace qorb::regras;

namespace {

// One row of the table below: the rule name that aplicar dispatches on, then the input and the
// expected output, all as UTF-8 C strings.
struct CasoRegra {
    const char *regra;
    const char *entrada;
    const char *saida;
};

// Turns a rule name into its call and fixes the width arguments: 3 for S and 5 for Z. Any other
// name returns "?". No expected output in the table is "?", so a misspelt rule name fails instead
// of passing.
QString aplicar(const CasoRegra &c) {
    const QString v = QString::fromUtf8(c.entrada);
    const QString r = QString::fromUtf8(c.regra);
    if (r == "S(3)")
        return S(v, 3);
    if (r == "D")
        return D(v);
    if (r == "V")
        return V(v);
    if (r == "V1")
        return V1(v);
    if (r == "I")
        return I(v);
    if (r == "Z(5)")
        return Z(v, 5);
    if (r == "CPF/CNPJ")
        return cpfCnpj(v);
    if (r == "CEP")
        return cep(v);
    return "?";
}

} // namespace

// The table pins down the rules. V reads a comma decimal and writes a dot with two places,
// rounding: "0,005" gives "0.01" and "1000,004" gives "1000.00". Z keeps only the digits, then the
// rightmost five, then pads: "L-12/3" gives "00123". CPF/CNPJ chooses a mask by the number of
// digits (14, 12 or 11). Any other count gives the bare digits, so "12-34" gives "1234". CEP masks
// exactly eight digits and leaves seven unchanged.
TEST(RegrasValor, CadaRegraComoOsArquivosEscrevem) {
    const CasoRegra casos[] = {
        {"S(3)", "ABCDE", "ABC"},
        {"S(3)", " A ", " A "}, // no trimming
        {"S(3)", "", ""},
        {"D", "05/03/2012", "05/03/2012"},
        {"D", "", "00/00/0000"},
        {"V", "1234,5", "1234.50"},
        {"V", "-3", "-3.00"},
        {"V", "1000,004", "1000.00"},
        {"V", "0,005", "0.01"},
        {"V", "", "0.00"},
        {"V1", "12,34", "12.3"},
        {"V1", "", "0.00"},
        {"I", "7", "7"},
        {"I", "", "0"},
        {"Z(5)", "315", "00315"},
        {"Z(5)", "L-12/3", "00123"},
        {"Z(5)", "1234567", "34567"},
        {"Z(5)", "", "00000"},
        {"CPF/CNPJ", "11222333000181", "11.222.333/0001-81"},
        {"CPF/CNPJ", "123456789012", "12.345.67890-12"},
        {"CPF/CNPJ", "52998224725", "529.982.247-25"},
        {"CPF/CNPJ", "529.982.247-25", "529.982.247-25"},
        {"CPF/CNPJ", "12-34", "1234"},
        {"CPF/CNPJ", "", ""},
        {"CEP", "78000000", "78000-000"},
        {"CEP", "7800000", "7800000"},
        {"CEP", "78000-000", "78000-000"},
    };
    // EXPECT rather than ASSERT, so every case runs. Each failure names its rule and its input.
    for (const CasoRegra &c : casos)
        EXPECT_EQ(aplicar(c).toStdString(), c.saida) << c.regra << " of '" << c.entrada << "'";
}

TEST(RegrasValor, VazioEhSoBrancos) {
    EXPECT_TRUE(vazio(""));
    EXPECT_TRUE(vazio("   "));
    EXPECT_FALSE(vazio(" x "));
    EXPECT_FALSE(vazio(QString(300, ' ') + "x")); // the whole text counts
}

// The law number is padded to five digits like Z(5) and joined to the year by a slash. An empty
// number still gives "00000".
TEST(RegrasValor, NumeroDeLei) {
    EXPECT_EQ(numeroLei("315", "2012"), "00315/2012");
    EXPECT_EQ(numeroLei("", "2012"), "00000/2012");
}

// The ORGAO layout here takes ORG_Codigo and then ORG_Nome.
TEST(RegrasValor, GravarExigeOLeiauteNaOrdem) {
    RecordDataset ds = criarDataset(u"ORGAO");
    gravar(ds, {{"ORG_Codigo", "01"}, {"ORG_Nome", ""}});
    ASSERT_EQ(ds.rowCount(), 1);
    EXPECT_EQ(ds.value(0, u"ORG_Codigo"), "01");
    EXPECT_TRUE(ds.isNull(0, u"ORG_Nome")); // empty text: null field
    // The right fields in swapped order are refused.
    EXPECT_THROW(gravar(ds, {{"ORG_Nome", "X"}, {"ORG_Codigo", "01"}}), std::logic_error);
    // A missing field is refused.
    EXPECT_THROW(gravar(ds, {{"ORG_Codigo", "01"}}), std::logic_error);
    // An extra field is refused.
    EXPECT_THROW(gravar(ds, {{"ORG_Codigo", "01"}, {"ORG_Nome", "X"}, {"ORG_Tipo", "1"}}),
                 std::logic_error);
    EXPECT_EQ(ds.rowCount(), 1); // a refused record is not appended
}

// The context values are set through ContextoDeTeste before preencher reads them.
TEST(RegrasValor, PreencherComOsValoresDaGeracao) {
    RegistroGeradores r;
    UAplic a(r);
    auto &c = ContextoDeTeste::de(a);
    c.Mes = "03";
    c.Ano = "2012";
    c.Dia = "31";
    c.DTemp = "05.03.2012";
    c.Entidade = "1";
    // Each {Name} is replaced by the context value as it stands. The quotes come from the
    // template, not from preencher, and an unknown placeholder like {X} is left in the text.
    EXPECT_EQ(preencher(a, "M='{Mes}' A={Ano} D={Dia}.{Mes}.{Ano} T='{DTemp}' E='{Entidade}' {X}"),
              "M='03' A=2012 D=31.03.2012 T='05.03.2012' E='1' {X}");
    // With the Mensal type, only mensal() holds among the four type predicates.
    c.tipo = TipoRemessa::Mensal;
    EXPECT_TRUE(mensal(a));
    EXPECT_FALSE(orcamento(a) || cargaInicial(a) || tempestivo(a));
}

// A database text spliced into a statement stays one literal, whatever it holds.
TEST(RegrasValor, CitarMantemAConsultaIntacta) {
    // citar doubles each single quote and wraps the whole text in quotes. Empty text still becomes
    // a literal, ''.
    EXPECT_EQ(citar("D'AVILA"), "'D''AVILA'");
    EXPECT_EQ(citar(""), "''");
    GeradorFixture f;
    // One company is given a name with an apostrophe, so a real match needs the doubled quote.
    f.sql("UPDATE TABEMPRESA SET NOME = 'PREFEITURA D''AVILA' WHERE EMPRESA = 1");
    // Counts the rows whose NOME equals the given text after it is spliced through citar.
    const auto quantos = [](const QString &nome) {
        return DM().abrir("SELECT EMPRESA FROM TABEMPRESA WHERE NOME = " + citar(nome)).linhas();
    };
    EXPECT_EQ(quantos("PREFEITURA D'AVILA"), 1);
    // Text shaped like an extra condition is compared as one literal, so nothing matches.
    EXPECT_EQ(quantos("X' OR '1'='1"), 0);
    EXPECT_EQ(quantos("X'; DELETE FROM TABEMPRESA; --"), 0);
    // The row count is unchanged at 3, so the DELETE carried in the previous text never ran.
    EXPECT_EQ(DM().abrir("SELECT COUNT(*) AS N FROM TABEMPRESA").primeiro("N"), "3");
}

// Each generator names the statement of every type it serves; a type it does not name stops
// the run instead of borrowing another type's statement.
TEST(RegrasValor, ConsultaDeCadaTipoExplicita) {
    RegistroGeradores r;
    UAplic a(r);
    auto &c = ContextoDeTeste::de(a);
    c.Mes = "03";
    // The file name set here appears in the error message checked below.
    a.setArqXML("ORGAO.XML");
    // Only the orcamento and mensal statements are given.
    const PorTipo tabela{.orcamento = "O", .mensal = "M {Mes} {Coluna}"};
    c.tipo = TipoRemessa::Mensal;
    // The current type picks the statement. {Mes} comes from the context and {Coluna} from the
    // extra map.
    EXPECT_EQ(sqlDoTipo(a, tabela, {{"Coluna", "VMARCO"}}), "M 03 VMARCO");
    c.tipo = TipoRemessa::Orcamento;
    EXPECT_EQ(sqlDoTipo(a, tabela), "O");
    // For each of the two types the table leaves unset, sqlDoTipo must throw ErroGerador. The
    // message names the file and the type's tipoPasta. If the call returns instead, ADD_FAILURE
    // records it.
    for (const TipoRemessa t : {TipoRemessa::CargaInicial, TipoRemessa::Tempestivos}) {
        c.tipo = t;
        const char *tipo = dadosTipo(t).tipoPasta;
        try {
            sqlDoTipo(a, tabela);
            ADD_FAILURE() << tipo;
        } catch (const ErroGerador &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString("O arquivo ORGAO.XML não tem consulta para o tipo de remessa \"") +
                          tipo + "\"");
        }
    }
}

// A plan action included by an amendment without a law (a null CODLEI) is passed over, not
// turned into a broken statement.
TEST(Leis, AcaoSemLeiNaoQuebraAConsulta) {
    GeradorFixture f;
    // Action 1 has law 1. Action 2 was included ('IN') with a NULL CODLEI.
    f.sql(R"(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI) VALUES (1, 'PPA', 'NV', '250', '2009-12-15', '2010');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (1, 1, '0001', 'S', 'S', 'NV');
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROJATIV, FUNCAO, SUBFUNCAO, TIPO_LANC, ANO1) VALUES (1, 1, 1, 1, '1001', '04', '122', 'NV', 10);
INSERT INTO PPA_ACOES (CODACAO, CODPROG, CODLEI, EMPRESA, PROJATIV, FUNCAO, SUBFUNCAO, TIPO_LANC, ANO1) VALUES (2, 1, NULL, 1, '1002', '04', '122', 'IN', 5);
)");
    Tabela t;
    // t is declared outside so its rows can still be read after ASSERT_NO_THROW.
    ASSERT_NO_THROW(t = Acoes_ppa("31/03/2012", "PPA"));
    ASSERT_EQ(t.linhas(), 1);
    EXPECT_EQ(t.texto(0, "PROJATIV"), "1001");
}

// An attachment must be a real PDF: an empty, cut-off or renamed file is a finding that names
// it, and is not reported missing as well.
TEST(RegrasValor, AnexoPdfPresenteMasInvalidoEhApontado) {
    // A minimal PDF: the %PDF- header at the start and %%EOF at the end. Its first 20 bytes keep
    // the header but lose the end marker, which is the truncated case.
    const QByteArray pdf = "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";
    struct Caso {
        const char *nome;
        QByteArray conteudo;
        QString achado; // empty: no finding
    };
    const Caso casos[] = {
        {"valid", pdf, ""},
        {"empty", "", "vazio"},
        {"renamed text", "Lei municipal 400\n", "não é um arquivo PDF"},
        {"truncated", pdf.left(20), "incompleto (sem o fim do PDF)"},
    };
    for (const Caso &c : casos) {
        // Each case gets a fresh fixture with only the LEI generator and one law, number 400, of
        // March 2012.
        GeradorFixture f;
        f.registrar({"LEI"});
        f.sql("INSERT INTO TCEMT_LEI (EMPRESA, LEI_NUMERO, ESFERA, NATUREZA, DATAAPROVACAO, "
              "LEI_ALTERA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO) VALUES (1, 400, "
              "'3-Municipal', '12-Alteração LOA', '2012-03-10', 'N', '2012-03-12', 'JORNAL')");
        // The MENSAL folder is created so the attachment can be written at the path the finding
        // names.
        QDir().mkpath(f.saida + "MENSAL");
        QFile anexo(f.saida + "MENSAL/lei_201203_00001.pdf");
        ASSERT_TRUE(anexo.open(QIODevice::WriteOnly));
        anexo.write(c.conteudo);
        anexo.close();
        UAplic a = f.run(TipoRemessa::Mensal);
        a.executar();
        QStringList log;
        // Column 4 of each log row holds the message. Column 0 holds the level checked below.
        for (int r = 0; r < a.log().dados().rowCount(); ++r)
            log << a.log().dados().value(r, 4);
        if (c.achado.isEmpty()) {
            EXPECT_TRUE(log.isEmpty()) << c.nome << " " << log.join("|").toStdString();
        } else {
            // Exactly one row: a bad attachment is reported once, and not also as missing.
            ASSERT_EQ(log.size(), 1) << c.nome << " " << log.join("|").toStdString();
            EXPECT_EQ(log[0], "Arquivo " + f.saida +
                                  "MENSAL/lei_201203_00001.pdf não é um PDF "
                                  "válido: " +
                                  c.achado)
                << c.nome;
            EXPECT_EQ(a.log().dados().value(0, 0), "ADVERTENCIA") << c.nome;
        }
    }
}

// The plan year of the guideline law and the programmes in force, read straight from the plan.
TEST(Leis, AnoDaLdoNoPlanoEProgramasEmVigor) {
    GeradorFixture f;
    // Law 1 is the plan from 2010 and law 3 the LDO for 2011. Law 5 is an amendment ('AL') in
    // force from 1 December 2011, and law 6 an inclusion from 20 March 2012.
    f.sql(R"(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI) VALUES (1, 'PPA', 'NV', '250', '2009-12-15', '2010');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, ANOINI) VALUES (3, 'LDO', 'NV', '280', '2011-06-30', '2011');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTINIALT) VALUES (5, 'PPA', 'AL', '290', '2011-11-30', '2011-12-01');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTINIALT) VALUES (6, 'PPA', 'IN', '410', '2012-03-20', '2012-03-20');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (1, 1, '0001', 'S', 'S', 'NV');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (2, 1, '0002', 'S', 'N', 'NV');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (3, 1, '0003', 'S', 'S', 'NV');
INSERT INTO PPA_PROGRAMA (CODPROG, CODLEI, PROGRAMA, PPA, LDO, TIPO_LANC) VALUES (4, 6, '0004', 'S', 'S', 'IN');
INSERT INTO PPA_PROGALT (CODIGO, CODPROG, CODLEI, SITUACAO) VALUES (1, 3, 5, 'EX');
)");
    // 2011 is the second year of the plan that starts in 2010, so the LDO reads ANO2 and META2.
    // LEI gives the LDO's CODLEI.
    EXPECT_EQ(LDO_CAMPO("CAMPO"), "ANO2");
    EXPECT_EQ(LDO_CAMPO("META"), "META2");
    EXPECT_EQ(LDO_CAMPO("EXERC"), "2011");
    EXPECT_EQ(LDO_CAMPO("LEI"), "3");
    // Joins PROGRAMA in row order, so the order of the programmes is checked as well.
    const auto programas = [](const Tabela &t) {
        QStringList p;
        for (int i = 0; i < t.linhas(); ++i)
            p << t.texto(i, "PROGRAMA");
        return p.join(',').toStdString();
    };
    // 0003 is excluded by an amendment in force; 0004 is included from 20 March on; 0002 is
    // outside the LDO.
    EXPECT_EQ(programas(Programa_ppa("31/03/2012", "LDO")), "0001,0004");
    // By 1 January 2012, amendment 5 already excludes 0003, and 0004's inclusion is not yet in
    // force. Both date forms are accepted.
    EXPECT_EQ(programas(Programa_ppa("01.01.2012", "LDO")), "0001");
    // Before amendment 5, a PPA reading ignores the LDO flag, so all three programmes appear.
    EXPECT_EQ(programas(Programa_ppa("30.11.2011", "PPA")), "0001,0002,0003");
    // A plan starting in 2015 puts 2011 outside it.
    f.sql("UPDATE PPA_CADASTRO SET ANOINI = '2015' WHERE CODLEI = 3");
    EXPECT_EQ(LDO_CAMPO("CAMPO"), "0000"); // the LDO year outside the plan
}
