// bench_run DEMO_FOLDER [--entidade N] [--mes MM] [--repeticoes N] [--sem-janela]
// [--sem-piso-antigo]
// [--consultas N]:
// times the generation runs on a demo install (qorb-demo PASTA --escala N) against their
// database floor, and counts the engine's record reads.
//
// Two runs: a Mensal one, then Carga Inicial + Orçamento + Mensal. For each run: the wall time,
// the peak memory of the run (the process's resident high-water mark, reset before it), the
// records and bytes written; per file the time its generator took and its floor: the same
// statements the generators ran (captured from the session with their bound values), run
// again through the same driver in one transaction (as the run reads) and fetched to the last
// row with no work per row; the statements of the run's own checks (before the files, and each
// type's before its files) make a line of their own. A file whose statement was opened ahead
// ran it in part while the files before it were made: "feito ms" is the time from the file's
// start to its end, and "run ms" that time with the engine's work put on the file it was for
// (each hold of the connection by a reader of a statement opened ahead, while another file was
// being made, taken from that file and added to its own); the ratio is of "run ms". After both
// runs, the file of 10,000 records or more with the greatest ratio is named (least run and
// floor of the repetitions). Per file and for the run, the CPU time of the run's thread and of the
// whole process (every thread: the readers, the writer); for the floor, its CPU time: a run
// that uses little more than one core waits on the engine. Then, unless --sem-janela is given,
// the Mensal
// run once more through the generator window (bench_janela, next to this program, in a process of
// its own) for the longest time the window's event loop did not turn. With --repeticoes N both runs
// are made N times and the least run and floor times are kept.
//
// The engine's record reads (sequential and by index), which do not depend on the machine's
// load, come from its monitoring tables (MON$RECORD_STATS of the attachment that reads, taken
// from a second attachment before and after): for the whole run and for the floor of each file.
// So do its pages (MON$IO_STATS), for the run and the floor: those it asked for, and those it
// had to read from the database file, not finding them in its page cache.
// The old floor: unless --sem-piso-antigo is given, the same floor once more on a copy of the
// database without the indexes added for reading the month's journal and revenue
// (kIndicesDeLeitura), with the court's own text of each statement a generator sends an
// equivalent for (Equivalentes.h). The last line sums both runs: "run/floor R; floor/old F;
// reads/old E; peak M MB; longest stall S ms" (F and E: the floor's time and record reads over the
// old floor's). --consultas N lists, after each run, the N statements of the floor with the most
// record reads.

#include "BaseDados.h"
#include "Equivalentes.h"
#include "FirebirdClient.h"
#include "Geradores.h"
#include "Messages.h"
#include "Paths.h"
#include "TravaConexao.h"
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
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace qorb;

