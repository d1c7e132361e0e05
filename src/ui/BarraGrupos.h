#pragma once
// The vertical bar of command groups on the left of the main window: a header per group and,
// under the open one, its command buttons. At most one group is open at a time; all can be
// closed.

#include <QIcon>
#include <QWidget>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace qorb {

class BarraGrupos : public QWidget {
    Q_OBJECT
public:
    explicit BarraGrupos(QWidget *parent = nullptr);

    // Adds a group; returns its index.
    int adicionarGrupo(const QString &titulo);
    // Adds a command button to a group; the button's objectName is nome.
    QToolButton *adicionarBotao(int grupo, const QString &nome, const QString &texto,
                                const QIcon &icone = {});

    int grupos() const { return int(m_grupos.size()); }
    QString titulo(int grupo) const;
    QToolButton *cabecalho(int grupo) const;
    QList<QToolButton *> botoes(int grupo) const;

    // Opens a group (closing the open one); -1 closes all.
    void abrirGrupo(int grupo);
    void fecharTodos() { abrirGrupo(-1); }
    int grupoAberto() const { return m_aberto; }

signals:
    void grupoAlterado(int grupo);

private:
    struct Grupo {
        QToolButton *cabecalho;
        QWidget *corpo;
        QVBoxLayout *layout;
    };
    std::vector<Grupo> m_grupos;
    QVBoxLayout *m_layout;
    int m_aberto = -1;
};

} // namespace qorb
