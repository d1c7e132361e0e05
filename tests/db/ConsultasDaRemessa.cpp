/*
 * Runs one remittance through the application in check-only mode and returns each distinct
 * statement the session sends, tagged with the folder and file being generated. Messages go to a
 * scoped recorder, so a failed run's last message can be reported. The setting statements run on
 * the session before the options are filled. A hook on the session records statements while the
 * run executes.
 */
#include "ConsultasDaRemessa.h"

#include "BaseDados.h"
#include "Messages.h"

#include <QDir>
#include <QScopeGuard>
#include <QSet>

using namespace qorb;

std::vector<ConsultaEnviada> consultasDaRemessa(const RegistroGeradores &registro,
                                                const RemessaDeConsulta &remessa,
                                                const QString &pastaSaida, QStringList *falhas) {
    RecordingMessages msgs;
    ScopedMessages escopo{&msgs};
    QDir().mkpath(pastaSaida);
    UAplic a(registro);
    OpcoesGeracao &o = a.preparar();
    o.pastaSaida = pastaSaida;
    for (const QString &ajuste :
         QString::fromUtf8(remessa.ajustes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        DM().executar(ajuste);
    o.itemEntidade = OpcoesGeracao::itemDeEntidade(remessa.entidade, QStringLiteral("ENTIDADE"));
    o.tipos = remessa.tipos;
    // Months 1 to 12 become indexes 0 to 11; March (3) gives 2.
    o.indiceMes = remessa.mes - 1;
    o.dataTempestivo = QString::fromLatin1(remessa.dataTempestivo);
    o.sequenciaConciliacao = QStringLiteral("1");
    o.somenteVerificar = true;

    std::vector<ConsultaEnviada> consultas;
    QSet<QString> vistas;
    DM().aoConsultar = [&](const QString &sql, const QVariantList &) {
        // A statement sent again is kept only at its first send, so the result is in order of
        // first send.
        if (vistas.contains(sql))
            return;
        vistas.insert(sql);
        QString origem = a.TipoPasta();
        if (a.geradorEmCurso())
            origem += QLatin1Char(' ') + a.ArqXML();
        consultas.push_back({origem, sql});
    };
    // The hook captures these locals by reference, so it is cleared on every exit, before they are
    // destroyed.
    const auto semRegistro = qScopeGuard([] { DM().aoConsultar = nullptr; });
    const ResultadoGeracao r = a.executar();
    // An interrupted run counts as a failure too; with no message recorded, a fixed text is
    // reported.
    if (falhas && (r == ResultadoGeracao::Falha || r == ResultadoGeracao::Interrompida))
        *falhas << (msgs.shown.empty() ? QStringLiteral("run ended without a message")
                                       : msgs.shown.back().text);
    return consultas;
}
