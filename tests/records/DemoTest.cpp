// End to end on the demo install: Carga Inicial, Orçamento and Mensal (March 2012) of entity 1
// with the real registry of generators. Each registry and planning file has records in every run
// that produces it, and the errors of those files are exactly the faults planted in the demo.
#include "BaseDados.h"
#include "Catalogo.h"
#include "DemoInstall.h"
#include "Geradores.h"
#include "Messages.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "UAplic.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

using namespace qorb;

namespace {

const char *const kArquivos[] = {"ORGAO",
                                 "ORGAO_TIPO",
                                 "UNIDADE_ORCAMENTARIA",
                                 "AGENCIA",
                                 "CONTA_BANCARIA",
                                 "CONTA_BANCARIA_INATIVA",
                                 "BANCO_NAO_OFICIAL",
                                 "CADASTRO_GERAL",
                                 "CADASTRO_GERAL_SOCIO",
                                 "PROGRAMA",
                                 "PROJETO_ATIVIDADE",
                                 "PRODUTO_UNIDADE_MEDIDA",
                                 "UG_DESPESA",
                                 "UG_RECEITA",
                                 "LEI",
                                 "LEI_ALTERADA",
                                 "DECRETO",
                                 "PPA",
                                 "LDO",
                                 "LOA",
                                 "DOTACAO",
                                 "PREVISAO_RECEITA",
                                 "AUTORIZACAO_ABERTURA_CREDITO"};

class Demo : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new TempDir;
        OpcoesDemo o;
        o.pasta = dir->path() + "demo";
        o.pastaCache = pastaCacheTestes();
        criarInstalacaoDemo(o);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static TempDir *dir;

    ScopedEnv qorbDir{"QORB_DIR", dir->path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
};
TempDir *Demo::dir = nullptr;

} // namespace

TEST_F(Demo, CargaOrcamentoEMensalComOsDefeitosPlantados) {
    DM().conectar();
    RegistroGeradores registro;
    registrarGeradores(registro);
    const QString saida = dir->path() + "saida/";
    QDir().mkpath(saida);
    UAplic a(registro);
    a.pastaSaida = saida;
    a.itemEntidade = UAplic::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
    a.tipos = {true, true, true, false};
    a.indiceMes = 2;
    a.sequenciaConciliacao = "1";
    a.fazerComErros = true; // every file is written, so that the records can be counted
    const ResultadoGeracao r = a.executar();
    DM().desconectar();
    ASSERT_TRUE(r == ResultadoGeracao::ComErros || r == ResultadoGeracao::ComAdvertencias ||
                r == ResultadoGeracao::Sucesso)
        << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());

    // Every file of ours has records in each run that produces it.
    for (const char *nome : kArquivos) {
        const ArquivoCatalogo *c = arquivoPorNome(QString::fromLatin1(nome));
        ASSERT_NE(c, nullptr) << nome;
        for (TipoRemessa tipo :
             {TipoRemessa::CargaInicial, TipoRemessa::Orcamento, TipoRemessa::Mensal}) {
            if (posicao(*c, tipo) == 0)
                continue;
            const QString tipoPasta = QString::fromUtf8(dadosTipo(tipo).tipoPasta);
            int registros = -1;
            for (const LinhaArquivo &l : a.arquivos)
                if (l.arquivo == QString::fromLatin1(nome) + ".XML" && l.tipo == tipoPasta)
                    registros = l.quantidade;
            EXPECT_GT(registros, 0) << nome << " in " << tipoPasta.toStdString();
        }
    }

    // The errors of our files are the planted faults, each with its exact texts.
    std::set<QString> nossos;
    for (const char *nome : kArquivos)
        nossos.insert(QString::fromLatin1(nome) + ".XML");
    QStringList erros;
    for (int i = 0; i < a.CdsLog.rowCount(); ++i) {
        if (a.CdsLog.value(i, u"STATUS") != "ERRO" || !nossos.count(a.CdsLog.value(i, u"ARQUIVO")))
            continue;
        erros << a.CdsLog.value(i, u"TIPOARQUIVO") + " | " + a.CdsLog.value(i, u"ARQUIVO") + " | " +
                     a.CdsLog.value(i, u"DESCRICAO") + " | " + a.CdsLog.value(i, u"RESOLVER");
    }
    const QString banco999Agencia = "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic "
                                    "- Agência:9001 | Módulo Contas > Conta Corrente > Manutenção";
    const QString banco999Conta = "Codigo do Banco não encontrado nas Tabela de Bancos do Aplic | "
                                  "Módulo Contas > Conta Corrente > Manutenção (Conta: 7)";
    const QString unidadeSemLei =
        "Data da Lei da Unidade Orçamentária do Orgão não pode ser vazio (Orgão:05.002) | "
        "Menu Lanç. Manual > 07 - Unidade Orçamentária";
    const QString leiNaoCadastrada = "Lei não esta cadastrada na tabela de Leis (Lei:1109) | "
                                     "Módulo   TCE - MT > Lançamento Manual > Lei ";
    const QStringList esperados = {
        "CARGA INICIAL | AGENCIA.XML | " + banco999Agencia,
        "CARGA INICIAL | CADASTRO_GERAL.XML | CNPJ do Fornecedor n.º 9 Inválido | Módulo Contas > "
        "Cadastros Auxiliares > 3 - Fornecedores",
        "CARGA INICIAL | CONTA_BANCARIA.XML | " + banco999Conta,
        "CARGA INICIAL | UNIDADE_ORCAMENTARIA.XML | " + unidadeSemLei,
        "ORCAMENTO | AGENCIA.XML | " + banco999Agencia,
        "ORCAMENTO | CONTA_BANCARIA.XML | " + banco999Conta,
        "ORCAMENTO | UNIDADE_ORCAMENTARIA.XML | " + unidadeSemLei,
        "MENSAL | AGENCIA.XML | " + banco999Agencia,
        "MENSAL | AUTORIZACAO_ABERTURA_CREDITO.XML | " + leiNaoCadastrada,
        "MENSAL | DECRETO.XML | " + leiNaoCadastrada,
    };
    EXPECT_EQ(erros.join('\n').toStdString(), esperados.join('\n').toStdString());
}
