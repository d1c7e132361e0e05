// Where the program keeps its settings: QORB_DIR, the executable's folder when it holds a
// QORB.INI, else the user's own folder under the XDG data home; and paths of the settings files
// written relative to the program folder.
#include "Paths.h"
#include "Settings.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qorb;

namespace {

mode_t modo(const QString &pasta) {
    struct stat st {};
    ::stat(QFile::encodeName(pasta).constData(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(PastaPrograma, TheUsersOwnFolderWhenNothingElseIsGiven) {
    // The test's executable folder holds no QORB.INI.
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/QORB.INI"));
    TempDir d;
    ScopedEnv semQorbDir("QORB_DIR", QString());
    ScopedEnv home("HOME", d.path() + "casa");
    const struct {
        const char *xdg; // XDG_DATA_HOME
        const char *esperado;
    } casos[] = {
        {"", "casa/.local/share/qorb-tcemt/"},
        {"{D}dados", "dados/qorb-tcemt/"},
        {"{D}dados/", "dados/qorb-tcemt/"},
        {"relativa/pasta", "casa/.local/share/qorb-tcemt/"}, // not absolute: ignored
    };
    for (const auto &c : casos) {
        ScopedEnv xdg("XDG_DATA_HOME", QString(c.xdg).replace("{D}", d.path()));
        const QString esperado = d.path() + c.esperado;
        EXPECT_EQ(pastaProgramaUsuario(), esperado) << c.xdg;
        EXPECT_EQ(ProgramFolder(), esperado) << c.xdg;
        EXPECT_TRUE(QFileInfo(esperado).isDir()) << c.xdg;
        EXPECT_EQ(modo(esperado), 0700u) << c.xdg;
        EXPECT_EQ(origemPastaPrograma(), "usuario");
    }
    // QORB_DIR wins over everything.
    ScopedEnv qorbDir("QORB_DIR", d.path() + "prog");
    EXPECT_EQ(ProgramFolder(), d.path() + "prog/");
    EXPECT_EQ(origemPastaPrograma(), "QORB_DIR");
}

TEST(PastaPrograma, RelativePathsAreTakenFromTheProgramFolder) {
    TempDir d;
    ScopedEnv qorbDir("QORB_DIR", d.path());
    const struct {
        const char *lido;
        const char *resolvido; // {P}: the program folder
    } casos[] = {
        {"", ""},
        {"dados/", "{P}dados/"},
        {"./dados/", "{P}dados/"},
        {"dados", "{P}dados"},
        {"a/../b/", "{P}b/"},
        {"./", "{P}"},
        {"/srv/qorb/", "/srv/qorb/"},
        {"C:\\QORB_8\\", "C:\\QORB_8\\"},
        {"C:/QORB_8/", "C:/QORB_8/"},
        {"\\\\servidor\\qorb\\", "\\\\servidor\\qorb\\"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(resolverCaminho(c.lido), QString(c.resolvido).replace("{P}", d.path())) << c.lido;

    const struct {
        const char *caminho; // {P}: the program folder
        const char *gravado;
    } gravar[] = {
        {"{P}dados/", "dados/"},      {"{P}saida", "saida"},      {"{P}", "./"},
        {"/srv/qorb/", "/srv/qorb/"}, {"relativo/", "relativo/"},
    };
    for (const auto &c : gravar)
        EXPECT_EQ(caminhoParaGravar(QString(c.caminho).replace("{P}", d.path())), c.gravado)
            << c.caminho;
    // A program folder's name that begins another folder's name is not a parent of it.
    EXPECT_EQ(caminhoParaGravar(QDir::cleanPath(d.path()) + "-outra/x"),
              QDir::cleanPath(d.path()) + "-outra/x");
}

TEST(PastaPrograma, SettingsFilesReadAndWriteRelativePaths) {
    TempDir d;
    ScopedEnv qorbDir("QORB_DIR", d.path());
    d.write("QORB.INI", "[QORB]\r\nAno=2012\r\nCaminho_Base_Dados=dados/\r\n");
    QDir().mkpath(d.path() + "dados/ARQ2012");
    EXPECT_EQ(CaminhoDB("B"), d.path() + "dados/ARQ2012/");
    EXPECT_EQ(CaminhoDB("D"), d.path() + "dados/ARQ2012/");
    EXPECT_EQ(CaminhoDB("RTM"), d.path() + "dados/RTM/");
    EXPECT_EQ(TcemtParam::filePath(), d.path() + "dados/ARQ2012/TCEMTPARAM.INI");

    // The generator's output folder inside the program folder is kept relative, so a copy of the
    // folder writes into its own; one outside stays absolute.
    TcemtParam p;
    p.caminho = d.path() + "saida/";
    p.writeGenerator();
    TcemtParam::writeCaminhoVisual(d.path() + "xml/");
    const QByteArray texto = d.read("dados/ARQ2012/TCEMTPARAM.INI");
    EXPECT_TRUE(texto.contains("CAMINHO=saida/\r\n")) << texto.constData();
    EXPECT_TRUE(texto.contains("CAMINHOVISUAL=xml/\r\n")) << texto.constData();
    EXPECT_EQ(TcemtParam::read().caminho, d.path() + "saida/");
    EXPECT_EQ(TcemtParam::read().caminhoVisual, d.path() + "xml/");
    p.caminho = "/srv/remessas/";
    p.writeGenerator();
    EXPECT_EQ(TcemtParam::read().caminho, "/srv/remessas/");

    // Server mode: the server's own path is the server's; this machine's folder is resolved.
    d.write("QORB.INI", "[QORB]\r\nAno=2012\r\nServidor=srv\r\nSO_Servidor=LINUX\r\n"
                        "Caminho_Base_Dados=base/\r\nDiretorio_Servidor=./\r\n");
    EXPECT_EQ(CaminhoDB("B"), "srv:base/ARQ2012/");
    EXPECT_EQ(CaminhoDB("D"), d.path() + "ARQ2012/");
}
