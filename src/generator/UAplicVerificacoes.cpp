// The checks a generation run makes before its files: of the whole run (the options, the court
// folder, the client's settings, the ledgers) and of each remittance type.

#include "UAplic.h"

#include "AtomicFile.h"
#include "ConfrontoContabil.h"
#include "Decimal.h"
#include "Funcoes.h"
#include "PastaAplic.h"
#include "Settings.h"
#include "TextosExecucao.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qorb {

using execucao::atencao;
using execucao::semControles;

// Runs the whole-run checks in a fixed order and stops at the first that fails; a false return
// means no file is generated. Each failing check shows its own message and, where an observer is
// attached, moves focus to the field to fix or offers the folder choice.
bool UAplic::preChecagens() {
    m_ctx.Ano = clienteDaExecucao(QStringLiteral("MEXER")).trimmed();
    // The year is spliced into statements and names the court folder: four digits or nothing.
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    // Blank, three-digit or non-numeric values all stop here, before VerSeTemProgAplic is given
    // the year.
    if (!quatroDigitos.match(m_ctx.Ano).hasMatch()) {
        atencao(QStringLiteral("Exercício do cadastro do cliente inválido (\"") +
                semControles(m_ctx.Ano) +
                QStringLiteral("\"): deve ter 4 dígitos.\nVerifique o campo Exercício (MEXER) "
                               "do cadastro do cliente!!!"));
        return false;
    }
    // An empty path stops the run with no message of its own from this method.
    m_ctx.PathAplic = VerSeTemProgAplic(m_ctx.Ano);
    if (m_ctx.PathAplic.isEmpty())
        return false;
    const OpcoesGeracao &o = m_opcoes;
    // A ZIP name made only of blanks counts as missing; the name is required only when zipping is
    // chosen.
    if (o.zipar && o.nomeZip.trimmed().isEmpty()) {
        atencao(QStringLiteral("Necessário Informar o Nome do Arquivo ZIP!"));
        if (m_observador)
            m_observador->focar(CampoDaRemessa::NomeZip);
        return false;
    }
    if (o.itemEntidade.trimmed().isEmpty()) {
        atencao(QStringLiteral("Selecione a Entidade!"));
        return false;
    }
    if (m_ctx.Caminho.isEmpty() || !QFileInfo(m_ctx.Caminho).isDir()) {
        atencao(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"));
        if (m_observador)
            m_observador->escolherPasta();
        return false;
    }
    // There are four remittance types; at least one must be ticked.
    if (!o.tipos[0] && !o.tipos[1] && !o.tipos[2] && !o.tipos[3]) {
        ShowMessageEspecial(
            QStringLiteral("Selecione pelo menos 1(um) tipo de arquivo a ser gerado!"),
            MsgKind::Warning, {MsgButton::Ok});
        return false;
    }
    // OnlyDigit keeps only the digits, so a blank, non-numeric or zero sequence all read as 0. The
    // message names the previous month: indiceMes 4 gives mes 5 and asks for month "04", while
    // January (mes 1) asks for the Carga Inicial number instead.
    if (o.tipo(TipoRemessa::Mensal) && OnlyDigit(o.sequenciaConciliacao).toLongLong() == 0) {
        const int mes = o.indiceMes + 1;
        if (mes <= 1)
            atencao(QStringLiteral("Informe o último número sequencial da Conciliação Bancária "
                                   "referente a Carga Inicial!!!"));
        else
            atencao(QStringLiteral("Informe o último número sequencial da Conciliação Bancária "
                                   "referente do mês de ") +
                    IntZero(2, mes - 1) + QStringLiteral("!!!"));
        if (m_observador)
            m_observador->focar(CampoDaRemessa::Sequencia);
        return false;
    }
    // The INI is written only for a real run that does not preserve the program folder. If the old
    // file cannot be read, m_iniAnterior stays empty. m_iniGravado is raised before GravaINI, and
    // orphaned temporaries in the INI's folder are removed before the write.
    if (!o.somenteVerificar && !o.preservarPastaPrograma) {
        // What the file held, for a cancelled run to put back.
        QFile ini(TcemtParam::filePath());
        m_iniAnterior.reset();
        if (ini.open(QIODevice::ReadOnly))
            m_iniAnterior = ini.readAll();
        m_iniGravado = true;
        removerTemporariosOrfaos(QFileInfo(TcemtParam::filePath()).absolutePath());
        o.GravaINI();
    }
    // This check comes after the INI has already been written above.
    if (clienteDaExecucao(QStringLiteral("TCEMT_NIVELDETALHA")).trimmed().isEmpty()) {
        atencao(QStringLiteral("Nivel de Detalhamento não informado!\nEntre no menu "
                               "\"Configurações > Gerais\" e informe!!!"));
        return false;
    }
    // The entity code is taken from the selected item and read as an int by each confrontation
    // below.
    m_ctx.Entidade = OpcoesGeracao::entidadeDoItem(o.itemEntidade);
    // For Carga Inicial or Orçamento, both the revenue and the expense confrontation run over the
    // single day 01.01 of the year. Either one failing stops the run.
    if (o.tipo(TipoRemessa::CargaInicial) || o.tipo(TipoRemessa::Orcamento)) {
        const QString dia = QStringLiteral("01.01.") + m_ctx.Ano;
        if (!CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(dia, dia, m_ctx.Entidade.toInt()))
            return false;
        if (!CONFRONTA_DESPESA_CONTAS_CONDIA_TCE(dia, dia, m_ctx.Entidade.toInt()))
            return false;
    }
    return true;
}

// Each query lists Restos a Pagar entries missing a previous-year field. Any returned row fails
// the check. The queries run in array order, so only the first failing one is reported and the
// rest are not run.
bool UAplic::verificaRestosAPagar() {
    struct Check {
        const char *sql;
        const char *mensagem;
    };
    static const Check checks[] = {
        {"SELECT   A.* FROM   DESPES A   INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE   "
         "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211'   AND A.CODLO_ANT IS NULL ",
         "Existem Empenhos de Restos à Pagar sem a Unidade Orçamentária do Exercício Anterior!!!"},
        {"SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE "
         "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND A.CATEC_ANT IS NULL",
         "Existem Empenhos de Restos à Pagar sem a Categoria Econômica do Exercício Anterior!!!"},
        {"SELECT A.* FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE "
         "SUBSTRING(B.BALCO FROM 1 FOR 4) = '3211' AND A.CFPRO_ANT IS NULL",
         "Existem Empenhos de Restos à Pagar sem a Funcional do Exercício Anterior!!!"},
    };
    for (const Check &c : checks) {
        if (!DM().abrir(QString::fromUtf8(c.sql)).vazia()) {
            atencao(QString::fromUtf8(c.mensagem) +
                    QStringLiteral("\nEntre em Configurações > Restos à Pagar e verifique!!!"));
            return false;
        }
    }
    return true;
}

// Checks one remittance type and, for Mensal and Tempestivos, leaves Mes, Dia and DTemp set in
// m_ctx. Types with no branch here always pass.
bool UAplic::checarTipo(TipoRemessa tipo) {
    const QString &Ano = m_ctx.Ano;
    if (tipo == TipoRemessa::CargaInicial) {
        // The opening debits and credits of IE = 1 are summed and cast to two decimals.
        const Tabela t = DM().abrir(QStringLiteral(
            "SELECT CAST(SUM(DEBIT) AS NUMERIC(18,2)) AS DEBIT, CAST(SUM(CREDI) AS NUMERIC(18,2)) "
            "AS CREDI FROM CONDIA_TCE WHERE IE = 1"));
        // Both totals are compared as whole cents parsed from the text values.
        const auto cents = [&](const char *c) {
            return centavosDoTexto(t.texto(0, QString::fromLatin1(c)));
        };
        if (cents("DEBIT") != cents("CREDI")) {
            atencao(QStringLiteral("Totais de Débito e Crédito da Abertura do Diário Aplic não "
                                   "confere!!!\nEntre no Diário Aplic > Lançamento Inicial > "
                                   "Manutenção e verfifique!!!"));
            return false;
        }
    }
    if (tipo == TipoRemessa::Mensal) {
        // indiceMes is zero-based and IntZero pads it to two digits, so indiceMes 2 becomes "03".
        // Dia comes from PegaDia for that month and year.
        const QString &Mes = m_ctx.Mes = IntZero(2, m_opcoes.indiceMes + 1);
        const QString &Dia = m_ctx.Dia = PegaDia(Mes, Ano);
        // Finds payments marked COMP='S' in this year, up to and including the checked month, that
        // have no RATEIO_PAGAMENTO row.
        const QString pendentes =
            QStringLiteral("SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON "
                           "RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP='S' AND "
                           "EXTRACT(MONTH FROM ORDPAG.DTPAG) <= '") +
            Mes + QStringLiteral("' ") + QStringLiteral("AND EXTRACT(YEAR FROM ORDPAG.DTPAG)='") +
            Ano + QStringLiteral("'");
        if (!DM().abrir(pendentes).vazia()) {
            ShowMessageEspecial(
                QStringLiteral("Foram encontrados alguns pagamentos sem especificação do "
                               "empenho!\nEntre no módulo contas, no menu \"Conta Corrente\" - "
                               "\"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos cheques p/ "
                               "empenhos\""),
                MsgKind::Error, {MsgButton::Ok}, QStringLiteral("Geração Interrompida!!!"));
            return false;
        }
        // Revenue is confronted from the first of the month to Dia. Expenses are not confronted
        // for Mensal here.
        if (!CONFRONTA_RECEITA_CONTAS_CONDIA_TCE(QStringLiteral("01.") + Mes + '.' + Ano,
                                                 Dia + '.' + Mes + '.' + Ano,
                                                 m_ctx.Entidade.toInt()))
            return false;
    }
    if (tipo == TipoRemessa::Tempestivos) {
        const QString &data = m_opcoes.dataTempestivo;
        // The date must parse as dd/MM/yyyy and be a real date; the OnlyDigit test also rejects a
        // field with no digits at all.
        const QDate d8 = QDate::fromString(data.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (OnlyDigit(data).isEmpty() || !d8.isValid()) {
            atencao(QStringLiteral("Informe a Data de Referência dos Tempestivos!!!"));
            if (m_observador)
                m_observador->focar(CampoDaRemessa::DataTempestivo);
            return false;
        }
        // Slashes become dots, giving dd.MM.yyyy, so characters 3–4 are the month stored in Mes.
        m_ctx.DTemp = QString(data.trimmed()).replace('/', '.');
        m_ctx.Mes = m_ctx.DTemp.mid(3, 2);
    }
    return true;
}

} // namespace qorb
