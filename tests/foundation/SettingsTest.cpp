#include "Settings.h"
#include "Funcoes.h"
#include "IniFile.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

// A program folder with a QORB.INI made of the given lines.
struct ProgramFolderFixture {
    TempDir dir;
    ScopedEnv qorbDir{"QORB_DIR", dir.path()};
    ScopedEnv appData{"APPDATA", dir.path() + "appdata"};

    void ini(const QString &lines, const QString &name = "QORB.INI") {
        dir.write(name, ("[QORB]\r\n" + lines).toLatin1());
    }
};

} // namespace

TEST(IniFile, SectionsKeysAndFileNameIgnoreCase) {
    TempDir d;
    d.write("qorb.ini", "; comment\r\n[Qorb]\r\nano = 2012\r\nEmpty=\r\nNum=x\r\n");
    IniFile ini(d.file("QORB.INI"));
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(ini.readString("QORB", "ANO"), "2012");
    EXPECT_EQ(ini.readString("qorb", "Missing", "def"), "def");
    EXPECT_EQ(ini.readInteger("QORB", "Num", 7), 7);
    EXPECT_EQ(ini.readInteger("QORB", "ano", 0), 2012);

    ini.writeString("QORB", "Servidor", "srv");
    ini.writeString("TCEMT", "CAMINHO", "/tmp/x/");
    ini.writeString("QORB", "ANO", "2013");
    ini.save();
    // Written back into the same file, other lines kept.
    EXPECT_FALSE(QFile::exists(d.file("QORB.INI")));
    const QByteArray text = d.read("qorb.ini");
    EXPECT_TRUE(text.startsWith("; comment\r\n[Qorb]\r\nano=2013\r\n")) << text.constData();
    IniFile again(d.file("qorb.ini"));
    EXPECT_EQ(again.readString("QORB", "servidor"), "srv");
    EXPECT_EQ(again.readString("tcemt", "caminho"), "/tmp/x/");
}

TEST(IniFile, MissingFileGivesDefaults) {
    TempDir d;
    IniFile ini(d.file("nothing.ini"));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("A", "B", "c"), "c");
    EXPECT_EQ(ini.readInteger("A", "B", -1), -1);
}

struct FolderCase {
    const char *code;
    const char *expected; // {P} stands for the program folder
};

TEST(CaminhoDB, LocalMode) {
    ProgramFolderFixture f;
    const QString cam = f.dir.path() + "dados/qorb_8/BASE/";
    f.ini("Ano=2012\r\nCaminho_Base_Dados=" + cam + "\r\n");
    const QString root = f.dir.path() + "dados/QORB_8/";
    const FolderCase cases[] = {
        {"B", "{C}ARQ2012/"},   {"d", "{C}ARQ2012/"},   {"BK", "{C}ARQ2012/"},
        {"DA", "{C}ARQ2011/"},  {"DA3", "{C}ARQ2009/"}, {"BA2", "{C}ARQ2010/"},
        {"B2A", "{C}ARQ2010/"}, {"B3A", "{C}ARQ2009/"}, {"B4A", "{C}ARQ2008/"},
        {"AP", "{C}"},          {"EXE", "{R}"},         {"TD", "{R}TABDEF/"},
        {"TB", "{R}TABDEF/"},   {"BKA", "{R}TABDEF/"},  {"XYZ", "{R}TABDEF/"},
    };
    for (const auto &c : cases) {
        QString e = QString(c.expected).replace("{C}", cam).replace("{R}", root);
        EXPECT_EQ(CaminhoDB(c.code), e) << c.code;
    }
}

TEST(CaminhoDB, LocalModeCreatesFolders) {
    ProgramFolderFixture f;
    const QString cam = f.dir.path() + "QORB_8/";
    QDir().mkpath(cam + "ARQ2012");
    f.ini("Ano=2012\r\nCaminho_Base_Dados=" + cam + "\r\n");
    const FolderCase cases[] = {
        {"BKAD", "ARQ2012/BCK/"}, {"BKAB", "ARQ2012/BCK/"},   {"TPB", "ARQ2012/TEMP/"},
        {"TPD", "ARQ2012/TEMP/"}, {"DE", "ARQ2012/EXPORTA/"}, {"DI", "ARQ2012/IMPORTA/"},
        {"RTM", "RTM/"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CaminhoDB(c.code), cam + c.expected) << c.code;
        EXPECT_TRUE(QDir(cam + c.expected).exists()) << c.code;
    }
}

