#include "Cli.h"

#include "CompararCommand.h"
#include "ConferirCommand.h"
#include "ConfigurarCommand.h"
#include "Funcoes.h"
#include "Gerar.h"
#include "HistoricoCommand.h"
#include "PreencherAnexosCommand.h"
#include "RegrasCommand.h"
#include "RelatorioCommand.h"
#include "VerCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>
#include <new>

namespace qorb {
namespace {

struct Verb {
    const char *name;
    int (*run)(const QStringList &arguments, QTextStream &out, QTextStream &err);
    const char *usage; // one line: arguments and what the command does
    int semMemoria;    // exit code when memory runs out: the command's own failure code
};

// Every command of the program, in the order the usage lists them.
const Verb kVerbs[] = {
    {"gerar", runGerar,
     "gerar --entidade N --tipo carga-inicial|orcamento|mensal|tempestivos [--tipo ...]\n"
     "      [--mes MM] [--data DD/MM/AAAA] --saida DIR [--zip NOME] [--conciliacao N]\n"
     "      [--com-erros] [--sem-registros] [--arquivos A,B,...] [--sem-arquivos A,B,...]\n"
     "      [--json] [--log-pdf ARQUIVO] [--verificar] [--meses MM-MM [--pdf ARQUIVO]]\n"
     "      Gera os arquivos XML do Aplic (TCE-MT) da entidade, como a janela Gerador XML.\n"
     "      --log-pdf: grava tambem o relatorio do log de erros em PDF.\n"
     "      --verificar: so verifica (todas as checagens e o log; nenhum arquivo gravado).\n"
     "      --verificar --meses 01-12: verifica a remessa Mensal de cada mes (tabela do ano).\n"
     "      Apos uma geracao, MANIFESTO.JSON fica na pasta de saida e a remessa no historico.\n"
     "      Saida: 0 sucesso, 1 advertencias, 2 arquivos com erros, 3 interrompida,\n"
     "      4 falha, 64 opcoes invalidas.",
     4},
    {"relatorio", runRelatorio,
     "relatorio NOME [--entidade N] [--data DD/MM/AAAA] [--parametro CHAVE=VALOR ...]\n"
     "      --pdf ARQUIVO\n"
     "      Grava um relatorio em PDF sem abrir janela (LOG_ERROS: o log da ultima geracao).\n"
     "      relatorio --lista mostra os relatorios disponiveis.\n"
     "      Saida: 0 sucesso, 2 relatorio desconhecido ou entrada invalida, 4 falha,\n"
     "      64 opcoes invalidas.",
     4},
    {"preencher-anexos", runPreencherAnexos,
     "preencher-anexos --anexo VII|VIII [--anexo ...] --mes MM [--entidade N]\n"
     "      Preenche automaticamente os anexos VII (RPPS) e VIII (RGPS) do mes a partir das\n"
     "      liquidacoes (sem --entidade: todas as entidades); um novo preenchimento substitui.\n"
     "      Saida: 0 sucesso, 4 falha, 64 opcoes invalidas.",
     4},
    {"conferir", runConferir,
     "conferir PASTA|ARQUIVO.ZIP [--json]\n"
     "      Confere a pasta de saida de uma geracao (ou o ZIP) com o seu MANIFESTO.JSON e\n"
     "      aponta os arquivos alterados, ausentes ou a mais.\n"
     "      Saida: 0 confere, 1 difere, 2 sem manifesto ou ilegivel, 64 opcoes invalidas.",
     2},
    {"comparar", runComparar,
     "comparar A B [--json] [--pdf ARQUIVO]\n"
     "      Compara duas remessas (pastas ou ZIPs) arquivo por arquivo: arquivos e registros\n"
     "      adicionados, removidos e alterados, com os campos alterados.\n"
     "      Saida: 0 iguais, 1 diferentes, 2 ilegivel, 4 falha no PDF, 64 opcoes invalidas."},
    {"historico", runHistorico,
     "historico [--json]\n"
     "      historico comparar ENTRADA [ENTRADA|--atual] [--json] [--pdf ARQUIVO]\n"
     "      historico enviada ENTRADA [--desfazer]\n"
     "      historico retencao [--entradas N] [--dias N]\n"
     "      Lista as remessas guardadas no historico (pasta HISTORICO do programa), compara\n"
     "      duas (ou uma com os dados atuais), marca a enviada ao Tribunal e define a retencao.\n"
     "      Saida: 0 sucesso (iguais), 1 diferentes, 2 entrada inexistente ou ilegivel,\n"
     "      3 interrompida, 4 falha, 64 opcoes invalidas.",
     4},
    {"configurar", runConfigurar,
     "configurar --banco PASTA/ARQ<ano>/QORB<ano>.FDB [--ano AAAA] [--aplic PASTA]\n"
     "      configurar --servidor HOST [--porta N] --caminho CAMINHO [--ano AAAA] [--aplic PASTA]\n"
     "      [--usuario NOME --senha-stdin] [--sem-testar]\n"
     "      Grava a configuracao (QORB.INI e PARAM_TCEMT.XML) na pasta do programa, depois\n"
     "      de testar a conexao (configurar --help mostra os detalhes).\n"
     "      Saida: 0 gravado, 4 falha (nada gravado), 64 opcoes invalidas.",
     4},
    {"regras", runRegras,
     "regras [--json]\n"
     "      Lista os codigos das regras do log de erros (ARQUIVO.NN) com o seu texto.\n"
     "      Saida: 0 sucesso, 64 opcoes invalidas.",
     1},
    {"ver", runVer,
     "ver ARQUIVO.XML [--csv|--json]\n"
     "      Mostra um arquivo XML de dados: os nomes dos campos e uma linha por registro.\n"
     "      --csv: em CSV (RFC 4180); --json: em JSON {\"fields\": [...], \"rows\": [...]}.",
     2},
};

// Commands that paint a report need a QGuiApplication.
bool pintaRelatorio(const QStringList &arguments) {
    if (arguments.isEmpty())
        return false;
    const QString &verb = arguments.first();
    return verb == QLatin1String("relatorio") ||
           ((verb == QLatin1String("comparar") || verb == QLatin1String("historico")) &&
            arguments.contains(QLatin1String("--pdf"))) ||
           (verb == QLatin1String("gerar") && arguments.contains(QLatin1String("--pdf"))) ||
           (verb == QLatin1String("gerar") && arguments.contains(QLatin1String("--log-pdf")));
}

} // namespace

QString cliUsage() {
    QString text = QStringLiteral("Uso: qorb-tcemt [COMANDO [ARGUMENTOS]]\n\n"
                                  "Sem comando, abre o programa.\n"
                                  "Pasta do programa (QORB.INI, PARAM_TCEMT.XML): $QORB_DIR; "
                                  "sem ela, a pasta\n"
                                  "do executável se tiver QORB.INI; senão "
                                  "${XDG_DATA_HOME:-~/.local/share}/qorb-tcemt.\n"
                                  "  --abrir NOME  abre o programa com a janela NOME (o texto do "
                                  "menu,\n"
                                  "                a legenda do botão ou o nome da classe)\n\n"
                                  "Comandos:\n");
    for (const Verb &v : kVerbs)
        text += QStringLiteral("  ") + QString::fromUtf8(v.usage) + QLatin1Char('\n');
    text += QStringLiteral("\n  --help     mostra este texto\n"
                           "  --version  mostra a versão do programa\n");
    return text;
}

void escoarOuDescartar(QTextStream &out) noexcept {
    try {
        out.flush();
    } catch (...) {
        // A stream whose status is not Ok writes nothing more: its flushes return at once.
        out.setStatus(QTextStream::WriteFailed);
    }
}

int runCli(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    if (arguments.isEmpty()) {
        err << cliUsage();
        return kExitUsage;
    }
    const QString &verb = arguments.first();
    if (verb == QLatin1String("--help") || verb == QLatin1String("-h") ||
        verb == QLatin1String("ajuda")) {
        out << cliUsage();
        return kExitOk;
    }
    if (verb == QLatin1String("--version")) {
        out << "qorb-tcemt " << GetBuildInfo() << '\n';
        return kExitOk;
    }
    for (const Verb &v : kVerbs)
        if (verb == QLatin1String(v.name)) {
            // The net under every command: lack of memory is said in words, never left to the
            // library's "std::bad_alloc" or to an abort.
            try {
                return v.run(arguments.mid(1), out, err);
            } catch (const std::bad_alloc &) {
                escoarOuDescartar(out);
                err << QStringLiteral("Memória insuficiente para concluir o comando %1.\n")
                           .arg(QLatin1String(v.name));
                return v.semMemoria;
            }
        }
    err << QStringLiteral("Comando desconhecido: %1\n\n").arg(verb) << cliUsage();
    return kExitUsage;
}

int runCli(int argc, char **argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance()) {
        if (pintaRelatorio(arguments)) {
            // No window opens: the offscreen platform works without a display.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    }

    QFile outFile;
    QFile errFile;
    outFile.open(stdout, QIODevice::WriteOnly);
    errFile.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QTextStream out(&outFile);
    QTextStream err(&errFile);
    const int code = runCli(arguments, out, err);
    out.flush();
    err.flush();
    return code;
}

} // namespace qorb
