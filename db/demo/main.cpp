// qorb-demo PASTA [--escala N] [--fontes DIR]: builds a demo install in PASTA.
#include "DemoInstall.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    qorb::OpcoesDemo o;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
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
            std::fprintf(stderr, "uso: qorb-demo PASTA [--escala N] [--fontes DIR]\n");
            return 64;
        }
    }
    if (o.pasta.isEmpty()) {
        std::fprintf(stderr, "uso: qorb-demo PASTA [--escala N] [--fontes DIR]\n");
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
