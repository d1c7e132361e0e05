// The budget units' laws typed in the grid of TFrmUnidOrc: only the units of the budget's own
// expenditure lines, the law and date columns open to input while altering, a date typed in part
// named at "Confirmar", the save in one transaction, a cancel, and a row changed elsewhere.
#include "EntryFixture.h"
#include "TFrmManual.h"
#include "TabelaJanelas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace qorb;

namespace {

// The budget units: two used by expenditure lines of the budget, one only by an extra-budgetary
// line and one by none.
struct UnidOrcTest : EntryFixture {
    void SetUp() override {
        EntryFixture::SetUp();
        for (const char *sql : {
                 "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0201001', 'GABINETE DO PREFEITO')",
                 "INSERT INTO TABUNIDADE (CODLO, NOME, LEI_NUMERO, DT_LEI) "
                 "VALUES ('0202001', 'SECRETARIA DE FINANÇAS', 30, '2005-02-01')",
                 "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0301001', 'FUNDO EXTRA')",
                 "INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('0999001', 'SEM DOTAÇÃO')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, TIPO, EXTRA, BALCO, DOTAC) "
                 "VALUES (4, 1, '0202001', 'EF', 'N', '3211000000', 5)",
                 "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, TIPO, EXTRA, BALCO, DOTAC) "
                 "VALUES (5, 1, '0301001', 'EF', 'S', '2188000000', 5)",
             })
            DM().executar(QString::fromUtf8(sql));
    }

    // Opens the cell's editor, types into it and, unless told otherwise, ends it with Enter.
    static void celula(TFrmManual &w, int linha, int coluna, const QString &texto,
                       bool encerrar = true) {
        const QModelIndex i = w.modelo()->index(linha, coluna);
        w.grade()->setCurrentIndex(i);
        w.grade()->edit(i);
        auto *e = qobject_cast<QLineEdit *>(w.grade()->indexWidget(i));
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        e->home(false);
        QTest::keyClicks(e, texto);
        if (encerrar) {
            QTest::keyClick(e, Qt::Key_Return);
            // The view stores a cell's value once the key is handled.
            QCoreApplication::processEvents();
        }
    }

    static std::unique_ptr<TFrmManual> janela() {
        auto d = descritorJanela(QStringLiteral("TFrmUnidOrc"));
        EXPECT_TRUE(d);
        return std::make_unique<TFrmManual>(std::move(*d));
    }

    static bool editavel(TFrmManual &w, int coluna) {
        return w.modelo()->flags(w.modelo()->index(0, coluna)) & Qt::ItemIsEditable;
    }

    // Law and date of a unit as stored.
    static QString lei(const char *codlo) {
        return lerBanco("SELECT COALESCE(CAST(LEI_NUMERO AS VARCHAR(10)), '-') || '|' || "
                        "COALESCE(CAST(DT_LEI AS VARCHAR(10)), '-') || '|' || NOME FROM "
                        "TABUNIDADE WHERE CODLO = ?",
                        {QString::fromLatin1(codlo)});
    }
};

// A second workstation on the same database.
struct OutraEstacao {
    TDM dm;
    OutraEstacao() { dm.conectar(DM().banco()); }
    void executar(const QString &sql) { dm.executar(sql); }
};

} // namespace

