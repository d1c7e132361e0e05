#pragma once
// The first start ("Configuração Inicial"): shown when the program folder has no QORB.INI. The
// user points at the year's database (a local file or a Firebird server), the exercise year and
// the court program's folder; the connection is tried before anything is written, and QORB.INI
// and PARAM_TCEMT.XML are written into the program folder on success.

#include "ConfiguracaoInicial.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qorb {

class TFrmConfiguracaoInicial : public QDialog {
    Q_OBJECT

public:
    explicit TFrmConfiguracaoInicial(QWidget *parent = nullptr);

    // The file and folder dialogs: the chosen path, empty on Cancel. Tests replace them.
    using Escolha = std::function<QString(QWidget *parent, const QString &titulo)>;
    static Escolha escolherArquivo;
    static Escolha escolherPasta;

    void SbBancoClick();
    void SbAplicClick();
    // Checks, tries the connection, writes and closes with Accepted; on a problem shows it and
    // keeps the window open with what was typed.
    void BtnConfirmaClick();

    // What the boxes say now.
    ConfiguracaoInicial configuracao() const;

    QRadioButton *rbLocal() const { return m_local; }
    QRadioButton *rbServidor() const { return m_servidor; }
    QLineEdit *edtBanco() const { return m_banco; }
    QLineEdit *edtServidor() const { return m_host; }
    QLineEdit *edtPorta() const { return m_porta; }
    QLineEdit *edtCaminho() const { return m_caminho; }
    QLineEdit *edtAno() const { return m_ano; }
    QLineEdit *edtAplic() const { return m_aplic; }
    QLineEdit *edtUsuario() const { return m_usuario; }
    QLineEdit *edtSenha() const { return m_senha; }
    QPushButton *btnConfirma() const { return m_confirma; }
    QPushButton *btnFechar() const { return m_fechar; }

private:
    void atualizarModo();
    void anoDoArquivo(const QString &caminho);

    QRadioButton *m_local = nullptr;
    QRadioButton *m_servidor = nullptr;
    QLineEdit *m_banco = nullptr;
    QToolButton *m_sbBanco = nullptr;
    QLineEdit *m_host = nullptr;
    QLineEdit *m_porta = nullptr;
    QLineEdit *m_caminho = nullptr;
    QLineEdit *m_usuario = nullptr;
    QLineEdit *m_senha = nullptr;
    QLineEdit *m_ano = nullptr;
    QLineEdit *m_aplic = nullptr;
    QToolButton *m_sbAplic = nullptr;
    QPushButton *m_confirma = nullptr;
    QPushButton *m_fechar = nullptr;
};

} // namespace qorb
