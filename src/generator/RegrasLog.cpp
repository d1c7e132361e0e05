#include "RegrasLog.h"

#include <QRegularExpression>
#include <algorithm>

namespace qorb {

namespace {

// Filled while the program's static objects are built; read afterwards.
std::vector<const Regra *> &registro() {
    static std::vector<const Regra *> regras;
    return regras;
}

} // namespace

Regra::Regra(const char *arquivo, int numero, const char *texto)
    : m_arquivo(arquivo), m_numero(numero), m_texto(texto) {
    registro().push_back(this);
}

QString Regra::codigo() const {
    return QString::fromLatin1(m_arquivo) + QLatin1Char('.') +
           QStringLiteral("%1").arg(m_numero, 2, 10, QLatin1Char('0'));
}

std::vector<RegraRegistrada> regrasRegistradas() {
    std::vector<RegraRegistrada> lista;
    lista.reserve(registro().size());
    for (const Regra *r : registro())
        lista.push_back({r->codigo(), r->texto()});
    std::stable_sort(
        lista.begin(), lista.end(),
        [](const RegraRegistrada &x, const RegraRegistrada &y) { return x.codigo < y.codigo; });
    return lista;
}

bool codigoRegraValido(const QString &codigo) {
    static const QRegularExpression forma(QStringLiteral("^[A-Z][A-Z0-9_]*\\.[0-9]{2}$"));
    return forma.match(codigo).hasMatch() && !codigo.endsWith(QLatin1String(".00"));
}

} // namespace qorb
