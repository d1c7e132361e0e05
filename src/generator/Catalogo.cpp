#include "Catalogo.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

namespace qorb {

namespace {

using enum Escolha;

// One row per court file, alphabetical by file name. Columns: file, dataset, choice-list entry,
// produced, deletable by a run, group of generators. Files that are not produced have no dataset
// and no group: their generator only advances the progress bars.
// clang-format off
constexpr ArquivoCatalogo kCatalogo[] = {
    {"ADIANTAMENTO",                   "Adiantamento",                   Sim,    true,  true,  "advances"},
    {"AGENCIA",                        "Agencia",                        Sim,    true,  true,  "registry"},
    {"ALMOXARIFADO",                   "Almoxarifado",                   Sim,    true,  true,  "materials"},
    {"ALTERACAO_CARGO_FUNCAO_PESSOAL", "",                               Nao,    false, true,  ""},
    {"ALTERACAO_LDO",                  "Alteracao_LDO",                  Sim,    true,  true,  "amendments"},
    {"ALTERACAO_LOA",                  "Alteracao_Loa",                  Sim,    true,  true,  "amendments"},
    {"ALTERACAO_PPA",                  "Alteracao_PPA",                  Sim,    true,  true,  "amendments"},
    {"ANULACAO_EMPENHO",               "Anulacao_Empenho",               Sim,    true,  true,  "commitments"},
    {"ANULACAO_ESTORNO_DESC_LIQUIDAD", "Anulacao_Estorno_Desc_Liquidad", Sim,    true,  true,  "payments"},
    {"ANULACAO_ESTORNO_DESC_LIQ_PAGO", "Anulacao_Estorno_Desc_Liq_Pago", Sim,    true,  true,  "payments"},
    {"ANULACAO_ESTORNO_DIARIA",        "ANULACAO_ESTORNO_DIARIA",        Sim,    true,  true,  "advances"},
    {"ANULACAO_ESTORNO_REC_ARREC_BCO", "ANULACAO_ESTORNO_REC_ARREC_BCO", Sim,    true,  true,  "revenue"},
    {"ANULACAO_ESTORNO_REC_ARREC_OTR", "ANULACAO_ESTORNO_REC_ARREC_OTR", Sim,    true,  true,  "revenue"},
    {"ANULACAO_LIQUIDACAO_EMPENHO",    "Anulacao_Liquidacao_Empenho",    Sim,    true,  true,  "commitments"},
    {"ANULACAO_PAGAMENTO_EMPENHO",     "Anulacao_Pagamento_Empenho",     Sim,    true,  true,  "payments"},
    {"APROVADO_CONCURSO",              "",                               Nao,    false, true,  ""},
    {"APROVADO_CONCURSO_SEM_POSSE",    "",                               Nao,    false, true,  ""},
    {"ATO_PESSOAL",                    "",                               Nao,    false, true,  ""},
    {"AUTORIZACAO_ABERTURA_CREDITO",   "Autorizacao_Abertura_Credito",   Sim,    true,  true,  "planning"},
    {"BAIXA_BENS_IMOVEIS",             "Baixa_Bens_Imoveis",             Sim,    true,  true,  "assets"},
    {"BAIXA_BENS_MOVEIS",              "Baixa_Bens_Moveis",              Sim,    true,  true,  "assets"},
    {"BAIXA_CAUCAO_CONTRATO",          "",                               Sim,    false, true,  ""},
    {"BAIXA_DIV_ATIVA_NAO_TRIBUT",     "Baixa_Div_Ativa_Nao_Tribut",     Sim,    true,  true,  "debt"},
    {"BAIXA_DIV_ATIVA_TRIBUT",         "Baixa_Div_Ativa_Tribut",         Sim,    true,  true,  "debt"},
    {"BANCO_NAO_OFICIAL",              "Banco_nao_Oficial",              Sim,    true,  true,  "registry"},
    {"BENEF_ASSISTENCIA_SOCIAL",       "",                               Nao,    false, true,  ""},
    {"BENEF_ASSISTENCIA_SOCIAL_EMP",   "",                               Nao,    false, true,  ""},
    {"BENS_IMOVEIS",                   "Bens_Imoveis",                   Sim,    true,  true,  "assets"},
    {"BENS_IMOVEIS_EMPENHO",           "Bens_Imoveis_Empenho",           Sim,    true,  true,  "assets"},
    {"BENS_MOVEIS",                    "Bens_Moveis",                    Sim,    true,  true,  "assets"},
    {"BENS_MOVEIS_EMPENHO",            "Bens_Moveis_Empenho",            Sim,    true,  true,  "assets"},
    {"BILHETE_PASSAGEM",               "",                               Nao,    false, true,  ""},
    {"CADASTRO_GERAL",                 "Cadastro_Geral",                 Sim,    true,  true,  "registry"},
    {"CADASTRO_GERAL_SAD",             "",                               Nao,    false, true,  ""},
    {"CADASTRO_GERAL_SOCIO",           "Cadastro_Geral_Socio",           Sim,    true,  true,  "registry"},
    {"CANCELAMENTO_ITEM_PROC_LICIT",   "",                               Nao,    false, true,  ""},
    {"CANCELAMENTO_PROC_LICIT_LOTE",   "",                               Nao,    false, true,  ""},
    {"CARGA_HORARIA_FUNCAO_PESSOAL",   "",                               Nao,    false, true,  ""},
    {"CARGO_FUNCAO_PESSOAL_DIARIA",    "",                               Nao,    false, true,  ""},
    {"CARGO_FUNCAO_PESSOAL_UG",        "",                               Nao,    false, true,  ""},
    {"CARGO_FUNCAO_PESSOAL_UG_PERFIL", "",                               Nao,    false, true,  ""},
    {"CARGO_FUNC_PESSOAL_VAGA",        "",                               Nao,    false, true,  ""},
    {"CARGO_FUNC_PESS_UG_REMUNERA_O",  "",                               Nao,    false, true,  ""},
    {"CARGO_FUNC_PESS_UG_TABELA",      "",                               Nao,    false, true,  ""},
    {"CAUCAO_CONTRATO",                "",                               Nao,    false, true,  ""},
    {"COMISSAO_CONCURSO",              "",                               Nao,    false, true,  ""},
    {"COMISSAO_INV_BENS_MOVEIS",       "Comissao_Inv_Bens_Moveis",       Sim,    true,  true,  "revaluation"},
    {"COMISSAO_PROC_LICIT",            "Comissao_Proc_Licit",            Sim,    true,  true,  "bids"},
    {"COMISSAO_REAVALIACAO_BENS",      "Comissao_Reavaliacao_Bens",      Sim,    true,  true,  "revaluation"},
    {"COMODATO_BENS",                  "COMODATO_BENS",                  Sim,    true,  true,  "assets"},
    {"CONCILIACAO_BANCARIA",           "Conciliacao_Bancaria",           Sim,    true,  true,  "treasury"},
    {"CONCURSO",                       "",                               Nao,    false, true,  ""},
    {"CONCURSO_ABERTURA_RETIFIC",      "",                               Nao,    false, true,  ""},
    {"CONCURSO_ABERTURA_RETIFIC_FASE", "",                               Nao,    false, true,  ""},
    {"CONCURSO_DOCUMENTO",             "",                               Nao,    false, true,  ""},
    {"CONCURSO_SITUACAO",              "",                               Nao,    false, true,  ""},
    {"CONCURSO_VAGA",                  "",                               Nao,    false, true,  ""},
    {"CONSELHO_MUNICIPAL",             "Conselho_Municipal",             Sim,    true,  true,  "manual"},
    {"CONSORCIO_MUNICIPIOS_FIM",       "Consorcio_Municipios_Fim",       Sim,    true,  true,  "manual"},
    {"CONSORCIO_MUNICIPIOS_INICIO",    "Consorcio_Municipios_Inicio",    Sim,    true,  true,  "manual"},
    {"CONTA_BANCARIA",                 "Conta_Bancaria",                 Sim,    true,  true,  "registry"},
    {"CONTA_BANCARIA_INATIVA",         "Conta_Bancaria_Inativa",         Sim,    true,  true,  "registry"},
    {"CONTRATADO",                     "Contratado",                     Sim,    true,  true,  "contracts"},
    {"CONTRATADO_CERTIDAO",            "Contratado_Certidao",            Sim,    true,  true,  "contracts"},
    {"CONTRATO",                       "Contratos",                      Sim,    true,  true,  "contracts"},
    {"CONTRATO_APOSTILAMENTO",         "Contrato_Apostilamento",         Sim,    true,  true,  "contracts"},
    {"CONTRATO_DOTACAO",               "Contrato_Dotacao",               Sim,    true,  true,  "contracts"},
    {"CONTRATO_PESSOAL_TEMPORARIO",    "",                               Sim,    false, true,  ""},
    {"CONTROLE_INTERNO_NORMAS",        "Controle_Interno_Normas",        Sim,    true,  true,  "manual"},
    {"CONTROLE_INTERNO_PLANO",         "Controle_Interno_Plano",         Sim,    true,  true,  "manual"},
    {"CONTROLE_INTERNO_SCI",           "Controle_Interno_Sci",           Sim,    true,  true,  "manual"},
    {"CONVENIO",                       "Convenio",                       Sim,    true,  true,  "covenants"},
    {"CONVENIO_PLANILHA_ITEM",         "",                               Vetado, false, true,  ""},
    {"CONVIDADO_PROC_LICIT",           "Convidado_Proc_Licit",           Sim,    true,  true,  "bids"},
    {"DECRETO",                        "Decreto",                        Sim,    true,  true,  "planning"},
    {"DEPRECIACAO_BENS_IMOVEIS",       "Depreciacao_Bens_Imoveis",       Sim,    true,  true,  "revaluation"},
    {"DEPRECIACAO_BENS_MOVEIS",        "Depreciacao_Bens_Moveis",        Sim,    true,  true,  "revaluation"},
    {"DESCONTO_LIQUIDADO",             "Desconto_Liquidado",             Sim,    true,  true,  "payments"},
    {"DESCONTO_LIQUIDADO_PAGO",        "Desconto_Liquidado_Pago",        Sim,    true,  true,  "payments"},
    {"DEVOLUCAO_ADIANTAMENTO",         "Devolucao_Adiantamento",         Sim,    true,  true,  "advances"},
    {"DIARIA",                         "Diaria",                         Sim,    true,  true,  "advances"},
    {"DIVIDA_PUBLICA",                 "Divida_Publica",                 Sim,    true,  true,  "debt"},
    {"DIVIDA_PUBLICA_SALDO",           "Divida_Publica_Saldo",           Sim,    true,  true,  "debt"},
    {"DOTACAO",                        "Dotacao",                        Sim,    true,  true,  "planning"},
    {"EMPENHO",                        "Empenho",                        Sim,    true,  true,  "commitments"},
    {"EMPENHO_OBRA",                   "",                               Vetado, false, true,  ""},
    {"EMPENHO_OBRA_PROJETO",           "Empenho_Obra_projeto",           Sim,    true,  true,  "commitments"},
    {"EMPENHO_SUBFUNCAO",              "Empenho_SubFuncao",              Sim,    true,  true,  "commitments"},
    {"ENGENHEIRO",                     "",                               Vetado, false, true,  ""},
    {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT",  "EXECUCAO_DIV_ATIVA_NAO_TRIBUT",  Sim,    true,  true,  "debt"},
    {"EXECUCAO_DIV_ATIVA_TRIBUTARIA",  "EXECUCAO_DIV_ATIVA_TRIBUTARIA",  Sim,    true,  true,  "debt"},
    {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "INSCRICAO_DIV_ATIVA_NAO_TRIBUT", Sim,    true,  true,  "debt"},
    {"INSCRICAO_DIV_ATIVA_TRIBUT",     "INSCRICAO_DIV_ATIVA_TRIBUT",     Sim,    true,  true,  "debt"},
    {"INSCRICAO_RESTO_PAGAR",          "Inscricao_Resto_Pagar",          Sim,    true,  true,  "remainders"},
    {"INVENTARIO_BENS_MOVEIS",         "",                               Nao,    false, true,  ""},
    {"ITEM_COMODATO_BENS_IMOVEIS",     "Item_Comodato_Bens_Imoveis",     Sim,    true,  true,  "assets"},
    {"ITEM_COMODATO_BENS_MOVEIS",      "ITEM_COMODATO_BENS_MOVEIS",      Sim,    true,  true,  "assets"},
    {"ITEM_DEPRECIACAO_BENS_IMOVEIS",  "Item_Depreciacao_Bens_Imoveis",  Sim,    true,  true,  "revaluation"},
    {"ITEM_DEPRECIACAO_BENS_MOVEIS",   "Item_Depreciacao_Bens_Moveis",   Sim,    true,  true,  "revaluation"},
    {"ITEM_LIQUIDACAO_EMPENHO",        "Item_Liquidacao_Empenho",        Sim,    true,  true,  "commitments"},
    {"ITEM_PROC_LICIT",                "Item_Proc_Licit",                Sim,    true,  true,  "procurement"},
    {"ITEM_REAVALIACAO_BENS_IMOVEIS",  "Item_Reavaliacao_Bens_Imoveis",  Sim,    true,  true,  "revaluation"},
    {"ITEM_REAVALIACAO_BENS_MOVEIS",   "Item_Reavaliacao_Bens_Moveis",   Sim,    true,  true,  "revaluation"},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSADO", "Item_Resto_Pagar_Nao_Processado", Sim,    true,  true,  "remainders"},
    {"JUSTIFICATIVA_NAO_ENVIO_DOC",    "JUSTIFICATIVA_NAO_ENVIO_DOC",    Sim,    true,  false, "manual"},
    {"LANCAMENTO_CONTABIL_DIARIO_TCE", "LANCAMENTO_CONTABIL_DIARIO_TCE", Sim,    true,  true,  "ledger"},
    {"LDO",                            "LDO",                            Sim,    true,  true,  "planning"},
    {"LDO_AMF_COMPENSACAO",            "LDO_AMF_COMPENSACAO",            Sim,    true,  true,  "amendments"},
    {"LDO_AMF_META_FISCAL",            "LDO_AMF_META_FISCAL",            Sim,    true,  true,  "amendments"},
    {"LDO_AMF_RENUNCIA_REC_AUMEN_DES", "LDO_AMF_RENUNCIA_REC_AUMEN_DES", Sim,    true,  true,  "amendments"},
    {"LDO_ARF_PASSIVO_RISCOS",         "LDO_ARF_PASSIVO_RISCOS",         Sim,    true,  true,  "manual"},
    {"LEI",                            "Lei",                            Sim,    true,  true,  "planning"},
    {"LEI_ALTERACAO_PCCS",             "Lei_Alteracao_PCCS",             Sim,    true,  true,  "manual"},
    {"LEI_ALTERADA",                   "Lei_Altera",                     Sim,    true,  true,  "planning"},
    {"LIQUIDACAO_EMPENHO",             "Liquidacao_Empenho",             Sim,    true,  true,  "commitments"},
    {"LIQUIDACAO_EMPENHO_FONTE_REC",   "Liquidacao_Empenho_Fonte_Rec",   Sim,    true,  true,  "commitments"},
    {"LOA",                            "LOA",                            Sim,    true,  true,  "planning"},
    {"LRF_AUDIENCIA_PUBLICA",          "LRF_AUDIENCIA_PUBLICA",          Sim,    true,  true,  "manual"},
    {"LRF_CRONOGRAMA_DESEMBOLSO",      "LRF_Cronograma_Desembolso",      Sim,    true,  true,  "amendments"},
    {"LRF_ESTIMATIVA_IMPACTO",         "Lrf_Estimativa_Impacto",         Sim,    true,  true,  "manual"},
    {"LRF_META_ARRECADACAO",           "LRF_Meta_Arrecadacao",           Sim,    true,  true,  "amendments"},
    {"LRF_PUBLICACAO_ANEXOS",          "LRF_PUBLICACAO_ANEXOS",          Sim,    true,  true,  "manual"},
    {"MEMBRO_COMISSAO_PROC_LICIT",     "Membro_Comissao_Proc_Licit",     Sim,    true,  true,  "bids"},
    {"MEMBRO_COMISSAO_REAVALIAC_BENS", "Membro_Comissao_Reavaliac_Bens", Sim,    true,  true,  "revaluation"},
    {"MEMBRO_COM_INV_BENS_MOVEIS",     "",                               Nao,    false, true,  ""},
    {"MEMBRO_CONSELHO_MUNICIPAL",      "Membro_Conselho_Municipal",      Sim,    true,  true,  "manual"},
    {"MEMBRO_INVENTARIO_BENS_MOVEIS",  "",                               Nao,    false, true,  ""},
    {"MOVIMENTO_BANCO",                "Movimento_Banco",                Sim,    true,  true,  "treasury"},
    {"MOVIMENTO_CAIXA",                "Movimento_Caixa",                Sim,    true,  true,  "treasury"},
    {"MOVIMENTO_CONTA_CONTABIL_TCEMT", "Movimento_Conta_Contabil_TCEMT", Sim,    true,  true,  "ledger"},
    {"MOVIMENTO_DIVIDA_PUBLICA",       "Movimento_Divida_Publica",       Sim,    true,  true,  "debt"},
    {"MOVIMENTO_MATERIAL",             "Movimento_Material",             Sim,    true,  true,  "materials"},
    {"MOVIMENTO_MATERIAL_REQUISICAO",  "Movimento_Material_Requisicao",  Sim,    true,  true,  "materials"},
    {"MOVIMENTO_RESTO_PAGAR",          "Movimento_Resto_Pagar",          Sim,    true,  true,  "remainders"},
    {"NOTA_EXPLICATIVA",               "",                               Nao,    false, true,  ""},
    {"NOTA_FISCAL",                    "Nota_Fiscal",                    Sim,    true,  true,  "commitments"},
    {"OBRA",                           "",                               Vetado, false, true,  ""},
    {"OBRA_ENGENHEIRO_FIM",            "",                               Vetado, false, true,  ""},
    {"OBRA_ENGENHEIRO_INICIO",         "",                               Vetado, false, true,  ""},
    {"OBRA_HISTORICO",                 "",                               Vetado, false, true,  ""},
    {"OBRA_ITEM",                      "",                               Vetado, false, true,  ""},
    {"OBRA_MEDICAO",                   "",                               Vetado, false, true,  ""},
    {"OBRA_MEDICAO_ITEM",              "",                               Vetado, false, true,  ""},
    {"OBRA_MEDICAO_LIQUIDACAO",        "",                               Vetado, false, true,  ""},
    {"OBRA_PLANILHA",                  "",                               Vetado, false, true,  ""},
    {"OBRA_PLANILHA_ITEM",             "",                               Vetado, false, true,  ""},
    {"ORGAO",                          "Orgao",                          Sim,    true,  true,  "registry"},
    {"ORGAO_TIPO",                     "Orgao_Tipo",                     Sim,    true,  true,  "registry"},
    {"PAGAMENTO_EMPENHO",              "Pagamento_Empenho",              Sim,    true,  true,  "payments"},
    {"PAGAMENTO_EMPENHO_DOCUMENTO",    "Pagamento_Empenho_Documento",    Sim,    true,  true,  "payments"},
    {"PAGAMENTO_EMPENHO_LIQUIDACAO",   "Pagamento_Empenho_Liquidacao",   Sim,    true,  true,  "payments"},
    {"PARALISACAO_RESCISAO_CONTRATO",  "",                               Nao,    false, true,  ""},
    {"PARTICIPACAO_PROC_LICIT_ITEM",   "Participacao_Proc_Licit_Item",   Sim,    true,  true,  "bids"},
    {"PARTICIPACAO_PROC_LICIT_LOTE",   "PARTICIPACAO_PROC_LICIT_LOTE",   Sim,    true,  true,  "bids"},
    {"PARTICIPANTE_CONVENIO",          "Participante_Convenio",          Sim,    true,  true,  "covenants"},
    {"PARTICIPANTE_CONVENIO_CERTIDAO", "PARTICIPANTE_CONVENIO_CERTIDAO", Sim,    true,  true,  "covenants"},
    {"PARTICIPANTE_PROC_LICIT",        "Participante_Proc_Licit",        Sim,    true,  true,  "bids"},
    {"PARTICIPANTE_PROC_LICIT_CERTID", "Participante_Proc_Licit_Certid", Sim,    true,  true,  "bids"},
    {"PPA",                            "PPA",                            Sim,    true,  true,  "planning"},
    {"PRESTACAO_CONTAS_ADIANTAMENTO",  "Prestacao_Contas_Adiantamento",  Sim,    true,  true,  "advances"},
    {"PRESTACAO_CONTAS_ADIANT_DOC",    "PRESTACAO_CONTAS_ADIANT_DOC",    Sim,    true,  true,  "advances"},
    {"PRESTACAO_CONTAS_CONVENIO",      "PRESTACAO_CONTAS_CONVENIO",      Sim,    true,  true,  "covenants"},
    {"PRESTACAO_CONTAS_DIARIA",        "",                               Nao,    false, true,  ""},
    {"PREVIDENCIA_BENEFICIO",          "Previdencia_Beneficio",          Sim,    true,  true,  "manual"},
    {"PREVIDENCIA_CONTRIBUICAO",       "Previdencia_Contribuicao",       Sim,    true,  true,  "manual"},
    {"PREVIDENCIA_FOLHA_SEGURADO",     "Previdencia_Folha_Segurado",     Sim,    true,  true,  "manual"},
    {"PREVIDENCIA_ORIGEM_RECURSO",     "Previdencia_Origem_Recurso",     Sim,    true,  true,  "manual"},
    {"PREVIDENCIA_SEGURADO_CONTRIB",   "",                               Nao,    false, true,  ""},
    {"PREVISAO_RECEITA",               "Previsao_Receita",               Sim,    true,  true,  "planning"},
    {"PROCESSO_LICITATORIO",           "Processo_Licitatorio",           Sim,    true,  true,  "procurement"},
    {"PROCESSO_LICITATORIO_DOCUMENTO", "PROCESSO_LICITATORIO_DOCUMENTO", Sim,    true,  true,  "procurement"},
    {"PROCESSO_LICITATORIO_DOTACAO",   "Processo_Licitatorio_Dotacao",   Sim,    true,  true,  "procurement"},
    {"PROCESSO_LICITATORIO_SITUACAO",  "Processo_Licitatorio_Situacao",  Sim,    true,  true,  "procurement"},
    {"PROC_BENEFICIO_CERTIDAO",        "",                               Nao,    false, true,  ""},
    {"PROC_BENEFICIO_PESSOA",          "",                               Nao,    false, true,  ""},
    {"PROC_BENEFICIO_PREVIDENCIARIO",  "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_DESCONTO_TEMPO",      "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_MEDIA_CONTRIBUTIVA",  "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_PERIODO",             "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_PESSOA_REPRESENTADO", "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_PREVID_DOCUMENTO",    "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_REMUNERAC_PROVENTO",  "",                               Nao,    false, true,  ""},
    {"PROC_BENEF_VIDA_FUNCIONAL",      "",                               Nao,    false, true,  ""},
    {"PROC_LICIT_ABERTURA_RETIFIC",    "Proc_Licit_Abertura_Retific",    Sim,    true,  true,  "procurement"},
    {"PROC_LICIT_LOTE",                "PROC_LICIT_LOTE",                Sim,    true,  true,  "procurement"},
    {"PRODUTO_UNIDADE_MEDIDA",         "Produto_Unidade_Medida",         Sim,    true,  true,  "registry"},
    {"PROGRAMA",                       "Programa",                       Sim,    true,  true,  "registry"},
    {"PROJETO_ATIVIDADE",              "Projeto_Atividade",              Sim,    true,  true,  "registry"},
    {"PUBLICACAO_ATO_PESSOAL",         "",                               Nao,    false, true,  ""},
    {"PUBLICACAO_CONTRATO",            "Publicacao_Contrato",            Sim,    true,  true,  "contracts"},
    {"PUBLICACAO_CONTRATO_PESSOAL",    "",                               Nao,    false, true,  ""},
    {"PUBLICACAO_CONVENIO",            "Publicacao_Convenio",            Sim,    true,  true,  "covenants"},
    {"PUBLICACAO_PROC_LICIT",          "",                               Vetado, false, true,  ""},
    {"REAVALIACAO_BENS",               "Reavaliacao_Bens",               Sim,    true,  true,  "revaluation"},
    {"RECEITA_ARRECADADA_BCO",         "Receita_Arrecadada_Bco",         Sim,    true,  true,  "revenue"},
    {"RECEITA_ARRECADADA_OUTROS",      "Receita_Arrecadada_Outros",      Sim,    true,  true,  "revenue"},
    {"RECEITA_RESSARCIMENTO",          "",                               Nao,    false, true,  ""},
    {"RECIBO_PAGTO",                   "",                               Nao,    false, true,  ""},
    {"RECIBO_PAGTO_EVENTUAL",          "Recibo_Pagto_Eventual",          Sim,    true,  true,  "advances"},
    {"REMUNERACAO_RESPONSAVEL",        "Remuneracao_Responsavel",        Sim,    true,  true,  "manual"},
    {"RENUNCIA_RECEITA",               "",                               Nao,    false, true,  ""},
    {"RESCISAO_CONTRATO_PTEMPORARIO",  "",                               Nao,    false, true,  ""},
    {"RESCISAO_CONVENIO",              "",                               Nao,    false, true,  ""},
    {"RESPONSAVEL",                    "Responsavel",                    Sim,    true,  true,  "manual"},
    {"RESPONSAVEL_DECLARACAO_BEM",     "Responsavel_Declaracao_Bem",     Sim,    true,  true,  "manual"},
    {"RESPONSAVEL_PERIODO_ATIVIDADE",  "Responsavel_Periodo_Atividade",  Sim,    true,  true,  "manual"},
    {"RESPONSAVEL_SALDO_DIVIDA",       "Responsavel_Saldo_Divida",       Sim,    true,  true,  "manual"},
    {"RETORNO_PESSOAL_CEDIDO",         "",                               Nao,    false, true,  ""},
    {"RETORNO_PESSOAL_RECEBIDO",       "",                               Nao,    false, true,  ""},
    {"REUNIAO_CONSELHO_MUNICIPAL",     "Reuniao_Conselho_Municipal",     Sim,    true,  true,  "manual"},
    {"SEGURO_OBRIGATORIO_VEICULO",     "SEGURO_OBRIGATORIO_VEICULO",     Sim,    true,  true,  "materials"},
    {"SOLICITACAO",                    "Solicitacao",                    Sim,    true,  true,  "advances"},
    {"TITULO",                         "",                               Nao,    false, true,  ""},
    {"TOMADA_CONTAS_ESPECIAL_FIM",     "",                               Nao,    false, true,  ""},
    {"TOMADA_CONTAS_ESPECIAL_INICIO",  "",                               Nao,    false, true,  ""},
    {"TRANSFERENCIA_BANCARIA",         "Transferencia_Bancaria",         Sim,    true,  true,  "treasury"},
    {"TRANSFERENCIA_FINANCEIRA_PRVST", "Transferencia_Financeira_Prvst", Sim,    true,  true,  "treasury"},
    {"TRANSFERENCIA_FINANCEIRA_RLZD",  "Transferencia_Financeira_Rlzd",  Sim,    true,  true,  "treasury"},
    {"UG_DESPESA",                     "UG_Despesa",                     Sim,    true,  true,  "registry"},
    {"UG_RECEITA",                     "UG_Receita",                     Sim,    true,  true,  "registry"},
    {"UNIDADE_ORCAMENTARIA",           "Unidade_Orcamentaria",           Sim,    true,  true,  "registry"},
    {"USO_MENSAL_VEICULO",             "Uso_Mensal_Veiculo",             Sim,    true,  true,  "materials"},
    {"VEICULO",                        "Veiculo",                        Sim,    true,  true,  "materials"},
};
// clang-format on

// The run of each remittance type: the files whose generator it calls, in the order it calls
// them. A file is added to a run by putting its name where it runs; nothing is numbered.
// clang-format off
// Carga Inicial: 56 generators.
constexpr const char *kCargaInicial[] = {
    "AGENCIA", "ALMOXARIFADO", "BANCO_NAO_OFICIAL", "BENS_IMOVEIS", "BENS_MOVEIS", "CADASTRO_GERAL",
    "CADASTRO_GERAL_SOCIO", "CARGA_HORARIA_FUNCAO_PESSOAL", "CARGO_FUNC_PESS_UG_REMUNERA_O",
    "CARGO_FUNC_PESS_UG_TABELA", "CARGO_FUNC_PESSOAL_VAGA", "CARGO_FUNCAO_PESSOAL_DIARIA",
    "CARGO_FUNCAO_PESSOAL_UG", "COMISSAO_INV_BENS_MOVEIS", "COMISSAO_REAVALIACAO_BENS",
    "COMODATO_BENS", "CONCILIACAO_BANCARIA", "CONCURSO", "CONSELHO_MUNICIPAL",
    "CONSORCIO_MUNICIPIOS_INICIO", "CONTA_BANCARIA", "CONTRATADO", "CONTRATADO_CERTIDAO",
    "CONTRATO", "CONTRATO_APOSTILAMENTO", "CONTRATO_DOTACAO", "CONTRATO_PESSOAL_TEMPORARIO",
    "CONTROLE_INTERNO_NORMAS", "CONTROLE_INTERNO_PLANO", "CONTROLE_INTERNO_SCI", "CONVENIO",
    "DECRETO", "DIVIDA_PUBLICA", "DIVIDA_PUBLICA_SALDO", "EXECUCAO_DIV_ATIVA_NAO_TRIBUT",
    "EXECUCAO_DIV_ATIVA_TRIBUTARIA", "INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "INSCRICAO_DIV_ATIVA_TRIBUT",
    "INSCRICAO_RESTO_PAGAR", "ITEM_COMODATO_BENS_IMOVEIS", "ITEM_COMODATO_BENS_MOVEIS", "LEI",
    "LEI_ALTERACAO_PCCS", "LEI_ALTERADA", "MEMBRO_CONSELHO_MUNICIPAL", "MOVIMENTO_BANCO",
    "MOVIMENTO_CAIXA", "MOVIMENTO_CONTA_CONTABIL_TCEMT", "MOVIMENTO_MATERIAL", "ORGAO",
    "PARTICIPANTE_CONVENIO", "PARTICIPANTE_CONVENIO_CERTIDAO", "REMUNERACAO_RESPONSAVEL",
    "UNIDADE_ORCAMENTARIA", "VEICULO", "JUSTIFICATIVA_NAO_ENVIO_DOC",
};
// Orçamento: 24 generators.
constexpr const char *kOrcamento[] = {
    "AGENCIA", "BANCO_NAO_OFICIAL", "CONTA_BANCARIA", "DOTACAO", "LDO", "LDO_AMF_COMPENSACAO",
    "LDO_AMF_META_FISCAL", "LDO_AMF_RENUNCIA_REC_AUMEN_DES", "LDO_ARF_PASSIVO_RISCOS", "LEI",
    "LEI_ALTERADA", "LOA", "LRF_ESTIMATIVA_IMPACTO", "MOVIMENTO_CONTA_CONTABIL_TCEMT", "ORGAO",
    "ORGAO_TIPO", "PPA", "PREVISAO_RECEITA", "PRODUTO_UNIDADE_MEDIDA", "PROGRAMA",
    "PROJETO_ATIVIDADE", "TRANSFERENCIA_FINANCEIRA_PRVST", "UNIDADE_ORCAMENTARIA",
    "JUSTIFICATIVA_NAO_ENVIO_DOC",
};
// Mensal: 181 generators.
constexpr const char *kMensal[] = {
    "ADIANTAMENTO", "AGENCIA", "ALMOXARIFADO", "ALTERACAO_CARGO_FUNCAO_PESSOAL", "ALTERACAO_LDO",
    "ALTERACAO_LOA", "ALTERACAO_PPA", "ANULACAO_EMPENHO", "ANULACAO_ESTORNO_DESC_LIQ_PAGO",
    "ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DIARIA", "ANULACAO_ESTORNO_REC_ARREC_BCO",
    "ANULACAO_ESTORNO_REC_ARREC_OTR", "ANULACAO_LIQUIDACAO_EMPENHO", "ANULACAO_PAGAMENTO_EMPENHO",
    "ATO_PESSOAL", "AUTORIZACAO_ABERTURA_CREDITO", "BAIXA_BENS_IMOVEIS", "BAIXA_BENS_MOVEIS",
    "BAIXA_CAUCAO_CONTRATO", "BAIXA_DIV_ATIVA_NAO_TRIBUT", "BAIXA_DIV_ATIVA_TRIBUT",
    "BANCO_NAO_OFICIAL", "BENEF_ASSISTENCIA_SOCIAL", "BENEF_ASSISTENCIA_SOCIAL_EMP", "BENS_IMOVEIS",
    "BENS_IMOVEIS_EMPENHO", "BENS_MOVEIS", "BENS_MOVEIS_EMPENHO", "BILHETE_PASSAGEM",
    "CADASTRO_GERAL", "CADASTRO_GERAL_SAD", "CADASTRO_GERAL_SOCIO", "CARGA_HORARIA_FUNCAO_PESSOAL",
    "CARGO_FUNC_PESS_UG_REMUNERA_O", "CARGO_FUNC_PESS_UG_TABELA", "CARGO_FUNC_PESSOAL_VAGA",
    "CARGO_FUNCAO_PESSOAL_DIARIA", "CARGO_FUNCAO_PESSOAL_UG", "CAUCAO_CONTRATO",
    "COMISSAO_INV_BENS_MOVEIS", "COMISSAO_REAVALIACAO_BENS", "COMODATO_BENS",
    "CONCILIACAO_BANCARIA", "CONCURSO", "CONSELHO_MUNICIPAL", "CONSORCIO_MUNICIPIOS_FIM",
    "CONSORCIO_MUNICIPIOS_INICIO", "CONTA_BANCARIA", "CONTA_BANCARIA_INATIVA", "CONTRATADO",
    "CONTRATADO_CERTIDAO", "CONTRATO", "CONTRATO_APOSTILAMENTO", "CONTRATO_DOTACAO",
    "CONTRATO_PESSOAL_TEMPORARIO", "CONTROLE_INTERNO_NORMAS", "CONTROLE_INTERNO_PLANO",
    "CONTROLE_INTERNO_SCI", "CONVENIO", "CONVENIO_PLANILHA_ITEM", "DECRETO",
    "DEPRECIACAO_BENS_IMOVEIS", "DEPRECIACAO_BENS_MOVEIS", "DESCONTO_LIQUIDADO",
    "DESCONTO_LIQUIDADO_PAGO", "DEVOLUCAO_ADIANTAMENTO", "DIARIA", "DIVIDA_PUBLICA", "DOTACAO",
    "EMPENHO", "EMPENHO_OBRA", "EMPENHO_OBRA_PROJETO", "EMPENHO_SUBFUNCAO", "ENGENHEIRO",
    "EXECUCAO_DIV_ATIVA_NAO_TRIBUT", "EXECUCAO_DIV_ATIVA_TRIBUTARIA",
    "INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "INSCRICAO_DIV_ATIVA_TRIBUT", "INSCRICAO_RESTO_PAGAR",
    "INVENTARIO_BENS_MOVEIS", "ITEM_COMODATO_BENS_IMOVEIS", "ITEM_COMODATO_BENS_MOVEIS",
    "ITEM_DEPRECIACAO_BENS_IMOVEIS", "ITEM_DEPRECIACAO_BENS_MOVEIS", "ITEM_LIQUIDACAO_EMPENHO",
    "ITEM_REAVALIACAO_BENS_IMOVEIS", "ITEM_REAVALIACAO_BENS_MOVEIS",
    "ITEM_RESTO_PAGAR_NAO_PROCESSADO", "LANCAMENTO_CONTABIL_DIARIO_TCE", "LDO", "LEI",
    "LEI_ALTERACAO_PCCS", "LEI_ALTERADA", "LIQUIDACAO_EMPENHO", "LIQUIDACAO_EMPENHO_FONTE_REC",
    "LOA", "LRF_AUDIENCIA_PUBLICA", "LRF_CRONOGRAMA_DESEMBOLSO", "LRF_ESTIMATIVA_IMPACTO",
    "LRF_META_ARRECADACAO", "LRF_PUBLICACAO_ANEXOS", "MEMBRO_COM_INV_BENS_MOVEIS",
    "MEMBRO_COMISSAO_REAVALIAC_BENS", "MEMBRO_CONSELHO_MUNICIPAL", "MEMBRO_INVENTARIO_BENS_MOVEIS",
    "MOVIMENTO_BANCO", "MOVIMENTO_CAIXA", "MOVIMENTO_CONTA_CONTABIL_TCEMT",
    "MOVIMENTO_DIVIDA_PUBLICA", "MOVIMENTO_MATERIAL", "MOVIMENTO_MATERIAL_REQUISICAO",
    "MOVIMENTO_RESTO_PAGAR", "NOTA_EXPLICATIVA", "NOTA_FISCAL", "OBRA", "OBRA_ENGENHEIRO_FIM",
    "OBRA_ENGENHEIRO_INICIO", "OBRA_HISTORICO", "OBRA_ITEM", "OBRA_MEDICAO", "OBRA_MEDICAO_ITEM",
    "OBRA_MEDICAO_LIQUIDACAO", "OBRA_PLANILHA", "OBRA_PLANILHA_ITEM", "ORGAO", "ORGAO_TIPO",
    "PAGAMENTO_EMPENHO", "PAGAMENTO_EMPENHO_DOCUMENTO", "PAGAMENTO_EMPENHO_LIQUIDACAO",
    "PARALISACAO_RESCISAO_CONTRATO", "PARTICIPANTE_CONVENIO", "PARTICIPANTE_CONVENIO_CERTIDAO",
    "PPA", "PRESTACAO_CONTAS_ADIANT_DOC", "PRESTACAO_CONTAS_ADIANTAMENTO",
    "PRESTACAO_CONTAS_CONVENIO", "PRESTACAO_CONTAS_DIARIA", "PREVIDENCIA_BENEFICIO",
    "PREVIDENCIA_CONTRIBUICAO", "PREVIDENCIA_FOLHA_SEGURADO", "PREVIDENCIA_ORIGEM_RECURSO",
    "PREVIDENCIA_SEGURADO_CONTRIB", "PREVISAO_RECEITA", "PRODUTO_UNIDADE_MEDIDA", "PROGRAMA",
    "PROJETO_ATIVIDADE", "PUBLICACAO_ATO_PESSOAL", "PUBLICACAO_CONTRATO",
    "PUBLICACAO_CONTRATO_PESSOAL", "PUBLICACAO_CONVENIO", "REAVALIACAO_BENS",
    "RECEITA_ARRECADADA_BCO", "RECEITA_ARRECADADA_OUTROS", "RECEITA_RESSARCIMENTO", "RECIBO_PAGTO",
    "RECIBO_PAGTO_EVENTUAL", "REMUNERACAO_RESPONSAVEL", "RENUNCIA_RECEITA",
    "RESCISAO_CONTRATO_PTEMPORARIO", "RESCISAO_CONVENIO", "RESPONSAVEL",
    "RESPONSAVEL_DECLARACAO_BEM", "RESPONSAVEL_PERIODO_ATIVIDADE", "RESPONSAVEL_SALDO_DIVIDA",
    "RETORNO_PESSOAL_CEDIDO", "RETORNO_PESSOAL_RECEBIDO", "REUNIAO_CONSELHO_MUNICIPAL",
    "SEGURO_OBRIGATORIO_VEICULO", "SOLICITACAO", "TITULO", "TOMADA_CONTAS_ESPECIAL_FIM",
    "TOMADA_CONTAS_ESPECIAL_INICIO", "TRANSFERENCIA_BANCARIA", "TRANSFERENCIA_FINANCEIRA_RLZD",
    "UG_DESPESA", "UG_RECEITA", "USO_MENSAL_VEICULO", "UNIDADE_ORCAMENTARIA", "VEICULO",
    "JUSTIFICATIVA_NAO_ENVIO_DOC",
};
// Tempestivos: 45 generators.
constexpr const char *kTempestivos[] = {
    "APROVADO_CONCURSO", "APROVADO_CONCURSO_SEM_POSSE", "CADASTRO_GERAL", "CADASTRO_GERAL_SOCIO",
    "CANCELAMENTO_ITEM_PROC_LICIT", "CANCELAMENTO_PROC_LICIT_LOTE", "CARGO_FUNC_PESS_UG_REMUNERA_O",
    "CARGO_FUNC_PESS_UG_TABELA", "CARGO_FUNC_PESSOAL_VAGA", "CARGO_FUNCAO_PESSOAL_DIARIA",
    "CARGO_FUNCAO_PESSOAL_UG", "CARGO_FUNCAO_PESSOAL_UG_PERFIL", "COMISSAO_CONCURSO",
    "COMISSAO_PROC_LICIT", "CONCURSO", "CONCURSO_ABERTURA_RETIFIC",
    "CONCURSO_ABERTURA_RETIFIC_FASE", "CONCURSO_DOCUMENTO", "CONCURSO_SITUACAO", "CONCURSO_VAGA",
    "CONVIDADO_PROC_LICIT", "ITEM_PROC_LICIT", "MEMBRO_COMISSAO_PROC_LICIT",
    "PARTICIPACAO_PROC_LICIT_ITEM", "PARTICIPACAO_PROC_LICIT_LOTE", "PARTICIPANTE_PROC_LICIT",
    "PARTICIPANTE_PROC_LICIT_CERTID", "PROC_BENEF_DESCONTO_TEMPO", "PROC_BENEF_MEDIA_CONTRIBUTIVA",
    "PROC_BENEF_PERIODO", "PROC_BENEF_PESSOA_REPRESENTADO", "PROC_BENEF_PREVID_DOCUMENTO",
    "PROC_BENEF_REMUNERAC_PROVENTO", "PROC_BENEF_VIDA_FUNCIONAL", "PROC_BENEFICIO_CERTIDAO",
    "PROC_BENEFICIO_PESSOA", "PROC_BENEFICIO_PREVIDENCIARIO", "PROC_LICIT_ABERTURA_RETIFIC",
    "PROC_LICIT_LOTE", "PROCESSO_LICITATORIO", "PROCESSO_LICITATORIO_DOCUMENTO",
    "PROCESSO_LICITATORIO_DOTACAO", "PROCESSO_LICITATORIO_SITUACAO", "PUBLICACAO_PROC_LICIT",
    "JUSTIFICATIVA_NAO_ENVIO_DOC",
};
// clang-format on

// The choice list "Escolha os XMLs" in its on-screen order (not quite alphabetical). Vetoed
// files are listed by their bare name; entradaEscolha() adds " (Vetado)".
// clang-format off
constexpr const char *kOrdemEscolha[] = {
    "ADIANTAMENTO", "AGENCIA", "ALMOXARIFADO", "ALTERACAO_LDO", "ALTERACAO_LOA", "ALTERACAO_PPA",
    "ANULACAO_EMPENHO", "ANULACAO_ESTORNO_DESC_LIQUIDAD", "ANULACAO_ESTORNO_DESC_LIQ_PAGO",
    "ANULACAO_ESTORNO_DIARIA", "ANULACAO_ESTORNO_REC_ARREC_BCO", "ANULACAO_ESTORNO_REC_ARREC_OTR",
    "ANULACAO_LIQUIDACAO_EMPENHO", "ANULACAO_PAGAMENTO_EMPENHO", "AUTORIZACAO_ABERTURA_CREDITO",
    "BAIXA_BENS_IMOVEIS", "BAIXA_BENS_MOVEIS", "BAIXA_CAUCAO_CONTRATO",
    "BAIXA_DIV_ATIVA_NAO_TRIBUT", "BAIXA_DIV_ATIVA_TRIBUT", "BANCO_NAO_OFICIAL", "BENS_IMOVEIS",
    "BENS_IMOVEIS_EMPENHO", "BENS_MOVEIS", "BENS_MOVEIS_EMPENHO", "CADASTRO_GERAL",
    "CADASTRO_GERAL_SOCIO", "COMISSAO_INV_BENS_MOVEIS", "COMISSAO_PROC_LICIT",
    "COMISSAO_REAVALIACAO_BENS", "COMODATO_BENS", "CONCILIACAO_BANCARIA", "CONSELHO_MUNICIPAL",
    "CONSORCIO_MUNICIPIOS_FIM", "CONSORCIO_MUNICIPIOS_INICIO", "CONTA_BANCARIA",
    "CONTA_BANCARIA_INATIVA", "CONTRATADO", "CONTRATADO_CERTIDAO", "CONTRATO",
    "CONTRATO_APOSTILAMENTO", "CONTRATO_DOTACAO", "CONTRATO_PESSOAL_TEMPORARIO",
    "CONTROLE_INTERNO_NORMAS", "CONTROLE_INTERNO_PLANO", "CONTROLE_INTERNO_SCI", "CONVENIO",
    "CONVENIO_PLANILHA_ITEM", "CONVIDADO_PROC_LICIT", "DECRETO", "DEPRECIACAO_BENS_IMOVEIS",
    "DEPRECIACAO_BENS_MOVEIS", "DESCONTO_LIQUIDADO", "DESCONTO_LIQUIDADO_PAGO",
    "DEVOLUCAO_ADIANTAMENTO", "DIARIA", "DIVIDA_PUBLICA", "DIVIDA_PUBLICA_SALDO", "DOTACAO",
    "EMPENHO", "EMPENHO_OBRA", "EMPENHO_OBRA_PROJETO", "EMPENHO_SUBFUNCAO", "ENGENHEIRO",
    "EXECUCAO_DIV_ATIVA_NAO_TRIBUT", "EXECUCAO_DIV_ATIVA_TRIBUTARIA",
    "INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "INSCRICAO_DIV_ATIVA_TRIBUT", "INSCRICAO_RESTO_PAGAR",
    "ITEM_COMODATO_BENS_IMOVEIS", "ITEM_COMODATO_BENS_MOVEIS", "ITEM_DEPRECIACAO_BENS_IMOVEIS",
    "ITEM_DEPRECIACAO_BENS_MOVEIS", "ITEM_LIQUIDACAO_EMPENHO", "ITEM_PROC_LICIT",
    "ITEM_REAVALIACAO_BENS_IMOVEIS", "ITEM_REAVALIACAO_BENS_MOVEIS",
    "ITEM_RESTO_PAGAR_NAO_PROCESSADO", "JUSTIFICATIVA_NAO_ENVIO_DOC",
    "LANCAMENTO_CONTABIL_DIARIO_TCE", "LDO", "LDO_AMF_COMPENSACAO", "LDO_AMF_META_FISCAL",
    "LDO_AMF_RENUNCIA_REC_AUMEN_DES", "LDO_ARF_PASSIVO_RISCOS", "LEI", "LEI_ALTERADA",
    "LEI_ALTERACAO_PCCS", "LIQUIDACAO_EMPENHO", "LIQUIDACAO_EMPENHO_FONTE_REC", "LOA",
    "LRF_AUDIENCIA_PUBLICA", "LRF_CRONOGRAMA_DESEMBOLSO", "LRF_ESTIMATIVA_IMPACTO",
    "LRF_META_ARRECADACAO", "LRF_PUBLICACAO_ANEXOS", "MEMBRO_COMISSAO_PROC_LICIT",
    "MEMBRO_COMISSAO_REAVALIAC_BENS", "MEMBRO_CONSELHO_MUNICIPAL", "MOVIMENTO_BANCO",
    "MOVIMENTO_CAIXA", "MOVIMENTO_CONTA_CONTABIL_TCEMT", "MOVIMENTO_DIVIDA_PUBLICA",
    "MOVIMENTO_MATERIAL", "MOVIMENTO_MATERIAL_REQUISICAO", "MOVIMENTO_RESTO_PAGAR", "NOTA_FISCAL",
    "OBRA", "OBRA_ENGENHEIRO_FIM", "OBRA_ENGENHEIRO_INICIO", "OBRA_HISTORICO", "OBRA_ITEM",
    "OBRA_MEDICAO_LIQUIDACAO", "OBRA_MEDICAO", "OBRA_MEDICAO_ITEM", "OBRA_PLANILHA",
    "OBRA_PLANILHA_ITEM", "ORGAO", "ORGAO_TIPO", "PAGAMENTO_EMPENHO",
    "PAGAMENTO_EMPENHO_DOCUMENTO", "PAGAMENTO_EMPENHO_LIQUIDACAO", "PARTICIPACAO_PROC_LICIT_ITEM",
    "PARTICIPACAO_PROC_LICIT_LOTE", "PARTICIPANTE_CONVENIO", "PARTICIPANTE_CONVENIO_CERTIDAO",
    "PARTICIPANTE_PROC_LICIT", "PARTICIPANTE_PROC_LICIT_CERTID", "PPA",
    "PRESTACAO_CONTAS_ADIANTAMENTO", "PRESTACAO_CONTAS_ADIANT_DOC", "PRESTACAO_CONTAS_CONVENIO",
    "PREVIDENCIA_BENEFICIO", "PREVIDENCIA_CONTRIBUICAO", "PREVIDENCIA_FOLHA_SEGURADO",
    "PREVIDENCIA_ORIGEM_RECURSO", "PREVISAO_RECEITA", "PROCESSO_LICITATORIO",
    "PROC_LICIT_ABERTURA_RETIFIC", "PROCESSO_LICITATORIO_DOCUMENTO",
    "PROCESSO_LICITATORIO_SITUACAO", "PROCESSO_LICITATORIO_DOTACAO", "PROC_LICIT_LOTE",
    "PRODUTO_UNIDADE_MEDIDA", "PROGRAMA", "PROJETO_ATIVIDADE", "PUBLICACAO_CONTRATO",
    "PUBLICACAO_CONVENIO", "PUBLICACAO_PROC_LICIT", "REAVALIACAO_BENS", "RECEITA_ARRECADADA_BCO",
    "RECEITA_ARRECADADA_OUTROS", "RECIBO_PAGTO_EVENTUAL", "REMUNERACAO_RESPONSAVEL", "RESPONSAVEL",
    "RESPONSAVEL_DECLARACAO_BEM", "RESPONSAVEL_PERIODO_ATIVIDADE", "RESPONSAVEL_SALDO_DIVIDA",
    "REUNIAO_CONSELHO_MUNICIPAL", "SEGURO_OBRIGATORIO_VEICULO", "SOLICITACAO",
    "TRANSFERENCIA_BANCARIA", "TRANSFERENCIA_FINANCEIRA_PRVST", "TRANSFERENCIA_FINANCEIRA_RLZD",
    "UG_DESPESA", "UG_RECEITA", "UNIDADE_ORCAMENTARIA", "USO_MENSAL_VEICULO", "VEICULO",
};
// clang-format on

QString semExtensao(QStringView nome) {
    QStringView semXml = nome.trimmed();
    if (semXml.endsWith(u".xml", Qt::CaseInsensitive))
        semXml.chop(4);
    return semXml.toString().toUpper();
}

std::span<const char *const> ordemDoTipo(TipoRemessa tipo) {
    switch (tipo) {
    case TipoRemessa::CargaInicial:
        return kCargaInicial;
    case TipoRemessa::Orcamento:
        return kOrcamento;
    case TipoRemessa::Mensal:
        return kMensal;
    case TipoRemessa::Tempestivos:
        return kTempestivos;
    }
    return {};
}

const QHash<QString, const ArquivoCatalogo *> &indicePorNome() {
    static const QHash<QString, const ArquivoCatalogo *> indice = [] {
        QHash<QString, const ArquivoCatalogo *> h;
        for (const ArquivoCatalogo &a : catalogo())
            h.insert(QString::fromLatin1(a.nome), &a);
        return h;
    }();
    return indice;
}

} // namespace

const std::vector<ArquivoCatalogo> &catalogo() {
    static const std::vector<ArquivoCatalogo> tabela(std::begin(kCatalogo), std::end(kCatalogo));
    return tabela;
}

const std::vector<const ArquivoCatalogo *> &arquivosDoTipo(TipoRemessa tipo) {
    static const std::array<std::vector<const ArquivoCatalogo *>, kTiposRemessa> porTipo = [] {
        std::array<std::vector<const ArquivoCatalogo *>, kTiposRemessa> r;
        for (int t = 0; t < kTiposRemessa; ++t)
            for (const char *nome : ordemDoTipo(TipoRemessa(t))) {
                const ArquivoCatalogo *a = arquivoPorNome(QString::fromLatin1(nome));
                if (!a)
                    throw std::logic_error(std::string("run list names a file the catalogue "
                                                       "does not have: ") +
                                           nome);
                r[std::size_t(t)].push_back(a);
            }
        return r;
    }();
    return porTipo[std::size_t(static_cast<int>(tipo))];
}

const ArquivoCatalogo *arquivoPorNome(QStringView nome) {
    return indicePorNome().value(semExtensao(nome), nullptr);
}

QStringList listaEscolha() {
    QStringList lista;
    lista.reserve(int(std::size(kOrdemEscolha)));
    for (const char *nome : kOrdemEscolha) {
        const ArquivoCatalogo *a = arquivoPorNome(QString::fromLatin1(nome));
        lista.append(a ? entradaEscolha(*a) : QString::fromLatin1(nome));
    }
    return lista;
}

int posicao(const ArquivoCatalogo &arquivo, TipoRemessa tipo) {
    const auto &arquivos = arquivosDoTipo(tipo);
    const auto it = std::find(arquivos.begin(), arquivos.end(), &arquivo);
    return it == arquivos.end() ? 0 : int(it - arquivos.begin()) + 1;
}

bool podeApagar(QStringView nome) {
    const ArquivoCatalogo *a = arquivoPorNome(nome);
    return !a || a->apagavel;
}

QString nomeArquivoXml(const ArquivoCatalogo &arquivo) {
    return QString::fromLatin1(arquivo.nome) + QStringLiteral(".XML");
}

QString entradaEscolha(const ArquivoCatalogo &arquivo) {
    switch (arquivo.escolha) {
    case Sim:
        return QString::fromLatin1(arquivo.nome);
    case Vetado:
        return QString::fromLatin1(arquivo.nome) + QStringLiteral(" (Vetado)");
    case Nao:
        break;
    }
    return {};
}

} // namespace qorb
