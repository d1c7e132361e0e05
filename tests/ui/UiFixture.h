#pragma once
// A demo install shared by the window tests of one run (built on first use), and a fixture
// that points the program at it, records the message boxes and connects the database.

#include "BaseDados.h"
#include "DemoInstall.h"
#include "LogErros.h"
#include "Messages.h"
#include "Paths.h"
#include "Settings.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The program folder of the demo install, ending with "/".
inline QString pastaDemo() {
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        // The schema and the sample court tables of the sources, without the demo rows: the
        // windows are tested on rows of their own, whatever the demo data holds.
        const QString fontes = dir->path() + "/fontes/";
        QDir().mkpath(fontes);
        for (const char *sub : {"schema", "aplic"})
            QFile::link(qorb::pastaFontesDb() + "/" + sub, fontes + sub);
        qorb::OpcoesDemo o;
        o.pasta = dir->path() + "/programa";
        o.fontes = fontes;
        qorb::criarInstalacaoDemo(o);
        // The client row and two entities.
        const ScopedEnv env("QORB_DIR", dir->path() + "/programa/");
        qorb::DM().conectar();
        if (qorb::DM().abrir("SELECT * FROM CADCLI").vazia()) {
            qorb::DM().executar(
                "INSERT INTO CADCLI (CLNT1, MEXER, CGC, ENDERE, EMPRESA, TCEMT_NIVELDETALHA, "
                "TCEMT_CONTA) VALUES ('MUNICIPIO DE DEMONSTRACAO', '2012', "
                "'01.234.567/0001-89', 'RUA DA DEMONSTRACAO, 1', 1, 'E', 'R')");
        }
        if (qorb::DM().abrir("SELECT * FROM TABEMPRESA").vazia()) {
            qorb::DM().executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES "
                                "(1, 'PREFEITURA MUNICIPAL DE DEMONSTRACAO', '1111111')");
            qorb::DM().executar("INSERT INTO TABEMPRESA (EMPRESA, NOME, COD_TCE) VALUES "
                                "(2, 'CAMARA MUNICIPAL DE DEMONSTRACAO', '2222222')");
        }
        qorb::DM().desconectar();
    }
    return dir->path() + "/programa/";
}

class UiTest : public ::testing::Test {
protected:
    QString pasta = pastaDemo();
    ScopedEnv qorbDir{"QORB_DIR", pasta};
    qorb::RecordingMessages msgs;
    qorb::ScopedMessages scope{&msgs};
    TempDir saida; // the output folder of runs
    std::vector<int> encerramentos;

    void SetUp() override {
        QFile::remove(qorb::TcemtParam::filePath());
        qorb::apagarLogErros();
        qorb::limparEncerramento();
        qorb::setEncerramento([this](int c) { encerramentos.push_back(c); });
        qorb::DM().conectar();
    }
    void TearDown() override {
        qorb::DM().desconectar();
        qorb::setEncerramento({});
        qorb::limparEncerramento();
        QFile::remove(qorb::TcemtParam::filePath());
    }
    QString ultimaMensagem() const {
        return msgs.shown.empty() ? QString() : msgs.shown.back().text;
    }
};
