#include "RegistroJanelas.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <map>

namespace qorb {

namespace {
std::map<QString, FabricaJanelaArgs> &registro() {
    static std::map<QString, FabricaJanelaArgs> r;
    return r;
}
} // namespace

void registrarJanela(const QString &janela, FabricaJanela fabrica) {
    if (!fabrica) {
        removerJanela(janela);
        return;
    }
    registro()[janela.toUpper()] = [f = std::move(fabrica)](QWidget *parent, const QVariantMap &) {
        return f(parent);
    };
}

void registrarJanelaComArgs(const QString &janela, FabricaJanelaArgs fabrica) {
    if (!fabrica) {
        removerJanela(janela);
        return;
    }
    registro()[janela.toUpper()] = std::move(fabrica);
}

void removerJanela(const QString &janela) {
    registro().erase(janela.toUpper());
}

bool janelaRegistrada(const QString &janela) {
    return registro().count(janela.toUpper()) > 0;
}

QStringList janelasRegistradas() {
    QStringList l;
    for (const auto &[k, f] : registro())
        l << k;
    return l;
}

namespace {
std::vector<EntradaMenu> &menu() {
    static std::vector<EntradaMenu> m;
    return m;
}
} // namespace

void registrarEntradaMenu(const EntradaMenu &entrada) {
    for (EntradaMenu &e : menu())
        if (e.grupo == entrada.grupo && e.legenda == entrada.legenda) {
            e = entrada;
            return;
        }
    menu().push_back(entrada);
}

const std::vector<EntradaMenu> &entradasMenu() {
    return menu();
}

QWidget *criarJanela(const QString &janela, QWidget *parent, const QVariantMap &args) {
    auto it = registro().find(janela.toUpper());
    return it == registro().end() ? nullptr : it->second(parent, args);
}

void mostrarModal(QWidget *w) {
    if (!w)
        return;
    if (auto *d = qobject_cast<QDialog *>(w)) {
        d->exec();
        delete d;
        return;
    }
    QPointer<QWidget> janela(w);
    w->setWindowFlag(Qt::Dialog, true);
    w->setWindowModality(Qt::ApplicationModal);
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    QEventLoop loop;
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    if (janela)
        loop.exec();
}

} // namespace qorb
