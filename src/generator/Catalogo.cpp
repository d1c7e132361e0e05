#include "Catalogo.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace qorb {

namespace {

using enum Escolha;

// One row per court file, alphabetical by file name. Columns: file, dataset, run positions
// {Carga Inicial, Orçamento, Mensal, Tempestivos} (0 = not run), choice-list entry, produced,
// group of generators. Files that are not produced have no dataset and no group: their
// generator only advances the progress bars.
// clang-format off
constexpr ArquivoCatalogo kCatalogo[] = {
    {"ADIANTAMENTO",                   "Adiantamento",                   { 0,  0,   1,  0}, Sim,    true,  "advances"},
    {"AGENCIA",                        "Agencia",                        { 1,  1,   2,  0}, Sim,    true,  "registry"},
    {"ALMOXARIFADO",                   "Almoxarifado",                   { 2,  0,   3,  0}, Sim,    true,  "materials"},
    {"ALTERACAO_CARGO_FUNCAO_PESSOAL", "",                               { 0,  0,   4,  0}, Nao,    false, ""},
    {"ALTERACAO_LDO",                  "Alteracao_LDO",                  { 0,  0,   5,  0}, Sim,    true,  "amendments"},
    {"ALTERACAO_LOA",                  "Alteracao_Loa",                  { 0,  0,   6,  0}, Sim,    true,  "amendments"},
    {"ALTERACAO_PPA",                  "Alteracao_PPA",                  { 0,  0,   7,  0}, Sim,    true,  "amendments"},
    {"ANULACAO_EMPENHO",               "Anulacao_Empenho",               { 0,  0,   8,  0}, Sim,    true,  "commitments"},
    {"ANULACAO_ESTORNO_DESC_LIQUIDAD", "Anulacao_Estorno_Desc_Liquidad", { 0,  0,  10,  0}, Sim,    true,  "payments"},
    {"ANULACAO_ESTORNO_DESC_LIQ_PAGO", "Anulacao_Estorno_Desc_Liq_Pago", { 0,  0,   9,  0}, Sim,    true,  "payments"},
    {"ANULACAO_ESTORNO_DIARIA",        "ANULACAO_ESTORNO_DIARIA",        { 0,  0,  11,  0}, Sim,    true,  "advances"},
    {"ANULACAO_ESTORNO_REC_ARREC_BCO", "ANULACAO_ESTORNO_REC_ARREC_BCO", { 0,  0,  12,  0}, Sim,    true,  "revenue"},
    {"ANULACAO_ESTORNO_REC_ARREC_OTR", "ANULACAO_ESTORNO_REC_ARREC_OTR", { 0,  0,  13,  0}, Sim,    true,  "revenue"},
    {"ANULACAO_LIQUIDACAO_EMPENHO",    "Anulacao_Liquidacao_Empenho",    { 0,  0,  14,  0}, Sim,    true,  "commitments"},
    {"ANULACAO_PAGAMENTO_EMPENHO",     "Anulacao_Pagamento_Empenho",     { 0,  0,  15,  0}, Sim,    true,  "payments"},
    {"APROVADO_CONCURSO",              "",                               { 0,  0,   0,  1}, Nao,    false, ""},
    {"APROVADO_CONCURSO_SEM_POSSE",    "",                               { 0,  0,   0,  2}, Nao,    false, ""},
    {"ATO_PESSOAL",                    "",                               { 0,  0,  16,  0}, Nao,    false, ""},
    {"AUTORIZACAO_ABERTURA_CREDITO",   "Autorizacao_Abertura_Credito",   { 0,  0,  17,  0}, Sim,    true,  "planning"},
    {"BAIXA_BENS_IMOVEIS",             "Baixa_Bens_Imoveis",             { 0,  0,  18,  0}, Sim,    true,  "assets"},
    {"BAIXA_BENS_MOVEIS",              "Baixa_Bens_Moveis",              { 0,  0,  19,  0}, Sim,    true,  "assets"},
    {"BAIXA_CAUCAO_CONTRATO",          "",                               { 0,  0,  20,  0}, Sim,    false, ""},
    {"BAIXA_DIV_ATIVA_NAO_TRIBUT",     "Baixa_Div_Ativa_Nao_Tribut",     { 0,  0,  21,  0}, Sim,    true,  "debt"},
    {"BAIXA_DIV_ATIVA_TRIBUT",         "Baixa_Div_Ativa_Tribut",         { 0,  0,  22,  0}, Sim,    true,  "debt"},
    {"BANCO_NAO_OFICIAL",              "Banco_nao_Oficial",              { 3,  2,  23,  0}, Sim,    true,  "registry"},
    {"BENEF_ASSISTENCIA_SOCIAL",       "",                               { 0,  0,  24,  0}, Nao,    false, ""},
    {"BENEF_ASSISTENCIA_SOCIAL_EMP",   "",                               { 0,  0,  25,  0}, Nao,    false, ""},
    {"BENS_IMOVEIS",                   "Bens_Imoveis",                   { 4,  0,  26,  0}, Sim,    true,  "assets"},
    {"BENS_IMOVEIS_EMPENHO",           "Bens_Imoveis_Empenho",           { 0,  0,  27,  0}, Sim,    true,  "assets"},
    {"BENS_MOVEIS",                    "Bens_Moveis",                    { 5,  0,  28,  0}, Sim,    true,  "assets"},
    {"BENS_MOVEIS_EMPENHO",            "Bens_Moveis_Empenho",            { 0,  0,  29,  0}, Sim,    true,  "assets"},
    {"BILHETE_PASSAGEM",               "",                               { 0,  0,  30,  0}, Nao,    false, ""},
    {"CADASTRO_GERAL",                 "Cadastro_Geral",                 { 6,  0,  31,  3}, Sim,    true,  "registry"},
    {"CADASTRO_GERAL_SAD",             "",                               { 0,  0,  32,  0}, Nao,    false, ""},
    {"CADASTRO_GERAL_SOCIO",           "Cadastro_Geral_Socio",           { 7,  0,  33,  4}, Sim,    true,  "registry"},
    {"CANCELAMENTO_ITEM_PROC_LICIT",   "",                               { 0,  0,   0,  5}, Nao,    false, ""},
    {"CANCELAMENTO_PROC_LICIT_LOTE",   "",                               { 0,  0,   0,  6}, Nao,    false, ""},
    {"CARGA_HORARIA_FUNCAO_PESSOAL",   "",                               { 8,  0,  34,  0}, Nao,    false, ""},
    {"CARGO_FUNCAO_PESSOAL_DIARIA",    "",                               {12,  0,  38, 10}, Nao,    false, ""},
    {"CARGO_FUNCAO_PESSOAL_UG",        "",                               {13,  0,  39, 11}, Nao,    false, ""},
    {"CARGO_FUNCAO_PESSOAL_UG_PERFIL", "",                               { 0,  0,   0, 12}, Nao,    false, ""},
    {"CARGO_FUNC_PESSOAL_VAGA",        "",                               {11,  0,  37,  9}, Nao,    false, ""},
    {"CARGO_FUNC_PESS_UG_REMUNERA_O",  "",                               { 9,  0,  35,  7}, Nao,    false, ""},
    {"CARGO_FUNC_PESS_UG_TABELA",      "",                               {10,  0,  36,  8}, Nao,    false, ""},
    {"CAUCAO_CONTRATO",                "",                               { 0,  0,  40,  0}, Nao,    false, ""},
    {"COMISSAO_CONCURSO",              "",                               { 0,  0,   0, 13}, Nao,    false, ""},
    {"COMISSAO_INV_BENS_MOVEIS",       "Comissao_Inv_Bens_Moveis",       {14,  0,  41,  0}, Sim,    true,  "revaluation"},
    {"COMISSAO_PROC_LICIT",            "Comissao_Proc_Licit",            { 0,  0,   0, 14}, Sim,    true,  "bids"},
    {"COMISSAO_REAVALIACAO_BENS",      "Comissao_Reavaliacao_Bens",      {15,  0,  42,  0}, Sim,    true,  "revaluation"},
    {"COMODATO_BENS",                  "COMODATO_BENS",                  {16,  0,  43,  0}, Sim,    true,  "assets"},
    {"CONCILIACAO_BANCARIA",           "Conciliacao_Bancaria",           {17,  0,  44,  0}, Sim,    true,  "treasury"},
    {"CONCURSO",                       "",                               {18,  0,  45, 15}, Nao,    false, ""},
    {"CONCURSO_ABERTURA_RETIFIC",      "",                               { 0,  0,   0, 16}, Nao,    false, ""},
    {"CONCURSO_ABERTURA_RETIFIC_FASE", "",                               { 0,  0,   0, 17}, Nao,    false, ""},
    {"CONCURSO_DOCUMENTO",             "",                               { 0,  0,   0, 18}, Nao,    false, ""},
    {"CONCURSO_SITUACAO",              "",                               { 0,  0,   0, 19}, Nao,    false, ""},
    {"CONCURSO_VAGA",                  "",                               { 0,  0,   0, 20}, Nao,    false, ""},
    {"CONSELHO_MUNICIPAL",             "Conselho_Municipal",             {19,  0,  46,  0}, Sim,    true,  "manual"},
    {"CONSORCIO_MUNICIPIOS_FIM",       "Consorcio_Municipios_Fim",       { 0,  0,  47,  0}, Sim,    true,  "manual"},
    {"CONSORCIO_MUNICIPIOS_INICIO",    "Consorcio_Municipios_Inicio",    {20,  0,  48,  0}, Sim,    true,  "manual"},
    {"CONTA_BANCARIA",                 "Conta_Bancaria",                 {21,  3,  49,  0}, Sim,    true,  "registry"},
    {"CONTA_BANCARIA_INATIVA",         "Conta_Bancaria_Inativa",         { 0,  0,  50,  0}, Sim,    true,  "registry"},
    {"CONTRATADO",                     "Contratado",                     {22,  0,  51,  0}, Sim,    true,  "contracts"},
    {"CONTRATADO_CERTIDAO",            "Contratado_Certidao",            {23,  0,  52,  0}, Sim,    true,  "contracts"},
    {"CONTRATO",                       "Contratos",                      {24,  0,  53,  0}, Sim,    true,  "contracts"},
    {"CONTRATO_APOSTILAMENTO",         "Contrato_Apostilamento",         {25,  0,  54,  0}, Sim,    true,  "contracts"},
    {"CONTRATO_DOTACAO",               "Contrato_Dotacao",               {26,  0,  55,  0}, Sim,    true,  "contracts"},
    {"CONTRATO_PESSOAL_TEMPORARIO",    "",                               {27,  0,  56,  0}, Sim,    false, ""},
    {"CONTROLE_INTERNO_NORMAS",        "Controle_Interno_Normas",        {28,  0,  57,  0}, Sim,    true,  "manual"},
    {"CONTROLE_INTERNO_PLANO",         "Controle_Interno_Plano",         {29,  0,  58,  0}, Sim,    true,  "manual"},
    {"CONTROLE_INTERNO_SCI",           "Controle_Interno_Sci",           {30,  0,  59,  0}, Sim,    true,  "manual"},
    {"CONVENIO",                       "Convenio",                       {31,  0,  60,  0}, Sim,    true,  "covenants"},
    {"CONVENIO_PLANILHA_ITEM",         "",                               { 0,  0,  61,  0}, Vetado, false, ""},
    {"CONVIDADO_PROC_LICIT",           "Convidado_Proc_Licit",           { 0,  0,   0, 21}, Sim,    true,  "bids"},
    {"DECRETO",                        "Decreto",                        {32,  0,  62,  0}, Sim,    true,  "planning"},
    {"DEPRECIACAO_BENS_IMOVEIS",       "Depreciacao_Bens_Imoveis",       { 0,  0,  63,  0}, Sim,    true,  "revaluation"},
    {"DEPRECIACAO_BENS_MOVEIS",        "Depreciacao_Bens_Moveis",        { 0,  0,  64,  0}, Sim,    true,  "revaluation"},
    {"DESCONTO_LIQUIDADO",             "Desconto_Liquidado",             { 0,  0,  65,  0}, Sim,    true,  "payments"},
    {"DESCONTO_LIQUIDADO_PAGO",        "Desconto_Liquidado_Pago",        { 0,  0,  66,  0}, Sim,    true,  "payments"},
    {"DEVOLUCAO_ADIANTAMENTO",         "Devolucao_Adiantamento",         { 0,  0,  67,  0}, Sim,    true,  "advances"},
    {"DIARIA",                         "Diaria",                         { 0,  0,  68,  0}, Sim,    true,  "advances"},
    {"DIVIDA_PUBLICA",                 "Divida_Publica",                 {33,  0,  69,  0}, Sim,    true,  "debt"},
    {"DIVIDA_PUBLICA_SALDO",           "Divida_Publica_Saldo",           {34,  0,   0,  0}, Sim,    true,  "debt"},
    {"DOTACAO",                        "Dotacao",                        { 0,  4,  70,  0}, Sim,    true,  "planning"},
    {"EMPENHO",                        "Empenho",                        { 0,  0,  71,  0}, Sim,    true,  "commitments"},
    {"EMPENHO_OBRA",                   "",                               { 0,  0,  72,  0}, Vetado, false, ""},
    {"EMPENHO_OBRA_PROJETO",           "Empenho_Obra_projeto",           { 0,  0,  73,  0}, Sim,    true,  "commitments"},
    {"EMPENHO_SUBFUNCAO",              "Empenho_SubFuncao",              { 0,  0,  74,  0}, Sim,    true,  "commitments"},
    {"ENGENHEIRO",                     "",                               { 0,  0,  75,  0}, Vetado, false, ""},
    {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT",  "EXECUCAO_DIV_ATIVA_NAO_TRIBUT",  {35,  0,  76,  0}, Sim,    true,  "debt"},
    {"EXECUCAO_DIV_ATIVA_TRIBUTARIA",  "EXECUCAO_DIV_ATIVA_TRIBUTARIA",  {36,  0,  77,  0}, Sim,    true,  "debt"},
    {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "INSCRICAO_DIV_ATIVA_NAO_TRIBUT", {37,  0,  78,  0}, Sim,    true,  "debt"},
    {"INSCRICAO_DIV_ATIVA_TRIBUT",     "INSCRICAO_DIV_ATIVA_TRIBUT",     {38,  0,  79,  0}, Sim,    true,  "debt"},
    {"INSCRICAO_RESTO_PAGAR",          "Inscricao_Resto_Pagar",          {39,  0,  80,  0}, Sim,    true,  "remainders"},
    {"INVENTARIO_BENS_MOVEIS",         "",                               { 0,  0,  81,  0}, Nao,    false, ""},
    {"ITEM_COMODATO_BENS_IMOVEIS",     "Item_Comodato_Bens_Imoveis",     {40,  0,  82,  0}, Sim,    true,  "assets"},
    {"ITEM_COMODATO_BENS_MOVEIS",      "ITEM_COMODATO_BENS_MOVEIS",      {41,  0,  83,  0}, Sim,    true,  "assets"},
    {"ITEM_DEPRECIACAO_BENS_IMOVEIS",  "Item_Depreciacao_Bens_Imoveis",  { 0,  0,  84,  0}, Sim,    true,  "revaluation"},
    {"ITEM_DEPRECIACAO_BENS_MOVEIS",   "Item_Depreciacao_Bens_Moveis",   { 0,  0,  85,  0}, Sim,    true,  "revaluation"},
    {"ITEM_LIQUIDACAO_EMPENHO",        "Item_Liquidacao_Empenho",        { 0,  0,  86,  0}, Sim,    true,  "commitments"},
    {"ITEM_PROC_LICIT",                "Item_Proc_Licit",                { 0,  0,   0, 22}, Sim,    true,  "procurement"},
    {"ITEM_REAVALIACAO_BENS_IMOVEIS",  "Item_Reavaliacao_Bens_Imoveis",  { 0,  0,  87,  0}, Sim,    true,  "revaluation"},
    {"ITEM_REAVALIACAO_BENS_MOVEIS",   "Item_Reavaliacao_Bens_Moveis",   { 0,  0,  88,  0}, Sim,    true,  "revaluation"},
    {"ITEM_RESTO_PAGAR_NAO_PROCESSADO","Item_Resto_Pagar_Nao_Processado",{ 0,  0,  89,  0}, Sim,    true,  "remainders"},
    {"JUSTIFICATIVA_NAO_ENVIO_DOC",    "JUSTIFICATIVA_NAO_ENVIO_DOC",    {56, 24, 181, 45}, Sim,    true,  "manual"},
    {"LANCAMENTO_CONTABIL_DIARIO_TCE", "LANCAMENTO_CONTABIL_DIARIO_TCE", { 0,  0,  90,  0}, Sim,    true,  "ledger"},
    {"LDO",                            "LDO",                            { 0,  5,  91,  0}, Sim,    true,  "planning"},
    {"LDO_AMF_COMPENSACAO",            "LDO_AMF_COMPENSACAO",            { 0,  6,   0,  0}, Sim,    true,  "amendments"},
    {"LDO_AMF_META_FISCAL",            "LDO_AMF_META_FISCAL",            { 0,  7,   0,  0}, Sim,    true,  "amendments"},
    {"LDO_AMF_RENUNCIA_REC_AUMEN_DES", "LDO_AMF_RENUNCIA_REC_AUMEN_DES", { 0,  8,   0,  0}, Sim,    true,  "amendments"},
    {"LDO_ARF_PASSIVO_RISCOS",         "LDO_ARF_PASSIVO_RISCOS",         { 0,  9,   0,  0}, Sim,    true,  "manual"},
    {"LEI",                            "Lei",                            {42, 10,  92,  0}, Sim,    true,  "planning"},
    {"LEI_ALTERACAO_PCCS",             "Lei_Alteracao_PCCS",             {43,  0,  93,  0}, Sim,    true,  "manual"},
    {"LEI_ALTERADA",                   "Lei_Altera",                     {44, 11,  94,  0}, Sim,    true,  "planning"},
    {"LIQUIDACAO_EMPENHO",             "Liquidacao_Empenho",             { 0,  0,  95,  0}, Sim,    true,  "commitments"},
    {"LIQUIDACAO_EMPENHO_FONTE_REC",   "Liquidacao_Empenho_Fonte_Rec",   { 0,  0,  96,  0}, Sim,    true,  "commitments"},
    {"LOA",                            "LOA",                            { 0, 12,  97,  0}, Sim,    true,  "planning"},
    {"LRF_AUDIENCIA_PUBLICA",          "LRF_AUDIENCIA_PUBLICA",          { 0,  0,  98,  0}, Sim,    true,  "manual"},
    {"LRF_CRONOGRAMA_DESEMBOLSO",      "LRF_Cronograma_Desembolso",      { 0,  0,  99,  0}, Sim,    true,  "amendments"},
    {"LRF_ESTIMATIVA_IMPACTO",         "Lrf_Estimativa_Impacto",         { 0, 13, 100,  0}, Sim,    true,  "manual"},
    {"LRF_META_ARRECADACAO",           "LRF_Meta_Arrecadacao",           { 0,  0, 101,  0}, Sim,    true,  "amendments"},
    {"LRF_PUBLICACAO_ANEXOS",          "LRF_PUBLICACAO_ANEXOS",          { 0,  0, 102,  0}, Sim,    true,  "manual"},
    {"MEMBRO_COMISSAO_PROC_LICIT",     "Membro_Comissao_Proc_Licit",     { 0,  0,   0, 23}, Sim,    true,  "bids"},
    {"MEMBRO_COMISSAO_REAVALIAC_BENS", "Membro_Comissao_Reavaliac_Bens", { 0,  0, 104,  0}, Sim,    true,  "revaluation"},
    {"MEMBRO_COM_INV_BENS_MOVEIS",     "",                               { 0,  0, 103,  0}, Nao,    false, ""},
    {"MEMBRO_CONSELHO_MUNICIPAL",      "Membro_Conselho_Municipal",      {45,  0, 105,  0}, Sim,    true,  "manual"},
    {"MEMBRO_INVENTARIO_BENS_MOVEIS",  "",                               { 0,  0, 106,  0}, Nao,    false, ""},
    {"MOVIMENTO_BANCO",                "Movimento_Banco",                {46,  0, 107,  0}, Sim,    true,  "treasury"},
    {"MOVIMENTO_CAIXA",                "Movimento_Caixa",                {47,  0, 108,  0}, Sim,    true,  "treasury"},
    {"MOVIMENTO_CONTA_CONTABIL_TCEMT", "Movimento_Conta_Contabil_TCEMT", {48, 14, 109,  0}, Sim,    true,  "ledger"},
    {"MOVIMENTO_DIVIDA_PUBLICA",       "Movimento_Divida_Publica",       { 0,  0, 110,  0}, Sim,    true,  "debt"},
    {"MOVIMENTO_MATERIAL",             "Movimento_Material",             {49,  0, 111,  0}, Sim,    true,  "materials"},
    {"MOVIMENTO_MATERIAL_REQUISICAO",  "Movimento_Material_Requisicao",  { 0,  0, 112,  0}, Sim,    true,  "materials"},
    {"MOVIMENTO_RESTO_PAGAR",          "Movimento_Resto_Pagar",          { 0,  0, 113,  0}, Sim,    true,  "remainders"},
    {"NOTA_EXPLICATIVA",               "",                               { 0,  0, 114,  0}, Nao,    false, ""},
    {"NOTA_FISCAL",                    "Nota_Fiscal",                    { 0,  0, 115,  0}, Sim,    true,  "commitments"},
    {"OBRA",                           "",                               { 0,  0, 116,  0}, Vetado, false, ""},
    {"OBRA_ENGENHEIRO_FIM",            "",                               { 0,  0, 117,  0}, Vetado, false, ""},
    {"OBRA_ENGENHEIRO_INICIO",         "",                               { 0,  0, 118,  0}, Vetado, false, ""},
    {"OBRA_HISTORICO",                 "",                               { 0,  0, 119,  0}, Vetado, false, ""},
    {"OBRA_ITEM",                      "",                               { 0,  0, 120,  0}, Vetado, false, ""},
    {"OBRA_MEDICAO",                   "",                               { 0,  0, 121,  0}, Vetado, false, ""},
    {"OBRA_MEDICAO_ITEM",              "",                               { 0,  0, 122,  0}, Vetado, false, ""},
    {"OBRA_MEDICAO_LIQUIDACAO",        "",                               { 0,  0, 123,  0}, Vetado, false, ""},
    {"OBRA_PLANILHA",                  "",                               { 0,  0, 124,  0}, Vetado, false, ""},
    {"OBRA_PLANILHA_ITEM",             "",                               { 0,  0, 125,  0}, Vetado, false, ""},
    {"ORGAO",                          "Orgao",                          {50, 15, 126,  0}, Sim,    true,  "registry"},
    {"ORGAO_TIPO",                     "Orgao_Tipo",                     { 0, 16, 127,  0}, Sim,    true,  "registry"},
    {"PAGAMENTO_EMPENHO",              "Pagamento_Empenho",              { 0,  0, 128,  0}, Sim,    true,  "payments"},
    {"PAGAMENTO_EMPENHO_DOCUMENTO",    "Pagamento_Empenho_Documento",    { 0,  0, 129,  0}, Sim,    true,  "payments"},
    {"PAGAMENTO_EMPENHO_LIQUIDACAO",   "Pagamento_Empenho_Liquidacao",   { 0,  0, 130,  0}, Sim,    true,  "payments"},
    {"PARALISACAO_RESCISAO_CONTRATO",  "",                               { 0,  0, 131,  0}, Nao,    false, ""},
    {"PARTICIPACAO_PROC_LICIT_ITEM",   "Participacao_Proc_Licit_Item",   { 0,  0,   0, 24}, Sim,    true,  "bids"},
    {"PARTICIPACAO_PROC_LICIT_LOTE",   "PARTICIPACAO_PROC_LICIT_LOTE",   { 0,  0,   0, 25}, Sim,    true,  "bids"},
    {"PARTICIPANTE_CONVENIO",          "Participante_Convenio",          {51,  0, 132,  0}, Sim,    true,  "covenants"},
    {"PARTICIPANTE_CONVENIO_CERTIDAO", "PARTICIPANTE_CONVENIO_CERTIDAO", {52,  0, 133,  0}, Sim,    true,  "covenants"},
    {"PARTICIPANTE_PROC_LICIT",        "Participante_Proc_Licit",        { 0,  0,   0, 26}, Sim,    true,  "bids"},
    {"PARTICIPANTE_PROC_LICIT_CERTID", "Participante_Proc_Licit_Certid", { 0,  0,   0, 27}, Sim,    true,  "bids"},
    {"PPA",                            "PPA",                            { 0, 17, 134,  0}, Sim,    true,  "planning"},
    {"PRESTACAO_CONTAS_ADIANTAMENTO",  "Prestacao_Contas_Adiantamento",  { 0,  0, 136,  0}, Sim,    true,  "advances"},
    {"PRESTACAO_CONTAS_ADIANT_DOC",    "PRESTACAO_CONTAS_ADIANT_DOC",    { 0,  0, 135,  0}, Sim,    true,  "advances"},
    {"PRESTACAO_CONTAS_CONVENIO",      "PRESTACAO_CONTAS_CONVENIO",      { 0,  0, 137,  0}, Sim,    true,  "covenants"},
    {"PRESTACAO_CONTAS_DIARIA",        "",                               { 0,  0, 138,  0}, Nao,    false, ""},
    {"PREVIDENCIA_BENEFICIO",          "Previdencia_Beneficio",          { 0,  0, 139,  0}, Sim,    true,  "manual"},
    {"PREVIDENCIA_CONTRIBUICAO",       "Previdencia_Contribuicao",       { 0,  0, 140,  0}, Sim,    true,  "manual"},
    {"PREVIDENCIA_FOLHA_SEGURADO",     "Previdencia_Folha_Segurado",     { 0,  0, 141,  0}, Sim,    true,  "manual"},
    {"PREVIDENCIA_ORIGEM_RECURSO",     "Previdencia_Origem_Recurso",     { 0,  0, 142,  0}, Sim,    true,  "manual"},
    {"PREVIDENCIA_SEGURADO_CONTRIB",   "",                               { 0,  0, 143,  0}, Nao,    false, ""},
    {"PREVISAO_RECEITA",               "Previsao_Receita",               { 0, 18, 144,  0}, Sim,    true,  "planning"},
    {"PROCESSO_LICITATORIO",           "Processo_Licitatorio",           { 0,  0,   0, 40}, Sim,    true,  "procurement"},
    {"PROCESSO_LICITATORIO_DOCUMENTO", "PROCESSO_LICITATORIO_DOCUMENTO", { 0,  0,   0, 41}, Sim,    true,  "procurement"},
    {"PROCESSO_LICITATORIO_DOTACAO",   "Processo_Licitatorio_Dotacao",   { 0,  0,   0, 42}, Sim,    true,  "procurement"},
    {"PROCESSO_LICITATORIO_SITUACAO",  "Processo_Licitatorio_Situacao",  { 0,  0,   0, 43}, Sim,    true,  "procurement"},
    {"PROC_BENEFICIO_CERTIDAO",        "",                               { 0,  0,   0, 35}, Nao,    false, ""},
    {"PROC_BENEFICIO_PESSOA",          "",                               { 0,  0,   0, 36}, Nao,    false, ""},
    {"PROC_BENEFICIO_PREVIDENCIARIO",  "",                               { 0,  0,   0, 37}, Nao,    false, ""},
    {"PROC_BENEF_DESCONTO_TEMPO",      "",                               { 0,  0,   0, 28}, Nao,    false, ""},
    {"PROC_BENEF_MEDIA_CONTRIBUTIVA",  "",                               { 0,  0,   0, 29}, Nao,    false, ""},
    {"PROC_BENEF_PERIODO",             "",                               { 0,  0,   0, 30}, Nao,    false, ""},
    {"PROC_BENEF_PESSOA_REPRESENTADO", "",                               { 0,  0,   0, 31}, Nao,    false, ""},
    {"PROC_BENEF_PREVID_DOCUMENTO",    "",                               { 0,  0,   0, 32}, Nao,    false, ""},
    {"PROC_BENEF_REMUNERAC_PROVENTO",  "",                               { 0,  0,   0, 33}, Nao,    false, ""},
    {"PROC_BENEF_VIDA_FUNCIONAL",      "",                               { 0,  0,   0, 34}, Nao,    false, ""},
    {"PROC_LICIT_ABERTURA_RETIFIC",    "Proc_Licit_Abertura_Retific",    { 0,  0,   0, 38}, Sim,    true,  "procurement"},
    {"PROC_LICIT_LOTE",                "PROC_LICIT_LOTE",                { 0,  0,   0, 39}, Sim,    true,  "procurement"},
    {"PRODUTO_UNIDADE_MEDIDA",         "Produto_Unidade_Medida",         { 0, 19, 145,  0}, Sim,    true,  "registry"},
    {"PROGRAMA",                       "Programa",                       { 0, 20, 146,  0}, Sim,    true,  "registry"},
    {"PROJETO_ATIVIDADE",              "Projeto_Atividade",              { 0, 21, 147,  0}, Sim,    true,  "registry"},
    {"PUBLICACAO_ATO_PESSOAL",         "",                               { 0,  0, 148,  0}, Nao,    false, ""},
    {"PUBLICACAO_CONTRATO",            "Publicacao_Contrato",            { 0,  0, 149,  0}, Sim,    true,  "contracts"},
    {"PUBLICACAO_CONTRATO_PESSOAL",    "",                               { 0,  0, 150,  0}, Nao,    false, ""},
    {"PUBLICACAO_CONVENIO",            "Publicacao_Convenio",            { 0,  0, 151,  0}, Sim,    true,  "covenants"},
    {"PUBLICACAO_PROC_LICIT",          "",                               { 0,  0,   0, 44}, Vetado, false, ""},
    {"REAVALIACAO_BENS",               "Reavaliacao_Bens",               { 0,  0, 152,  0}, Sim,    true,  "revaluation"},
    {"RECEITA_ARRECADADA_BCO",         "Receita_Arrecadada_Bco",         { 0,  0, 153,  0}, Sim,    true,  "revenue"},
    {"RECEITA_ARRECADADA_OUTROS",      "Receita_Arrecadada_Outros",      { 0,  0, 154,  0}, Sim,    true,  "revenue"},
    {"RECEITA_RESSARCIMENTO",          "",                               { 0,  0, 155,  0}, Nao,    false, ""},
    {"RECIBO_PAGTO",                   "",                               { 0,  0, 156,  0}, Nao,    false, ""},
    {"RECIBO_PAGTO_EVENTUAL",          "Recibo_Pagto_Eventual",          { 0,  0, 157,  0}, Sim,    true,  "advances"},
    {"REMUNERACAO_RESPONSAVEL",        "Remuneracao_Responsavel",        {53,  0, 158,  0}, Sim,    true,  "manual"},
    {"RENUNCIA_RECEITA",               "",                               { 0,  0, 159,  0}, Nao,    false, ""},
    {"RESCISAO_CONTRATO_PTEMPORARIO",  "",                               { 0,  0, 160,  0}, Nao,    false, ""},
    {"RESCISAO_CONVENIO",              "",                               { 0,  0, 161,  0}, Nao,    false, ""},
    {"RESPONSAVEL",                    "Responsavel",                    { 0,  0, 162,  0}, Sim,    true,  "manual"},
    {"RESPONSAVEL_DECLARACAO_BEM",     "Responsavel_Declaracao_Bem",     { 0,  0, 163,  0}, Sim,    true,  "manual"},
    {"RESPONSAVEL_PERIODO_ATIVIDADE",  "Responsavel_Periodo_Atividade",  { 0,  0, 164,  0}, Sim,    true,  "manual"},
    {"RESPONSAVEL_SALDO_DIVIDA",       "Responsavel_Saldo_Divida",       { 0,  0, 165,  0}, Sim,    true,  "manual"},
    {"RETORNO_PESSOAL_CEDIDO",         "",                               { 0,  0, 166,  0}, Nao,    false, ""},
    {"RETORNO_PESSOAL_RECEBIDO",       "",                               { 0,  0, 167,  0}, Nao,    false, ""},
    {"REUNIAO_CONSELHO_MUNICIPAL",     "Reuniao_Conselho_Municipal",     { 0,  0, 168,  0}, Sim,    true,  "manual"},
    {"SEGURO_OBRIGATORIO_VEICULO",     "SEGURO_OBRIGATORIO_VEICULO",     { 0,  0, 169,  0}, Sim,    true,  "materials"},
    {"SOLICITACAO",                    "Solicitacao",                    { 0,  0, 170,  0}, Sim,    true,  "advances"},
    {"TITULO",                         "",                               { 0,  0, 171,  0}, Nao,    false, ""},
    {"TOMADA_CONTAS_ESPECIAL_FIM",     "",                               { 0,  0, 172,  0}, Nao,    false, ""},
    {"TOMADA_CONTAS_ESPECIAL_INICIO",  "",                               { 0,  0, 173,  0}, Nao,    false, ""},
    {"TRANSFERENCIA_BANCARIA",         "Transferencia_Bancaria",         { 0,  0, 174,  0}, Sim,    true,  "treasury"},
    {"TRANSFERENCIA_FINANCEIRA_PRVST", "Transferencia_Financeira_Prvst", { 0, 22,   0,  0}, Sim,    true,  "treasury"},
    {"TRANSFERENCIA_FINANCEIRA_RLZD",  "Transferencia_Financeira_Rlzd",  { 0,  0, 175,  0}, Sim,    true,  "treasury"},
    {"UG_DESPESA",                     "UG_Despesa",                     { 0,  0, 176,  0}, Sim,    true,  "registry"},
    {"UG_RECEITA",                     "UG_Receita",                     { 0,  0, 177,  0}, Sim,    true,  "registry"},
    {"UNIDADE_ORCAMENTARIA",           "Unidade_Orcamentaria",           {54, 23, 179,  0}, Sim,    true,  "registry"},
    {"USO_MENSAL_VEICULO",             "Uso_Mensal_Veiculo",             { 0,  0, 178,  0}, Sim,    true,  "materials"},
    {"VEICULO",                        "Veiculo",                        {55,  0, 180,  0}, Sim,    true,  "materials"},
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

std::vector<const ArquivoCatalogo *> arquivosDoTipo(TipoRemessa tipo) {
    std::vector<const ArquivoCatalogo *> arquivos;
    for (const ArquivoCatalogo &a : catalogo())
        if (posicao(a, tipo) > 0)
            arquivos.push_back(&a);
    std::sort(arquivos.begin(), arquivos.end(),
              [tipo](const ArquivoCatalogo *x, const ArquivoCatalogo *y) {
                  return posicao(*x, tipo) < posicao(*y, tipo);
              });
    return arquivos;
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
    return arquivo.posicao[static_cast<int>(tipo)];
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
