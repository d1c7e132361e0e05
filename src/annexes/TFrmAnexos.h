#pragma once
// The annex catalogue ("Anexos do TCE - MT"), a child window of the main frame: the group
// "Anexos TCE/MT" lists every annex and the term of balance verification with what each one
// opens, the report window and, for the annexes whose figures are typed, the value-entry window.
// A click on an item (or Enter) paints it red and opens its report window; "Digitação" opens the
// value entry of the current item. The red stays until the catalogue closes, showing which
// annexes were visited. Every window opens modally and is freed when it closes.
//
// MontaDadosAnexos is the automatic filling of annexes VII and VIII with its messages, as the
// value-entry windows' "Preencher Valores Automaticamente" runs it.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qorb {

class TFrmAnexos : public QWidget {
    Q_OBJECT

public:
    struct Item {
        QString legenda;   // "Anexo VII - Demonstrativo Analítico ..."
        QString janela;    // the report window ("TFrmAnexoVII", "TFrmTermo")
        QString digitacao; // the value-entry window ("TFrmDigVII"), or empty
        QString tabela;    // the annex table it keeps ("TCEMT_ANX_VII"), or empty
    };
    // The 31 items, in the catalogue's order.
    static const std::vector<Item> &itens();

    explicit TFrmAnexos(QWidget *parent = nullptr);

    // What opens a window by its class name, modally, freeing it on close. The default builds
    // the annex report windows and the value-entry windows of this layer; the program opens
    // them from its registry, tests record them.
    using Abridor = std::function<void(const QString &classe, QWidget *parent)>;
    static Abridor setAbridor(Abridor a);

    QTreeWidget *lista() const { return m_lista; }
    QPushButton *btnRelatorio() const { return m_relatorio; }
    QPushButton *btnDigitacao() const { return m_digitacao; }
    QPushButton *btnFechar() const { return m_fechar; }

    // Opens item i's report window / value entry, painting the item red first.
    void abrirRelatorio(int i);
    void abrirDigitacao(int i);
    bool visitado(int i) const;

    // Fills annex "VII" or "VIII" for the entity (empty: every entity) and month, then shows
    // "Preenchimento Automático da Entidade/Periodo: ..."; a failure is shown instead and
    // nothing is written. True on success.
    static bool MontaDadosAnexos(const QString &tipoAnexo, const QString &entidade,
                                 const QString &mes);

private:
    void marcar(int i);
    void atualizarBotoes();

    QTreeWidget *m_lista = nullptr;
    QPushButton *m_relatorio = nullptr;
    QPushButton *m_digitacao = nullptr;
    QPushButton *m_fechar = nullptr;
};

} // namespace qorb
