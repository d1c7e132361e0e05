#pragma once
// "Histórico de Remessas", opened from the generator window: the entries of the run history in
// a grid (time, entity, type, month, outcome, files, errors, warnings, sent, the ZIP's SHA-256),
// each one's log and its comparison with another entry one click away, the mark of the entry
// sent to the court; and the year at a glance: the Mensal of every month checked, each month
// coloured by its outcome. Comparisons and the year's check run off the window's thread (the
// check on its own database connection, as the generation run does); the window keeps turning
// its event loop and "Parar" stops the check within one row.

#include "Historico.h"
#include "UAplic.h"
#include "VerificacaoAno.h"

#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QThread;

namespace qorb {

class TFrmHistorico : public QWidget {
    Q_OBJECT
public:
    // `modelo`: the generator window's run, whose entity, output folder and options the year's
    // check uses. `pastaHistorico` empty: the program folder's.
    TFrmHistorico(const RegistroGeradores &geradores, const OpcoesGeracao &modelo,
                  QWidget *parent = nullptr, const QString &pastaHistorico = QString());
    ~TFrmHistorico() override;

    enum Pagina { PaginaRemessas = 0, PaginaAno = 1 };
    QTabWidget *paginas() const { return m_paginas; }
    QTableWidget *grade() const { return m_grade; }
    QTableWidget *gradeAno() const { return m_ano; }
    bool verificando() const { return m_thread != nullptr; }

    // Shows a text or a log in a window of its own; tests may replace it.
    std::function<void(QWidget *janela)> mostrar;

public slots:
    void atualizar();        // reads the history again
    void verLog();           // the selected entry's log
    void comparar();         // two selected entries, or one with the entry before it
    void marcarEnviada();    // the selected entry as sent (or the mark taken away)
    void verificarAno();     // the year's check
    void pararVerificacao(); // stops it

signals:
    void verificacaoTerminou();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *montarRemessas();
    QWidget *montarAno();
    std::vector<int> linhasSelecionadas() const;
    void mesVerificado(const MesVerificado &m);
    void fimVerificacao(const ResultadoAno &ano);

    const RegistroGeradores &m_geradores;
    // The generator window's inputs the year's check takes.
    struct Entradas {
        QString pastaSaida, itemEntidade, sequenciaConciliacao;
        bool fazerComErros = false, gerarSemRegistros = false;
        std::vector<std::pair<QString, bool>> escolha;
    } m_modelo;
    QString m_pasta;
    std::vector<EntradaHistorico> m_entradas;
    QTabWidget *m_paginas = nullptr;
    QTableWidget *m_grade = nullptr;
    QTableWidget *m_ano = nullptr;
    QLabel *m_situacaoAno = nullptr;
    QPushButton *m_btnVerificar = nullptr;
    QPushButton *m_btnParar = nullptr;
    QPushButton *m_btnEnviada = nullptr;
    VerificacaoAno m_verificacao;
    QThread *m_thread = nullptr;
};

} // namespace qorb
