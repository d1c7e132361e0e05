#pragma once
// The data pipelines of the database session that every report may print: the client row
// (ppCliente), the crest (ppLogo), the report header of an entity (Dados_Cabecalho, as the last
// Retorna_Entidade left it) and the signatures (Assinatura, as the last Retorna_Assinatura left
// them). A report adds them to its set before printing:
//
//   DM().Retorna_Entidade(entidade);
//   DM().Retorna_Assinatura(data, QString(), entidade);
//   PipelineSet dados;
//   dados.add(std::make_shared<SqlQueryPipeline>("AnexoIX", DM().conexao(), sql));
//   adicionarPipelinesSessao(dados);
//
// Without a connection the client and crest pipelines are empty (no fields, no rows), so their
// fields print blank; the header and signature pipelines always hold one row.

#include "DataPipeline.h"

#include <memory>

namespace qorb {

class Tabela;

inline const QString kPipelineCliente = QStringLiteral("ppCliente");
inline const QString kPipelineLogo = QStringLiteral("ppLogo");
inline const QString kPipelineCabecalho = QStringLiteral("Dados_Cabecalho");
inline const QString kPipelineAssinatura = QStringLiteral("Assinatura");

// Rows read by the session (DM().abrir) as a pipeline: the same columns and values.
std::shared_ptr<MemoryPipeline> pipelineDeTabela(const QString &nome, const Tabela &tabela);

// "SELECT * FROM CADCLI" and "SELECT * FROM LOGO" on the session; empty when not connected.
// Throws DatabaseError when a statement fails on an open connection.
std::shared_ptr<MemoryPipeline> pipelineCliente();
std::shared_ptr<MemoryPipeline> pipelineLogo();
// One row with CNPJ_ENTIDADE, NOME_ENTIDADE, ENDERECO_ENTIDADE of DM().cabecalho.
std::shared_ptr<MemoryPipeline> pipelineCabecalho();
// One row with the ten signature fields of DM().assinatura.
std::shared_ptr<MemoryPipeline> pipelineAssinatura();

// Adds (or replaces) ppCliente, ppLogo, Dados_Cabecalho and Assinatura in the set.
void adicionarPipelinesSessao(PipelineSet &dados);

} // namespace qorb
