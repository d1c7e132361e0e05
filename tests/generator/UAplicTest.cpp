// The generation run end to end on an embedded database, with one test generator registered
// under a real catalogue file (ORGAO) and every other file left unbuilt.
#include "RunFixture.h"

#include "Catalogo.h"
#include "ConfrontoContabil.h"
#include "LogErros.h"
#include "Manifesto.h"
#include "Zipar.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <zip.h>

using namespace qorb;

namespace {

// A rule carries no severity of its own: the same kNomeSuspeito logged without one counts as an
// error in LogMessagesWithControlCharactersStillSave, so severity is chosen at each Log call.
const Regra kNomeVazio{"ORGAO", 1, "Nome do Orgão não pode ser vazio"};
const Regra kNomeSuspeito{"ORGAO", 2, "Nome suspeito"};

// ORGAO from the scratch table: an empty name is an error, a name starting with "X" a warning.
void orgaoDeTeste(UAplic &a) {
    // The file name is set before CRIAR_ARQ, and the failure and file-list assertions later report
    // this name.
    a.setArqXML("ORGAO.XML");
    // When CRIAR_ARQ answers false the generator must stop before any query; an unticked or
    // cancelled ORGAO then leaves no row in the file list, as ChoiceListAndCancel checks.
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds;
    // These widths are what the written METADATA carries as WIDTH, as the expected bytes in the
    // first Run test show.
    ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
    // The true argument makes the run filter by the chosen entity, which requires the EMPRESA
    // column in the select list (the "no entity column" case fails without it); campo reads the
    // upper-case aliases.
    a.SQL("SELECT EMPRESA, ORGAO AS ORG_CODIGO, NOME AS ORG_NOME FROM TESTE_ORGAO ORDER BY ORGAO",
          true);
    while (!a.eof()) {
        const QString nome = a.campo("ORG_NOME");
        // A NULL name arrives as empty text and is logged as this error. RecNo is the 1-based
        // position in query order: with codes 01, 02 and a NULL-named 03, the finding is on record
        // 3.
        if (nome.trimmed().isEmpty())
            a.Log(kNomeVazio,
                  "Nome do Orgão não pode ser vazio (Poder:" + a.campo("ORG_CODIGO") + ")",
                  "Módulo Contas > Cadastros Auxiliares > 1 - Tabela da Despesa", a.RecNo());
        else if (nome.startsWith('X')) {
            // A warning does not drop the row; it is still appended below.
            a.Log(kNomeSuspeito, Severidade::Advertencia, "Nome suspeito", "Verifique", a.RecNo());
        }
        // Rows with findings are added too; whether the file is written is decided by the run at
        // Fecha_arq, not here.
        const int r = ds.appendRow();
        ds.setValue(r, 0, a.campo("ORG_CODIGO"));
        ds.setValue(r, 1, nome);
        // Incrementar must run on every pass, or eof never turns true and the loop does not end.
        a.Incrementar();
    }
    // The count given here is what the file list shows as registros, e.g. "2" for the two fixture
    // rows.
    a.Fecha_arq(ds.rowCount(), ds);
}

// Observer used by the error and cancel tests: counts added files, keeps each error-counter label
// in order, and can cancel the run it watches.
class Counting : public ObservadorGeracao {
public:
    explicit Counting(UAplic &a) : m_a(a) {}
    void arquivoAdicionado(int) override { ++added; }
    void contadorErros(const QString &t) override { labels << t; }
    // Once the first file-list row has left the Preenchendo state (its file is finished), this
    // asks the run to cancel; later files are then not built.
    void processarEventos() override {
        if (cancelAfterFirstFile && !m_a.relatorio().arquivos.empty() &&
            m_a.relatorio().arquivos.front().icone != IconeArquivo::Preenchendo)
            m_a.cancelar();
    }
    int added = 0;
    QStringList labels;
    bool cancelAfterFirstFile = false;

private:
    // Held by reference, so a Counting must not outlive the UAplic it was built with.
    UAplic &m_a;
};

} // namespace

TEST(Run, MensalWritesTheFileListsItAndSavesAnEmptyLog) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    // The fixture fixes the reference as March 2012, day 31, entity 1, which the next assertions
    // read back.
    UAplic a = f.run();
    EXPECT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    EXPECT_EQ(a.Mes(), "03");
    EXPECT_EQ(a.Dia(), "31");
    EXPECT_EQ(a.Ano(), "2012");
    EXPECT_EQ(a.Entidade(), "1");
    // The ampersand in the first name is escaped as &amp; in the attribute; the whole file must
    // match byte for byte.
    const QByteArray expected =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>"
        "<FIELDS><FIELD attrname=\"ORG_Codigo\" fieldtype=\"string\" WIDTH=\"2\"/>"
        "<FIELD attrname=\"ORG_Nome\" fieldtype=\"string\" WIDTH=\"120\"/></FIELDS><PARAMS/>"
        "</METADATA><ROWDATA><ROW ORG_Codigo=\"01\" ORG_Nome=\"GABINETE &amp; CIA\"/>"
        "<ROW ORG_Codigo=\"02\" ORG_Nome=\"SECRETARIA DE EDUCA\xC7\xC3O\"/></ROWDATA>"
        "</DATAPACKET>";
    EXPECT_EQ(f.dir.read("saida/MENSAL/ORGAO.XML"), expected);
    // The row check makes sure exactly one file-list entry exists before indexing it.
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u); // unbuilt files list no row
    const LinhaArquivo &l = a.relatorio().arquivos[0];
    EXPECT_EQ(l.arquivo, "ORGAO.XML");
    EXPECT_EQ(l.tipo, "MENSAL");
    EXPECT_EQ(l.registros, "2");
    // The fixture fixes the clock, so the listed date is 02/04/2012 and not the day the test runs.
    EXPECT_EQ(l.data, "02/04/2012");
    // Size is bytes / 1024 with three decimals and a comma: a 512-byte file would read "0,500 Kb".
    EXPECT_EQ(l.tamanho,
              QString::number(expected.size() / 1024.0, 'f', 3).replace('.', ',') + " Kb");
    EXPECT_EQ(l.status, "");
    EXPECT_EQ(l.icone, IconeArquivo::Gerado);
    // Every generator position advanced the bars, built or not.
    EXPECT_EQ(a.progresso().P3.total, int(arquivosDoTipo(TipoRemessa::Mensal).size()));
    // Position equals total: every catalogue position of the type advanced the bar, though only
    // ORGAO was built.
    EXPECT_EQ(a.progresso().P3.posicao, a.progresso().P3.total);
    // The log was saved with its field list and no row.
    RecordDataset log;
    loadDatapacket(log, f.dir.path() + "LOG_ERROS.XML");
    // The saved log keeps its eight-field layout even with no rows, so it can be loaded back.
    EXPECT_EQ(log.fieldCount(), 8);
    EXPECT_EQ(log.rowCount(), 0);
    EXPECT_TRUE(f.dir.read("LOG_ERROS.XML").contains("<ROWDATA></ROWDATA>"));
    // The last shown message is the run's summary, with title "OK" on success.
    EXPECT_EQ(f.msgs.shown.back().text, "Arquivos Gerados com Sucesso!");
    EXPECT_EQ(f.msgs.shown.back().title, "OK");
    // The settings were saved.
    EXPECT_TRUE(QFile::exists(f.dir.path() + "ARQ2012/TCEMTPARAM.INI"));
}

