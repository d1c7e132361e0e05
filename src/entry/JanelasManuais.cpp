// The manual-entry windows built so far on the window family.
#include "JanelasManuais.h"

#include "BaseDados.h"
#include "Datapacket.h"
#include "Funcoes.h"
#include "Messages.h"
#include "Paths.h"
#include "RecordDataset.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <map>

namespace qorb {
namespace {

CampoJanela campo(const char *rotulo, const char *coluna, Controle controle = Controle::Texto,
                  QStringList itens = {}, QStringList valores = {}) {
    CampoJanela c;
    c.rotulo = QString::fromUtf8(rotulo);
    c.coluna = QString::fromLatin1(coluna);
    c.controle = controle;
    c.itens = std::move(itens);
    c.valores = std::move(valores);
    return c;
}

Checagem obrig(const char *coluna, const char *mensagem) {
    return obrigatorio(QString::fromLatin1(coluna), QString::fromUtf8(mensagem));
}

const QString kEmpresa = QStringLiteral("EMPRESA");

// "04 - Consórcios".
DescritorJanela consorcio() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmConsorcio");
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

// "03 - Banco não Oficial": no "Alterar"; plain result messages.
DescritorJanela bancoNaoOficial() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmBcoNOficial");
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
    d.mensagens.excluido = QStringLiteral("Registro Excluido com Sucesso!!!");
    d.mensagens.erroExcluir = QStringLiteral("Erro ao Excluir o Registro!!!");
    d.mensagens.simples = true;
    return d;
}

// "10 - Controle Interno" / "SCI".
DescritorJanela sci() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmSci");
    d.cabecalho = QStringLiteral("Controle Interno SCI");
    d.tabela = QStringLiteral("TCEMT_SCI");
    d.btnAltera = true;
    d.recarregar = true;
    const QString orgao = QStringLiteral("ORGAO");
    d.campos = {campoEntidade(),
                campo("Mês", "MES"),
                campo("Ano", "ANO"),
                campo("Implantado", "IMPLANTADO", Controle::Lista,
                      {QStringLiteral("SIM"), QStringLiteral("NÃO")}),
                campo("Lei", "LEI"),
                campo("Data Lei", "DTLEI", Controle::Data),
                campo("Orgão Central", "ORGAO", Controle::Opcoes,
                      {QStringLiteral("1 - Poder Executivo"),
                       QStringLiteral("2 - Poder Legislativo (sem subordinação às normas)"),
                       QStringLiteral("3 - Poder Legislativo (com subordinação às normas)")},
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})};
    d.legendas = {QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)"),
                  QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)")};
    const auto implantado = [](TFrmManual &w) {
        return w.texto(QStringLiteral("IMPLANTADO")) == QLatin1String("SIM");
    };
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("MES", "Campo Mês Obrigatório!!!"),
                   obrig("ANO", "Campo Ano Obrigatório!!!"),
                   obrig("IMPLANTADO", "Campo Implantado Obrigatório!!!"),
                   obrigatorioSe(implantado, QStringLiteral("LEI"),
                                 QStringLiteral("Campo Lei Obrigatório!!!")),
                   obrigatorioSe(implantado, QStringLiteral("DTLEI"),
                                 QStringLiteral("Campo Data da Lei Obrigatório!!!"))};
    d.aoIncluir = [orgao](TFrmManual &w) {
        w.definir(orgao, QStringLiteral("1"));
        w.habilitar(orgao, true);
    };
    // Leaving (or choosing in) "Implantado": "NÃO" clears the central body and disables it.
    const auto implantadoMudou = [orgao](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("IMPLANTADO"))
            return;
        if (w.textoControle(coluna) == QStringLiteral("NÃO")) {
            w.definir(orgao, QVariant());
            w.habilitar(orgao, false);
        } else {
            w.habilitar(orgao, true);
        }
    };
    d.aoSair = implantadoMudou;
    d.aoMudar = implantadoMudou;
    return d;
}

// "12 - Dívida Pública" / "Saldo da Dívida": one balance per debt and date.
DescritorJanela dividaSaldo() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmDividaSaldo");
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

// --- councils and social security --------------------------------------------------------

