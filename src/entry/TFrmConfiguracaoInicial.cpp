#include "TFrmConfiguracaoInicial.h"
#include "ComponentesJanela.h"

#include "Messages.h"
#include "Paths.h"
#include "TratarExcecoes.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace qorb {

TFrmConfiguracaoInicial::Escolha TFrmConfiguracaoInicial::escolherArquivo =
    [](QWidget *parent, const QString &titulo) {
        return QFileDialog::getOpenFileName(parent, titulo, QString(),
                                            QStringLiteral("Banco do QORB (*.FDB *.fdb)"));
    };

TFrmConfiguracaoInicial::Escolha TFrmConfiguracaoInicial::escolherPasta =
    [](QWidget *parent, const QString &titulo) {
        return QFileDialog::getExistingDirectory(parent, titulo);
    };

namespace {

QLineEdit *novaCaixa(const QString &nome, QWidget *pai) {
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    return e;
}

QToolButton *novoBotaoPasta(const QString &nome, QWidget *pai) {
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    return b;
}

} // namespace

TFrmConfiguracaoInicial::TFrmConfiguracaoInicial(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Configurações"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(QStringLiteral("Configuração Inicial"), this));
    auto *explica = new QLabel(
        QStringLiteral("Informe o banco de dados do QORB, o exercício e a pasta do Aplic "
                       "(TCE-MT).\nA configuração será gravada em %1QORB.INI.")
            .arg(ProgramFolder()),
        this);
    explica->setWordWrap(true);
    layout->addWidget(explica);

    auto *caixaBanco = new QGroupBox(QStringLiteral("Banco de Dados"), this);
    auto *formBanco = new QFormLayout(caixaBanco);
    m_local = new QRadioButton(QStringLiteral("01 - Arquivo neste computador"), caixaBanco);
    m_local->setObjectName(QStringLiteral("RbLocal"));
    m_servidor = new QRadioButton(QStringLiteral("02 - Servidor Firebird"), caixaBanco);
    m_servidor->setObjectName(QStringLiteral("RbServidor"));
    m_local->setChecked(true);
    formBanco->addRow(m_local);
    auto *linhaBanco = new QHBoxLayout;
    m_banco = novaCaixa(QStringLiteral("EdtBanco"), caixaBanco);
    m_banco->setPlaceholderText(QStringLiteral(".../ARQ2012/QORB2012.FDB"));
    m_sbBanco = novoBotaoPasta(QStringLiteral("SbBanco"), caixaBanco);
    linhaBanco->addWidget(m_banco, 1);
    linhaBanco->addWidget(m_sbBanco);
    formBanco->addRow(QStringLiteral("Arquivo:"), linhaBanco);
    formBanco->addRow(m_servidor);
    m_host = novaCaixa(QStringLiteral("EdtServidor"), caixaBanco);
    formBanco->addRow(QStringLiteral("Servidor:"), m_host);
    m_porta = novaCaixa(QStringLiteral("EdtPorta"), caixaBanco);
    m_porta->setValidator(new QIntValidator(1, 65535, m_porta));
    m_porta->setPlaceholderText(QStringLiteral("3050 (padrão)"));
    formBanco->addRow(QStringLiteral("Porta:"), m_porta);
    m_caminho = novaCaixa(QStringLiteral("EdtCaminho"), caixaBanco);
    m_caminho->setPlaceholderText(QStringLiteral("/srv/qorb/ARQ2012/QORB2012.FDB"));
    formBanco->addRow(QStringLiteral("Caminho no servidor:"), m_caminho);
    m_usuario = novaCaixa(QStringLiteral("EdtUsuario"), caixaBanco);
    m_usuario->setPlaceholderText(QStringLiteral("o usuário padrão do QORB"));
    formBanco->addRow(QStringLiteral("Usuário:"), m_usuario);
    m_senha = novaCaixa(QStringLiteral("EdtSenha"), caixaBanco);
    m_senha->setEchoMode(QLineEdit::Password);
    formBanco->addRow(QStringLiteral("Senha:"), m_senha);
    layout->addWidget(caixaBanco);

    auto *form = new QFormLayout;
    m_ano = novaCaixa(QStringLiteral("EdtAno"), this);
    m_ano->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_ano));
    m_ano->setMaximumWidth(80);
    form->addRow(QStringLiteral("Exercício:"), m_ano);
    auto *linhaAplic = new QHBoxLayout;
    m_aplic = novaCaixa(QStringLiteral("EdtAplic"), this);
    m_sbAplic = novoBotaoPasta(QStringLiteral("SbAplic"), this);
    linhaAplic->addWidget(m_aplic, 1);
    linhaAplic->addWidget(m_sbAplic);
    form->addRow(QStringLiteral("Pasta do Aplic (TCE-MT):"), linhaAplic);
    layout->addLayout(form);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    m_confirma =
        novoBotao(QStringLiteral("Confirmar"), QStringLiteral("BtnConfirma"), this, rodape);
    m_fechar = novoBotao(QStringLiteral("Fechar"), QStringLiteral("BtnFechar"), this, rodape);
    layout->addLayout(rodape);

    connect(m_local, &QRadioButton::toggled, this, [this] { atualizarModo(); });
    connect(m_banco, &QLineEdit::textEdited, this, [this](const QString &t) { anoDoArquivo(t); });
    connect(m_caminho, &QLineEdit::textEdited, this, [this](const QString &t) { anoDoArquivo(t); });
    ligarProtegido(m_sbBanco, &QToolButton::clicked, this, &TFrmConfiguracaoInicial::SbBancoClick);
    ligarProtegido(m_sbAplic, &QToolButton::clicked, this, &TFrmConfiguracaoInicial::SbAplicClick);
    ligarProtegido(m_confirma, &QPushButton::clicked, this,
                   &TFrmConfiguracaoInicial::BtnConfirmaClick);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
    atualizarModo();
    resize(560, sizeHint().height());
}

