/*
 * Implements the history verb: runHistorico picks listar, comparar, enviada or retencao from the
 * first argument, and a missing or option-like first argument means listing. Each subcommand works
 * on the folder given by pastaHistoricoPrograma and returns an exit code: 0 on success, 2 when
 * history data cannot be read, 3 when interrupted, 4 when writing or regenerating fails, and 64
 * for usage. comparar either compares the stored files of two entries through runComparar, or
 * first regenerates one entry into a temporary folder with gerarAtual and compares that.
 * guardarNoHistorico is the hook that gerar calls after a run to record it.
 */
#include "HistoricoCommand.h"

#include "AtomicFile.h"
#include "BaseDados.h"
#include "CompararCommand.h"
#include "Datapacket.h"
#include "Geradores.h"
#include "Historico.h"
#include "HistoricoExecucao.h"
#include "LeituraSegura.h"
#include "Messages.h"
#include "Paths.h"
#include "SaidaSegura.h"
#include "TextoExcecao.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>

namespace qorb {

namespace {

const char kUso[] =
    "uso: qorb-tcemt historico [--json]\n"
    "     qorb-tcemt historico comparar ENTRADA [ENTRADA|--atual] [--json] [--pdf ARQUIVO]\n"
    "     qorb-tcemt historico enviada ENTRADA [--desfazer]\n"
    "     qorb-tcemt historico retencao [--entradas N] [--dias N]\n";

// Prints the problem, when given, and then the usage text; always answers 64, the same value as
// kGerarUso.
int uso(QTextStream &err, const QString &problema = QString()) {
    if (!problema.isEmpty())
        err << visibleText(problema) << '\n';
    err << kUso;
    return 64;
}

QString tiposTexto(const EntradaHistorico &e) {
    return e.tipos.join(QLatin1Char('+'));
}

// --json is the only option accepted.
int listar(const QStringList &args, QTextStream &out, QTextStream &err) {
    bool json = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--json"))
            json = true;
        else
            return uso(err, QStringLiteral("Opção inválida: %1").arg(a));
    }
    const QString pasta = pastaHistoricoPrograma();
    QStringList ilegiveis;
    std::vector<EntradaHistorico> entradas;
    Retencao ret;
    try {
        // Folders that are not readable entries are collected in ilegiveis and reported on err
        // after the table.
        entradas = listarHistorico(pasta, &ilegiveis);
        ret = lerRetencao(pasta);
    } catch (const std::exception &e) {
        err << visibleText(textoDaExcecao(e)) << '\n';
        return 2;
    }
    if (json) {
        QJsonArray lista;
        for (const EntradaHistorico &e : entradas)
            lista.append(e.paraJson());
        const QJsonObject root{
            {QStringLiteral("pasta"), pasta},
            {QStringLiteral("retencao"), QJsonObject{{QStringLiteral("entradas"), ret.entradas},
                                                     {QStringLiteral("dias"), ret.dias}}},
            {QStringLiteral("entradas"), lista},
            {QStringLiteral("ilegiveis"), QJsonArray::fromStringList(ilegiveis)}};
        out << jsonVisivel(QJsonDocument(root).toJson(QJsonDocument::Indented));
        return 0;
    }
    out << QStringLiteral("Histórico de remessas: %1\n").arg(visibleText(pasta));
    if (entradas.empty())
        out << QStringLiteral("Nenhuma entrada.\n");
    else
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                   .arg(QStringLiteral("Entrada"), -48)
                   .arg(QStringLiteral("Data/hora"), -19)
                   .arg(QStringLiteral("Resultado"), -12)
                   .arg(QStringLiteral("Arquivos"), 8)
                   .arg(QStringLiteral("Erros"), 6)
                   .arg(QStringLiteral("Advert."), 7)
                   .arg(QStringLiteral("Enviada"), -7)
                   .arg(QStringLiteral("SHA-256 do ZIP"))
                   .arg(QString());
    for (const EntradaHistorico &e : entradas)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(e.nome, -48)
                   .arg(e.momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), -19)
                   .arg(e.resultado, -12)
                   .arg(e.arquivos, 8)
                   .arg(e.erros, 6)
                   .arg(e.advertencias, 7)
                   .arg(e.enviada ? QStringLiteral("SIM") : QStringLiteral("-"), -7)
                   .arg(e.zipSha256.isEmpty() ? QStringLiteral("(sem ZIP)") : e.zipSha256);
    for (const QString &n : ilegiveis)
        err << QStringLiteral("Pasta que não é uma entrada legível do histórico: %1\n")
                   .arg(visibleText(n));
    // Printed only when some limit is set; 0 means that limit is off.
    if (ret.entradas > 0 || ret.dias > 0)
        out << QStringLiteral("Retenção: %1 entradas, %2 dias (0: sem limite); as enviadas "
                              "são sempre mantidas.\n")
                   .arg(ret.entradas)
                   .arg(ret.dias);
    return 0;
}