QStringList itens(std::initializer_list<const char *> l) {
    QStringList r;
    for (const char *i : l)
        r << QString::fromUtf8(i);
    return r;
}

const QStringList &tiposConselho() {
    static const QStringList l =
        itens({"01-Educação", "02-Fundef", "03-Merenda Escolar", "04-Saúde", "05-Previdência",
               "06-Assistência Social", "07-Direitos da criança e do adolescente", "08-Cultura",
               "09-Turismo", "10-Trânsito/Transportes", "11-Meio Ambiente", "12-Segurança",
               "13-Idoso", "14-Trabalho e emprego", "15-Habitação e Saneamento", "16-Fundeb"});
    return l;
}
const QStringList &naturezasConselho() {
    static const QStringList l =
        itens({"01-Fiscal", "02-Curador", "03-Administrativo", "04-Deliberativo"});
    return l;
}
const QStringList &meses() {
    static const QStringList l =
        itens({"01-Janeiro", "02-Fevereiro", "03-Março", "04-Abril", "05-Maio", "06-Junho",
               "07-Julho", "08-Agosto", "09-Setembro", "10-Outubro", "11-Novembro", "12-Dezembro"});
    return l;
}
const QStringList &tiposEntidade() {
    static const QStringList l = itens({"1-Prefeitura", "2-Câmara", "3-Previdência Social",
                                        "4-Assistência Social", "5-Educação/Ensino", "6-Saúde",
                                        "7-Água e Esgoto", "8-Consórcio", "9-Associação", ""});
    return l;
}

// The council's type, nature and start date, which the three council windows share.
std::vector<CampoJanela> camposConselho() {
    return {campoEntidade(),
            campo("Tipo de Conselho", "TIPO_CONSELHO", Controle::Lista, tiposConselho()),
            campo("Natureza", "NATUREZA", Controle::Lista, naturezasConselho()),
            campo("Data Inicio", "DATAINICIO", Controle::Data)};
}
std::vector<Checagem> checagensConselho() {
    return {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
            obrig("TIPO_CONSELHO", "Campo Tipo de Conselho Obrigatório!!!"),
            obrig("NATUREZA", "Campo Natureza Obrigatório!!!"),
            obrig("DATAINICIO", "Campo Data Obrigatório!!!")};
}

DescritorJanela conselho() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmConselho");
    d.cabecalho = QStringLiteral("Lançamento de Conselhos Municipais");
    d.tabela = QStringLiteral("TCEMT_CONSMUNIC");
    d.campos = camposConselho();
    d.campos.push_back(campo("Lei Número", "LEI_NUMERO"));
    d.campos.push_back(campo("Ano Lei", "ANOLEI"));
    d.checagens = checagensConselho();
    d.checagens.push_back(obrig("LEI_NUMERO", "Campo Lei Número Obrigatório!!!"));
    d.checagens.push_back(obrig("ANOLEI", "Campo Ano Lei Obrigatório!!!"));
    return d;
}

DescritorJanela conselhoMembro() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmConselhomembro");
    d.cabecalho = QStringLiteral("Lançamento de Membros do Conselho Municipal");
    d.tabela = QStringLiteral("TCEMT_CONSMEMBRO");
    d.campos = camposConselho();
    for (CampoJanela c :
         {campo("Documento", "NUMDOCUMENTO"), campo("CPF", "CPF"), campo("Nome", "NOME"),
          campo("Tipo de Membro", "TIPO_MEMBRO", Controle::Lista,
                itens({"1-Membro Designado", "2-Membro Representante", "3-Presidente"})),
          campo("Data Vingência", "DATAVIGENCIA", Controle::Data),
          campo("Representatividade", "REPRESENTATIVIDADE"),
          campo("Tipo Documento", "TIPODOCUMENTO", Controle::Lista,
                itens({"1-Decreto", "2-Portaria"})),
          campo("Data Documento", "DATADOCUMENTO", Controle::Data)})
        d.campos.push_back(c);
    d.checagens = checagensConselho();
    for (const Checagem &c :
         {obrig("NUMDOCUMENTO", "Campo Documento Obrigatório!!!"),
          obrig("CPF", "Campo CPF Obrigatório!!!"), obrig("NOME", "Campo Nome Obrigatório!!!"),
          obrig("TIPO_MEMBRO", "Campo Tipo de Membro Obrigatório!!!"),
          obrig("DATAVIGENCIA", "Campo Data de Vigência Obrigatório!!!"),
          obrig("REPRESENTATIVIDADE", "Campo Representatividade Obrigatório!!!"),
          obrig("TIPODOCUMENTO", "Campo Tipo de Documento Obrigatório!!!"),
          obrig("DATADOCUMENTO", "Campo Data do Documento Obrigatório!!!")})
        d.checagens.push_back(c);
    // Leaving the CPF: a number that fails its check digits is refused there.
    d.aoSair = [](TFrmManual &w, const QString &coluna) {
        if (coluna != QLatin1String("CPF") || w.faltando(coluna) ||
            ValidaCPF(w.textoControle(coluna)))
            return;
        ShowMessageEspecial(QStringLiteral("CPF Inválido!!!"), MsgKind::Custom, {MsgButton::Ok});
        w.focar(coluna);
    };
    return d;
}

