#include "ConferirCommand.h"

#include "Datapacket.h"
#include "Manifesto.h"
#include "SaidaSegura.h"
#include "TextoExcecao.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorb {

int runConferir(const QStringList &args, QTextStream &out, QTextStream &err) {
    QString alvo;
    bool json = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a.startsWith(QLatin1String("--")) || !alvo.isEmpty()) {
            err << visibleText(QStringLiteral("Opção inválida: %1").arg(a))
                << QStringLiteral("\nuso: qorb-tcemt conferir PASTA|ARQUIVO.ZIP [--json]\n");
            return 64;
        } else {
            alvo = a;
        }
    }
    if (alvo.isEmpty()) {
        err << QStringLiteral("uso: qorb-tcemt conferir PASTA|ARQUIVO.ZIP [--json]\n");
        return 64;
    }
    ResultadoConferencia r;
    try {
        r = conferirManifesto(alvo);
    } catch (const std::exception &e) {
        err << visibleText(textoDaExcecao(e)) << '\n';
        return 2;
    }
    if (json) {
        QJsonArray difere;
        for (const DiferencaManifesto &d : r.difere)
            difere.append(QJsonObject{{QStringLiteral("arquivo"), d.arquivo},
                                      {QStringLiteral("problema"), d.problema}});
        out << jsonVisivel(QJsonDocument(QJsonObject{{QStringLiteral("manifesto"), r.manifesto},
                                                     {QStringLiteral("conferidos"), r.conferidos},
                                                     {QStringLiteral("confere"), r.difere.empty()},
                                                     {QStringLiteral("diferencas"), difere}})
                               .toJson(QJsonDocument::Indented));
    } else {
        out << visibleText(QStringLiteral("Manifesto: %1").arg(r.manifesto)) << '\n';
        for (const DiferencaManifesto &d : r.difere)
            out << d.problema.leftJustified(9) << ' ' << visibleText(d.arquivo) << '\n';
        out << (r.difere.empty()
                    ? QStringLiteral("Confere: %1 arquivo(s) iguais ao manifesto.\n")
                          .arg(r.conferidos)
                    : QStringLiteral("NÃO confere: %1 diferença(s) em %2 arquivo(s) conferidos.\n")
                          .arg(r.difere.size())
                          .arg(r.conferidos));
    }
    return r.difere.empty() ? 0 : 1;
}

} // namespace qorb
