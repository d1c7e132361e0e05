// The client dataset on a real embedded database: fields as the driver describes them, cached
// edits, and writing them back by the values each row was read with.
#include "ClientDataset.h"
#include "EntryFixture.h"

using namespace qorb;

namespace {

// An empty subclass, so every case here runs with EntryFixture's setup and teardown around it.
struct ClientDatasetTest : EntryFixture {};

TEST_F(ClientDatasetTest, FieldsAndValuesComeAsTheDriverDescribesThem) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA ASCENDING");
    ds.open();
    // Only rows with EXTRA = 'N' are read, and two are expected, so row 0 below is the lower FICHA
    // of the two.
    ASSERT_EQ(ds.recordCount(), 2);
    // fieldIndex is given "ficha" in lower case while the other lookups use upper case, so the
    // lookup must ignore case.
    const CampoDataset &ficha = ds.field(ds.fieldIndex("ficha"));
    EXPECT_EQ(ficha.tipo, TipoCampo::Inteiro);
    const CampoDataset &dotac = ds.field(ds.fieldIndex("DOTAC"));
    EXPECT_EQ(dotac.tipo, TipoCampo::Numerico);
    // DOTAC carries two decimal places, which is why its text at row 0 reads with two digits after
    // the comma.
    EXPECT_EQ(dotac.casas, 2);
    const CampoDataset &extra = ds.field(ds.fieldIndex("EXTRA"));
    EXPECT_EQ(extra.tipo, TipoCampo::Texto);
    EXPECT_EQ(extra.largura, 1);
    // Widths come from the column: GRUPO_TCE here holds 3 characters, while the DESPES column of
    // the same name further down holds 5.
    EXPECT_EQ(ds.field(ds.fieldIndex("GRUPO_TCE")).largura, 3);
    // NOT NULL columns are required.
    EXPECT_TRUE(ficha.obrigatorio);
    EXPECT_FALSE(dotac.obrigatorio);
    EXPECT_FALSE(ds.field(ds.fieldIndex("GRUPO_TCE")).obrigatorio);
    EXPECT_EQ(ds.text(0, "EXTRA"), "N");
    // Numeric text uses a comma for decimals and no thousands separator.
    EXPECT_EQ(ds.text(0, "DOTAC"), "1500,25");
    // A NULL column gives a null value, not an empty string.
    EXPECT_TRUE(ds.value(0, "GRUPO_TCE").isNull());
    // Opening places the cursor on the first row, numbered from 0.
    EXPECT_EQ(ds.recNo(), 0);
}

TEST_F(ClientDatasetTest, AnEditIsCachedUntilAppliedAndFindsItsRowByEveryValue) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA ASCENDING");
    // setUpdateTable names the table applyUpdates writes to; the first case only reads and never
    // sets it.
    ds.setUpdateTable("DESDIS");
    ds.open();
    // The second slot has an amount (0.29) that no binary fraction holds exactly.
    ds.setRecNo(1);
    // Row 1 is FICHA 2. The write-back finds its row by every value read, so the DOTAC amount must
    // compare equal in the WHERE clause for the update to land.
    ds.edit();
    ds.setValue("GRUPO_TCE", "101");
    // A value set during edit is not a cached change until post.
    EXPECT_EQ(ds.changeCount(), 0);
    ds.post();
    EXPECT_EQ(ds.changeCount(), 1);
    // After post the database still holds 100: post only caches.
    EXPECT_EQ(lerBanco("SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 2"), "100");
    DM().iniciarTransacao();
    // applyUpdates returns 0 when every cached change was written, and 1 in the cases below where
    // the single cached change fails. It runs inside the transaction the caller opens and commits.
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    DM().commit();
    // A successful apply empties the cache.
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(lerBanco("SELECT GRUPO_TCE FROM DESDIS WHERE FICHA = 2"), "101");
}

