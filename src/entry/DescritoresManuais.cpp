// The catalogue of the manual-entry tables.
#include "DescritorTabela.h"

namespace qorb {
namespace {

constexpr bool kObrig = true;

ColunaTabela I(const char *nome, bool obrigatorio = false) {
    return {QString::fromLatin1(nome), TipoColuna::Inteiro, 0, 0, obrigatorio, {}, true};
}
ColunaTabela T(const char *nome, int tamanho, bool obrigatorio = false, QString mascara = {}) {
    return {QString::fromLatin1(nome),
            TipoColuna::Texto,
            tamanho,
            0,
            obrigatorio,
            std::move(mascara),
            true};
}
ColunaTabela D(const char *nome, bool obrigatorio = false) {
    return {QString::fromLatin1(nome), TipoColuna::Data, 0, 0, obrigatorio, mascara::kData, true};
}
// Decimal columns of precision 20 are kept as 18 digits, the widest exact number Firebird has.
ColunaTabela N(const char *nome, int precisao, int casas = 2) {
    return {QString::fromLatin1(nome), TipoColuna::Decimal, precisao, casas, false, {}, true};
}
ColunaTabela somenteLeitura(ColunaTabela c) {
    c.gravada = false;
    return c;
}

DescritorTabela tabela(const char *nome, const char *dataset, QString sql,
                       std::vector<ColunaTabela> colunas, QStringList identidade) {
    DescritorTabela d;
    d.tabela = QString::fromLatin1(nome);
    d.dataset = QString::fromLatin1(dataset);
    d.sql = std::move(sql);
    d.atualiza = d.tabela;
    d.colunas = std::move(colunas);
    d.identidade = std::move(identidade);
    d.codigoDoBanco = d.identidade == QStringList{QStringLiteral("CODIGO")};
    return d;
}

const QStringList kCodigo{QStringLiteral("CODIGO")};

std::vector<DescritorTabela> montar() {
    std::vector<DescritorTabela> t;
    t.push_back(
        tabela("TCEMT_LEI", "CdsLei",
               QStringLiteral("SELECT * FROM TCEMT_LEI ORDER BY EMPRESA,LEI_NUMERO ASCENDING"),
               {I("EMPRESA", kObrig), I("LEI_NUMERO", kObrig), T("ESFERA", 15), T("NATUREZA", 30),
                D("DATAAPROVACAO"), T("LEI_ALTERA", 1), I("LEI_NUMEROALT"), T("LEI_TIPOALTERA", 10),
                D("LEI_DATAPUBLICACAO"), T("LEI_VEICCOMUNICACAO", 255)},
               {QStringLiteral("LEI_NUMERO")}));
    t.push_back(tabela("TCEMT_LRF_AUDIENCIA", "CdsAudiencia",
                       QStringLiteral("SELECT A.* FROM TCEMT_LRF_AUDIENCIA A"),
                       {I("EMPRESA", kObrig), D("LRFAP_DATA", kObrig), T("LRFAP_EXERCICIO", 4),
                        T("LRFAP_QUADRIMESTRE", 1)},
                       {}));
    t.push_back(
        tabela("TCEMT_LRF_ANEXOS", "Cdsanexos", QStringLiteral("SELECT * FROM TCEMT_LRF_ANEXOS"),
               {I("EMPRESA", kObrig), T("LRFPA_EXERCICIO", 4, kObrig), T("LRFPA_TIPO", 4, kObrig),
                T("LRFPA_PERIODO", 1, kObrig), T("LRFPA_PERIODICIDADE", 15), D("LRFPA_DATA"),
                T("LRFPA_VEICCOMUNICACAO", 255)},
               {}));
    t.push_back(tabela("TCEMT_LRF_ESTIMATIVA", "CdsEstimativa",
                       QStringLiteral("SELECT * FROM TCEMT_LRF_ESTIMATIVA ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig), I("ENTIDADE"), D("DATA"), I("TIPO"),
                        T("DECLARACAO", 1), T("ATO", 255)},
                       kCodigo));
    t.push_back(tabela("TCEMT_BCONOF", "CdsBco", QStringLiteral("SELECT * FROM TCEMT_BCONOF"),
                       {I("EMPRESA", kObrig), T("CODIGO_BANCO", 3, kObrig, mascara::kDigitos3),
                        I("LEI_NUMERO"), T("ANOLEI", 4, false, mascara::kDigitos4),
                        T("MESANO", 7, kObrig, mascara::kMesAno)},
                       {}));
    t.push_back(tabela("TCEMT_CONSORCIO", "CdsConsorcio",
                       QStringLiteral("SELECT * FROM TCEMT_CONSORCIO"),
                       {I("EMPRESA", kObrig), T("CODIGOMUNICIPIO", 6, kObrig),
                        D("DATAINICIO", kObrig), D("DATAFIM")},
                       {}));
    t.push_back(
        tabela("TCEMT_CONSMUNIC", "CdsConselho", QStringLiteral("SELECT * FROM TCEMT_CONSMUNIC"),
               {I("EMPRESA", kObrig), T("TIPO_CONSELHO", 30, kObrig), T("NATUREZA", 20, kObrig),
                D("DATAINICIO", kObrig), I("LEI_NUMERO"), T("ANOLEI", 4)},
               {}));
    t.push_back(tabela("TCEMT_CONSMEMBRO", "CdsMembro",
                       QStringLiteral("SELECT * FROM TCEMT_CONSMEMBRO"),
                       {I("EMPRESA", kObrig), T("TIPO_CONSELHO", 30, kObrig),
                        T("NATUREZA", 20, kObrig), D("DATAINICIO", kObrig),
                        T("NUMDOCUMENTO", 16, kObrig), T("CPF", 14, kObrig, mascara::kCpf),
                        T("NOME", 50), T("TIPO_MEMBRO", 25), D("DATAVIGENCIA"),
                        T("REPRESENTATIVIDADE", 120), T("TIPODOCUMENTO", 10), D("DATADOCUMENTO")},
                       {}));
    t.push_back(
        tabela("TCEMT_CONSREUNIAO", "CdsReuniao", QStringLiteral("SELECT * FROM TCEMT_CONSREUNIAO"),
               {I("EMPRESA", kObrig), T("TIPO_CONSELHO", 30, kObrig), T("NATUREZA", 20, kObrig),
                D("DATAINICIO", kObrig), D("DATAREUNIAO", kObrig), T("TIPOREUNIAO", 20)},
               {}));
    t.push_back(tabela("TCEMT_PREVBENEFICIO", "CdsPBeneficio",
                       QStringLiteral("SELECT * FROM TCEMT_PREVBENEFICIO"),
                       {I("EMPRESA", kObrig), T("TIPOBENEFICIO", 30, kObrig),
                        I("LEI_NUMERO", kObrig), T("ANOLEI", 4, false, mascara::kDigitos4)},
                       {}));
    t.push_back(
        tabela("TCEMT_PREVCONTRIBUICAO", "CdsPContribuicao",
               QStringLiteral("SELECT * FROM TCEMT_PREVCONTRIBUICAO"),
               {I("EMPRESA", kObrig), T("TIPOCONTRIBUICAO", 30, kObrig), I("LEI_NUMERO", kObrig),
                T("ANOLEI", 4, false, mascara::kDigitos4), N("ALIQUOTA", 15)},
               {}));
    t.push_back(tabela(
        "TCEMT_PREVDESPESA", "CdsPDespesa", QStringLiteral("SELECT * FROM TCEMT_PREVDESPESA"),
        {I("EMPRESA", kObrig), T("TIPODESPESA", 30, kObrig), T("MES", 15, kObrig), N("VALOR", 15)},
        {}));
    t.push_back(
        tabela("TCEMT_PREVFOLHA", "CdsPFolha", QStringLiteral("SELECT * FROM TCEMT_PREVFOLHA"),
               {I("EMPRESA", kObrig), T("UGCODIGO", 7, kObrig), T("TIPOENTIDADE", 30, kObrig),
                T("TIPORFOLHA", 40, kObrig), T("MES", 15, kObrig), N("VALOR", 15)},
               {}));
    t.push_back(tabela(
        "TCEMT_PREVRECURSO", "CdsPRecurso", QStringLiteral("SELECT * FROM TCEMT_PREVRECURSO"),
        {I("EMPRESA", kObrig), T("UGCODIGO", 7, kObrig), T("TIPOENTIDADE", 30, kObrig),
         T("TIPORECURSO", 40, kObrig), D("DATA", kObrig), T("MES", 15, kObrig), N("VALOR", 15)},
        {}));
    {
        DescritorTabela u = tabela(
            "TABUNIDADE", "CdsUnidOrc",
            QStringLiteral("SELECT CODLO,NOME, LEI_NUMERO, DT_LEI FROM TABUNIDADE \n"
                           "WHERE CODLO IN (SELECT DESDIS.CODLO FROM DESDIS WHERE EXTRA = 'N')\n"
                           "ORDER BY CODLO"),
            {somenteLeitura(T("CODLO", 7, kObrig)), somenteLeitura(T("NOME", 60)), I("LEI_NUMERO"),
             D("DT_LEI")},
            {QStringLiteral("CODLO")});
        u.somenteAltera = true;
        t.push_back(std::move(u));
    }
    t.push_back(tabela("TCEMT_LDORISCO", "CdsRisco",
                       QStringLiteral("SELECT * FROM TCEMT_LDORISCO ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig), T("LEI", 10), I("TIPO"), T("PASSIVO", 255),
                        N("VALOR", 15), T("PROVIDENCIA", 255)},
                       kCodigo));
    t.push_back(tabela("TCEMT_INSCDIVTRIB", "CdsInscDivTrib",
                       QStringLiteral("SELECT * FROM TCEMT_INSCDIVTRIB ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig), D("DATAINSCRICAO"), T("ANOREF", 4), T("CODRE", 13),
                        T("TIPO", 1), N("VALOR", 15), I("EMPRESA")},
                       kCodigo));
    t.push_back(tabela("TCEMT_INSCDIVNTRIB", "CdsInscDivNTrib",
                       QStringLiteral("SELECT * FROM TCEMT_INSCDIVNTRIB ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig), D("DATAINSCRICAO"), T("ANOREF", 4), T("CODRE", 13),
                        N("VALOR", 15), I("EMPRESA"), T("PROCESSOTCE", 14), T("DESCRICAO", 100),
                        I("CODIF")},
                       kCodigo));
    t.push_back(
        tabela("TCEMT_BXDIVTRIB", "CdsBxDivTrib",
               QStringLiteral("SELECT * FROM TCEMT_BXDIVTRIB ORDER BY CODIGO"),
               {I("CODIGO", kObrig), D("DTINSC"), T("ANOREF", 4), T("CODRE", 13), T("TIPO", 1),
                T("MODALIDADE", 2), D("DTBAIXA"), N("VLRPRINCIPAL", 18), N("VLRENCARGOS", 18),
                T("MOTIVO", 120), I("EMPRESA"), I("LEI_NUMERO"), T("ANOLEI", 4)},
               kCodigo));
    t.push_back(
        tabela("TCEMT_BXDIVNTRIB", "CdsBxDivNTrib",
               QStringLiteral("SELECT * FROM TCEMT_BXDIVNTRIB ORDER BY CODIGO"),
               {I("CODIGO", kObrig), D("DTINSC"), T("ANOREF", 4), T("CODRE", 13),
                T("MODALIDADE", 2), D("DTBAIXA"), N("VLRPRINCIPAL", 18), N("VLRENCARGOS", 18),
                T("MOTIVO", 120), I("EMPRESA"), I("LEI_NUMERO"), I("CODINSC"), T("ANOLEI", 4)},
               kCodigo));
    t.push_back(tabela(
        "TCEMT_SCI", "CdsSci", QStringLiteral("SELECT * FROM TCEMT_SCI ORDER BY CODIGO DESC"),
        {I("CODIGO", kObrig), T("IMPLANTADO", 3), T("MES", 2, false, mascara::kDigitos2),
         T("ANO", 4, false, mascara::kDigitos4), T("ORGAO", 1), T("LEI", 10), D("DTLEI"),
         I("EMPRESA")},
        kCodigo));
    t.push_back(tabela(
        "TCEMT_CINORMAS", "CdsCiNormas",
        QStringLiteral("SELECT * FROM TCEMT_CINORMAS ORDER BY CODIGO DESC"),
        {I("CODIGO", kObrig), I("SADM"), T("ASSUNTO", 255), D("DATA_CADASTRO"), I("EMPRESA")},
        kCodigo));
    t.push_back(
        tabela("TCEMT_CIPLANO", "CdsCiPlano",
               QStringLiteral("SELECT * FROM TCEMT_CIPLANO ORDER BY CODIGO DESC"),
               {I("CODIGO", kObrig), I("SADM"), T("MES", 2, false, mascara::kDigitos2),
                T("ANO", 4, false, mascara::kDigitos4), N("PERC", 15), I("EMPRESA", kObrig)},
               kCodigo));
    t.push_back(
        tabela("TCEMT_RESP", "CdsCadResp",
               QStringLiteral("SELECT * FROM TCEMT_RESP ORDER BY NOME ASCENDING"),
               {T("PESS_MATRICULA", 10, kObrig), T("NOME", 60), T("RG", 20), T("CASADO", 3),
                T("CONJUGUE", 60), T("CPFCONJUGUE", 14, false, mascara::kCpf), T("NOMEPAI", 60),
                T("NOMEMAE", 60), T("ENDERECO", 50), T("COMPLEMENTO", 20), T("BAIRRO", 30),
                T("CEP", 9, false, mascara::kCep), T("FONE", 20, false, mascara::kFone),
                T("CELULAR", 20, false, mascara::kFone), T("EMAIL", 70),
                // The accountant's registration, read by the officials' file; no window field.
                T("CRC", 16)},
               {QStringLiteral("PESS_MATRICULA")}));
    t.push_back(tabela("TCEMT_REMRESP", "CdsRem",
                       QStringLiteral("SELECT * FROM TCEMT_REMRESP ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig), T("MES", 2, false, mascara::kDigitos2),
                        T("ANO", 4, false, mascara::kDigitos4), T("LEI", 10), D("DTLEI"),
                        I("EMPRESA"), T("TIPO", 2), D("DTVIG"), N("VALOR", 18)},
                       kCodigo));
    t.push_back(tabela("TCEMT_RESPATIV", "CdsRespAtiv",
                       QStringLiteral("SELECT * FROM TCEMT_RESPATIV ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig), T("PESS_MATRICULA", 10, kObrig),
                        T("TIPO_RESP", 2, kObrig), T("TIPO_ATIV", 1, kObrig), D("DATA_REF", kObrig),
                        T("ORG_CODIGO", 2, kObrig), T("ORDENADOR", 3, kObrig)},
                       kCodigo));
    t.push_back(tabela("TCEMT_RESPBEM", "CdsRespBem",
                       QStringLiteral("SELECT * FROM TCEMT_RESPBEM ORDER BY CODIGO"),
                       {I("CODIGO", kObrig), I("CODATIV"), D("DATA_DECL"), I("TIPO_BEM"),
                        T("COMPL_BEM", 256), T("REG_CARTORIO", 20), T("CARTORIO", 50),
                        T("ENDERECO", 80), D("DTAQUISICAO"), I("CODIF"), N("VALOR", 18)},
                       kCodigo));
    t.push_back(tabela("TCEMT_RESPDIV", "CdsRespDiv",
                       QStringLiteral("SELECT * FROM TCEMT_RESPDIV ORDER BY CODIGO"),
                       {I("CODIGO", kObrig), I("CODATIV"), D("DATASALDO"), T("ORIGEM_DIVIDA", 256),
                        N("VALOR", 18)},
                       kCodigo));
    t.push_back(tabela("TCEMT_DIVIDAPUBLICA", "CdsDividaPublica",
                       QStringLiteral("SELECT * FROM TCEMT_DIVIDAPUBLICA ORDER BY CODIGO DESC"),
                       {I("CODIGO", kObrig),
                        T("LEI", 10),
                        D("DTLEI"),
                        T("TIPO", 2),
                        T("OUTRO_TIPO", 50),
                        T("NUMDOCUMENTO", 20),
                        T("TIPOMOEDA", 1),
                        N("VALORAUTORIZADO", 18),
                        N("VALORCONTRATADO", 18),
                        I("QTDPARCELA"),
                        N("VALORPARCELA", 18),
                        D("DTPRIMEIRAPARCELA"),
                        T("BANCO", 3),
                        I("CODIF"),
                        T("CONTRATOTITULO", 1),
                        T("CONTRATO", 7, false, mascara::kContrato),
                        I("NUMINICIAL"),
                        I("EMPRESA"),
                        D("DATAINSC"),
                        I("SEQPRECATORIO")},
                       kCodigo));
    t.push_back(
        tabela("TCEMT_DIVIDASALDO", "CdsSaldoDivida",
               QStringLiteral("SELECT * FROM TCEMT_DIVIDASALDO ORDER BY DATAREF ASC"),
               {I("CODDIVIDA", kObrig), D("DATAREF", kObrig), N("VALOR", 18), I("QTDPARCELA")},
               {QStringLiteral("CODDIVIDA"), QStringLiteral("DATAREF")}));
    t.push_back(
        tabela("TCEMT_LICPARTCERT", "CdsPartic",
               QStringLiteral("select * from tcemt_licpartcert order by codigo desc"),
               {I("CODIGO", kObrig), T("CADLIC", 7, kObrig, mascara::kContrato), I("CODIF", kObrig),
                T("NUMCERT", 25), T("TIPOCERT", 2), D("DATAEMISSAO"), D("DATAVALIDADE")},
               kCodigo));
    {
        std::vector<ColunaTabela> c{
            somenteLeitura(I("CODIGO", kObrig)), somenteLeitura(T("TITULO", 80)),
            somenteLeitura(T("CABECALHO", 1)), somenteLeitura(T("MODALIDADE", 4))};
        static const char *const kPar[] = {"PAR1", "PAR2", "PAR3", "PAR4", "PAR5",
                                           "PAR6", "PAR7", "PAR8", "PAR9", "PAR10"};
        for (const char *p : kPar)
            c.push_back(somenteLeitura(T(p, 1)));
        c.push_back(somenteLeitura(T("LISTAR", 1)));
        c.push_back(I("CODIGO_TCE"));
        DescritorTabela m =
            tabela("MODELO_RTF", "CdsModelo", QStringLiteral("Select * from Modelo_RTF"),
                   std::move(c), kCodigo);
        m.codigoDoBanco = false; // the suite's own rows, only altered here
        m.somenteAltera = true;
        t.push_back(std::move(m));
    }
    {
        DescritorTabela d = tabela(
            "TCEMT_DOCDIVERSOS", "CdsDocDiv", QStringLiteral("Select * from TCEMT_DOCDIVERSOS"),
            {I("CODIGO", kObrig), T("DD_NUMERO", 16, kObrig), T("DD_EXERCICIO", 4, kObrig),
             I("DD_MESCOMPETENCIA", kObrig), I("TDD_CODIGO"), T("DD_NOMEARQPDF", 19),
             T("TIPO", 15, kObrig), D("DATA_TEMP")},
            kCodigo);
        d.codigoDoBanco = false; // its window takes the next free code itself
        t.push_back(std::move(d));
    }
    t.push_back(tabela("TCEMT_DIARIA", "CdsDiaria", QStringLiteral("SELECT * FROM TCEMT_DIARIA"),
                       {I("CODIGO", kObrig), I("EMPRESA", kObrig), I("EMPENHO", kObrig),
                        I("FICHA", kObrig), T("MATRICULA", 10), T("CARGO_CODIGO", 7),
                        D("DATASAIDA"), D("DATARETORNO"), N("VALOR", 15), N("QUANTIDADE", 15, 1),
                        T("TIPODIARIA", 30), T("NATUREZADIARIA", 30), D("DATADOCUMENTODIARIA"),
                        T("DESTINO", 50), T("OBJETIVO", 120), D("DATA_EMP"), T("BENEFICIARIO", 100),
                        T("CFPESSUG_CODIGO", 10), D("DT_LIQUIDACAO")},
                       kCodigo));
    return t;
}

} // namespace

const ColunaTabela *DescritorTabela::coluna(const QString &nome) const {
    for (const ColunaTabela &c : colunas)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const std::vector<DescritorTabela> &descritoresTabelas() {
    static const std::vector<DescritorTabela> t = montar();
    return t;
}

const DescritorTabela *descritorTabela(const QString &nome) {
    for (const DescritorTabela &d : descritoresTabelas())
        if (d.tabela.compare(nome, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

} // namespace qorb
