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
    return QString();
}

bool execucaoParaHistorico(const UAplic &a, ResultadoGeracao r) {
    if (a.somenteVerificar ||
        (r != ResultadoGeracao::Sucesso && r != ResultadoGeracao::ComAdvertencias &&
         r != ResultadoGeracao::ComErros))
        return false;
    return std::any_of(a.arquivos.begin(), a.arquivos.end(),
                       [](const LinhaArquivo &l) { return l.gravado; }) &&
           QFileInfo(a.Caminho + QString::fromLatin1(kManifesto)).isFile();
}

int entradasDoLog(const UAplic &a, const QString &status) {
    int n = 0;
    for (int i = 0; i < a.CdsLog.rowCount(); ++i)
        if (a.CdsLog.value(i, 0).trimmed() == status)
            ++n;
    return n;
}

DadosExecucao dadosDaExecucao(const UAplic &a, ResultadoGeracao r, const QDateTime &momento) {
    DadosExecucao d;
    d.pastaSaida = a.Caminho;
    d.logErros = caminhoLogErros();
    d.entidade = UAplic::entidadeDoItem(a.itemEntidade).toInt();
    for (int i = 0; i < kTiposRemessa; ++i)
        if (a.tipos[i]) {
            QString p = QString::fromUtf8(dadosTipo(TipoRemessa(i)).pasta);
            p.chop(1);
            d.tipos << p;
        }
    if (a.tipos[int(TipoRemessa::Mensal)])
        d.mes = a.indiceMes + 1;
    if (a.tipos[int(TipoRemessa::Tempestivos)])
        d.data = a.dataTempestivo;
    d.resultado = nomeDoResultado(r);
    for (const auto &[entrada, marcada] : a.escolha)
        if (!marcada && !entrada.endsWith(QLatin1String("(Vetado)"), Qt::CaseInsensitive))
            d.semArquivos << entrada;
    d.erros = entradasDoLog(a, QStringLiteral("ERRO"));
    d.advertencias = entradasDoLog(a, QStringLiteral("ADVERTENCIA"));
    d.momento = momento;
    return d;
}

} // namespace qorb
