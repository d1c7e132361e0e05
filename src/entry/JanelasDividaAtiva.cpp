// The active-debt windows: tax and non-tax inscriptions and their write-offs.
//
// Revenue codes are stored exactly as the accounting's revenue table (RECTAB) holds them: the
// field has no fixed pattern, and a code is accepted only when the revenue table has it (or
// when it is picked in the revenue lookup), so the court files, which read the code's levels
// from the stored text, find the same code the accounting uses.
#include "BaseDados.h"
#include "CamposJanela.h"
#include "JanelasManuais.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

namespace qorb {
namespace janelas {
namespace {

// A typed revenue is accepted only when a RECTAB row has exactly that CODRE. That row's
// CODRENUMERO must also equal the ten characters after the leading '4' of an analytic (TIPO 'A')
// account of CONPLA_TCE.
const QString kSqlConfereReceita = QStringLiteral(
    "SELECT A.* FROM RECTAB A  WHERE A.CODRENUMERO IN (SELECT SUBSTRING(B.BALCO FROM 2 FOR 10) "
    "FROM CONPLA_TCE B WHERE B.BALCO LIKE '4%' AND B.TIPO = 'A') and a.codre = ? ");

// The picked row's "codre" column is what the field stores, so a revenue from the lookup keeps the
// table's own text. The same query confirms a code typed by hand.
CampoJanela campoReceita() {
    CampoJanela c = campo("Receita", "CODRE");
    Pesquisa p;
    p.sqlConfere = kSqlConfereReceita;
    p.dialogo = [](QWidget *parent) -> TFrmLocaliza * { return new TFrmLocReceita(parent); };
    p.colunaResultado = QStringLiteral("codre");
    p.espera = true;
    c.pesquisa = p;
    // Whatever layout the revenue table uses ("1112.02.00.00", "1.1.1.2.02.00").
    c.dica = QStringLiteral("Código da receita como consta na tabela de receitas");
    return c;
}

// Labels and stored values are parallel lists: the first label stores "1", the fourth "4".
CampoJanela campoTipoInscricao() {
    return campo(
        "Tipo de Inscrição", "TIPO", Controle::Opcoes,
        itens({"1-Tributária de Contribuição de Melhoria", "2-Tributária de Impostos",
               "3-Tributária de Taxas",
               "4-Inscrição de dívida atualizada e parcelada(renegociação)"}),
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
}

// Builds the part shared by the four debt windows. The header is read as UTF-8 so its accents
// survive, the table name as Latin-1, and each window then fills in its own fields and checks.
DescritorJanela dividaAtiva(const char *cabecalho, const char *tabela) {
    DescritorJanela d;
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.tabela = QString::fromLatin1(tabela);
    d.btnAltera = true;
    d.recarregar = true;
    return d;
}

// A new row starts as type "1" with the type field left enabled, so the user can still pick
// another of the four values.
void tipoPadrao(TFrmManual &w) {
    w.definir(QStringLiteral("TIPO"), QStringLiteral("1"));
    w.habilitar(QStringLiteral("TIPO"), true);
}

// The revenues whose non-tax inscription must name the court process (by their digits, in
// whatever layout the code is written).
bool receitaDoTce(TFrmManual &w) {
    // Only the digits are compared, so "1921.06.51.00" and "1921065100" both become "1921065100"
    // and match. Any other code, or an empty field, gives false.
    QString digitos;
    for (QChar c : w.textoControle(QStringLiteral("CODRE")))
        if (c.isDigit())
            digitos += c;
    return digitos == QLatin1String("1921065100") || digitos == QLatin1String("1932995101");
}

// These are the checks both inscription windows share. The non-tax window appends its own after
// them.
std::vector<Checagem> checagensInscricao() {
    return {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
            obrig("DATAINSCRICAO", "Campo Data de Inscrição Obrigatório!!!"),
            obrig("ANOREF", "Campo Ano de Referência Obrigatório!!!"),
            obrig("CODRE", "Campo Receita Obrigatório!!!"),
            obrig("VALOR", "Campo Valor Obrigatório!!!")};
}

// The modality as a number: the court's table writes "01", older rows "1".
int modalidade(TFrmManual &w) {
    // An empty or non-numeric modality gives 0. Zero falls outside both 1–3 and 7, so such a row
    // counts as "no law, no motive", and the MODALIDADE required check reports it anyway.
    bool ok = false;
    const int m = w.textoControle(QStringLiteral("MODALIDADE")).trimmed().toInt(&ok);
    return ok ? m : 0;
}

// A field that must stay empty when the condition holds.
Checagem vazioSe(std::function<bool(TFrmManual &)> condicao, const char *coluna,
                 const char *mensagem) {
    // This is the counterpart of obrigatorioSe: it fails only when the condition holds and the
    // column has a value. The condition is moved into the lambda and the column captured by value,
    // so the Checagem needs nothing from this call once it returns.
    Checagem c;
    c.coluna = QString::fromLatin1(coluna);
    c.mensagem = QString::fromUtf8(mensagem);
    c.falha = [condicao = std::move(condicao), col = c.coluna](TFrmManual &w) {
        return condicao(w) && !w.faltando(col);
    };
    return c;
}

std::vector<Checagem> checagensBaixa() {
    // Modalities 1 to 3 need the law number and year, and every other one must leave them blank.
    // The motive is needed for 1 to 3 and 7. Modality 7: law fields empty, motive required.
    // Modality 5: all three must be empty.
    const auto comLei = [](TFrmManual &w) {
        const int m = modalidade(w);
        return m >= 1 && m <= 3;
    };
    const auto semLei = [comLei](TFrmManual &w) { return !comLei(w); };
    const auto comMotivo = [comLei](TFrmManual &w) { return comLei(w) || modalidade(w) == 7; };
    const auto semMotivo = [comMotivo](TFrmManual &w) { return !comMotivo(w); };
    return {
        obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
        obrig("DTINSC", "Campo Data de Inscrição Obrigatório!!!"),
        obrig("ANOREF", "Campo Ano de Referência Obrigatório!!!"),
        obrig("CODRE", "Campo Receita Obrigatório!!!"),
        obrig("MODALIDADE", "Campo Modalidade Obrigatório!!!"),
        obrig("VLRPRINCIPAL", "Campo Vlr.Principal Obrigatório!!!"),
        obrig("VLRENCARGOS", "Campo Vlr.Encargos Obrigatório!!!"),
        obrig("DTBAIXA", "Campo Data da Baixa Obrigatório!!!"),
        obrigatorioSe(comLei, QStringLiteral("LEI_NUMERO"),
                      QStringLiteral("Campo Lei Obrigatório!!!")),
        obrigatorioSe(comLei, QStringLiteral("ANOLEI"),
                      QStringLiteral("Campo Ano Lei Obrigatório!!!")),
        vazioSe(semLei, "LEI_NUMERO",
                "Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente "
                "de 1, 2 e 3!!!"),
        vazioSe(semLei, "ANOLEI",
                "Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for "
                "diferente de 1, 2 e 3!!!"),
        obrigatorioSe(comMotivo, QStringLiteral("MOTIVO"),
                      QStringLiteral("Campo Motivo Obrigatório!!!")),
        vazioSe(semMotivo, "MOTIVO",
                "Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente "
                "de 1, 2, 3 e 7!!!"),
    };
}

// The tax write-off puts the inscription type right after the modality and before the amounts. The
// non-tax one leaves it out; its caller appends the inscription code at the end.
std::vector<CampoJanela> camposBaixa(bool comTipo) {
    std::vector<CampoJanela> c{
        campoEntidade(),
        campo("Data de Inscrição", "DTINSC", Controle::Data),
        campo("Ano Ref.", "ANOREF"),
        campoReceita(),
        campoTabelaInterna("Modalidade", "MODALIDADE", "T.I. MODALIDADE BAIXA"),
    };
    if (comTipo)
        c.push_back(campoTipoInscricao());
    // Elements of a braced list are const, so each field is copied into the vector.
    for (CampoJanela f :
         {campo("Vlr.Principal", "VLRPRINCIPAL"), campo("Vlr.Encargos", "VLRENCARGOS"),
          campo("Lei", "LEI_NUMERO"), campo("Ano Lei", "ANOLEI"), campo("Motivo", "MOTIVO"),
          campo("Data Baixa", "DTBAIXA", Controle::Data)})
        c.push_back(f);
    return c;
}

} // namespace

DescritorJanela inscDivTrib() {
    DescritorJanela d =
        dividaAtiva("Lançamento de Inscrição de Dívida Ativa Tributária", "TCEMT_INSCDIVTRIB");
    d.campos = {campoEntidade(),
                campo("Data de Inscrição", "DATAINSCRICAO", Controle::Data),
                campo("Ano Ref.", "ANOREF"),
                campoReceita(),
                campo("Valor", "VALOR"),
                campoTipoInscricao()};
    // Each grid column takes its name as Latin-1 and its title as UTF-8, because titles carry
    // accents.
    const auto col = [](const char *c, const char *t) {
        return ColunaGrade{QString::fromLatin1(c), QString::fromUtf8(t), false, {}};
    };
    d.grade = {
        col("CODIGO", "Código"),   col("EMPRESA", "Entidade"), col("DATAINSCRICAO", "Inscrição"),
        col("ANOREF", "Ano Ref."), col("CODRE", "Receita"),    col("TIPO", "Tipo"),
        col("VALOR", "Valor")};
    d.checagens = checagensInscricao();
    d.aoIncluir = tipoPadrao;
    return d;
}

// Unlike the tax window, this one has no inscription type. It adds the court process, a
// description and a debtor looked up in DESFOR.
DescritorJanela inscDivNTrib() {
    DescritorJanela d =
        dividaAtiva("Lançamento de Inscrição de Dívida Ativa não Tributária", "TCEMT_INSCDIVNTRIB");
    d.campos = {campoEntidade(),
                campo("Data de Inscrição", "DATAINSCRICAO", Controle::Data),
                campo("Ano Ref.", "ANOREF"),
                campoReceita(),
                campo("Valor", "VALOR"),
                campo("Processo TCE", "PROCESSOTCE"),
                campo("Descrição", "DESCRICAO"),
                campoPesquisa(
                    "Devedor", "CODIF", "select * FROM DESFOR where CODIF = ?",
                    [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocDesfor(p); },
                    TFrmLocDesfor::kSqlPorCodigo, "CODIF")};
    d.checagens = checagensInscricao();
    // The process number is required only for the revenues receitaDoTce matches. It reads the
    // revenue control's text when the check runs, so changing the revenue changes the rule.
    d.checagens.push_back(
        obrigatorioSe(receitaDoTce, QStringLiteral("PROCESSOTCE"),
                      QStringLiteral("Número do TCE Obrigatório para esta receita!!!")));
    d.checagens.push_back(obrig("CODIF", "Campo Devedor Obrigatório!!!"));
    return d;
}

DescritorJanela bxDivTrib() {
    DescritorJanela d =
        dividaAtiva("Lançamento de Baixa de Dívida Ativa Tributária", "TCEMT_BXDIVTRIB");
    d.precisaPastaAplic = true;
    d.campos = camposBaixa(true);
    d.checagens = checagensBaixa();
    d.aoIncluir = tipoPadrao;
    return d;
}

DescritorJanela bxDivNTrib() {
    DescritorJanela d =
        dividaAtiva("Lançamento de Baixa de Dívida Ativa não Tributária", "TCEMT_BXDIVNTRIB");
    d.precisaPastaAplic = true;
    // Built without the inscription type; the inscription code lookup is then appended last.
    d.campos = camposBaixa(false);
    // The picked inscription's "codigo" is stored, and a typed code is confirmed against
    // tcemt_inscdivntrib. No second query is given for this lookup.
    d.campos.push_back(campoPesquisa(
        "Cód.Inscrição", "CODINSC", "SELECT * FROM tcemt_inscdivntrib where codigo = ? ",
        [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocDivAtNTrib(p); }, {}, "codigo"));
    d.checagens = checagensBaixa();
    d.checagens.push_back(obrig("CODINSC", "Código da Inscrição da Dívida Obrigatório!!!"));
    return d;
}

} // namespace janelas
} // namespace qorb
