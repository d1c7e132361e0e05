#include "VinculoDados.h"

#include "EstadoJanela.h"
#include "TrataErros.h"

#include <QComboBox>
#include <QLineEdit>

namespace qorb {

VinculoDados::VinculoDados(ClientDataset *dataset, QObject *parent)
    : QObject(parent), m_dataset(dataset) {
    connect(m_dataset, &ClientDataset::resetado, this, &VinculoDados::atualizar);
    connect(m_dataset, &ClientDataset::registroAtualMudou, this, &VinculoDados::atualizar);
    connect(m_dataset, &ClientDataset::linhaAlterada, this, [this](int linha) {
        if (linha == m_dataset->recNo())
            atualizar();
    });
}

void VinculoDados::ligar(QLineEdit *caixa, const QString &campo) {
    marcarDataAware(caixa);
    m_ligacoes.push_back({caixa, campo});
    const Ligacao l = m_ligacoes.back();
    connect(caixa, &QLineEdit::textEdited, this,
            [this, l, caixa] { gravar(l, valorDaCaixa(caixa)); });
    mostrar(l);
}

void VinculoDados::ligar(QComboBox *lista, const QString &campo) {
    marcarDataAware(lista);
    m_ligacoes.push_back({lista, campo});
    const Ligacao l = m_ligacoes.back();
    connect(lista, &QComboBox::currentTextChanged, this, [this, l](const QString &texto) {
        if (!m_mostrando)
            gravar(l, texto);
    });
    mostrar(l);
}

QString VinculoDados::valorDaCaixa(const QLineEdit *caixa) {
    const QString texto = caixa->text();
    if (caixa->inputMask().isEmpty())
        return texto;
    // Only the mask's punctuation: nothing was typed.
    for (QChar c : texto)
        if (c.isLetterOrNumber())
            return texto;
    return QString();
}

QWidget *VinculoDados::caixa(const QString &campo) const {
    for (const Ligacao &l : m_ligacoes)
        if (l.campo.compare(campo, Qt::CaseInsensitive) == 0)
            return l.caixa;
    return nullptr;
}

void VinculoDados::gravar(const Ligacao &l, const QString &valor) {
    if (!m_dataset->editando())
        return;
    // The box being typed in is not rewritten while its value is stored.
    m_gravando = l.caixa;
    try {
        m_dataset->setValue(l.campo, valor);
        m_gravando = nullptr;
    } catch (const DatasetError &e) {
        if (onErro)
            onErro(e.text());
        else
            Tratar_Erro(e.text());
        m_gravando = nullptr;
    }
}

void VinculoDados::mostrar(const Ligacao &l) {
    if (l.caixa == m_gravando)
        return;
    const bool comLinha = m_dataset->active() && m_dataset->recNo() >= 0;
    const QString texto = comLinha ? m_dataset->text(l.campo) : QString();
    const int campo = m_dataset->fieldIndex(l.campo);
    m_mostrando = true;
    if (auto *e = qobject_cast<QLineEdit *>(l.caixa)) {
        if (campo >= 0 && e->inputMask().isEmpty() && m_dataset->field(campo).largura > 0)
            e->setMaxLength(m_dataset->field(campo).largura);
        if (valorDaCaixa(e) != texto) {
            e->setText(texto);
            e->setCursorPosition(0);
        }
    } else if (auto *c = qobject_cast<QComboBox *>(l.caixa)) {
        c->setCurrentIndex(c->findText(texto));
    }
    m_mostrando = false;
}

void VinculoDados::atualizar() {
    for (const Ligacao &l : m_ligacoes)
        mostrar(l);
}

} // namespace qorb