TEST(Run, ErrorsKeepTheFileUnlessAskedAndAreLogged) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    // The fixture already holds codes 01 and 02; these add 03 with a NULL name (an error) and 04
    // starting with X (a warning).
    f.sql("INSERT INTO TESTE_ORGAO VALUES (1, '03', NULL)");
    f.sql("INSERT INTO TESTE_ORGAO VALUES (1, '04', 'XYZ')");
    // An older copy of the file must not survive a run in which the file has errors.
    QDir().mkpath(f.saida + "MENSAL");
    // The stale file written here must be gone after the run, because ORGAO has an error and
    // fazerComErros is off.
    f.dir.write("saida/MENSAL/ORGAO.XML", "old");
    UAplic a = f.run();
    Counting obs(a);
    a.observar(&obs);
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
    // erros counts only ERRO findings: two rows are logged but the warning is not counted.
    EXPECT_EQ(a.relatorio().erros, 1);
    EXPECT_EQ(a.relatorio().arquivos[0].status, "1 REGISTROS COM ERROS!");
    EXPECT_EQ(a.relatorio().arquivos[0].icone, IconeArquivo::ComErros);
    // The observer first receives "..." and then the final count text.
    EXPECT_EQ(obs.labels, QStringList({"...", "1 Erro Encontrado."}));
    EXPECT_EQ(f.msgs.shown.back().title, "ERRO");
    EXPECT_TRUE(f.msgs.shown.back().text.startsWith(QString::fromUtf8(
        "Existem Arquivos Gerados com Erro!\n\nObs.: Os Arquivos com erros NÃO")));
    // The log file holds both entries as added rows, in the change-log form.
    const QByteArray log = f.dir.read("LOG_ERROS.XML");
    EXPECT_TRUE(log.contains("RowState=\"4\" STATUS=\"ERRO"));
    EXPECT_TRUE(log.contains("CHANGE_LOG"));
    RecordDataset back;
    loadDatapacket(back, f.dir.path() + "LOG_ERROS.XML");
    ASSERT_EQ(back.rowCount(), 2);
    EXPECT_EQ(back.value(0, u"STATUS").trimmed(), "ERRO");
    EXPECT_EQ(back.value(0, u"TIPOARQUIVO").trimmed(), "MENSAL");
    EXPECT_EQ(back.value(0, u"ARQUIVO").trimmed(), "ORGAO.XML");
    // Record 3 is the 1-based place of code 03 in the ORDER BY ORGAO query.
    EXPECT_EQ(back.intValue(0, u"REGISTRO"), 3);
    EXPECT_EQ(back.value(0, u"DESCRICAO").trimmed(),
              QString::fromUtf8("Nome do Orgão não pode ser vazio (Poder:03)"));
    EXPECT_EQ(back.dateValue(0, u"DATA"), QDate(2012, 4, 2));
    // Date and time come from the fixture's fixed clock, down to the milliseconds.
    EXPECT_EQ(back.timeValue(0, u"HORA"), QTime(9, 7, 3, 4));
    EXPECT_EQ(back.value(1, u"STATUS").trimmed(), "ADVERTENCIA");

    // With "Fazer XMLs mesmo com Erros?" the file is written.
    UAplic b = f.run();
    // Options are set through preparar on a fresh run before executar.
    b.preparar().fazerComErros = true;
    EXPECT_EQ(b.executar(), ResultadoGeracao::ComErros);
    EXPECT_TRUE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
    // With the file written, the message has no note about files being held back.
    EXPECT_EQ(f.msgs.shown.back().text, "Existem Arquivos Gerados com Erro!");
}

TEST(Run, WarningsOnlyAndErrorThenWarning) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    // Every name now starts with X, so every row is a warning and none is an error.
    f.sql("UPDATE TESTE_ORGAO SET NOME = 'X' || NOME");
    UAplic a = f.run();
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComAdvertencias);
    EXPECT_EQ(a.relatorio().erros, 0);
    EXPECT_TRUE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
    EXPECT_EQ(a.relatorio().arquivos[0].status, QString::fromUtf8("COM ADVERTÊNCIA!"));
    EXPECT_EQ(a.relatorio().arquivos[0].icone, IconeArquivo::ComAdvertencia);
    EXPECT_EQ(f.msgs.shown.back().title, QString::fromUtf8("Advertências"));

    // An error followed by a warning: not written, and the row counts the one error.
    f.sql("UPDATE TESTE_ORGAO SET NOME = NULL WHERE ORGAO = '01'");
    UAplic b = f.run();
    EXPECT_EQ(b.executar(), ResultadoGeracao::ComErros);
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
    EXPECT_EQ(b.relatorio().arquivos[0].status, "1 REGISTROS COM ERROS!");
}

TEST(Run, EmptyResultWithAndWithoutFilesWithoutRecords) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    // Removing all entity-1 rows gives a file with zero records.
    f.sql("DELETE FROM TESTE_ORGAO WHERE EMPRESA = 1");
    UAplic a = f.run();
    EXPECT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    EXPECT_EQ(a.relatorio().arquivos[0].registros, "0");
    EXPECT_EQ(a.relatorio().arquivos[0].icone, IconeArquivo::SemRegistros);
    // Zero bytes format as "0,000 Kb" because nothing was written.
    EXPECT_EQ(a.relatorio().arquivos[0].tamanho, "0,000 Kb");
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));

    UAplic b = f.run();
    // With gerarSemRegistros the empty file is written with an empty ROWDATA, yet its icon stays
    // SemRegistros.
    b.preparar().gerarSemRegistros = true;
    b.executar();
    EXPECT_TRUE(f.dir.read("saida/MENSAL/ORGAO.XML").endsWith("<ROWDATA></ROWDATA></DATAPACKET>"));
    EXPECT_EQ(b.relatorio().arquivos[0].icone, IconeArquivo::SemRegistros);
}

