// The law, fiscal-responsibility, bank, consortium and fiscal-risk windows.
#include "BaseDados.h"
#include "CamposJanela.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "JanelasManuais.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

#include <QDate>
#include <QFileInfo>

namespace qorb {
namespace janelas {
namespace {

// --- laws ----------------------------------------------------------------------------------

// The laws the accounting suite already knows, for "Importar".
const QString kSqlImportarLeis = QStringLiteral(
    "SELECT DISTINCT (SELECT CADCLI.EMPRESA FROM CADCLI) AS EMPRESA, CAST(A.LEI AS INTEGER) AS "
    "LEI_NUMERO, '3' AS ESFERA, '5' AS NATUREZA, CAST(COALESCE(A.DTAPROV, A.DTLEI) AS DATE) AS "
    "DATAAPROVACAO FROM PPA_CADASTRO A WHERE A.LEI <> '' UNION ALL SELECT DISTINCT (SELECT "
    "CADCLI.EMPRESA FROM CADCLI) AS EMPRESA, CAST(A.LEI AS INTEGER) AS LEI_NUMERO, '3' AS "
    "ESFERA, '5' AS NATUREZA, CAST(A.DTLEI AS DATE) FROM CADDECRETO A WHERE A.DTLEI IS NOT NULL "
    "UNION ALL SELECT DISTINCT (SELECT CADCLI.EMPRESA FROM CADCLI) AS EMPRESA, CAST(A.LEI AS "
    "INTEGER) AS LEI_NUMERO, '3' AS ESFERA, '5' AS NATUREZA, CAST(A.DTLEI AS DATE) FROM PARAMORC "
    "A UNION ALL SELECT DISTINCT (SELECT CADCLI.EMPRESA FROM CADCLI) AS EMPRESA, "
    "CAST(A.LEI_NUMERO AS INTEGER) AS LEI_NUMERO, '3' AS ESFERA, '2' AS NATUREZA, CAST(A.DT_LEI "
    "AS DATE) FROM TABUNIDADE A WHERE A.LEI_NUMERO IS NOT NULL ");

// Collects laws from four tables in one union: PPA_CADASTRO (rows with a non-empty law, dated by
// approval or else law date), CADDECRETO (rows with a law date), every PARAMORC row, and
// TABUNIDADE (rows with a number). Every row is tagged with the single EMPRESA of CADCLI. Appends
// only numbers not yet in the window's dataset, then saves them all in one transaction.
void importarLeis(TFrmManual &w) {
    Tabela leis;
    try {
        // A database error is reported and the import stops before the dataset is touched.
        leis = DM().abrir(kSqlImportarLeis);
    } catch (const DatabaseError &e) {
        mostrarErro(e.text());
        return;
    }
    if (leis.vazia()) {
        ShowMessageEspecial(QStringLiteral("Não há registros para importar!!!"),
                            MsgKind::Information, {MsgButton::Ok}, QStringLiteral("Informação"));
        return;
    }
    ClientDataset &ds = w.dataset();
    // A linear scan with an exact text match. It also sees rows appended earlier in this loop, so
    // a number returned by several tables is added only once.
    const auto existe = [&ds](const QString &numero) {
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.text(r, QStringLiteral("LEI_NUMERO")) == numero)
                return true;
        return false;
    };
    try {
        for (int r = 0; r < leis.linhas(); ++r) {
            const QString numero = leis.texto(r, QStringLiteral("LEI_NUMERO"));
            // Rows with an empty number or one already present are skipped silently. For example,
            // law 12 found in both PPA_CADASTRO and PARAMORC produces a single row.
            if (numero.isEmpty() || existe(numero))
                continue;
            ds.append();
            ds.setValue(QStringLiteral("LEI_NUMERO"), numero);
            ds.setValue(QStringLiteral("EMPRESA"), leis.texto(r, QStringLiteral("EMPRESA")));
            // The query's ESFERA and NATUREZA columns are not read. Every imported row gets these
            // fixed list texts and "N" for LEI_ALTERA, including rows from TABUNIDADE.
            ds.setValue(QStringLiteral("ESFERA"), QStringLiteral("3-Municipal"));
            ds.setValue(QStringLiteral("NATUREZA"), QStringLiteral("5-Outros"));
            ds.setValue(QStringLiteral("LEI_ALTERA"), QStringLiteral("N"));
            const QVariant data = leis.valor(r, QStringLiteral("DATAAPROVACAO"));
            // A null date leaves DATAAPROVACAO unset on the new row.
            if (!data.isNull())
                ds.setValue(QStringLiteral("DATAAPROVACAO"), data);
            ds.post();
        }
    } catch (const DatasetError &e) {
        // Any dataset error discards all the rows appended so far, so the import is all or nothing
        // at this stage too.
        ds.cancelUpdates();
        mostrarErro(e.text());
        return;
    }
    // A non-zero result means the transaction failed. The cached rows are then dropped so the grid
    // matches the database again.
    if (gravarNaTransacao(ds, -1) != 0) {
        // Nothing of the import stays cached behind the grid.
        ds.cancelUpdates();
        ShowMessageEspecial(QStringLiteral("Erro ao Efetuar a Importação!!!"), MsgKind::Error,
                            {MsgButton::Ok}, QStringLiteral("Erro"));
        return;
    }
    ShowMessageEspecial(QStringLiteral("Importação Efetuada com Sucesso!!!"), MsgKind::Information,
                        {MsgButton::Ok}, QStringLiteral("Informação"));
}

} // namespace

// "04 - Consórcios".
DescritorJanela consorcio() {
    // Four fields, all of them required. The entity field uses the default column that the EMPRESA
    // check names.
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento Manual de Consórcios");
    d.tabela = QStringLiteral("TCEMT_CONSORCIO");
    d.campos = {campoEntidade(), campo("Data Inicio", "DATAINICIO", Controle::Data),
                campo("Data Fim", "DATAFIM", Controle::Data),
                campo("Cód. Municipio", "CODIGOMUNICIPIO")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("DATAINICIO", "Campo Data Inicio Obrigatório!!!"),
                   obrig("DATAFIM", "Campo Data Fim Obrigatório!!!"),
                   obrig("CODIGOMUNICIPIO", "Campo Código do Municipio Obrigatório!!!")};
    return d;
}

// "03 - Banco não Oficial": no "Alterar"; the results as every other window shows them, with
// their icons, in this window's own words for the errors.
DescritorJanela bancoNaoOficial() {
    // With "Alterar" off, a row can only be added or deleted. The captions below the fields
    // describe the three forms MESANO takes, and the messages replace the generic success and
    // error texts.
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento Manual de Banco não Oficial");
    d.tabela = QStringLiteral("TCEMT_BCONOF");
    d.alterar = false;
    d.campos = {campo("Mês/Ano", "MESANO"), campo("Banco", "CODIGO_BANCO"),
                campo("Lei", "LEI_NUMERO"), campo("Ano Lei", "ANOLEI"), campoEntidade()};
    d.legendas = {QStringLiteral("Mês/Ano: 00/ANO (Orçamento)"),
                  QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)"),
                  QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)")};
    d.checagens = {obrig("MESANO", "Informe o Mês e o Ano de Refêrencia!!!"),
                   obrig("CODIGO_BANCO", "Informe o número do Banco!!!"),
                   obrig("LEI_NUMERO", "Informe o número da Lei!!!"),
                   obrig("ANOLEI", "Informe o Ano da Lei!!!"),
                   obrig("EMPRESA", "Informe a Entidade!!!")};
    d.mensagens.gravado = QStringLiteral("Registro Gravado com Sucesso!!!");
    d.mensagens.erroGravar = QStringLiteral("Erro ao Gravar o Registro!!!");
    d.mensagens.excluido = QStringLiteral("Registro Excluído com Sucesso!!!");
    d.mensagens.erroExcluir = QStringLiteral("Erro ao Excluir o Registro!!!");
    return d;
}

