#include "Gui.h"

#include "GuiMessages.h"
#include "IconesAplic.h"
#include "Messages.h"
#include "RegistroJanelas.h"
#include "TFrmPrincipalMT8.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "TFrmClassificacao.h"
#include "TFrmEntidade.h"
#include "TFrmGeral.h"
#include "TFrmVisualiza.h"

namespace qorb {

void registrarJanelasPrograma() {
    // Each window under its class name; a command whose window is not registered stays
    // disabled in the main window.
    registrarJanela(QStringLiteral("TFrmEntidade"), [](QWidget *p) { return new TFrmEntidade(p); });
    registrarJanela(QStringLiteral("TFrmGeral"), [](QWidget *p) { return new TFrmGeral(p); });
    registrarJanela(QStringLiteral("TFrmDespesa"), [](QWidget *p) { return new TFrmDespesa(p); });
    registrarJanela(QStringLiteral("TFrmReceita"), [](QWidget *p) { return new TFrmReceita(p); });
    registrarJanela(QStringLiteral("TFrmResto"), [](QWidget *p) { return new TFrmResto(p); });
    registrarJanela(QStringLiteral("TFrmTipoOrgao"),
                    [](QWidget *p) { return new TFrmTipoOrgao(p); });
    registrarJanela(QStringLiteral("TFrmVisualiza"),
                    [](QWidget *p) { return new TFrmVisualiza(p); });
}

int runGui(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorb-tcemt"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("qorb-tcemt"), iconePrograma()));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); // dates dd/mm/yyyy
    ScopedMessages mensagens(&guiMessages());
    registrarJanelasPrograma();

    TFrmPrincipalMT8 janela;
    guiMessages().setOwner(&janela);
    janela.showMaximized();
    // The database is connected right after the window is first shown.
    if (!janela.FormShow() || encerramentoSolicitado())
        return 1;
    return app.exec();
}

} // namespace qorb
