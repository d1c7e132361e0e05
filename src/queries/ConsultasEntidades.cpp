#include "ConsultasEntidades.h"

#include "BaseDados.h"

namespace qorb {

std::vector<EntidadeCadastrada> entidadesCadastradas() {
    const Tabela t =
        DM().abrir(QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    std::vector<EntidadeCadastrada> entidades;
    entidades.reserve(std::size_t(t.linhas()));
    for (int i = 0; i < t.linhas(); ++i)
        entidades.push_back({t.texto(i, 0), t.texto(i, 1)});
    return entidades;
}

std::optional<QString> nomeEntidade(int codigo) {
    const Tabela t = DM().abrir(
        QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ?"), {codigo});
    if (t.vazia())
        return std::nullopt;
    return t.texto(0, QStringLiteral("nome"));
}

} // namespace qorb