// --- fiscal responsibility ----------------------------------------------------------------

DescritorJanela audiencia() {
    // Entity, date, year and four-month period are all required. The grid shows these four columns
    // under its own headings.
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Audiências Públicas");
    d.tabela = QStringLiteral("TCEMT_LRF_AUDIENCIA");
    d.campos = {campoEntidade(), campo("Data", "LRFAP_DATA", Controle::Data),
                campo("Exercício", "LRFAP_EXERCICIO"), campo("Quadrim.", "LRFAP_QUADRIMESTRE")};
    const auto col = [](const char *c, const char *t) {
        return ColunaGrade{QString::fromLatin1(c), QString::fromUtf8(t), false, {}};
    };
    d.grade = {col("EMPRESA", "Entidade"), col("LRFAP_DATA", "Data"),
               col("LRFAP_EXERCICIO", "Exercicio"), col("LRFAP_QUADRIMESTRE", "Quadrimestre")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("LRFAP_DATA", "Campo Data Obrigatório!!!"),
                   obrig("LRFAP_EXERCICIO", "Campo Exercicio Obrigatório!!!"),
                   obrig("LRFAP_QUADRIMESTRE", "Campo Quadrimestre Obrigatório!!!")};
    // Runs when focus leaves a control and acts only for the four-month period. Blank, "1", "2" or
    // "3" pass. Anything else, for example "4" or "02" (the match is exact text), shows the
    // message and returns focus.
    d.aoSair = [](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("LRFAP_QUADRIMESTRE"))
            return;
        const QString q = w.textoControle(coluna).trimmed();
        if (q.isEmpty() || q == QLatin1String("1") || q == QLatin1String("2") ||
            q == QLatin1String("3"))
            return;
        ShowMessageEspecial(QStringLiteral("Quadrimestre Inválido"), MsgKind::Custom,
                            {MsgButton::Ok});
        w.focar(coluna);
    };
    return d;
}

