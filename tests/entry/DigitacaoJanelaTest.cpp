// What an accountant types into the manual-entry windows, driven offscreen: a date that does not
// exist, a stored value outside a window's list, one of two identical rows, amounts as the grid
// shows them, the grid's titles and widths, the spouse's CPF and the month of competence.
#include "EntryFixture.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace qorb;

namespace {

struct DigitacaoJanelaTest : EntryFixture {
    // Builds the window from its class's descriptor, which is moved into TFrmManual.
    static std::unique_ptr<TFrmManual> janela(const char *classe) {
        auto d = descritorJanela(QString::fromLatin1(classe));
        EXPECT_TRUE(d);
        return std::make_unique<TFrmManual>(std::move(*d));
    }
    // Reads a single-value query as an integer, for row counts.
    static int contar(const QString &sql) { return lerBanco(sql).toInt(); }
};

} // namespace

TEST_F(DigitacaoJanelaTest, AnImpossibleDateIsRefusedOnceByConfirmarAndNeverStored) {
    auto w = janela("TFrmConsorcio");
    // The window must activate before any click, and the ASSERT stops the case otherwise.
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    digitar(w->edit("EMPRESA"), "1");
    const std::size_t antes = msgs.shown.size();
    // Eight digits are typed, and the mask supplies the slashes, as the next check shows.
    digitar(w->edit("DATAINICIO"), "31022012");
    // No message while typing; the box keeps what was typed and the row nothing.
    EXPECT_EQ(msgs.shown.size(), antes);
    EXPECT_EQ(w->edit("DATAINICIO")->text(), "31/02/2012");
    // An impossible date gives the row no value, yet the box keeps the text so it can be seen and
    // corrected.
    EXPECT_TRUE(w->valor("DATAINICIO").isNull());
    digitar(w->edit("DATAFIM"), "31122012");
    digitar(w->edit("CODIGOMUNICIPIO"), "510340");
    // The date is checked only on confirm: one warning, naming the field's label and the text
    // typed.
    clicar(w->btnConfirma());
    ASSERT_EQ(msgs.shown.size(), antes + 1);
    EXPECT_EQ(ultima(), "Campo Data Inicio inválido: '31/02/2012' não é uma data válida!!!");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Warning);
    // Focus returns to the bad box and the window stays in edit mode, with nothing inserted.
    EXPECT_EQ(QApplication::focusWidget(), w->edit("DATAINICIO"));
    EXPECT_TRUE(w->emEdicao());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TCEMT_CONSORCIO"), 0);

    // The keys that follow go in: the day corrected, the date is stored.
    QLineEdit *data = w->edit("DATAINICIO");
    // home(false) puts the cursor at the start without selecting, so the two digits typed replace
    // the 31 in place instead of being inserted before it.
    data->home(false);
    QTest::keyClicks(data, "28");
    EXPECT_EQ(data->text(), "28/02/2012");
    // texto reads the window's value for the column, which now matches the box.
    EXPECT_EQ(w->texto("DATAINICIO"), "28/02/2012");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
    // Dates come back from the database as day/month/year.
    EXPECT_EQ(lerBanco("SELECT DATAINICIO FROM TCEMT_CONSORCIO"), "28/02/2012");

    // Altering: the impossible date is refused the same way and the stored one stays.
    clicar(w->btnAltera());
    // 30 February 2013 does not exist either.
    digitar(w->edit("DATAFIM"), "30022013");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Campo Data Fim inválido: '30/02/2013' não é uma data válida!!!");
    EXPECT_TRUE(w->emEdicao());
    // Closing abandons the edit.
    clicar(w->btnFechar());
    EXPECT_EQ(lerBanco("SELECT DATAFIM FROM TCEMT_CONSORCIO"), "31/12/2012");
    // After closing, the box shows the stored date again, not the refused text.
    EXPECT_EQ(w->edit("DATAFIM")->text(), "31/12/2012");
}

