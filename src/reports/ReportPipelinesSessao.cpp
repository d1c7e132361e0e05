/*
 * Builds in-memory pipelines from the database session. One helper copies a query result table
 * into a pipeline. Two pipelines hold the rows of an SQL query, and two others hold one row taken
 * from the session's header and signature records. adicionarPipelinesSessao builds all four anew
 * on each call and adds them to a pipeline set.
 */
#include "ReportPipelinesSessao.h"

#include "BaseDados.h"

namespace qorb {

// The fields are named by tabela.campos(), and every cell is copied row by row. An empty table
// gives a pipeline that has fields but no rows.
std::shared_ptr<MemoryPipeline> pipelineDeTabela(const QString &nome, const Tabela &tabela) {
    auto p = std::make_shared<MemoryPipeline>(nome, tabela.campos());
    for (int r = 0; r < tabela.linhas(); ++r) {
        QVariantList linha;
        linha.reserve(tabela.colunas());
        for (int c = 0; c < tabela.colunas(); ++c)
            linha.append(tabela.valor(r, c));
        p->addRow(linha);
    }
    return p;
}

namespace {

// Without a connection this returns a pipeline with the right name but no fields and no rows, so
// callers still get a pipeline under that name.
std::shared_ptr<MemoryPipeline> daSessao(const QString &nome, const QString &sql) {
    if (!DM().conectado())
        return std::make_shared<MemoryPipeline>(nome, QStringList());
    return pipelineDeTabela(nome, DM().abrir(sql));
}

} // namespace

std::shared_ptr<MemoryPipeline> pipelineCliente() {
    return daSessao(kPipelineCliente, QStringLiteral("SELECT * FROM CADCLI"));
}

std::shared_ptr<MemoryPipeline> pipelineLogo() {
    return daSessao(kPipelineLogo, QStringLiteral("SELECT * FROM LOGO"));
}

std::shared_ptr<MemoryPipeline> pipelineCabecalho() {
    // Values are read from the session when this is called, so later changes to the header do not
    // reach this pipeline.
    const Cabecalho &c = DM().cabecalho;
    auto p = std::make_shared<MemoryPipeline>(kPipelineCabecalho,
                                              QStringList{QStringLiteral("CNPJ_ENTIDADE"),
                                                          QStringLiteral("NOME_ENTIDADE"),
                                                          QStringLiteral("ENDERECO_ENTIDADE")});
    // The values must stay in the same order as the field names above, or they land under the
    // wrong fields.
    p->addRow({c.CNPJ_ENTIDADE, c.NOME_ENTIDADE, c.ENDERECO_ENTIDADE});
    return p;
}

std::shared_ptr<MemoryPipeline> pipelineAssinatura() {
    const Assinatura &a = DM().assinatura;
    auto p = std::make_shared<MemoryPipeline>(
        kPipelineAssinatura,
        QStringList{QStringLiteral("NOME_ORDENADOR"), QStringLiteral("CARGO_ORDENADOR"),
                    QStringLiteral("NOME_CONTADOR"), QStringLiteral("CARGO_CONTADOR"),
                    QStringLiteral("NOME_TESOUREIRO"), QStringLiteral("CARGO_TESOUREIRO"),
                    QStringLiteral("NOME_AUTORIDADE"), QStringLiteral("CARGO_AUTORIDADE"),
                    QStringLiteral("NOME_FINANCAS"), QStringLiteral("CARGO_FINANCAS")});
    // Same order as the ten field names: each name comes before the matching cargo.
    p->addRow({a.NOME_ORDENADOR, a.CARGO_ORDENADOR, a.NOME_CONTADOR, a.CARGO_CONTADOR,
               a.NOME_TESOUREIRO, a.CARGO_TESOUREIRO, a.NOME_AUTORIDADE, a.CARGO_AUTORIDADE,
               a.NOME_FINANCAS, a.CARGO_FINANCAS});
    return p;
}

void adicionarPipelinesSessao(PipelineSet &dados) {
    dados.add(pipelineCliente());
    dados.add(pipelineLogo());
    dados.add(pipelineCabecalho());
    dados.add(pipelineAssinatura());
}

} // namespace qorb
