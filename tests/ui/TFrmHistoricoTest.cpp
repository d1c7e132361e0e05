// The history window: entries listed newest first, the comparison of one entry with the one
// before it naming the changed record, the sent mark, the log one click away.
#include "TFrmHistorico.h"
#include "Historico.h"
#include "TFrmAplic.h"
#include "TempDir.h"
#include "UiFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "Datapacket.h"
#include "LogErros.h"

using namespace qorb;

namespace {

// A run's output folder: MENSAL/ORGAO.XML (two bodies, the second named nome2) and its manifest.
void saidaDeUmaGeracao(const TempDir &d, const QString &nome2) {
    QDir().mkpath(d.path() + "saida/MENSAL");
    RecordDataset ds;
    ds.setFields({{"ORG_Codigo", FieldKind::String, 2}, {"ORG_Nome", FieldKind::String, 120}});
    ds.setValue(ds.appendRow(), 0, "01");
    ds.setValue(0, 1, "GABINETE");
    ds.setValue(ds.appendRow(), 0, "02");
    ds.setValue(1, 1, nome2);
    saveDatapacket(ds, d.path() + "saida/MENSAL/ORGAO.XML");
    const QByteArray xml = d.read("saida/MENSAL/ORGAO.XML");
    const QJsonObject m{
        {"arquivos",
         QJsonArray{QJsonObject{
             {"arquivo", "MENSAL/ORGAO.XML"},
             {"sha256", QString::fromLatin1(
                            QCryptographicHash::hash(xml, QCryptographicHash::Sha256).toHex())}}}}};
    d.write("saida/MANIFESTO.JSON", QJsonDocument(m).toJson());
    RecordDataset log;
    log.setFields(camposLogErros());
    saveDatapacket(log, d.path() + "LOG_ERROS.XML");
}

DadosExecucao dados(const TempDir &d, const QDateTime &quando) {
    DadosExecucao e;
    e.pastaSaida = d.path() + "saida/";
    e.logErros = d.path() + "LOG_ERROS.XML";
    e.entidade = 1;
    e.tipos = {"MENSAL"};
    e.mes = 3;
    e.resultado = "sucesso";
    e.momento = quando;
    return e;
}

} // namespace

TEST(TFrmHistorico, ListaComparaMarcaEMostraOLog) {
    TempDir d;
    const QString pasta = d.path() + "HISTORICO";
    const QDateTime t0(QDate(2012, 4, 10), QTime(10, 0, 0));
    saidaDeUmaGeracao(d, "EDUCACAO");
    registrarNoHistorico(pasta, dados(d, t0));
    saidaDeUmaGeracao(d, "EDUCAÇÃO E CULTURA");
    const EntradaHistorico nova = registrarNoHistorico(pasta, dados(d, t0.addDays(1)));

    RegistroGeradores geradores;
    OpcoesGeracao modelo;
    TFrmHistorico w(geradores, modelo, nullptr, pasta);
    std::vector<QWidget *> mostradas;
    w.mostrar = [&](QWidget *j) { mostradas.push_back(j); };
    w.show();
    QTableWidget *g = w.grade();
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, 10)->text(), nova.nome); // newest first

    // One entry: compared with the one before it of the same entity, type and month.
    g->selectRow(0);
    w.findChild<QPushButton *>("BtnComparar")->click();
    ASSERT_EQ(mostradas.size(), 1u);
    const QString texto = mostradas.back()->findChild<QPlainTextEdit *>("Texto")->toPlainText();
    EXPECT_TRUE(texto.contains("MENSAL/ORGAO.XML: alterado")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ORG_Codigo=02")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("\"EDUCACAO\" -> \"EDUCAÇÃO E CULTURA\"")) << texto.toStdString();

    // Marked as sent, in the grid and in the history.
    w.findChild<QPushButton *>("BtnEnviada")->click();
    EXPECT_EQ(g->item(0, 8)->text(), "SIM");
    EXPECT_TRUE(lerEntradaHistorico(pasta, nova.nome).enviada);

    // The log one click away.
    g->selectRow(1);
    w.findChild<QPushButton *>("BtnVerLog")->click();
    ASSERT_EQ(mostradas.size(), 2u);
    EXPECT_NE(mostradas.back()->findChild<QTableView *>("GradeLog"), nullptr);
    for (QWidget *j : mostradas)
        delete j;

    // The year's page: one row per month, nothing checked yet.
    EXPECT_EQ(w.gradeAno()->rowCount(), 12);
    EXPECT_EQ(w.gradeAno()->item(2, 0)->text(), "03");
}

TEST_F(UiTest, AJanelaDoGeradorAbreOHistorico) {
    TFrmAplic w;
    auto *b = w.findChild<QPushButton *>("BtnHistorico");
    ASSERT_NE(b, nullptr);
    b->click();
    TFrmHistorico *h = w.findChild<TFrmHistorico *>();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    h->close();
}