TEST_F(DigitacaoJanelaTest, AStoredValueOutsideTheListIsShownAndKeptUnlessAnotherIsChosen) {
    struct Caso {
        const char *classe;
        const char *insercao;
        const char *coluna;   // the list
        const char *alterada; // a box altered meanwhile, and its new text
        const char *texto;
        const char *outro; // an item of the list chosen at last
        const char *consulta;
    };
    // Each case inserts a row whose list column holds a value outside the window's items, then
    // alters another box, then picks a real item.
    const Caso casos[] = {
        {"TFrmConselho",
         "INSERT INTO TCEMT_CONSMUNIC (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, LEI_NUMERO, "
         "ANOLEI) VALUES (1, '03-Saúde', '01-Deliberativo', '2012-03-06', 1031, '2005')",
         "TIPO_CONSELHO", "LEI_NUMERO", "1032", "04-Saúde",
         "SELECT TIPO_CONSELHO || '|' || NATUREZA || '|' || LEI_NUMERO FROM TCEMT_CONSMUNIC"},
        {"TFrmConselhoReuniao",
         "INSERT INTO TCEMT_CONSREUNIAO (EMPRESA, TIPO_CONSELHO, NATUREZA, DATAINICIO, "
         "DATAREUNIAO, TIPOREUNIAO) VALUES (1, '04-Saúde', '04-Deliberativo', '2012-03-06', "
         "'2012-03-20', '1-Ordinária')",
         "TIPOREUNIAO", "DATAREUNIAO", "21032012", "2-Ordinárias",
         "SELECT TIPOREUNIAO || '|' || DATAREUNIAO FROM TCEMT_CONSREUNIAO"},
        {"TFrmPrevContribuicao",
         "INSERT INTO TCEMT_PREVCONTRIBUICAO (EMPRESA, TIPOCONTRIBUICAO, LEI_NUMERO, ANOLEI, "
         "ALIQUOTA) VALUES (1, '1-Servidor', 1032, '2006', 11)",
         "TIPOCONTRIBUICAO", "ALIQUOTA", "12", "2-Servidor",
         "SELECT TIPOCONTRIBUICAO || '|' || ALIQUOTA FROM TCEMT_PREVCONTRIBUICAO"},
        {"TFrmAnexo",
         "INSERT INTO TCEMT_LRF_ANEXOS (EMPRESA, LRFPA_EXERCICIO, LRFPA_TIPO, LRFPA_PERIODO, "
         "LRFPA_PERIODICIDADE, LRFPA_DATA, LRFPA_VEICCOMUNICACAO) VALUES (1, '2012', 'RREO', '1', "
         "'Bimestral', '2012-03-30', 'DIARIO OFICIAL')",
         "LRFPA_PERIODICIDADE", "LRFPA_VEICCOMUNICACAO", "JORNAL", "Semestral",
         "SELECT LRFPA_PERIODICIDADE || '|' || LRFPA_VEICCOMUNICACAO FROM TCEMT_LRF_ANEXOS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        DM().executar(QString::fromUtf8(c.insercao));
        // The row as read, with its fields joined by '|'; section 0 is the list column.
        const QString antes = lerBanco(QString::fromUtf8(c.consulta));
        const QString guardado = antes.section('|', 0, 0);
        auto w = janela(c.classe);
        ASSERT_TRUE(ativar(*w));
        QComboBox *lista = w->lista(c.coluna);
        ASSERT_NE(lista, nullptr);
        // On opening, the list shows the stored value even though it is not one of its items.
        EXPECT_EQ(lista->currentText(), guardado);
        // This count includes the entry added for the stored value.
        const int itens = lista->count();

        clicar(w->btnAltera());
        // Entering alter mode leaves the stored value selected.
        EXPECT_EQ(lista->currentText(), guardado);
        digitar(w->edit(c.alterada), QString::fromUtf8(c.texto));
        clicar(w->btnConfirma());
        EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
        const QString depois = lerBanco(QString::fromUtf8(c.consulta));
        // Altering another box writes the row back with the list column unchanged, while the
        // joined row as a whole differs.
        EXPECT_EQ(depois.section('|', 0, 0), guardado);
        EXPECT_NE(depois, antes);

        // Another item chosen replaces it; the stored value's own item then goes.
        clicar(w->btnAltera());
        // findText gives the index of the chosen item, and selecting it replaces the stored value.
        lista->setCurrentIndex(lista->findText(QString::fromUtf8(c.outro)));
        clicar(w->btnConfirma());
        EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
        EXPECT_EQ(lerBanco(QString::fromUtf8(c.consulta)).section('|', 0, 0),
                  QString::fromUtf8(c.outro));
        // Read again, the list holds only its own items.
        w->FormShow();
        // Read again, the list has one entry fewer and none for the old value, which shows that
        // entry existed only for the stored value.
        EXPECT_EQ(lista->currentText(), QString::fromUtf8(c.outro));
        EXPECT_EQ(lista->count(), itens - 1);
        EXPECT_EQ(lista->findText(guardado), -1);
    }
}

TEST_F(DigitacaoJanelaTest, OneOfTwoIdenticalRowsIsDeletedAndTheOtherStays) {
    // (Altering one of them: TFrmManualTest.RowsWithoutAKeyAreFoundByAllTheirValues.)
    for (int i = 0; i < 2; ++i)
        DM().executar("INSERT INTO TCEMT_CONSORCIO (EMPRESA, CODIGOMUNICIPIO, DATAINICIO) "
                      "VALUES (1, '510340', '2011-01-01')");
    // Two rows with every column equal exist before the window opens.
    auto w = janela("TFrmConsorcio");
    ASSERT_TRUE(ativar(*w));
    ASSERT_EQ(w->dataset().recordCount(), 2);
    // The answer to the delete confirmation, queued once per click.
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    // Only one of the identical rows goes, and the dataset drops to one row as well.
    EXPECT_EQ(ultima(), "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TCEMT_CONSORCIO"), 1);
    EXPECT_EQ(w->dataset().recordCount(), 1);
    msgs.answers = {MsgButton::Yes};
    clicar(w->btnExcluir());
    EXPECT_EQ(ultima(), "Registro Excluído com Sucesso!!!");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TCEMT_CONSORCIO"), 0);
}

