// The validation log report rendered to PDF and read back with pdftotext, the session
// pipelines on a real database, and the product's report registrations.
#include "RelatorioLogErros.h"
#include "AnnexesFixture.h"
#include "Datapacket.h"
#include "LogErros.h"
#include "RecordDataset.h"
#include "RelatoriosCli.h"
#include "RelatoriosProduto.h"
#include "ReportPipelinesSessao.h"
#include "TdmRelatorios.h"

#include <QBuffer>
#include <QFile>

using namespace qorb;

namespace {

struct Entrada {
    const char *status, *arquivo;
    int registro;
    QString descricao, resolver;
};

RecordDataset logDe(const std::vector<Entrada> &entradas, QDate dia = QDate(2012, 4, 2),
                    QTime hora = QTime(9, 7, 3)) {
    RecordDataset ds;
    ds.setFields(camposLogErros());
    for (const Entrada &e : entradas) {
        const int r = ds.appendRow();
        ds.setValue(r, u"STATUS", QString::fromLatin1(e.status));
        ds.setValue(r, u"TIPOARQUIVO", QStringLiteral("MENSAL"));
        ds.setValue(r, u"ARQUIVO", QString::fromLatin1(e.arquivo));
        ds.setInt(r, u"REGISTRO", e.registro);
        ds.setValue(r, u"DESCRICAO", e.descricao);
        ds.setValue(r, u"RESOLVER", e.resolver);
        ds.setDate(r, u"DATA", dia);
        ds.setTime(r, u"HORA", hora);
    }
    return ds;
}

RecordDataset logPequeno() {
    return logDe({
        {"ERRO", "EMPENHO.XML", 1, "Nome do credor vazio", "Cadastre o nome do credor"},
        {"ADVERTENCIA", "EMPENHO.XML", 1, "Data futura", "Corrija a data do empenho"},
        {"ERRO", "EMPENHO.XML", 2, "Nome do credor vazio", "Cadastre o nome do credor"},
        {"ERRO", "ORGAO.XML", 7, "CNPJ inválido <x> & \"y\"", "Corrija o CNPJ na Entidade"},
    });
}

QString texto(const QStringList &paginas) {
    return simplificado(paginas.join(QLatin1Char('\n')));
}

} // namespace

using LogErrosPdfTest = AnnexesFixture;

TEST_F(LogErrosPdfTest, GroupsEntriesUnderFileRowAndProblem) {
    const RecordDataset log = logPequeno();
    const QString pdf = dir.file("log.pdf");
    logErrosParaPdf(log, pdf, {}, QDateTime(QDate(2012, 4, 3), QTime(10, 11, 12)));
    const QStringList paginas = paginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    const QString t = texto(paginas);
    EXPECT_TRUE(emOrdem(t, {"MUNICIPIO DE TESTE", "RUA DAS FLORES, 10",
                            "CNPJ:", "12.345.678/0001-95", "ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS",
                            "DATA/HORA DA GERAÇÃO: 02/04/2012 09:07:03"}))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Página: 1")) << t.toStdString();
    EXPECT_TRUE(emOrdem(
        t, {"Arquivo: EMPENHO.XML", "Registro: 1", "Problema: Nome do credor vazio",
            "Solução: Cadastre o nome do credor", "Problema: Data futura",
            "Solução: Corrija a data do empenho", "Registro: 2", "Problema: Nome do credor vazio",
            "Arquivo: ORGAO.XML", "Registro: 7", "Problema: CNPJ inválido <x> & \"y\"",
            "Solução: Corrija o CNPJ na Entidade", "Data: 03/04/2012", "Hora: 10:11:12"}))
        << t.toStdString();
    EXPECT_EQ(t.count("Arquivo: "), 2);
    EXPECT_EQ(t.count("Registro:"), 3);
    EXPECT_EQ(t.count("Problema:"), 4);
}

TEST_F(LogErrosPdfTest, AnotherOrderRegroups) {
    const RecordDataset log = logPequeno();
    const QString pdf = dir.file("ordem.pdf");
    logErrosParaPdf(log, pdf, {3, 0, 2, 1});
    const QString t = texto(paginasPdf(pdf));
    EXPECT_TRUE(emOrdem(t, {"Arquivo: ORGAO.XML", "Arquivo: EMPENHO.XML", "Registro: 1",
                            "Registro: 2", "Registro: 1", "Problema: Data futura"}))
        << t.toStdString();
    EXPECT_EQ(t.count("Registro:"), 4);
}

