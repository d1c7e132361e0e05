#include "Materiais.h"

#include "Funcoes.h"
#include "RegrasValor.h"

#include <limits>
#include <stdexcept>

namespace qorb {

using namespace regras;

namespace {
// The checks of this source, with their codes (RegrasLog.h).
const Regra kSeguroObrigatorioVeiculo01{
    "SEGURO_OBRIGATORIO_VEICULO", 1, "Data de pagamento do Seguro Obrigatório não foi Informado"};
const Regra kSeguroObrigatorioVeiculo02{
    "SEGURO_OBRIGATORIO_VEICULO", 2, "Valor de pagamento do Seguro Obrigatório não foi Informado"};
const Regra kVeiculo01{"VEICULO", 1, "Tipo do Veículo não Informado"};
} // namespace

// ---------------------------------------------------------------- MOVIMENTO_MATERIAL

namespace {
// Carga Inicial: the opening stock (requisitions numbered 00000) of every entity, entries (05)
// valued by VATO1 and issues (06) by VATO2; organ and unit fall back on the item's cost centre.
constexpr char
    kMovimentoMaterialCarga[] =
        R"sql(SELECT DESDIS.EMPRESA, COALESCE(DESDIS.ORGAO, CENTROCUSTO.ORGAO) AS ORG_CODIGO, COALESCE(DESDIS.UNIDADE, CENTROCUSTO.UNIDADE) AS UNOR_CODIGO, COALESCE(FCADPED.ELEMENTO,'99') AS ELDE_CODIGO, COALESCE(FCADPED.DESDOBRO, '00') AS SELDE_CODIGO,   COALESCE(Substring(FCADPED.BALCO_TCE from 10 for 2), '00') AS DELDE_CODIGO, REQUI.DATAE AS MVMAT_DATA, CAST('05' AS VARCHAR(2)) AS MVMAT_TIPO,  '00' AS MVMAT_QUANTIDADE, '00' AS MVMAT_UNIDADEMEDIDA, SUM(ICADREQ.VATO1) AS MVMAT_VALORTOTAL FROM ICADREQ INNER JOIN REQUI   ON REQUI.REQUI    = ICADREQ.REQUI LEFT  JOIN FCADPED ON FCADPED.NUMPED = REQUI.NUMPED LEFT  JOIN DESDIS  ON DESDIS.FICHA   = FCADPED.FICHA LEFT JOIN CENTROCUSTO ON CENTROCUSTO.codccusto = ICADREQ.codccusto LEFT JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = CADEST.UNID1 WHERE REQUI.NUM = '00000' GROUP BY DESDIS.EMPRESA, COALESCE(DESDIS.ORGAO, CENTROCUSTO.ORGAO), COALESCE(DESDIS.UNIDADE, CENTROCUSTO.UNIDADE), COALESCE(FCADPED.ELEMENTO,'99'), COALESCE(FCADPED.DESDOBRO, '00'), COALESCE(Substring(FCADPED.BALCO_TCE from 10 for 2), '00'), REQUI.DATAE UNION ALL SELECT DESDIS.EMPRESA, COALESCE(DESDIS.ORGAO, CENTROCUSTO.ORGAO) AS ORG_CODIGO, COALESCE(DESDIS.UNIDADE, CENTROCUSTO.UNIDADE) AS UNOR_CODIGO, COALESCE(FCADPED.ELEMENTO, '99') AS ELDE_CODIGO,COALESCE(FCADPED.DESDOBRO, '00') AS SELDE_CODIGO,   COALESCE(Substring(FCADPED.BALCO_TCE from 10 for 2), '00') AS DELDE_CODIGO, REQUI.DATAE AS MVMAT_DATA, CAST('05' AS VARCHAR(2)) AS MVMAT_TIPO,  '00' AS MVMAT_QUANTIDADE, '00' AS MVMAT_UNIDADEMEDIDA, SUM(ICADREQ.VATO2) AS MVMAT_VALORTOTAL FROM ICADREQ INNER JOIN REQUI   ON REQUI.REQUI    = ICADREQ.REQUI LEFT  JOIN FCADPED ON FCADPED.NUMPED = REQUI.NUMPED LEFT  JOIN DESDIS  ON DESDIS.FICHA   = FCADPED.FICHA LEFT JOIN CENTROCUSTO ON CENTROCUSTO.codccusto = ICADREQ.codccusto LEFT JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = CADEST.UNID1 WHERE REQUI.NUM = '00000' GROUP BY DESDIS.EMPRESA, COALESCE(DESDIS.ORGAO, CENTROCUSTO.ORGAO), COALESCE(DESDIS.UNIDADE, CENTROCUSTO.UNIDADE), COALESCE(FCADPED.ELEMENTO,'99'), COALESCE(FCADPED.DESDOBRO, '00'), COALESCE(Substring(FCADPED.BALCO_TCE from 10 for 2), '00'), REQUI.DATAE )sql";
// Mensal: requisitions of the month, entries (03) and issues (06), by expense element.
constexpr char kMovimentoMaterialMensal[] =
    R"sql(SELECT DESDIS.EMPRESA, DESDIS.ORGAO AS ORG_CODIGO, DESDIS.UNIDADE AS UNOR_CODIGO, FCADPED.ELEMENTO AS ELDE_CODIGO, FCADPED.DESDOBRO AS SELDE_CODIGO,   COALESCE(Substring(FCADPED.BALCO_TCE from 10 for 2), '00') AS DELDE_CODIGO, REQUI.DATAE AS MVMAT_DATA, CAST('03' AS VARCHAR(2)) AS MVMAT_TIPO,  '00' AS MVMAT_QUANTIDADE, '00' AS MVMAT_UNIDADEMEDIDA, SUM(ICADREQ.VATO1) AS MVMAT_VALORTOTAL FROM ICADREQ INNER JOIN REQUI   ON REQUI.REQUI    = ICADREQ.REQUI LEFT  JOIN FCADPED ON FCADPED.NUMPED = REQUI.NUMPED LEFT  JOIN DESDIS  ON DESDIS.FICHA   = FCADPED.FICHA LEFT JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = CADEST.UNID1 WHERE REQUI.NUM > 0 AND EXTRACT(MONTH FROM REQUI.DATAE) =  '{Mes}' AND EXTRACT(YEAR FROM REQUI.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY DESDIS.EMPRESA, DESDIS.ORGAO, DESDIS.UNIDADE, FCADPED.ELEMENTO, FCADPED.DESDOBRO, FCADPED.BALCO_TCE, REQUI.DATAE UNION ALL SELECT DESDIS.EMPRESA, DESDIS.ORGAO AS ORG_CODIGO, DESDIS.UNIDADE AS UNOR_CODIGO, FCADPED.ELEMENTO AS ELDE_CODIGO,FCADPED.DESDOBRO AS SELDE_CODIGO,   COALESCE(Substring(FCADPED.BALCO_TCE from 10 for 2), '00') AS DELDE_CODIGO, REQUI.DATAE AS MVMAT_DATA, CAST('06' AS VARCHAR(2)) AS MVMAT_TIPO,  '00' AS MVMAT_QUANTIDADE, '00' AS MVMAT_UNIDADEMEDIDA, SUM(ICADREQ.VATO2) AS MVMAT_VALORTOTAL FROM ICADREQ INNER JOIN REQUI   ON REQUI.REQUI    = ICADREQ.REQUI LEFT  JOIN FCADPED ON FCADPED.NUMPED = REQUI.NUMPED LEFT  JOIN DESDIS  ON DESDIS.FICHA   = FCADPED.FICHA LEFT JOIN CADEST ON CADEST.CADPRO = ICADREQ.CADPRO LEFT JOIN CADUNIMEDIDA ON CADUNIMEDIDA.SIGLA = CADEST.UNID1 WHERE REQUI.NUM > 0 AND EXTRACT(MONTH FROM REQUI.DATAE) =  '{Mes}' AND EXTRACT(YEAR FROM REQUI.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY DESDIS.EMPRESA, DESDIS.ORGAO, DESDIS.UNIDADE, FCADPED.ELEMENTO, FCADPED.DESDOBRO, FCADPED.BALCO_TCE, REQUI.DATAE )sql";
} // namespace

void MOVIMENTO_MATERIAL(UAplic &a) {
    // The opening stock is read for every entity; the month's movements for the selected one.
    const bool filtro = mensal(a);
    const QString sql =
        sqlDoTipo(a, {.cargaInicial = kMovimentoMaterialCarga, .mensal = kMovimentoMaterialMensal});
    gerarArquivo(a, "MOVIMENTO_MATERIAL", sql, filtro, [](UAplic &a, RecordDataset &ds) {
        const QString unidade = a.campo("UNOR_CODIGO");
        const QString detalhe = S(a.campo("DELDE_CODIGO"), 2);
        // Only a detailed element carries quantity and unit; the others take the unit "99".
        const bool detalhado = detalhe != QLatin1String("00");
        gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                    {"UNOR_Codigo", unidade.isEmpty() ? QString() : S(Z(unidade, 3), 3)},
                    {"ELDE_Codigo", S(a.campo("ELDE_CODIGO"), 2)},
                    {"SELDE_Codigo", S(a.campo("SELDE_CODIGO"), 2)},
                    {"DELDE_Codigo", detalhe},
                    {"MVMAT_Data", D(a.campo("MVMAT_DATA"))},
                    {"MVMAT_Tipo", S(a.campo("MVMAT_TIPO"), 2)},
                    {"MVMAT_Quantidade", detalhado ? V(a.campo("MVMAT_QUANTIDADE")) : QString()},
                    {"MVMAT_UnidadeMedida",
                     detalhado ? S(Z(a.campo("MVMAT_UNIDADEMEDIDA"), 2), 2) : QStringLiteral("99")},
                    {"MVMAT_ValorTotal", V(a.campo("MVMAT_VALORTOTAL"))}});
    });
}