TEST(Run, EntityFilterAndEntityItem) {
    // The four-digit prefix is read as a number, so "0012" gives "12"; the reverse call pads 7
    // back to "0007".
    EXPECT_EQ(OpcoesGeracao::entidadeDoItem("0012 - CAMARA MUNICIPAL"), "12");
    EXPECT_EQ(OpcoesGeracao::itemDeEntidade(7, "FUNDO"), "0007 - FUNDO");
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    UAplic a = f.run();
    // Picking entity 12 through its list item; the fixture table holds one row for that entity,
    // which the filtered query keeps.
    a.preparar().itemEntidade = "0012 - CAMARA MUNICIPAL";
    a.executar();
    EXPECT_EQ(a.Entidade(), "12");
    EXPECT_EQ(a.relatorio().arquivos[0].registros, "1");
}

TEST(Run, TwoTypesRunInOrderIntoTheirFoldersWithOneLog) {
    RunFixture f;
    QStringList order;
    // The generator records type folder, month and day each time it is called, proving order and
    // the per-type reference values.
    f.registro.registrar("ORGAO", [&](UAplic &a) {
        order << a.TipoPasta() + "/" + a.Mes() + "/" + a.Dia();
        orgaoDeTeste(a);
    });
    // This NULL-named row logs one error in each type, giving the two log rows checked below.
    f.sql("INSERT INTO TESTE_ORGAO VALUES (1, '03', NULL)");
    UAplic a = f.run();
    // Position 0 is Carga Inicial and position 2 Mensal; the other two stay off.
    a.preparar().tipos = {true, false, true, false};
    a.preparar().fazerComErros = true;
    a.executar();
    // Carga Inicial runs first and uses 99 for both month and day.
    EXPECT_EQ(order, QStringList({"CARGA INICIAL/99/99", "MENSAL/03/31"}));
    // Each row of the file list carries its type as a value, beside the caption it shows.
    ASSERT_EQ(a.relatorio().arquivos.size(), 2u);
    EXPECT_EQ(a.relatorio().arquivos[0].remessa, TipoRemessa::CargaInicial);
    EXPECT_EQ(a.relatorio().arquivos[0].tipo, "CARGA INICIAL");
    EXPECT_EQ(a.relatorio().arquivos[1].remessa, TipoRemessa::Mensal);
    // After the run, tipo() holds the last type processed.
    EXPECT_EQ(a.tipo(), TipoRemessa::Mensal);
    EXPECT_TRUE(QFile::exists(f.saida + "CARGA_INICIAL/ORGAO.XML"));
    EXPECT_TRUE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
    EXPECT_EQ(a.log().dados().rowCount(), 2);
    // The bar total is the sum of both types' catalogue positions.
    EXPECT_EQ(a.progresso().P3.total, int(arquivosDoTipo(TipoRemessa::CargaInicial).size() +
                                          arquivosDoTipo(TipoRemessa::Mensal).size()));
    EXPECT_EQ(a.progresso().P3.posicao, a.progresso().P3.total);
}