namespace {

struct Consulta {
    QString sql;
    QVariantList parametros;
};

// Record reads of the engine: sequential (a table read in full) and by index.
struct Leituras {
    qint64 sequenciais = 0;
    qint64 indexadas = 0;
    // Pages: those the engine asked for (fetches) and those it had to read from the file,
    // not finding them in its page cache.
    qint64 paginas = 0;
    qint64 paginasDoArquivo = 0;
    qint64 total() const { return sequenciais + indexadas; }
    Leituras operator-(const Leituras &o) const {
        return {sequenciais - o.sequenciais, indexadas - o.indexadas, paginas - o.paginas,
                paginasDoArquivo - o.paginasDoArquivo};
    }
    Leituras &operator+=(const Leituras &o) {
        sequenciais += o.sequenciais;
        indexadas += o.indexadas;
        paginas += o.paginas;
        paginasDoArquivo += o.paginasDoArquivo;
        return *this;
    }
};

// The record reads an attachment has made so far, read from a second attachment to the same
// database: the monitoring tables keep one snapshot per transaction, so each reading runs in a
// transaction of its own, and the attachment observed reads nothing for it.
class Monitor {
public:
    explicit Monitor(const TDM &observada)
        : m_id(observada.abrir(QStringLiteral("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE"))
                   .primeiro(QStringLiteral("ID"))
                   .toLongLong()) {
        m_monitor.conectar(observada.parametros());
    }
    Leituras agora() {
        const Tabela t = m_monitor.abrir(
            QStringLiteral("SELECT R.MON$RECORD_SEQ_READS AS SEQ, R.MON$RECORD_IDX_READS AS IDX, "
                           "I.MON$PAGE_FETCHES AS PF, I.MON$PAGE_READS AS PR "
                           "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = "
                           "A.MON$STAT_ID JOIN MON$IO_STATS I ON I.MON$STAT_ID = A.MON$STAT_ID "
                           "WHERE A.MON$ATTACHMENT_ID = ?"),
            {m_id});
        if (t.vazia())
            throw DatabaseError(
                QStringLiteral("a conexão %1 não aparece em MON$ATTACHMENTS").arg(m_id));
        return {t.texto(0, QStringLiteral("SEQ")).toLongLong(),
                t.texto(0, QStringLiteral("IDX")).toLongLong(),
                t.texto(0, QStringLiteral("PF")).toLongLong(),
                t.texto(0, QStringLiteral("PR")).toLongLong()};
    }

private:
    qint64 m_id;
    TDM m_monitor;
};

// The database of the old floor: a copy of the demo's database without the new indexes, with
// a session reading it and a monitor of that session.
struct BaseAntiga {
    QTemporaryDir pasta;
    TDM sessao;
    std::unique_ptr<Monitor> monitor;
};

// Copies the database of the session (a local file; it is disconnected meanwhile, so the copy
// is whole) and drops the new indexes on the copy. Nothing when the database is not a local
// file.
std::unique_ptr<BaseAntiga> prepararBaseAntiga() {
    const ParametrosConexao p = DM().parametros();
    if (!QFileInfo(p.banco).isFile()) {
        std::fprintf(stderr, "piso antigo: %s não é um arquivo local\n", qPrintable(p.banco));
        return nullptr;
    }
    auto b = std::make_unique<BaseAntiga>();
    const QString copia = b->pasta.filePath(QStringLiteral("ANTIGO.FDB"));
    DM().desconectar();
    const bool copiou = QFile::copy(p.banco, copia);
    DM().conectar(p);
    if (!copiou)
        throw DatabaseError(
            QStringLiteral("não foi possível copiar %1 para %2").arg(p.banco, copia));
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    QStringList existentes;
    {
        TDM s;
        s.conectar(copia, p.usuario, p.senha);
        for (const char *nome : kIndicesDeLeitura)
            if (!s.abrir(QStringLiteral("SELECT 1 AS X FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"),
                         {QString::fromLatin1(nome)})
                     .vazia())
                existentes << QString::fromLatin1(nome);
    }
    if (!existentes.isEmpty())
        runSqlScript(copia, "DROP INDEX " + existentes.join(QStringLiteral(";\nDROP INDEX ")) + ';',
                     p.usuario, p.senha);
    b->sessao.conectar(copia, p.usuario, p.senha);
    b->monitor = std::make_unique<Monitor>(b->sessao);
    return b;
}

// The process's CPU time (all threads, user and system) in ms, and the calling thread's.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
double cpuDaThread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One file of a run: its statements and when its generator opened and closed it.
struct Arquivo {
    QString nome;
    QString tipo;
    int registros = 0;
    qint64 bytes = 0;
    qint64 inicioNs = -1;
    qint64 fimNs = -1;
    double cpuRunInicio = 0, cpuRunFim = 0;   // the run's thread
    double cpuProcInicio = 0, cpuProcFim = 0; // the whole process
    std::vector<Consulta> consultas;
    // Engine time moved by the statements opened ahead: this file's own statement running
    // while files before it were made (adiante), and later files' statements running while
    // this one was made (cedido).
    double adianteMs = 0, cedidoMs = 0;
    double pisoMs = 0;
    Leituras leituras;
    double pisoAntigoMs = 0;
    Leituras leiturasAntigas;
};

class Medidor : public ObservadorGeracao {
public:
    Medidor(UAplic &a, QElapsedTimer &relogio) : m_a(a), m_relogio(relogio) {}

