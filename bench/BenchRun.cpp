// bench_run DEMO_FOLDER [--entidade N] [--mes MM] [--repeticoes N] [--sem-janela]: times the
// generation runs on a demo install (qorb-demo PASTA --escala N) against their database floor.
//
// Two runs: a Mensal one, then Carga Inicial + Orçamento + Mensal. For each run: the wall time,
// the peak memory of the run (the process's resident high-water mark, reset before it), the
// records and bytes written; per file the time its generator took and its floor: the same
// statements the generators ran (captured from the session with their bound values), run
// again through the same driver in one transaction (as the run reads) and fetched to the last
// row with no work per row; the statements of the run's own checks (before the files, and each
// type's before its files) make a line of their own. Then, unless --sem-janela is given, the Mensal
// run once more through the generator window (bench_janela, next to this program, in a process of
// its own) for the longest time the window's event loop did not turn. With --repeticoes N both runs
// are made N times and the least run and floor times are kept. The last line sums both runs:
// "run/floor R; peak M MB; longest stall S ms".

#include "BaseDados.h"
#include "Geradores.h"
#include "Messages.h"
#include "Paths.h"
#include "UAplic.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

using namespace qorb;

namespace {

struct Consulta {
    QString sql;
    QVariantList parametros;
};

// One file of a run: its statements and when its generator opened and closed it.
struct Arquivo {
    QString nome;
    QString tipo;
    int registros = 0;
    qint64 bytes = 0;
    qint64 inicioNs = -1;
    qint64 fimNs = -1;
    std::vector<Consulta> consultas;
    double pisoMs = 0;
};

class Medidor : public ObservadorGeracao {
public:
    Medidor(UAplic &a, QElapsedTimer &relogio) : m_a(a), m_relogio(relogio) {}

    void arquivoAdicionado(int linha) override {
        Arquivo &f = arquivo(linha);
        f.inicioNs = m_relogio.nsecsElapsed();
        f.fimNs = f.inicioNs;
        // Statements run before the file was listed belong to it.
        f.consultas.insert(f.consultas.end(), m_pendentes.begin(), m_pendentes.end());
        m_pendentes.clear();
    }
    void arquivoAtualizado(int linha) override { arquivo(linha).fimNs = m_relogio.nsecsElapsed(); }
    // Every statement the run reads with, told by the session: a generator's statements belong
    // to its file (those it runs before it lists the file, to the file it then lists); the
    // rest are the run's own checks.
    void consulta(const QString &sql, const QVariantList &parametros) {
        if (!m_a.geradorEmCurso())
            foraDosArquivos.push_back({sql, parametros});
        else if (m_a.linhaAtual() >= 0 && m_a.linhaAtual() < int(m_a.relatorio().arquivos.size()) &&
                 m_a.relatorio().arquivos[m_a.linhaAtual()].arquivo == m_a.ArqXML())
            arquivo(m_a.linhaAtual()).consultas.push_back({sql, parametros});
        else
            m_pendentes.push_back({sql, parametros});
    }

    std::map<int, Arquivo> arquivos;
    std::vector<Consulta> foraDosArquivos;

private:
    Arquivo &arquivo(int linha) {
        Arquivo &f = arquivos[linha];
        if (f.nome.isEmpty() && linha < int(m_a.relatorio().arquivos.size())) {
            f.nome = m_a.relatorio().arquivos[linha].arquivo;
            f.tipo = m_a.relatorio().arquivos[linha].tipo;
        }
        return f;
    }

