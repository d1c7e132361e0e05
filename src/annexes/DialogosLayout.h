#pragma once
// The questions the layout manager asks besides message boxes: the name input box, the file
// dialogs, the report designer and the help viewer. The program uses the real dialogs; tests
// install their own answers (setDialogosLayout), as they do for message boxes.

#include "DataPipeline.h"
#include "ReportTemplate.h"

#include <QString>

class QWidget;

namespace qorb {

class DialogosLayout {
public:
    virtual ~DialogosLayout() = default;
    // The input box: a title, a prompt and the text it starts with; false when cancelled.
    virtual bool pedirTexto(QWidget *parent, const QString &titulo, const QString &rotulo,
                            QString &valor);
    // A file to write: the filter in the "caption|pattern|..." form and the proposed path.
    // Empty when cancelled.
    virtual QString arquivoParaSalvar(QWidget *parent, const QString &filtro,
                                      const QString &proposto);
    // A file to read, starting in a folder. Empty when cancelled.
    virtual QString arquivoParaAbrir(QWidget *parent, const QString &filtro, const QString &pasta);
    // The report designer on the template, maximized and modal; true when closed with OK (the
    // template then holds the edited layout).
    virtual bool editarLayout(QWidget *parent, ReportTemplate &modelo, const PipelineSet &dados);
    // Opens a help file at a topic with the platform's viewer; false when it cannot.
    virtual bool abrirAjuda(const QString &arquivo, const QString &topico);
};

// The dialogs in use (the real ones unless replaced).
DialogosLayout &dialogosLayout();
// Installs dialogs (nullptr restores the real ones); returns the previous ones.
DialogosLayout *setDialogosLayout(DialogosLayout *dialogos);

// A filter in the "caption|pattern|caption|pattern" form as a file dialog filter
// ("caption (pattern);;..."); a caption that already ends with its pattern in parentheses is
// kept as it is.
QString filtroQt(const QString &filtro);

} // namespace qorb