TEST_F(UnidOrcTest, TheLawsOfTheBudgetUnitsAreTypedInTheGrid) {
    auto w = janela();
    ASSERT_TRUE(ativar(*w));
    EXPECT_EQ(w->lblCabecalho()->text(), "Lei de Inclusão das Unidades Orçamentárias");
    EXPECT_EQ(w->btnIncluir(), nullptr);
    EXPECT_EQ(w->btnExcluir(), nullptr);
    ASSERT_NE(w->btnAltera(), nullptr);
    EXPECT_FALSE(w->findChild<QWidget *>("PainelCampos")->isVisible());
    QStringList titulos;
    for (int i = 0; i < w->modelo()->columnCount(); ++i)
        titulos << w->modelo()->headerData(i, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"Unid.Orçam.", "Nome", "Lei", "Data da Lei"}));
    // Only the units of the budget's own expenditure lines.
    ASSERT_EQ(w->dataset().recordCount(), 2);
    EXPECT_EQ(w->dataset().text(0, "CODLO"), "0201001");
    EXPECT_EQ(w->dataset().text(1, "CODLO"), "0202001");
    // Browsing, the grid takes no input.
    EXPECT_TRUE(w->grade()->isEnabled());
    EXPECT_FALSE(editavel(*w, 2));
    EXPECT_EQ(w->grade()->selectionBehavior(), QAbstractItemView::SelectRows);

    clicar(w->btnAltera());
    EXPECT_TRUE(w->emEdicao());
    EXPECT_TRUE(w->grade()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->grade());
    EXPECT_EQ(w->grade()->selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(w->btnFechar()->text(), "Cancela&r");
    EXPECT_FALSE(w->btnAltera()->isEnabled());
    // The unit and its name are the accounting's; the law and its date are typed.
    EXPECT_FALSE(editavel(*w, 0));
    EXPECT_FALSE(editavel(*w, 1));
    EXPECT_TRUE(editavel(*w, 2));
    EXPECT_TRUE(editavel(*w, 3));
    celula(*w, 0, 2, "45");
    celula(*w, 0, 3, "10052011");
    EXPECT_EQ(w->dataset().text(0, "DT_LEI"), "10/05/2011");
    // Letters never go into the law number.
    celula(*w, 1, 2, "4x6");
    EXPECT_EQ(w->dataset().text(1, "LEI_NUMERO"), "46");
    // A date typed in part stays in its cell and is named at "Confirmar".
    celula(*w, 1, 3, "1005", false);
    msgs.shown.clear();
    clicar(w->btnConfirma());
    EXPECT_EQ(textos(), QStringList{"Campo Data da Lei incompleto!!!"});
    EXPECT_TRUE(w->emEdicao());
    EXPECT_EQ(lei("0202001"), "30|2005-02-01|SECRETARIA DE FINANÇAS");
    // Emptied, the date is stored as none.
    celula(*w, 1, 3, "");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Alteração efetuada com Sucesso!!!");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Information);
    EXPECT_EQ(msgs.shown.back().title, "Informação");
    EXPECT_EQ(lei("0201001"), "45|2011-05-10|GABINETE DO PREFEITO");
    EXPECT_EQ(lei("0202001"), "46|-|SECRETARIA DE FINANÇAS");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_FALSE(w->emEdicao());
    EXPECT_TRUE(w->grade()->isEnabled());
    EXPECT_FALSE(editavel(*w, 2));
    EXPECT_EQ(w->btnFechar()->text(), "Fecha&r");

    // "Cancelar" drops what was typed and reads the units again.
    clicar(w->btnAltera());
    celula(*w, 0, 2, "99");
    celula(*w, 1, 2, "98", false);
    clicar(w->btnFechar());
    EXPECT_FALSE(w->emEdicao());
    EXPECT_EQ(w->dataset().text(0, "LEI_NUMERO"), "45");
    EXPECT_EQ(w->dataset().text(1, "LEI_NUMERO"), "46");
    EXPECT_EQ(lei("0201001"), "45|2011-05-10|GABINETE DO PREFEITO");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_FALSE(editavel(*w, 2));
    clicar(w->btnFechar());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(UnidOrcTest, ALawChangedElsewhereMeanwhileIsNeverOverwritten) {
    auto w = janela();
    ASSERT_TRUE(ativar(*w));
    OutraEstacao outra;
    clicar(w->btnAltera());
    celula(*w, 0, 2, "45");
    celula(*w, 1, 2, "46");
    outra.executar("UPDATE TABUNIDADE SET LEI_NUMERO = 50 WHERE CODLO = '0201001'");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Erro ao Efetuar a Alteração!!!");
    EXPECT_EQ(msgs.shown.back().kind, MsgKind::Information);
    EXPECT_EQ(msgs.shown.back().title, "Informação");
    // Nothing written, the typed laws kept, still editing.
    EXPECT_EQ(lei("0201001"), "50|-|GABINETE DO PREFEITO");
    EXPECT_EQ(lei("0202001"), "30|2005-02-01|SECRETARIA DE FINANÇAS");
    EXPECT_FALSE(DM().emTransacao());
    EXPECT_TRUE(w->emEdicao());
    EXPECT_EQ(w->dataset().text(0, "LEI_NUMERO"), "45");
    EXPECT_EQ(w->dataset().text(1, "LEI_NUMERO"), "46");
    // "Cancelar" shows the other's law; a new alteration of it saves.
    clicar(w->btnFechar());
    EXPECT_EQ(w->dataset().text(0, "LEI_NUMERO"), "50");
    clicar(w->btnAltera());
    celula(*w, 0, 2, "51");
    clicar(w->btnConfirma());
    EXPECT_EQ(ultima(), "Alteração efetuada com Sucesso!!!");
    EXPECT_EQ(lei("0201001"), "51|-|GABINETE DO PREFEITO");
}

TEST_F(UnidOrcTest, WithoutUnitsThereIsNothingToAlter) {
    DM().executar("DELETE FROM DESDIS");
    auto w = janela();
    ASSERT_TRUE(ativar(*w));
    EXPECT_EQ(w->dataset().recordCount(), 0);
    clicar(w->btnAltera());
    EXPECT_EQ(ultima(), "Não existem registros para alterar!!!");
    EXPECT_FALSE(w->emEdicao());
}
