#include "CompararCommand.h"

#include "Comparacao.h"
#include "Datapacket.h"
#include "RelatorioComparacao.h"
#include "SaidaSegura.h"
#include "TextoExcecao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qorb {

namespace {

const char kUso[] = "uso: qorb-tcemt comparar A B [--json] [--pdf ARQUIVO]\n"
                    "     (A e B: pastas de saída, pastas de tipo ou arquivos ZIP)\n";

QJsonObject paraJson(const Comparacao &c) {
    QJsonArray arquivos;
    for (const ArquivoDiferente &a : c.arquivos) {
        QJsonObject o;
        o[QStringLiteral("arquivo")] = a.arquivo;
        o[QStringLiteral("situacao")] = nomeTipoDiferenca(a.tipo);
        o[QStringLiteral("chave")] = QJsonArray::fromStringList(a.chave);
        if (!a.observacao.isEmpty())
            o[QStringLiteral("observacao")] = a.observacao;
        QJsonArray registros;
        for (const RegistroDiferente &r : a.registros) {
            QJsonObject ro;
            ro[QStringLiteral("situacao")] = nomeTipoDiferenca(r.tipo);
            ro[QStringLiteral("registro")] = r.registro;
            ro[QStringLiteral("chave")] = r.chave;
            QJsonArray campos;
            for (const CampoAlterado &f : r.campos)
                campos.append(QJsonObject{{QStringLiteral("campo"), f.campo},
                                          {QStringLiteral("antes"), f.antes},
                                          {QStringLiteral("depois"), f.depois}});
            if (!campos.isEmpty())
                ro[QStringLiteral("campos")] = campos;
            registros.append(ro);
        }
        o[QStringLiteral("registros")] = registros;
        arquivos.append(o);
    }
    return QJsonObject{{QStringLiteral("a"), c.a},
                       {QStringLiteral("b"), c.b},
                       {QStringLiteral("iguais"), c.iguais},
                       {QStringLiteral("igual"), c.igual()},
                       {QStringLiteral("arquivos"), arquivos}};
}

// Names of files and records, values and messages come from the files compared: each passes
// through visibleText, so no control character reaches the terminal.
void paraTexto(const Comparacao &c, QTextStream &out) {
    const auto v = [](const QString &t) { return visibleText(t); };
    out << "A: " << v(c.a) << "\nB: " << v(c.b) << "\n";
    int adicionados = 0, removidos = 0, alterados = 0;
    for (const ArquivoDiferente &a : c.arquivos) {
        (a.tipo == TipoDiferenca::Adicionado ? adicionados
         : a.tipo == TipoDiferenca::Removido ? removidos
                                             : alterados)++;
        out << "\n" << v(a.arquivo) << ": " << nomeTipoDiferenca(a.tipo);
        if (!a.chave.isEmpty())
            out << v(QStringLiteral(" (chave: %1)").arg(a.chave.join(QStringLiteral(", "))));
        else if (!a.registros.empty())
            out << QStringLiteral(" (registros inteiros)");
        if (!a.observacao.isEmpty())
            out << " - " << v(a.observacao);
        out << "\n";
        for (const RegistroDiferente &r : a.registros) {
            out << "  " << nomeTipoDiferenca(r.tipo).leftJustified(10) << " registro " << r.registro
                << ": " << v(r.chave) << "\n";
            for (const CampoAlterado &f : r.campos)
                out << "      " << v(f.campo) << ": \"" << v(f.antes) << "\" -> \"" << v(f.depois)
                    << "\"\n";
        }
    }
    out << QStringLiteral("\nArquivos: %1 iguais, %2 alterados, %3 adicionados, %4 removidos.\n")
               .arg(c.iguais)
               .arg(alterados)
               .arg(adicionados)
               .arg(removidos);
}

} // namespace

int runComparar(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList alvos;
    bool json = false;
    QString pdf;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--json")) {
            json = true;
        } else if (a == QLatin1String("--pdf") && i + 1 < args.size()) {
            pdf = args[++i];
        } else if (a.startsWith(QLatin1String("--"))) {
            err << visibleText(QStringLiteral("Opção inválida: %1").arg(a)) << '\n' << kUso;
            return 64;
        } else {
            alvos << a;
        }
    }
    if (alvos.size() != 2) {
        err << kUso;
        return 64;
    }
    Comparacao c;
    try {
        c = compararRemessas(lerRemessa(alvos[0]), lerRemessa(alvos[1]));
    } catch (const std::exception &e) {
        err << visibleText(textoDaExcecao(e)) << '\n';
        return 2;
    }
    if (json)
        out << jsonVisivel(QJsonDocument(paraJson(c)).toJson(QJsonDocument::Indented));
    else
        paraTexto(c, out);
    if (!pdf.isEmpty()) {
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            err << QStringLiteral("--pdf precisa de uma aplicação gráfica (QGuiApplication).\n");
            return 4;
        }
        try {
            comparacaoParaPdf(c, QFileInfo(pdf).absoluteFilePath());
        } catch (const std::exception &e) {
            err << visibleText(QStringLiteral("Falha ao gravar o PDF: ") + textoDaExcecao(e))
                << '\n';
            return 4;
        }
    }
    return c.igual() ? 0 : 1;
}

} // namespace qorb
