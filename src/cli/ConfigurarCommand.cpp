#include "ConfigurarCommand.h"

#include "ConfiguracaoInicial.h"
#include "Messages.h"
#include "Paths.h"

#include <QFile>
#include <cstdio>

namespace qorb {

QString usoConfigurar() {
    return QStringLiteral(
        "uso: qorb-tcemt configurar --banco PASTA/ARQ<ano>/QORB<ano>.FDB [--ano AAAA]\n"
        "                          [--aplic PASTA_DO_APLIC] [--usuario NOME --senha-stdin]\n"
        "                          [--sem-testar]\n"
        "     qorb-tcemt configurar --servidor HOST [--porta N] --caminho CAMINHO_NO_SERVIDOR\n"
        "                          [--ano AAAA] [--aplic PASTA_DO_APLIC]\n"
        "                          [--usuario NOME --senha-stdin] [--sem-testar]\n"
        "  Grava QORB.INI (e, com --aplic, PARAM_TCEMT.XML) na pasta do programa.\n"
        "  O banco deve ser o arquivo QORB<ano>.FDB numa pasta ARQ<ano>; o ano sai do nome.\n"
        "  A conexão é testada antes de gravar (--sem-testar grava sem testar).\n"
        "  --senha-stdin: lê a senha do banco da primeira linha da entrada padrão.\n"
        "  Saída: 0 gravado, 4 falha (nada gravado), 64 opções inválidas.\n");
}

int runConfigurar(const QStringList &args, QTextStream &out, QTextStream &err) {
    ConfiguracaoInicial c;
    bool testar = true;
    bool senhaStdin = false;
    auto uso = [&](const QString &problema) {
        err << problema << "\n\n" << usoConfigurar();
        return 64;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        auto valor = [&](QString *destino) {
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return false;
            *destino = args[++i];
            return true;
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << usoConfigurar();
            return 0;
        } else if (a == QLatin1String("--sem-testar")) {
            testar = false;
        } else if (a == QLatin1String("--senha-stdin")) {
            senhaStdin = true;
        } else if (a == QLatin1String("--porta")) {
            QString p;
            bool ok = false;
            if (!valor(&p) || (c.porta = p.toInt(&ok), !ok) || c.porta <= 0 || c.porta > 65535)
                return uso(QStringLiteral("Porta inválida: %1").arg(p));
        } else {
            QString *destino = a == QLatin1String("--banco")      ? &c.banco
                               : a == QLatin1String("--servidor") ? &c.servidor
                               : a == QLatin1String("--caminho")  ? &c.caminhoServidor
                               : a == QLatin1String("--ano")      ? &c.ano
                               : a == QLatin1String("--aplic")    ? &c.aplic
                               : a == QLatin1String("--usuario")  ? &c.usuario
                                                                  : nullptr;
            if (!destino)
                return uso(QStringLiteral("Opção inválida: %1").arg(a));
            if (!valor(destino))
                return uso(QStringLiteral("Falta o valor de %1.").arg(a));
        }
    }
    if (c.banco.isEmpty() == c.servidor.isEmpty())
        return uso(QStringLiteral("Informe o banco local (--banco) ou o servidor (--servidor e "
                                  "--caminho), um dos dois."));
    if (!c.servidor.isEmpty() && c.caminhoServidor.isEmpty())
        return uso(QStringLiteral("Informe o caminho do banco no servidor (--caminho)."));
    if (c.servidor.isEmpty() && (!c.caminhoServidor.isEmpty() || c.porta))
        return uso(QStringLiteral("--caminho e --porta são do modo servidor (--servidor)."));
    if (senhaStdin != !c.usuario.isEmpty())
        return uso(QStringLiteral("--usuario e --senha-stdin vão juntos."));
    ValoresConfiguracao v;
    const QString problema = validarConfiguracao(c, &v);
    if (!problema.isEmpty())
        return uso(problema);
    if (senhaStdin) {
        QFile entrada;
        if (!entrada.open(stdin, QIODevice::ReadOnly))
            return uso(QStringLiteral("Não foi possível ler a senha da entrada padrão."));
        c.senha = QString::fromLocal8Bit(entrada.readLine()).remove('\n').remove('\r');
        if (c.senha.isEmpty())
            return uso(QStringLiteral("A senha lida da entrada padrão está vazia."));
    }
    if (testar) {
        ConsoleMessages console;
        ScopedMessages scope(&console);
        const QString falha = testarConexao(c, v);
        if (!falha.isEmpty()) {
            err << falha << "\nNada foi gravado.\n";
            return 4;
        }
    }
    try {
        gravarConfiguracao(c, v);
    } catch (const std::exception &e) {
        err << QString::fromUtf8(e.what()) << "\nNada foi gravado.\n";
        return 4;
    }
    out << QStringLiteral("Configuração gravada em %1QORB.INI").arg(ProgramFolder())
        << (v.aplic.isEmpty() ? QString() : QStringLiteral(" e PARAM_TCEMT.XML")) << '\n';
    out << QStringLiteral("Banco: %1 (exercício %2)%3\n")
               .arg(v.conexao, v.ano,
                    testar ? QStringLiteral(", conexão testada") : QStringLiteral(", sem teste"));
    return 0;
}

} // namespace qorb
