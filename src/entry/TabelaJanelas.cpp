// The table of windows: class, place in the "Lanç. Manual" menu, and what makes each window.
#include "TabelaJanelas.h"

#include "JanelasManuais.h"
#include "TFrmClassificacao.h"
#include "TFrmEntidade.h"
#include "TFrmGeral.h"
#include "TFrmManual.h"

namespace qorb {

// Built once on first call and kept for the program's life; other code keeps pointers into it.
// Each row holds a class name, a menu placement (group, caption, opening mode) and a factory.
// manual() rows are built from a descriptor, while propria() and nova() rows have their own
// creator. Rows with an empty class and no factory only add a menu item, and rows with an empty
// menu are windows that have no menu item.
const std::vector<JanelaTabela> &tabelaJanelas() {
    using namespace janelas;
    using A = Abertura;
    static const std::vector<JanelaTabela> t{
        {"TFrmLeiManual", {"", "01 - Lei"}, manual(lei)},
        {"TFrmAudiencia", {"02 - LRF", "Audiência Pública", A::DialogoComPasta}, manual(audiencia)},
        {"TFrmAnexo", {"02 - LRF", "Publicação de Anexos"}, manual(anexo)},
        {"TFrmEstimativa",
         {"02 - LRF", "Estimativa de Impacto", A::DialogoComPasta},
         manual(estimativa)},
        {"TFrmBcoNOficial", {"", "03 - Banco não Oficial"}, manual(bancoNaoOficial)},
        {"TFrmConsorcio", {"", "04 - Consórcios"}, manual(consorcio)},
        {"TFrmConselho", {"05 - Conselho Municipal", "Cadastro"}, manual(conselho)},
        {"TFrmConselhomembro", {"05 - Conselho Municipal", "Membros"}, manual(conselhoMembro)},
        {"TFrmConselhoReuniao", {"05 - Conselho Municipal", "Reunião"}, manual(conselhoReuniao)},
        {"TFrmPrevBeneficio", {"06 - Previdência", "Benefício"}, manual(prevBeneficio)},
        {"TFrmPrevContribuicao", {"06 - Previdência", "Contribuição"}, manual(prevContribuicao)},
        {"TFrmPrevDespesa", {"06 - Previdência", "Despesa Realizada"}, manual(prevDespesa)},
        {"TFrmPrevFolha", {"06 - Previdência", "Folha Segurado"}, manual(prevFolha)},
        {"TFrmPrevRecurso", {"06 - Previdência", "Origem do Recurso"}, manual(prevRecurso)},
        {"TFrmUnidOrc", {"", "07 - Unidade Orçamentária"}, manual(unidOrc)},
        {"", {"", "08 - Diária (Transferido p/ Contas > Liquidação)", A::Desabilitada}, {}},
        {"TFrmInscDivTrib",
         {"09 - Dívida Ativa", "Inscrição Dívida Tributária"},
         manual(inscDivTrib)},
        {"TFrmInscDivNTrib",
         {"09 - Dívida Ativa", "Inscrição Dívida não Tributária"},
         manual(inscDivNTrib)},
        {"TFrmBxDivTrib",
         {"09 - Dívida Ativa", "Baixa da Dívida Ativa Tributária", A::DialogoComPasta},
         manual(bxDivTrib)},
        {"TFrmBxDivNTrib",
         {"09 - Dívida Ativa", "Baixa da Dívida Ativa não Tributária", A::DialogoComPasta},
         manual(bxDivNTrib)},
        {"TFrmSci", {"10 - Controle Interno", "SCI"}, manual(sci)},
        {"TFrmCiNormas", {"10 - Controle Interno", "Normas", A::DialogoComPasta}, manual(ciNormas)},
        {"TFrmCiPlano", {"10 - Controle Interno", "Plano", A::DialogoComPasta}, manual(ciPlano)},
        {"TFrmCadResp", {"11 - Responsável", "Cadastro Responsável"}, manual(cadResp)},
        {"TFrmRemResp",
         {"11 - Responsável", "Remuneração Responsável", A::DialogoComPasta},
         manual(remResp)},
        {"TFrmRespAtiv",
         {"11 - Responsável", "Responsável Período Atividade", A::DialogoComPasta},
         manual(respAtiv)},
        {"TFrmRespBem",
         {"11 - Responsável", "Responsável Declaração Bem", A::DialogoComPasta},
         manual(respBem)},
        {"TFrmRespDiv", {"11 - Responsável", "Responsável Saldo Dívida"}, manual(respDiv)},
        {"TFrmDividaPublica",
         {"12 - Dívida Pública", "Inscrição", A::DialogoComPasta},
         manual(dividaPublica)},
        {"TFrmDividaSaldo", {"12 - Dívida Pública", "Saldo da Dívida"}, manual(dividaSaldo)},
        {"TFrmLdoRisco", {"", "13 - LDO - Passivo/Riscos", A::DialogoComPasta}, manual(ldoRisco)},
        {"TFrmLicPartCert",
         {"14 - Licitação", "Certidão de Participantes", A::DialogoComPasta},
         manual(licPartCert)},
        {"TFrmParamDocumento",
         {"15 - Documentos", "Parametrização dos Documentos", A::DialogoComPasta},
         manual(paramDocumento)},
        {"TFrmJustificaDoc",
         {"15 - Documentos", "Justificativa de DOC Não Enviado", A::Justificativa},
         propria(justificaDoc)},
        {"TFrmDocumentosDiversos",
         {"15 - Documentos", "Documentos Diversos"},
         manual(documentosDiversos)},
        {"", {"", "16 - Receitas Inexistêntes", A::Nada}, {}},
        // Opened by the generator window.
        {"TFrmLicitTemp", {}, propria(licitTemp)},
        // Opened by the command buttons of the main window.
        {"TFrmEntidade", {}, nova<TFrmEntidade>()},
        {"TFrmGeral", {}, nova<TFrmGeral>()},
        {"TFrmDespesa", {}, nova<TFrmDespesa>()},
        {"TFrmReceita", {}, nova<TFrmReceita>()},
        {"TFrmResto", {}, nova<TFrmResto>()},
        {"TFrmTipoOrgao", {}, nova<TFrmTipoOrgao>()},
    };
    return t;
}

namespace {

bool temJanela(const JanelaTabela &j) {
    // A row counts as a window when it has either kind of factory. Menu-only rows have neither.
    return j.fabrica.descritor || j.fabrica.criar;
}

DescritorJanela descritorDa(const JanelaTabela &j) {
    // The descriptor is produced fresh on each call, and the table's class name is stamped onto
    // it.
    DescritorJanela d = j.fabrica.descritor();
    d.classe = QString::fromLatin1(j.classe);
    return d;
}

QWidget *criarDa(const JanelaTabela &j, QWidget *parent, const QVariantMap &args) {
    // A descriptor row always becomes a generic TFrmManual, even if it also has a creator.
    if (j.fabrica.descritor)
        return new TFrmManual(descritorDa(j), parent, args);
    return j.fabrica.criar(parent, args);
}

const JanelaTabela *janela(const QString &classe) {
    // The search ignores case and skips rows without a factory, so the empty class names of
    // menu-only rows never match.
    for (const JanelaTabela &j : tabelaJanelas())
        if (temJanela(j) && classe.compare(QLatin1String(j.classe), Qt::CaseInsensitive) == 0)
            return &j;
    return nullptr;
}

const JanelaTabela *janelaManual(const QString &classe) {
    const JanelaTabela *j = janela(classe);
    // Narrows the search to descriptor-built windows. Rows with their own creator give null here.
    return j && j->fabrica.descritor ? j : nullptr;
}

} // namespace

void registrarTabelaJanelas() {
    // Registers each window under its class name and adds a menu entry for every row that has a
    // caption, including rows that have no window.
    for (const JanelaTabela &j : tabelaJanelas()) {
        const QString classe = QString::fromLatin1(j.classe);
        if (temJanela(j)) {
            // The lambda keeps a pointer into the static table, which stays valid because the
            // table is never rebuilt.
            const JanelaTabela *linha = &j;
            registrarJanelaComArgs(classe, [linha](QWidget *parent, const QVariantMap &args) {
                return criarDa(*linha, parent, args);
            });
        }
        if (j.menu.legenda)
            registrarEntradaMenu({QString::fromUtf8(j.menu.grupo),
                                  QString::fromUtf8(j.menu.legenda), classe, j.menu.abertura});
    }
}

QWidget *criarJanelaTabela(const QString &classe, QWidget *parent, const QVariantMap &args) {
    const JanelaTabela *j = janela(classe);
    // Returns null for an unknown class or a menu-only row.
    return j ? criarDa(*j, parent, args) : nullptr;
}

QStringList janelasManuaisConstruidas() {
    // Lists the class names of the descriptor-built windows, in table order.
    QStringList l;
    for (const JanelaTabela &j : tabelaJanelas())
        if (j.fabrica.descritor)
            l << QString::fromLatin1(j.classe);
    return l;
}

std::optional<DescritorJanela> descritorJanela(const QString &classe) {
    // Gives nullopt for unknown classes and for windows that have their own creator.
    const JanelaTabela *j = janelaManual(classe);
    if (!j)
        return std::nullopt;
    return descritorDa(*j);
}

QWidget *criarJanelaManual(const QString &classe, QWidget *parent, const QVariantMap &args) {
    const JanelaTabela *j = janelaManual(classe);
    return j ? criarDa(*j, parent, args) : nullptr;
}

} // namespace qorb