DescritorJanela conselhoReuniao() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmConselhoReuniao");
    d.cabecalho = QStringLiteral("Lançamento de Reunião de Conselho");
    d.tabela = QStringLiteral("TCEMT_CONSREUNIAO");
    d.campos = camposConselho();
    d.campos.push_back(campo("Data da Reunião", "DATAREUNIAO", Controle::Data));
    d.campos.push_back(campo("Tipo Reunião", "TIPOREUNIAO", Controle::Lista,
                             itens({"1-Extraordinária", "2-Ordinárias"})));
    d.checagens = checagensConselho();
    d.checagens.push_back(obrig("DATAREUNIAO", "Campo Data da Reunião Obrigatório!!!"));
    d.checagens.push_back(obrig("TIPOREUNIAO", "Campo Tipo da Reunião Obrigatório!!!"));
    return d;
}

DescritorJanela previdencia(const char *classe, const char *cabecalho, const char *tabela) {
    DescritorJanela d;
    d.classe = QString::fromLatin1(classe);
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.tabela = QString::fromLatin1(tabela);
    d.campos = {campoEntidade()};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!")};
    return d;
}

DescritorJanela prevBeneficio() {
    DescritorJanela d = previdencia(
        "TFrmPrevBeneficio", "Lançamento da Tabela Previdência Beneficio", "TCEMT_PREVBENEFICIO");
    d.campos.push_back(
        campo("Tipo de Benefício", "TIPOBENEFICIO", Controle::Lista,
              itens({"01-Salário Família", "02-Salário Maternidade", "03-Auxilio Funderal",
                     "04-Auxílio Doença", "36-Auxílio Natalidade", "37-Auxílio Reclusão",
                     "38-Auxílio Creche", "39-Auxílio Invalidez", "40-Auxílio Acidente",
                     "41-Assistência Pré - Escolar"})));
    d.campos.push_back(campo("Lei Número", "LEI_NUMERO"));
    d.campos.push_back(campo("Ano Lei", "ANOLEI"));
    d.checagens.push_back(obrig("TIPOBENEFICIO", "Campo Tipo de Benefício Obrigatório!!!"));
    d.checagens.push_back(obrig("LEI_NUMERO", "Campo Lei Número Obrigatório!!!"));
    d.checagens.push_back(obrig("ANOLEI", "Campo Ano Lei Obrigatório!!!"));
    return d;
}

DescritorJanela prevContribuicao() {
    DescritorJanela d = previdencia(
        "TFrmPrevContribuicao", "Lançamento de Aliquota de Contribuição", "TCEMT_PREVCONTRIBUICAO");
    d.campos.push_back(campo("Tipo de Contribuição", "TIPOCONTRIBUICAO", Controle::Lista,
                             itens({"1-Patronal", "2-Servidor", "3-Inativo", "4-Pensionista"})));
    d.campos.push_back(campo("Lei Número", "LEI_NUMERO"));
    d.campos.push_back(campo("Ano Lei", "ANOLEI"));
    d.campos.push_back(campo("Aliquota", "ALIQUOTA"));
    d.checagens.push_back(obrig("TIPOCONTRIBUICAO", "Campo Tipo de Contribuição Obrigatório!!!"));
    d.checagens.push_back(obrig("LEI_NUMERO", "Campo Lei Número Obrigatório!!!"));
    d.checagens.push_back(obrig("ANOLEI", "Campo Ano Lei Obrigatório!!!"));
    d.checagens.push_back(obrig("ALIQUOTA", "Campo Aliquota Obrigatório!!!"));
    return d;
}