// A generator that logs four findings in alternating severities and then tries to change the
// options while the run is executing.
TEST(Run, EachFindingHasItsOwnSeverityAndTheOptionsStayAsTheRunBegan) {
    RunFixture f;
    bool recusada = false;
    f.registro.registrar("ORGAO", [&](UAplic &a) {
        a.setArqXML("ORGAO.XML");
        if (!a.CRIAR_ARQ())
            return;
        // A warning leaves nothing behind: the next plain call is an error again.
        a.Log(kNomeSuspeito, Severidade::Advertencia, "aviso 1", "Verifique", 1);
        // Log without a severity records an ERRO, even right after a warning call.
        a.Log(kNomeVazio, "erro", "Corrija", 2);
        a.Log(kNomeSuspeito, Severidade::Advertencia, "aviso 2", "Verifique", 3);
        a.Log(kNomeVazio, Severidade::Erro, "erro 2", "Corrija", 4);
        try {
            // Changing options during executar throws std::logic_error, which is caught here so
            // the generator can finish.
            a.preparar().tipos = {};
        } catch (const std::logic_error &) {
            recusada = true;
        }
        RecordDataset ds;
        ds.setFields({{"ORG_Codigo", FieldKind::String, 2}});
        a.Fecha_arq(0, ds);
    });
    UAplic a = f.run();
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    EXPECT_TRUE(recusada);
    // The attempted change had no effect: Mensal is still ticked.
    EXPECT_TRUE(a.opcoes().tipo(TipoRemessa::Mensal));
    const RecordDataset &log = a.log().dados();
    ASSERT_EQ(log.rowCount(), 4);
    const char *esperados[] = {"ADVERTENCIA", "ERRO", "ADVERTENCIA", "ERRO"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(log.value(r, 0).trimmed(), esperados[r]) << r;
    // Only the two ERRO rows count, in both the report and the log.
    EXPECT_EQ(a.relatorio().erros, 2);
    EXPECT_EQ(a.log().erros(), 2);
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    EXPECT_EQ(a.relatorio().arquivos[0].status, "2 REGISTROS COM ERROS!");
    EXPECT_EQ(a.relatorio().resultado, ResultadoGeracao::ComErros);
    // The report keeps the same text that was shown to the user.
    EXPECT_EQ(a.relatorio().mensagem, f.msgs.shown.back().text);
    // Between runs the options are open again.
    EXPECT_NO_THROW(a.preparar().tipos = {});
}

TEST(Run, ChoiceListAndCancel) {
    RunFixture f;
    int called = 0;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    f.registro.registrar("AGENCIA", [&](UAplic &a) {
        ++called;
        a.setArqXML("AGENCIA.XML");
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        ds.setFields({{"X", FieldKind::String, 1}});
        a.Fecha_arq(0, ds);
    });
    UAplic a = f.run();
    // marcar returns true for a name in the choice list; the vetoed item cannot be ticked, so it
    // returns false.
    EXPECT_TRUE(a.preparar().marcar("ORGAO", false));
    EXPECT_FALSE(a.preparar().marcar("CONVENIO_PLANILHA_ITEM (Vetado)", true));
    a.executar();
    // Only AGENCIA is called, because ORGAO was unticked above.
    EXPECT_EQ(called, 1);
    ASSERT_EQ(a.relatorio().arquivos.size(), 1u);
    EXPECT_EQ(a.relatorio().arquivos[0].arquivo, "AGENCIA.XML");

    // Cancelling after the first file: AGENCIA runs first, ORGAO is skipped but still counted.
    UAplic b = f.run();
    // On this second run the observer cancels as soon as AGENCIA is finished, so ORGAO never gets
    // a file-list row.
    Counting obs(b);
    obs.cancelAfterFirstFile = true;
    b.observar(&obs);
    EXPECT_EQ(b.executar(), ResultadoGeracao::Cancelada);
    ASSERT_EQ(b.relatorio().arquivos.size(), 1u);
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
    // Even after cancelling, the bar reaches its total because skipped positions still advance it.
    EXPECT_EQ(b.progresso().P3.posicao, b.progresso().P3.total);
}

TEST(Run, TempestivosRulesAndDate) {
    RunFixture f;
    f.registro.registrar("CADASTRO_GERAL", [](UAplic &a) {
        a.setArqXML("CADASTRO_GERAL.XML");
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        ds.setFields({{"D", FieldKind::String, 10}});
        ds.setValue(ds.appendRow(), 0, a.DTemp());
        a.Fecha_arq(1, ds);
    });
    UAplic a = f.run();
    // Position 3 is Tempestivos; with it ticked, Mensal cannot be ticked as well.
    a.preparar().tipos = {false, false, false, true};
    EXPECT_FALSE(a.opcoes().podeMarcar(TipoRemessa::Mensal));
    // With Mensal ticked, Tempestivos is refused but Carga Inicial is still allowed.
    a.preparar().tipos = {false, false, true, false};
    EXPECT_FALSE(a.opcoes().podeMarcar(TipoRemessa::Tempestivos));
    EXPECT_TRUE(a.opcoes().podeMarcar(TipoRemessa::CargaInicial));

    a.preparar().tipos = {false, false, false, true};
    // An empty reference date stops the run before any generator, with the message checked below.
    a.preparar().dataTempestivo = "";
    EXPECT_EQ(a.executar(), ResultadoGeracao::Interrompida);
    EXPECT_EQ(f.msgs.shown.back().text,
              QString::fromUtf8("Informe a Data de Referência dos Tempestivos!!!"));
    // The date is given as dd/mm/yyyy; DTemp returns it with dots, and the month of the run is
    // taken from it.
    a.preparar().dataTempestivo = "05/03/2013";
    EXPECT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    EXPECT_EQ(a.DTemp(), "05.03.2013");
    EXPECT_EQ(a.Mes(), "03");
    // Tempestivos files go to the TEMPESTIVO folder, and the date written is the dotted form.
    EXPECT_TRUE(f.dir.read("saida/TEMPESTIVO/CADASTRO_GERAL.XML").contains("D=\"05.03.2013\""));
}

TEST(Run, PreChecksStopWithTheirMessages) {
    struct Case {
        const char *name;
        std::function<void(RunFixture &, UAplic &)> setup;
        QString message;
    };
    // Each case changes one option or one table so that exactly one pre-check fails.
    const Case cases[] = {
        {"zip name", [](RunFixture &, UAplic &a) { a.preparar().zipar = true; },
         "Necessário Informar o Nome do Arquivo ZIP!"},
        {"entity", [](RunFixture &, UAplic &a) { a.preparar().itemEntidade.clear(); },
         "Selecione a Entidade!"},
        {"folder",
         [](RunFixture &f, UAplic &a) { a.preparar().pastaSaida = f.dir.path() + "nada/"; },
         "Local onde o Arquivo será gerado Inexistente!"},
        {"type", [](RunFixture &, UAplic &a) { a.preparar().tipos = {}; },
         "Selecione pelo menos 1(um) tipo de arquivo a ser gerado!"},
        {"sequence in January",
         [](RunFixture &, UAplic &a) {
             // Sequence "0" counts as not given; with month index 0 (January) the message refers
             // to Carga Inicial.
             a.preparar().sequenciaConciliacao = "0";
             // In the fixture's March the message instead names the previous month, 02, as in the
             // next case.
             a.preparar().indiceMes = 0;
         },
         "Informe o último número sequencial da Conciliação Bancária referente a Carga Inicial!!!"},
        {"sequence in March",
         [](RunFixture &, UAplic &a) { a.preparar().sequenciaConciliacao = ""; },
         "Informe o último número sequencial da Conciliação Bancária referente do mês de 02!!!"},
        {"detail level",
         [](RunFixture &f, UAplic &) { f.sql("UPDATE CADCLI SET TCEMT_NIVELDETALHA = NULL"); },
         "Nivel de Detalhamento não informado!\nEntre no menu \"Configurações > Gerais\" e "
         "informe!!!"},
        {"remainders",
         [](RunFixture &f, UAplic &) {
             // A remainder commitment whose previous-year fields are filled in, which the
             // pre-check rejects with the message below.
             f.sql("INSERT INTO DESDIS VALUES (9, 1, '32110000')");
             f.sql("INSERT INTO DESPES (FICHA, CATEC_ANT, CFPRO_ANT) VALUES (9, 'x', 'y')");
         },
         "Existem Empenhos de Restos à Pagar sem a Unidade Orçamentária do Exercício "
         "Anterior!!!\nEntre em Configurações > Restos à Pagar e verifique!!!"},
        {"pending payments",
         [](RunFixture &f, UAplic &) { f.sql("INSERT INTO ORDPAG VALUES (1, 'S', '2012-02-10')"); },
         "Foram encontrados alguns pagamentos sem especificação do empenho!\nEntre no módulo "
         "contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos "
         "cheques p/ empenhos\""},
        {"opening journal",
         [](RunFixture &f, UAplic &a) {
             // The opening-journal check applies when Carga Inicial is ticked; debit 10 against
             // credit 0 does not balance.
             a.preparar().tipos = {true, false, false, false};
             f.sql("INSERT INTO CONDIA_TCE VALUES ('2012-01-01', 10, 0, '11111', 1, 1)");
         },
         "Totais de Débito e Crédito da Abertura do Diário Aplic não confere!!!\nEntre no Diário "
         "Aplic > Lançamento Inicial > Manutenção e verfifique!!!"},
        {"exercise year", [](RunFixture &f, UAplic &) { f.sql("UPDATE CADCLI SET MEXER = '12'"); },
         "Exercício do cadastro do cliente inválido (\"12\"): deve ter 4 dígitos.\nVerifique o "
         "campo Exercício (MEXER) do cadastro do cliente!!!"},
        {"exercise year with a quote",
         [](RunFixture &f, UAplic &) { f.sql("UPDATE CADCLI SET MEXER = '2''12'"); },
         "Exercício do cadastro do cliente inválido (\"2'12\"): deve ter 4 dígitos.\nVerifique "
         "o campo Exercício (MEXER) do cadastro do cliente!!!"},
    };
    for (const Case &c : cases) {
        // A fresh fixture per case keeps one case's table changes from reaching the next.
        RunFixture f;
        UAplic a = f.run();
        c.setup(f, a);
        EXPECT_EQ(a.executar(), ResultadoGeracao::Interrompida) << c.name;
        ASSERT_FALSE(f.msgs.shown.empty()) << c.name;
        EXPECT_EQ(f.msgs.shown.back().text, c.message) << c.name;
        // The stop happens before any generator, so the file list stays empty.
        EXPECT_TRUE(a.relatorio().arquivos.empty()) << c.name;
    }
}

TEST(Run, MissingCourtFolderAndFailingGenerator) {
    RunFixture f;
    // Without this file the run stops with the install-location message.
    QFile::remove(f.dir.path() + "PARAM_TCEMT.XML");
    UAplic a = f.run();
    EXPECT_EQ(a.executar(), ResultadoGeracao::Interrompida);
    EXPECT_EQ(f.msgs.shown.back().text,
              QString::fromUtf8("Local de Instalação do Aplic Inválido!!!\nEntre em Configurações "
                                "> Gerais e informe!!!"));

    RunFixture g;
    // AGENCIA runs before ORGAO and its query names a missing table, so the run fails on it.
    g.registro.registrar("AGENCIA", [](UAplic &x) {
        x.setArqXML("AGENCIA.XML");
        if (x.CRIAR_ARQ())
            x.SQL("SELECT * FROM TABELA_QUE_NAO_EXISTE", false);
    });
    g.registro.registrar("ORGAO", orgaoDeTeste);
    UAplic b = g.run();
    EXPECT_EQ(b.executar(), ResultadoGeracao::Falha);
    EXPECT_TRUE(g.msgs.shown.back().text.startsWith(
        QString::fromUtf8("Erro na Geração dos Arquivos!\n\nDescrição do Erro: ")));
    EXPECT_TRUE(g.msgs.shown.back().text.contains("TABELA_QUE_NAO_EXISTE"));
    // Only the failing file is listed; ORGAO, which comes after it, gets no row.
    ASSERT_EQ(b.relatorio().arquivos.size(), 1u);
    EXPECT_EQ(b.relatorio().arquivos[0].icone, IconeArquivo::ComErros);
}

TEST(Ledger, TotalsRoundToCentsBeforeComparing) {
    RunFixture f;
    // 1000.004 rounds to 1000.00 and matches the journal credit of 1000.00 exactly.
    f.sql("INSERT INTO RECEIT VALUES (1, 1000.004, '2012-01-01', 'N')");
    f.sql("INSERT INTO RECDIS VALUES (1, 1)");
    f.sql("INSERT INTO CONDIA_TCE VALUES ('2012-01-01', 0, 1000.00, '41110000', 5, 1)");
    EXPECT_TRUE(CONFRONTA_RECEITA_CONTAS_CONDIA_TCE("01.01.2012", "01.01.2012", 1));
    // Nothing at all in the period also agrees.
    EXPECT_TRUE(CONFRONTA_DESPESA_CONTAS_CONDIA_TCE("01.01.2012", "01.01.2012", 1));
    // A journal expense of 1234.5 with nothing in the accounts module makes the comparison fail
    // and shows both totals.
    f.sql("INSERT INTO CONDIA_TCE VALUES ('2012-01-01', 0, 1234.5, '82221000', 5, 1)");
    EXPECT_FALSE(CONFRONTA_DESPESA_CONTAS_CONDIA_TCE("01.01.2012", "01.01.2012", 1));
    EXPECT_EQ(f.msgs.shown.back().text,
              QString::fromUtf8(
                  "Despesas orçamentárias (OR,GL,ES,AD,AN) lançadas no periodo não estão "
                  "atualizadas no diário Razão. \nEfetue novamente no diário razão os lançamentos "
                  "de rotina do periodo!\n\n-----------TOTAL ORÇAMENTÁRIO DE DESPESAS "
                  "EMPENHADAS-------\nMÓDULO CONTAS           = 0,00\nMÓDULO DIÁRIO-APLIC = "
                  "1.234,50\n---------------------------------------------------------------------"
                  "------"));
    // Rounds to cents, dots between thousands and a comma before the decimals.
    EXPECT_EQ(formatarMilhar(-1234567.891), "-1.234.567,89");
    // 0.004 rounds to zero and is written without a minus sign.
    EXPECT_EQ(formatarMilhar(0.004), "0,00");
}

TEST(Zip, NamesContentAndReplacement) {
    TempDir d;
    // ".ZIP" is appended to the given name, even one already ending in ".zip".
    EXPECT_EQ(caminhoArquivoZip(d.path(), "ENVIO"), d.path() + "ENVIO.ZIP");
    EXPECT_EQ(caminhoArquivoZip(d.path(), "envio.zip"), d.path() + "envio.zip.ZIP");
    d.write("MENSAL/A.XML", "aaa");
    d.write("MENSAL/sub/B.XML", "bbb");
    const QString zip = caminhoArquivoZip(d.path() + "MENSAL", "ENVIO");
    // An older archive sits inside the folder being zipped; it must be replaced and not packed
    // into itself.
    d.write("MENSAL/ENVIO.ZIP", "an older archive");
    // The return value is the number of entries packed: two XML files, including the one in the
    // subfolder.
    EXPECT_EQ(Zipar(d.path() + "MENSAL", zip), 2);
    // Opens the archive read-only with libzip and returns the sorted entry names, or an empty list
    // if it cannot be opened.
    auto entries = [&] {
        QStringList names;
        int err = 0;
        zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &err);
        if (!z)
            return names;
        for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
            names << QString::fromUtf8(zip_get_name(z, i, 0));
        zip_close(z);
        names.sort();
        return names;
    };
    EXPECT_EQ(entries(), QStringList({"A.XML", "sub/B.XML"})); // never the archive itself
    d.write("MENSAL/C.XML", "ccc");
    // The second run rebuilds the archive with the file added since, now three entries.
    EXPECT_EQ(Zipar(d.path() + "MENSAL", zip), 3); // a second run replaces it
    EXPECT_EQ(entries(), QStringList({"A.XML", "C.XML", "sub/B.XML"}));
}

