// The officials' and public-debt balance windows.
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

CampoJanela campoAtividade(const char *rotulo, const char *sqlConfere, QString sqlDialogo) {
    return campoPesquisa(
        rotulo, "CODATIV", sqlConfere,
        [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocAtiv(p); }, std::move(sqlDialogo),
        "codigo");
}

DescritorJanela responsavel(const char *cabecalho, const char *tabela) {
    DescritorJanela d;
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.tabela = QString::fromLatin1(tabela);
    d.btnAltera = true;
    d.recarregar = descritorTabela(d.tabela)->codigoDoBanco;
    return d;
}

} // namespace

DescritorJanela cadResp() {
    DescritorJanela d = responsavel("Cadastro de Responsáveis", "TCEMT_RESP");
    d.campos = {
        campo("Matricula", "PESS_MATRICULA"),
        campo("Nome", "NOME"),
        campo("RG", "RG"),
        campo("Casado", "CASADO", Controle::Lista, {QStringLiteral("SIM"), QStringLiteral("NÃO")}),
        campo("Conjuge", "CONJUGUE"),
        campo("CPF Conjuge", "CPFCONJUGUE"),
        campo("Pai", "NOMEPAI"),
        campo("Mãe", "NOMEMAE"),
        campo("Endereço", "ENDERECO"),
        campo("Complemento", "COMPLEMENTO"),
        campo("Bairro", "BAIRRO"),
        campo("CEP", "CEP"),
        campo("Telefone", "FONE"),
        campo("Celular", "CELULAR"),
        campo("Email", "EMAIL")};
    const auto casado = [](TFrmManual &w) {
        return w.textoControle(QStringLiteral("CASADO")) == QLatin1String("SIM");
    };
    Checagem unica;
    unica.coluna = QStringLiteral("PESS_MATRICULA");
    unica.mensagem = QStringLiteral("Matrícula já Cadastrada!!!");
    // Including, or altering with a new number: the number must be free.
    unica.falha = [](TFrmManual &w) {
        const QString numero = w.textoControle(QStringLiteral("PESS_MATRICULA")).trimmed();
        if (w.modo() == QLatin1String("A") &&
            numero == w.valorOriginal(QStringLiteral("PESS_MATRICULA")).toString())
            return false;
        try {
            return !DM().abrir(QStringLiteral("SELECT * FROM TCEMT_RESP WHERE PESS_MATRICULA = ?"),
                               {numero})
                        .vazia();
        } catch (const DatabaseError &) {
            return false;
        }
    };
    // A spouse's CPF, wherever it is typed, passes the check digits of the CPF rule.
    Checagem cpfValido;
    cpfValido.coluna = QStringLiteral("CPFCONJUGUE");
    cpfValido.mensagem = QStringLiteral("Campo \"CPF do Conjugue\" Inválido!!!");
    cpfValido.falha = [](TFrmManual &w) {
        return !w.faltando(QStringLiteral("CPFCONJUGUE")) &&
               !ValidaCPF(w.textoControle(QStringLiteral("CPFCONJUGUE")));
    };
    d.checagens = {obrig("PESS_MATRICULA", "Campo \"Matricula\" Obrigatório!!!"),
                   unica,
                   obrig("NOME", "Campo \"Nome\" Obrigatório!!!"),
                   obrig("RG", "Campo \"RG\" Obrigatório!!!"),
                   obrigatorioSe(casado, QStringLiteral("CONJUGUE"),
                                 QStringLiteral("Campo \"Nome do Conjugue\" Obrigatório!!!")),
                   obrigatorioSe(casado, QStringLiteral("CPFCONJUGUE"),
                                 QStringLiteral("Campo \"CPF do Conjugue\" Obrigatório!!!")),
                   cpfValido,
                   obrig("NOMEMAE", "Campo \"Nãe\" Obrigatório!!!"),
                   obrig("ENDERECO", "Campo \"Endereço\" Obrigatório!!!"),
                   obrig("BAIRRO", "Campo \"Bairro\" Obrigatório!!!"),
                   obrig("CEP", "Campo \"CEP\" Obrigatório!!!"),
                   obrig("FONE", "Campo \"TELEFONE\" a partir de 2013 é Obrigatório!!!"),
                   obrig("CELULAR", "Campo \"CELULAR\" a partir de 2013 é Obrigatório!!!"),
                   obrig("EMAIL", "Campo \"E-MAIL\" a partir de 2013 é Obrigatório!!!")};
    d.aoIncluir = [](TFrmManual &w) { w.definir(QStringLiteral("CASADO"), QStringLiteral("SIM")); };
    return d;
}

