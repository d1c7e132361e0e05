/*
 * Implements the layout manager's dialogs with Qt and lets tests swap them out. Each virtual
 * method wraps one Qt dialog or desktop service. dialogosLayout returns whatever a file-local
 * pointer designates; that pointer starts at a static default instance, and setDialogosLayout
 * redirects it. filtroQt turns "caption|pattern" filters into Qt's "caption (pattern);;" form for
 * the file dialogs.
 */
#include "DialogosLayout.h"

#include "ReportDesigner.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QUrl>

namespace qorb {

bool DialogosLayout::pedirTexto(QWidget *parent, const QString &titulo, const QString &rotulo,
                                QString &valor) {
    bool ok = false;
    const QString texto =
        QInputDialog::getText(parent, titulo, rotulo, QLineEdit::Normal, valor, &ok);
    // On cancel valor keeps the text it came in with.
    if (ok)
        valor = texto;
    return ok;
}

QString DialogosLayout::arquivoParaSalvar(QWidget *parent, const QString &filtro,
                                          const QString &proposto) {
    QFileDialog d(parent);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(filtroQt(filtro));
    // A typed name without an extension gets ".RTM" appended.
    d.setDefaultSuffix(QStringLiteral("RTM"));
    d.selectFile(proposto);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return QString();
    return d.selectedFiles().constFirst();
}

QString DialogosLayout::arquivoParaAbrir(QWidget *parent, const QString &filtro,
                                         const QString &pasta) {
    return QFileDialog::getOpenFileName(parent, QString(), pasta, filtroQt(filtro));
}

bool DialogosLayout::editarLayout(QWidget *parent, ReportTemplate &modelo,
                                  const PipelineSet &dados) {
    ReportDesigner designer(modelo, dados, parent);
    designer.setWindowState(designer.windowState() | Qt::WindowMaximized);
    if (designer.exec() != QDialog::Accepted)
        return false;
    // Only an accepted designer replaces the caller's template; a cancelled one leaves it as it
    // was.
    modelo = designer.reportTemplate();
    return true;
}

bool DialogosLayout::abrirAjuda(const QString &arquivo, const QString &topico) {
    // The desktop's viewer of compiled help opens the file at its home page; the topic is a
    // path inside the file that only some viewers take.
    Q_UNUSED(topico);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

namespace {
DialogosLayout g_reais;
DialogosLayout *g_atuais = &g_reais;
} // namespace

DialogosLayout &dialogosLayout() {
    return *g_atuais;
}

DialogosLayout *setDialogosLayout(DialogosLayout *dialogos) {
    // Returns nullptr when the real dialogs were installed, so passing the result back later
    // restores them.
    DialogosLayout *anterior = g_atuais == &g_reais ? nullptr : g_atuais;
    g_atuais = dialogos ? dialogos : &g_reais;
    return anterior;
}

QString filtroQt(const QString &filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    // Walks caption/pattern pairs, and a trailing caption without a pattern is dropped. For
    // example, "Layouts|*.rtm;*.txt" gives "Layouts (*.rtm *.txt)", while "Layouts (*.rtm)|*.rtm"
    // stays as it is.
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        const QString legenda = partes[i];
        QString padrao = partes[i + 1];
        padrao.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (legenda.endsWith(QLatin1Char('(') + padrao + QLatin1Char(')')))
            filtros << legenda;
        else
            filtros << legenda + QStringLiteral(" (") + padrao + QLatin1Char(')');
    }
    return filtros.join(QStringLiteral(";;"));
}

} // namespace qorb