// A generator mistake ends the run with a message that names the file and the mistake; what the
// log gathered before it is saved.
TEST(Run, GeneratorMistakesEndTheRunNamingTheFile) {
    struct Case {
        const char *name;
        QString sql;
        bool filtro;
        const char *coluna;
        QString message;
    };
    // A query that is valid on its own; each case breaks either the query or the column read.
    const QString ok = "SELECT EMPRESA, ORGAO AS ORG_CODIGO, NOME AS ORG_NOME FROM TESTE_ORGAO";
    const Case cases[] = {
        {"column typo", ok, true, "ORG_NOMEE",
         "Campo 'ORG_NOMEE' não encontrado na consulta do arquivo ORGAO.XML"},
        {"no entity column", "SELECT ORGAO AS ORG_CODIGO, NOME AS ORG_NOME FROM TESTE_ORGAO", true,
         "ORG_NOME",
         "Consulta do arquivo ORGAO.XML sem a coluna EMPRESA, necessária para filtrar a entidade"},
        {"leftover placeholder", ok + " WHERE ORGAO = '{Mess}'", true, "ORG_NOME",
         "Consulta do arquivo ORGAO.XML com o marcador {Mess} não substituído"},
    };
    for (const Case &c : cases) {
        RunFixture f;
        // An earlier file logs a warning, so that the saved log shows the findings survive.
        f.registro.registrar("AGENCIA", [](UAplic &a) {
            if (!a.CRIAR_ARQ())
                return;
            a.Log(kNomeSuspeito, Severidade::Advertencia, "Achado anterior", "Verifique", 1);
            RecordDataset ds;
            a.Fecha_arq(0, ds);
        });
        // The lambda holds c by reference; it is only called inside this loop pass, while c
        // exists.
        f.registro.registrar("ORGAO", [&c](UAplic &a) {
            if (!a.CRIAR_ARQ())
                return;
            a.SQL(c.sql, c.filtro);
            while (!a.eof()) {
                // Reading a column the query lacks ends the run with a message naming the column
                // and the file.
                a.campo(QString::fromLatin1(c.coluna));
                a.Incrementar();
            }
        });
        UAplic a = f.run();
        EXPECT_EQ(a.executar(), ResultadoGeracao::Falha) << c.name;
        ASSERT_FALSE(f.msgs.shown.empty()) << c.name;
        EXPECT_EQ(f.msgs.shown.back().text,
                  QString::fromUtf8("Erro na Geração dos Arquivos!\n\nDescrição do Erro: ") +
                      c.message)
            << c.name;
        ASSERT_FALSE(a.relatorio().arquivos.empty()) << c.name;
        EXPECT_EQ(a.relatorio().arquivos.back().arquivo, "ORGAO.XML") << c.name;
        EXPECT_EQ(a.relatorio().arquivos.back().icone, IconeArquivo::ComErros) << c.name;
        // The failing file is not written.
        EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/ORGAO.XML")) << c.name;
        // The outcome carries the message and the failing file.
        EXPECT_EQ(a.relatorio().mensagem, f.msgs.shown.back().text) << c.name;
        // arquivoFalha names the file the run stopped on.
        EXPECT_EQ(a.relatorio().arquivoFalha, "ORGAO.XML") << c.name;
        RecordDataset log;
        loadDatapacket(log, f.dir.path() + "LOG_ERROS.XML");
        // The log saved after the failure keeps the one warning AGENCIA logged before it.
        ASSERT_EQ(log.rowCount(), 1) << c.name;
        EXPECT_EQ(log.value(0, 4), "Achado anterior") << c.name;
    }
}