DescritorJanela prevDespesa() {
    DescritorJanela d =
        previdencia("TFrmPrevDespesa", "Lançamento de Despesa Realizadas", "TCEMT_PREVDESPESA");
    d.campos.push_back(
        campo("Tipo de Despesa", "TIPODESPESA", Controle::Lista,
              itens({"01-Proventos", "02-Pensões", "03-Outros Benef. Previdênciarios",
                     "04-Despesa Administrativa", "05-Despesa com Aplicações Financeiras",
                     "06-Serviço de Calculo Atuarial", "07-Consultoria e Assessoria Técnica",
                     "08-Alocação de Sistemas", "09-Contribuição de Reservas",
                     "10-Pagto. Pessoal Vinculados ao RPPS"})));
    d.campos.push_back(campo("Mês de Referência", "MES", Controle::Lista, meses()));
    d.campos.push_back(campo("Valor", "VALOR"));
    d.checagens.push_back(obrig("TIPODESPESA", "Campo Tipo de Despesa Obrigatório!!!"));
    d.checagens.push_back(obrig("MES", "Campo Mês de Referência Obrigatório!!!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor da Despesa Obrigatório!!!"));
    return d;
}

DescritorJanela prevFolha() {
    // The Part names no heading for this window; it takes its menu entry's text.
    DescritorJanela d = previdencia("TFrmPrevFolha", "Folha Segurado", "TCEMT_PREVFOLHA");
    d.campos.push_back(campo("Tipo Entidade", "TIPOENTIDADE", Controle::Lista, tiposEntidade()));
    d.campos.push_back(campo("Tipo de Folha", "TIPORFOLHA", Controle::Lista,
                             itens({"1-Servidor", "2-Inativo", "3-Pensionista"})));
    d.campos.push_back(campo("Mês de Referência", "MES", Controle::Lista, meses()));
    d.campos.push_back(campo("Código da UG", "UGCODIGO"));
    d.campos.push_back(campo("Valor", "VALOR"));
    const auto col = [](const char *c, const char *t) {
        return ColunaGrade{QString::fromLatin1(c), QString::fromUtf8(t), false, {}};
    };
    d.grade = {col("EMPRESA", "Entidade"),           col("UGCODIGO", "UG"),
               col("TIPOENTIDADE", "Tipo Entidade"), col("TIPORFOLHA", "Tipo Folha"),
               col("MES", "Mês Referência"),         col("VALOR", "Valor")};
    d.checagens.push_back(obrig("TIPOENTIDADE", "Campo Tipo de Entidade Obrigatório!!!"));
    d.checagens.push_back(obrig("TIPORFOLHA", "Campo Tipo de Folha Obrigatório!!!"));
    d.checagens.push_back(obrig("MES", "Campo Mês de Referência Obrigatório!!!"));
    d.checagens.push_back(obrig("UGCODIGO", "Campo Código da UG Obrigatório!!!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor da Despesa Obrigatório!!!"));
    return d;
}

