// End to end on the demo install: Carga Inicial, Orçamento and Mensal (March 2012) of entity 1
// with the real registry of generators. Each registry and planning file has records in every run
// that produces it, and the errors of those files are exactly the faults planted in the demo.
// Across the remittance types every court file that can have records has some, each written in
// the datapacket form's one byte form.
#include "BaseDados.h"
#include "Catalogo.h"
#include "Datapacket.h"
#include "DemoInstall.h"
#include "Geradores.h"
#include "Messages.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "UAplic.h"

#include <QDir>
#include <QFile>
#include <array>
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
    a.preparar().pastaSaida = saida;
    a.preparar().itemEntidade =
        OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
    a.preparar().tipos = {true, true, true, false};
    a.preparar().indiceMes = 2;
    a.preparar().sequenciaConciliacao = "1";
    a.preparar().fazerComErros = true; // every file is written, so that the records can be counted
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
            for (const LinhaArquivo &l : a.relatorio().arquivos)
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
    for (int i = 0; i < a.log().dados().rowCount(); ++i) {
        if (a.log().dados().value(i, u"STATUS") != "ERRO" ||
            !nossos.count(a.log().dados().value(i, u"ARQUIVO")))
            continue;
        erros << a.log().dados().value(i, u"TIPOARQUIVO") + " | " +
                     a.log().dados().value(i, u"ARQUIVO") + " | " +
                     a.log().dados().value(i, u"DESCRICAO") + " | " +
                     a.log().dados().value(i, u"RESOLVER");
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

namespace {

QByteArray lerArquivo(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The justification of documents not sent that the demo places in each type folder of its output
// folder has the court file's fields, and its codes are those the justification window offers
// ("1 - Arquivo PDF grande que inviabiliza o envio", "2 - Outras Justificativas").
TEST_F(Demo, JustificativasDigitadasTemOFormatoDaJanela) {
    const RecordDataset modelo = criarDataset(u"JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
    for (const char *tipo : {"CARGA_INICIAL", "ORCAMENTO", "MENSAL", "TEMPESTIVO"}) {
        const QString arquivo = dir->path() + "demo/saida/" + QString::fromLatin1(tipo) +
                                "/JUSTIFICATIVA_NAO_ENVIO_DOC.XML";
        RecordDataset ds;
        ASSERT_NO_THROW(loadDatapacket(ds, arquivo)) << tipo;
        ASSERT_EQ(ds.fieldCount(), modelo.fieldCount()) << tipo;
        for (int i = 0; i < ds.fieldCount(); ++i) {
            EXPECT_EQ(ds.field(i).name, modelo.field(i).name) << tipo;
            EXPECT_EQ(ds.field(i).kind, modelo.field(i).kind) << tipo;
            EXPECT_EQ(ds.field(i).width, modelo.field(i).width) << tipo;
        }
        ASSERT_GT(ds.rowCount(), 0) << tipo;
        for (int r = 0; r < ds.rowCount(); ++r) {
            const int codigo = ds.intValue(r, u"JNEDOC_CodigoJustificativa");
            EXPECT_TRUE(codigo == 1 || codigo == 2) << tipo << " row " << r;
            EXPECT_FALSE(ds.value(r, u"JNEDOC_NomeArqPDF").isEmpty()) << tipo;
            EXPECT_FALSE(ds.value(r, u"CG_Identificacao").isEmpty()) << tipo;
            EXPECT_FALSE(ds.value(r, u"JNEDOC_DescJustificativa").isEmpty()) << tipo;
        }
    }
}

// Every remittance type on the demo, into the demo's own output folder (where its typed
// justifications are): Carga Inicial, Orçamento and the Mensal of March, the Mensal of January
// (the disbursement schedule and the social-security benefits and rates are sent then), and the
// Tempestivos of 15/03/2012. Every court file the module produces has records in one of them,
// but for the four the module always sends empty (no source holds the judicial executions of
// active debt, the committee file of movable assets and the PCCS law file have none), and every
// file written reads back and saves to the very same bytes.
TEST_F(Demo, CadaRemessaTemRegistrosEmTodoArquivoQuePodeTer) {
    const QString saida = dir->path() + "demo/saida/";
    QDir().mkpath(saida);
    const struct {
        const char *nome;
        std::array<bool, kTiposRemessa> tipos;
        int indiceMes;
        const char *data;
    } remessas[] = {
        {"Carga Inicial, Orcamento e Mensal de marco", {true, true, true, false}, 2, ""},
        {"Mensal de janeiro", {false, false, true, false}, 0, ""},
        {"Tempestivos de 15/03/2012", {false, false, false, true}, -1, "15/03/2012"},
    };
    std::set<QString> comRegistros;
    int verificados = 0;
    for (const auto &remessa : remessas) {
        DM().conectar();
        RegistroGeradores registro;
        registrarGeradores(registro);
        UAplic a(registro);
        a.preparar().pastaSaida = saida;
        a.preparar().itemEntidade =
            OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
        a.preparar().tipos = remessa.tipos;
        a.preparar().indiceMes = remessa.indiceMes;
        a.preparar().dataTempestivo = QString::fromLatin1(remessa.data);
        a.preparar().sequenciaConciliacao = "1";
        a.preparar().fazerComErros = true; // every file with records is written
        const ResultadoGeracao r = a.executar();
        DM().desconectar();
        ASSERT_TRUE(r == ResultadoGeracao::ComErros || r == ResultadoGeracao::ComAdvertencias ||
                    r == ResultadoGeracao::Sucesso)
            << remessa.nome << ": "
            << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
        for (const LinhaArquivo &l : a.relatorio().arquivos) {
            if (l.quantidade <= 0)
                continue;
            comRegistros.insert(l.arquivo.chopped(4));
            ASSERT_TRUE(l.gravado) << remessa.nome << ": " << l.arquivo.toStdString();
            // The folder of the type the file belongs to.
            QString pasta;
            for (int t = 0; t < kTiposRemessa; ++t)
                if (l.tipo == QString::fromUtf8(dadosTipo(TipoRemessa(t)).tipoPasta))
                    pasta = QString::fromUtf8(dadosTipo(TipoRemessa(t)).pasta);
            ASSERT_FALSE(pasta.isEmpty()) << l.tipo.toStdString();
            const QString arquivo = saida + pasta + l.arquivo;
            const QByteArray gravado = lerArquivo(arquivo);
            RecordDataset ds;
            ASSERT_NO_THROW(loadDatapacket(ds, arquivo)) << arquivo.toStdString();
            EXPECT_EQ(ds.rowCount(), l.quantidade) << arquivo.toStdString();
            const QString copia = dir->path() + "copia.xml";
            saveDatapacket(ds, copia);
            EXPECT_TRUE(lerArquivo(copia) == gravado)
                << arquivo.toStdString() << " does not save back to the same bytes";
            ++verificados;
        }
    }
    QFile::remove(dir->path() + "copia.xml");

    QStringList semRegistros;
    int produzidos = 0;
    for (const ArquivoCatalogo &c : catalogo()) {
        if (!c.produzido)
            continue;
        ++produzidos;
        if (!comRegistros.count(QString::fromLatin1(c.nome)))
            semRegistros << QString::fromLatin1(c.nome);
    }
    EXPECT_EQ(produzidos, 153);
    EXPECT_EQ(semRegistros.join(' ').toStdString(),
              "COMISSAO_INV_BENS_MOVEIS EXECUCAO_DIV_ATIVA_NAO_TRIBUT "
              "EXECUCAO_DIV_ATIVA_TRIBUTARIA LEI_ALTERACAO_PCCS");
    EXPECT_GE(verificados, 149);
}