    void arquivoAdicionado(int linha) override {
        Arquivo &f = arquivo(linha);
        f.inicioNs = m_relogio.nsecsElapsed();
        f.fimNs = f.inicioNs;
        f.cpuRunInicio = f.cpuRunFim = cpuDaThread();
        f.cpuProcInicio = f.cpuProcFim = cpuMs();
        // Statements run before the file was listed belong to it.
        f.consultas.insert(f.consultas.end(), m_pendentes.begin(), m_pendentes.end());
        m_pendentes.clear();
    }
    void arquivoAtualizado(int linha) override {
        Arquivo &f = arquivo(linha);
        f.fimNs = m_relogio.nsecsElapsed();
        f.cpuRunFim = cpuDaThread();
        f.cpuProcFim = cpuMs();
    }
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

// The connection's holds by the readers of statements opened ahead, each labelled with the
// file it is for (TravaConexao::observarPosses), in steady-clock ns.
struct PosseAdiante {
    QString arquivo;
    qint64 inicioNs, fimNs;
};
std::mutex g_mutexPosses;
std::vector<PosseAdiante> g_posses;

// Every hold of the connection: the time the engine was left idle is what they do not cover.
std::vector<std::pair<qint64, qint64>> g_todasPosses;

void registrarPosse(const std::string &rotulo, std::int64_t inicioNs, std::int64_t fimNs) {
    std::lock_guard<std::mutex> l(g_mutexPosses);
    g_todasPosses.emplace_back(inicioNs, fimNs);
    if (!rotulo.empty())
        g_posses.push_back({QString::fromStdString(rotulo), inicioNs, fimNs});
}

qint64 relogioEstavelNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Each hold of a statement opened ahead is put on its file: the part of it made while another
// file was being made is taken from that file's time and added to its own.
void atribuirAdiantadas(std::map<int, Arquivo> &arquivos, qint64 inicioRunNs) {
    std::vector<Arquivo *> porInicio;
    for (auto &[linha, f] : arquivos)
        if (f.inicioNs >= 0)
            porInicio.push_back(&f);
    std::sort(porInicio.begin(), porInicio.end(),
              [](const Arquivo *x, const Arquivo *y) { return x->inicioNs < y->inicioNs; });
    for (const PosseAdiante &p : g_posses) {
        const qint64 a = p.inicioNs - inicioRunNs, b = p.fimNs - inicioRunNs;
        // Its file: the first of that name not yet closed when the hold began.
        Arquivo *dono = nullptr;
        for (Arquivo *f : porInicio)
            if (f->fimNs >= a && f->nome.compare(p.arquivo, Qt::CaseInsensitive) == 0) {
                dono = f;
                break;
            }
        if (!dono)
            continue;
        for (Arquivo *f : porInicio) {
            if (f == dono)
                continue;
            const qint64 sobre = std::min(b, f->fimNs) - std::max(a, f->inicioNs);
            if (sobre <= 0)
                continue;
            f->cedidoMs += double(sobre) / 1e6;
            dono->adianteMs += double(sobre) / 1e6;
        }
    }
}

// The time between the run's start and `ateNs` (run clock) when no thread held the connection,
// and the longest such stretches with the file being made then.
struct Ociosidade {
    double totalMs = 0;
    std::vector<std::pair<double, QString>> maiores; // ms, file ("" outside files)
};

Ociosidade ociosidade(const std::map<int, Arquivo> &arquivos, qint64 inicioRunNs, qint64 fimNs) {
    std::vector<std::pair<qint64, qint64>> posses = g_todasPosses;
    std::sort(posses.begin(), posses.end());
    Ociosidade o;
    qint64 livreDesde = 0;
    const auto livre = [&](qint64 a, qint64 b) {
        if (b <= a)
            return;
        o.totalMs += double(b - a) / 1e6;
        QString onde;
        for (const auto &[linha, f] : arquivos)
            if (f.inicioNs <= a && a < f.fimNs)
                onde = f.nome;
        o.maiores.emplace_back(double(b - a) / 1e6, onde);
    };
    for (const auto &[i, f] : posses) {
        livre(livreDesde, i - inicioRunNs);
        livreDesde = std::max(livreDesde, f - inicioRunNs);
    }
    livre(livreDesde, fimNs);
    std::sort(o.maiores.begin(), o.maiores.end(),
              [](const auto &x, const auto &y) { return x.first > y.first; });
    if (o.maiores.size() > 5)
        o.maiores.resize(5);
    return o;
}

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
double piso(const TDM &sessao, const QString &sql, const QVariantList &parametros, qint64 *linhas) {
    QElapsedTimer t;
    t.start();
    QSqlQuery q(sessao.conexao());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DatabaseError(q.lastError().text());
    for (int i = 0; i < parametros.size(); ++i)
        q.bindValue(i, parametros[i]);
    if (!q.exec())
        throw DatabaseError(q.lastError().text());
    qint64 n = 0;
    while (q.next())
        ++n;
    *linhas += n;
    return double(t.nsecsElapsed()) / 1e6;
}

double g_cpuPiso = 0; // the floor's CPU time, summed by piso(Consulta)

double piso(const Consulta &c, qint64 *linhas) {
    const double antes = cpuMs();
    const double ms = piso(DM(), c.sql, c.parametros, linhas);
    g_cpuPiso += cpuMs() - antes;
    return ms;
}

// The old floor of one statement: the court's text where an equivalent was sent, on the copy
// without the new indexes.
double pisoAntigo(BaseAntiga &b, const Consulta &c) {
    qint64 linhas = 0;
    return piso(b.sessao, textoDoTribunal(c.sql), c.parametros, &linhas);
}

struct Totais {
    double runMs = 0;
    double pisoMs = 0;
    long picoKb = 0;
    double pisoAntigoMs = 0;
    Leituras leiturasRun, leiturasPiso, leiturasPisoAntigo;
    // Files of kRegistrosGrandes records or more: "TIPO/ARQUIVO" -> run (engine time of the
    // statements opened ahead put on their files) and floor, in ms.
    std::map<QString, std::pair<double, double>> grandes;
};

constexpr int kRegistrosGrandes = 10000;

QString textoLeituras(const Leituras &l) {
    return QStringLiteral("%1 sequenciais + %2 por índice").arg(l.sequenciais).arg(l.indexadas);
}

// One statement of the floor with its record reads (--consultas).
struct LeituraDaConsulta {
    Leituras leituras;
    double ms = 0;
    QString arquivo;
    QString sql;
};

Totais executar(const QString &titulo, const std::array<bool, kTiposRemessa> &tipos, int entidade,
                int mes, const QString &nomeEntidade, Monitor &monitor, BaseAntiga *antiga,
                int maisLidas) {
    std::vector<LeituraDaConsulta> porConsulta;
    QTemporaryDir saida;
    UAplic a(registroGeradores());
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

    const Leituras antesDoRun = monitor.agora();
    zerarPico();
    g_posses.clear();
    g_todasPosses.clear();
    TravaConexao::observarPosses(registrarPosse);
    const double cpuAntes = cpuMs();
    relogio.start();
    const qint64 inicioRunNs = relogioEstavelNs();
    const ResultadoGeracao r = a.executar();
    const double runMs = double(relogio.nsecsElapsed()) / 1e6;
    TravaConexao::observarPosses(nullptr);
    atribuirAdiantadas(medidor.arquivos, inicioRunNs);
    const Ociosidade ocio = ociosidade(medidor.arquivos, inicioRunNs, qint64(runMs * 1e6));
    const double cpuRun = cpuMs() - cpuAntes;
    const long pico = picoKb();
    DM().aoConsultar = nullptr;
    Totais tot;
    tot.leiturasRun = monitor.agora() - antesDoRun;

    std::printf("\n== %s (resultado %d)\n", qPrintable(titulo), int(r));
    std::printf("%-48s %-14s %9s %11s %10s %10s %10s %7s %11s %11s %10s %11s %9s %9s\n", "arquivo",
                "tipo", "registros", "bytes", "feito ms", "run ms", "piso ms", "razao", "piso seq",
                "piso ind", "antigo ms", "antigo leit", "cpu run", "cpu proc");
    qint64 registros = 0, bytes = 0, linhasPiso = 0;
    double pisoMs = 0;
    g_cpuPiso = 0;
    // The floor reads in one transaction, as the run does; so does the old floor, on its copy.
    DM().iniciarTransacao();
    if (antiga)
        antiga->sessao.iniciarTransacao();
    for (auto &[linha, f] : medidor.arquivos) {
        if (linha < int(a.relatorio().arquivos.size())) {
            f.registros = a.relatorio().arquivos[linha].quantidade;
            f.bytes = a.relatorio().arquivos[linha].bytes;
        }
        const Leituras antes = monitor.agora();
        for (const Consulta &c : f.consultas) {
            const Leituras antesDaConsulta = maisLidas > 0 ? monitor.agora() : Leituras{};
            const double ms = piso(c, &linhasPiso);
            f.pisoMs += ms;
            if (maisLidas > 0)
                porConsulta.push_back({monitor.agora() - antesDaConsulta, ms, f.nome, c.sql});
        }
        f.leituras = monitor.agora() - antes;
        if (antiga) {
            const Leituras antesAntigo = antiga->monitor->agora();
            for (const Consulta &c : f.consultas)
                f.pisoAntigoMs += pisoAntigo(*antiga, c);
            f.leiturasAntigas = antiga->monitor->agora() - antesAntigo;
        }
        pisoMs += f.pisoMs;
        tot.leiturasPiso += f.leituras;
        tot.pisoAntigoMs += f.pisoAntigoMs;
        tot.leiturasPisoAntigo += f.leiturasAntigas;
        registros += f.registros;
        bytes += f.bytes;
        const double feito = double(f.fimNs - f.inicioNs) / 1e6;
        const double ms = feito - f.cedidoMs + f.adianteMs;
        if (f.registros >= kRegistrosGrandes)
            tot.grandes[f.tipo + QLatin1Char('/') + f.nome] = {ms, f.pisoMs};
        std::printf("%-48s %-14s %9d %11lld %10.1f %10.1f %10.1f %7s %11lld %11lld %10s %11s %9.1f "
                    "%9.1f\n",
                    qPrintable(f.nome), qPrintable(f.tipo), f.registros,
                    static_cast<long long>(f.bytes), feito, ms, f.pisoMs,
                    f.consultas.empty() || f.pisoMs < 0.05
                        ? "-"
                        : qPrintable(QString::number(ms / f.pisoMs, 'f', 2)),
                    static_cast<long long>(f.leituras.sequenciais),
                    static_cast<long long>(f.leituras.indexadas),
                    antiga ? qPrintable(QString::number(f.pisoAntigoMs, 'f', 1)) : "-",
                    antiga ? qPrintable(QString::number(f.leiturasAntigas.total())) : "-",
                    f.cpuRunFim - f.cpuRunInicio, f.cpuProcFim - f.cpuProcInicio);
    }
    double pisoFora = 0, pisoForaAntigo = 0;
    const Leituras antesFora = monitor.agora();
    for (const Consulta &c : medidor.foraDosArquivos)
        pisoFora += piso(c, &linhasPiso);
    const Leituras leiturasFora = monitor.agora() - antesFora;
    Leituras leiturasForaAntigas;
    if (antiga) {
        const Leituras antes = antiga->monitor->agora();
        for (const Consulta &c : medidor.foraDosArquivos)
            pisoForaAntigo += pisoAntigo(*antiga, c);
        leiturasForaAntigas = antiga->monitor->agora() - antes;
    }
    pisoMs += pisoFora;
    tot.leiturasPiso += leiturasFora;
    tot.pisoAntigoMs += pisoForaAntigo;
    tot.leiturasPisoAntigo += leiturasForaAntigas;
    std::printf("%-48s %-14s %9s %11s %10s %10s %10.1f %7s %11lld %11lld %10s %11s\n",
                "(verificações da execução)", "", "", "", "", "", pisoFora, "",
                static_cast<long long>(leiturasFora.sequenciais),
                static_cast<long long>(leiturasFora.indexadas),
                antiga ? qPrintable(QString::number(pisoForaAntigo, 'f', 1)) : "-",
                antiga ? qPrintable(QString::number(leiturasForaAntigas.total())) : "-");
    DM().commit();
    if (antiga)
        antiga->sessao.commit();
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
    QStringList maiores;
    for (const auto &[ms, onde] : ocio.maiores)
        maiores << QStringLiteral("%1 ms %2")
                       .arg(ms, 0, 'f', 1)
                       .arg(onde.isEmpty() ? QStringLiteral("(fora)") : onde);
    std::printf("conexão livre: %.1f ms; maiores: %s\n", ocio.totalMs,
                qPrintable(maiores.join(QStringLiteral(", "))));
    std::printf("total: run %.1f ms, piso %.1f ms, razao %.2f; %lld registros, %lld bytes "
                "gravados; %lld linhas lidas no piso; pico %.1f MB\n",
                runMs, pisoMs, pisoMs > 0 ? runMs / pisoMs : 0.0, static_cast<long long>(registros),
                static_cast<long long>(bytes), static_cast<long long>(linhasPiso),
                double(pico) / 1024.0);
    // A file's statement opened ahead ran (in part) while the file before was being made: its
    // own run time then leaves that part out, and the file before may carry it.
    std::printf("consultas abertas adiante: %d de %d arquivos\n", a.consultasAdiantadas(),
                int(medidor.arquivos.size()));
    std::printf("cpu: run %.1f ms (%.2f núcleos), piso %.1f ms (%.2f núcleos)\n", cpuRun,
                runMs > 0 ? cpuRun / runMs : 0.0, g_cpuPiso, pisoMs > 0 ? g_cpuPiso / pisoMs : 0.0);
    if (maisLidas > 0) {
        std::sort(porConsulta.begin(), porConsulta.end(), [](const auto &x, const auto &y) {
            return x.leituras.total() > y.leituras.total();
        });
        std::printf("consultas do piso com mais leituras:\n");
        for (size_t i = 0; i < porConsulta.size() && i < size_t(maisLidas); ++i)
            std::printf("  %11lld seq %11lld ind %9.1f ms  %s: %s\n",
                        static_cast<long long>(porConsulta[i].leituras.sequenciais),
                        static_cast<long long>(porConsulta[i].leituras.indexadas),
                        porConsulta[i].ms, qPrintable(porConsulta[i].arquivo),
                        qPrintable(porConsulta[i].sql.simplified().left(220)));
    }
    std::printf("leituras de registros: run %s; piso %s",
                qPrintable(textoLeituras(tot.leiturasRun)),
                qPrintable(textoLeituras(tot.leiturasPiso)));
    if (antiga)
        std::printf("; piso antigo %.1f ms, %s; piso/antigo %.2f em tempo, %.2f em leituras",
                    tot.pisoAntigoMs, qPrintable(textoLeituras(tot.leiturasPisoAntigo)),
                    tot.pisoAntigoMs > 0 ? pisoMs / tot.pisoAntigoMs : 0.0,
                    tot.leiturasPisoAntigo.total() > 0
                        ? double(tot.leiturasPiso.total()) / double(tot.leiturasPisoAntigo.total())
                        : 0.0);
    std::printf("\n");
    // Pages the engine had to read from the database file, not finding them in its cache:
    // whether the run, whose statements opened ahead take turns on the connection, reads more
    // of them than the floor, which runs them one at a time.
    std::printf("páginas: run %lld pedidas, %lld lidas do arquivo; piso %lld pedidas, %lld lidas "
                "do arquivo\n",
                static_cast<long long>(tot.leiturasRun.paginas),
                static_cast<long long>(tot.leiturasRun.paginasDoArquivo),
                static_cast<long long>(tot.leiturasPiso.paginas),
                static_cast<long long>(tot.leiturasPiso.paginasDoArquivo));
    std::fflush(stdout);
    tot.runMs = runMs;
    tot.pisoMs = pisoMs;
    tot.picoKb = pico;
    return tot;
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
    bool comPisoAntigo = true;
    int maisLidas = 0;
    bool soMensal = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--entidade") && i + 1 < args.size())
            entidade = args[++i].toInt();
        else if (args[i] == QLatin1String("--mes") && i + 1 < args.size())
            mes = args[++i].toInt();
        else if (args[i] == QLatin1String("--repeticoes") && i + 1 < args.size())
            repeticoes = args[++i].toInt();
        else if (args[i] == QLatin1String("--sem-janela"))
            janela = false;
        else if (args[i] == QLatin1String("--sem-piso-antigo"))
            comPisoAntigo = false;
        else if (args[i] == QLatin1String("--so-mensal"))
            soMensal = true;
        else if (args[i] == QLatin1String("--consultas") && i + 1 < args.size())
            maisLidas = args[++i].toInt();
        else if (!args[i].startsWith(QLatin1String("--")) && pasta.isEmpty())
            pasta = args[i];
        else
            pasta.clear(), i = int(args.size());
    }
    if (pasta.isEmpty() || entidade < 1 || mes < 1 || mes > 12 || repeticoes < 1) {
        std::fprintf(stderr, "uso: bench_run PASTA_DEMO [--entidade N] [--mes MM] "
                             "[--repeticoes N] [--sem-janela] [--sem-piso-antigo] "
                             "[--consultas N] [--so-mensal]\n");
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
        // The old floor's copy is made before the runs; its session and both monitors are
        // other attachments, which the runs do not touch.
        std::unique_ptr<BaseAntiga> antiga = comPisoAntigo ? prepararBaseAntiga() : nullptr;
        auto monitor = std::make_unique<Monitor>(DM());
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
            const Totais a = executar(QStringLiteral("Mensal") + sufixo, mensal, entidade, mes,
                                      nome, *monitor, antiga.get(), maisLidas);
            const Totais b =
                soMensal ? Totais{}
                         : executar(QStringLiteral("Carga Inicial + Orçamento + Mensal") + sufixo,
                                    tres, entidade, mes, nome, *monitor, antiga.get(), maisLidas);
            for (auto [t, n] : {std::pair{&t1, a}, std::pair{&t2, b}}) {
                t->runMs = i == 0 ? n.runMs : std::min(t->runMs, n.runMs);
                t->pisoMs = i == 0 ? n.pisoMs : std::min(t->pisoMs, n.pisoMs);
                t->pisoAntigoMs =
                    i == 0 ? n.pisoAntigoMs : std::min(t->pisoAntigoMs, n.pisoAntigoMs);
                t->picoKb = std::max(t->picoKb, n.picoKb);
                for (const auto &[nome, rp] : n.grandes) {
                    auto [it, novo] = t->grandes.try_emplace(nome, rp);
                    if (!novo)
                        it->second = {std::min(it->second.first, rp.first),
                                      std::min(it->second.second, rp.second)};
                }
                // The reads of the same statements on the same data are the same each time.
                t->leiturasRun = n.leiturasRun;
                t->leiturasPiso = n.leiturasPiso;
                t->leiturasPisoAntigo = n.leiturasPisoAntigo;
            }
        }
        if (repeticoes > 1)
            std::printf("\nmenores de %d repetições: Mensal run %.1f ms, piso %.1f ms; Carga "
                        "Inicial + Orçamento + Mensal run %.1f ms, piso %.1f ms\n",
                        repeticoes, t1.runMs, t1.pisoMs, t2.runMs, t2.pisoMs);
        const double run = t1.runMs + t2.runMs;
        const double piso = t1.pisoMs + t2.pisoMs;
        const double antigo = t1.pisoAntigoMs + t2.pisoAntigoMs;
        const qint64 leituras = t1.leiturasPiso.total() + t2.leiturasPiso.total();
        const qint64 leiturasAntigas =
            t1.leiturasPisoAntigo.total() + t2.leiturasPisoAntigo.total();
        if (repeticoes > 1 && antiga)
            std::printf("menores pisos antigos: Mensal %.1f ms, Carga Inicial + Orçamento + "
                        "Mensal %.1f ms\n",
                        t1.pisoAntigoMs, t2.pisoAntigoMs);
        // The window opens its own connection; this one is left for it to have the database.
        antiga.reset();
        monitor.reset();
        DM().desconectar();
        const QString travamento = janela ? travamentoDaJanela(pasta, mes) : QStringLiteral("n/a");
        const auto razao = [](double a, double b) {
            return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("n/a");
        };
        // The file of many records furthest from its floor, of either run.
        double piorRazao = 0;
        QString pior;
        for (const Totais *t : {&t1, &t2})
            for (const auto &[nome, rp] : t->grandes)
                if (rp.second > 0 && rp.first / rp.second > piorRazao) {
                    piorRazao = rp.first / rp.second;
                    pior = nome;
                }
        if (!pior.isEmpty())
            std::printf("\narquivos de %d registros ou mais: maior razão run/piso %.2f (%s)\n",
                        kRegistrosGrandes, piorRazao, qPrintable(pior));
        std::printf("\nrun/floor %.2f; floor/old %s; reads/old %s; peak %.0f MB; longest stall "
                    "%s\n",
                    piso > 0 ? run / piso : 0.0, qPrintable(razao(piso, antigo)),
                    qPrintable(razao(double(leituras), double(leiturasAntigas))),
                    double(std::max(t1.picoKb, t2.picoKb)) / 1024.0, qPrintable(travamento));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 4;
    }
    return 0;
}
