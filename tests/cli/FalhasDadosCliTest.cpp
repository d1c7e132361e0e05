// A run that meets a value of the books its files cannot take says what to fix, in the plain
// output and in --json alike: the court file, the row by its key, the column, the value and
// where the user keeps it; only that file ends (an ERRO, the file not written), the other files
// are produced and the run ends with exit code 2. Each case plants one fault of real municipal
// data in a copy of the demo install.
#include "BaseDados.h"
#include "Cli.h"
#include "DemoInstall.h"
#include "TempDir.h"
#include "TestDatabase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct Saida {
    int codigo;
    QString out;
    QString err;
};

Saida gerar(const QStringList &args) {
    QString o, e;
    QTextStream out(&o), err(&e);
    const int codigo = runCli(QStringList{"gerar"} + args, out, err);
    out.flush();
    err.flush();
    return {codigo, o, e};
}

struct Falha {
    const char *nome;
    const char *tipo;              // --tipo
    const char *arquivo;           // the file the fault ends
    const char *outro;             // a file of the same run that is produced all the same
    const char *dados;             // the fault
    const char *regra;             // the finding's rule
    std::vector<const char *> diz; // what the finding's texts name
};

const std::vector<Falha> kFalhas = {
    {"TipoDeContratoComLetra",
     "mensal",
     "CONTRATO",
     "ORGAO",
     "UPDATE CONTRATOS SET TIPOCO = 'A'",
     "GERAL.27",
     {"CONTRATO.XML", "Contrato n.º ", "CONTRATOS.TIPOCO", "\"A\"", "número inteiro",
      "Módulo Contas > Cadastros Auxiliares > 12 - Contratos"}},
    {"PlanoSemModulo",
     "orcamento",
     "LDO",
     "ORGAO",
     "UPDATE PPA_CADASTRO SET MODULO = NULL WHERE MODULO = 'PPA' AND TIPO_LANC = 'NV'",
     "GERAL.27",
     {"LDO.XML", "Lei do PPA", "PPA_CADASTRO", "MODULO", "Módulo PPA/LDO"}},
    {"ParticipacaoDoConvenioForaDeProporcao",
     "mensal",
     "PARTICIPANTE_CONVENIO",
     "ORGAO",
     "UPDATE CADCONV SET PARTICFAVOR = 9999999999999.99, VALOR = 100000",
     "GERAL.27",
     {"PARTICIPANTE_CONVENIO.XML", "Convênio n.º ", "CADCONV.PARTICFAVOR", "9999999999999,99",
      "Módulo Contas > Cadastros Auxiliares > 8 - Convênios"}},
    {"TipoDeEmpresaComLetra",
     "mensal",
     "CADASTRO_GERAL",
     "ORGAO",
     "UPDATE DESFOR SET TIPO_EMPRESA_TCE = 'A'",
     "CADASTRO_GERAL.12",
     {"Fornecedor n.º ", "TIPO_EMPRESA_TCE", "\"A\"",
      "Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores"}},
    {"PortariaDaComissaoVazia",
     "tempestivos",
     "COMISSAO_PROC_LICIT",
     "CADASTRO_GERAL",
     "UPDATE COMISSAO SET PORTARIA = ''",
     "GERAL.27",
     {"COMISSAO_PROC_LICIT.XML", "registro ", "Portaria", "\"\"", "Comissão de Licitação"}},
};

class FalhasDeDados : public testing::TestWithParam<Falha> {};