// Type and periodicity are fixed lists. All seven fields are required, and they are checked in the
// order given here, with period after type rather than in screen order.
DescritorJanela anexo() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Publicação de Anexos");
    d.tabela = QStringLiteral("TCEMT_LRF_ANEXOS");
    d.campos = {campoEntidade(),
                campo("Exercício", "LRFPA_EXERCICIO"),
                campo("Periodo", "LRFPA_PERIODO"),
                campo("Tipo", "LRFPA_TIPO", Controle::Lista, itens({"RREO", "RGF"})),
                campo("Periodicidade", "LRFPA_PERIODICIDADE", Controle::Lista,
                      itens({"Semestral", "Quadrimestral"})),
                campo("Veículo de Comunicação", "LRFPA_VEICCOMUNICACAO"),
                campo("Data", "LRFPA_DATA", Controle::Data)};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("LRFPA_EXERCICIO", "Campo Exercicio Obrigatório!!!"),
                   obrig("LRFPA_TIPO", "Campo Tipo Obrigatório!!!"),
                   obrig("LRFPA_PERIODO", "Campo Periodo Obrigatório!!!"),
                   obrig("LRFPA_PERIODICIDADE", "Campo Periodicidade Obrigatório!!!"),
                   obrig("LRFPA_DATA", "Campo Data Obrigatório!!!"),
                   obrig("LRFPA_VEICCOMUNICACAO", "Campo Veículo de Comunicação Obrigatório!!!")};
    return d;
}

