/*
 * Runs the Mensal check month by month, each month in a fresh UAplic in verify-only mode, and
 * folds each month's outcome, file counts and log entries into a ResultadoAno. A stop request from
 * another thread reaches the month in progress through m_atual, which is guarded by m_mutex.
 * Outcomes are ranked by gravidade, both for the year's worst result and for the table of the most
 * frequent rules.
 */
#include "VerificacaoAno.h"

#include "HistoricoExecucao.h"
#include "LogErros.h"

#include <algorithm>

namespace qorb {

namespace {

// Ranks outcomes from best to worst. Any value not listed ranks as Falha.
int gravidade(ResultadoGeracao r) {
    switch (r) {
    case ResultadoGeracao::Sucesso:
        return 0;
    case ResultadoGeracao::ComAdvertencias:
        return 1;
    case ResultadoGeracao::ComErros:
        return 2;
    case ResultadoGeracao::Interrompida:
        return 3;
    case ResultadoGeracao::Cancelada:
        return 4;
    case ResultadoGeracao::Falha:
        return 5;
    }
    return 5;
}

} // namespace

// A question offering No gets No. Otherwise the default button is used; with no default, the first
// button is used, or Ok when there are no buttons.
MsgButton MensagensDaVerificacao::show(const MessageRequest &request) {
    const auto &b = request.buttons;
    if (std::find(b.begin(), b.end(), MsgButton::No) != b.end())
        return MsgButton::No;
    if (request.defaultButton != MsgButton::None)
        return request.defaultButton;
    return b.empty() ? MsgButton::Ok : b.front();
}

// A stopped range is Cancelada whatever its months gave. Otherwise the worst month wins, and no
// months gives Sucesso.
ResultadoGeracao ResultadoAno::resultado() const {
    if (interrompida)
        return ResultadoGeracao::Cancelada;
    ResultadoGeracao pior = ResultadoGeracao::Sucesso;
    for (const MesVerificado &m : meses)
        if (gravidade(m.resultado) > gravidade(pior))
            pior = m.resultado;
    return pior;
}

// Groups entries by (rule, status) across months. For example, rule R with ERRO 2 in month 3 and
// ERRO 1 in month 5 becomes one row with ocorrencias 3 and meses {3, 5}. A negative n keeps every
// row.
std::vector<RegraFrequente> ResultadoAno::regrasFrequentes(int n) const {
    std::map<std::pair<QString, QString>, RegraFrequente> porRegra;
    for (const MesVerificado &m : meses)
        for (const auto &[regra, status] : m.regras)
            for (const auto &[s, qtd] : status) {
                RegraFrequente &f = porRegra[{regra, s}];
                f.regra = regra;
                f.status = s;
                f.ocorrencias += qtd;
                f.meses.push_back(m.mes);
            }
    std::vector<RegraFrequente> r;
    for (auto &[chave, f] : porRegra)
        r.push_back(std::move(f));
    // stable_sort keeps the map's order (rule, then status) among full ties.
    std::stable_sort(r.begin(), r.end(), [](const RegraFrequente &a, const RegraFrequente &b) {
        if (a.ocorrencias != b.ocorrencias)
            return a.ocorrencias > b.ocorrencias;
        return (a.status == QLatin1String("ERRO")) > (b.status == QLatin1String("ERRO"));
    });
    if (n >= 0 && int(r.size()) > n)
        r.resize(std::size_t(n));
    return r;
}

// The flag is set before taking the lock, so a month that registers itself afterwards sees it in
// the check that follows its registration.
void VerificacaoAno::parar() {
    m_parar = true;
    const std::lock_guard l(m_mutex);
    if (m_atual)
        m_atual->cancelar();
}

ResultadoAno VerificacaoAno::executar(const RegistroGeradores &geradores, int entidade, int de,
                                      int ate) {
    ResultadoAno ano;
    ano.entidade = entidade;
    ano.de = de;
    ano.ate = ate;
    for (int mes = de; mes <= ate; ++mes) {
        if (m_parar) {
            ano.interrompida = true;
            break;
        }
        UAplic a(geradores);
        if (configurar)
            configurar(a);
        OpcoesGeracao &op = a.preparar();
        // Whatever configurar set, the month is forced to Mensal only, verify only, no ZIP, with
        // the program folder preserved.
        op.tipos = {};
        op.tipos[int(TipoRemessa::Mensal)] = true;
        op.indiceMes = mes - 1;
        op.somenteVerificar = true;
        op.preservarPastaPrograma = true;
        op.zipar = false;
        if (inicioMes)
            inicioMes(mes, a);
        {
            const std::lock_guard l(m_mutex);
            m_atual = &a;
        }
        // Covers a stop requested before m_atual was set, when parar found nothing to cancel.
        if (m_parar)
            a.cancelar();
        const ResultadoGeracao r = a.executar();
        {
            const std::lock_guard l(m_mutex);
            m_atual = nullptr;
        }
        // A cancelled month is not stored in meses.
        if (r == ResultadoGeracao::Cancelada || m_parar) {
            ano.interrompida = true;
            break;
        }
        MesVerificado m;
        m.mes = mes;
        m.resultado = r;
        m.mensagem = a.relatorio().mensagem;
        for (const LinhaArquivo &l : a.relatorio().arquivos)
            if (l.produzido) {
                ++m.arquivos;
                m.registros += l.quantidade;
            }
        m.erros = entradasDoLog(a, QStringLiteral("ERRO"));
        m.advertencias = entradasDoLog(a, QStringLiteral("ADVERTENCIA"));
        const RecordDataset &log = a.log().dados();
        // Column 0 holds the entry's status. An entry with a blank rule is tallied under "-".
        for (int i = 0; i < log.rowCount(); ++i) {
            QString regra = log.value(i, kCampoRegra).trimmed();
            if (regra.isEmpty())
                regra = QStringLiteral("-");
            ++m.regras[regra][log.value(i, 0).trimmed()];
        }
        ano.meses.push_back(m);
        if (fimMes)
            fimMes(ano.meses.back());
    }
    return ano;
}

} // namespace qorb
