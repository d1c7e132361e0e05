/*
 * Shows the remittances saved in the history folder, newest first, and lets the user open a
 * remittance's log, compare two remittances, flip a remittance's "sent" mark and, on a second
 * page, check every month of a year for the generator's chosen entity without writing any file.
 * Reading logs and remittances goes through foraDaJanela, which waits for a short-lived thread
 * while a local event loop keeps the window painting. The year check runs on m_thread with its own
 * database session and hands each month back through queued calls. m_verificacao is shared by the
 * window and that thread: "Parar", closeEvent and the destructor ask it to stop, and
 * fimVerificacao or the destructor joins and frees the thread.
 */
#include "TFrmHistorico.h"

#include "BaseDados.h"
#include "Comparacao.h"
#include "Datapacket.h"
#include "Escalonamento.h"
#include "HistoricoExecucao.h"
#include "Messages.h"
#include "RecordDatasetModel.h"
#include "RelatorioAno.h"
#include "TextoExcecao.h"
#include "TratarExcecoes.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <exception>

namespace qorb {

namespace {

// Runs f on a thread of its own while this thread's event loop keeps turning (the window
// repaints); rethrows what f threw.
template <class F> void foraDaJanela(F f) {
    // An exception cannot leave the worker thread, so it is stored here and rethrown on the
    // calling thread, where tratarExcecoes or ligarProtegido handles it.
    std::exception_ptr erro;
    QEventLoop loop;
    // f and erro are captured by reference; that holds because this function does not return until
    // the thread has ended.
    QThread *t = QThread::create([&] {
        trabalhoDeFundoNestaThread();
        try {
            f();
        } catch (...) {
            erro = std::current_exception();
        }
    });
    // The connection is made before start, so a fast f cannot finish unnoticed. The signal is
    // queued to this thread, so quit arrives while loop.exec is already running.
    QObject::connect(t, &QThread::finished, &loop, &QEventLoop::quit);
    t->start();
    // User input is also processed while this loop runs, not only repaints.
    loop.exec();
    // finished can be delivered before the thread has fully returned, so it is joined before being
    // deleted.
    t->wait();
    delete t;
    if (erro)
        std::rethrow_exception(erro);
}

// Zero-pads to two digits: 3 gives "03" and 12 stays "12".
QString doisDigitos(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The colour of a month by its outcome.
QColor corDoResultado(ResultadoGeracao r) {
    // The grey default covers Interrompida and every other outcome.
    switch (r) {
    case ResultadoGeracao::Sucesso:
        return QColor(200, 230, 201);
    case ResultadoGeracao::ComAdvertencias:
        return QColor(255, 243, 176);
    case ResultadoGeracao::ComErros:
        return QColor(244, 199, 195);
    default:
        return QColor(217, 217, 217);
    }
}

QTableWidgetItem *celula(const QString &texto, bool numero = false) {
    auto *i = new QTableWidgetItem(texto);
    // ItemIsEditable is left out, so cells can be selected but never edited.
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (numero)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// Builds a plain-text report. It starts with the A/B names, then lists each differing file with
// its kind and note, each differing record, and each changed field as before -> after. A count
// summary comes last.
QString textoComparacao(const Comparacao &c) {
    QString t = QStringLiteral("A: %1\nB: %2\n").arg(visibleText(c.a), visibleText(c.b));
    for (const ArquivoDiferente &a : c.arquivos) {
        t += QStringLiteral("\n%1: %2").arg(visibleText(a.arquivo), nomeTipoDiferenca(a.tipo));
        if (!a.observacao.isEmpty())
            t += QStringLiteral(" - ") + visibleText(a.observacao);
        t += '\n';
        for (const RegistroDiferente &r : a.registros) {
            // The difference kind is padded to 10 characters, so record lines line up in the
            // no-wrap editor.
            t += QStringLiteral("  %1 registro %2: %3\n")
                     .arg(nomeTipoDiferenca(r.tipo).leftJustified(10))
                     .arg(r.registro)
                     .arg(visibleText(r.chave));
            for (const CampoAlterado &f : r.campos)
                t += QStringLiteral("      %1: \"%2\" -> \"%3\"\n")
                         .arg(visibleText(f.campo), visibleText(f.antes), visibleText(f.depois));
        }
    }
    // When the remittances are equal, only the equal-file count is shown. Otherwise it gives equal
    // and differing counts, for example "8 arquivo(s) iguais, 2 diferente(s).".
    t += c.igual() ? QStringLiteral("\nAs duas remessas são iguais (%1 arquivos).\n").arg(c.iguais)
                   : QStringLiteral("\n%1 arquivo(s) iguais, %2 diferente(s).\n")
                         .arg(c.iguais)
                         .arg(c.arquivos.size());
    return t;
}

QDialog *janelaDeTexto(QWidget *pai, const QString &titulo, const QString &texto) {
    // The dialog deletes itself on close; the caller only passes it to mostrar.
    auto *d = new QDialog(pai);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(titulo);
    d->resize(900, 600);
    auto *v = new QVBoxLayout(d);
    auto *e = new QPlainTextEdit(d);
    e->setObjectName(QStringLiteral("Texto"));
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    e->setPlainText(texto);
    v->addWidget(e);
    return d;
}

} // namespace

// An empty pastaHistorico means the program's history folder.
TFrmHistorico::TFrmHistorico(const RegistroGeradores &geradores, const OpcoesGeracao &modelo,
                             QWidget *parent, const QString &pastaHistorico)
    : QWidget(parent, Qt::Window), m_geradores(geradores),
      m_pasta(pastaHistorico.isEmpty() ? pastaHistoricoPrograma() : pastaHistorico) {
    setObjectName(QStringLiteral("FrmHistorico"));
    setWindowTitle(QStringLiteral("Histórico de Remessas"));
    resize(1000, 560);
    // Only the settings the year check reuses are copied from the generator's options, so later
    // changes there do not reach this window.
    m_modelo.pastaSaida = modelo.pastaSaida;
    m_modelo.itemEntidade = modelo.itemEntidade;
    m_modelo.sequenciaConciliacao = modelo.sequenciaConciliacao;
    m_modelo.fazerComErros = modelo.fazerComErros;
    m_modelo.gerarSemRegistros = modelo.gerarSemRegistros;
    m_modelo.escolha = modelo.escolha;
    // By default a dialog is shown non-modally. The member can be replaced, so the dialogs can be
    // intercepted.
    mostrar = [](QWidget *w) { w->show(); };
    auto *v = new QVBoxLayout(this);
    m_paginas = new QTabWidget(this);
    m_paginas->addTab(montarRemessas(), QStringLiteral("Remessas Geradas"));
    m_paginas->addTab(montarAno(), QStringLiteral("O Ano num Relance"));
    v->addWidget(m_paginas);
    // The grid is filled at construction, before the window is shown.
    atualizar();
}

TFrmHistorico::~TFrmHistorico() {
    // The thread reads m_verificacao, m_geradores and this window, so it must end before any of
    // them is destroyed.
    if (m_thread) {
        m_verificacao.parar();
        m_thread->wait();
        delete m_thread;
    }
}

void TFrmHistorico::closeEvent(QCloseEvent *event) {
    if (m_thread)
        m_verificacao.parar(); // the thread ends within one row; the destructor waits for it
    QWidget::closeEvent(event);
}

QWidget *TFrmHistorico::montarRemessas() {
    auto *pag = new QWidget(this);
    auto *v = new QVBoxLayout(pag);
    // There are 11 columns, in the same order as the textos list in atualizar.
    m_grade = new QTableWidget(0, 11, pag);
    m_grade->setObjectName(QStringLiteral("GradeHistorico"));
    m_grade->setHorizontalHeaderLabels(
        {QStringLiteral("Data/Hora"), QStringLiteral("Entidade"), QStringLiteral("Tipo"),
         QStringLiteral("Mês/Data"), QStringLiteral("Resultado"), QStringLiteral("Arquivos"),
         QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Enviada"),
         QStringLiteral("SHA-256 do ZIP"), QStringLiteral("Entrada")});
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets the user pick two rows for comparar.
    m_grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grade->verticalHeader()->hide();
    // Double-clicks do not go through ligarProtegido, so the handler is wrapped in tratarExcecoes
    // directly.
    connect(m_grade, &QTableWidget::cellDoubleClicked, this,
            [this] { tratarExcecoes([this] { verLog(); }); });
    v->addWidget(m_grade);
    auto *botoes = new QHBoxLayout;
    // Creates a named button, routes its click through ligarProtegido and appends it to the button
    // row.
    const auto botao = [&](const QString &texto, const char *nome, void (TFrmHistorico::*f)()) {
        auto *b = new QPushButton(texto, pag);
        b->setObjectName(QLatin1String(nome));
        ligarProtegido(b, &QPushButton::clicked, this, f);
        botoes->addWidget(b);
        return b;
    };
    botao(QStringLiteral("Ver Log"), "BtnVerLog", &TFrmHistorico::verLog);
    botao(QStringLiteral("Comparar"), "BtnComparar", &TFrmHistorico::comparar);
    m_btnEnviada =
        botao(QStringLiteral("Marcar como Enviada"), "BtnEnviada", &TFrmHistorico::marcarEnviada);
    botoes->addStretch(1);
    botao(QStringLiteral("Atualizar"), "BtnAtualizar", &TFrmHistorico::atualizar);
    v->addLayout(botoes);
    auto *pasta = new QLabel(QStringLiteral("Pasta do histórico: ") + m_pasta, pag);
    pasta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(pasta);
    return pag;
}

QWidget *TFrmHistorico::montarAno() {
    auto *pag = new QWidget(this);
    auto *v = new QVBoxLayout(pag);
    v->addWidget(new QLabel(QStringLiteral("Verifica a remessa Mensal de cada mês da entidade "
                                           "escolhida no gerador, sem gravar nenhum arquivo."),
                            pag));
    // There is one row per month (row 0 is month 01). Column 0 holds the month and is never
    // cleared.
    m_ano = new QTableWidget(12, 6, pag);
    m_ano->setObjectName(QStringLiteral("GradeAno"));
    m_ano->setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Resultado"),
                                      QStringLiteral("Arquivos"), QStringLiteral("Registros"),
                                      QStringLiteral("Erros"), QStringLiteral("Advertências")});
    m_ano->verticalHeader()->hide();
    m_ano->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int m = 1; m <= 12; ++m)
        m_ano->setItem(m - 1, 0, celula(doisDigitos(m)));
    v->addWidget(m_ano);
    m_situacaoAno = new QLabel(pag);
    m_situacaoAno->setObjectName(QStringLiteral("LblSituacaoAno"));
    m_situacaoAno->setWordWrap(true);
    v->addWidget(m_situacaoAno);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    m_btnVerificar = new QPushButton(QStringLiteral("Verificar o Ano"), pag);
    m_btnVerificar->setObjectName(QStringLiteral("BtnVerificarAno"));
    m_btnParar = new QPushButton(QStringLiteral("Parar"), pag);
    m_btnParar->setObjectName(QStringLiteral("BtnPararAno"));
    // "Parar" is enabled only while a check runs; verificarAno and fimVerificacao toggle both
    // buttons.
    m_btnParar->setEnabled(false);
    ligarProtegido(m_btnVerificar, &QPushButton::clicked, this, &TFrmHistorico::verificarAno);
    ligarProtegido(m_btnParar, &QPushButton::clicked, this, &TFrmHistorico::pararVerificacao);
    botoes->addWidget(m_btnVerificar);
    botoes->addWidget(m_btnParar);
    v->addLayout(botoes);
    return pag;
}