void TFrmConfiguracaoInicial::atualizarModo() {
    const bool local = m_local->isChecked();
    m_banco->setEnabled(local);
    m_sbBanco->setEnabled(local);
    for (QLineEdit *e : {m_host, m_porta, m_caminho, m_usuario, m_senha})
        e->setEnabled(!local);
}

void TFrmConfiguracaoInicial::anoDoArquivo(const QString &caminho) {
    static const QRegularExpression ano(QStringLiteral("QORB([0-9]{4})\\.FDB$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto m = ano.match(caminho.trimmed());
    if (m.hasMatch())
        m_ano->setText(m.captured(1));
}

void TFrmConfiguracaoInicial::SbBancoClick() {
    const QString arquivo =
        escolherArquivo(this, QStringLiteral("Banco de Dados do QORB (QORB<ano>.FDB)"));
    if (arquivo.isEmpty())
        return;
    m_banco->setText(arquivo);
    anoDoArquivo(arquivo);
}

void TFrmConfiguracaoInicial::SbAplicClick() {
    const QString pasta = escolherPasta(this, QStringLiteral("Local do Sistema Aplic"));
    if (!pasta.isEmpty())
        m_aplic->setText(withSlash(pasta));
}

ConfiguracaoInicial TFrmConfiguracaoInicial::configuracao() const {
    ConfiguracaoInicial c;
    if (m_local->isChecked()) {
        c.banco = m_banco->text().trimmed();
    } else {
        c.servidor = m_host->text().trimmed();
        c.porta = m_porta->text().trimmed().toInt();
        c.caminhoServidor = m_caminho->text().trimmed();
        c.usuario = m_usuario->text().trimmed();
        c.senha = m_senha->text();
    }
    c.ano = m_ano->text().trimmed();
    c.aplic = m_aplic->text().trimmed();
    return c;
}

void TFrmConfiguracaoInicial::BtnConfirmaClick() {
    const ConfiguracaoInicial c = configuracao();
    if (!m_local->isChecked() && c.servidor.isEmpty()) {
        avisar(QStringLiteral("Informe o nome do servidor."));
        return;
    }
    if (c.aplic.isEmpty()) {
        avisar(QStringLiteral("Informe a pasta onde está instalado o Sistema Aplic (TCE-MT)."));
        return;
    }
    ValoresConfiguracao v;
    const QString problema = validarConfiguracao(c, &v);
    if (!problema.isEmpty()) {
        avisar(problema);
        return;
    }
    QString falha;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        falha = testarConexao(c, v);
        QApplication::restoreOverrideCursor();
    }
    if (!falha.isEmpty()) {
        mostrarErro(falha + QStringLiteral("\n\nNada foi gravado."));
        return;
    }
    try {
        gravarConfiguracao(c, v);
    } catch (const std::exception &e) {
        mostrarErro(QString::fromUtf8(e.what()) + QStringLiteral("\n\nNada foi gravado."));
        return;
    }
    accept();
}

} // namespace qorb
