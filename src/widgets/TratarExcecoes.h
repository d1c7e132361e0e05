#pragma once
// The edge between Qt and a window's own code. An exception that escapes an event handler
// (a click, a key, a show) would end the program; every handler of the windows runs through
// tratarExcecoes instead, so an error (the database gone, a refused write, lack of memory)
// is shown and the window goes on.

#include <QObject>
#include <functional>

namespace qorb {

// Runs the action; an exception that escapes it is shown: a database error (and any other
// error text) through Tratar_Erro, lack of memory as an error message. False when one was
// caught.
bool tratarExcecoes(const std::function<void()> &acao) noexcept;

// Connects a signal to a member function of the window that runs through tratarExcecoes.
template <class Emissor, class Sinal, class Janela, class Metodo>
QMetaObject::Connection ligarProtegido(Emissor *emissor, Sinal sinal, Janela *janela,
                                       Metodo metodo) {
    return QObject::connect(emissor, sinal, janela,
                            [janela, metodo] { tratarExcecoes([&] { (janela->*metodo)(); }); });
}

} // namespace qorb
