// Amounts of 16 and 17 significant digits reach the court files exactly, on the demo install
// with its amounts replaced: read by the statements as they are, summed by the database, summed
// by the generators in cents. Each case sets the amounts of one table to multiples of a unit
// whose digits a binary floating point would round (11111111111111.11, 99999999999999.99) and
// checks that every amount of the file is a whole multiple of that unit.
#include "BaseDados.h"
#include "Datapacket.h"
#include "Decimal.h"
#include "DemoInstall.h"
#include "Geradores.h"
#include "Messages.h"
#include "RecordDataset.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "UAplic.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

constexpr qint64 kOnze = 1111111111111111LL;  // 11111111111111.11
constexpr qint64 kNoves = 9999999999999999LL; // 99999999999999.99

struct Caso {
    const char *nome;
    TipoRemessa tipo;
    const char *arquivo;
    const char *campo; // the court field carrying the amount
    const char *dados; // the amounts set on the demo's rows
    qint64 unidade;    // every amount of the file is a multiple of it
};

const Caso kCasos[] = {
    {"DividaPublicaAutorizada", TipoRemessa::CargaInicial, "DIVIDA_PUBLICA",
     "DVPB_ValorAutorizadoLei",
     "UPDATE TCEMT_DIVIDAPUBLICA SET VALORAUTORIZADO = 99999999999999.99", kNoves},
    {"DividaPublicaContratada", TipoRemessa::CargaInicial, "DIVIDA_PUBLICA", "DVPB_ValorContratado",
     "UPDATE TCEMT_DIVIDAPUBLICA SET VALORCONTRATADO = 11111111111111.11", kOnze},
    {"ConvenioValor", TipoRemessa::CargaInicial, "CONVENIO", "CONV_Valor",
     "UPDATE CADCONV SET VALOR = 99999999999999.99;\n"
     "UPDATE CADCONVADITAMENTO SET VALOR = 99999999999999.99",
     kNoves},
    {"ContratoValor", TipoRemessa::Mensal, "CONTRATO", "CONT_Valor",
     "UPDATE CONTRATOS SET VALCON = 99999999999999.99;\n"
     "UPDATE CONTRATOSADITAMENTO SET VALOR = 99999999999999.99",
     kNoves},
    {"DotacaoSomadaPeloBanco", TipoRemessa::Orcamento, "DOTACAO", "DOT_ValorOrcado",
     "UPDATE DESORC SET DOTAC = 11111111111111.11", kOnze},
    {"LdoSomadaEmCentavos", TipoRemessa::Orcamento, "LDO", "LDO_ValorMetaFinanceira",
     "UPDATE PPA_ACOES SET ANO1 = 11111111111111.11, ANO2 = 11111111111111.11, "
     "ANO3 = 11111111111111.11, ANO4 = 11111111111111.11;\n"
     "UPDATE PPA_ACAOALT SET ANO1 = 0, ANO2 = 0, ANO3 = 0, ANO4 = 0",
     kOnze},
    {"DocumentoDePagamentoSomadoEmCentavos", TipoRemessa::Mensal, "PAGAMENTO_EMPENHO_DOCUMENTO",
     "PGTODOC_Valor", "UPDATE RATEIO_PAGAMENTO SET VALOR = 11111111111111.11", kOnze},
};

class ValoresExatos : public testing::TestWithParam<Caso> {};

TEST_P(ValoresExatos, CadaValorDoArquivoSaiExato) {
    const Caso &c = GetParam();
    TempDir dir;
    OpcoesDemo o;
    o.pasta = dir.path() + "demo";
    o.pastaCache = pastaCacheTestes();
    criarInstalacaoDemo(o);
    ScopedEnv qorbDir{"QORB_DIR", dir.path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};
    RegistroGeradores todos, registro;
    registrarGeradores(todos);
    registro.registrar(c.arquivo, *todos.buscar(c.arquivo));
    registro.limitarAosRegistrados(true);
    DM().conectar();
    for (const QString &s : QString::fromLatin1(c.dados).split(";\n"))
        DM().executar(s);
    const QString saida = dir.path() + "saida/";
    QDir().mkpath(saida);
    UAplic a(registro);
    a.preparar().pastaSaida = saida;
    a.preparar().itemEntidade = OpcoesGeracao::itemDeEntidade(1, "PREFEITURA");
    a.preparar().tipos = {};
    a.preparar().tipos[int(c.tipo)] = true;
    a.preparar().indiceMes = 2;
    a.preparar().sequenciaConciliacao = "1";
    a.preparar().fazerComErros = true;
    const ResultadoGeracao r = a.executar();
    DM().desconectar();
    ASSERT_NE(r, ResultadoGeracao::Falha) << a.relatorio().mensagem.toStdString();
    ASSERT_NE(r, ResultadoGeracao::Interrompida) << a.relatorio().mensagem.toStdString();
    RecordDataset ds;
    loadDatapacket(ds, saida + QString::fromUtf8(dadosTipo(c.tipo).pasta) + c.arquivo + ".XML");
    ASSERT_GT(ds.rowCount(), 0);
    int grandes = 0;
    for (int i = 0; i < ds.rowCount(); ++i) {
        const QString v = ds.value(i, QString::fromLatin1(c.campo));
        const std::optional<Decimal> d = Decimal::deTexto(v);
        ASSERT_TRUE(d && d->escala == 2) << v.toStdString();
        EXPECT_EQ(d->inteiro % c.unidade, 0) << "registro " << i + 1 << ": " << v.toStdString();
        if (d->inteiro != 0)
            ++grandes;
    }
    EXPECT_GT(grandes, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, ValoresExatos, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

} // namespace
