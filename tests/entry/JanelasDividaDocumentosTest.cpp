// The public-debt, bidder-certificate and document windows driven offscreen: the fields each type
// of debt asks for, the contract or title choice, the bidding process kept in the court's form,
// the court type of the document models, the numbering of the miscellaneous documents and the
// PDF attachments.
#include "EntryFixture.h"
#include "JanelasManuais.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace qorb;

namespace {

// Fixture for the public-debt, certificate, document-parameter and miscellaneous-document windows;
// it adds helpers that step through validations, pick lookup rows and write test files.
struct JanelasDividaDocumentosTest : EntryFixture {
    void TearDown() override {
        // Passing {} clears the PDF chooser a test may have installed, so it does not leak into
        // the next test.
        janelas::definirEscolhaPdf({});
        EntryFixture::TearDown();
    }

    static std::unique_ptr<TFrmManual> janela(const char *classe) {
        auto d = descritorJanela(QString::fromLatin1(classe));
        EXPECT_TRUE(d) << classe;
        return std::make_unique<TFrmManual>(std::move(*d));
    }

    static void sair(QLineEdit *e) { QTest::keyClick(e, Qt::Key_Return); }

    // Clicks near the left edge: a radio button takes clicks on its circle and text only.
    static void clicar(QAbstractButton *b) {
        // An ASSERT here only returns from this helper; the failure is recorded and the caller
        // goes on.
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        // The click lands 6 px from the left edge at half the height, e.g. (6, 10) on a button 20
        // px high.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }

    // Returns the i-th radio button of the group bound to coluna, in findChildren order, or
    // nullptr when the group or that index is missing. In CONTRATOTITULO, index 0 is saved as "1"
    // and index 1 as "2".
    static QRadioButton *opcao(TFrmManual &w, const char *coluna, int i) {
        QGroupBox *g = w.grupo(QString::fromLatin1(coluna));
        if (!g)
            return nullptr;
        const auto r = g->findChildren<QRadioButton *>();
        return i < r.size() ? r[i] : nullptr;
    }

    // Runs acao on the lookup dialog once it is the active modal window; gives up after a while
    // so that a missing dialog fails instead of hanging.
    static void quandoModal(std::function<void(QWidget *)> acao, int tentativas = 12000) {
        // Same polling as the active-debt test: every 10 ms, at most 12000 tries, about 120 s,
        // skipping modal windows that are not a TIPO TFrmLocaliza.
        QTimer::singleShot(10, [acao, tentativas] {
            QWidget *w = QApplication::activeModalWidget();
            if (qobject_cast<TFrmLocaliza *>(w)) {
                acao(w);
                return;
            }
            if (tentativas > 0)
                quandoModal(acao, tentativas - 1);
            else {
                ADD_FAILURE() << "no lookup dialog";
                if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    d->reject();
            }
        });
    }

    // Selects the row of the lookup whose column holds the text.
    static void escolherLinha(TFrmLocaliza &d, const char *coluna, const QString &valor) {
        // Scans the records in order and selects the first whose trimmed column text equals valor.
        for (int r = 0; r < d.dataset().recordCount(); ++r)
            if (d.dataset().value(r, QString::fromLatin1(coluna)).toString().trimmed() == valor) {
                d.grade()->setCurrentIndex(d.modelo()->index(r, 0));
                return;
            }
        // When no row matches, the selection is left as it was and a failure is recorded; the
        // caller still accepts the dialog.
        ADD_FAILURE() << "no row " << valor.toStdString();
    }

    // One field to fill after "Confirmar" refused the row with the message.
    struct Passo {
        const char *mensagem;
        const char *coluna;
        const char *valor;
        // Set for fields that check their code on leaving (TIPOMOEDA, BANCO, CODIF), so Return is
        // pressed after typing.
        bool sairDoCampo = false;
    };

    // Each step: "Confirmar" gives its message with the focus on its field, then the field is
    // filled; at the end the row saves.
    void preencherAteGravar(TFrmManual &w, std::initializer_list<Passo> passos) {
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.mensagem);
            clicar(w.btnConfirma());
            EXPECT_EQ(ultima(), QString::fromUtf8(p.mensagem));
            QLineEdit *e = w.edit(QString::fromLatin1(p.coluna));
            ASSERT_NE(e, nullptr);
            // The refused field must hold the focus.
            EXPECT_EQ(QApplication::focusWidget(), e);
            digitar(e, QString::fromUtf8(p.valor));
            if (p.sairDoCampo)
                sair(e);
            // No lookup may remain open after a step, so every code typed here must be found.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        // After the last step nothing is missing and the row must save.
        clicar(w.btnConfirma());
        EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    }

