// qorb-demo PASTA [--escala N] [--fontes DIR] | --help: builds a demo install in PASTA.
#include "DemoInstall.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

const char kUso[] =
    "uso: qorb-demo PASTA [--escala N] [--fontes DIR]\n"
    "Cria em PASTA uma instalação de demonstração do módulo TCE/MT: QORB.INI, o banco de 2012\n"
    "de um município fictício (dados/ARQ2012/QORB2012.FDB), as tabelas do Aplic (aplic/) e\n"
    "PARAM_TCEMT.XML.\n"
    "  --escala N    multiplica o volume dos movimentos (1 a 20000; padrão 1)\n"
    "  --fontes DIR  pasta das fontes do banco (schema/, demo/, aplic/); padrão: QORB_DB_DIR,\n"
    "                senão share/qorb-tcemt/db ao lado da pasta do programa\n"
    "  --help        mostra esta ajuda\n";

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    qorb::OpcoesDemo o;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUso, stdout);
            return 0;
        }
        if (a == "--escala" && i + 1 < args.size()) {
            bool ok = false;
            o.escala = args[++i].toInt(&ok);
            if (!ok || o.escala < 1) {
                std::fprintf(stderr, "Escala inválida: %s\n", qPrintable(args[i]));
                return 64;
            }
        } else if (a == "--fontes" && i + 1 < args.size()) {
            o.fontes = args[++i];
        } else if (!a.startsWith("--") && o.pasta.isEmpty()) {
            o.pasta = a;
        } else {
            std::fputs(kUso, stderr);
            return 64;
        }
    }
    if (o.pasta.isEmpty()) {
        std::fputs(kUso, stderr);
        return 64;
    }
    o.progresso = [](const QString &t) { std::fprintf(stderr, "%s\n", qPrintable(t)); };
    try {
        qorb::criarInstalacaoDemo(o);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
