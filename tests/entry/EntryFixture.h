/*
 * Gives each entry-window test a fresh program folder, a filled test database and a recorder that
 * catches every message a window shows. Members are built in declaration order. The temporary
 * folder therefore exists before QORB_DIR is pointed at it, and the recorder exists before the
 * scope that installs it. SetUp writes the files and then connects the shared data module, so a
 * window must be built only after SetUp. TearDown rolls back and disconnects. The static helpers
 * act on widgets the way a person does: typing, clicking and activating. Test failures inside them
 * are reported as gtest assertions.
 */
#pragma once
// A program folder for the entry windows: QORB.INI in local mode, the 2012 database built from
// db/schema plus a few rows of every table the windows show, PARAM_TCEMT.XML and the court
// folder "aplic/XML TCE/2012/" (empty until a test installs a court table in it).

#include "BaseDados.h"
#include "Datapacket.h"
#include "DemoInstall.h"
#include "Messages.h"
#include "PastaAplic.h"
#include "RecordDataset.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "TrataErros.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Rows that the windows' lists and lookups read. Some rows leave optional columns out or set them
// NULL. Doubled quotes such as 'JOAO D''AVILA' store one apostrophe in the text. Two entities
// exist (1 and 2), so a case can choose either.
inline const QString kDadosEntrada = R"(
INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA, TCEMT_NIVELDETALHA, TCEMT_CONTA, TCEMT_NUMLIC)
  VALUES ('MUNICIPIO DE TESTE', '2012', 1, 'E', 'R', 'X');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CEP, COD_TCE, NOME_AUTORID, CPF_AUTORID, UF_CRC_CONT)
  VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', '12.345.678/0001-95', '78000-000', '1111111',
  'PREFEITO DE TESTE', '111.444.777-35', 'MT');
INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES (2, 'CAMARA MUNICIPAL DE TESTE', '2222222');
INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, TIPO, CFPRO, CATEC, EXTRA, BALCO, DOTAC, GRUPO_TCE,
  FONGRUPO, FONCODIGO, FONINDUSO)
  VALUES (1, 1, '0201001', 'EF', '04.122.0001.2001', '3.3.90.39.00', 'N', '3211000000', 1500.25,
  NULL, '1', '00', '0000');
INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, TIPO, CFPRO, CATEC, EXTRA, BALCO, DOTAC, GRUPO_TCE)
  VALUES (2, 1, '0201001', 'EF', '04.122.0001.2001', '3.1.90.11.00', 'N', '3211000000', 0.29,
  '100');
INSERT INTO DESDIS (FICHA, EMPRESA, CODLO, TIPO, EXTRA, BALCO, DOTAC)
  VALUES (3, 1, '0201001', 'EF', 'S', '2188000000', 10);
INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1.1.1.2.02.00', 'IPTU', '1112020000');
INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO)
  VALUES ('1.1.1.2.04.00', 'IMPOSTO SOBRE A RENDA', '1112040000');
INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO)
  VALUES ('1.7.2.1.01.02', 'COTA-PARTE DO FPM', '1721010200');
INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO)
  VALUES ('1.9.1.9.99.00', 'RECEITA SEM CONTA DO TRIBUNAL', '1919990000');
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES ('41112020000', 'IPTU', 'A');
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES ('41112040000', 'IRRF', 'A');
INSERT INTO CONPLA_TCE (BALCO, TITCO, TIPO) VALUES ('41721010200', 'FPM', 'A');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR, GRUPO_TCE)
  VALUES (10, 1, '1.1.1.2.02.00', 'N', 1000, NULL);
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR, GRUPO_TCE)
  VALUES (11, 1, '1.7.2.1.01.02', 'N', 25000.5, '100');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, TOTOR) VALUES (12, 1, '1.1.1.2.04.00', 'S', 1);
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (1, 'PAPELARIA CENTRAL LTDA', '11.222.333/0001-81');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (2, 'JOAO D''AVILA', '111.444.777-35');
INSERT INTO DESFOR (CODIF, NOME, INSMF) VALUES (3, 'MARIA DAVILA', '222.333.444-05');
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF, CODLO_ANT, CFPRO_ANT,
  CATEC_ANT, GRUPO_TCE)
  VALUES (100, 15, 1, '2011-05-10', 'OR', 1234.56, 1, '0201001', '04.122.0001.2001',
  '3.3.90.39.00', NULL);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF)
  VALUES (101, 16, 1, '2011-06-10', 'AN', 10, 1);
INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, CODIF)
  VALUES (102, 17, 3, '2011-06-11', 'OR', 20, 2);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '01', 'CAMARA MUNICIPAL', 1);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP)
  VALUES ('02', '02', 'GABINETE DO PREFEITO', 2);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP)
  VALUES ('02', '03', 'SECRETARIA DE FINANCAS', 3);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP)
  VALUES ('03', '03', 'FUNDO DE FINANCAS', 3);
INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('99', '09', 'EXTRA', 9);
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, OBJETO) VALUES ('0001/12', 1, 1,
  'FORNECIMENTO DE PAPEL');
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, OBJETO) VALUES ('0002/12', 1, 2,
  'REFORMA DA ESCOLA D''OESTE');
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG) VALUES ('0001', 'ANA SOUZA', '123');
INSERT INTO TCEMT_RESP (PESS_MATRICULA, NOME, RG) VALUES ('0002', 'BRUNO LIMA', '456');
INSERT INTO TCEMT_INSCDIVNTRIB (CODIGO, DATAINSCRICAO, ANOREF, CODRE, VALOR, EMPRESA)
  VALUES (7, '2012-02-01', '2011', '1.9.1.9.99.00', 350.75, 1);
INSERT INTO CADLIC (NUMLIC, PROCLIC, DATAE, LICIT, DISCR)
  VALUES (1, '000001/12', '2012-01-15', 'CONVITE', 'MATERIAL DE ESCRITORIO');
)";

struct EntryFixture : ::testing::Test {
    TempDir dir;
    // Built after dir, so dir.path() is already valid when the variable is set. It is destroyed
    // before dir.
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    qorb::RecordingMessages msgs;
    // Installs msgs for the fixture's lifetime, so textos() and ultima() see what each window
    // reports.
    qorb::ScopedMessages scope{&msgs};
    // Set in SetUp. It holds the court folder that instalarTabelaTce writes into.
    QString pastaTce;

    // Paths are joined by plain concatenation, so dir.path() is used as if it ends in a separator.
    void SetUp() override {
        escreverQorbIni(dir.path(), dir.path());
        // The schema scripts run before kDadosEntrada because the data is appended after them, so
        // every table exists before its INSERT.
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB", schemaScripts() << kDadosEntrada);
        pastaTce = dir.path() + "aplic/XML TCE/2012/";
        // mkpath creates every missing level, including the folder whose name contains a space.
        // The folder stays empty until a test installs a table.
        QDir().mkpath(pastaTce);
        // One row with one String column of width 255. LOCAL_APLIC names the aplic folder that
        // holds the court folder.
        qorb::RecordDataset param;
        param.setFields({qorb::FieldDef{"LOCAL_APLIC", qorb::FieldKind::String, 255}});
        param.setValue(param.appendRow(), 0, dir.path() + "aplic/");
        qorb::saveDatapacket(param, dir.path() + "PARAM_TCEMT.XML");
        // Connects only after QORB.INI and the database file exist.
        qorb::DM().conectar();
        // The maintenance lock is never read in these tests.
        qorb::setLeitorBloqueio([](qorb::BloqueioBanco &) { return false; });
    }

    void TearDown() override {
        // The lock reader is cleared before the data module is released. The rollback discards
        // anything a test left uncommitted, then the connection closes.
        qorb::setLeitorBloqueio({});
        qorb::DM().rollback();
        qorb::DM().desconectar();
    }

    // Installs a sample court table of db/aplic in the court folder as NAME.XML.
    void instalarTabelaTce(const QString &nome) {
        // Reads the text table from the source tree's db/aplic and saves it as a datapacket. A
        // second install of the same name overwrites the first.
        const qorb::RecordDataset t =
            qorb::lerTabelaTexto(sourceDir() + "/db/aplic/" + nome + ".txt");
        qorb::saveDatapacket(t, pastaTce + nome + ".XML");
    }

    // One value read straight from the database.
    static QString lerBanco(const QString &sql, const QVariantList &params = {}) {
        const qorb::Tabela t = qorb::DM().abrir(sql, params);
        // Only the first column of the first row is returned, and later rows are ignored. No rows
        // gives an empty QString, which tests can compare against directly.
        return t.vazia() ? QString() : t.texto(0, 0);
    }

    // Texts of every recorded message since the last clear of msgs.shown, in order.
    QStringList textos() const { return msgs.texts(); }
    // The text of the last message shown, or empty.
    QString ultima() const { return msgs.shown.empty() ? QString() : msgs.shown.back().text; }
    // Types into a box as a person would: focus, clear, type.
    static void digitar(QLineEdit *e, const QString &texto) {
        // In a void helper, a failed ASSERT returns from the helper only, and the calling test
        // goes on. A disabled box fails with its object name instead of swallowing the keys.
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        e->setFocus();
        // Clearing by key events rather than setText, so the box reacts as it does to a person.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // Puts the cursor at position 0 without selecting, so typing starts from the beginning of
        // the box.
        e->home(false);
        QTest::keyClicks(e, texto);
    }
    static void clicar(QPushButton *b) {
        ASSERT_NE(b, nullptr);
        // A disabled button fails the test with its caption rather than ignoring the click.
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Shows a window and makes it the active one, so the focus moves as it does for a person.
    static bool ativar(QWidget &w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        // Returns false if the window never becomes active within QTest's wait; callers wrap it in
        // ASSERT_TRUE.
        return QTest::qWaitForWindowActive(&w);
    }
};
