/*
 * Runs the Mensal remittance check over months de to ate and reports it on the command line.
 * VerificacaoAno does the work; this code gives it three callbacks: one copies the caller's
 * options into each month, one puts a new ObservadorAno on each month, and one reports each
 * month's end on err. SIGINT and SIGTERM raise a shared atomic flag while the check runs, and the
 * observer polls that flag to ask for a stop. When the run ends, the ResultadoAno goes to out as
 * JSON or as a table, and may also be written to a PDF. The exit code comes from the year's
 * result.
 */
#include "VerificacaoAnoCli.h"

#include "Datapacket.h"
#include "Gerar.h"
#include "HistoricoExecucao.h"
#include "RelatorioAno.h"
#include "SaidaSegura.h"
#include "TextoExcecao.h"
#include "VerificacaoAno.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <csignal>

namespace qorb {

namespace {

// Atomic because the signal handler writes it while the check loop reads it. It is set only by
// aoInterromperAno and cleared only at the start of verificarAnoCli.
std::atomic<bool> g_interrompido{false};
// Given C linkage so it can be passed to std::signal. It only stores to the atomic flag and leaves
// all other work to the observer.
extern "C" void aoInterromperAno(int) {
    g_interrompido = true;
}

// Progress of each month on the standard error; Ctrl-C stops the check.
class ObservadorAno : public ObservadorGeracao {
public:
    // Holds references only, so v, a and err must outlive the observer. verificarAnoCli builds a
    // new one for each month and drops the previous one.
    ObservadorAno(VerificacaoAno &v, UAplic &a, int mes, QTextStream &err)
        : m_v(v), m_a(a), m_mes(mes), m_err(err) {}
    void arquivoAdicionado(int) override {
        m_err << QStringLiteral("[%1/%2] ").arg(m_mes, 2, 10, QLatin1Char('0')).arg(m_a.Ano())
              << m_a.ArqXML() << " (" << m_a.progresso().P3.posicao + 1 << "/"
              << m_a.progresso().P3.total << ")\n";
        m_err.flush();
    }
    // Turns the flag into a single call to parar(). The paradaPedida() test keeps the message from
    // repeating on every poll once a stop has been asked for.
    void processarEventos() override {
        if (g_interrompido && !m_v.paradaPedida()) {
            m_err << QStringLiteral("Interrompendo a verificação...\n");
            m_err.flush();
            m_v.parar();
        }
    }

private:
    VerificacaoAno &m_v;
    UAplic &m_a;
    int m_mes;
    QTextStream &m_err;
};

// Zero-pads to width 2, so 3 becomes "03" and 12 stays "12".
QString doisDigitos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Builds the JSON report: one object per checked month, then the frequent rules, then a parametros
// block that echoes the run.
QJsonObject paraJson(const ResultadoAno &ano) {
    QJsonArray meses;
    for (const MesVerificado &m : ano.meses) {
        QJsonArray regras;
        // Flattens the rule map: each (rule, status) pair becomes its own object with its count.
        // So a rule seen with two statuses gives two entries.
        for (const auto &[regra, status] : m.regras)
            for (const auto &[s, n] : status)
                regras.append(QJsonObject{{QStringLiteral("regra"), regra},
                                          {QStringLiteral("status"), s},
                                          {QStringLiteral("ocorrencias"), n}});
        meses.append(QJsonObject{{QStringLiteral("mes"), doisDigitos(m.mes)},
                                 {QStringLiteral("resultado"), nomeDoResultado(m.resultado)},
                                 {QStringLiteral("mensagem"), m.mensagem},
                                 {QStringLiteral("arquivos"), m.arquivos},
                                 {QStringLiteral("registros"), m.registros},
                                 {QStringLiteral("erros"), m.erros},
                                 {QStringLiteral("advertencias"), m.advertencias},
                                 {QStringLiteral("regras"), regras}});
    }
    QJsonArray frequentes;
    for (const RegraFrequente &r : ano.regrasFrequentes()) {
        QJsonArray ms;
        for (int m : r.meses)
            ms.append(doisDigitos(m));
        frequentes.append(QJsonObject{{QStringLiteral("regra"), r.regra},
                                      {QStringLiteral("status"), r.status},
                                      {QStringLiteral("ocorrencias"), r.ocorrencias},
                                      {QStringLiteral("meses"), ms}});
    }
    // The parametros block always lists the single type MENSAL and the month range as "de-ate".
    // For example, de=1 and ate=12 give "01-12".
    return QJsonObject{
        {QStringLiteral("parametros"),
         QJsonObject{{QStringLiteral("entidade"), ano.entidade},
                     {QStringLiteral("tipos"), QJsonArray{QStringLiteral("MENSAL")}},
                     {QStringLiteral("meses"), doisDigitos(ano.de) + '-' + doisDigitos(ano.ate)},
                     {QStringLiteral("verificar"), true}}},
        {QStringLiteral("resultado"), nomeDoResultado(ano.resultado())},
        {QStringLiteral("interrompida"), ano.interrompida},
        {QStringLiteral("meses"), meses},
        {QStringLiteral("regrasFrequentes"), frequentes}};
}

// Writes the plain-text report to out.
void paraTexto(const ResultadoAno &ano, QTextStream &out) {
    out << QStringLiteral("Verificação da remessa Mensal, entidade %1, meses %2 a %3 (nenhum "
                          "arquivo gravado)\n\n")
               .arg(ano.entidade)
               .arg(doisDigitos(ano.de), doisDigitos(ano.ate));
    // In QString::arg a negative field width left-aligns and a positive one right-aligns. The
    // header widths match the row widths below so the columns line up.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("Mês"), -4)
               .arg(QStringLiteral("Resultado"), -14)
               .arg(QStringLiteral("Arquivos"), 9)
               .arg(QStringLiteral("Registros"), 10)
               .arg(QStringLiteral("Erros"), 7)
               .arg(QStringLiteral("Advertências"), 13);
    for (const MesVerificado &m : ano.meses)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(doisDigitos(m.mes), -4)
                   .arg(legendaResultadoMes(m.resultado), -14)
                   .arg(m.arquivos, 9)
                   .arg(m.registros, 10)
                   .arg(m.erros, 7)
                   .arg(m.advertencias, 13);
    // Months after the point of interruption are missing from ano.meses, so this note explains why
    // the table is short.
    if (ano.interrompida)
        out << QStringLiteral("(verificação interrompida: os meses seguintes não foram "
                              "verificados)\n");
    // Taken once into a local because it is read twice: for the empty test and for the loop.
    const std::vector<RegraFrequente> regras = ano.regrasFrequentes();
    if (!regras.empty()) {
        out << QStringLiteral("\nRegras que mais falham:\n");
        for (const RegraFrequente &r : regras) {
            QStringList ms;
            for (int m : r.meses)
                ms << doisDigitos(m);
            out << QStringLiteral("  %1 %2 %3  meses %4\n")
                       .arg(visibleText(r.regra), -40)
                       .arg(r.status, -11)
                       .arg(r.ocorrencias, 6)
                       .arg(ms.join(QStringLiteral(", ")));
        }
    }
}

} // namespace

int verificarAnoCli(const RegistroGeradores &geradores, const OpcoesGeracao &modelo, int entidade,
                    int de, int ate, bool json, const QString &pdf, QTextStream &out,
                    QTextStream &err) {
    MensagensDaVerificacao mensagens;
    ScopedMessages escopo(&mensagens);
    VerificacaoAno v;
    // Runs for each month's UAplic. Only the listed options are copied from modelo into the
    // options that preparar() returns, so any other field keeps what preparar() set.
    v.configurar = [&modelo](UAplic &a) {
        OpcoesGeracao &op = a.preparar();
        op.pastaSaida = modelo.pastaSaida;
        op.itemEntidade = modelo.itemEntidade;
        op.sequenciaConciliacao = modelo.sequenciaConciliacao;
        op.fazerComErros = modelo.fazerComErros;
        op.gerarSemRegistros = modelo.gerarSemRegistros;
        op.escolha = modelo.escolha;
    };
    std::unique_ptr<ObservadorAno> observador;
    // Captures by reference. Assigning the new observer destroys the previous month's one, and
    // only after that is the new one attached to a.
    v.inicioMes = [&](int mes, UAplic &a) {
        observador = std::make_unique<ObservadorAno>(v, a, mes, err);
        a.observar(observador.get());
        err << QStringLiteral("Verificando o mês %1...\n").arg(doisDigitos(mes));
        err.flush();
    };
    v.fimMes = [&err](const MesVerificado &m) {
        err << QStringLiteral("Mês %1: %2 (%3 erros, %4 advertências)\n")
                   .arg(doisDigitos(m.mes), legendaResultadoMes(m.resultado))
                   .arg(m.erros)
                   .arg(m.advertencias);
        err.flush();
    };
    // Cleared before the handlers go in, so an interrupt left over from an earlier call does not
    // stop this run at once.
    g_interrompido = false;
    // The previous handlers are kept and put back right after executar() returns, so the handlers
    // only apply while the check runs.
    auto anterior = std::signal(SIGINT, aoInterromperAno);
    auto anteriorTerm = std::signal(SIGTERM, aoInterromperAno);
    const ResultadoAno ano = v.executar(geradores, entidade, de, ate);
    std::signal(SIGINT, anterior);
    std::signal(SIGTERM, anteriorTerm);

    // Printed and flushed before the PDF step, so the report still reaches out when the PDF fails.
    if (json)
        out << jsonVisivel(QJsonDocument(paraJson(ano)).toJson(QJsonDocument::Indented));
    else
        paraTexto(ano, out);
    out.flush();
    // A relative pdf path is made absolute, so both the write and the confirmation message use the
    // full path.
    if (!pdf.isEmpty()) {
        const QString caminho = QFileInfo(pdf).absoluteFilePath();
        try {
            verificacaoAnoParaPdf(ano, caminho);
        } catch (const std::exception &e) {
            err << visibleText(QStringLiteral("Falha ao gravar o PDF: ") + textoDaExcecao(e))
                << '\n';
            // Exit code 4 is used for a failed PDF write, whatever the months' results were.
            return 4;
        }
        err << QStringLiteral("Verificação do exercício gravada em ") << caminho << '\n';
    }
    // When the PDF is written or not asked for, the exit code follows the worst result of the
    // year.
    return codigoSaida(ano.resultado());
}

} // namespace qorb
