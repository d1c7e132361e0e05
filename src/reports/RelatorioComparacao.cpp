#include "RelatorioComparacao.h"

#include "ReportRenderer.h"

namespace qorb {

namespace {

constexpr double kLargura = 284.3; // A4 landscape inside 6.35 mm margins

ReportElement texto(ReportElement e, double tamanho, bool negrito = false) {
    e.font.size = tamanho;
    e.font.bold = negrito;
    return e;
}

} // namespace

ReportTemplate modeloComparacao() {
    ReportTemplate t;
    t.setName(QStringLiteral("Comparação de Remessas"));
    t.setPage(PaperSize::A4, PageOrientation::Landscape);
    t.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    t.setMainPipeline(kPipelineComparacao);

    ReportBand &cab = t.addBand(BandKind::PageHeader, 30);
    cab.add(texto(ReportElement::label(QStringLiteral("Titulo"), QRectF(0, 0, 200, 7),
                                       QStringLiteral("COMPARAÇÃO DE REMESSAS")),
                  13, true));
    ReportElement &pagina = cab.add(
        texto(ReportElement::system(QStringLiteral("Pagina"), QRectF(kLargura - 40, 0, 40, 5),
                                    SystemValueKind::PageNOfM),
              8));
    pagina.hAlign = HAlign::Right;
    const auto origem = [&](const char *rotulo, const char *campo, double y) {
        cab.add(texto(ReportElement::label(QStringLiteral("Lbl") + QLatin1String(campo),
                                           QRectF(0, y, 8, 5), QLatin1String(rotulo)),
                      9, true));
        cab.add(texto(ReportElement::dataField(QStringLiteral("Origem") + QLatin1String(campo),
                                               QRectF(8, y, kLargura - 8, 5),
                                               QStringLiteral("Remessas"), QLatin1String(campo)),
                      9));
    };
    origem("A:", "A", 9);
    origem("B:", "B", 14.5);
    const struct {
        const char *titulo;
        double x, largura;
    } colunas[] = {{"Situação", 0, 22},
                   {"Registro", 22, 90},
                   {"Campo", 112, 40},
                   {"Antes", 152, 66},
                   {"Depois", 218, 66.3}};
    for (const auto &c : colunas)
        cab.add(texto(ReportElement::label(QStringLiteral("Col") + QLatin1String(c.titulo),
                                           QRectF(c.x, 23, c.largura, 5), QLatin1String(c.titulo)),
                      9, true));
    cab.add(ReportElement::line(QStringLiteral("LinhaCabecalho"), QRectF(0, 29, kLargura, 0)));

    ReportGroup &arquivo = t.addGroup(QStringLiteral("ARQUIVO"));
    arquivo.header.height = 8;
    arquivo.header.add(texto(ReportElement::label(QStringLiteral("LblArquivo"), QRectF(0, 2, 17, 5),
                                                  QStringLiteral("Arquivo:")),
                             10, true));
    arquivo.header.add(
        texto(ReportElement::dataField(QStringLiteral("Arquivo"), QRectF(17, 2, 250, 5), QString(),
                                       QStringLiteral("ARQUIVO")),
              10, true));

    ReportBand &d = t.detail();
    d.height = 5.5;
    const char *campos[] = {"SITUACAO", "CHAVE", "CAMPO", "ANTES", "DEPOIS"};
    for (int i = 0; i < 5; ++i) {
        ReportElement e = ReportElement::memo(QLatin1String(campos[i]),
                                              QRectF(colunas[i].x, 0.5, colunas[i].largura - 1, 5));
        e.field = QLatin1String(campos[i]);
        d.add(texto(e, 8));
    }
    return t;
}

PipelineSet dadosComparacao(const Comparacao &c) {
    auto linhas = std::make_shared<MemoryPipeline>(
        kPipelineComparacao,
        QStringList{QStringLiteral("ARQUIVO"), QStringLiteral("SITUACAO"), QStringLiteral("CHAVE"),
                    QStringLiteral("CAMPO"), QStringLiteral("ANTES"), QStringLiteral("DEPOIS")});
    for (const ArquivoDiferente &a : c.arquivos) {
        if (a.registros.empty()) {
            linhas->addRow({a.arquivo, QStringLiteral("arquivo ") + nomeTipoDiferenca(a.tipo),
                            a.observacao, QString(), QString(), QString()});
            continue;
        }
        for (const RegistroDiferente &r : a.registros) {
            const QString situacao = nomeTipoDiferenca(r.tipo);
            if (r.campos.empty()) {
                linhas->addRow({a.arquivo, situacao, r.chave, QString(), QString(), QString()});
                continue;
            }
            for (const CampoAlterado &f : r.campos)
                linhas->addRow({a.arquivo, situacao, r.chave, f.campo, f.antes, f.depois});
        }
    }
    auto remessas = std::make_shared<MemoryPipeline>(
        QStringLiteral("Remessas"), QStringList{QStringLiteral("A"), QStringLiteral("B")});
    remessas->addRow({c.a, c.b});
    PipelineSet s;
    s.add(linhas);
    s.add(remessas);
    return s;
}

void comparacaoParaPdf(const Comparacao &c, const QString &pdf) {
    renderReportToPdf(modeloComparacao(), dadosComparacao(c), pdf);
}

} // namespace qorb
