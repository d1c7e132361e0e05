#include "AbrirJanela.h"

#include "TFrmPrincipalMT8.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace qorb {
namespace {

// The window class a menu entry or a command button opens, as the main window marks them.
const char *const kPropJanela = "qorbJanela";

struct Alvo {
    QString texto;  // "02 - LRF > Audiência Pública", "Gerais"
    QString sub;    // the sub-entry's own text
    QString classe; // "TFrmAudiencia"
    QPointer<QAction> acao;
    QPointer<QToolButton> botao;
    bool habilitado() const { return (acao && acao->isEnabled()) || (botao && botao->isEnabled()); }
};

QString simples(QString s) {
    return s.remove(QLatin1Char('&')).simplified();
}

std::vector<Alvo> alvos(TFrmPrincipalMT8 &janela) {
    std::vector<Alvo> l;
    for (QAction *a : janela.menuLancamentos()->actions()) {
        if (QMenu *m = a->menu()) {
            for (QAction *s : m->actions())
                l.push_back({simples(a->text()) + QStringLiteral(" > ") + simples(s->text()),
                             simples(s->text()),
                             s->property(kPropJanela).toString(),
                             s,
                             {}});
        } else if (!a->isSeparator()) {
            l.push_back({simples(a->text()), {}, a->property(kPropJanela).toString(), a, {}});
        }
    }
    for (QToolButton *b : janela.botoesJanelas())
        l.push_back({simples(b->text()), {}, b->property(kPropJanela).toString(), {}, b});
    return l;
}

bool igual(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::function<void()> abridor(const Alvo &a) {
    if (!a.habilitado())
        return {};
    QPointer<QAction> acao = a.acao;
    QPointer<QToolButton> botao = a.botao;
    return [acao, botao] {
        if (acao)
            acao->trigger();
        else if (botao)
            botao->click();
    };
}

} // namespace

std::function<void()> localizarJanela(TFrmPrincipalMT8 &janela, const QString &nome) {
    const QString n = simples(nome);
    if (n.isEmpty())
        return {};
    const std::vector<Alvo> l = alvos(janela);
    // The full text of an entry or button, then the class name, then a sub-entry's own text
    // when only one entry has it.
    for (const Alvo &a : l)
        if (igual(a.texto, n) || igual(a.texto, QString(n).replace('/', QStringLiteral(" > "))))
            return abridor(a);
    for (const Alvo &a : l)
        if (!a.classe.isEmpty() && igual(a.classe, n))
            return abridor(a);
    const Alvo *unico = nullptr;
    int achados = 0;
    for (const Alvo &a : l)
        if (!a.sub.isEmpty() && igual(a.sub, n)) {
            unico = &a;
            ++achados;
        }
    return achados == 1 ? abridor(*unico) : std::function<void()>();
}

QStringList nomesDeJanelas(TFrmPrincipalMT8 &janela) {
    QStringList nomes;
    for (const Alvo &a : alvos(janela))
        if (a.habilitado() && !a.classe.isEmpty())
            nomes << a.texto + QStringLiteral(" (") + a.classe + QLatin1Char(')');
    return nomes;
}

QString erroNomeDesconhecido(TFrmPrincipalMT8 &janela, const QString &nome) {
    QString texto = QStringLiteral("Janela desconhecida: \"%1\".\nNomes aceitos (o texto do menu "
                                   "ou do botão, ou o nome da classe):\n")
                        .arg(nome);
    for (const QString &n : nomesDeJanelas(janela))
        texto += QStringLiteral("  ") + n + QLatin1Char('\n');
    return texto;
}

} // namespace qorb