// A separate flag from gerar's: set by aoInterromperHistorico and cleared by gerarAtual before its
// run.
std::atomic<bool> g_parar{false};
extern "C" void aoInterromperHistorico(int) {
    g_parar = true;
}

// The run of --atual: Ctrl-C stops it, as in gerar.
class ObservadorAtual : public ObservadorGeracao {
public:
    explicit ObservadorAtual(UAplic &a) : m_a(a) {}
    void processarEventos() override {
        if (g_parar && !m_a.paradaPedida())
            m_a.cancelar();
    }

private:
    UAplic &m_a;
};

// The justification file the user keeps in the output folder's type folder is carried by the
// run: the scratch run gets the one the folder holds now.
void copiarJustificativas(const EntradaHistorico &e, const QString &destino) {
    // For each type folder of the entry, copies that type's justification file from the entry's
    // recorded output folder to the same relative path in the scratch folder.
    for (const QString &tipo : e.tipos) {
        const QString rel = tipo + QStringLiteral("/JUSTIFICATIVA_NAO_ENVIO_DOC.XML");
        try {
            ArquivoNaPasta f(e.saida, rel);
            // Reads the whole file with a cap of 64 MiB (64 << 20 bytes).
            const QByteArray dados = f.lerTudo(qint64(64) << 20);
            // The type folder must exist before gravarArquivo writes into it.
            QDir().mkpath(destino + '/' + tipo);
            gravarArquivo(destino + '/' + rel, dados);
        } catch (const std::exception &) {
            // None there (or not readable): the run goes without, as it would in that folder.
        }
    }
}

// Generates the entry's remittance again, with its parameters, from the books as they are now,
// into a scratch folder. Answers the exit code of a failure, or 0.
int gerarAtual(const EntradaHistorico &e, const QString &destino, QTextStream &err) {
    ConsoleMessages console;
    ScopedMessages scope(&console);
    try {
        DM().conectar();
    } catch (const std::exception &x) {
        err << QStringLiteral("Erro ao Conectar com a Base de Dados!\n") << textoDaExcecao(x)
            << '\n';
        // Connection failure answers 4, the same as gerar's kGerarFalha.
        return 4;
    }
    UAplic a(registroGeradores());
    OpcoesGeracao &op = a.preparar();
    const QJsonObject p = e.parametros;
    // When the stored parameters lack the entity item, it is rebuilt from the entity number with
    // an empty name.
    op.itemEntidade = p.value(QStringLiteral("itemEntidade")).toString();
    if (op.itemEntidade.isEmpty())
        op.itemEntidade = OpcoesGeracao::itemDeEntidade(e.entidade, QString());
    op.pastaSaida = withSlash(destino);
    for (int i = 0; i < kTiposRemessa; ++i) {
        QString pasta = QString::fromUtf8(dadosTipo(TipoRemessa(i)).pasta);
        // The type's folder name loses its last character before it is matched against the entry's
        // tipos.
        pasta.chop(1);
        op.tipos[i] = e.tipos.contains(pasta);
    }
    // The entry keeps the month from 1 to 12; indiceMes is zero-based.
    op.indiceMes = e.mes - 1;
    op.dataTempestivo = e.data;
    op.sequenciaConciliacao = p.value(QStringLiteral("conciliacao")).toString();
    op.fazerComErros = p.value(QStringLiteral("comErros")).toBool();
    op.gerarSemRegistros = p.value(QStringLiteral("semRegistros")).toBool();
    op.preservarPastaPrograma = true;
    // Files left out of the recorded run stay out of the new one.
    for (const QString &n : e.semArquivos)
        op.marcar(n, false);
    copiarJustificativas(e, destino);
    ObservadorAtual obs(a);
    a.observar(&obs);
    g_parar = false;
    err << QStringLiteral("Gerando a remessa com os dados atuais para comparar...\n");
    err.flush();
    // Only SIGINT is caught here, unlike gerar, which also catches SIGTERM.
    auto anterior = std::signal(SIGINT, aoInterromperHistorico);
    const ResultadoGeracao r = a.executar();
    std::signal(SIGINT, anterior);
    // ComErros still produced files, so the comparison goes ahead.
    switch (r) {
    case ResultadoGeracao::Sucesso:
    case ResultadoGeracao::ComAdvertencias:
    case ResultadoGeracao::ComErros:
        return 0;
    case ResultadoGeracao::Cancelada:
    case ResultadoGeracao::Interrompida:
        err << visibleText(a.relatorio().mensagem) << '\n';
        return 3;
    case ResultadoGeracao::Falha:
        break;
    }
    // Falha, and any value outside the enumeration, fall through to the shared message and exit
    // code 4.
    err << visibleText(a.relatorio().mensagem) << '\n';
    return 4;
}