TEST_F(LogErrosPdfTest, LongLogRepeatsTheHeaderOnEveryPageAndGrowsLongTexts) {
    std::vector<Entrada> entradas;
    const QString longo =
        QStringLiteral("O valor informado no campo de teste não confere com o total do mês; ")
            .repeated(6) +
        QStringLiteral("FIM DO TEXTO LONGO");
    for (int r = 1; r <= 60; ++r)
        entradas.push_back({"ERRO", r <= 30 ? "A.XML" : "B.XML", r,
                            QStringLiteral("Problema número %1").arg(r),
                            r == 45 ? longo : QStringLiteral("Solução número %1").arg(r)});
    // The entries of the later files were logged later: the header shows the top entry's time.
    RecordDataset log = logDe(entradas);
    for (int r = 30; r < 60; ++r)
        log.setTime(r, u"HORA", QTime(9, 30, 0));
    const QString pdf = dir.file("longo.pdf");
    logErrosParaPdf(log, pdf);
    const QStringList paginas = paginasPdf(pdf);
    ASSERT_GE(paginas.size(), 3);
    for (int p = 0; p < paginas.size(); ++p) {
        const QString t = simplificado(paginas[p]);
        EXPECT_TRUE(t.contains("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS")) << p;
        EXPECT_TRUE(t.contains("MUNICIPIO DE TESTE")) << p;
        EXPECT_TRUE(t.contains(QStringLiteral("Página: %1").arg(p + 1))) << p;
        EXPECT_TRUE(t.contains("Data:") && t.contains("Hora:")) << p;
    }
    EXPECT_TRUE(
        simplificado(paginas.first()).contains("DATA/HORA DA GERAÇÃO: 02/04/2012 09:07:03"));
    EXPECT_TRUE(simplificado(paginas.last()).contains("DATA/HORA DA GERAÇÃO: 02/04/2012 09:30:00"));
    const QString t = texto(paginas);
    QStringList ordem;
    for (int r = 1; r <= 60; ++r)
        ordem << QStringLiteral("Problema: Problema número %1 ").arg(r);
    EXPECT_TRUE(emOrdem(t, ordem));
    EXPECT_TRUE(t.contains("FIM DO TEXTO LONGO"));
    EXPECT_EQ(t.count("Arquivo: "), 2);
}

TEST_F(LogErrosPdfTest, CrestComesFromTheSession) {
    QImage brasao(40, 40, QImage::Format_RGB32);
    brasao.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    brasao.save(&b, "PNG");
    DM().executar("INSERT INTO LOGO (CODIGO, LOGO) VALUES (1, ?)", {png});
    const PipelineSet dados = dadosLogErros(logPequeno());
    DataPipeline *logo = dados.find(kPipelineLogo);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->blob(0, QStringLiteral("LOGO")), png);
    // The set was made from a temporary log: it reads its own copy of it.
    ASSERT_NE(dados.find(kPipelineLog), nullptr);
    EXPECT_EQ(dados.find(kPipelineLog)->rowCount(), 4);
    EXPECT_EQ(dados.find(kPipelineLog)->value(0, QStringLiteral("ARQUIVO")).toString(),
              logPequeno().value(0, u"ARQUIVO").trimmed());
    // The crest makes it into the PDF as an image.
    const QString pdf = dir.file("brasao.pdf");
    logErrosParaPdf(logPequeno(), pdf);
    QProcess p;
    p.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_GE(QString::fromUtf8(p.readAllStandardOutput()).count("image"), 1);
}

TEST_F(LogErrosPdfTest, TemplateTextRoundTrips) {
    const ReportTemplate t = modeloLogErros();
    EXPECT_EQ(ReportTemplate::fromText(t.toText()), t);
    EXPECT_EQ(t.mainPipeline(), kPipelineLog);
    EXPECT_EQ(t.paperSize(), PaperSize::A4);
    EXPECT_EQ(t.orientation(), PageOrientation::Portrait);
    EXPECT_EQ(t.margins(), QMarginsF(6.35, 6.35, 6.35, 6.35));
    ASSERT_EQ(t.groups().size(), 3u);
    EXPECT_EQ(t.groups()[0].field, "ARQUIVO");
    EXPECT_EQ(t.groups()[1].field, "REGISTRO");
    EXPECT_EQ(t.groups()[2].field, "DESCRICAO");
    EXPECT_TRUE(t.element("Problema")->stretch);
    EXPECT_TRUE(t.element("Solucao")->stretch);
}