void TFrmHistorico::atualizar() {
    // Unreadable history folders are collected here and reported only after the grid has been
    // rebuilt.
    QStringList ilegiveis;
    m_entradas = listarHistorico(m_pasta, &ilegiveis);
    // Row 0 is the newest entry. comparar and linhasSelecionadas depend on this order.
    std::reverse(m_entradas.begin(), m_entradas.end()); // the newest first
    m_grade->setRowCount(int(m_entradas.size()));
    for (int i = 0; i < int(m_entradas.size()); ++i) {
        const EntradaHistorico &e = m_entradas[std::size_t(i)];
        // The month is shown as two digits when mes > 0. Otherwise the entry's date is shown, or
        // "-" when there is none.
        const QString ref =
            e.mes > 0 ? doisDigitos(e.mes) : (e.data.isEmpty() ? QStringLiteral("-") : e.data);
        const QStringList textos{e.momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                                 QString::number(e.entidade),
                                 e.tipos.join(QLatin1Char('+')),
                                 ref,
                                 e.resultado,
                                 QString::number(e.arquivos),
                                 QString::number(e.erros),
                                 QString::number(e.advertencias),
                                 e.enviada ? QStringLiteral("SIM") : QString(),
                                 e.zipSha256,
                                 e.nome};
        for (int c = 0; c < textos.size(); ++c)
            m_grade->setItem(i, c, celula(textos[c], c >= 5 && c <= 7));
        // Any result text other than "sucesso" or "advertencias" gets the error colour.
        const ResultadoGeracao r =
            e.resultado == QLatin1String("sucesso")        ? ResultadoGeracao::Sucesso
            : e.resultado == QLatin1String("advertencias") ? ResultadoGeracao::ComAdvertencias
                                                           : ResultadoGeracao::ComErros;
        m_grade->item(i, 4)->setBackground(corDoResultado(r));
        if (e.enviada) {
            QFont f = m_grade->item(i, 8)->font();
            f.setBold(true);
            m_grade->item(i, 8)->setFont(f);
        }
    }
    m_grade->resizeColumnsToContents();
    if (!ilegiveis.isEmpty())
        avisar(QStringLiteral("Pastas do histórico que não puderam ser lidas: ") +
               ilegiveis.join(QStringLiteral(", ")));
}

