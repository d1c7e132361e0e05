#include "TratarExcecoes.h"

#include "BaseDados.h"
#include "Messages.h"
#include "TrataErros.h"

#include <new>

namespace qorb {

bool tratarExcecoes(const std::function<void()> &acao) noexcept {
    try {
        try {
            acao();
            return true;
        } catch (const DatabaseError &e) {
            Tratar_Erro(e.text());
        } catch (const std::bad_alloc &) {
            mostrarErro(QStringLiteral("Memória insuficiente para concluir a operação."));
        } catch (const std::exception &e) {
            Tratar_Erro(QString::fromUtf8(e.what()));
        } catch (...) {
            mostrarErro(QStringLiteral("Erro inesperado."));
        }
    } catch (...) {
        // Showing the message failed as well (no memory left for it): the event ends quietly.
    }
    return false;
}

} // namespace qorb
