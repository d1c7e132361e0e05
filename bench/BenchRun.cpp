// bench_run DEMO_FOLDER [--entidade N] [--mes MM]: times the generation runs on a demo install
// (qorb-demo PASTA --escala N) against their database floor.
//
// Two runs: a Mensal one, then Carga Inicial + Orçamento + Mensal. For each run: the wall time,
// the peak memory of the run (the process's resident high-water mark, reset before it), the
// records and bytes written; per file the time its generator took and its floor: the same
// statements the generators ran through UAplic::SQL (captured with their bound values), run
// again through the same driver in one transaction (as the run reads) and fetched to the last
// row with no work per row. The last
// line sums both runs: "run/floor R; peak M MB; longest stall S ms".

#include "BaseDados.h"
#include "Geradores.h"
#include "Messages.h"
#include "Paths.h"
#include "UAplic.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
    void consultaAberta(const QString &arquivoXml, const QString &sql,
                        const QVariantList &parametros) override {
        if (m_a.linhaAtual >= 0 && m_a.linhaAtual < int(m_a.arquivos.size()) &&
            m_a.arquivos[m_a.linhaAtual].arquivo == arquivoXml)
            arquivo(m_a.linhaAtual).consultas.push_back({sql, parametros});
        else
            m_pendentes.push_back({sql, parametros});
    }

    std::map<int, Arquivo> arquivos;

private:
    Arquivo &arquivo(int linha) {
        Arquivo &f = arquivos[linha];
        if (f.nome.isEmpty() && linha < int(m_a.arquivos.size())) {
            f.nome = m_a.arquivos[linha].arquivo;
            f.tipo = m_a.arquivos[linha].tipo;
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
    a.itemEntidade = UAplic::itemDeEntidade(entidade, nomeEntidade);
    a.pastaSaida = withSlash(saida.path());
    a.tipos = tipos;
    a.indiceMes = mes - 1;
    a.sequenciaConciliacao = QStringLiteral("1");
    a.fazerComErros = true; // every file is written, so the bytes are those of a full run
    QElapsedTimer relogio;
    Medidor medidor(a, relogio);
    a.observador = &medidor;

    zerarPico();
    relogio.start();
    const ResultadoGeracao r = a.executar();
    const double runMs = double(relogio.nsecsElapsed()) / 1e6;
    const long pico = picoKb();

    std::printf("\n== %s (resultado %d)\n", qPrintable(titulo), int(r));
    std::printf("%-48s %-14s %9s %11s %10s %10s %7s\n", "arquivo", "tipo", "registros", "bytes",
                "run ms", "piso ms", "razao");
    qint64 registros = 0, bytes = 0, linhasPiso = 0;
    double pisoMs = 0;
    // The floor reads in one transaction, as the run does.
    DM().iniciarTransacao();
    for (auto &[linha, f] : medidor.arquivos) {
        if (linha < int(a.arquivos.size())) {
            f.registros = a.arquivos[linha].quantidade;
            f.bytes = a.arquivos[linha].bytes;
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
    DM().commit();
    std::printf("total: run %.1f ms, piso %.1f ms, razao %.2f; %lld registros, %lld bytes "
                "gravados; %lld linhas lidas no piso; pico %.1f MB\n",
                runMs, pisoMs, pisoMs > 0 ? runMs / pisoMs : 0.0, static_cast<long long>(registros),
                static_cast<long long>(bytes), static_cast<long long>(linhasPiso),
                double(pico) / 1024.0);
    std::fflush(stdout);
    return {runMs, pisoMs, pico};
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString pasta;
    int entidade = 1;
    int mes = 3;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--entidade") && i + 1 < args.size())
            entidade = args[++i].toInt();
        else if (args[i] == QLatin1String("--mes") && i + 1 < args.size())
            mes = args[++i].toInt();
        else if (!args[i].startsWith(QLatin1String("--")) && pasta.isEmpty())
            pasta = args[i];
        else
            pasta.clear(), i = int(args.size());
    }
    if (pasta.isEmpty() || entidade < 1 || mes < 1 || mes > 12) {
        std::fprintf(stderr, "uso: bench_run PASTA_DEMO [--entidade N] [--mes MM]\n");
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
        const Totais t1 = executar(QStringLiteral("Mensal"), mensal, entidade, mes, nome);
        const Totais t2 = executar(QStringLiteral("Carga Inicial + Orçamento + Mensal"), tres,
                                   entidade, mes, nome);
        const double run = t1.runMs + t2.runMs;
        const double piso = t1.pisoMs + t2.pisoMs;
        std::printf("\nrun/floor %.2f; peak %.0f MB; longest stall n/a\n",
                    piso > 0 ? run / piso : 0.0, double(std::max(t1.picoKb, t2.picoKb)) / 1024.0);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 4;
    }
    return 0;
}