DescritorJanela remResp() {
    DescritorJanela d = responsavel("Remuneração Responsável", "TCEMT_REMRESP");
    d.precisaPastaAplic = true;
    d.campos = {campoEntidade(),
                campoTabelaInterna("Tipo Resp.", "TIPO", "T.I. TIPO RESPONSÁVEL"),
                campo("Mês", "MES"),
                campo("Ano", "ANO"),
                campo("Lei", "LEI"),
                campo("Data Lei", "DTLEI", Controle::Data),
                campo("Vig.Subsidio", "DTVIG", Controle::Data),
                campo("Valor", "VALOR")};
    d.legendas = {QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)"),
                  QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("TIPO", "Campo Tipo do Responsável Obrigatório!!!"),
                   obrig("MES", "Campo Mês Obrigatório!!!"),
                   obrig("ANO", "Campo Ano Obrigatório!!!"),
                   obrig("LEI", "Campo Lei Obrigatório!!!"),
                   obrig("DTLEI", "Campo Data da Lei Obrigatório!!!"),
                   obrig("DTVIG", "Campo Data da Vigência Obrigatório!!!"),
                   obrig("VALOR", "Campo Valor Obrigatório!!!")};
    return d;
}

DescritorJanela respAtiv() {
    DescritorJanela d = responsavel("Responsável Período Atividade", "TCEMT_RESPATIV");
    d.precisaPastaAplic = true;
    d.campos = {
        campoPesquisa(
            "Responsável", "PESS_MATRICULA", "select * from TCEMT_RESP where PESS_MATRICULA = ?",
            [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocResp(p); }, {}, "PESS_MATRICULA"),
        campoTabelaInterna("Tipo Resp.", "TIPO_RESP", "T.I. TIPO DE RESPONSÁVEL"),
        campo("Tipo de Atividade", "TIPO_ATIV", Controle::Opcoes,
              itens({"1-Inicio Atividade", "2-Fim Atividade"}),
              {QStringLiteral("1"), QStringLiteral("2")}),
        campo("Data Inicio/Fim", "DATA_REF", Controle::Data),
        campoPesquisa(
            "Orgão", "ORG_CODIGO", "select distinct ORGAO,nome from TABORGAO where ORGAO = ?",
            [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocOrgao(p); }, {}, "ORGAO"),
        campo("Ordenador", "ORDENADOR", Controle::Lista,
              {QStringLiteral("SIM"), QStringLiteral("NÃO")})};
    d.checagens = {obrig("PESS_MATRICULA", "Campo \"Responsável\" Obrigatório!!!"),
                   obrig("TIPO_RESP", "Campo \"Tipo Responsável\" Obrigatório!!!"),
                   obrig("DATA_REF", "Campo \"Data Inicio/Fim\" Obrigatório!!!"),
                   obrig("ORG_CODIGO", "Campo \"Orgão\" Obrigatório!!!")};
    d.aoIncluir = [](TFrmManual &w) {
        w.definir(QStringLiteral("TIPO_ATIV"), QStringLiteral("1"));
        w.definir(QStringLiteral("ORDENADOR"), QStringLiteral("NÃO"));
        w.habilitar(QStringLiteral("TIPO_ATIV"), true);
    };
    return d;
}

DescritorJanela respBem() {
    DescritorJanela d = responsavel("Declaração Bem Responsável", "TCEMT_RESPBEM");
    d.precisaPastaAplic = true;
    d.campos = {campoAtividade("Resp. Ativ.",
                               "select * FROM TCEMT_RESPATIV WHERE CODIGO = ? AND TIPO_RESP IN "
                               "('03','04','05') ",
                               TFrmLocAtiv::kSqlBens),
                campo("Data Declaração", "DATA_DECL", Controle::Data),
                campoTabelaInterna("Tipo de Bem", "TIPO_BEM", "T.I. TIPO DE BEM"),
                campo("Complemento", "COMPL_BEM"),
                campo("Reg.Cartório", "REG_CARTORIO"),
                campo("Endereço Cartório", "ENDERECO"),
                campo("Data Aquisição", "DTAQUISICAO", Controle::Data),
                campoPesquisa(
                    "Fornecedor", "CODIF", "select * from desfor where codif = ?",
                    [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocDesfor(p); },
                    TFrmLocDesfor::kSqlPorNome, "CODIF"),
                campo("Valor", "VALOR")};
    d.checagens = {obrig("CODATIV", "Campo \"Responsável\" Obrigatório!!!"),
                   obrig("DATA_DECL", "Campo \"Data de Inscrição\" Obrigatório!!!"),
                   obrig("TIPO_BEM", "Campo \"Tipo de Bem\" Obrigatório!!!")};
    return d;
}