TEST_F(LogErrosPdfTest, SessionPipelines) {
    PipelineSet dados;
    DM().Retorna_Entidade(1);
    DM().Retorna_Assinatura(QString(), QString(), 0);
    adicionarPipelinesSessao(dados);
    EXPECT_EQ(dados.names().size(), 4);
    EXPECT_EQ(dados.find("ppCliente")->value(0, "CLNT1").toString(), "MUNICIPIO DE TESTE");
    EXPECT_EQ(dados.find("PPCLIENTE")->value(0, "mexer").toString(), "2012");
    EXPECT_EQ(dados.find("Dados_Cabecalho")->rowCount(), 1);
    EXPECT_EQ(dados.find("Dados_Cabecalho")->value(0, "NOME_ENTIDADE").toString(),
              QStringLiteral("PREFEITURA MUNICIPAL DE TESTE  (Cód. TCE - 1111111)"));
    EXPECT_EQ(dados.find("Dados_Cabecalho")->value(0, "ENDERECO_ENTIDADE").toString(),
              "PRACA CENTRAL, 1");
    EXPECT_EQ(dados.find("Assinatura")->fieldNames().size(), 10);
    EXPECT_EQ(dados.find("Assinatura")->value(0, "NOME_ORDENADOR"), DM().assinatura.NOME_ORDENADOR);
    EXPECT_EQ(dados.find("ppLogo")->rowCount(), 0);

    // Without a connection the session's rows are empty and the print still goes on.
    DM().desconectar();
    PipelineSet vazio;
    adicionarPipelinesSessao(vazio);
    EXPECT_EQ(vazio.find("ppCliente")->rowCount(), 0);
    EXPECT_EQ(vazio.find("ppLogo")->rowCount(), 0);
    const QString pdf = dir.file("sem-banco.pdf");
    logErrosParaPdf(logPequeno(), pdf);
    EXPECT_TRUE(texto(paginasPdf(pdf)).contains("Arquivo: ORGAO.XML"));
}

TEST_F(LogErrosPdfTest, ProductRegistrationsAndTheStoredDefault) {
    registrarRelatoriosProduto();
    registrarRelatoriosProduto(); // twice is harmless
    EXPECT_TRUE(layoutsPadrao().contains(kLayoutLogErros));
    ASSERT_TRUE(layoutPadrao("rellogerros").has_value());
    EXPECT_EQ(*layoutPadrao(kLayoutLogErros), modeloLogErros());
    EXPECT_FALSE(layoutPadrao("NaoExiste").has_value());
    const ReportComponent c = componentePadrao(kLayoutLogErros);
    EXPECT_EQ(c.name, kLayoutLogErros);
    EXPECT_EQ(c.tmpl, modeloLogErros());
    const RelatorioCli *cli = relatorioCli("log_erros");
    ASSERT_NE(cli, nullptr);
    EXPECT_FALSE(cli->exigeBanco);

    // A registered layout under "window.component".
    registrarLayoutPadrao("FrmTermo.relatorio", [] { return modeloLogErros(); });
    EXPECT_EQ(componentePadrao("FRMTERMO.RELATORIO").name, "relatorio");

    // With a stored default for the log report, the PDF prints with it.
    ReportTemplate meu = modeloLogErros();
    meu.element("Titulo")->setText("MEU LOG DE ERROS");
    inserirLayout("Meu log", meu.toBytes(), kFormularioLog, kComponenteLog, "S");
    const QString pdf = dir.file("padrao.pdf");
    imprimirLogErrosPdf(logPequeno(), pdf);
    const QString t = texto(paginasPdf(pdf));
    EXPECT_TRUE(t.contains("MEU LOG DE ERROS"));
    EXPECT_FALSE(t.contains("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"));
}

TEST_F(LogErrosPdfTest, CommandLineReportReadsTheProgramFoldersLog) {
    registrarRelatoriosProduto();
    const RelatorioCli *cli = relatorioCli(kRelatorioCliLogErros);
    ASSERT_NE(cli, nullptr);
    const QString pdf = dir.file("cli.pdf");
    // No log file yet.
    EXPECT_THROW(cli->gerar({}, pdf), EntradaRelatorioInvalida);
    // A parameter it does not take.
    ParametrosRelatorio p;
    p.parametros.insert("FORMATO", "A3");
    EXPECT_THROW(cli->gerar(p, pdf), OpcaoRelatorioInvalida);

    saveDatapacket(logPequeno(), dir.file("log_erros.xml")); // found without regard to case
    cli->gerar({}, pdf);
    EXPECT_TRUE(texto(paginasPdf(pdf)).contains("Arquivo: ORGAO.XML"));

    // ARQUIVO names another log; a datapacket that is not a log is refused.
    RecordDataset outro;
    outro.setFields({FieldDef{"NOME", FieldKind::String, 10}});
    saveDatapacket(outro, dir.file("OUTRO.XML"));
    p.parametros.clear();
    p.parametros.insert("ARQUIVO", dir.file("OUTRO.XML"));
    EXPECT_THROW(cli->gerar(p, pdf), EntradaRelatorioInvalida);
}
