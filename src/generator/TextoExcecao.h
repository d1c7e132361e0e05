#pragma once
// The text of a failure for the user: lack of memory in Portuguese (the library's own text,
// "std::bad_alloc", says nothing to an accountant), any other exception its own message.

#include <QString>

#include <exception>
#include <new>

namespace qorb {

inline QString textoDaExcecao(const std::exception &e) {
    if (dynamic_cast<const std::bad_alloc *>(&e))
        return QStringLiteral("Memória insuficiente para concluir a operação.");
    return QString::fromUtf8(e.what());
}

} // namespace qorb
