#include "TdmRelatorios.h"

#include "BaseDados.h"

#include <QMap>
#include <algorithm>

namespace qorb {

const QString TdmRelatorios::kSqlItens = QStringLiteral(
    "SELECT * FROM RB_RELATORIOS WHERE PASTA = 0 AND FORMULARIO =:FORM AND COMPONENTE =:REPORT");
const QString TdmRelatorios::kSqlPadrao =
    QStringLiteral("SELECT * FROM RB_RELATORIOS WHERE  PASTA = 0 AND FORMULARIO =:FORM AND "
                   "COMPONENTE =:REPORT AND PADRAO = 'S'");

namespace {

struct Registrado {
    QString nome;
    CriadorLayout criador;
};

QMap<QString, Registrado> &registro() {
    static QMap<QString, Registrado> r;
    return r;
}

} // namespace

void registrarLayoutPadrao(const QString &nome, CriadorLayout criador) {
    registro().insert(nome.toUpper(), Registrado{nome, std::move(criador)});
}

std::optional<ReportTemplate> layoutPadrao(const QString &nome) {
    const auto it = registro().constFind(nome.toUpper());
    if (it == registro().constEnd() || !it->criador)
        return std::nullopt;
    return it->criador();
}

QStringList layoutsPadrao() {
    QStringList nomes;
    for (const Registrado &r : registro())
        nomes << r.nome;
    std::sort(nomes.begin(), nomes.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return nomes;
}

ReportComponent componentePadrao(const QString &nome) {
    ReportComponent c;
    const auto it = registro().constFind(nome.toUpper());
    // "window.component": the component's own name is the part after the dot, as registered.
    const QString registrado = it == registro().constEnd() ? nome : it->nome;
    const int ponto = registrado.lastIndexOf(QLatin1Char('.'));
    c.name = ponto >= 0 ? registrado.mid(ponto + 1) : registrado;
    if (std::optional<ReportTemplate> t = layoutPadrao(nome))
        c.tmpl = std::move(*t);
    return c;
}

bool TdmRelatorios::CarregarLayoutPadrao(const QString &formulario, ReportComponent &relatorio) {
    const Tabela t = DM().abrir(kSqlPadrao, {formulario.toUpper(), relatorio.name.toUpper()});
    if (!t.vazia()) {
        relatorio.tmpl =
            ReportTemplate::fromBytes(t.valor(0, QStringLiteral("LAYOUT")).toByteArray());
        return true;
    }
    // Nothing stored: the report prints with the layout it holds (the built-in one unless a
    // layout was loaded into it since its window opened); there are no pages kept to discard.
    relatorio.templateFileName.clear();
    return false;
}

TdmRelatorios &dmRelatorios() {
    static TdmRelatorios dm;
    return dm;
}

} // namespace qorb
