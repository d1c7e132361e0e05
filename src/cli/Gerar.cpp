/*
 * Runs the command-line generation. runGerar parses the arguments into Opcoes with lerOpcoes,
 * connects to the database, looks up the entity and fills the OpcoesGeracao returned by
 * UAplic::preparar. From there it either hands a month range to verificarAnoCli or runs
 * UAplic::executar with a console observer. SIGINT and SIGTERM only set an atomic flag, which
 * ObservadorConsole turns into a cancel request the next time the run processes events. After the
 * run, the result is recorded with guardarNoHistorico, printed as a table or a JSON document,
 * optionally written as a PDF log, and mapped to an exit code. out() and err() dereference globals
 * that runGerar sets first, so no helper here may write before that.
 */
#include "Gerar.h"

#include "BaseDados.h"
#include "Catalogo.h"
#include "Funcoes.h"
#include "Geradores.h"
#include "HistoricoCommand.h"
#include "HistoricoExecucao.h"
#include "LogErros.h"
#include "Messages.h"
#include "Paths.h"
#include "RelatoriosProduto.h"
#include "Settings.h"
#include "Tesouraria.h"
#include "TextoExcecao.h"
#include "UAplic.h"
#include "VerificacaoAnoCli.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <functional>

namespace qorb {
namespace {

// Written only by aoInterromper and cleared by runGerar before each run; processarEventos reads it
// between files.
std::atomic<bool> g_interrompido{false};

// Only raises the flag, because the cancel itself must run outside the signal context, in
// ObservadorConsole::processarEventos.
extern "C" void aoInterromper(int) {
    g_interrompido = true;
}

// Null until runGerar stores its streams here; out() and err() dereference them without a check.
QTextStream *g_out = nullptr;
QTextStream *g_err = nullptr;
QTextStream &out() {
    return *g_out;
}
QTextStream &err() {
    return *g_err;
}

// Prints progress on the standard error and turns Ctrl-C into the stop flag.
class ObservadorConsole : public ObservadorGeracao {
public:
    // Keeps a reference, so the UAplic must outlive the observer; in runGerar obs is declared
    // after a and is therefore destroyed first.
    explicit ObservadorConsole(UAplic &a) : m_a(a) {}
    void arquivoAdicionado(int) override {
        // posicao is zero-based, hence the +1: posicao 0 with total 12 prints "(1/12)".
        const Barra &p3 = m_a.progresso().P3;
        err() << "[" << m_a.TipoPasta() << "] " << m_a.ArqXML() << " (" << p3.posicao + 1 << "/"
              << p3.total << ")\n";
        err().flush();
    }
    void processarEventos() override {
        // paradaPedida stops the message and cancelar from repeating on every later event once the
        // first Ctrl-C has asked for the stop.
        if (g_interrompido && !m_a.paradaPedida()) {
            err() << QStringLiteral("Interrompendo a geração...\n");
            err().flush();
            m_a.cancelar();
        }
    }

private:
    UAplic &m_a;
};

// Zero or empty means "not given"; the cross-checks at the end of lerOpcoes and the JSON
// parameters rely on that.
struct Opcoes {
    int entidade = 0;
    // One flag per remittance type, indexed like the nomes table in lerOpcoes; --tipo may be
    // repeated to set several.
    std::array<bool, kTiposRemessa> tipos{};
    int mes = 0;
    QString data;
    QString saida;
    QString zip;
    QString conciliacao;
    bool comErros = false;
    bool semRegistros = false;
    QStringList arquivos;
    QStringList semArquivos;
    bool json = false;
    QString logPdf;
    bool verificar = false;
    int mesDe = 0, mesAte = 0; // --meses: the year's check
    QString pdf;
};

// Parses and checks every option; on a bad one returns its message.
QString lerOpcoes(const QStringList &args, Opcoes &o) {
    // Takes the next argument as the option's value and advances i past it, so the loop does not
    // read the value as an option; answers a message when the option is the last argument.
    auto valor = [&](int &i, const QString &nome, QString &dest) -> QString {
        if (i + 1 >= args.size())
            return QStringLiteral("A opção %1 precisa de um valor.").arg(nome);
        dest = args[++i];
        return QString();
    };
    QString v;
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        QString e;
        if (a == "--entidade") {
            // A non-empty e means the value was missing; the same pattern repeats for every option
            // that takes a value.
            if (!(e = valor(i, a, v)).isEmpty())
                return e;
            bool ok = false;
            o.entidade = v.toInt(&ok);
            if (!ok || o.entidade <= 0)
                return QStringLiteral("Entidade inválida: %1").arg(v);
        } else if (a == "--tipo") {
            if (!(e = valor(i, a, v)).isEmpty())
                return e;
            // The index k found here is the TipoRemessa index, compared without case: "MENSAL"
            // sets tipos[2].
            static const char *nomes[] = {"carga-inicial", "orcamento", "mensal", "tempestivos"};
            int t = -1;
            for (int k = 0; k < kTiposRemessa; ++k)
                if (v.compare(QLatin1String(nomes[k]), Qt::CaseInsensitive) == 0)
                    t = k;
            if (t < 0)
                return QStringLiteral("Tipo de arquivo inválido: %1 (use carga-inicial, orcamento, "
                                      "mensal ou tempestivos)")
                    .arg(v);
            o.tipos[t] = true;
        } else if (a == "--mes") {
            if (!(e = valor(i, a, v)).isEmpty())
                return e;
            bool ok = false;
            // toInt accepts a leading zero, so "03" gives 3; anything outside 1 to 12 or not a
            // number is refused.
            o.mes = v.toInt(&ok);
            if (!ok || o.mes < 1 || o.mes > 12)
                return QStringLiteral("Mês inválido: %1 (use 01 a 12)").arg(v);
        } else if (a == "--data") {
            if (!(e = valor(i, a, o.data)).isEmpty())
                return e;
            // The two-digit day and month format refuses a single-digit day or month.
            if (!QDate::fromString(o.data, QStringLiteral("dd/MM/yyyy")).isValid())
                return QStringLiteral("Data inválida: %1 (use DD/MM/AAAA)").arg(o.data);
        } else if (a == "--saida") {
            if (!(e = valor(i, a, o.saida)).isEmpty())
                return e;
        } else if (a == "--zip") {
            if (!(e = valor(i, a, o.zip)).isEmpty())
                return e;
            // Only a file name is taken: a blank name or one with '/' is refused.
            if (o.zip.trimmed().isEmpty() || o.zip.contains('/'))
                return QStringLiteral("Nome do arquivo ZIP inválido: %1").arg(o.zip);
        } else if (a == "--conciliacao") {
            if (!(e = valor(i, a, o.conciliacao)).isEmpty())
                return e;
            bool ok = false;
            // toLongLong runs first so that ok is set before it is tested; "-1" fails the sign
            // test and an 11-character number fails the size test.
            if (o.conciliacao.toLongLong(&ok) < 0 || !ok || o.conciliacao.size() > 10)
                return QStringLiteral("Sequência da conciliação inválida: %1").arg(o.conciliacao);
        } else if (a == "--com-erros") {
            o.comErros = true;
        } else if (a == "--sem-registros") {
            o.semRegistros = true;
        } else if (a == "--arquivos" || a == "--sem-arquivos") {
            if (!(e = valor(i, a, v)).isEmpty())
                return e;
            QStringList &lista = a == "--arquivos" ? o.arquivos : o.semArquivos;
            // Empty pieces are skipped and each name is trimmed, upper-cased and stripped of
            // ".XML": "empenho.xml " becomes "EMPENHO". The first name that is not a catalog entry
            // with Escolha::Sim ends the parse.
            for (QString n : v.split(',', Qt::SkipEmptyParts)) {
                n = n.trimmed().toUpper();
                if (n.endsWith(".XML"))
                    n.chop(4);
                const ArquivoCatalogo *c = arquivoPorNome(n);
                if (!c || c->escolha != Escolha::Sim)
                    return QStringLiteral("Arquivo que não está na lista de escolha: %1").arg(n);
                lista << n;
            }
        } else if (a == "--meses") {
            if (!(e = valor(i, a, v)).isEmpty())
                return e;
            // "03-05" gives mesDe 3 and mesAte 5; "07" gives 7 for both. ok2 starts true so the
            // single-month form passes; "5-3" and "1-2-3" are refused.
            const QStringList partes = v.split('-');
            bool ok1 = false, ok2 = true;
            o.mesDe = partes.value(0).toInt(&ok1);
            o.mesAte = partes.size() == 2 ? partes[1].toInt(&ok2) : o.mesDe;
            // mesAte below 1 and mesDe above 12 are caught indirectly, through mesDe <= mesAte
            // together with the two bounds that are tested.
            if (partes.size() > 2 || !ok1 || !ok2 || o.mesDe < 1 || o.mesAte > 12 ||
                o.mesDe > o.mesAte)
                return QStringLiteral("Meses inválidos: %1 (use MM-MM, de 01 a 12)").arg(v);
        } else if (a == "--pdf") {
            if (!(e = valor(i, a, o.pdf)).isEmpty())
                return e;
            if (o.pdf.trimmed().isEmpty())
                return QStringLiteral("Nome do arquivo PDF inválido: %1").arg(o.pdf);
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--verificar") {
            o.verificar = true;
        } else if (a == "--log-pdf") {
            if (!(e = valor(i, a, o.logPdf)).isEmpty())
                return e;
            if (o.logPdf.trimmed().isEmpty())
                return QStringLiteral("Nome do arquivo PDF do log inválido: %1").arg(o.logPdf);
        } else {
            return QStringLiteral("Opção desconhecida: %1").arg(a);
        }
    }
    // Combinations are checked only after the loop, because the options may come in any order.
    if (o.entidade <= 0)
        return QStringLiteral("Informe a entidade (--entidade N).");
    if (!o.tipos[0] && !o.tipos[1] && !o.tipos[2] && !o.tipos[3])
        return QStringLiteral("Informe pelo menos um tipo de arquivo (--tipo).");
    // Index 3 is tempestivos, which must be the only type requested.
    if (o.tipos[3] && (o.tipos[0] || o.tipos[1] || o.tipos[2]))
        return QStringLiteral("Tempestivos não pode ser gerado junto com outros tipos.");
    // A month range is only a check of the Mensal remittance, so it excludes the other types, a
    // single --mes, a ZIP and a log PDF, and it requires --verificar.
    if (o.mesDe > 0 && (!o.verificar || !o.tipos[2] || o.tipos[0] || o.tipos[1] || o.mes ||
                        !o.zip.isEmpty() || !o.logPdf.isEmpty()))
        return QStringLiteral("--meses verifica a remessa Mensal mês a mês: use com --tipo mensal "
                              "e --verificar, sem --mes, --zip ou --log-pdf.");
    if (!o.pdf.isEmpty() && o.mesDe == 0)
        return QStringLiteral("--pdf é o relatório da verificação dos meses (--meses).");
    // Mensal needs a month unless --meses gives the range instead.
    if (o.tipos[2] && o.mes == 0 && o.mesDe == 0)
        return QStringLiteral("Informe o mês de referência da remessa Mensal (--mes MM).");
    if (o.tipos[3] && o.data.isEmpty())
        return QStringLiteral("Informe a data de referência dos Tempestivos (--data DD/MM/AAAA).");
    if (o.saida.isEmpty())
        return QStringLiteral("Informe a pasta de saída (--saida DIR).");
    return QString();
}

// The outcome's name in the JSON document, as the history keeps it.
QString nomeResultado(ResultadoGeracao r) {
    return nomeDoResultado(r);
}

// An explicit status text takes priority; otherwise the icon decides, and every other icon reads
// as success.
QString statusArquivo(const LinhaArquivo &l) {
    if (!l.status.isEmpty())
        return l.status;
    switch (l.icone) {
    case IconeArquivo::SemRegistros:
        return QStringLiteral("Sem Registros");
    case IconeArquivo::ComErros:
        return QStringLiteral("Criado com Erros");
    case IconeArquivo::Preenchendo:
        return QStringLiteral("Sendo Preenchido");
    default:
        return QStringLiteral("Gerado com Sucesso");
    }
}

// A negative width in QString::arg left-aligns and a positive width right-aligns the column.
void imprimirTabela(const UAplic &a) {
    const RecordDataset &log = a.log().dados();
    out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                 .arg(QStringLiteral("Arquivo"), -36)
                 .arg(QStringLiteral("Tipo"), -14)
                 .arg(QStringLiteral("Registros"), 9)
                 .arg(QStringLiteral("Data"), -10)
                 .arg(QStringLiteral("Tamanho"), 12)
                 .arg(QStringLiteral("Status"));
    for (const LinhaArquivo &l : a.relatorio().arquivos)
        out() << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                     .arg(l.arquivo, -36)
                     .arg(l.tipo, -14)
                     .arg(l.registros, 9)
                     .arg(l.data, -10)
                     .arg(l.tamanho, 12)
                     .arg(statusArquivo(l));
    const int n = log.rowCount();
    if (n > 0) {
        out() << QStringLiteral("\nLog de Erros (%1):\n").arg(n);
        for (int r = 0; r < n; ++r) {
            // The finding's rule code, "[EMPENHO.01]", ahead of its text.
            const QString regra = log.value(r, kCampoRegra).trimmed();
            // These log columns are the ones json() names status, arquivo, registro, descricao and
            // resolver; the rule code appears only when one is set.
            out() << log.value(r, 0).trimmed() << "  " << log.value(r, 2).trimmed() << "  Registro "
                  << log.value(r, 3) << ": " << (regra.isEmpty() ? QString() : "[" + regra + "] ")
                  << log.value(r, 4).trimmed() << QStringLiteral("  >> ")
                  << log.value(r, 5).trimmed() << "\n";
        }
    }
}

// The parameters echo the options, except that saida is the absolute folder UAplic used and zip is
// the final ZIP name from the report.
QJsonDocument json(const UAplic &a, const Opcoes &o, ResultadoGeracao r) {
    const RelatorioGeracao &rel = a.relatorio();
    const RecordDataset &achados = a.log().dados();
    QJsonObject params;
    params["entidade"] = o.entidade;
    QJsonArray tipos;
    for (int i = 0; i < kTiposRemessa; ++i)
        if (o.tipos[i])
            tipos.append(QString::fromUtf8(dadosTipo(TipoRemessa(i)).tipoPasta));
    params["tipos"] = tipos;
    // The month appears only when --mes was given.
    if (o.mes)
        params["mes"] = IntZero(2, o.mes);
    if (!o.data.isEmpty())
        params["data"] = o.data;
    params["saida"] = a.Caminho();
    if (!o.zip.isEmpty())
        params["zip"] = rel.arquivoZip;
    params["conciliacao"] = o.conciliacao;
    params["comErros"] = o.comErros;
    params["semRegistros"] = o.semRegistros;
    params["verificar"] = o.verificar;
    QJsonArray files;
    for (const LinhaArquivo &l : rel.arquivos) {
        QJsonObject f;
        f["arquivo"] = l.arquivo;
        f["tipo"] = l.tipo;
        f["registros"] = l.quantidade;
        f["tamanho"] = l.tamanho;
        // JSON numbers are doubles, so the byte count is exact only up to 2^53.
        f["bytes"] = double(l.bytes);
        f["status"] = statusArquivo(l);
        f["gravado"] = l.gravado;
        f["produzido"] = l.produzido;
        files.append(f);
    }
    QJsonArray log;
    for (int i = 0; i < achados.rowCount(); ++i) {
        QJsonObject e;
        e["status"] = achados.value(i, 0).trimmed();
        e["tipoArquivo"] = achados.value(i, 1).trimmed();
        e["arquivo"] = achados.value(i, 2).trimmed();
        e["registro"] = achados.intValue(i, 3);
        e["descricao"] = achados.value(i, 4).trimmed();
        e["resolver"] = achados.value(i, 5).trimmed();
        e["data"] = achados.value(i, 6);
        e["hora"] = achados.value(i, 7);
        e["regra"] = achados.value(i, kCampoRegra).trimmed();
        log.append(e);
    }
    QJsonObject root;
    root["parametros"] = params;
    root["resultado"] = nomeResultado(r);
    root["mensagem"] = rel.mensagem;
    // The file (and the row of its statement, when known) whose failure ended the run.
    if (!rel.arquivoFalha.isEmpty()) {
        QJsonObject falha;
        falha["arquivo"] = rel.arquivoFalha;
        if (rel.registroFalha > 0)
            falha["registro"] = rel.registroFalha;
        root["falha"] = falha;
    }
    root["erros"] = rel.erros;
    root["arquivos"] = files;
    QJsonArray semGerador;
    for (const QString &n : rel.naoProduzidos)
        semGerador.append(n);
    root["semGerador"] = semGerador;
    // Reported only for a Mensal run and only when the value is not negative; the text output
    // applies the same test.
    if (o.tipos[int(TipoRemessa::Mensal)] && ultimoSequencialConciliacao() >= 0)
        root["ultimoSequencialConciliacao"] = double(ultimoSequencialConciliacao());
    root["log"] = log;
    return QJsonDocument(root);
}

// The document of a run that could not begin (no database, no such entity): the outcome and
// its message, so that a job reading standard output always learns why.
QJsonDocument jsonSemExecucao(const Opcoes &o, const QString &resultado, const QString &mensagem) {
    // Uses the same keys as json(), with zero errors and empty arrays, so a reader can parse
    // either document the same way.
    QJsonObject params;
    params["entidade"] = o.entidade;
    QJsonObject root;
    root["parametros"] = params;
    root["resultado"] = resultado;
    root["mensagem"] = mensagem;
    root["erros"] = 0;
    root["arquivos"] = QJsonArray();
    root["semGerador"] = QJsonArray();
    root["log"] = QJsonArray();
    return QJsonDocument(root);
}

} // namespace