int comparar(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList nomes;
    QStringList repassar;
    bool atual = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--atual"))
            atual = true;
        else if (a == QLatin1String("--json"))
            repassar << a;
        else if (a == QLatin1String("--pdf") && i + 1 < args.size())
            repassar << a << args[++i];
        else if (a.startsWith(QLatin1String("--")))
            return uso(err, QStringLiteral("Opção inválida: %1").arg(a));
        else
            nomes << a;
    }
    // Exactly two entry names, or one together with --atual.
    if (nomes.size() != (atual ? 1 : 2))
        return uso(err);
    const QString pasta = pastaHistoricoPrograma();
    std::vector<EntradaHistorico> entradas;
    try {
        for (const QString &n : nomes)
            entradas.push_back(lerEntradaHistorico(pasta, n));
    } catch (const std::exception &x) {
        err << visibleText(textoDaExcecao(x)) << '\n';
        return 2;
    }
    if (!atual)
        return runComparar(QStringList{entradas[0].pastaArquivos(), entradas[1].pastaArquivos()} +
                               repassar,
                           out, err);
    // QTemporaryDir removes the folder when it is destroyed, so the regenerated remittance
    // disappears once comparar returns.
    QTemporaryDir rascunho(QDir::tempPath() + QStringLiteral("/qorb-historico-XXXXXX"));
    if (!rascunho.isValid()) {
        err << QStringLiteral("Não foi possível criar uma pasta temporária: %1\n")
                   .arg(rascunho.errorString());
        return 4;
    }
    // A non-zero code from gerarAtual is returned as it is, and no comparison is made.
    if (const int falha = gerarAtual(entradas[0], rascunho.path(), err))
        return falha;
    return runComparar(QStringList{entradas[0].pastaArquivos(), rascunho.path()} + repassar, out,
                       err);
}

int enviada(const QStringList &args, QTextStream &out, QTextStream &err) {
    QString nome;
    bool desfazer = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--desfazer"))
            desfazer = true;
        else if (a.startsWith(QLatin1String("--")) || !nome.isEmpty())
            return uso(err, QStringLiteral("Opção inválida: %1").arg(a));
        else
            nome = a;
    }
    if (nome.isEmpty())
        return uso(err);
    try {
        // The third argument chooses between marking (true) and unmarking (false).
        marcarEnviada(pastaHistoricoPrograma(), nome, !desfazer);
    } catch (const std::exception &x) {
        err << visibleText(textoDaExcecao(x)) << '\n';
        // The exit code depends on the exception text: a message containing "Não foi possível
        // gravar" counts as a write failure (4), anything else as 2.
        return QString::fromUtf8(x.what()).contains(QStringLiteral("Não foi possível gravar")) ? 4
                                                                                               : 2;
    }
    out << (desfazer ? QStringLiteral("Entrada %1 desmarcada: não consta mais como enviada.\n")
                     : QStringLiteral("Entrada %1 marcada como enviada ao Tribunal.\n"))
               .arg(visibleText(nome));
    return 0;
}