// A value of the books the file's statement cannot convert ends only that file: an ERRO names
// the file, the table and column, the row and the value; the other files are produced.
TEST(Run, ValorQueAConsultaNaoConverteEncerraSoOArquivo) {
    RunFixture f;
    // Code 'X1' cannot be cast to an integer, so ORGAO's query breaks on this row.
    f.sql("INSERT INTO TESTE_ORGAO VALUES (1, 'X1', 'GABINETE')");
    f.registro.registrar("AGENCIA", [](UAplic &a) {
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        a.Fecha_arq(0, ds);
    });
    f.registro.registrar("ORGAO", [](UAplic &a) {
        if (!a.CRIAR_ARQ())
            return;
        a.SQL("SELECT T.EMPRESA, CAST(T.ORGAO AS INTEGER) AS ORG_CODIGO, T.NOME AS ORG_NOME "
              "FROM TESTE_ORGAO T",
              true);
        while (!a.eof())
            a.Incrementar();
        RecordDataset ds;
        a.Fecha_arq(0, ds);
    });
    UAplic a = f.run();
    a.preparar().fazerComErros = true; // even so, a file ended by its data is not written
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    // The conversion problem is the only log row, logged as an ERRO.
    ASSERT_EQ(a.log().dados().rowCount(), 1);
    const QString d = a.log().dados().value(0, 4);
    for (const char *parte : {"ORGAO.XML", "TESTE_ORGAO.ORGAO", "\"X1\"", "número inteiro"})
        EXPECT_TRUE(d.contains(QString::fromUtf8(parte))) << parte << " in " << d.toStdString();
    // Findings of this kind are filed under rule GERAL.27.
    EXPECT_EQ(a.log().dados().value(0, kCampoRegra).trimmed(), "GERAL.27");
    // Both files are listed: AGENCIA was produced, and ORGAO is ended only for itself.
    ASSERT_EQ(a.relatorio().arquivos.size(), 2u);
    for (const LinhaArquivo &l : a.relatorio().arquivos)
        if (l.arquivo == "ORGAO.XML") {
            EXPECT_FALSE(l.gravado);
            EXPECT_EQ(l.status, "1 REGISTROS COM ERROS!");
        }
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/ORGAO.XML"));
}

