#include "RelatorioCommand.h"

#include "BaseDados.h"
#include "Messages.h"
#include "RelatoriosCli.h"
#include "RelatoriosProduto.h"
#include "TextoExcecao.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace qorb {

namespace {

struct Opcoes {
    QString nome;
    bool lista = false;
    ParametrosRelatorio parametros;
    QString pdf;
};

// Parses every option; on a bad one returns its message.
QString lerOpcoes(const QStringList &args, Opcoes &o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        const auto valor = [&](QString &dest) -> bool {
            if (i + 1 >= args.size())
                return false;
            dest = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--lista")) {
            o.lista = true;
        } else if (a == QLatin1String("--entidade")) {
            if (!valor(v))
                return QStringLiteral("A opção %1 precisa de um valor.").arg(a);
            bool ok = false;
            o.parametros.entidade = v.toInt(&ok);
            if (!ok || o.parametros.entidade <= 0)
                return QStringLiteral("Entidade inválida: %1").arg(v);
        } else if (a == QLatin1String("--data")) {
            if (!valor(o.parametros.data))
                return QStringLiteral("A opção %1 precisa de um valor.").arg(a);
            if (!QDate::fromString(o.parametros.data, QStringLiteral("dd/MM/yyyy")).isValid())
                return QStringLiteral("Data inválida: %1 (use DD/MM/AAAA)").arg(o.parametros.data);
        } else if (a == QLatin1String("--parametro")) {
            if (!valor(v))
                return QStringLiteral("A opção %1 precisa de um valor.").arg(a);
            const int igual = v.indexOf(QLatin1Char('='));
            if (igual <= 0 || v.left(igual).trimmed().isEmpty())
                return QStringLiteral("Parâmetro inválido: %1 (use CHAVE=VALOR)").arg(v);
            o.parametros.parametros.insert(v.left(igual).trimmed().toUpper(), v.mid(igual + 1));
        } else if (a == QLatin1String("--pdf")) {
            if (!valor(o.pdf) || o.pdf.trimmed().isEmpty())
                return QStringLiteral("A opção %1 precisa de um valor.").arg(a);
        } else if (a.startsWith(QLatin1String("--"))) {
            return QStringLiteral("Opção desconhecida: %1").arg(a);
        } else if (o.nome.isEmpty()) {
            o.nome = a;
        } else {
            return QStringLiteral("Argumento a mais: %1").arg(a);
        }
    }
    if (o.lista)
        return QString();
    if (o.nome.isEmpty())
        return QStringLiteral("Informe o relatório (NOME) ou --lista.");
    if (o.pdf.isEmpty())
        return QStringLiteral("Informe o arquivo PDF (--pdf ARQUIVO).");
    return QString();
}

void listar(QTextStream &out) {
    for (const RelatorioCli &r : relatoriosCli()) {
        out << r.nome;
        if (!r.descricao.isEmpty())
            out << QStringLiteral("  ") << r.descricao;
        out << '\n';
    }
}

} // namespace

QString usoRelatorio() {
    return QStringLiteral("uso: qorb-tcemt relatorio NOME [--entidade N] [--data DD/MM/AAAA]\n"
                          "         [--parametro CHAVE=VALOR ...] --pdf ARQUIVO\n"
                          "     qorb-tcemt relatorio --lista\n");
}

int runRelatorio(const QStringList &arguments, QTextStream &out, QTextStream &err) {
    Opcoes o;
    const QString problema = lerOpcoes(arguments, o);
    if (!problema.isEmpty()) {
        err << problema << "\n\n" << usoRelatorio();
        return kRelatorioUso;
    }
    registrarRelatoriosProduto();
    if (o.lista) {
        listar(out);
        return kRelatorioOk;
    }
    const RelatorioCli *rel = relatorioCli(o.nome);
    if (!rel) {
        err << QStringLiteral("Relatório desconhecido: %1\nRelatórios disponíveis:\n").arg(o.nome);
        listar(err);
        return kRelatorioEntrada;
    }
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        err << QStringLiteral("O relatório precisa de uma aplicação gráfica (QGuiApplication).\n");
        return kRelatorioFalha;
    }

    ConsoleMessages console;
    ScopedMessages scope(&console);
    try {
        DM().conectar();
    } catch (const std::exception &e) {
        if (rel->exigeBanco) {
            err << QStringLiteral("Erro ao Conectar com a Base de Dados!\n") << textoDaExcecao(e)
                << '\n';
            return kRelatorioFalha;
        }
        err << QStringLiteral("Aviso: sem conexão com a base de dados (%1); o relatório sai sem "
                              "os dados do cliente.\n")
                   .arg(textoDaExcecao(e));
    }

    const QString pdf = QFileInfo(o.pdf).absoluteFilePath();
    try {
        rel->gerar(o.parametros, pdf);
    } catch (const OpcaoRelatorioInvalida &e) {
        err << QString::fromUtf8(e.what()) << "\n\n" << usoRelatorio();
        return kRelatorioUso;
    } catch (const EntradaRelatorioInvalida &e) {
        err << QString::fromUtf8(e.what()) << '\n';
        return kRelatorioEntrada;
    } catch (const DatabaseError &e) {
        err << e.text() << '\n';
        return kRelatorioFalha;
    } catch (const std::exception &e) {
        err << textoDaExcecao(e) << '\n';
        return kRelatorioFalha;
    }
    out << QStringLiteral("Relatório %1 gravado em %2\n").arg(rel->nome, pdf);
    return kRelatorioOk;
}

} // namespace qorb