TEST(CaminhoDB, ServerMode) {
    ProgramFolderFixture f;
    const QString dir = f.dir.path() + "rede/Qorb_8/";
    QDir().mkpath(dir + "ARQ2012");
    f.ini("Ano=2012\r\nServidor=srv\r\nCaminho_Base_Dados=C:\\QORB_8\\\r\n"
          "Diretorio_Servidor=" +
          dir + "\r\n");
    const QString root = f.dir.path() + "rede/QORB_8/";
    const FolderCase cases[] = {
        {"D", "{D}ARQ2012/"},
        {"B", "srv:C:\\QORB_8\\ARQ2012\\"},
        {"DA", "{D}ARQ2011/"},
        {"DA2", "{D}ARQ2010/"},
        {"BA", "srv:C:\\QORB_8\\ARQ2011\\"},
        {"B3A", "srv:C:\\QORB_8\\ARQ2009\\"},
        {"TD", "{R}TABDEF/"},
        {"TB", "srv:C:\\QORB_8\\TABDEF\\"},
        {"BK", "C:\\QORB_8\\ARQ2012\\"},
        {"BKA", "C:\\QORB_8\\ARQ2011\\"},
        {"BKT", "C:\\QORB_8\\ARQ2012\\TEMP\\"},
        {"BKAD", "{D}ARQ2012/BCK/"},
        {"BKAB", "C:\\QORB_8\\ARQ2012\\BCK\\"},
        {"AP", "{D}"},
        {"TPD", "{D}ARQ2012/TEMP/"},
        {"TPB", "C:\\QORB_8\\ARQ2012\\TEMP\\"},
        {"DE", "{D}ARQ2012/EXPORTA/"},
        {"DI", "{D}ARQ2012/IMPORTA/"},
        {"RTM", "{D}RTM/"},
        {"EXE", "{R}"},
        {"ZZ", ""},
    };
    for (const auto &c : cases) {
        QString e = QString(c.expected).replace("{D}", dir).replace("{R}", root);
        EXPECT_EQ(CaminhoDB(c.code), e) << c.code;
    }
}

TEST(CaminhoDB, ServerSeparatorAndTabdefServer) {
    ProgramFolderFixture f;
    f.ini("Ano=2012\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nServidorTABDEF=tab\r\n"
          "Caminho_Base_Dados=/srv/qorb_8/\r\nCaminho_Base_Dados_TABDEF=/srv/defs\r\n");
    EXPECT_EQ(CaminhoDB("B"), "srv:/srv/qorb_8/ARQ2012/");
    EXPECT_EQ(CaminhoDB("TB"), "tab:/srv/defs/TABDEF/");
    f.ini("Ano=2012\r\nServidor=srv\r\nSO_Servidor=linux\r\nCaminho_Base_Dados=C:\\Q\\\r\n");
    EXPECT_EQ(CaminhoDB("B"), "srv:C:\\Q\\ARQ2012\\"); // lower case is not LINUX
}

TEST(CaminhoDB, FailuresAndMissingSettings) {
    ProgramFolderFixture f;
    // No settings file: every key takes its default and the paths come out incomplete.
    EXPECT_EQ(CaminhoDB("B"), "ARQ/");
    f.ini("Ano=abcd\r\nCaminho_Base_Dados=" + f.dir.path() + "\r\n");
    EXPECT_EQ(CaminhoDB("B"), f.dir.path() + "ARQabcd/");
    EXPECT_THROW(CaminhoDB("DA"), std::invalid_argument);
    // A folder whose parent is a file cannot be created.
    f.dir.write("blocked", "x");
    f.ini("Ano=2012\r\nCaminho_Base_Dados=" + f.dir.path() + "blocked/\r\n");
    try {
        CaminhoDB("RTM");
        FAIL() << "expected an error";
    } catch (const FolderError &e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QString::fromUtf8("Não é possível criar o diretório: ") + f.dir.path() +
                      "blocked/RTM/");
    }
}