DescritorJanela prevRecurso() {
    DescritorJanela d =
        previdencia("TFrmPrevRecurso", "Lançamento de Origem do Recurso", "TCEMT_PREVRECURSO");
    d.campos.push_back(campo("Tipo Entidade", "TIPOENTIDADE", Controle::Lista, tiposEntidade()));
    d.campos.push_back(
        campo("Tipo de Recurso", "TIPORECURSO", Controle::Lista,
              itens({"1-Servidor", "2-Patronal", "3-Aplicação Financeira",
                     "4-Recebimento Compensação Financeira", "5-Recebimento Multas e Juros de Mora",
                     "6-Parcelamento de Dívida"})));
    d.campos.push_back(campo("Mês de Referência", "MES", Controle::Lista, meses()));
    d.campos.push_back(campo("Data", "DATA", Controle::Data));
    d.campos.push_back(campo("Valor", "VALOR"));
    d.campos.push_back(campo("Código da UG", "UGCODIGO"));
    d.checagens.push_back(obrig("TIPOENTIDADE", "Campo Tipo de Entidade Obrigatório!!!"));
    d.checagens.push_back(obrig("TIPORECURSO", "Campo Tipo de Recurso Obrigatório!!!"));
    d.checagens.push_back(obrig("MES", "Campo Mês de Referência Obrigatório!!!"));
    d.checagens.push_back(obrig("DATA", "Campo Data Obrigatório!!!"));
    d.checagens.push_back(obrig("VALOR", "Campo Valor da Despesa Obrigatório!!!"));
    d.checagens.push_back(obrig("UGCODIGO", "Campo Código da UG Obrigatório!!!"));
    return d;
}

// --- fiscal responsibility ----------------------------------------------------------------

DescritorJanela audiencia() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmAudiencia");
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

DescritorJanela anexo() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmAnexo");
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

void importarLeis(TFrmManual &w) {
    Tabela leis;
    try {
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
    const auto existe = [&ds](const QString &numero) {
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.text(r, QStringLiteral("LEI_NUMERO")) == numero)
                return true;
        return false;
    };
    try {
        for (int r = 0; r < leis.linhas(); ++r) {
            const QString numero = leis.texto(r, QStringLiteral("LEI_NUMERO"));
            if (numero.isEmpty() || existe(numero))
                continue;
            ds.append();
            ds.setValue(QStringLiteral("LEI_NUMERO"), numero);
            ds.setValue(QStringLiteral("EMPRESA"), leis.texto(r, QStringLiteral("EMPRESA")));
            ds.setValue(QStringLiteral("ESFERA"), QStringLiteral("3-Municipal"));
            ds.setValue(QStringLiteral("NATUREZA"), QStringLiteral("5-Outros"));
            ds.setValue(QStringLiteral("LEI_ALTERA"), QStringLiteral("N"));
            const QVariant data = leis.valor(r, QStringLiteral("DATAAPROVACAO"));
            if (!data.isNull())
                ds.setValue(QStringLiteral("DATAAPROVACAO"), data);
            ds.post();
        }
    } catch (const DatasetError &e) {
        ds.cancelUpdates();
        mostrarErro(e.text());
        return;
    }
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

DescritorJanela lei() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmLeiManual");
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
    for (const char *c : {"EMPRESA", "LEI_NUMERO", "ESFERA", "NATUREZA", "DATAAPROVACAO",
                          "LEI_ALTERA", "LEI_NUMEROALT", "LEI_TIPOALTERA"})
        d.grade << ColunaGrade{QString::fromLatin1(c), {}, false, {}};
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
    d.botoes = {
        BotaoExtra{QStringLiteral("Importar"), QStringLiteral("BtnImportar"), importarLeis}};
    return d;
}

// --- court reference tables ----------------------------------------------------------------

CampoJanela campoTabelaInterna(const char *rotulo, const char *coluna, const char *titulo) {
    CampoJanela c = campo(rotulo, coluna);
    Pesquisa p;
    p.tabelaInterna = QString::fromUtf8(titulo);
    c.pesquisa = p;
    return c;
}

// Fills a list from a court reference table of the court folder: it shows the description and
// stores the code. Without the folder or the file the list stays empty.
void carregarLista(TFrmManual &w, const QString &coluna, const QString &arquivo,
                   const QString &colunaCodigo, const QString &colunaDescricao) {
    const QString pasta = w.pastaAplic();
    if (pasta.isEmpty())
        return;
    const QString caminho = findInFolderNoCase(pasta, arquivo);
    if (!QFileInfo(caminho).isFile())
        return;
    RecordDataset t;
    try {
        loadDatapacket(t, caminho);
    } catch (const DatapacketError &e) {
        mostrarErro(e.message());
        return;
    }
    const int c = t.fieldIndex(colunaCodigo);
    const int d = t.fieldIndex(colunaDescricao);
    if (c < 0 || d < 0)
        return;
    QStringList itens, valores;
    for (int r = 0; r < t.rowCount(); ++r) {
        valores << t.value(r, c).trimmed();
        itens << t.value(r, d);
    }
    w.definirItens(coluna, itens, valores);
}

