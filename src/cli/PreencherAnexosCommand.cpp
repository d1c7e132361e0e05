#include "PreencherAnexosCommand.h"

#include "BaseDados.h"
#include "Gerar.h"
#include "Messages.h"
#include "PreenchimentoAnexos.h"
#include "TextoExcecao.h"

#include <QTextStream>

namespace qorb {

QString usoPreencherAnexos() {
    return QStringLiteral(
        "uso: qorb-tcemt preencher-anexos --anexo VII|VIII [--anexo ...] --mes MM "
        "[--entidade N]\n");
}

int runPreencherAnexos(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList anexos;
    QString mes, entidade;
    QString problema;
    for (int i = 0; i < args.size() && problema.isEmpty(); ++i) {
        const QString a = args[i];
        const bool temValor = i + 1 < args.size();
        if (a == QLatin1String("--anexo") || a == QLatin1String("--mes") ||
            a == QLatin1String("--entidade")) {
            if (!temValor) {
                problema = QStringLiteral("A opção %1 precisa de um valor.").arg(a);
                break;
            }
            const QString v = args[++i].trimmed();
            if (a == QLatin1String("--anexo")) {
                if (v.toUpper() != QLatin1String("VII") && v.toUpper() != QLatin1String("VIII"))
                    problema = QStringLiteral("Anexo inválido: %1 (use VII ou VIII)").arg(v);
                else if (!anexos.contains(v.toUpper()))
                    anexos << v.toUpper();
            } else if (a == QLatin1String("--mes")) {
                bool ok = false;
                const int m = v.toInt(&ok);
                if (!ok || m < 1 || m > 12 || v.size() > 2)
                    problema = QStringLiteral("Mês inválido: %1").arg(v);
                mes = v;
            } else {
                bool ok = false;
                if (v.toInt(&ok) <= 0 || !ok)
                    problema = QStringLiteral("Entidade inválida: %1").arg(v);
                entidade = v;
            }
        } else {
            problema = QStringLiteral("Opção desconhecida: %1").arg(a);
        }
    }
    if (problema.isEmpty() && anexos.isEmpty())
        problema = QStringLiteral("Informe o anexo (--anexo VII ou VIII).");
    if (problema.isEmpty() && mes.isEmpty())
        problema = QStringLiteral("Informe o mês (--mes MM).");
    if (!problema.isEmpty()) {
        err << problema << "\n\n" << usoPreencherAnexos();
        return kGerarUso;
    }

    ConsoleMessages console;
    ScopedMessages scope(&console);
    try {
        DM().conectar();
    } catch (const std::exception &e) {
        err << QStringLiteral("Erro ao Conectar com a Base de Dados!\n") << textoDaExcecao(e)
            << '\n';
        return kGerarFalha;
    }
    try {
        for (const QString &anexo : anexos) {
            const ResultadoPreenchimento r = MontaDadosAnexos(anexo, entidade, mes);
            out << QStringLiteral("Anexo %1 %2/%3: %4 entidade(s), %5 linha(s) incluída(s), %6 "
                                  "alterada(s)\n")
                       .arg(anexo, r.mes, r.ano)
                       .arg(r.linhas.size())
                       .arg(r.inseridas)
                       .arg(r.alteradas);
        }
    } catch (const ErroPreenchimento &e) {
        err << e.texto() << '\n';
        return kGerarFalha;
    } catch (const DatabaseError &e) {
        err << e.text() << '\n';
        return kGerarFalha;
    } catch (const std::exception &e) {
        err << textoDaExcecao(e) << '\n';
        return kGerarFalha;
    }
    out << mensagemPreenchimento(entidade, mes) << '\n';
    return kGerarSucesso;
}

} // namespace qorb