// The Natureza list holds 38 coded items. The caption hints at the form of the law number. The
// last three fields matter only when "Altera Lei" is "S", which the conditional checks enforce.
DescritorJanela lei() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento Manual de Leis");
    d.tabela = QStringLiteral("TCEMT_LEI");
    d.campos = {campoEntidade(),
                campo("Lei", "LEI_NUMERO"),
                campo("Esfera", "ESFERA", Controle::Lista,
                      itens({"1-Federal", "2-Estadual", "3-Municipal"})),
                campo("Natureza", "NATUREZA", Controle::Lista,
                      itens({"1-Orgânica",
                             "2-Criação",
                             "3-Plano de Cargos",
                             "4-Código Tributário Municipal",
                             "5-LOA",
                             "6-LDO",
                             "7-PPA",
                             "8-Diária",
                             "9-Adiantamento",
                             "10-Controle Interno",
                             "11-Autoriz.Bco não Oficial",
                             "12-Alteração LOA",
                             "13-Alteração LDO",
                             "14-Alteração PPA",
                             "15-Alteração LOA/LDO/PPA",
                             "16-Alter.Estrutura Administ.",
                             "17-Contratação Temporária",
                             "18-Fixação/Alter.Subsidio",
                             "19-Dívida Pública",
                             "20-Alienação de Bens",
                             "21-Benefícios Fiscais",
                             "22-Conselhos",
                             "23-Convênios",
                             "24-Alteração de PCCS",
                             "25-Estatuto dos servidores Públicos",
                             "26-Participação em Consórcio Público",
                             "27-Auxílio/Subenções",
                             "28-Doação/Permuta de Bens",
                             "29-Promoção da Acessibilidade",
                             "30-Concessão de Benefícios de Assistência Social",
                             "31-Alteração da Lei de Instituição  - RPPS",
                             "32-Amortização do déficit atuarial (Portaria 403/2008 - MPAS)",
                             "33-Plano de amortização de déficit atuarial",
                             "34-Plano Diretor",
                             "35-Restos a Pagar (cancelamento, etc.)",
                             "36-Verba Indenizatória",
                             "37-Concurso Público (Reserva de Vagas para PNE e outros)",
                             "38-Regulamento de Registro de Preços, conforme art. 15 da Lei nº "
                             "8.666/93"})),
                campo("Data da Lei", "DATAAPROVACAO", Controle::Data),
                campo("Altera Lei", "LEI_ALTERA", Controle::Lista, itens({"S", "N"})),
                campo("Lei Alterada", "LEI_NUMEROALT"),
                campo("Tipo Alteração", "LEI_TIPOALTERA", Controle::Lista,
                      itens({"1-Revogada", "2-Alterada"})),
                campo("Data de Publicação", "LEI_DATAPUBLICACAO", Controle::Data),
                campo("Local de Publicação", "LEI_VEICCOMUNICACAO")};
    d.legendas = {QStringLiteral("Número/Ano da Lei")};
    // These grid columns use an empty title.
    for (const char *c : {"EMPRESA", "LEI_NUMERO", "ESFERA", "NATUREZA", "DATAAPROVACAO",
                          "LEI_ALTERA", "LEI_NUMEROALT", "LEI_TIPOALTERA"})
        d.grade << ColunaGrade{QString::fromLatin1(c), {}, false, {}};
    // True only for exactly "S", as set by the "Altera Lei" list.
    const auto altera = [](TFrmManual &w) {
        return w.textoControle(QStringLiteral("LEI_ALTERA")) == QLatin1String("S");
    };
    Checagem cadastrada;
    cadastrada.coluna = QStringLiteral("LEI_NUMERO");
    cadastrada.mensagem = QStringLiteral("Lei já Cadastrada!!!");
    // A law number is unique across entities; an alteration never runs the check.
    cadastrada.falha = [](TFrmManual &w) {
        if (w.modo() != QLatin1String("I"))
            return false;
        try {
            return !DM().abrir(QStringLiteral("select * from tcemt_lei where lei_numero = ?"),
                               {w.textoControle(QStringLiteral("LEI_NUMERO")).trimmed()})
                        .vazia();
        } catch (const DatabaseError &) {
            return false;
        }
    };
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("LEI_NUMERO", "Campo Lei Obrigatório!!!"),
                   obrig("ESFERA", "Campo Esfera Obrigatório!!!"),
                   obrig("NATUREZA", "Campo Natureza Obrigatório!!!"),
                   obrig("DATAAPROVACAO", "Campo Data de Aprovação Obrigatório!!!"),
                   obrig("LEI_ALTERA", "Campo Altera Lei Obrigatório!!!"),
                   obrigatorioSe(altera, QStringLiteral("LEI_NUMEROALT"),
                                 QStringLiteral("Campo Lei Alterada Obrigatório!!!")),
                   obrigatorioSe(altera, QStringLiteral("LEI_TIPOALTERA"),
                                 QStringLiteral("Campo Tipo de Alteração Obrigatório!!!")),
                   cadastrada};
    // On alteration the entity cannot be changed, and focus starts at Esfera.
    d.aoAlterar = [](TFrmManual &w) {
        w.habilitar(QStringLiteral("EMPRESA"), false);
        w.focar(QStringLiteral("ESFERA"));
    };
    // Leaving "Lei Alterada": the law altered must be another law already registered.
    d.aoSair = [](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("LEI_NUMEROALT"))
            return;
        const QString alterada = w.textoControle(coluna).trimmed();
        if (alterada.isEmpty())
            return;
        bool achou = false;
        try {
            const QString propria = w.textoControle(QStringLiteral("LEI_NUMERO")).trimmed();
            // When the law's own number is blank it is bound as NULL, and "lei_numero <> NULL" is
            // never true in SQL. No row then matches, and the warning is shown. A database error
            // also ends in the warning. For example, law 10 naming itself as the altered law is
            // not found.
            achou = !DM().abrir(QStringLiteral("select * from tcemt_lei where lei_numero = ? "
                                               "and lei_numero <> ?"),
                                {alterada, propria.isEmpty() ? QVariant() : QVariant(propria)})
                         .vazia();
        } catch (const DatabaseError &) {
        }
        if (achou)
            return;
        ShowMessageEspecial(QStringLiteral("Lei a ser alterada não Cadastrada!!!"),
                            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        w.focar(coluna);
    };
    // The extra button runs importarLeis on this window.
    d.botoes = {
        BotaoExtra{QStringLiteral("Importar"), QStringLiteral("BtnImportar"), importarLeis}};
    return d;
}