TEST_F(ClientDatasetTest, AnEditThatChangesNothingIsNoChange) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM TABEMPRESA ORDER BY EMPRESA");
    ds.open();
    ds.edit();
    // NOME is changed and then set back to what was read.
    ds.setValue("NOME", "OUTRO");
    ds.setValue("NOME", "PREFEITURA MUNICIPAL DE TESTE");
    ds.post();
    // The posted row equals the row as read, so nothing is cached.
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(ClientDatasetTest, AnUpdateThatMatchesTwoRowsOrNoneFailsAndKeepsTheChange) {
    // Organ 03 stands under two powers with the same type: its row matches both.
    ClientDataset ds;
    // DISTINCT merges organ 03's two table rows into one dataset row, but a WHERE on ORGAO and
    // CODAUDESP matches both of them.
    ds.setCommandText("SELECT DISTINCT ORGAO, CODAUDESP FROM TABORGAO WHERE PODER <> '99' "
                      "ORDER BY ORGAO");
    ds.setUpdateTable("TABORGAO");
    ds.open();
    ASSERT_TRUE(ds.locate("ORGAO", "03"));
    ds.edit();
    ds.setValue("CODAUDESP", 5);
    ds.post();
    int reconciliados = 0;
    // Set before both failing applies, and still 0 at the end: a row matched twice or not at all
    // is reported only through the return value, not through this handler.
    ds.onReconcileError = [&](const QString &) { ++reconciliados; };
    DM().iniciarTransacao();
    // One change, one failure: the update matched two rows.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    DM().rollback();
    // The failed change stays cached after the rollback.
    EXPECT_EQ(ds.changeCount(), 1);
    // Two rows still hold 3, so neither of organ 03's rows took the 5.
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TABORGAO WHERE CODAUDESP = 3"), "2");

    // A row changed behind the dataset is not found any more.
    ASSERT_TRUE(ds.locate("ORGAO", "02"));
    // Drops the still-cached organ 03 change, so the next apply holds only the organ 02 edit.
    ds.cancelUpdates();
    ASSERT_TRUE(ds.locate("ORGAO", "02"));
    ds.edit();
    ds.setValue("CODAUDESP", 7);
    ds.post();
    // Changed outside the dataset after it was read, so the CODAUDESP value in the write-back
    // WHERE no longer matches any row.
    DM().executar("UPDATE TABORGAO SET CODAUDESP = 4 WHERE ORGAO = '02'");
    DM().iniciarTransacao();
    // Zero rows matched counts as a failure, just as two did.
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    DM().rollback();
    EXPECT_EQ(reconciliados, 0);
    // The outside value 4 survives; the dataset's 7 was not written.
    EXPECT_EQ(lerBanco("SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '02'"), "4");
}

TEST_F(ClientDatasetTest, WhereEqualRowsMayBeOneOfThemIsWrittenTheirTextBlobsCompared) {
    // Annex XLII has no key; its reason is a text blob.
    for (const char *motivo : {"'A'", "'A'", "'B'"})
        DM().executar(QStringLiteral("INSERT INTO TCEMT_ANX_XLII (MES, ANO, N_ITEM, ENTIDADE, "
                                     "DOCUMENTO, MOTIVO) VALUES ('03', '2012', 1, 1, 'DOC', %1)")
                          .arg(QLatin1String(motivo)));
    // Counts annex rows for a condition passed as raw SQL and appended after WHERE.
    const auto contar = [](const char *onde) {
        return lerBanco(QStringLiteral("SELECT COUNT(*) FROM TCEMT_ANX_XLII WHERE ") +
                        QLatin1String(onde))
            .toInt();
    };
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM TCEMT_ANX_XLII");
    ds.setUpdateTable("TCEMT_ANX_XLII");
    ds.open();
    // Three rows: two identical ones with MOTIVO 'A' and one with 'B'.
    ASSERT_EQ(ds.recordCount(), 3);

    // Unless told, a row found twice is a failed row.
    ASSERT_TRUE(ds.locate("MOTIVO", "A"));
    // The located 'A' row's values also match the other 'A' row, so this delete fails when
    // applied.
    ds.deleteRecord();
    DM().iniciarTransacao();
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    DM().rollback();
    // Clears the failed delete so the cache is empty before the rule changes.
    ds.cancelUpdates();

    // From here on, a change whose values match identical rows is written to just one of them.
    ds.setLinhasIguais(true);
    // The row that differs only in its blob is the one deleted.
    ASSERT_TRUE(ds.locate("MOTIVO", "B"));
    ds.deleteRecord();
    // One of the two equal rows altered, the other kept.
    ASSERT_TRUE(ds.locate("MOTIVO", "A"));
    ds.edit();
    ds.setValue("DOCUMENTO", "OUTRO");
    ds.post();
    DM().iniciarTransacao();
    // Both the delete of 'B' and the edit of one 'A' row go through.
    EXPECT_EQ(ds.applyUpdates(-1), 0);
    DM().commit();
    EXPECT_EQ(contar("MOTIVO = 'B'"), 0);
    EXPECT_EQ(contar("MOTIVO = 'A' AND DOCUMENTO = 'OUTRO'"), 1);
    // The other 'A' row keeps DOC, so the edit reached exactly one of the two.
    EXPECT_EQ(contar("MOTIVO = 'A' AND DOCUMENTO = 'DOC'"), 1);
}

