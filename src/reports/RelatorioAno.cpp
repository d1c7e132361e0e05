#include "RelatorioAno.h"

#include "ReportRenderer.h"

namespace qorb {

namespace {

constexpr double kLargura = 197.3; // A4 portrait inside 6.35 mm margins

ReportElement texto(ReportElement e, double tamanho, bool negrito = false) {
    e.font.size = tamanho;
    e.font.bold = negrito;
    return e;
}

const struct {
    double x, largura;
} kColunas[] = {{0, 22}, {22, 40}, {62, 25}, {87, 25}, {112, 25}, {137, 60.3}};

QString mesesTexto(const std::vector<int> &meses) {
    QStringList l;
    for (int m : meses)
        l << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return l.join(QStringLiteral(", "));
}

} // namespace

QString legendaResultadoMes(ResultadoGeracao r) {
    switch (r) {
    case ResultadoGeracao::Sucesso:
        return QStringLiteral("Sem problemas");
    case ResultadoGeracao::ComAdvertencias:
        return QStringLiteral("Advertências");
    case ResultadoGeracao::ComErros:
        return QStringLiteral("Com erros");
    case ResultadoGeracao::Interrompida:
        return QStringLiteral("Interrompida");
    case ResultadoGeracao::Cancelada:
        return QStringLiteral("Cancelada");
    case ResultadoGeracao::Falha:
        return QStringLiteral("Falha");
    }
    return QString();
}

ReportTemplate modeloVerificacaoAno() {
    ReportTemplate t;
    t.setName(QStringLiteral("Verificação do Exercício"));
    t.setPage(PaperSize::A4, PageOrientation::Portrait);
    t.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    t.setMainPipeline(kPipelineAno);

    ReportBand &cab = t.addBand(BandKind::PageHeader, 16);
    cab.add(texto(ReportElement::label(QStringLiteral("Titulo"), QRectF(0, 0, 150, 7),
                                       QStringLiteral("VERIFICAÇÃO DO EXERCÍCIO - REMESSA MENSAL")),
                  13, true));
    ReportElement &pagina = cab.add(
        texto(ReportElement::system(QStringLiteral("Pagina"), QRectF(kLargura - 40, 0, 40, 5),
                                    SystemValueKind::PageNOfM),
              8));
    pagina.hAlign = HAlign::Right;
    cab.add(
        texto(ReportElement::dataField(QStringLiteral("Descricao"), QRectF(0, 9, kLargura, 5),
                                       QStringLiteral("Cabecalho"), QStringLiteral("DESCRICAO")),
              9));
    cab.add(ReportElement::line(QStringLiteral("LinhaCabecalho"), QRectF(0, 15, kLargura, 0)));

    ReportGroup &secao = t.addGroup(QStringLiteral("SECAO"));
    secao.header.height = 15;
    secao.header.add(texto(ReportElement::dataField(QStringLiteral("Secao"), QRectF(0, 2, 150, 6),
                                                    QString(), QStringLiteral("SECAO")),
                           11, true));
    for (int i = 0; i < 6; ++i) {
        const QString n = QStringLiteral("H%1").arg(i + 1);
        secao.header.add(
            texto(ReportElement::dataField(n, QRectF(kColunas[i].x, 9, kColunas[i].largura - 1, 5),
                                           QString(), n),
                  9, true));
    }
    ReportBand &d = t.detail();
    d.height = 5.5;
    for (int i = 0; i < 6; ++i) {
        const QString n = QStringLiteral("C%1").arg(i + 1);
        ReportElement e =
            ReportElement::memo(n, QRectF(kColunas[i].x, 0.5, kColunas[i].largura - 1, 5));
        e.field = n;
        d.add(texto(e, 8));
    }
    return t;
}

PipelineSet dadosVerificacaoAno(const ResultadoAno &ano) {
    QStringList campos{QStringLiteral("SECAO")};
    for (int i = 1; i <= 6; ++i)
        campos << QStringLiteral("H%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        campos << QStringLiteral("C%1").arg(i);
    auto linhas = std::make_shared<MemoryPipeline>(kPipelineAno, campos);
    const auto linha = [&linhas](const QStringList &valores) {
        QVariantList v;
        for (const QString &t : valores)
            v << t;
        linhas->addRow(v);
    };
    const QStringList hMeses{QStringLiteral("Mês"),      QStringLiteral("Resultado"),
                             QStringLiteral("Arquivos"), QStringLiteral("Registros"),
                             QStringLiteral("Erros"),    QStringLiteral("Advertências")};
    for (const MesVerificado &m : ano.meses)
        linha(QStringList{QStringLiteral("Meses")} + hMeses +
              QStringList{QStringLiteral("%1").arg(m.mes, 2, 10, QLatin1Char('0')),
                          legendaResultadoMes(m.resultado), QString::number(m.arquivos),
                          QString::number(m.registros), QString::number(m.erros),
                          QString::number(m.advertencias)});
    const QStringList hRegras{QStringLiteral("Regra"),       QString(), QStringLiteral("Situação"),
                              QStringLiteral("Ocorrências"), QString(), QStringLiteral("Meses")};
    for (const RegraFrequente &r : ano.regrasFrequentes())
        linha(QStringList{QStringLiteral("Regras que mais falham")} + hRegras +
              QStringList{r.regra, QString(), r.status, QString::number(r.ocorrencias), QString(),
                          mesesTexto(r.meses)});
    auto cabecalho = std::make_shared<MemoryPipeline>(QStringLiteral("Cabecalho"),
                                                      QStringList{QStringLiteral("DESCRICAO")});
    cabecalho->addRow(
        {QStringLiteral("Entidade %1 - meses %2 a %3 verificados%4 (nenhum arquivo gravado)")
             .arg(ano.entidade)
             .arg(ano.de, 2, 10, QLatin1Char('0'))
             .arg(ano.ate, 2, 10, QLatin1Char('0'))
             .arg(ano.interrompida ? QStringLiteral(", verificação interrompida") : QString())});
    PipelineSet s;
    s.add(linhas);
    s.add(cabecalho);
    return s;
}

void verificacaoAnoParaPdf(const ResultadoAno &ano, const QString &pdf) {
    renderReportToPdf(modeloVerificacaoAno(), dadosVerificacaoAno(ano), pdf);
}

} // namespace qorb