std::vector<int> TFrmHistorico::linhasSelecionadas() const {
    // selectedRows comes back in selection order. Sorting makes front() the topmost (newest) row
    // and back() the lowest (oldest).
    std::vector<int> r;
    for (const QModelIndex &i : m_grade->selectionModel()->selectedRows())
        r.push_back(i.row());
    std::sort(r.begin(), r.end());
    return r;
}

void TFrmHistorico::verLog() {
    const std::vector<int> l = linhasSelecionadas();
    if (l.empty()) {
        avisar(QStringLiteral("Escolha uma remessa do histórico."));
        return;
    }
    // This is a copy, not a reference, because the event loop inside foraDaJanela can run
    // atualizar and replace m_entradas. With several rows selected, only the first is used.
    const EntradaHistorico e = m_entradas[std::size_t(l.front())];
    // The model only gets a raw pointer. The lambda connected to destroyed keeps a copy of this
    // shared_ptr, so the dataset lives until the dialog is destroyed.
    auto log = std::make_shared<RecordDataset>();
    foraDaJanela([&] { *log = lerLogDaEntrada(e); });
    auto *d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(QStringLiteral("Log de Erros - ") + e.nome);
    d->resize(1000, 500);
    auto *v = new QVBoxLayout(d);
    auto *grade = new QTableView(d);
    grade->setObjectName(QStringLiteral("GradeLog"));
    auto *modelo = new RecordDatasetModel(log.get(), grade);
    grade->setModel(modelo);
    v->addWidget(grade);
    // The dataset lives as long as the window showing it.
    connect(d, &QObject::destroyed, d, [log] {});
    mostrar(d);
}