TEST_F(ClientDatasetTest, ARequiredFieldWithoutValueRefusesThePostWithTheTranslatedText) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM TCEMT_RESP ORDER BY NOME");
    ds.setRequired("RG"); // a window's own rule, on top of the NOT NULL columns
    ds.open();
    // append starts a new row in insert state.
    ds.append();
    ds.setValue("NOME", "SEM MATRICULA");
    // Runs post and returns the refusal's text, or an empty string when the post succeeds.
    const auto postar = [&]() -> QString {
        try {
            ds.post();
        } catch (const DatasetError &e) {
            return e.text();
        }
        return {};
    };
    const QString erro = postar();
    // Both PESS_MATRICULA and RG are empty, yet only PESS_MATRICULA is named. RG's refusal appears
    // only once the first is filled.
    EXPECT_EQ(erro, "Field 'PESS_MATRICULA' must have a value");
    // A refused post keeps the row in insert state so it can be completed.
    EXPECT_EQ(ds.state(), ClientDataset::Estado::Inserindo);
    // Tratar_Erro turns the driver-style text into the Portuguese required-field message, shown
    // exactly once.
    Tratar_Erro(erro);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].text, "Atenção!!! \n\nCampo de Preencimento Obrigatório!!!\n\n"
                                  "Favor Informar um Valor");
    ds.setValue("PESS_MATRICULA", "0009");
    EXPECT_EQ(postar(), "Field 'RG' must have a value");
    ds.setValue("RG", "1");
    // Empty text: the post went through, and the dataset is back to browsing.
    EXPECT_EQ(postar(), "");
    EXPECT_EQ(ds.state(), ClientDataset::Estado::Navegando);
}

TEST_F(ClientDatasetTest, InsertsAndDeletesAreWrittenAndADatabaseRefusalIsReconciled) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM TCEMT_RESP ORDER BY NOME");
    ds.setUpdateTable("TCEMT_RESP");
    ds.open();
    ds.append();
    ds.setValue("PESS_MATRICULA", "0003");
    ds.setValue("NOME", "CARLA D'ÁVILA");
    ds.post();
    // Moves to matriculation 0001, the row deleted next.
    ds.locate("PESS_MATRICULA", "0001");
    ds.deleteRecord();
    // One insert and one delete are cached.
    EXPECT_EQ(ds.changeCount(), 2);
    DM().iniciarTransacao();
    // Called here without an argument.
    EXPECT_EQ(ds.applyUpdates(), 0);
    DM().commit();
    // The apostrophe and the accented letter come back from the database exactly as typed.
    EXPECT_EQ(lerBanco("SELECT NOME FROM TCEMT_RESP WHERE PESS_MATRICULA = '0003'"),
              "CARLA D'ÁVILA");
    EXPECT_EQ(lerBanco("SELECT COUNT(*) FROM TCEMT_RESP WHERE PESS_MATRICULA = '0001'"), "0");

    // A second row with the same key: the database refuses it, the text reaches the handler.
    ds.append();
    ds.setValue("PESS_MATRICULA", "0002");
    // 0002 is already in the table, so this insert hits the primary key when applied.
    ds.post();
    QStringList erros;
    ds.onReconcileError = [&](const QString &m) { erros << m; };
    DM().iniciarTransacao();
    // The database's refusal counts as one failure and, unlike the unmatched rows earlier, its
    // text goes to onReconcileError.
    EXPECT_EQ(ds.applyUpdates(), 1);
    DM().rollback();
    ASSERT_EQ(erros.size(), 1);
    // Upper-cased first, so the constraint name is found in whatever case the driver reports it.
    EXPECT_TRUE(erros[0].toUpper().contains("PK_TCEMT_RESP")) << erros[0].toStdString();
}

TEST_F(ClientDatasetTest, InsertionsCanBeRefusedSilently) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM DESDIS WHERE EXTRA = 'N' ORDER BY FICHA ASCENDING");
    ds.open();
    // Set after open. The append that follows adds no row, leaves the dataset browsing and throws
    // nothing.
    ds.setInsercaoPermitida(false);
    ds.append();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(ds.state(), ClientDataset::Estado::Navegando);
}

TEST_F(ClientDatasetTest, CancelRestoresTheRowAndTextsAreCutToTheField) {
    ClientDataset ds;
    ds.setCommandText("SELECT * FROM DESPES ORDER BY PKEMP");
    ds.open();
    ds.edit();
    ds.setValue("GRUPO_TCE", "1234567");
    // GRUPO_TCE in DESPES holds 5 characters, so two of the seven typed are dropped as the value
    // is set.
    EXPECT_EQ(ds.text("GRUPO_TCE"), "12345");
    ds.cancel();
    // cancel restores the value read, here NULL.
    EXPECT_TRUE(ds.isNull("GRUPO_TCE"));
    // A cancelled edit never reaches the cache.
    EXPECT_EQ(ds.changeCount(), 0);
}

} // namespace