TEST_P(FalhasDeDados, NomeiamArquivoLinhaColunaEValor) {
    const Falha &f = GetParam();
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    ScopedEnv qorbDir("QORB_DIR", o.pasta + "/");
    DM().conectar();
    DM().executar(QString::fromUtf8(f.dados));
    DM().desconectar();
    const QString saida = d.path() + "saida";
    QDir().mkpath(saida);
    const QStringList args = {"--entidade",    "1",
                              "--tipo",        f.tipo,
                              "--mes",         "03",
                              "--data",        "15/03/2012",
                              "--conciliacao", "1",
                              "--saida",       saida,
                              "--arquivos",    QString(f.arquivo) + ',' + f.outro};

    const Saida json = gerar(args + QStringList{"--json"});
    EXPECT_EQ(json.codigo, 2) << json.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(root["resultado"].toString(), "erros");
    EXPECT_FALSE(root["mensagem"].toString().isEmpty());
    bool outroGravado = false, arquivoListado = false;
    for (const QJsonValue &v : root["arquivos"].toArray()) {
        const QJsonObject a = v.toObject();
        if (a["arquivo"].toString() == QString(f.arquivo) + ".XML") {
            arquivoListado = true;
            EXPECT_FALSE(a["gravado"].toBool());
            EXPECT_TRUE(a["status"].toString().endsWith("COM ERROS!"))
                << a["status"].toString().toStdString();
        }
        if (a["arquivo"].toString() == QString(f.outro) + ".XML")
            outroGravado = a["gravado"].toBool();
    }
    EXPECT_TRUE(arquivoListado);
    EXPECT_TRUE(outroGravado) << "the other files of the run are produced";
    QString achado;
    for (const QJsonValue &v : root["log"].toArray()) {
        const QJsonObject e = v.toObject();
        if (e["regra"].toString() == f.regra && e["status"].toString() == "ERRO")
            achado = e["descricao"].toString() + " >> " + e["resolver"].toString();
    }
    ASSERT_FALSE(achado.isEmpty()) << json.out.left(3000).toStdString();
    for (const char *parte : f.diz)
        EXPECT_TRUE(achado.contains(QString::fromUtf8(parte)))
            << parte << " in: " << achado.toStdString();

    // The plain output tells the same finding.
    const Saida plana = gerar(args);
    EXPECT_EQ(plana.codigo, 2);
    EXPECT_TRUE(plana.out.contains(QStringLiteral("[") + f.regra + "]"));
    for (const char *parte : f.diz)
        EXPECT_TRUE(plana.out.contains(QString::fromUtf8(parte))) << parte;
}

INSTANTIATE_TEST_SUITE_P(Demo, FalhasDeDados, testing::ValuesIn(kFalhas),
                         [](const auto &i) { return std::string(i.param.nome); });

// A failure of the program or of the disk still ends the run (exit 4), and a check that stops
// it before any file (exit 3) says why: --json carries the message, and the failing file.
TEST(GerarCliJson, MensagemEmTodoResultado) {
    TempDir d;
    OpcoesDemo o;
    o.pasta = d.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    ScopedEnv qorbDir("QORB_DIR", o.pasta + "/");
    const QString saida = d.path() + "saida";
    QDir().mkpath(saida);
    // Exit 3: the pending-payments check of the Mensal.
    DM().conectar();
    DM().executar("DELETE FROM RATEIO_PAGAMENTO");
    DM().desconectar();
    Saida r = gerar({"--entidade", "1", "--tipo", "mensal", "--mes", "03", "--conciliacao", "1",
                     "--saida", saida, "--json"});
    EXPECT_EQ(r.codigo, 3) << r.err.toStdString();
    QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(root["resultado"].toString(), "interrompida");
    EXPECT_TRUE(root["mensagem"].toString().contains("pagamentos sem especificação do empenho"))
        << root["mensagem"].toString().toStdString();
    // Exit 4: the output folder cannot be made (a file stands where the type folder goes).
    QFile bloqueio(saida + "/ORCAMENTO");
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    r = gerar({"--entidade", "1", "--tipo", "orcamento", "--saida", saida, "--json"});
    EXPECT_EQ(r.codigo, 4) << r.err.toStdString();
    root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(root["resultado"].toString(), "falha");
    EXPECT_TRUE(root["mensagem"].toString().contains("ORCAMENTO"))
        << root["mensagem"].toString().toStdString();
    // Exit 64 for an entity that does not exist: still one JSON document.
    r = gerar({"--entidade", "77", "--tipo", "orcamento", "--saida", saida, "--json"});
    EXPECT_EQ(r.codigo, 64);
    root = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_TRUE(root["mensagem"].toString().contains("Entidade 77"));
}

} // namespace