TEST_F(DigitacaoJanelaTest, AmountsShowAsInTheGridAndTakeTypedInput) {
    // Stored as 1500.5; both the box and the grid show two decimals, with a dot for thousands and
    // a comma for decimals.
    DM().executar("INSERT INTO TCEMT_PREVDESPESA (EMPRESA, TIPODESPESA, MES, VALOR) "
                  "VALUES (1, '01-Proventos', '03-Março', 1500.5)");
    auto w = janela("TFrmPrevDespesa");
    ASSERT_TRUE(ativar(*w));
    EXPECT_EQ(w->edit("VALOR")->text(), "1.500,50");
    // Maps a field name to its grid column, which is checked as non-negative before use.
    const int coluna = w->modelo()->colunaDoCampo("VALOR");
    ASSERT_GE(coluna, 0);
    EXPECT_EQ(w->modelo()->index(0, coluna).data().toString(), "1.500,50");
    // Titles from the fields' labels, and room for a value of each column.
    EXPECT_EQ(w->modelo()->headerData(coluna, Qt::Horizontal).toString(), "Valor");
    EXPECT_EQ(w->modelo()->headerData(w->modelo()->colunaDoCampo("TIPODESPESA"), Qt::Horizontal),
              "Tipo de Despesa");
    EXPECT_EQ(w->modelo()->headerData(w->modelo()->colunaDoCampo("EMPRESA"), Qt::Horizontal),
              "Entidade");
    EXPECT_GE(w->grade()->columnWidth(w->modelo()->colunaDoCampo("TIPODESPESA")), 8 * 30);

    // The text typed stays in the box as typed. The database returns it without thousands dots and
    // without padded decimals, so "2.345,6" comes back as 2345,6.
    const struct {
        const char *digitado;
        const char *gravado;
    } casos[] = {{"2.345,6", "2345,6"}, {"1500", "1500"}, {"1.234.567,89", "1234567,89"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        // Each case is a full alter-and-confirm cycle on the same row.
        clicar(w->btnAltera());
        digitar(w->edit("VALOR"), c.digitado);
        EXPECT_EQ(w->edit("VALOR")->text(), c.digitado);
        clicar(w->btnConfirma());
        EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");
        EXPECT_EQ(lerBanco("SELECT VALOR FROM TCEMT_PREVDESPESA"), c.gravado);
    }
    // The last case's value is what the box shows after the loop, in grid format.
    EXPECT_EQ(w->edit("VALOR")->text(), "1.234.567,89");
}

TEST_F(DigitacaoJanelaTest, ASpouseCpfAndAMonthOfCompetenceAreChecked) {
    auto w = janela("TFrmCadResp");
    ASSERT_TRUE(ativar(*w));
    clicar(w->btnIncluir());
    // Fills every box of the person form. Since the second confirm succeeds after only the CPF
    // changes, the spouse's CPF is the only value refused.
    for (const auto &[coluna, texto] :
         std::vector<std::pair<const char *, const char *>>{{"PESS_MATRICULA", "0009"},
                                                            {"NOME", "CARLOS"},
                                                            {"RG", "99"},
                                                            {"CONJUGUE", "RITA"},
                                                            {"CPFCONJUGUE", "11144477736"},
                                                            {"NOMEMAE", "MAE"},
                                                            {"ENDERECO", "RUA A"},
                                                            {"BAIRRO", "CENTRO"},
                                                            {"CEP", "78000000"},
                                                            {"FONE", "6633334444"},
                                                            {"CELULAR", "6699998888"},
                                                            {"EMAIL", "a@b.c"}})
        digitar(w->edit(coluna), QString::fromLatin1(texto));
    clicar(w->btnConfirma());
    // The spouse's CPF is refused by its label, focus goes to its box, and no row for 0009 is
    // written.
    EXPECT_EQ(ultima(), "Campo \"CPF do Conjugue\" Inválido!!!");
    EXPECT_EQ(QApplication::focusWidget(), w->edit("CPFCONJUGUE"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TCEMT_RESP WHERE PESS_MATRICULA = '0009'"), 0);
    // Only the last digit differs; this CPF is accepted and the row is stored.
    digitar(w->edit("CPFCONJUGUE"), "11144477735");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Registro Gravado com Sucesso!!!");

    auto d = janela("TFrmDocumentosDiversos");
    ASSERT_TRUE(ativar(*d));
    clicar(d->btnIncluir());
    // definir sets values directly, without typing in a box, for the PDF file name and the
    // document type code.
    d->definir("DD_NOMEARQPDF", "DOCDIV_201203_1.PDF");
    d->definir("TDD_CODIGO", 1);
    digitar(d->edit("DD_NUMERO"), "1");
    digitar(d->edit("DD_EXERCICIO"), "2012");
    // Month 13 and month 0 are both refused, and each refusal leaves the window in edit mode.
    for (const char *mes : {"13", "0"}) {
        digitar(d->edit("DD_MESCOMPETENCIA"), mes);
        clicar(d->btnConfirma());
        EXPECT_EQ(ultima(), "Campo \"Mes Competência\" Inválido!!!") << mes;
        EXPECT_TRUE(d->emEdicao());
    }
    // Neither attempt stored anything.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TCEMT_DOCDIVERSOS"), 0);
}