TEST(CamIniUsuario, TerminalServicesCopiesOnce) {
    ProgramFolderFixture f;
    const QString perUser = f.dir.path() + "appdata/Tavorin/QORB_8/";
    f.ini("TERMINAL_SERVICES=s\r\nAno=2012\r\n");
    EXPECT_EQ(camIniUsuario("QORB.INI"), f.dir.path()); // lower-case s is off

    f.ini("TERMINAL_SERVICES= S \r\nAno=2012\r\n");
    EXPECT_EQ(camIniUsuario("QORB.INI"), perUser);
    EXPECT_TRUE(QFile::exists(perUser + "QORB.INI"));
    // Later edits of the program folder's file are not seen.
    f.ini("TERMINAL_SERVICES=S\r\nAno=2099\r\nCaminho_Base_Dados=/x/\r\n");
    EXPECT_EQ(IniFile(qorbIniPath()).readString("QORB", "Ano"), "2012");
}

TEST(CamIniUsuario, UnwritablePerUserFolderFallsBack) {
    ProgramFolderFixture f;
    f.dir.write("appfile", "x");
    ScopedEnv appData("APPDATA", f.dir.path() + "appfile");
    f.ini("TERMINAL_SERVICES=S\r\n");
    EXPECT_EQ(camIniUsuario("QORB.INI"), f.dir.path());
}

TEST(TcemtParam, DefaultsAndRoundTrip) {
    ProgramFolderFixture f;
    f.ini("Ano=2012\r\nCaminho_Base_Dados=" + f.dir.path() + "\r\n");
    QDir().mkpath(f.dir.path() + "ARQ2012");
    TcemtParam p = TcemtParam::read();
    EXPECT_EQ(p.caminho, "");
    EXPECT_EQ(p.conciliacao, 0);
    EXPECT_EQ(p.tipoArquivo, 2);
    EXPECT_EQ(p.referencia, -1);
    p.caminho = f.dir.path() + "saida/";
    p.conciliacao = 9876543210; // ten digits, beyond a 32-bit integer
    p.tipoArquivo = 3;
    p.dataTempestivo = "15/03/2012";
    p.referencia = 2;
    p.writeGenerator();
    TcemtParam::writeCaminhoVisual("/visual/");
    const TcemtParam q = TcemtParam::read();
    EXPECT_EQ(q.caminho, p.caminho);
    EXPECT_EQ(q.conciliacao, 9876543210);
    EXPECT_EQ(q.tipoArquivo, 3);
    EXPECT_EQ(q.dataTempestivo, "15/03/2012");
    EXPECT_EQ(q.referencia, 2);
    EXPECT_EQ(q.caminhoVisual, "/visual/");
    EXPECT_TRUE(QFile::exists(f.dir.path() + "ARQ2012/TCEMTPARAM.INI"));
}

TEST(FileRoutines, CopyReplacesOnlyWithACompleteCopy) {
    TempDir d;
    d.write("origem.txt", "novo");
    d.write("destino.txt", "antigo");
    EXPECT_FALSE(CopiandoArquivo(d.file("nao_existe.txt"), d.file("destino.txt"), false));
    EXPECT_EQ(d.read("destino.txt"), "antigo"); // a failed copy keeps the earlier file
    EXPECT_TRUE(CopiandoArquivo(d.file("origem.txt"), d.file("destino.txt"), false));
    EXPECT_EQ(d.read("destino.txt"), "novo");
    EXPECT_TRUE(CopiandoArquivo(d.file("origem.txt"), d.file("movido.txt"), true));
    EXPECT_FALSE(QFile::exists(d.file("origem.txt")));
    EXPECT_EQ(d.read("movido.txt"), "novo");
    d.write("a.xml", "1");
    d.write("B.XML", "2");
    d.write("c.txt", "3");
    ApagaArquivos(d.path() + "*.xml");
    EXPECT_FALSE(QFile::exists(d.file("a.xml")));
    EXPECT_FALSE(QFile::exists(d.file("B.XML")));
    EXPECT_TRUE(QFile::exists(d.file("c.txt")));
}