DescritorJanela respDiv() {
    DescritorJanela d = responsavel("Responsável Saldo Dívida", "TCEMT_RESPDIV");
    d.campos = {campoAtividade("Resp.Ativ.", "select * FROM TCEMT_RESPATIV WHERE CODIGO = ?",
                               QStringLiteral("SELECT * FROM TCEMT_RESPATIV ORDER BY CODIGO")),
                campo("Data Saldo", "DATASALDO", Controle::Data),
                campo("Descrição da Origem da Dívida", "ORIGEM_DIVIDA"), campo("Valor", "VALOR")};
    d.checagens = {obrig("CODATIV", "Campo \"Resp.Ativ.\" Obrigatório!!!"),
                   obrig("DATASALDO", "Campo \"Data Saldo\" Obrigatório!!!"),
                   obrig("ORIGEM_DIVIDA", "Campo \"Origem da Dívida\" Obrigatório!!!"),
                   obrig("VALOR", "Campo \"Valor\" Obrigatório!!!")};
    return d;
}

// "12 - Dívida Pública" / "Saldo da Dívida": one balance per debt and date.
DescritorJanela dividaSaldo() {
    DescritorJanela d;
    d.cabecalho = QStringLiteral("Lançamento de Saldo da Dívida Pública");
    d.tabela = QStringLiteral("TCEMT_DIVIDASALDO");
    d.btnAltera = true;
    d.errosAoTradutor = true;
    CampoJanela divida = campo("Dívida", "CODDIVIDA");
    Pesquisa p;
    p.sqlConfere = QStringLiteral("select * from TCEMT_DIVIDAPUBLICA where CODIGO = ?");
    p.dialogo = [](QWidget *parent) -> TFrmLocaliza * { return new TFrmLocDivida(parent); };
    p.sqlDialogo = TFrmLocDivida::kSqlChamador;
    p.colunaResultado = QStringLiteral("Codigo");
    divida.pesquisa = p;
    d.campos = {divida, campo("Data de Ref.", "DATAREF", Controle::Data),
                campo("Qtd.Parcela", "QTDPARCELA"), campo("Valor", "VALOR")};
    Checagem unica;
    unica.coluna = QStringLiteral("CODDIVIDA");
    unica.falha = [](TFrmManual &w) {
        const QString codigo = w.textoControle(QStringLiteral("CODDIVIDA")).trimmed();
        const QString data = w.textoControle(QStringLiteral("DATAREF"));
        if (w.modo() == QLatin1String("A") &&
            codigo == textoDoValor(w.valorOriginal(QStringLiteral("CODDIVIDA"))) &&
            data == textoDoValor(w.valorOriginal(QStringLiteral("DATAREF"))))
            return false;
        bool repetida = false;
        try {
            repetida = !DM().abrir(QStringLiteral("SELECT * FROM TCEMT_DIVIDASALDO WHERE "
                                                  "CODDIVIDA = ? AND DATAREF = ?"),
                                   {codigo, QDate::fromString(data, QStringLiteral("dd/MM/yyyy"))})
                            .vazia();
        } catch (const DatabaseError &) {
        }
        return repetida;
    };
    unica.montarMensagem = [](TFrmManual &w) {
        return QStringLiteral("Dívida já Cadatrada na data de ") +
               w.textoControle(QStringLiteral("DATAREF")) + QStringLiteral("!!!");
    };
    d.checagens = {obrig("CODDIVIDA", "Campo Dívida Obrigatório!!!"),
                   obrig("DATAREF", "Campo Data de Referencia Obrigatório!!!"),
                   obrig("VALOR", "Campo Valor Obrigatório!!!"),
                   obrig("QTDPARCELA", "Campo Quantidade Obrigatório!!!")};
    d.checagens.push_back(unica);
    return d;
}

} // namespace janelas
} // namespace qorb
