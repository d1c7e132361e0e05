/*
 * RunFixture builds, in its constructor, a throwaway program folder, points QORB_DIR at it, routes
 * messages to a recorder and connects the shared database, and its destructor disconnects. Tests
 * register their own generators in registro, then call run() for a UAplic with fixed options and a
 * fixed clock. Members are initialised in declaration order, so the folder and variable exist
 * before the constructor body writes files into them.
 */
#pragma once
// A program folder for generation runs: QORB.INI in local mode, a scratch 2012 database with
// just the tables the run itself reads, PARAM_TCEMT.XML and an empty court folder.

#include "BaseDados.h"
#include "Datapacket.h"
#include "Messages.h"
#include "RecordDataset.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "UAplic.h"

#include <QDir>

// Schema and rows run before any extra statements a test passes to the constructor; TESTE_ORGAO
// holds two rows of entity 1 and one of entity 12.
inline const QString kRunSchema = R"(
CREATE TABLE CADCLI (MEXER CHAR(4), CLNT1 VARCHAR(60), EMPRESA INTEGER,
  TCEMT_NIVELDETALHA CHAR(1), TCEMT_CONTA CHAR(1));
CREATE TABLE TABEMPRESA (EMPRESA INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60),
  COD_TCE VARCHAR(10));
CREATE TABLE RECEIT (FICHA INTEGER, VAREC NUMERIC(15,3), DTLAN DATE, EXTRA CHAR(1));
CREATE TABLE RECDIS (FICHA INTEGER, EMPRESA INTEGER);
CREATE TABLE DESDIS (FICHA INTEGER, EMPRESA INTEGER, BALCO VARCHAR(20));
CREATE TABLE DESPES (FICHA INTEGER, VADEM NUMERIC(15,2), DATAE DATE, EXTRA CHAR(1),
  TPEM CHAR(2), CODLO_ANT VARCHAR(10), CATEC_ANT VARCHAR(10), CFPRO_ANT VARCHAR(20));
CREATE TABLE CONDIA_TCE (DATAE DATE, DEBIT NUMERIC(15,2), CREDI NUMERIC(15,2),
  BALCO VARCHAR(20), IE INTEGER, UG INTEGER);
CREATE TABLE ORDPAG (ORDPG INTEGER, COMP CHAR(1), DTPAG DATE);
CREATE TABLE RATEIO_PAGAMENTO (ID INTEGER, ORDPG INTEGER);
CREATE TABLE TESTE_ORGAO (EMPRESA INTEGER, ORGAO VARCHAR(2), NOME VARCHAR(120));
INSERT INTO CADCLI VALUES ('2012', 'MUNICIPIO DE TESTE', 1, 'E', 'R');
INSERT INTO TABEMPRESA VALUES (1, 'PREFEITURA MUNICIPAL', '1111111');
INSERT INTO TABEMPRESA VALUES (12, 'CAMARA MUNICIPAL', '2222222');
INSERT INTO TESTE_ORGAO VALUES (1, '01', 'GABINETE & CIA');
INSERT INTO TESTE_ORGAO VALUES (1, '02', 'SECRETARIA DE EDUCAÇÃO');
INSERT INTO TESTE_ORGAO VALUES (12, '01', 'CAMARA');
)";

struct RunFixture {
    TempDir dir;
    // Declared after dir so the variable points at a folder that already exists, and is restored
    // before the folder goes away.
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    qorb::RecordingMessages msgs;
    qorb::ScopedMessages scope{&msgs};
    qorb::RegistroGeradores registro;
    QString saida;

    explicit RunFixture(const QStringList &extra = {}) {
        // Only generators registered by the test take part in a run.
        registro.limitarAosRegistrados(true); // a run of the test's own generators only
        escreverQorbIni(dir.path(), dir.path());
        criarBancoDeTeste(dir.path() + "ARQ2012/QORB2012.FDB", QStringList{kRunSchema} + extra);
        QDir().mkpath(dir.path() + "aplic/XML TCE/2012");
        qorb::RecordDataset param;
        param.setFields({qorb::FieldDef{"LOCAL_APLIC", qorb::FieldKind::String, 255}});
        // LOCAL_APLIC points at aplic/, where the court folder for 2012 was just created.
        param.setValue(param.appendRow(), 0, dir.path() + "aplic/");
        qorb::saveDatapacket(param, dir.path() + "PARAM_TCEMT.XML");
        saida = dir.path() + "saida/";
        QDir().mkpath(saida);
        // Connects last, after QORB.INI and the database file are in place.
        qorb::DM().conectar();
    }
    // Disconnects before members are destroyed, so the database is closed before the temporary
    // folder is removed.
    ~RunFixture() { qorb::DM().desconectar(); }

    void sql(const QString &s) { qorb::DM().executar(s); }

    // A run of entity 1 into the output folder, for a Mensal of March unless changed.
    qorb::UAplic run() {
        qorb::UAplic a(registro);
        qorb::OpcoesGeracao &o = a.preparar();
        o.pastaSaida = saida;
        o.itemEntidade = qorb::OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL");
        // Only the third type is selected; indiceMes 2 counts from zero, so it is March.
        o.tipos = {false, false, true, false};
        o.indiceMes = 2;
        o.sequenciaConciliacao = "5";
        // A fixed clock keeps run output the same on every run.
        a.fixarRelogio([] { return QDateTime(QDate(2012, 4, 2), QTime(9, 7, 3, 4)); });
        return a;
    }
};