    UAplic &m_a;
    QElapsedTimer &m_relogio;
    std::vector<Consulta> m_pendentes;
};

// Messages of the run are answered with their default button and not shown.
class Silencio : public IMessages {
public:
    MsgButton show(const MessageRequest &r) override {
        if (r.kind == MsgKind::Error)
            std::fprintf(stderr, "  [%s] %s\n", qPrintable(r.title), qPrintable(r.text));
        return r.defaultButton != MsgButton::None ? r.defaultButton
               : r.buttons.empty()                ? MsgButton::Ok
                                                  : r.buttons.front();
    }
};

// The resident high-water mark of the process, in kB, and its reset (Linux).
long picoKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void zerarPico() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The database floor of one statement: executed and fetched to the end, nothing else.
double piso(const Consulta &c, qint64 *linhas) {
    QElapsedTimer t;
    t.start();
    QSqlQuery q(DM().conexao());
    q.setForwardOnly(true);
    if (!q.prepare(c.sql))
        throw DatabaseError(q.lastError().text());
    for (int i = 0; i < c.parametros.size(); ++i)
        q.bindValue(i, c.parametros[i]);
    if (!q.exec())
        throw DatabaseError(q.lastError().text());
    qint64 n = 0;
    while (q.next())
        ++n;
    *linhas += n;
    return double(t.nsecsElapsed()) / 1e6;
}

struct Totais {
    double runMs = 0;
    double pisoMs = 0;
    long picoKb = 0;
};

Totais executar(const QString &titulo, const std::array<bool, kTiposRemessa> &tipos, int entidade,
                int mes, const QString &nomeEntidade) {
    QTemporaryDir saida;
    RegistroGeradores registro;
    registrarGeradores(registro);
    UAplic a(registro);
    OpcoesGeracao &o = a.preparar();
    o.itemEntidade = OpcoesGeracao::itemDeEntidade(entidade, nomeEntidade);
    o.pastaSaida = withSlash(saida.path());
    o.tipos = tipos;
    o.indiceMes = mes - 1;
    o.sequenciaConciliacao = QStringLiteral("1");
    o.fazerComErros = true; // every file is written, so the bytes are those of a full run
    QElapsedTimer relogio;
    Medidor medidor(a, relogio);
    a.observar(&medidor);
    DM().aoConsultar = [&medidor](const QString &sql, const QVariantList &parametros) {
        medidor.consulta(sql, parametros);
    };

    zerarPico();
    relogio.start();
    const ResultadoGeracao r = a.executar();
    const double runMs = double(relogio.nsecsElapsed()) / 1e6;
    const long pico = picoKb();
    DM().aoConsultar = nullptr;

    std::printf("\n== %s (resultado %d)\n", qPrintable(titulo), int(r));
    std::printf("%-48s %-14s %9s %11s %10s %10s %7s\n", "arquivo", "tipo", "registros", "bytes",
                "run ms", "piso ms", "razao");
    qint64 registros = 0, bytes = 0, linhasPiso = 0;
    double pisoMs = 0;
    // The floor reads in one transaction, as the run does.
    DM().iniciarTransacao();
    for (auto &[linha, f] : medidor.arquivos) {
        if (linha < int(a.relatorio().arquivos.size())) {
            f.registros = a.relatorio().arquivos[linha].quantidade;
            f.bytes = a.relatorio().arquivos[linha].bytes;
        }
        for (const Consulta &c : f.consultas)
            f.pisoMs += piso(c, &linhasPiso);
        pisoMs += f.pisoMs;
        registros += f.registros;
        bytes += f.bytes;
        const double ms = double(f.fimNs - f.inicioNs) / 1e6;
        std::printf("%-48s %-14s %9d %11lld %10.1f %10.1f %7s\n", qPrintable(f.nome),
                    qPrintable(f.tipo), f.registros, static_cast<long long>(f.bytes), ms, f.pisoMs,
                    f.consultas.empty() || f.pisoMs < 0.05
                        ? "-"
                        : qPrintable(QString::number(ms / f.pisoMs, 'f', 2)));
    }
    double pisoFora = 0;
    for (const Consulta &c : medidor.foraDosArquivos)
        pisoFora += piso(c, &linhasPiso);
    pisoMs += pisoFora;
    std::printf("%-48s %-14s %9s %11s %10s %10.1f %7s\n", "(verificações da execução)", "", "", "",
                "", pisoFora, "");
    DM().commit();
    // What the run spent outside its files: the checks before the first, the work between two
    // (the type's own checks, the log), and the end (log, manifest, ZIP).
    qint64 primeiro = -1, ultimo = 0, nosArquivos = 0;
    for (const auto &[linha, f] : medidor.arquivos) {
        if (f.inicioNs < 0)
            continue;
        if (primeiro < 0 || f.inicioNs < primeiro)
            primeiro = f.inicioNs;
        ultimo = std::max(ultimo, f.fimNs);
        nosArquivos += f.fimNs - f.inicioNs;
    }
    if (primeiro >= 0)
        std::printf("fora dos arquivos: antes %.1f ms, entre %.1f ms, depois %.1f ms\n",
                    double(primeiro) / 1e6, double(ultimo - primeiro - nosArquivos) / 1e6,
                    runMs - double(ultimo) / 1e6);
    std::printf("total: run %.1f ms, piso %.1f ms, razao %.2f; %lld registros, %lld bytes "
                "gravados; %lld linhas lidas no piso; pico %.1f MB\n",
                runMs, pisoMs, pisoMs > 0 ? runMs / pisoMs : 0.0, static_cast<long long>(registros),
                static_cast<long long>(bytes), static_cast<long long>(linhasPiso),
                double(pico) / 1024.0);
    std::fflush(stdout);
    return {runMs, pisoMs, pico};
}

// The window's longest stall during a Mensal run of the month, measured by bench_janela in a
// process of its own: "S ms", or "n/a" with the reason on stderr.
QString travamentoDaJanela(const QString &pasta, int mes) {
    const QString programa =
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench_janela");
    if (!QFileInfo::exists(programa)) {
        std::fprintf(stderr, "bench_janela não encontrado em %s\n",
                     qPrintable(QCoreApplication::applicationDirPath()));
        return QStringLiteral("n/a");
    }
    std::printf("\n== Mensal pela janela (bench_janela)\n");
    std::fflush(stdout);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, {pasta, QStringLiteral("--mes"), QString::number(mes),
                       QStringLiteral("--tipo"), QStringLiteral("mensal")});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "bench_janela não terminou: %s\n", qPrintable(p.errorString()));
        return QStringLiteral("n/a");
    }
    const QString saida = QString::fromLocal8Bit(p.readAllStandardOutput());
    std::printf("%s", qPrintable(saida));
    const auto m = QRegularExpression(QStringLiteral("longest stall ([0-9.]+) ms")).match(saida);
    if (p.exitCode() != 0 || !m.hasMatch()) {
        std::fprintf(stderr, "bench_janela terminou com o código %d\n", p.exitCode());
        return QStringLiteral("n/a");
    }
    return m.captured(1) + QStringLiteral(" ms");
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString pasta;
    int entidade = 1;
    int mes = 3;
    int repeticoes = 1;
    bool janela = true;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--entidade") && i + 1 < args.size())
            entidade = args[++i].toInt();
        else if (args[i] == QLatin1String("--mes") && i + 1 < args.size())
            mes = args[++i].toInt();
        else if (args[i] == QLatin1String("--repeticoes") && i + 1 < args.size())
            repeticoes = args[++i].toInt();
        else if (args[i] == QLatin1String("--sem-janela"))
            janela = false;
        else if (!args[i].startsWith(QLatin1String("--")) && pasta.isEmpty())
            pasta = args[i];
        else
            pasta.clear(), i = int(args.size());
    }
    if (pasta.isEmpty() || entidade < 1 || mes < 1 || mes > 12 || repeticoes < 1) {
        std::fprintf(stderr, "uso: bench_run PASTA_DEMO [--entidade N] [--mes MM] "
                             "[--repeticoes N] [--sem-janela]\n");
        return 64;
    }
    qputenv("QORB_DIR", QFile::encodeName(QDir(pasta).absolutePath()));
    Silencio silencio;
    ScopedMessages escopo(&silencio);
    try {
        DM().conectar();
        const QString nome =
            DM().abrir(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade})
                .primeiro(QStringLiteral("NOME"));
        std::array<bool, kTiposRemessa> mensal{};
        mensal[int(TipoRemessa::Mensal)] = true;
        std::array<bool, kTiposRemessa> tres{};
        tres[int(TipoRemessa::CargaInicial)] = tres[int(TipoRemessa::Orcamento)] =
            tres[int(TipoRemessa::Mensal)] = true;
        // With repetitions, each figure is the least of its repetitions (a shared machine
        // only ever adds time); the peak is the greatest.
        Totais t1, t2;
        for (int i = 0; i < repeticoes; ++i) {
            const QString sufixo =
                repeticoes > 1 ? QStringLiteral(" [%1/%2]").arg(i + 1).arg(repeticoes) : QString();
            const Totais a =
                executar(QStringLiteral("Mensal") + sufixo, mensal, entidade, mes, nome);
            const Totais b = executar(QStringLiteral("Carga Inicial + Orçamento + Mensal") + sufixo,
                                      tres, entidade, mes, nome);
            for (auto [t, n] : {std::pair{&t1, a}, std::pair{&t2, b}}) {
                t->runMs = i == 0 ? n.runMs : std::min(t->runMs, n.runMs);
                t->pisoMs = i == 0 ? n.pisoMs : std::min(t->pisoMs, n.pisoMs);
                t->picoKb = std::max(t->picoKb, n.picoKb);
            }
        }
        if (repeticoes > 1)
            std::printf("\nmenores de %d repetições: Mensal run %.1f ms, piso %.1f ms; Carga "
                        "Inicial + Orçamento + Mensal run %.1f ms, piso %.1f ms\n",
                        repeticoes, t1.runMs, t1.pisoMs, t2.runMs, t2.pisoMs);
        const double run = t1.runMs + t2.runMs;
        const double piso = t1.pisoMs + t2.pisoMs;
        // The window opens its own connection; this one is left for it to have the database.
        DM().desconectar();
        const QString travamento = janela ? travamentoDaJanela(pasta, mes) : QStringLiteral("n/a");
        std::printf("\nrun/floor %.2f; peak %.0f MB; longest stall %s\n",
                    piso > 0 ? run / piso : 0.0, double(std::max(t1.picoKb, t2.picoKb)) / 1024.0,
                    qPrintable(travamento));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 4;
    }
    return 0;
}