    void instalarTiposDocumento() {
        // Reads the document types from the 2013 text table in the source tree.
        const RecordDataset t =
            lerTabelaTexto(sourceDir() + "/db/aplic/2013/TIPO_DOCUMENTO_DIVERSO.txt");
        const QString pasta = dir.path() + "aplic/XML TCE/2013/";
        QDir().mkpath(pasta);
        // Writes them as an XML datapacket under the test directory; the documents window lists
        // these types, 12 of them in the test below.
        saveDatapacket(t, pasta + "TIPO_DOCUMENTO_DIVERSO.XML");
    }

    // Writes conteudo to a file in the test directory and returns its path; a failed open is
    // recorded, yet the path is still returned.
    QString arquivo(const QString &nome, const QByteArray &conteudo) const {
        const QString caminho = dir.path() + nome;
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }

    // Minimal bytes that begin with the %PDF header and end with %%EOF, the two marks whose
    // absence the attachment test refuses.
    static QByteArray pdf() { return "%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n"; }
};

} // namespace

TEST_F(JanelasDividaDocumentosTest, TheWindowsAreRegisteredWithTheirHeadingsAndButtons) {
    const struct {
        const char *classe, *cabecalho;
        bool btnAltera, incluir;
    } casos[] = {
        {"TFrmDividaPublica", "Lançamento de Inscrição da Dívida Pública", true, true},
        {"TFrmLicPartCert", "Lançamento de Certidões de Participantes de Licitação", false, true},
        {"TFrmParamDocumento", "Parametrização dos Documentos para Licitação", true, false},
        {"TFrmDocumentosDiversos", "Documentos Diversos", true, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe);
        EXPECT_TRUE(janelasManuaisConstruidas().contains(QString::fromLatin1(c.classe)));
        auto w = janela(c.classe);
        EXPECT_EQ(w->windowTitle(), "TCE - MT");
        EXPECT_EQ(w->lblCabecalho()->text(), QString::fromUtf8(c.cabecalho));
        // The alter button is named BTNALTERA in three windows and BtnAltera in the certificate
        // window.
        EXPECT_EQ(w->btnAltera()->objectName(), c.btnAltera ? "BTNALTERA" : "BtnAltera");
        // TFrmParamDocumento has neither an Incluir nor an Excluir button; it only alters existing
        // rows.
        EXPECT_EQ(w->btnIncluir() != nullptr, c.incluir);
        EXPECT_EQ(w->btnExcluir() != nullptr, c.incluir);
    }
}

