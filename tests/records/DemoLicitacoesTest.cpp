// End to end on the demo install for procurement, contracts and covenants: the Tempestivos run
// of 15/03/2012 and the Carga Inicial and Mensal (March 2012) runs of entity 1. Every file of
// these domains has records in each run that produces it, and their errors are exactly the
// faults planted in db/demo/50_licitacoes.sql.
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

using namespace qorb;

namespace {

const QStringList kTempestivos = {"PROCESSO_LICITATORIO",
                                  "PROC_LICIT_ABERTURA_RETIFIC",
                                  "PROCESSO_LICITATORIO_DOCUMENTO",
                                  "PROCESSO_LICITATORIO_DOTACAO",
                                  "PROCESSO_LICITATORIO_SITUACAO",
                                  "PROC_LICIT_LOTE",
                                  "ITEM_PROC_LICIT",
                                  "COMISSAO_PROC_LICIT",
                                  "MEMBRO_COMISSAO_PROC_LICIT",
                                  "CONVIDADO_PROC_LICIT",
                                  "PARTICIPANTE_PROC_LICIT",
                                  "PARTICIPANTE_PROC_LICIT_CERTID",
                                  "PARTICIPACAO_PROC_LICIT_ITEM",
                                  "PARTICIPACAO_PROC_LICIT_LOTE",
                                  "CADASTRO_GERAL"};

const QStringList kContratosConvenios = {"CONTRATO",
                                         "CONTRATADO",
                                         "CONTRATADO_CERTIDAO",
                                         "PUBLICACAO_CONTRATO",
                                         "CONTRATO_APOSTILAMENTO",
                                         "CONTRATO_DOTACAO",
                                         "CONVENIO",
                                         "PARTICIPANTE_CONVENIO",
                                         "PARTICIPANTE_CONVENIO_CERTIDAO",
                                         "PRESTACAO_CONTAS_CONVENIO",
                                         "PUBLICACAO_CONVENIO"};

class DemoLicitacoes : public testing::Test {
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

    // Runs the types for entity 1 with the module's generators; files written even with errors.
    UAplic executar(const std::array<bool, kTiposRemessa> &tipos) {
        registrarGeradores(registro);
        const QString saida = dir->path() + "saida/";
        QDir().mkpath(saida);
        UAplic a(registro);
        a.preparar().pastaSaida = saida;
        a.preparar().itemEntidade =
            OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
        a.preparar().tipos = tipos;
        a.preparar().indiceMes = 2;
        a.preparar().dataTempestivo = "15/03/2012";
        a.preparar().sequenciaConciliacao = "1";
        a.preparar().fazerComErros = true;
        DM().conectar();
        const ResultadoGeracao r = a.executar();
        DM().desconectar();
        EXPECT_TRUE(r == ResultadoGeracao::ComErros || r == ResultadoGeracao::ComAdvertencias ||
                    r == ResultadoGeracao::Sucesso)
            << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
        return a;
    }

    // Every file has records in each of the run's types that produces it.
    static void comRegistros(const UAplic &a, const QStringList &arquivos) {
        for (const QString &nome : arquivos) {
            const ArquivoCatalogo *c = arquivoPorNome(nome);
            ASSERT_NE(c, nullptr) << nome.toStdString();
            for (TipoRemessa tipo : {TipoRemessa::CargaInicial, TipoRemessa::Orcamento,
                                     TipoRemessa::Mensal, TipoRemessa::Tempestivos}) {
                const QString tipoPasta = QString::fromUtf8(dadosTipo(tipo).tipoPasta);
                bool executado = false;
                for (const LinhaArquivo &l : a.relatorio().arquivos)
                    executado = executado || l.tipo == tipoPasta;
                if (!executado || posicao(*c, tipo) == 0)
                    continue;
                int registros = -1;
                for (const LinhaArquivo &l : a.relatorio().arquivos)
                    if (l.arquivo == nome + ".XML" && l.tipo == tipoPasta)
                        registros = l.quantidade;
                EXPECT_GT(registros, 0) << nome.toStdString() << " in " << tipoPasta.toStdString();
            }
        }
    }

    // The ERRO lines of the files, as "TYPE | FILE | ROW | DESCRIPTION".
    static QStringList erros(const UAplic &a, const QStringList &arquivos) {
        QStringList out;
        for (int i = 0; i < a.log().dados().rowCount(); ++i) {
            const QString arquivo = a.log().dados().value(i, u"ARQUIVO");
            if (a.log().dados().value(i, u"STATUS") != "ERRO" ||
                !arquivos.contains(arquivo.chopped(4)))
                continue;
            out << a.log().dados().value(i, u"TIPOARQUIVO") + " | " + arquivo + " | " +
                       a.log().dados().value(i, u"REGISTRO") + " | " +
                       a.log().dados().value(i, u"DESCRICAO");
        }
        return out;
    }

    ScopedEnv qorbDir{"QORB_DIR", dir->path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    RegistroGeradores registro;
};
TempDir *DemoLicitacoes::dir = nullptr;

} // namespace

TEST_F(DemoLicitacoes, TempestivosDe15DeMarco) {
    const UAplic a = executar({false, false, false, true});
    comRegistros(a, kTempestivos);
    const QString lote = "Numero do Lote da Licitação Nº.: 000004/12 com caracteres inválidos.";
    const QStringList esperados = {
        "TEMPESTIVO | ITEM_PROC_LICIT.XML | 4 | " + lote,
        "TEMPESTIVO | PARTICIPACAO_PROC_LICIT_ITEM.XML | 6 | " + lote,
        "TEMPESTIVO | PARTICIPACAO_PROC_LICIT_LOTE.XML | 5 | " + lote,
        "TEMPESTIVO | PARTICIPANTE_PROC_LICIT_CERTID.XML | 4 | Numero da Certidão da Licitação "
        "Nº.: 00000000004/2012 não Informado e é necessário.",
        "TEMPESTIVO | PROC_LICIT_LOTE.XML | 3 | " + lote,
    };
    EXPECT_EQ(erros(a, kTempestivos).join('\n').toStdString(), esperados.join('\n').toStdString());
}

TEST_F(DemoLicitacoes, CargaInicialEMensalDeMarco) {
    const UAplic a = executar({true, false, true, false});
    comRegistros(a, kContratosConvenios);
    const QString semResponsavel = "Nome do Responsável Juridico do Contrato não pode ser vazio "
                                   "(Contrato: 00000000006/2012)";
    const QStringList esperados = {
        "CARGA INICIAL | CONTRATO.XML | 3 | " + semResponsavel,
        "MENSAL | CONTRATO.XML | 2 | " + semResponsavel,
        "MENSAL | PRESTACAO_CONTAS_CONVENIO.XML | 2 | Origem do Recurso do da Prestação do "
        "Convênio não pode ser vazia (Convênio n.º 4)",
        "MENSAL | PUBLICACAO_CONTRATO.XML | 2 | Veículo de Publicação do Contrato não pode "
        "informado (Contrato n.º 0006/12)",
    };
    EXPECT_EQ(erros(a, kContratosConvenios).join('\n').toStdString(),
              esperados.join('\n').toStdString());
}
