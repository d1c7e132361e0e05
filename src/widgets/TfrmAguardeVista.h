#pragma once
// The small wait window shown during long operations: borderless, 187 x 45 pixels, 220/255
// opacity, centred on its parent window (or the screen), with a picture, the caption
// "Aguarde..." and a progress gauge that is shown only when its maximum is not 1.
//
// Callers create it, show it, let it repaint, do their work and destroy it:
//   TfrmAguardeVista espera(this);
//   espera.mostrar();              // shows, centres and repaints at once
//   espera.setMaximo(n);           // optional gauge
//   ... espera.setPosicao(i); ...
// (destroyed at the end of the scope).
// While a dialog or message box is on the screen (the report preview, a question of the run) the
// wait window steps aside, so no strip of it shows behind or over the dialog; it comes back when
// the dialog goes.

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace qorb {

class TfrmAguardeVista : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);

    static constexpr int kLargura = 187;
    static constexpr int kAltura = 45;
    static constexpr double kOpacidade = 220.0 / 255.0;

    // Gauge: visible only while the maximum is not 1 (the default maximum is 1).
    void setMaximo(int maximo);
    int maximo() const;
    void setPosicao(int posicao);
    int posicao() const;
    QProgressBar *gauge() const { return m_gauge; }
    QLabel *legenda() const { return m_legenda; }

    // Shows the window centred and repaints it at once.
    void mostrar();
    // Centres on the parent's window, or on the screen.
    void centralizar();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QPointer<QWidget> m_encoberta; // the dialog the window stepped aside for
    QLabel *m_figura = nullptr;
    QLabel *m_legenda = nullptr;
    QProgressBar *m_gauge = nullptr;
};

} // namespace qorb