TEST_F(JanelasDividaDocumentosTest, ABankLoanAsksForEachFieldOfItsTypeAndNamesItsContract) {
    // Installs the court tables of debt type, currency and bank so that the codes typed below are
    // found.
    for (const char *t : {"TIPO_DIVIDA_PUBLICA", "TIPO_MOEDA", "banco"})
        instalarTabelaTce(t);
    auto w = janela("TFrmDividaPublica");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    EXPECT_EQ(QApplication::focusWidget(), w->edit("TIPO"));
    EXPECT_TRUE(w->grupo("CONTRATOTITULO")->isEnabled());
    // Option 1 of the contract/title choice starts checked, which keeps the contract field and its
    // search button disabled.
    EXPECT_TRUE(opcao(*w, "CONTRATOTITULO", 1)->isChecked());
    EXPECT_FALSE(w->edit("CONTRATO")->isEnabled());
    EXPECT_FALSE(w->botaoPesquisa("CONTRATO")->isEnabled());
    // Four digits, a slash and two digits, blanks shown as '_'; "000212" typed later becomes
    // "0002/12".
    EXPECT_EQ(w->edit("CONTRATO")->inputMask(), "9999/99;_");

    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Entidade Obrigatório!!!");
    digitar(w->edit("EMPRESA"), "1");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Tipo da Dívida Obrigatório!!!");
    // "1" is the court's "01": the lookup does not open, the type's fields are enabled.
    digitar(w->edit("TIPO"), "01");
    sair(w->edit("TIPO"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Type 01 enables the law, document and bank fields and disables the other type, the
    // court-order sequence and the creditor.
    for (const char *c : {"LEI", "DTLEI", "VALORAUTORIZADO", "NUMDOCUMENTO", "BANCO"})
        EXPECT_TRUE(w->edit(c)->isEnabled()) << c;
    for (const char *c : {"OUTRO_TIPO", "SEQPRECATORIO", "CODIF"})
        EXPECT_FALSE(w->edit(c)->isEnabled()) << c;
    EXPECT_FALSE(w->botaoPesquisa("CODIF")->isEnabled());

    // Steps in the window's order for type 01; TIPOMOEDA and BANCO are left with Return so their
    // codes are checked.
    preencherAteGravar(
        *w, {{"Campo \"Lei\" Obrigatório!!!", "LEI", "125"},
             {"Campo \"Data da Lei\" Obrigatório!!!", "DTLEI", "10052011"},
             {"Campo \"Num.Documento\" Obrigatório!!!", "NUMDOCUMENTO", "CT-77"},
             {"Campo \"Tipo Moeda\" Obrigatório!!!", "TIPOMOEDA", "1", true},
             {"Campo \"Valor Autorizado Lei\" Obrigatório!!!", "VALORAUTORIZADO", "1000000"},
             {"Campo \"Valor Contratado\" Obrigatório!!!", "VALORCONTRATADO", "800000,50"},
             {"Campo \"Qtd.Parcela\" Obrigatório!!!", "QTDPARCELA", "120"},
             {"Campo \"Valor Parcela\" Obrigatório!!!", "VALORPARCELA", "6670"},
             {"Campo \"Data da 1ª Parcela\" Obrigatório!!!", "DTPRIMEIRAPARCELA", "10042012"},
             {"Campo \"Banco\" Obrigatório!!!", "BANCO", "001", true},
             {"Campo \"Num.Inicial\" Obrigatório!!!", "NUMINICIAL", "5"},
             {"Campo \"Data da Inscrição\" Obrigatório!!!", "DATAINSC", "05032012"}});
    // "800000,50" typed is stored as "800000.50"; CONTRATOTITULO is "2" because option 1 was kept.
    EXPECT_EQ(lerBanco("SELECT TIPO || '|' || LEI || '|' || NUMDOCUMENTO || '|' || BANCO || '|' "
                       "|| CONTRATOTITULO || '|' || NUMINICIAL || '|' || VALORCONTRATADO FROM "
                       "TCEMT_DIVIDAPUBLICA"),
              "01|125|CT-77|001|2|5|800000.50");

    // Altered into a contract: the contract is asked for; a title again clears it.
    clicar(w->btnAltera());
    // Alter keeps the title option, so the contract field stays disabled until option 0 is
    // clicked.
    EXPECT_FALSE(w->edit("CONTRATO")->isEnabled());
    clicar(opcao(*w, "CONTRATOTITULO", 0));
    EXPECT_TRUE(w->edit("CONTRATO")->isEnabled());
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Contrato\" Obrigatório!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("CONTRATO"));
    // Goes through the mask as "0001/12", which is found, so no lookup opens.
    digitar(w->edit("CONTRATO"), "000112");
    sair(w->edit("CONTRATO"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    clicar(opcao(*w, "CONTRATOTITULO", 1));
    EXPECT_FALSE(w->edit("CONTRATO")->isEnabled());
    // Switching back to title clears the contract value to null, not just the field's enabled
    // state.
    EXPECT_TRUE(w->valor("CONTRATO").isNull());
    clicar(opcao(*w, "CONTRATOTITULO", 0));
    digitar(w->edit("CONTRATO"), "000212");
    // Option 0 with contract "0002/12" saves as CONTRATOTITULO "1".
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT CONTRATOTITULO || '|' || CONTRATO FROM TCEMT_DIVIDAPUBLICA"),
              "1|0002/12");
}

TEST_F(JanelasDividaDocumentosTest, ACourtOrderNeedsItsSequenceAndCreditorButNoLaw) {
    for (const char *t : {"TIPO_DIVIDA_PUBLICA", "TIPO_MOEDA"})
        instalarTabelaTce(t);
    auto w = janela("TFrmDividaPublica");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    // A type the court table lacks opens its lookup; its choice goes into the field.
    digitar(w->edit("TIPO"), "55");
    // The callback checks the lookup's title, then picks the row whose code is 99.
    quandoModal([](QWidget *m) {
        auto *d = qobject_cast<TFrmLocaliza *>(m);
        EXPECT_EQ(d->lblTitulo()->text(), "T.I. TIPO DA DÍVIDA PÚBLICA");
        escolherLinha(*d, "TDVPB_CODIGO", "99");
        d->accept();
    });
    sair(w->edit("TIPO"));
    // The chosen code replaces the typed "55".
    EXPECT_EQ(w->edit("TIPO")->text(), "99");
    ASSERT_TRUE(ativar(*w));
    // Type 99 enables OUTRO_TIPO, whose rule is reported after the law date.
    EXPECT_TRUE(w->edit("OUTRO_TIPO")->isEnabled());
    digitar(w->edit("LEI"), "9");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Data da Lei\" Obrigatório!!!");
    digitar(w->edit("DTLEI"), "01012011");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Outro Tipo da Dívida\" Obrigatório!!!");
    digitar(w->edit("OUTRO_TIPO"), "ACORDO");

    // Type 11: the law fields and the other type are cleared and disabled.
    digitar(w->edit("TIPO"), "11");
    sair(w->edit("TIPO"));
    // Each of these fields is disabled and also cleared to null, including the law and the other
    // type typed before.
    for (const char *c : {"LEI", "DTLEI", "VALORAUTORIZADO", "OUTRO_TIPO", "BANCO"}) {
        EXPECT_FALSE(w->edit(c)->isEnabled()) << c;
        EXPECT_TRUE(w->valor(c).isNull()) << c;
    }
    for (const char *c : {"SEQPRECATORIO", "CODIF", "NUMDOCUMENTO"})
        EXPECT_TRUE(w->edit(c)->isEnabled()) << c;
    // Type 11 asks for the court-order sequence and the creditor instead of the law and bank.
    preencherAteGravar(
        *w,
        {{"Campo \"Num.Documento\" Obrigatório!!!", "NUMDOCUMENTO", "PREC-9/2012"},
         {"Campo \"Tipo Moeda\" Obrigatório!!!", "TIPOMOEDA", "1"},
         {"Campo \"Sequência de Inscrição do Precatório\" Obrigatório!!!", "SEQPRECATORIO", "7"},
         {"Campo \"Valor Contratado\" Obrigatório!!!", "VALORCONTRATADO", "45000"},
         {"Campo \"Qtd.Parcela\" Obrigatório!!!", "QTDPARCELA", "1"},
         {"Campo \"Valor Parcela\" Obrigatório!!!", "VALORPARCELA", "45000"},
         {"Campo \"Data da 1ª Parcela\" Obrigatório!!!", "DTPRIMEIRAPARCELA", "10122012"},
         {"Campo \"Credor\" Obrigatório!!!", "CODIF", "2", true},
         {"Campo \"Num.Inicial\" Obrigatório!!!", "NUMINICIAL", "100"},
         {"Campo \"Data da Inscrição\" Obrigatório!!!", "DATAINSC", "06032012"}});
    // COALESCE turns null into the text 'null', since concatenating a null with || gives null in
    // SQL; CONTRATOTITULO stays "2", the default title option.
    EXPECT_EQ(lerBanco("SELECT TIPO || '|' || COALESCE(LEI, 'null') || '|' || "
                       "COALESCE(OUTRO_TIPO, 'null') || '|' || SEQPRECATORIO || '|' || CODIF || "
                       "'|' || CONTRATOTITULO FROM TCEMT_DIVIDAPUBLICA"),
              "11|null|null|7|2|2");
}

TEST_F(JanelasDividaDocumentosTest, ACertificateKeepsTheBiddingProcessInTheCourtsForm) {
    instalarTabelaTce("TIPO_CERTIDAO");
    // Its PROCLIC has six digits before the slash, the case the certificate must refuse.
    DM().executar("INSERT INTO CADLIC (NUMLIC, PROCLIC, DATAE, LICIT, DISCR) VALUES (2, "
                  "'012345/12', '2012-02-01', 'PREGAO', 'OBRAS')");
    auto w = janela("TFrmLicPartCert");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    // Same court mask as the contract: four digits, slash, two digits.
    EXPECT_EQ(w->edit("CADLIC")->inputMask(), "9999/99;_");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Licitação Obrigatório!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("CADLIC"));
    // A process the accounting does not have: the lookup opens. A process whose number does
    // not fit the court's form is refused there; the other one is taken in that form.
    digitar(w->edit("CADLIC"), "009912");
    int avisos = 0;
    // The callback first picks 012345/12, which is refused with one message while the dialog stays
    // open, then picks 000001/12, which is accepted.
    quandoModal([this, &avisos](QWidget *m) {
        auto *d = qobject_cast<TFrmLocaliza *>(m);
        EXPECT_EQ(d->lblTitulo()->text(), "Listagem de Licitações");
        escolherLinha(*d, "PROCLIC", "012345/12");
        // Counts only the messages shown by the first accept.
        const std::size_t antes = msgs.shown.size();
        d->accept();
        EXPECT_TRUE(d->isVisible());
        avisos = int(msgs.shown.size() - antes);
        // This row is not inserted here, so it comes from the test database already in place.
        escolherLinha(*d, "PROCLIC", "000001/12");
        d->accept();
    });
    sair(w->edit("CADLIC"));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(textos().filter("012345/12"),
              QStringList{"A Licitação 012345/12 não cabe no formato NNNN/AA do Tribunal e não "
                          "pode ser informada na certidão!!!"});
    // "000001/12" is taken in the court's form "0001/12", its two leading zeros dropped.
    EXPECT_EQ(w->edit("CADLIC")->text(), "0001/12");
    ASSERT_TRUE(ativar(*w));
    // Typed in the court's form, the process is found.
    digitar(w->edit("CADLIC"), "000112");
    sair(w->edit("CADLIC"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    preencherAteGravar(*w, {{"Campo Participante Obrigatório!!!", "CODIF", "1", true},
                            {"Campo Nº Certidão Obrigatório!!!", "NUMCERT", "CND-123"},
                            {"Campo Data de Emissão Obrigatório!!!", "DATAEMISSAO", "05012012"},
                            {"Campo Data de Validade Obrigatório!!!", "DATAVALIDADE", "05072012"}});
    EXPECT_EQ(lerBanco("SELECT CADLIC || '|' || CODIF || '|' || NUMCERT FROM TCEMT_LICPARTCERT"),
              "0001/12|1|CND-123");
    // The saved certificate got a positive CODIGO.
    EXPECT_GT(w->dataset().value(0, "CODIGO").toInt(), 0);
}

TEST_F(JanelasDividaDocumentosTest, ABiddingProcessFitsTheCourtsFormOnlyWithTwoLeadingZeros) {
    const struct {
        const char *processo, *tribunal;
    } casos[] = {{"000123/12", "0123/12"}, {"009999/11", "9999/11"}, {"012345/12", ""},
                 {"0123/12", ""},          {"00123/12", ""},         {"", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(janelas::licitacaoDoTribunal(c.processo), c.tribunal) << c.processo;
}

TEST_F(JanelasDividaDocumentosTest, ADocumentModelStoresTheCourtTypeChosenOrNone) {
    // Installs the court's list of document types shown in CODIGO_TCE.
    instalarTabelaTce("PROC_LICIT_TIPO_DOCUMENTO");
    DM().executar("INSERT INTO MODELO_RTF (CODIGO, TITULO) VALUES (10, 'EDITAL')");
    // Model 10 starts without a court type, model 11 with type 2.
    DM().executar("INSERT INTO MODELO_RTF (CODIGO, TITULO, CODIGO_TCE) VALUES (11, 'ATA', 2)");
    auto w = janela("TFrmParamDocumento");
    ASSERT_TRUE(ativar(*w));
    QComboBox *l = w->lista("CODIGO_TCE");
    ASSERT_NE(l, nullptr);
    // 16 entries; index 0 is "00 - Nenhum" and index 3 is "03", the code shown before the dash.
    ASSERT_EQ(l->count(), 16);
    EXPECT_EQ(l->itemText(0), "00 - Nenhum (Deixar vazio)");
    EXPECT_EQ(l->itemText(3), "03 - TERMO DE REFERÊNCIA OU PROJETO BÁSICO");
    // -1: no entry is selected before a row is altered.
    EXPECT_EQ(l->currentIndex(), -1);
    EXPECT_EQ(w->modelo()->columnCount(), 3);
    // Titled by the field's label, not the column's name.
    EXPECT_EQ(w->modelo()->headerData(1, Qt::Horizontal).toString(), "Código de Documento do TCE");

    const struct {
        int codigo, item;
        const char *gravado;
    } casos[] = {{10, 3, "3"}, {11, 0, ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        // locate makes the model with this CODIGO the current row before Alter.
        ASSERT_TRUE(w->dataset().locate("CODIGO", QString::number(c.codigo)));
        clicar(w->btnAltera());
        // Altering puts the focus on the list, while the model's code and title cannot be edited.
        EXPECT_EQ(QApplication::focusWidget(), l);
        EXPECT_FALSE(w->edit("CODIGO")->isEnabled());
        EXPECT_FALSE(w->edit("TITULO")->isEnabled());
        l->setCurrentIndex(c.item);
        clicar(w->btnConfirma());
        EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
        // CAST makes the integer concatenable and COALESCE turns a null type into ''; the title
        // stays as inserted.
        EXPECT_EQ(lerBanco("SELECT COALESCE(CAST(CODIGO_TCE AS VARCHAR(5)), '') || '|' || TITULO "
                           "FROM MODELO_RTF WHERE CODIGO = ?",
                           {c.codigo}),
                  QString::fromLatin1(c.gravado) + "|" + (c.codigo == 10 ? "EDITAL" : "ATA"));
    }
}

TEST_F(JanelasDividaDocumentosTest, MiscellaneousDocumentsNumberTheirOwnCodes) {
    instalarTiposDocumento();
    // "RREO_201201_1.pdf" has 17 characters, within the 19 allowed.
    const QString anexo = arquivo("RREO_201201_1.pdf", pdf());
    // The chooser returns that path directly, so clicking the attach button opens no dialog.
    janelas::definirEscolhaPdf([anexo](QWidget *) { return anexo; });
    auto w = janela("TFrmDocumentosDiversos");
    ASSERT_TRUE(ativar(*w));
    QComboBox *tipos = w->lista("TDD_CODIGO");
    // The 12 types installed from the text table.
    ASSERT_EQ(tipos->count(), 12);
    EXPECT_EQ(tipos->itemText(0).toStdString(),
              "001 - RELATÓRIO RESUMIDO DA EXECUÇÃO ORÇAMENTÁRIA PUBLICADO");
    // Attaching is disabled while the window is only browsing.
    EXPECT_FALSE(w->botao("BtnAnexarPdf")->isEnabled());

    // The first document of an empty table is 1.
    clicar(w->btnIncluir());
    // On an empty table the new code is 1, and the field is read-only.
    EXPECT_EQ(w->edit("CODIGO")->text(), "1");
    EXPECT_FALSE(w->edit("CODIGO")->isEnabled());
    // New rows start as MENSAL, which keeps DATA_TEMP disabled.
    EXPECT_EQ(w->lista("TIPO")->currentText(), "MENSAL");
    EXPECT_FALSE(w->edit("DATA_TEMP")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->edit("DD_NUMERO"));
    EXPECT_EQ(tipos->currentIndex(), -1);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Nome do Arquivo PDF\" Obrigatório!!!");
    clicar(w->botao("BtnAnexarPdf"));
    // Only the file name goes into the field, not the full path.
    EXPECT_EQ(w->edit("DD_NOMEARQPDF")->text(), "RREO_201201_1.pdf");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Nº Sequencial do Documento\" Obrigatório!!!");
    digitar(w->edit("DD_NUMERO"), "1");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Tipo de Documento\" Obrigatório!!!");
    EXPECT_EQ(QApplication::focusWidget(), tipos);
    // Entry 1 is saved as TDD_CODIGO 2; entry 0, used later, is saved as 1.
    tipos->setCurrentIndex(1);
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Exercicio\" Obrigatório!!!");
    digitar(w->edit("DD_EXERCICIO"), "2012");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo \"Mes Competência\" Obrigatório!!!");
    digitar(w->edit("DD_MESCOMPETENCIA"), "1");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    EXPECT_EQ(lerBanco("SELECT CODIGO || '|' || DD_NOMEARQPDF || '|' || DD_NUMERO || '|' || "
                       "TDD_CODIGO || '|' || DD_EXERCICIO || '|' || DD_MESCOMPETENCIA || '|' || "
                       "TIPO FROM TCEMT_DOCDIVERSOS"),
              "1|RREO_201201_1.pdf|1|2|2012|1|MENSAL");

    // The next one follows the highest code, whoever wrote it.
    DM().executar("INSERT INTO TCEMT_DOCDIVERSOS (CODIGO, DD_NUMERO, DD_EXERCICIO, "
                  "DD_MESCOMPETENCIA, TIPO) VALUES (10, '9', '2012', 2, 'MENSAL')");
    clicar(w->btnIncluir());
    // The row inserted with CODIGO 10 is the highest, so the next code is 10 + 1 = 11.
    EXPECT_EQ(w->edit("CODIGO")->text(), "11");
    // A tempestive document takes its date; a monthly one keeps none.
    w->lista("TIPO")->setCurrentIndex(1);
    EXPECT_TRUE(w->edit("DATA_TEMP")->isEnabled());
    digitar(w->edit("DATA_TEMP"), "15032012");
    w->lista("TIPO")->setCurrentIndex(0);
    EXPECT_FALSE(w->edit("DATA_TEMP")->isEnabled());
    // Switching back to MENSAL clears the date to null.
    EXPECT_TRUE(w->valor("DATA_TEMP").isNull());
    w->lista("TIPO")->setCurrentIndex(1);
    digitar(w->edit("DATA_TEMP"), "15032012");
    clicar(w->botao("BtnAnexarPdf"));
    digitar(w->edit("DD_NUMERO"), "2");
    tipos->setCurrentIndex(0);
    digitar(w->edit("DD_EXERCICIO"), "2012");
    digitar(w->edit("DD_MESCOMPETENCIA"), "3");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    // "15032012" typed is stored as the date 2012-03-15.
    EXPECT_EQ(lerBanco("SELECT TDD_CODIGO || '|' || TIPO || '|' || DATA_TEMP FROM "
                       "TCEMT_DOCDIVERSOS WHERE CODIGO = 11"),
              "1|TEMPESTIVO|2012-03-15");
}

