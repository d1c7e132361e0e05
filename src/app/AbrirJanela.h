#pragma once
// "qorb-tcemt --abrir NOME": the main window opens with the named window on top, so that a
// desktop shortcut or a script goes straight to a window. NOME is the text of an entry of the
// "Lanç. Manual" menu ("01 - Lei"; a sub-entry as "02 - LRF > Audiência Pública", or by its
// own text when no other sub-entry has it), the caption of a command button ("Gerais"), or the
// window's class name ("TFrmBcoNOficial"); letter case is ignored. The window opens as its
// command opens it (with the court folder check where the command has one).

#include <QString>
#include <QStringList>
#include <functional>

namespace qorb {

class TFrmPrincipalMT8;

// What opens the named window; empty when the name is unknown or its window is not built.
std::function<void()> localizarJanela(TFrmPrincipalMT8 &janela, const QString &nome);

// The names that open a window, one per command: "text (class)".
QStringList nomesDeJanelas(TFrmPrincipalMT8 &janela);

// The message of an unknown name, with the list of names.
QString erroNomeDesconhecido(TFrmPrincipalMT8 &janela, const QString &nome);

} // namespace qorb