// A literal column name is resolved once per file; a later statement with other columns
// resolves it again.
TEST(Run, ColumnPositionsFollowEachStatement) {
    RunFixture f;
    QStringList lidos;
    f.registro.registrar("ORGAO", [&](UAplic &a) {
        if (!a.CRIAR_ARQ())
            return;
        for (const char *sql : {"SELECT EMPRESA, ORGAO AS X, NOME AS Y FROM TESTE_ORGAO",
                                "SELECT NOME AS Y, ORGAO AS X, EMPRESA FROM TESTE_ORGAO"}) {
            // Both statements differ only in column order; filtering on code 01 returns the same
            // single row.
            a.SQL(QString::fromLatin1(sql) + " WHERE ORGAO = '01'", true);
            lidos << a.campo("X") + "|" + a.campo("Y");
        }
        RecordDataset ds;
        a.Fecha_arq(0, ds);
    });
    UAplic a = f.run();
    a.executar();
    // Same values from both statements: the column positions were looked up again for the second
    // query.
    EXPECT_EQ(lidos, QStringList({"01|GABINETE & CIA", "01|GABINETE & CIA"}));
}

TEST(Run, LogIsSavedWhenTheZipFails) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    // XAVANTES starts with X, which gives the single warning the saved log must keep.
    f.sql("INSERT INTO TESTE_ORGAO VALUES (1, '04', 'XAVANTES')"); // a warning
    UAplic a = f.run();
    a.preparar().zipar = true;
    a.preparar().nomeZip = "REMESSA";
    // A folder where the archive should go: the archive cannot be put in its place.
    QDir().mkpath(f.saida + "MENSAL/REMESSA.ZIP/dentro");
    // The zip step fails, so the whole run reports Falha.
    EXPECT_EQ(a.executar(), ResultadoGeracao::Falha);
    RecordDataset log;
    loadDatapacket(log, f.dir.path() + "LOG_ERROS.XML");
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.value(0, 4), "Nome suspeito");
}

// The module's own registry is complete: a produced file without a generator is listed with the
// reason and named in the outcome, never passed over in silence.
TEST(Run, FilesWithoutAGeneratorAreListedAndNamed) {
    RunFixture f;
    // Lets catalogue files without a registered generator take part, so they show up as not
    // produced.
    f.registro.limitarAosRegistrados(false);
    f.registro.registrar("ORGAO", orgaoDeTeste);
    UAplic a = f.run();
    a.preparar().marcar("AGENCIA", false); // unticked: not asked for, so not missing either
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComAdvertencias);
    QStringList esperados;
    // Expected names: every produced Mensal catalogue file except ORGAO, which has a generator,
    // and AGENCIA, which was unticked.
    for (const ArquivoCatalogo *c : arquivosDoTipo(TipoRemessa::Mensal))
        if (c->produzido && QString::fromLatin1(c->nome) != "ORGAO" &&
            QString::fromLatin1(c->nome) != "AGENCIA")
            esperados << nomeArquivoXml(*c);
    EXPECT_EQ(a.relatorio().naoProduzidos, esperados);
    // One row per missing file plus ORGAO's own row.
    ASSERT_EQ(a.relatorio().arquivos.size(), size_t(esperados.size() + 1));
    for (const LinhaArquivo &l : a.relatorio().arquivos) {
        // Only ORGAO counts as produced; each other row carries the no-generator status and is not
        // written.
        EXPECT_EQ(l.produzido, l.arquivo == "ORGAO.XML") << l.arquivo.toStdString();
        if (!l.produzido) {
            EXPECT_EQ(l.status, QString::fromUtf8(kStatusSemGerador));
            EXPECT_FALSE(l.gravado);
        }
    }
    EXPECT_TRUE(a.relatorio().mensagem.startsWith(
        "Concluido, porem, nem todos os Arquivos foram Gerados!\n\nArquivos NÃO gerados (o módulo "
        "ainda não tem o gerador): "));
    EXPECT_TRUE(a.relatorio().mensagem.contains(esperados.first()));
    // Positions without a generator still advance the bar to its total.
    EXPECT_EQ(a.progresso().P3.posicao, a.progresso().P3.total);
}

// "Só verificar": the same checks and outcome as a real run, and nothing written or removed.
TEST(Run, VerifyOnlyFindsWhatARealRunFindsAndWritesNothing) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    // A NULL-named row gives one error, as in a real run.
    f.sql("INSERT INTO TESTE_ORGAO VALUES (1, '03', NULL)"); // an error
    QDir().mkpath(f.saida + "MENSAL");
    QFile antigo(f.saida + "MENSAL/ORGAO.XML");
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("earlier file");
    antigo.close();
    UAplic v = f.run();
    // Verify-only is combined with zip, to show that the archive is also skipped.
    v.preparar().somenteVerificar = true;
    v.preparar().zipar = true;
    v.preparar().nomeZip = "REMESSA";
    EXPECT_EQ(v.executar(), ResultadoGeracao::ComErros);
    EXPECT_EQ(f.dir.read("saida/MENSAL/ORGAO.XML"), "earlier file");
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/REMESSA.ZIP"));
    EXPECT_FALSE(QFile::exists(f.saida + kManifesto));
    EXPECT_FALSE(QFile::exists(f.dir.path() + "ARQ2012/TCEMTPARAM.INI")); // settings untouched
    ASSERT_EQ(v.relatorio().arquivos.size(), 1u);
    // quantidade counts the three rows the query returned, even though nothing is written.
    EXPECT_EQ(v.relatorio().arquivos[0].quantidade, 3);
    EXPECT_FALSE(v.relatorio().arquivos[0].gravado);
    EXPECT_TRUE(
        v.relatorio().mensagem.startsWith("Verificação concluída: existem Arquivos com Erro!"));
    EXPECT_TRUE(v.relatorio().mensagem.endsWith("(Só verificação: nenhum arquivo foi gravado.)"));
    RecordDataset logVerificacao;
    // The log written by the verification is loaded so it can be compared with the real run's.
    loadDatapacket(logVerificacao, f.dir.path() + "LOG_ERROS.XML");

    // The real run finds the same.
    UAplic a = f.run();
    a.preparar().fazerComErros = true;
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    RecordDataset logReal;
    loadDatapacket(logReal, f.dir.path() + "LOG_ERROS.XML");
    ASSERT_EQ(logReal.rowCount(), logVerificacao.rowCount());
    // The first six columns of each row must match between the two runs.
    for (int r = 0; r < logReal.rowCount(); ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(logReal.value(r, c), logVerificacao.value(r, c));
    // The real run with fazerComErros does replace the earlier file.
    EXPECT_NE(f.dir.read("saida/MENSAL/ORGAO.XML"), "earlier file");
}