TEST_F(JanelasDividaDocumentosTest, AnAttachmentMustBeARealPdfWhoseNameFits) {
    instalarTiposDocumento();
    auto w = janela("TFrmDocumentosDiversos");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    const struct {
        QString caminho;
        const char *problema;
    } recusados[] = {
        {dir.path() + "FALTA_201201_1.pdf", "não encontrado"},
        {arquivo("VAZIO_201201_1.pdf", {}), "vazio"},
        {arquivo("TEXTO_201201_1.pdf", "apenas texto\n"), "não é um arquivo PDF"},
        {arquivo("CORTE_201201_1.pdf", "%PDF-1.4\n1 0 obj\n"), "incompleto (sem o fim do PDF)"},
    };
    for (const auto &r : recusados) {
        SCOPED_TRACE(r.caminho.toStdString());
        // A refused file returns false with a message naming the problem and the path, and leaves
        // the name field empty.
        EXPECT_FALSE(janelas::anexarPdf(*w, r.caminho));
        EXPECT_EQ(ultima(), QStringLiteral("Arquivo PDF não aceito (") +
                                QString::fromUtf8(r.problema) + "): " + r.caminho + "!!!");
        EXPECT_TRUE(w->edit("DD_NOMEARQPDF")->text().isEmpty());
    }
    // "NOME_LONGO_201201_12.pdf" has 24 characters, over the 19 allowed, though its content is a
    // valid PDF.
    const QString longo = arquivo("NOME_LONGO_201201_12.pdf", pdf());
    EXPECT_FALSE(janelas::anexarPdf(*w, longo));
    EXPECT_EQ(ultima(), "O Nome do Arquivo PDF deve ter no máximo 19 caracteres: "
                        "NOME_LONGO_201201_12.pdf!!!");
    // "RGF_201201_1.pdf", 16 characters, is accepted.
    EXPECT_TRUE(janelas::anexarPdf(*w, arquivo("RGF_201201_1.pdf", pdf())));
    EXPECT_EQ(w->edit("DD_NOMEARQPDF")->text(), "RGF_201201_1.pdf");
    // A dialog closed without a file changes nothing.
    janelas::definirEscolhaPdf([](QWidget *) { return QString(); });
    const std::size_t antes = msgs.shown.size();
    clicar(w->botao("BtnAnexarPdf"));
    // No message is shown and the name already attached stays.
    EXPECT_EQ(msgs.shown.size(), antes);
    EXPECT_EQ(w->edit("DD_NOMEARQPDF")->text(), "RGF_201201_1.pdf");
}
