#include "RegrasCommand.h"

#include "Geradores.h"
#include "RegrasLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace qorb {

int runRegras(const QStringList &args, QTextStream &out, QTextStream &err) {
    bool json = false;
    for (const QString &a : args) {
        if (a == QLatin1String("--json")) {
            json = true;
        } else {
            err << QStringLiteral("Opção inválida: %1\nuso: qorb-tcemt regras [--json]\n").arg(a);
            return 64;
        }
    }
    // The rules are declared beside the generators: registering them keeps every generator's
    // source, and so every rule, in the program.
    registroGeradores();
    const std::vector<RegraRegistrada> regras = regrasRegistradas();
    if (json) {
        QJsonArray lista;
        for (const RegraRegistrada &r : regras)
            lista.append(QJsonObject{{QStringLiteral("regra"), r.codigo},
                                     {QStringLiteral("texto"), r.texto}});
        out << QJsonDocument(lista).toJson(QJsonDocument::Indented);
        return 0;
    }
    qsizetype largura = 0;
    for (const RegraRegistrada &r : regras)
        largura = std::max(largura, r.codigo.size());
    for (const RegraRegistrada &r : regras)
        out << r.codigo.leftJustified(largura) << "  " << r.texto << '\n';
    return 0;
}

} // namespace qorb
