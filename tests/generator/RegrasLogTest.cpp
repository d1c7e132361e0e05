// Rule codes of the validation log: their form, each finding of a run carrying its rule's code
// in the in-memory log, and LOG_ERROS.XML keeping the court's eight fields, byte for byte.
#include "RunFixture.h"

#include "LogErros.h"
#include "RegrasLog.h"

#include <gtest/gtest.h>

using namespace qorb;

namespace {

const Regra kNomeVazio{"ORGAO", 91, "Nome do Orgão não pode ser vazio"};
const Regra kNomeSuspeito{"ORGAO", 92, "Nome suspeito"};

// ORGAO from the scratch table: an empty name is an error, a name with "&" a warning, and the
// text guard rewrites a character the file cannot hold.
void orgaoComAchados(UAplic &a) {
    a.setArqXML("ORGAO.XML");
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds;
    ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
    a.SQL("SELECT EMPRESA, ORGAO AS ORG_CODIGO, NOME AS ORG_NOME FROM TESTE_ORGAO ORDER BY ORGAO",
          true);
    while (!a.eof()) {
        const QString nome = a.campo("ORG_NOME");
        if (nome.contains('&')) {
            a.Log(kNomeSuspeito, Severidade::Advertencia, "Nome suspeito", "Verifique", a.RecNo());
        } else {
            a.Log(kNomeVazio, "Nome do Orgão não pode ser vazio", "Cadastre", a.RecNo());
        }
        const int r = ds.appendRow();
        ds.setValue(r, 0, a.campo("ORG_CODIGO"));
        ds.setValue(r, 1, a.RecNo() == 2 ? nome + QChar(0x2603) : nome);
        a.Incrementar();
    }
    a.Fecha_arq(ds.rowCount(), ds);
}

} // namespace

TEST(RegrasLog, CodeForm) {
    const struct {
        const char *codigo;
        bool valido;
    } casos[] = {
        {"EMPENHO.01", true},  {"GERAL.10", true},     {"ITEM_PROC_LICIT.99", true},
        {"EMPENHO.00", false}, {"EMPENHO.1", false},   {"EMPENHO.100", false},
        {"empenho.01", false}, {"EMPENHO01", false},   {".01", false},
        {"_EMP.01", false},    {"EMPENHO.01 ", false}, {"EMPENHO.XML.01", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(codigoRegraValido(QString::fromLatin1(c.codigo)), c.valido) << c.codigo;
    EXPECT_EQ(kNomeVazio.codigo(), "ORGAO.91");
    EXPECT_EQ(kNomeVazio.texto(), QStringLiteral("Nome do Orgão não pode ser vazio"));
}

TEST(RegrasLog, DeclaredRulesAreRegisteredAndSorted) {
    const std::vector<RegraRegistrada> regras = regrasRegistradas();
    QStringList codigos;
    for (const RegraRegistrada &r : regras)
        codigos << r.codigo;
    EXPECT_TRUE(codigos.contains("ORGAO.91"));
    EXPECT_TRUE(codigos.contains("ORGAO.92"));
    EXPECT_TRUE(codigos.contains("GERAL.01")); // the run's text guard
    QStringList ordenados = codigos;
    ordenados.sort();
    EXPECT_EQ(codigos, ordenados);
}

TEST(RegrasLog, EachFindingCarriesItsCodeAndTheLogFileKeepsTheCourtFields) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoComAchados);
    UAplic a = f.run();
    a.preparar().fazerComErros = true;
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);

    // The in-memory log: the court's eight fields and the rule code after them.
    ASSERT_EQ(a.log().dados().fieldCount(), 9);
    EXPECT_EQ(a.log().dados().field(8).name, kCampoRegra);
    ASSERT_EQ(a.log().dados().rowCount(), 3);
    const struct {
        const char *status;
        int registro;
        const char *regra;
    } esperado[] = {
        {"ADVERTENCIA", 1, "ORGAO.92"},
        {"ERRO", 2, "ORGAO.91"},
        {"ADVERTENCIA", 2, "GERAL.01"}, // the text guard, when the file is closed
    };
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(a.log().dados().value(r, 0).trimmed(), esperado[r].status) << r;
        EXPECT_EQ(a.log().dados().intValue(r, 3), esperado[r].registro) << r;
        EXPECT_EQ(a.log().dados().value(r, kCampoRegra).trimmed(), esperado[r].regra) << r;
    }

    // LOG_ERROS.XML: exactly what a log of the court's fields alone, with the same rows
    // logged the same way, gives.
    RecordDataset corte;
    corte.setFields(camposLogErros());
    corte.setLogChanges(true);
    for (int r = 0; r < a.log().dados().rowCount(); ++r) {
        const int n = corte.appendRow();
        for (int c = 0; c < 8; ++c)
            corte.setValue(n, c, a.log().dados().value(r, c));
    }
    const QByteArray arquivo = f.dir.read("LOG_ERROS.XML");
    EXPECT_EQ(arquivo, toDatapacket(corte));
    EXPECT_FALSE(arquivo.contains("REGRA"));
    EXPECT_TRUE(arquivo.contains("CHANGE_LOG=\"1 0 4 2 0 4 3 0 4\""));
}

TEST(RegrasLog, CourtFieldsAloneAreSavedAsTheyAre) {
    TempDir d;
    RecordDataset log;
    log.setFields(camposLogErros());
    const int r = log.appendRow();
    log.setValue(r, 0, "ERRO");
    log.setInt(r, 3, 4);
    salvarLogErros(log, d.file("LOG_ERROS.XML"));
    EXPECT_EQ(d.read("LOG_ERROS.XML"), toDatapacket(log));
}