// Values a court file cannot hold are rewritten as the file carries them and reported on their
// record and field.
TEST(Run, TextGuardReportsWhatItReplaced) {
    RunFixture f;
    f.registro.registrar("ORGAO", [](UAplic &a) {
        if (!a.CRIAR_ARQ())
            return;
        RecordDataset ds;
        ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
        for (const QString &nome :
             {QString("GABINETE"), QString("ERDŐS"), QString("LINHA") + QChar(0x07) + "X"}) {
            const int r = ds.appendRow();
            ds.setValue(r, 0, "01");
            ds.setValue(r, 1, nome);
        }
        a.Fecha_arq(ds.rowCount(), ds);
    });
    UAplic a = f.run();
    // Each replacement is logged as a warning, so the run ends with warnings and the file is
    // written.
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComAdvertencias);
    const QByteArray xml = f.dir.read("saida/MENSAL/ORGAO.XML");
    EXPECT_TRUE(xml.contains("ORG_Nome=\"ERD?S\""));
    EXPECT_TRUE(xml.contains("ORG_Nome=\"LINHA X\""));
    ASSERT_EQ(a.log().dados().rowCount(), 2);
    EXPECT_EQ(a.log().dados().value(0, 0), "ADVERTENCIA");
    // Record numbers are 1-based rows of the dataset: the clean first row has no finding, so the
    // findings fall on 2 and 3.
    EXPECT_EQ(a.log().dados().intValue(0, 3), 2);
    EXPECT_EQ(a.log().dados().value(0, 4),
              "ADVERTÊNCIA: Campo ORG_Nome gravado como \"ERD?S\": caractere(s) sem representação "
              "em Windows-1252 \"Ő\" (U+0150) gravado(s) como \"?\"");
    EXPECT_EQ(a.log().dados().intValue(1, 3), 3);
    EXPECT_EQ(a.log().dados().value(1, 4),
              "ADVERTÊNCIA: Campo ORG_Nome gravado como \"LINHA X\": caractere(s) de controle "
              "U+0007 gravado(s) como espaço");
}

// The manifest beside the type folders: it verifies, and names a one-byte change.
TEST(Run, ManifestVerifiesAndNamesAChangedFile) {
    RunFixture f;
    f.registro.registrar("ORGAO", orgaoDeTeste);
    UAplic a = f.run();
    a.preparar().zipar = true;
    a.preparar().nomeZip = "REMESSA";
    ASSERT_EQ(a.executar(), ResultadoGeracao::Sucesso);
    // The manifest sits at the root of the output folder, beside the type folders, not inside
    // MENSAL.
    ASSERT_TRUE(QFile::exists(f.saida + kManifesto));
    EXPECT_FALSE(QFile::exists(f.saida + "MENSAL/" + kManifesto));
    const QJsonObject m = QJsonDocument::fromJson(f.dir.read("saida/MANIFESTO.JSON")).object();
    EXPECT_EQ(m["parametros"].toObject()["mes"].toString(), "03");
    EXPECT_EQ(m["banco"].toObject()["cliente"].toObject()["MEXER"].toString(), "2012");
    const QJsonArray arquivos = m["arquivos"].toArray();
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_EQ(arquivos[0].toObject()["arquivo"].toString(), "MENSAL/ORGAO.XML");
    EXPECT_EQ(arquivos[0].toObject()["registros"].toInt(), 2);
    // The hash recorded must equal the hash of the file as it now is on disk.
    EXPECT_EQ(arquivos[0].toObject()["sha256"].toString(),
              sha256Arquivo(f.saida + "MENSAL/ORGAO.XML"));
    EXPECT_EQ(m["zip"].toObject()["arquivo"].toString(), "MENSAL/REMESSA.ZIP");

    ResultadoConferencia r = conferirManifesto(f.saida);
    // Two entries are checked from the folder: the XML file and the archive.
    EXPECT_EQ(r.conferidos, 2);
    EXPECT_TRUE(r.difere.empty());
    // Given the archive itself, only its entry is checked.
    r = conferirManifesto(f.saida + "MENSAL/REMESSA.ZIP");
    EXPECT_EQ(r.conferidos, 1);
    EXPECT_TRUE(r.difere.empty());

    // Flips the lowest bit of byte 60 in place, keeping the size, so only the content hash can
    // notice.
    QFile x(f.saida + "MENSAL/ORGAO.XML");
    ASSERT_TRUE(x.open(QIODevice::ReadWrite));
    x.seek(60);
    char c;
    x.getChar(&c);
    x.seek(60);
    x.putChar(char(c ^ 1));
    x.close();
    r = conferirManifesto(f.saida);
    ASSERT_EQ(r.difere.size(), 1u);
    EXPECT_EQ(r.difere[0].arquivo, "MENSAL/ORGAO.XML");
    EXPECT_EQ(r.difere[0].problema, "alterado");
    // With the archive removed, a second difference follows the altered file, reported as missing.
    QFile::remove(f.saida + "MENSAL/REMESSA.ZIP");
    r = conferirManifesto(f.saida);
    ASSERT_EQ(r.difere.size(), 2u);
    EXPECT_EQ(r.difere[1].problema, "ausente");
    // Pointing at a folder with no manifest throws instead of returning an empty result.
    EXPECT_THROW(conferirManifesto(f.dir.path()), std::runtime_error); // no manifest there
}

// A message quoting a database text with a control character still leaves a log that saves.
TEST(Run, LogMessagesWithControlCharactersStillSave) {
    RunFixture f;
    f.registro.registrar("ORGAO", [](UAplic &a) {
        if (!a.CRIAR_ARQ())
            return;
        // A control character quoted in a log message must not stop the log from saving.
        a.Log(kNomeSuspeito, QString("Nome do Orgão inválido (") + QChar(0x01) + "X)", "Verifique",
              1);
        RecordDataset ds;
        a.Fecha_arq(0, ds);
    });
    UAplic a = f.run();
    EXPECT_EQ(a.executar(), ResultadoGeracao::ComErros);
    RecordDataset log;
    ASSERT_NO_THROW(loadDatapacket(log, f.dir.path() + "LOG_ERROS.XML"));
    ASSERT_EQ(log.rowCount(), 1);
    // The control character is stored as a space.
    EXPECT_EQ(log.value(0, 4), "Nome do Orgão inválido ( X)");
}
