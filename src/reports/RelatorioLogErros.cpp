#include "RelatorioLogErros.h"

#include "BaseDados.h"
#include "RecordDataset.h"
#include "ReportPipelinesSessao.h"
#include "ReportRenderer.h"

namespace qorb {

namespace {

// A pipeline that shows another one's rows in a given order.
class PipelineOrdenado : public DataPipeline {
public:
    PipelineOrdenado(std::shared_ptr<DataPipeline> base, std::vector<int> ordem)
        : m_base(std::move(base)), m_ordem(std::move(ordem)) {}
    QString name() const override { return m_base->name(); }
    QStringList fieldNames() const override { return m_base->fieldNames(); }
    int rowCount() const override { return int(m_ordem.size()); }
    QVariant value(int row, int field) const override {
        if (row < 0 || row >= rowCount())
            return {};
        return m_base->value(m_ordem[std::size_t(row)], field);
    }
    using DataPipeline::blob;
    using DataPipeline::value;

private:
    std::shared_ptr<DataPipeline> m_base;
    std::vector<int> m_ordem;
};

// A log read from LOG_ERROS.XML (the court's fields only): the rule code column, empty.
class PipelineSemRegra : public DataPipeline {
public:
    explicit PipelineSemRegra(std::shared_ptr<DataPipeline> base)
        : m_base(std::move(base)), m_campos(int(m_base->fieldNames().size())) {}
    QString name() const override { return m_base->name(); }
    QStringList fieldNames() const override {
        return m_base->fieldNames() << QStringLiteral("REGRA");
    }
    int rowCount() const override { return m_base->rowCount(); }
    QVariant value(int row, int field) const override {
        return field < m_campos ? m_base->value(row, field) : QVariant();
    }
    using DataPipeline::blob;
    using DataPipeline::value;

private:
    std::shared_ptr<DataPipeline> m_base;
    int m_campos;
};

constexpr double kLargura = 197.3; // A4 portrait inside 6.35 mm margins

ReportElement texto(ReportElement e, double tamanho, bool negrito = false) {
    e.font.size = tamanho;
    e.font.bold = negrito;
    return e;
}

} // namespace

ReportTemplate modeloLogErros() {
    ReportTemplate t;
    t.setName(QStringLiteral("Log de Erros"));
    t.setPage(PaperSize::A4, PageOrientation::Portrait);
    t.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    t.setMainPipeline(kPipelineLog);

    ReportBand &cab = t.addBand(BandKind::PageHeader, 40);
    cab.add(ReportElement::image(QStringLiteral("Logo"), QRectF(0, 0, 24, 24), kPipelineLogo,
                                 QStringLiteral("LOGO")));
    cab.add(texto(ReportElement::dataField(QStringLiteral("Cliente"), QRectF(27, 1, 130, 6),
                                           kPipelineCliente, QStringLiteral("CLNT1")),
                  12, true));
    cab.add(texto(ReportElement::dataField(QStringLiteral("Endereco"), QRectF(27, 8, 130, 5),
                                           kPipelineCliente, QStringLiteral("ENDERE")),
                  9));
    cab.add(texto(ReportElement::label(QStringLiteral("LblCnpj"), QRectF(27, 13.5, 12, 5),
                                       QStringLiteral("CNPJ:")),
                  9, true));
    cab.add(texto(ReportElement::dataField(QStringLiteral("Cnpj"), QRectF(39, 13.5, 70, 5),
                                           kPipelineCliente, QStringLiteral("CGC")),
                  9));
    ReportElement &lblPagina =
        cab.add(texto(ReportElement::label(QStringLiteral("LblPagina"), QRectF(160, 1, 20, 5),
                                           QStringLiteral("Página:")),
                      9, true));
    lblPagina.hAlign = HAlign::Right;
    ReportElement &pagina =
        cab.add(texto(ReportElement::system(QStringLiteral("Pagina"), QRectF(181, 1, 16.3, 5),
                                            SystemValueKind::PageNumber),
                      9));
    pagina.hAlign = HAlign::Left;
    ReportElement &titulo = cab.add(
        texto(ReportElement::label(QStringLiteral("Titulo"), QRectF(0, 26, kLargura, 6),
                                   QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS")),
              12, true));
    titulo.hAlign = HAlign::Center;
    cab.add(texto(ReportElement::label(QStringLiteral("LblDataHora"), QRectF(0, 33, 47, 5),
                                       QStringLiteral("DATA/HORA DA GERAÇÃO:")),
                  9, true));
    cab.add(texto(ReportElement::dataField(QStringLiteral("Data"), QRectF(48, 33, 22, 5), QString(),
                                           QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy")),
                  9));
    cab.add(texto(ReportElement::dataField(QStringLiteral("Hora"), QRectF(71, 33, 20, 5), QString(),
                                           QStringLiteral("HORA"), QStringLiteral("hh:nn:ss")),
                  9));
    cab.add(ReportElement::line(QStringLiteral("LinhaCabecalho"), QRectF(0, 39, kLargura, 0)));

    ReportGroup &arquivo = t.addGroup(QStringLiteral("ARQUIVO"));
    arquivo.header.height = 8;
    arquivo.header.add(texto(ReportElement::label(QStringLiteral("LblArquivo"), QRectF(0, 2, 17, 5),
                                                  QStringLiteral("Arquivo: ")),
                             10, true));
    arquivo.header.add(
        texto(ReportElement::dataField(QStringLiteral("Arquivo"), QRectF(19, 2, 150, 5), QString(),
                                       QStringLiteral("ARQUIVO")),
              10, true));

    ReportGroup &registro = t.addGroup(QStringLiteral("REGISTRO"));
    registro.header.height = 6;
    registro.header.add(
        texto(ReportElement::label(QStringLiteral("LblRegistro"), QRectF(5, 1, 17, 5),
                                   QStringLiteral("Registro:")),
              9, true));
    registro.header.add(
        texto(ReportElement::dataField(QStringLiteral("Registro"), QRectF(22, 1, 40, 5), QString(),
                                       QStringLiteral("REGISTRO")),
              9));

    ReportGroup &descricao = t.addGroup(QStringLiteral("DESCRICAO"));
    descricao.header.height = 17;
    descricao.header.add(
        texto(ReportElement::label(QStringLiteral("LblProblema"), QRectF(10, 0.5, 18, 5),
                                   QStringLiteral("Problema:")),
              9, true));
    ReportElement problema =
        ReportElement::memo(QStringLiteral("Problema"), QRectF(30, 0.5, kLargura - 30, 5));
    problema.field = QStringLiteral("DESCRICAO");
    descricao.header.add(texto(problema, 9));
    descricao.header.add(
        texto(ReportElement::label(QStringLiteral("LblSolucao"), QRectF(10, 6, 18, 5),
                                   QStringLiteral("Solução:")),
              9, true));
    ReportElement solucao =
        ReportElement::memo(QStringLiteral("Solucao"), QRectF(30, 6, kLargura - 30, 5));
    solucao.field = QStringLiteral("RESOLVER");
    descricao.header.add(texto(solucao, 9));
    // The finding's rule code (the in-memory log's REGRA; a log read from LOG_ERROS.XML has none).
    descricao.header.add(
        texto(ReportElement::label(QStringLiteral("LblRegra"), QRectF(10, 11.5, 18, 5),
                                   QStringLiteral("Regra:")),
              9, true));
    descricao.header.add(
        texto(ReportElement::dataField(QStringLiteral("Regra"), QRectF(30, 11.5, 90, 5), QString(),
                                       QStringLiteral("REGRA")),
              9));

    t.detail().height = 0;

    ReportBand &rod = t.addBand(BandKind::PageFooter, 8);
    rod.add(ReportElement::line(QStringLiteral("LinhaRodape"), QRectF(0, 0.5, kLargura, 0)));
    rod.add(texto(ReportElement::label(QStringLiteral("LblData"), QRectF(0, 2, 10, 5),
                                       QStringLiteral("Data:")),
                  8, true));
    rod.add(texto(ReportElement::system(QStringLiteral("DataImpressao"), QRectF(10, 2, 25, 5),
                                        SystemValueKind::PrintDate),
                  8));
    rod.add(texto(ReportElement::label(QStringLiteral("LblHora"), QRectF(40, 2, 10, 5),
                                       QStringLiteral("Hora:")),
                  8, true));
    rod.add(texto(ReportElement::system(QStringLiteral("HoraImpressao"), QRectF(50, 2, 25, 5),
                                        SystemValueKind::PrintTime),
                  8));
    return t;
}

PipelineSet dadosLogErros(const RecordDataset &cdsLog, const std::vector<int> &ordem) {
    PipelineSet dados;
    // A copy: the set may outlive the log it was made from (a temporary, a log rebuilt by the
    // next run).
    std::shared_ptr<DataPipeline> log = recordDatasetSnapshot(kPipelineLog, cdsLog);
    if (cdsLog.fieldIndex(u"REGRA") < 0)
        log = std::make_shared<PipelineSemRegra>(log);
    if (ordem.empty())
        dados.add(log);
    else
        dados.add(std::make_shared<PipelineOrdenado>(log, ordem));
    adicionarPipelinesSessao(dados);
    return dados;
}

void logErrosParaPdf(const ReportTemplate &modelo, const RecordDataset &cdsLog, const QString &pdf,
                     const std::vector<int> &ordem, const QDateTime &impressao) {
    ReportRenderer renderer(modelo, dadosLogErros(cdsLog, ordem));
    if (impressao.isValid())
        renderer.setPrintDateTime(impressao);
    renderer.renderToPdf(pdf);
}

void logErrosParaPdf(const RecordDataset &cdsLog, const QString &pdf, const std::vector<int> &ordem,
                     const QDateTime &impressao) {
    logErrosParaPdf(modeloLogErros(), cdsLog, pdf, ordem, impressao);
}

} // namespace qorb
