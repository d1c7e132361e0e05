// The generator window's stall during a run: opens the window offscreen on a program folder
// (a demo install made by scripts/demo or qorb-demo), runs a remittance through it as a person
// would, and prints the longest time its event loop went without turning.
//
//   bench_janela PASTA [--mes MM] [--tipo carga-inicial|orcamento|mensal] [--saida DIR]
//
// Prints "longest stall S ms" (S with one decimal), then the run's time and outcome.
#include "BaseDados.h"
#include "Escalonamento.h"
#include "MedidorTravamento.h"
#include "PinturaEmLadrilhos.h"
#include "TFrmAplic.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

using namespace qorb;

namespace {

int uso() {
    std::fprintf(stderr, "uso: bench_janela PASTA [--mes MM] [--tipo carga-inicial|orcamento|"
                         "mensal] [--saida DIR]\n");
    return 64;
}

const char *nomeResultado(ResultadoGeracao r) {
    switch (r) {
    case ResultadoGeracao::Sucesso:
        return "sucesso";
    case ResultadoGeracao::ComAdvertencias:
        return "advertencias";
    case ResultadoGeracao::ComErros:
        return "erros";
    case ResultadoGeracao::Interrompida:
        return "interrompida";
    case ResultadoGeracao::Cancelada:
        return "cancelada";
    case ResultadoGeracao::Falha:
        return "falha";
    }
    return "?";
}

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does: the window's thread answers at once, and its style paints without
    // Qt's thread pool.
    fatiaCurtaNestaThread();
    QApplication app(argc, argv);
    QApplication::setStyle(estiloEmLadrilhos());
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.front().startsWith(QLatin1String("-")))
        return uso();
    const QString pasta = QDir(args.takeFirst()).absolutePath() + QLatin1Char('/');
    int mes = 3;
    QString tipo = QStringLiteral("mensal");
    QString saida;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (args.isEmpty())
            return uso();
        const QString v = args.takeFirst();
        if (a == QLatin1String("--mes"))
            mes = v.toInt();
        else if (a == QLatin1String("--tipo"))
            tipo = v;
        else if (a == QLatin1String("--saida"))
            saida = v;
        else
            return uso();
    }
    const char *const tipos[] = {"carga-inicial", "orcamento", "mensal"};
    int indiceTipo = -1;
    for (int i = 0; i < 3; ++i)
        if (tipo == QLatin1String(tipos[i]))
            indiceTipo = i;
    if (indiceTipo < 0 || mes < 1 || mes > 12)
        return uso();

    qputenv("QORB_DIR", QFile::encodeName(pasta));
    QTemporaryDir temporaria;
    if (saida.isEmpty())
        saida = temporaria.path();
    saida = QDir(saida).absolutePath() + QLatin1Char('/');
    QDir().mkpath(saida);
    try {
        DM().conectar();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_janela: %s\n", e.what());
        return 1;
    }

    int resultado = 0;
    {
        TFrmAplic janela;
        janela.seletorPasta = [saida](const QString &) { return saida; };
        janela.resize(1100, 750);
        janela.show();
        QCoreApplication::processEvents();
        static const char *const caixas[] = {"TipoCargaInicial", "TipoOrcamento", "TipoMensal",
                                             "TipoTempestivos"};
        for (int i = 3; i >= 0; --i)
            janela.findChild<QCheckBox *>(QString::fromLatin1(caixas[i]))
                ->setChecked(i == indiceTipo);
        if (indiceTipo == 2)
            janela.findChild<QComboBox *>(QStringLiteral("CbMes"))->setCurrentIndex(mes - 1);
        janela.BtnLocalClick();
        auto *seq = janela.findChild<QLineEdit *>(QStringLiteral("EdtNum"));
        if (seq->text().toLongLong() == 0)
            seq->setText(QStringLiteral("1"));

        MedidorTravamento medidor;
        QElapsedTimer relogio;
        relogio.start();
        medidor.iniciar();
        janela.BtnConfirmaClick();
        medidor.parar();
        const qint64 ms = relogio.elapsed();
        const ResultadoGeracao r = janela.ultimoResultado();
        std::printf("longest stall %.1f ms\n", medidor.maiorTravamentoMs());
        std::printf("run %lld ms, longest stall ended at %.0f ms, %d files listed, outcome %s, "
                    "loop turns %d\n",
                    static_cast<long long>(ms), medidor.fimDoMaiorMs(),
                    janela.findChild<QTreeWidget *>(QStringLiteral("LstArqs"))->topLevelItemCount(),
                    nomeResultado(r), medidor.voltas());
        std::fflush(stdout);
        if (r == ResultadoGeracao::Falha || r == ResultadoGeracao::Interrompida)
            resultado = 1;
    }
    DM().desconectar();
    return resultado;
}
