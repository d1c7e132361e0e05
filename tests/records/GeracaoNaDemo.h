#pragma once
// A generation run on a demo install, as the tests that compare two runs' court files make it,
// and the court files a run wrote.

#include "GeradorFixture.h"

#include <QDirIterator>
#include <array>
#include <functional>
#include <map>

// Runs every generator of the given types (and month, 0-based) for the demo's entity on the
// demo install `pasta` into `saida`, with the clock fixed. `antes`, when given, is called with
// the connected session before the run; the session's listener and native reading are back
// as they were after it.
inline void gerarNaDemo(const QString &pasta, const QString &saida,
                        const std::array<bool, qorb::kTiposRemessa> &tipos, int indiceMes,
                        const std::function<void(qorb::TDM &)> &antes = {}) {
    using namespace qorb;
    ScopedEnv qorbDir("QORB_DIR", pasta);
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    DM().conectar();
    if (antes)
        antes(DM());
    QDir().mkpath(saida);
    UAplic a(registroGeradores());
    OpcoesGeracao &o = a.preparar();
    o.pastaSaida = saida;
    o.itemEntidade =
        OpcoesGeracao::itemDeEntidade(1, "PREFEITURA MUNICIPAL DE SANTA AURORA DO NORTE");
    o.tipos = tipos;
    o.indiceMes = indiceMes;
    o.sequenciaConciliacao = "1";
    o.fazerComErros = true;
    a.fixarRelogio([] { return QDateTime(QDate(2012, 4, 2), QTime(9, 7, 3)); });
    const ResultadoGeracao r = a.executar();
    DM().aoConsultar = nullptr;
    DM().leituraNativa = true;
    DM().desconectar();
    ASSERT_NE(r, ResultadoGeracao::Falha)
        << (msgs.shown.empty() ? std::string() : msgs.shown.back().text.toStdString());
    ASSERT_NE(r, ResultadoGeracao::Interrompida);
}

// The court files under a run's output folder (the log, which carries the run's times, aside),
// by path relative to it.
inline std::map<QString, QByteArray> arquivosDoTribunal(const QString &saida) {
    std::map<QString, QByteArray> out;
    QDirIterator it(saida, {QStringLiteral("*.XML")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).fileName().startsWith(QLatin1String("LOG")))
            continue;
        QFile arquivo(f);
        if (arquivo.open(QIODevice::ReadOnly))
            out[QDir(saida).relativeFilePath(f)] = arquivo.readAll();
    }
    return out;
}
