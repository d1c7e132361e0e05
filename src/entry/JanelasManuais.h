#pragma once
// The manual-entry windows built on TFrmManual, each a DescritorJanela under its class name.
// The program's start-up registers them in the main window's registry:
//   for (const JanelaEntrada &j : janelasManuais())
//       registrarJanelaComArgs(j.nome, ...);
// A window of the catalogue that has no descriptor here is not registered, and its menu entry
// stays disabled.

#include "DescritorJanela.h"
#include "JanelasEntrada.h"

#include <QVariantMap>
#include <optional>

namespace qorb {

// The class names of the windows built, in the order of the manual-entry menu.
QStringList janelasManuaisConstruidas();
// The descriptor of a window (class name compared without regard to case).
std::optional<DescritorJanela> descritorJanela(const QString &classe);
// A new window of that class; null when none is built. args: "PathAplic".
QWidget *criarJanelaManual(const QString &classe, QWidget *parent, const QVariantMap &args = {});

} // namespace qorb