void TFrmHistorico::comparar() {
    const std::vector<int> l = linhasSelecionadas();
    if (l.empty() || l.size() > 2) {
        avisar(QStringLiteral("Escolha uma remessa (comparada com a anterior do mesmo tipo e "
                              "mês) ou duas remessas do histórico."));
        return;
    }
    // Rows are newest first: the older one is A.
    const EntradaHistorico b = m_entradas[std::size_t(l.front())];
    EntradaHistorico a;
    if (l.size() == 2) {
        a = m_entradas[std::size_t(l.back())];
    } else {
        // The search walks older entries from just below b. It takes the first, and so the newest,
        // entry with the same entity, types and reference.
        for (std::size_t i = std::size_t(l.front()) + 1; i < m_entradas.size(); ++i)
            if (m_entradas[i].entidade == b.entidade && m_entradas[i].tipos == b.tipos &&
                m_entradas[i].referencia() == b.referencia()) {
                a = m_entradas[i];
                break;
            }
        // a keeps its default empty nome when no entry matched.
        if (a.nome.isEmpty()) {
            avisar(QStringLiteral("Não há remessa anterior da mesma entidade, tipo e mês no "
                                  "histórico."));
            return;
        }
    }
    Comparacao c;
    foraDaJanela([&] {
        // Both remittances are read and compared off the window's thread. The names are filled in
        // afterwards, for the report header.
        c = compararRemessas(lerRemessa(a.pastaArquivos()), lerRemessa(b.pastaArquivos()));
    });
    c.a = a.nome;
    c.b = b.nome;
    mostrar(janelaDeTexto(this, QStringLiteral("Comparação de Remessas"), textoComparacao(c)));
}

