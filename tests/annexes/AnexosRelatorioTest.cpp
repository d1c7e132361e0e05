// Every annex report and the term of balance verification rendered on the demo install
// (March 2012) to PDF: the title, subtitle, column headings and rows in the text, and no totals.
#include "AnexosRelatorio.h"
#include "AnnexesFixture.h"
#include "DemoInstall.h"
#include "DisplayFormat.h"
#include "TermoVerificacao.h"

#include <QFileInfo>

using namespace qorb;

namespace {

class AnexosDemo : public ::testing::TestWithParam<QString> {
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
    void SetUp() override { DM().conectar(); }
    void TearDown() override { DM().desconectar(); }

    static TempDir *dir;
    ScopedEnv qorbDir{"QORB_DIR", dir->path() + "demo/"};
    RecordingMessages msgs;
    ScopedMessages scope{&msgs};

    static double soma(const QString &sql) {
        const Tabela t = DM().abrir(sql);
        double v = 0;
        parseNumber(t.primeiro(t.campos().value(0)), &v);
        return v;
    }
};
TempDir *AnexosDemo::dir = nullptr;

// The words of a heading, each on its own: wrapped headings may interleave with their
// neighbours in the text of the page.
QStringList palavras(const QString &texto) {
    return texto.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList todosNumerais() {
    QStringList n;
    for (const DescritorAnexo &d : descritoresAnexos())
        n << d.numeral;
    return n;
}

} // namespace

TEST(Anexos, CatalogoDeTrintaAnexosComNomesDasJanelas) {
    ASSERT_EQ(descritoresAnexos().size(), 30u);
    const DescritorAnexo *ix = descritorAnexo("ix");
    ASSERT_NE(ix, nullptr);
    EXPECT_EQ(nomeFormularioAnexo(*ix), "FrmAnexoIX");
    EXPECT_EQ(nomeComponenteAnexo(*ix), "RelAnexoIX");
    EXPECT_EQ(nomePipelineAnexo(*ix), "AnexoIX");
    EXPECT_EQ(nomePipelineAnexo(*descritorAnexo("XVIII")), "AnexXVIII");
    EXPECT_EQ(nomeCliAnexo(*ix), "ANEXO_IX");
    for (const DescritorAnexo &d : descritoresAnexos()) {
        const ReportTemplate t = modeloAnexo(d);
        EXPECT_EQ(ReportTemplate::fromText(t.toText()), t) << d.numeral.toStdString();
        EXPECT_EQ(t.orientation(), PageOrientation::Landscape);
        EXPECT_NE(t.element("MesAno"), nullptr);
    }
}

TEST(Anexos, ParametrosECondicaoDeEntidade) {
    ParametrosAnexo p;
    p.MM = "02";
    p.M = "2";
    p.D = "29/02/2012";
    p.DP = "29.02.2012";
    p.F = "AND A.EMPRESA = '1' ";
    EXPECT_EQ(preencherSqlAnexo("MES = '{M}' {F}AND X <= '{DP}' OR M = '{MM}' D='{D}'{A}", p),
              "MES = '2' AND A.EMPRESA = '1' AND X <= '29.02.2012' OR M = '02' D='29/02/2012'");
}

// Every annex's statements (and the term's) use only the marks a print fills: none is left for
// the database, whether the print is consolidated or of an entity, of analytic accounts or not.
TEST(Anexos, TodasAsConsultasSemMarcasSobrando) {
    std::vector<const DescritorAnexo *> descritores;
    for (const DescritorAnexo &d : descritoresAnexos())
        descritores.push_back(&d);
    descritores.push_back(&descritorTermo());
    for (const DescritorAnexo *d : descritores)
        for (int entidade : {0, 3})
            for (bool analiticas : {false, true}) {
                ParametrosAnexo p;
                p.MM = "12";
                p.M = "12";
                p.D = "31/12/2012";
                p.DP = "31.12.2012";
                if (entidade > 0 && !d->prefixoEntidade.isEmpty())
                    p.F = d->prefixoEntidade + QString::number(entidade) + d->sufixoEntidade;
                if (d->contasAnaliticas && analiticas)
                    p.A = "  AND B.GRUPO = 'F' ";
                for (const QString &sql : {d->sql, d->sqlSaldoAte}) {
                    const QString s = preencherSqlAnexo(sql, p);
                    for (const char *marca : {"{MM}", "{M}", "{D}", "{DP}", "{F}", "{A}"})
                        EXPECT_FALSE(s.contains(QLatin1String(marca)))
                            << d->numeral.toStdString() << " " << marca;
                    if (!p.F.isEmpty() && sql.contains("{F}"))
                        EXPECT_TRUE(s.contains(p.F)) << d->numeral.toStdString();
                }
            }
}

TEST_P(AnexosDemo, RenderizaComTituloColunasELinhas) {
    const DescritorAnexo *d = descritorAnexo(GetParam());
    ASSERT_NE(d, nullptr);
    const int entidade = d->entidadeObrigatoria ? 1 : 0;
    const ParametrosAnexo p = parametrosAnexo(*d, 3, entidade);
    EXPECT_EQ(p.D, "31/03/2012");

    const PipelineSet dados = dadosAnexo(*d, p);
    DataPipeline *rel = dados.find(nomePipelineAnexo(*d));
    ASSERT_NE(rel, nullptr);
    EXPECT_GT(rel->rowCount(), 0) << "demo rows for Anexo " << d->numeral.toStdString();

    const QString pdf = dir->path() + "anexo" + d->numeral + ".pdf";
    imprimirAnexoPdf(*d, p, pdf);
    ASSERT_TRUE(QFileInfo(pdf).isFile());
    const QString texto = simplificado(paginasPdf(pdf).join(' '));
    EXPECT_TRUE(texto.contains("ANEXO " + d->numeral + " ")) << texto.left(300).toStdString();
    for (const QString &w : palavras(d->subtitulo))
        EXPECT_TRUE(texto.contains(w)) << w.toStdString();
    EXPECT_TRUE(texto.contains("Mês/Ano: 03/2012"));
    for (const ColunaAnexo &c : d->colunas)
        for (const QString &w :
             palavras(d->forma == FormaAnexo::Bloco && rel->rowCount() == 0 ? QString() : c.titulo))
            EXPECT_TRUE(texto.contains(w)) << d->numeral.toStdString() << ": " << w.toStdString();
    for (const LinhaAnexo &l : d->linhas)
        EXPECT_TRUE(texto.contains(palavras(l.rotulo).value(0)));
    // No totals: the court's layouts have none.
    const ReportTemplate t = modeloAnexo(*d);
    if (const ReportBand *sum = t.band(BandKind::Summary))
        for (const ReportElement &e : sum->elements)
            EXPECT_EQ(e.aggregate, Aggregate::None)
                << d->numeral.toStdString() << " " << e.name.toStdString();
    EXPECT_EQ(t.element("LblTotal"), nullptr);
}

// A contract with two commitments of March is listed once per commitment; the page adds its
// value nowhere (nor the amendment's in Anexo XIX, listed per commitment as well).
TEST_F(AnexosDemo, ContratoComDoisEmpenhosNaoESomadoDuasVezes) {
    // The contract signed in March (commitment 6) and the one amended in March (commitment 4)
    // each get a second commitment of March: the teaching material (40) and its annulment (41).
    const struct {
        const char *numeral;
        int comContrato, outro;
    } casos[] = {{"XVIII", 6, 600}, {"XIX", 4, 601}};
    struct Desfaz {
        ~Desfaz() {
            try {
                DM().executar("UPDATE DESPES SET CONTRATO = NULL WHERE PKEMP IN (600, 601)");
            } catch (...) {
            }
        }
    } desfaz;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.numeral);
        const QString contrato =
            DM().abrir("SELECT CONTRATO FROM DESPES WHERE PKEMP = ?", {c.comContrato}).texto(0, 0);
        ASSERT_FALSE(contrato.isEmpty());
        DM().executar("UPDATE DESPES SET CONTRATO = ? WHERE PKEMP = ?", {contrato, c.outro});
        const DescritorAnexo &d = *descritorAnexo(QString::fromLatin1(c.numeral));
        const ParametrosAnexo p = parametrosAnexo(d, 3, 0);
        const PipelineSet dados = dadosAnexo(d, p);
        DataPipeline *rel = dados.find(nomePipelineAnexo(d));
        ASSERT_NE(rel, nullptr);
        double soma = 0;
        int repetidas = 0;
        QString valorContrato;
        for (int r = 0; r < rel->rowCount(); ++r) {
            double v = 0;
            parseNumber(rel->value(r, "VALOR").toString(), &v);
            soma += v;
            if (rel->value(r, "CONTRATO").toString().trimmed() == contrato.trimmed()) {
                ++repetidas;
                valorContrato = formatNumber(v, "#,0.00;-#,0.00");
            }
        }
        ASSERT_GE(repetidas, 2) << "the contract once per commitment";
        const QString pdf = dir->path() + "contrato" + d.numeral + ".pdf";
        imprimirAnexoPdf(d, p, pdf);
        const QString texto = simplificado(paginasPdf(pdf).join(' '));
        EXPECT_TRUE(texto.contains(valorContrato)) << texto.toStdString();
        EXPECT_FALSE(texto.contains(formatNumber(soma, "#,0.00;-#,0.00"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains("TOTAL")) << texto.toStdString();
    }
}

// The demo's transfers between entities and the processes opened in March, in their annexes.
TEST_F(AnexosDemo, RepassesELicitacoesAbertasDeMarco) {
    const struct {
        const char *numeral;
        const char *textos[4];
    } casos[] = {
        {"IV",
         {"CÂMARA MUNICIPAL DE SANTA AURORA DO NORTE", "REPASSE FINANCEIRO CONCEDIDO", "98.000,00",
          "61.000,00"}},
        {"V",
         {"PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE", "REPASSE FINANCEIRO RECEBIDO",
          "98.000,00", "61.000,00"}},
        {"XVI", {"PREGÃO PRESENCIAL - 000006/12", "21/03/2012", "MATERIAL DE LIMPEZA", "MATERIAL"}},
    };
    for (const auto &c : casos) {
        const DescritorAnexo &d = *descritorAnexo(QString::fromLatin1(c.numeral));
        const QString pdf = dir->path() + "marco" + d.numeral + ".pdf";
        imprimirAnexoPdf(d, parametrosAnexo(d, 3, 0), pdf);
        const QString texto = simplificado(paginasPdf(pdf).join(' '));
        for (const char *t : c.textos)
            EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << c.numeral << ": " << t << "\n"
                                                              << texto.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Todos, AnexosDemo, ::testing::ValuesIn(todosNumerais()),
                         [](const auto &info) { return info.param.toStdString(); });

// Amounts in words, as the term writes them.
TEST(Anexos, ValorPorExtenso) {
    const std::pair<double, const char *> casos[] = {
        {0, ""},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {1, "um real"},
        {1.01, "um real e um centavo"},
        {2.5, "dois reais e cinquenta centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {1000, "mil reais"},
        {1100, "mil e cem reais"},
        {1234.5, "mil duzentos e trinta e quatro reais e cinquenta centavos"},
        {21000, "vinte e um mil reais"},
        {1000000, "um milhão de reais"},
        {2000000, "dois milhões de reais"},
        {1500000, "um milhão e quinhentos mil reais"},
        {3000000000.0, "três bilhões de reais"},
        {1000001, "um milhão e um reais"},
    };
    for (const auto &[valor, texto] : casos)
        EXPECT_EQ(valorPorExtenso(valor), QString::fromUtf8(texto)) << valor;
}

TEST(Anexos, TagsDoTermo) {
    ValoresTermo v;
    v.saldoCaixa = 1234.5;
    v.saldoCorrente = 0;
    v.saldoTotal = 1234.5;
    v.ano = "2012";
    v.mesNome = "MARÇO";
    EXPECT_EQ(preencherTagsTermo("a <saldocaixa>, b <saldocorrente>.", v),
              "a R$1.234,50 (mil duzentos e trinta e quatro reais e cinquenta centavos), b "
              "R$0,00 ().");
    EXPECT_EQ(preencherTagsTermo("<mes>/<ano> <x>fim", v), "MARÇO/2012 fim");
    EXPECT_EQ(preencherTagsTermo("sem fecho <saldo", v), "sem fecho <saldo");
}

TEST_F(AnexosDemo, TermoDeVerificacaoDeSaldo) {
    const ParametrosAnexo p = parametrosAnexo(descritorTermo(), 3, 1);
    EXPECT_EQ(p.DP, "31.03.2012");
    const QString pdf = dir->path() + "termo.pdf";
    imprimirTermoPdf(p, pdf);
    const QStringList paginas = paginasPdf(pdf);
    ASSERT_FALSE(paginas.isEmpty());
    const QString texto = simplificado(paginas.join(' '));
    const double caixa =
        soma("SELECT SUM(O.CREDI) - SUM(O.DEBIT) FROM ORDCAI O JOIN DESCON D ON D.CONTA = O.CONTA "
             "WHERE D.BALCO LIKE '3111%' AND D.EMPRESA = 1 AND O.DTLAN <= '2012-03-31'");
    const double banco =
        soma("SELECT SUM(O.CREDI) - SUM(O.DEBIT) FROM ORDCAI O JOIN DESCON D ON D.CONTA = O.CONTA "
             "WHERE D.BALCO NOT LIKE '3111%' AND D.EMPRESA = 1 AND O.DTLAN <= '2012-03-31'");
    EXPECT_NE(banco, 0);
    EXPECT_TRUE(texto.contains("Termo de Verificação de Saldo"));
    EXPECT_TRUE(texto.contains("Mês/Ano: 03/2012"));
    EXPECT_TRUE(texto.contains("Por ser verdade, firmamos o presente."));
    for (double v : {caixa, banco, caixa + banco}) {
        const QString esperado = formatNumber(v, "R$,0.00") + " (" + valorPorExtenso(v) + ")";
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n"
                                              << texto.toStdString();
    }
    EXPECT_FALSE(texto.contains("<saldo"));
}

// Anexo II with "Imprimir Somente Contas Analiticas" keeps the financial accounts; Anexo III
// always shows only the budget ones; the balances up to the month are looked up by account.
TEST_F(AnexosDemo, BalancetesFinanceiroEOrcamentario) {
    const DescritorAnexo &ii = *descritorAnexo("II");
    const PipelineSet todas = dadosAnexo(ii, parametrosAnexo(ii, 3, 0));
    const PipelineSet financeiras = dadosAnexo(ii, parametrosAnexo(ii, 3, 0, true));
    const DataPipeline *t = todas.find("AnexoII");
    const DataPipeline *f = financeiras.find("AnexoII");
    const int orcamentarias =
        int(soma("SELECT COUNT(*) FROM CONPLA_TCE_MES A JOIN CONPLA_TCE B ON B.BALCO = A.BALCO "
                 "WHERE A.MES = 3 AND B.GRUPO = 'O'"));
    ASSERT_GT(orcamentarias, 0);
    EXPECT_EQ(f->rowCount(), t->rowCount() - orcamentarias);
    for (int r = 0; r < f->rowCount(); ++r) {
        const QString balco = f->value(r, "BALCO").toString();
        const double ate = soma("SELECT SUM(DEBIT) FROM CONPLA_TCE_MES WHERE MES <= 3 AND MES <> 0 "
                                "AND BALCO = '" +
                                balco + "'");
        double lido = 0;
        parseNumber(f->value(r, "DEBITOATE").toString(), &lido);
        EXPECT_DOUBLE_EQ(lido, ate) << balco.toStdString();
    }
    const DescritorAnexo &iii = *descritorAnexo("III");
    const PipelineSet o = dadosAnexo(iii, parametrosAnexo(iii, 3, 0));
    EXPECT_EQ(o.find("AnexoIII")->rowCount(), orcamentarias);
}