// ---------------------------------------------------------------- MOVIMENTO_MATERIAL_REQUISICAO

namespace {
// Items issued in the month, per requisition and vehicle plate.
constexpr char kMovimentoRequisicao[] =
    R"sql(SELECT   DESDIS.EMPRESA,   DESDIS.ORGAO AS ORG_CODIGO,   DESDIS.UNIDADE AS UNOR_CODIGO,   DESDIS.ELEMENTO AS ELDE_CODIGO,   DESDIS.DESDOBRO AS SELDE_CODIGO,   '00' AS DELDE_CODIGO,   REQUI.DATAE AS MVMAT_DATA,   CAST('06' AS VARCHAR(2)) AS MVMAT_TIPO,   SUM(ICADREQ.QUAN2) AS MVMAT_QUANTIDADE,   REQUI.REQUI AS MVMAT_NUMREQUISICAO,   SUM(ICADREQ.VATO2) AS MVMAT_VALOR,   ICADREQ.PLACA AS VEIC_IDENTIFICACAO FROM   ICADREQ   INNER JOIN REQUI   ON REQUI.REQUI    = ICADREQ.REQUI   LEFT  JOIN FCADPED ON FCADPED.NUMPED = REQUI.NUMPED   LEFT  JOIN DESDIS  ON DESDIS.FICHA   = FCADPED.FICHA WHERE   ICADREQ.QUAN2 > 0   AND EXTRACT(MONTH FROM REQUI.DATAE) = '{Mes}'   AND EXTRACT(YEAR FROM REQUI.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI) GROUP BY DESDIS.EMPRESA, DESDIS.ORGAO, DESDIS.UNIDADE, DESDIS.ELEMENTO, DESDIS.DESDOBRO,REQUI.DATAE,   REQUI.REQUI, ICADREQ.PLACA)sql";
} // namespace