void TFrmHistorico::marcarEnviada() {
    const std::vector<int> l = linhasSelecionadas();
    // Exactly one row is required, since the mark is flipped per entry.
    if (l.size() != 1) {
        avisar(QStringLiteral("Escolha uma remessa do histórico."));
        return;
    }
    const EntradaHistorico &e = m_entradas[std::size_t(l.front())];
    // Qualified with qorb:: because the member function of the same name hides the free one.
    // Passing !e.enviada toggles the mark.
    qorb::marcarEnviada(m_pasta, e.nome, !e.enviada);
    // The grid is reread from the folder so it shows the stored mark.
    atualizar();
}

void TFrmHistorico::verificarAno() {
    // Only one check runs at a time; the button is also disabled meanwhile.
    if (m_thread)
        return;
    // The entity comes from the generator's entity item; a non-numeric value becomes 0 and is
    // refused.
    const int entidade = OpcoesGeracao::entidadeDoItem(m_modelo.itemEntidade).toInt();
    if (entidade <= 0) {
        avisar(QStringLiteral("Escolha a entidade na janela do gerador."));
        return;
    }
    // Clears columns 1–5 of every month, so a new check does not show the previous results.
    for (int m = 0; m < 12; ++m)
        for (int c = 1; c < 6; ++c)
            m_ano->setItem(m, c, celula(QString(), c >= 2));
    m_situacaoAno->setText(QStringLiteral("Verificando..."));
    m_btnVerificar->setEnabled(false);
    m_btnParar->setEnabled(true);
    // Captures a copy of m_modelo, so the thread never reads the window's member. Each UAplic the
    // check prepares receives these settings.
    m_verificacao.configurar = [modelo = m_modelo](UAplic &a) {
        OpcoesGeracao &op = a.preparar();
        op.pastaSaida = modelo.pastaSaida;
        op.itemEntidade = modelo.itemEntidade;
        op.sequenciaConciliacao = modelo.sequenciaConciliacao;
        op.fazerComErros = modelo.fazerComErros;
        op.gerarSemRegistros = modelo.gerarSemRegistros;
        op.escolha = modelo.escolha;
    };
    // inicioMes and fimMes are called on the worker thread. Queued invokeMethod moves the widget
    // updates onto the window's thread.
    m_verificacao.inicioMes = [this](int mes, UAplic &) {
        QMetaObject::invokeMethod(
            this,
            [this, mes] {
                m_situacaoAno->setText(
                    QStringLiteral("Verificando o mês %1...").arg(doisDigitos(mes)));
            },
            Qt::QueuedConnection);
    };
    m_verificacao.fimMes = [this](const MesVerificado &m) {
        QMetaObject::invokeMethod(
            this, [this, m] { mesVerificado(m); }, Qt::QueuedConnection);
    };
    // Connection parameters are read here on the window's thread and copied in. The thread then
    // opens its own TDM session instead of sharing the window's.
    const ParametrosConexao parametros = DM().parametros();
    m_thread = QThread::create([this, parametros, entidade] {
        trabalhoDeFundoNestaThread();
        MensagensDaVerificacao mensagens;
        // mensagens becomes this thread's message handler for the duration of the check; the
        // previous handler is put back afterwards.
        IMessages *anterior = setThreadMessages(&mensagens);
        ResultadoAno ano;
        QString erro;
        {
            TDM sessao;
            try {
                sessao.conectar(parametros);
                const SessaoDaThread daThread(sessao);
                // Checks months 1 to 12 of the entity.
                ano = m_verificacao.executar(m_geradores, entidade, 1, 12);
            } catch (const std::exception &e) {
                erro = textoDaExcecao(e);
            }
            // Disconnects on both the success and the failure path.
            sessao.desconectar();
        }
        setThreadMessages(anterior);
        QMetaObject::invokeMethod(
            this,
            [this, ano, erro] {
                fimVerificacao(ano);
                if (!erro.isEmpty())
                    mostrarErro(erro);
            },
            Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("VerificacaoAno"));
    m_thread->start();
}

void TFrmHistorico::pararVerificacao() {
    // Only asks the check to stop. The thread ends later and posts fimVerificacao, which resets
    // the buttons.
    m_verificacao.parar();
}

void TFrmHistorico::mesVerificado(const MesVerificado &m) {
    // Month 1 maps to row 0.
    const int linha = m.mes - 1;
    const QStringList textos{legendaResultadoMes(m.resultado), QString::number(m.arquivos),
                             QString::number(m.registros), QString::number(m.erros),
                             QString::number(m.advertencias)};
    for (int c = 0; c < textos.size(); ++c)
        m_ano->setItem(linha, c + 1, celula(textos[c], c >= 1));
    for (int c = 0; c < 6; ++c)
        m_ano->item(linha, c)->setBackground(corDoResultado(m.resultado));
    // The result cell's tooltip carries the month's message.
    m_ano->item(linha, 1)->setToolTip(m.mensagem);
}

void TFrmHistorico::fimVerificacao(const ResultadoAno &ano) {
    // Runs from the queued call the thread posts as its last step, so wait returns promptly. The
    // null check covers an m_thread the destructor already cleared.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    QStringList regras;
    // Lists the five most frequent failing rules as "regra (status, ocorrências)", joined by "; ".
    for (const RegraFrequente &r : ano.regrasFrequentes(5))
        regras << QStringLiteral("%1 (%2, %3)").arg(r.regra, r.status).arg(r.ocorrencias);
    m_situacaoAno->setText(
        (ano.interrompida ? QStringLiteral("Verificação interrompida. ")
                          : QStringLiteral("Verificação concluída (nenhum arquivo gravado). ")) +
        (regras.isEmpty()
             ? QString()
             : QStringLiteral("Regras que mais falham: ") + regras.join(QStringLiteral("; "))));
    m_btnVerificar->setEnabled(true);
    m_btnParar->setEnabled(false);
    emit verificacaoTerminou();
}

} // namespace qorb