// The entity field is bound to the ENTIDADE column instead of the default. The grid also shows
// CODIGO, which no field edits. Only entity, date and act are required.
DescritorJanela estimativa() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Estimativa de Impacto");
    d.tabela = QStringLiteral("TCEMT_LRF_ESTIMATIVA");
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {campoEntidade(QStringLiteral("ENTIDADE")), campo("Data", "DATA", Controle::Data),
                campo("Tipo de Impacto", "TIPO", Controle::Lista),
                campo("Existe declaração do Ordenador", "DECLARACAO", Controle::Marca, {},
                      {QStringLiteral("S"), QStringLiteral("N")}),
                campo("Informar o(s) ato(s) administrativo(s)", "ATO")};
    const auto col = [](const char *c, const char *t) {
        return ColunaGrade{QString::fromLatin1(c), QString::fromUtf8(t), false, {}};
    };
    d.grade = {col("CODIGO", "Código"), col("ENTIDADE", "Entidade"), col("DATA", "Data"),
               col("TIPO", "Tipo"), col("ATO", "Ato")};
    d.checagens = {obrig("ENTIDADE", "Campo Entidade Obrigatório!!!"),
                   obrig("DATA", "Campo Data Obrigatório!!!"),
                   obrig("ATO", "Campo Ato Administrativo Obrigatório!!!")};
    // The Tipo list is filled from the file TIPO_IMPACTO_LRF.XML each time the window is shown,
    // using its code and description fields.
    d.aoMostrar = [](TFrmManual &w) {
        carregarLista(w, QStringLiteral("TIPO"), QStringLiteral("TIPO_IMPACTO_LRF.XML"),
                      QStringLiteral("TIMPLRF_CODIGO"), QStringLiteral("TIMPLRF_DESCRICAO"));
    };
    // A new row starts with the ordering officer's declaration marked "N".
    d.aoIncluir = [](TFrmManual &w) {
        w.definir(QStringLiteral("DECLARACAO"), QStringLiteral("N"));
    };
    return d;
}

// This window has no entity field and no required fields. The passive column is shown with its own
// heading, and the others use an empty title.
DescritorJanela ldoRisco() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("LDO Passivo/Riscos");
    d.tabela = QStringLiteral("TCEMT_LDORISCO");
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {campo("Lei", "LEI"), campo("Tipo", "TIPO", Controle::Lista),
                campo("Valor", "VALOR"), campo("Descrição Passivo", "PASSIVO"),
                campo("Descrição Providências", "PROVIDENCIA")};
    d.grade = {
        ColunaGrade{QStringLiteral("LEI"), {}, false, {}},
        ColunaGrade{QStringLiteral("TIPO"), {}, false, {}},
        ColunaGrade{QStringLiteral("PASSIVO"), QStringLiteral("Descrição Passivo"), false, {}},
        ColunaGrade{QStringLiteral("VALOR"), {}, false, {}},
        ColunaGrade{QStringLiteral("PROVIDENCIA"), {}, false, {}}};
    // The Tipo list is filled from TIPO_PASSIVO_CONTINGENTE.XML each time the window is shown.
    d.aoMostrar = [](TFrmManual &w) {
        carregarLista(w, QStringLiteral("TIPO"), QStringLiteral("TIPO_PASSIVO_CONTINGENTE.XML"),
                      QStringLiteral("TPC_CODIGO"), QStringLiteral("TPC_DESCRICAO"));
    };
    return d;
}

} // namespace janelas
} // namespace qorb
