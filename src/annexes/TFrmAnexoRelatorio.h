#pragma once
// The report window of every annex ("TFrmAnexoI" ... "TFrmAnexoXLII") and of the term of balance
// verification ("TFrmTermo"): the reference month, the entity (consolidated or one), "Layout"
// (the layout manager), "Imprimir" (the screen preview) and "Fechar"; "Digitação" where the
// annex has a value-entry window. What differs between annexes is the descriptor.
//
//   TFrmAnexoRelatorio w(*descritorAnexo("IX"), parent);   // or TFrmAnexoRelatorio::termo()
//   w.exec();

#include "AnexosRelatorio.h"
#include "TdmRelatorios.h"

#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qorb {

class TFrmAnexoRelatorio : public QDialog {
    Q_OBJECT

public:
    TFrmAnexoRelatorio(const DescritorAnexo &descritor, QWidget *parent = nullptr);
    // The term of balance verification's window.
    static TFrmAnexoRelatorio *termo(QWidget *parent = nullptr);
    // The window of a class name ("TFrmAnexoIX", "TFrmTermo"); nullptr for another name.
    static TFrmAnexoRelatorio *criar(const QString &classe, QWidget *parent = nullptr);
    // Every class name, catalogue order, the term last.
    static QStringList classes();

    // What shows a print (default: the modal screen preview). Tests replace it.
    using Visualizador =
        std::function<void(const ReportTemplate &, const PipelineSet &, QWidget *)>;
    static Visualizador setVisualizador(Visualizador v);
    // What opens a value-entry window by its class name ("TFrmDigVII"); set by the program.
    using AbridorDigitacao = std::function<void(const QString &janela, QWidget *parent)>;
    static AbridorDigitacao setAbridorDigitacao(AbridorDigitacao a);
    // What picks an entity (code and name); default: the lookup dialog over TABEMPRESA.
    using SeletorEntidade = std::function<bool(QWidget *parent, QString &codigo, QString &nome)>;
    static SeletorEntidade setSeletorEntidade(SeletorEntidade s);

    const DescritorAnexo &descritor() const { return m_d; }
    bool ehTermo() const { return m_termo; }
    QString nomeFormulario() const; // "FrmAnexoIX", "FrmTermo"
    ReportComponent &relatorio() { return m_rel; }

    QLabel *lblCabecalho() const { return m_cabecalho; }
    QComboBox *cmbMes() const { return m_mes; }
    QRadioButton *rdConsolidado() const { return m_consolidado; }
    QRadioButton *rdEntidade() const { return m_rdEntidade; }
    QLineEdit *edtEntidade() const { return m_entidade; }
    QPushButton *btnLocaliza() const { return m_localiza; }
    QLabel *lblNomeEntidade() const { return m_nome; }
    QCheckBox *chkAnaliticas() const { return m_analiticas; }
    QPushButton *btnLayout() const { return m_layout; }
    QPushButton *btnImprimir() const { return m_imprimir; }
    QPushButton *btnFechar() const { return m_fechar; }
    QPushButton *btnDigitacao() const { return m_digitacao; }

    // The buttons and the entity box.
    void BtnImprimirClick();
    void BtnLayoutClick();
    void BtnDigitacaoClick();
    void BtnLocalizaClick();
    void RadioEntidadeClick();
    void EdtEntidadeExit();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    TFrmAnexoRelatorio(const DescritorAnexo &descritor, bool termo, QWidget *parent);

    DescritorAnexo m_d;
    bool m_termo = false;
    ReportComponent m_rel;
    QLabel *m_cabecalho = nullptr;
    QComboBox *m_mes = nullptr;
    QRadioButton *m_consolidado = nullptr;
    QRadioButton *m_rdEntidade = nullptr;
    QLineEdit *m_entidade = nullptr;
    QPushButton *m_localiza = nullptr;
    QLabel *m_nome = nullptr;
    QCheckBox *m_analiticas = nullptr;
    QPushButton *m_layout = nullptr;
    QPushButton *m_imprimir = nullptr;
    QPushButton *m_fechar = nullptr;
    QPushButton *m_digitacao = nullptr;
};

} // namespace qorb
