/*
 * Turns a finished run (UAplic) and how it ended into the plain values the history needs.
 * execucaoParaHistorico decides whether the run is kept at all. dadosDaExecucao then fills a
 * DadosExecucao from the run's options, report and log, naming the outcome through nomeDoResultado
 * and counting log rows through entradasDoLog.
 */
#include "HistoricoExecucao.h"

#include "LogErros.h"
#include "Manifesto.h"
#include "Paths.h"

#include <QFileInfo>
#include <algorithm>

namespace qorb {

QString nomeDoResultado(ResultadoGeracao r) {
    switch (r) {
    case ResultadoGeracao::Sucesso:
        return QStringLiteral("sucesso");
    case ResultadoGeracao::ComAdvertencias:
        return QStringLiteral("advertencias");
    case ResultadoGeracao::ComErros:
        return QStringLiteral("erros");
    case ResultadoGeracao::Interrompida:
        return QStringLiteral("interrompida");
    case ResultadoGeracao::Cancelada:
        return QStringLiteral("cancelada");
    case ResultadoGeracao::Falha:
        return QStringLiteral("falha");
    }
    // Reached only for a value no case above covers; the caller then gets an empty text.
    return QString();
}

bool execucaoParaHistorico(const UAplic &a, ResultadoGeracao r) {
    // Interrompida, Cancelada and Falha runs, and any run in somenteVerificar mode, are never
    // kept, whatever they wrote.
    if (a.opcoes().somenteVerificar ||
        (r != ResultadoGeracao::Sucesso && r != ResultadoGeracao::ComAdvertencias &&
         r != ResultadoGeracao::ComErros))
        return false;
    // Besides writing at least one file, the output folder must hold the manifest as a regular
    // file, since registrarNoHistorico copies what that manifest lists.
    return a.relatorio().algumGravado() &&
           QFileInfo(a.relatorio().caminho + QString::fromLatin1(kManifesto)).isFile();
}

int entradasDoLog(const UAplic &a, const QString &status) {
    int n = 0;
    const RecordDataset &log = a.log().dados();
    for (int i = 0; i < log.rowCount(); ++i)
        if (log.value(i, 0).trimmed() == status)
            ++n;
    return n;
}

DadosExecucao dadosDaExecucao(const UAplic &a, ResultadoGeracao r, const QDateTime &momento) {
    DadosExecucao d;
    const OpcoesGeracao &o = a.opcoes();
    d.pastaSaida = a.relatorio().caminho;
    d.logErros = caminhoLogErros();
    d.entidade = OpcoesGeracao::entidadeDoItem(o.itemEntidade).toInt();
    for (int i = 0; i < kTiposRemessa; ++i)
        if (o.tipos[i]) {
            QString p = QString::fromUtf8(dadosTipo(TipoRemessa(i)).pasta);
            // The type folder ends with a slash, which is dropped: "MENSAL/" becomes "MENSAL".
            p.chop(1);
            d.tipos << p;
        }
    if (o.tipos[int(TipoRemessa::Mensal)])
        d.mes = o.indiceMes + 1;
    if (o.tipos[int(TipoRemessa::Tempestivos)])
        d.data = o.dataTempestivo;
    d.resultado = nomeDoResultado(r);
    for (const auto &[entrada, marcada] : o.escolha)
        if (!marcada && !entrada.endsWith(QLatin1String("(Vetado)"), Qt::CaseInsensitive))
            d.semArquivos << entrada;
    d.erros = entradasDoLog(a, QStringLiteral("ERRO"));
    d.advertencias = entradasDoLog(a, QStringLiteral("ADVERTENCIA"));
    d.momento = momento;
    return d;
}

} // namespace qorb