DescritorJanela ciNormas() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmCiNormas");
    d.cabecalho = QStringLiteral("Cadatro de Controle Interno Normas");
    d.tabela = QStringLiteral("TCEMT_CINORMAS");
    d.btnAltera = true;
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {campoEntidade(), campo("Data Referência", "DATA_CADASTRO", Controle::Data),
                campoTabelaInterna("Sist.Administ.", "SADM", "T.I. SISTEMA ADMINISTRATIVO"),
                campo("Assunto/Norma", "ASSUNTO")};
    d.legendas = {QStringLiteral("Se Informar a Data em 01/01 o registro"),
                  QStringLiteral("será enviado na Carga Inicial")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("DATA_CADASTRO", "Campo Data de Cadastro Obrigatório!!!"),
                   obrig("SADM", "Campo Sistema Administrativo Obrigatório!!!"),
                   obrig("ASSUNTO", "Campo Assunto/Norma Obrigatório!!!")};
    return d;
}

DescritorJanela ciPlano() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmCiPlano");
    d.cabecalho = QStringLiteral("Controle Interno Plano");
    d.tabela = QStringLiteral("TCEMT_CIPLANO");
    d.btnAltera = true;
    d.recarregar = true;
    d.precisaPastaAplic = true;
    d.campos = {campoEntidade(),
                campoTabelaInterna("Sist.Administ.", "SADM", "T.I. SISTEMA ADMINISTRATIVO"),
                campo("Mês", "MES"), campo("Ano", "ANO"), campo("Perc. Conclusão", "PERC")};
    d.legendas = {QStringLiteral("Mês/Ano: MÊS/ANO (Mensal)"),
                  QStringLiteral("Mês/Ano: 99/ANO (Carga Inicial)")};
    d.checagens = {obrig("EMPRESA", "Campo Entidade Obrigatório!!!"),
                   obrig("SADM", "Campo Sistema Administrativo Obrigatório!!!"),
                   obrig("MES", "Campo Mês Obrigatório!!!"),
                   obrig("ANO", "Campo Ano Obrigatório!!!"),
                   obrig("PERC", "Campo Percentual Conclusão Obrigatório!!!")};
    return d;
}

DescritorJanela estimativa() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmEstimativa");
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
    d.aoMostrar = [](TFrmManual &w) {
        carregarLista(w, QStringLiteral("TIPO"), QStringLiteral("TIPO_IMPACTO_LRF.XML"),
                      QStringLiteral("TIMPLRF_CODIGO"), QStringLiteral("TIMPLRF_DESCRICAO"));
    };
    d.aoIncluir = [](TFrmManual &w) {
        w.definir(QStringLiteral("DECLARACAO"), QStringLiteral("N"));
    };
    return d;
}

DescritorJanela ldoRisco() {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmLdoRisco");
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
    d.aoMostrar = [](TFrmManual &w) {
        carregarLista(w, QStringLiteral("TIPO"), QStringLiteral("TIPO_PASSIVO_CONTINGENTE.XML"),
                      QStringLiteral("TPC_CODIGO"), QStringLiteral("TPC_DESCRICAO"));
    };
    return d;
}

// --- officials -----------------------------------------------------------------------------

CampoJanela campoPesquisa(const char *rotulo, const char *coluna, const char *sqlConfere,
                          std::function<TFrmLocaliza *(QWidget *)> dialogo, QString sqlDialogo,
                          const char *resultado) {
    CampoJanela c = campo(rotulo, coluna);
    Pesquisa p;
    p.sqlConfere = QString::fromLatin1(sqlConfere);
    p.dialogo = std::move(dialogo);
    p.sqlDialogo = std::move(sqlDialogo);
    p.colunaResultado = QString::fromLatin1(resultado);
    c.pesquisa = p;
    return c;
}