void MOVIMENTO_MATERIAL_REQUISICAO(UAplic &a) {
    gerarArquivo(a, "MOVIMENTO_MATERIAL_REQUISICAO", sqlDoTipo(a, {.mensal = kMovimentoRequisicao}),
                 true, [](UAplic &a, RecordDataset &ds) {
                     gravar(ds, {{"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                                 {"UNOR_Codigo", S(Z(a.campo("UNOR_CODIGO"), 3), 3)},
                                 {"ELDE_Codigo", S(a.campo("ELDE_CODIGO"), 2)},
                                 {"SELDE_Codigo", S(a.campo("SELDE_CODIGO"), 2)},
                                 {"DELDE_Codigo", QStringLiteral("00")},
                                 {"MVMAT_Data", D(a.campo("MVMAT_DATA"))},
                                 {"MVMAT_Tipo", QStringLiteral("06")},
                                 {"MVMAT_NumRequisicao", S(a.campo("MVMAT_NUMREQUISICAO"), 10)},
                                 {"MVMAT_Valor", V(a.campo("MVMAT_VALOR"))},
                                 {"VEIC_Identificacao", S(a.campo("VEIC_IDENTIFICACAO"), 30)}});
                 });
}

// ---------------------------------------------------------------- ALMOXARIFADO

namespace {
// The store balance: the net of the store account's postings (1 January of the exercise in a
// Carga Inicial run, the month's in a Mensal run), of the entity or of every entity (0).
constexpr char kAlmoxarifado[] =
    R"sql(SELECT   COALESCE(SUM(DEBIT) - SUM(CREDI),0) AS SALDO FROM   CONDIA_TCE WHERE   BALCO LIKE '12121%' )sql";
} // namespace

void ALMOXARIFADO(UAplic &a) {
    QString filtro;
    // The entity code is the run's own integer text, never database text.
    if (a.Entidade() != QLatin1String("0"))
        filtro = " AND UG = '" + QString::number(a.Entidade().toInt()) + "' ";
    if (mensal(a))
        filtro += " AND EXTRACT(MONTH FROM DATAE) = '" + QString::number(a.Mes().toInt()) +
                  "' AND EXTRACT(YEAR FROM DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)";
    else if (cargaInicial(a))
        filtro += " AND DATAE = '01.01.{Ano}' ";
    else
        doTipo(a, {}); // raises: no other type produces the file
    const QString sql = preencher(a, QString::fromUtf8(kAlmoxarifado) + filtro);
    gerarArquivo(a, "ALMOXARIFADO", sql, false, [](UAplic &a, RecordDataset &ds) {
        gravar(ds, {{"ALMO_Exercicio", a.Ano()},
                    {"ALMO_MesReferencia", a.Mes()},
                    {"ALMO_Saldo", V(a.campo("SALDO"))}});
    });
}

// ---------------------------------------------------------------- VEICULO

namespace {
// Vehicles whose asset was acquired before the exercise (hour-meter "1"/"2") or in the month
// (hour-meter "S"/"N").
constexpr char kVeiculoCarga[] =
    R"sql(select   d.empresa_des as empresa,   a.placa as veic_identificacao,   d.ORGAO_des AS ORG_CODIGO,   d.UNIDADE_des AS UNOR_CODIGO,   case when a.combustivel = 'A' then '1'     when a.combustivel = 'D' then '2'     when a.combustivel = 'G' then '3'     when a.combustivel = 'F' then '4'   end as veic_tipocombustivel,   a.modelo as veic_caracteristica,   a.ano as VEIC_anoFabricacao,   a.renavam as veic_renavam,   case     when a.horimetro = 'S' then '1'     else '2'   end as veic_possuiodometro,   a.consmax as veic_consumomedio,   b.codigo_gru_pat||b.chapa_pat as mov_numrp,   b.lei_pat as LEI_numero,   cast(1 as integer) as VEIC_Propriedade,   case     when a.codigo_tipo_vei = '1' then '1'     when a.codigo_tipo_vei = '2' then '3'     when a.codigo_tipo_vei = '3' then '7'     when a.codigo_tipo_vei = '4' then '6'     when a.codigo_tipo_vei = '5' then '2'     when a.codigo_tipo_vei = '6' then '8'     when a.codigo_tipo_vei = '7' then '4'     else null   end as VEIC_tipo from   veiculo a   inner join pt_cadpat b on b.codigo_pat = a.codigo_bem_par   INNER JOIN PT_CADPATS C ON C.codigo_set = b.codigo_set_pat   INNER JOIN PT_CADPATD D ON D.codigo_des = C.codigo_des_set where   extract(year from b.datae_pat) < (select cadcli.mexer from cadcli) )sql";
constexpr char kVeiculoMensal[] =
    R"sql(select   d.empresa_des as empresa,   a.placa as veic_identificacao,   d.ORGAO_des AS ORG_CODIGO,   d.UNIDADE_des AS UNOR_CODIGO,   case     when a.combustivel = 'A' then '1'     when a.combustivel = 'D' then '2'     when a.combustivel = 'G' then '3'     when a.combustivel = 'F' then '4'   end as veic_tipocombustivel,   a.modelo as veic_caracteristica,   a.ano as VEIC_anoFabricacao,   a.renavam as veic_renavam,   case     when a.horimetro = 'S' then 'S'     else 'N'   end as veic_possuiodometro,   a.consmax as veic_consumomedio,   b.codigo_gru_pat||b.chapa_pat as mov_numrp,   b.lei_pat as LEI_numero,   cast(1 as integer) as VEIC_Propriedade,   case     when a.codigo_tipo_vei = '1' then '1'     when a.codigo_tipo_vei = '2' then '3'     when a.codigo_tipo_vei = '3' then '7'     when a.codigo_tipo_vei = '4' then '6'     when a.codigo_tipo_vei = '5' then '2'     when a.codigo_tipo_vei = '6' then '8'     when a.codigo_tipo_vei = '7' then '4'     else null   end as VEIC_tipo from   veiculo a   inner join pt_cadpat b on b.codigo_pat = a.codigo_bem_par   INNER JOIN PT_CADPATS C ON C.codigo_set = b.codigo_set_pat   INNER JOIN PT_CADPATD D ON D.codigo_des = C.codigo_des_set where   extract(month from b.datae_pat) = '{Mes}'   and extract(year from b.datae_pat) = (select cadcli.mexer from cadcli) )sql";

// ABC1234 -> ABC-1234; a plate of any other length gives empty text.
QString placaComHifen(const QString &placa) {
    return placa.size() == 7 ? placa.left(3) + QLatin1Char('-') + placa.mid(3, 4) : QString();
}
} // namespace

void VEICULO(UAplic &a) {
    gerarArquivo(
        a, "VEICULO", sqlDoTipo(a, {.cargaInicial = kVeiculoCarga, .mensal = kVeiculoMensal}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString placa = a.campo("VEIC_IDENTIFICACAO");
            const QString tipo = a.campo("VEIC_TIPO").trimmed();
            if (tipo.isEmpty())
                erro(a, kVeiculo01, "Tipo do Veículo não Informado (Veiculo:" + placa + ")",
                     QStringLiteral("Módulo Compras > Menu Frota > Cadastro de Veículos "));
            const QString unidade = a.campo("UNOR_CODIGO");
            gravar(ds, {{"VEIC_Identificacao", S(placa, 30)},
                        {"ORG_Codigo", S(a.campo("ORG_CODIGO"), 2)},
                        {"UNOR_Codigo", unidade.isEmpty() ? QString() : S("0" + unidade, 3)},
                        {"VEIC_TipoCombustivel", S(a.campo("VEIC_TIPOCOMBUSTIVEL"), 1)},
                        {"VEIC_Caracteristica", S(a.campo("VEIC_CARACTERISTICA"), 120)},
                        {"VEIC_AnoFabricacao", S(a.campo("VEIC_ANOFABRICACAO"), 4)},
                        {"VEIC_Placa", placaComHifen(placa)},
                        {"VEIC_Renavam", S(a.campo("VEIC_RENAVAM"), 10)},
                        {"VEIC_PossuiOdometro", S(a.campo("VEIC_POSSUIODOMETRO"), 1)},
                        {"VEIC_ConsumoMedio", V(a.campo("VEIC_CONSUMOMEDIO"))},
                        {"MOV_NumRP", S(Z(a.campo("MOV_NUMRP"), 20), 20)},
                        {"LEI_Numero", S(a.campo("LEI_NUMERO"), 10)},
                        {"VEIC_Propriedade", QStringLiteral("1")},
                        {"CG_Identificacao", QString()},
                        {"TVEIC_Codigo", tipo.isEmpty() ? QString() : I(tipo)}});
        });
}

// ---------------------------------------------------------------- USO_MENSAL_VEICULO

namespace {
// Trips of the month in the gate log: lowest departure and highest return odometer per vehicle.
constexpr char kUsoMensalVeiculo[] =
    R"sql(select distinct   g.empresa_des as empresa,   x.placa as veic_identificacao,   EXTRACT(MONTH FROM x.SAIDA) AS UMVEIC_MesReferencia,   case     when a.horimetro = 'S' then 'S'     else 'N'   end as veic_possuiodometro,   Min(x.kmini) as UMVEIC_OdomInicial,   Max(x.kmFim) as UMVEIC_OdomFinal,   0 as UMVEIC_HoraMaquina from   Portaria x   left join veiculo a on a.placa = x.placa   left join icadreq c on c.placa = x.placa   left join requi b on b.requi = c.requi   left join cadest d ON d.cadpro = c.cadpro   left join pt_cadpat e on e.codigo_pat = a.codigo_bem_par   left JOIN PT_CADPATS f ON f.codigo_set = e.codigo_set_pat   left JOIN PT_CADPATD g ON g.codigo_des = f.codigo_des_set where   extract(month from x.saida) = '{Mes}'   and extract(year from x.saida) = (select cadcli.mexer from cadcli)   and b.said = 'S'   and d.tipopro = 'C' Group by 1,2,3,4 order by 1,2,3 )sql";

// An odometer reading as a whole number: its digits only (Z(15)); one beyond the integer range
// of the court field ends the run.
qint64 leitura(const UAplic &a, const QString &texto) {
    const qint64 n = Z(texto, 15).toLongLong();
    if (n > std::numeric_limits<qint32>::max())
        throw std::runtime_error(("Leitura do odômetro fora do limite: " + texto + " (" +
                                  a.ArqXML() + ", registro " + QString::number(a.RecNo()) + ")")
                                     .toStdString());
    return n;
}
} // namespace

void USO_MENSAL_VEICULO(UAplic &a) {
    gerarArquivo(a, "USO_MENSAL_VEICULO", sqlDoTipo(a, {.mensal = kUsoMensalVeiculo}), true,
                 [](UAplic &a, RecordDataset &ds) {
                     QString km, inicial, final, horas;
                     if (a.campo("VEIC_POSSUIODOMETRO") == QLatin1String("S")) {
                         const qint64 i = leitura(a, a.campo("UMVEIC_ODOMINICIAL"));
                         const qint64 f = leitura(a, a.campo("UMVEIC_ODOMFINAL"));
                         km = QString::number(f - i);
                         inicial = QString::number(i);
                         final = QString::number(f);
                         horas = V(a.campo("UMVEIC_HORAMAQUINA"));
                     }
                     gravar(ds, {{"VEIC_Identificacao", S(a.campo("VEIC_IDENTIFICACAO"), 30)},
                                 {"UMVEIC_MesReferencia", S(a.campo("UMVEIC_MESREFERENCIA"), 2)},
                                 {"UMVEIC_KmRodado", km},
                                 {"UMVEIC_OdomInicial", inicial},
                                 {"UMVEIC_OdomFinal", final},
                                 {"UMVEIC_HoraMaquina", horas}});
                 });
}

// ---------------------------------------------------------------- SEGURO_OBRIGATORIO_VEICULO

namespace {
// The compulsory insurance of the vehicles whose asset was acquired in the month.
constexpr char kSeguroObrigatorio[] =
    R"sql(select   d.empresa_des as empresa,   a.placa as veic_identificacao,   a.DTPAGODPVAT AS VEIC_Data,   a.VRPAGODPVAT AS VEIC_Valor from   veiculo a   inner join pt_cadpat b on b.codigo_pat = a.codigo_bem_par   INNER JOIN PT_CADPATS C ON C.codigo_set = b.codigo_set_pat   INNER JOIN PT_CADPATD D ON D.codigo_des = C.codigo_des_set where   extract(month from b.datae_pat) = '{Mes}'   and extract(year from b.datae_pat) = (select cadcli.mexer from cadcli) )sql";
} // namespace

void SEGURO_OBRIGATORIO_VEICULO(UAplic &a) {
    gerarArquivo(
        a, "SEGURO_OBRIGATORIO_VEICULO", sqlDoTipo(a, {.mensal = kSeguroObrigatorio}), true,
        [](UAplic &a, RecordDataset &ds) {
            const QString placa = a.campo("VEIC_IDENTIFICACAO");
            const QString resolver =
                QStringLiteral("Módulo Compras > 06.Frota > 06.01 Cadastro de Veículos");
            if (vazio(a.campo("VEIC_DATA")))
                erro(a, kSeguroObrigatorioVeiculo01,
                     "Data de pagamento do Seguro Obrigatório não foi Informado (Veiculo Placa: " +
                         placa + ")",
                     resolver);
            if (vazio(a.campo("VEIC_VALOR")))
                erro(a, kSeguroObrigatorioVeiculo02,
                     "Valor de pagamento do Seguro Obrigatório não foi Informado (Veiculo Placa: " +
                         placa + ")",
                     resolver);
            gravar(ds, {{"VEIC_Identificacao", S(placa, 30)},
                        {"SGVEIC_Exercicio", S(a.Ano(), 4)},
                        {"SGVEIC_Data", D(a.campo("VEIC_DATA"))},
                        {"SGVEIC_Valor", V(a.campo("VEIC_VALOR"))}});
        });
}

// ---------------------------------------------------------------- registration

void registrarGeradoresMateriais(RegistroGeradores &r) {
    r.registrar("ALMOXARIFADO", ALMOXARIFADO);
    r.registrar("MOVIMENTO_MATERIAL", MOVIMENTO_MATERIAL);
    r.registrar("MOVIMENTO_MATERIAL_REQUISICAO", MOVIMENTO_MATERIAL_REQUISICAO);
    r.registrar("VEICULO", VEICULO);
    r.registrar("USO_MENSAL_VEICULO", USO_MENSAL_VEICULO);
    r.registrar("SEGURO_OBRIGATORIO_VEICULO", SEGURO_OBRIGATORIO_VEICULO);
}

} // namespace qorb