// Interrompida and Cancelada share one exit code; the final return covers a value outside the
// enumeration.
int codigoSaida(ResultadoGeracao r) {
    switch (r) {
    case ResultadoGeracao::Sucesso:
        return kGerarSucesso;
    case ResultadoGeracao::ComAdvertencias:
        return kGerarAdvertencias;
    case ResultadoGeracao::ComErros:
        return kGerarComErros;
    case ResultadoGeracao::Interrompida:
    case ResultadoGeracao::Cancelada:
        return kGerarInterrompida;
    case ResultadoGeracao::Falha:
        return kGerarFalha;
    }
    return kGerarFalha;
}

QString usoGerar() {
    return QStringLiteral(
        "uso: qorb-tcemt gerar --entidade N --tipo carga-inicial|orcamento|mensal|tempestivos\n"
        "         [--tipo ...] [--mes MM] [--data DD/MM/AAAA] --saida DIR [--zip NOME]\n"
        "         [--conciliacao N] [--com-erros] [--sem-registros] [--arquivos A,B,...]\n"
        "         [--sem-arquivos A,B,...] [--json] [--log-pdf ARQUIVO] [--verificar]\n"
        "         [--meses MM-MM [--pdf ARQUIVO]]\n");
}

int runGerar(const QStringList &args, QTextStream &saida, QTextStream &erros) {
    g_out = &saida;
    g_err = &erros;
    Opcoes o;
    // Bad options end with the usage text and kGerarUso before any database work.
    const QString problema = lerOpcoes(args, o);
    if (!problema.isEmpty()) {
        err() << problema << "\n\n" << usoGerar();
        return kGerarUso;
    }
    // The log report is painted: without a QGuiApplication it could not be, so say it now.
    if ((!o.logPdf.isEmpty() || !o.pdf.isEmpty()) &&
        !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err() << QStringLiteral("--log-pdf precisa de uma aplicação gráfica (QGuiApplication).\n");
        return kGerarFalha;
    }
    // Installed for the lifetime of scope, which covers every return below.
    ConsoleMessages console;
    ScopedMessages scope(&console);

    try {
        // If the connection fails, the error goes to err and, with --json, a "falha" document goes
        // to out, so standard output still carries JSON.
        DM().conectar();
    } catch (const std::exception &e) {
        const QString mensagem =
            QStringLiteral("Erro ao Conectar com a Base de Dados!\nO Módulo será Finalizado!!\n") +
            textoDaExcecao(e);
        err() << mensagem << "\n";
        if (o.json)
            out() << jsonSemExecucao(o, QStringLiteral("falha"), mensagem)
                         .toJson(QJsonDocument::Indented);
        return kGerarFalha;
    }

    // preparar returns a reference to the options that executar later reads, so every field set
    // below must be set before executar.
    UAplic a(registroGeradores());
    OpcoesGeracao &op = a.preparar();
    try {
        const Tabela ent =
            DM().abrir(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = ?"), {o.entidade});
        // An unknown entity counts as a usage error: exit code 64 and "uso" in the JSON.
        if (ent.vazia()) {
            const QString mensagem = QStringLiteral("Entidade %1 não encontrada.").arg(o.entidade);
            err() << mensagem << "\n";
            if (o.json)
                out() << jsonSemExecucao(o, QStringLiteral("uso"), mensagem)
                             .toJson(QJsonDocument::Indented);
            return kGerarUso;
        }
        op.itemEntidade =
            OpcoesGeracao::itemDeEntidade(o.entidade, ent.primeiro(QStringLiteral("NOME")));
    } catch (const std::exception &e) {
        err() << textoDaExcecao(e) << "\n";
        if (o.json)
            out() << jsonSemExecucao(o, QStringLiteral("falha"), textoDaExcecao(e))
                         .toJson(QJsonDocument::Indented);
        return kGerarFalha;
    }
    // A relative --saida is resolved against the current folder, and withSlash appends the
    // separator.
    op.pastaSaida = withSlash(QFileInfo(o.saida).absoluteFilePath());
    op.tipos = o.tipos;
    // --mes 03 gives index 2; without --mes the index is -1.
    op.indiceMes = o.mes - 1;
    op.dataTempestivo = o.data;
    // Without --conciliacao the sequence typed last time (TCEMTPARAM.INI) is used.
    op.sequenciaConciliacao =
        o.conciliacao.isEmpty() ? QString::number(TcemtParam::read().conciliacao) : o.conciliacao;
    op.fazerComErros = o.comErros;
    op.gerarSemRegistros = o.semRegistros;
    op.zipar = !o.zip.isEmpty();
    op.somenteVerificar = o.verificar;
    op.nomeZip = o.zip;
    // --arquivos first unmarks everything and then marks only the listed files; --sem-arquivos is
    // applied afterwards, so a name given in both ends up unmarked.
    if (!o.arquivos.isEmpty()) {
        op.marcarTodos(false);
        for (const QString &n : o.arquivos)
            op.marcar(n, true);
    }
    for (const QString &n : o.semArquivos)
        op.marcar(n, false);
    // The month range skips executar, the signal handlers, the history and the table;
    // verificarAnoCli's return value is the exit code.
    if (o.mesDe > 0)
        return verificarAnoCli(registroGeradores(), op, o.entidade, o.mesDe, o.mesAte, o.json,
                               o.pdf, out(), err());

    ObservadorConsole obs(a);
    a.observar(&obs);
    // Reset because the flag is global and could still be set by an earlier run in the same
    // process.
    g_interrompido = false;
    // Ctrl-C and a termination request both stop the run after the current file.
    auto anterior = std::signal(SIGINT, aoInterromper);
    auto anteriorTerm = std::signal(SIGTERM, aoInterromper);
    const ResultadoGeracao r = a.executar();
    // The previous handlers are restored so that a later Ctrl-C is no longer caught by this run's
    // flag.
    std::signal(SIGINT, anterior);
    std::signal(SIGTERM, anteriorTerm);
    // A run that wrote court files is kept in the history; should that fail, the files stand
    // and the command ends as a failure.
    QJsonObject historico;
    // Recorded before anything is printed so that the JSON can carry the historico object; a false
    // result forces kGerarFalha at the end even when the generation itself succeeded.
    const bool guardado = guardarNoHistorico(a, r, err(), &historico);

    if (o.json) {
        QJsonObject root = json(a, o, r).object();
        // historico stays empty when guardarNoHistorico decided that the run does not go into the
        // history.
        if (!historico.isEmpty())
            root["historico"] = historico;
        out() << QJsonDocument(root).toJson(QJsonDocument::Indented);
    } else {
        imprimirTabela(a);
        if (!a.relatorio().arquivoZip.isEmpty())
            out() << QStringLiteral("\nArquivo ZIP: ") << a.relatorio().arquivoZip << "\n";
        if (!a.relatorio().mensagem.isEmpty())
            out() << "\n" << a.relatorio().mensagem << "\n";
        // What to type as the reconciliation sequence of next month's run.
        if (o.tipos[int(TipoRemessa::Mensal)] && ultimoSequencialConciliacao() >= 0)
            out() << QStringLiteral("\nÚltimo sequencial da Conciliação Bancária: %1\n")
                         .arg(ultimoSequencialConciliacao());
    }
    // Flushed before the PDF, so the report is already on standard output even if writing the PDF
    // fails.
    out().flush();
    if (!o.logPdf.isEmpty()) {
        const QString pdf = QFileInfo(o.logPdf).absoluteFilePath();
        try {
            // A PDF failure ends the command with kGerarFalha, skipping the outcome's exit code.
            imprimirLogErrosPdf(a.log().dados(), pdf);
        } catch (const std::exception &e) {
            err() << QStringLiteral("Falha ao gravar o log de erros em PDF: ") << textoDaExcecao(e)
                  << "\n";
            return kGerarFalha;
        }
        err() << QStringLiteral("Log de erros gravado em ") << pdf << "\n";
    }
    return guardado ? codigoSaida(r) : kGerarFalha;
}

} // namespace qorb