CampoJanela campoAtividade(const char *rotulo, const char *sqlConfere, QString sqlDialogo) {
    return campoPesquisa(
        rotulo, "CODATIV", sqlConfere,
        [](QWidget *p) -> TFrmLocaliza * { return new TFrmLocAtiv(p); }, std::move(sqlDialogo),
        "codigo");
}

DescritorJanela responsavel(const char *classe, const char *cabecalho, const char *tabela) {
    DescritorJanela d;
    d.classe = QString::fromLatin1(classe);
    d.cabecalho = QString::fromUtf8(cabecalho);
    d.tabela = QString::fromLatin1(tabela);
    d.btnAltera = true;
    d.recarregar = descritorTabela(d.tabela)->codigoDoBanco;
    return d;
}

DescritorJanela cadResp() {
    DescritorJanela d = responsavel("TFrmCadResp", "Cadastro de Responsáveis", "TCEMT_RESP");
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
    d.checagens = {obrig("PESS_MATRICULA", "Campo \"Matricula\" Obrigatório!!!"),
                   unica,
                   obrig("NOME", "Campo \"Nome\" Obrigatório!!!"),
                   obrig("RG", "Campo \"RG\" Obrigatório!!!"),
                   obrigatorioSe(casado, QStringLiteral("CONJUGUE"),
                                 QStringLiteral("Campo \"Nome do Conjugue\" Obrigatório!!!")),
                   obrigatorioSe(casado, QStringLiteral("CPFCONJUGUE"),
                                 QStringLiteral("Campo \"CPF do Conjugue\" Obrigatório!!!")),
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
    DescritorJanela d = responsavel("TFrmRemResp", "Remuneração Responsável", "TCEMT_REMRESP");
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
    DescritorJanela d =
        responsavel("TFrmRespAtiv", "Responsável Período Atividade", "TCEMT_RESPATIV");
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
    DescritorJanela d = responsavel("TFrmRespBem", "Declaração Bem Responsável", "TCEMT_RESPBEM");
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
    DescritorJanela d = responsavel("TFrmRespDiv", "Responsável Saldo Dívida", "TCEMT_RESPDIV");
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

using Fabrica = DescritorJanela (*)();
const std::vector<std::pair<const char *, Fabrica>> &fabricas() {
    static const std::vector<std::pair<const char *, Fabrica>> f{
        {"TFrmLeiManual", lei},
        {"TFrmAudiencia", audiencia},
        {"TFrmAnexo", anexo},
        {"TFrmEstimativa", estimativa},
        {"TFrmBcoNOficial", bancoNaoOficial},
        {"TFrmConsorcio", consorcio},
        {"TFrmConselho", conselho},
        {"TFrmConselhomembro", conselhoMembro},
        {"TFrmConselhoReuniao", conselhoReuniao},
        {"TFrmPrevBeneficio", prevBeneficio},
        {"TFrmPrevContribuicao", prevContribuicao},
        {"TFrmPrevDespesa", prevDespesa},
        {"TFrmPrevFolha", prevFolha},
        {"TFrmPrevRecurso", prevRecurso},
        {"TFrmSci", sci},
        {"TFrmCiNormas", ciNormas},
        {"TFrmCiPlano", ciPlano},
        {"TFrmCadResp", cadResp},
        {"TFrmRemResp", remResp},
        {"TFrmRespAtiv", respAtiv},
        {"TFrmRespBem", respBem},
        {"TFrmRespDiv", respDiv},
        {"TFrmDividaSaldo", dividaSaldo},
        {"TFrmLdoRisco", ldoRisco},
    };
    return f;
}

} // namespace

QStringList janelasManuaisConstruidas() {
    QStringList l;
    for (const auto &[nome, f] : fabricas())
        l << QString::fromLatin1(nome);
    return l;
}

std::optional<DescritorJanela> descritorJanela(const QString &classe) {
    for (const auto &[nome, f] : fabricas())
        if (classe.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return f();
    return std::nullopt;
}

QWidget *criarJanelaManual(const QString &classe, QWidget *parent, const QVariantMap &args) {
    std::optional<DescritorJanela> d = descritorJanela(classe);
    if (!d)
        return nullptr;
    return new TFrmManual(std::move(*d), parent, args);
}

} // namespace qorb
