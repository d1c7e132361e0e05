// The print of an annex: its parameters, its statements filled and run, the session's header
// and signatures, and the command-line entries of every annex and of the term.
#include "AnexosRelatorio.h"

#include "BaseDados.h"
#include "Funcoes.h"
#include "MarcasSql.h"
#include "RelatoriosCli.h"
#include "ReportPipelinesSessao.h"
#include "ReportRenderer.h"
#include "TdmRelatorios.h"
#include "TermoVerificacao.h"

#include <QDate>
#include <mutex>

namespace qorb {

// Builds every mark text from the month and the exercise year. For example, mes 3, year "2012" and
// ultimoDia "31" give MM "03", M "3", D "31/03/2012" and DP "31.03.2012".
ParametrosAnexo parametrosAnexo(const DescritorAnexo &d, int mes, int entidade,
                                bool somenteAnaliticas) {
    ParametrosAnexo p;
    p.mes = mes;
    // Descriptors with semEntidade always print consolidated, so the entity passed in drops to 0
    // and no {F} condition is built below.
    p.entidade = d.semEntidade ? 0 : entidade;
    p.somenteAnaliticas = somenteAnaliticas;
    // Zero-padded to two digits: 3 gives "03", while 11 stays "11".
    p.MM = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    p.M = QString::number(mes);
    // The year is trimmed because D and DP splice it straight into dates.
    p.ano = DM().CdsCliente().primeiro(QStringLiteral("MEXER")).trimmed();
    p.ultimoDia = PegaDia(p.MM, p.ano);
    p.D = p.ultimoDia + QLatin1Char('/') + p.MM + QLatin1Char('/') + p.ano;
    p.DP = p.ultimoDia + QLatin1Char('.') + p.MM + QLatin1Char('.') + p.ano;
    // The entity is a number, so splicing it keeps the statement's own text.
    if (p.entidade > 0 && !d.prefixoEntidade.isEmpty())
        p.F = d.prefixoEntidade + QString::number(p.entidade) + d.sufixoEntidade;
    // {A} narrows to GRUPO 'F' accounts only when the annex offers the analytic-only option and
    // the caller asked for it; otherwise A stays an empty string.
    if (d.contasAnaliticas && somenteAnaliticas)
        p.A = QStringLiteral("  AND B.GRUPO = 'F' ");
    return p;
}

QString preencherSqlAnexo(const QString &sql, const ParametrosAnexo &p) {
    return preencherMarcas(sql, {{QStringLiteral("MM"), p.MM},
                                 {QStringLiteral("M"), p.M},
                                 {QStringLiteral("DP"), p.DP},
                                 {QStringLiteral("D"), p.D},
                                 {QStringLiteral("F"), p.F},
                                 {QStringLiteral("A"), p.A}});
}

// A template with no element named MesAno is left unchanged.
void ajustarMesAno(ReportTemplate &t, const ParametrosAnexo &p) {
    if (ReportElement *e = t.element(QStringLiteral("MesAno")))
        e->setText(QStringLiteral("Mês/Ano: ") + p.MM + QLatin1Char('/') + p.ano);
}

namespace {

// Anexos II and III: the rows of the month with the balances up to the month looked up by
// account (DEBITOATE, CREDITOATE).
std::shared_ptr<DataPipeline> comSaldoAte(const QString &nome, const SqlQueryPipeline &rel,
                                          const SqlQueryPipeline &saldoAte) {
    // Balances are indexed by trimmed BALCO. A repeated account keeps the balances of its last
    // row, because QHash::insert replaces the earlier entry.
    QHash<QString, std::pair<QVariant, QVariant>> saldos;
    for (int r = 0; r < saldoAte.rowCount(); ++r)
        saldos.insert(saldoAte.value(r, QStringLiteral("BALCO")).toString().trimmed(),
                      {saldoAte.value(r, QStringLiteral("DEBITOATE")),
                       saldoAte.value(r, QStringLiteral("CREDITOATE"))});
    QStringList campos = rel.fieldNames();
    campos << QStringLiteral("DEBITOATE") << QStringLiteral("CREDITOATE");
    auto p = std::make_shared<MemoryPipeline>(nome, campos);
    // Each main row is copied field by field and then gets the two balances. An account with no
    // balance row gets default-constructed QVariants from QHash::value.
    for (int r = 0; r < rel.rowCount(); ++r) {
        QVariantList linha;
        for (int c = 0; c < rel.fieldNames().size(); ++c)
            linha << rel.value(r, c);
        // Both sides are trimmed, so blank padding on BALCO does not stop a match.
        const auto s = saldos.value(rel.value(r, QStringLiteral("BALCO")).toString().trimmed());
        linha << s.first << s.second;
        p->addRow(linha);
    }
    return p;
}

} // namespace

// With sqlSaldoAte, both statements run and their rows are merged into one memory pipeline under
// the annex's pipeline name. Otherwise the main statement becomes the pipeline directly. The
// session's entity and signature are then loaded, and the session pipelines are added beside the
// data.
PipelineSet dadosAnexo(const DescritorAnexo &d, const ParametrosAnexo &p) {
    PipelineSet dados;
    const QString nome = nomePipelineAnexo(d);
    if (!d.sqlSaldoAte.isEmpty()) {
        // These two query pipelines are local; only the values that comSaldoAte copies into the
        // memory pipeline outlive them.
        const SqlQueryPipeline saldoAte(QStringLiteral("CdsSaldoAte"), DM().conexao(),
                                        preencherSqlAnexo(d.sqlSaldoAte, p));
        const SqlQueryPipeline rel(nome, DM().conexao(), preencherSqlAnexo(d.sql, p));
        dados.add(comSaldoAte(nome, rel, saldoAte));
    } else {
        dados.add(
            std::make_shared<SqlQueryPipeline>(nome, DM().conexao(), preencherSqlAnexo(d.sql, p)));
    }
    // For semEntidade annexes p.entidade is already 0, so these lookups load the consolidated
    // header.
    DM().Retorna_Entidade(p.entidade);
    // The signature lookup reads the day in the slashed form; {DP} names the same day.
    DM().Retorna_Assinatura(p.D, QString(), p.entidade);
    adicionarPipelinesSessao(dados);
    return dados;
}

// Registration runs first so the built-in layouts are known. The template starts as the
// descriptor's built-in model, and CarregarLayoutPadrao may then load the stored default for the
// annex's form over it. MesAno is set after that load, so the month is shown on either layout.
void imprimirAnexoPdf(const DescritorAnexo &d, const ParametrosAnexo &p, const QString &pdf) {
    registrarRelatoriosAnexos();
    ReportComponent rel;
    rel.name = nomeComponenteAnexo(d);
    rel.tmpl = modeloAnexo(d);
    dmRelatorios().CarregarLayoutPadrao(nomeFormularioAnexo(d), rel);
    ajustarMesAno(rel.tmpl, p);
    renderReportToPdf(rel.tmpl, dadosAnexo(d, p), pdf);
}

namespace {

// The month of --data, checked against the exercise year of the database.
int mesDaData(const ParametrosRelatorio &p) {
    // --data is required, and an empty value throws before any parsing.
    if (p.data.isEmpty())
        throw OpcaoRelatorioInvalida(
            QStringLiteral("Informe a data de referência (--data DD/MM/AAAA)."));
    // Only the dd/MM/yyyy form is accepted, and a date that does not exist, such as "31/02/2012",
    // fails isValid.
    const QDate data = QDate::fromString(p.data, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        throw OpcaoRelatorioInvalida(QStringLiteral("Data inválida: %1").arg(p.data));
    const QString ano = DM().exercicio().trimmed();
    // An empty exercise skips the year check; otherwise "15/03/2011" against exercise "2012" is
    // refused.
    if (!ano.isEmpty() && ano != QString::number(data.year()))
        throw OpcaoRelatorioInvalida(
            QStringLiteral("A data %1 não é do exercício %2 da base de dados.").arg(p.data, ano));
    return data.month();
}

// Any parameter key outside aceitos throws, naming the report and the key; an empty list refuses
// every key.
void recusarParametros(const ParametrosRelatorio &p, const QStringList &aceitos,
                       const QString &relatorio) {
    for (auto it = p.parametros.begin(); it != p.parametros.end(); ++it)
        if (!aceitos.contains(it.key()))
            throw OpcaoRelatorioInvalida(
                QStringLiteral("Parâmetro desconhecido para %1: %2").arg(relatorio, it.key()));
}

void relatorioAnexoCli(const DescritorAnexo &d, const ParametrosRelatorio &p, const QString &pdf) {
    // Only annexes with the analytic-account option accept ANALITICAS.
    const QStringList aceitos =
        d.contasAnaliticas ? QStringList{QStringLiteral("ANALITICAS")} : QStringList{};
    recusarParametros(p, aceitos, nomeCliAnexo(d));
    if (d.entidadeObrigatoria && p.entidade <= 0)
        throw OpcaoRelatorioInvalida(QStringLiteral("Informe a Entidade!"));
    const int mes = mesDaData(p);
    // The value is upper-cased, so "s" counts as S. An absent key gives an empty string, which
    // prints all accounts.
    const QString analiticas = p.parametros.value(QStringLiteral("ANALITICAS")).toUpper();
    if (!analiticas.isEmpty() && analiticas != QLatin1String("S") &&
        analiticas != QLatin1String("N"))
        throw OpcaoRelatorioInvalida(
            QStringLiteral("ANALITICAS aceita S ou N, não %1").arg(analiticas));
    imprimirAnexoPdf(d, parametrosAnexo(d, mes, p.entidade, analiticas == QLatin1String("S")), pdf);
}

void relatorioTermoCli(const ParametrosRelatorio &p, const QString &pdf) {
    recusarParametros(p, {}, QStringLiteral("TERMO"));
    // The term accepts no parameters, and somenteAnaliticas takes its default of false.
    imprimirTermoPdf(parametrosAnexo(descritorTermo(), mesDaData(p), p.entidade), pdf);
}

} // namespace

// std::call_once makes repeated or concurrent calls register only once. The lambdas keep
// references to descriptors inside the vector returned by descritoresAnexos.
void registrarRelatoriosAnexos() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        for (const DescritorAnexo &d : descritoresAnexos()) {
            registrarLayoutPadrao(nomeComponenteAnexo(d), [&d] { return modeloAnexo(d); });
            registrarRelatorioCli(
                nomeCliAnexo(d),
                [&d](const ParametrosRelatorio &p, const QString &pdf) {
                    relatorioAnexoCli(d, p, pdf);
                },
                d.item + (d.contasAnaliticas
                              ? QStringLiteral(" (ANALITICAS=S: só contas analíticas)")
                              : QString()));
        }
        // The term's layout key joins its form and component with a dot.
        registrarLayoutPadrao(kFormularioTermo + QLatin1Char('.') + kComponenteTermo,
                              [] { return modeloTermo(); });
        registrarRelatorioCli(QStringLiteral("TERMO"), relatorioTermoCli,
                              QStringLiteral("Termo de Verificação de Saldo"));
    });
}

} // namespace qorb