int retencao(const QStringList &args, QTextStream &out, QTextStream &err) {
    const QString pasta = pastaHistoricoPrograma();
    Retencao r;
    try {
        // The stored settings are read first, so an option given alone keeps the other value:
        // "--dias 30" leaves the stored entry limit unchanged.
        r = lerRetencao(pasta);
    } catch (const std::exception &x) {
        err << visibleText(textoDaExcecao(x)) << '\n';
        return 2;
    }
    bool mudou = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if ((a == QLatin1String("--entradas") || a == QLatin1String("--dias")) &&
            i + 1 < args.size()) {
            bool ok = false;
            const int v = args[++i].toInt(&ok);
            // Each limit must be a whole number from 0 to 100000.
            if (!ok || v < 0 || v > 100000)
                return uso(err, QStringLiteral("Valor inválido para %1: %2").arg(a, args[i]));
            (a == QLatin1String("--entradas") ? r.entradas : r.dias) = v;
            mudou = true;
        } else {
            return uso(err, QStringLiteral("Opção inválida: %1").arg(a));
        }
    }
    // With no options the command only shows the settings; with a change they are saved and then
    // applied at once, and each entry removed is printed.
    if (mudou) {
        try {
            gravarRetencao(pasta, r);
            QStringList avisos;
            for (const QString &n :
                 aplicarRetencao(pasta, r, QDateTime::currentDateTime(), &avisos))
                out << QStringLiteral("Removida do histórico: %1\n").arg(n);
            for (const QString &a : avisos)
                err << visibleText(a) << '\n';
        } catch (const std::exception &x) {
            err << visibleText(textoDaExcecao(x)) << '\n';
            return 4;
        }
    }
    out << QStringLiteral("Retenção do histórico: %1 entradas, %2 dias (0: sem limite); as "
                          "entradas enviadas são sempre mantidas.\n")
               .arg(r.entradas)
               .arg(r.dias);
    return 0;
}

} // namespace

int runHistorico(const QStringList &args, QTextStream &out, QTextStream &err) {
    // No arguments, or a first argument starting with "--", means listing.
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--")))
        return listar(args, out, err);
    const QString &sub = args.first();
    if (sub == QLatin1String("comparar"))
        return comparar(args.mid(1), out, err);
    // "enviado" is accepted as well as "enviada".
    if (sub == QLatin1String("enviada") || sub == QLatin1String("enviado"))
        return enviada(args.mid(1), out, err);
    if (sub == QLatin1String("retencao"))
        return retencao(args.mid(1), out, err);
    return uso(err, QStringLiteral("Subcomando desconhecido: %1").arg(sub));
}

bool guardarNoHistorico(const UAplic &a, ResultadoGeracao r, QTextStream &err, QJsonObject *json) {
    // Answers true without touching json when the run is not meant for the history.
    if (!execucaoParaHistorico(a, r))
        return true;
    const QString pasta = pastaHistoricoPrograma();
    QStringList removidas, avisos;
    try {
        const EntradaHistorico e =
            registrarNoHistorico(pasta, dadosDaExecucao(a, r), &removidas, &avisos);
        err << QStringLiteral("Histórico: remessa guardada em %1\n").arg(visibleText(e.pasta));
        for (const QString &n : removidas)
            err << QStringLiteral("Histórico: entrada antiga removida pela retenção: %1\n").arg(n);
        for (const QString &x : avisos)
            err << visibleText(x) << '\n';
        if (json)
            *json =
                QJsonObject{{QStringLiteral("guardado"), true},
                            {QStringLiteral("entrada"), e.nome},
                            {QStringLiteral("pasta"), e.pasta},
                            {QStringLiteral("removidas"), QJsonArray::fromStringList(removidas)}};
        return true;
    } catch (const std::exception &x) {
        // The message names the output folder, so the user knows the files exist even though the
        // history does not have them.
        const QString mensagem =
            QStringLiteral("Os arquivos da remessa foram gravados em %1, mas NÃO foram guardados "
                           "no histórico. %2")
                .arg(a.relatorio().caminho, textoDaExcecao(x));
        err << visibleText(mensagem) << '\n';
        if (json)
            *json = QJsonObject{{QStringLiteral("guardado"), false},
                                {QStringLiteral("pasta"), pasta},
                                {QStringLiteral("mensagem"), mensagem}};
        return false;
    }
}

} // namespace qorb
