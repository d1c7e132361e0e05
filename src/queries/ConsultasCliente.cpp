#include "ConsultasCliente.h"

#include "BaseDados.h"

namespace qorb {

ClienteExercicio clienteEExercicio() {
    const Tabela t = DM().abrir(QStringLiteral("select clnt1,mexer from cadcli"));
    return {t.primeiro(QStringLiteral("CLNT1")).trimmed(),
            t.primeiro(QStringLiteral("MEXER")).trimmed()};
}

} // namespace qorb
